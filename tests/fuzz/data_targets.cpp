// JSON text and the save file. Both are refused with the format error alone.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/crypto/json.h"
#include "framework/register.h"
#include "framework/runtime/data.h"
#include "platform/core/json.h"
#include "platform/math/vector.h"
#include "tests/fuzz/targets.h"

using namespace platform;

namespace test::fuzz {
namespace {

bool RepeatsAKey(const Json& json) {
  if (json.IsArray()) return std::any_of(json.Items().begin(), json.Items().end(), RepeatsAKey);
  if (!json.IsObject()) return false;
  return std::any_of(json.Members().begin(), json.Members().end(), [&](const Json::Member& member) {
    return json.Find(member.key) != &member.value || RepeatsAKey(member.value);
  });
}

using LibraryJson = nlohmann::ordered_json;

int Depth(const LibraryJson& json) {
  int deepest = 0;
  if (json.is_structured()) {
    for (const LibraryJson& item : json) deepest = std::max(deepest, Depth(item));
  }
  return deepest + json.is_structured();
}

// Whether our tree holds what the library read. A whole number beyond 64 bits is ours as the nearest double,
// and once `written`, a number that is not finite has become null. Of two members with one key the library
// keeps the later, in the place of the first.
bool Same(const Json& ours, const LibraryJson& theirs, bool written) {
  using Type = LibraryJson::value_t;
  switch (theirs.type()) {
    case Type::null: return ours.IsNull() || (written && ours.IsNumber() && !std::isfinite(ours.AsNumber()));
    case Type::boolean: return ours.GetKind() == Json::Kind::Bool && ours.AsBool() == theirs.get<bool>();
    case Type::number_integer: return ours.IsInteger() && ours.AsInteger() == theirs.get<std::int64_t>();
    case Type::number_unsigned: {
      const auto number = theirs.get<std::uint64_t>();
      if (std::in_range<std::int64_t>(number))
        return ours.IsInteger() && std::cmp_equal(ours.AsInteger(), number);
      return ours.GetKind() == Json::Kind::Real && ours.AsNumber() == static_cast<double>(number);
    }
    case Type::number_float:
      return ours.GetKind() == Json::Kind::Real && ours.AsNumber() == theirs.get<double>();
    case Type::string: return ours.IsText() && ours.AsText() == theirs.get_ref<const std::string&>();
    case Type::array:
      return ours.IsArray() && ours.Items().size() == theirs.size() &&
             std::equal(
                 ours.Items().begin(), ours.Items().end(), theirs.begin(),
                 [&](const Json& item, const LibraryJson& their) { return Same(item, their, written); });
    case Type::object: {
      if (!ours.IsObject()) return false;
      std::vector<std::string_view> keys;
      for (const Json::Member& member : ours.Members()) {
        if (std::find(keys.begin(), keys.end(), member.key) == keys.end()) keys.push_back(member.key);
      }
      if (keys.size() != theirs.size()) return false;
      auto key = keys.begin();
      for (const auto& [name, value] : theirs.items()) {
        if (*key++ != name || !Same(*ours.Find(name), value, written)) return false;
      }
      return true;
    }
    default: return false;
  }
}

// The facade's parse against the library's own, and what the facade writes against the library's reading.
class JsonTarget : public Target {
  bool Feed(std::string_view input) override {
    // A NUL byte would end the library's text, and trees deeper than ours are refused.
    const LibraryJson theirs = LibraryJson::parse(input, nullptr, false);
    const bool read =
        !theirs.is_discarded() && input.find('\0') == input.npos && Depth(theirs) <= Json::kMaxDepth;
    Json json;
    Require(Accepts<FormatError>([&] { json = Vandrel::JSON::Parse(input); }) == read,
            "text is refused as the library refuses it");
    if (!read) return false;
    Require(Same(json, theirs, false), "the tree is the library's");

    const std::string written = Vandrel::JSON::Serialize(json, input.size() % 2 ? 1 : -1);
    const LibraryJson reread = LibraryJson::parse(written, nullptr, false);
    Require(!reread.is_discarded() && Same(json, reread, true), "the library reads what is written");
    // Of two members with one key, only the later is written.
    Require(Vandrel::JSON::Parse(written) == json || RepeatsAKey(json), "written JSON reads back the same");
    return true;
  }
};

class SaveTarget : public Target {
 public:
  SaveTarget() { Vandrel::RegisterFramework(); }

 private:
  using Bytes = BinarySerializer::Bytes;
  using Map = std::map<std::string, Vandrel::Data::DataSegment>;

  template <class T>
  static std::optional<T> Decode(const Bytes& bytes) {
    std::optional<T> value;
    if (Accepts<FormatError>([&] { value = BinarySerializer::Deserialize<T>(bytes); })) {
      const Bytes saved = BinarySerializer::Serialize(*value);
      Require(BinarySerializer::Serialize(BinarySerializer::Deserialize<T>(saved)) == saved,
              "what was loaded survives another save");
    }
    return value;
  }

  // The key's first letter says what its reader expects.
  static bool DecodeValue(const std::string& key, const Bytes& bytes) {
    switch (key[0]) {
      case 'b': return Decode<bool>(bytes).has_value();
      case 'f': return Decode<float>(bytes).has_value();
      case 'i': return Decode<int>(bytes).has_value();
      case 'l': return Decode<std::vector<Vector3>>(bytes).has_value();
      case 'u': return Decode<std::optional<std::uint64_t>>(bytes).has_value();
      default: return Decode<std::string>(bytes).has_value();
    }
  }

  bool Feed(std::string_view input) override {
    const std::optional<Map> map = Decode<Map>(Bytes(input.begin(), input.end()));
    if (!map) return false;
    for (const auto& [key, segment] : *map) {
      if (!DecodeValue(key, segment.value)) return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<Target> MakeJsonTarget() { return std::make_unique<JsonTarget>(); }
std::unique_ptr<Target> MakeSaveTarget() { return std::make_unique<SaveTarget>(); }

}  // namespace test::fuzz
