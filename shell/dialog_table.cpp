// The dialog table, in the order of the identifiers.
#include "shell/dialog_table.h"

#include "league/log.h"

const DIALOG_TABLE_ENTRY DIALOG_TABLE[] = {
    {103, &ABOUT_TEMPLATE, About_Dialog, -1},  // About
    {104, &SEASON_SIMULATOR_TEMPLATE, Season_Simulator_Dialog, -1},  // Simulation Tool
    {105, &NEW_GAME_TEMPLATE, New_Game_Dialog, -1},  // New Game
    {110, &WELCOME_TEMPLATE, Welcome_Dialog, -1},  // Welcome to...
    {111, &TRADES_TEMPLATE, Trades_Dialog, -1},  // Trades
    {114, &SORTABLE_STATS_TEMPLATE, Sortable_Stats_Dialog, 0},  // Sortable Stats
    {116, &EXPENSES_TEMPLATE, Expenses_Dialog, -1},  // Expenses
    {118, &RESUME_GAME_TEMPLATE, Resume_Game_Dialog, -1},  // Resume Game
    {119, &OFFENSE_TEMPLATE, Offense_Dialog, -1},  // Offense
    {120, &SAVE_GAME_TEMPLATE, Save_Game_Dialog, -1},  // Save Game
    {127, &PLAYER_CARD_TEMPLATE, Player_Card_Dialog, -1},  // player card
    {128, &DEFENSE_TEMPLATE, Defense_Dialog, -1},  // Defense
    {130, &SORTABLE_STATS_TEMPLATE, Sortable_Stats_Dialog, 1},  // free agents
    {131, &OTHER_TEAM_TEMPLATE, Other_Team_Dialog, -1},  // Other Team
    {132, &CONTRACT_OFFER_TEMPLATE, Contract_Offer_Dialog, -1},  // Contract Offer
    {133, &CONCESSIONS_TEMPLATE, Concessions_Dialog, -1},  // Concessions
    {135, &TICKETS_TEMPLATE, Tickets_Dialog, -1},  // Tickets
    {137, &CHANGE_POSITION_TEMPLATE, Change_Position_Dialog, -1},  // position change
    {138, &TRADE_OFFER_RESPONSE_TEMPLATE, Trade_Offer_Response_Dialog, -1},  // Trade Offer Response
    {139, &HALL_OF_FAME_TEMPLATE, Hall_Of_Fame_Dialog, -1},  // Hall Of Fame
    {140, &FIND_PLAYERS_TEMPLATE, Find_Players_Dialog, -1},  // Find Players
    {143, &CHOOSE_STAT_TEMPLATE, Choose_Stat_Dialog, -1},  // Choose Stat
    {144, &LEADER_HEADING_TEMPLATE, Choose_Stat_Dialog, -1},  // Leader Heading
    {145, &CHOOSE_STAT_COLUMN_TEMPLATE, Choose_Stat_Dialog, -1},  // Choose Stat
    {146, &STADIUM_EDITOR_TEMPLATE, Stadium_Editor_Dialog, -1},  // Stadium Editor
    {147, &OPTIONS_TEMPLATE, Options_Dialog, -1},  // Options
    {149, &TRADE_HINT_TEMPLATE, Trade_Hint_Dialog, -1},  // Trade Hint
    {150, &EDIT_PLAYER_TEMPLATE, Edit_Player_Dialog, -1},  // Edit Player
    {152, &TRADE_OFFER_TEMPLATE, Trade_Offer_Dialog, -1},  // Trade Offer
    {155, &PRINT_TEMPLATE, Print_Dialog, -1},  // Print
    {156, &DID_YOU_KNOW_TEMPLATE, Did_You_Know_Dialog, -1},  // Did You Know?
    {158, &INJURY_CONTINGENCY_TEMPLATE, Injury_Contingency_Dialog, -1},  // Injury Contingency
    {159, &LEAGUE_EDITOR_TEMPLATE, League_Editor_Dialog, -1},  // League Editor
    {160, &CITY_EDITOR_TEMPLATE, City_Editor_Dialog, -1},  // city editor
    {161, &RENAME_CITY_TEMPLATE, Rename_City_Dialog, -1},  // Rename City
    {162, &SPECIAL_TEAMS_TEMPLATE, Special_Teams_Dialog, -1},  // Special Teams
    {163, &CALENDAR_HEADING_TEMPLATE, Choose_Stat_Dialog, -1},  // calendar heading
    {164, &DATABASE_NOTES_TEMPLATE, Database_Notes_Dialog, -1},  // Database Notes
    {165, &START_FANTASY_DRAFT_TEMPLATE, Start_Fantasy_Draft_Dialog, -1},  // Start Fantasy Draft
    {169, &FANTASY_DRAFT_ORDER_TEMPLATE, Fantasy_Draft_Order_Dialog, -1},  // Fantasy Draft Order
    {170, &SORTABLE_STATS_TEMPLATE, Sortable_Stats_Dialog, 2},  // college draft
    {172, &STAT_COLUMN_CHOOSER_TEMPLATE, Stat_Column_Chooser_Dialog, -1},  // Stat Column Chooser
    {173, &TRADING_BLOCK_TEMPLATE, Trading_Block_Dialog, -1},  // Trading Block
    {174, &HISTORY_TEMPLATE, History_Dialog, -1},  // History
    {175, &ADVANCED_TOOLS_TEMPLATE, Advanced_Tools_Dialog, -1},  // Advanced Tools
    {179, &PLAY_MULTIPLE_SEASONS_TEMPLATE, Play_Multiple_Seasons_Dialog, -1},  // Play Multiple Seasons
    {181, &GAME_MATCHUP_TEMPLATE, Game_Matchup_Dialog, -1},  // game matchup
    {182, &VIEW_ENCYCLOPEDIA_TEMPLATE, View_Encyclopedia_Dialog, -1},  // View Encyclopedia
    {183, &CHOOSE_EXPORT_FOLDER_TEMPLATE, Choose_Export_Folder_Dialog, -1},  // Choose Export Folder
    {184, &VECTOR_TESTER_TEMPLATE, AGG_Tester_Dialog, -1},  // AGG Tester
    {185, &PLAYBOOK_EDITOR_TEMPLATE, Playbook_Editor_Dialog, -1},  // Playbook Editor
    {190, &EIGHT_VALUES_TEMPLATE, Eight_Values_Dialog, -1},  // Reserved Settings
    {195, &SAVE_PLAYBOOK_TEMPLATE, Save_Playbook_Dialog, -1},  // Save Playbook
    {196, &LOAD_PLAYBOOK_TEMPLATE, Load_Playbook_Dialog, -1},  // Load Playbook
    {200, &EDIT_RATINGS_TEMPLATE, Edit_Ratings_Dialog, -1},  // Edit Ratings
    {41008, &MESSAGE_DIALOG_TEMPLATE, Message_Dialog, -1},  // message dialog
};
const int DIALOG_TABLE_SIZE = (int)(sizeof DIALOG_TABLE / sizeof DIALOG_TABLE[0]);

const DIALOG_TABLE_ENTRY* Find_Dialog_Entry(int id) {
    for (const DIALOG_TABLE_ENTRY& entry : DIALOG_TABLE)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

bool Is_Dialog_Built(const DIALOG_TABLE_ENTRY* entry) {
    return entry && entry->dialog_template && entry->dialog_template->caption;
}

namespace {
struct NOT_BUILT_ANSWER {
    int id;
    LRESULT answer;
};
NOT_BUILT_ANSWER not_built_answers[8] = {};
}  // namespace

LRESULT Report_Dialog_Not_Built(int id) {
    Log_Message("dialog %d not built", id);
    for (const NOT_BUILT_ANSWER& a : not_built_answers)
        if (a.id == id && a.answer)
            return a.answer;
    return 0;
}

void Set_Dialog_Not_Built_Answer(int id, LRESULT answer) {
    for (NOT_BUILT_ANSWER& a : not_built_answers)
        if (a.id == id) {
            a.answer = answer;
            return;
        }
    for (NOT_BUILT_ANSWER& a : not_built_answers)
        if (a.answer == 0) {
            a = {id, answer};
            return;
        }
}
