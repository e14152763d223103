// The season simulator's services that the season cycle uses: the timing line of the log.
#pragma once

// Appends "year,text,milliseconds within the hour,minute:second.millisecond" to the log.
void Log_Timing_Line(const char* text);
