// The image caches on pictures written by the test: entry choice and replacement, the
// loaders' refusals and flags, drawing with alpha, backgrounds, and team logo files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "engine/team_logo.h"
#include "engine/team_table.h"
#include "league/preferences.h"
#include "league/team.h"
#include "platform/files.h"
#include "platform/images.h"
#include "shell/corner_logo.h"
#include "shell/news_page.h"
#include "shell/status_bars.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"

namespace {
// A w x h picture of one colour, 3 bytes a pixel, bottom-up.
std::vector<uint8_t> Solid_Rows(int w, int h, COLORREF c, int* stride) {
    *stride = Padded_Row_Size(w, 3);
    // The vector starts out zeroed, so any bytes between the end of a row's pixels and the stride
    // stay 0. Casting to size_t before multiplying keeps the 2048 x 2048 picture's sizes out of
    // int arithmetic.
    std::vector<uint8_t> rows((size_t)*stride * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rows[(size_t)y * *stride + 3 * x];
            // The bytes go in blue, green, red order, which is why the flag tests below read red
            // from pixels[2] and blue from pixels[0].
            p[0] = (uint8_t)Get_Blue_Value(c);
            p[1] = (uint8_t)Get_Green_Value(c);
            p[2] = (uint8_t)Get_Red_Value(c);
        }
    return rows;
}

// The text after the last dot picks the encoder, and anything but "png" or "jpg" is written as a
// BMP, so logos/Memphis.gif really holds BMP data. bmp_bits counts for BMPs only. A failed
// ASSERT_TRUE leaves just this helper, and the calling test runs on without its picture.
void Write_Picture(const char* path, int w, int h, COLORREF c, int bmp_bits = 24) {
    int stride;
    auto rows = Solid_Rows(w, h, c, &stride);
    std::string p = path;
    std::string ext = p.substr(p.rfind('.') + 1);
    if (ext == "png")
        ASSERT_TRUE(Write_PNG_File(path, rows.data(), w, h, stride, 3));
    else if (ext == "jpg")
        ASSERT_TRUE(Write_JPEG_File(path, rows.data(), w, h, stride, 95, false));
    else
        ASSERT_TRUE(Write_BMP_File(path, rows.data(), w, h, stride, bmp_bits));
}

// A 2 x 1 PNG: red at alpha 128, then fully transparent.
void Write_Alpha_Png(const char* path) {
    // Two pixels of blue, green, red, alpha: {0, 0, 255, 128} is the half-transparent red and the
    // four zeros are the transparent one. The stride is 2 * 4 = 8 bytes, with no padding.
    uint8_t px[8] = {0, 0, 255, 128, 0, 0, 0, 0};
    ASSERT_TRUE(Write_PNG_File(path, px, 2, 1, 8, 4));
}

// Gives the pixel checks a known ground over the whole window, so that what an earlier draw left
// behind cannot satisfy them.
void Clear(DC_HANDLE dc, COLORREF c) {
    RECT all;
    Get_Main_Window_Dimensions(&all);
    BRUSH_HANDLE b = Create_Solid_Brush(c);
    Fill_Rect_With_Brush(dc, &all, b);
    Delete_Brush(b);
}
}  // namespace

