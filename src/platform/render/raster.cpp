#include "platform/render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

// SSE2 through SIMD Everywhere: the native instructions on x86, NEON on arm64, simd128 in
// WebAssembly, and plain vector code anywhere else.
#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/sse2.h>

namespace eng {
namespace {

// =============================================================================================
// Pixel arithmetic: premultiplied ARGB bytes, tints, "over"
// =============================================================================================

bool gVectorised = true;

inline uint32_t toByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// x * y / 255, rounded, for bytes.
inline uint32_t mul255(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// The red and blue bytes (or alpha and green, shifted down) of a pixel times f / 255, rounded
// exactly like mul255, two channels per multiply.
inline uint32_t mul255Pair(uint32_t pair, uint32_t f) {
  uint32_t t = pair * f + 0x800080u;
  return ((t + ((t >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
}

// Premultiplied source over an opaque destination.
inline uint32_t over(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  if (a == 255) return s & 0xFFFFFFu;
  if (a == 0) return d;
  uint32_t ia = 255 - a;
  uint32_t rb = mul255Pair(d & 0xFF00FFu, ia);
  uint32_t g = mul255Pair((d >> 8) & 0xFFu, ia) << 8;
  return ((s & 0xFFFFFFu) + rb + g) & 0xFFFFFFu;
}

// A premultiplied pixel times a tint given as premultiplied bytes.
struct Tint {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
  bool grey() const { return r == a && g == a && b == a; }  // only fades
};

inline uint32_t tinted(uint32_t s, const Tint& t) {
  return (mul255(s >> 24, t.a) << 24) | (mul255((s >> 16) & 0xFF, t.r) << 16) | (mul255((s >> 8) & 0xFF, t.g) << 8) |
         mul255(s & 0xFF, t.b);
}

// The same when every channel is scaled by one factor (a fade).
inline uint32_t faded(uint32_t s, uint32_t f) {
  return mul255Pair(s & 0xFF00FFu, f) | (mul255Pair((s >> 8) & 0xFF00FFu, f) << 8);
}

Tint tintOf(Color c) {
  Tint t;
  t.a = toByte(c.a);
  t.r = mul255(toByte(c.r), t.a);
  t.g = mul255(toByte(c.g), t.a);
  t.b = mul255(toByte(c.b), t.a);
  return t;
}

template <int Mode>  // 0: plain, 1: fade, 2: full tint
inline uint32_t tintBy(uint32_t s, const Tint& t) {
  if constexpr (Mode == 1) return faded(s, t.a);
  if constexpr (Mode == 2) return tinted(s, t);
  return s;
}

// =============================================================================================
// Four pixels at a time (SSE2 through SIMD Everywhere)
// =============================================================================================

// True when every 32-bit lane of v is zero / equals all of `mask`'s bits (v & mask given).
// The byte mask is one instruction on SSE2; elsewhere two 64-bit lanes are read instead,
// which every target does cheaply.
inline bool allZero(__m128i v) {
#if defined(SIMDE_X86_SSE2_NATIVE)
  return _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_setzero_si128())) == 0xFFFF;
#else
  return (_mm_cvtsi128_si64(v) | _mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v))) == 0;
#endif
}
inline bool allEqual(__m128i v, __m128i mask) {
#if defined(SIMDE_X86_SSE2_NATIVE)
  return _mm_movemask_epi8(_mm_cmpeq_epi32(v, mask)) == 0xFFFF;
#else
  return allZero(_mm_xor_si128(v, mask));
#endif
}

// (t + 128) / 255 rounded, in 16-bit lanes, for t <= 255 * 255.
inline __m128i div255(__m128i t) {
  t = _mm_add_epi16(t, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// A tint in 16-bit lanes: B G R A per pixel, and the even (B R) and odd (G A) bytes apart.
struct TintLanes {
  __m128i bgra, even, odd;
};

inline TintLanes tint16Of(const Tint& t) {
  auto b = static_cast<short>(t.b), g = static_cast<short>(t.g), r = static_cast<short>(t.r), a = static_cast<short>(t.a);
  return {_mm_setr_epi16(b, g, r, a, b, g, r, a), _mm_setr_epi16(b, r, b, r, b, r, b, r), _mm_setr_epi16(g, a, g, a, g, a, g, a)};
}

// Four premultiplied pixels over four opaque ones, with an optional per-channel tint, exact
// to /255 rounding: the same bytes as `over` and `tinted` per pixel. Even and odd bytes are
// masked apart into 16-bit lanes and joined again with a shift: plain lane arithmetic only,
// which portable vector code does as well as SSE2 (it has no cheap pack or byte shuffle).
inline __m128i over4(__m128i s, __m128i d, bool tintIt, const TintLanes& tint) {
  const __m128i low = _mm_set1_epi16(0x00FF);
  __m128i se = _mm_and_si128(s, low), so = _mm_srli_epi16(s, 8);
  if (tintIt) {
    se = div255(_mm_mullo_epi16(se, tint.even));
    so = div255(_mm_mullo_epi16(so, tint.odd));
  }
  __m128i a = _mm_srli_epi32(so, 16);
  __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), _mm_or_si128(a, _mm_slli_epi32(a, 16)));
  __m128i re = _mm_add_epi16(se, div255(_mm_mullo_epi16(_mm_and_si128(d, low), ia)));
  __m128i ro = _mm_add_epi16(so, div255(_mm_mullo_epi16(_mm_srli_epi16(d, 8), ia)));
  return _mm_and_si128(_mm_or_si128(re, _mm_slli_epi16(ro, 8)), _mm_set1_epi32(0x00FFFFFF));
}

// Writes four source pixels (tinted on the way when Mode is not 0) over dst.
template <int Mode>
inline void store4(uint32_t* dst, __m128i s, const TintLanes& tint16) {
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  __m128i alpha = _mm_and_si128(s, alphaMask);
#if defined(SIMDE_X86_SSE2_NATIVE)
  const bool opaque = Mode == 0 && allEqual(alpha, alphaMask);
  if (!opaque && allZero(alpha)) return;  // four clear pixels
#else
  // Both tests from the two 64-bit halves, read once.
  const auto lo = static_cast<uint64_t>(_mm_cvtsi128_si64(alpha)),
             hi = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(alpha, alpha)));
  if ((lo | hi) == 0) return;  // four clear pixels
  const bool opaque = Mode == 0 && (lo & hi) == 0xFF000000FF000000u;
#endif
  if (opaque) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_and_si128(s, _mm_set1_epi32(0x00FFFFFF)));
    return;  // four opaque pixels
  }
  __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), over4(s, d, Mode != 0, tint16));
}

