#include "platform/ui/raster_cache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "platform/crypto/primitives.h"
#include "platform/scene/application.h"

namespace platform::RasterCache {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'R', 'A', 'S', 'T', 'E', 'R', '1', '\n'};
constexpr int kLargestSide = 16384;
constexpr std::size_t kKeyBytes = 16;

// What precedes the pixels.
struct Header {
  char magic[8];
  std::uint32_t width, height;
  std::uint64_t checksum;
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

TexturePtr Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  Header header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return nullptr;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return nullptr;
  if (header.width < 1 || header.width > kLargestSide || header.height < 1 || header.height > kLargestSide) {
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(std::size_t{4} * header.width * header.height);
  if (!in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()))) {
    return nullptr;
  }
  if (in.peek() != std::ifstream::traits_type::eof() || Checksum(pixels) != header.checksum) return nullptr;
  return std::make_shared<Texture>(header.width, header.height, PixelFormat::Rgba, std::move(pixels));
}

// By the clock of reads, which is finer than that of writes.
void MarkUsed(const fs::path& file) {
  std::error_code error;
  fs::last_write_time(file, fs::file_time_type::clock::now(), error);
}

// Removes the files used least recently until the rest fit.
void Trim(const fs::path& folder, std::uintmax_t keptBytes) {
  struct Entry {
    fs::file_time_type used;
    std::uintmax_t size;
    fs::path path;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::uintmax_t size = entry.file_size(error);
    if (error) continue;
    entries.push_back({entry.last_write_time(error), size, entry.path()});
    total += size;
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (auto entry = entries.begin(); total > keptBytes && entry != entries.end(); ++entry) {
    if (fs::remove(entry->path, error)) total -= entry->size;
  }
}

// Not through ReplaceFile: a raster is only a copy, so it waits for no disk sync on the first frame, and a
// file that a crash or a power cut cuts short fails its checksum and is made again.
void Write(const fs::path& folder, const fs::path& file, const Texture& texture, std::uintmax_t keptBytes) {
  const auto pixels = texture.Pixels();
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(texture.Width());
  header.height = static_cast<std::uint32_t>(texture.Height());
  header.checksum = Checksum(pixels);
  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path temporary = file.string() + ".part" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    if (!out.flush()) {
      out.close();
      fs::remove(temporary, error);
      return;
    }
  }
  fs::rename(temporary, file, error);
  if (error) return static_cast<void>(fs::remove(temporary, error));
  MarkUsed(file);
  Trim(folder, keptBytes);
}

}  // namespace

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
  const fs::path file = fs::path(folder) / (key + "-" + std::to_string(width) + "x" + std::to_string(height));
  if (TexturePtr kept = Read(file)) {
    MarkUsed(file);
    return kept;
  }
  TexturePtr made = picture.Rasterise(width, height);
  Write(folder, file, *made, keptBytes);
  return made;
}

}  // namespace platform::RasterCache