TEST(ImageCache, ReplacesTheLeastRecentlyDrawnAndTakesBangEntriesFirst) {
    Logged_Lines log;
    Scoped_Main_Window window(200, 200);
    DC_HANDLE dc = Get_Main_Window_DC();
    char name[32];
    // Forty of these fill the cache; pic40 and pic41 are the two extra names that force a
    // replacement.
    for (int i = 0; i < 42; ++i) {
        std::snprintf(name, sizeof name, "pic%d.bmp", i);
        Write_Picture(name, 2, 2, RGB(i, 0, 0));
    }
    for (int i = 0; i < 40; ++i) {
        std::snprintf(name, sizeof name, "pic%d.bmp:L", i);
        ASSERT_TRUE(Draw_Cached_Image(name, dc, 0, 0, -1, -1));
    }
    // Entries are filled in array order, so the index equals the picture number and the later
    // checks can tell by index which picture was pushed out.
    EXPECT_STREQ(IMAGE_CACHE[0].name, "pic0.bmp:L");
    EXPECT_STREQ(IMAGE_CACHE[39].name, "pic39.bmp:L");
    Draw_Cached_Image("pic1.bmp:L", dc, 0, 0, -1, -1);  // drawn again: no longer the oldest but one
    Draw_Cached_Image("pic40.bmp:L", dc, 0, 0, -1, -1);
    // pic0 was the oldest and gives up entry 0. Next in age would have been pic1, but it has just
    // been redrawn, so pic41 takes entry 2 from pic2 and entry 1 keeps pic1.
    EXPECT_STREQ(IMAGE_CACHE[0].name, "pic40.bmp:L");
    // The slot number belongs to the place in the array, 2000 plus the index, and not to the
    // picture: it survives a replacement, as entry 5 keeps 2005 through the loads further down.
    EXPECT_EQ(IMAGE_CACHE[0].slot, 2000);
    Draw_Cached_Image("pic41.bmp:L", dc, 0, 0, -1, -1);
    EXPECT_STREQ(IMAGE_CACHE[2].name, "pic41.bmp:L");
    EXPECT_STREQ(IMAGE_CACHE[1].name, "pic1.bmp:L");

    // An entry whose name begins with "!" is handed out before any other and not emptied.
    std::strcpy(IMAGE_CACHE[7].name, "!reserved");
    // This name is not held, so an entry has to be chosen, and the "!" outranks age. The mark only
    // matters for names not held: the last lookup still gets entry 2 while entry 7 keeps its "!".
    IMAGE_CACHE_ENTRY* e = Find_Cache_Entry(IMAGE_CACHE, IMAGE_CACHE_SIZE, "something new");
    EXPECT_EQ(e, &IMAGE_CACHE[7]);
    EXPECT_STREQ(e->name, "!reserved");
    // The bitmap is still the one pic7 left there, since only the name was overwritten.
    EXPECT_NE(e->bitmap, nullptr);
    // A name that is held is found without regard to case.
    EXPECT_EQ(Find_Cache_Entry(IMAGE_CACHE, IMAGE_CACHE_SIZE, "PIC41.BMP:l"), &IMAGE_CACHE[2]);
    Release_Main_Window_DC();
}

TEST(ImageCache, OneFileWithTwoFlagStringsFillsTwoEntries) {
    Logged_Lines log;
    Scoped_Main_Window window(100, 100);
    DC_HANDLE dc = Get_Main_Window_DC();
    Write_Picture("one.png", 4, 4, RGB(10, 20, 30));
    Draw_Cached_Image("one.png:L", dc, 0, 0, -1, -1);
    Draw_Cached_Image("one.png:LH", dc, 0, 0, -1, -1);
    // The lookup key is the whole string, flags included, so ":L" and ":LH" are separate entries
    // though both come from one file. The bare name was never drawn, and this lookup answers null
    // for it, where Find_Cache_Entry would hand out an entry to fill.
    IMAGE_CACHE_ENTRY* a = Find_Image_Cache_Entry("one.png:L");
    IMAGE_CACHE_ENTRY* b = Find_Image_Cache_Entry("one.png:LH");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Find_Image_Cache_Entry("one.png"), nullptr);
    Release_Main_Window_DC();
}

