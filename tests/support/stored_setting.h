#pragma once

#include <filesystem>
#include <string_view>

namespace test {

// Stores a value in a settings file as another program could, whatever the game would write: `value` is an
// SQL literal, such as 'text', 1.5, NULL, x'00ff' or 1099511627776.
void StoreSetting(const std::filesystem::path& file, std::string_view key, std::string_view value);

}  // namespace test
