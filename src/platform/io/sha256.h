// SHA-256 of a byte string, from a maintained library: OpenSSL's libcrypto on the desktop,
// mbed TLS (built from its Debian source package) in the browser build.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

std::array<uint8_t, 32> sha256(std::string_view bytes);
// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace eng
