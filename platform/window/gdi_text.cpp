// Fonts and text: the faces the game asks for mapped onto installed free fonts, text
// measured and drawn with the DrawText rules the pages and dialogs are laid out by
// (word breaks, alignment, single line, measuring rectangle, & prefixes), from the
// CP-1252 bytes the game keeps its texts in.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/window/gdi_qt.h"

// Turns the game's byte strings into drawn or measured text on a device context. A font request is
// resolved through a substitute table into a Gdi_Font that holds both the Qt font and the metrics
// taken from it, and the drawing and measuring calls read that font from the context's state. Each
// call converts the bytes to a QString first; Draw_Text then splits it into measured lines before
// any painter is opened, while the simpler output calls place one line directly. Fonts are
// reference counted, except stock ones, which retain and release pass over.
void Count_Font_Created();
void Count_Font_Freed();

namespace {
// Installed substitutes (fonts-liberation2, fonts-dejavu-core, fonts-urw-base35). The
// Stone faces are humanist sans faces: DejaVu Sans is the nearest we ship; the
// square display face goes to URW Gothic; no stencil face is packaged, so the heavy
// URW Bookman stands in for it.
struct FACE_SUBSTITUTE {
    // Compared without regard to case, and the whole name must match.
    const char* requested;
    const char* installed;
    // A floor for the weight, for requested names that already imply a heavy face. Asking for
    // "Stone_Sans-Bold" at FW_NORMAL gives DejaVu Sans at FW_BOLD, while a heavier request keeps
    // its own weight.
    int min_weight;
};
constexpr FACE_SUBSTITUTE FACE_SUBSTITUTES[] = {
    {"Arial", "Liberation Sans", 0},
    {"Ariel", "Liberation Sans", 0},
    {"Helvetica", "Liberation Sans", 0},
    {"MS Sans Serif", "Liberation Sans", 0},
    {"MS Shell Dlg", "Liberation Sans", 0},
    {"Courier New", "Liberation Mono", 0},
    {"Courier", "Liberation Mono", 0},
    {"Times New Roman", "Liberation Serif", 0},
    {"Stone_Sans-Bold", "DejaVu Sans", FW_BOLD},
    {"Stone Sans", "DejaVu Sans", 0},
    {"StoneSansSemiITC TT", "DejaVu Sans", FW_BOLD},
    {"Eurostile", "URW Gothic", 0},
    {"Stencil Std", "URW Bookman", FW_BOLD},
    {"", "Liberation Sans", 0},
};

// Returns a pointer into the static table, so nothing is to be freed. A null face is looked up as
// an empty name, and nullptr means the table has no entry and the requested name should be used as
// it is.
const FACE_SUBSTITUTE* Find_Substitute(const char* face) {
    for (const FACE_SUBSTITUTE& s : FACE_SUBSTITUTES)
        if (!strcasecmp(s.requested, face ? face : ""))
            return &s;
    return nullptr;
}

// Unicode values for bytes 0x80 to 0x9F, the one range where CP-1252 differs from Latin-1. The
// index is the byte minus 0x80, so 0x80 gives entry 0, U+20AC. Bytes with no assigned character
// map to their own value.
constexpr char16_t CP1252_HIGH[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A negative count means the text ends at its null byte. Any other count is taken as given,
// without looking for a null, so the caller must have that many readable bytes.
int Text_Length(const char* text, int count) {
    if (!text)
        return 0;
    return count < 0 ? (int)std::strlen(text) : count;
}

QColor To_QColor(COLORREF c) {
    return QColor(Get_Red_Value(c), Get_Green_Value(c), Get_Blue_Value(c));
}

// Width of a line, with tabs going to the next stop when tab_width > 0.
int Measure_Line(const QFontMetrics& m, const QString& s, int tab_width) {
    if (tab_width <= 0 || !s.contains(u'\t'))
        return m.horizontalAdvance(s);
    int x = 0;
    int start = 0;
    // The loop runs one step past the last character so that the piece after the final tab is
    // measured too. A tab moves on to the next multiple of tab_width: with stops every 48 pixels,
    // x = 50 goes to 96, and x = 48 also goes to 96 because a tab has to advance.
    for (int i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == u'\t') {
            x += m.horizontalAdvance(s.mid(start, i - start));
            if (i < s.size())
                x = (x / tab_width + 1) * tab_width;
            start = i + 1;
        }
    }
    return x;
}

// One laid-out line with its & prefixes already resolved. The width is stored at layout time so
// that alignment and the measuring rectangle work from the same number.
struct TEXT_LINE {
    QString text;
    int width = 0;
    int underline = -1;  // index of the character an & marks, -1 none
};

// Removes & prefixes: "&&" is one ampersand, "&x" marks x. Returns the display text and
// the index of the last marked character.
QString Strip_Prefixes(const QString& s, int* marked) {
    QString out;
    out.reserve(s.size());
    *marked = -1;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != u'&')
                *marked = (int)out.size();
        } else if (s[i] == u'&') {
            // A lone & at the very end has nothing to mark and is dropped.
            continue;
        }
        out += s[i];
    }
    return out;
}

