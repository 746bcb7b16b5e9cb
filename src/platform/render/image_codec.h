// Encoding and decoding of pictures in memory, for screenshots, sharing and tests.
// Pictures are eng::RgbImage (24-bit RGB, rows top to bottom). No SDL in this header.
//
//   encodePng     lossless PNG
//   encodeJpeg    JPEG at a quality of 1 to 100 (clamped)
//   decodeImage   PNG or JPEG bytes back to RGB (alpha, if any, is dropped)
//
// Each returns false (leaving `out` empty) on a malformed picture or a failed encoder.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/backend.h"

namespace eng {

bool encodePng(const RgbImage& image, std::vector<uint8_t>& out);
bool encodeJpeg(const RgbImage& image, int quality, std::vector<uint8_t>& out);
bool decodeImage(const std::vector<uint8_t>& bytes, RgbImage& out);

}  // namespace eng
