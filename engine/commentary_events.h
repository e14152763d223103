// Play-by-play commentary events: up to ten per play, recorded in the current play of a
// watched game and told at once as a line of commentary.
#pragma once
#include "league/universe.h"

constexpr int PBP_EVENT_SLOTS = 10;
constexpr int FREE_PBP_EVENT = 255;  // the type of an empty slot

// The commentary's event types: each is a row of phrases in the commentary's tables, and
// the number a play's event keeps in the saved game. Every part of the game names them
// from here.
enum PBP_EVENT_TYPE : int {
    EVENT_DOWN = 0,             // down and distance
    EVENT_SNAP = 1,
    EVENT_DROP_BACK = 2,
    EVENT_RUN_BLOCK = 3,        // a block for a run or a return
    EVENT_PROTECTION = 4,       // pass protection
    EVENT_BLITZ_PICKUP = 5,
    EVENT_PRESSURE = 6,
    EVENT_ESCAPE = 7,
    EVENT_ROLLOUT = 8,          // rollout or scramble
    EVENT_COVERAGE = 9,
    EVENT_OPEN = 10,            // a receiver open
    EVENT_THROW = 11,
    EVENT_DEFENDED = 12,        // a pass defended
    EVENT_INCOMPLETE = 13,
    EVENT_CATCH = 14,
    EVENT_DROP = 15,
    EVENT_HIT = 16,
    EVENT_EXTRA_YARDS = 17,
    EVENT_BREAKING_FREE = 18,
    EVENT_BROKEN_TACKLE = 19,
    EVENT_OPEN_FIELD = 20,
    EVENT_TACKLE = 21,          // tackle or out of bounds
    EVENT_INTERCEPTION = 22,
    EVENT_HANDOFF = 23,
    EVENT_FAKE = 24,            // play-action fake
    EVENT_FOOLED = 25,          // the defense fooled
    EVENT_DROP_INTO_COVERAGE = 26,
    EVENT_RUN_DIRECTION = 27,
    EVENT_LONG_RUN = 28,
    EVENT_FUMBLE = 29,
    EVENT_PILE_UP = 30,
    EVENT_RECOVERY = 31,
    EVENT_PICKED_UP = 32,       // a fumble picked up
    EVENT_LOOSE_BALL = 33,
    EVENT_TOUCHDOWN = 34,
    EVENT_FIRST_DOWN = 35,
    EVENT_SACK = 36,
    EVENT_SAFETY = 37,
    EVENT_RETURNER = 38,
    EVENT_KICK_AWAY = 39,
    EVENT_FIELDED = 40,         // a kick fielded
    EVENT_FLAG = 41,
    EVENT_FIELD_GOAL_UNIT = 42,
    EVENT_LONG_SNAP = 43,       // the snap for a kick
    EVENT_KICK_UP = 44,
    EVENT_FIELD_GOAL_RESULT = 45,
    EVENT_INJURY = 46,
    EVENT_LEAVES = 47,          // the injured player leaves; also the mark of his recorded play
    EVENT_WALKS_IT_OFF = 48,    // the injured player stays
    EVENT_TURNOVER_ON_DOWNS = 49,
    EVENT_SCRAMBLE = 50,        // a quarterback run
    EVENT_OUT_OF_BOUNDS = 51,   // out of bounds or slide
    EVENT_END_OF_PERIOD = 52,
    EVENT_KNEEL = 53,
};

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2);
// The end-of-period line of the snap just resolved, before the situation update: said when
// the play's runoff reaches the end of the period; a touchdown that ends a half has its line
// (and its draws) taken now and told by the try that follows, judged on the score after it.
void Comment_End_Of_Period(GAME_STRUCTURE* game);
// The slots a held end-of-period line stands for in the current play, for the injury
// check's count of the play's events: 1 in the touchdown's play that holds it (it took a
// free slot there before it waited for the try), -1 in the try's play that tells it in a
// free slot, else 0. The score's call and the end of a period are kept when a play has used
// its ten slots: the last event of another type gives way and the later ones move up.
int Get_Held_End_Line_Room(const GAME_STRUCTURE* game);
