// The league's history applied in the off-season, and the expansion draft that fills the
// rosters of the clubs it adds.
#include "season/league_events.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontoffice/depth_chart.h"
#include "frontoffice/trade_values.h"
#include "league/cities.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "league/user_message_dialog.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "season/playoffs.h"
#include "season/team_record.h"

namespace {
// The league's history renames, moves and adds clubs as the off-season begins, when the
// standings are already final: they are ranked again at once all the same, as the clubs'
// new numbers order equal records anew, and the coming draft goes by the ranks they store.
void Regroup_Standings() {
    // The division order is rebuilt before the seeding. From the first playoff week on the seeds
    // are left alone, so a bracket already in play is not drawn again.
    Regroup_Division_Standings();
    if (Get_Week_Index() < Get_First_Playoff_Week())
        Seed_Playoffs();
}

// An upper bound on the rounds: the largest quota is 7, so the last three rounds pass without a
// pick.
constexpr int EXPANSION_DRAFT_ROUNDS = 10;
// Counted before a pick is made; a club at the limit is passed over, not cut down.
constexpr int EXPANSION_ROSTER_LIMIT = 70;
constexpr int OFFENSE_DIALOG = 119;
constexpr int FIRST_YEAR_OF_ONE_DRAFT = 1970;  // before it a club drafts from its own league only
// Indexed by position: how many rounds pick that position, and so the most a club can draft there.
// The quotas add up to 57, which bounds one club's whole draft.
constexpr int POSITION_QUOTA[15] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
// Offense, defense, and the kicker with the punter, in the unit order that Get_First_Unit_Player
// takes.
constexpr int PROTECTED_PER_UNIT[3] = {11, 11, 2};

// Belongs to the latest Apply_League_Events call, which resets it; the total is not kept across
// years.
int events_applied = 0;
int teams_added = 0;
// Add_Expansion_Teams clears this for each year that adds clubs, so the user's choice does not
// carry over to a later draft.
bool exclude_user_team = false;
// Set by Add_Expansion_Teams before the draft. It decides the pick's league restriction and names
// the output file; left at 0 it would count as a year before 1970.
int draft_year = 0;  // the season the expansion draft stocks

bool Unattended() {
    return Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) != 0;
}

// Region names our teams files give as a club's home, read as the city they stand for.
const char* City_Of_Home(const char* home) {
    static const char* const REGIONS[][2] = {{"Tennessee", "Nashville"}, {"Arizona", "Phoenix"},
                                             {"New England", "Boston"},  {"Carolina", "Charlotte"},
                                             {"Tampa Bay", "Tampa"},     {"Minnesota", "Minneapolis"}};
    // The whole name must match, whatever its case; a name not in the list comes back unchanged.
    for (const auto& region : REGIONS)
        if (strcasecmp(home, region[0]) == 0)
            return region[1];
    return home;
}

int Find_Home_City(const char* home) {
    int city = Find_City_By_Name(home);
    // The given name is tried first, so a real city wins over a region of the same name. The
    // result stays negative when neither is known, and callers must test for that.
    return city >= 0 ? city : Find_City_By_Name(City_Of_Home(home));
}

// "City,Nickname" split at the comma; a text without one is all city.
void Split_Name(const char* text, char* city, char* nickname) {
    // "Springfield,Owls" gives "Springfield" and "Owls". Only the first comma splits; a later one
    // stays in the nickname. Both buffers must hold TEAM_STRING_SIZE bytes.
    const char* comma = std::strchr(text, ',');
    size_t length = comma != nullptr ? static_cast<size_t>(comma - text) : std::strlen(text);
    // A city that is too long is cut to leave room for the terminator; snprintf does the same for
    // the nickname.
    if (length >= TEAM_STRING_SIZE)
        length = TEAM_STRING_SIZE - 1;
    std::memcpy(city, text, length);
    city[length] = '\0';
    std::snprintf(nickname, TEAM_STRING_SIZE, "%s", comma != nullptr ? comma + 1 : "");
}