template <int Mode>
void copyRow(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
  int i = 0;
  if (gVectorised) {
    const TintLanes tint16 = tint16Of(t);
    for (; i + 4 <= n; i += 4) store4<Mode>(dst + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), tint16);
  }
  for (; i < n; ++i) dst[i] = over(tintBy<Mode>(src[i], t), dst[i]);
}

// A row of a picture at its own size over dst: opaque pictures drawn untinted are copied.
void copySpan(uint32_t* dst, const uint32_t* src, int n, int mode, const Tint& t, bool opaque) {
  if (mode == 0 && opaque)
    std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
  else if (mode == 0)
    copyRow<0>(dst, src, n, t);
  else if (mode == 1)
    copyRow<1>(dst, src, n, t);
  else
    copyRow<2>(dst, src, n, t);
}

// =============================================================================================
// Sampling: bilinear texels, upright and turned rows
// =============================================================================================

// Bilinear weights are 256ths; rows are mixed first, then columns, each step rounded down:
// (a * (256 - w) + b * w) >> 8 per channel, two channels per multiply.
inline uint32_t lerp256(uint32_t a, uint32_t b, uint32_t w) {
  uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  uint32_t ag = ((((a >> 8) & 0xFF00FFu) * (256 - w) + ((b >> 8) & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  return rb | (ag << 8);
}

// Bilinear sample at texel coordinates (x, y) in 16.16 fixed point, edges clamped.
inline uint32_t sample(const RasterImage& img, int32_t fx, int32_t fy) {
  fx -= 0x8000;
  fy -= 0x8000;
  int x0 = fx >> 16, y0 = fy >> 16;
  uint32_t wx = (static_cast<uint32_t>(fx) >> 8) & 0xFF, wy = (static_cast<uint32_t>(fy) >> 8) & 0xFF;
  int x1 = x0 + 1, y1 = y0 + 1;
  if (static_cast<unsigned>(x0) >= static_cast<unsigned>(img.width - 1) ||
      static_cast<unsigned>(y0) >= static_cast<unsigned>(img.height - 1)) {
    x0 = std::clamp(x0, 0, img.width - 1);
    x1 = std::clamp(x1, 0, img.width - 1);
    y0 = std::clamp(y0, 0, img.height - 1);
    y1 = std::clamp(y1, 0, img.height - 1);
  }
  const uint32_t* r0 = img.pixels.data() + static_cast<size_t>(y0) * img.width;
  const uint32_t* r1 = img.pixels.data() + static_cast<size_t>(y1) * img.width;
  uint32_t p00 = r0[x0], p10 = r0[x1], p01 = r1[x0], p11 = r1[x1];
  if ((p00 | p10 | p01 | p11) == 0) return 0;  // clear margins cost nothing more
  return lerp256(lerp256(p00, p01, wy), lerp256(p10, p11, wy), wx);
}

// The weight bytes of four 16.16 coordinates, each repeated over the eight 16-bit lanes of
// its pixel's two taps.
[[gnu::always_inline]] inline void weights4(__m128i f, __m128i& p0, __m128i& p1, __m128i& p2, __m128i& p3) {
  __m128i w = _mm_and_si128(_mm_srli_epi32(f, 8), _mm_set1_epi32(0xFF));
  w = _mm_packs_epi32(w, w);     // w0 w1 w2 w3 w0 w1 w2 w3
  w = _mm_unpacklo_epi16(w, w);  // w0 w0 w1 w1 w2 w2 w3 w3
  p0 = _mm_shuffle_epi32(w, 0x00);
  p1 = _mm_shuffle_epi32(w, 0x55);
  p2 = _mm_shuffle_epi32(w, 0xAA);
  p3 = _mm_shuffle_epi32(w, 0xFF);
}

// The weights of pixels 0 and 1 (low, high half) and of 2 and 3, for the column mix.
[[gnu::always_inline]] inline void weightPairs(__m128i f, __m128i& w01, __m128i& w23) {
  __m128i w = _mm_and_si128(_mm_srli_epi32(f, 8), _mm_set1_epi32(0xFF));
  w = _mm_packs_epi32(w, w);       // w0 w1 w2 w3 w0 w1 w2 w3
  w = _mm_unpacklo_epi16(w, w);    // w0 w0 w1 w1 w2 w2 w3 w3
  w01 = _mm_unpacklo_epi32(w, w);  // w0 x4, w1 x4
  w23 = _mm_unpackhi_epi32(w, w);  // w2 x4, w3 x4
}

// (a * (256 - w) + b * w) >> 8 in 16-bit lanes, as a * 256 + (b - a) * w: the sum is exact
// modulo 2^16 and lies in 0..65280.
[[gnu::always_inline]] inline __m128i lerp16(__m128i a, __m128i b, __m128i w) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), w)), 8);
}

