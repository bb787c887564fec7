/*
 * Text helpers over UTF-8 bytes. Trimming, decoding and escaping loop over TakeCodePoint, which
 * shortens a non-empty view by at least one byte even when the bytes are malformed, so those loops
 * end. Changes and comparisons of case work byte by byte on ASCII letters and leave other bytes as
 * they are.
 */
#include "platform/core/text.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "platform/core/error.h"

namespace platform {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string_view TrimStart(std::string_view text) {
  // text catches up with rest only once the code point taken proves to be white space, so the
  // first other character is kept.
  for (auto rest = text; !rest.empty() && IsWhiteSpace(TakeCodePoint(rest));) text = rest;
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  // The end of the last code point that isn't white space. For "a b " it goes 1, then 3, so the
  // inner space stays; blank text leaves it 0.
  std::size_t length = 0;
  for (auto rest = text; !rest.empty();) {
    if (!IsWhiteSpace(TakeCodePoint(rest))) length = text.size() - rest.size();
  }
  return text.substr(0, length);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  // An empty separator would be found at 0 each time and the loop would never advance.
  if (separator.empty()) throw ArgumentError("The text to look for is empty.", "separator");
  std::vector<std::string> parts;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
    parts.emplace_back(text.substr(0, end));
  // What follows the last separator is a part even if empty: "a," gives "a" and "", and empty text
  // gives one empty part.
  parts.emplace_back(text);
  return parts;
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
  std::string text;
  for (const std::string& part : parts) {
    // Compares addresses rather than contents, so a later part equal to the first still gets its
    // separator.
    if (&part != parts.data()) text += separator;
    text += part;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again, and an empty `from` throws in Split.
  return Join(to, Split(text, from));
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

char32_t TakeCodePoint(std::string_view& text) {
  // Four bytes hold the longest UTF-8 sequence. They may cut a following one short, so only an
  // error at the very start counts; then one byte is dropped and decoding resumes at the next.
  const std::string_view head = text.substr(0, 4);
  const auto first = static_cast<unsigned char>(At(head, 0));
  if (first < 0x80 || utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
    text.remove_prefix(1);
    return first < 0x80 ? first : kReplacementCharacter;
  }
  auto next = head.begin();
  const char32_t codePoint = utf8::unchecked::next(next);
  text.remove_prefix(next - head.begin());
  return codePoint;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string EncodeUtf8(char32_t codePoint) { return EncodeUtf8(std::u32string_view(&codePoint, 1)); }

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t c : codePoints) {
    // The unchecked append doesn't validate, so surrogates and values past the last code point are
    // replaced first.
    const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    utf8::unchecked::append(valid ? c : kReplacementCharacter, std::back_inserter(text));
  }
  return text;
}

std::string Escape(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view whole = rest;
    const char32_t c = TakeCodePoint(rest);
    // The source bytes of c. They tell a malformed byte, which is a single one of 0x80 or above
    // and is written as \xFF for 0xFF, from a replacement character really in the text, which has
    // three bytes and is copied.
    const std::string_view letter = whole.substr(0, whole.size() - rest.size());
    const auto first = static_cast<unsigned char>(letter[0]);
    if (c == '"' || c == '\\') {
      escaped += {'\\', letter[0]};
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c < 0x20 || c == 0x7f || (letter.size() == 1 && first >= 0x80)) {
      escaped += {'\\', 'x', kDigits[first >> 4], kDigits[first & 0xf]};
    } else if (c >= 0x80 && c < 0xa0) {  // The controls of the second set.
      escaped += {'\\', 'u', '0', '0', kDigits[c >> 4], kDigits[c & 0xf]};
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

}  // namespace platform
