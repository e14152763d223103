// The variables of the encyclopedia templates: 77 names, each with the keys it reads and
// the text it writes over its tag. This file holds the dispatch and the variables of the
// page, the league, the teams, the schedule and the playoffs; template_game_vars.cpp the
// variables of games, plays, players and leaders.
#pragma once
#include <string>
#include <string_view>

#include "engine/html_text.h"
#include "reports/template_engine.h"

// Strips the variable tag, reads its groups and writes the value of the variable it names
// over it; an unknown name, and a few variables for values outside their range, leave the
// bare name (without its groups).
void Expand_Template_Variable(std::string* tag);
// The same in two steps, for an evaluator that has the name and groups apart: the variable
// a name stands for (null for an unknown name), looked up once; then its value appended to
// out, or, for an unknown variable or one that leaves no value, the bare name (returns
// false then).
struct Template_Variable_Ref;
const Template_Variable_Ref* Find_Template_Variable(std::string_view name);
bool Write_Template_Variable(const Template_Variable_Ref* variable, std::string_view name,
                             const TEMPLATE_PARAMS& params, std::string* out);

// While one is open (Evaluate_Template opens one around its page; they nest), each team's
// logo is looked for once: evaluating a page writes no file, so the answer holds for the
// whole page, and a row of every team's logo no longer searches the logos folder each time.
// So is each team offense leader: a page writes no season line, roster or position.
class Template_Page_Memo {
public:
    Template_Page_Memo();
    ~Template_Page_Memo();
    Template_Page_Memo(const Template_Page_Memo&) = delete;
    Template_Page_Memo& operator=(const Template_Page_Memo&) = delete;
};

// The style sheet "LinkToCSS" names; "default.css" until set.
void Set_Template_Design_File(const char* name);
const char* Get_Template_Design_File();

// The day "Date" writes: a pinned date, or today's when year is 0.
void Set_Template_Date(int year, int month, int day);
// "March 5, 2026": English month name, day, year (month 1..12).
std::string Format_Template_Date(int year, int month, int day);

// The name part of every page link, option value and page file name: "/", "\", '"', "#",
// "?", "%", ":", "*", "<", ">", "|" and the control bytes (below 32, and 127) become "_";
// every other byte stays.
std::string Make_Html_Name_Safe(const std::string& name);
// The name of a club's pages ("teams\NAME.htm", "TeamsDetail\NAME YEAR.htm", "SortedPlayers\NAME
// index.htm") and of its entries in the page lists: its full name made safe. Clubs whose names
// would give one file (one name, or names that differ only in letter case, as the game finds
// its files) do not share it: the first keeps it, each after it takes the first of " (2)",
// " (3)" ... that no other club's page name reads.
std::string Get_Team_Page_Name(int team);
