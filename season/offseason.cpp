// The off-season. Until it is built a finished season stays over: the play command after
// the champion runs nothing and says so in the log, and the league is left as it is.
#include "season/offseason.h"

#include "league/log.h"

// Not built yet: renews contracts, ages and retires players, moves the records to last season and opens the draft.
int Process_Offseason() {
    Log_Message("Process_Offseason(): the off-season is not built yet; the season stays over");
    return 0;
}