TEST(ImageLoading, RefusalsLeaveAnEmptyEntry) {
    Logged_Lines log;
    Scoped_Main_Window window(100, 100);
    // One pixel wider than big16.bmp, which loads at 2048 x 2048; the pair pins the width limit
    // from both sides.
    Write_Picture("wide.bmp", 2049, 1, RGB(1, 2, 3));
    Write_Picture("big16.bmp", 2048, 2048, RGB(255, 0, 0), 16);
    int stride;
    auto rows = Solid_Rows(8, 8, RGB(90, 90, 90), &stride);
    ASSERT_TRUE(Write_JPEG_File("grey.jpg", rows.data(), 8, 8, stride, 90, true));
    Write_Picture("cut.png", 64, 64, RGB(1, 2, 3));
    std::string bytes = Read_Whole_File("cut.png");
    // Half the file still begins with the PNG signature, so the load has to fail while decoding
    // and not at the recognition of the format.
    Write_Whole_File("cut.png", bytes.substr(0, bytes.size() / 2));
    // The first two letters are the BMP signature; the rest is no header.
    Write_Whole_File("text.bmp", "BMnot really");
    struct Case {
        const char* image_name;
        int loaded, width, height;
    } cases[] = {
        {"wide.bmp", 0, 0, 0},
        {"big16.bmp", 1, 2048, 2048},
        {"grey.jpg", 0, 0, 0},
        {"cut.png", 0, 0, 0},
        {"text.bmp", 0, 0, 0},
        {"missing.jpg", 0, 0, 0},
        {"sub/../big16.bmp", 0, 0, 0},           // never up a folder
        {"/etc/big16.bmp", 0, 0, 0},
        {"ValtennaLogoPattern.jpg", 1, 48, 48},  // built in: no file needed
    };
    // The cases share entry 5 and their order matters: grey.jpg follows the successful big16.bmp,
    // so its zero size, null bitmap and empty name show that a refused load also clears what the
    // entry held before.
    for (const Case& c : cases) {
        IMAGE_CACHE_ENTRY* e = &IMAGE_CACHE[5];
        EXPECT_EQ(Load_File_Into_Bitmap_Cache(nullptr, c.image_name, e), c.loaded) << c.image_name;
        EXPECT_EQ(e->width, c.width) << c.image_name;
        EXPECT_EQ(e->height, c.height) << c.image_name;
        EXPECT_EQ(e->bitmap != nullptr, c.loaded == 1) << c.image_name;
        EXPECT_EQ(std::strlen(e->name) > 0, c.loaded == 1) << c.image_name;
        EXPECT_EQ(e->slot, 2005);
    }
}

// A picture whose buffers cannot be allocated fails its load (logged, the entry empty)
// instead of ending the program; the next load with memory to spare succeeds.
TEST(ImageLoading, MemoryShortFailsTheLoad) {
    Logged_Lines log;
    Scoped_Main_Window window(100, 100);
    Write_Picture("photo.jpg", 64, 40, RGB(10, 200, 30));
    Write_Picture("photo.bmp", 64, 40, RGB(10, 200, 30));
    IMAGE_CACHE_ENTRY* e = &IMAGE_CACHE[6];
    // Well below the 64 * 3 * 40 = 7680 bytes the rows of either picture need.
    Set_Image_Allocation_Limit(1000);
    EXPECT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "photo.jpg", e), 0);
    EXPECT_EQ(e->bitmap, nullptr);
    EXPECT_EQ(e->name[0], 0);
    EXPECT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "photo.bmp", e), 0);
    // The comparison is with the whole list, so exactly this one error line may be there after the
    // two failed loads.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unable to allocate 7680 bytes in Load_File_Into_Bitmap_Cache()"});
    // Zero lifts the limit. Left in force, it would fail the next load as it did the first.
    Set_Image_Allocation_Limit(0);
    EXPECT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "photo.jpg", e), 1);
    EXPECT_EQ(e->width, 64);
    EXPECT_NE(e->bitmap, nullptr);
}

