// The Playbook Editor (dialog 185): one play of the viewed team's offensive or defensive
// playbook at a time, with its diagram, the players of the team's line-up in each slot,
// the play's fields as combo boxes, its texts and its accumulated results. Preferences
// 170..172 (side, folder, play in folder) are its whole navigation state.
#pragma once
#include "platform/window/window.h"

constexpr int PLAYBOOK_EDITOR_DIALOG_ID = 185;
constexpr int EDITOR_FOLDER_COMBO = 1426;
constexpr int EDITOR_PLAY_COMBO = 1391;
constexpr int EDITOR_FOLDER_NAME_EDIT = 1443;
constexpr int EDITOR_PLAY_NAME_EDIT = 1441;
constexpr int EDITOR_DESCRIPTION_EDIT = 1442;
constexpr int EDITOR_NOTES_EDIT = 1444;
constexpr int EDITOR_NOTES_LABEL = 41014;
constexpr int EDITOR_DIAGRAM_FRAME = 1428;
constexpr int EDITOR_FIRST_RESULT_TEXT = 1239;
constexpr int EDITOR_RESULT_TEXTS = 6;
constexpr int EDITOR_DONE_BUTTON = 1285;
constexpr int EDITOR_SAVE_BUTTON = 11;
constexpr int EDITOR_LOAD_BUTTON = 1429;
constexpr int EDITOR_VIEW_BUTTON = 1027;
constexpr int EDITOR_CLEAR_BUTTON = 1028;
constexpr int EDITOR_PLAY_TYPE_LABEL = 1225;
constexpr int EDITOR_CARRIER_LABEL = 1214;
constexpr int EDITOR_HOLE_LABEL = 1226;
constexpr int EDITOR_ACTION_HOLE_LABEL = 1227;
constexpr int SLOT_LABEL_SIZE = 64;

LRESULT Playbook_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);

// Preferences 170..172 brought into their ranges (side 0..1, folder 0..5 or 0..2, play
// 0..9, 0..3 in offensive folder 5).
void Normalize_Playbook_Editor_Preferences();
// The current play number (folder x 10 + play) of the preferences.
int Get_Playbook_Editor_Play();

void Refresh_Playbook_Editor(WINDOW_HANDLE dialog);
void Save_Playbook_Editor_Fields(WINDOW_HANDLE dialog);
void Show_Play_Results(WINDOW_HANDLE dialog);
// The handler of a choice in one of the play combos 1392..1404 (the editing rules).
void Change_Playbook_Editor_Field(WINDOW_HANDLE dialog, int team, int control_id);

// True when the play's "plays" counters of every situation (offense) or category
// (defense) add up to more than 0.
bool Play_Has_Result_Data(int team, int side, int play);
// Result text k (0..4 offense situations, 5 the primary route; 0..5 defensive categories)
// of the play, as the editor shows it.
void Format_Play_Result_Text(char* out, int size, int team, int side, int play, int k);
// "J. Smith (WR2)": the line-up's player of the slot and the slot's position; text at
// least SLOT_LABEL_SIZE bytes.
void Format_Formation_Slot_Label(char* text, int team, int formation, int slot);
// The highlighted-player value of a row's combo: defenders 0..10 on defense, receivers'
// slots 1..5 on offense, -1 otherwise.
int Get_Playbook_Editor_Highlight(int control_id);

// For tests: the result-data advice may be given again in this run.
void Reset_Result_Data_Advice();
