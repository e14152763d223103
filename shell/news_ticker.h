// The news ticker: the scrolling messages of the news bar, built from the league's news.
#pragma once
#include "platform/gdi.h"

void Stop_News_Ticker();
void Build_Ticker_Messages();
void Start_Ticker_Message();
// Draws the message now scrolling into the news bar's picture; 0 when there is none.
int Draw_Ticker_Message(DC_HANDLE dc);
