// AES-256 in CFB mode with full 128-bit feedback segments and no padding (OpenSSL libcrypto).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tolm::platform {

inline constexpr size_t kAesKeySize = 32;
inline constexpr size_t kAesBlockSize = 16;

enum class CipherDirection { Encrypt, Decrypt };

// Runs the cipher over `in` into `out` (same size; the two may be the same bytes).
// Returns an empty text on success, else the reason (a key that is not 32 bytes long, an IV that
// is not 16 bytes long, or a failure reported by the library).
std::string AesCfb(CipherDirection direction, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                   std::span<const uint8_t> in, std::span<uint8_t> out);

}  // namespace tolm::platform
