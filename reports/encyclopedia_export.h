// The league's web site, written from the templates of "HTML_Templates" into the export
// folder: the index, season, week, team, player, leader, sorted-list and game pages, the
// style sheets and the logos.
#pragma once
#include <string>

#include "platform/window/window.h"
#include "reports/template_engine.h"

// The run's counts: teams, conferences with teams, seasons with pages, the week index and
// the game records played.
struct ENCYCLOPEDIA_COUNTS {
    int teams;
    int leagues;
    int seasons;
    int week;
    int games;
};
// seasons capped at 100 unless uncapped (the existence check looks at every season).
ENCYCLOPEDIA_COUNTS Get_Encyclopedia_Counts(bool cap_seasons = true);
// The progress window's step total of a run.
int Get_Encyclopedia_Progress_Total(const ENCYCLOPEDIA_COUNTS& counts);

// One page of the site: a template, its page values and how many pairs are used.
struct ENCYCLOPEDIA_PAGE {
    const char* template_name;
    TEMPLATE_PARAMS values;
    int pairs;
};
// The thirteen templates in the order they are expanded.
extern const char* const ENCYCLOPEDIA_TEMPLATES[13];
// Every page of the site in export order (player pages only for filled slots).
void For_Each_Encyclopedia_Page(const ENCYCLOPEDIA_COUNTS& counts, void (*visit)(const ENCYCLOPEDIA_PAGE&, void*),
                                void* context);

// The page's path: the export folder, the sub-folder and the page's file name (names as
// the links write them, made safe, in UTF-8). Empty for a template not in the table.
std::string Get_Html_Output_File_Name(const char* template_name, const TEMPLATE_PARAMS& values);
// 1 when a page of the list can be opened for reading.
int Any_Html_Output_Exists();
// 1 when the page was written; 0 when its template is missing or its file cannot be made
// (*unwritable then tells which, when given). During a run, a link to a page the run leaves
// out is written without its target.
int Export_Html_Template(const char* template_name, const TEMPLATE_PARAMS& values, int pairs,
                         bool* unwritable = nullptr);
void Create_Html_Output_Folders();
void Copy_Html_Support_Files();

// Game text (CP-1252 bytes) in UTF-8, as file names are kept on disk.
std::string Cp1252_To_Utf8(const std::string& text);

// The whole export: 1 after an export, 0 when the user keeps the existing site or pages
// could not be written (said in a message).
int Export_Html_Encyclopedia(WINDOW_HANDLE owner, const char* design);

// What the last run did, for the tool and the tests: pages written per template (in
// ENCYCLOPEDIA_TEMPLATES order), pages that could not be created, pages left out because
// their template cannot be read (no page links to them), progress total.
struct ENCYCLOPEDIA_RESULT {
    int written[13];
    int failed;
    int left_out;
    int progress_total;
    bool cancelled;   // at the overwrite question
};
const ENCYCLOPEDIA_RESULT& Get_Last_Encyclopedia_Result();
