// The import services the season calls: the timing line of the log, written as the log's
// own format has it; copying downloaded photos and logos and reloading a season's ratings
// file do nothing until the importers come (the reload says so in the log).
#include <chrono>
#include <ctime>

#include "league/game_date.h"
#include "league/log.h"
#include "season/neighbour_services.h"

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

void Copy_Downloaded_Player_Photos() {}
void Copy_Downloaded_Team_Logos() {}
void Load_Player_Ratings_File(int quiet, const char* file_name) {
    Log_Message("Load_Player_Ratings_File(%s): ratings files are not read yet; the ratings stay as they are",
                file_name);
}
