#include "platform/core/json.h"

#include <charconv>
#include <cmath>

#include "platform/core/error.h"

namespace platform {
namespace {

double ShortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  double result = 0;
  std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, result);
  // Rounding twice, to double and then to float, can land on a neighbour.
  return static_cast<float>(result) == value ? result : value;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(float value) : Json(ShortestDouble(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json& other) { return *this = Json(other); }  // `other` may be a part of this.
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind_ = Kind::Array;
  array.items_ = std::move(items);
  return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.kind_ = Kind::Object;
  object.members_ = std::move(members);
  return object;
}

void Json::SetInteger(std::int64_t value) {
  kind_ = Kind::Integer;
  integer_ = value;
}

void Json::Require(Kind kind) const {
  static constexpr const char* kNames[] = {"null", "true or false", "a whole number", "a number",
                                           "text", "an array",      "an object"};
  if (kind_ == kind) return;
  throw FormatError(std::string("expected ") + kNames[static_cast<int>(kind)] + ", found " +
                    kNames[static_cast<int>(kind_)]);
}

bool Json::AsBool() const {
  Require(Kind::Bool);
  return integer_ != 0;
}

std::int64_t Json::AsInteger() const {
  Require(Kind::Integer);
  return integer_;
}

double Json::AsNumber() const {
  if (!IsInteger()) Require(Kind::Real);
  return real_;
}

const std::string& Json::AsText() const {
  Require(Kind::Text);
  return text_;
}

const std::vector<Json>& Json::Items() const {
  Require(Kind::Array);
  return items_;
}

const std::vector<Json::Member>& Json::Members() const {
  Require(Kind::Object);
  return members_;
}

const Json* Json::Find(std::string_view key) const {
  // From the back: of two members with one key the later holds.
  for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
    if (member->key == key) return &member->value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json null;
  const Json* member = Find(key);
  return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) kind_ = Kind::Object;
  Require(Kind::Object);
  if (const Json* existing = Find(key)) {
    *const_cast<Json*>(existing) = std::move(value);
  } else {
    members_.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::Append(Json value) {
  if (IsNull()) kind_ = Kind::Array;
  Require(Kind::Array);
  items_.push_back(std::move(value));
  return *this;
}

// Spelled out, because clang 16 crashes on the defaulted form.
bool Json::operator==(const Json& other) const {
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_ == other.members_;
}

}  // namespace platform
