/*
 * Builds two relative paths from a player's database identifier, refusing one that is empty or
 * fails Is_Plain_File_Name.
 */
#include "players/player_photos.h"

#include <cstdio>

#include "engine/team_logo.h"
#include "league/player_names.h"

int Get_Downloaded_Photo_Path(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    const char* id = Get_Player_Database_ID_Pointer(nTeam, nSlot);
    if (!id[0] || !Is_Plain_File_Name(id))
        return 0;
    std::snprintf(out, DOWNLOADED_PATH_SIZE, "Photos/Downloads/%s.jpg", id);
    return 1;
}

int Get_Photo_Source_Path(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    const char* id = Get_Player_Database_ID_Pointer(nTeam, nSlot);
    if (!id[0] || !Is_Plain_File_Name(id))
        return 0;
    // Folder, slash, ending and terminator take 25 of the 64 bytes, leaving 39 for the identifier.
    std::snprintf(out, DOWNLOADED_PATH_SIZE, "%s/%s.dat", PHOTO_SOURCE_FOLDER, id);
    return 1;
}
