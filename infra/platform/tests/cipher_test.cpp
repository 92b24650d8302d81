/*
 * Checks AesCfb, AES-256 in CFB mode, against a published example vector and the openssl command
 * line. It also covers a partial final block done in place and key and IV sizes it must refuse.
 * Hex helpers turn the test text into bytes.
 */
#include "infra/platform/cipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tolm::platform {
namespace {

// Turns each pair of hex digits into one byte, so "0a1b" gives {0x0a, 0x1b}; a trailing odd digit
// is dropped.
std::vector<uint8_t> fromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::vector<uint8_t> run(CipherDirection direction, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv,
                         const std::vector<uint8_t>& in) {
  // AesCfb writes as many bytes as it reads, so the output is sized to the input. The bytes are
  // returned even when a reason is reported, so the comparison that follows fails too.
  std::vector<uint8_t> out(in.size());
  EXPECT_EQ(AesCfb(direction, key, iv, in, out), "");
  return out;
}

// CFB128-AES256 example vector (four blocks).
const std::string kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kIv = "000102030405060708090a0b0c0d0e0f";
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kCipher =
    "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
    "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471";

TEST(AesCfb, KnownVectorBothWays) {
  EXPECT_EQ(run(CipherDirection::Encrypt, fromHex(kKey), fromHex(kIv), fromHex(kPlain)), fromHex(kCipher));
  EXPECT_EQ(run(CipherDirection::Decrypt, fromHex(kKey), fromHex(kIv), fromHex(kCipher)), fromHex(kPlain));
}

TEST(AesCfb, NoPaddingForPartialBlocksAndInPlace) {
  std::vector<uint8_t> plain = fromHex(kPlain);
  // 21 bytes is one full 16-byte block and five more. CFB needs no padding, so the cipher text is
  // the first 21 bytes of the known vector's.
  plain.resize(21);
  std::vector<uint8_t> data = plain;
  // The same vector is both input and output, checking that working in place gives the same bytes.
  ASSERT_EQ(AesCfb(CipherDirection::Encrypt, fromHex(kKey), fromHex(kIv), data, data), "");
  std::vector<uint8_t> expected = fromHex(kCipher);
  expected.resize(21);
  EXPECT_EQ(data, expected);
  ASSERT_EQ(AesCfb(CipherDirection::Decrypt, fromHex(kKey), fromHex(kIv), data, data), "");
  EXPECT_EQ(data, plain);
}

TEST(AesCfb, MatchesOpensslCommandLine) {
  std::string dir = testing::TempDir();
  std::string in = dir + "/cfb-plain.bin", out = dir + "/cfb-cipher.bin";
  // 47 bytes is two blocks and fifteen over, so any padding or partial-block difference from
  // openssl would show.
  std::string text = "Tolmaris cross-check: an odd length, 47 bytes..";
  std::ofstream(in, std::ios::binary) << text;
  std::string key = "00112233445566778899aabbccddeeff102132435465768798a9bacbdcedfe0f";
  std::string iv = "f0e1d2c3b4a5968778695a4b3c2d1e0f";
  // -K and -iv hand openssl the raw key and IV, so it derives nothing from a password and writes
  // no header; the run needs openssl on the search path.
  std::string command = "openssl enc -aes-256-cfb -K " + key + " -iv " + iv + " -in " + in + " -out " + out;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream cipherFile(out, std::ios::binary);
  std::vector<uint8_t> enciphered((std::istreambuf_iterator<char>(cipherFile)), std::istreambuf_iterator<char>());
  std::vector<uint8_t> plain(text.begin(), text.end());
  ASSERT_EQ(enciphered.size(), plain.size());
  EXPECT_EQ(run(CipherDirection::Encrypt, fromHex(key), fromHex(iv), plain), enciphered);
  EXPECT_EQ(run(CipherDirection::Decrypt, fromHex(key), fromHex(iv), enciphered), plain);
}

TEST(AesCfb, RefusesWrongKeyAndIvSizes) {
  std::vector<uint8_t> data(4), out(4);
  EXPECT_EQ(AesCfb(CipherDirection::Decrypt, std::vector<uint8_t>(16), fromHex(kIv), data, out),
            "aes: invalid key size 16 (want 32 bytes)");
  EXPECT_EQ(AesCfb(CipherDirection::Decrypt, fromHex(kKey), std::vector<uint8_t>(8), data, out),
            "aes: invalid IV size 8 (want 16 bytes)");
}

}  // namespace
}  // namespace tolm::platform
