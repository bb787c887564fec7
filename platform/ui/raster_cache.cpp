#include "platform/ui/raster_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/per_world.h"
#include "platform/crypto/primitives.h"
#include "platform/scene/application.h"

namespace platform::RasterCache {
namespace {

constexpr char kMagic[8] = {'R', 'A', 'S', 'T', 'E', 'R', '1', '\n'};
constexpr int kLargestSide = 16384;
constexpr std::size_t kKeyBytes = 16;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Without waiting for a writer, should a FIFO stand under the name.
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// What precedes the pixels.
struct Header {
  char magic[8];
  std::uint32_t width, height;
  std::uint64_t checksum;
};

// Set once a write has failed: the disk is then full, read-only or not the cache's to write, and another
// write would only cost time.
struct Stopped {
  bool writing = false;
};

// Closes what it holds at the end of the scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  void Reset(int descriptor) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = descriptor;
  }
  // Whether everything written reached the file.
  bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

// Eight bytes at a time: several times quicker than reading the file.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0x9E3779B97F4A7C15u ^ bytes.size();
  std::size_t at = 0;
  for (std::uint64_t word; at + sizeof word <= bytes.size(); at += sizeof word) {
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 32;
  }
  for (; at < bytes.size(); ++at) hash = (hash ^ bytes[at]) * 0x100000001B3u;
  return hash;
}

std::uintmax_t LengthOf(std::uint32_t width, std::uint32_t height) {
  return sizeof(Header) + std::uintmax_t{4} * width * height;
}

std::string NameOf(const std::string& key, int width, int height) {
  return key + "-" + std::to_string(width) + "x" + std::to_string(height);
}

// The size in a name that the cache gives: `<key>-<W>x<H>`, and that with `.part<process>` while it writes
// it.
struct Name {
  std::uint32_t width = 0, height = 0;
  bool partial = false;
};

