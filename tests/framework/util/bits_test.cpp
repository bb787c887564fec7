/*
 * Bit helpers are checked on flag sets, on single bits of integers of several widths, and on layer
 * masks. Setting and reading a bit wrap the index at the width, whereas a layer outside the mask
 * is simply not contained.
 */
#include "framework/util/bits.h"

#include <gmock/gmock.h>

#include "framework/util/collections.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using testing::ElementsAre;

template <class T>
T WithBit(T value, int bit, bool is1) {
  C::SetBit(value, bit, is1);
  return value;
}

TEST(Bits, AFlagSetIsContainedOnlyWhole) {
  int flags = 0b0111;
  C::RemoveBits(flags, 0b1001);
  EXPECT_EQ(flags, 0b0110);
  // The empty set is contained in any set. Containing needs all the bits, intersecting just one:
  // 0110 and 1100 share 0100.
  EXPECT_TRUE(C::ContainBits(flags, 0b0100) && C::ContainBits(flags, 0) && C::IntersectBits(flags, 0b1100));
  EXPECT_FALSE(C::ContainBits(flags, 0b1100) || C::IntersectBits(flags, 0b1001));
}

TEST(Bits, IndicesWrapAtTheWidenedWidth) {
  // Index 33 wraps to 33 - 32 = 1, and -1 wraps to 31, the sign bit.
  EXPECT_EQ(WithBit(0, 33, true), 2);
  EXPECT_EQ(WithBit(0, -1, true), INT32_MIN);
  EXPECT_EQ(WithBit<std::uint64_t>(0, 33, true), 0x2'0000'0000u);
  EXPECT_EQ(WithBit<std::int64_t>(-1, 127, false), INT64_MAX);
  // Narrow types are widened to 32 bits first, so bit 9 is set and then lost on the way back to 8
  // bits.
  EXPECT_EQ(WithBit<std::uint8_t>(0, 9, true), 0);
  EXPECT_EQ(WithBit<std::int16_t>(-1, 20, false), -1);
  // Widening copies the sign, so bit 20 of -128 is set, while the unsigned 128 is filled up with
  // zeros.
  EXPECT_TRUE(C::GetBit<std::int8_t>(-128, 20));
  EXPECT_FALSE(C::GetBit<std::uint8_t>(128, 20));
}

TEST(Bits, AMaskYieldsNoIndexBeyondItsWidth) {
  EXPECT_THAT(C::Materialize(C::IterateBitIndices(0)), ElementsAre());
  EXPECT_THAT(C::Materialize(C::IterateBitIndices(INT32_MIN | 0b1010)), ElementsAre(1, 3, 31));
  EXPECT_THAT(C::Materialize(C::BitIterator(INT64_MIN)), ElementsAre(63));
  // Layers do not wrap: 37 would otherwise match bit 5, and -1 bit 31.
  for (int layer = -33; layer < 70; ++layer)
    EXPECT_EQ(C::Contains(platform::LayerMask{INT32_MIN | 32}, layer), layer == 5 || layer == 31) << layer;
}

using LayerBits = test::WorldTest;

TEST_F(LayerBits, AnObjectIsInTheMaskOfItsLayer) {
  platform::SceneObject& object = Spawn("{}");
  object.layer = 5;
  EXPECT_TRUE(C::Contains(platform::LayerMask{32}, object));
  EXPECT_FALSE(C::Contains(platform::LayerMask{~32}, object));
}

}  // namespace
}  // namespace Vandrel