// Greedy breaking between words; a word wider than the line stands alone on its line
// and the blanks at a break are dropped. Leading blanks stay with the first word.
void Break_Paragraph(const QFontMetrics& m, const QString& p, int underline, int max_width,
                     int tab_width, std::vector<TEXT_LINE>& lines) {
    int n = (int)p.size();
    int line_start = 0;
    int line_end = -1;
    // Takes a half-open range of the paragraph. The underline index is moved from paragraph to
    // line positions, and stays -1 on lines that do not contain the marked character.
    auto push_line = [&](int start, int end) {
        TEXT_LINE l;
        l.text = p.mid(start, end - start);
        l.width = Measure_Line(m, l.text, tab_width);
        if (underline >= start && underline < end)
            l.underline = underline - start;
        lines.push_back(l);
    };
    int pos = 0;
    for (;;) {
        int word_start = pos;
        while (word_start < n && p[word_start] == u' ')
            ++word_start;
        if (word_start >= n)
            break;
        int word_end = word_start;
        while (word_end < n && p[word_end] != u' ')
            ++word_end;
        // Measures the whole candidate line from its start, because tab stops depend on what comes
        // before them. At 6 pixels a character and a limit of 30, "aa bb cc" keeps "aa bb"
        // (exactly 30) together and moves "cc" down, since the three words need 48. While line_end
        // is -1 the line has no word yet, so the first word is accepted at any width.
        if (line_end >= 0 && Measure_Line(m, p.mid(line_start, word_end - line_start), tab_width) > max_width) {
            push_line(line_start, line_end);
            line_start = word_start;
        }
        line_end = word_end;
        pos = word_end;
    }
    // Pushes the last line, which the loop leaves pending. An empty or all-blank paragraph reaches
    // this with line_end at -1 and yields one empty line, so blank lines in the text keep their
    // height.
    push_line(line_start, line_end < 0 ? line_start : line_end);
}

// Splits text into paragraphs, resolves prefixes in each, then breaks by words if asked. Empty
// text still gives one paragraph and therefore one line, so the result has at least one entry.
// DT_SINGLELINE wins over DT_WORDBREAK.
std::vector<TEXT_LINE> Layout_Text(const QFontMetrics& m, const QString& text, unsigned format,
                                   int max_width, int tab_width) {
    std::vector<TEXT_LINE> lines;
    QStringList paragraphs;
    if (format & DT_SINGLELINE) {
        QString one = text;
        // Each line-end character becomes its own blank, so a "\r\n" pair leaves two.
        one.replace(u'\r', u' ').replace(u'\n', u' ');
        paragraphs << one;
    } else {
        QString t = text;
        // "\r\n" has to be folded before the lone "\r" is, or each pair would count as two line
        // ends and give an extra empty line.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        paragraphs = t.split(u'\n');
    }
    for (const QString& raw : paragraphs) {
        int marked = -1;
        QString p = (format & DT_NOPREFIX) ? raw : Strip_Prefixes(raw, &marked);
        // The & characters are still removed; just the underline is suppressed.
        if (format & DT_HIDEPREFIX)
            marked = -1;
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
            Break_Paragraph(m, p, marked, max_width, tab_width, lines);
        } else {
            TEXT_LINE l;
            l.text = p;
            l.width = Measure_Line(m, p, tab_width);
            l.underline = marked;
            lines.push_back(l);
        }
    }
    return lines;
}

