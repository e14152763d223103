// The box score's HTML tables, byte for byte, on a game record built by hand: scoring
// rows, the team table, the offense and defense rows, and the buffer's append rule.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/box_score_html.h"
#include "engine/game_driver.h"
#include "engine/play_texts.h"
#include "engine/stat_crediting.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "tests/support/game_league.h"
#include "tests/support/test_players.h"

namespace {
constexpr int VISITOR = 0;
constexpr int HOME = 1;

std::string Box() {
    return Get_Box_Score_Buffer();
}

void Clear_Box() {
    std::memset(Get_Box_Score_Buffer(), 0, BOX_SCORE_BUFFER_SIZE);
}

GAME_PLAY Play(int home_had_ball, int result, int player1, int player2, int yards) {
    GAME_PLAY play{};
    play.player1 = player1;
    play.player2 = player2;
    play.yards1 = static_cast<int8_t>(yards);
    play.result_word = With_Play_Result(home_had_ball ? 1u << 24 : 0u, result);
    return play;
}

void Record(GAME_STRUCTURE& game, const GAME_PLAY& play) {
    game.plays[game.play_count++] = play;
}

// Two teams: the visitor Ridgeport Herons (RIH) and the home Saltmarsh Otters (SAO).
// Visitor: 101 QB, 102 QB, 103 RB, 104 WR. Home: 201 LB, 202 CB, 203 WR, 204 QB.
GAME_STRUCTURE Set_Up_Game() {
    Set_Up_Player_League(2);
    Set_Team_String("Ridgeport", VISITOR, TEAM_LOCATION);
    Set_Team_String("Herons", VISITOR, TEAM_NICKNAME);
    Set_Team_String("RIH", VISITOR, TEAM_ABBREVIATION);
    Set_Team_String("Saltmarsh", HOME, TEAM_LOCATION);
    Set_Team_String("Otters", HOME, TEAM_NICKNAME);
    Set_Team_String("SAO", HOME, TEAM_ABBREVIATION);
    const int visitor_ids[] = {101, 102, 103, 104};
    const int visitor_positions[] = {POS_QB, POS_QB, POS_RB, POS_WR};
    const int home_ids[] = {201, 202, 203, 204};
    const int home_positions[] = {POS_LB, POS_CB, POS_WR, POS_QB};
    GAME_STRUCTURE game{};
    game.visitor = VISITOR;
    game.home = HOME;
    for (int slot = 0; slot < 4; ++slot) {
        Put_Player(VISITOR, slot, visitor_ids[slot], visitor_positions[slot]);
        Put_Player(HOME, slot, home_ids[slot], home_positions[slot]);
        // The game lines are kept in another order than the roster's.
        game.player_ids[0][3 - slot] = visitor_ids[slot];
        game.player_ids[1][3 - slot] = home_ids[slot];
    }
    Clear_Box();
    return game;
}

int16_t& Line(GAME_STRUCTURE& game, int side, int player_id, int counter) {
    for (int i = 0; i < GAME_ROSTER_PLACES; ++i)
        if (game.player_ids[side][i] == player_id)
            return game.player_lines[side][i][counter];
    throw std::runtime_error("no such player in the game");
}

std::string Cells(const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i)
        text += "<TD class=lmc>" + values[i] + (i + 1 == values.size() ? "</TD></TR>" : "</TD>");
    return text;
}

// A player's row from his name cell on.
std::string Row(int id, const std::vector<std::string>& values) {
    return "<TD class=lml>F" + std::to_string(id) + " L" + std::to_string(id) + "</TD>\n" + Cells(values);
}

// Writes both sides' offense and defense tables and finds each row among them.
void Expect_Rows(GAME_STRUCTURE& game, const std::vector<std::string>& rows) {
    Write_Offense_Box_Score_Html(&game);
    Write_Defense_Box_Score_Html(&game);
    for (const std::string& row : rows)
        EXPECT_NE(Box().find(row), std::string::npos) << row << "\n" << Box();
}
}  // namespace