// A human-run club is asked; any other change is announced. Unattended, nothing is shown.
bool Agree(int team, const char* caption, const std::string& question, const std::string& news) {
    if (Unattended())
        return true;
    // Only IDNO refuses; any other answer of the box counts as consent. A human-run club gets the
    // question and not the news.
    if (Is_Human_Team(team))
        return Message_Box(question.c_str(), caption, MB_YESNO | MB_ICONQUESTION) != IDNO;
    Show_Notice_Box("League News", "%s", news.c_str());
    return true;
}

std::string Format(const char* format, const char* a, const char* b = "", const char* c = "", const char* d = "") {
    char text[512];
    // The format may take at most four strings; arguments it does not use are ignored. A text
    // beyond 511 characters is cut.
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

void Set_Team_Names(int team, const char* city, const char* nickname, const char* abbreviation) {
    Set_Team_String(nickname, team, TEAM_NICKNAME);
    Set_Team_String(city, team, TEAM_LOCATION);
    // An empty abbreviation in the event row means the club keeps the one it has.
    if (abbreviation[0] != '\0')
        Set_Team_String(abbreviation, team, TEAM_ABBREVIATION);
}

bool Apply_Team_Row(const LEAGUE_EVENT& row, int team) {
    char old[TEXT_BUFFER_SIZE], city[TEAM_STRING_SIZE], nickname[TEAM_STRING_SIZE], stadium[TEAM_STRING_SIZE];
    // The old name is taken before anything changes, since the questions and the news name the
    // club by it.
    Get_Team_Full_Name(team, old);
    Split_Name(row.text, city, nickname);
    switch (row.type) {
    case EVENT_TEAM_MOVES:
    case EVENT_TEAM_REFOUNDED: {
        bool moves = row.type == EVENT_TEAM_MOVES;
        std::string question =
            moves ? Format("Would you like to move the %s to %s and change their name to the %s?", old, city, nickname)
                  : Format("Would you like to disband the %s and form a new franchise (the %s %s)?", old, city, nickname);
        std::string news =
            moves ? Format("The %s have moved. They are now the %s %s.", old, city, nickname)
                  : Format("The %s have been disbanded. The %s %s have been enfranchised with the remains of the %s.",
                           old, city, nickname, old);
        // Refusal comes before the first write, so a club whose user says no keeps its name, city
        // and place in the standings.
        if (!Agree(team, "Move Team", question, news))
            return false;
        int index = Find_Home_City(city);
        // An unknown city leaves the old home city in place, while the names below still change.
        if (index >= 0)
            Set_Team_Stat(team, TEAM_CITY, index);
        Set_Team_Names(team, city, nickname, row.abbreviation);
        // Sorting can give the clubs new numbers, so every write to this team comes before it, and
        // the standings are regrouped after it under the new numbers.
        Sort_Teams_By_Name();
        Regroup_Standings();
        return true;
    }
    case EVENT_TEAM_RENAMED:
        if (!Agree(team, "Name Change", Format("Would you like to change the %s to the %s %s?", old, city, nickname),
                   Format("The %s have changed their name to the %s %s.", old, city, nickname)))
            return false;
        // Only the names change here; unlike a move, the home city stays.
        Set_Team_Names(team, city, nickname, row.abbreviation);
        Sort_Teams_By_Name();
        Regroup_Standings();
        return true;
    // This row has no question or news. It counts as applied even if the city is not found.
    case EVENT_TEAM_CITY: {
        int index = Find_Home_City(row.text);
        if (index >= 0)
            Set_Team_Stat(team, TEAM_CITY, index);
        return true;
    }
    case EVENT_NEW_STADIUM:
    case EVENT_STADIUM_CHANGE:
    case EVENT_STADIUM_RENAMED: {
        // The present stadium name is read before it is overwritten, as the renaming texts quote
        // both.
        Get_Team_String(stadium, team, TEAM_STADIUM_NAME);
        std::string question, news;
        const char* caption;
        if (row.type == EVENT_NEW_STADIUM) {
            caption = "New Stadium";
            question = Format("Would you like to move the %s to a new stadium (%s)?", old, row.text);
            news = Format("The %s have a new stadium: %s.", old, row.text);
        } else if (row.type == EVENT_STADIUM_CHANGE) {
            caption = "Stadium Change";
            question = Format("Would you like to move the %s to %s?", old, row.text);
            news = Format("The %s are moving to %s.", old, row.text);
        } else {
            caption = "Name Change";
            question = Format("Would you like to change the %s stadium name from %s to %s?", old, stadium, row.text);
            news = Format("The %s have changed the name of their stadium from %s to %s.", old, stadium, row.text);
        }
        if (!Agree(team, caption, question, news))
            return false;
        Set_Team_String(row.text, team, TEAM_STADIUM_NAME);
        return true;
    }
    case EVENT_REALIGNMENT: {
        // Each league owns four consecutive divisions: value 2 in the league with index 1 is 2 + 4
        // * 1 = 6. A league name that is not found gives index 0, so the row then lands in the
        // first league.
        int division = row.value + 4 * Get_League_Index(row.league);
        if (division < 0 || division >= 8) {
            Log_Error("Invalid Set_Division_Name(%d) call.", division);
            return false;
        }
        Set_Team_Stat(team, TEAM_DIVISION, division);
        // No name changed, so there is no new sort; the club only moves to its new division's
        // group.
        Regroup_Division_Standings();
        return true;
    }
    default: return false;
    }
}

bool Apply_League_Row(const LEAGUE_EVENT& row) {
    switch (row.type) {
    case EVENT_NEW_LEAGUE: {
        // The number of leagues is also the index of the next free one: with one league present
        // the new one becomes 1. When every conference is in use the row is refused.
        int conference = Get_Number_Of_Leagues();
        if (conference < 0 || conference >= NUMBER_OF_CONFERENCES) {
            Log_Error("Invalid Set_League_Abbreviation(%d) call.", conference);
            return false;
        }
        if (!Unattended())
            Show_Notice_Box("League News", "A new league has been created: %s.", row.league);
        Set_League_Abbreviation(conference, row.league);
        return true;
    }
    case EVENT_LEAGUE_ABBREVIATION:
        Set_League_Abbreviation(Get_League_Index(row.league), row.text);
        return true;
    case EVENT_DIVISION_NAME:
    case EVENT_DIVISION_NAME_2: {
        // The same numbering as for a realignment, four divisions to a league.
        int division = row.value + 4 * Get_League_Index(row.league);
        if (division < 0 || division >= 8) {
            Log_Error("Invalid Set_Division_Name(%d) call.", division);
            return false;
        }
        Set_Division_Name(division, row.text);
        return true;
    }
    default: return false;
    }
}

// Taken or protected in the expansion draft.
bool Marked(TNUM team, INDEX slot) {
    // One flag serves both meanings, so a player already drafted is as far out of reach as a
    // protected one.
    return Get_Player_Vital_Stat(team, slot, VITAL_PROTECTED) != 0;
}

void Mark(TNUM team, INDEX slot) {
    Set_Player_Vital_Stat(team, slot, VITAL_PROTECTED, 1);
}

int Count_Human_Teams_Now() {
    // Zero when unattended, so Run_Expansion_Draft finds no user team and keeps no list for one.
    return Unattended() ? 0 : Count_Human_Teams();
}

void Protect_Players(bool exclude_user) {
    int teams = Get_Number_Of_Teams();
    // Marks stay on the players after a draft, so all are cleared before any new one is set.
    for (int t = 0; t < teams; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(team, static_cast<INDEX>(s)))
                Set_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_PROTECTED, 0);
    }
    for (int t = 0; t < teams; ++t) {
        TNUM team = static_cast<TNUM>(t);
        // A club in expansion may hold players already, and these are not up for drafting; an
        // excluded user team is closed off in the same way.
        bool whole = Get_Team_Stat(t, TEAM_CONTROL) == CONTROL_EXPANSION || (exclude_user && Is_Human_Team(t));
        if (whole) {
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                if (Is_Valid_Player(team, static_cast<INDEX>(s)))
                    Mark(team, static_cast<INDEX>(s));
            continue;
        }
        for (int unit = 0; unit < 3; ++unit) {
            // The starters are taken as consecutive slots from the unit's first: with 30 as the
            // defense's first slot, 30 to 40 are protected. A negative slot means there is no such
            // unit, and empty slots on the way are passed over without a replacement.
            INDEX first = Get_First_Unit_Player(team, unit);
            for (int k = 0; k < PROTECTED_PER_UNIT[unit]; ++k) {
                int s = first + k;
                if (first >= 0 && s < PLAYERS_PER_TEAM && Is_Valid_Player(team, static_cast<INDEX>(s)))
                    Mark(team, static_cast<INDEX>(s));
            }
        }
    }
}