std::optional<Name> ParseName(std::string_view name) {
  Name parsed;
  if (const auto part = name.rfind(".part"); part != std::string_view::npos) {
    const std::string_view process = name.substr(part + 5);
    if (process.empty() ||
        !std::all_of(process.begin(), process.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    name = name.substr(0, part);
    parsed.partial = true;
  }
  const auto dash = name.rfind('-');
  if (dash == std::string_view::npos || dash == 0) return std::nullopt;
  const std::string_view size = name.substr(dash + 1);
  const char* end = size.data() + size.size();
  const auto [times, widthError] = std::from_chars(size.data(), end, parsed.width);
  if (widthError != std::errc{} || times == end || *times != 'x') return std::nullopt;
  const auto [last, heightError] = std::from_chars(times + 1, end, parsed.height);
  if (heightError != std::errc{} || last != end) return std::nullopt;
  const auto fits = [](std::uint32_t side) { return side >= 1 && side <= kLargestSide; };
  // Written as the cache writes it, with no leading zero.
  if (!fits(parsed.width) || !fits(parsed.height) ||
      size != fmt::format("{}x{}", parsed.width, parsed.height))
    return std::nullopt;
  return parsed;
}

bool ReadAll(int file, void* bytes, std::size_t count) {
  auto* at = static_cast<char*>(bytes);
  while (count > 0) {
    const ssize_t read = ::read(file, at, count);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    at += read;
    count -= static_cast<std::size_t>(read);
  }
  return true;
}

bool WriteAll(const DiskCalls& calls, int file, const void* bytes, std::size_t count) {
  const auto* at = static_cast<const char*>(bytes);
  while (count > 0) {
    const std::ptrdiff_t written = calls.write(file, at, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// The header of a regular file of the cache's, opened without following a link, when it is one for pixels of
// that size.
std::optional<Header> ReadHeader(int file, std::uint32_t width, std::uint32_t height) {
  struct stat status;
  Header header;
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || !ReadAll(file, &header, sizeof header) ||
      std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != width ||
      header.height != height)
    return std::nullopt;
  return header;
}

// By the clock of reads, which is finer than that of writes.
void MarkUsed(int file) {
  timespec times[2] = {{0, UTIME_OMIT}, {}};
  clock_gettime(CLOCK_REALTIME, &times[1]);
  futimens(file, times);
}

// The file when it is what would be made for that size. Its length is checked before its pixels are
// allocated, so a header that claims a huge picture costs nothing.
TexturePtr Read(int folder, const std::string& name, int width, int height) {
  const Descriptor file(openat(folder, name.c_str(), kReadFlags));
  struct stat status;
  const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
  if (!file || fstat(file.Get(), &status) != 0 ||
      static_cast<std::uintmax_t>(status.st_size) != LengthOf(w, h))
    return nullptr;
  const std::optional<Header> header = ReadHeader(file.Get(), w, h);
  if (!header) return nullptr;
  std::vector<std::uint8_t> pixels(std::size_t{4} * w * h);
  if (!ReadAll(file.Get(), pixels.data(), pixels.size()) || Checksum(pixels) != header->checksum)
    return nullptr;
  MarkUsed(file.Get());
  return std::make_shared<Texture>(width, height, PixelFormat::Rgba, std::move(pixels));
}

// Removes the cache's files used least recently until the rest fit. What counts is a regular file with a
// name that the cache gives and the length that the name's size makes (a partial one no longer); headers
// are read only once those pass `keptBytes`, and a file whose header is not the cache's is neither counted
// nor removed.
void Trim(int folder, std::uintmax_t keptBytes) {
  struct Entry {
    timespec used;
    std::uintmax_t length;
    std::string name;
    Name size;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  const int listed = openat(folder, ".", kFolderFlags);
  DIR* listing = listed >= 0 ? fdopendir(listed) : nullptr;
  if (!listing) {
    if (listed >= 0) close(listed);
    return;
  }
  for (const dirent* entry; (entry = readdir(listing)) != nullptr;) {
    const std::optional<Name> size = ParseName(entry->d_name);
    struct stat status;
    if (!size || fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode))
      continue;
    const auto length = static_cast<std::uintmax_t>(status.st_size),
               whole = LengthOf(size->width, size->height);
    if (size->partial ? length > whole : length != whole) continue;
    entries.push_back({status.st_mtim, length, entry->d_name, *size});
    total += length;
  }
  closedir(listing);
  if (total <= keptBytes) return;

  std::erase_if(entries, [&](const Entry& entry) {
    const Descriptor file(openat(folder, entry.name.c_str(), kReadFlags));
    if (file && ReadHeader(file.Get(), entry.size.width, entry.size.height)) return false;
    total -= entry.length;
    return true;
  });
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::pair(a.used.tv_sec, a.used.tv_nsec) < std::pair(b.used.tv_sec, b.used.tv_nsec);
  });
  for (auto entry = entries.begin(); total > keptBytes && entry != entries.end(); ++entry) {
    if (unlinkat(folder, entry->name.c_str(), 0) == 0) total -= entry->length;
  }
}

// Not through ReplaceFile: a raster is only a copy, so it waits for no disk sync on the first frame, and a
// file that a crash or a power cut cuts short fails its checksum and is made again. The temporary file is
// made anew, so that nothing is written through whatever stood under its name.
void Write(int folder, const std::string& name, const Texture& texture, std::uintmax_t keptBytes) {
  bool& stopped = PerWorld<Stopped>().writing;
  if (stopped) return;
  const DiskCalls& calls = PerWorld<DiskCalls>();
  const auto pixels = texture.Pixels();
  const std::intmax_t room = calls.freeBytes(folder);
  if (room < 0 || static_cast<std::uintmax_t>(room) < kLeftFree + sizeof(Header) + pixels.size()) return;

  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(texture.Width());
  header.height = static_cast<std::uint32_t>(texture.Height());
  header.checksum = Checksum(pixels);
  const std::string temporary = name + ".part" + std::to_string(getpid());
  unlinkat(folder, temporary.c_str(), 0);
  Descriptor file(
      openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file) {
    stopped = true;
    return;
  }
  bool written = WriteAll(calls, file.Get(), &header, sizeof header) &&
                 WriteAll(calls, file.Get(), pixels.data(), pixels.size());
  if (written) MarkUsed(file.Get());
  written = file.Close() && written;
  if (!written || renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    unlinkat(folder, temporary.c_str(), 0);
    stopped = true;
    return;
  }
  Trim(folder, keptBytes);
}

}  // namespace

DiskCalls::DiskCalls()
    : freeBytes([](int folder) -> std::intmax_t {
        struct statvfs disk;
        if (fstatvfs(folder, &disk) != 0) return -1;
        return static_cast<std::intmax_t>(std::min<std::uintmax_t>(
            std::uintmax_t{disk.f_bavail} * disk.f_frsize, std::numeric_limits<std::intmax_t>::max()));
      }),
      write(::write) {}

std::string Folder() {
  const std::string& data = Application::DataFolder();
  return data.empty() ? "" : data + "/rasters";
}

std::string KeyOf(const Picture& picture) {
  const auto& bytes = picture.FileBytes();
  const crypto::Bytes digest = crypto::Digest(
      crypto::Hash::Sha256, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  std::string key;
  for (std::size_t i = 0; i < kKeyBytes; ++i) key += fmt::format("{:02x}", digest[i]);
  return key;
}

TexturePtr Rasterise(const std::string& folder, const std::string& key, const Picture& picture, int width,
                     int height, std::uintmax_t keptBytes) {
  if (folder.empty()) return picture.Rasterise(width, height);
  const std::string name = NameOf(key, width, height);
  // Not through a link: one in place of the folder leads to files that are not the cache's.
  Descriptor place(open(folder.c_str(), kFolderFlags));
  const bool missing = !place && errno == ENOENT;
  if (place) {
    if (TexturePtr kept = Read(place.Get(), name, width, height)) return kept;
  }
  TexturePtr made = picture.Rasterise(width, height);
  if (missing && !PerWorld<Stopped>().writing) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    place.Reset(open(folder.c_str(), kFolderFlags));
  }
  if (place) Write(place.Get(), name, *made, keptBytes);
  return made;
}

}  // namespace platform::RasterCache
