// The number patterns that format.h lists.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/number_digits.h"
#include "platform/core/scanner.h"

namespace platform {
namespace {

// Place 0 is the units, 1 the tens, -1 the tenths.
char DigitAt(const NumberDigits& number, int place) {
  // For 123.45 the row is "12345" with point 3, so place 0 reads index 2, the 3, and place -1
  // reads index 3, the 4. Places outside the row read as zero, which pads numbers on both sides.
  const int index = number.point - 1 - place;
  return index >= 0 && index < std::ssize(number.digits) ? number.digits[index] : '0';
}

void AppendDigit(std::string& text, const NumberDigits& number, int place, bool grouped) {
  text += DigitAt(number, place);
  if (grouped && place > 0 && place % 3 == 0) text += ',';
}

// 0.05 is "5" with point -1 and so needs 1 + 1 = 2 decimals; a whole number needs 0.
int DecimalCount(const NumberDigits& number) {
  return std::max(static_cast<int>(number.digits.size()) - number.point, 0);
}

std::string ExponentText(char letter, int exponent, bool plusSign, std::size_t minDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  // Pads with zeros up to minDigits and never cuts: 5 becomes "005" for a minimum of 3, and 1000
  // stays as it is.
  digits.insert(0, minDigits - std::min(minDigits, digits.size()), '0');
  return letter + std::string(exponent < 0 ? "-" : plusSign ? "+" : "") + digits;
}

std::string Fixed(NumberDigits number, int decimals, bool grouped = false, int minWhole = 1) {
  // Rounding must come before the loop reads the point, since a carry can move it: 9.99 with one
  // decimal becomes "1" with point 2 and prints as "10.0". A negative number that rounds to zero
  // loses its sign here too.
  number.Round(number.point + decimals);
  std::string text = number.negative ? "-" : "";
  for (int place = std::max({number.point, minWhole, 1}) - 1; place >= -decimals; --place) {
    if (place == -1) text += '.';
    AppendDigit(text, number, place, grouped);
  }
  return text;
}

std::string Scientific(NumberDigits number, int decimals, char letter, std::size_t exponentDigits) {
  number.Round(decimals + 1);
  // Read after rounding, so that a carry is counted. 1234.5 with 2 decimals rounds to "123" with
  // point 4: the exponent is 3, and with the point moved to 1 the text is "1.23E+003" for three
  // exponent digits.
  const int exponent = number.IsZero() ? 0 : number.point - 1;
  number.point = 1;
  return Fixed(number, decimals) + ExponentText(letter, exponent, true, exponentDigits);
}

std::string General(NumberDigits number, NumberKind kind, int precision, char letter) {
  // Zero stands for no precision. Integers and decimals then show every digit, including the
  // decimals that end in zero: "150" with point 1 gives "1.50".
  if (precision == 0) {
    if (kind == NumberKind::Integer || kind == NumberKind::Decimal)
      return Fixed(number, DecimalCount(number));
    number.DropTrailingZeros();
    // At least as long as the row, so the rounding below cuts nothing; what remains is the limit
    // for scientific form. A Single of 100000000 has point 9, above 7, and gives "1E+08".
    precision = std::max(static_cast<int>(number.digits.size()), kind == NumberKind::Single ? 7 : 15);
  }
  number.Round(precision);
  // 0.0001 has point -3 and stays fixed; 0.00001 has point -4 and becomes "1E-05".
  if (number.point > precision || number.point < -3)
    return Scientific(number, static_cast<int>(number.digits.size()) - 1, letter, 2);
  return Fixed(number, DecimalCount(number));
}

std::string FormatStandard(NumberDigits number, NumberKind kind, const StandardPattern& pattern) {
  const char exponentLetter = pattern.upperCase ? 'E' : 'e';
  switch (pattern.letter) {
    case 'D':
      // Leaving the switch leads to the throw below it, as it does for a letter without a case.
      if (kind != NumberKind::Integer) break;
      return Fixed(number, 0, false, pattern.precision.value_or(1));
    case 'E': return Scientific(number, pattern.precision.value_or(6), exponentLetter, 3);
    case 'F': return Fixed(number, pattern.precision.value_or(2));
    case 'G': return General(number, kind, pattern.precision.value_or(0), exponentLetter);
    case 'N': return Fixed(number, pattern.precision.value_or(2), true);
    case 'P': number.point += 2; return Fixed(number, pattern.precision.value_or(2), true) + " %";
    case 'R': return General(number, kind, 0, exponentLetter);
  }
  throw FormatError("The pattern does not apply to this kind of number.");
}

// One section of a drawn pattern, such as "#,##0.00".
class DrawnPattern {
 public:
  // Reads up to the next ";".
  explicit DrawnPattern(Scanner& scanner) {
    while (!scanner.AtEnd() && scanner.Peek() != ';') ReadSymbol(scanner);
    // Commas still waiting at the end of the section scale the number: "0,," lowers the shift by 6
    // and shows 5000000 as 5.
    ScaleByCommas();
  }

