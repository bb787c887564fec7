// A JSON tree. Objects keep their members in order.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
  struct Member;

  // Deeper input is refused, so that code may recurse over any tree it is given.
  static constexpr int kMaxDepth = 128;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral T>
  Json(T value) : Json(static_cast<double>(value)) {
    if (std::in_range<std::int64_t>(+value)) SetInteger(static_cast<std::int64_t>(value));
  }
  // Written with the fewest digits that read back as the same float.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  static Json Array(std::vector<Json> items = {});
  static Json Object();
  static Json Object(std::vector<Member> members);

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Throws the format error, which says where the text goes wrong.
  static Json Parse(std::string_view text);
  // One line, or indented by `indent` spaces a level. A number that is not finite is written as null.
  std::string Dump(int indent = -1) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Each throws the format error when the node is of another kind.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;

  // Null when this is no object or has no such member.
  const Json* Find(std::string_view key) const;
  // The member, or a null node.
  const Json& operator[](std::string_view key) const;
  // On a null node these two first make it an object or an array.
  Json& Set(std::string_view key, Json value);
  Json& Append(Json value);

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;
  void SetInteger(std::int64_t value);
  void Require(Kind kind) const;

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
  bool operator==(const Member&) const = default;
};

}  // namespace platform
