// The art generator's pieces: each draws one family of pictures or sounds into the game
// folder and counts what it wrote. False when something could not be written.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art_canvas.h"

struct ART_SKIN {
    const char* name;
    int bit;                  // ART_ICE, ART_EARTH or ART_FIRE
    ART_COLOUR base_top;      // the dark page base, top to bottom
    ART_COLOUR base_bottom;
    ART_COLOUR accent;        // the skin's own strong colour
    ART_COLOUR light;         // bands that carry dark text
    ART_COLOUR mid;           // mid-toned fields
    ART_COLOUR panel;         // dark panels that carry light text
    // Under texts that Dark Text turns from white and yellow to black and dark red: a
    // mid tone (luminance about 0.26) on which both sets stand about 3:1 or better, in a
    // hue away from the dark red of the user's rows (a clear blue on "ice", ash grey on
    // "fire", khaki on "earth") so that red does not sink into it.
    ART_COLOUR table;
    // Under the pale pairs that only Dark Text serves (the finances rows, the playoff
    // boxes): a light tone.
    ART_COLOUR paper;
};
extern const ART_SKIN ART_SKINS[3];

struct ART_OUTPUT {
    std::filesystem::path game_folder;
    int written = 0;
    bool ok = true;
    void Saved(bool result) {
        ok = ok && result;
        written += result ? 1 : 0;
    }
};

void Draw_Page_Pictures(const ART_SKIN& skin, ART_OUTPUT& out);
void Draw_Startup_And_Bars(const ART_SKIN& skin, ART_OUTPUT& out);

// The skinned files every skin has, relative to skins/<skin>/.
std::vector<std::string> Skinned_Art_Files();

// The logo names the teams files of the game folder give (with the shared cities' names
// and "LOGO_filler"); ok false when a teams file cannot be read.
std::vector<std::string> Logo_Names(const std::filesystem::path& game_folder, bool* ok);
void Draw_Logos_And_Helmets(ART_OUTPUT& out);

constexpr int GM_FACES = 45;
constexpr int MATCHUP_STARS_WIDTH = 100, MATCHUP_STARS_HEIGHT = 20;
constexpr int MATCHUP_BAR_WIDTH = 400, MATCHUP_BAR_HEIGHT = 24;
constexpr int SCOUTING_WIDTH = 1176, SCOUTING_HEIGHT = 838;
constexpr int NEGOTIATE_WIDTH = 480, NEGOTIATE_HEIGHT = 640;
// Weather symbols, the general managers' faces, the concession pictures, the contract
// negotiation's paper, the matchup's star rows and bar and the player card's backgrounds
// of a skin.
void Draw_Small_Pictures(const ART_SKIN& skin, ART_OUTPUT& out);
// The player card's four backgrounds of a skin.
void Draw_Card_Backgrounds(const ART_SKIN& skin, ART_OUTPUT& out);
// The card's stock photos "photos/<position>.jpg" (not skinned).
void Draw_Stock_Photos(ART_OUTPUT& out);
constexpr int STOCK_PHOTO_WIDTH = 212, STOCK_PHOTO_HEIGHT = 320;
// The season logos the downloader would leave: for every club of every season database of
// the game folder, a season mark of the club's logo (from) under
// "Input/Stats/Historical/<franchise><year>.gz" (to), both relative to the game folder.
// Loads each database in turn.
struct SEASON_LOGO {
    std::string from, to;
    int year = 0;
};
// The season mark: a small round patch in the club's colours with its initials and the
// year (none on the last season's, which later seasons show too), made for the white frame the matchup and the player card put it on (it sits beside
// the club's own logo there, so it must not repeat it).
constexpr int SEASON_MARK_SIZE = 44;
bool Draw_Season_Mark(const std::filesystem::path& game_folder, const std::string& logo_name, int year,
                      const std::filesystem::path& file);
std::vector<SEASON_LOGO> Season_Logo_Sources(const std::filesystem::path& game_folder);
void Write_Season_Logo_Sources(ART_OUTPUT& out);

// The sound effects, the cursors 130..132 and the icon 208 (not skinned).
void Write_Sounds_Cursors_And_Icon(ART_OUTPUT& out);

struct ART_FILE;
// The card sheets' pictures (Ridoziza and gridiron/plays), and their names and sizes.
void Draw_Card_Sheet_Pictures(ART_OUTPUT& out);
void Add_Card_Sheet_Art_Files(std::vector<ART_FILE>& files);
