// Configuration set-up: deciphers the built-in document, reads the global settings and the
// model's knobs, checks them and selects the model's instruction database. Every failure is fatal.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "infra/auxiliary/auxiliary.h"

namespace tolm {

struct Deciphered {
  std::string plain;
  aux::Error error;
};

// `stored` is the 16-byte initialisation vector followed by the AES-256-CFB enciphered document.
Deciphered decrypt(std::span<const uint8_t> key, std::span<const uint8_t> stored);

// The whole set-up with the built-in document; returns only on success.
void setup(const std::string& modelName);

// The set-up from comment removal on, over a plain document (the seam the tests use).
void setupFromDocument(std::string_view plainDocument, const std::string& modelName);

}  // namespace tolm
