/*
 * Walks a value and its JSON side by side, choosing each step by the TypeKind in the type's
 * description. Reading goes from ReadValue through ReadRecord and ReadField back to ReadValue, and
 * each field name or list index on the way is a Within, so path_ names the place being read. The
 * readers throw errors that don't say where; the innermost Within adds the source and path.
 * WriteJson is the reverse walk and keeps no path.
 */
#include "platform/core/serializer.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// The cast is unchecked, so call it only under the kind that stands for exactly T.
template <class T>
T& Content(Instance instance) {
  return *static_cast<T*>(instance.address);
}

void ReadInteger(const Json& json, Instance target) {
  const std::int64_t number = json.AsInteger();
  target.type->setInteger(target.address, number);
  // Reading the number back shows whether it was narrowed: 300 stored in an Int8 comes back as 44
  // and is refused, though the target has already changed. For UInt64, -1 survives the round trip,
  // hence the separate test of the sign.
  const bool fits = target.type->getInteger(target.address) == number;
  if (!fits || (number < 0 && target.type->kind == TypeKind::UInt64)) throw FormatError("out of range");
}

void ReadEnum(const Json& json, Instance target) {
  // A number needs no matching member here, and WriteJson writes such a value as a number again.
  if (!json.IsText()) return ReadInteger(json, target);
  for (const Enumerator& member : target.type->enumerators) {
    if (member.name == json.AsText()) return target.type->setInteger(target.address, member.value);
  }
  throw FormatError(target.type->name + " has no member \"" + json.AsText() + "\"");
}

std::string Index(std::size_t index) { return "[" + std::to_string(index) + "]"; }

}  // namespace

void JsonReader::Read(const Json& json, Instance target) {
  // The empty step leaves the path alone but gives errors at the top level their place too.
  Within("", [&] { ReadValue(json, target); });
}

void JsonReader::Within(std::string_view step, const Action<>& read) {
  const std::size_t length = path_.size();
  // A name is joined with a dot and an index without one, as in "slots[2].size".
  if (length > 0 && !step.empty() && step.front() != '[') path_ += '.';
  path_ += step;
  try {
    read();
  } catch (const AssetError&) {
    // This error got its place from a deeper Within; wrapping it again would repeat the source and
    // path.
    path_.resize(length);
    throw;
  } catch (const Exception& error) {
    // Built before path_ is cut back, while it still ends in the failing step.
    const std::string place = source_ + ": " + (path_.empty() ? "" : path_ + ": ");
    path_.resize(length);
    throw AssetError(place + error.what());
  }
  path_.resize(length);
}

Object* JsonReader::ReadReference(const Json&, const Type&) {
  throw FormatError("a reference can't be read here");
}

void JsonReader::ReadEvent(const Json&, Instance) { throw FormatError("a handler can't be read here"); }

void JsonReader::ReadValue(const Json& json, Instance target) {
  const Type& type = *target.type;
  // Text goes to the type's own parser whatever its kind; other JSON for the same type takes the
  // switch below.
  if (type.parseText && json.IsText()) return type.parseText(target.address, json.AsText());
  switch (type.kind) {
    case TypeKind::Bool: Content<bool>(target) = json.AsBool(); break;
    case TypeKind::Float:
      // Written as a negation so that NaN, which compares false, is refused along with numbers
      // beyond float such as 1e39.
      if (!(std::abs(json.AsNumber()) <= std::numeric_limits<float>::max()))
        throw FormatError("not a finite number");
      Content<float>(target) = static_cast<float>(json.AsNumber());
      break;
    case TypeKind::Double: Content<double>(target) = json.AsNumber(); break;
    case TypeKind::Text: Content<std::string>(target) = json.AsText(); break;
    case TypeKind::Enum: ReadEnum(json, target); break;
    case TypeKind::Class:
    case TypeKind::Interface: ReadRecord(json, target); break;
    case TypeKind::List:
      if (!type.resize) throw FormatError(type.element->name + " has no default value");
      // Emptied first so that each element starts from its default. Otherwise an old record would
      // keep its values for fields the JSON leaves out.
      type.resize(target.address, 0);
      type.resize(target.address, json.Items().size());
      for (std::size_t i = 0; i < json.Items().size(); ++i) {
        Within(Index(i), [&] { ReadValue(json.Items()[i], {type.at(target.address, i), type.element}); });
      }
      break;
    case TypeKind::Optional:
      // Resizing to 1 makes a new value even if one was present, so nothing of the old one
      // remains.
      type.resize(target.address, json.IsNull() ? 0 : 1);
      if (!json.IsNull()) ReadValue(json, {type.at(target.address, 0), type.element});
      break;
    case TypeKind::Reference:
      // An object of the wrong type leaves the reference as it was; null is accepted and clears
      // it.
      if (!type.setObject(target.address, json.IsNull() ? nullptr : ReadReference(json, *type.element))) {
        throw FormatError("this is no " + type.element->name);
      }
      break;
    case TypeKind::Event: ReadEvent(json, target); break;
    default: ReadInteger(json, target); break;
  }
}

