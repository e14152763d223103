// Every news page's texts stand out from the art under them, on each skin, with Dark Text
// on and off. The built-in league's pages are drawn offscreen as the window paints them;
// over each rectangle where a page writes, the art's luminance (the median pixel, so the
// text itself hardly counts) is compared with each colour the page writes there.
//
// Plain and highlight texts take white and yellow, or black and dark red with Dark Text:
// the art under them is mid-toned so both sets read. The paler pairs of the finances rows,
// the playoff boxes and the coming draft's owners have no common ground (the olive and
// dull red of the finances page are 1.5:1 apart at best on any one tone): there the art
// is light for Dark Text, the built-in league's setting. Greyed-out texts are dim on
// purpose and left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "draw/page_space.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "news/fame_file.h"
#include "tests/support/contrast.h"
#include "tests/support/temp_dir.h"
#include "tools/art_page_proof.h"

namespace {
constexpr int ICE = 1, EARTH = 2, FIRE = 4, EVERY = 7;

// A colour as (light text, Dark Text); a fixed colour has both the same.
struct Pair {
    COLORREF light, dark;
};
constexpr Pair PLAIN{RGB(255, 255, 255), RGB(0, 0, 0)}, ACCENT{RGB(255, 249, 69), RGB(130, 30, 30)},
    OTHER{RGB(170, 166, 46), RGB(160, 70, 70)}, PALE{RGB(255, 215, 215), RGB(30, 30, 130)},
    LOST{RGB(255, 170, 170), RGB(80, 80, 180)}, NEGATIVE{RGB(210, 180, 110), RGB(160, 70, 70)},
    WHITE{RGB(255, 255, 255), RGB(255, 255, 255)}, SILVER{RGB(212, 212, 212), RGB(212, 212, 212)},
    BLACK{RGB(0, 0, 0), RGB(0, 0, 0)};

// Both: the colours must read with Dark Text on and off (the most one tone gives both
// white-and-black and yellow-and-dark-red is 3:1: the light pair keeps 3:1, the dark one
// 2.8:1); otherwise with Dark Text (floor 3:1; a fixed colour reads the same either way,
// the art being the same).
enum Served { BOTH, DARK_ONLY };
struct Text_Area {
    int skins;
    RECT rect;  // page units
    std::vector<Pair> colours;
    Served served;
};
struct Page_State {
    const char* name;
    int page;
    std::vector<std::pair<int, int>> preferences;
    std::vector<Text_Area> areas;
};

const std::vector<Page_State>& States() {
    static const std::vector<Page_State> states = {
        {"standings", 40030, {{42, 0}},
         {{EVERY, {15, 118, 297, 174}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {300, 118, 720, 400}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {300, 410, 720, 424}, {PALE}, DARK_ONLY},
          {EVERY, {400, 44, 580, 65}, {ACCENT}, BOTH},
          {EARTH, {100, 19, 426, 59}, {ACCENT}, BOTH},
          {ICE | FIRE, {100, 19, 380, 59}, {WHITE}, DARK_ONLY},
          {EARTH, {668, 25, 760, 54}, {PLAIN, ACCENT}, BOTH},
          {ICE | FIRE, {668, 25, 760, 54}, {WHITE, SILVER}, DARK_ONLY},
          {ICE | FIRE, {300, 72, 720, 91}, {WHITE}, DARK_ONLY}}},
        {"finances", 40034, {{42, 1}},
         {{EVERY, {29, 96, 720, 420}, {ACCENT, OTHER, PALE, NEGATIVE, LOST}, DARK_ONLY},
          {EARTH, {100, 19, 426, 59}, {ACCENT}, BOTH},
          {EVERY, {426, 44, 580, 65}, {ACCENT}, BOTH},
          {ICE | FIRE, {172, 74, 732, 92}, {WHITE}, DARK_ONLY}}},
        {"leaders", 40032, {{117, 0}, {118, 0}},
         {{EVERY, {112, 84, 359, 244}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {410, 84, 657, 244}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {112, 273, 359, 433}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {410, 273, 657, 433}, {PLAIN, ACCENT}, BOTH},
          {EARTH, {0, 127, 109, 253}, {LOST}, DARK_ONLY},
          {EARTH, {658, 127, 768, 253}, {LOST}, DARK_ONLY},
          {ICE | FIRE, {0, 243, 109, 293}, {WHITE}, DARK_ONLY},
          {ICE | FIRE, {126, 8, 353, 46}, {WHITE}, DARK_ONLY},
          {EARTH, {668, 14, 760, 43}, {PLAIN, ACCENT}, BOTH}}},
        {"leaders expanded", 40032, {{117, 3}, {118, 256}},
         {{EVERY, {116, 84, 661, 420}, {PLAIN, ACCENT}, BOTH}}},
        {"calendar", 40036, {},
         {{EVERY, {5, 106, 741, 378}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {415, 44, 561, 64}, {ACCENT}, BOTH},
          {EVERY, {376, 384, 756, 440}, {ACCENT}, BOTH},
          {EARTH, {24, 19, 322, 59}, {ACCENT}, BOTH},
          {EARTH, {371, 68, 756, 101}, {ACCENT}, BOTH},
          {ICE | FIRE, {24, 19, 322, 59}, {WHITE}, DARK_ONLY},
          {ICE | FIRE, {381, 68, 741, 101}, {WHITE}, DARK_ONLY}}},
        {"playoffs", 40069, {},
         {{EVERY, {30, 66, 140, 80}, {ACCENT, OTHER, PALE, LOST}, DARK_ONLY},
          {EVERY, {155, 69, 265, 97}, {ACCENT, OTHER, PALE, LOST}, DARK_ONLY},
          {EARTH, {160, 4, 461, 26}, {SILVER}, DARK_ONLY},
          {ICE | FIRE, {160, 24, 461, 46}, {SILVER}, DARK_ONLY},
          {ICE, {405, 237, 515, 265}, {WHITE}, DARK_ONLY},
          {FIRE, {405, 237, 515, 265}, {Pair{RGB(215, 218, 170), RGB(215, 218, 170)}}, DARK_ONLY},
          {EARTH, {530, 209, 640, 237}, {BLACK}, DARK_ONLY}}},
        {"draft", 40070, {},
         {{EVERY, {20, 70, 620, 430}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {20, 70, 620, 430}, {PALE}, DARK_ONLY},
          {EARTH, {140, 4, 640, 54}, {ACCENT}, BOTH},
          {EARTH, {24, 0, 141, 58}, {PLAIN}, BOTH},
          {EARTH, {627, 0, 741, 58}, {PLAIN}, BOTH},
          {ICE | FIRE, {140, 4, 640, 54}, {WHITE}, DARK_ONLY},
          {ICE | FIRE, {24, 0, 141, 58}, {WHITE}, DARK_ONLY}}},
        // "earth" writes the games page in the page palette ("ice" and "fire" keep fixed
        // colours on their light bands and dark panels, which the art test measures). The
        // stat labels take the pale pair on every skin. With no game played the note in the
        // accent pair runs across the row of the week's score boxes.
        {"games", 40086, {},
         {{ICE | FIRE, {340, 146, 426, 256}, {PALE}, BOTH},
          {EARTH, {340, 146, 426, 256}, {PALE}, DARK_ONLY},
          {EVERY, {120, 300, 648, 350}, {ACCENT}, BOTH},
          {EARTH, {4, 28, 257, 232}, {PLAIN, ACCENT}, BOTH},
          {EARTH, {515, 28, 768, 232}, {PLAIN, ACCENT}, BOTH},
          {EARTH, {260, 4, 510, 43}, {PLAIN, ACCENT}, BOTH},
          {EARTH, {19, 7, 228, 21}, {PLAIN, ACCENT}, BOTH},
          {EARTH, {540, 7, 750, 21}, {PLAIN, ACCENT}, BOTH},
          {EARTH, {260, 146, 510, 256}, {PLAIN, ACCENT}, BOTH},
          {EARTH, {260, 146, 510, 256}, {PALE}, DARK_ONLY},
          {EARTH, {31, 297, 137, 340}, {PLAIN, ACCENT}, BOTH}}},
        {"hall of fame", 40037, {{24, 0}},
         {{EVERY, {15, 150, 766, 357}, {PLAIN, ACCENT}, BOTH},
          {EVERY, {15, 382, 766, 400}, {PLAIN}, BOTH}}},
    };
    return states;
}

// The median luminance of a page-unit rectangle of the drawn page.
double Art_Luminance(BITMAP_HANDLE bitmap, const RECT& area) {
    RECT r;
    Copy_Enlarged_Rectangle(&r, &area);
    return Median_Luminance(bitmap, r);
}

// The median of each channel over a page-unit rectangle of the drawn page.
COLORREF Art_Colour(BITMAP_HANDLE bitmap, const RECT& area) {
    RECT r;
    Copy_Enlarged_Rectangle(&r, &area);
    BITMAP_PIXELS p;
    if (!Get_Bitmap_Pixels(bitmap, &p))
        return 0;
    std::vector<int> channels[3];
    for (int y = std::max(0, (int)r.top); y < std::min(p.height, (int)r.bottom); ++y)
        for (int x = std::max(0, (int)r.left); x < std::min(p.width, (int)r.right); ++x)
            for (int c = 0; c < 3; ++c)
                channels[c].push_back(p.bits[(size_t)y * p.stride + (size_t)x * p.bytes_per_pixel + c]);
    int median[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c)
        if (!channels[c].empty()) {
            std::nth_element(channels[c].begin(), channels[c].begin() + channels[c].size() / 2, channels[c].end());
            median[c] = channels[c][channels[c].size() / 2];
        }
    return RGB(median[2], median[1], median[0]);
}

// How far two colours lie apart in hue and colourfulness, lightness aside: the distance
// of their a* b* in CIELAB.
double Hue_Distance(COLORREF one, COLORREF two) {
    auto lab = [](COLORREF c, double* a, double* b) {
        auto linear = [](int v) {
            double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        double r = linear(Get_Red_Value(c)), g = linear(Get_Green_Value(c)), bl = linear(Get_Blue_Value(c));
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047), fy = f(0.2126 * r + 0.7152 * g + 0.0722 * bl),
               fz = f((0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883);
        *a = 500 * (fx - fy);
        *b = 200 * (fy - fz);
    };
    double a1, b1, a2, b2;
    lab(one, &a1, &b1);
    lab(two, &a2, &b2);
    return std::hypot(a1 - a2, b1 - b2);
}

class PageContrast : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game_dir = new Scoped_Game_Dir({"Databases/Universe-2019.dat", "logos", "skins"});
        Ensure_Fame_File();
        loaded = Load_Game("Databases/Universe-2019.dat") != 0;
    }
    static void TearDownTestSuite() {
        delete game_dir;
        game_dir = nullptr;
    }
    static Scoped_Game_Dir* game_dir;  // the working folder: what the tests need of the game folder
    static bool loaded;
};
Scoped_Game_Dir* PageContrast::game_dir = nullptr;
bool PageContrast::loaded = false;

