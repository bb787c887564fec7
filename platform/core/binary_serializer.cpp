/*
 * Turns a registered value into a tree of JSON nodes and that into CBOR, and back. Write and Read
 * test the special types in the same order, and a type given a form of its own in one needs it in
 * the other. On the way in, CheckShape goes over the raw bytes before the library parses them, and
 * Parse turns the library's exceptions into the format error. Reading fills a target the caller
 * has made, which may be left half filled when it throws.
 */
#include "platform/core/binary_serializer.h"

#include <nlohmann/json.hpp>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"

namespace platform::BinarySerializer::detail {
namespace {

using Node = nlohmann::json;

// Write counts depth from 0 and CheckShape counts open levels from 1, so both allow 128 levels.
constexpr std::size_t kMaxDepth = 128;

template <class T>
T* If(Instance instance) {
  return *instance.type == TypeOf<T>() ? static_cast<T*>(instance.address) : nullptr;
}

Instance ElementOf(Instance list, std::size_t index) {
  return {list.type->at(list.address, index), list.type->element};
}

[[noreturn]] void Refuse(const Type& type) { throw NotSupportedError(type.name + " can't be serialized."); }

Node Write(Instance value, std::size_t depth) {
  const Type& type = Deref(value.type);
  if (depth >= kMaxDepth || type.isEngineObject) Refuse(type);
  // The special types go before the general cases: a bool also has getInteger, and Bytes would
  // otherwise go out as an array of numbers.
  if (const auto* flag = If<bool>(value)) return *flag;
  if (const auto* number = If<float>(value)) return *number;
  if (const auto* number = If<double>(value)) return *number;
  if (const auto* number = If<Decimal>(value)) return number->ToString();
  if (const auto* text = If<std::string>(value)) return *text;
  if (const auto* bytes = If<Bytes>(value)) return Node::binary(*bytes);
  if (const auto* time = If<DateTime>(value)) return time->ToBinary();
  if (const auto* span = If<TimeSpan>(value)) return span->Ticks();
  if (type.getInteger) return type.getInteger(value.address);

  if (type.size) {  // An optional goes as a list of at most one.
    Node list = Node::array();
    for (std::size_t i = 0; i < type.size(value.address); ++i)
      list.push_back(Write(ElementOf(value, i), depth + 1));
    return list;
  }
  Node record;
  for (const FieldInfo* field : type.SavedFields())
    record[field->name] = Write(field->Get(value).GetInstance(), depth + 1);
  // The node becomes an object at its first field, so it is still null only for a type without
  // saved fields.
  if (record.is_null()) Refuse(type);
  return record;
}

void Require(bool holds) {
  if (!holds) throw FormatError("The bytes are damaged, or hold a value of another type.");
}

std::int64_t IntegerOf(const Node& node) {
  // The library alone would cut 1.5 down to 1.
  Require(node.is_number_integer());
  return node.get<std::int64_t>();
}

void Read(const Node& node, Instance target);

void ReadList(const Node& node, Instance target) {
  Require(node.is_array() && (target.type->kind == TypeKind::List || node.size() <= 1));
  if (!target.type->resize) Refuse(*target.type);
  // Emptied first, so that a field missing from the bytes can't keep the value of an old element.
  target.type->resize(target.address, 0);
  target.type->resize(target.address, node.size());
  for (std::size_t i = 0; i < node.size(); ++i) Read(node[i], ElementOf(target, i));
}

void ReadRecord(const Node& node, Instance target) {
  Require(node.is_object());
  for (const FieldInfo* field : target.type->SavedFields()) {
    if (!node.contains(field->name)) continue;
    const Value copy = field->Get(target);
    if (!copy.GetType() || copy.GetType()->isEngineObject) Refuse(*field->type);
    // Reading starts from the field's current value, so whatever a nested record lacks stays as it
    // was.
    Read(node.at(field->name), copy.GetInstance());
    field->Set(target, copy);
  }
}

void Read(const Node& node, Instance target) {
  if (auto* flag = If<bool>(target)) return void(node.get_to(*flag));
  if (auto* number = If<float>(target)) return void(node.get_to(*number));
  if (auto* number = If<double>(target)) return void(node.get_to(*number));
  if (auto* number = If<Decimal>(target)) return void(*number = Decimal::Parse(node.get<std::string>()));
  if (auto* text = If<std::string>(target)) return void(node.get_to(*text));
  if (auto* bytes = If<Bytes>(target)) return void(*bytes = node.get_binary());
  if (auto* time = If<DateTime>(target)) return void(*time = DateTime::FromBinary(IntegerOf(node)));
  if (auto* span = If<TimeSpan>(target)) return void(*span = TimeSpan(IntegerOf(node)));

  if (target.type->setInteger) {
    target.type->setInteger(target.address, IntegerOf(node));
    // Reading back finds a value that didn't fit: 300 in an 8-bit field comes back as 44.
    Require(target.type->getInteger(target.address) == IntegerOf(node));
  } else if (target.type->size) {
    ReadList(node, target);
  } else {
    ReadRecord(node, target);
  }
}

// The library's parser recurses, so a damaged file could exhaust the stack. This walk over the heads of the
// items lets through only what Write makes: definite lengths, no tags, and a bounded depth.
void CheckShape(std::span<const std::uint8_t> bytes) {
  enum Major { kBytes = 2, kText, kArray, kMap, kTag };
  constexpr int kFirstSized = 24, kLastSized = 27;  // The argument follows in 1, 2, 4 or 8 bytes.
  const auto take = [&](std::uint64_t count) {
    Require(count <= bytes.size());
    return std::exchange(bytes, bytes.subspan(count)).first(count);
  };
  // Holds one count per open level, of the items still to come. For the hex bytes 82 01 02, a list
  // of two, it goes from {1} to {0, 2}, {0, 1} and {0, 0}, and then both levels are popped.
  for (std::vector<std::uint64_t> itemsLeft{1}; !itemsLeft.empty();) {
    if (itemsLeft.back()-- == 0) {
      itemsLeft.pop_back();
      continue;
    }
    const int head = take(1)[0], major = head >> 5, minor = head & 31;
    // A minor part of 31 would mean an indefinite length, and 28 to 30 are reserved.
    Require(major != kTag && minor <= kLastSized && itemsLeft.size() <= kMaxDepth);
    std::uint64_t argument = minor < kFirstSized ? minor : 0;
    if (minor >= kFirstSized) {
      // The argument is big-endian: a head of hex 19 takes two bytes, and 01 2C gives 1 * 256 + 44
      // = 300.
      for (const std::uint8_t byte : take(1u << (minor - kFirstSized))) argument = argument << 8 | byte;
    }
    if (major == kBytes || major == kText) take(argument);
    if (major == kArray || major == kMap) {
      // Each item takes at least one byte, so a larger count can't be true. The bound also keeps
      // the doubling below from overflowing.
      Require(argument <= bytes.size());
      itemsLeft.push_back(major == kMap ? 2 * argument : argument);
    }
  }
}

void Parse(std::span<const std::uint8_t> bytes, const Action<const Node&>& read) {
  CheckShape(bytes);
  try {
    // from_cbor also turns down bytes left over after the item, which CheckShape lets through. The
    // callback runs inside the try, so a node of the wrong kind counts as damage too.
    read(Node::from_cbor(bytes.data(), bytes.data() + bytes.size()));
  } catch (const Node::exception&) {
    Require(false);
  }
}

}  // namespace

Bytes Encode(Instance value) { return Node::to_cbor(Write(value, 0)); }

Bytes EncodeMap(std::span<const std::pair<std::string, Instance>> entries) {
  // An object from the start, so that an empty map isn't written as null, which DecodeMap would
  // refuse.
  Node map = Node::object();
  for (const auto& [key, value] : entries) map[key] = Write(value, 1);
  return Node::to_cbor(map);
}

void Decode(std::span<const std::uint8_t> bytes, Instance target) {
  Parse(bytes, [&](const Node& node) { Read(node, target); });
}

void DecodeMap(std::span<const std::uint8_t> bytes, const Delegate<Instance(const std::string&)>& addEntry) {
  Parse(bytes, [&](const Node& map) {
    Require(map.is_object());
    for (const auto& entry : map.items()) Read(entry.value(), addEntry(entry.key()));
  });
}

}  // namespace platform::BinarySerializer::detail
