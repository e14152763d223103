// The image decoders on files written here: good files decode to the expected pixels,
// damaged ones (truncated, corrupt, oversized, with offsets outside the file) fail
// cleanly with a code instead of garbage or an exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/images.h"
#include "tests/support/temp_dir.h"

namespace {
// A w x h picture, 3 bytes a pixel, bottom-up: red rising to the right, blue upward.
std::vector<uint8_t> Gradient_Rows(int w, int h, int* stride) {
    *stride = Padded_Row_Size(w, 3);
    // The vector starts zeroed, so the padding at the end of a row stays zero. Comparing whole
    // buffers includes those bytes, so a decoder has to leave the padding at zero too.
    std::vector<uint8_t> rows((size_t)*stride * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by the stride, not by 3 * w, because of the padding. The cast comes
            // first so that the product is worked out in size_t.
            uint8_t* p = &rows[(size_t)y * *stride + 3 * x];
            // The max keeps a picture one row high or one pixel wide from dividing by zero. With h
            // = 8, row 3 gets 3 * 255 / 7 = 109 and row 7 gets the full 255.
            p[0] = (uint8_t)(y * 255 / std::max(1, h - 1));
            p[1] = 60;
            p[2] = (uint8_t)(x * 255 / std::max(1, w - 1));
        }
    return rows;
}

// Closes the file at the end of the scope, which is why the tests open files in small blocks. A
// failed open leaves f null and the destructor then does nothing. Pass it by reference only: two
// copies would close the same FILE twice.
struct Opened {
    FILE* f;
    explicit Opened(const std::string& path) : f(std::fopen(path.c_str(), "rb")) {}
    ~Opened() {
        if (f)
            std::fclose(f);
    }
};

// Keeps the leading part of the file and rewrites it in place. The cast rounds down, so 101 bytes
// at 0.5 leave 50.
void Truncate(const std::string& path, double keep) {
    std::string bytes = Read_Whole_File(path);
    Write_Whole_File(path, bytes.substr(0, (size_t)(bytes.size() * keep)));
}

// Stores the value lowest byte first, as BMP headers do: 1000 (0x3E8) becomes E8 03 00 00. The
// string is not grown, so at + 3 must already lie inside it.
void Write_U32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + i] = (char)(v >> (8 * i));
}
}  // namespace

TEST(Images, PngRoundTripsWithAndWithoutAlpha) {
    Scoped_Work_Dir dir;
    int stride;
    auto rows = Gradient_Rows(16, 8, &stride);
    ASSERT_TRUE(Write_PNG_File("rgb.png", rows.data(), 16, 8, stride, 3));
    IMAGE_INFO info{};
    {
        Opened in("rgb.png");
        // With no output buffer the decoder only reports size and depth, which lets a caller
        // allocate before asking for pixels.
        ASSERT_EQ(Decode_PNG(in.f, &info, nullptr, 0), IMAGE_OK);
    }
    EXPECT_EQ(info.width, 16);
    EXPECT_EQ(info.height, 8);
    EXPECT_EQ(info.bytes_per_pixel, 3);
    std::vector<uint8_t> out((size_t)stride * 8);
    {
        // Opened anew so that the second decode starts from the first byte of the file.
        Opened in("rgb.png");
        ASSERT_EQ(Decode_PNG(in.f, &info, out.data(), stride), IMAGE_OK);
    }
    // Equality of the whole buffer also shows that the bottom-up row order and the blue-green-red
    // byte order survive the trip.
    EXPECT_EQ(out, rows);

    std::vector<uint8_t> rgba(4 * 2 * 1);
    // The second pixel has colour under an alpha of 0. It must come back as 1, 2, 3, which shows
    // that decoding leaves colours unmultiplied.
    uint8_t px[8] = {10, 20, 30, 128, 1, 2, 3, 0};
    std::copy(px, px + 8, rgba.begin());
    ASSERT_TRUE(Write_PNG_File("alpha.png", rgba.data(), 2, 1, 8, 4));
    Opened in("alpha.png");
    std::vector<uint8_t> got(8);
    ASSERT_EQ(Decode_PNG(in.f, &info, got.data(), 8), IMAGE_OK);
    EXPECT_EQ(info.bytes_per_pixel, 4);
    EXPECT_EQ(got, std::vector<uint8_t>(px, px + 8));
    Premultiply_Rows(got.data(), 2, 1, 8);
    // 10 * 128 / 255 is 1280 / 255, which rounds down to 5. The fully transparent pixel drops to
    // 0.
    EXPECT_EQ(got[0], 10 * 128 / 255);
    EXPECT_EQ(got[4], 0);
}

