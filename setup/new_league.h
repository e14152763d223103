// The set-up steps every new league takes, whatever options its game was started with:
// the free-agent pool brought down to the league's usual strength, and each team's
// championship counts; and the options that reshape a league before its game starts.
#pragma once

// A pool whose players average above 62 overall is rescaled around 50 to average 62.
void Normalize_Free_Agent_Ratings();
// Team stats 6 (championship games) and 7 (league and second-league titles) of teams
// 0..N-1: the titles their franchises won before the start year.
void Set_Team_Historical_Titles();

// Equalize Cities: every city the same economy (ten stats), its two growth figures
// staggered by the city's number; then every team the same finances and the default cash.
void Equalize_City_Stats();
void Reset_Team_Finances();

// Shuffle Players: ten passes, each sending every player of the league teams and the
// pools (free agents, draft pool) to a team drawn at random; a move onto a full roster
// waits for the next pass. No season line is opened by the moves, the hall of fame keeps
// its members, and the depth charts are set afterwards.
void Shuffle_Players(const char* caption);
void Shuffle_Players_Pass();
