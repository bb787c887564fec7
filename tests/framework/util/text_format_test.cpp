/*
 * Pins the number, clock and search helpers of C to exact results on inputs near their limits,
 * then checks the time scales and the action wrappers. The scales are static state, so the test
 * that changes them sets them back to 1 at its end. The action tests count calls to show what
 * still runs after an exception.
 */
#include "framework/util/text_format.h"

#include <gmock/gmock.h>

#include "framework/util/actions.h"
#include "framework/util/time_scale.h"
#include "platform/core/clipboard.h"
#include "tests/support/log_capture.h"

namespace Vandrel {
namespace {

using namespace platform;

TEST(TextFormat, LargeNumbersAreCutToALetterSuffix) {
  // Digits past the second decimal are cut, not rounded: 1'999'999 stays below 2M. A trailing zero
  // goes, as in 1.5K, but an inner one stays, as in 20.05B.
  const std::pair<std::int64_t, const char*> numbers[] = {{0, "0"},
                                                          {-999, "-999"},
                                                          {1000, "1K"},
                                                          {1500, "1.5K"},
                                                          {-1234, "-1.23K"},
                                                          {123456, "123.45K"},
                                                          {1'999'999, "1.99M"},
                                                          {20'050'000'000, "20.05B"},
                                                          {999'999'999'999'999, "999.99T"}};
  for (const auto& [number, text] : numbers) EXPECT_EQ(C::ToAlphabet(number), text);
  // Letter pairs start at 10^15 and advance with every third power. AZ is the 26th, at 15 + 25 * 3
  // = 90, so 10^92 is 100AZ and 10^93 moves on to BA.
  for (const auto& [power, text] : {std::pair{15, "1AA"}, {18, "1AB"}, {92, "100AZ"}, {93, "1BA"}})
    EXPECT_EQ(C::ToAlphabet(BigInteger::Pow(10, power)), text);
  // Text of four digits is kept whole, unlike the number -1234 above. The sign does not count as a
  // digit, and a fraction is dropped before the cut.
  for (const auto& [number, text] :
       {std::pair{"12345.678", "12.34K"}, {"-1234", "-1234"}, {"-12345", "-12.34K"}})
    EXPECT_EQ(C::ToAlphabet(number), text);
  EXPECT_THROW(C::ToAlphabet(""), IndexError);
  EXPECT_THROW(C::ToAlphabet("1234x"), FormatError);
}

TEST(TextFormat, SecondsBecomeClockText) {
  // Without hours, the hour is folded into the minutes: 3725 = 62 * 60 + 5.
  EXPECT_EQ(C::FloatToTimeString(3725), "62:05");
  EXPECT_EQ(C::FloatToTimeString(3725.25f, true, true, true, true), "01:02:05.250");
  // Without minutes, the minute is dropped and not folded in: 75 gives 15.
  EXPECT_EQ(C::FloatToTimeString(75, false, false), "15");
  // The float nearest to 1.05 lies just below it, so a plain cut would give 049.
  EXPECT_EQ(C::FloatToTimeString(1.05f, false, false, true, true), "01.050");
  // The milliseconds must neither grow to a fourth digit nor carry into the seconds.
  EXPECT_EQ(C::FloatToTimeString(1.9996f, false, true, true, true), "00:01.999");
  // Units must be adjacent: hours without minutes, or minutes without seconds, give no text.
  EXPECT_EQ(C::FloatToTimeString(1, true, false), std::nullopt);
  EXPECT_EQ(C::FloatToTimeString(1, false, true, false), std::nullopt);
}

TEST(TextFormat, ClockTextBecomesSeconds) {
  EXPECT_EQ(C::TimeStringToFloat("01:02:03:500"), 3723.5f);
  // Hours and milliseconds that are no numbers count as 0, which leaves 2 * 60 + 3.
  EXPECT_EQ(C::TimeStringToFloat("xx:02:03:yyy"), 123);
  // The length fits the pattern, but with a dot there are three parts between colons and no fourth
  // to read.
  EXPECT_THROW(C::TimeStringToFloat("01:02:03.500"), IndexError);
  EXPECT_THAT([] { C::TimeStringToFloat("1:02:03:500"); },
              testing::ThrowsMessage<Exception>(testing::HasSubstr("hh:mm:ss:SSS")));
}

TEST(TextFormat, WhiteSpaceSearchesStepOverWholeCharacters) {
  // Offsets count UTF-8 bytes: the wide space takes 0 to 2, the letter a 3, the space 4, the
  // accented letter 5 and 6, the last space 7 and 8.
  const std::string_view text = "\u3000a \u00E9\u00A0";
  EXPECT_EQ(C::IndexOfNonWhiteSpace(text), 3);
  EXPECT_EQ(C::IndexOfNonWhiteSpace(text, 7), -1);
  EXPECT_EQ(C::LastIndexOfNonWhiteSpace(text), 5);
  EXPECT_EQ(C::LastIndexOfNonWhiteSpace(text, 4), 3);
  EXPECT_EQ(C::LastIndexOfNonWhiteSpace(""), -1);
  EXPECT_THROW(C::LastIndexOfNonWhiteSpace(text, 9), IndexError);
}

TEST(TextFormat, CopiedTextReachesTheClipboard) {
  C::CopyToClipboard("knot");
  EXPECT_EQ(Clipboard::GetText(), "knot");
}

TEST(TimeScale, EachChannelHasItsOwnScale) {
  C::timeScale = 2;
  C::timeScaleCinematic = 0;
  EXPECT_EQ(C::AdjustDeltaTime(3), 6);
  EXPECT_EQ(C::AdjustDuration(3), 1.5f);
  EXPECT_EQ(C::AdjustDuration(3, C::ETimeScale::Unscaled), 3);
  // A scale of 0 gives a duration of 0 instead of a division by zero.
  EXPECT_EQ(C::AdjustDuration(3, C::ETimeScale::GameCinematic), 0);
  C::timeScale = C::timeScaleCinematic = 1;
}

TEST(TimeScale, TimesAreSubtractedInOneZone) {
  const ManualWallClock clock(DateTime(2024, 3, 9), TimeSpan::FromHours(2));
  // The local time is two hours ahead of UTC, so subtracting the bare readings would give three
  // hours.
  EXPECT_EQ(C::SameTimeZoneSubtract(DateTime::Now().AddHours(1), DateTime::UtcNow()), TimeSpan::FromHours(1));
}

TEST(Actions, ACachedActionIsKeptUntilItSucceeds) {
  int calls = 0;
  Action<> slot = [&] {
    if (++calls == 1) throw IoError();
  };
  EXPECT_THROW(C::CallCacheCleanAction(slot), IoError);
  // The slot survived the exception, so this call runs the action again and, as it succeeds,
  // empties the slot. The third call then finds nothing to run.
  C::CallCacheCleanAction(slot);
  C::CallCacheCleanAction(slot);
  EXPECT_EQ(calls, 2);
}

TEST(Actions, CatchKeepsTheFirstErrorAndAlwaysCleansUp) {
  std::exception_ptr first;
  int cleanUps = 0;
  C::Catch(
      first, [] { throw IoError(); }, [&] { ++cleanUps; });
  // The second error is dropped because `first` is already set, yet its clean-up still runs.
  C::Catch(
      first, [] { throw FormatError(); }, [&] { ++cleanUps; });
  EXPECT_THROW(std::rethrow_exception(first), IoError);
  EXPECT_EQ(cleanUps, 2);
}

TEST(Actions, MeasureLogsOnlyWhenAsked) {
  test::LogCapture log;
  C::Measure(
      "quiet", [] {}, false);
  const std::int64_t milliseconds = C::Measure("load", [] {});
  EXPECT_THAT(log.messages, testing::ElementsAre("load: " + std::to_string(milliseconds)));
}

}  // namespace
}  // namespace Vandrel