// Picks lost by each club in the current draft, by team number. Choose_Expansion_Pick divides by
// it, and the end of the draft uses it to find the rosters to close up.
int taken_from[MAX_LEAGUE_TEAMS];

}  // namespace

int Get_League_Index(const char* name) {
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference) {
        // Zeroed and one byte longer than a name, so a name that fills its field still ends in a
        // terminator.
        char stored[CONFERENCE_NAME_SIZE + 1] = {};
        Get_League_Name(conference, stored);
        if (strcasecmp(stored, name) == 0)
            return conference;
    }
    // An unknown name falls back to the first league, so callers cannot tell it from a match
    // there.
    return 0;
}

int Get_League_Events_Applied() {
    return events_applied;
}

int Get_Expansion_Teams_Added() {
    return teams_added;
}

void Apply_League_Events(int year) {
    events_applied = 0;
    // Rows apply in table order, and each sees what earlier ones did: after a renaming, later rows
    // must use the club's new name.
    for (const LEAGUE_EVENT& row : LEAGUE_EVENTS) {
        if (row.year != year || row.type == EVENT_EXPANSION_TEAM)
            continue;
        bool applied;
        // This range test relies on the league event types standing together in the enumeration,
        // from EVENT_NEW_LEAGUE to EVENT_DIVISION_NAME_2.
        if (row.type >= EVENT_NEW_LEAGUE && row.type <= EVENT_DIVISION_NAME_2) {
            applied = Apply_League_Row(row);
        } else {
            // The number is looked up anew for each row because an earlier row's sort may have
            // changed it.
            int team = Get_Team_From_Name(row.team);
            if (team < 0 || team >= MAX_LEAGUE_TEAMS || !Is_Active_Team(team))
                continue;  // the league does not hold this club under this name
            applied = Apply_Team_Row(row, team);
        }
        if (applied)
            ++events_applied;
    }
}

