// The configuration document as built into the program: a 16-byte initialisation vector followed by
// the document enciphered with AES-256-CFB, and the build's 32-byte key.
#pragma once

#include <cstdint>
#include <span>

namespace tolm::constants {

std::span<const uint8_t> StoredConfigDocument();
std::span<const uint8_t> ConfigKey();

}  // namespace tolm::constants