TEST(Images, DamagedFilesFailCleanly) {
    Scoped_Work_Dir dir;
    int stride;
    auto rows = Gradient_Rows(64, 64, &stride);
    ASSERT_TRUE(Write_PNG_File("cut.png", rows.data(), 64, 64, stride, 3));
    ASSERT_TRUE(Write_JPEG_File("cut.jpg", rows.data(), 64, 64, stride, 90, false));
    ASSERT_TRUE(Write_PNG_File("bad.png", rows.data(), 64, 64, stride, 3));
    ASSERT_TRUE(Write_JPEG_File("bad.jpg", rows.data(), 64, 64, stride, 90, false));
    Truncate("cut.png", 0.5);
    Truncate("cut.jpg", 0.5);
    // Damage in the middle of the compressed data: for the PNG any change breaks a
    // checksum; the JPEG gets stray restart markers, which its decoder notices (plain
    // noise in entropy-coded data can decode without complaint).
    for (const char* name : {"bad.png", "bad.jpg"}) {
        std::string bytes = Read_Whole_File(name);
        // Finds where the compressed data begins: the start-of-scan marker in a JPEG, the IDAT
        // chunk in a PNG. Damage placed after it leaves the headers readable, so the failure has
        // to come from the data itself.
        size_t data = bytes.find(std::string(name).find(".jpg") != std::string::npos ? "\xFF\xDA" : "IDAT");
        ASSERT_NE(data, std::string::npos);
        size_t middle = data + (bytes.size() - data) / 2;
        // Overwrites 20 pairs, 40 bytes in all, from halfway between the marker and the end. That
        // needs about 80 bytes after the marker; a much smaller test picture could push the writes
        // past the end of the string.
        for (size_t i = middle; i < middle + 40; i += 2) {
            bytes[i] = (char)0xFF;
            bytes[i + 1] = (char)0xD5;
        }
        Write_Whole_File(name, bytes);
    }
    Write_Whole_File("text.png", "this is not a picture");

    IMAGE_INFO info{};
    std::vector<uint8_t> out((size_t)stride * 64);
    for (const char* name : {"cut.png", "bad.png"}) {
        Opened in(name);
        // A real buffer is passed because the damage lies in the pixel data, which a call for the
        // size alone need not reach.
        EXPECT_EQ(Decode_PNG(in.f, &info, out.data(), stride), IMAGE_CORRUPT) << name;
    }
    {
        Opened in("text.png");
        EXPECT_EQ(Decode_PNG(in.f, &info, nullptr, 0), IMAGE_BAD_SIGNATURE);
    }
    for (const char* name : {"cut.jpg", "bad.jpg"}) {
        Opened in(name);
        // A fresh object for each file, so the empty check below speaks of this decode and not of
        // rows left from the last one.
        IMAGE_ROWS decoded;
        EXPECT_EQ(Decode_JPEG_File(in.f, &decoded), IMAGE_CORRUPT) << name;
        EXPECT_TRUE(decoded.data.empty()) << name;
    }
}

TEST(Images, JpegColourDecodesGreyIsRefusedStrayBytesPass) {
    Scoped_Work_Dir dir;
    int stride;
    auto rows = Gradient_Rows(32, 16, &stride);
    ASSERT_TRUE(Write_JPEG_File("colour.jpg", rows.data(), 32, 16, stride, 95, false));
    ASSERT_TRUE(Write_JPEG_File("grey.jpg", rows.data(), 32, 16, stride, 95, true));
    IMAGE_ROWS decoded;
    {
        Opened in("colour.jpg");
        ASSERT_EQ(Decode_JPEG_File(in.f, &decoded), IMAGE_OK);
    }
    EXPECT_EQ(decoded.width, 32);
    EXPECT_EQ(decoded.height, 16);
    // Bottom-up blue-green-red: the last row in memory is the picture's top (blue 255 there).
    const uint8_t* top_right = &decoded.data[(size_t)15 * decoded.stride + 3 * 31];
    // JPEG is lossy, so the corner values may stray by up to 12 from the gradient's 255.
    EXPECT_NEAR(top_right[0], 255, 12);
    EXPECT_NEAR(top_right[2], 255, 12);
    const uint8_t* bottom_left = &decoded.data[0];
    EXPECT_NEAR(bottom_left[0], 0, 12);
    EXPECT_NEAR(bottom_left[2], 0, 12);
    {
        Opened in("grey.jpg");
        EXPECT_EQ(Decode_JPEG_File(in.f, &decoded), IMAGE_UNSUPPORTED);
    }
    // Extraneous bytes before a marker are only a warning worth ignoring.
    std::string bytes = Read_Whole_File("colour.jpg");
    size_t sos = bytes.find("\xFF\xDA");
    ASSERT_NE(sos, std::string::npos);
    // Goes in directly before the scan marker. None of the three bytes is FF, so they cannot be
    // taken for the start of a marker themselves.
    bytes.insert(sos, "\x01\x02\x03", 3);
    EXPECT_EQ(Decode_JPEG_Memory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &decoded), IMAGE_OK);
}

