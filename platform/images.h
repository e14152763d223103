// Image file decoding: PNG through libpng, JPEG through libjpeg, BMP by our own reader.
// Decoded pixels come out as the game's bitmaps keep them: rows bottom-up (the first row
// in memory is the picture's last), blue, green, red (and alpha) bytes. A damaged,
// truncated or oversized file fails with a code; nothing here logs or exits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

enum IMAGE_RESULT {
    IMAGE_OK = 0,
    IMAGE_BAD_SIGNATURE,      // not a file of the expected format
    IMAGE_NO_DECODER,         // the library's decoder records could not be made
    IMAGE_CORRUPT,            // a decoder error, a damaged or truncated file
    IMAGE_UNSUPPORTED,        // a kind of image the game does not draw (greyscale JPEG, 8-bit BMP)
    IMAGE_TOO_LARGE,          // beyond the size limits
    IMAGE_NO_MEMORY,          // the picture's buffers could not be allocated
};

struct IMAGE_INFO {
    int width;
    int height;
    int bytes_per_pixel;      // 3 or 4
    int row_bytes;            // bytes of one unpadded row
};

struct IMAGE_ROWS {
    std::vector<uint8_t> data;
    int width = 0;
    int height = 0;
    int bytes_per_pixel = 3;
    int stride = 0;           // row size, a multiple of 4
};

// Rows of width pixels, bytes_per_pixel each, padded to a multiple of 4 bytes.
inline int Padded_Row_Size(int width, int bytes_per_pixel) {
    return (width * bytes_per_pixel + 3) & ~3;
}

// PNG: 16-bit samples stripped, palettes and low depths expanded, grey made colour,
// transparency made alpha, blue-green-red order, a stored gamma corrected to 2.2.
// With rows null only the header is read into info; otherwise the picture is written
// bottom-up into rows with the given stride (at least info->row_bytes).
IMAGE_RESULT Decode_PNG(FILE* file, IMAGE_INFO* info, uint8_t* rows, int stride);

// JPEG from a file or from memory: colour and Adobe CMYK/YCCK pictures become 3-byte
// rows; greyscale pictures are refused. A premature end or corrupt data counts as a
// failure even where libjpeg only warns; extraneous bytes between markers do not.
IMAGE_RESULT Decode_JPEG_File(FILE* file, IMAGE_ROWS* out);
IMAGE_RESULT Decode_JPEG_Memory(const uint8_t* data, size_t size, IMAGE_ROWS* out);

// BMP: 16-, 24- and 32-bit pictures of 1..2048 by 1..2048 pixels whose pixel block lies
// inside the file; the result is 3-byte rows.
constexpr int BMP_MAX_SIDE = 2048;
IMAGE_RESULT Read_BMP(FILE* file, IMAGE_ROWS* out);

// For tests: a decoded picture's buffer above this many bytes is refused as on a machine
// short of memory (0, the default: only a failed allocation is).
void Set_Image_Allocation_Limit(size_t bytes);

// Colour bytes of 4-byte pixels multiplied by their alpha (value x alpha / 255).
void Premultiply_Rows(uint8_t* rows, int width, int height, int stride);

// Writers, for tools and tests: rows bottom-up as above.
bool Write_PNG_File(const char* path, const uint8_t* rows, int width, int height, int stride,
                    int bytes_per_pixel);
bool Write_JPEG_File(const char* path, const uint8_t* rows, int width, int height, int stride,
                     int quality, bool greyscale);
bool Write_BMP_File(const char* path, const uint8_t* rows, int width, int height, int stride,
                    int bits_per_pixel);
