/*
 * Turns colours into luminances and compares them, either for a single colour or for the median of
 * a bitmap area. Both ways go through Relative_Luminance, so their results can be passed together
 * to Contrast_Ratio.
 */
#include "tests/support/contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

double Relative_Luminance(double red, double green, double blue) {
    auto channel = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue);
}

double Colour_Luminance(COLORREF colour) {
    return Relative_Luminance(Get_Red_Value(colour), Get_Green_Value(colour), Get_Blue_Value(colour));
}

// The order of the arguments doesn't matter. White on black gives 1.05 / 0.05 = 21.
double Contrast_Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double Median_Luminance(BITMAP_HANDLE bitmap, const RECT& r) {
    BITMAP_PIXELS p;
    if (!Get_Bitmap_Pixels(bitmap, &p))
        return -1;
    std::vector<double> values;
    for (int y = std::max(0, (int)r.top); y < std::min(p.height, (int)r.bottom); ++y)
        for (int x = std::max(0, (int)r.left); x < std::min(p.width, (int)r.right); ++x) {
            const uint8_t* px = p.bits + (size_t)y * p.stride + (size_t)x * p.bytes_per_pixel;
            // The pixel bytes are in the order blue, green, red.
            values.push_back(Relative_Luminance(px[2], px[1], px[0]));
        }
    if (values.empty())
        return -1;
    // Only the middle element needs its sorted place; of four values the third smallest is
    // returned.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
