// The player card's photo: which picture stands for the player, and the header's team.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/player_card.h"
#include "dialogs/player_card_texts.h"
#include "draw/skins.h"
#include "engine/team_logo.h"
#include "import/download_sites.h"
#include "import/downloaded_images.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/team.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "reports/encyclopedia_export.h"
#include "reports/export_settings.h"
#include "reports/template_engine.h"

namespace {
constexpr int NO_NAME_SEARCH = 256;  // vital 18: his pictures go by identifier only

// Leaves *photo untouched when it returns false. The 12 is "photos/" (7), ".jpg" (4) and the
// closing null (1), so a 10-character name needs 22 bytes, and a longer one is refused here before
// it could be cut to a different file's path.
bool Try_Photo(const std::string& name, CARD_PHOTO* photo, CARD_PHOTO_KIND kind) {
    if (name.empty() || !Is_Plain_File_Name(name.c_str()) || name.size() + 12 >= sizeof photo->file)
        return false;
    std::string file = "photos/" + name + ".jpg";
    if (!Game_File_Exists(file.c_str()))
        return false;
    photo->kind = kind;
    safe_strncpy(photo->file, file.c_str(), (int)sizeof photo->file);
    return true;
}
}  // namespace

// The order of the calls is the order of preference: identifier, full name with spaces, full name
// with underscores, downloaded team logo, stock picture of the position. Up to five entries can be
// written, so out must have room for them all.
int List_Player_Photos(TNUM nTeam, INDEX nSlot, CARD_PHOTO out[CARD_PHOTO_SOURCES]) {
    int count = 0;
    auto add = [&](const std::string& name, CARD_PHOTO_KIND kind) {
        CARD_PHOTO photo{};
        if (!Try_Photo(name, &photo, kind))
            return;
        // A name without spaces gives the same path in both spellings; the first entry found stays
        // and keeps its kind.
        for (int i = 0; i < count; ++i)
            if (!std::strcmp(out[i].file, photo.file))
                return;
        out[count++] = photo;
    };
    add(Get_Player_Database_ID_Pointer(nTeam, nSlot), CARD_PHOTO_OWN);
    if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PHOTO_NAMING) != NO_NAME_SEARCH) {
        char full[TEXT_BUFFER_SIZE];
        Get_Player_Full_Name_Unadjusted(nTeam, nSlot, full);
        std::string name;
        // Full stops are dropped before the name is tried, so "A.B. Doe" looks for "AB Doe.jpg"
        // and then "AB_Doe.jpg".
        for (const char* c = full; *c; ++c)
            if (*c != '.')
                name += *c;
        add(name, CARD_PHOTO_OWN);
        for (char& c : name)
            if (c == ' ')
                c = '_';
        add(name, CARD_PHOTO_OWN);
    }
    // The path goes straight into the next free slot, without the duplicate check. If the lookup
    // fails count doesn't move, and a later add overwrites that slot whole.
    if (nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS && Get_Downloaded_Logo_Path(nTeam, out[count].file)) {
        out[count].kind = CARD_PHOTO_LOGO;
        ++count;
    }
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (position >= 0 && position < NUMBER_OF_POSITIONS)
        add(Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position), CARD_PHOTO_STOCK);
    return count;
}

// Takes the most preferred source; with none, the result is a zeroed CARD_PHOTO.
CARD_PHOTO Choose_Player_Photo(TNUM nTeam, INDEX nSlot) {
    CARD_PHOTO sources[CARD_PHOTO_SOURCES];
    return List_Player_Photos(nTeam, nSlot, sources) > 0 ? sources[0] : CARD_PHOTO{};
}

// The return value tells what out holds: 1 a statistics site address, 2 an exported page's file
// name, 3 the help page. The out buffer must hold CARD_LINK_SIZE bytes.
int Get_Player_Card_Link(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    const char* id = Get_Player_Database_ID_Pointer(nTeam, nSlot);
    DOWNLOAD_SITES sites;
    if (id[0] && Is_Plain_File_Name(id) && Read_Download_Sites(&sites) && sites.statistics[0]) {
        int n = std::snprintf(out, CARD_LINK_SIZE, "%s/players/%c/%s.htm", sites.statistics,
                              std::toupper((unsigned char)id[0]), id);
        // snprintf returns the length it wanted, so a value of CARD_LINK_SIZE or more means a cut
        // address; the code then falls through and a later choice overwrites it.
        if (n > 0 && n < CARD_LINK_SIZE)
            return 1;
    }
    if (Is_Valid_Player(nTeam, nSlot) && Get_Export_Folder()[0]) {
        TEMPLATE_PARAMS values{};
        values.pairs[0] = {KEY_TEAM, nTeam};
        values.pairs[1] = {KEY_PLAYER, nSlot};
        std::string page = Get_Html_Output_File_Name("PlayerDetail.template", values);
        if (!page.empty() && page.size() < (size_t)CARD_LINK_SIZE && Game_File_Exists(page.c_str())) {
            safe_strncpy(out, page.c_str(), CARD_LINK_SIZE);
            return 2;
        }
    }
    safe_strncpy(out, PLAYER_PAGES_HELP, CARD_LINK_SIZE);
    return 3;
}

// The out buffer must hold 64 bytes. Text and colour both get defaults first, so a team out of
// range leaves an empty text in the default colour.
void Get_Player_Card_Team_Text(TNUM nTeam, INDEX nSlot, char* out, COLORREF* colour) {
    out[0] = '\0';
    *colour = Is_Ice_Or_Fire_Skin() ? RGB(255, 255, 255) : Get_Card_Heading_Colour();
    if (nTeam > HALL_OF_FAME_TEAM || nTeam < 0)
        return;
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1) {
        int drafted_by = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DESTINATION_TEAM);
        if (drafted_by == NO_TEAM) {
            safe_strncpy(out, "UNDRAFTED", 64);
            if (!Is_Ice_Or_Fire_Skin())
                *colour = Get_Card_Accent_B_Colour();
        } else {
            // A destination that is no valid team leaves the text empty but still takes the accent
            // colour below.
            if (drafted_by >= 0 && drafted_by <= HALL_OF_FAME_TEAM)
                Get_Team_String(out, drafted_by, 2);
            if (!Is_Ice_Or_Fire_Skin())
                *colour = Get_Card_Accent_A_Colour();
        }
        return;
    }
    if (nTeam == FREE_AGENT_TEAM)
        safe_strncpy(out, "Free Agent", 64);
    else
        Get_Team_String(out, nTeam, 2);
}
