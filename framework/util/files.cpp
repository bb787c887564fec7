/*
 * Wraps std::filesystem for files and folders, and takes path texts apart or joins them. Checked
 * rejects unusable paths before the system sees them, while StatusOf treats them as missing.
 * WithIoErrors turns the library's exceptions into the platform's I/O error. The two existence
 * tests also serve as filters for List, which is behind both listing functions.
 */
#include "framework/util/files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "framework/util/error.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Vandrel::C {
namespace {

using namespace platform;
namespace fs = std::filesystem;

// The system would cut a path short at a zero character, and so reach a different file.
bool IsValid(std::string_view path) { return !path.empty() && path.find('\0') == path.npos; }

fs::path Checked(std::string_view path) {
  if (!IsValid(path)) throw ArgumentError("The path is not valid.", "path");
  return path;
}

fs::file_status StatusOf(std::string_view path) {
  std::error_code ignored;
  // This overload reports a failed lookup through the status instead of throwing. Links are
  // followed, so one that leads nowhere counts as missing.
  return IsValid(path) ? fs::status(path, ignored) : fs::file_status(fs::file_type::not_found);
}

// Translates filesystem errors alone; the argument error from Checked passes through unchanged.
template <class Operation>
auto WithIoErrors(Operation operation) {
  try {
    return operation();
  } catch (const fs::filesystem_error& error) {
    throw IoError(error.what());
  }
}

// A rename would silently replace the destination.
void RequireVacant(std::string_view path) {
  // symlink_status looks at the link itself, so even a link that leads nowhere counts as occupying
  // the place.
  if (fs::exists(fs::symlink_status(Checked(path)))) throw IoError(Format("{0} already exists.", path));
}

std::vector<std::string> List(std::string_view path, bool fullPaths, bool (*wanted)(std::string_view)) {
  std::vector<std::string> entries;
  WithIoErrors([&] {
    for (const fs::directory_entry& found : fs::directory_iterator(Checked(path))) {
      const fs::path& entry = found.path();
      // The test gets the path with the folder in front, because a bare name would be looked up in
      // the working directory.
      if (wanted(entry.native())) entries.push_back(fullPaths ? entry : entry.filename());
    }
  });
  // directory_iterator promises no order.
  std::ranges::sort(entries);
  return entries;
}

}  // namespace

bool FileExists(std::string_view filePath) {
  const fs::file_status status = StatusOf(filePath);
  return fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(std::string_view directoryPath) { return fs::is_directory(StatusOf(directoryPath)); }

void CreateDirectory(std::string_view directoryPath) {
  WithIoErrors([&] { fs::create_directories(Checked(directoryPath)); });
}

void DeleteFile(std::string_view filePath) {
  if (FileExists(filePath)) WithIoErrors([&] { fs::remove(filePath); });
}

void DeleteDirectory(std::string_view directoryPath) {
  if (DirectoryExists(directoryPath)) WithIoErrors([&] { fs::remove_all(directoryPath); });
}

void MoveFile(std::string_view sourcePath, std::string_view destPath) {
  if (!FileExists(sourcePath)) throw IoError(Format("There is no file {0}.", sourcePath));
  WithIoErrors([&] {
    RequireVacant(destPath);
    try {
      fs::rename(sourcePath, destPath);
    } catch (const fs::filesystem_error& error) {
      // A rename can't cross file systems, so the file is copied instead; any other error goes on
      // to WithIoErrors. A failed copy throws before the removal, which leaves the source in
      // place.
      if (error.code() != std::errc::cross_device_link) throw;
      fs::copy_file(sourcePath, destPath);
      fs::remove(sourcePath);
    }
  });
}

void CopyFile(std::string_view sourcePath, std::string_view destPath) {
  // Without options copy_file fails on an existing destination, so no RequireVacant is needed.
  WithIoErrors([&] { fs::copy_file(Checked(sourcePath), Checked(destPath)); });
}

void MoveDirectory(std::string_view sourcePath, std::string_view destPath) {
  if (!DirectoryExists(sourcePath)) throw IoError(Format("There is no folder {0}.", sourcePath));
  WithIoErrors([&] {
    RequireVacant(destPath);
    // There is no copying fallback here, so a move to another file system fails with the I/O
    // error.
    fs::rename(sourcePath, destPath);
  });
}

DateTime GetTimestamp(std::string_view filePath) {
  if (!FileExists(filePath)) return DateTime::UnixEpoch();
  constexpr std::chrono::nanoseconds kTick(100);
  const auto written = WithIoErrors([&] { return fs::last_write_time(filePath); });
  // Dividing by kTick gives a plain count of 100 ns steps: one second after the epoch is
  // 10,000,000.
  return DateTime::UnixEpoch() +
         TimeSpan(std::chrono::file_clock::to_sys(written).time_since_epoch() / kTick);
}

std::vector<std::string> GetFiles(std::string_view path, bool getFullPaths) {
  return List(path, getFullPaths, FileExists);
}

std::vector<std::string> GetDirectories(std::string_view path, bool getFullPaths) {
  std::vector<std::string> entries = List(path, getFullPaths, DirectoryExists);
  for (std::string& entry : entries) std::ranges::replace(entry, '\\', '/');
  return entries;
}

std::string GetExtension(std::string_view path) {
  // Whichever comes last, dot or slash, decides: "a.b/c" has no extension, "x.tar.gz" gives ".gz"
  // and "name." gives nothing.
  const std::size_t last = path.find_last_of("./\\");
  if (last == path.npos || path[last] != '.' || last + 1 == path.size()) return {};
  return std::string(path.substr(last));
}

bool UsesForwardSlash(std::string_view path) { return path.find('/') != path.npos; }

std::string GetDirectoryPath(std::string_view path) {
  // A single forward slash anywhere makes that the only separator; backslashes then count as
  // ordinary characters.
  const char separator = UsesForwardSlash(path) ? '/' : '\\';
  if (path.ends_with(separator)) path.remove_suffix(1);
  const std::size_t last = path.rfind(separator);
  if (last == path.npos) {
    Log::Error("Path provided is not a directory path as it contains no slashes.");
    throw Error::ArgumentOutOfRange("path");
  }
  return std::string(path.substr(0, last));
}

std::string CombinePathAndFilename(std::string_view directoryPath, std::string_view fileOrDirectoryName) {
  const char last = At(directoryPath, std::ssize(directoryPath) - 1);
  // Either kind of slash at the end is kept, so "a" and "b" give "a/b", and "a/" and "b" do too.
  return Format("{0}{1}{2}", directoryPath, last == '/' || last == '\\' ? "" : "/", fileOrDirectoryName);
}

}  // namespace Vandrel::C
