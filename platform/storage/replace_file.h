// Writing a file so that a failure, a crash or a power cut leaves the old content or the new, whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/delegate.h"

namespace platform {

// Writes a temporary file beside `path`, syncs it and renames it. What stood under the temporary's name, a
// link included, is removed first and a new file made. Makes the folders that lead there, and throws the I/O
// error on any failure.
void ReplaceFile(const std::string& path, std::string_view bytes);

// Removes the temporary files that a ReplaceFile of `path` killed before its rename left in path's folder:
// those named as it names them, by a process that is no longer running. Nothing else is touched, and a
// failure to remove one is no error.
void RemoveStaleTemporaries(const std::string& path);

// The system calls that ReplaceFile makes, each negative on failure. Tests put failing ones in
// PerWorld<FileCalls>().
struct FileCalls {
  FileCalls();

  Delegate<int(const char* path, int flags)> open;
  Delegate<std::ptrdiff_t(int file, const void* bytes, std::size_t count)> write;
  Delegate<int(int file)> sync, close;
  Delegate<int(const char* from, const char* to)> rename;
};

}  // namespace platform
