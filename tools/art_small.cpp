// Small skinned pictures: the weather symbols of the games page, the general managers'
// faces and the concession stand pictures.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/art_layout.h"
#include "tools/art_parts.h"

namespace {
// Fixed colours, the same on every skin. WHITE also paints the whites of the eyes in Face, and
// CLOUD also colours the sleet drops, so changing either shows in more than one kind of picture.
const ART_COLOUR WHITE{250, 250, 250}, CLOUD{214, 220, 228}, DARK_CLOUD{120, 128, 140}, SUN{252, 200, 40},
    RAIN{70, 140, 230}, BOLT{255, 226, 60};

// Rays run from 1.25 r to 1.75 r, which leaves a gap of a quarter radius around the disc. With r =
// 5 at (12, 12) the tips reach 8.75 from the centre, still inside the 24 pixel picture.
void Sun(Art_Canvas& c, double x, double y, double r) {
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        c.Line(x + r * 1.25 * std::cos(a), y + r * 1.25 * std::sin(a), x + r * 1.75 * std::cos(a),
               y + r * 1.75 * std::sin(a), 1.3, SUN);
    }
    c.Ellipse(x, y, r, r, SUN);
}
// Three overlapping puffs, with s scaling everything around (x, y). The two side puffs both end at
// y + 4.2 s, and the rectangle between their centres fills the gap down to that level for a flat
// underside. At y = 9 and s = 1.2 this is about 14, just above where Drops begins.
void Cloud(Art_Canvas& c, double x, double y, double s, ART_COLOUR colour) {
    c.Ellipse(x - 4 * s, y + 1 * s, 4 * s, 3.2 * s, colour);
    c.Ellipse(x + 1 * s, y - 1.5 * s, 5 * s, 4.5 * s, colour);
    c.Ellipse(x + 5 * s, y + 1.2 * s, 3.6 * s, 3 * s, colour);
    c.Rect(x - 4 * s, y + 1 * s, x + 5 * s, y + 4.2 * s, colour);
}
void Drops(Art_Canvas& c, int count, ART_COLOUR colour) {
    for (int i = 0; i < count; ++i) {
        // Spreads the drops evenly over x = 6 to 18: four drops land at 6, 10, 14 and 18. The max
        // keeps a single drop from dividing zero by zero; it lands at 6.
        double x = 6 + i * 12.0 / std::max(1, count - 1);
        c.Line(x + 1.5, 15.5, x, 21, 1.4, colour);
    }
}
void Flakes(Art_Canvas& c, int count) {
    for (int i = 0; i < count; ++i) {
        // Same spacing as Drops, but alternate flakes sit 2.5 lower so that they do not form a
        // straight row.
        double x = 6 + i * 12.0 / std::max(1, count - 1), y = i % 2 ? 20 : 17.5;
        c.Line(x - 1.6, y, x + 1.6, y, 0.9, WHITE);
        c.Line(x, y - 1.6, x, y + 1.6, 0.9, WHITE);
    }
}

// Writes one 24 x 24 PNG per kind, named after the table entry. The skin only decides the folder;
// the symbols look the same in each.
void Weather(const ART_SKIN& skin, const std::filesystem::path& folder, ART_OUTPUT& out) {
    (void)skin;
    struct KIND {
        const char* name;
        int kind;
    };
    for (KIND k : {KIND{"Sunny", 0}, {"Clouds", 1}, {"Flurries", 2}, {"Mixed", 3}, {"Snow", 4}, {"Sleet", 5},
                   {"Rain", 6}, {"Storms", 7}}) {
        Art_Canvas c(24, 24);
        // Later shapes cover earlier ones, so in "Clouds" the cloud hides part of the sun.
        switch (k.kind) {
        case 0: Sun(c, 12, 12, 5); break;
        case 1: Sun(c, 8, 8, 3.5); Cloud(c, 13, 13, 1.3, CLOUD); break;
        case 2: Cloud(c, 12, 9, 1.2, CLOUD); Flakes(c, 2); break;
        case 3: Cloud(c, 12, 9, 1.2, CLOUD); Drops(c, 2, RAIN); Flakes(c, 1); break;
        case 4: Cloud(c, 12, 9, 1.2, DARK_CLOUD); Flakes(c, 4); break;
        case 5: Cloud(c, 12, 9, 1.2, DARK_CLOUD); Drops(c, 3, CLOUD); break;
        case 6: Cloud(c, 12, 9, 1.2, DARK_CLOUD); Drops(c, 4, RAIN); break;
        default:
            Cloud(c, 12, 8, 1.2, DARK_CLOUD);
            // The bolt starts at y = 12, inside the cloud's underside at about 13, so it must be
            // drawn after the cloud to seem to come out of it.
            c.Polygon({{13, 12}, {9, 18}, {12, 18}, {10, 23}, {16, 16}, {13, 16}, {15, 12}}, BOLT);
            break;
        }
        out.Saved(c.Save_PNG(folder / "news/Weather" / (std::string(k.name) + ".png")));
    }
}

