// Colour answers of controls, text between the game's bytes and Qt, and the small
// lookups the control files share.
#include <QApplication>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/window/gdi_qt.h"
#include "platform/window/window_record.h"

QColor Qt_Colour(COLORREF colour) {
    return QColor(Get_Red_Value(colour), Get_Green_Value(colour), Get_Blue_Value(colour));
}

// Alpha is dropped, as a COLORREF made by RGB() has no place for it.
COLORREF Colour_From_Qt(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

// Sends the colour message with a scratch context and reads the answer from two places: the
// returned brush, and what the procedure set in the context. A dialog is asked about itself, a
// control's parent about the control. With nobody to ask, the defaults come back.
Control_Colours Ask_Control_Colours(WINDOW_HANDLE control, unsigned message) {
    Control_Colours out;
    Window_Record* r = Find_Window_Record(control);
    if (!r)
        return out;
    WINDOW_HANDLE asked = r->kind == Window_Kind::Dialog ? control : r->parent;
    if (!asked)
        return out;
    // The high byte of a colour is never set by RGB(), so it marks "not set".
    constexpr COLORREF UNSET = 0xFF000000;
    // One context serves every call, so the text colour and mode left by the last answer are reset
    // before each question.
    static DC_HANDLE dc = Create_Memory_DC(nullptr);
    Set_Text_Colour(dc, UNSET);
    Set_Background_Mode(dc, OPAQUE);
    LRESULT answer = Send_To_Window(asked, message, (WPARAM)dc, (LPARAM)control);
    if (answer) {
        auto brush = (BRUSH_HANDLE)answer;
        out.has_brush = !brush->null;
        out.brush_colour = brush->colour;
        // A pattern brush is reduced to one colour, that of its top left pixel.
        if (!brush->pattern.isNull())
            out.brush_colour = Colour_From_Qt(brush->pattern.pixelColor(0, 0));
    }
    COLORREF text = Get_Text_Colour(dc);
    out.text_set = text != UNSET;
    // Holds the UNSET mark when no colour was set, so text_set must be checked first.
    out.text_colour = text;
    // Called for its return value, the mode in force until now, which is the one the procedure
    // left.
    out.transparent = Set_Background_Mode(dc, OPAQUE) == TRANSPARENT;
    return out;
}

QString Qt_Text(const char* text, int count) { return Convert_Game_Text(text ? text : "", count); }

std::string Game_Text(const QString& text) {
    // Built once by converting each high byte with the same function Qt_Text uses, so both
    // directions agree. Bytes that do not give exactly one character are left out.
    static std::unordered_map<char16_t, char> high = [] {
        std::unordered_map<char16_t, char> map;
        for (int c = 0x80; c < 0x100; ++c) {
            char byte = (char)c;
            QString one = Convert_Game_Text(&byte, 1);
            if (one.size() == 1)
                map[one[0].unicode()] = byte;
        }
        return map;
    }();
    std::string out;
    out.reserve((size_t)text.size());
    // This walks UTF-16 units, so a character stored as a surrogate pair becomes two question
    // marks.
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80) {
            out.push_back((char)u);
            continue;
        }
        auto it = high.find(u);
        out.push_back(it == high.end() ? '?' : it->second);
    }
    return out;
}

int Copy_Text_Out(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    // One byte is kept for the terminator: "Hello" into a buffer of 4 copies "Hel" and returns 3.
    int n = std::min((int)text.size(), size - 1);
    std::memcpy(buffer, text.data(), (size_t)n);
    buffer[n] = 0;
    return n;
}

// Only adds the font to the window's list. On false nothing was recorded, and the font is still
// the caller's to delete.
bool Delete_Font_With_Window(WINDOW_HANDLE window, FONT_HANDLE font) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !font)
        return false;
    r->attached_fonts.push_back(font);
    return true;
}

// Looks at direct children only, and the first match wins if an id occurs twice. Handles that no
// longer have a record are passed over.
Window_Record* Find_Child_By_Id(Window_Record* parent, int id) {
    if (!parent)
        return nullptr;
    for (WINDOW_HANDLE c : parent->children) {
        Window_Record* cr = Find_Window_Record(c);
        if (cr && !cr->top_level && cr->id == id)
            return cr;
    }
    return nullptr;
}
