// How the play commands end where the league can go no further. Once the last season is
// over, a play closes it (its reports and yearly records) and shows the Last Season box
// instead of starting a next season; play-seasons and play-weeks then print one line for
// it, worded as the box is, and exit with one code. A league that cannot go on (a game
// that found no game record, a span that moved it no further, a season whose calendar ran
// out without a champion) exits with another.
#pragma once
#include <cstddef>

// The exit code of a play command the last season stopped.
constexpr int LAST_SEASON_EXIT = 3;
// The exit code of a play command whose league cannot go on.
constexpr int STOPPED_EXIT = 4;

// True when the message boxes shown since the first `shown_before` are the Last Season box
// alone: the play was refused.
bool Is_Last_Season_Refusal(size_t shown_before);
// "last-season: " and the sentence that opens the Last Season box.
void Print_Last_Season_Line();
// True when the season's calendar has run out and no champion was crowned (no club could be
// seeded, a playoff game found no record): no span moves such a league on.
bool Season_Ended_Without_Champion();
// "stopped: " and the week and year the season ended in without a champion.
void Print_No_Champion_Line();