TEST(ImageLoading, FlagsShapeWhatIsKept) {
    Logged_Lines log;
    Scoped_Main_Window window(300, 200);
    Write_Picture("flat.bmp", 3, 2, RGB(200, 0, 50));
    Write_Picture("flat.png", 5, 3, RGB(1, 2, 3));
    Write_Alpha_Png("alpha.png");
    Write_Alpha_Png("alpha.png-cached.png");
    IMAGE_CACHE_ENTRY* e = &IMAGE_CACHE[0];

    // X tints three quarters of the way toward RGB(102,102,153); L keeps the rows.
    ASSERT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "flat.bmp:XL", e), 1);
    ASSERT_NE(e->pixels, nullptr);
    // Red goes from 200 to 126: (102 - 200) / 4 is -24, as integer division drops the fraction.
    // Green goes from 0 to 102 - 25 = 77 and blue from 50 to 153 - 25 = 128.
    EXPECT_EQ(e->pixels[2], 102 - (102 - 200) / 4);
    EXPECT_EQ(e->pixels[1], 102 - 102 / 4);
    EXPECT_EQ(e->pixels[0], 153 - (153 - 50) / 4);
    EXPECT_STREQ(e->flags, "XL");
    EXPECT_EQ(e->header.bits_per_pixel, 24);

    // I: the size only, and the entry stays unnamed.
    ASSERT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "flat.png:I", e), 1);
    EXPECT_EQ(e->width, 5);
    EXPECT_EQ(e->height, 3);
    EXPECT_EQ(e->bitmap, nullptr);
    EXPECT_STREQ(e->name, "");

    // O: rows without a bitmap.
    ASSERT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "flat.png:O", e), 1);
    EXPECT_EQ(e->bitmap, nullptr);
    EXPECT_NE(e->pixels, nullptr);

    // A 4-byte PNG gets "A" and premultiplied rows, unless its name marks it as done.
    ASSERT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "alpha.png:L", e), 1);
    // The "A" is added by the loader behind the flags the caller asked for, so the stored flags
    // can differ from those in the name.
    EXPECT_STREQ(e->flags, "LA");
    EXPECT_EQ(e->header.bits_per_pixel, 32);
    // Premultiplied red is 255 * 128 / 255 = 128. The second file has the same pixels, but its
    // name says the work is done, so its red stays 255; multiplying again would darken it.
    EXPECT_EQ(e->pixels[2], 255 * 128 / 255);
    ASSERT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "alpha.png-cached.png:L", e), 1);
    EXPECT_EQ(e->pixels[2], 255);

    // B stretches to the back buffer once.
    ASSERT_EQ(Load_File_Into_Bitmap_Cache(nullptr, "flat.bmp:B", e), 1);
    EXPECT_EQ(e->width, 300);
    EXPECT_EQ(e->height, 200);
    EXPECT_EQ(e->header.width, 300);
}

TEST(ImageDrawing, AlphaPngsBlendEvenAtFullAlpha) {
    Logged_Lines log;
    Scoped_Main_Window window(100, 100);
    DC_HANDLE dc = Get_Main_Window_DC();
    Clear(dc, RGB(0, 0, 255));
    Write_Alpha_Png("alpha.png");
    ASSERT_TRUE(Draw_Cached_Image("alpha.png", dc, 10, 10, -1, -1));
    COLORREF half = Pixel_At(dc, 10, 10);
    // The stored red of 128 is added to the blue ground weakened to 255 * 127 / 255 = 127. The
    // transparent pixel beside it leaves the ground as it was.
    EXPECT_NEAR(Get_Red_Value(half), 128, 2);
    EXPECT_NEAR(Get_Blue_Value(half), 127, 2);
    EXPECT_EQ(Pixel_At(dc, 11, 10), RGB(0, 0, 255));
    // Constant alpha over an opaque picture.
    Write_Picture("white.bmp", 4, 4, RGB(255, 255, 255));
    IMAGE_CACHE_ENTRY* e = Find_Cache_Entry(IMAGE_CACHE, IMAGE_CACHE_SIZE, "white.bmp");
    ASSERT_TRUE(Load_File_Into_Bitmap_Cache(dc, "white.bmp", e));
    // White at alpha 64 over the blue ground, whose red is 0, gives a red of 64. Width and height
    // of -1 draw the picture at its own 4 x 4 size, which covers (51,51).
    Blit_Cache_Entry(dc, e, 64, 50, 50, -1, -1, 0, 0, -1, -1);
    EXPECT_NEAR(Get_Red_Value(Pixel_At(dc, 51, 51)), 64, 2);
    // Without N the picture is cut to the back buffer.
    EXPECT_TRUE(Blit_Cache_Entry(dc, e, 255, 98, 98, 40, 40, 0, 0, -1, -1));
    // The target would run to 138 in a window of 100, yet the part inside is drawn up to the last
    // pixel.
    EXPECT_EQ(Pixel_At(dc, 99, 99), RGB(255, 255, 255));
    Release_Main_Window_DC();
}