// Mixes the columns of two pixels whose rows are already mixed (16-bit lanes, left tap low,
// right tap high), then packs four such pixels into bytes.
[[gnu::always_inline]] inline __m128i columns4(__m128i c0, __m128i c1, __m128i c2, __m128i c3, __m128i w01, __m128i w23) {
  __m128i m01 = lerp16(_mm_unpacklo_epi64(c0, c1), _mm_unpackhi_epi64(c0, c1), w01);
  __m128i m23 = lerp16(_mm_unpacklo_epi64(c2, c3), _mm_unpackhi_epi64(c2, c3), w23);
#if defined(SIMDE_X86_SSE2_NATIVE)
  return _mm_packus_epi16(m01, m23);
#else
  // Lanes are bytes already: fold each pixel's four lanes into its low 32 bits, then gather.
  auto fold = [](__m128i m) {
    m = _mm_and_si128(_mm_or_si128(m, _mm_srli_epi32(m, 8)), _mm_set1_epi32(0xFFFF));
    return _mm_shuffle_epi32(_mm_or_si128(m, _mm_srli_epi64(m, 16)), 0x08);
  };
  return _mm_unpacklo_epi64(fold(m01), fold(m23));
#endif
}

inline __m128i load2(const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

// Four bilinear samples whose taps all lie inside the picture: `top[i]` points at pixel i's
// upper-left tap, `step` is the distance to its lower row; fx and fy are the 16.16 texel
// coordinates less half a texel. The same bytes as `sample`.
[[gnu::always_inline]] inline __m128i bilinear4(const uint32_t* t0, const uint32_t* t1, const uint32_t* t2, const uint32_t* t3,
                                                ptrdiff_t step, __m128i fx, __m128i fy) {
  const __m128i zero = _mm_setzero_si128();
  __m128i wy0, wy1, wy2, wy3, w01, w23;
  weights4(fy, wy0, wy1, wy2, wy3);
  weightPairs(fx, w01, w23);
  auto column = [&](const uint32_t* t, __m128i wy) {
    return lerp16(_mm_unpacklo_epi8(load2(t), zero), _mm_unpacklo_epi8(load2(t + step), zero), wy);
  };
  return columns4(column(t0, wy0), column(t1, wy1), column(t2, wy2), column(t3, wy3), w01, w23);
}

// An upright row reads at most this many source columns per pixel (16.16) through mixed rows:
// beyond about two, most mixed columns would go unread.
constexpr int32_t kMixedRowMaxStep = 2 << 16;

// Mixes `count` pixels of a source row with the row `stride` pixels further on by row weight
// wy, into 16-bit lanes (B G R A, 8 bytes a pixel) at out, rounded like `sample`.
void mixRows(const uint32_t* top, ptrdiff_t stride, int count, uint32_t wy, uint64_t* out) {
  const uint32_t* bottom = top + stride;
  const __m128i zero = _mm_setzero_si128(), w16 = _mm_set1_epi16(static_cast<short>(wy));
  // The row weight is the same for every column: a * (256 - w) + b * w, the same sum as
  // lerp16's (each product fits 16 bits) with one step fewer.
  const __m128i iw16 = _mm_set1_epi16(static_cast<short>(256 - wy));
  auto mix = [&](__m128i a, __m128i b) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw16), _mm_mullo_epi16(b, w16)), 8);
  };
  int j = 0;
  for (; j + 4 <= count; j += 4) {
    __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + j));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + j));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), mix(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j + 2), mix(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero)));
  }
  for (; j < count; ++j) {  // the last few, read without passing the row's end
    __m128i t = _mm_cvtsi32_si128(static_cast<int>(top[j])), b = _mm_cvtsi32_si128(static_cast<int>(bottom[j]));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j), lerp16(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero), w16));
  }
}

// Narrows the columns [from, to] of two source rows by the clear columns at either end, four
// at a time (so a few clear ones may stay), without mixing them; false when every column is
// clear.
bool nonClearColumns(const uint32_t* top, const uint32_t* bottom, int& from, int& to) {
  auto clear4 = [&](int j) {
    return allZero(_mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + j)),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + j))));
  };
  auto clear1 = [&](int j) { return (top[j] | bottom[j]) == 0; };
  int a = from, b = to;
  while (a + 3 <= b && clear4(a)) a += 4;
  if (a + 3 > b) {  // fewer than four left: one at a time
    while (a <= b && clear1(a)) ++a;
    if (a > b) return false;
  }
  while (b - 3 >= a && clear4(b - 3)) b -= 4;
  if (b - 3 < a)
    while (b > a && clear1(b)) --b;
  from = a;
  to = b;
  return true;
}

// The pixels [begin, end) of a row of n whose positions x0 + du * i (16.16) lie in [lo, hi).
void pixelsWithin(int64_t x0, int64_t du, int64_t lo, int64_t hi, int n, int& begin, int& end) {
  auto inside = [&](int64_t i) {
    const int64_t x = x0 + du * i;
    return x >= lo && x < hi;
  };
  if (du == 0) {
    begin = 0;
    end = inside(0) ? n : 0;
    return;
  }
  if (du < 0) {  // the same question mirrored: -x in (-hi, -lo]
    x0 = -x0;
    du = -du;
    std::swap(lo, hi);
    lo = 1 - lo;
    hi = 1 - hi;
  }
  // The first pixels at or past lo and hi, estimated low (truncated, less one: std::ceil is a
  // library call without SSE4.1), then stepped up to the exact ones.
  const double step = 1.0 / static_cast<double>(du);
  auto estimate = [&](int64_t x) {
    return std::clamp<int64_t>(static_cast<int64_t>(static_cast<double>(x - x0) * step) - 1, 0, n);
  };
  int64_t b = estimate(lo);
  while (b < n && !inside(b)) ++b;
  int64_t e = std::max(estimate(hi), b);
  while (e < n && inside(e)) ++e;
  begin = static_cast<int>(b);
  end = static_cast<int>(e);
}

