// Reading the league file. Line 1 is a header; line 2 names conference 0 and divisions
// 0..3, line 3 conference 1 and divisions 4..7. A missing line leaves its names empty.
#include "import/league_file.h"

#include <cstdio>

#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/text_lines.h"
#include "platform/files.h"

void Load_League_File() {
    char path[64];
    std::snprintf(path, sizeof path, "input/stats/leagues/%d_league.csv", Get_Universe_Stat(UNIVERSE_STAT_START_YEAR));
    FILE* file = Open_Game_File(path, "r");
    if (!file) {
        Message_Box_Printf("Read Error", "Unable to open %s. Please re-install Ruzoveri Reviz.", path);
        return;
    }
    char line[TEXT_BUFFER_SIZE];
    bool at_end = Read_Text_Line(line, file) != 0;
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference) {
        line[0] = '\0';
        if (!at_end)
            at_end = Read_Text_Line(line, file) != 0;
        char field[TEXT_BUFFER_SIZE];
        Split_Field(field, line, ',');
        Set_League_Abbreviation(conference, field);
        for (int n = 0; n < 4; ++n) {
            Split_Field(field, line, ',');
            Set_Division_Name(4 * conference + n, field);
        }
    }
    std::fclose(file);
}