TEST(ImageDrawing, FitKeepsTheAspectOfTallBoxes) {
    Logged_Lines log;
    Scoped_Main_Window window(768, 507);
    DC_HANDLE dc = Get_Main_Window_DC();
    Write_Picture("wide.bmp", 200, 100, RGB(0, 200, 0));
    // A 100 x 100 box for a 2:1 picture: half as high; a 300 x 50 box: stretched sideways.
    EXPECT_EQ(Draw_Cached_Image_Fit(dc, "wide.bmp", 0, 0, 100, 100, 1), 50);
    EXPECT_EQ(Draw_Cached_Image_Fit(dc, "wide.bmp", 0, 200, 300, 50, 1), 50);
    // With the last argument 0 the aspect is ignored: the box is filled and its full height
    // returned.
    EXPECT_EQ(Draw_Cached_Image_Fit(dc, "wide.bmp", 400, 0, 100, 100, 0), 100);
    Clear(dc, RGB(0, 0, 0));
    Draw_Cached_Image_Fit(dc, "wide.bmp", 0, 0, 100, 100, 1);
    EXPECT_EQ(Pixel_At(dc, 50, 45), RGB(0, 200, 0));
    EXPECT_EQ(Pixel_At(dc, 50, 55), RGB(0, 0, 0));
    EXPECT_EQ(Draw_Centered_Cached_Image(dc, "wide.bmp", 384, 253), 100);
    // The 200 x 100 picture centred on (384,253) starts at (284,203), so this is its first pixel
    // and column 283 is still ground.
    EXPECT_EQ(Pixel_At(dc, 384 - 100, 253 - 50), RGB(0, 200, 0));
    EXPECT_EQ(Pixel_At(dc, 384 - 101, 253), RGB(0, 0, 0));
    EXPECT_EQ(Draw_Cached_Image_Fit(dc, "nothing.bmp", 0, 0, 10, 10, 1), 0);
    Release_Main_Window_DC();
}