TEST_F(PageContrast, TextsReadOnTheArtBeneath) {
    ASSERT_TRUE(loaded);
    const std::pair<const char*, int> skins[] = {{"ice", ICE}, {"earth", EARTH}, {"fire", FIRE}};
    for (const Page_State& state : States())
        for (auto [skin, bit] : skins)
            for (int dark = 0; dark <= 1; ++dark) {
                for (auto [number, value] : state.preferences)
                    Set_User_Preference(number, value);
                Set_User_Preference(PREFERENCE_DARK_TEXT, dark);
                bool drawn = Draw_News_Page_Proof(state.page, skin, 1024, 676, [&](BITMAP_HANDLE bitmap) {
                    for (const Text_Area& area : state.areas) {
                        if (!(area.skins & bit) || (area.served == DARK_ONLY && !dark))
                            continue;
                        double art = Art_Luminance(bitmap, area.rect);
                        for (const Pair& pair : area.colours) {
                            COLORREF text = dark ? pair.dark : pair.light;
                            double ratio = Contrast_Ratio(art, Colour_Luminance(text));
                            EXPECT_GE(ratio, area.served == BOTH && dark ? 2.8 : 3.0)
                                << state.name << " " << skin << " dark " << dark << " at " << area.rect.left << ","
                                << area.rect.top << "-" << area.rect.right << "," << area.rect.bottom << " colour "
                                << std::hex << text << std::dec << " art luminance " << art;
                        }
                    }
                    return true;
                });
                EXPECT_TRUE(drawn) << state.name << " " << skin;
            }
}

