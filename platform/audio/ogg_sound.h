// An Ogg Vorbis file held in memory. Only its headers are read until an output wants the samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class OggSound {
 public:
  // Throws the format error unless the bytes are a mono or stereo Vorbis stream.
  explicit OggSound(std::string bytes);

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  double Seconds() const { return static_cast<double>(frames_) / rate_; }

  // Interleaved. Any thread may call it.
  std::vector<std::int16_t> Decode() const;

 private:
  std::string bytes_;
  int channels_;
  int rate_;
  std::int64_t frames_;
};

}  // namespace platform
