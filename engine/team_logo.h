// Team pictures: the logo file of a club's city and the built-in team table whose row
// numbers name the helmet pictures; and the check that a name read from a file stays
// inside its folder.
#pragma once

constexpr int TEAM_LOGO_PATH_SIZE = 64;
constexpr const char* FILLER_LOGO_FILE = "logos\\LOGO_filler.png";

// Who shows the logo: the game's own drawing, which decodes PNG and JPEG, or an HTML page
// (reports, box scores), whose browser draws GIF as well.
enum LOGO_USE { LOGO_FOR_DRAWING, LOGO_FOR_PAGES };
// The first existing "logos\<name>.png", ".jpg" or, for a page, ".gif" (the name from the
// club's city, with the cities that held two clubs told apart), else the filler logo; the
// letters as the file stands on disk. buffer holds TEAM_LOGO_PATH_SIZE bytes.
void Get_Team_Logo_File(char* buffer, int team, LOGO_USE use = LOGO_FOR_DRAWING);
// The two steps of it: the club's logo name (its city, or the name of a shared city; a team
// outside the league reads as its strings do), and the file of a logo name.
constexpr int TEAM_LOGO_NAME_SIZE = 32;
void Get_Team_Logo_Name(char* buffer, int team);
void Find_Logo_File(char* buffer, const char* name, LOGO_USE use = LOGO_FOR_DRAWING);
// The logo name of a club: its city, or the name that tells apart two clubs of one city.
// Returns city itself or a fixed string.
const char* Get_Logo_Name(const char* city, const char* nickname);
// The names of the shared cities' logos ("NY1", "LA2", ...); returns how many were stored.
int Get_Shared_Logo_Names(const char** names, int size);

constexpr int TEAM_TABLE_SIZE = 32;
void Get_Team_Table_Abbreviation(int row, char* destination);
// Row 0..31 of the team table for an abbreviation, as of the current season.
int Get_Team_Table_Index(const char* abbreviation);

// True when a name from saved or typed text is safe inside a folder: no separator, no
// "..", not empty.
bool Is_Plain_File_Name(const char* name);
