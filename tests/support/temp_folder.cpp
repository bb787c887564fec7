/*
 * Creates a uniquely named directory under the system's temporary folder and deletes it on
 * destruction, ignoring errors so that cleanup can't throw.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "loose-ends-XXXXXX";
  // mkdtemp replaces the X's in place, so the path is only right after this call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