// An upright row (no step down the picture) of n bilinear samples from (fu, fv) in steps of
// du over dst, when |du| <= kMixedRowMaxStep. The two source rows are mixed once per column
// into 16-bit lanes, with the edge columns repeated where taps fall off the picture (which is
// what clamping gives), so that each pixel reads both its taps with one load and no pixel
// needs the plain loop. Clear columns at either end of the rows are neither mixed nor drawn
// from (their samples are clear). The same bytes as `sample`; false (nothing drawn) when the
// row's positions do not fit.
template <int Mode>
bool uprightRow(uint32_t* dst, int n, const RasterImage& img, int32_t fu, int32_t fv, int32_t du, const Tint& t) {
  const int64_t x0 = static_cast<int64_t>(fu) - 0x8000, xLast = x0 + static_cast<int64_t>(du) * (n - 1);
  const int w = img.width, h = img.height;
  const int64_t lo = std::min(x0, xLast) >> 16, hi = (std::max(x0, xLast) >> 16) + 1;  // tap columns lo..hi
  if (lo > w - 1 || hi < 0 || lo < -(1 << 14) || hi - lo > (1 << 15)) return false;
  const int y = (fv - 0x8000) >> 16, top = std::clamp(y, 0, h - 1), bottom = std::clamp(y + 1, 0, h - 1);
  const int first = static_cast<int>(std::max<int64_t>(lo, 0)), last = static_cast<int>(std::min<int64_t>(hi, w - 1));
  const int count = static_cast<int>(hi - lo) + 1;
  const uint32_t* topRow = img.pixels.data() + static_cast<size_t>(top) * w;
  const uint32_t* bottomRow = img.pixels.data() + static_cast<size_t>(bottom) * w;
  int from = first, to = last;
  if (!nonClearColumns(topRow, bottomRow, from, to)) return true;  // every sample is clear

  // Mixed column m is source column lo + m, with eight spare columns either side for the clear
  // ones written next to those drawn from.
  thread_local std::vector<uint64_t> buffer;
  if (buffer.size() < static_cast<size_t>(count) + 16) buffer.resize(static_cast<size_t>(count) * 2 + 16);
  uint64_t* mixed = buffer.data() + 8;
  const int l = static_cast<int>(lo);
  mixRows(topRow + from, bottomRow - topRow, to - from + 1, (static_cast<uint32_t>(fv - 0x8000) >> 8) & 0xFF, mixed + (from - l));
  // The mixed columns that may not be clear are [mLo, mHi], with the repeated edge columns
  // when the picture's edge itself is not clear.
  const int mLo = from == first ? 0 : from - l, mHi = to == last ? count - 1 : to - l;
  if (from == first) std::fill(mixed, mixed + (first - l), mixed[first - l]);
  if (to == last) std::fill(mixed + (last - l) + 1, mixed + count, mixed[last - l]);
  // The clear columns next to those, far enough for the three pixels after the last one drawn
  // (a step is at most two columns), which are not stale from another row.
  for (int k = 0; k < 8; k += 2) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + mLo - 8 + k), _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + mHi + 1 + k), _mm_setzero_si128());
  }
  // Only pixels whose left tap is one of mixed columns mLo - 1 .. mHi read anything but clear.
  int i = 0, end = n;
  pixelsWithin(x0, du, (lo + mLo - 1) * 65536, (lo + mHi + 1) * 65536, n, i, end);
  if (i >= end) return true;
  // Up to three more pixels of the row, clear samples (which leave their pixels as they are),
  // so that the last group needs no pixel by pixel tail.
  end = std::min(n, i + (end - i + 3) / 4 * 4);

  const TintLanes tint16 = tint16Of(t);
  // Positions from the first mixed column, 16.16; a pixel's taps are 8 bytes a column on.
  // (Unsigned, so that indexing needs no sign extension; steps back wrap modulo 2^32.)
  const auto rel = static_cast<uint32_t>(x0 - (lo << 16)), step = static_cast<uint32_t>(du);
  auto taps = [&](uint32_t p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + (p >> 16))); };
  const auto fx0 = static_cast<int32_t>(x0);
  // The column weights are bits 8..15 of each position: kept as the positions' low 16 bits in
  // 16-bit lanes (four lanes a pixel, pixels 0 and 1 in one register, 2 and 3 in the other),
  // which wrap exactly as the positions' fractions do.
  auto frac = [&](int k) { return static_cast<short>(fx0 + du * k); };
  __m128i f01 = _mm_setr_epi16(frac(i), frac(i), frac(i), frac(i), frac(i + 1), frac(i + 1), frac(i + 1), frac(i + 1));
  __m128i f23 =
      _mm_setr_epi16(frac(i + 2), frac(i + 2), frac(i + 2), frac(i + 2), frac(i + 3), frac(i + 3), frac(i + 3), frac(i + 3));
  const __m128i step4 = _mm_set1_epi16(static_cast<short>(4 * du));
  for (uint32_t p = rel + step * static_cast<uint32_t>(i); i + 4 <= end;
       i += 4, p += 4 * step, f01 = _mm_add_epi16(f01, step4), f23 = _mm_add_epi16(f23, step4)) {
    __m128i c0 = taps(p), c1 = taps(p + step), c2 = taps(p + 2 * step), c3 = taps(p + 3 * step);
    store4<Mode>(dst + i, columns4(c0, c1, c2, c3, _mm_srli_epi16(f01, 8), _mm_srli_epi16(f23, 8)), tint16);
  }
  if (i < end) {
    // The last one to three pixels as a group of four, the missing ones repeating the last.
    const int rest = end - i;
    auto k = [&](int j) { return std::min(i + j, end - 1); };
    __m128i c0 = taps(rel + step * k(0)), c1 = taps(rel + step * k(1)), c2 = taps(rel + step * k(2)),
            c3 = taps(rel + step * k(3));
    if (!allZero(_mm_or_si128(_mm_or_si128(c0, c1), _mm_or_si128(c2, c3)))) {
      __m128i w01, w23;
      weightPairs(_mm_setr_epi32(fx0 + du * k(0), fx0 + du * k(1), fx0 + du * k(2), fx0 + du * k(3)), w01, w23);
      // Through four pixels on the stack, so nothing past the row is touched.
      uint32_t part[4] = {dst[i], rest > 1 ? dst[i + 1] : 0, rest > 2 ? dst[i + 2] : 0, 0};
      store4<Mode>(part, columns4(c0, c1, c2, c3, w01, w23), tint16);
      dst[i] = part[0];
      if (rest > 1) dst[i + 1] = part[1];
      if (rest > 2) dst[i + 2] = part[2];
    }
  }
  return true;
}

