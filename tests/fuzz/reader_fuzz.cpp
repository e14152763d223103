// Fuzz targets for the game's readers of outside data other than the league file: one
// source, built once per reader with FUZZ_READER naming it. Each input becomes the file
// the reader opens (in a scratch folder) or, for images, the bytes it decodes; the reader
// may refuse it with its message, never crash, hang or touch memory it does not own.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/default_playbooks.h"
#include "engine/playbook_files.h"
#include "engine/playbooks.h"
#include "players/draft_class_file.h"
#include "import/league_file.h"
#include "league/cities.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"
#include "news/fame_file.h"
#include "news/fame_page.h"
#include "platform/images.h"
#include "platform/message_codes.h"
#include "platform/window/shell_open.h"
#include "players/draft_class.h"
#include "players/name_pools.h"
#include "players/player_creation.h"
#include "shell/help_pages.h"
#include "tests/fuzz/fuzz_dir.h"
#include "tools/fixture_league.h"

#ifndef FUZZ_READER
#error "FUZZ_READER names the reader this target fuzzes"
#endif

namespace {
Fuzz_Dir* dir;

void Set_Season(int year) {
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
}

void Read_Cities(const uint8_t* data, size_t size) {
    Write_Fuzz_File("Cities.txt", data, size);
    Queue_Message_Box_Answer(IDYES);
    Import_Cities();
}

void Read_Names(const uint8_t* data, size_t size) {
    Write_Fuzz_File("names/first.txt", data, size);
    Write_Fuzz_File("names/last.txt", data, size);
    Clear_Name_Pools();
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines(FIRST_NAME_FILE));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines(LAST_NAME_FILE));
    Load_First_Name_Pool();
    Load_Last_Name_Pool();
    char name[64];
    for (int k = 0; k < 3; ++k) {
        Pop_First_Name(name);
        Pop_Last_Name(name);
        Get_Random_Last_Name(name);
    }
}

void Read_Draft_Talent(const uint8_t* data, size_t size) {
    Write_Fuzz_File("Input/DraftTalent.txt", data, size);
    Read_Draft_Talent_File();
}

void Read_Draft_Strategy(const uint8_t* data, size_t size) {
    Write_Fuzz_File("Input/DraftStrategy.txt", data, size);
    Read_Draft_Strategy_File();
}

void Read_League_Names(const uint8_t* data, size_t size) {
    Set_Season(2019);
    Write_Fuzz_File("input/stats/leagues/2019_league.csv", data, size);
    Load_League_File();
}

void Read_Playbook(const uint8_t* data, size_t size) {
    // Team 0 of a 2020 league reads "Single Back".
    Write_Fuzz_File("playbooks/Single Back.opb", data, size);
    Set_Season(2020);
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        Set_Team_Stat(team, TEAM_CONTROL, team == 0 ? CONTROL_COMPUTER : CONTROL_FREE_SLOT);
    Load_Default_Playbooks();
}

// The first byte picks the side; the rest is the playbook file. A file the reader takes is
// then read through the engine's play accessors, as a game would.
void Read_Playbook_File(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    int side = data[0] & 1;
    Write_Fuzz_File(side == PLAYBOOK_SIDE_OFFENSE ? "playbooks/Fuzzed.opb" : "playbooks/Fuzzed.dpb", data + 1, size - 1);
    Set_Season(2020);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    if (!Load_Playbook_File(0, side, "Fuzzed"))
        return;
    char text[PLAY_DESCRIPTION_SIZE];
    if (side == PLAYBOOK_SIDE_OFFENSE) {
        for (int play = 0; play < OFFENSIVE_PLAYS; ++play) {
            if (!Is_Valid_Offensive_Play(0, play))
                continue;
            Get_Offensive_Play_Name(0, play, text);
            Get_Offensive_Play_Description(0, play, text);
            Get_Offensive_Play_Type(0, play);
            Get_Offensive_Play_Formation(0, play);
            Get_Offensive_Play_Ball_Carrier(0, play);
        }
    } else {
        for (int play = 0; play < DEFENSIVE_PLAYS; ++play)
            if (Is_Valid_Defensive_Play(0, play))
                Get_Defensive_Play_Formation(0, play);
    }
}

