// The season simulator's timing line of the log, which the season cycle also writes when
// the off-season starts and ends, in the log's own format.
#include "import/season_simulator.h"

#include <chrono>
#include <ctime>

#include "league/game_date.h"
#include "league/log.h"

void Log_Timing_Line(const char* text) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    int millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    int within_hour = (local.tm_min * 60 + local.tm_sec) * 1000 + millisecond;
    Append_Formatted_Line(LOG_FILE_NAME, "%d,%s,%d,%d:%02d.%03d", Get_Current_Year(), text, within_hour, local.tm_min,
                          local.tm_sec, millisecond);
}
