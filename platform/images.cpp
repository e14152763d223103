// The image decoders and writers. libpng and libjpeg report errors by jumping back to
// the decoder (their defaults print and, for libjpeg, exit); every state a jump must
// see lives in a record made before the jump point.
#include "platform/images.h"

#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace {
// Beyond this a picture is taken as damaged rather than allocated.
constexpr int MAX_DECODED_SIDE = 16384;
// Tighter than the side limit: 16384 x 4096 just fits, while 16384 x 16384 passes on each side but
// has four times too many pixels.
constexpr long long MAX_DECODED_PIXELS = 64LL * 1024 * 1024;

// The long long parameters hold the unsigned 32-bit sizes of a PNG or JPEG header without turning
// them negative, and the product is only formed once both sides are known to be small.
bool Size_Is_Sane(long long width, long long height) {
    return width >= 1 && height >= 1 && width <= MAX_DECODED_SIDE && height <= MAX_DECODED_SIDE &&
           width * height <= MAX_DECODED_PIXELS;
}

// Largest single buffer Allocate_Bytes will grant, not a running total; 0 means no limit.
size_t allocation_limit = 0;

// A picture's buffer, zeroed; false when the memory cannot be had (a large picture on a
// machine short of memory), which fails the load rather than ending the program.
bool Allocate_Bytes(std::vector<uint8_t>& buffer, size_t bytes) {
    if (allocation_limit != 0 && bytes > allocation_limit)
        return false;
    try {
        buffer.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        buffer.clear();
        return false;
    }
    return true;
}

// ---- PNG --------------------------------------------------------------------------

struct PNG_STATE {
    // The record lives on the heap because plain locals changed after setjmp have no reliable
    // value once longjmp returns.
    jmp_buf jump;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Kept here rather than as a local of Decode_PNG, so that a jump out of libpng cannot skip its
    // destructor; the record frees it on return.
    std::vector<png_bytep> row_pointers;
};

// libpng requires that its error handler never returns. The pointer fetched is the record passed
// to png_create_read_struct.
void Png_Error(png_structp png, png_const_charp) {
    auto* state = static_cast<PNG_STATE*>(png_get_error_ptr(png));
    longjmp(state->jump, 1);
}

// Warnings do not stop or fail a PNG load, unlike the JPEG ones counted below.
void Png_Warning(png_structp, png_const_charp) {}

// ---- JPEG -------------------------------------------------------------------------

struct JPEG_ERROR {
    // Must stay the first member: libjpeg only knows the address of the manager, and the handlers
    // cast that address back to the whole JPEG_ERROR.
    jpeg_error_mgr manager;
    jmp_buf jump;
    int damage_warnings = 0;
};

// libjpeg does not expect this to return either; the jump lands in Decode_JPEG_From, which
// destroys the decompressor.
void Jpeg_Error_Exit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JPEG_ERROR*>(cinfo->err);
    longjmp(err->jump, 1);
}

// A truncated file "decodes" padded with grey and corrupt data decodes as garbage, both
// with only a warning: those count as damage. Stray bytes between markers are harmless.
void Jpeg_Emit_Message(j_common_ptr cinfo, int level) {
    // Negative levels are warnings, the others trace messages. The count is judged at the end of
    // Decode_JPEG, once the whole picture has been read.
    auto* err = reinterpret_cast<JPEG_ERROR*>(cinfo->err);
    if (level < 0 && err->manager.msg_code != JWRN_EXTRANEOUS_DATA)
        ++err->damage_warnings;
}

struct JPEG_STATE {
    jpeg_decompress_struct cinfo;
    JPEG_ERROR error;
    std::vector<uint8_t> line;
};