// Draws n bilinear samples along a row, from (fu, fv) in steps of (du, dv) (16.16), over dst.
template <int Mode>
void sampleRow(uint32_t* dst, int n, const RasterImage& img, int32_t fu, int32_t fv, int32_t du, int32_t dv, const Tint& t) {
  int i = 0;
  auto plain = [&](int k) {
    uint32_t s = sample(img, fu + du * k, fv + dv * k);
    if (s) dst[k] = over(tintBy<Mode>(s, t), dst[k]);
  };
  if (gVectorised && img.width >= 2 && img.height >= 2) {
    if (dv == 0 && du >= -kMixedRowMaxStep && du <= kMixedRowMaxStep && uprightRow<Mode>(dst, n, img, fu, fv, du, t)) return;
    const TintLanes tint16 = tint16Of(t);
    const int64_t endX = (static_cast<int64_t>(img.width) - 1) << 16, endY = (static_cast<int64_t>(img.height) - 1) << 16;
    const uint32_t* base = img.pixels.data();
    const ptrdiff_t w = img.width;
    // Sample k has every tap inside when its upper-left tap is at 0..width-2, 0..height-2;
    // positions move in a straight line, so the span of such samples is one run.
    auto inside = [&](int k) {
      int64_t x = static_cast<int64_t>(fu) + static_cast<int64_t>(du) * k - 0x8000;
      int64_t y = static_cast<int64_t>(fv) + static_cast<int64_t>(dv) * k - 0x8000;
      return x >= 0 && x < endX && y >= 0 && y < endY;
    };
    while (i < n && !inside(i)) plain(i++);
    int end = n;
    while (end > i && !inside(end - 1)) --end;
    const int32_t x0 = fu - 0x8000, y0 = fv - 0x8000;
    const __m128i step4x = _mm_set1_epi32(4 * du);
    if (dv == 0 && i + 4 <= end) {
      // Upright: one pair of rows and one row weight for the whole run.
      const uint32_t* r0 = base + (y0 >> 16) * w;
      const uint32_t* r1 = r0 + w;
      const __m128i zero = _mm_setzero_si128();
      const __m128i wy = _mm_set1_epi16(static_cast<short>((static_cast<uint32_t>(y0) >> 8) & 0xFF));
      __m128i fx = _mm_add_epi32(_mm_set1_epi32(x0 + du * i), _mm_setr_epi32(0, du, 2 * du, 3 * du));
      int32_t x = x0 + du * i;
      for (; i + 4 <= end; i += 4, fx = _mm_add_epi32(fx, step4x)) {
        int a = x >> 16, b = (x + du) >> 16, c = (x + 2 * du) >> 16, d = (x + 3 * du) >> 16;
        x += 4 * du;
        __m128i top01 = _mm_unpacklo_epi64(load2(r0 + a), load2(r0 + b)),
                top23 = _mm_unpacklo_epi64(load2(r0 + c), load2(r0 + d));
        __m128i bot01 = _mm_unpacklo_epi64(load2(r1 + a), load2(r1 + b)),
                bot23 = _mm_unpacklo_epi64(load2(r1 + c), load2(r1 + d));
        __m128i any = _mm_or_si128(_mm_or_si128(top01, top23), _mm_or_si128(bot01, bot23));
        if (allZero(any)) continue;  // clear margins
        __m128i w01, w23;
        weightPairs(fx, w01, w23);
        __m128i c0 = lerp16(_mm_unpacklo_epi8(top01, zero), _mm_unpacklo_epi8(bot01, zero), wy);
        __m128i c1 = lerp16(_mm_unpackhi_epi8(top01, zero), _mm_unpackhi_epi8(bot01, zero), wy);
        __m128i c2 = lerp16(_mm_unpacklo_epi8(top23, zero), _mm_unpacklo_epi8(bot23, zero), wy);
        __m128i c3 = lerp16(_mm_unpackhi_epi8(top23, zero), _mm_unpackhi_epi8(bot23, zero), wy);
        store4<Mode>(dst + i, columns4(c0, c1, c2, c3, w01, w23), tint16);
      }
    } else {
      const __m128i step4y = _mm_set1_epi32(4 * dv);
      __m128i fx = _mm_add_epi32(_mm_set1_epi32(x0 + du * i), _mm_setr_epi32(0, du, 2 * du, 3 * du));
      __m128i fy = _mm_add_epi32(_mm_set1_epi32(y0 + dv * i), _mm_setr_epi32(0, dv, 2 * dv, 3 * dv));
      for (; i + 4 <= end; i += 4, fx = _mm_add_epi32(fx, step4x), fy = _mm_add_epi32(fy, step4y)) {
        auto at = [&](int k) { return base + ((y0 + dv * (i + k)) >> 16) * w + ((x0 + du * (i + k)) >> 16); };
        store4<Mode>(dst + i, bilinear4(at(0), at(1), at(2), at(3), w, fx, fy), tint16);
      }
    }
  }
  for (; i < n; ++i) plain(i);
}

