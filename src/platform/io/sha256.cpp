/*
 * Hashes a byte string in one call to the platform's crypto library and can spell the digest as
 * hexadecimal text.
 */
#include "platform/io/sha256.h"

#ifdef __EMSCRIPTEN__
#include <mbedtls/sha256.h>
#else
#include <openssl/evp.h>
#endif

namespace eng {

std::array<uint8_t, 32> sha256(std::string_view bytes) {
  std::array<uint8_t, 32> digest{};
#ifdef __EMSCRIPTEN__
  // The final 0 selects SHA-256; 1 would select SHA-224.
  mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), 0);
#else
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &len, EVP_sha256(), nullptr);
#endif
  return digest;
}

std::string sha256Hex(std::string_view bytes) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(64);
  for (uint8_t b : sha256(bytes)) {
    // High four bits first, so 0xA7 becomes "a7".
    out += hex[b >> 4];
    out += hex[b & 0xF];
  }
  return out;
}

}  // namespace eng