TEST(BoxScoreHtml, ScoringRowCreditsTheSideThatScored) {
    struct Case {
        int result, home_had_ball;
        const char* row_class;
        const char* team;
        const char* type;
    } cases[] = {
        {RESULT_TOUCHDOWN_PASS, 1, "highlight", "SAO", "Pass"},
        {RESULT_TOUCHDOWN_RUN, 0, "none", "RIH", "Rush"},
        {RESULT_FIELD_GOAL_GOOD, 0, "none", "RIH", "Field Goal"},
        {RESULT_EXTRA_POINT_GOOD, 1, "highlight", "SAO", "Point After"},
        {RESULT_TWO_POINT_FAILED, 1, "highlight", "SAO", "Conversion"},
        // The side without the ball scored.
        {RESULT_SAFETY, 0, "highlight", "SAO", "Safety"},
        {RESULT_SAFETY, 1, "none", "RIH", "Safety"},
        {RESULT_INTERCEPTION_TOUCHDOWN, 0, "highlight", "SAO", "Interception"},
        {RESULT_FUMBLE_TOUCHDOWN, 1, "none", "RIH", "Fumble"},
        {RESULT_PUNT_RETURN_TOUCHDOWN, 1, "none", "RIH", "Punt Return"},
        {RESULT_KICKOFF_RETURN_TOUCHDOWN, 0, "highlight", "SAO", "Kickoff"},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Set_Up_Game();
        game.elapsed = 2000;
        game.current_play = Play(c.home_had_ball, c.result, 203, 204, 12);
        Write_Play_Row_Html(&game);
        std::string expected_start = std::string("<TR class=") + c.row_class + "><TD width=\"6%\" class=lml>" + c.team +
                                     "</TD>\n<TD width=\"6%\" class=lmc>3rd Q</TD><TD width=\"6%\" class=lmc>11:40</TD>" +
                                     "<TD width=\"20%\" class=lmc>" + c.type + "</TD>";
        EXPECT_EQ(Box().substr(0, expected_start.size()), expected_start) << c.result << " " << c.home_had_ball;
    }
}

TEST(BoxScoreHtml, ScoringRowWholeWithScoresAfterThePlay) {
    GAME_STRUCTURE game = Set_Up_Game();
    game.elapsed = 900;  // the play ended the first quarter
    game.score[0] = 3;
    game.score[1] = 7;
    game.current_play = Play(1, RESULT_TOUCHDOWN_PASS, 203, 204, 20);
    Write_Play_Row_Html(&game);
    EXPECT_EQ(Box(),
              "<TR class=highlight><TD width=\"6%\" class=lml>SAO</TD>\n"
              "<TD width=\"6%\" class=lmc>1st Q</TD><TD width=\"6%\" class=lmc>0:00</TD>"
              "<TD width=\"20%\" class=lmc>Pass</TD><TD width=\"50%\" class=lmc>L204 20-yard TD pass to L203</TD>"
              "<TD width=\"6%\" class=lmc>3</TD><TD width=\"6%\" class=lmc>7</TD></TR>");
}

// The row is written before the clock moves on: a play that ran past the two-minute
// warning of a half shows the 2:00 the warning stops the clock at, the time of the try or
// kickoff that follows, not the time the play's runoff reached.
TEST(BoxScoreHtml, ScoringRowAcrossTheTwoMinuteWarning) {
    struct Case {
        int snap_left, runoff, period, result;
        const char* quarter;
        const char* clock;
    } cases[] = {
        {145, 39, 2, RESULT_TOUCHDOWN_RUN, "2nd Q", "2:00"},   // snapped at 2:25, ran to 1:46
        {130, 32, 4, RESULT_FIELD_GOAL_GOOD, "4th Q", "2:00"},  // 2:10 to 1:38
        {121, 12, 4, RESULT_SAFETY, "4th Q", "2:00"},           // 2:01 to 1:49
        {150, 30, 2, RESULT_TOUCHDOWN_PASS, "2nd Q", "2:00"},   // ends on the warning
        {120, 32, 2, RESULT_TOUCHDOWN_PASS, "2nd Q", "1:28"},   // snapped after it
        {140, 32, 3, RESULT_TOUCHDOWN_PASS, "3rd Q", "1:48"},   // no warning in the third quarter
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Set_Up_Game();
        game.runoff = static_cast<int8_t>(c.runoff);
        game.elapsed = static_cast<int16_t>(c.period * 900 - c.snap_left + c.runoff);
        if (c.result != RESULT_FIELD_GOAL_GOOD && c.result != RESULT_SAFETY)
            game.situation = CONVERSION_ATTEMPT;  // the try is next
        game.current_play = Play(1, c.result, 203, 204, 12);
        Write_Play_Row_Html(&game);
        std::string cells = std::string("<TD width=\"6%\" class=lmc>") + c.quarter + "</TD><TD width=\"6%\" class=lmc>" +
                            c.clock + "</TD>";
        EXPECT_NE(Box().find(cells), std::string::npos) << c.snap_left << " " << c.runoff << ": " << Box();
    }
}