// Takes y as the top of the line and draws at the baseline. The tab steps repeat the arithmetic of
// Measure_Line and must stay in step with it, or the drawn text would no longer match the width
// used for alignment and the underline position.
void Draw_Line_Text(QPainter& painter, const QFontMetrics& m, const TEXT_LINE& line, int x, int y,
                    int tab_width) {
    int baseline = y + m.ascent();
    if (tab_width <= 0 || !line.text.contains(u'\t')) {
        painter.drawText(QPoint(x, baseline), line.text);
    } else {
        int start = 0;
        int cx = 0;
        for (int i = 0; i <= line.text.size(); ++i) {
            if (i == line.text.size() || line.text[i] == u'\t') {
                QString part = line.text.mid(start, i - start);
                painter.drawText(QPoint(x + cx, baseline), part);
                cx += m.horizontalAdvance(part);
                if (i < line.text.size())
                    cx = (cx / tab_width + 1) * tab_width;
                start = i + 1;
            }
        }
    }
    if (line.underline >= 0 && line.underline < line.text.size()) {
        // The underline starts where the text before the marked character ends, tabs included, and
        // is a one-pixel bar just under the baseline in the text colour.
        int ux = x + Measure_Line(m, line.text.left(line.underline), tab_width);
        int uw = m.horizontalAdvance(line.text[line.underline]);
        painter.fillRect(QRect(ux, baseline + 1, std::max(uw, 1), 1), painter.pen().color());
    }
}

// Call this after the painter has begun, since font and pen cannot be set on an inactive one. The
// context must have a font selected, because it is used without a check.
void Set_Up_Text_Painter(DC_HANDLE dc, QPainter& painter) {
    const Gdi_Font* f = dc->state.font;
    painter.setFont(f->qfont);
    painter.setPen(To_QColor(dc->state.text_colour));
    painter.setRenderHint(QPainter::TextAntialiasing, f->request.quality != NONANTIALIASED_QUALITY);
}

