// The cursor table. The handles live for the whole run; the platform never gives a null
// one, so a cursor that did not load shows as the arrow.
#include "shell/app_cursors.h"

#include "platform/window/cursor.h"

namespace {
constexpr int CURSOR_CODES = 5;
CURSOR_HANDLE cursors[CURSOR_CODES] = {};

void Fill_System_Cursors() {
    if (!cursors[0])
        cursors[0] = Load_Cursor(IDC_ARROW);
    if (!cursors[4])
        cursors[4] = Load_Cursor(IDC_WAIT);
}
}  // namespace

int Load_App_Cursors() {
    Fill_System_Cursors();
    int loaded = 1;
    for (int i = 1; i <= 3; ++i) {
        cursors[i] = Load_Cursor(129 + i);
        if (Is_Fallback_Cursor(cursors[i]))
            loaded = 0;
    }
    return loaded;
}

void Set_Mouse_Cursor(int code) {
    if (code < 0 || code >= CURSOR_CODES)
        return;
    Fill_System_Cursors();
    if (!cursors[code])
        cursors[code] = Load_Cursor(129 + code);
    Set_Cursor(cursors[code]);
}
