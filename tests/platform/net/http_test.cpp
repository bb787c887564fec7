/*
 * Runs real requests against small servers on the loopback interface and checks how each outcome
 * is sorted: success, an error status, or no usable answer. Get starts a request, polls it until
 * it is done and returns its response, so a test that uses it relies on the request ending by
 * itself.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "tests/support/loopback_server.h"

namespace platform {
namespace {

using test::LoopbackServer;

void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

HttpResponse Get(const std::string& url, HttpLimits limits = {}) {
  HttpRequest request(url, limits);
  while (!request.IsDone()) Nap();
  return request.Response();
}

TEST(Http, SortsAnswersByStatusAndSize) {
  const struct {
    LoopbackServer::Answer answer;
    HttpResult result;
    std::string body;
  } cases[] = {
      {{"12345678"}, HttpResult::Success, "12345678"},
      {{"", 204}, HttpResult::Success, ""},
      {{"gone", 404}, HttpResult::ProtocolError, "gone"},
      {{"123456789"}, HttpResult::ConnectionError, ""},
  };
  for (const auto& [answer, result, body] : cases) {
    SCOPED_TRACE(answer.body);
    const LoopbackServer server(answer);
    // The limit is inclusive: a body of 8 bytes passes and one of 9 fails. The refused answer
    // still reports its status, but its body comes back empty.
    const HttpResponse response = Get(server.Url(), {.maxBodyBytes = 8});
    EXPECT_EQ(response.result, result);
    EXPECT_EQ(response.status, answer.status);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.error.empty(), result == HttpResult::Success);
  }
}

TEST(Http, FollowsARedirectButNeverToALocalFile) {
  const LoopbackServer target({"arrived"});
  const LoopbackServer toWeb({"", 302, "Location: " + target.Url() + "\r\n"});
  EXPECT_EQ(Get(toWeb.Url()).body, "arrived");

  const LoopbackServer toFile({"", 302, "Location: file:///proc/version\r\n"});
  // The refusal holds both for a redirect and for a file address asked for directly, as the next
  // line checks.
  EXPECT_EQ(Get(toFile.Url()).result, HttpResult::ConnectionError);
  EXPECT_EQ(Get("file:///proc/version").result, HttpResult::ConnectionError);
}

TEST(Http, NoAnswerIsAConnectionError) {
  const LoopbackServer silent({.stall = true});
  for (const std::string& url :
       {silent.Url(), LoopbackServer({}).Url(), std::string(), std::string("http://")}) {
    // The short timeout is what ends the request to the silent server; without an answer the
    // status stays 0.
    const HttpResponse response = Get(url, {.timeoutSeconds = 0.05});
    EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
    EXPECT_EQ(response.status, 0) << url;
  }
}

TEST(Http, ARequestThatWouldNeverEndCanBeAbandoned) {
  const LoopbackServer silent({.stall = true});
  // A timeout of 0 sets no limit, so Get would wait forever here. Once the server has counted the
  // request it is surely under way, and asking for its response then throws. The request is
  // destroyed before the server, while still unanswered.
  const HttpRequest request(silent.Url(), {.timeoutSeconds = 0});
  while (silent.RequestCount() == 0) Nap();
  EXPECT_THROW(request.Response(), InvalidOperationError);
}

}  // namespace
}  // namespace platform
