// The two bar windows' handles.
#include "shell/status_bar_windows.h"

namespace {
// Remembers the handles it is given and answers null for a window that no longer exists, leaving
// the stored handle as it was.
WINDOW_HANDLE status_bar = nullptr;
WINDOW_HANDLE news_bar = nullptr;
}  // namespace

WINDOW_HANDLE Get_Status_Bar_Window() { return Is_Window(status_bar) ? status_bar : nullptr; }
WINDOW_HANDLE Get_News_Bar_Window() { return Is_Window(news_bar) ? news_bar : nullptr; }

void Set_Status_Bar_Windows(WINDOW_HANDLE status, WINDOW_HANDLE news) {
    status_bar = status;
    news_bar = news;
}
