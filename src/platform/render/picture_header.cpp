/*
 * Finds a picture's width and height from its header without decoding pixels, and from them says
 * why the picture should not be decoded. The format is told by its signature; PNG, BMP, QOI and
 * WebP sizes are read from the first 32 bytes, while JPEG and GIF are walked block by block to the
 * part that holds the size. The stream's position is put back afterwards, so the same stream can
 * go on to a decoder.
 */
#include "platform/render/picture_header.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

// Reads exactly n bytes at an absolute offset.
bool readAt(SDL_RWops* rw, Sint64 at, void* out, size_t n) {
  if (SDL_RWseek(rw, at, RW_SEEK_SET) != at) return false;
  return SDL_RWread(rw, out, 1, n) == n;
}

// These build numbers byte by byte, so the machine's own byte order does not matter: bytes 04 38
// are 1080 in be16 and 14340 in le16.
uint32_t be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t le16(const uint8_t* p) { return (uint32_t{p[1]} << 8) | p[0]; }
uint32_t be32(const uint8_t* p) { return (be16(p) << 16) | be16(p + 2); }
uint32_t le32(const uint8_t* p) { return (le16(p + 2) << 16) | le16(p); }
uint32_t le24(const uint8_t* p) { return (uint32_t{p[2]} << 16) | le16(p); }

// Stores a size that fits an int (larger ones are clamped: they are refused either way).
bool store(uint64_t w, uint64_t h, int& width, int& height) {
  // Without the clamp a width of 4294967295 would turn into a negative int.
  width = static_cast<int>(std::min<uint64_t>(w, INT32_MAX));
  height = static_cast<int>(std::min<uint64_t>(h, INT32_MAX));
  return true;
}