TEST(Backgrounds, PartsWholesAndMixtures) {
    Logged_Lines log;
    Scoped_Main_Window window(120, 80);
    DC_HANDLE dc = Get_Main_Window_DC();
    Clear(dc, RGB(0, 0, 0));
    Write_Picture("sky.jpg", 30, 20, RGB(40, 80, 200));
    // A -1 mixed with a real coordinate is refused and logged. Either all four are -1, meaning the
    // whole window, or all four name a part.
    EXPECT_EQ(Draw_Background_Image(dc, "sky.jpg", 255, -1, 5, -1, -1), 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Whaaaaa?");
    EXPECT_EQ(Pixel_At(dc, 60, 40), RGB(0, 0, 0));
    // The last two numbers are the right and bottom edges, inclusive, and not a size: (19,19) is
    // painted and (20,20) is not.
    EXPECT_EQ(Draw_Background_Image(dc, "sky.jpg", 255, 10, 10, 19, 19), 1);
    // The tolerance of 6 allows for the loss in JPEG coding.
    EXPECT_NEAR(Get_Blue_Value(Pixel_At(dc, 19, 19)), 200, 6);
    EXPECT_EQ(Pixel_At(dc, 20, 20), RGB(0, 0, 0));
    EXPECT_EQ(Draw_Background_Image(dc, "sky.jpg", 255, -1, -1, -1, -1), 1);
    EXPECT_NEAR(Get_Blue_Value(Pixel_At(dc, 119, 79)), 200, 6);
    EXPECT_EQ(Draw_Background_Image(dc, "none.jpg", 255, -1, -1, -1, -1), 0);

    // The page background, stretched once to the window; a missing one draws nothing.
    Clear(dc, RGB(0, 0, 0));
    Set_Page_Background_Name("sky.jpg");
    EXPECT_EQ(Draw_Page_Background(dc), 1);
    EXPECT_NEAR(Get_Blue_Value(Pixel_At(dc, 100, 70)), 200, 6);
    Set_Page_Background_Name("absent.jpg");
    EXPECT_EQ(Draw_Page_Background(dc), 0);
    Release_Main_Window_DC();
}

TEST(TeamLogos, FileNamesAndTheFillerFallback) {
    Logged_Lines log;
    Scoped_Main_Window window(300, 200);
    Create_Game_Folder("logos");
    struct Case {
        const char* city;
        const char* nickname;
        const char* existing;  // file made before the call, or null
        const char* expected;
    } cases[] = {
        {"New York", "Giants", "logos/NY2.png", "logos\\NY2.png"},
        {"New York", "Jets", "logos/NY1.jpg", "logos\\NY1.jpg"},
        {"los angeles", "raiders", "logos/LA1.png", "logos\\LA1.png"},
        {"Houston", "Oilers", "logos/HOU2.png", "logos\\HOU2.png"},
        {"Denver", "Broncos", nullptr, "logos\\LOGO_filler.png"},
        {"Memphis", "Hounds", "logos/Memphis.gif", "logos\\LOGO_filler.png"},  // GIFs are not drawn
        {"../etc", "Hounds", nullptr, "logos\\LOGO_filler.png"},
    };
    // Files from earlier cases stay in the folder, so the Jets must get NY1.jpg although NY2.png
    // is there too. The filler's path comes back before this test has written that file, so its
    // existence is not a condition.
    for (const Case& c : cases) {
        Set_Team_String(c.city, 3, 1);
        Set_Team_String(c.nickname, 3, 2);
        if (c.existing)
            Write_Picture(c.existing, 2, 2, RGB(1, 1, 1));
        char path[TEAM_LOGO_PATH_SIZE];
        Get_Team_Logo_File(path, 3);
        EXPECT_STREQ(path, c.expected) << c.city << " " << c.nickname;
    }

    // A logo that does not decode gives way to the filler in the corner.
    Set_Team_String("Austin", 0, 1);
    Write_Whole_File("logos/Austin.png", "broken");
    Write_Picture("logos/LOGO_filler.png", 10, 6, RGB(250, 0, 0));
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_Status_Bars_Height(36);
    DC_HANDLE dc = Get_Main_Window_DC();
    Draw_Corner_Team_Logo(dc);
    RECT logo;
    Get_Corner_Logo_Rect(&logo);
    EXPECT_EQ(logo.right, 300 - 8);
    EXPECT_EQ(logo.bottom, 200 - 36);
    // Ten pixels is the filler's width, so the rectangle follows the picture really drawn. It ends
    // 8 pixels from the right edge and sits on top of the 36 pixel status bars.
    EXPECT_EQ(logo.right - logo.left, 10);
    EXPECT_EQ(Pixel_At(dc, logo.left, logo.top), RGB(250, 0, 0));
    Release_Main_Window_DC();
}

TEST(TeamLogos, TableIndexBySeason) {
    struct Case {
        const char* abbreviation;
        int year, row;
    } cases[] = {
        {"BAL", 1983, 13}, {"BAL", 1984, 2},  {"lar", 2000, 16}, {"OAK", 1990, 16},
        {"STL", 1987, 0},  {"STL", 1988, 26}, {"PHX", 2020, 0},  {"WAS", 2020, 31},
        {"ARZ", 2020, 0},  {"XYZ", 2020, 26}, {"nyj", 2020, 22},
    };
    for (const Case& c : cases) {
        // With a season index of 0 the start year is the season's year, which decides the row: BAL
        // moves from 13 to 2 in 1984 and STL from 0 to 26 in 1988. Case does not matter, and the
        // unknown XYZ gets row 26.
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
        EXPECT_EQ(Get_Team_Table_Index(c.abbreviation), c.row) << c.abbreviation << " " << c.year;
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1980);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 4);  // the season index counts: 1984
    EXPECT_EQ(Get_Team_Table_Index("BAL"), 2);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    char abbreviation[8];
    Get_Team_Table_Abbreviation(31, abbreviation);
    EXPECT_STREQ(abbreviation, "WAS");
    // Row 31 is the last; one past it gives an empty string.
    Get_Team_Table_Abbreviation(32, abbreviation);
    EXPECT_STREQ(abbreviation, "");
}

TEST(TeamLogos, HelmetPathFollowsTheAbbreviationRow) {
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_Team_String("OAK", 3, 0);
    char path[TEAM_HELMET_PATH_SIZE];
    // OAK in 2019 is row 16, which becomes the number in the file name; a last argument of 1 adds
    // the "a". The doubled slashes are part of the text compared.
    Get_Team_Helmet_Image_Path(path, 3, 0);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-16.png");
    Get_Team_Helmet_Image_Path(path, 3, 1);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-16a.png");
}