  bool IsEmpty() const { return symbols_.empty(); }
  // Works on a copy, because the answer depends on this section's own scaling and rounding, while
  // the caller's number must stay unrounded for Apply.
  bool ShowsAsZero(NumberDigits number) const {
    ScaleAndRound(number);
    return number.IsZero();
  }

  std::string Apply(NumberDigits number) const {
    const int exponent = ScaleAndRound(number);
    // With no "0" before the point, a number below 1 has no whole digit to show: 0.5 through "#.#"
    // gives ".5".
    const int highest = std::max(number.point, minWhole_) - 1;
    // Decimals run to the last digit left after rounding or to the last "0" of the pattern,
    // whichever is further, so 1.5 through "0.0#" stays "1.5".
    const int lowest = -std::max(DecimalCount(number), minDecimals_);
    std::string text = number.negative ? "-" : "";
    int nextToShow = highest;
    const auto showDownTo = [&](int place) {
      for (; nextToShow >= std::max(place, lowest); --nextToShow)
        AppendDigit(text, number, nextToShow, grouped_);
    };
    // Each placeholder stands for one place, counted down from the leftmost. The first one also
    // shows all higher digits, so 12345 through "00-00" gives "123-45".
    int place = wholePlaces_;
    for (const Symbol& symbol : symbols_) {
      switch (symbol.role) {
        case Role::Literal: text += symbol.text; break;
        case Role::Digit: showDownTo(--place); break;
        case Role::Point:
          // Shows whole digits that had no placeholder: 12.5 through ".00" gives "12.50".
          showDownTo(0);
          // Without decimals to show, the point goes too: 5 through "0.##" is "5".
          if (lowest < 0) text += '.';
          break;
        case Role::Exponent:
          // The zeros in the symbol set the least number of exponent digits, and a "+" in it shows
          // the sign of positive exponents as well.
          text += ExponentText(symbol.text[0], exponent, symbol.text[1] == '+',
                               std::ranges::count(symbol.text, '0'));
          break;
      }
    }
    return text;
  }

 private:
  enum class Role { Literal, Digit, Point, Exponent };
  // The text is a view into the pattern, which must outlive the section. Digit and Point leave it
  // empty.
  struct Symbol {
    Role role;
    std::string_view text;
  };

  void ReadSymbol(Scanner& scanner) {
    // Tried first; an "e" that no zeros follow is left in place and becomes a literal below.
    if (ReadExponent(scanner)) return;
    const std::string_view symbol = scanner.TakeCount(1);
    switch (const char c = symbol[0]) {
      case '0':
      case '#': AddDigit(c == '0'); break;
      case '.':
        ScaleByCommas();
        // A second point is dropped.
        if (!std::exchange(pastPoint_, true)) symbols_.push_back({Role::Point});
        break;
      // A comma ahead of the first digit adds nothing to the count and isn't shown.
      case ',': commas_ += wholePlaces_ + decimalPlaces_ > 0; break;
      case '\\': symbols_.push_back({Role::Literal, scanner.TakeCount(1)}); break;
      case '\'':
      case '"':
        // The quoted text is taken as one symbol, so a ";" inside it doesn't end the section.
        symbols_.push_back({Role::Literal, scanner.TakeWhile([c](char next) { return next != c; })});
        scanner.Take(c);
        break;
      case '%': shift_ += 2; [[fallthrough]];
      default: symbols_.push_back({Role::Literal, symbol});
    }
  }

