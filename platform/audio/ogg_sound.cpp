/*
 * Opens Ogg Vorbis bytes with the vorbisfile library, once to check them and read their headers,
 * and again for each decoding to 16-bit samples. No decoder outlives the call that made it, so
 * decodings share only the unchanging bytes.
 */
#include "platform/audio/ogg_sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/core/error.h"

namespace platform {
namespace {

class VorbisReader {
 public:
  explicit VorbisReader(const std::string& bytes) {
    std::FILE* stream = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (stream && ov_open(stream, &file, nullptr, 0) == 0) return;  // The stream is now the decoder's.
    // The destructor doesn't run when a constructor throws, so a stream the decoder refused is
    // closed by hand.
    if (stream) std::fclose(stream);
    throw FormatError("not an Ogg Vorbis file");
  }
  ~VorbisReader() { ov_clear(&file); }

  OggVorbis_File file;
};

}  // namespace

OggSound::OggSound(std::string bytes) : bytes_(std::move(bytes)) {
  // Reads the member, as the argument has been moved from.
  VorbisReader reader(bytes_);
  const vorbis_info& info = Deref(ov_info(&reader.file, -1));
  channels_ = info.channels;
  rate_ = static_cast<int>(info.rate);
  frames_ = ov_pcm_total(&reader.file, -1);
  // A chained file could change its rate or channels midway, so there must be one stream.
  if (channels_ > 2 || ov_streams(&reader.file) != 1) throw FormatError("not a single mono or stereo stream");
}

std::vector<std::int16_t> OggSound::Decode() const {
  VorbisReader reader(bytes_);
  std::vector<std::int16_t> samples;
  std::int16_t block[4096];
  constexpr bool kBigEndian = std::endian::native == std::endian::big;
  while (true) {
    const long bytes =
        ov_read(&reader.file, reinterpret_cast<char*>(block), sizeof block, kBigEndian, 2, true, nullptr);
    if (bytes <= 0) return samples;
    // ov_read counts bytes, two to a sample: 4096 bytes add 2048 samples.
    samples.insert(samples.end(), block, block + bytes / 2);
  }
}

}  // namespace platform