// x values of a row where lo <= v0 + dv * x < hi (x continuous), intersected into [xa, xb).
void narrow(float v0, float dv, float lo, float hi, float& xa, float& xb) {
  if (std::fabs(dv) < 1e-9f) {
    if (v0 < lo || v0 >= hi) xb = xa;  // nothing on this row
    return;
  }
  float t0 = (lo - v0) / dv, t1 = (hi - v0) / dv;
  if (t0 > t1) std::swap(t0, t1);
  xa = std::max(xa, t0);
  xb = std::min(xb, t1);
}

}  // namespace

// =============================================================================================
// Pictures: opacity, premultiplying
// =============================================================================================

PixelRect PixelRect::intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void setRasterVectorised(bool on) { gVectorised = on; }
bool rasterVectorised() { return gVectorised; }

bool allOpaque(const RasterImage& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return p >= 0xFF000000u; });
}

void premultiply(std::vector<uint32_t>& argb) {
  for (uint32_t& p : argb) {
    uint32_t a = p >> 24;
    if (a == 255) continue;
    if (a == 0) {
      p = 0;
      continue;
    }
    p = (a << 24) | (mul255((p >> 16) & 0xFF, a) << 16) | (mul255((p >> 8) & 0xFF, a) << 8) | mul255(p & 0xFF, a);
  }
}

// =============================================================================================
// Resampling a picture to a new size
// =============================================================================================

namespace {

// One axis of a resampling: for every output index, the source indices it covers with their
// weights (summing to 1).
struct Tap {
  int index;
  float weight;
};
std::vector<std::vector<Tap>> taps(int from, int to) {
  std::vector<std::vector<Tap>> out(static_cast<size_t>(to));
  float scale = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    auto& t = out[static_cast<size_t>(i)];
    if (scale <= 1) {
      // Growing: linear between the two nearest source pixels.
      float c = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
      int a = static_cast<int>(std::floor(c));
      float f = c - static_cast<float>(a);
      t.push_back({std::clamp(a, 0, from - 1), 1 - f});
      t.push_back({std::clamp(a + 1, 0, from - 1), f});
      continue;
    }
    // Shrinking: the average of the covered span.
    float lo = static_cast<float>(i) * scale, hi = lo + scale;
    for (int k = static_cast<int>(std::floor(lo)); k < static_cast<int>(std::ceil(hi)); ++k) {
      float w = std::min(hi, static_cast<float>(k + 1)) - std::max(lo, static_cast<float>(k));
      if (w > 0) t.push_back({std::clamp(k, 0, from - 1), w / scale});
    }
  }
  return out;
}

}  // namespace

RasterImage resized(const RasterImage& src, int width, int height) {
  RasterImage out;
  if (src.width <= 0 || src.height <= 0 || width <= 0 || height <= 0) return out;
  out.width = width;
  out.height = height;
  auto tx = taps(src.width, width), ty = taps(src.height, height);
  // Horizontal pass into floats, then vertical pass.
  std::vector<float> mid(static_cast<size_t>(width) * src.height * 4);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < width; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : tx[static_cast<size_t>(x)]) {
        uint32_t p = src.pixels[static_cast<size_t>(y) * src.width + t.index];
        for (int c = 0; c < 4; ++c) acc[c] += static_cast<float>((p >> (24 - 8 * c)) & 0xFF) * t.weight;
      }
      std::copy(acc, acc + 4, mid.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4);
    }
  out.pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : ty[static_cast<size_t>(y)])
        for (int c = 0; c < 4; ++c) acc[c] += mid[(static_cast<size_t>(t.index) * width + x) * 4 + c] * t.weight;
      uint32_t a = std::min(255u, static_cast<uint32_t>(acc[0] + 0.5f));
      uint32_t p = a << 24;
      for (int c = 1; c < 4; ++c) p |= std::min(a, static_cast<uint32_t>(acc[c] + 0.5f)) << (24 - 8 * c);
      out.pixels[static_cast<size_t>(y) * width + x] = p;
    }
  return out;
}

// =============================================================================================
// The frame buffer: copies, views, clears and fills
// =============================================================================================

FrameBuffer::FrameBuffer(const FrameBuffer& other)
    : calls_(other.calls_), width_(other.width_), height_(other.height_), clip_(other.clip_) {
  pixels_.assign(other.data_, other.data_ + static_cast<size_t>(width_) * height_);
  data_ = pixels_.data();
}

FrameBuffer::FrameBuffer(FrameBuffer&& other) noexcept
    : calls_(other.calls_), width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)), data_(other.data_),
      clip_(other.clip_) {
  other.width_ = other.height_ = 0;
  other.data_ = nullptr;
  other.pixels_.clear();
  other.clip_ = {};
}

FrameBuffer& FrameBuffer::operator=(const FrameBuffer& other) {
  if (this != &other) *this = FrameBuffer(other);
  return *this;
}

FrameBuffer& FrameBuffer::operator=(FrameBuffer&& other) noexcept {
  if (this == &other) return *this;
  calls_ = other.calls_;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  data_ = other.data_;
  clip_ = other.clip_;
  other.width_ = other.height_ = 0;
  other.data_ = nullptr;
  other.pixels_.clear();
  other.clip_ = {};
  return *this;
}

FrameBuffer FrameBuffer::viewOf(FrameBuffer& whole) {
  FrameBuffer view = viewOf(whole.data_, whole.width_, whole.height_);
  view.clip_ = whole.clip_;
  return view;
}

FrameBuffer FrameBuffer::viewOf(uint32_t* pixels, int width, int height) {
  FrameBuffer view;
  view.width_ = std::max(width, 0);
  view.height_ = std::max(height, 0);
  view.data_ = pixels;
  view.resetClip();
  return view;
}

void FrameBuffer::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
  data_ = pixels_.data();
  resetClip();
}

void FrameBuffer::clear(Color c) {
  if (calls_) {
    RasterCall call;
    call.kind = RasterCall::Clear;
    call.clip = {0, 0, width_, height_};
    call.color = c;
    call.rect = {0, 0, width_, height_};
    calls_->push_back(call);
  }
  uint32_t v = (toByte(c.r) << 16) | (toByte(c.g) << 8) | toByte(c.b);
  std::fill(data_, data_ + static_cast<size_t>(width_) * height_, v);
}