int Create_Expansion_Team(const char* name, int division, const char* abbreviation, const char* stadium) {
    char city[TEAM_STRING_SIZE], nickname[TEAM_STRING_SIZE];
    Split_Name(name, city, nickname);
    // The club is made in its city, so that its stadium value and finances are those of
    // its market, not of a city of nobody.
    int index = Find_Home_City(city);
    int team = Add_New_Team_In_City(0, index >= 0 ? index : NO_HOME_CITY);
    // The caller takes NO_TEAM as a sign to skip the row, so nothing is written to a number
    // outside the league.
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return NO_TEAM;
    Set_Team_Stat(team, TEAM_DIVISION, division);
    Set_Team_String(nickname, team, TEAM_NICKNAME);
    Set_Team_String(city, team, TEAM_LOCATION);
    Set_Team_String(abbreviation, team, TEAM_ABBREVIATION);
    Set_Team_String(stadium, team, TEAM_STADIUM_NAME);
    // The expansion control marks the club for the whole draft: it opens its turns to pick,
    // protects its players and has its roster filled afterwards.
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_EXPANSION);
    // The number holds only until the next Sort_Teams_By_Name.
    return team;
}

void Add_Expansion_Teams(int year) {
    teams_added = 0;
    draft_year = year;
    std::string list;
    for (const LEAGUE_EVENT& row : LEAGUE_EVENTS) {
        if (row.year != year || row.type != EVENT_EXPANSION_TEAM)
            continue;
        // Running the same year twice therefore does not add a club again while it keeps its name.
        if (Get_Team_From_Full_Name(row.team) != NO_TEAM)
            continue;  // already in the league
        int team = Create_Expansion_Team(row.team, row.value + 4 * Get_League_Index(row.league), row.abbreviation,
                                         row.text);
        if (team == NO_TEAM)
            continue;  // a full league adds nobody
        // The new club's number is not used after this sort; the later steps find expansion clubs
        // by their control value.
        Sort_Teams_By_Name();
        Regroup_Division_Standings();
        if (Get_Week_Index() < Get_Playoff_Base_Week())
            Seed_Playoffs();
        std::string name = row.team;
        // The list shows the names with a space, while the event rows keep "City,Nickname".
        for (char& c : name)
            if (c == ',')
                c = ' ';
        list += "   " + name + "\n";
        ++teams_added;
    }
    if (teams_added == 0)
        return;
    exclude_user_team = false;
    if (!Unattended()) {
        Show_Notice_Box("League Expansion", "The following teams have been added to the league:\n\n%s", list.c_str());
        // With several human teams nobody is offered the exclusion, and all of them go into the
        // draft.
        if (Count_Human_Teams() == 1) {
            int answer = User_Message_Dialog(
                "Expansion Draft",
                "An Expansion Draft will now occur. First string players are protected from the Expansion Draft (11 "
                "Offense, 11 Defense, 1 Kicker and 1 Punter).\n\nYou may use the Offense and Defense dialogs to "
                "designate your starters before proceeding.\n\n(Alternately, you can choose to completely exclude your "
                "team from the Expansion Draft.",
                MB_ICONQUESTION, "&View My Team", "&Exclude My Team", "&Proceed with Expansion Draft");
            // Looking at the team does not stop the draft; it goes on once this branch is done. An
            // answer other than the first two goes straight on.
            if (answer == USER_MESSAGE_FIRST) {
                Set_User_Preference(PREFERENCE_VIEWED_TEAM, Get_Nth_Human_Team(0));
                if (Window_Is_Up())
                    Window_Show_Dialog(OFFENSE_DIALOG);
            } else if (answer == USER_MESSAGE_SECOND) {
                exclude_user_team = true;
            }
        }
    }
    // Must come before the draft, because protection goes by each unit's first slots, and after
    // the dialog, where the user may have set his own starters.
    Auto_Set_Computer_Depth_Charts(1);
    Run_Expansion_Draft();
    int teams = Get_Number_Of_Teams();
    // Only after all picks does the control become CONTROL_COMPUTER. Changed sooner, it would end
    // the club's turns in the draft and keep this loop from filling its roster.
    for (int team = 0; team < teams; ++team)
        if (Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_EXPANSION) {
            Fill_Team_Roster(team);
            Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
        }
}

