/*
 * Fetches a URL through libcurl on a worker thread while the owner polls for the answer.
 * Constructing a request builds a Transfer, which starts the thread at once; the thread configures
 * a handle, drives it to its end and fills response_ before it sets done_. The owner reads
 * response_ only once done_ is set, so no lock is needed. Destroying the request sets abandoned_,
 * wakes the thread and joins it.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;

CURLM* NewSession() {
  // Runs once per process, on the first request. The result is kept, so after a failure every
  // later request throws too.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* session = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!session) throw IoError("The HTTP client could not be started.");
  return session;
}

}  // namespace

// The multi interface serves a single transfer here because its wait, unlike the easy one's, can be broken.
class HttpRequest::Transfer {
 public:
  Transfer(std::string url, HttpLimits limits)
      : url_(std::move(url)), limits_(limits), session_(NewSession()), thread_([this] { Run(); }) {}

  ~Transfer() {
    // The flag is set before the wake-up, so that the roused thread finds it and leaves its loop.
    // The session outlives the join because the thread uses it until then.
    abandoned_ = true;
    curl_multi_wakeup(session_);
    thread_.join();
    curl_multi_cleanup(session_);
  }

  const HttpResponse* Finished() const { return done_ ? &response_ : nullptr; }

 private:
  void Run() {
    CURL* handle = curl_easy_init();
    Configure(handle);
    curl_multi_add_handle(session_, handle);
    const CURLcode outcome = Perform();
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(session_, handle);
    curl_easy_cleanup(handle);
    Conclude(outcome, static_cast<int>(status));
    // Must stay last, as it hands response_ over to the owner's thread.
    done_ = true;
  }

  void Configure(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, SaturatingCast<long>(limits_.timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Leave a slow name lookup behind.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  }

  CURLcode Perform() {
    for (int running = 0; !abandoned_ && curl_multi_perform(session_, &running) == CURLM_OK;) {
      int queued = 0;
      if (const CURLMsg* message = curl_multi_info_read(session_, &queued)) return message->data.result;
      if (running == 0) break;
      // Sleeps until there is traffic, a curl timer is due, a wake-up comes or a second has
      // passed.
      curl_multi_poll(session_, nullptr, 0, 1000, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, 10 more fit but 11 do not; returning 0 then makes curl fail with
    // CURLE_WRITE_ERROR.
    if (count > self.limits_.maxBodyBytes - self.response_.body.size()) return 0;
    self.response_.body.append(bytes, count);
    return count;
  }

  void Conclude(CURLcode outcome, int status) {
    response_.status = status;
    // On failure the result keeps its default, ConnectionError, and a partial body is dropped.
    if (outcome != CURLE_OK) {
      response_.body.clear();
      response_.error =
          outcome == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(outcome);
    } else if (status >= kFirstErrorStatus) {
      response_.result = HttpResult::ProtocolError;
      response_.error = "HTTP status " + std::to_string(status);
    } else {
      response_.result = HttpResult::Success;
    }
  }

  const std::string url_;
  const HttpLimits limits_;
  CURLM* const session_;
  HttpResponse response_;  // The thread's until done_ is set.
  std::atomic<bool> done_ = false;
  std::atomic<bool> abandoned_ = false;
  // Declared last because members are initialised in order and the thread uses the others as soon
  // as it starts.
  std::thread thread_;
};

HttpRequest::HttpRequest(std::string url, HttpLimits limits)
    : transfer_(std::make_unique<Transfer>(std::move(url), limits)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const { return transfer_->Finished() != nullptr; }

const HttpResponse& HttpRequest::Response() const {
  if (!IsDone()) throw InvalidOperationError("The web request is still under way.");
  return *transfer_->Finished();
}

}  // namespace platform
