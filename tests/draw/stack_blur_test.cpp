// The row-at-a-time blur against the one-pixel-at-a-time stack blur of the drawing
// library, byte for byte: every channel count, direct and running radii in both
// directions, images narrower or shorter than the radius, padded rows, and saturated
// pixels where the scaled sum overshoots a byte.
#include <gtest/gtest.h>

#include <agg_renderer_base.h>
#include <agg_blur.h>
#include <agg_pixfmt_gray.h>
#include <agg_pixfmt_rgb.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rendering_buffer.h>

#include <random>
#include <vector>

#include "draw/stack_blur.h"

namespace {
// Blurs in place through the AGG pixel format that suits the channel count. Any count other than 1
// or 3 is taken as four premultiplied channels, so callers must pass only 1, 3 or 4.
void Reference_Blur(uint8_t* bits, int width, int height, int stride, int channels, unsigned rx, unsigned ry) {
    agg::rendering_buffer buffer(bits, (unsigned)width, (unsigned)height, stride);
    if (channels == 1) {
        agg::pixfmt_gray8 pixels(buffer);
        agg::stack_blur_gray8(pixels, rx, ry);
    } else if (channels == 3) {
        agg::pixfmt_bgr24 pixels(buffer);
        agg::stack_blur_rgb24(pixels, rx, ry);
    } else {
        agg::pixfmt_bgra32_pre pixels(buffer);
        agg::stack_blur_rgba32(pixels, rx, ry);
    }
}

enum Fill { NOISE, BLOCKS, WHITE, SPARSE };

// Fills the padding bytes as well as the pixels, so comparing whole buffers also catches a blur
// that writes past the end of a row. The same seed gives the same image, which makes a failure
// repeatable.
std::vector<uint8_t> Make_Image(int stride, int height, Fill fill, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> image((size_t)stride * height);
    for (size_t i = 0; i < image.size(); ++i) {
        switch (fill) {
        case NOISE: image[i] = (uint8_t)gen(); break;
        // Runs of 7 bytes alternate, and the pattern flips every 5 rows. With a stride of 37, byte
        // 185 starts row 5: 26 + 1 is odd, so it is 255.
        case BLOCKS: image[i] = ((i / 7 + i / (size_t)stride / 5) % 2) ? 255 : 0; break;
        case WHITE: image[i] = 255; break;
        case SPARSE: image[i] = gen() % 23 == 0 ? (uint8_t)gen() : 0; break;
        }
    }
    return image;
}
}  // namespace

TEST(StackBlur, MatchesTheDrawingLibrarysStackBlurByteForByte) {
    // A radius of 0 leaves that direction unblurred, and 400 goes beyond the 254 at which AGG caps
    // its radius.
    struct Case {
        int width, height, filler;
        unsigned rx, ry;
    } cases[] = {
        {37, 23, 0, 1, 1},    {37, 23, 3, 3, 3},     {64, 40, 0, 2, 4},    {29, 31, 1, 4, 2},
        {50, 20, 0, 5, 1},    {20, 50, 2, 1, 7},     {41, 33, 0, 9, 12},   {13, 9, 0, 6, 6},
        {40, 30, 0, 0, 3},    {40, 30, 0, 3, 0},     {40, 30, 0, 0, 11},   {40, 30, 0, 11, 0},
        {1, 1, 0, 3, 3},      {1, 17, 0, 2, 5},      {17, 1, 0, 5, 2},     {3, 2, 0, 4, 4},
        {5, 4, 1, 17, 17},    {300, 12, 0, 254, 3},  {12, 300, 0, 3, 254}, {9, 9, 0, 400, 400},
        {362, 235, 2, 1, 1},  {362, 235, 0, 3, 3},
    };
    const int channel_counts[] = {1, 3, 4};
    const Fill fills[] = {NOISE, BLOCKS, WHITE, SPARSE};
    unsigned seed = 1;
    for (const Case& c : cases)
        for (int channels : channel_counts)
            for (Fill fill : fills) {
                int stride = c.width * channels + c.filler;
                // Each combination takes a new seed, and both blurs start from identical copies
                // because the copy is made before either runs.
                std::vector<uint8_t> expected = Make_Image(stride, c.height, fill, seed++);
                std::vector<uint8_t> actual = expected;
                Reference_Blur(expected.data(), c.width, c.height, stride, channels, c.rx, c.ry);
                Stack_Blur(actual.data(), c.width, c.height, stride, channels, c.rx, c.ry);
                ASSERT_EQ(expected, actual) << c.width << "x" << c.height << " +" << c.filler << " radii " << c.rx
                                            << "," << c.ry << " channels " << channels << " fill " << fill;
            }
}

// Each call has one bad argument and is otherwise usable, so a refusal can be traced to that
// argument. For the null image the test can only show that the call returns.
TEST(StackBlur, RefusesWhatItCannotBlur) {
    std::vector<uint8_t> image = Make_Image(8, 4, NOISE, 3), before = image;
    Stack_Blur(image.data(), 4, 4, 8, 2, 2, 2);   // two channels a pixel
    Stack_Blur(image.data(), 0, 4, 8, 1, 2, 2);
    Stack_Blur(image.data(), 4, 0, 8, 1, 2, 2);
    Stack_Blur(nullptr, 4, 4, 8, 1, 2, 2);
    EXPECT_EQ(before, image);
}