// Returns a new font that the caller owns. It does not touch the created-font count; Create_Font
// does that, so the stock font stays out of the tally.
Gdi_Font* Make_Font(const FONT_REQUEST& request) {
    // Fonts need the toolkit up; a tool that draws before starting it gets it here.
    Start_Headless_Drawing();
    auto* font = new Gdi_Font;
    font->request = request;
    const FACE_SUBSTITUTE* sub = Find_Substitute(request.face);
    // A weight of zero or less means no preference and becomes normal; heavier requests are capped
    // at 900.
    int weight = request.weight <= 0 ? FW_NORMAL : std::min(request.weight, 900);
    QFont q;
    if (sub) {
        q.setFamily(QString::fromLatin1(sub->installed));
        weight = std::max(weight, sub->min_weight);
    } else {
        q.setFamily(QString::fromLatin1(request.face));
    }
    q.setWeight(QFont::Weight(weight));
    q.setItalic(request.italic);
    q.setUnderline(request.underline);
    q.setStrikeOut(request.strike_out);
    q.setStyleStrategy(request.quality == NONANTIALIASED_QUALITY ? QFont::NoAntialias
                                                                 : QFont::PreferAntialias);
    q.setKerning(false);
    // A positive height is the cell (ascent + descent), as the game's font table means
    // it; the em size is found from the face's own proportions.
    int pixels = 13;
    // A negative height is the em size itself, so -11 gives 11 pixels. Zero keeps the default of
    // 13.
    if (request.height < 0) {
        pixels = -request.height;
    } else if (request.height > 0) {
        // The probe at 200 pixels gives the face's cell-to-em ratio with little rounding error. If
        // its cell measures 230, a requested cell of 23 gives 23 * 200 / 230 = 20 pixels.
        QFont probe = q;
        probe.setPixelSize(200);
        QFontMetricsF pm(probe);
        double cell = pm.ascent() + pm.descent();
        pixels = cell > 0 ? (int)(request.height * 200.0 / cell + 0.5) : request.height;
    }
    // Qt does not accept a pixel size of zero, so very small requests are raised to 1.
    q.setPixelSize(std::max(pixels, 1));
    font->qfont = q;
    // The metrics are read from the finished font, not the request, so they describe the face Qt
    // really resolved. Layout and drawing use these stored numbers for line height.
    QFontMetrics m(q);
    font->metrics.ascent = m.ascent();
    font->metrics.descent = m.descent();
    font->metrics.height = m.ascent() + m.descent();
    font->metrics.internal_leading = std::max(0, font->metrics.height - q.pixelSize());
    font->metrics.external_leading = std::max(0, m.leading());
    font->metrics.average_char_width = m.averageCharWidth();
    font->metrics.max_char_width = m.maxWidth();
    font->metrics.weight = weight;
    // The family may carry its foundry ("URW Gothic [UKWN]") when several provide it.
    QString family = QFontInfo(q).family();
    int foundry = family.indexOf(QStringLiteral(" ["));
    font->face_used = (foundry > 0 ? family.left(foundry) : family).toStdString();
    return font;
}
}  // namespace

// Produces exactly one QChar per byte, so positions in the result match byte positions in the
// source. Null text gives an empty string.
QString Convert_Game_Text(const char* text, int count) {
    int n = Text_Length(text, count);
    QString s;
    s.resize(n);
    for (int i = 0; i < n; ++i) {
        // Where plain char is signed, bytes from 0x80 up would be negative and miss the table
        // range without this cast.
        unsigned char c = (unsigned char)text[i];
        s[i] = (c >= 0x80 && c < 0xA0) ? QChar(CP1252_HIGH[c - 0x80]) : QChar(c);
    }
    return s;
}

void Retain_Font(Gdi_Font* f) {
    if (f && !f->stock)
        ++f->refs;
}

// Deletes the font when the last reference goes, and counts it as freed just then, to balance the
// count made in Create_Font. Null and stock fonts are ignored.
void Release_Font(Gdi_Font* f) {
    if (f && !f->stock && --f->refs == 0) {
        delete f;
        Count_Font_Freed();
    }
}

// The reference points into the font record and is valid only while that record lives. A null
// handle falls back to the default font.
const QFont& Get_Font_QFont(FONT_HANDLE font) { return font ? font->qfont : Get_Default_Font()->qfont; }

// For a face without a substitute the caller's own pointer comes back, so the result may live no
// longer than the argument.
const char* Get_Substitute_Face(const char* requested_face) {
    const FACE_SUBSTITUTE* s = Find_Substitute(requested_face);
    return s ? s->installed : requested_face;
}

FONT_HANDLE Create_Font(const FONT_REQUEST& request) {
    Gdi_Font* f = Make_Font(request);
    Count_Font_Created();
    return f;
}

// Drops one reference. A font still retained elsewhere survives, yet the call reports success.
// Stock and null handles are refused.
bool Delete_Font(FONT_HANDLE font) {
    if (!font || font->stock)
        return false;
    Release_Font(font);
    return true;
}

const char* Get_Font_Face_Used(FONT_HANDLE font) {
    return font ? font->face_used.c_str() : "";
}

