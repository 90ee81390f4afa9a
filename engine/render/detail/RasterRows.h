#pragma once
// The row loops of the software rasteriser: one run of pixels in a row of
// the target, filled, copied or blended from a run of source texels. Pixels
// and texels are 0xAARRGGBB; every pixel written gets 0xFF in its top byte.
//
// Each loop has an SSE2 form (four pixels at a time, 16-bit lanes; the
// blending ones also an AVX2 form, eight at a time) and a plain form for
// other processors; all give the same bytes, because all work the same
// integer formulas:
//   modulate: (t*c + 127) / 255 per channel, alpha included;
//   blend:    (s*a + d*(255-a) + 127) / 255 per colour channel.
// Every sum stays at or below 255*255 + 127, where x / 255 is exactly
// (x + 1 + (x >> 8)) >> 8 and fits in 16 bits.
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#endif

namespace eng::raster {

constexpr std::uint32_t kOpaque = 0xFF000000u;

/// x / 255 for 0 <= x <= 255*255 + 127.
constexpr std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

/// Texel `t` times colour `c`, channel by channel, rounded.
constexpr std::uint32_t modulate(std::uint32_t t, std::uint32_t c) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t tc = (t >> shift & 0xFF) * (c >> shift & 0xFF) + 127;
    out |= div255(tc) << shift;
  }
  return out;
}

/// `s` (its alpha strictly between 0 and 255) over `d`. Red and blue share
/// one multiplication, green the other: each 16-bit field stays below 2^16.
constexpr std::uint32_t blendPartial(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24, na = 255 - a;
  const std::uint32_t rb = (s & 0xFF00FF) * a + (d & 0xFF00FF) * na + 0x7F007F;
  const std::uint32_t g = (s >> 8 & 0xFF) * a + (d >> 8 & 0xFF) * na + 0x7F;
  const std::uint32_t rbq = ((rb + 0x10001 + (rb >> 8 & 0xFF00FF)) >> 8) & 0xFF00FF;
  return kOpaque | rbq | div255(g) << 8;
}

/// `s` over `d` by its own alpha.
constexpr std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s | kOpaque;
  return blendPartial(s, d);
}

#if defined(__SSE2__)
namespace sse {
inline __m128i div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
/// Alpha of each of two pixels held in 16-bit lanes, spread over its four lanes.
inline __m128i spreadAlpha(__m128i px16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
/// Two pixels in 16-bit lanes, times the colour in 16-bit lanes, rounded.
inline __m128i modulate16(__m128i t16, __m128i c16) {
  return div255(_mm_add_epi16(_mm_mullo_epi16(t16, c16), _mm_set1_epi16(127)));
}
/// Two source pixels over two target pixels, all in 16-bit lanes.
inline __m128i blend16(__m128i s16, __m128i d16) {
  const __m128i a = spreadAlpha(s16);
  const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, na)),
                                    _mm_set1_epi16(127));
  return div255(sum);
}
inline __m128i load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
/// Four source pixels over four target pixels (any alphas).
inline __m128i blend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = blend16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i hi = blend16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(kOpaque)));
}
inline __m128i modulate4(__m128i t, __m128i c16) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(modulate16(_mm_unpacklo_epi8(t, zero), c16), modulate16(_mm_unpackhi_epi8(t, zero), c16));
}
inline __m128i colour16(std::uint32_t c) {
  return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(c)), _mm_setzero_si128());
}
/// Bits of _mm_movemask_epi8 that belong to the four alpha bytes.
constexpr int kAlphaBytes = 0x8888;
inline bool allAlpha(__m128i s, __m128i value) {
  return (_mm_movemask_epi8(_mm_cmpeq_epi8(s, value)) & kAlphaBytes) == kAlphaBytes;
}
/// Blends four source pixels over `dst`: a copy when all are opaque, nothing when all are clear.
inline void blendStore4(std::uint32_t* dst, __m128i s) {
  if (allAlpha(s, _mm_set1_epi32(-1))) {
    store(dst, s);
    return;
  }
  if (allAlpha(s, _mm_setzero_si128())) return;
  store(dst, blend4(s, load(dst)));
}
}  // namespace sse
#endif