// Writes *team and *slot only when a player is found, and takes nobody itself: marking and moving
// him is left to the caller.
int Choose_Expansion_Pick(int expansion_team, int position, TNUM* team, INDEX* slot) {
    int teams = Get_Number_Of_Teams();
    bool own_league_only = draft_year < FIRST_YEAR_OF_ONE_DRAFT;
    int conference = Get_Team_Conference(expansion_team);
    long best = 0;
    bool found = false;
    for (int t = 0; t < teams; ++t) {
        // Expansion clubs are not left out here; their players are kept from being picked by the
        // marks alone.
        if (!Is_Active_Team(t) || (own_league_only && Get_Team_Conference(t) != conference))
            continue;
        TNUM nTeam = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX nSlot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(nTeam, nSlot) || Marked(nTeam, nSlot) ||
                Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) != position)
                continue;
            int to_team = Get_Player_Value_To_Team(static_cast<TNUM>(expansion_team), nTeam, nSlot, 100);
            // Half the worth, half the value to the new club if positive, plus 1000: worth 4000
            // and value 600 give 2000 + 300 + 1000 = 3300.
            long value = Get_Player_Worth(nTeam, nSlot) / 2 + (to_team > 0 ? to_team / 2 : 0) + 1000;
            // Each loss makes a club's players less attractive, which spreads the picks: after two
            // losses 3300 counts as 1100.
            value /= taken_from[t] + 1;
            // The first candidate is taken whatever his value. After that only a higher value
            // wins, so a tie goes to the lower team number and then the lower slot.
            if (!found || value > best) {
                best = value;
                found = true;
                *team = nTeam;
                *slot = nSlot;
            }
        }
    }
    return found ? 1 : 0;
}

