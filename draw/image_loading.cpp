// Loading image files into cache entries: the format by the name's extension, the
// decoders of the platform, the tint, kept rows and the one-time stretch of backgrounds.
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "league/log.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/images.h"

// Fills a cache entry from an image name. Load_File_Into_Bitmap_Cache splits the name into file
// and flags, picks a decoder by extension and hands over to the JPEG, PNG or BMP path, which makes
// the bitmap and may keep the rows. Name and flags are written after that succeeds, so a failed
// load leaves an empty entry that no search finds by its name. Backgrounds are stretched as the
// last step. The entry owns its bitmap and kept rows until Empty_Cache_Entry frees them.
bool Image_Caches_Valid();
void Empty_Cache_Entry(IMAGE_CACHE_ENTRY* entry);

namespace {
enum IMAGE_FORMAT { FORMAT_BMP, FORMAT_JPEG, FORMAT_PNG };

// The part after the last dot decides, in any case: a name ending in .png-cached.png is PNG. An
// extension not listed here, or no dot at all, falls through to BMP.
IMAGE_FORMAT Format_Of(const char* file_name) {
    const char* dot = std::strrchr(file_name, '.');
    const char* ext = dot ? dot + 1 : "";
    if (!strcasecmp(ext, "jpg") || !strcasecmp(ext, "dat"))
        return FORMAT_JPEG;
    if (!strcasecmp(ext, "png") || !strcasecmp(ext, "gz"))
        return FORMAT_PNG;
    return FORMAT_BMP;
}

// Letters are matched by case, so a lower-case b is not the flag B.
bool Has_Flag(const char* flags, char letter) { return std::strchr(flags, letter) != nullptr; }

// Picture names come from the league file and from typed text: a name may go down into
// folders of the game but never up or out of it.
bool Stays_In_Game_Folder(const char* name) {
    if (name[0] == '/' || name[0] == '\\')
        return false;
    // Two dots count when they are a whole path part: "a/../b.bmp" is refused, "a..b.bmp" passes.
    // The test p == name comes first so that p[-1] is not read before the start of the string.
    for (const char* p = name; (p = std::strstr(p, "..")); p += 2) {
        bool starts = p == name || p[-1] == '/' || p[-1] == '\\';
        bool ends = p[2] == 0 || p[2] == '/' || p[2] == '\\';
        if (starts && ends)
            return false;
    }
    return true;
}

// Three quarters of the way toward RGB(102,102,153).
void Tint_Rows(IMAGE_ROWS& rows) {
    for (int y = 0; y < rows.height; ++y) {
        // Each row starts at a multiple of the stride, since its end may be padded.
        uint8_t* p = rows.data.data() + (size_t)y * rows.stride;
        for (int x = 0; x < rows.width; ++x, p += 3) {
            // The bytes run blue, green, red. Black becomes 115, 77, 77 and white 178, 140, 140;
            // the differences are signed and the division rounds toward zero, so no result leaves
            // the byte range.
            p[0] = (uint8_t)(153 - (153 - p[0]) / 4);
            p[1] = (uint8_t)(102 - (102 - p[1]) / 4);
            p[2] = (uint8_t)(102 - (102 - p[2]) / 4);
        }
    }
}

// Load_File_Into_Bitmap_Cache later reads bits_per_pixel from this header to tell a PNG with
// alpha, so it must be filled on every path that loads.
void Fill_Header(IMAGE_CACHE_ENTRY* entry, int width, int height, int bits_per_pixel) {
    BITMAP_INFO_HEADER& h = entry->header;
    h = BITMAP_INFO_HEADER{};
    // The size of the structure itself: eleven fields, two of them 2 bytes long and nine 4 bytes.
    h.size = 40;
    h.width = width;
    h.height = height;
    h.planes = 1;
    h.bits_per_pixel = (uint16_t)bits_per_pixel;
    h.x_pixels_per_metre = h.y_pixels_per_metre = 100;
}

// The caller keeps ownership of the rows and may free them once this returns. The result is null
// when no bitmap can be created.
BITMAP_HANDLE Make_Bitmap(const uint8_t* rows, int width, int height, int stride, int bytes_per_pixel) {
    BITMAP_HANDLE bitmap = Create_Bitmap(width, height);
    if (bitmap)
        Set_Bitmap_Rows_Bottom_Up(bitmap, rows, width, height, stride, bytes_per_pixel);
    return bitmap;
}

// The copy comes from malloc because Empty_Cache_Entry releases it with std::free. If memory is
// short the image still loads, without rows, and Get_Drawable_Entry reads it again at the next
// draw.
uint8_t* Keep_Rows(const uint8_t* rows, size_t size) {
    auto* kept = static_cast<uint8_t*>(std::malloc(size));
    if (kept)
        std::memcpy(kept, rows, size);
    return kept;
}

// BMP and JPEG end alike: 3-byte rows made into a bitmap, kept with L.
int Store_Rows(IMAGE_CACHE_ENTRY* entry, IMAGE_ROWS& rows, const char* flags) {
    // Tinting comes first so that the bitmap and the kept rows both show it.
    if (Has_Flag(flags, 'X'))
        Tint_Rows(rows);
    Fill_Header(entry, rows.width, rows.height, 24);
    entry->bitmap = Make_Bitmap(rows.data.data(), rows.width, rows.height, rows.stride, 3);
    if (!entry->bitmap)
        return 0;
    if (Has_Flag(flags, 'L'))
        entry->pixels = Keep_Rows(rows.data.data(), rows.data.size());
    entry->width = rows.width;
    entry->height = rows.height;
    return 1;
}

int Load_JPEG_Into_Entry(IMAGE_CACHE_ENTRY* entry, FILE* file, bool built_in, const char* flags) {
    IMAGE_ROWS rows;
    IMAGE_RESULT result = built_in ? Decode_JPEG_Memory(LOGO_PATTERN_JPEG, (size_t)LOGO_PATTERN_JPEG_SIZE, &rows)
                                   : Decode_JPEG_File(file, &rows);
    if (result == IMAGE_NO_MEMORY) {
        // Computed in 64 bits because stride times height can pass the int range; the message then
        // shows INT_MAX.
        long long bytes = (long long)rows.stride * rows.height;
        Log_Error("Unable to allocate %d bytes in Load_File_Into_Bitmap_Cache()",
                  bytes > INT_MAX ? INT_MAX : (int)bytes);
    }
    if (result != IMAGE_OK)
        return 0;
    return Store_Rows(entry, rows, flags);
}

// Opens the file twice: once for the size, which is enough for I, and once for the rows.
int Load_PNG_Into_Entry(IMAGE_CACHE_ENTRY* entry, const char* file_name, const char* flags) {
    int width = 0, height = 0, bytes = 0;
    if (!Load_PNG_File(nullptr, file_name, &width, &height, &bytes))
        return 0;
    Fill_Header(entry, width, height, 8 * bytes);
    if (Has_Flag(flags, 'I')) {
        entry->width = width;
        entry->height = height;
        return 1;
    }
    // A null pointer asks Load_PNG_File to allocate. From then on the rows belong to this
    // function, which must free them or hand them to the entry.
    uint8_t* rows = nullptr;
    if (!Load_PNG_File(&rows, file_name, &width, &height, &bytes))
        return 0;
    // Must be the same padding Load_PNG_File used for its own buffer: 5 pixels of 3 bytes take 15
    // bytes, padded to 16.
    int stride = Padded_Row_Size(width, bytes);
    entry->width = width;
    entry->height = height;
    // With O the entry gets rows and no bitmap, so Blit_Cache_Entry returns 0 for it.
    if (!Has_Flag(flags, 'O')) {
        entry->bitmap = Make_Bitmap(rows, width, height, stride, bytes);
        if (!entry->bitmap) {
            std::free(rows);
            return 0;
        }
    }
    // D decodes into a bitmap whose rows stay reachable: here the bitmap is made as for
    // any image and the rows are kept, as with L.
    if (Has_Flag(flags, 'L') || Has_Flag(flags, 'D') || Has_Flag(flags, 'O'))
        entry->pixels = rows;
    else
        std::free(rows);
    return 1;
}

// Stretches a background once to the back buffer's size, smoothly.
void Stretch_To_Back_Buffer(IMAGE_CACHE_ENTRY* entry, DC_HANDLE dc) {
    // Without a back buffer there is no size to stretch to, and the image keeps its own.
    if (!entry->bitmap || !Main_Window_Back_Buffer_Exists())
        return;
    RECT back;
    Get_Main_Window_Dimensions(&back);
    BITMAP_HANDLE stretched = Create_Bitmap(back.right, back.bottom);
    // The entry is still whole at this point; it keeps its first bitmap, which is stretched at
    // each draw instead.
    if (!stretched)
        return;
    DC_HANDLE source = Create_Memory_DC(dc);
    DC_HANDLE target = Create_Memory_DC(dc);
    BITMAP_HANDLE old_source = Select_Bitmap(source, entry->bitmap);
    BITMAP_HANDLE old_target = Select_Bitmap(target, stretched);
    Set_Stretch_Mode(target, HALFTONE);
    Stretch_Blt(target, 0, 0, back.right, back.bottom, source, 0, 0, entry->width, entry->height, SRCCOPY);
    // Both bitmaps are taken out of their contexts before the old one is deleted and the new one
    // stored, since GDI does not delete a selected bitmap.
    Select_Bitmap(source, old_source);
    Select_Bitmap(target, old_target);
    Delete_DC(source);
    Delete_DC(target);
    Delete_Bitmap(entry->bitmap);
    entry->bitmap = stretched;
    // Later blits take the source size from these fields, so they must follow the new bitmap.
    entry->width = entry->header.width = back.right;
    entry->height = entry->header.height = back.bottom;
}
}  // namespace

