/*
 * Turns RGB pictures into PNG or JPEG bytes in memory and back, with SDL_image doing the format
 * work. Both encoders share one template, which checks the picture, lends its pixels to a surface
 * and lets the library write into a stream that grows the caller's vector. Decoding has the
 * header's size judged first, then loads the picture, converts it to RGB24 and copies it out row
 * by row.
 */
#include "platform/render/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/render/picture_header.h"

namespace eng {
namespace {

// An SDL stream that appends everything written to it to a byte vector.
SDL_RWops* vectorWriter(std::vector<uint8_t>& out) {
  // The stream only borrows the vector, which must outlive it.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  // The position is held as a number in the pointer itself and is never dereferenced.
  rw->hidden.unknown.data2 = nullptr;  // write position
  rw->size = [](SDL_RWops* ctx) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    auto pos = static_cast<Sint64>(reinterpret_cast<uintptr_t>(ctx->hidden.unknown.data2));
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos : static_cast<Sint64>(v->size());
    Sint64 next = base + offset;
    if (next < 0) return SDL_SetError("seek before the start");
    ctx->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<uintptr_t>(next));
    return next;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t num) -> size_t {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    auto pos = static_cast<size_t>(reinterpret_cast<uintptr_t>(ctx->hidden.unknown.data2));
    size_t bytes = size * num;
    // Writing inside the existing bytes replaces them, and only what runs past the end grows the
    // vector: 4 bytes at position 48 of 50 make it 52 long. A gap left by seeking past the end is
    // filled with zeros.
    if (v->size() < pos + bytes) v->resize(pos + bytes);
    if (bytes) std::memcpy(v->data() + pos, data, bytes);
    ctx->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<uintptr_t>(pos + bytes));
    return num;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

// The side limit also keeps the row length passed to SDL, width * 3, well inside an int. A 2 x 2
// picture must have exactly 12 bytes.
bool valid(const RgbImage& image) {
  return image.width > 0 && image.height > 0 && image.width <= 16384 && image.height <= 16384 &&
         image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3;
}

void warnEncode(const char* what, const char* why) {
  std::string line = "cannot encode ";
  line += what;
  line += ": ";
  line += why;
  ENG_WARN("image codec", line);
}

template <class Save>
bool encode(const RgbImage& image, std::vector<uint8_t>& out, const char* what, Save save) {
  out.clear();
  if (!valid(image)) {
    warnEncode(what, "the picture is empty or its size does not match its pixels");
    return false;
  }
  // The surface uses the picture's pixels in place, so it must be freed before they go away.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 24,
                                                      image.width * 3, SDL_PIXELFORMAT_RGB24);
  SDL_RWops* rw = s ? vectorWriter(out) : nullptr;
  bool ok = s && rw && save(s, rw) == 0;
  // The savers are told to leave the stream open, so it is closed once, here, whether or not
  // saving worked.
  if (rw) SDL_RWclose(rw);
  if (s) SDL_FreeSurface(s);
  if (!ok) {
    warnEncode(what, SDL_GetError());
    // Drops whatever was written before the failure.
    out.clear();
  }
  return ok;
}

}  // namespace

bool encodePng(const RgbImage& image, std::vector<uint8_t>& out) {
  return encode(image, out, "PNG", [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

bool encodeJpeg(const RgbImage& image, int quality, std::vector<uint8_t>& out) {
  int q = std::clamp(quality, 1, 100);
  return encode(image, out, "JPEG", [q](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, q); });
}

bool decodeImage(const std::vector<uint8_t>& bytes, RgbImage& out) {
  out = RgbImage{};
  if (bytes.empty()) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX)));
  if (!rw) return false;
  // Checked before loading, so that a small file declaring a huge size never makes the decoder
  // allocate for it.
  if (!pictureDecodeRefusal(rw).empty()) {
    SDL_RWclose(rw);
    return false;
  }
  // The 1 hands the stream over: SDL_image closes it even when loading fails.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return false;
  out.width = rgb->w;
  out.height = rgb->h;
  out.pixels.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
  SDL_LockSurface(rgb);
  // Surface rows may be padded while the output's are not: a row 3 pixels wide is 9 bytes here but
  // may take 12 in the surface.
  for (int y = 0; y < rgb->h; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * rgb->w * 3,
                static_cast<uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch, static_cast<size_t>(rgb->w) * 3);
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return true;
}

}  // namespace eng
