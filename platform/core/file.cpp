#include "platform/core/file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/error.h"

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

[[noreturn]] void Fail(const char* action, const std::string& path) {
  const std::string reason = std::strerror(errno);
  throw IoError(std::string("Can't ") + action + " " + path + ": " + reason);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("read", path);
  }
  std::string bytes;
  char block[1 << 14];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  if (std::ferror(file.get())) Fail("read", path);
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByOpen);
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) Fail("write", path);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    Fail("write", path);
  if (std::fclose(file.release()) != 0) Fail("write", path);
}

}  // namespace platform