// Expects Decode_JPEG_From to have set the error handlers, the jump point and the data source.
// Each return here destroys the decompressor itself; a fatal libjpeg error leaves through the jump
// instead.
IMAGE_RESULT Decode_JPEG(JPEG_STATE& s, IMAGE_ROWS* out) {
    jpeg_read_header(&s.cinfo, TRUE);
    int components = s.cinfo.num_components;
    // Only three and four components are decoded; single-component greyscale is refused.
    if (components == 1 || (components != 3 && components != 4)) {
        jpeg_destroy_decompress(&s.cinfo);
        return IMAGE_UNSUPPORTED;
    }
    if (!Size_Is_Sane(s.cinfo.image_width, s.cinfo.image_height)) {
        jpeg_destroy_decompress(&s.cinfo);
        return IMAGE_TOO_LARGE;
    }
    bool cmyk = components == 4;
    // Three components come out directly in the blue, green, red order of the rows. libjpeg does
    // not turn CMYK into RGB, so four components are fetched raw and converted below.
    s.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&s.cinfo);
    int width = (int)s.cinfo.output_width;
    int height = (int)s.cinfo.output_height;
    out->width = width;
    out->height = height;
    out->bytes_per_pixel = 3;
    out->stride = Padded_Row_Size(width, 3);
    if (!Allocate_Bytes(out->data, (size_t)out->stride * height) ||
        !Allocate_Bytes(s.line, (size_t)width * (cmyk ? 4 : 3))) {
        out->data.clear();
        jpeg_destroy_decompress(&s.cinfo);
        return IMAGE_NO_MEMORY;
    }
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        int y = (int)s.cinfo.output_scanline;
        JSAMPROW row = s.line.data();
        if (jpeg_read_scanlines(&s.cinfo, &row, 1) != 1)
            break;
        // The first decoded line is the last row of the bitmap.
        uint8_t* dst = out->data.data() + (size_t)(height - 1 - y) * out->stride;
        if (cmyk) {
            const uint8_t* p = s.line.data();
            for (int x = 0; x < width; ++x, p += 4) {
                // The samples are taken as inverted, 255 meaning no ink, so a product gives the
                // colour: 200 with black sample 128 gives 200 * 128 / 255 = 100.
                dst[3 * x + 2] = (uint8_t)(p[0] * p[3] / 255);
                dst[3 * x + 1] = (uint8_t)(p[1] * p[3] / 255);
                dst[3 * x + 0] = (uint8_t)(p[2] * p[3] / 255);
            }
        } else {
            std::memcpy(dst, s.line.data(), (size_t)width * 3);
        }
    }
    jpeg_finish_decompress(&s.cinfo);
    jpeg_destroy_decompress(&s.cinfo);
    // Checked only after finishing, so that a warning raised near the end counts too. The pixels
    // are dropped, and a damaged picture is not handed out half right.
    if (s.error.damage_warnings > 0) {
        out->data.clear();
        return IMAGE_CORRUPT;
    }
    return IMAGE_OK;
}

IMAGE_RESULT Decode_JPEG_From(FILE* file, const uint8_t* data, size_t size, IMAGE_ROWS* out) {
    // One of the two sources is enough; if both are given the file is used.
    if (!out || (!file && !data))
        return IMAGE_CORRUPT;
    auto s = std::make_unique<JPEG_STATE>();
    // jpeg_std_error fills in the whole manager, so the two handlers must be replaced after it.
    // All this precedes jpeg_create_decompress, which can itself report an error.
    s->cinfo.err = jpeg_std_error(&s->error.manager);
    s->error.manager.error_exit = Jpeg_Error_Exit;
    s->error.manager.emit_message = Jpeg_Emit_Message;
    // setjmp returns 0 on the way in and 1 after a jump. make_unique has zeroed the record, so the
    // destroy call is valid even if creation failed early.
    if (setjmp(s->error.jump)) {
        jpeg_destroy_decompress(&s->cinfo);
        out->data.clear();
        return IMAGE_CORRUPT;
    }
    jpeg_create_decompress(&s->cinfo);
    if (file)
        jpeg_stdio_src(&s->cinfo, file);
    else
        jpeg_mem_src(&s->cinfo, data, (unsigned long)size);
    return Decode_JPEG(*s, out);
}

// ---- BMP --------------------------------------------------------------------------

uint32_t Read_U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
// Assembled byte by byte, lowest first, so the result does not depend on the byte order or
// alignment rules of the machine: 0x28 0x01 gives 0x0128.
uint16_t Read_U16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

// Scales a masked channel to 0..255.
uint8_t Masked_Channel(uint32_t pixel, uint32_t mask) {
    // An empty mask has no lowest set bit, and the search below would not find an end.
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    uint32_t max = mask >> shift;
    // Adding max / 2 rounds to nearest. For mask 0x03E0 the shift is 5 and max is 31, so a channel
    // of 16 gives (4080 + 15) / 31 = 132, and 31 gives 255.
    return (uint8_t)((((pixel & mask) >> shift) * 255 + max / 2) / max);
}

void Write_U32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = (uint8_t)(v >> (8 * i));
}
}  // namespace

