// Schedule files of old seasons. A year whose files do not give every team of a conference
// the same number of games is cleared and the year before is tried, so a season without
// files of its own plays the nearest earlier schedule that fits the league. Bad lines,
// unknown teams and missing files are passed over silently: the balance test judges.
#include "season/schedule_files.h"

#include <cstdio>
#include <cstdlib>

#include "league/schedule.h"
#include "league/structure.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "season/schedule_builder.h"

namespace {
constexpr int LAST_FILE_WEEK = 17;
constexpr int NO_COUNT = -1;

// The week field's leading decimal number; 0 (out of range) when it has none.
int Parse_Week(const char* field) {
    char* end = nullptr;
    long week = std::strtol(field, &end, 10);
    if (end == field || week < 1 || week > LAST_FILE_WEEK)
        return 0;
    return static_cast<int>(week);
}
}  // namespace

void Import_Schedule_File(const char* file_name) {
    FILE* file = Open_Game_File(file_name, "r");
    if (file == nullptr)
        return;
    Skip_Line(file);
    char line[TEXT_BUFFER_SIZE];
    int at_end = 0;
    while (!at_end) {
        at_end = Read_Text_Line(line, file);
        char week_field[TEXT_BUFFER_SIZE], away_field[TEXT_BUFFER_SIZE], home_field[TEXT_BUFFER_SIZE];
        Split_Field(week_field, line, ',');
        Split_Field(away_field, line, ',');
        Split_Field(home_field, line, ',');
        int week = Parse_Week(week_field);
        int home = Get_Team_From_Name(home_field);
        int visitor = Get_Team_From_Name(away_field);
        if (week == 0 || !Is_Valid_Team(home) || !Is_Valid_Team(visitor))
            continue;
        Schedule_Game(home, visitor, week - 1, (visitor * home % 37) % 16);
    }
    std::fclose(file);
}

int Is_Schedule_Balanced() {
    int teams = Get_Number_Of_Teams();
    int count_of_conference[NUMBER_OF_CONFERENCES] = {NO_COUNT, NO_COUNT};
    bool any = false;
    for (int team = 0; team < teams; ++team) {
        int games = 0;
        for (int week = 0; week < REGULAR_SEASON_SCHEDULE_WEEKS; ++week)
            games += Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) != 0;
        any = any || games > 0;
        int conference = Get_Team_Division(team) / 4;
        if (conference < 0 || conference >= NUMBER_OF_CONFERENCES)
            continue;
        int& count = count_of_conference[conference];
        if (count == NO_COUNT)
            count = games;
        else if (count != games)
            return 0;
    }
    return any ? 1 : 0;
}

int Import_Season_Schedule() {
    for (int year = Get_Schedule_Year(); year >= FIRST_SCHEDULE_FILE_YEAR; --year) {
        char name[TEXT_BUFFER_SIZE];
        std::snprintf(name, sizeof name, "Input/Schedules/%d-NFL.csv", year);
        Import_Schedule_File(name);
        std::snprintf(name, sizeof name, "Input/Schedules/%d-AFL.csv", year);
        Import_Schedule_File(name);
        if (Is_Schedule_Balanced())
            return 1;
        Clear_All_Scheduled_Games();
    }
    return 0;
}
