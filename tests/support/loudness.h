// How loud a stretch of a loopback output's mix is.
#pragma once

#include <cmath>
#include <vector>

namespace test {

// The root mean square of each side.
struct Loudness {
  float left;
  float right;
};

inline Loudness LoudnessOf(const std::vector<float>& stereo) {
  float power[2] = {};
  for (std::size_t i = 0; i < stereo.size(); ++i) power[i % 2] += stereo[i] * stereo[i] * 2 / stereo.size();
  return {std::sqrt(power[0]), std::sqrt(power[1])};
}

}  // namespace test