// Built once on first use and kept for the rest of the run. Marking it stock keeps Retain_Font,
// Release_Font and Delete_Font from changing or freeing it.
FONT_HANDLE Get_Default_Font() {
    static Gdi_Font* font = [] {
        FONT_REQUEST r;
        r.height = -11;
        std::strcpy(r.face, "MS Shell Dlg");
        Gdi_Font* f = Make_Font(r);
        f->stock = true;
        return f;
    }();
    return font;
}

int Draw_Text(DC_HANDLE dc, const char* text, int count, RECT* rect, unsigned format) {
    if (!dc || !rect || !text)
        return 0;
    const Gdi_Font* font = dc->state.font;
    QFontMetrics m(font->qfont);
    // Stops are eight average characters apart. Zero switches tab handling off in the measuring
    // and drawing helpers.
    int tab_width = (format & DT_EXPANDTABS) ? 8 * std::max(1, font->metrics.average_char_width) : 0;
    int line_height = font->metrics.height + ((format & DT_EXTERNALLEADING) ? font->metrics.external_leading : 0);
    int box_width = rect->right - rect->left;
    QString s = Convert_Game_Text(text, count);
    std::vector<TEXT_LINE> lines = Layout_Text(m, s, format, box_width, tab_width);
    // Shortening is skipped while measuring, so DT_CALCRECT reports the full width. The underline
    // is cleared because its character may have been cut off.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE) && !(format & DT_CALCRECT) &&
        !lines.empty() && lines[0].width > box_width) {
        lines[0].text = m.elidedText(lines[0].text, Qt::ElideRight, box_width);
        lines[0].width = m.horizontalAdvance(lines[0].text);
        lines[0].underline = -1;
    }
    int widest = 0;
    for (const TEXT_LINE& l : lines)
        widest = std::max(widest, l.width);
    int total = line_height * (int)lines.size();

    // Measuring returns before a painter is opened, so nothing is drawn. With DT_WORDBREAK the
    // incoming width is the wrapping limit, and the right edge is then replaced by the widest
    // line.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int y = rect->top;
    // Vertical placement applies to single lines alone; other text starts at the top. For a
    // rectangle from 10 to 40 and a line height of 16, centring gives y = 10 + (30 - 16) / 2 = 17,
    // and the value returned at the end is 17 - 10 + 16 = 23.
    bool single = format & DT_SINGLELINE;
    if (single && (format & DT_VCENTER))
        y = rect->top + ((rect->bottom - rect->top) - line_height) / 2;
    else if (single && (format & DT_BOTTOM))
        y = rect->bottom - line_height;

    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return 0;
    // RECT excludes its right and bottom edges while a QRect built from two points includes them,
    // hence the - 1. An existing clip on the context is narrowed, not replaced.
    if (!(format & DT_NOCLIP))
        painter.setClipRect(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)),
                            dc->state.has_clip ? Qt::IntersectClip : Qt::ReplaceClip);
    Set_Up_Text_Painter(dc, painter);
    int escapement = font->request.escapement;
    int line_y = y;
    for (const TEXT_LINE& l : lines) {
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (box_width - l.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - l.width;
        if (dc->state.background_mode == OPAQUE)
            painter.fillRect(QRect(x, line_y, l.width, line_height), To_QColor(dc->state.background_colour));
        // Escapement is in tenths of a degree counter-clockwise and Qt turns clockwise, so the
        // sign flips: 900 becomes -90 and the text runs upwards. Saving and restoring keeps one
        // line's rotation from adding to the next.
        if (escapement) {
            painter.save();
            painter.translate(x, line_y);
            painter.rotate(-escapement / 10.0);
            Draw_Line_Text(painter, m, l, 0, 0, tab_width);
            painter.restore();
        } else {
            Draw_Line_Text(painter, m, l, x, line_y, tab_width);
        }
        line_y += line_height;
    }
    painter.end();
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return y - rect->top + line_height;
    return total;
}

