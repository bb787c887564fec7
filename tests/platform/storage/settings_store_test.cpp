/*
 * Stores settings of one kind, reads them as another and compares the warning that results word
 * for word. The getter must return the caller's default unchanged, while the warning shows both
 * stored value and default in an escaped form that stays on one line.
 */
#include "platform/storage/settings_store.h"

#include <gmock/gmock.h>

#include "tests/support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class SettingsStoreTest : public test::WorldTest {};

// Repeats a whole text, which the constructor of std::string does only for a single character.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST_F(SettingsStoreTest, AWarningShowsTheWholeValueEscapedBetweenTheKeyAndTheDefault) {
  // The cut counts stored bytes, not shown ones: 57 stray bytes take 228 characters on the line.
  // The euro sign has three bytes and is dropped whole after the 58 letters instead of being
  // split.
  const struct {
    std::string stored, shown;
  } cases[] = {
      {std::string("a\0b", 3), R"("a\x00b")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {R"(C:\saves)", R"("C:\\saves")"},
      {"one\ntwo\r\n", R"("one\ntwo\r\n")"},
      {"\t\x1b[31m\x7f", R"("\t\x1B[31m\x7F")"},
      {"\xff\xc3(\xed\xa0\x80", R"("\xFF\xC3(\xED\xA0\x80")"},  // The last three would be a surrogate.
      {"é \u0085 \ufffd", "\"é \\u0085 \ufffd\""},
      // A long value is cut at a letter's edge, or anywhere among bytes that are no letter.
      {std::string(58, 'a') + "€zz", "\"" + std::string(58, 'a') + "...\""},
      {std::string(70, '\x80'), "\"" + Repeated("\\x80", 57) + "...\""},
  };
  int row = 0;
  for (const auto& [stored, shown] : cases) {
    const std::string key = "key " + std::to_string(++row);  // Each key is warned of once.
    Settings::SetString(key, stored);
    EXPECT_EQ(Settings::GetInt(key, 7), 7);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("The setting " + key + " holds a text, " + shown +
                                                        ", not an integer; its default, 7, is used"));
  }
  Settings::SetInt("number", 1);
  // The default comes back with its real line break, and only the warning escapes it.
  EXPECT_EQ(Settings::GetString("number", "\"\n"), "\"\n");
  EXPECT_THAT(
      TakeLog(LogLevel::Warning),
      ElementsAre(R"(The setting number holds an integer, 1, not a text; its default, "\"\n", is used)"));
}

}  // namespace
}  // namespace platform
