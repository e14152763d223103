// reviz-tool make-art GAMEFOLDER: the placeholder pictures of the three skins until the
// real art is drawn: every page background flat in its skin's colour with the tab
// captions where the pages' tabs lie and the picture's own name in the middle; the
// status bar's two pictures flat dark grey; the news bar's overlay transparent; the
// welcome picture with the game's name. Deterministic; the build runs it after making
// the league.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "platform/gdi.h"
#include "shell/skins.h"
#include "tools/tool_commands.h"

namespace {
constexpr int PAGE_WIDTH = 1536;
constexpr int PAGE_HEIGHT = 1014;
constexpr int WIDE_WIDTH = 1920;
constexpr int WIDE_HEIGHT = 1080;
constexpr int JPEG_QUALITY = 90;
constexpr COLORREF DARK_GREY = RGB(48, 48, 52);
constexpr COLORREF CAPTION_COLOUR = RGB(40, 40, 60);

const char* const SKINS[] = {"ice", "earth", "fire"};
const char* const PAGE_PICTURES[] = {"news/standing.jpg", "news/leaders.jpg",  "news/finance.jpg",
                                     "news/Calendar.jpg", "news/Brxhof.jpg",   "news/playoffs.jpg",
                                     "news/Draft.jpg",    "news/games.jpg",    "news/pbp.jpg",
                                     "news/champs.jpg",   "news/conferen.jpg", "news/divchamp.jpg",
                                     "news/Startup.jpg"};

struct TAB {
    RECT area;  // page space, 768 x 507
    const char* caption;
};
// The tab strip along the bottom of every page; the draft tab shows right of the playoffs.
const TAB TABS[] = {
    {{27, 466, 105, 493}, "Calendar"}, {{105, 466, 194, 493}, "Standings"}, {{194, 466, 276, 493}, "Finances"},
    {{276, 466, 350, 493}, "Leaders"}, {{350, 466, 418, 493}, "Games"},     {{418, 466, 496, 493}, "Playoffs"},
    {{496, 466, 553, 493}, "Draft"},
};

struct Canvas {
    DC_HANDLE dc;
    BITMAP_HANDLE bitmap;
    BITMAP_HANDLE first;
    int width, height;
    Canvas(int w, int h) : width(w), height(h) {
        dc = Create_Memory_DC(nullptr);
        bitmap = Create_Bitmap(w, h);
        first = Select_Bitmap(dc, bitmap);
        Set_Background_Mode(dc, TRANSPARENT);
    }
    ~Canvas() {
        Select_Bitmap(dc, first);
        Delete_DC(dc);
        Delete_Bitmap(bitmap);
    }
    void Fill(COLORREF colour) {
        RECT all{0, 0, width, height};
        BRUSH_HANDLE brush = Create_Solid_Brush(colour);
        Fill_Rect_With_Brush(dc, &all, brush);
        Delete_Brush(brush);
    }
    void Text(const char* text, RECT area, int height, int weight) {
        FONT_REQUEST request;
        request.height = -height;
        request.weight = weight;
        request.quality = ANTIALIASED_QUALITY;
        std::snprintf(request.face, sizeof request.face, "%s", "Arial");
        FONT_HANDLE font = Create_Font(request);
        FONT_HANDLE previous = Select_Font(dc, font);
        Set_Text_Colour(dc, CAPTION_COLOUR);
        Draw_Text(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        Select_Font(dc, previous);
        Delete_Font(font);
    }
};

bool Write(Canvas& canvas, const std::filesystem::path& file, bool jpeg) {
    std::filesystem::create_directories(file.parent_path());
    bool ok = jpeg ? Save_Bitmap_As_JPEG(canvas.bitmap, file.c_str(), JPEG_QUALITY)
                   : Save_Bitmap_As_PNG(canvas.bitmap, file.c_str());
    if (!ok)
        std::fprintf(stderr, "make-art: cannot write %s\n", file.c_str());
    return ok;
}

bool Page_Picture(const std::filesystem::path& skin_folder, const char* name, int width, int height,
                  COLORREF background) {
    Canvas canvas(width, height);
    canvas.Fill(background);
    for (const TAB& tab : TABS) {
        RECT r{tab.area.left * width / 768, tab.area.top * height / 507, tab.area.right * width / 768,
               tab.area.bottom * height / 507};
        canvas.Text(tab.caption, r, height * 16 / 1014, FW_BOLD);
    }
    canvas.Text(name, RECT{0, 0, width, height}, height * 40 / 1014, FW_NORMAL);
    return Write(canvas, skin_folder / name, true);
}

int Run_Make_Art(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) {
        std::fprintf(stderr, "usage: reviz-tool make-art GAMEFOLDER\n");
        return 2;
    }
    Start_Headless_Drawing();
    int written = 0;
    bool ok = true;
    for (const char* skin : SKINS) {
        Set_Skin_Name(skin);
        COLORREF background = Get_Skin_Background_Colour();
        std::filesystem::path folder = std::filesystem::path(args[0]) / "skins" / skin;
        for (const char* name : PAGE_PICTURES) {
            ok = Page_Picture(folder, name, PAGE_WIDTH, PAGE_HEIGHT, background) && ok;
            ++written;
        }
        ok = Page_Picture(folder, "news/Startup_Widescreen.jpg", WIDE_WIDTH, WIDE_HEIGHT, background) && ok;
        struct FLAT {
            const char* name;
            int width, height;
        };
        for (FLAT flat : {FLAT{"news/bottombarleft.png", 380, 36}, FLAT{"news/bottombarright.png", 64, 36}}) {
            Canvas canvas(flat.width, flat.height);
            canvas.Fill(DARK_GREY);
            ok = Write(canvas, folder / flat.name, false) && ok;
        }
        {
            // A 32-bit DIB starts fully transparent.
            uint8_t* bits = nullptr;
            BITMAP_HANDLE clear = Create_DIB_Section(2560, 24, 4, &bits);
            std::filesystem::create_directories(folder / "news");
            ok = clear && Save_Bitmap_As_PNG(clear, (folder / "news/newsbar.png").c_str()) && ok;
            Delete_Bitmap(clear);
        }
        {
            // A shade darker than the dialog it sits in, so the picture shows as one.
            Canvas canvas(512, 288);
            int red = background & 0xFF, green = (background >> 8) & 0xFF, blue = (background >> 16) & 0xFF;
            canvas.Fill(RGB(red * 4 / 5, green * 4 / 5, blue * 4 / 5));
            canvas.Text("Ruzoveri Reviz", RECT{0, 0, 512, 288}, 44, FW_BOLD);
            ok = Write(canvas, folder / "dialogs/splash/brixo.jpg", true) && ok;
        }
        written += 5;
    }
    Set_Skin_Name("ice");
    std::printf("skins: %d\npictures: %d\n", (int)(sizeof SKINS / sizeof SKINS[0]), written);
    Stop_Headless_Drawing();
    return ok ? 0 : 1;
}
}  // namespace

Tool_Command make_art("make-art", "GAMEFOLDER", Run_Make_Art);