// With rows null only info is filled in, which lets a caller size its buffer first. Reading starts
// at the current file position, so the file must be wound back before a second call.
IMAGE_RESULT Decode_PNG(FILE* file, IMAGE_INFO* info, uint8_t* rows, int stride) {
    if (!file || !info)
        return IMAGE_CORRUPT;
    // Read by hand to tell a file that is not a PNG from a damaged one; png_set_sig_bytes then
    // tells libpng that these 8 bytes are gone.
    uint8_t signature[8];
    if (std::fread(signature, 1, 8, file) != 8 || png_sig_cmp(signature, 0, 8))
        return IMAGE_BAD_SIGNATURE;
    auto s = std::make_unique<PNG_STATE>();
    s->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, s.get(), Png_Error, Png_Warning);
    if (!s->png)
        return IMAGE_NO_DECODER;
    s->info = png_create_info_struct(s->png);
    if (!s->info) {
        png_destroy_read_struct(&s->png, nullptr, nullptr);
        return IMAGE_NO_DECODER;
    }
    // Errors in the libpng calls below come back here. s was set before this point and is not
    // changed afterwards, so it is still valid after the jump.
    if (setjmp(s->jump)) {
        png_destroy_read_struct(&s->png, &s->info, nullptr);
        return IMAGE_CORRUPT;
    }
    png_init_io(s->png, file);
    png_set_sig_bytes(s->png, 8);
    png_read_info(s->png, s->info);
    png_uint_32 width = png_get_image_width(s->png, s->info);
    png_uint_32 height = png_get_image_height(s->png, s->info);
    // Tested before the sizes are narrowed to int and before anything is allocated from them.
    if (!Size_Is_Sane(width, height)) {
        png_destroy_read_struct(&s->png, &s->info, nullptr);
        return IMAGE_TOO_LARGE;
    }
    int colour_type = png_get_color_type(s->png, s->info);
    int depth = png_get_bit_depth(s->png, s->info);
    // These requests bring each kind of PNG to 8-bit colour with or without alpha: a palette
    // picture becomes 3 bytes a pixel, or 4 if it has a tRNS chunk. They must all precede
    // png_read_update_info.
    if (depth == 16)
        png_set_strip_16(s->png);
    if (colour_type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(s->png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(s->png);
    if (png_get_valid(s->png, s->info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(s->png);
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(s->png);
    png_set_bgr(s->png);
    double file_gamma = 0;
    // Corrected only if the file states its gamma. The common value 0.45455 times 2.2 is about 1,
    // so such a picture hardly changes.
    if (png_get_gAMA(s->png, s->info, &file_gamma))
        png_set_gamma(s->png, 2.2, file_gamma);
    // Makes libpng work out the row layout after the conversions; the channel count and row size
    // read below would otherwise describe the stored form.
    png_read_update_info(s->png, s->info);
    info->width = (int)width;
    info->height = (int)height;
    info->bytes_per_pixel = png_get_channels(s->png, s->info);
    info->row_bytes = (int)png_get_rowbytes(s->png, s->info);
    if (info->bytes_per_pixel != 3 && info->bytes_per_pixel != 4) {
        png_destroy_read_struct(&s->png, &s->info, nullptr);
        return IMAGE_UNSUPPORTED;
    }
    if (!rows) {
        png_destroy_read_struct(&s->png, &s->info, nullptr);
        return IMAGE_OK;
    }
    // With a shorter stride each row would run into its neighbour and the last one past the
    // buffer.
    if (stride < info->row_bytes) {
        png_destroy_read_struct(&s->png, &s->info, nullptr);
        return IMAGE_CORRUPT;
    }
    // Rows are stored bottom up: with height 3 and stride 100, the top line goes to offset 200 and
    // the last to 0. The full table is needed because an interlaced picture is read in several
    // passes over all rows.
    s->row_pointers.resize(height);
    for (png_uint_32 i = 0; i < height; ++i)
        s->row_pointers[i] = rows + (size_t)(height - 1 - i) * stride;
    png_read_image(s->png, s->row_pointers.data());
    // Reads the chunks after the pixels, so damage there still fails the load, although rows has
    // already been written by then.
    png_read_end(s->png, nullptr);
    png_destroy_read_struct(&s->png, &s->info, nullptr);
    return IMAGE_OK;
}

IMAGE_RESULT Decode_JPEG_File(FILE* file, IMAGE_ROWS* out) { return Decode_JPEG_From(file, nullptr, 0, out); }

// The bytes are read in place during decoding and must stay valid until this returns.
IMAGE_RESULT Decode_JPEG_Memory(const uint8_t* data, size_t size, IMAGE_ROWS* out) {
    return Decode_JPEG_From(nullptr, data, size, out);
}

IMAGE_RESULT Read_BMP(FILE* file, IMAGE_ROWS* out) {
    if (!file || !out)
        return IMAGE_CORRUPT;
    out->data.clear();
    // Room for the file header, a 40-byte info header and three 4-byte masks. The masks are read
    // only when the bitmap uses them.
    uint8_t header[14 + 52];
    if (std::fread(header, 1, 14 + 40, file) != 14 + 40)
        return IMAGE_CORRUPT;
    if (header[0] != 'B' || header[1] != 'M')
        return IMAGE_BAD_SIGNATURE;
    const uint8_t* ih = header + 14;
    uint32_t offset = Read_U32(header + 10);
    uint32_t header_size = Read_U32(ih);
    int32_t width = (int32_t)Read_U32(ih + 4);
    int32_t height = (int32_t)Read_U32(ih + 8);
    int bits = Read_U16(ih + 14);
    uint32_t compression = Read_U32(ih + 16);
    if (header_size < 40)
        return IMAGE_CORRUPT;
    if (bits < 16 || (bits != 16 && bits != 24 && bits != 32))
        return IMAGE_UNSUPPORTED;
    // Height is read as signed, so a top-down bitmap, which stores it negative, is refused here
    // too.
    if (width < 1 || height < 1 || width > BMP_MAX_SIDE || height > BMP_MAX_SIDE)
        return IMAGE_TOO_LARGE;
    // Masks: 5-5-5 for plain 16-bit, 8-8-8 for plain 32-bit; bit fields follow a
    // 40-byte header or sit inside a longer one at the same place.
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bits == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0xFF00;
        masks[2] = 0xFF;
    }
    // Compression 3 means the masks are in the file and replace the defaults. Together with 24
    // bits it falls through to the refusal below, as does every other non-zero value.
    if (compression == 3 && bits != 24) {
        if (std::fread(header + 14 + 40, 1, 12, file) != 12)
            return IMAGE_CORRUPT;
        for (int i = 0; i < 3; ++i)
            masks[i] = Read_U32(ih + 40 + 4 * i);
    } else if (compression != 0) {
        return IMAGE_UNSUPPORTED;
    }
    // Rows are padded to a multiple of 4 bytes: width 5 at 24 bits is 15 bytes, stored as 16.
    int source_stride = (width * (bits / 8) + 3) & ~3;
    long long block = (long long)source_stride * height;
    // The size the header claims is compared with the real file length before any allocation, so a
    // tiny file claiming a huge picture costs no memory. The sum is done in 64 bits and cannot
    // wrap.
    if (std::fseek(file, 0, SEEK_END) != 0)
        return IMAGE_CORRUPT;
    long file_size = std::ftell(file);
    if (offset < 14 + 40 || file_size < 0 || (long long)offset + block > file_size)
        return IMAGE_CORRUPT;
    std::vector<uint8_t> source;
    if (!Allocate_Bytes(source, (size_t)block))
        return IMAGE_NO_MEMORY;
    // Seeking to the stated offset skips whatever lies between the headers and the pixels.
    if (std::fseek(file, (long)offset, SEEK_SET) != 0 ||
        std::fread(source.data(), 1, source.size(), file) != source.size())
        return IMAGE_CORRUPT;
    out->width = width;
    out->height = height;
    out->bytes_per_pixel = 3;
    out->stride = Padded_Row_Size(width, 3);
    if (bits == 24) {
        // A 24-bit file already has the byte order and bottom-up rows wanted, so the buffer is
        // handed over as it is. This relies on Padded_Row_Size(width, 3) being equal to
        // source_stride.
        out->data = std::move(source);
        return IMAGE_OK;
    }
    if (!Allocate_Bytes(out->data, (size_t)out->stride * height))
        return IMAGE_NO_MEMORY;
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = source.data() + (size_t)y * source_stride;
        uint8_t* d = out->data.data() + (size_t)y * out->stride;
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = bits == 16 ? Read_U16(s + 2 * x) : Read_U32(s + 4 * x);
            d[3 * x + 2] = Masked_Channel(pixel, masks[0]);
            d[3 * x + 1] = Masked_Channel(pixel, masks[1]);
            d[3 * x + 0] = Masked_Channel(pixel, masks[2]);
        }
    }
    return IMAGE_OK;
}

