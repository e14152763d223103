// reviz-tool commands over the import services: how a team text of a statistics file
// resolves in a league, and the ratings file written from a league and read back into one.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "players/draft_class_file.h"
#include "import/ratings_file.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "reports/ratings_export.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

// A team number as the file's byte, with the team's abbreviation or "-" for the special
// answers (free agents, retired, not recognised, defunct).
void Print_Team(const char* key, int team) {
    // The cast wraps a negative number into a byte, so -1 prints as 255, while the range check
    // below still uses the signed value.
    int byte = static_cast<uint8_t>(team);
    char abbreviation[TEAM_STRING_SIZE] = "-";
    if (team >= 0 && team < MAX_LEAGUE_TEAMS)
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
    std::printf("%s: %d %s\n", key, byte, abbreviation);
}

// The one text goes through four separate lookups, each printed whatever the others answered, so a
// maintainer can see where they disagree. The league has to be loaded before them. A text that no
// lookup recognises still ends with 0; 1 means a failed load and 2 wrong arguments.
int Run_Resolve_Team(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: reviz-tool resolve-team FILE TEXT\n");
        return 2;
    }
    if (!Load_Game(args[0].c_str())) {
        std::fprintf(stderr, "resolve-team: could not load %s\n", args[0].c_str());
        return 1;
    }
    const char* text = args[1].c_str();
    Print_Team("abbreviation", Get_Team_From_Abbreviation(text, 0));
    Print_Team("name", Get_Team_From_Name(text));
    // The historical lookup gets a writable buffer, so it works on a copy: the nickname lookup
    // below still sees the text as typed, and the buffer is printed as the lookup left it.
    char rewritten[TEXT_BUFFER_SIZE];
    safe_strncpy(rewritten, text, sizeof rewritten);
    Print_Team("historical", Get_Team_From_Historical_Name(rewritten, sizeof rewritten));
    std::printf("rewritten: %s\n", rewritten);
    // Printed as a plain int, not through Print_Team, so a negative answer keeps its sign here
    // instead of appearing as a byte.
    std::printf("nickname: %d\n", Get_Team_From_Nickname(text));
    return 0;
}

int Run_Export_Ratings(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool export-ratings FILE\n");
        return 2;
    }
    if (!Load_Game(args[0].c_str())) {
        std::fprintf(stderr, "export-ratings: could not load %s\n", args[0].c_str());
        return 1;
    }
    // One year feeds both the export and the path, so the printed path belongs to the rows just
    // written. It is read after the load because it comes from the league.
    int year = Get_Current_Year();
    int rows = Export_Player_Ratings_File(ALL_POSITIONS, year);
    char path[128];
    Get_Player_Ratings_Export_Path(year, path, sizeof path);
    std::printf("rows: %d\npath: %s\n", rows, path);
    return 0;
}

// Duplicate warnings are answered with their first button, so every one is counted.
int Run_Load_Ratings(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    // Two plain arguments are expected, FILE and CSV, so their number is checked by hand below.
    rules.one_plain = false;
    if (!Read_Tool_Args(args, {{"--out", TOOL_TEXT, 0, 0}}, rules, &a) || a.plain.size() != 2 ||
        !Has_Tool_Option(a, "--out")) {
        std::fprintf(stderr, "usage: reviz-tool load-ratings FILE CSV --out OUT\n");
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "load-ratings: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    // Messages raised while loading the league must not count as duplicates, so the list is
    // emptied between the load and the import.
    Clear_Headless_Messages();
    int result = Load_Player_Ratings_File(0, a.plain[1].c_str());
    int duplicates = 0;
    // Each comparison adds 1 or 0: three messages with this caption among five give 3.
    for (const Headless_Message& message : Get_Headless_Messages())
        duplicates += message.caption == "Player Rating File";
    std::string out = Get_Tool_Text(a, "--out");
    // Zero means success here, the reverse of Load_Game. The save happens whatever the import
    // returned; that result is only printed.
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "load-ratings: could not save %s\n", out.c_str());
        return 1;
    }
    std::printf("result: %d\nduplicates: %d\n", result, duplicates);
    return 0;
}

// Writes the draft class of the league's start year into the working directory's
// databases folder.
int Run_Draft_Class(const std::vector<std::string>& args) {
    // The flag is compared as a literal second argument, so "--write FILE" gets the usage text.
    if (args.size() != 2 || args[1] != "--write") {
        std::fprintf(stderr, "usage: reviz-tool draft-class FILE --write\n");
        return 2;
    }
    if (!Load_Game(args[0].c_str())) {
        std::fprintf(stderr, "draft-class: could not load %s\n", args[0].c_str());
        return 1;
    }
    int collected = 0;
    int result = Write_Draft_Class_Database(&collected);
    char path[64];
    Get_Draft_Class_Path(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), path, sizeof path);
    std::printf("collected: %d\nresult: %d\npath: %s\n", collected, result, path);
    return 0;
}

// These objects are constructed at program start and tie each command word to its handler. The
// middle text lists the arguments only, without the command word.
const Tool_Command draft_class_command("draft-class", "FILE --write", Run_Draft_Class);
const Tool_Command export_ratings_command("export-ratings", "FILE", Run_Export_Ratings);
const Tool_Command load_ratings_command("load-ratings", "FILE CSV --out OUT", Run_Load_Ratings);
const Tool_Command resolve_team_command("resolve-team", "FILE TEXT", Run_Resolve_Team);

}  // namespace
