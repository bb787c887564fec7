/*
 * Steps through an enumeration and reads its number using the registered type's description.
 */
#include "framework/util/enums.h"

#include <set>

namespace Vandrel::C {

using namespace platform;

std::int64_t detail::NextEnumerator(const Type& type, std::int64_t value) {
  // The set sorts the numbers and merges members that share one: with 1, 4, 4 and 9, 4 leads to 9
  // and 9 back to 1.
  std::set<std::uint64_t> members;
  for (const Enumerator& member : type.enumerators) members.insert(member.value);
  if (members.empty()) return 0;
  auto found = members.find(value);
  if (found == members.end()) return value;
  return static_cast<std::int64_t>(++found == members.end() ? *members.begin() : *found);
}

Value ToEnumsNumericType(const Value& e) {
  const auto [address, type] = e.GetInstance();
  if (!type || type->kind != TypeKind::Enum || !type->element->IsInteger()) return {};
  return BoxInteger(*type->element, type->getInteger(address));
}

}  // namespace Vandrel::C
