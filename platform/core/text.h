// Operations on UTF-8 text. None depends on the process's locale.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWhiteSpace(char32_t codePoint);  // All of Unicode's, not only ASCII.
bool IsBlank(std::string_view text);    // Empty, or white space alone.

// These give views into their argument.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

// Empty parts are kept, so there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::string_view separator, std::span<const std::string> parts);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Case is that of the ASCII letters; every other character stays as it is.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

// Bytes that are not UTF-8, and numbers that are not code points, become this character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty, and gives it.
char32_t TakeCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

// A text as a line of the log shows it, every byte seen and none taken for the line's end or for the
// terminal's: quotes, backslashes, control characters and bytes that are no UTF-8 are escaped (\", \\, \n,
// \t, \r, \x1B, \u0085); the rest stays as it is.
std::string Escape(std::string_view text);

}  // namespace platform
