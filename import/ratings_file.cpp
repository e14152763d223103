// Reloading a season's ratings file. Until the file is read the ratings stay as they are,
// and the log says so.
#include "import/ratings_file.h"

#include "league/log.h"

// Not built yet: reads the season's ratings file into the players it names.
void Load_Player_Ratings_File(int quiet, const char* file_name) {
    Log_Message("Load_Player_Ratings_File(%s): ratings files are not read yet; the ratings stay as they are",
                file_name);
}
