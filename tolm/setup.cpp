/*
 * Finds the program's own path, then deciphers the built-in document and runs the set-up over it
 * in a fixed order: the global settings, the model check, the model's knobs (set, then checked), a
 * cross-check of the settings against the machine width, and last the instruction database.
 */
#include "tolm/setup.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "arch/arch.h"
#include "constants/constants.h"
#include "constants/stored_config.h"
#include "infra/platform/cipher.h"
#include "infra/platform/comments.h"
#include "infra/platform/log.h"
#include "inst/db.h"
#include "tolm/run.h"

namespace tolm {

Deciphered decrypt(std::span<const uint8_t> key, std::span<const uint8_t> stored) {
  Deciphered result;
  if (key.size() != platform::kAesKeySize) {
    result.error = aux::Error::Of("aes: invalid key size " + std::to_string(key.size()) + " (want 32 bytes)");
    return result;
  }
  // The first 16 bytes are the initialisation vector, so a shorter input has nothing to decipher.
  if (stored.size() < platform::kAesBlockSize) {
    result.error = aux::Error::Of("FATAL: stored configuration is " + std::to_string(stored.size()) +
                                  " bytes long, shorter than its 16-byte initialisation vector");
    return result;
  }
  std::span<const uint8_t> iv = stored.first(platform::kAesBlockSize);
  std::span<const uint8_t> enciphered = stored.subspan(platform::kAesBlockSize);
  // CFB gives as many plain bytes as enciphered ones: 116 stored bytes give 100.
  std::vector<uint8_t> plain(enciphered.size());
  std::string reason = platform::AesCfb(platform::CipherDirection::Decrypt, key, iv, enciphered, plain);
  // AesCfb answers an empty string on success and a reason otherwise.
  if (!reason.empty()) {
    result.error = aux::Error::Of(reason);
    return result;
  }
  result.plain.assign(plain.begin(), plain.end());
  return result;
}

void setup(const std::string& modelName) {
  std::error_code error;
  // The error-code overload reports failure here instead of throwing.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) platform::Fatal(error.message());
  runState.programPath = self.string();

  Deciphered document = decrypt(constants::ConfigKey(), constants::StoredConfigDocument());
  aux::Check(document.error);
  setupFromDocument(document.plain, modelName);
}

void setupFromDocument(std::string_view plainDocument, const std::string& modelName) {
  std::string text = platform::RemoveComments(plainDocument);
  aux::Check(constants::SetupFromJSON(text));
  if (!constants::ArchSupported(modelName)) platform::Fatal("FATAL: Arch " + modelName + " is not supported.");
  aux::Check(arch::SetupFromJSON(text, modelName));
  arch::archKnobs.initValues();
  aux::Check(arch::archKnobs.checkValues());
  // The global settings can only be checked once the knobs give MachineWidth.
  aux::Check(constants::CheckValues(arch::archKnobs.MachineWidth));
  inst::InitDB(modelName);
}

}  // namespace tolm