// The user's rows and the highlights are in the accent (yellow, or dark red with Dark
// Text) on the same field as the plain rows: near the 3:1 a mid tone allows, the accent
// must not share the field's hue as well (dark red on a reddish brown is lost, and the
// warm brown "earth" had stood only just apart).
TEST_F(PageContrast, AccentStandsApartFromTheFieldInHue) {
    ASSERT_TRUE(loaded);
    const struct {
        const char* name;
        int page;
        RECT rect;
    } fields[] = {{"standings", 40030, {300, 118, 720, 400}}, {"calendar", 40036, {5, 106, 741, 378}},
                  {"draft", 40070, {20, 70, 620, 430}}, {"games", 40086, {4, 28, 257, 232}}};
    for (const auto& field : fields)
        for (const char* skin : {"ice", "earth", "fire"})
            for (int dark = 0; dark <= 1; ++dark) {
                Set_User_Preference(42, 0);
                Set_User_Preference(PREFERENCE_DARK_TEXT, dark);
                COLORREF accent = dark ? ACCENT.dark : ACCENT.light;
                bool drawn = Draw_News_Page_Proof(field.page, skin, 1024, 676, [&](BITMAP_HANDLE bitmap) {
                    COLORREF art = Art_Colour(bitmap, field.rect);
                    EXPECT_GE(Hue_Distance(art, accent), 40.0)
                        << field.name << " " << skin << " dark " << dark << " art " << std::hex << art << std::dec;
                    return true;
                });
                EXPECT_TRUE(drawn) << field.name << " " << skin;
            }
}
}  // namespace
