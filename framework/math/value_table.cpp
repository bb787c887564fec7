#include "framework/math/value_table.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace Vandrel::MExtension {

using namespace platform;

std::string ToValueTableString(const std::vector<std::vector<std::string>>& m) {
  constexpr std::size_t kMinColumnWidth = 4;
  const std::size_t columns = m.empty() ? 0 : m.front().size();
  for (const auto& row : m) {
    if (row.size() != columns) throw ArgumentError("The rows of the table differ in length.", "m");
  }

  std::vector<std::string> lines(m.size());
  std::size_t lineWidth = 0;  // in characters, not bytes
  for (std::size_t column = 0; column < columns; ++column) {
    lineWidth += kMinColumnWidth;
    for (std::size_t row = 0; row < m.size(); ++row) {
      const std::string& text = m[row][column];
      lines[row] += (text.starts_with('-') ? "" : " ") + text + (column + 1 < columns ? ", " : "");
      lineWidth = std::max(lineWidth, DecodeUtf8(lines[row]).size());
    }
    for (std::string& line : lines) line.append(lineWidth - DecodeUtf8(line).size(), ' ');
  }
  return Join("\n", lines);
}

}  // namespace Vandrel::MExtension
