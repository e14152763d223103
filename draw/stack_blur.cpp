// The stack blur, written for speed: whole rows at a time, so the columns pass walks memory
// in order and the compiler can use vector instructions; the scale pair is the 8-bit
// stack blur's own table, so every byte comes out as the classic one-pixel-at-a-time
// stack does it.
#include "draw/stack_blur.h"

#include <agg_renderer_base.h>  // before the blur header, which needs it
#include <agg_blur.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr unsigned MAX_RADIUS = 254;
// Up to this radius a sample is summed from its 2r + 1 weighted neighbours directly.
constexpr unsigned MAX_DIRECT_RADIUS = 4;

struct Scale {
    uint32_t mul, shr;
};
Scale Scale_For(unsigned radius) {
    return {agg::stack_blur_tables<int>::g_stack_blur8_mul[radius],
            agg::stack_blur_tables<int>::g_stack_blur8_shr[radius]};
}

inline uint8_t Scaled(uint32_t sum, Scale s) { return (uint8_t)((sum * s.mul) >> s.shr); }

// Work space kept between calls, so repeated blurs of one size allocate nothing.
struct Work_Space {
    std::vector<uint8_t> rows;     // the rows pass's results, the columns pass's input
    std::vector<uint8_t> padded;   // one row with its edge pixels repeated
    std::vector<uint32_t> sum, sum_in, sum_out;
};
Work_Space& Work() {
    thread_local Work_Space work;
    return work;
}
template <class T>
T* Sized(std::vector<T>& v, size_t n) {
    if (v.size() < n)
        v.resize(n);
    return v.data();
}

// Copies a row with `before` repeats of its first pixel ahead of it and `after` of its
// last behind it; returns where pixel 0 landed.
const uint8_t* Pad_Row(const uint8_t* row, int width, int channels, unsigned before, unsigned after,
                       uint8_t* padded) {
    size_t n = (size_t)width * channels;
    uint8_t* p = padded;
    for (unsigned i = 0; i < before; ++i, p += channels)
        std::memcpy(p, row, (size_t)channels);
    std::memcpy(p, row, n);
    const uint8_t* last = row + n - channels;
    p += n;
    for (unsigned i = 0; i < after; ++i, p += channels)
        std::memcpy(p, last, (size_t)channels);
    return padded + (size_t)before * channels;
}

// out[i] = the weighted sum of taps[k][i], k = 0..2R, weight R + 1 - |k - R|, scaled.
// The sum stays below 2^16 (25 * 255 at most), and the scaled value's byte is put
// together from the 32-bit product's two 16-bit halves (the shift is 9..15 here), so
// everything runs in 16-bit lanes, sixteen samples a step where the processor has them.
template <unsigned R>
void Direct_Sums(const uint8_t* const* taps, uint8_t* __restrict out, size_t n, Scale s) {
    static_assert((R + 1) * (R + 1) * 255 < 65536);
    assert(s.shr >= 9 && s.shr < 16);
    constexpr auto weight = [](unsigned k) { return R + 1 - (k < R ? R - k : k - R); };
    const uint8_t* __restrict t[2 * R + 1];
    for (unsigned k = 0; k <= 2 * R; ++k)
        t[k] = taps[k];
    const uint16_t mul = (uint16_t)s.mul;
    const unsigned low_shift = s.shr, high_shift = 16 - s.shr;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), byte = _mm_set1_epi16(0xFF), m = _mm_set1_epi16((short)mul);
    const __m128i low_count = _mm_cvtsi32_si128((int)low_shift), high_count = _mm_cvtsi32_si128((int)high_shift);
    auto scale = [&](__m128i sum) {
        __m128i low = _mm_srl_epi16(_mm_mullo_epi16(sum, m), low_count);
        __m128i high = _mm_sll_epi16(_mm_mulhi_epu16(sum, m), high_count);
        return _mm_and_si128(_mm_or_si128(low, high), byte);
    };
    for (; i + 16 <= n; i += 16) {
        __m128i sum_lo = zero, sum_hi = zero;
        for (unsigned k = 0; k <= 2 * R; ++k) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t[k] + i));
            __m128i w = _mm_set1_epi16((short)weight(k));
            sum_lo = _mm_add_epi16(sum_lo, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), w));
            sum_hi = _mm_add_epi16(sum_hi, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(scale(sum_lo), scale(sum_hi)));
    }
#endif
    for (; i < n; ++i) {
        uint16_t sum = 0;
        for (unsigned k = 0; k <= 2 * R; ++k)
            sum = (uint16_t)(sum + weight(k) * t[k][i]);
        uint16_t low = (uint16_t)(sum * mul);
        uint16_t high = (uint16_t)(((uint32_t)sum * mul) >> 16);
        out[i] = (uint8_t)((uint16_t)(high << high_shift) | (uint16_t)(low >> low_shift));
    }
}

void Direct_Sums(unsigned radius, const uint8_t* const* taps, uint8_t* out, size_t n, Scale s) {
    switch (radius) {
    case 1: Direct_Sums<1>(taps, out, n, s); break;
    case 2: Direct_Sums<2>(taps, out, n, s); break;
    case 3: Direct_Sums<3>(taps, out, n, s); break;
    case 4: Direct_Sums<4>(taps, out, n, s); break;
    default: break;
    }
}

