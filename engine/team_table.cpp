// The model-team table: one of six model teams for each team number 0..31.
#include "engine/team_table.h"

#include <cstdio>

#include "engine/team_logo.h"
#include "league/team.h"
#include "league/text_utils.h"

namespace {
// Each enumerator's value is the index of its name in MODEL_NICKNAMES, so the two lists have to
// keep the same order.
enum Model { PATRIOTS, VIKINGS, COLTS, SAINTS, NINERS, REDSKINS };
const char* const MODEL_NICKNAMES[] = {"Patriots", "Vikings", "Colts", "Saints", "49ers", "Redskins"};
const Model SCHEME_MODELS[TEAM_SCHEME_MODEL_TEAMS] = {
    PATRIOTS, PATRIOTS, PATRIOTS, VIKINGS, COLTS,    COLTS,    VIKINGS,  VIKINGS,  // 0..7
    COLTS,    PATRIOTS, SAINTS,   COLTS,   PATRIOTS, COLTS,    COLTS,    PATRIOTS, // 8..15
    NINERS,   VIKINGS,  PATRIOTS, SAINTS,  PATRIOTS, VIKINGS,  REDSKINS, REDSKINS, // 16..23
    VIKINGS,  SAINTS,   COLTS,    NINERS,  PATRIOTS, COLTS,    VIKINGS,  REDSKINS, // 24..31
};
}  // namespace

// Goes from team number to model and from model to nickname: team 16 holds NINERS, value 4, which
// gives "49ers". The range check comes first because the number indexes the table directly.
void Get_Team_Scheme_Model(int team, char* out) {
    if (team < 0 || team >= TEAM_SCHEME_MODEL_TEAMS) {
        out[0] = '\0';
        return;
    }
    safe_strncpy(out, MODEL_NICKNAMES[SCHEME_MODELS[team]], TEAM_SCHEME_MODEL_SIZE);
}

// The row supplies the number in the name: "GB" is row 11, so variant 1 ends in "Helmet-11a.png"
// and any other variant in "Helmet-11.png". An abbreviation the table lacks gets row 26.
void Get_Team_Helmet_Image_Path(char* destination, int team, int variant) {
    char abbreviation[32];
    Get_Team_String(abbreviation, team, 0);
    std::snprintf(destination, TEAM_HELMET_PATH_SIZE, "Ridoziza//Helmets//Helmet-%d%s.png",
                  Get_Team_Table_Index(abbreviation), variant == 1 ? "a" : "");
}
