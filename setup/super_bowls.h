// The sport's title history: who won the championship game (from 1966), the league title
// (from 1920) and the second league's title (from 1960, then its conference's), and what
// each championship game was (1966..2065): number, date, result and site.
#pragma once

// Copies field 0..8 of the season's game into text (at least 2,048 characters): 0 number,
// 1 date (with a sort key "0YYYY-MM-DD " up to the 2012 season), 2 " <year>", 3 winner,
// 4 score, 5 loser, 6 stadium, 7 city, 8 " <state>". Seasons after 2065 read 2065's,
// before 1966 read 1966's; a field outside 0..8 reads "".
void Get_Super_Bowl_Field(char* text, int season, int field);

// The season line of the New Game dialog into text (at least 2,048 characters): empty
// before 1966; the result while the table knows the winner, else the date and site.
void Format_Super_Bowl_Line(int year, char* text);

// The team's titles in the seasons before year (years after 2020 count as 2020), found by
// its nickname (team string 2; teams above 37 have none, and no nickname counts nothing).
int Count_Team_Titles_Super_Bowl(int team, int year);
int Count_Team_Titles_League(int team, int year);
int Count_Team_Titles_1960(int team, int year);