// The general managers: each number gives its own mix of face shape, skin tone, hair,
// glasses and tie, all from fixed tables (no random draws).
void Face(const ART_SKIN& skin, int number, const std::filesystem::path& file, ART_OUTPUT& out) {
    // The number of entries in each of these four tables matches the modulus that picks from it
    // below (7, 7, 5 and 4). Adding or removing a colour means changing the modulus too.
    static const ART_COLOUR TONES[] = {{246, 214, 186}, {232, 190, 150}, {204, 154, 112}, {160, 110, 74},
                                       {120, 80, 54},   {88, 58, 40},    {226, 184, 160}};
    static const ART_COLOUR HAIRS[] = {{30, 24, 20},  {92, 60, 34},    {150, 110, 60}, {200, 170, 110},
                                       {180, 180, 184}, {120, 50, 30}, {60, 50, 44}};
    static const ART_COLOUR TIES[] = {{170, 30, 40}, {30, 60, 140}, {40, 110, 60}, {120, 60, 130}, {200, 150, 40}};
    static const ART_COLOUR SUITS[] = {{40, 44, 56}, {70, 70, 76}, {44, 52, 80}, {86, 70, 56}};
    // The number must not be negative, as the remainders index the tables. The added quotients
    // stop features from repeating in step: without number / 7, each skin tone would keep one hair
    // colour. Number 10 gives tone 3, hair (30 + 1) % 7 = 3, style 3, shape 2, no glasses (72 % 4
    // = 0), tie 2 and suit 1.
    int tone = number % 7, hair = (number * 3 + number / 7) % 7, hair_style = (number / 3) % 5,
        shape = (number * 5) % 3, glasses = (number * 7 + 2) % 4, tie = (number + number / 5) % 5,
        suit = (number / 2) % 4;
    Art_Canvas c(120, 150);
    // The only part of a face that depends on the skin; the person behind a number is the same on
    // all of them.
    c.Vertical_Gradient(0, 0, 120, 150, Mix(skin.accent, skin.light, 0.35), Mix(skin.accent, skin.panel, 0.35));
    ART_COLOUR skin_tone = TONES[tone];
    // Shoulders, shirt, tie.
    c.Ellipse(60, 160, 58, 40, SUITS[suit]);
    c.Polygon({{46, 122}, {74, 122}, {60, 150}}, ART_COLOUR{240, 240, 244});
    c.Polygon({{56, 124}, {64, 124}, {66, 146}, {60, 150}, {54, 146}}, TIES[tie]);
    c.Rect(52, 104, 68, 124, skin_tone);
    // Head: round, long or broad.
    double rx = shape == 0 ? 30 : shape == 1 ? 27 : 33, ry = shape == 1 ? 40 : 36;
    // The ears go down before the head, which covers their inner sides.
    c.Ellipse(31, 72, 5, 8, skin_tone);
    c.Ellipse(89, 72, 5, 8, skin_tone);
    c.Ellipse(60, 70, rx, ry, skin_tone);
    ART_COLOUR hair_colour = HAIRS[hair];
    switch (hair_style) {
    case 0: c.Ellipse(60, 42, rx * 0.95, 16, hair_colour); break;                       // short
    case 1: c.Ellipse(60, 40, rx + 2, 18, hair_colour); c.Rect(28, 40, 36, 70, hair_colour);
            c.Rect(84, 40, 92, 70, hair_colour); break;                                 // full
    case 2: c.Ellipse(38, 52, 8, 12, hair_colour); c.Ellipse(82, 52, 8, 12, hair_colour); break;  // bald top
    case 3: c.Ellipse(60, 40, rx, 14, hair_colour); c.Polygon({{40, 38}, {80, 34}, {70, 50}}, hair_colour); break;
    default: c.Ellipse(60, 38, rx * 0.8, 10, hair_colour); break;                        // crew cut
    }
    // Eyes, brows, nose, mouth.
    for (double x : {47.0, 73.0}) {
        c.Ellipse(x, 70, 4.5, 3, WHITE);
        c.Ellipse(x, 70, 2.2, 2.4, ART_COLOUR{50, 40, 30});
        // The remainder lifts the brows by 0 to 2 pixels for a change of expression.
        c.Line(x - 6, 62 - (number % 3), x + 6, 62, 2.2, Shade(hair_colour, 0.9));
    }
    c.Polyline({{60, 72}, {56, 86}, {62, 87}}, 1.6, Shade(skin_tone, 0.75));
    // Lowers the middle of the mouth by 0 to 4.5 pixels; the corners stay at y = 96.
    double smile = (number % 4) * 1.5;
    c.Polyline({{50, 96}, {60, 98 + smile}, {70, 96}}, 2, ART_COLOUR{150, 60, 60});
    // The value is odd exactly when the number is odd, so every second face wears glasses: dark
    // frames for 1, 5, 9 and brown ones for 3, 7, 11.
    if (glasses == 1 || glasses == 3) {
        ART_COLOUR frame = glasses == 1 ? ART_COLOUR{30, 30, 30} : ART_COLOUR{160, 120, 40};
        c.Ellipse_Ring(47, 70, 8, 6.5, 1.6, frame);
        c.Ellipse_Ring(73, 70, 8, 6.5, 1.6, frame);
        c.Line(55, 69, 65, 69, 1.5, frame);
    }
    // Numbers 5, 11, 17 and so on; these are all odd, so a face with a moustache also has glasses.
    if (number % 6 == 5)
        c.Polyline({{48, 92}, {60, 90}, {72, 92}}, 3, hair_colour);   // moustache
    out.Saved(c.Save_JPEG(file));
}

