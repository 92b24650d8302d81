/*
 * Runs AES-256-CFB128 through OpenSSL's EVP interface: sizes are checked first, the context is
 * owned by a unique_ptr that frees it on every return, input goes through EVP_CipherUpdate in
 * chunks, and EVP_CipherFinal_ex closes the run. Each failure becomes a text starting with aes:.
 */
#include "infra/platform/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace tolm::platform {

namespace {

std::string libraryReason(const char* what) {
  // Takes the oldest error on this thread's OpenSSL queue; with none queued the text only names
  // the step.
  unsigned long code = ERR_get_error();
  if (code == 0) return std::string("aes: ") + what + " failed";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return std::string("aes: ") + what + ": " + text;
}

}  // namespace

std::string AesCfb(CipherDirection direction, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                   std::span<const uint8_t> in, std::span<uint8_t> out) {
  if (key.size() != kAesKeySize) return "aes: invalid key size " + std::to_string(key.size()) + " (want 32 bytes)";
  if (iv.size() != kAesBlockSize) return "aes: invalid IV size " + std::to_string(iv.size()) + " (want 16 bytes)";
  if (out.size() != in.size()) return "aes: output size differs from input size";
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return libraryReason("context");
  int encrypt = direction == CipherDirection::Encrypt ? 1 : 0;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cfb128(), nullptr, key.data(), iv.data(), encrypt) != 1) {
    return libraryReason("init");
  }
  size_t done = 0;
  while (done < in.size()) {
    // The update takes an int length, so each chunk is capped at INT_MAX / 2; CFB writes as many
    // bytes as it reads, hence written != chunk is refused.
    int chunk = static_cast<int>(std::min<size_t>(in.size() - done, INT_MAX / 2));
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data() + done, &written, in.data() + done, chunk) != 1 || written != chunk) {
      return libraryReason("update");
    }
    done += static_cast<size_t>(chunk);
  }
  int tail = 0;
  // With no padding the final call must add no bytes.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + done, &tail) != 1 || tail != 0) return libraryReason("final");
  return {};
}

}  // namespace tolm::platform