// On x86-64 processors that have AVX2 (chosen when the program runs), the
// blending loops take eight pixels at a time: the same lanes and formulas
// as the SSE2 form, twice as wide.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WOB_RASTER_AVX2 1
#define WOB_AVX2 __attribute__((target("avx2")))
namespace avx {
WOB_AVX2 inline __m256i div255(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}
WOB_AVX2 inline __m256i blend16(__m256i s16, __m256i d16) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
  const __m256i na = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  return div255(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, na)),
                                 _mm256_set1_epi16(127)));
}
WOB_AVX2 inline __m256i modulate16(__m256i t16, __m256i c16) {
  return div255(_mm256_add_epi16(_mm256_mullo_epi16(t16, c16), _mm256_set1_epi16(127)));
}
WOB_AVX2 inline __m256i modulate8(__m256i t, __m256i c16) {
  const __m256i zero = _mm256_setzero_si256();
  return _mm256_packus_epi16(modulate16(_mm256_unpacklo_epi8(t, zero), c16),
                             modulate16(_mm256_unpackhi_epi8(t, zero), c16));
}
WOB_AVX2 inline bool allAlpha(__m256i s, __m256i value) {
  const auto bytes = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, value)));
  return (bytes & 0x88888888u) == 0x88888888u;
}
WOB_AVX2 inline void blendStore8(std::uint32_t* dst, __m256i s) {
  auto* p = reinterpret_cast<__m256i*>(dst);
  if (allAlpha(s, _mm256_set1_epi32(-1))) {
    _mm256_storeu_si256(p, s);
    return;
  }
  if (allAlpha(s, _mm256_setzero_si256())) return;
  const __m256i d = _mm256_loadu_si256(p), zero = _mm256_setzero_si256();
  const __m256i lo = blend16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
  const __m256i hi = blend16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
  _mm256_storeu_si256(p, _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(static_cast<int>(kOpaque))));
}
/// Texels (times `c` unless white) blended over the row, eight at a time;
/// returns how many pixels it did (the rest is left to the narrower loops).
WOB_AVX2 inline int blendRow(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t c) {
  int i = 0;
  if (c == 0xFFFFFFFFu) {
    for (; i + 8 <= n; i += 8) blendStore8(dst + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    return i;
  }
  const __m256i c16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(c)), _mm256_setzero_si256());
  for (; i + 8 <= n; i += 8) {
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (!allAlpha(t, _mm256_setzero_si256())) blendStore8(dst + i, modulate8(t, c16));
  }
  return i;
}
inline bool available() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}
}  // namespace avx
#endif

// On x86-64 the compiler makes an AVX2 copy of a loop marked so, chosen
// when the program starts on a processor that has it; other processors run
// the baseline copy. Filling a screen takes half the time with it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WOB_RASTER_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define WOB_RASTER_WIDE
#endif

/// `n` pixels of one colour (its top byte already 0xFF).
WOB_RASTER_WIDE inline void fillRow(std::uint32_t* dst, int n, std::uint32_t px) { std::fill_n(dst, n, px); }

/// `n` pixels of the colour `rgb` blended over the row at opacity `a` (0 < a < 255).
inline void blendFillRow(std::uint32_t* dst, int n, std::uint32_t rgb, std::uint32_t a) {
  const std::uint32_t s = (rgb & 0xFFFFFF) | a << 24;
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i s16 = sse::colour16(s);
  const __m128i a16 = sse::spreadAlpha(s16);
  const __m128i sa = _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_set1_epi16(127));
  const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a16);
  const __m128i top = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= n; i += 4) {
    const __m128i d = sse::load(dst + i);
    const __m128i lo = sse::div255(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), na)));
    const __m128i hi = sse::div255(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), na)));
    sse::store(dst + i, _mm_or_si128(_mm_packus_epi16(lo, hi), top));
  }
#endif
  for (; i < n; ++i) dst[i] = blendPartial(s, dst[i]);
}

/// Texels copied (their alpha dropped).
inline void copyRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i top = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= n; i += 4) sse::store(dst + i, _mm_or_si128(sse::load(src + i), top));
#endif
  for (; i < n; ++i) dst[i] = src[i] | kOpaque;
}