void Concessions(const ART_SKIN& skin, const std::filesystem::path& folder, ART_OUTPUT& out) {
    // Covers the whole canvas, so it has to run before the object is drawn. The strip from y = 92
    // down is the counter.
    auto backdrop = [&](Art_Canvas& c) {
        c.Vertical_Gradient(0, 0, 160, 120, Mix(skin.accent, skin.light, 0.5), Mix(skin.accent, skin.panel, 0.4));
        c.Rect(0, 92, 160, 120, Shade(skin.panel, 1.3));
    };
    {
        // A paper cup with a lid and straw.
        Art_Canvas c(160, 120);
        backdrop(c);
        c.Polygon({{58, 30}, {102, 30}, {96, 104}, {64, 104}}, ART_COLOUR{236, 236, 240});
        c.Rect(60, 56, 100, 74, skin.accent);
        c.Rounded_Rect(54, 24, 106, 32, 3, ART_COLOUR{200, 204, 212});
        c.Line(86, 28, 96, 6, 3, ART_COLOUR{220, 60, 60});
        out.Saved(c.Save_JPEG(folder / "dialogs/misc/beverage.jpg"));
    }
    {
        // A hot dog in its bun.
        Art_Canvas c(160, 120);
        backdrop(c);
        c.Rounded_Rect(30, 58, 130, 88, 15, ART_COLOUR{222, 170, 100});
        c.Rounded_Rect(24, 52, 136, 70, 9, ART_COLOUR{170, 70, 50});
        c.Polyline({{34, 58}, {50, 54}, {66, 62}, {82, 54}, {98, 62}, {114, 54}, {126, 58}}, 2.5,
                   ART_COLOUR{236, 196, 40});
        // The front half of the bun comes last, to overlap the lower edge of the sausage.
        c.Rounded_Rect(32, 66, 128, 84, 12, ART_COLOUR{236, 190, 120});
        out.Saved(c.Save_JPEG(folder / "dialogs/misc/food.jpg"));
    }
    {
        // A pennant on a stick.
        Art_Canvas c(160, 120);
        backdrop(c);
        c.Line(36, 20, 36, 108, 4, ART_COLOUR{120, 84, 50});
        c.Polygon({{38, 22}, {136, 48}, {38, 74}}, skin.accent);
        // Left open on purpose of shape: the edge along the stick gets no outline.
        c.Polyline({{38, 22}, {136, 48}, {38, 74}}, 2, skin.light);
        c.Text("GO!", 40, 36, 110, 62, 18, FW_BOLD, skin.light);
        out.Saved(c.Save_JPEG(folder / "dialogs/misc/souvenir.jpg"));
    }
}
// The matchup's star rows: k filled stars, then 5 - k outlines, on a clear ground; and the
// plain bar under the matchup.
void Matchup(const ART_SKIN& skin, const std::filesystem::path& folder, ART_OUTPUT& out) {
    const ART_COLOUR GOLD{240, 190, 40}, RIM{90, 64, 10};
    // Ten corners, 36 degrees apart from the top one, alternate between the outer radius and 0.45
    // of it.
    auto star = [](double cx, double cy, double outer) {
        std::vector<ART_POINT> points;
        for (int k = 0; k < 10; ++k) {
            double a = -M_PI / 2 + k * M_PI / 5, radius = k % 2 ? outer * 0.45 : outer;
            points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
        }
        return points;
    };
    for (int filled = 1; filled <= 5; ++filled) {
        Art_Canvas c(MATCHUP_STARS_WIDTH, MATCHUP_STARS_HEIGHT);
        for (int i = 0; i < 5; ++i) {
            // Centres at 10, 30, 50, 70 and 90 with radius 9.5 leave one pixel between
            // neighbouring cells and fit the 100 pixel width.
            std::vector<ART_POINT> points = star(10 + 20 * i, 10.5, 9.5);
            if (i < filled) {
                c.Polygon(points, GOLD);
                // Repeats the first corner so that the outline closes; the fill above works on the
                // ten corners alone.
                points.push_back(points.front());
                c.Polyline(points, 1.0, RIM);
            } else {
                points.push_back(points.front());
                c.Polyline(points, 1.4, ART_COLOUR{200, 200, 200});
            }
        }
        out.Saved(c.Save_PNG(folder / "dialogs/Matchup" / ("stars_" + std::to_string(filled) + ".png")));
    }
    Art_Canvas bar(MATCHUP_BAR_WIDTH, MATCHUP_BAR_HEIGHT);
    bar.Vertical_Gradient(0, 0, MATCHUP_BAR_WIDTH, MATCHUP_BAR_HEIGHT, Shade(skin.accent, 1.2), Shade(skin.accent, 0.7));
    out.Saved(bar.Save_PNG(folder / "dialogs/Matchup/matchupbar.png"));
}
}  // namespace

// A failed save does not stop the run: it clears the flag in out, and the remaining pictures are
// still tried. Faces are numbered from 0, so GM_FACES = 45 gives gm0 to gm44.
void Draw_Small_Pictures(const ART_SKIN& skin, ART_OUTPUT& out) {
    std::filesystem::path folder = out.game_folder / "skins" / skin.name;
    Weather(skin, folder, out);
    for (int number = 0; number < GM_FACES; ++number)
        Face(skin, number, folder / "dialogs/faces" / ("gm" + std::to_string(number) + ".jpg"), out);
    Concessions(skin, folder, out);
    Matchup(skin, folder, out);
    Draw_Card_Backgrounds(skin, out);
}
