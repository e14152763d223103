// The message lines of add-teams and edit-league.
#include "tools/tool_messages.h"

#include <cstdio>
#include <string>
#include <vector>

#include "league/services.h"

// The caller keeps *shown between calls, so each call prints only the boxes added since the last.
void Print_Message_Lines(size_t* shown) {
    const std::vector<Headless_Message>& boxes = Get_Headless_Messages();
    for (; *shown < boxes.size(); ++*shown) {
        std::string text;
        // An unescaped line break would split one message over several output lines.
        for (char c : boxes[*shown].text)
            text += c == '\n' ? std::string("\\n") : std::string(1, c);
        std::printf("message: %s | %s\n", boxes[*shown].caption.c_str(), text.c_str());
    }
}