// The running sums along one padded row, channel by channel: the total moves by the
// incoming half minus the outgoing half, each half by one sample in and one out.
void Running_Row(const uint8_t* pixel0, int width, int channels, unsigned r, uint8_t* out, Scale s) {
    const int c = channels;
    for (int ch = 0; ch < c; ++ch) {
        const uint8_t* p = pixel0 + ch;
        auto at = [&](long x) { return (uint32_t)p[x * c]; };
        uint32_t sum = 0, sum_in = 0, sum_out = 0;
        for (long k = -(long)r; k <= (long)r; ++k) {
            sum += (r + 1 - (uint32_t)std::labs(k)) * at(k);
            if (k <= 0)
                sum_out += at(k);
        }
        for (long k = 1; k <= (long)r + 1; ++k)
            sum_in += at(k);
        uint8_t* o = out + ch;
        for (long x = 0; x < width; ++x) {
            o[x * c] = Scaled(sum, s);
            sum += sum_in - sum_out;
            sum_in += at(x + r + 2) - at(x + 1);
            sum_out += at(x + 1) - at(x - (long)r);
        }
    }
}

// The same running sums down the columns, a whole row of columns at a step.
void Running_Columns(const uint8_t* rows, size_t n, int height, uint8_t* out, int out_stride, unsigned r,
                     Scale s, Work_Space& work) {
    auto row = [&](long y) { return rows + (size_t)std::clamp(y, 0L, (long)height - 1) * n; };
    uint32_t* __restrict sum = Sized(work.sum, n);
    uint32_t* __restrict sum_in = Sized(work.sum_in, n);
    uint32_t* __restrict sum_out = Sized(work.sum_out, n);
    std::fill(sum, sum + n, 0u);
    std::fill(sum_in, sum_in + n, 0u);
    std::fill(sum_out, sum_out + n, 0u);
    for (long k = -(long)r; k <= (long)r; ++k) {
        const uint8_t* p = row(k);
        uint32_t w = r + 1 - (uint32_t)std::labs(k);
        for (size_t i = 0; i < n; ++i)
            sum[i] += w * p[i];
        if (k <= 0)
            for (size_t i = 0; i < n; ++i)
                sum_out[i] += p[i];
    }
    for (long k = 1; k <= (long)r + 1; ++k) {
        const uint8_t* p = row(k);
        for (size_t i = 0; i < n; ++i)
            sum_in[i] += p[i];
    }
    for (long y = 0; y < height; ++y) {
        uint8_t* __restrict o = out + (size_t)y * out_stride;
        const uint8_t* __restrict next = row(y + 1);
        const uint8_t* __restrict incoming = row(y + r + 2);
        const uint8_t* __restrict outgoing = row(y - (long)r);
        for (size_t i = 0; i < n; ++i) {
            o[i] = Scaled(sum[i], s);
            sum[i] += sum_in[i] - sum_out[i];
            sum_in[i] += incoming[i] - next[i];
            sum_out[i] += next[i] - outgoing[i];
        }
    }
}

void Blur_Rows(uint8_t* bits, int width, int height, int stride, int channels, unsigned r, uint8_t* rows,
               size_t n, Work_Space& work) {
    Scale s = Scale_For(r);
    uint8_t* padded = Sized(work.padded, (size_t)(width + 2 * r + 2) * channels);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = bits + (size_t)y * stride;
        uint8_t* out = rows ? rows + (size_t)y * n : row;
        const uint8_t* pixel0 = Pad_Row(row, width, channels, r, r + 2, padded);
        if (r <= MAX_DIRECT_RADIUS) {
            const uint8_t* taps[2 * MAX_DIRECT_RADIUS + 1];
            for (unsigned k = 0; k <= 2 * r; ++k)
                taps[k] = pixel0 + ((long)k - (long)r) * channels;
            Direct_Sums(r, taps, out, n, s);
        } else {
            Running_Row(pixel0, width, channels, r, out, s);
        }
    }
}

void Blur_Columns(const uint8_t* rows, size_t n, int height, uint8_t* bits, int stride, unsigned r,
                  Work_Space& work) {
    Scale s = Scale_For(r);
    if (r > MAX_DIRECT_RADIUS) {
        Running_Columns(rows, n, height, bits, stride, r, s, work);
        return;
    }
    for (int y = 0; y < height; ++y) {
        const uint8_t* taps[2 * MAX_DIRECT_RADIUS + 1];
        for (unsigned k = 0; k <= 2 * r; ++k)
            taps[k] = rows + (size_t)std::clamp(y + (int)k - (int)r, 0, height - 1) * n;
        Direct_Sums(r, taps, bits + (size_t)y * stride, n, s);
    }
}
}  // namespace

void Stack_Blur(uint8_t* bits, int width, int height, int stride, int channels, unsigned radius_x,
                unsigned radius_y) {
    if (!bits || width <= 0 || height <= 0 || (channels != 1 && channels != 3 && channels != 4))
        return;
    unsigned rx = std::min(radius_x, MAX_RADIUS), ry = std::min(radius_y, MAX_RADIUS);
    size_t n = (size_t)width * channels;
    Work_Space& work = Work();
    // The columns pass reads the rows' results from a copy: written back in place, a
    // column's upper samples would be gone before the rows below had used them.
    uint8_t* rows = ry ? Sized(work.rows, n * height) : nullptr;
    if (rx)
        Blur_Rows(bits, width, height, stride, channels, rx, rows, n, work);
    else if (ry)
        for (int y = 0; y < height; ++y)
            std::memcpy(rows + (size_t)y * n, bits + (size_t)y * stride, n);
    if (ry)
        Blur_Columns(rows, n, height, bits, stride, ry, work);
}