// JPEG: the frame header (SOFn) follows any number of other segments.
bool jpegSize(SDL_RWops* rw, int& width, int& height) {
  Sint64 at = 2;
  // The cap bounds the work on a long or crafted run of segments; fill bytes count towards it too.
  for (int segments = 0; segments < 4096; ++segments) {
    uint8_t m[2];
    if (!readAt(rw, at, m, 2) || m[0] != 0xFF) return false;
    if (m[1] == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    uint8_t marker = m[1];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    uint8_t len[2];
    // The length includes its own two bytes, so less than 2 is malformed.
    if (!readAt(rw, at + 2, len, 2) || be16(len) < 2) return false;
    // C4, C8 and CC lie within the frame header range but are not frame headers.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      uint8_t f[5];
      if (!readAt(rw, at + 4, f, 5)) return false;
      // After one byte of sample precision the height comes first, then the width.
      return store(be16(f + 3), be16(f + 1), width, height);
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end, or scan data before any frame header
    // A marker at 20 with length 16 puts the next one at 38.
    at += 2 + be16(len);
  }
  return false;
}

// GIF: the logical screen, and the first image descriptor after any extensions.
bool gifSize(SDL_RWops* rw, const uint8_t* head, int& width, int& height) {
  uint32_t w = le16(head + 6), h = le16(head + 8);
  Sint64 at = 13;
  // A global colour table follows the 13-byte header when the top bit is set. Its low three bits
  // give the entry count: 7 means 256 colours, 768 bytes, so blocks start at 781.
  if (head[10] & 0x80) at += 3 * (Sint64{1} << ((head[10] & 7) + 1));
  for (int blocks = 0; blocks < 65536; ++blocks) {
    uint8_t kind;
    if (!readAt(rw, at, &kind, 1)) return false;
    if (kind == ',') {
      uint8_t d[8];
      if (!readAt(rw, at + 1, d, 8)) return false;
      // The first image may be larger than the logical screen, so the larger of each side is
      // taken.
      return store(std::max(w, le16(d + 4)), std::max(h, le16(d + 6)), width, height);
    }
    if (kind != '!') return false;
    at += 2;  // introducer and label, then sub-blocks until an empty one
    for (;;) {
      uint8_t n;
      if (!readAt(rw, at, &n, 1)) return false;
      at += 1 + n;
      if (n == 0) break;
      // Sub-blocks share the block limit, so one endless extension cannot keep the loop running.
      if (++blocks >= 65536) return false;
    }
  }
  return false;
}

// WebP: lossy (VP8), lossless (VP8L) or extended (VP8X) header.
bool webpSize(const uint8_t* head, size_t n, int& width, int& height) {
  // The furthest byte read below is head[29].
  if (n < 30) return false;
  // Sizes are stored less one: 1079 means 1080.
  if (std::memcmp(head + 12, "VP8X", 4) == 0) return store(le24(head + 24) + 1, le24(head + 27) + 1, width, height);
  if (std::memcmp(head + 12, "VP8L", 4) == 0 && head[20] == 0x2F) {
    // Width and height are packed as 14 bits each, also less one.
    uint32_t bits = le32(head + 21);
    return store((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1, width, height);
  }
  // The top two bits of each side are a scaling hint and are masked off.
  if (std::memcmp(head + 12, "VP8 ", 4) == 0 && head[23] == 0x9D && head[24] == 0x01 && head[25] == 0x2A)
    return store(le16(head + 26) & 0x3FFF, le16(head + 28) & 0x3FFF, width, height);
  return false;
}

bool headerSize(SDL_RWops* rw, int& width, int& height) {
  uint8_t head[32] = {};
  // Offsets count from the stream's beginning, wherever it stood when passed in.
  if (SDL_RWseek(rw, 0, RW_SEEK_SET) != 0) return false;
  size_t n = SDL_RWread(rw, head, 1, sizeof head);
  if (n >= 24 && std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0) return store(be32(head + 16), be32(head + 20), width, height);
  if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return jpegSize(rw, width, height);
  if (n >= 13 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0))
    return gifSize(rw, head, width, height);
  if (n >= 26 && head[0] == 'B' && head[1] == 'M') {
    if (le32(head + 14) == 12) return store(le16(head + 18), le16(head + 20), width, height);   // the old core header
    auto w = static_cast<int32_t>(le32(head + 18)), h = static_cast<int32_t>(le32(head + 22));  // negative: top-down rows
    // Widened before negating, because -2147483648 has no positive counterpart in 32 bits.
    return store(w < 0 ? 0 - static_cast<int64_t>(w) : w, h < 0 ? 0 - static_cast<int64_t>(h) : h, width, height);
  }
  if (n >= 12 && std::memcmp(head, "qoif", 4) == 0) return store(be32(head + 4), be32(head + 8), width, height);
  if (n >= 16 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WEBP", 4) == 0)
    return webpSize(head, n, width, height);
  return false;
}

}  // namespace

bool pictureHeaderSize(SDL_RWops* rw, int& width, int& height) {
  if (!rw) return false;
  Sint64 start = SDL_RWtell(rw);
  bool ok = headerSize(rw, width, height);
  // Done on failure as well; a stream that cannot tell its position goes back to the beginning.
  SDL_RWseek(rw, start < 0 ? 0 : start, RW_SEEK_SET);
  return ok;
}

std::string pictureDecodeRefusal(SDL_RWops* rw) {
  int w = 0, h = 0;
  if (!pictureHeaderSize(rw, w, h)) return "its size cannot be read from its header";
  if (w <= 0 || h <= 0) return "its header gives no size";
  // Both sides can be within the limit while the area is not; the product is taken in 64 bits so
  // it cannot overflow.
  if (w > kMaxPictureSide || h > kMaxPictureSide || int64_t{w} * h > kMaxPicturePixels)
    return "it is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than the limit of " +
           std::to_string(kMaxPicturePixels) + " pixels and " + std::to_string(kMaxPictureSide) + " a side";
  return {};
}

}  // namespace eng
