// Each team's 22-week schedule and its season-by-season record: placing a game, reading
// the opponent, the site and the watched-game flag, the yearly record bytes and ints with
// the credit of a win, loss or tie, and the record queries built on them (current record,
// winning percentage, record texts, playoff progress, franchise history).
#pragma once
#include "league/universe.h"

constexpr int WEEKS_PER_SCHEDULE = 22;
constexpr int REGULAR_SEASON_SCHEDULE_WEEKS = 17;
constexpr int NUMBER_OF_SEASONS = 100;

// Fields of a schedule entry.
constexpr int SCHEDULE_OPPONENT = 0;    // home row: visitor + 1; visitor row: -(home + 1)
constexpr int SCHEDULE_PBP_FLAG = 1;    // kept on the home row only
constexpr int SCHEDULE_KICKOFF = 2;     // hhmm
constexpr int SCHEDULE_GAME_RECORD = 3; // -1 none
constexpr int SCHEDULE_WEEKDAY = 4;     // 0 Monday .. 6 Sunday

// Yearly record bytes.
constexpr int YEARLY_WINS = 0;
constexpr int YEARLY_DIVISION_PLACE = 1;
constexpr int YEARLY_LOSSES = 4;
constexpr int YEARLY_TIES = 8;
constexpr int YEARLY_HOME_WINS = 12;
constexpr int YEARLY_HOME_LOSSES = 16;
constexpr int YEARLY_HOME_TIES = 20;
constexpr int YEARLY_PLAYOFF_WINS = 24;
constexpr int YEARLY_PLAYOFF_LOSSES = 28;

// Yearly record ints.
constexpr int YEARLY_CASH_FLOW = 0;
constexpr int YEARLY_PROFIT = 1;
constexpr int YEARLY_WEEKLY_RANK = 2;
constexpr int YEARLY_OUTCOME = 3;

constexpr int LEAGUE_AVERAGE_TEAM = 255;

int Get_Team_Schedule_Stat(int team, int week, int index);
void Set_Team_Schedule_Stat(int team, int week, int index, int value);
int Schedule_Game(int home, int visitor, int week, int cycle);
int Game_Scheduled_Today(int team, int week);
TNUM Get_Week_Opponent(int team, int week);
int Get_Team_Game_Site(int team, int week);
int Get_Calendar_PBP_Flag(int team, int week);
void Set_Calendar_PBP_Flag(int team, int week, int value);

// The regular season's games as scheduled (each on its home row in a week before the first
// playoff week), played or not: the game records they take, whatever the week.
int Count_Regular_Season_Games();
int Count_Team_Home_Games(int team);
int Count_Team_Away_Games(int team);
int Count_Team_Games_Hosting(int a, int b);
int Count_Team_Games_At(int a, int b);
int Count_Team_Scheduled_Games(int a, int b);

int Get_Team_Yearly_Char(int team, int season, int index);
// Whether a club of the league took part in a season. Once a season is over (every one before
// the season index, and that one from its final) the yearly record holds the games each club
// played in it, and a club with none had not joined yet or was added after the final; the
// season being played, or about to start, has every club of the league in it. The histories
// (Team History, the encyclopedia's club and season pages) list a club's seasons by it.
bool Team_Played_Season(int team, int season);
int Get_Team_Yearly_Int(int team, int season, int index);
void Set_Team_Yearly_Char(int team, int season, int index, int value);
void Set_Team_Yearly_Int(int team, int season, int index, int value);
void Set_Team_Record_Char(int index, int team, int value);
void Set_Team_Record_Int(int index, int team, int value);
int Get_Team_Current_Yearly_Char(int team, int index);

int Get_Team_Current_Wins(int team);
int Get_Team_Current_Losses(int team);
int Get_Team_Current_Ties(int team);
int Get_Team_Home_Wins(int team);
int Get_Team_Home_Losses(int team);
int Get_Team_Home_Ties(int team);
int Get_Team_Playoff_Wins(int team);
int Get_Team_Playoff_Losses(int team);
int Get_Team_Away_Wins(int team);
int Get_Team_Away_Losses(int team);
int Get_Team_Away_Ties(int team);

void Add_Team_Win(int team, int home);
void Add_Team_Loss(int team, int home);
void Add_Team_Tie(int team, int home);
void Add_Team_Playoff_Win(int team);
void Add_Team_Playoff_Loss(int team);

int Get_Team_Winning_Percentage(int team);
int Get_Team_Games_Played(int team);
int Count_League_Games_Played();
int Sum_League_Yearly_Char(int index);
// destination: at least 16 bytes.
int Get_Team_Record_String(char* destination, int team);
void Get_Team_Record_String_Spaced(char* destination, int team);
void Get_Team_Yearly_Record_String(char* destination, int team, int seasons_back);
int Find_Playoff_Slot(int team);
int Get_Team_Playoff_Round(int team);
int Get_Team_History_Stat(int team, int kind);

// The season whose record the pages show: the season index, less one while the college
// draft runs (the index has already moved on).
int Get_Record_Season_Index();