// Decodes in two passes over one open file: the first fills info alone, the second writes the rows
// when a buffer is wanted. The caller's size variables, and a null *buffer, are written on success
// alone.
int Load_PNG_File(uint8_t** buffer, const char* file_name, int* width, int* height, int* bytes_per_pixel) {
    if (!file_name)
        return 0;
    FILE* file = Open_Game_File(file_name, "rb");
    if (!file) {
        Log_Error("Unable to open file in Load_PNG_File(%s)", file_name);
        return 0;
    }
    IMAGE_INFO info{};
    IMAGE_RESULT result = Decode_PNG(file, &info, nullptr, 0);
    uint8_t* rows = nullptr;
    bool allocated = false;
    int stride = 0;
    if (result == IMAGE_OK && buffer) {
        if (!*buffer) {
            stride = Padded_Row_Size(info.width, info.bytes_per_pixel);
            size_t size = (size_t)stride * info.height;
            rows = static_cast<uint8_t*>(std::calloc(size, 1));
            if (!rows) {
                Log_Error("Unable to allocate %d bytes in Load_PNG_File(%s)", (int)size, file_name);
                std::fclose(file);
                return 0;
            }
            allocated = true;
        } else {
            // The caller's buffer must hold row_bytes times the height; the stride has no padding
            // here.
            rows = *buffer;
            stride = info.row_bytes;
        }
        // The first pass has moved the file position, and the decoder must see the signature
        // again.
        std::rewind(file);
        result = Decode_PNG(file, &info, rows, stride);
    }
    switch (result) {
    case IMAGE_OK:
        break;
    case IMAGE_BAD_SIGNATURE:
        Log_Error("Unable to read sig in Load_PNG_File(%s)", file_name);
        break;
    case IMAGE_NO_DECODER:
        Log_Error("Unable to png_create_read_struct in Load_PNG_File(%s)", file_name);
        break;
    default:
        Log_Error("Unable to decode file in Load_PNG_File(%s)", file_name);
        break;
    }
    if (result != IMAGE_OK) {
        // A buffer passed in by the caller is left to the caller, perhaps partly written.
        if (allocated)
            std::free(rows);
        std::fclose(file);
        return 0;
    }
    // The rows are already decoded, so a failed close is logged and the load still succeeds.
    if (std::fclose(file) != 0)
        Log_Error("Unable to close file in Load_PNG_File(%s)", file_name);
    // Blending with AC_SRC_ALPHA expects colours already multiplied by alpha: a red of 200 at
    // alpha 128 is stored as about 100.
    if (rows && info.bytes_per_pixel == 4 && !std::strstr(file_name, ".png-cached.png"))
        Premultiply_Rows(rows, info.width, info.height, stride);
    if (buffer && allocated)
        *buffer = rows;
    if (width)
        *width = info.width;
    if (height)
        *height = info.height;
    if (bytes_per_pixel)
        *bytes_per_pixel = info.bytes_per_pixel;
    return 1;
}

