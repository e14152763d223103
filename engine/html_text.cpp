// Character references of the HTML pages.
#include "engine/html_text.h"

namespace {
// A control character other than the tab and the line feed: no page may hold one (HTML has
// no reference for it either), so it is left out. A name from a league file may carry one.
bool Is_Left_Out(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F;
}
}  // namespace

void Append_Html_Text(std::string* out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* reference = nullptr;
        switch (text[i]) {
        case '&': reference = "&amp;"; break;
        case '<': reference = "&lt;"; break;
        case '>': reference = "&gt;"; break;
        case '"': reference = "&quot;"; break;
        default:
            if (!Is_Left_Out(static_cast<unsigned char>(text[i])))
                continue;
            reference = "";
        }
        out->append(text.data() + from, i - from);
        out->append(reference);
        from = i + 1;
    }
    out->append(text.data() + from, text.size() - from);
}

std::string Html_Text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    Append_Html_Text(&out, text);
    return out;
}

bool Is_Plain_Html_Text(std::string_view text) {
    for (char c : text)
        if (c == '&' || c == '<' || c == '>' || c == '"' || Is_Left_Out(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string_view Html_View(const char* text, std::string& escaped) {
    if (Is_Plain_Html_Text(text))
        return text;
    escaped = Html_Text(text);
    return escaped;
}
