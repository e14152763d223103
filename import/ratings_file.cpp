// Reading a ratings file. The players are marked as they are read so that a player listed
// twice can be told; the user may turn the warning off for the rest of the file, and the
// later line wins either way. Values are stored as read: the file is how ratings outside
// the setter's range get into a league on purpose.
#include "import/ratings_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "import/roster_output.h"
#include "league/game_date.h"
#include "league/load_ranges.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "league/user_message_dialog.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/line_reader.h"
#include "reports/ratings_export.h"

namespace {
constexpr int SHORT_REPLAY_MODE = 82;
constexpr int LAST_REPLAY_YEAR = 2019;
constexpr int LINES_PER_STEP = 20;
constexpr int FIRST_RATING_COLUMN = 7;
constexpr float OUT_OF_BOUNDS_RATING = 1000.0f;

bool duplicate_check = true;

// A value no float holds ("nan", "inf", 1e39) is held as a loaded league or draft class
// holds it, nan as 0 and an infinity at the nearer bound of a stored rating; a finite
// value is stored as read, however large.
float Held_Rating(float value) {
    if (std::isnan(value))
        return 0.0f;
    if (std::isinf(value))
        return static_cast<float>(value > 0 ? MAX_STORED_RATING : MIN_STORED_RATING);
    return value;
}

// The first player whose database identifier is the text, without regard to case; an
// empty text names nobody (rows written without an identifier must not all land on the
// first player who has none).
bool Find_By_Database_ID_Text(const char* text, TNUM* team, INDEX* slot) {
    if (text[0] == '\0')
        return false;
    bool found = false;
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        if (found)
            return;
        char id[DATABASE_ID_SIZE + 1];
        Get_Player_Database_ID(t, s, id);
        if (std::strlen(id) == std::strlen(text) && Find_Text_No_Case(id, text) == 0) {
            *team = t;
            *slot = s;
            found = true;
        }
    });
    return found;
}

int Count_Lines(FILE* file) {
    int lines = 0;
    int c;
    while ((c = std::fgetc(file)) != EOF)
        lines += c == '\n';
    std::rewind(file);
    return lines;
}

void Warn_Duplicate(int id, const char* text) {
    char message[TEXT_BUFFER_SIZE];
    if (id > 0)
        Format_String_Bounded(message, sizeof message,
                              "Warning: Duplicate Player ID found in Player Rating file:\n\n%d", id);
    else
        Format_String_Bounded(message, sizeof message,
                              "Warning: Duplicate Player ID found in Player Rating file:\n\n%s", text);
    if (User_Message_Dialog("Player Rating File", message, MB_ICONWARNING, "OK", "", "Ignore Duplicate IDs") ==
        USER_MESSAGE_CANCEL)
        duplicate_check = false;
}
}  // namespace

void Get_Season_Ratings_Path(int year, char* out, int size) {
    bool replay = Get_Universe_Short(SHORT_REPLAY_MODE) != 0 && year <= LAST_REPLAY_YEAR;
    Format_String_Bounded(out, size, replay ? "Input/Ratings/Replay/%d_Player_Ratings.csv"
                                            : "Input/Ratings/Simulation/%d_Player_Ratings.csv",
                          year);
}

int Read_Player_Ratings_Line(FILE* file) {
    char line[LINE_LIMIT];
    int at_end = Read_Line_Limit("'Filename Unknown'", line, file, LINE_LIMIT);
    int columns = 1;
    for (const char* c = line; *c; ++c)
        columns += *c == ',';
    char id_text[TEXT_BUFFER_SIZE];
    Split_Field(id_text, line, ',');
    if (id_text[0] == '\0' && columns == 1)
        return at_end;  // an empty line
    // A cut-off line would store 0 into every rating it lacks.
    if (columns < RATINGS_FILE_COLUMNS) {
        Log_Message("Player ratings line of %d columns passed over: %s", columns, id_text);
        return at_end;
    }
    int id = Read_Field_Int(id_text);
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    uint16_t location;
    if (id > 0 && Find_Player_By_ID(&location, id)) {
        team = Get_Location_Team(location);
        slot = Get_Location_Slot(location);
    } else if (!Find_By_Database_ID_Text(id_text, &team, &slot)) {
        return at_end;
    }
    if (duplicate_check) {
        if (Get_Player_Vital_Stat(team, slot, VITAL_WORK_MARK) != 0)
            Warn_Duplicate(id, id_text);
        if (duplicate_check)
            Set_Player_Vital_Stat(team, slot, VITAL_WORK_MARK, 1);
    }
    char field[TEXT_BUFFER_SIZE];
    for (int column = 2; column < FIRST_RATING_COLUMN; ++column)
        Split_Field(field, line, ',');
    PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    for (int column = FIRST_RATING_COLUMN; column <= RATINGS_FILE_COLUMNS; ++column) {
        Split_Field(field, line, ',');
        int rating = column < RATINGS_FILE_COLUMNS ? column - FIRST_RATING_COLUMN + RATING_ACCURACY : RATING_DURABILITY;
        float value = static_cast<float>(std::strtod(field, nullptr));
        if (!(std::fabs(value) <= OUT_OF_BOUNDS_RATING))
            Log_Error("fValue out of bounds in Set_Player_Rating(%d,%d,%d,[%1f])", team, slot, rating,
                      static_cast<double>(value));
        player->ratings[rating] = Held_Rating(value);
    }
    return at_end;
}

int Load_Player_Ratings_File(int show_message, const char* path) {
    FILE* file = Open_Game_File(path, "r");
    if (!file)
        return 0;
    int total = Count_Lines(file) / LINES_PER_STEP;
    int opened = Open_Progress_Window("Loading Player Ratings", total);
    Clear_Player_Marks();
    duplicate_check = true;
    int steps = 0;
    int lines = 0;
    if (!Skip_Line(file)) {
        int at_end = 0;
        while (!at_end) {
            at_end = Read_Player_Ratings_Line(file);
            if (++lines % LINES_PER_STEP == 0 && steps < total) {
                Step_Progress_Window(1);
                ++steps;
            }
        }
    }
    std::fclose(file);
    if (opened)
        Close_Progress_Window();
    if (show_message)
        Message_Box_Printf("Load Player Ratings", "Player ratings loaded from %s.", path);
    return 1;
}

int Load_Season_Player_Ratings(int show_message) {
    char path[128];
    Get_Season_Ratings_Path(Get_Current_Year(), path, sizeof path);
    return Load_Player_Ratings_File(show_message, path);
}
