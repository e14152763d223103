// The news ticker: the scrolling messages of the news bar, built from the league's news.
#pragma once

void Stop_News_Ticker();
void Build_Ticker_Messages();
void Start_Ticker_Message();
