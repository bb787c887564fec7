#include "framework/util/text_format.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clipboard.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/core/parse.h"

namespace Vandrel::C {
namespace {

using namespace platform;

std::string SuffixFor(std::size_t digitCount) {
  constexpr std::string_view kNamed = "KMBT";
  constexpr std::size_t kLetters = 26;
  const std::size_t group = (digitCount - 4) / 3;
  if (group < kNamed.size()) return ToText(kNamed[group]);
  const std::size_t serial = group - kNamed.size();
  return EncodeUtf8(static_cast<char32_t>('A' + serial / kLetters)) +
         static_cast<char>('A' + serial % kLetters);
}

// `whole` is a whole number's text. It is left alone when it has at most `limit` digits.
std::string Abbreviate(std::string_view whole, std::size_t limit) {
  const std::string_view sign = whole.substr(0, whole.starts_with('-') ? 1 : 0);
  const std::string_view digits = whole.substr(sign.size());
  if (digits.size() <= limit) return std::string(whole);
  if (!std::ranges::all_of(digits, IsDigit)) throw FormatError();
  const std::size_t lead = (digits.size() - 1) % 3 + 1;
  return Format("{0}{1}{2}", sign, ParseInt(digits.substr(0, lead + 2)) / 100.0, SuffixFor(digits.size()));
}

int CharacterStart(std::string_view text, int index) {
  while (index > 0 && (At(text, index) & 0xC0) == 0x80) --index;
  return index;
}

bool IsWhiteSpaceAt(std::string_view text, int index) {
  if (index < 0 || index >= std::ssize(text)) ThrowIndexError(index, text.size());
  text.remove_prefix(CharacterStart(text, index));
  return IsWhiteSpace(TakeCodePoint(text));
}

}  // namespace

std::string ToAlphabet(const BigInteger& number) { return Abbreviate(number.ToString(), 3); }

std::string ToAlphabet(std::string_view value) {
  const std::string_view whole = value.substr(0, value.find('.'));
  return Abbreviate(whole, At(whole, 0) == '-' ? 4 : 3);
}

int IndexOfNonWhiteSpace(std::string_view text, int startIndex) {
  for (int i = startIndex; i < std::ssize(text); ++i) {
    if (!IsWhiteSpaceAt(text, i)) return i;
  }
  return -1;
}

int LastIndexOfNonWhiteSpace(std::string_view text, int startIndex) {
  for (int i = startIndex; i >= 0; --i) {
    if (!IsWhiteSpaceAt(text, i)) return CharacterStart(text, i);
  }
  return -1;
}

int LastIndexOfNonWhiteSpace(std::string_view text) {
  return LastIndexOfNonWhiteSpace(text, static_cast<int>(text.size()) - 1);
}

std::optional<std::string> FloatToTimeString(float t, bool displayHours, bool displayMinutes,
                                             bool displaySeconds, bool displayMilliseconds) {
  if (!displaySeconds || (displayHours && !displayMinutes)) return std::nullopt;
  const int total = SaturatingCast(t);
  std::string text;
  if (displayHours) text += Format("{0:00}:", total / 3600);
  if (displayMinutes) text += Format("{0:00}:", displayHours ? total / 60 % 60 : total / 60);
  text += Format("{0:00}", total % 60);
  if (displayMilliseconds) {
    // Rounding must not carry: the seconds are already written.
    text += Format(".{0:000}", std::clamp(std::fmod(double{t}, 1) * 1000, -999.0, 999.0));
  }
  return text;
}

float TimeStringToFloat(std::string_view timeInStringNotation) {
  if (DecodeUtf8(timeInStringNotation).size() != 12)
    throw Exception("The time in the TimeStringToFloat method must be specified using a hh:mm:ss:SSS syntax");
  const std::vector<std::string> parts = Split(timeInStringNotation, ':');
  const auto part = [&](int index) { return TryParseFloat(At(parts, index)).value_or(0); };
  return part(0) * 3600 + part(1) * 60 + part(2) + part(3) / 1000;
}

void CopyToClipboard(const std::string& data) { Clipboard::SetText(data); }

}  // namespace Vandrel::C