// Works in place on 4-byte pixels and rounds down: colour 200 with alpha 128 becomes 100. Run it
// once per picture, since a second pass would darken it again.
void Premultiply_Rows(uint8_t* rows, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        uint8_t* p = rows + (size_t)y * stride;
        for (int x = 0; x < width; ++x, p += 4)
            for (int c = 0; c < 3; ++c)
                p[c] = (uint8_t)(p[c] * p[3] / 255);
    }
}

bool Write_PNG_File(const char* path, const uint8_t* rows, int width, int height, int stride,
                    int bytes_per_pixel) {
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Without an info record the test stops before setjmp, as png may be null then. Later libpng
    // errors return to this same branch, which releases the structures and closes the file.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8,
                 bytes_per_pixel == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    // The rows are stored bottom up and PNG wants the top line first, so the loop runs backwards.
    for (int y = height - 1; y >= 0; --y)
        png_write_row(png, rows + (size_t)y * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only at the close, so a failure there makes the whole write
    // fail.
    return std::fclose(f) == 0;
}

bool Write_JPEG_File(const char* path, const uint8_t* rows, int width, int height, int stride,
                     int quality, bool greyscale) {
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = (JDIMENSION)width;
    cinfo.image_height = (JDIMENSION)height;
    // The input format has to be set before jpeg_set_defaults, which derives its settings from the
    // colour space; the quality comes after, or the defaults would replace it.
    cinfo.input_components = greyscale ? 1 : 3;
    cinfo.in_color_space = greyscale ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> grey((size_t)width);
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* src = rows + (size_t)y * stride;
        // The cast is only there because libjpeg takes a non-const row; the compressor reads it
        // and does not write to it.
        JSAMPROW row = const_cast<uint8_t*>(src);
        if (greyscale) {
            // The input has 3 bytes a pixel in this mode too. Grey is the plain average of the
            // channels: 30, 60 and 90 give 60.
            for (int x = 0; x < width; ++x)
                grey[x] = (uint8_t)((src[3 * x] + src[3 * x + 1] + src[3 * x + 2]) / 3);
            row = grey.data();
        }
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

// bits_per_pixel describes the file only; the rows passed in are always 3 bytes a pixel, bottom
// up, which is also the order of the file.
bool Write_BMP_File(const char* path, const uint8_t* rows, int width, int height, int stride,
                    int bits_per_pixel) {
    if (bits_per_pixel != 16 && bits_per_pixel != 24 && bits_per_pixel != 32)
        return false;
    int out_stride = (width * (bits_per_pixel / 8) + 3) & ~3;
    // The whole file is built in memory, zeroed first, so row padding and the header fields not
    // set below, compression among them, are 0.
    std::vector<uint8_t> file(54 + (size_t)out_stride * height, 0);
    file[0] = 'B';
    file[1] = 'M';
    Write_U32(&file[2], (uint32_t)file.size());
    Write_U32(&file[10], 54);
    Write_U32(&file[14], 40);
    Write_U32(&file[18], (uint32_t)width);
    Write_U32(&file[22], (uint32_t)height);
    file[26] = 1;
    file[28] = (uint8_t)bits_per_pixel;
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = rows + (size_t)y * stride;
        uint8_t* d = &file[54 + (size_t)y * out_stride];
        for (int x = 0; x < width; ++x) {
            uint8_t b = s[3 * x], g = s[3 * x + 1], r = s[3 * x + 2];
            if (bits_per_pixel == 24) {
                d[3 * x] = b;
                d[3 * x + 1] = g;
                d[3 * x + 2] = r;
            } else if (bits_per_pixel == 32) {
                d[4 * x] = b;
                d[4 * x + 1] = g;
                d[4 * x + 2] = r;
                d[4 * x + 3] = 255;
            } else {
                // Keeps the top 5 bits of each channel, in the 5-5-5 layout Read_BMP assumes for
                // plain 16-bit files: red 255, green 128, blue 8 give 31, 16 and 1, packed as
                // 0x7E01.
                uint16_t v = (uint16_t)(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
                d[2 * x] = (uint8_t)v;
                d[2 * x + 1] = (uint8_t)(v >> 8);
            }
        }
    }
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // The close comes first in the expression so that it also happens after a short write.
    return (std::fclose(f) == 0) && ok;
}

// Applies to every later Allocate_Bytes call until changed, and 0 lifts it. PNG rows are not
// affected, since their buffer belongs to the caller.
void Set_Image_Allocation_Limit(size_t bytes) {
    allocation_limit = bytes;
}
