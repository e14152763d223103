// The stack blur of 8-bit pixels. Each sample becomes the triangle-weighted sum of its
// neighbours within the radius (weights 1, 2, .., r + 1, .., 2, 1; the outermost pixel
// repeats past the edges), scaled by the classic 8-bit stack blur's multiply-and-shift
// pair for the radius and kept as a byte. Rows are blurred first, then the columns of the
// rows' 8-bit results. Small radii run as fixed weights over whole rows; larger ones as
// running sums.
#pragma once
#include <cstdint>

// channels: interleaved samples per pixel (1, 3 or 4), each blurred alike; the bytes past
// width * channels in a row are left alone. A radius of 0 leaves that direction alone,
// radii above 254 count as 254.
void Stack_Blur(uint8_t* bits, int width, int height, int stride, int channels, unsigned radius_x,
                unsigned radius_y);