// The career file as the game uses it: the hall of fame page's cells of every table, the
// start-up reminder's countdown, a retirement entered into the tables it read (a small
// league with one human team) and the owner's name stored; each write is read back. The
// first byte picks the difficulty, so a career can land in any table.
void Read_Career(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    Write_Fuzz_File(FAME_FILE_NAME, data + 1, size - 1);
    static FAME_FILE record;
    auto show_tables = [] {
        if (!Read_Fame_File(&record))
            return;
        char text[256];
        for (int table = 0; table < FAME_TABLES; ++table)
            for (int entry = 0; entry < FAME_ENTRIES_PER_TABLE; ++entry)
                for (int column = 0; column < 7; ++column)
                    Format_Fame_Entry_Cell(&record, table, entry, column, text, static_cast<int>(sizeof text));
        for (int column = 0; column < 7; ++column)
            Format_Current_Career_Cell(column, text, static_cast<int>(sizeof text));
    };
    show_tables();
    Clear_Recorded_Shell_Opens();
    Show_Reminder_Page();
    Set_User_Preference(PREFERENCE_DIFFICULTY, data[0] % 4);
    Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, data[0] / 4 % 4);
    Queue_Message_Box_Answer(IDYES);
    Queue_Message_Box_Answer(IDYES);
    Confirm_Retirement();
    show_tables();
    Store_Fame_File_Owner_Name("Fuzz Owner");
    show_tables();
}

void Read_Draft_Class(const uint8_t* data, size_t size) {
    Set_Season(2000);
    Write_Fuzz_File("databases/rookies-2001.dat", data, size);
    Load_Draft_Class_Database();
}

void Decode_Images(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const uint8_t* bytes = data + 1;
    size_t n = size - 1;
    FILE* file = fmemopen(const_cast<uint8_t*>(bytes), n ? n : 1, "rb");
    if (!file)
        return;
    switch (data[0] % 3) {
    case 0: {
        IMAGE_INFO info{};
        if (Decode_PNG(file, &info, nullptr, 0) == IMAGE_OK && info.width > 0 && info.height > 0 &&
            static_cast<long>(info.row_bytes) * info.height <= 16L * 1024 * 1024) {
            std::rewind(file);
            int stride = Padded_Row_Size(info.width, info.bytes_per_pixel);
            std::string rows(static_cast<size_t>(stride) * static_cast<size_t>(info.height), '\0');
            Decode_PNG(file, &info, reinterpret_cast<uint8_t*>(rows.data()), stride);
        }
        break;
    }
    case 1: {
        IMAGE_ROWS rows;
        Decode_JPEG_Memory(bytes, n, &rows);
        break;
    }
    default: {
        IMAGE_ROWS rows;
        Read_BMP(file, &rows);
        break;
    }
    }
    std::fclose(file);
}

struct Reader {
    const char* name;
    void (*read)(const uint8_t* data, size_t size);
};
constexpr Reader READERS[] = {
    {"cities", Read_Cities},           {"names", Read_Names},
    {"draft_talent", Read_Draft_Talent}, {"draft_strategy", Read_Draft_Strategy},
    {"league_names", Read_League_Names}, {"playbook", Read_Playbook},
    {"career", Read_Career},           {"draft_class", Read_Draft_Class},
    {"images", Decode_Images},         {"playbook_file", Read_Playbook_File},
};

const Reader* reader;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!dir) {
        dir = new Fuzz_Dir();
        for (const Reader& r : READERS)
            if (std::strcmp(r.name, FUZZ_READER) == 0)
                reader = &r;
        if (!reader)
            std::abort();
        Clear_Universe_Data();
        Set_Season(2019);
        if (std::strcmp(FUZZ_READER, "career") == 0) {
            // A small league whose fourth team is the user's, two seasons played.
            Fixture_Options options;
            options.teams = 8;
            options.rosters = false;
            Build_Fixture_League(options);
            Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
            Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
            Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
            Set_Team_Yearly_Char(3, 1, YEARLY_WINS, 12);
            Start_Recording_Shell_Opens();
        }
    }
    dir->Run([&] {
        reader->read(data, size);
        Clear_Headless_Messages();
    });
    return 0;
}
