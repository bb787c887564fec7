// The names of an enumeration's members, as the compiler spells them. They let a registered enumeration take
// its names from its own declaration, so no second list can fall out of step with it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// Members are looked for among the values below kNamedValues: counting enumerations and flags up to 16. The
// value kNamedValues itself is looked at too, so an enumeration that counts past them fails to compile.
inline constexpr std::size_t kNamedValues = 32;

namespace detail {

// The compiler's spelling of V: "game::RopeColor::Red" for a member, a cast such as "(game::RopeColor)8"
// for a value that no member has.
template <auto V>
constexpr std::string_view Spelling() {
  // g++ writes "... [with auto V = <spelling>; ...]", clang "... [V = <spelling>]".
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::size_t start = signature.find("V = ") + 4;
  return signature.substr(start, signature.find_first_of(";]", start) - start);
}

// Empty when no member has the value V.
template <auto V>
constexpr std::string_view MemberName() {
  constexpr std::string_view spelling = Spelling<V>();
  constexpr std::string_view last = spelling.substr(spelling.rfind(':') + 1);
  return last.find(')') == last.npos ? last : std::string_view();
}

// A compiler that spells values otherwise stops here rather than registering wrong names.
enum class SpellingProbe { Member };
static_assert(MemberName<SpellingProbe::Member>() == "Member" && MemberName<SpellingProbe{1}>().empty(),
              "This compiler spells enumeration values in a way that MemberName doesn't read.");

template <class E, std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> MemberNames(std::index_sequence<I...>) {
  return {MemberName<static_cast<E>(I)>()...};
}

}  // namespace detail

// Indexed by value: the member's name, or empty where no member has that value.
template <class E>
constexpr std::array<std::string_view, kNamedValues> MemberNames() {
  static_assert(std::is_enum_v<E> && !std::is_convertible_v<E, int>, "Only scoped enumerations are named.");
  constexpr auto names = detail::MemberNames<E>(std::make_index_sequence<kNamedValues + 1>());
  static_assert(names.back().empty(), "A member's value is kNamedValues or more.");
  std::array<std::string_view, kNamedValues> below{};
  for (std::size_t value = 0; value < kNamedValues; ++value) below[value] = names[value];
  return below;
}

// The number of members.
template <class E>
constexpr std::size_t MemberCount() {
  std::size_t count = 0;
  for (const std::string_view name : MemberNames<E>()) count += !name.empty();
  return count;
}

}  // namespace platform