TEST(BoxScoreHtml, TeamStatsTable) {
    GAME_STRUCTURE game = Set_Up_Game();
    int8_t* b = game.team_game_stats[0];
    int16_t* t = game.team_game_totals[0];
    b[0] = 60; t[4] = 18;
    t[5] = 2; t[6] = -3;                  // two rushes for a loss: a negative average
    t[7] = 30; t[8] = 20; t[9] = 250;
    t[10] = 1; b[7] = 2; b[8] = 1;
    t[12] = 1; t[13] = 5;
    b[6] = 4; t[1] = 170;
    b[4] = 1; t[2] = 12;
    t[16] = 2; t[17] = 1;
    b[1] = 3; b[2] = 1; b[3] = 1;
    t[18] = 1865;
    t[11] = 2; t[0] = 15;                 // the visitor's sacks of the home quarterback
    game.team_game_totals[1][11] = 1;
    game.team_game_totals[1][0] = 7;
    Record(game, Play(0, RESULT_TOUCHDOWN_PASS, 104, 101, 20));
    Record(game, Play(0, RESULT_INTERCEPTED, 202, 101, 0));
    Record(game, Play(0, RESULT_FIELD_GOAL_GOOD, 105, -1, 45));
    Record(game, Play(1, RESULT_FIELD_GOAL_GOOD, 205, -1, 22));  // the home side's own
    Record(game, Play(0, RESULT_FIELD_GOAL_GOOD, 105, -1, 32));
    Record(game, Play(0, RESULT_FIELD_GOAL_MISSED, 105, -1, 50));
    Write_Team_Stats_Html(&game);

    const char* rows[16][3] = {
        {"Plays From Scrimmage", "60 (18 First Downs)", "0 (0 First Downs)"},
        {"Rushing", "2 for -3 yards (-1.5 avg)", "0 for 0 yards (0.0 avg)"},
        {"Pass Plays", "20-for-30 (67%), 1 TD, 1 INT", "0-for-0 (0%)"},
        {"Passing", "250 yards (8.3 per play)", "0 yards (0.0 per play)"},
        {"Sacked", "1 time for 7 yards", "2 times for 15 yards"},
        {"Turnovers", "1", "0"},
        {"Fumbles", "2 (1 lost)", "0 (0 lost)"},
        {"Penalties", "1 penalty for 5 yards", "0 penalties for 0 yards"},
        {"Punts", "4 punts for 170 yards (42.5 avg)", "0 punts for 0 yards (0.0 avg)"},
        {"Punt Returns", "1 return for 12 yards (12.0 avg)", "0 returns for 0 yards (0.0 avg)"},
        {"Kick Returns", "0 returns for 0 yards (0.0 avg)", "0 returns for 0 yards (0.0 avg)"},
        {"Field Goals", "2 Made (45, 32), 1 Missed (50)", "1 Made (22), 0 Missed"},
        {"Third Down", "0 for 0 (0%)", "0 for 0 (0%)"},
        {"Fourth Down", "1 for 2 (50%)", "0 for 0 (0%)"},
        {"Red Zone", "2 for 3 (1 FG, 1 TD)", "0 for 0 (0 FG, 0 TD)"},
        {"Time of Possession", "31:05", "0:00"},
    };
    std::string expected =
        "<TABLE class=table1 cellSpacing=0 cellPadding=0 align=\"center\" width=970><TBODY><TR class=header0>\n"
        "<TD width=\"33%\" class=ltl>Team Stats</TD>\n"
        "<TD width=\"34%\" class=ltc>Herons</TD><TD width=\"33%\" class=ltr>Otters</TD></TR>";
    for (int r = 0; r < 16; ++r)
        expected += std::string(r % 2 ? "<TR class=highlight>" : "<TR class=none>") + "<TD class=lml>" + rows[r][0] +
                    "</TD>\n<TD class=lmc>" + rows[r][1] + "</TD><TD class=lmc>" + rows[r][2] + "</TD></TR>";
    expected += "</TBODY></TABLE><BR>\n";
    EXPECT_EQ(Box(), expected);
}

