// The page backgrounds: a dark base with a faint field pattern, the tab strip along the
// bottom with the page's own tab picked out, and on each page the panels, column
// buttons and bands its drawing code writes into. Drawn at twice the page units.
#include <array>
#include <cmath>
#include <string>

#include "draw/skins.h"
#include "tools/art_layout.h"
#include "tools/art_parts.h"

const ART_SKIN ART_SKINS[3] = {
    {"ice", ART_ICE, {30, 52, 86}, {8, 16, 34}, {74, 146, 214}, {222, 234, 246}, {92, 118, 150}, {14, 28, 52},
     Art_Colour(SKIN_TABLE_TONE_ICE), {204, 212, 222}},
    {"earth", ART_EARTH, {74, 54, 34}, {26, 18, 10}, {198, 150, 88}, {240, 228, 204}, {146, 116, 80}, {40, 28, 18},
     Art_Colour(SKIN_TABLE_TONE_EARTH), {222, 210, 192}},
    {"fire", ART_FIRE, {92, 20, 12}, {24, 6, 4}, {230, 98, 32}, {250, 230, 212}, {158, 78, 54}, {44, 10, 8},
     Art_Colour(SKIN_TABLE_TONE_FIRE), {232, 206, 198}},
};

namespace {
constexpr int S = ART_PAGE_SCALE;
constexpr int PAGE_WIDTH = 768 * S, PAGE_HEIGHT = 507 * S;

struct TAB {
    int left, right;
    const char* caption;
};
constexpr TAB TABS[] = {{27, 105, "Calendar"}, {105, 194, "Standings"}, {194, 276, "Finances"}, {276, 350, "Leaders"},
                        {350, 418, "Games"},   {418, 496, "Playoffs"},   {496, 553, "Draft"}};
constexpr int TAB_TOP = 466, TAB_BOTTOM = 493;

// Page-unit rectangles scaled into the picture.
void Box(Art_Canvas& c, double l, double t, double r, double b, ART_COLOUR colour, double radius = 0) {
    if (radius > 0)
        c.Rounded_Rect(l * S, t * S, r * S, b * S, radius * S, colour);
    else
        c.Rect(l * S, t * S, r * S, b * S, colour);
}
void Frame(Art_Canvas& c, double l, double t, double r, double b, ART_COLOUR colour, double radius = 2, double w = 1) {
    c.Rounded_Frame(l * S, t * S, r * S, b * S, radius * S, w * S, colour);
}
void Caption(Art_Canvas& c, const char* text, double l, double t, double r, double b, int height, ART_COLOUR colour,
             int weight = FW_BOLD) {
    c.Text(text, l * S, t * S, r * S, b * S, height * S, weight, colour);
}

// A light band that carries dark text: the skin's light colour with a soft rim.
void Light_Band(Art_Canvas& c, const ART_SKIN& skin, double l, double t, double r, double b) {
    Box(c, l, t, r, b, Shade(skin.light, 0.82), 3);
    Box(c, l + 1, t + 1, r - 1, b - 1, skin.light, 2.5);
}
// A dark panel with an accent rim for light text.
void Dark_Panel(Art_Canvas& c, const ART_SKIN& skin, double l, double t, double r, double b, int alpha = 220) {
    Box(c, l, t, r, b, ART_COLOUR{skin.panel.red, skin.panel.green, skin.panel.blue, alpha}, 3);
    Frame(c, l, t, r, b, Mix(skin.accent, skin.panel, 0.45), 3, 1);
}
// A dark push-button plate with a light upper edge.
void Button_Plate(Art_Canvas& c, const ART_SKIN& skin, double l, double t, double r, double b) {
    c.Vertical_Gradient(l * S, t * S, r * S, b * S, Mix(skin.accent, skin.panel, 0.5), skin.panel);
    Frame(c, l, t, r, b, Mix(skin.accent, skin.light, 0.3), 2, 0.8);
}

void Base(Art_Canvas& c, const ART_SKIN& skin) {
    c.Vertical_Gradient(0, 0, PAGE_WIDTH, PAGE_HEIGHT, skin.base_top, skin.base_bottom);
    // Faint yard lines and a sweep of light from the top left.
    for (int x = 24; x < 768; x += 48)
        c.Rect(x * S, 0, x * S + 2, 460 * S, ART_COLOUR{255, 255, 255, 10});
    c.Ellipse(120 * S, -60 * S, 420 * S, 220 * S, ART_COLOUR{skin.accent.red, skin.accent.green, skin.accent.blue, 18});
    // The tab strip's rail.
    c.Vertical_Gradient(0, 460 * S, PAGE_WIDTH, 499 * S, Shade(skin.panel, 0.8), Shade(skin.panel, 0.5));
    c.Rect(0, 460 * S, PAGE_WIDTH, 461 * S, Mix(skin.accent, skin.base_top, 0.4));
    for (const TAB& tab : TABS) {
        Box(c, tab.left + 1, TAB_TOP, tab.right - 1, TAB_BOTTOM, Mix(skin.panel, skin.accent, 0.25), 4);
        Frame(c, tab.left + 1, TAB_TOP, tab.right - 1, TAB_BOTTOM, Mix(skin.accent, skin.panel, 0.3), 4, 1);
        Caption(c, tab.caption, tab.left, TAB_TOP, tab.right, TAB_BOTTOM, 11, Shade(skin.light, 0.9));
    }
}

void Pick_Tab(Art_Canvas& c, const ART_SKIN& skin, const char* caption) {
    for (const TAB& tab : TABS) {
        if (std::string(tab.caption) != caption)
            continue;
        Box(c, tab.left + 1, TAB_TOP - 2, tab.right - 1, TAB_BOTTOM, skin.accent, 4);
        Frame(c, tab.left + 1, TAB_TOP - 2, tab.right - 1, TAB_BOTTOM, skin.light, 4, 1);
        Caption(c, tab.caption, tab.left, TAB_TOP - 1, tab.right, TAB_BOTTOM, 11, ART_COLOUR{16, 16, 16});
    }
}

// The mid-toned field under texts that take either palette, with a soft rim.
void Table_Panel(Art_Canvas& c, const ART_SKIN& skin, double l, double t, double r, double b) {
    Box(c, l, t, r, b, skin.table, 3);
    Frame(c, l, t, r, b, Mix(skin.accent, skin.table, 0.5), 3, 1);
}
// A light field for the pale pairs that read with Dark Text.
void Paper_Panel(Art_Canvas& c, const ART_SKIN& skin, double l, double t, double r, double b) {
    Box(c, l, t, r, b, skin.paper, 3);
    Frame(c, l, t, r, b, Mix(skin.accent, skin.paper, 0.5), 3, 1);
}
// A mid plate under the pale pair the games page writes in fixed places (pink, or navy
// with Dark Text, on every skin): about 3:1 for both, and a near-neutral hue so the navy
// does not sink into the blue of "ice".
void Pale_Pair_Plate(Art_Canvas& c, const ART_SKIN& skin, double l, double t, double r, double b) {
    ART_COLOUR tone = Art_Tone(skin.light, 0.2);
    Box(c, l, t, r, b, tone, 2.5);
    Frame(c, l, t, r, b, Shade(tone, 0.8), 2.5, 0.8);
}
// Faint row guides across a field (alternate rows a shade lighter).
void Row_Guides(Art_Canvas& c, double l, double t, double r, int rows, double row_height) {
    for (int i = 1; i < rows; i += 2)
        Box(c, l, t + i * row_height, r, t + (i + 1) * row_height, ART_COLOUR{255, 255, 255, 3});
}
// The season caption box in the top right corner, where "earth" writes in the page
// palette ("ice" and "fire" keep white on the dark base).
void View_Box_Band(Art_Canvas& c, const ART_SKIN& skin, double top) {
    if (skin.bit == ART_EARTH)
        Table_Panel(c, skin, 664, top - 3, 764, top + 32);
}

// Rows of a list: a light heading bar for its black caption over a mid-toned field.
void List_Panel(Art_Canvas& c, const ART_SKIN& skin, double l, double t, double w, int rows, double row_height) {
    double bottom = t + 20 + rows * row_height;
    Table_Panel(c, skin, l - 2, t - 2, l + w + 2, bottom + 3);
    Row_Guides(c, l + 2, t + 20, l + w - 2, rows, row_height);
    Light_Band(c, skin, l, t, l + w, t + 20);
}

void Standings(Art_Canvas& c, const ART_SKIN& skin) {
    // The title (in the page palette on "earth") and the conference switch's line.
    if (skin.bit == ART_EARTH)
        Table_Panel(c, skin, 96, 15, 584, 68);
    else
        Table_Panel(c, skin, 396, 41, 584, 68);
    // The chosen columns' caption buttons; on "earth" the columns (and their black
    // captions, which may take two lines) sit 4 further right each.
    for (int k = 0; k < 5; ++k) {
        double x = 300 + 84 * k;
        if (skin.bit == ART_EARTH)
            Light_Band(c, skin, x + 4 * k, 72, x + 4 * k + 84, 95);
        else
            Button_Plate(c, skin, x + 1, 74, x + 83, 95);
    }
    // The division tables and the league row; the division bars are drawn by the page.
    Table_Panel(c, skin, 4, 96, 752, 452);
    View_Box_Band(c, skin, 25);
}

void Leaders(Art_Canvas& c, const ART_SKIN& skin, bool expanded) {
    if (skin.bit == ART_EARTH) {
        Light_Band(c, skin, 126, 8, 353, 46);
        // The hints, which take a pale pair there.
        Paper_Panel(c, skin, 2, 125, 107, 255);
        Paper_Panel(c, skin, 660, 125, 766, 255);
    }
    Light_Band(c, skin, 445, 8, 575, 46);
    View_Box_Band(c, skin, 14);
    if (expanded) {
        List_Panel(c, skin, 112, 64, 553, 21, 16);
        return;
    }
    for (double top : {64.0, 253.0})
        for (double left : {112.0, 410.0})
            List_Panel(c, skin, left, top, 247, 10, 16);
}

void Finances(Art_Canvas& c, const ART_SKIN& skin) {
    bool earth = skin.bit == ART_EARTH;
    if (earth)
        Table_Panel(c, skin, 96, 15, 584, 68);
    else
        Table_Panel(c, skin, 376, 41, 584, 68);
    // Team rows in the pale pairs: light under them.
    Paper_Panel(c, skin, 10, 94, 754, 448);
    Row_Guides(c, 12, 96, 752, 18, 19.33);
    for (int k = 0; k < 8; ++k) {
        double l = 160 + 70 * k;
        if (earth)
            Light_Band(c, skin, l, 74, l + 70, 92);
        else
            Button_Plate(c, skin, l + 13, 74, l + 81, 92);
    }
    View_Box_Band(c, skin, 25);
}

void Calendar(Art_Canvas& c, const ART_SKIN& skin) {
    bool earth = skin.bit == ART_EARTH;
    double first = earth ? 371 : 381, step = earth ? 77 : 72;
    if (earth)
        Table_Panel(c, skin, 20, 15, 326, 63);
    Table_Panel(c, skin, 411, 41, 565, 66);
    // Caption buttons: white on dark plates, or the page palette on mid ones on "earth".
    for (int k = 0; k < 5; ++k) {
        double l = first + step * k;
        if (earth)
            Table_Panel(c, skin, l + 1, 68, l + step - 1, 101);
        else
            Button_Plate(c, skin, l + 1, 68, l + step - 1, 101);
    }
    // The weeks' rows, from the week's name to the last statistic column.
    Table_Panel(c, skin, 2, 103, 762, 452);
    for (double x : {110.0, 220.0, 295.0})
        Box(c, x - 0.5, 106, x + 0.5, 448, ART_COLOUR{255, 255, 255, 28});
    for (int k = 0; k < 5; ++k)
        Box(c, first + step * k - 0.5, 106, first + step * k + 0.5, 448, ART_COLOUR{255, 255, 255, 28});
    View_Box_Band(c, skin, 25);
}

void Playoffs(Art_Canvas& c, const ART_SKIN& skin) {
    // Mid-toned, so the bracket's black connector bars show; it starts under the
    // "If the season ended today..." line, which is light grey on the dark base.
    Box(c, 16, 50, 752, 455, Mix(skin.mid, skin.light, 0.1), 6);
    Frame(c, 16, 50, 752, 455, skin.accent, 6, 1.5);
    for (int x = 40; x < 752; x += 48)
        Box(c, x, 54, x + 0.5, 451, ART_COLOUR{255, 255, 255, 30});
    if (skin.bit == ART_EARTH)
        Light_Band(c, skin, 530, 209, 640, 237);
}

void Draft(Art_Canvas& c, const ART_SKIN& skin) {
    bool earth = skin.bit == ART_EARTH;
    // The year and round buttons: white texts on dark plates, or the page palette on
    // mid ones on "earth".
    for (auto [l, t, r, b] : {std::array<double, 4>{2, 0, 141, 27}, {627, 0, 768, 27}, {2, 31, 141, 58}, {627, 31, 768, 58}}) {
        if (earth)
            Table_Panel(c, skin, l, t, r, b);
        else
            Button_Plate(c, skin, l, t, r, b);
    }
    if (earth)
        Table_Panel(c, skin, 146, 4, 622, 56);
    // Both columns of picks.
    Table_Panel(c, skin, 12, 64, 628, 436);
    Row_Guides(c, 14, 70, 626, 18, 20);
}

void Career(Art_Canvas& c, const ART_SKIN& skin) {
    const char* tabs[] = {"Fan", "Coach", "Head Coach", "Brixo"};
    for (int k = 0; k < 4; ++k) {
        double l = 15 + 172 * k;
        Button_Plate(c, skin, l + 1, 81, l + 171, 103);
        Caption(c, tabs[k], l, 81, l + 172, 103, 11, skin.light);
    }
    // The table's columns as the page writes them: name, team, seasons, record,
    // percentage, playoffs and rating.
    struct COLUMN {
        double left, width;
        const char* heading;
    };
    const COLUMN columns[] = {{15, 115, "Name"},     {132, 161, "Team"},     {295, 90, "Seasons"}, {391, 90, "Record"},
                              {482, 90, "Pct."},     {573, 90, "Playoffs"}, {676, 90, "Rating"}};
    Table_Panel(c, skin, 8, 110, 767, 452);
    Row_Guides(c, 10, 150, 765, 10, 21);
    ART_COLOUR band = Mix(skin.accent, skin.panel, 0.55);
    Box(c, 10, 130, 765, 150, band);
    for (const COLUMN& column : columns)
        c.Text(column.heading, column.left * S, 130 * S, (column.left + column.width) * S, 150 * S, 11 * S, FW_BOLD,
               skin.light, (column.left == 15 ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE);
    Box(c, 10, 361, 765, 380, band);
    c.Text("Current Career", 15 * S, 361 * S, 400 * S, 380 * S, 11 * S, FW_BOLD, skin.light,
           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void Games(Art_Canvas& c, const ART_SKIN& skin, bool play_by_play) {
    // "ice" and "fire" write black on light bands and white on dark panels whatever Dark
    // Text says; "earth" writes in the page palette, so its fields are mid-toned.
    bool ice_fire = skin.bit != ART_EARTH;
    auto field = [&](double l, double t, double r, double b, int alpha) {
        if (ice_fire)
            Dark_Panel(c, skin, l, t, r, b, alpha);
        else
            Table_Panel(c, skin, l, t, r, b);
    };
    // Lineup columns. On the light skins the watched game's rows start lower (y 58) and
    // run to y 261: the band goes down to the tab row. Above each, the club's name and
    // record: on "earth", in the page palette, they take a plate of their own.
    for (double l : {4.0, 515.0}) {
        if (ice_fire) {
            Light_Band(c, skin, l, 28, l + 253, 262);
        } else {
            Table_Panel(c, skin, l, 3, l + 253, 25);
            Table_Panel(c, skin, l, 28, l + 253, 232);
        }
    }
    // Scoreboard band: title, Q1..Q4, OT and Score over two lines; the second line runs to
    // y 43, which the band of "earth" (written in the page palette) reaches too.
    double board_bottom = ice_fire ? 36 : 44;
    field(258, 2, 512, board_bottom, 240);
    for (int i = 0; i <= 6; ++i) {
        double x = i < 5 ? 356 + 22 * i : 466 + 44 * (i - 5);
        Box(c, x - 0.5, 4, x + 0.5, board_bottom - 2, Mix(skin.accent, skin.panel, 0.5));
    }
    Box(c, 260, 17.5, 510, 18.5, Mix(skin.accent, skin.panel, 0.5));
    // Field strip with its end zones.
    Box(c, 259, ice_fire ? 40 : board_bottom + 2, 508, 97, skin.panel, 2);
    Box(c, 271, 52, 496, 81, ART_COLOUR{22, 96, 44});
    Box(c, 259, 52, 271, 81, Mix(skin.accent, skin.panel, 0.3));
    Box(c, 496, 52, 508, 81, Mix(skin.accent, skin.panel, 0.3));
    for (int i = 0; i <= 10; ++i) {
        double x = 271 + 22.5 * i;
        Box(c, x - 0.3, 52, x + 0.3, 81, ART_COLOUR{255, 255, 255, 150});
    }
    // Weather, clock and buttons row.
    field(259, 100, 512, 138, 230);
    // Stats panel: on "ice" and "fire" light value columns either side of the label
    // column, whose pale pair takes a mid plate.
    field(259, 142, 512, 260, 235);
    if (ice_fire) {
        Light_Band(c, skin, 257, 144, 340, 258);
        Light_Band(c, skin, 426, 144, 512, 258);
        Pale_Pair_Plate(c, skin, 340.5, 144, 425.5, 258);
    }
    // Tab row with the light label on the left.
    Box(c, 4, 264, 764, 287, Shade(skin.panel, 1.15), 2);
    Light_Band(c, skin, 24, 265, 86, 286);
    for (int t = 0; t < 6; ++t)
        Frame(c, 159 + 99 * t, 266, 248 + 99 * t, 285, Mix(skin.accent, skin.panel, 0.4), 3, 0.8);
    // Lower area. While a game runs the page tabs do not answer: the play-calling grid's
    // lower row and the description strip under it take their place, so the watched
    // game's picture has no tab strip.
    if (play_by_play) {
        c.Vertical_Gradient(0, 459 * S, PAGE_WIDTH, PAGE_HEIGHT, Shade(skin.panel, 0.55), skin.base_bottom);
        Box(c, 4, 289, 764, 503, ART_COLOUR{0, 0, 0, 70}, 4);
    } else {
        Box(c, 4, 289, 764, 464, ART_COLOUR{0, 0, 0, 70}, 4);
    }
    if (play_by_play) {
        // The play-by-play panel writes white, yellow and pink, or black, dark red and navy
        // with Dark Text, on every skin: a mid-toned field.
        Table_Panel(c, skin, 291, 292, 480, 462);
        Frame(c, 292, 293, 479, 461, skin.light, 3, 1);
        // Under the grid and the called plays: the routes and grades in the pale pair and
        // the description strip in the accent pair, on one calm mid-toned band.
        Table_Panel(c, skin, 6, 464, 762, 503);
        return;
    }
    // Fifteen boxes: the week's sixteen games less the one in view; on "ice" and "fire" a
    // light name plate over a mid plate for the star line under it (in the pale pair), on
    // "earth" one field under both.
    for (int b = 0; b < 15; ++b) {
        double x = 150 * (b % 5), y = 56 * (b / 5);
        if (ice_fire) {
            Pale_Pair_Plate(c, skin, x + 10, 324 + y, x + 158, 341 + y);
            Light_Band(c, skin, x + 29, 295 + y, x + 139, 328 + y);
        } else {
            Table_Panel(c, skin, x + 4, 293 + y, x + 149, 344 + y);
        }
    }
}

void Champions(Art_Canvas& c, const ART_SKIN& skin, int kind) {
    // A banner hung from a rail (divisions), a pennant pair (conferences), a trophy (league).
    Box(c, 150, 60, 610, 64, skin.accent, 2);
    std::vector<ART_POINT> banner = {{170 * S, 64 * S}, {590 * S, 64 * S}, {590 * S, 300 * S},
                                     {380 * S, 360 * S}, {170 * S, 300 * S}};
    c.Polygon(banner, Mix(skin.accent, skin.panel, 0.35));
    c.Polyline({banner[0], banner[1], banner[2], banner[3], banner[4], banner[0]}, 3 * S, Shade(skin.light, 0.85));
    // The year is written at the top of (190,95)-(570,155), on one line.
    Light_Band(c, skin, 190, 92, 570, 124);
    if (kind == 2) {
        // Trophy: a ball on a stem over a base.
        ART_COLOUR silver{206, 210, 218};
        c.Polygon({{360 * S, 330 * S}, {400 * S, 330 * S}, {392 * S, 250 * S}, {368 * S, 250 * S}}, silver);
        Box(c, 330, 330, 430, 350, Shade(silver, 0.7), 3);
        c.Ellipse(380 * S, 215 * S, 48 * S, 30 * S, silver);
        c.Line(350 * S, 215 * S, 410 * S, 215 * S, 2 * S, Shade(silver, 0.6));
        for (int i = 0; i < 5; ++i)
            c.Line((366 + 7 * i) * S, 209 * S, (366 + 7 * i) * S, 221 * S, 1.5 * S, Shade(silver, 0.6));
    } else {
        int stars = kind == 0 ? 3 : 5;
        for (int i = 0; i < stars; ++i) {
            double cx = (380 + (i - (stars - 1) / 2.0) * 50) * S, cy = 230 * S, r = 18 * S;
            std::vector<ART_POINT> star;
            for (int k = 0; k < 10; ++k) {
                double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
                star.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
            }
            c.Polygon(star, skin.light);
        }
    }
}
}  // namespace

void Draw_Page_Pictures(const ART_SKIN& skin, ART_OUTPUT& out) {
    std::filesystem::path folder = out.game_folder / "skins" / skin.name;
    Art_Canvas base(PAGE_WIDTH, PAGE_HEIGHT);
    Base(base, skin);
    Art_Canvas page(PAGE_WIDTH, PAGE_HEIGHT);
    auto make = [&](const char* name, const char* tab, auto draw) {
        page.Copy_From(base);
        if (tab)
            Pick_Tab(page, skin, tab);
        draw(page);
        out.Saved(page.Save_JPEG(folder / name));
    };
    make("news/standing.jpg", "Standings", [&](Art_Canvas& c) { Standings(c, skin); });
    make("news/leaders.jpg", "Leaders", [&](Art_Canvas& c) { Leaders(c, skin, false); });
    make("news/leaders1.jpg", "Leaders", [&](Art_Canvas& c) { Leaders(c, skin, true); });
    make("news/finance.jpg", "Finances", [&](Art_Canvas& c) { Finances(c, skin); });
    make("news/Calendar.jpg", "Calendar", [&](Art_Canvas& c) { Calendar(c, skin); });
    make("news/playoffs.jpg", "Playoffs", [&](Art_Canvas& c) { Playoffs(c, skin); });
    make("news/Draft.jpg", "Draft", [&](Art_Canvas& c) { Draft(c, skin); });
    make("news/Brxhof.jpg", nullptr, [&](Art_Canvas& c) { Career(c, skin); });
    make("news/games.jpg", "Games", [&](Art_Canvas& c) { Games(c, skin, false); });
    make("news/pbp.jpg", nullptr, [&](Art_Canvas& c) { Games(c, skin, true); });
    make("news/divchamp.jpg", nullptr, [&](Art_Canvas& c) { Champions(c, skin, 0); });
    make("news/conferen.jpg", nullptr, [&](Art_Canvas& c) { Champions(c, skin, 1); });
    make("news/champs.jpg", nullptr, [&](Art_Canvas& c) { Champions(c, skin, 2); });
}
