// Fictional Players, the new-game option that turns the real players into an invented
// population: new names, colleges, sizes and numbers, the players scattered over the
// league, a few seasons of computer trades, blurred careers with fitting draft records,
// every team's positions filled, depth charts and payrolls set, the draft pool emptied.
#pragma once
#include "league/universe.h"

// The whole option, on the loaded league; the season is cut to 16 games first. Three
// progress steps: "Creating Players (Step 1 of 3)", "Analyzing Data (Step 2 of 3)",
// "Simulating Seasons (Step 3 of 3)".
void Create_Fictional_Players();

// The draft round an invented career gives a player: potential reaching more of the
// thresholds 59, 63, 66, 69, 75, 80, 85, 90, 93 (counted in order) and a better draw
// 0..4 mean an earlier round; kickers and punters (positions 13, 14) go late. Never
// before the first round.
int Get_Fictional_Draft_Round(int potential, int draw, int position);

// Draws the player's draft round (one draw 0..4) and overall pick within it (one draw
// over the league's teams) and stores them (VITAL_STAT 16: round x 100,000 + pick).
void Assign_Fictional_Draft_Slot(TNUM team, INDEX slot);

// Folds the player's linked season lines of the same year (two teams in one season) into
// the first of them: up to three passes over neighbouring lines, each merged line freed.
void Merge_Player_Season_Lines(TNUM team, INDEX slot);

// The player's league lines take his current team, and his previous-season row becomes
// the line of year - 1, capped to what an invented career may hold (a defender's sacks
// at most 26; a ball carrier's passing yards at most 3,900 and rushing yards at most
// 1,600), the caps written back into the line too.
void Settle_Previous_Season_Line(TNUM team, INDEX slot, int year);

// A league team is given fabricated players (each into its first free slot) until it holds
// the least of every position a game needs, while its roster has room.
void Fill_Fictional_Position_Minimums(TNUM team);

// The blur of one statistic w of a season line: v = w / 10 rounded (one less for a
// negative w), the difference of the whole parts of two draws times v, less v once more
// for a regular starter (the line's 14 or more games started, as they stood before the
// blur). first and second lie in [0, 1]; a draw of 1 counts as just below it.
int Blur_Amount(int value, double first, double second, int games_started);
// amount / lines to the nearest whole number, halves upward: the projection's share.
int Share_Of_Blur(int amount, int lines);
// Blurs every linked line of the player: two draws for each of its 20 statistics, each
// change also taken into the career row, the previous season's row for the line of
// year - 1, and its share into the projection; then the line's games and starts are held
// to the season length from their values before the blur.
void Blur_Player_Season_Lines(TNUM team, INDEX slot, int year);
// All an invented career takes, in this order: college, uniform number, height, weight,
// merged and settled season lines, the blur, experience, contract fields, draft record,
// draft round and pick.
void Invent_Player_Career(TNUM team, INDEX slot, int year);

// The college draft pool (teams 38..40) emptied: each prospect's season lines freed, then
// every slot cleared. Only a slot holding a player has lines to free.
void Empty_College_Draft_Pool();
