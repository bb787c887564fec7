// A table of numbers, already written as text, laid out in columns.
#pragma once

#include <string>
#include <vector>

namespace Vandrel::MExtension {

// One line for each row of m, with minus signs hanging left of the digits. The argument error when the rows
// differ in length.
std::string ToValueTableString(const std::vector<std::vector<std::string>>& m);

}  // namespace Vandrel::MExtension
