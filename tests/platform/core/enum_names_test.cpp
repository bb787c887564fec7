/*
 * Checks that enum member names can be obtained from the declarations alone, and that a registered
 * enum can then be parsed and printed at run time. MemberNames gives an array indexed by numeric
 * value, in which a value without a member has an empty name.
 */
#include "platform/core/enum_names.h"

#include <gmock/gmock.h>

#include "platform/core/enum_text.h"
#include "platform/core/registry.h"

using namespace platform;
using testing::ElementsAre;
using testing::Pair;

namespace knots {
// The leading underscore and the digits test that names are taken over whole.
enum class Knot { Reef, Bowline, _4x6, Hitch2 };
struct Line {
  // Has a gap at 2 and 3, and members that can be combined as bits.
  enum class Ends : unsigned char { None = 0, Left = 1, Right = 4 };
};
}  // namespace knots

namespace {

enum class Local { Only };

// Pairs each name with its value and leaves out the gaps, so Ends yields 0, 1 and 4.
template <class E>
std::vector<std::pair<std::size_t, std::string>> Named() {
  std::vector<std::pair<std::size_t, std::string>> named;
  constexpr auto names = MemberNames<E>();
  for (std::size_t value = 0; value < names.size(); ++value) {
    if (!names[value].empty()) named.emplace_back(value, names[value]);
  }
  return named;
}

TEST(EnumNames, AreTheDeclaredNamesByValueWithoutTheirScopes) {
  EXPECT_THAT(Named<knots::Knot>(),
              ElementsAre(Pair(0, "Reef"), Pair(1, "Bowline"), Pair(2, "_4x6"), Pair(3, "Hitch2")));
  EXPECT_THAT(Named<knots::Line::Ends>(), ElementsAre(Pair(0, "None"), Pair(1, "Left"), Pair(4, "Right")));
  EXPECT_THAT(Named<Local>(), ElementsAre(Pair(0, "Only")));
  // Counts members and not array slots: Ends has 3 although its highest value is 4.
  static_assert(MemberCount<knots::Knot>() == 4 && MemberCount<knots::Line::Ends>() == 3);
}

TEST(EnumNames, RegisteredTheyReadAndWriteByValue) {
  RegisterEnum<knots::Line::Ends>();
  const Type& type = TypeOf<knots::Line::Ends>();
  EXPECT_EQ(TryParseEnum(type, "Right", LetterCase::Exact), 4);
  // Listed names are combined as bits: 1 | 4 = 5.
  EXPECT_EQ(TryParseEnum(type, "Left, Right", LetterCase::Exact), 5);
  EXPECT_EQ(EnumName(type, 1), "Left");
  // A value without a name is written as its number.
  EXPECT_EQ(EnumName(type, 2), "2");
  EXPECT_EQ(Type::Find("Ends"), &type);
}

}  // namespace