TEST(BoxScoreHtml, OffenseRowsOfOneSide) {
    GAME_STRUCTURE game = Set_Up_Game();
    Line(game, 0, 101, 0) = 3;  // three attempts, nothing caught
    Line(game, 0, 102, 0) = 5;  // fewer attempts counted than completions recorded
    Line(game, 0, 102, 4) = 1;
    for (int yards : {10, 12, 3, 4, 5, 6})
        Record(game, Play(0, RESULT_COMPLETE, 104, 102, yards));
    Record(game, Play(0, RESULT_RUN_LEFT, 103, -1, -1));
    Record(game, Play(0, RESULT_RUN_MIDDLE, 103, -1, -2));
    Record(game, Play(0, RESULT_FUMBLE_LOST, 202, 104, 0));  // the receiver fumbled, never ran
    Record(game, Play(1, RESULT_RUN_RIGHT, 104, -1, 30));     // a home play: not his
    Write_Offense_Box_Score_Html(&game);

    std::string header =
        "<TABLE cellSpacing=0 cellPadding=0 border=0 align=\"center\" width=968><TBODY><TR class=header0>\n"
        "<TD width=\"282\" bgcolor=\"#FFFFFF\" class=ltc></TD><TD width=\"271\" class=ltc>Passing</TD>"
        "<TD width=\"5\" bgcolor=\"#FFFFFF\" class=ltc></TD><TD width=\"222\" bgcolor=\"#996699\" class=ltc>Rushing</TD>"
        "<TD width=\"5\" bgcolor=\"#FFFFFF\" class=ltc></TD><TD width=\"178\" class=ltc>Receiving</TD></TBODY></TABLE>\n"
        "<TABLE class=table1 cellSpacing=0 cellPadding=0 align=\"center\" width=970><TBODY><TR class=header1>\n"
        "<TD width=\"188\" class=ltl></TD>\n";
    for (const char* column : {"Team", "Pos", "Cmp", "Att", "Yds", "TD", "Int", "Rtg", "Att", "Yds", "Avg", "TD", "Fum",
                               "Rec", "Yds", "Avg"})
        header += std::string("<TD width=\"46\" class=ltc>") + column + "</TD>";
    header += "<TD width=\"46\" class=ltc>TD</TD></TR>";
    std::string expected = header;
    expected += "<TR class=\"highlight\"><TD class=lml>F101 L101</TD>\n" +
                Cells({"RIH", "QB", "0", "3", "0", "0", "0", "39.5", "", "", "", "", "", "", "", "", ""});
    expected += "<TR><TD class=lml>F102 L102</TD>\n" +
                Cells({"RIH", "QB", "6", "6", "40", "0", "1", "54.8", "", "", "", "", "", "", "", "", ""});
    expected += "<TR class=\"highlight\"><TD class=lml>F103 L103</TD>\n" +
                Cells({"RIH", "RB", "", "", "", "", "", "", "2", "-3", "-1.5", "0", "0", "", "", "", ""});
    // A fumble he lost shows though he never ran.
    expected += "<TR><TD class=lml>F104 L104</TD>\n" +
                Cells({"RIH", "WR", "", "", "", "", "", "", "", "", "", "", "1", "6", "40", "6.7", "0"});
    expected += "</TBODY></TABLE><BR>\n";
    // The home side had no offensive line of its own.
    expected += header + "</TBODY></TABLE><BR>\n";
    EXPECT_EQ(Box(), expected);
}

TEST(BoxScoreHtml, DefenseRowsWithHalfSacks) {
    GAME_STRUCTURE game = Set_Up_Game();
    Line(game, 1, 201, 0) = 1;  // one half sack and nothing else
    Line(game, 1, 202, 0) = 3;
    Line(game, 1, 202, 2) = 4;
    Line(game, 1, 202, 1) = 1;
    Record(game, Play(0, RESULT_KNOCKED_DOWN, 202, 101, 0));
    Record(game, Play(0, RESULT_FUMBLE_TOUCHDOWN, 202, 103, 0));
    Record(game, Play(1, RESULT_KNOCKED_DOWN, 202, 204, 0));  // his own side's ball: not counted
    Write_Defense_Box_Score_Html(&game);
    std::string box = Box();
    std::string header =
        "<TABLE class=table1 cellSpacing=0 cellPadding=0 align=\"center\" width=970><TBODY><TR class=header1>\n"
        "<TD width=\"188\" class=ltl></TD>\n<TD width=\"46\" class=ltc>Team</TD><TD width=\"46\" class=ltc>Position</TD>"
        "<TD width=\"85\" class=ltc>Tackles</TD><TD width=\"85\" class=ltc>Assists</TD><TD width=\"85\" class=ltc>Sacks</TD>"
        "<TD width=\"100\" class=ltc>Passes<br>Defensed</TD><TD width=\"120\" class=ltc>Fumbles<br>Recovered</TD>"
        "<TD width=\"120\" class=ltc>Interceptions</TD><TD width=\"95\" class=ltc>Defensive<br>Touchdowns</TD>";
    std::string expected = header + "</TBODY></TABLE><BR>\n" + header +
                           "<TR class=\"highlight\"><TD class=lml>F201 L201</TD>\n" +
                           Cells({"SAO", "LB", "", "", "0.5", "", "", "", ""}) + "<TR><TD class=lml>F202 L202</TD>\n" +
                           Cells({"SAO", "CB", "4", "", "1.5", "1", "1", "1", ""}) + "</TBODY></TABLE><BR>\n";
    EXPECT_EQ(box, expected);
}

