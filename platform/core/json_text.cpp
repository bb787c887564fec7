// Json to and from text: the one file that sees the JSON library.
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/json.h"

namespace platform {

using LibraryJson = nlohmann::ordered_json;

// Builds the tree from the parser's events, so that depth is checked before anything recurses.
class JsonBuilder final : public nlohmann::json_sax<LibraryJson> {
 public:
  Json root;

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { throw FormatError("unexpected binary data"); }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    open_.back().members_.push_back({std::move(key), nullptr});
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    constexpr std::size_t kLongest = 200;  // The message quotes the input.
    const std::string message = error.what();
    throw FormatError(message.substr(message.find("] ") + 2, kLongest));
  }

 private:
  bool Add(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (open_.back().IsArray()) {
      open_.back().items_.push_back(std::move(value));
    } else {
      open_.back().members_.back().value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    if (open_.size() == Json::kMaxDepth) throw FormatError("nested too deeply");
    open_.push_back(std::move(container));
    return true;
  }

  bool Close() {
    Json container = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(container));
  }

  std::vector<Json> open_;
};

namespace {

LibraryJson ToLibrary(const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInteger();
    case Json::Kind::Real: return json.AsNumber();
    case Json::Kind::Text: return json.AsText();
    case Json::Kind::Array: {
      LibraryJson array = LibraryJson::array();
      for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
      return array;
    }
    case Json::Kind::Object: {
      LibraryJson object = LibraryJson::object();
      for (const auto& [key, value] : json.Members()) object[key] = ToLibrary(value);
      return object;
    }
  }
  return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  // The library takes a NUL byte for the end of the text, and would accept whatever came before it.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    throw FormatError("syntax error at byte " + std::to_string(nul + 1) + ": a NUL byte is no JSON text");
  JsonBuilder builder;
  LibraryJson::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
  return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

}  // namespace platform