TEST(Images, BmpSizesDepthsAndOffsets) {
    Scoped_Work_Dir dir;
    // The limit is 2048 on each side: 2049 fails as a width and as a height, while 2048 x 2048
    // passes. The pictures 3 pixels wide have 9 bytes of colour a row, so they also exercise row
    // padding.
    struct Case {
        const char* name;
        int width, height, bits;
        IMAGE_RESULT expected;
    } cases[] = {
        {"w2049.bmp", 2049, 2, 24, IMAGE_TOO_LARGE},
        {"h2049.bmp", 2, 2049, 24, IMAGE_TOO_LARGE},
        {"big16.bmp", 2048, 2048, 16, IMAGE_OK},
        {"small24.bmp", 3, 5, 24, IMAGE_OK},
        {"small32.bmp", 3, 5, 32, IMAGE_OK},
    };
    for (const Case& c : cases) {
        int stride;
        auto rows = Gradient_Rows(c.width, c.height, &stride);
        ASSERT_TRUE(Write_BMP_File(c.name, rows.data(), c.width, c.height, stride, c.bits));
        Opened in(c.name);
        IMAGE_ROWS decoded;
        EXPECT_EQ(Read_BMP(in.f, &decoded), c.expected) << c.name;
        // 24 and 32 bits lose nothing and must match byte for byte. The 32-bit file also comes
        // back as rows of 3 bytes a pixel, or the buffers would differ in size.
        if (c.expected == IMAGE_OK && c.bits != 16) {
            EXPECT_EQ(decoded.data, rows) << c.name;
        } else if (c.expected == IMAGE_OK) {
            // 5 bits a channel: within 8 of the original.
            EXPECT_NEAR(decoded.data[(size_t)100 * decoded.stride + 3 * 2047 + 2], 255, 8);
        }
    }
    int stride;
    auto rows = Gradient_Rows(4, 4, &stride);
    ASSERT_TRUE(Write_BMP_File("ok.bmp", rows.data(), 4, 4, stride, 24));
    std::string good = Read_Whole_File("ok.bmp");
    // The positions are header fields: 10 is the offset of the pixels, 22 the height, 28 the bits
    // per pixel and 30 the compression. 0xFFFFFFFC is -4 as a signed height, which the reader
    // refuses as too large instead of reading the picture top-down.
    struct Damage {
        const char* name;
        size_t at;
        uint32_t value;
        IMAGE_RESULT expected;
    } damages[] = {
        {"offset_past_end.bmp", 10, 1000, IMAGE_CORRUPT},
        {"offset_in_header.bmp", 10, 4, IMAGE_CORRUPT},
        {"eight_bit.bmp", 28, 8, IMAGE_UNSUPPORTED},
        {"negative_height.bmp", 22, 0xFFFFFFFCu, IMAGE_TOO_LARGE},
        {"rle.bmp", 30, 1, IMAGE_UNSUPPORTED},
    };
    for (const Damage& d : damages) {
        // Each case damages its own copy, so the faults do not add up.
        std::string bytes = good;
        // The depth field is two bytes wide. A four-byte write here would run on into the
        // compression field at 30.
        if (d.at == 28)
            bytes[28] = (char)d.value;
        else
            Write_U32(bytes, d.at, d.value);
        Write_Whole_File(d.name, bytes);
        Opened in(d.name);
        IMAGE_ROWS decoded;
        EXPECT_EQ(Read_BMP(in.f, &decoded), d.expected) << d.name;
    }
    // The first file keeps its headers but lacks the last 5 pixel bytes; the second ends inside
    // the headers, after 20 bytes.
    Write_Whole_File("short.bmp", good.substr(0, good.size() - 5));
    Write_Whole_File("stub.bmp", good.substr(0, 20));
    for (const char* name : {"short.bmp", "stub.bmp"}) {
        Opened in(name);
        IMAGE_ROWS decoded;
        EXPECT_EQ(Read_BMP(in.f, &decoded), IMAGE_CORRUPT) << name;
    }
}
