// Whole files as bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// None when there is no such file. Throws the I/O error when it exists and can't be read.
std::optional<std::string> ReadFile(const std::string& path);

// Makes the folders that lead to it, and throws the I/O error on any failure.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace platform
