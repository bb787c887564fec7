/*
 * Computes the digest in one pass over input that lies in memory. GetHash runs GetHashBlock over
 * the whole 64-byte blocks and hands the remaining 0 to 63 bytes to GetHashFinalBlock, which pads
 * them and writes out the state. Blocks must go in message order, as each starts from the four
 * words the last one left. The text overloads encode first and then take the byte path.
 */
#include "framework/crypto/md5.h"

#include <algorithm>
#include <bit>

#include "platform/core/format.h"

using namespace platform;

namespace Vandrel::MD5 {
namespace {

using Word = std::uint32_t;

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthOffset = 56;  // The last eight bytes of the last block hold the bit count.
constexpr const char* kNullInput = "Unable to calculate hash over null input data";

// The whole part of 2^32 |sin(i + 1)|.
constexpr Word kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Rotates to the left, so bits that leave at the top come back at the bottom: Lsr(0x80000001, 1)
// is 3.
Word Lsr(Word i, int s) { return std::rotl(i, s); }

// A set bit of b picks the bit of c, a clear one that of d. The sums wrap modulo 2^32, as the
// algorithm requires.
Word R1(Word a, Word b, Word c, Word d, Word x, int s, Word t) {
  return b + Lsr(a + ((b & c) | (~b & d)) + x + t, s);
}
Word R2(Word a, Word b, Word c, Word d, Word x, int s, Word t) {
  return b + Lsr(a + ((b & d) | (c & ~d)) + x + t, s);
}
Word R3(Word a, Word b, Word c, Word d, Word x, int s, Word t) { return b + Lsr(a + (b ^ c ^ d) + x + t, s); }
Word R4(Word a, Word b, Word c, Word d, Word x, int s, Word t) {
  return b + Lsr(a + (c ^ (b | ~d)) + x + t, s);
}

// Step i of a round reads word (firstWord + i * stride) mod 16.
constexpr struct Round {
  decltype(&R1) step;
  int firstWord, stride;
  int shifts[4];
} kRounds[] = {{R1, 0, 1, {7, 12, 17, 22}},
               {R2, 1, 5, {5, 9, 14, 20}},
               {R3, 5, 3, {4, 11, 16, 23}},
               {R4, 0, 7, {6, 10, 15, 21}}};

// The size is compared with what is left after start, since start + size could wrap. Of 100 bytes,
// start 64 leaves 36, so a size of 64 is the index error.
ByteView Slice(ByteView input, std::size_t start, std::size_t size) {
  if (start > input.size() || size > input.size() - start) throw IndexError();
  return input.subspan(start, size);
}

template <class T>
std::uint8_t* WriteLittleEndian(T value, std::uint8_t* to) {
  for (std::size_t i = 0; i < sizeof(T); ++i) *to++ = static_cast<std::uint8_t>(value >> 8 * i);
  return to;
}

Bytes Encoded(std::optional<std::string_view> input, std::optional<Encoding> encoding,
              const char* operation) {
  if (!input) throw ArgumentNullError("input", kNullInput);
  if (!encoding) {
    throw ArgumentNullError("encoding",
                            Format("Unable to calculate hash over a string without a default encoding. "
                                   "Consider using the {0}(string) overload to use UTF8 Encoding",
                                   operation));
  }
  return EncodeText(*input, *encoding);
}

}  // namespace

std::array<Word, 16> detail::Converter(std::optional<ByteView> input, std::size_t ibStart) {
  if (!input) throw ArgumentNullError("input", "Unable convert null array to array of uInts");
  const ByteView block = Slice(*input, ibStart, kBlockSize);
  std::array<Word, 16> words{};
  // Byte 5 goes to bits 8 to 15 of words[1].
  for (std::size_t i = 0; i < kBlockSize; ++i) words[i / 4] |= Word{block[i]} << 8 * (i % 4);
  return words;
}

void detail::GetHashBlock(ByteView input, ABCDStruct& abcdValue, std::size_t ibStart) {
  const auto words = Converter(input, ibStart);
  ABCDStruct v = abcdValue;
  const Word* sine = kSines;
  for (const Round& round : kRounds) {
    for (int i = 0; i < 16; ++i) {
      // In the second round, step 3 reads word (1 + 3 * 5) mod 16 = 0.
      const Word x = words[(round.firstWord + i * round.stride) % 16];
      // The new value becomes b, and the old b, c and d move on to c, d and a. The right side is
      // built in full before v changes. The sine pointer is not reset between rounds, so 4 times
      // 16 steps use the 64 constants once each.
      v = {v.d, round.step(v.a, v.b, v.c, v.d, x, round.shifts[i % 4], *sine++), v.b, v.c};
    }
  }
  abcdValue = {abcdValue.a + v.a, abcdValue.b + v.b, abcdValue.c + v.c, abcdValue.d + v.d};
}

Digest detail::GetHashFinalBlock(ByteView input, std::size_t ibStart, std::size_t cbSize, ABCDStruct abcd,
                                 std::int64_t len) {
  if (cbSize >= kBlockSize) throw ArgumentOutOfRangeError("cbSize");
  std::array<std::uint8_t, kBlockSize> block{};
  std::ranges::copy(Slice(input, ibStart, cbSize), block.begin());
  block[cbSize] = 0x80;
  // The marker byte and the eight length bytes must fit behind the tail, so 55 bytes are the most
  // for one block. From 56 on, this block goes out without a length, and a second one, zero up to
  // the length, follows.
  if (cbSize >= kLengthOffset) {
    GetHashBlock(block, abcd, 0);
    block = {};
  }
  WriteLittleEndian(len, &block[kLengthOffset]);
  GetHashBlock(block, abcd, 0);

  Digest digest;
  std::uint8_t* next = digest.data();
  for (const Word word : {abcd.a, abcd.b, abcd.c, abcd.d}) next = WriteLittleEndian(word, next);
  return digest;
}

Digest GetHash(std::optional<ByteView> input) {
  if (!input) throw ArgumentNullError("input", kNullInput);
  detail::ABCDStruct abcd;
  // For 150 bytes, whole is 128 and tail 22, and the length passed on is 1200 bits. Empty input
  // skips the loop and is padding alone.
  const std::size_t tail = input->size() % kBlockSize, whole = input->size() - tail;
  for (std::size_t start = 0; start < whole; start += kBlockSize) detail::GetHashBlock(*input, abcd, start);
  return detail::GetHashFinalBlock(*input, whole, tail, abcd, std::ssize(*input) * 8);
}

Digest GetHash(std::optional<std::string_view> input, std::optional<Encoding> encoding) {
  return GetHash(Encoded(input, encoding, "GetHash"));
}

std::string GetHashString(std::optional<ByteView> input) {
  return BytesAndStringExtensions::ToHexString(GetHash(input));
}

std::string GetHashString(std::optional<std::string_view> input, std::optional<Encoding> encoding) {
  return GetHashString(Encoded(input, encoding, "GetHashString"));
}

}  // namespace Vandrel::MD5