bool Tabbed_Text_Out(DC_HANDLE dc, int x, int y, const char* text, int count, int tab_count,
                     const int* tab_stops, int tab_origin) {
    if (!dc || !text)
        return false;
    const Gdi_Font* font = dc->state.font;
    QFontMetrics m(font->qfont);
    QString s = Convert_Game_Text(text, count);
    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return false;
    Set_Up_Text_Painter(dc, painter);
    int default_stop = 8 * std::max(1, font->metrics.average_char_width);
    // With no stops given, the default spacing repeats. A single stop is a repeating interval, so
    // 40 takes px = 50 to 80. Several stops are fixed positions, and past the last one a tab is as
    // wide as a blank.
    auto next_stop = [&](int px) {
        // px is relative to the tab origin.
        if (tab_count <= 0 || !tab_stops)
            return (px / default_stop + 1) * default_stop;
        if (tab_count == 1)
            return tab_stops[0] > 0 ? (px / tab_stops[0] + 1) * tab_stops[0] : px;
        for (int i = 0; i < tab_count; ++i)
            if (tab_stops[i] > px)
                return tab_stops[i];
        return px + m.horizontalAdvance(u' ');
    };
    int cx = x;
    int start = 0;
    int height = font->metrics.height;
    for (int i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == u'\t') {
            QString part = s.mid(start, i - start);
            int w = m.horizontalAdvance(part);
            if (dc->state.background_mode == OPAQUE)
                painter.fillRect(QRect(cx, y, w, height), To_QColor(dc->state.background_colour));
            painter.drawText(QPoint(cx, y + font->metrics.ascent), part);
            cx += w;
            // Stops are counted from tab_origin, not from x, so the position is made relative and
            // then shifted back. With origin 10 and an interval of 40, cx = 60 gives px = 50, stop
            // 80 and a new cx of 90.
            if (i < s.size())
                cx = tab_origin + next_stop(cx - tab_origin);
            start = i + 1;
        }
    }
    return true;
}

// Draws one line with the cell's top left at (x, y). Moving the origin there before rotating makes
// the text turn about that point.
bool Text_Out(DC_HANDLE dc, int x, int y, const char* text, int count) {
    if (!dc || !text)
        return false;
    const Gdi_Font* font = dc->state.font;
    QString s = Convert_Game_Text(text, count);
    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return false;
    Set_Up_Text_Painter(dc, painter);
    QFontMetrics m(font->qfont);
    painter.translate(x, y);
    if (font->request.escapement)
        painter.rotate(-font->request.escapement / 10.0);
    if (dc->state.background_mode == OPAQUE)
        painter.fillRect(QRect(0, 0, m.horizontalAdvance(s), font->metrics.height),
                         To_QColor(dc->state.background_colour));
    painter.drawText(QPoint(0, font->metrics.ascent), s);
    return true;
}

// Measures the text as one line: tab stops, line ends and & prefixes get no special treatment, and
// the height is one cell whatever the text holds.
bool Get_Text_Extent(DC_HANDLE dc, const char* text, int count, SIZE* size) {
    if (!dc || !text || !size)
        return false;
    const Gdi_Font* font = dc->state.font;
    QFontMetrics m(font->qfont);
    size->cx = m.horizontalAdvance(Convert_Game_Text(text, count));
    size->cy = font->metrics.height;
    return true;
}

bool Get_Text_Metrics(DC_HANDLE dc, TEXT_METRICS* metrics) {
    if (!dc || !metrics)
        return false;
    *metrics = dc->state.font->metrics;
    return true;
}

// Copies at most size - 1 bytes so that there is room for the closing null. The return value is
// the number of bytes copied, without that null.
int Get_Text_Face(DC_HANDLE dc, char* buffer, int size) {
    if (!dc || !buffer || size <= 0)
        return 0;
    const std::string& face = dc->state.font->face_used;
    int n = std::min((int)face.size(), size - 1);
    std::memcpy(buffer, face.data(), (size_t)n);
    buffer[n] = 0;
    return n;
}
