// The list of every art file the game folder should hold, with the size each picture is
// drawn at: what make-art writes plus the committed help pages.
#include "tools/art_files.h"

#include "engine/team_logo.h"
#include "league/player_names.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "shell/help_pages.h"
#include "tools/art_parts.h"

// Builds the whole list in one pass without looking at whether any listed file exists. The
// pictures of each skin come first, under that skin's own folder, then the files all skins share.
// Most names come from fixed lists and counters, while the logos and season marks are worked out
// from the given game folder. A failure to read the clubs does not stop the pass: the list still
// comes back, with fewer logos perhaps, so a caller that needs it complete must look at the flag.
std::vector<ART_FILE> Art_Files(const std::filesystem::path& game_folder, bool* ok) {
    std::vector<ART_FILE> files;
    // Sounds and texts leave out the size and so carry 0 x 0.
    auto add = [&](const std::string& name, ART_FILE_KIND kind, int width = 0, int height = 0) {
        files.push_back(ART_FILE{name, kind, width, height});
    };
    for (const ART_SKIN& skin : ART_SKINS) {
        std::string folder = std::string("skins/") + skin.name + "/";
        // Twice the 768 x 507 page units of art_layout.h: 768 * 2 = 1536 and 507 * 2 = 1014.
        for (const char* page : {"standing", "leaders", "leaders1", "finance", "Calendar", "playoffs", "Draft",
                                 "Brxhof", "games", "pbp", "divchamp", "conferen", "champs", "Startup"})
            add(folder + "news/" + page + ".jpg", ART_JPEG, 1536, 1014);
        add(folder + "news/Startup_Widescreen.jpg", ART_JPEG, 1920, 1080);
        add(folder + "news/Box.png", ART_PNG, 236, 72);
        add(folder + "news/newsbar.png", ART_PNG, 2560, 24);
        add(folder + "news/bottombarleft.png", ART_PNG, 380, 36);
        add(folder + "news/bottombarright.png", ART_PNG, 64, 36);
        for (const char* weather : {"Sunny", "Clouds", "Flurries", "Mixed", "Snow", "Sleet", "Rain", "Storms"})
            add(folder + "news/Weather/" + weather + ".png", ART_PNG, 24, 24);
        add(folder + "dialogs/splash/brixo.jpg", ART_JPEG, 512, 288);
        for (int number = 0; number < GM_FACES; ++number)
            add(folder + "dialogs/faces/gm" + std::to_string(number) + ".jpg", ART_JPEG, 120, 150);
        for (const char* misc : {"beverage", "food", "souvenir"})
            add(folder + "dialogs/misc/" + misc + ".jpg", ART_JPEG, 160, 120);
        add(folder + "dialogs/misc/Negotiate.jpg", ART_JPEG, NEGOTIATE_WIDTH, NEGOTIATE_HEIGHT);
        for (int stars = 1; stars <= 5; ++stars)
            add(folder + "dialogs/Matchup/stars_" + std::to_string(stars) + ".png", ART_PNG, MATCHUP_STARS_WIDTH,
                MATCHUP_STARS_HEIGHT);
        add(folder + "dialogs/Matchup/matchupbar.png", ART_PNG, MATCHUP_BAR_WIDTH, MATCHUP_BAR_HEIGHT);
        for (const char* kind : {"qb", "skill", "defense", "ol"})
            add(folder + "dialogs/scouting/scouting-" + kind + ".jpg", ART_JPEG, SCOUTING_WIDTH, SCOUTING_HEIGHT);
    }
    // Logo_Names writes through its pointer unchecked, so it gets a local here and our own caller
    // may pass null.
    bool logos_ok = true;
    // Logo_Names drops repeated names itself, so clubs that share a logo give one entry. The size
    // must match the canvas in Logo.
    for (const std::string& name : Logo_Names(game_folder, &logos_ok))
        add("logos/" + name + ".png", ART_PNG, 96, 96);
    if (ok)
        *ok = logos_ok;
    // One helmet for each table row, even a row no club matches: the drawing code falls back to a
    // palette colour there.
    for (int row = 0; row < TEAM_TABLE_SIZE; ++row)
        add("Ridoziza/Helmets/Helmet-" + std::to_string(row) + ".png", ART_PNG, 64, 64);
    Add_Card_Sheet_Art_Files(files);
    for (const char* sound : {"button", "switch", "pour", "cash", "celeb1", "celeb2", "celeb3"})
        add(std::string("sound/") + sound + ".wav", ART_SOUND);
    // The file names are taken from the string table, so changing an abbreviation there also
    // changes the photo expected here.
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        add(std::string("photos/") + Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position) + ".jpg", ART_JPEG,
            STOCK_PHOTO_WIDTH, STOCK_PHOTO_HEIGHT);
    for (const SEASON_LOGO& logo : Season_Logo_Sources(game_folder))
        add(logo.to, ART_PNG, SEASON_MARK_SIZE, SEASON_MARK_SIZE);
    // Both ends count: 130, 131 and 132.
    for (int cursor = 130; cursor <= 132; ++cursor)
        add("cursors/" + std::to_string(cursor) + ".png", ART_PNG, 32, 32);
    add("icons/208.png", ART_PNG, 64, 64);
    for (const std::string& page : Get_All_Help_Page_Names())
        add("Help/" + page + ".htm", ART_TEXT);
    add("Help/help.css", ART_TEXT);
    return files;
}
