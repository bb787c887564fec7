/*
 * Finds a text for a boxed value by trying one form after another, from the enumerator's name to
 * the fallbacks of RecordText. The two functions call each other, so an optional's content, a
 * ToString result and the fields of a record get their text by the same rules.
 */
#include "platform/core/value_text.h"

#include <algorithm>

#include "platform/core/convert.h"
#include "platform/core/enum_text.h"

namespace platform {
namespace {

bool IsNumber(const FieldInfo* field) {
  return field->type->kind >= TypeKind::Int8 && field->type->kind <= TypeKind::Double;
}

std::string RecordText(const Value& value) {
  const Instance instance = value.GetInstance();
  const MethodInfo* method = instance.type->FindMethod("ToString");
  // A ToString that takes parameters is passed over, as there is nothing to hand it.
  if (method && method->parameters.empty()) return ValueText(method->Invoke(instance, {}));
  if (const Object* object = value.GetObject()) return object->Name();

  // A single number in brackets would read back as a negative one.
  const auto fields = instance.type->SavedFields();
  if (fields.size() < 2 || !std::ranges::all_of(fields, IsNumber)) return instance.type->fullName;
  std::vector<std::string> numbers;
  for (const FieldInfo* field : fields) numbers.push_back(ValueText(field->Get(instance)));
  return "(" + Join(", ", numbers) + ")";
}

}  // namespace

std::string ValueText(const Value& value) {
  const auto [address, type] = value.GetInstance();
  // RecordText relies on this exit, since it uses the type without a check.
  if (!type) return {};
  if (type->kind == TypeKind::Enum) return EnumName(*type, type->getInteger(address));
  if (type->kind == TypeKind::Optional)
    return type->size(address) == 0 ? "" : ValueText(Value::CopyOf({type->at(address, 0), type->element}));
  if (const auto* span = value.TryAs<TimeSpan>()) return span->ToString();
  return IsConvertible(value) ? ConvertTo<std::string>(value) : RecordText(value);
}

}  // namespace platform
