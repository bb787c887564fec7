// Files, folders and path texts. A failing operation throws the I/O error; an empty path, or one with a
// zero character, the argument error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"

namespace Vandrel::C {

// These two never throw.
bool FileExists(std::string_view filePath);
bool DirectoryExists(std::string_view directoryPath);

void CreateDirectory(std::string_view directoryPath);  // With every missing parent.
void DeleteFile(std::string_view filePath);            // Does nothing when it isn't there.
void DeleteDirectory(std::string_view directoryPath);  // Likewise; takes all it holds along.

// None of these replaces what is at the destination.
void MoveFile(std::string_view sourcePath, std::string_view destPath);
void CopyFile(std::string_view sourcePath, std::string_view destPath);
void MoveDirectory(std::string_view sourcePath, std::string_view destPath);

// When it was last written, in UTC; the Unix epoch for a missing file.
platform::DateTime GetTimestamp(std::string_view filePath);

// What lies directly inside the folder, sorted by name. GetDirectories turns backslashes into slashes.
std::vector<std::string> GetFiles(std::string_view path, bool getFullPaths = true);
std::vector<std::string> GetDirectories(std::string_view path, bool getFullPaths = true);

// The rest look at the text alone, where either kind of slash separates.
std::string GetExtension(std::string_view path);  // With its dot.
bool UsesForwardSlash(std::string_view path);
// "a/b/c.txt" gives "a/b" and "a/b/" gives "a". Logs and throws when there is no folder part.
std::string GetDirectoryPath(std::string_view path);
std::string CombinePathAndFilename(std::string_view directoryPath, std::string_view fileOrDirectoryName);

}  // namespace Vandrel::C
