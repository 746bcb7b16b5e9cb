// The size limit of pictures decoded from files (PNG, JPEG and the other pixel formats; SVG
// is rasterised at the size it is drawn). A picture's width and height are read from its
// header before any pixel is decoded, so a small file that claims a huge picture is refused
// without allocating it.
#pragma once

#include <cstdint>
#include <string>

struct SDL_RWops;

namespace eng {

// Largest picture decoded: 16 million pixels (64 MB once decoded), at most 16384 a side.
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t{1} << 24;

// Width and height from the header of a PNG, JPEG, GIF, BMP, QOI or WebP picture (for GIF,
// the larger of the screen and its first frame). False when the header does not tell.
// Reads from the stream's start and leaves its position where it was.
bool pictureHeaderSize(SDL_RWops* rw, int& width, int& height);

// Empty when the picture may be decoded; else the reason it is not (too large, or its size
// cannot be read from its header).
std::string pictureDecodeRefusal(SDL_RWops* rw);

}  // namespace eng
