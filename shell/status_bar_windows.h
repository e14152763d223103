// The little of the status bar and news bar windows that the dialog dispatch needs until
// the bars themselves are written: their window handles (null while they do not exist).
// Not built yet: the status bar and news bar windows themselves, which report their handles here.
#pragma once
#include "platform/window.h"

WINDOW_HANDLE Get_Status_Bar_Window();
WINDOW_HANDLE Get_News_Bar_Window();
void Set_Status_Bar_Windows(WINDOW_HANDLE status_bar, WINDOW_HANDLE news_bar);
