// The start-up pictures, the welcome picture and the status and news bars.
#include <cmath>

#include "shell/timeline.h"
#include "tools/art_parts.h"

namespace {
// A football lying at an angle: a leather ellipse with laces and stripes near the tips.
void Football(Art_Canvas& c, double cx, double cy, double length, double angle) {
    double a = length / 2, b = length * 0.3;
    double ca = std::cos(angle), sa = std::sin(angle);
    auto at = [&](double u, double v) { return ART_POINT{cx + u * ca - v * sa, cy + u * sa + v * ca}; };
    std::vector<ART_POINT> outline;
    for (int i = 0; i < 96; ++i) {
        double t = 2 * M_PI * i / 96;
        // Pointed tips: the half-width shrinks faster toward the ends.
        double u = a * std::cos(t), v = b * std::sin(t) * std::pow(std::fabs(std::sin(t)), 0.25);
        outline.push_back(at(u, v));
    }
    c.Polygon(outline, ART_COLOUR{118, 62, 30});
    std::vector<ART_POINT> shine;
    for (int i = 0; i < 48; ++i) {
        double t = M_PI + M_PI * i / 47;
        shine.push_back(at(a * 0.8 * std::cos(t), b * 0.55 * std::sin(t) - b * 0.2));
    }
    c.Polygon(shine, ART_COLOUR{255, 255, 255, 36});
    for (double u : {-0.62, 0.62})
        c.Line(at(u * a, -b * 0.62).x, at(u * a, -b * 0.62).y, at(u * a, b * 0.62).x, at(u * a, b * 0.62).y,
               length * 0.035, ART_COLOUR{240, 236, 226});
    ART_POINT l0 = at(-a * 0.3, 0), l1 = at(a * 0.3, 0);
    c.Line(l0.x, l0.y, l1.x, l1.y, length * 0.02, ART_COLOUR{240, 236, 226});
    for (int i = -3; i <= 3; ++i) {
        ART_POINT p0 = at(i * a * 0.085, -b * 0.18), p1 = at(i * a * 0.085, b * 0.18);
        c.Line(p0.x, p0.y, p1.x, p1.y, length * 0.018, ART_COLOUR{240, 236, 226});
    }
}

void Startup(const ART_SKIN& skin, int width, int height, const std::filesystem::path& file, ART_OUTPUT& out) {
    Art_Canvas c(width, height);
    c.Vertical_Gradient(0, 0, width, height, skin.base_top, skin.base_bottom);
    // A field in perspective along the bottom third.
    double horizon = height * 0.62;
    c.Polygon({{width * 0.3, horizon}, {width * 0.7, horizon}, {width * 1.1, (double)height}, {-width * 0.1, (double)height}},
              ART_COLOUR{24, 84, 40});
    for (int i = 0; i <= 10; ++i) {
        double t = i / 10.0;
        c.Line(width * (0.3 + 0.4 * t), horizon, width * (-0.1 + 1.2 * t), height, height * 0.004,
               ART_COLOUR{255, 255, 255, 120});
    }
    // The welcome dialog covers the middle: the name stands above it, the ball beside it.
    c.Ellipse(width * 0.5, height * 0.1, width * 0.45, height * 0.2,
              ART_COLOUR{skin.accent.red, skin.accent.green, skin.accent.blue, 40});
    Football(c, width * 0.82, height * 0.8, height * 0.24, -0.35);
    int text = height / 10;
    double top = height * 0.03;
    c.Text("Ruzoveri Reviz", 4, top + 4, width + 4, top + text * 1.5 + 4, text, FW_BOLD, ART_COLOUR{0, 0, 0, 255},
           DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Times New Roman");
    c.Text("Ruzoveri Reviz", 0, top, width, top + text * 1.5, text, FW_BOLD, skin.light,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Times New Roman");
    c.Text("Professional Football Management", 0, top + text * 1.5, width, top + text * 2.1, text / 3, FW_NORMAL,
           Shade(skin.accent, 1.4));
    out.Saved(c.Save_JPEG(file));
}

void Welcome(const ART_SKIN& skin, const std::filesystem::path& file, ART_OUTPUT& out) {
    Art_Canvas c(512, 288);
    c.Vertical_Gradient(0, 0, 512, 288, Mix(skin.base_top, skin.accent, 0.25), skin.base_bottom);
    c.Polygon({{0, 200}, {512, 170}, {512, 288}, {0, 288}}, ART_COLOUR{24, 84, 40});
    for (int i = 0; i < 6; ++i)
        c.Line(40 + 90 * i, 198 - 5.6 * i, 20 + 100 * i, 288, 2, ART_COLOUR{255, 255, 255, 110});
    Football(c, 380, 200, 150, -0.45);
    c.Text("Ruzoveri Reviz", 20, 40, 500, 110, 46, FW_BOLD, skin.light, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
           "Times New Roman");
    c.Text("Welcome to the front office", 22, 108, 500, 136, 18, FW_NORMAL, Shade(skin.accent, 1.5),
           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c.Rounded_Frame(0, 0, 512, 288, 0, 3, Mix(skin.accent, skin.light, 0.3));
    out.Saved(c.Save_JPEG(file));
}

void Bars(const ART_SKIN& skin, const std::filesystem::path& folder, ART_OUTPUT& out) {
    {
        // Box.png: a light rounded box with the skin's rim behind two lines of text (the
        // bracket's pale pairs read with Dark Text).
        Art_Canvas c(236, 72);
        c.Rounded_Rect(1, 1, 235, 71, 12, skin.paper);
        c.Rounded_Frame(1, 1, 235, 71, 12, 3, Mix(skin.accent, skin.panel, 0.4));
        out.Saved(c.Save_PNG(folder / "news/Box.png"));
    }
    {
        // The news bar: clear in the middle, a light top edge, a shadow along the bottom.
        Art_Canvas c(2560, 24);
        c.Rect(0, 0, 2560, 1, ART_COLOUR{255, 255, 255, 150});
        c.Rect(0, 1, 2560, 2, ART_COLOUR{255, 255, 255, 60});
        c.Vertical_Gradient(0, 18, 2560, 24, ART_COLOUR{0, 0, 0, 0}, ART_COLOUR{0, 0, 0, 150});
        out.Saved(c.Save_PNG(folder / "news/newsbar.png"));
    }
    ART_COLOUR top = Mix(skin.panel, skin.accent, 0.35), bottom = Shade(skin.panel, 0.6);
    {
        // Left of the status bar, where the timeline hits its buttons: the page button round
        // the record plate (5..75), and the advance button with its arrow at the left end,
        // clear of the week text's rectangle.
        Art_Canvas c(380, 36);
        c.Vertical_Gradient(0, 0, 380, 36, top, bottom);
        c.Rect(0, 0, 380, 1, Mix(skin.light, skin.accent, 0.5));
        c.Rounded_Rect(5, 4, 75, 32, 5, Shade(skin.panel, 0.7));
        c.Rounded_Frame(5, 4, 75, 32, 5, 1.2, Mix(skin.accent, skin.light, 0.3));
        c.Rounded_Frame(TIMELINE_PAGE_BUTTON_LEFT + 1, 2, TIMELINE_PAGE_BUTTON_RIGHT, 34, 6, 1,
                        ART_COLOUR{255, 255, 255, 50});
        const int left = TIMELINE_ADVANCE_BUTTON_LEFT, right = TIMELINE_ADVANCE_BUTTON_RIGHT;
        c.Vertical_Gradient(left, 4, right, 32, Mix(skin.accent, skin.panel, 0.3), Mix(skin.accent, skin.panel, 0.7));
        c.Rounded_Frame(left, 4, right, 32, 5, 1.2, Mix(skin.light, skin.accent, 0.4));
        c.Polygon({{left + 11.0, 11}, {left + 24.0, 18}, {left + 11.0, 25}}, Mix(skin.light, skin.accent, 0.3));
        out.Saved(c.Save_PNG(folder / "news/bottombarleft.png"));
    }
    {
        Art_Canvas c(64, 36);
        c.Vertical_Gradient(0, 0, 64, 36, top, bottom);
        c.Rect(0, 0, 64, 1, Mix(skin.light, skin.accent, 0.5));
        out.Saved(c.Save_PNG(folder / "news/bottombarright.png"));
    }
}
}  // namespace

void Draw_Startup_And_Bars(const ART_SKIN& skin, ART_OUTPUT& out) {
    std::filesystem::path folder = out.game_folder / "skins" / skin.name;
    Startup(skin, 1536, 1014, folder / "news/Startup.jpg", out);
    Startup(skin, 1920, 1080, folder / "news/Startup_Widescreen.jpg", out);
    Welcome(skin, folder / "dialogs/splash/brixo.jpg", out);
    Bars(skin, folder, out);
}
