#include "import/football_download.h"

#include "league/log.h"

// Not built yet: the statistics download itself (contract, injury and season pages of 2020 down to 1951).
void Download_All_Football_Data() { Log_Message("Special tool: the statistics download is not part of this build"); }
