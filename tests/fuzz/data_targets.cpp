// JSON text and the save file. Both are refused with the format error alone.
#include <algorithm>
#include <optional>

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

class JsonTarget : public Target {
  bool Feed(std::string_view input) override {
    Json json;
    if (!Accepts<FormatError>([&] { json = Json::Parse(input); })) return false;
    // Of two members with one key, only the later is written.
    Require(Json::Parse(json.Dump(input.size() % 2 ? 1 : -1)) == json || RepeatsAKey(json),
            "written JSON reads back the same");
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