// The name must not point into the entry itself, because emptying the entry would wipe it before
// it is read.
int Load_File_Into_Bitmap_Cache(DC_HANDLE dc, const char* image_name, IMAGE_CACHE_ENTRY* entry) {
    if (!entry || !image_name)
        return 0;
    // Whatever was there goes, so that a failure leaves no image.
    Empty_Cache_Entry(entry);
    if (!Image_Caches_Valid())
        return 0;
    char file_name[256];
    char flags[IMAGE_FLAGS_SIZE] = "";
    // The first colon divides the name: "Court.JPG:LX" gives the file court.jpg and the flags LX,
    // while the entry later keeps the full name as it was given.
    const char* colon = std::strchr(image_name, ':');
    size_t name_length = colon ? (size_t)(colon - image_name) : std::strlen(image_name);
    if (name_length >= sizeof file_name)
        name_length = sizeof file_name - 1;
    std::memcpy(file_name, image_name, name_length);
    file_name[name_length] = 0;
    // The file name is lowered and the flags are not, since their case matters. The cast keeps
    // characters above 127 from reaching tolower as negative values.
    for (char* p = file_name; *p; ++p)
        *p = (char)std::tolower((unsigned char)*p);
    if (colon)
        safe_strncpy(flags, colon + 1, (int)sizeof flags);

    if (!Stays_In_Game_Folder(file_name))
        return 0;
    int loaded = 0;
    // The logo pattern is decoded from memory, so no file is opened for it and file stays null.
    bool built_in = !strcasecmp(file_name, LOGO_PATTERN_IMAGE);
    IMAGE_FORMAT format = built_in ? FORMAT_JPEG : Format_Of(file_name);
    if (format == FORMAT_PNG) {
        loaded = Load_PNG_Into_Entry(entry, file_name, flags);
        if (loaded && Has_Flag(flags, 'I')) {
            // Only the size is wanted: no name and no flags, so the entry stays free.
            return 1;
        }
    } else {
        FILE* file = built_in ? nullptr : Open_Game_File(file_name, "rb");
        if (!built_in && !file)
            return 0;
        if (format == FORMAT_JPEG) {
            loaded = Load_JPEG_Into_Entry(entry, file, built_in, flags);
        } else {
            IMAGE_ROWS rows;
            loaded = Read_BMP(file, &rows) == IMAGE_OK && Store_Rows(entry, rows, flags);
        }
        if (file)
            std::fclose(file);
    }
    if (!loaded) {
        // A decoder may have filled the header or the size before failing; this clears such
        // remains.
        Empty_Cache_Entry(entry);
        return 0;
    }
    safe_strncpy(entry->name, image_name, IMAGE_NAME_SIZE);
    safe_strncpy(entry->flags, flags, IMAGE_FLAGS_SIZE);
    // Added to the flags and not to the name, so the next search with the same name still matches.
    // BMP and JPEG entries are 24-bit and never get it here.
    if (format == FORMAT_PNG && entry->header.bits_per_pixel == 32 && !Has_Flag(entry->flags, 'A'))
        safe_strncat(entry->flags, "A", IMAGE_FLAGS_SIZE);
    // Needs the finished bitmap and its size. If the stretch cannot be done, the load still counts
    // as successful.
    if (Has_Flag(flags, 'B'))
        Stretch_To_Back_Buffer(entry, dc);
    return 1;
}
