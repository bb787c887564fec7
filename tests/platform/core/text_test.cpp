/*
 * Checks the text helpers on white space beyond ASCII, on empty parts and on broken UTF-8.
 */
#include "platform/core/text.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Text, TrimsUnicodeWhiteSpaceWithoutCuttingCharacters) {
  EXPECT_EQ(Trim("\u3000\t a b\u00A0\n"), "a b");
  EXPECT_EQ(Trim("\u00E0"), "\u00E0");  // Its last byte is 0xA0, the number of the no-break space.
  EXPECT_TRUE(IsBlank(" \u2003"));
}

TEST(Text, SplitKeepsEmptyPartsAndJoinUndoesIt) {
  // Four separators always make five parts, and empty text makes one empty part. That is what lets
  // Join restore the original.
  EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  EXPECT_EQ(Join("::", Split("::a::::b", "::")), "::a::::b");
  // Replaced text is not searched again, or this would never end.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
}

TEST(Text, DecodesUtf8AndReplacesWhatIsBroken) {
  // One character for each UTF-8 length, from one to four bytes.
  const std::u32string everyLength = U"a\u00E9\u20AC\U0001F9F6";
  EXPECT_EQ(EncodeUtf8(everyLength), "a\u00E9\u20AC\U0001F9F6");
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(everyLength)), everyLength);
  // Each of the four bad bytes gets its own replacement character, and the x between them
  // survives.
  EXPECT_EQ(DecodeUtf8("\xC0\xAFx\xE2\x82"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");  // Overlong, then cut short.
  // A lone surrogate is not a character and cannot be encoded.
  EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\uFFFD");
}

}  // namespace
}  // namespace platform
