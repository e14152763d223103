// The line and the test of a play refused after the league's last season, shared by the
// play commands.
#include "tools/play_endings.h"

#include <cstdio>

#include "league/services.h"
#include "season/offseason.h"

bool Is_Last_Season_Refusal(size_t shown_before) {
    const auto& shown = Get_Headless_Messages();
    return shown.size() == shown_before + 1 && shown.back().caption == "Last Season";
}

void Print_Last_Season_Line() {
    std::printf("last-season: %s\n", Get_Last_Season_Sentence().c_str());
}
