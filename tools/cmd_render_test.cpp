// reviz-tool render-test OUTDIR: makes a main window and its back buffer offscreen, then
// writes PNGs to look at: the primitives, a line in each of the 36 application fonts,
// fitted text over the fitting list, pictures from each loader, vector paths (dots,
// squiggles, gradients, shadow, blur), the message dialog 41008 with a one-line text, a
// long wrapped text and three long buttons, and the progress window. OUTDIR becomes the
// working directory (sample pictures, debug.txt).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/dib_section.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/path_rendering.h"
#include "league/preferences.h"
#include "league/random.h"
#include "platform/images.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"
#include "shell/dialog_look.h"
#include "shell/main_window_geometry.h"
#include "shell/message_box.h"
#include "shell/progress_window.h"
#include "tools/offscreen_main_window.h"
#include "tools/tool_commands.h"

namespace {
// The back buffer is opened at this size and the hard-coded positions in Draw_Primitives are laid
// out for it, so a smaller client area would cut off shapes near the right and bottom edges.
constexpr int CLIENT_WIDTH = 1024;
constexpr int CLIENT_HEIGHT = 676;
constexpr int IDOK_RESULT = 6;

// A canvas of its own for pictures larger than the page.
struct Sheet {
    // Owns its DC and bitmap and is used only as a local variable. It must not be copied, because
    // the destructor of each copy would delete the same two handles.
    DC_HANDLE dc;
    BITMAP_HANDLE bitmap;
    BITMAP_HANDLE first;
    int width, height;
    // Keeps the bitmap that Select_Bitmap hands back so that the destructor can put it back.
    // Fill_Rectangle is given the last column and row to paint, hence w - 1 and h - 1.
    Sheet(int w, int h, COLORREF background) : width(w), height(h) {
        dc = Create_Memory_DC(nullptr);
        bitmap = Create_Bitmap(w, h);
        first = Select_Bitmap(dc, bitmap);
        Fill_Rectangle(dc, 0, 0, w - 1, h - 1, background);
        Set_Background_Mode(dc, TRANSPARENT);
    }
    // The first bitmap goes back into the DC before anything is deleted, since under GDI rules a
    // bitmap should not be deleted while it is selected.
    ~Sheet() {
        Select_Bitmap(dc, first);
        Delete_DC(dc);
        Delete_Bitmap(bitmap);
    }
    bool Save(const char* name) const {
        bool ok = Save_Bitmap_As_PNG(bitmap, name);
        std::printf("%s: %s\n", ok ? "wrote" : "failed", name);
        return ok;
    }
};

// Font, colour and background mode are set between Save_DC and Restore_DC, so the caller's drawing
// state is untouched. The restore also takes the font out of the DC before it is released, and
// that order must stay.
void Label(DC_HANDLE dc, int font, int x, int y, const char* text, COLORREF colour = RGB(0, 0, 0)) {
    FONT_HANDLE f = Get_App_Font(font);
    int level = Save_DC(dc);
    Select_Font(dc, f);
    Set_Text_Colour(dc, colour);
    Set_Background_Mode(dc, TRANSPARENT);
    Text_Out(dc, x, y, text, -1);
    Restore_DC(dc, level);
    Release_App_Font(f);
}

// Saves what a window shows, its children included.
void Save_Window_Picture(WINDOW_HANDLE window, const char* name) {
    BITMAP_HANDLE picture = window ? Capture_Window(window) : nullptr;
    bool ok = picture && Save_Bitmap_As_PNG(picture, name);
    std::printf("%s: %s\n", ok ? "wrote" : "failed", name);
    Delete_Bitmap(picture);
}

// The message dialog 41008 for a one-line text, a long wrapped text and three long
// buttons, each captured once it is open; and the progress window part way.
void Draw_Dialogs() {
    Start_Responder();
    struct Message {
        const char* picture;
        const char* caption;
        const char* text;
        const char* buttons[3];
    } messages[] = {
        {"message_one_line.png", "Quick Message", "The league was saved.", {"&OK", nullptr, nullptr}},
        {"message_wrapped.png", "Trade Offer",
         "The Memphis Hounds have offered their first round pick and a starting linebacker for your backup "
         "quarterback. Their general manager says the offer stands until the end of the week, and that he "
         "will not raise it. Do you accept the trade?",
         {"&Yes", "&No", nullptr}},
        {"message_three_buttons.png", "Contract", "Renew his contract?",
         {"&Renew for four more seasons", "Let him test &free agency", "&Decide after the draft"}},
    };
    for (const Message& m : messages) {
        const char* picture = m.picture;
        // The script has to be set before User_Message_Dialog is called, so that it is in place
        // when the dialog opens. It takes the picture and then ends the dialog, so the call
        // returns without anyone pressing a button. One script is set for each message.
        Script_Dialog(MESSAGE_DIALOG_ID, [picture](WINDOW_HANDLE dialog) {
            Save_Window_Picture(dialog, picture);
            End_Dialog(dialog, IDOK_RESULT);
        });
        User_Message_Dialog(m.caption, m.text, nullptr, m.buttons[0], m.buttons[1], m.buttons[2]);
    }
    if (Show_Progress_Window("Loading League", 3)) {
        Advance_Progress_Window(2);
        // Lets the window handle its waiting messages, painting included, so that the capture
        // shows the state after the advance to step 2 of 3.
        Process_Pending_Messages();
        Save_Window_Picture(Get_Progress_Window(), "progress.png");
        Destroy_Progress_Window();
    }
    Clear_Responder();
}

// Draws into the main window's back buffer and not into a Sheet. Nothing is saved here: the pixels
// stay in the buffer, and Run_Render_Test writes primitives.png from it afterwards.
void Draw_Primitives() {
    DC_HANDLE dc = Get_Main_Window_DC();
    Fill_Rectangle(dc, 0, 0, CLIENT_WIDTH - 1, CLIENT_HEIGHT - 1, RGB(172, 196, 222));
    Label(dc, 12, 20, 10, "Primitives");
    const COLORREF colours[] = {RGB(255, 249, 69), RGB(130, 30, 30), RGB(210, 180, 110), RGB(80, 80, 180)};
    // Each shape is 60 pixels wide at a pitch of 70, in three groups starting at x 20, 320 and
    // 620. For i = 3 the rectangle runs from 230 to 290, which leaves 30 pixels before the first
    // ellipse.
    for (int i = 0; i < 4; ++i) {
        Fill_Rectangle(dc, 20 + 70 * i, 70, 80 + 70 * i, 130, colours[i]);
        RECT e{320 + 70 * i, 70, 380 + 70 * i, 130};
        Fill_Ellipse(dc, &e, colours[i]);
        RECT o{620 + 70 * i, 70, 680 + 70 * i, 130};
        Draw_Rectangle_Outline(&o, dc, colours[i]);
    }
    Label(dc, 5, 20, 140, "Fill_Rectangle, Fill_Ellipse, Draw_Rectangle_Outline");

    // Noise textures around a colour, unblurred and blurred.
    Seed_Random_Number(12345);
    RECT n1{20, 180, 220, 260}, n2{240, 180, 440, 260}, n3{460, 180, 660, 260};
    Draw_Noise_Around_Colour(&n1, dc, RGB(250, 5, 128), 0, 0);
    Draw_Noise_Around_Colour(&n2, dc, RGB(250, 5, 128), 2, 2);
    Draw_Button_Noise(&n3, dc, 20, 90, 60, 160, 20, 60, 3, 1);
    Label(dc, 5, 20, 265, "Noise around RGB(250,5,128): no blur, blur 2; green field noise blur 3 x 1");

    // Shadowed text in page space, a frame, the push-button frame.
    FONT_HANDLE shadow_font = Get_App_Font(10);
    int shadow_level = Save_DC(dc);
    Select_Font(dc, shadow_font);
    Set_Background_Mode(dc, TRANSPARENT);
    // These are page space coordinates, not pixels. Read as pixels, y 215 to 250 would fall across
    // the noise boxes, which run from 180 to 260.
    RECT page{20, 215, 400, 250};
    Draw_Shadowed_Text(dc, "Shadowed text in page space", RGB(255, 249, 69), &page, DT_SINGLELINE);
    Restore_DC(dc, shadow_level);
    Release_App_Font(shadow_font);
    RECT frame{420, 215, 600, 250};
    Draw_Scaled_Frame(dc, &frame);
    RECT button{700, 290, 820, 320}, pushed{840, 290, 960, 320};
    Draw_Frame_Control(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH);
    Draw_Frame_Control(dc, &pushed, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    // The same rectangle as the unpushed button, drawn after its frame so that the text lies on
    // top. The final 5 is the font the fitting starts from.
    RECT caption{700, 290, 820, 320};
    Draw_Fitted_Text(dc, &caption, "Box Score", DT_SINGLELINE | DT_CENTER | DT_VCENTER, 5);

    // Lines with pens, constant alpha over stripes.
    for (int w = 1; w <= 4; ++w) {
        PEN_HANDLE pen = Create_Pen(PS_SOLID, w, RGB(20 * w, 0, 120));
        int level = Save_DC(dc);
        Select_Pen(dc, pen);
        Move_To(dc, 20, 380 + 20 * w, nullptr);
        Line_To(dc, 300, 350 + 30 * w);
        Restore_DC(dc, level);
        Delete_Pen(pen);
    }
    for (int i = 0; i < 10; ++i)
        Fill_Rectangle(dc, 340 + 20 * i, 380, 349 + 20 * i, 480, i % 2 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    DIB_SECTION_DC red;
    SimpleCreateDIBSectionDC(dc, &red, 4, 200, 40);
    Fill_Rectangle(red.dc, 0, 0, 199, 39, RGB(220, 0, 0));
    // The alpha values are 64 * (i + 1) - 1, that is 63, 127, 191 and 255; without the - 1 the
    // last would be 256, too large for a byte. The label below repeats these numbers as text and
    // has to follow the formula. Each bar squeezes the 40 source rows into 18.
    for (int i = 0; i < 4; ++i)
        Alpha_Blend(dc, 340, 385 + 24 * i, 200, 18, red.dc, 0, 0, 200, 18, 64 * (i + 1) - 1, 0);
    Simple_Delete_DIB_Section_DC(&red);
    Label(dc, 5, 340, 490, "Alpha_Blend at 63, 127, 191, 255");

    // Word-wrapped, centred text with prefix handling.
    FONT_HANDLE f = Get_App_Font(8);
    int level = Save_DC(dc);
    Select_Font(dc, f);
    RECT wrap{600, 360, 1000, 480};
    // A RECT's right and bottom lie just outside it, while Fill_Rectangle paints the last column
    // and row it is given, so one is taken off each.
    Fill_Rectangle(dc, wrap.left, wrap.top, wrap.right - 1, wrap.bottom - 1, RGB(255, 255, 255));
    Set_Background_Mode(dc, TRANSPARENT);
    Set_Text_Colour(dc, RGB(0, 0, 0));
    Draw_Text(dc, "Word-wrapped text, centred: the quick brown fox jumps over the lazy dog. &Access key, "
                  "and && a literal ampersand.", -1, &wrap, DT_WORDBREAK | DT_CENTER);
    Restore_DC(dc, level);
    Release_App_Font(f);
    Release_Main_Window_DC();
}

void Draw_Fonts() {
    Sheet sheet(1400, 1560, RGB(255, 255, 255));
    int y = 10;
    for (int n = 0; n < APP_FONT_COUNT; ++n) {
        FONT_HANDLE f = Get_App_Font(n);
        const APP_FONT_ROW& row = APP_FONT_TABLE[n];
        char label[160];
        // Shows the face, height and weight asked for, then the face the system really chose, so a
        // substituted font can be seen at once.
        std::snprintf(label, sizeof label, "#%d %s %d/%d -> %s", n, row.face, Get_App_Font_Request(n).height,
                      row.weight, Get_Font_Face_Used(f));
        Label(sheet.dc, 19, 10, y + 4, label, RGB(120, 120, 120));
        int level = Save_DC(sheet.dc);
        Select_Font(sheet.dc, f);
        Set_Text_Colour(sheet.dc, RGB(0, 0, 0));
        TEXT_METRICS m;
        // The metrics describe the font selected at this moment, so they are read before
        // Restore_DC. The height then sets the step to the next row.
        Get_Text_Metrics(sheet.dc, &m);
        // Font 33 writes upward, so it gets a single short word at the right edge, starting 300
        // pixels lower to leave room above it and keep it clear of the other samples.
        if (n == 33) {
            Text_Out(sheet.dc, 1300, y + 300, "Upward", -1);
        } else {
            // In Windows-1252 the byte 0x96 is a dash and 0xe9 an accented e, so the sample goes
            // beyond ASCII. A hex escape takes in any hex digits that follow it, so the character
            // after each one matters.
            Text_Out(sheet.dc, 420, y, "Ruzoveri Reviz 2021 \x96 iiii WWWW \xe9t\xe9", -1);
        }
        Restore_DC(sheet.dc, level);
        Release_App_Font(f);
        // At least 20 pixels are taken for each row so that the grey labels of small fonts do not
        // collide. A height of 12 gives a step of 24, a height of 40 a step of 44.
        y += std::max(m.height, 20) + 4;
    }
    sheet.Save("fonts.png");
}

void Draw_Fitted() {
    Sheet sheet(1024, 700, RGB(230, 230, 230));
    const char* texts[] = {"Fitted text", "A somewhat longer text that needs wrapping to fit its box",
                           "Box Score", "Play-By-Play"};
    const int widths[] = {600, 300, 160, 90, 50};
    int y = 10;
    for (int w : widths) {
        int x = 10;
        for (const char* text : texts) {
            // Boxes shrink with w: 600 gives 360 by 132 pixels, 50 gives 85 by 22. The row step of
            // w / 5 + 40 leaves 28 pixels under each box for its note.
            RECT box{x, y, x + w / 2 + 60, y + w / 5 + 12};
            Draw_Rectangle_Outline(&box, sheet.dc, RGB(0, 0, 255));
            int used = Draw_Fitted_Text(sheet.dc, &box, text, DT_WORDBREAK | DT_CENTER, 15);
            char note[16];
            std::snprintf(note, sizeof note, "font %d", used);
            Label(sheet.dc, 0, box.left + 2, box.bottom + 2, note, RGB(200, 0, 0));
            x = box.right + 10;
        }
        y += w / 5 + 40;
    }
    // One box, each font of the fitting list as the first font.
    int x = 10;
    for (int i = 0; i < FITTING_FONT_COUNT; ++i) {
        RECT box{x, 600, x + 95, 660};
        Draw_Rectangle_Outline(&box, sheet.dc, RGB(0, 128, 0));
        // The note pairs the font the search began with and the one it returned; two different
        // numbers mean that the search moved on down the list.
        int used = Draw_Fitted_Text(sheet.dc, &box, "Fit", DT_SINGLELINE, FITTING_FONTS[i]);
        char note[24];
        std::snprintf(note, sizeof note, "from %d: %d", FITTING_FONTS[i], used);
        Label(sheet.dc, 0, box.left, 665, note, RGB(0, 100, 0));
        x += 100;
    }
    sheet.Save("fitted.png");
}

// Sample pictures written here with the platform's writers, then read through the cache.
void Write_Samples() {
    std::filesystem::create_directories("samples");
    // BMP rows are padded to a multiple of four bytes. Here 120 * 3 = 360 already is one, but the
    // loops go through stride, so other widths work too.
    const int w = 120, h = 80, stride = Padded_Row_Size(w, 3);
    std::vector<uint8_t> rows((size_t)stride * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One channel grows downward, one grows to the right and one makes diagonal bands 20
            // pixels wide, so flipped rows or swapped channels show up in the picture. The largest
            // values, 79 * 3 = 237 and 119 * 2 = 238, still fit a byte.
            uint8_t* p = &rows[(size_t)y * stride + 3 * x];
            p[0] = (uint8_t)(y * 3);
            p[1] = (uint8_t)((x + y) % 40 < 20 ? 200 : 60);
            p[2] = (uint8_t)(x * 2);
        }
    Write_BMP_File("samples/sample24.bmp", rows.data(), w, h, stride, 24);
    Write_BMP_File("samples/sample16.bmp", rows.data(), w, h, stride, 16);
    Write_BMP_File("samples/sample32.bmp", rows.data(), w, h, stride, 32);
    Write_JPEG_File("samples/sample.jpg", rows.data(), w, h, stride, 90, false);
    Write_PNG_File("samples/sample.png", rows.data(), w, h, stride, 3);
    // A disc fading out, straight alpha.
    std::vector<uint8_t> rgba((size_t)w * 4 * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(size_t)y * w * 4 + 4 * x];
            double dx = x - w / 2.0, dy = y - h / 2.0;
            double d = std::sqrt(dx * dx + dy * dy) / (h / 2.0);
            p[0] = 30;
            p[1] = 160;
            p[2] = 250;
            // Alpha falls from 255 at the centre to 0 at 40 pixels, half the height. At x 80, y 40
            // the distance d is 0.5, which gives 127. The test for d >= 1 keeps negative values
            // out of the cast to a byte.
            p[3] = (uint8_t)(d >= 1 ? 0 : 255 * (1 - d));
        }
    Write_PNG_File("samples/alpha.png", rgba.data(), w, h, w * 4, 4);
    Write_JPEG_File("samples/grey.jpg", rows.data(), w, h, stride, 90, true);
}

void Draw_Images() {
    // The files must exist before the cache is asked for them by name. Their paths are relative,
    // so they land in OUTDIR.
    Write_Samples();
    Sheet sheet(1024, 420, RGB(90, 90, 90));
    // Light bars 64 pixels wide alternate with the grey ground at a pitch of 128, one pair under
    // each stretched sample, so transparency is seen against both.
    for (int i = 0; i < 8; ++i)
        Fill_Rectangle(sheet.dc, 128 * i, 200, 128 * i + 63, 419, RGB(240, 240, 240));
    struct Sample {
        // The name handed to the image cache, which can be more than a path:
        // "samples/sample.jpg:X" is the same JPEG with a suffix for the tinted form.
        const char* image_name;
        const char* label;
    } samples[] = {
        {"samples/sample24.bmp", "BMP 24"}, {"samples/sample16.bmp", "BMP 16"},
        {"samples/sample32.bmp", "BMP 32"}, {"samples/sample.jpg", "JPEG"},
        {"samples/sample.png", "PNG"},      {"samples/alpha.png", "PNG alpha"},
        {"samples/sample.jpg:X", "JPEG tint"}, {"samples/grey.jpg", "grey JPEG: refused"},
    };
    int x = 4;
    for (const Sample& s : samples) {
        // The first copy keeps the picture's own 120 by 80 pixels, which ends above the label at y
        // 95. Only this call's result is printed; the stretched copy goes unreported.
        int drawn = Draw_Cached_Image(s.image_name, sheet.dc, x, 10, -1, -1);
        Label(sheet.dc, 0, x, 95, s.label, RGB(255, 255, 255));
        Draw_Cached_Image(s.image_name, sheet.dc, x, 200, 124, 200);  // stretched
        std::printf("%s: %s\n", s.image_name, drawn ? "drawn" : "not drawn");
        x += 128;
    }
    // The built-in pattern, tiled.
    IMAGE_CACHE_ENTRY* e = Find_Cache_Entry(IMAGE_CACHE, IMAGE_CACHE_SIZE, LOGO_PATTERN_IMAGE);
    if (Load_File_Into_Bitmap_Cache(sheet.dc, LOGO_PATTERN_IMAGE, e))
        for (int ty = 0; ty < 2; ++ty)
            for (int tx = 0; tx < 6; ++tx)
                Blit_Cache_Entry(sheet.dc, e, 255, 720 + 48 * tx, 110 + 44 * ty, -1, -1, 0, 0, -1, -1);
    Label(sheet.dc, 0, 4, 120, "Stretched below: halftone when enlarging", RGB(255, 255, 255));
    sheet.Save("images.png");
}

// Takes a flat list of x, y pairs: the first is the start and the rest are line ends, so at least
// one pair is needed, and an odd number left at the end is ignored. The path stays open, so
// callers can add curves, dots or squiggles before they call start_new_path.
void Stroke_Line(PATH_RECORD* r, uint32_t colour, double width, std::initializer_list<double> xy) {
    Set_Path_Flags(r, PATH_STROKED);
    Set_Path_Stroke_Colour(r, colour);
    Set_Path_Width(r, width);
    auto it = xy.begin();
    r->vertices.move_to(it[0], it[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2)
        r->vertices.line_to(it[i], it[i + 1]);
}

void Draw_Paths() {
    Sheet sheet(1024, 600, RGB(40, 110, 50));
    // Field stripes, so transparency and shadow show.
    for (int i = 0; i < 10; ++i)
        Fill_Rectangle(sheet.dc, 0, 60 * i, 1023, 60 * i + 1, RGB(255, 255, 255));

    PATH_RECORD r;
    Start_Path_Record(&r);
    // A route with an arrowhead as a pending shape.
    Stroke_Line(&r, Path_Colour(255, 255, 0), 4, {40, 60, 40, 200, 200, 260});
    r.vertices.curve3(300, 300, 360, 200);
    r.pending.move_to(360, 200);
    r.pending.line_to(340, 215);
    r.pending.line_to(372, 222);
    r.pending.close_polygon();
    // Copies the style of the route being built, so that whatever is not set below stays the same
    // for the arrowhead. This has to come before start_new_path moves on from the route.
    r.pending_style = r.entries[r.slot_count - 1];
    r.pending_style.flags = PATH_FILLED;
    r.pending_style.fill_colour = Path_Colour(255, 255, 0);
    start_new_path(&r, 0);
    // Dots and a squiggle.
    Stroke_Line(&r, Path_Colour(255, 255, 255), 4, {420, 60, 620, 60, 620, 260});
    // Works on the path just built, so it belongs between Stroke_Line and start_new_path, as do
    // the Squiggle_Path calls below.
    Dot_Path(&r, 1, 2.5);
    start_new_path(&r, 0);
    Stroke_Line(&r, Path_Colour(255, 120, 0), 3, {420, 320, 700, 320});
    Squiggle_Path(&r, 20, 8, 0.25);
    start_new_path(&r, 0);
    Stroke_Line(&r, Path_Colour(0, 200, 255), 3, {720, 60, 820, 160, 920, 60});
    Squiggle_Path(&r, 14, 6, 0.2);
    start_new_path(&r, 0);
    // Gradient discs and a translucent filled and stroked shape.
    Set_Path_Flags(&r, PATH_FILLED | PATH_GRADIENT);
    Set_Path_Fill_Colour(&r, Path_Colour(0, 0, 200));
    Set_Path_Gradient(&r, Path_Colour(255, 0, 0), 120, 420, 60);
    Add_Path_Circle(r.vertices, 120, 420, 80, 80);
    start_new_path(&r, 0);
    Set_Path_Flags(&r, PATH_FILLED | PATH_GRADIENT);
    Set_Path_Fill_Colour(&r, Path_Colour(20, 20, 20));
    // The gradient is centred on y 400, 20 pixels above the centre of the ellipse, which puts the
    // highlight off centre.
    Set_Path_Gradient(&r, Path_Colour(255, 255, 255), 300, 400, 40);
    Add_Path_Circle(r.vertices, 300, 420, 60, 40);
    start_new_path(&r, 0);
    Set_Path_Flags(&r, PATH_FILLED | PATH_STROKED);
    // An alpha of 110 out of 255 covers about 43 percent, so the white field stripes remain
    // visible through the fill.
    Set_Path_Fill_Colour(&r, Path_Colour(255, 255, 255, 110));
    Set_Path_Stroke_Colour(&r, Path_Colour(0, 0, 0));
    Set_Path_Width(&r, 5);
    r.vertices.move_to(460, 380);
    r.vertices.line_to(640, 380);
    r.vertices.line_to(700, 520);
    r.vertices.line_to(520, 540);
    r.vertices.close_polygon();
    start_new_path(&r, 0);
    // The bounds are set by hand to 0..1000 by 0..580. Counting both ends makes 1001 by 581, the
    // size passed to Render_Paths.
    r.left = r.top = 0;
    r.right = 1000;
    r.bottom = 580;
    r.scale_mode = 9;
    r.shadow_radius = 6;
    Render_Paths(sheet.dc, &r, 0, 0, 1001, 581, 0);
    Free_Path_Record(&r);
    Release_Path_Vertices(&r);

    // A figure in yards, flipped and fitted to a box by width.
    PATH_RECORD play;
    Start_Path_Record(&play);
    // The two routes together span x -14 to 8 and y 0 to 18. Fitting 22 yards into 220 pixels
    // gives about ten pixels a yard, before any margin. The line widths here are in yards as well.
    Stroke_Line(&play, Path_Colour(255, 255, 255), 0.6, {0, 0, 0, 10, 8, 18});
    start_new_path(&play, 0);
    Stroke_Line(&play, Path_Colour(255, 60, 60), 0.6, {-6, 0, -6, 6, -14, 12});
    Dot_Path(&play, 1.2, 2);
    start_new_path(&play, 0);
    play.flip = 1;
    play.scale_mode = 1;
    Render_Paths(sheet.dc, &play, 760, 360, 220, 220, 0);
    Free_Path_Record(&play);
    Release_Path_Vertices(&play);

    // Stack blur of a hard-edged picture.
    DIB_SECTION_DC blur;
    if (SimpleCreateDIBSectionDC(sheet.dc, &blur, 3, 160, 60)) {
        Fill_Rectangle(blur.dc, 0, 0, 159, 59, RGB(0, 0, 0));
        // The white bar keeps 20 black pixels on every side, more than the blur of 6, so its soft
        // edge can fade out inside the picture.
        Fill_Rectangle(blur.dc, 20, 20, 139, 39, RGB(255, 255, 255));
        Blur_DIB_Section(&blur, 6, 6);
        Bit_Blt(sheet.dc, 840, 260, 160, 60, blur.dc, 0, 0, SRCCOPY);
        Simple_Delete_DIB_Section_DC(&blur);
    }
    Label(sheet.dc, 0, 10, 580, "route with arrowhead, dots, squiggles, gradients, translucent fill, shadow 6, "
                                "flipped play fitted by width, stack blur", RGB(255, 255, 255));
    sheet.Save("paths.png");
}

// Returns 2 for wrong arguments, 1 when the folder or the back buffer cannot be had, and 0 once
// all pictures have been attempted. A picture that fails is only reported in the printed lines.
int Run_Render_Test(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool render-test OUTDIR\n");
        return 2;
    }
    std::error_code error;
    // With an error_code the call reports failure instead of throwing, and a folder that already
    // exists is no error. The chdir after it makes each later relative file name land in OUTDIR.
    std::filesystem::create_directories(args[0], error);
    if (error || chdir(args[0].c_str()) != 0) {
        std::fprintf(stderr, "render-test: cannot use folder %s\n", args[0].c_str());
        return 1;
    }
    Start_Headless_Drawing();
    Set_Skin_Name("ice");
    if (!Open_Offscreen_Main_Window(CLIENT_WIDTH, CLIENT_HEIGHT)) {
        std::fprintf(stderr, "render-test: no back buffer\n");
        return 1;
    }
    Load_App_Fonts();
    Draw_Primitives();
    DC_HANDLE dc = Get_Main_Window_DC();
    // The bitmap still belongs to the back buffer, so it is saved but not deleted here, and this
    // must happen before Close_Offscreen_Main_Window.
    Save_Bitmap_As_PNG(Get_Selected_Bitmap(dc), "primitives.png");
    Release_Main_Window_DC();
    std::printf("wrote: primitives.png\n");
    Draw_Fonts();
    Draw_Fitted();
    Draw_Images();
    Draw_Paths();
    Draw_Dialogs();
    // Taken down in the reverse order of use: cached pictures and fonts are drawing objects, so
    // they are freed before headless drawing stops.
    Close_Offscreen_Main_Window();
    Free_Image_Caches();
    Free_App_Fonts(1);
    Stop_Headless_Drawing();
    return 0;
}

// A global whose constructor runs before main and carries the command's name, argument text and
// handler; nothing else in this file refers to it.
Tool_Command render_test("render-test", "OUTDIR", Run_Render_Test);
}  // namespace
