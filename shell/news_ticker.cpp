// The news ticker. Headless there is no bar to scroll.
#include "shell/news_ticker.h"

// Not built yet: stops the ticker's timer and scrolling.
void Stop_News_Ticker() {}
// Not built yet: builds the ticker's messages from the league's latest news.
void Build_Ticker_Messages() {}
// Not built yet: starts scrolling the next ticker message.
void Start_Ticker_Message() {}
