// News texts with tokens: "{PLAYER LAST NAME}", "{TEAM NAME}" and the rest, names matched
// without regard to case, filled for one player and his team just before the text is
// shown. A token's value is put in once: the scan goes on after it, so a name that itself
// holds a token is never expanded again.
#pragma once
#include "league/universe.h"

constexpr int NEWS_TEXT_SIZE = 2048;
constexpr int NEWS_TOKEN_UNKNOWN = 35;

// The token's index 0..34 in the list, 35 for a name not in it; "" is 17.
int Get_News_Token_Index(const char* name);
// The token's text for the player (buffer: NEWS_TEXT_SIZE bytes).
void Get_News_Token_Value(TNUM team, INDEX slot, const char* name, char* buffer);
// Replaces every token of the text (NEWS_TEXT_SIZE bytes, at most 2,047 characters kept).
// A subject of NO_TEAM or an empty slot is logged and the text left as it is; a "{" with
// no "}" after it stays as written.
void Substitute_News_Strings(TNUM team, INDEX slot, char* text);

// ".563", "1.000": this season's wins over the games played.
void Format_Winning_Percentage(int team, char* buffer);
void Get_Team_League_Name(int team, char* buffer);
void Get_Team_Division_Name(int team, char* buffer);
// The division's leader, or its runner-up for the leader himself: his city with the flag
// set, else his nickname.
void Get_Division_Leader_Text(int team, int city_flag, char* buffer);
