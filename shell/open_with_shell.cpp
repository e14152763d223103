// Open_With_Shell on the platform's shell open.
#include "shell/open_with_shell.h"

#include "platform/window/shell_open.h"

int Open_With_Shell(WINDOW_HANDLE window, const char* target) {
    (void)window;
    return Open_With_Desktop(target) > 32 ? 1 : 0;
}
