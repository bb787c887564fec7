/*
 * Checks how typed values survive a round trip through the string-keyed Storage, including reads
 * as another type and times read in another time zone.
 */
#include "framework/runtime/storage.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using StorageTest = test::WorldTest;

TEST_F(StorageTest, OnlyTheIntegerOneIsTrueAndAnotherKindReadsAsTheDefault) {
  EXPECT_TRUE(Storage::GetBool("key", true));
  Storage::SetBool("key", true);
  EXPECT_EQ(Storage::GetInt("key"), 1);
  // The key now holds an integer, so a read as float or string yields the caller's default instead
  // of a conversion.
  EXPECT_EQ(Storage::GetFloat("key", 7), 7);
  EXPECT_EQ(Storage::GetString("key", "none"), "none");
  Storage::SetInt("key", 2);
  EXPECT_FALSE(Storage::GetBool("key", true));
}

TEST_F(StorageTest, ALocalTimeKeepsItsInstantInAnotherZone) {
  ManualWallClock clock(DateTime(2024, 3, 9, 12), TimeSpan::FromHours(1));
  Storage::SetTime("key", DateTime::Now());
  EXPECT_EQ(Storage::GetString("key"), "-8584916248854775808");
  clock.SetUtcOffset(TimeSpan::FromHours(-5));
  // Noon at an offset of +1 hour is 11:00 UTC, which reads as 6:00 at -5 hours.
  EXPECT_EQ(Storage::GetTime("key"), DateTime(2024, 3, 9, 6));
  EXPECT_EQ(Storage::GetTime("key").Kind(), DateTimeKind::Local);
}

TEST_F(StorageTest, ATimeThatIsNoNumberFailsUnlessItIsEmpty) {
  Storage::SetString("key", "");
  EXPECT_EQ(Storage::GetTime("key", DateTime(5)), DateTime(5));
  Storage::SetString("key", "noon");
  EXPECT_THROW(Storage::GetTime("key"), FormatError);
  // Twenty digits exceed the 64-bit range, so this is a number that overflows, not a malformed
  // one.
  Storage::SetString("key", "99999999999999999999");
  EXPECT_THROW(Storage::GetTime("key"), OverflowError);
}

}  // namespace
}  // namespace Vandrel
