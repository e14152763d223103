// The player card's one-sentence scouting opinion: chosen by the player's career stage and
// by a talent level from his potential, blurred by the scouting error, with a variant that
// depends on the player and the date, then filled with his names and team.
#pragma once
#include "league/universe.h"

constexpr int CAREER_STAGES = 3;
constexpr int EVALUATION_LEVELS = 10;
constexpr int EVALUATION_VARIANTS = 10;
constexpr int STAGE_YOUNG = 0;
constexpr int STAGE_PRIME = 1;
constexpr int STAGE_VETERAN = 2;

extern const char* const EVALUATION_SENTENCES[CAREER_STAGES][EVALUATION_LEVELS][EVALUATION_VARIANTS];
// The potential steps of the levels 1..9.
extern const int EVALUATION_LEVEL_STEPS[EVALUATION_LEVELS - 1];

// 0 young (no older than his peak start and 25), 2 veteran (at his decline age and 33, or
// 30 and idle this season and the last), else 1.
int Get_Player_Career_Stage(TNUM team, INDEX slot);

// The level the scouts see: the potential's level moved by a fifth of the scouting error
// (-12..12) and kept on the table, then limited for the kicking specialists (4..6) and
// the fullbacks (3..6).
int Scout_Evaluation_Level(int level, int scouting_error, int position);

struct PLAYER_EVALUATION {
    int stage;
    int level;        // from the potential
    int shown_level;  // after the scouting error and the position limits
    int variant;      // the sentence taken
    char text[2048];  // filled; empty when there is none
};
// The evaluation as of the given month of the current season.
void Evaluate_Player(TNUM team, INDEX slot, int month, PLAYER_EVALUATION* out);
// The filled sentence of today (buffer: 2,048 bytes), or an empty text.
void Get_Player_Evaluation_Text(TNUM team, INDEX slot, char* buffer);
