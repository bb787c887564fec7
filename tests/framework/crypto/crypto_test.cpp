/*
 * Checks digests, keyed digests, AES, random keys, Base64 and hexadecimal text against published
 * answers, the openssl command line and, for MD5, a second implementation. Refused input is
 * checked by the type of the error, or through RefusedParameter by the argument that the error
 * names. Tests that use Openssl need a shell that can find that program.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "framework/crypto/aes_encrypt.h"
#include "framework/crypto/digests.h"
#include "framework/crypto/machine_key.h"
#include "framework/crypto/md5.h"
#include "platform/core/format.h"

namespace Vandrel {
namespace {

using namespace platform;
using namespace BytesAndStringExtensions;
using namespace Base64Extensions;
using crypto::CryptographicError;

// Gives the name of the argument that was refused. A call that throws nothing gives a text equal
// to none of the expected names, and an error of another type passes through and fails the test.
template <class Call>
std::string RefusedParameter(Call call) {
  try {
    call();
  } catch (const ArgumentError& error) {
    return error.ParamName();
  }
  return "nothing was refused";
}

// What the openssl command line writes when it reads `input`, which holds no quote.
Bytes Openssl(const std::string& arguments, const std::string& input = "") {
  // printf takes the input as its format, so it must hold no percent sign or backslash either.
  std::FILE* pipe = popen(Format("printf %s '{0}' | openssl {1}", input, arguments).c_str(), "r");
  if (!pipe) throw IoError("The shell did not start.");
  Bytes output;
  // fgetc returns an int, which keeps the byte 0xFF apart from EOF.
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) output.push_back(static_cast<std::uint8_t>(byte));
  // The status of a pipeline is that of its last command, here openssl.
  EXPECT_EQ(pclose(pipe), 0) << arguments;
  return output;
}

TEST(Digests, MatchThePublishedVectors) {
  // RFC 2202 and RFC 4231, test case 2; RFC 6234, test 1.
  const char* text = "what do ya want for nothing?";
  // The computed text stands first and the published one second, in capitals because the
  // comparison is by exact text.
  const std::pair<std::string, const char*> cases[] = {
      {HMACMD5::Create(text, "Jefe"), "750C783E6AB0B503EAA86E310A5DB738"},
      {HMACSHA::A1(text, "Jefe"), "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79"},
      {HMACSHA::A256(text, "Jefe"), "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
      {HMACSHA::A384(text, "Jefe"),
       "AF45D2E376484031617F78D2B58A6B1B9C7EF464F5A01B47E42EC3736322445E8E2240CA5E69E2C78B3239ECFAB21649"},
      {HMACSHA::A512(text, "Jefe"),
       "164B7A7BFCF819E2E395FBE73B56E0A387BD64222E831FD610270CD7EA250554"
       "9758BF75C05A994A6D034F65F8F0E6FDCAEAB1A34D4A6B4B636E070A38BCE737"},
      {SHA::A1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {SHA::A256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {SHA::A384("abc"),
       "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C825A7"},
      {SHA::A512("abc"),
       "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
       "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
      // RFC 6070.
      {ToHexString(crypto::Pbkdf2(crypto::Hash::Sha1, EncodeText("password"), EncodeText("salt"), 2, 20)),
       "EA6C014DC72D6F8CCD1ED92ACE1D41F0D8DE8957"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

  EXPECT_EQ(RefusedParameter([] { SHA::A1(""); }), "source");
  // Both arguments are empty, and the source is the one reported.
  EXPECT_EQ(RefusedParameter([] { HMACSHA::A1("", ""); }), "source");
  EXPECT_EQ(RefusedParameter([] { HMACMD5::Create("a", ""); }), "key");
}

TEST(Digests, AgreeWithTheCommandLineBeyondAscii) {
  // These characters take two or three bytes each in UTF-8, so a digest over another encoding
  // would not agree.
  const std::string text = "nœud 結び目";
  EXPECT_EQ(SHA::A256(text), ToHexString(Openssl("dgst -sha256 -binary", text)));
  EXPECT_EQ(HMACSHA::A512(text, "clé"), ToHexString(Openssl("dgst -sha512 -hmac clé -binary", text)));
  EXPECT_EQ(MD5::GetHashString(text), ToHexString(Openssl("dgst -md5 -binary", text)));
  // With -A openssl writes one line without a newline at its end, so the output can be compared as
  // it is.
  EXPECT_EQ(EncodeText(Base64Encrypt(text)), Openssl("base64 -A", text));
}

TEST(Md5, PassesTheSuiteOfRfc1321) {
  // Eighty digits, which is more than one 64-byte block of MD5.
  std::string digits;
  for (int i = 0; i < 8; ++i) digits += "1234567890";
  const std::pair<std::string, const char*> cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {digits, "57EDF4A22BE3C955AC49DA2E2107B67A"}};
  for (const auto& [text, digest] : cases) EXPECT_EQ(MD5::GetHashString(text), digest);

  // In big-endian UTF-16 the letter is a zero byte followed by its ASCII code.
  EXPECT_EQ(MD5::GetHash("a", Encoding::Utf16BigEndian), MD5::GetHash(Bytes{0, 'a'}));
  // With both missing, the input is reported first. Empty text is accepted, so the next line gets
  // as far as the encoding.
  EXPECT_EQ(RefusedParameter([] { MD5::GetHash(std::nullopt, std::nullopt); }), "input");
  EXPECT_EQ(RefusedParameter([] { MD5::GetHashString("", std::nullopt); }), "encoding");
}

TEST(Md5, AgreesWithTheLibraryAtEveryLengthOfTail) {
  // MD5 fills its last block with padding and an 8-byte length, so the layout changes around 56
  // and 64 bytes; lengths up to 200 cross those points several times. The bytes go 0, 37, 74 and
  // on, wrapping at 256.
  for (Bytes input; input.size() <= 200; input.push_back(static_cast<std::uint8_t>(input.size() * 37))) {
    EXPECT_EQ(MD5::GetHashString(input), ToHexString(crypto::Digest(crypto::Hash::Md5, input)))
        << input.size();
  }
}

TEST(Aes, AgreesWithTheCommandLine) {
  // The lengths try the padding: 1 byte gets 15 more, 16 bytes get a whole extra block, and 2047
  // bytes get one.
  const std::pair<EBits, int> cases[] = {{EBits::Bits128, 1}, {EBits::Bits192, 16}, {EBits::Bits256, 2047}};
  for (const auto& [bits, length] : cases) {
    const int keySize = static_cast<int>(bits);
    // No salt is given, so the object makes its own, and openssl has to be told what it is.
    const AESEncrypt aes("sésame", bits);
    ASSERT_EQ(aes.Salt().size(), 15u);
    // One PBKDF2 run of 50 rounds gives the key and, right after it, the 16-byte start vector. For
    // a 128-bit key that is 32 bytes, or 64 digits: the first 32 are the key and the rest the
    // vector.
    const std::string stream =
        ToHexString(Openssl(Format("kdf -binary -keylen {0} -kdfopt digest:SHA1 -kdfopt pass:sésame "
                                   "-kdfopt hexsalt:{1} -kdfopt iter:50 PBKDF2",
                                   keySize + 16, ToHexString(aes.Salt()))));
    const std::string plain(length, 'x');
    const Bytes cipher = Openssl(Format("enc -aes-{0}-cbc -K {1} -iv {2}", 8 * keySize,
                                        stream.substr(0, 2 * keySize), stream.substr(2 * keySize)),
                                 plain);
    EXPECT_EQ(aes.Encrypt(EncodeText(plain)), cipher);
    // Decrypting what openssl wrote shows that the two agree in this direction as well.
    EXPECT_EQ(DecodeText(aes.Decrypt(cipher)), plain);
  }
}

TEST(Aes, RefusesWhatItCannotUse) {
  const AESEncrypt aes("secret", EBits::Bits128, EncodeText("one salt"));
  // Twenty bytes are padded to two blocks, with twelve bytes of value 12 at the end.
  const Bytes cipher = aes.Encrypt(Bytes(20, 7));
  Bytes badPadding = cipher;
  // In CBC that turns the final padding byte from 0x0C into 0x4C, or 76, which is more than a
  // block can hold.
  badPadding[15] ^= 0x40;  // Flips the same bit in the last byte of the next block.

  // Another salt gives another key. The salts are fixed, so the outcome is the same on each run.
  EXPECT_THROW(AESEncrypt("secret", EBits::Bits128, EncodeText("another salt")).Decrypt(cipher),
               CryptographicError);
  // Besides the bad padding, these are 31 bytes, which is not a whole number of blocks, and no
  // bytes.
  for (const Bytes& damaged : {badPadding, Bytes(cipher.begin(), cipher.end() - 1), Bytes()}) {
    EXPECT_THROW(aes.Decrypt(damaged), CryptographicError);
  }
  // AES has no 17-byte key, and the start vector in the next check is a byte short.
  EXPECT_THROW(aes.Encrypt(cipher, Bytes(17), Bytes(16)), CryptographicError);
  EXPECT_THROW(aes.Decrypt(cipher, Bytes(16), Bytes(15)), CryptographicError);
  EXPECT_EQ(RefusedParameter([&] { aes.Encrypt({}); }), "data");
}

TEST(MachineKeys, AreRandomAndOfAnEvenLengthWithinBounds) {
  // Two digits stand for one byte, so an odd length of 17 is rounded down to 16.
  EXPECT_THAT(MachineKey::DecryptionKey(17), testing::MatchesRegex("[0-9A-F]{16}"));
  EXPECT_EQ(MachineKey::ValidationKey(128).size(), 128u);
  // Each holds 24 random bytes, so a chance match is out of the question in practice.
  EXPECT_NE(MachineKey::DecryptionKey(48), MachineKey::ValidationKey(48));
  // 15 and 49 are refused, while 17 and 48 are accepted above.
  for (const int length : {15, 49}) EXPECT_THROW(MachineKey::DecryptionKey(length), ArgumentOutOfRangeError);
  for (const int length : {47, 129}) EXPECT_THROW(MachineKey::ValidationKey(length), ArgumentOutOfRangeError);
}

TEST(Base64, GoesBothWaysInEveryEncoding) {
  using enum Encoding;
  // The Latin1 row yields both "+" and "/". The emoji lies outside the basic plane, so UTF-16
  // writes it as a pair of units, D83D and DE00, and the two byte orders give different text.
  const std::tuple<const char*, Encoding, const char*> cases[] = {{"f", Utf8, "Zg=="},
                                                                  {"fo", Utf8, "Zm8="},
                                                                  {"foobar", Ascii, "Zm9vYmFy"},  // RFC 4648.
                                                                  {"ûÿ", Latin1, "+/8="},
                                                                  {"a😀", Utf16LittleEndian, "YQA92ADe"},
                                                                  {"a😀", Utf16BigEndian, "AGHYPd4A"}};
  for (const auto& [text, encoding, base64] : cases) {
    EXPECT_EQ(Base64Encrypt(text, encoding), base64);
    EXPECT_EQ(Base64Decrypt(base64, encoding), text);
  }
  // ASCII has no such letter, so a question mark is encoded in its place and the original is lost.
  EXPECT_EQ(Base64Decrypt(Base64Encrypt("é", Ascii)), "?");
  // This is the lone byte FF, which can't occur in UTF-8, so decoding puts the replacement
  // character there instead of failing.
  EXPECT_EQ(Base64Decrypt("/w=="), "\uFFFD");
  EXPECT_EQ(Base64Decrypt("PdhB", Utf16LittleEndian), "\uFFFD\uFFFD");  // Half a pair, then half a unit.
}

TEST(Base64, RefusesAnythingElse) {
  // Among these are missing padding, data after the padding, the "-" and "_" of the URL alphabet,
  // and a byte outside ASCII.
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zg=a", "Zm-_", "Zm9\xff"}) {
    EXPECT_THROW(Base64Decrypt(text), FormatError) << text;
  }
  // Empty text is refused as an argument, not as a format error.
  EXPECT_EQ(RefusedParameter([] { Base64Decrypt(""); }), "input");
  EXPECT_EQ(RefusedParameter([] { Base64Encrypt(""); }), "input");
}

TEST(Hexadecimal, TakesDigitsAndNothingElse) {
  // An odd number of digits gets a zero in front, so "abC" becomes the bytes 0A and BC. Empty text
  // gives a single zero byte.
  const std::pair<const char*, const char*> cases[] = {
      {"", "00"}, {"F", "0F"}, {"abC", "0ABC"}, {"0aFF", "0AFF"}};
  for (const auto& [text, canonical] : cases) EXPECT_EQ(ToHexString(ToBytes(text)), canonical);
  // Signs, leading spaces and "0x" are accepted by strtol, so a parser built on it alone would let
  // them through.
  for (const char* text : {"G", "1G", "-1", "+1", " 1", "0x10"})
    EXPECT_THROW(ToBytes(text), FormatError) << text;
}

}  // namespace
}  // namespace Vandrel
