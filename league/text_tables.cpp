// The fixed texts of the shared string table, the depth-chart slot names and the rating
// names. The string table's numbers are fixed: other subsystems read entries by number.
#include "league/text_tables.h"

#include "league/text_utils.h"

namespace {
// Pairs a text with its public number. Runs of numbers serve as small arrays: text_tables.h names
// the first number of several runs and an index is added to it, so position 3 is 28 + 3 = 31,
// "Tight End", and month 11 is 43 + 11 = 54, "December". Inserting or reordering texts inside a
// run changes what its indices mean.
struct String_Table_Entry {
    // Must be unique: the search stops at the first match, so a second entry with the same number
    // would never be returned.
    int number;
    const char* text;
};

// Numbers without an entry here belong to the subsystems that add them.
constexpr String_Table_Entry STRING_TABLE[] = {
    {13, "Apathetic"}, {14, "Disinterested"}, {15, "Fickle"}, {16, "Casual"}, {17, "Enthusiastic"},
    {18, "Loyal"}, {19, "Devoted"}, {20, "Fanatic"},

    {21, "Monday"}, {22, "Tuesday"}, {23, "Wednesday"}, {24, "Thursday"}, {25, "Friday"}, {26, "Saturday"},
    {27, "Sunday"},

    {28, "Quarterback"}, {29, "Running Back"}, {30, "Fullback"}, {31, "Tight End"}, {32, "Wide Receiver"},
    {33, "Tackle"}, {34, "Guard"}, {35, "Center"}, {36, "Defensive End"}, {37, "Defensive Tackle"},
    {38, "Linebacker"}, {39, "Cornerback"}, {40, "Safety"}, {41, "Kicker"}, {42, "Punter"},

    {43, "January"}, {44, "February"}, {45, "March"}, {46, "April"}, {47, "May"}, {48, "June"},
    {49, "July"}, {50, "August"}, {51, "September"}, {52, "October"}, {53, "November"}, {54, "December"},

    {59, "QB"}, {60, "RB"}, {61, "FB"}, {62, "TE"}, {63, "WR"}, {64, "T"}, {65, "G"}, {66, "C"},
    {67, "DE"}, {68, "DT"}, {69, "LB"}, {70, "CB"}, {71, "S"}, {72, "K"}, {73, "P"},

    {74, "first"}, {75, "second"}, {76, "third"}, {77, "fourth"}, {78, "fifth"}, {79, "sixth"},
    {80, "seventh"}, {81, "eighth"}, {82, "ninth"}, {83, "tenth"}, {84, "eleventh"}, {85, "twelfth"},
    {86, "thirteenth"}, {87, "fourteenth"}, {88, "fifteenth"}, {89, "sixteenth"}, {90, "seventeenth"},
    {91, "eighteenth"}, {92, "nineteenth"},

    {93, "twent"}, {94, "thirt"}, {95, "fort"}, {96, "fift"}, {97, "sixt"}, {98, "sevent"}, {99, "eight"},
    {100, "ninet"},

    {101, "zero"}, {102, "one"}, {103, "two"}, {104, "three"}, {105, "four"}, {106, "five"}, {107, "six"},
    {108, "seven"}, {109, "eight"}, {110, "nine"}, {111, "ten"}, {112, "eleven"}, {113, "twelve"},
    {114, "thirteen"}, {115, "fourteen"}, {116, "fifteen"}, {117, "sixteen"}, {118, "seventeen"},
    {119, "eighteen"}, {120, "nineteen"},

    {121, "twenty"}, {122, "thirty"}, {123, "forty"}, {124, "fifty"}, {125, "sixty"}, {126, "seventy"},
    {127, "eighty"}, {128, "ninety"},

    {129, "th"}, {130, "st"}, {131, "nd"}, {132, "rd"}, {133, "th"},
};
}  // namespace

// The result points to a literal that lives as long as the program, so callers neither free nor
// change it. A number is not checked against its run: 28 + 15 gives 43, "January", not an empty
// text, so an index must be in range before it is added.
const char* Get_String_Table_Text(int number) {
    // The search goes by number because the numbers have gaps: number - 13 would be the right
    // array index up to 54, but 59 comes straight after 54.
    for (const String_Table_Entry& entry : STRING_TABLE)
        if (entry.number == number)
            return entry.text;
    // An empty text instead of null lets callers copy or format a miss, such as 55, without a
    // test.
    return "";
}

// Expanded positions 15..42: the depth-chart slots beyond the fifteen positions.
const Depth_Slot_Text DEPTH_SLOT_TEXTS[NUMBER_OF_DEPTH_SLOT_TEXTS] = {
    {"WR1", "#1 Receiver"},
    {"WR2", "#2 Receiver"},
    {"SWR", "Slot Receiver"},
    {"RS", "Return Specialist"},
    {"ST", "Special Teams"},
    {"OE", "Offensive End"},
    {"LT", "Left Tackle"},
    {"LG", "Left Guard"},
    {"RG", "Right Guard"},
    {"RT", "Right Tackle"},
    {"LS", "Long Snapper"},
    {"LDE", "Left Defensive End"},
    {"LDT", "Left Defensive Tackle"},
    {"NT", "Nose Tackle"},
    {"RDT", "Right Defensive Tackle"},
    {"RDE", "Right Defensive End"},
    {"MLB", "Middle Linebacker"},
    {"ILB", "Inside Linebacker"},
    {"OLB", "Outside Linebacker"},
    {"LILB", "Left Inside Linebacker"},
    {"RILB", "Right Inside Linebacker"},
    {"LOLB", "Left Outside Linebacker"},
    {"ROLB", "Right Outside Linebacker"},
    {"LCB", "Left Cornerback"},
    {"RCB", "Right Cornerback"},
    {"NB", "Nickel Back"},
    {"SS", "Strong Safety"},
    {"FS", "Free Safety"},
};

// The index runs from 0 across the rows: 0 is "Health", 6 "Mobility", 26 "Punt Distance". The
// declared size rejects a 28th name at compile time, but a dropped name would leave a null pointer
// at the end.
const char* const PLAYER_RATING_NAMES[NUMBER_OF_PLAYER_RATING_NAMES] = {
    "Health",        "Durability",    "Accuracy",     "Distance",    "Control",      "Red Zone",
    "Mobility",      "Speed",         "Power",        "Quickness",   "Vision",       "Receiving",
    "Hands",         "Kick Returns",  "Punt Returns", "Pass Blocking", "Run Blocking", "Discipline",
    "Run Defense",   "Pass Rush",     "Pass Coverage", "Turnovers",  "Tackling",     "FG Accuracy",
    "FG Distance",   "Punt Accuracy", "Punt Distance",
};
