// Character references of the HTML pages.
#include "engine/html_text.h"

void Append_Html_Text(std::string* out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* reference = nullptr;
        switch (text[i]) {
        case '&': reference = "&amp;"; break;
        case '<': reference = "&lt;"; break;
        case '>': reference = "&gt;"; break;
        case '"': reference = "&quot;"; break;
        default: continue;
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
