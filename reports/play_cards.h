// Play cards of the card game: the nine card bytes of every play record (scoring type,
// two offensive and two defensive card ratings, the bonus rating, position and value and
// the card play type), their legality rules with the card editor's feedback and the bonus
// value the rules give, and the CSV of a team's deck of 25 play cards.
#pragma once
#include <cstdint>
#include <string>

#include "engine/playbooks.h"

// Card byte indexes (bytes 54..62 of the play record).
constexpr int CARD_SCORING = 0;          // 0 field goal, other touchdown
constexpr int CARD_OFFENSE_1 = 1;        // card code - 400, 0..6; 7 none
constexpr int CARD_OFFENSE_2 = 2;
constexpr int CARD_DEFENSE_1 = 3;        // card code - 407, 0..3; 4 none
constexpr int CARD_DEFENSE_2 = 4;
constexpr int CARD_BONUS_RATING = 5;     // card code - 400
constexpr int CARD_BONUS_POSITION = 6;   // position 0..14, 15 any
constexpr int CARD_BONUS_VALUE = 7;      // 0..30
constexpr int CARD_PLAY_TYPE = 8;        // 0 inside run, 1 outside run, 2 short pass, 3 long pass
constexpr int CARD_NO_OFFENSE = 7;
constexpr int CARD_NO_DEFENSE = 4;
constexpr int CARD_ANY_POSITION = 15;
constexpr int CARD_PLAY_TYPES = 4;

constexpr int DECK_SIZE = 25;
constexpr int MAX_PRINTED_PLAY_NAME = 27;

// "Inside Run", "Outside Run", "Short Pass", "Long Pass"; "" for another value.
const char* Get_Card_Play_Type_Name(int type);

// The bonus value of a card's score (half its net score times the weight of its bonus
// position and rating, rounded): 0 below 70, then 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15,
// 20 (up to 2748), 25 and 30 from 2999.
int Get_Play_Card_Bonus_Tier(int score);

// Checks the card as the card editor does, sets its bonus value (byte 7) from the rules
// and returns the feedback text.
std::string Check_Play_Card(uint8_t card[9]);

// The n-th (0-based) play of the team's deck: the n-th play number in ascending order whose
// deck flag is set; -1 when the deck holds fewer.
int Get_Deck_Play(int team, int n);
int Count_Deck_Plays(int team);

// Writes "<nickname>-<year>-Plays.csv" of the team's deck into the working folder (over an
// earlier one) and opens it with the shell; returns the file's name ("" when it could not
// be written). A play name too long to print is reported in a message box.
std::string Write_Deck_Csv(int team);
