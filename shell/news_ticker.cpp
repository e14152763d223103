// The news ticker. Headless there is no bar to scroll.
#include "shell/news_ticker.h"

#include "league/log.h"

// Not built yet: stops the ticker's timer and scrolling.
void Stop_News_Ticker() { Log_Message("News ticker stopped"); }
// Not built yet: builds the ticker's messages from the league's latest news.
void Build_Ticker_Messages() {}
// Not built yet: starts scrolling the next ticker message.
void Start_Ticker_Message() {}
// Not built yet: draws the scrolling message at its present offset (0 while none scrolls).
int Draw_Ticker_Message(DC_HANDLE dc) { return 0; }