/// Texels times the colour `c`, copied (alpha dropped). `dst` may be `src`.
inline void copyTintRow(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t c) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i c16 = sse::colour16(c);
  const __m128i top = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= n; i += 4) sse::store(dst + i, _mm_or_si128(sse::modulate4(sse::load(src + i), c16), top));
#endif
  for (; i < n; ++i) dst[i] = modulate(src[i], c) | kOpaque;
}

/// Texels blended over the row by their alpha.
inline void blendRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
#if defined(WOB_RASTER_AVX2)
  if (avx::available()) i = avx::blendRow(dst, src, n, 0xFFFFFFFFu);
#endif
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) sse::blendStore4(dst + i, sse::load(src + i));
#endif
  for (; i < n; ++i) dst[i] = blendPixel(src[i], dst[i]);
}

/// Texels times the colour `c`, blended over the row by the alpha that gives.
inline void blendTintRow(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t c) {
  int i = 0;
#if defined(WOB_RASTER_AVX2)
  if (avx::available()) i = avx::blendRow(dst, src, n, c);
#endif
#if defined(__SSE2__)
  const __m128i c16 = sse::colour16(c);
  for (; i + 4 <= n; i += 4) {
    const __m128i t = sse::load(src + i);
    if (!sse::allAlpha(t, _mm_setzero_si128())) sse::blendStore4(dst + i, sse::modulate4(t, c16));
  }
#endif
  for (; i < n; ++i) dst[i] = blendPixel(modulate(src[i], c), dst[i]);
}

/// The texels of one texel row at the given columns blended over the row
/// (times the colour `c` unless it is white): gathered and blended in one
/// pass, four at a time.
inline void blendGatherRow(std::uint32_t* dst, const std::uint32_t* texelRow, const int* columns, int n,
                           std::uint32_t c) {
  int i = 0;
  const bool white = c == 0xFFFFFFFFu;
#if defined(__SSE2__)
  const __m128i c16 = sse::colour16(c);
  for (; i + 4 <= n; i += 4) {
    const __m128i t = _mm_setr_epi32(static_cast<int>(texelRow[columns[i]]), static_cast<int>(texelRow[columns[i + 1]]),
                                     static_cast<int>(texelRow[columns[i + 2]]),
                                     static_cast<int>(texelRow[columns[i + 3]]));
    if (white)
      sse::blendStore4(dst + i, t);
    else if (!sse::allAlpha(t, _mm_setzero_si128()))
      sse::blendStore4(dst + i, sse::modulate4(t, c16));
  }
#endif
  for (; i < n; ++i) {
    const std::uint32_t t = texelRow[columns[i]];
    dst[i] = blendPixel(white ? t : modulate(t, c), dst[i]);
  }
}

/// The texels of one texel row at the given columns times the colour `c`,
/// copied (alpha dropped).
inline void copyTintGatherRow(std::uint32_t* dst, const std::uint32_t* texelRow, const int* columns, int n,
                              std::uint32_t c) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i c16 = sse::colour16(c);
  const __m128i top = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= n; i += 4) {
    const __m128i t = _mm_setr_epi32(static_cast<int>(texelRow[columns[i]]), static_cast<int>(texelRow[columns[i + 1]]),
                                     static_cast<int>(texelRow[columns[i + 2]]),
                                     static_cast<int>(texelRow[columns[i + 3]]));
    sse::store(dst + i, _mm_or_si128(sse::modulate4(t, c16), top));
  }
#endif
  for (; i < n; ++i) dst[i] = modulate(texelRow[columns[i]], c) | kOpaque;
}

/// The texels of one texel row at the given columns.
inline void gatherRow(std::uint32_t* out, const std::uint32_t* texelRow, const int* columns, int n) {
  int i = 0;
#if defined(__SSE2__)
  // Four texels put together, one store.
  for (; i + 4 <= n; i += 4)
    sse::store(out + i, _mm_setr_epi32(static_cast<int>(texelRow[columns[i]]), static_cast<int>(texelRow[columns[i + 1]]),
                                       static_cast<int>(texelRow[columns[i + 2]]),
                                       static_cast<int>(texelRow[columns[i + 3]])));
#endif
  for (; i < n; ++i) out[i] = texelRow[columns[i]];
}

}  // namespace eng::raster