void JsonReader::ReadRecord(const Json& json, Instance target) {
  if (json.IsArray() && !target.type->isEngineObject) {
    const auto fields = target.type->SavedFields();
    // The count must match exactly, and is checked before any field changes.
    if (json.Items().size() != fields.size())
      throw FormatError("expected " + std::to_string(fields.size()) + " values");
    for (std::size_t i = 0; i < fields.size(); ++i) ReadField(json.Items()[i], target, *fields[i]);
    return;
  }
  for (const Json::Member& member : json.Members()) {
    const FieldInfo* field = target.type->FindField(member.key);
    if (field && field->IsSaved()) {
      ReadField(member.value, target, *field);
    } else if (!ignoreUnknownFields) {
      // Run inside Within only to put the unknown name in the error's path.
      Within(member.key, [&] { throw FormatError(target.type->name + " has no such field"); });
    }
  }
}

void JsonReader::ReadField(const Json& json, Instance target, const FieldInfo& field) {
  Within(field.name, [&] {
    if (!field.IsProperty())
      return ReadValue(json, {field.locate(target.As(*field.declaringType)), field.type});
    // A property has no address to read into. Its present value is copied to a box, the JSON is
    // read over the copy, and the setter runs only if that succeeds. Starting from the present
    // value keeps the parts of a record that the JSON leaves out.
    const auto box = Deref(field.type->create)();
    field.Get(target).AssignTo({box.get(), field.type});
    ReadValue(json, {box.get(), field.type});
    field.Set(target, Value(*field.type, box));
  });
}

Json WriteJson(Instance instance) {
  if (!instance.address) return nullptr;
  const Type& type = *instance.type;
  switch (type.kind) {
    case TypeKind::Bool: return Content<bool>(instance);
    case TypeKind::Float: return Content<float>(instance);
    case TypeKind::Double: return Content<double>(instance);
    case TypeKind::Text: return Content<std::string>(instance);
    case TypeKind::Enum:
      // If members share a value, the first one listed gives the name.
      for (const Enumerator& member : type.enumerators) {
        if (member.value == type.getInteger(instance.address)) return member.name;
      }
      return type.getInteger(instance.address);
    case TypeKind::Class:
    case TypeKind::Interface: {
      Json object = Json::Object();
      for (const FieldInfo* field : type.SavedFields())
        object.Set(field->name, WriteJson(field->Get(instance).GetInstance()));
      return object;
    }
    case TypeKind::List: {
      Json array = Json::Array();
      for (std::size_t i = 0; i < type.size(instance.address); ++i) {
        array.Append(WriteJson(Instance{type.at(instance.address, i), type.element}));
      }
      return array;
    }
    case TypeKind::Optional:
      // An empty optional becomes null, which ReadValue turns back into an empty one.
      return type.size(instance.address) ? WriteJson(Instance{type.at(instance.address, 0), type.element})
                                         : Json();
    case TypeKind::Reference:
    case TypeKind::Event: throw NotSupportedError(type.name + " can't be written as JSON.");
    default: return type.getInteger(instance.address);
  }
}

}  // namespace platform
