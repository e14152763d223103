// Upgrade steps of older files. Each file version lacks what later releases added; after
// the block is in the current layout the steps its version calls for run in a fixed
// order: the steps of the current numbering (files below 2180) each when the version is
// below its threshold, those of the older numbering (2180 and up) as their table says,
// ending with the player fields every converted file needs. The steps run last are kept
// for the tools.
#pragma once
#include <vector>

// Runs the steps of the file's version, in order.
void Run_File_Upgrade_Steps(int version);

// A step that ran: its threshold as the table gives it (0 for the step every older-
// numbering file runs) and its name.
struct Upgrade_Step_Run {
    int threshold;
    const char* name;
};
// The steps of the most recent Run_File_Upgrade_Steps, in the order they ran.
const std::vector<Upgrade_Step_Run>& Get_Last_Upgrade_Steps();

// The steps' own work, one function each (the tests run them on their own).
void Set_Overtime_Rules_For_Late_Seasons();   // 1101: the rule in force after 2013
void Set_Ratings_From_Rating_Statistics();    // 1163: ratings from statistics, filled, recentered
void Repair_Player_Heights();                 // 1210: heights of 47 inches or less from the weight
void Update_League_Economy();                 // 1287: economy index and weekly media payment
void Read_Fantasy_Draft_State_If_Running();   // 1306
void Recenter_Ratings_Step();                 // 1311
void Set_Overtime_Length_Step();              // 1410
void Reset_List_Columns_Step();               // 1491
void Repair_Red_Zone_Ratings();               // 1507: Red Zone of backs, ends and receivers
void Repair_Expanded_Positions();             // 1560: depth-chart position of another position
void Copy_Downloaded_Pictures();              // 1600
void Set_Kickoff_And_Missed_Field_Goal_Spot(); // 1605
void Repair_Conference_Names();               // 1691: "AFC"/"NFC" from 1970, "AFL"/"NFL" before
void Repair_Unfinished_Season();              // 1803: never acts, see its comment
void Set_All_Players_Vital_Stat_6();          // older 6010: weeks with the team = 22
void Clear_Unplayed_Game_Record_Links();      // older 6700: future schedule entries without a record
void Move_Game_Record_Fields();               // older 7700: fields 38 and 42 from 48 and 52
void Convert_Old_Player_Fields();             // every older file: uniform, titles, draft slot

// Stand-ins of steps owned elsewhere.