void Run_Expansion_Draft() {
    // Protection is complete before the first pick and is not worked out again, so a club that
    // loses players gets no new protected ones.
    Protect_Players(exclude_user_team);
    for (int& count : taken_from)
        count = 0;
    char file_name[64];
    std::snprintf(file_name, sizeof file_name, "Expansion-Draft-%d.csv", draft_year);
    std::string path = std::string("Output/") + file_name;
    bool started = false;
    int human_teams = Count_Human_Teams_Now();
    // Only a single human team gets a list of its own losses; -1 stands for none.
    int user_team = human_teams == 1 ? Get_Nth_Human_Team(0) : -1;
    std::string user_list;
    int teams = Get_Number_Of_Teams();
    // Rounds outside, then positions, then clubs: every expansion club has its turn at a position
    // before any of them picks there again.
    for (int round = 0; round < EXPANSION_DRAFT_ROUNDS; ++round)
        for (int position = 0; position < 15; ++position) {
            // A position with quota 1 is drafted in round 0 only, one with quota 7 in rounds 0 to
            // 6.
            if (round >= POSITION_QUOTA[position])
                continue;
            for (int e = 0; e < teams; ++e) {
                if (Get_Team_Stat(e, TEAM_CONTROL) != CONTROL_EXPANSION)
                    continue;
                TNUM from = NO_TEAM;
                INDEX from_slot = NO_PLAYER;
                TNUM expansion = static_cast<TNUM>(e);
                // Choosing changes no state, so a full club can drop out here after the choice,
                // and the player stays open to the others.
                if (!Choose_Expansion_Pick(e, position, &from, &from_slot) ||
                    Get_Number_Of_Players(expansion) >= EXPANSION_ROSTER_LIMIT)
                    continue;
                INDEX to = Find_Empty_Player_Slot(expansion);
                if (to == NO_PLAYER)
                    continue;
                char player[TEXT_BUFFER_SIZE], club[TEXT_BUFFER_SIZE], previous[TEXT_BUFFER_SIZE];
                // Names and age are read before the swap, while the player still stands in his old
                // slot.
                Get_Player_Full_Name(from, from_slot, player);
                Get_Team_Full_Name(e, club);
                Get_Team_Full_Name(from, previous);
                int age = Get_Player_Age(from, from_slot);
                // Swapping with an empty slot moves the player and leaves the gap behind. The
                // other slots keep their places while the draft runs.
                Swap_Players(from, from_slot, expansion, to);
                // The mark belongs to his new place, so that the next expansion club cannot take
                // him from this one.
                Mark(expansion, to);
                const char* position_name = Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position);
                if (!started)
                    Create_Game_Folder("Output");
                // The first pick replaces a list left from before and writes the heading; later
                // picks append. A file that does not open costs the list a line, but the pick
                // stands.
                if (FILE* file = Open_Game_File(path.c_str(), started ? "a" : "w")) {
                    if (!started)
                        std::fprintf(file, "Drafted By,Player,Position,Age,Previous Team\n");
                    std::fprintf(file, "%s,%s,%s,%d,%s\n", club, player, position_name, age, previous);
                    std::fclose(file);
                }
                started = true;
                ++taken_from[from];
                if (from == user_team) {
                    char line[256];
                    std::snprintf(line, sizeof line, "%s (%s, age %d)\n", player, position_name, age);
                    user_list += line;
                }
            }
        }
    // A pick leaves a gap in his old roster: close every roster a player was taken from.
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t)
        if (taken_from[t] > 0)
            Compact_Team_Roster(static_cast<TNUM>(t));
    // An unattended run has done the whole draft and written the file by now; only the notices are
    // left out.
    if (Unattended())
        return;
    // The range test must come first, since -1 would index before the array.
    if (user_team >= 0 && taken_from[user_team] > 0) {
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(user_team, name);
        Show_Notice_Box("Expansion Draft Complete", "The following %s players were taken in the Expansion Draft:\n\n%s",
                           name, user_list.c_str());
    }
    Show_Notice_Box("Expansion Draft", "A complete list of draft picks has been output to 'Output/%s'.", file_name);
}
