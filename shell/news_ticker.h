// The news ticker: six one-line messages (a welcome, the passing, rushing and receiving
// yards leaders, the top offenses and defenses) scrolled right to left across the news bar,
// one after another, on the bar's window timers. It is rebuilt after every span of play,
// at game start and when the main views are refreshed, and stopped while a span runs and
// when the news bar goes.
#pragma once
#include "platform/window/gdi.h"
#include "platform/window/window.h"

constexpr int TICKER_MESSAGES = 6;
constexpr int TICKER_MESSAGE_SIZE = 20480;
// Timers of the news bar: one scroll step, the pause after a message, the pause before
// the loop starts again.
constexpr int TICKER_STEP_TIMER = 1000;
constexpr int TICKER_PAUSE_TIMER = 1001;
constexpr int TICKER_RESTART_TIMER = 1002;
constexpr unsigned TICKER_STEP_MS = 14;
constexpr unsigned TICKER_PAUSE_MS = 1900;

// The six texts for the season shown: the last one in week 0 and the off-season, else the
// current one.
void Build_Ticker_Messages();
const char* Get_Ticker_Message(int n);
// The season row the texts were built for: 0 this season, 1 the last one.
int Get_News_Ticker_Season_Row();

// Starts the current message at the bar's right edge, measured with the ticker's context.
void Start_Ticker_Message(WINDOW_HANDLE news_bar);
// Kills the three timers, lets the context go, and sets the loop back to the welcome line.
void Stop_News_Ticker();
// Builds the texts and, when the news bar exists, starts the message in flight again from
// the right edge with the bar's context; without a bar (tools, tests) only builds.
void Restart_News_Ticker();
// The timer procedure of the three timers.
void News_Ticker_Timer_Proc(WINDOW_HANDLE news_bar, unsigned message, uintptr_t id, uint32_t tick);
// Draws the message in flight into the news bar's picture and asks for the next step;
// in the pause after a message has left the bar draws and asks nothing. 0 when the
// ticker holds no message.
int Draw_Ticker_Message(DC_HANDLE dc);

struct NEWS_TICKER_STATE {
    int index;       // the message shown, 0..5
    const char* message;  // null while stopped
    int length;
    int x;           // where it is drawn, in bar pixels
    int remaining;   // pixels still to scroll
};
NEWS_TICKER_STATE Get_News_Ticker_State();
