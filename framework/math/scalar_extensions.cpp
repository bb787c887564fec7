#include "framework/math/scalar_extensions.h"

#include <cstdint>
#include <utility>

namespace Vandrel::MExtension {
namespace {

int CheckedProduct(int a, int b) {
  const std::int64_t product = std::int64_t{a} * b;
  if (!std::in_range<int>(product)) throw platform::OverflowError();
  return static_cast<int>(product);
}

}  // namespace

int Pow(int value, int pow) {
  if (pow < 0) throw platform::ArithmeticError("int.Pow(int) doesn't support negative powers");
  int result = 1;
  for (int square = value; pow > 0; pow >>= 1) {
    if (pow & 1) result = CheckedProduct(result, square);
    // A square that no later bit needs may overflow while the result fits.
    if (pow > 1) square = CheckedProduct(square, square);
  }
  return result;
}

}  // namespace Vandrel::MExtension
