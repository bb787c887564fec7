// Numbers and times as display text, and small text helpers.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/big_integer.h"
#include "platform/core/format.h"

namespace Vandrel::C {

using platform::Format;

// 1234 gives "1.23K": cut off, not rounded. After K, M, B and T come AA, AB and so on.
std::string ToAlphabet(const platform::BigInteger& number);
template <std::integral T>
std::string ToAlphabet(T number) {
  return ToAlphabet(platform::BigInteger::Parse(platform::ToText(number)));
}
// Drops a fraction. Unlike the forms above it leaves a negative number of four digits as it is.
std::string ToAlphabet(std::string_view value);

// The byte at which the character starts, or -1.
int IndexOfNonWhiteSpace(std::string_view text, int startIndex = 0);
int LastIndexOfNonWhiteSpace(std::string_view text, int startIndex);
int LastIndexOfNonWhiteSpace(std::string_view text);

// Seconds as "hh:mm:ss.fff" or a part of that. Nothing without the seconds, or for hours without minutes.
std::optional<std::string> FloatToTimeString(float t, bool displayHours = false, bool displayMinutes = true,
                                             bool displaySeconds = true, bool displayMilliseconds = false);
// "01:02:03:500" gives 3723.5. A part that is no number counts as 0.
float TimeStringToFloat(std::string_view timeInStringNotation);

void CopyToClipboard(const std::string& data);

}  // namespace Vandrel::C