void FrameBuffer::fillRect(const PixelRect& r, Color c) {
  PixelRect a = r.intersect(clip_);
  if (a.empty()) return;
  Tint t = tintOf(c);
  if (t.a == 0) return;
  if (calls_) {
    RasterCall call;
    call.kind = RasterCall::Fill;
    call.clip = clip_;
    call.color = c;
    call.rect = a;
    calls_->push_back(call);
  }
  uint32_t s = (t.a << 24) | (t.r << 16) | (t.g << 8) | t.b;
  for (int y = a.y; y < a.y + a.h; ++y) {
    uint32_t* d = row(y) + a.x;
    if (t.a == 255) {
      std::fill(d, d + a.w, s & 0xFFFFFFu);
    } else {
      for (int i = 0; i < a.w; ++i) d[i] = over(s, d[i]);
    }
  }
}

// =============================================================================================
// Drawing a picture through a transform, and blits
// =============================================================================================

namespace {

// The pixels a picture's quad covers, row by row, with the texel under each pixel centre.
struct QuadScan {
  Affine2 T;  // pixel -> texel
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  PixelRect box;  // pixel bounds of the quad
  bool ok = false;

  QuadScan(const RasterImage& img, const Affine2& P, const Rect& local, const Rect& uv) {
    if (img.width <= 0 || img.height <= 0 || local.width() <= 0 || local.height() <= 0 || uv.width() <= 0 || uv.height() <= 0)
      return;
    float tw = static_cast<float>(img.width), th = static_cast<float>(img.height);
    float su = uv.width() * tw / local.width(), sv = uv.height() * th / local.height();
    Affine2 localToTexel{su, 0, 0, -sv, uv.xMin * tw - local.xMin * su, uv.yMin * th + local.yMax * sv};
    T = localToTexel * P.inverse();
    if (T.a == 0 && T.b == 0 && T.c == 0 && T.d == 0) return;
    // Nothing absurd reaches the integer pixel math (a scale of 1e30 or not-a-number).
    for (float v : {P.a, P.b, P.c, P.d, P.tx, P.ty, T.a, T.b, T.c, T.d, T.tx, T.ty})
      if (!std::isfinite(v) || std::fabs(v) > 1e7f) return;
    u0 = uv.xMin * tw;
    u1 = uv.xMax * tw;
    v0 = uv.yMin * th;
    v1 = uv.yMax * th;
    const Rect mapped = P.boundsOf(local);
    const float bx0 = mapped.xMin, bx1 = mapped.xMax, by0 = mapped.yMin, by1 = mapped.yMax;
    auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
    box = {pixel(std::floor(bx0)), pixel(std::floor(by0)), 0, 0};
    box.w = pixel(std::ceil(bx1)) - box.x;
    box.h = pixel(std::ceil(by1)) - box.y;
    ok = true;
  }
  // True when the quad is the picture at its own size, upright.
  bool unit() const {
    return std::fabs(T.a - 1) * static_cast<float>(box.w) < 0.5f && std::fabs(T.d - 1) * static_cast<float>(box.h) < 0.5f &&
           std::fabs(T.b) < 1e-4f && std::fabs(T.c) < 1e-4f;
  }
  // Calls fn(y, x0, x1, u, v, du, dv) for every row of `area` with the covered span [x0, x1)
  // and the texel coordinates (16.16) at x0 and their step per pixel.
  template <class Fn>
  void rows(const PixelRect& area, Fn&& fn) const {
    // Upright (u the same down every column): the span u allows is the same on every row, and
    // when v is also the same along each row, so are its pixel ends (a row is then whole or
    // empty).
    const bool uprightU = T.c == 0, upright = uprightU && T.b == 0;
    float ua = static_cast<float>(area.x), ub = static_cast<float>(area.x + area.w);
    if (uprightU) narrow(T.tx + T.a * 0.5f, T.a, u0, u1, ua, ub);
    auto ends = [&](float xa, float xb, int& x0, int& x1) {
      x0 = std::max(area.x, static_cast<int>(std::ceil(xa - 1e-4f)));
      x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(xb - 1e-4f)));
    };
    int uprightX0 = 0, uprightX1 = 0;
    if (upright) ends(ua, ub, uprightX0, uprightX1);
    for (int y = area.y; y < area.y + area.h; ++y) {
      float py = static_cast<float>(y) + 0.5f;
      float rowU = T.c * py + T.tx, rowV = T.d * py + T.ty;
      float xa = ua, xb = ub;
      if (!uprightU) narrow(rowU + T.a * 0.5f, T.a, u0, u1, xa, xb);
      narrow(rowV + T.b * 0.5f, T.b, v0, v1, xa, xb);
      int x0 = uprightX0, x1 = uprightX1;
      if (!upright)
        ends(xa, xb, x0, x1);
      else if (xb == xa)
        continue;  // v outside the picture on this row
      if (x1 <= x0) continue;
      float fx0 = static_cast<float>(x0) + 0.5f;
      fn(y, x0, x1, rowU + T.a * fx0, rowV + T.b * fx0);
    }
  }
};

}  // namespace