TEST(BoxScoreHtml, PlayerCountsBySelector) {
    GAME_STRUCTURE game = Set_Up_Game();
    Record(game, Play(0, RESULT_COMPLETE, 104, 101, 15));
    Record(game, Play(0, RESULT_TOUCHDOWN_PASS, 104, 101, 9));
    Record(game, Play(0, RESULT_INCOMPLETE, 104, 101, 0));
    Record(game, Play(0, RESULT_SAFETY, 103, -1, -2));  // a run stopped in his own end zone
    Record(game, Play(0, RESULT_TOUCHDOWN_RUN, 103, -1, 7));
    Record(game, Play(0, RESULT_KNOCKED_DOWN, 202, 101, 0));
    Record(game, Play(0, RESULT_FUMBLE_LOST, 202, 103, 0));
    struct Case {
        int side, slot, mode, selector, expected;
    } cases[] = {
        {0, 0, 0, 3, 2},   // completions, the touchdown pass included
        {0, 0, 0, 5, 24},  // their yards
        {0, 2, 0, 7, 2},   // rushes: a safety counts as one
        {0, 2, 0, 8, 5},
        {1, 1, 2, 6, 1},   // passes defensed on the visitor's plays
        {1, 1, 2, 8, 1},   // fumbles recovered
        {0, 0, 2, 6, 0},   // the offense's own plays are not defensive ones
        {1, 1, 0, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Count_Player_Plays(&game, c.side, c.slot, c.mode, c.selector), c.expected)
            << c.side << "/" << c.slot << " mode " << c.mode << " selector " << c.selector;
    // A game counter needs the right category: a quarterback's line read as a defender's is 0.
    Line(game, 0, 101, 0) = 7;
    EXPECT_EQ(Get_Game_Player_Stat(&game, 0, 0, CATEGORY_PASSER, 0), 7);
    EXPECT_EQ(Get_Game_Player_Stat(&game, 0, 0, CATEGORY_DEFENDER, 0), 0);
    Line(game, 0, 103, 0) = 5;
    EXPECT_EQ(Get_Game_Player_Stat(&game, 0, 2, CATEGORY_SKILL, 0), 5);
    Line(game, 0, 103, 1) = 0;
    game.player_ids[0][1] = 999;  // his line now belongs to nobody on the roster
    EXPECT_EQ(Get_Game_Player_Stat(&game, 0, 2, CATEGORY_SKILL, 0), 0);
    char text[TEXT_BUFFER_SIZE] = "junk";
    EXPECT_EQ(Count_Side_Plays(&game, 0, RESULT_FIELD_GOAL_GOOD, text), 0);
    EXPECT_STREQ(text, "");
}

// A side's players' rushing lines add up to its rushing total: a carry lost at the
// handoff or on a scramble counts with its yards (its play keeps none: the back's game
// line holds them, a passer's are what the total leaves over), a sack fumble run back
// (result 14 too, naming the passer) and a sack in the end zone are no rushes, a run or a
// kneel-down in the end zone is one, and so is a two-point run.
TEST(BoxScoreHtml, RushingLinesAddUpToTheSidesTotal) {
    struct Case {
        const char* what;
        std::vector<GAME_PLAY> plays;
        int team_rushes, team_yards;
        int back_line_rushes, back_line_yards;  // the back's game line; the passer's holds his passing
        int back_rushes, back_yards, passer_rushes, passer_yards;
    } cases[] = {
        {"a handoff lost by the back",
         {Play(0, RESULT_RUN_MIDDLE, 103, -1, 5), Play(0, RESULT_FUMBLE_LOST, 202, 103, 0)}, 2, 8, 2, 8, 2, 8, 0, 0},
        {"a scramble lost and run back",
         {Play(0, RESULT_RUN_LEFT, 103, -1, 4), Play(0, RESULT_FUMBLE_TOUCHDOWN, 202, 101, 0)}, 2, 10, 1, 4, 1, 4, 1, 6},
        {"a sack fumble run back beside a lost handoff",
         {Play(0, RESULT_FUMBLE_TOUCHDOWN, 202, 101, 0), Play(0, RESULT_FUMBLE_LOST, 201, 103, 0)}, 1, -2, 1, -2, 1, -2,
         0, 0},
        {"the back and the passer each lose one",
         {Play(0, RESULT_RUN_RIGHT, 103, -1, 3), Play(0, RESULT_FUMBLE_LOST, 202, 101, 0),
          Play(0, RESULT_FUMBLE_LOST, 202, 103, 0)},
         3, 14, 2, 7, 2, 7, 1, 7},
        {"the back hurt on his lost handoff, which his line does not hold",
         {Play(0, RESULT_RUN_MIDDLE, 103, -1, 5), Play(0, RESULT_FUMBLE_LOST, 202, 103, 0)}, 2, 8, 1, 5, 2, 8, 0, 0},
        {"a sack in the end zone", {Play(0, RESULT_SAFETY, 101, 201, -7)}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a run and a kneel-down in the end zone",
         {Play(0, RESULT_SAFETY, 103, -1, -3), Play(0, RESULT_SAFETY, 101, -1, -1)}, 2, -4, 1, -3, 1, -3, 1, -1},
        {"a two-point run",
         {Play(0, RESULT_RUN_LEFT, 103, -1, 3), Play(0, RESULT_TWO_POINT_GOOD, 103, -1, 2),
          Play(0, RESULT_FUMBLE_LOST, 202, 103, 0)},
         3, 9, 3, 9, 3, 9, 0, 0},
        // Two lost fumbles run back by different runners: the passer's, first, was a
        // sack's, the back's a carry.
        {"the passer's sack fumble and the back's lost handoff, both run back",
         {Play(0, RESULT_FUMBLE_TOUCHDOWN, 202, 101, 0), Play(0, RESULT_RUN_MIDDLE, 103, -1, 5),
          Play(0, RESULT_FUMBLE_TOUCHDOWN, 201, 103, 0)},
         2, 3, 2, 3, 2, 3, 0, 0},
        {"the passer's scramble and the back's handoff, both lost and run back",
         {Play(0, RESULT_FUMBLE_TOUCHDOWN, 202, 101, 0), Play(0, RESULT_RUN_MIDDLE, 103, -1, 5),
          Play(0, RESULT_FUMBLE_TOUCHDOWN, 201, 103, 0)},
         3, 7, 2, 3, 2, 3, 1, 4},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Set_Up_Game();
        for (const GAME_PLAY& play : c.plays)
            Record(game, play);
        game.team_game_totals[0][GAME_TOTAL_RUSHES] = static_cast<int16_t>(c.team_rushes);
        game.team_game_totals[0][GAME_TOTAL_RUSHING_YARDS] = static_cast<int16_t>(c.team_yards);
        Line(game, 0, 103, 0) = static_cast<int16_t>(c.back_line_rushes);
        Line(game, 0, 103, 1) = static_cast<int16_t>(c.back_line_yards);
        EXPECT_EQ(Count_Player_Plays(&game, 0, 2, 0, 7), c.back_rushes) << c.what;
        EXPECT_EQ(Count_Player_Plays(&game, 0, 2, 0, 8), c.back_yards) << c.what;
        EXPECT_EQ(Count_Player_Plays(&game, 0, 0, 0, 7), c.passer_rushes) << c.what;
        EXPECT_EQ(Count_Player_Plays(&game, 0, 0, 0, 8), c.passer_yards) << c.what;
    }

    // Two passers who each lose a carry, one of them run back: each play keeps its carry's
    // yards, which go to its carrier (the first took all the total left over while the
    // plays kept none).
    GAME_STRUCTURE both = Set_Up_Game();
    GAME_PLAY scrambles[] = {Play(0, RESULT_FUMBLE_LOST, 202, 101, 0), Play(0, RESULT_FUMBLE_TOUCHDOWN, 201, 102, 0)};
    scrambles[0].yards2 = -2;
    scrambles[1].yards2 = 6;
    for (const GAME_PLAY& play : scrambles)
        Record(both, play);
    both.team_game_totals[0][GAME_TOTAL_RUSHES] = 2;
    both.team_game_totals[0][GAME_TOTAL_RUSHING_YARDS] = 4;
    const int expected[][3] = {{0, 1, -2}, {1, 1, 6}};  // slot, rushes, yards
    for (const auto& e : expected) {
        EXPECT_EQ(Count_Player_Plays(&both, 0, e[0], 0, 7), e[1]) << "slot " << e[0];
        EXPECT_EQ(Count_Player_Plays(&both, 0, e[0], 0, 8), e[2]) << "slot " << e[0];
    }

    // In a record with no room left what the totals leave over may be snaps never
    // recorded: the passer's lost scramble takes none of it.
    GAME_STRUCTURE game = Set_Up_Game();
    Record(game, Play(0, RESULT_FUMBLE_LOST, 202, 101, 0));
    while (game.play_count < MAX_RECORDED_PLAYS)
        Record(game, Play(0, RESULT_INCOMPLETE, 104, 101, 0));
    game.team_game_totals[0][GAME_TOTAL_RUSHES] = 2;
    game.team_game_totals[0][GAME_TOTAL_RUSHING_YARDS] = 12;
    EXPECT_EQ(Count_Player_Plays(&game, 0, 0, 0, 7), 0);
    EXPECT_EQ(Count_Player_Plays(&game, 0, 0, 0, 8), 0);
}

// A pass caught and tackled in the receiver's own end zone is a completion and a catch,
// as the side's passing total has it, and not the receiver's rush.
TEST(BoxScoreHtml, CatchTackledInTheEndZoneIsACatch) {
    GAME_STRUCTURE game = Set_Up_Game();
    Line(game, 0, 101, 0) = 2;
    Record(game, Play(0, RESULT_COMPLETE, 104, 101, 12));
    Record(game, Play(0, RESULT_SAFETY, 104, 101, -2));
    EXPECT_EQ(Count_Player_Plays(&game, 0, 0, 0, 3), 2);
    EXPECT_EQ(Count_Player_Plays(&game, 0, 0, 0, 5), 10);
    Write_Offense_Box_Score_Html(&game);
    std::string receiver =
        "<TR><TD class=lml>F104 L104</TD>\n" + Cells({"RIH", "WR", "", "", "", "", "", "", "", "", "", "", "", "2", "10", "5.0", "0"});
    EXPECT_NE(Box().find(receiver), std::string::npos) << Box();
}

// A two-point try counts in the players' figures as the snap it was: a run is the
// carrier's rush, a pass caught (short of the line too) the passer's completion and the
// receiver's catch with its yards, and a pass knocked down the defender's. An
// incompletion and a catch for no gain keep no yards alike: the passer's game line tells
// them apart. A pass picked off is the interceptor's, as his game line holds it, not a
// pass defensed.
TEST(BoxScoreHtml, TwoPointTriesCountAsTheirSnaps) {
    GAME_STRUCTURE game = Set_Up_Game();
    Record(game, Play(0, RESULT_TWO_POINT_GOOD, 103, -1, 2));        // a run in
    Record(game, Play(0, RESULT_TWO_POINT_FAILED, 103, -1, -1));     // a run stopped
    Record(game, Play(0, RESULT_TWO_POINT_GOOD, 104, 101, 2));       // a catch in
    Record(game, Play(0, RESULT_TWO_POINT_FAILED, 104, 101, 1));     // a catch short
    Record(game, Play(0, RESULT_TWO_POINT_FAILED, 104, 101, 0));     // no gain: caught
    Record(game, Play(0, RESULT_TWO_POINT_FAILED, 104, 101, 0));     // no gain: incomplete
    Record(game, Play(0, RESULT_TWO_POINT_FAILED, 101, 201, -6));    // a sack
    Record(game, Play(0, RESULT_TWO_POINT_FAILED, 202, 104, 0));     // knocked down
    Record(game, Play(0, RESULT_TWO_POINT_FAILED, 201, 104, 0));     // picked off
    game.team_game_totals[0][GAME_TOTAL_RUSHES] = 2;
    game.team_game_totals[0][GAME_TOTAL_RUSHING_YARDS] = 1;
    Line(game, 0, 101, 0) = 6;  // attempts
    Line(game, 0, 101, 1) = 3;  // completions
    Line(game, 1, 201, 1) = 1;  // interceptions
    Expect_Rows(game, {Row(101, {"RIH", "QB", "3", "6", "3", "0", "0", "56.2", "", "", "", "", "", "", "", "", ""}),
                       Row(103, {"RIH", "RB", "", "", "", "", "", "", "2", "1", "0.5", "0", "0", "", "", "", ""}),
                       Row(104, {"RIH", "WR", "", "", "", "", "", "", "", "", "", "", "", "3", "3", "1.0", "0"}),
                       Row(201, {"SAO", "LB", "", "", "", "", "", "1", ""}),
                       Row(202, {"SAO", "CB", "", "", "", "1", "", "", ""})});
}

// A fumble on a sack that the defense falls on is the recoverer's recovery and the
// passer's lost fumble, his row shown though he never ran.
TEST(BoxScoreHtml, SackFumbleRecovery) {
    GAME_STRUCTURE game = Set_Up_Game();
    Line(game, 0, 101, 0) = 1;
    Record(game, Play(0, RESULT_SACK_FUMBLE_LOST, 202, 102, 0));
    Record(game, Play(0, RESULT_INCOMPLETE, 104, 101, 0));
    Expect_Rows(game, {Row(101, {"RIH", "QB", "0", "1", "0", "0", "0", "39.5", "", "", "", "", "", "", "", "", ""}),
                       Row(102, {"RIH", "QB", "", "", "", "", "", "", "", "", "", "", "1", "", "", "", ""}),
                       Row(202, {"SAO", "CB", "", "", "", "", "1", "", ""})});
}

// Games the engine played: each side's players' rushing lines add up to its rushing
// total, their completions to its completions and their passing yards to its passing
// yards before sacks. The seeds' games hold lost handoffs and scrambles of backs and
// passers, sack fumbles run back and a sack in the end zone.
TEST(BoxScoreHtml, PlayedGamesLinesAddUpToTheTeamLines) {
    for (uint32_t seed : {67u, 82u, 139u}) {
        Set_Up_Game_League(seed, 1);
        GAME_STRUCTURE* game = Get_Game_Record(0);
        ASSERT_EQ(Play_Game(2, 3, 1, game), 1);
        for (int side = 0; side < 2; ++side) {
            TNUM team = side == 0 ? game->visitor : game->home;
            int rushes = 0, rushing_yards = 0, completions = 0, passing_yards = 0;
            for (int slot = 0; slot < Get_Number_Of_Players(team); ++slot) {
                rushes += Count_Player_Plays(game, side, slot, 0, 7);
                rushing_yards += Count_Player_Plays(game, side, slot, 0, 8);
                completions += Count_Player_Plays(game, side, slot, 0, 3);
                passing_yards += Count_Player_Plays(game, side, slot, 0, 5);
            }
            const int16_t* totals = game->team_game_totals[side];
            EXPECT_EQ(rushes, totals[GAME_TOTAL_RUSHES]) << seed << " side " << side;
            EXPECT_EQ(rushing_yards, totals[GAME_TOTAL_RUSHING_YARDS]) << seed << " side " << side;
            EXPECT_EQ(completions, totals[GAME_TOTAL_COMPLETIONS]) << seed << " side " << side;
            EXPECT_EQ(passing_yards, totals[GAME_TOTAL_PASSING_YARDS] + game->team_game_totals[1 - side][GAME_TOTAL_SACK_YARDS])
                << seed << " side " << side;
        }
    }
}

TEST(BoxScoreHtml, QuarterLabelsAndResultNames) {
    struct Label {
        int elapsed;
        const char* label;
    } labels[] = {{0, "1st Q"}, {900, "1st Q"}, {901, "2nd Q"}, {2700, "3rd Q"}, {3600, "4th Q"}, {3601, "OT"}, {9000, "OT"}};
    for (const Label& l : labels)
        EXPECT_STREQ(Get_Quarter_Label(l.elapsed), l.label) << l.elapsed;
    struct Name {
        int result;
        const char* name;
    } names[] = {{0, "Pass"},  {4, "Pass"},     {5, "Sack"},        {7, "Interception"},       {8, "Safety"},
                 {12, "Rush"}, {14, "Fumble"},  {16, "Missed Field Goal"}, {20, "Punt Return"}, {26, "Kickoff"},
                 {28, "Point After"}, {29, "Conversion"}, {31, "Penalty"}};
    for (const Name& n : names)
        EXPECT_STREQ(Get_Play_Result_Name(n.result), n.name) << n.result;
}

TEST(BoxScoreHtml, FragmentsPastTheLimitReplaceEachOther) {
    char* buffer = Get_Box_Score_Buffer();
    Clear_Box();
    Append_Box_Score_Fragment("<TR>%d</TR>", 1);
    EXPECT_EQ(Box(), "<TR>1</TR>");
    Append_Box_Score_Fragment("%s", "<TR>2</TR>");
    EXPECT_EQ(Box(), "<TR>1</TR><TR>2</TR>");

    std::memset(buffer, 'x', 34600);
    buffer[34600] = '\0';
    Append_Box_Score_Fragment("<TR>%d</TR>", 3);
    EXPECT_EQ(std::strlen(buffer), 34488u + 10u);
    EXPECT_EQ(Box().substr(34488), "<TR>3</TR>");
    Append_Box_Score_Fragment("abc");
    EXPECT_EQ(Box().substr(34486), "xxabc");
    // A fragment too long for what is left is cut at the buffer's end.
    Append_Box_Score_Fragment("%s", std::string(600, 'y').c_str());
    EXPECT_EQ(std::strlen(buffer), static_cast<size_t>(BOX_SCORE_BUFFER_SIZE - 1));
    // An overfull buffer (no terminator) is cut to size before anything goes on.
    std::memset(buffer, 'z', BOX_SCORE_BUFFER_SIZE);
    Append_Box_Score_Fragment("end");
    EXPECT_EQ(Box().substr(34488), "end");
}

// The scoring row's fragments follow the append rule one by one, and a text with a
// character HTML gives a meaning to is escaped.
TEST(BoxScoreHtml, ScoringRowPastTheLimitAndEscaped) {
    GAME_STRUCTURE game = Set_Up_Game();
    Set_Team_String("S&O", HOME, TEAM_ABBREVIATION);
    game.elapsed = 900;
    game.score[0] = -3;
    game.score[1] = 1234567;
    game.current_play = Play(1, RESULT_TOUCHDOWN_PASS, 203, 204, 20);
    Write_Play_Row_Html(&game);
    const std::string start = "<TR class=highlight><TD width=\"6%\" class=lml>S&amp;O</TD>\n";
    const std::string end = "<TD width=\"6%\" class=lmc>-3</TD><TD width=\"6%\" class=lmc>1234567</TD></TR>";
    ASSERT_GT(Box().size(), start.size() + end.size());
    EXPECT_EQ(Box().substr(0, start.size()), start);
    EXPECT_EQ(Box().substr(Box().size() - end.size()), end);

    char* buffer = Get_Box_Score_Buffer();
    std::memset(buffer, 'x', 34600);
    buffer[34600] = '\0';
    Write_Play_Row_Html(&game);
    EXPECT_EQ(Box().substr(34480), "xxxxxxxx<TD width=\"6%\" class=lmc>1234567</TD></TR>");
}