  bool ReadExponent(Scanner& scanner) {
    // Looks ahead on a copy, so that a failed match consumes nothing.
    Scanner ahead = scanner;
    if (!ahead.TakeIgnoreCase("e")) return false;
    if (!ahead.Take('+')) ahead.Take('-');
    if (ahead.TakeWhile([](char c) { return c == '0'; }).empty()) return false;
    symbols_.push_back({Role::Exponent, scanner.TakeCount(scanner.Rest().size() - ahead.Rest().size())});
    return scientific_ = true;
  }

  void AddDigit(bool required) {
    symbols_.push_back({Role::Digit});
    if (pastPoint_) {
      ++decimalPlaces_;
      // Ends as the position of the last "0", so "0.#0" requires two decimals.
      if (required) minDecimals_ = decimalPlaces_;
    } else {
      ++wholePlaces_;
      // Once a "0" has been seen, each later whole placeholder is required too: "0##" shows at
      // least three digits.
      if (required || minWhole_ > 0) ++minWhole_;
      if (std::exchange(commas_, 0) > 0) grouped_ = true;
    }
  }

  // A comma between digits groups thousands; each one before the point or the end divides by a thousand.
  void ScaleByCommas() { shift_ -= 3 * std::exchange(commas_, 0); }

  // Gives the exponent that a scientific pattern shows.
  int ScaleAndRound(NumberDigits& number) const {
    number.point += shift_;
    // A scientific pattern keeps as many significant digits as it has placeholders; any other
    // keeps the whole part and the pattern's decimals.
    number.Round((scientific_ ? wholePlaces_ : number.point) + decimalPlaces_);
    if (!scientific_ || number.IsZero()) return 0;
    // Moves the point behind the whole placeholders and returns the difference. 1234 through
    // "0.0E+0" rounds to "12" with point 4, so the exponent is 4 - 1 = 3 and the text "1.2E+3".
    return std::exchange(number.point, wholePlaces_) - wholePlaces_;
  }

  std::vector<Symbol> symbols_;
  int wholePlaces_ = 0;
  int minWhole_ = 0;
  int decimalPlaces_ = 0;
  int minDecimals_ = 0;
  int commas_ = 0;  // Since the last digit.
  int shift_ = 0;   // The power of ten that the number is multiplied by.
  bool pastPoint_ = false;
  bool grouped_ = false;
  bool scientific_ = false;
};

std::string FormatDrawn(NumberDigits number, std::string_view pattern) {
  Scanner scanner(pattern);
  // The three sections share one scanner, so their order of declaration is the order in the
  // pattern. A section that is absent comes out empty.
  const DrawnPattern positive(scanner);
  scanner.Take(';');
  const DrawnPattern negative(scanner);
  scanner.Take(';');
  const DrawnPattern zero(scanner);

  const bool ownSign = number.negative && !negative.IsEmpty();
  const DrawnPattern& section = ownSign ? negative : positive;
  // Tested after the section's rounding: -0.3 through "0;(0)" takes this path and gives "0", not
  // "(0)".
  if (section.ShowsAsZero(number)) return (zero.IsEmpty() ? positive : zero).Apply({});
  // A negative section draws its own sign, so the automatic "-" must go. Without such a section
  // the positive one keeps it.
  if (ownSign) number.negative = false;
  return section.Apply(number);
}

}  // namespace

std::optional<StandardPattern> ReadStandardPattern(std::string_view pattern) {
  if (pattern.empty() || pattern.size() > 3) return std::nullopt;
  const char letter = ToUpper(pattern)[0];
  // With no styles allowed, only digits pass: "F2" has precision 2, while "F+2" is refused and
  // gets drawn symbol by symbol.
  const auto precision = TryParse<int>(pattern.substr(1), NumberStyles::None);
  if (letter < 'A' || letter > 'Z' || (pattern.size() > 1 && !precision)) return std::nullopt;
  return StandardPattern{letter, letter == pattern[0], precision};
}

std::string FormatDigits(NumberDigits number, NumberKind kind, std::string_view pattern) {
  // A lone letter always counts as a standard pattern, so an unsupported one throws instead of
  // being drawn as a literal.
  if (const auto standard = ReadStandardPattern(pattern.empty() ? "G" : pattern))
    return FormatStandard(std::move(number), kind, *standard);
  return FormatDrawn(std::move(number), pattern);
}

}  // namespace platform