void FrameBuffer::drawImage(const RasterImage& img, const Affine2& P, const Rect& local, const Rect& uv, Color tintColor,
                            const Sector* sector) {
  if (clip_.empty()) return;
  Tint tint = tintOf(tintColor);
  if (tint.a == 0) return;
  QuadScan scan(img, P, local, uv);
  if (!scan.ok) return;
  PixelRect area = scan.box.intersect(clip_);
  if (area.empty()) return;
  int mode = tint.white() ? 0 : tint.grey() ? 1 : 2;
  const Affine2& T = scan.T;

  // Sector test in the unit square around the local rectangle's centre.
  Affine2 toSquare;
  float sx = 0, sy = 0;
  if (sector) {
    Affine2 localToSquare{2 / local.width(),
                          0,
                          0,
                          2 / local.height(),
                          -(local.xMin + local.xMax) / local.width(),
                          -(local.yMin + local.yMax) / local.height()};
    toSquare = localToSquare * P.inverse();
    sx = std::cos(sector->startRadians);
    sy = std::sin(sector->startRadians);
  }
  auto inSector = [&](float px, float py) {
    Vec2 q = toSquare.apply({px, py});
    // Clockwise angle from the start direction to q.
    float ccw = std::atan2(sx * q.y - sy * q.x, sx * q.x + sy * q.y);
    float cw = ccw <= 0 ? -ccw : 2 * kPi - ccw;
    return cw <= sector->sweep;
  };

  bool unit = !sector && scan.unit();
  if (calls_) {
    RasterCall call;
    call.kind = RasterCall::Image;
    call.clip = clip_;
    call.color = tintColor;
    call.rect = scan.box;
    call.image = &img;
    call.toPixels = P;
    call.local = local;
    call.uv = uv;
    call.sector = sector != nullptr;
    call.toTexel = T;
    call.unit = unit;
    calls_->push_back(call);
  }
  scan.rows(area, [&](int y, int x0, int x1, float u, float v) {
    uint32_t* d = row(y);
    if (unit) {
      // Drawn at its own size, upright: copy the row.
      int ty = std::clamp(static_cast<int>(std::floor(v)), 0, img.height - 1);
      int tx = static_cast<int>(std::floor(u));
      int n = x1 - x0;
      if (tx < 0) {
        x0 -= tx;
        n += tx;
        tx = 0;
      }
      n = std::min(n, img.width - tx);
      if (n <= 0) return;
      copySpan(d + x0, img.pixels.data() + static_cast<size_t>(ty) * img.width + tx, n, mode, tint, img.opaque);
      return;
    }
    auto fu = static_cast<int32_t>(u * 65536.0f), fv = static_cast<int32_t>(v * 65536.0f);
    auto du = static_cast<int32_t>(T.a * 65536.0f), dv = static_cast<int32_t>(T.b * 65536.0f);
    if (!sector) {
      if (mode == 0)
        sampleRow<0>(d + x0, x1 - x0, img, fu, fv, du, dv, tint);
      else if (mode == 1)
        sampleRow<1>(d + x0, x1 - x0, img, fu, fv, du, dv, tint);
      else
        sampleRow<2>(d + x0, x1 - x0, img, fu, fv, du, dv, tint);
      return;
    }
    float py = static_cast<float>(y) + 0.5f;
    for (int x = x0; x < x1; ++x, fu += du, fv += dv) {
      if (!inSector(static_cast<float>(x) + 0.5f, py)) continue;
      uint32_t s = sample(img, fu, fv);
      if (s == 0) continue;
      if (mode == 1)
        s = faded(s, tint.a);
      else if (mode == 2)
        s = tinted(s, tint);
      d[x] = over(s, d[x]);
    }
  });
}

RasterImage transformedImage(const RasterImage& img, const Affine2& P, const Rect& local, const Rect& uv) {
  RasterImage out;
  QuadScan scan(img, P, local, uv);
  if (!scan.ok || scan.box.empty()) return out;
  out.width = scan.box.w;
  out.height = scan.box.h;
  out.originX = scan.box.x - static_cast<int>(std::lround(P.tx));
  out.originY = scan.box.y - static_cast<int>(std::lround(P.ty));
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  auto du = static_cast<int32_t>(scan.T.a * 65536.0f), dv = static_cast<int32_t>(scan.T.b * 65536.0f);
  scan.rows(scan.box, [&](int y, int x0, int x1, float u, float v) {
    uint32_t* d = out.pixels.data() + static_cast<size_t>(y - scan.box.y) * out.width - scan.box.x;
    auto fu = static_cast<int32_t>(u * 65536.0f), fv = static_cast<int32_t>(v * 65536.0f);
    for (int x = x0; x < x1; ++x, fu += du, fv += dv) d[x] = sample(img, fu, fv);
  });
  return out;
}

void FrameBuffer::blit(const RasterImage& img, int x, int y, const PixelRect& source, Color tintColor) {
  PixelRect src = source.intersect({0, 0, img.width, img.height});
  if (src.empty()) return;
  Tint tint = tintOf(tintColor);
  if (tint.a == 0) return;
  PixelRect dst = PixelRect{x, y, src.w, src.h}.intersect(clip_);
  if (dst.empty()) return;
  int mode = tint.white() ? 0 : tint.grey() ? 1 : 2;
  if (calls_) {
    RasterCall call;
    call.kind = RasterCall::Blit;
    call.clip = clip_;
    call.color = tintColor;
    call.rect = src;
    call.image = &img;
    call.toPixels = Affine2::translate(static_cast<float>(x), static_cast<float>(y));
    calls_->push_back(call);
  }
  for (int row_ = dst.y; row_ < dst.y + dst.h; ++row_) {
    const uint32_t* s = img.pixels.data() + static_cast<size_t>(src.y + row_ - y) * img.width + src.x + (dst.x - x);
    copySpan(row(row_) + dst.x, s, dst.w, mode, tint, img.opaque);
  }
}

void FrameBuffer::toRgb(RgbImage& out) const {
  out.width = width_;
  out.height = height_;
  out.pixels.resize(static_cast<size_t>(width_) * height_ * 3);
  uint8_t* o = out.pixels.data();
  for (const uint32_t *p = data_, *end = data_ + static_cast<size_t>(width_) * height_; p != end; ++p) {
    *o++ = static_cast<uint8_t>(*p >> 16);
    *o++ = static_cast<uint8_t>(*p >> 8);
    *o++ = static_cast<uint8_t>(*p);
  }
}

}  // namespace eng
