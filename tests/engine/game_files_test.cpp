// Game files: the head, the play rows, period tables, the line score and the two files,
// byte for byte on a hand-built game; the buffers' bounds and the period labels past the
// table.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/box_score_html.h"
#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "engine/game_over.h"
#include "engine/default_playbooks.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Builds one small game by hand in record 12 and compares the HTML written for it with literal
// text. The writers add to three shared buffers: the page head, the box score and the
// play-by-play. A box score file is the head plus the box score, and a recap file is the head plus
// the play-by-play, so both pages depend on the same head. The buffers outlive a test, which is
// why Set_Up_Game empties them before the writers are called. Later tests fill the disk and the
// buffers and swap text underneath the writers.
constexpr int VISITOR = 0;
constexpr int HOME = 1;

// Emptying is a side effect of the file writers when they are passed 1; together the two calls
// clear all three buffers.
void Clear_Buffers() {
    Write_Box_Score_File(1);
    Write_Recap_File(1);
}

// Ridgeport Herons (RIH) at Saltmarsh Otters (SAO), week 4 of 2019, game record 12.
GAME_STRUCTURE* Set_Up_Game() {
    Set_Up_Player_League(2);
    // The season is the start year plus the season index, here 2019 + 0; file names use its last
    // two digits.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_CURRENT_GAME_RECORD, 12);
    Set_Season_Calendar_Value(0, 17);
    for (int value = 1; value <= 4; ++value)
        Set_Season_Calendar_Value(value, 17 + value);
    Set_Team_String("Ridgeport", VISITOR, TEAM_LOCATION);
    Set_Team_String("Herons", VISITOR, TEAM_NICKNAME);
    Set_Team_String("RIH", VISITOR, TEAM_ABBREVIATION);
    Set_Team_String("Saltmarsh", HOME, TEAM_LOCATION);
    // Lower case on purpose: the title and the line score keep the name as typed, while the score
    // line in the recap starts it with a capital.
    Set_Team_String("otters", HOME, TEAM_NICKNAME);
    Set_Team_String("SAO", HOME, TEAM_ABBREVIATION);
    // Arguments are team, roster slot, player id and position. The test names come from the id, so
    // id 21 appears as L21 and id 12 as F12 L12.
    Put_Player(VISITOR, 0, 11, POS_QB);
    Put_Player(VISITOR, 1, 12, POS_WR);
    Put_Player(HOME, 0, 21, POS_K);
    Reset_Team_Playbooks(VISITOR);
    Reset_Team_Playbooks(HOME);
    GAME_STRUCTURE* game = Get_Game_Record(12);
    // Game records are shared storage, so plays and scores from an earlier test must be wiped
    // before the fields are set.
    std::memset(game, 0, sizeof *game);
    game->visitor = VISITOR;
    game->home = HOME;
    // Weeks count from zero in the record and from one on the page: 3 is printed as Week 4.
    game->week = 3;
    game->offense = VISITOR;
    Clear_Buffers();
    return game;
}

// The exact text Write_Game_Header adds. It ends inside an open table cell because the line score
// is appended straight after it, and tests cut the line score out by this string's length.
const std::string HEAD =
    "<HTML><HEAD><TITLE>Week 4: Herons at otters</TITLE>\n"
    "<LINK href=\"..\\HTML_Templates\\CSS\\styles.css\" type=text/css rel=stylesheet>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
    "<style type=\"text/css\">body {background-color: #606080; background-image: url(wallpaper.JPG)}</style>"
    "</HEAD><TABLE class=basic cellspacing=0 cellpadding=0 width=992 align=center bgcolor=#ffffff><TBODY>"
    "<TR><TD align=\"center\">";

// Opens a period's table and leaves it open for the play rows. Periods count from zero, and the
// header class alternates with them: header0 for the first quarter, header1 for the second.
std::string Period_Table(int d, const char* label) {
    return std::string("<TABLE class=table1 cellSpacing=0 cellPadding=0 align=\"center\" width=970><TBODY><TR class=header") +
           std::to_string(d % 2) + ">\n<TD width=\"5%\" class=ltc>" + label +
           "</TD>\n<TD width=\"5%\" class=ltc>Team</TD><TD width=\"9%\" class=ltc>Down</TD>"
           "<TD width=\"9%\" class=ltc>Yardline</TD><TD width=\"21%\" class=ltc>Offensive Play</TD>"
           "<TD width=\"18%\" class=ltc>Defensive Play</TD><TD width=\"33%\" class=ltr>Result</TD></TR>";
}
}  // namespace

// Periods 0 to 3 are quarters and 4 is plain overtime, padded with spaces. From 5 on the number is
// d - 3, so 5 gives OT #2 and 11 gives OT #8, with no upper end in a table.
TEST(GameFiles, PeriodLabels) {
    struct Case {
        int d;
        const char* label;
    } cases[] = {{0, "1st Q"}, {3, "4th Q"}, {4, "OT   "}, {5, "OT #2"}, {7, "OT #4"}, {8, "OT #5"}, {11, "OT #8"}};
    char label[TEXT_BUFFER_SIZE];
    for (const Case& c : cases) {
        Get_Period_Label(c.d, label);
        EXPECT_STREQ(label, c.label) << c.d;
    }
}

TEST(GameFiles, HeadAndPlayRows) {
    GAME_STRUCTURE* game = Set_Up_Game();
    Write_Game_Header(game);
    EXPECT_EQ(std::string(Get_Html_Head()), HEAD);

    // A kickoff: no calls named; then a snap with both calls.
    char row[PLAY_HEADER_SIZE];
    game->situation = DOWN_KICKOFF;
    // The distance is to the opponent's goal line, so 65 to go puts the ball on the offense's own
    // 35. At 0 seconds elapsed the clock reads a full 15:00.
    game->to_goal = 65;
    game->current_play.offensive_play = 0;
    game->current_play.defensive_play = 0;
    Format_Play_Header(row, game);
    EXPECT_STREQ(row,
                 "<TR class=none><TD width=\"5%\" class=lml>15:00</TD>\n<TD width=\"5%\" class=lmc>RIH</TD>"
                 "<TD width=\"9%\" class=lmc>Kickoff</TD><TD width=\"9%\" class=lmc>(RIH 35)</TD>"
                 "<TD width=\"17%\" class=lmc></TD><TD width=\"17%\" class=lmc></TD>");
    // The sides change over, so the visitor is now the defense. 42 yards from the goal is in the
    // visitor's half and is therefore labelled RIH. Downs count from zero, so situation 1 with 7
    // to go prints as 2-7.
    game->offense = HOME;
    game->situation = 1;
    game->to_go = 7;
    game->to_goal = 42;
    // 1000 seconds is 100 into the second quarter, leaving 800, or 13:20.
    game->elapsed = 1000;
    char offense_play[TEXT_BUFFER_SIZE], defense_play[TEXT_BUFFER_SIZE];
    // The offensive name comes from the home book and the defensive one from the visitor's; mixing
    // up the sides would break the row.
    Get_Offensive_Play_Name(HOME, 0, offense_play);
    Get_Defensive_Play_Name(VISITOR, 0, defense_play);
    Format_Play_Header(row, game);
    EXPECT_EQ(std::string(row), std::string("<TR class=highlight><TD width=\"5%\" class=lml>13:20</TD>\n"
                                            "<TD width=\"5%\" class=lmc>SAO</TD><TD width=\"9%\" class=lmc>2-7</TD>"
                                            "<TD width=\"9%\" class=lmc>(RIH 42)</TD><TD width=\"17%\" class=lmc>") +
                                    offense_play + "</TD><TD width=\"17%\" class=lmc>" + defense_play + "</TD>");
    // The try after a touchdown: a conversion kick on the period's last second.
    game->formation[1] = 43;
    // 1800 is exactly two quarters, where a plain remainder would show 15:00 of the third. The try
    // belongs to the quarter just ended, so the row must read 0:00.
    game->elapsed = 1800;
    game->situation = CONVERSION_ATTEMPT;
    Format_Play_Header(row, game);
    EXPECT_NE(std::strstr(row, "class=lml>0:00</TD>"), nullptr);
    EXPECT_NE(std::strstr(row, "class=lmc>Extra Point</TD><TD width=\"17%\" class=lmc></TD>"), nullptr);

    // The field goal's row, its scoring row and the score line.
    Append_Play_By_Play_Html("<TR>");
    // The score is set by hand because Write_Play_Line prints the record's score and does not add
    // the play's points.
    game->score[1] = 3;
    game->current_play.player1 = 21;
    game->current_play.yards1 = 37;
    // Bit 24 of the result word marks the home team as the side with the ball; the result code is
    // packed in beside it.
    game->current_play.result_word = With_Play_Result(1u << 24, RESULT_FIELD_GOAL_GOOD);
    Write_Play_Line(game);
    EXPECT_EQ(std::string(Get_Html_Play_By_Play()),
              "<TR><TD width=\"38%\" class=lmc>L21 kicks 37-yard FG</TD></TR>\r"
              "<TR class=subhead0><TD colspan=7 align=center class=lmc><b>Herons 0 / Otters 3</b></TD></TR>\n");
    // One call feeds both pages: the scoring sentence goes into the play-by-play and into the box
    // score's buffer.
    EXPECT_NE(std::strstr(Get_Box_Score_Buffer(), "L21 kicks 37-yard FG"), nullptr);
    // A touchdown waits for its try before the score line.
    Write_Recap_File(1);
    game->current_play.result_word = With_Play_Result(1u << 24, RESULT_TOUCHDOWN_RUN);
    Write_Play_Line(game);
    EXPECT_EQ(std::strstr(Get_Html_Play_By_Play(), "subhead0"), nullptr);

    // Empties the play-by-play so the whole buffer can be compared with the injury line alone.
    Write_Recap_File(1);
    // The second argument is a roster slot, not a player id: the visitor's slot 1 holds player 12.
    Write_Injury_Line(VISITOR, 1);
    EXPECT_STREQ(Get_Html_Play_By_Play(),
                 "<TR class=subhead1><TD colspan=7 class=lmc>Herons Wide Receiver F12 L12 was injured on the play</TD></TR>\n");
}

TEST(GameFiles, PeriodTablesAndTheFinishedGame) {
    Scoped_Work_Dir dir;
    GAME_STRUCTURE* game = Set_Up_Game();
    Write_Game_Header(game);
    Write_Quarter_Header(game);
    std::string expected = Period_Table(0, "1st Q");
    EXPECT_EQ(std::string(Get_Html_Play_By_Play()), expected);
    // Second 900 already belongs to the second quarter. The writer must close the first table
    // before it opens the next, which the very first call had no need to do.
    game->elapsed = 900;
    Write_Quarter_Header(game);
    expected += "</TBODY></TABLE><BR>" + Period_Table(1, "2nd Q");
    EXPECT_EQ(std::string(Get_Html_Play_By_Play()), expected);

    // Regulation over with a winner: the recap closes, the box tables and line score follow.
    game->elapsed = 3600;
    // Without a lead, 3600 seconds would mean overtime and not the end of the game.
    game->score[0] = 10;
    // The line score sorts points by each play's clock, not by its place in the list. The
    // touchdown and the late-listed extra point, both at 100, make 6 + 1 = 7 in the first quarter;
    // the field goal at 2000 is in the third, 2000 / 900 = 2. Together they match the score of 10.
    game->plays[0].clock = 100;
    game->plays[0].result_word = With_Play_Result(0, RESULT_TOUCHDOWN_PASS);
    game->plays[1].clock = 2000;
    game->plays[1].result_word = With_Play_Result(0, RESULT_FIELD_GOAL_GOOD);
    game->plays[2].clock = 100;
    game->plays[2].result_word = With_Play_Result(0, RESULT_EXTRA_POINT_GOOD);
    game->play_count = 3;
    ASSERT_TRUE(Is_Game_Over(game));
    // By its clock this would be period 4, but a finished game gets no overtime table: the same
    // call closes the recap and writes the box score and line score.
    Write_Quarter_Header(game);
    expected += "</TBODY></TABLE><BR></TBODY></TABLE></HTML>";
    EXPECT_EQ(std::string(Get_Html_Play_By_Play()), expected);
    std::string box = Get_Box_Score_Buffer();
    EXPECT_EQ(box.find("</TBODY></TABLE><BR>\n<TABLE class=table1"), 0u);
    EXPECT_NE(box.find("Team Stats"), std::string::npos);
    std::string head = Get_Html_Head();
    // The line score is added to the head, so everything past the known head text is the line
    // score.
    std::string line_score = head.substr(HEAD.size());
    EXPECT_EQ(line_score,
              "<TR><TD align=\"center\"><BR><TABLE class=shade1 cellSpacing=0 cellPadding=0 width=970 align=center><TBODY><TR>"
              "<TD width=220 align=\"center\" valign=\"middle\"><img src=\"..\\logos\\LOGO_filler.png\" border=\"0\"></TD>"
              "<TD width=516><TABLE width=\"500\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\">"
              "<TR class=large><TD><BR><P align=\"center\"><strong>Herons (0-0) at otters (0-0)</strong><BR><BR>"
              "Week 4</P></TD></TR></TABLE><TABLE class=table1 cellSpacing=0 cellPadding=2 width=360 align=center>"
              "<TBODY><TR class=largeheader><TD class=ttl>&nbsp;</TD><TD width=\"25\" class=ttc>1</TD>"
              "<TD width=\"25\" class=ttc>2</TD><TD width=\"25\" class=ttc>3</TD><TD width=\"25\" class=ttc>4</TD>"
              "<TD width=\"25\" class=ttc>OT</TD><TD width=\"40\" class=ttc><B>Final</B></TR>"
              "<TR class=largefooter><TD class=tml><B>Herons</B></TD><TD width=\"25\" class=tmc>7</TD>"
              "<TD width=\"25\" class=tmc>0</TD><TD width=\"25\" class=tmc>3</TD><TD width=\"25\" class=tmc>0</TD>"
              "<TD width=\"25\" class=tmc>-</TD><TD width=\"40\" class=tmc><B>10</B></TD></TR>"
              "<TR class=largefooter><TD class=tbl><B>otters</B></TD><TD width=\"25\" class=tbc>0</TD>"
              "<TD width=\"25\" class=tbc>0</TD><TD width=\"25\" class=tbc>0</TD><TD width=\"25\" class=tbc>0</TD>"
              "<TD width=\"25\" class=tbc>-</TD><TD width=\"40\" class=tbc><B>0</B></TD></TR>"
              "</TBODY></TABLE><BR></TD>"
              "<TD width=220 align=\"center\" valign=\"middle\"><img src=\"..\\logos\\LOGO_filler.png\" border=\"0\"></TD>"
              "</TR></TBODY></TABLE><BR>");
    // Told to close the finished game again, nothing is written twice.
    Write_Quarter_Header(game);
    EXPECT_EQ(std::string(Get_Html_Play_By_Play()), expected);
    EXPECT_EQ(std::string(Get_Box_Score_Buffer()), box);
    EXPECT_EQ(std::string(Get_Html_Head()), head);
}

// Names from a league file may hold control characters (ESC, BEL, CR, DEL) and the
// characters HTML gives a meaning to: both pages show them escaped and without the control
// bytes in the head, the line score, the play sentences, the score lines and the injury
// lines, and keep the writer's own "\r" after a play's row.
TEST(GameFiles, NamesAreEscapedInTheHeadAndTheRecap) {
    Scoped_Work_Dir dir;
    GAME_STRUCTURE* game = Set_Up_Game();
    // Only the ESC and CR bytes are dropped. The printable rest of the sequence, [31m, stays in
    // the name.
    Set_Team_String("Her\x1b[31mons\r", VISITOR, TEAM_NICKNAME);
    Set_Team_String("Ot\x07t&<rs>\x7f", HOME, TEAM_NICKNAME);
    Set_Player_Last_Name(HOME, 0, "Ki\x1b\x07\r\x7f<&>ck");
    Set_Player_Last_Name(VISITOR, 1, "R<e>c&\x1b");
    Set_Team_String("S&<O>\x7f", HOME, TEAM_ABBREVIATION);
    Set_Team_String("R\x1bI", VISITOR, TEAM_ABBREVIATION);
    // The play's name is planted in the home book because the home team has the ball in the row
    // below.
    safe_strncpy(Get_Offensive_Playbook(HOME)->plays[0].name, "Sweep \x07<Left> & Run", PLAY_NAME_SIZE);
    Write_Game_Header(game);
    game->offense = HOME;
    game->situation = 1;
    game->to_go = 7;
    game->to_goal = 42;
    game->current_play.offensive_play = 0;
    char row[PLAY_HEADER_SIZE];
    Format_Play_Header(row, game);
    Append_Play_By_Play_Html(row);
    game->score[1] = 3;
    game->current_play.player1 = 21;
    game->current_play.yards1 = 37;
    game->current_play.result_word = With_Play_Result(1u << 24, RESULT_FIELD_GOAL_GOOD);
    Write_Play_Line(game);
    Write_Injury_Line(VISITOR, 1);
    // Full time with a 3-0 lead, so the game counts as finished when the box score is written.
    game->elapsed = 3600;
    Write_Box_Score(game);
    // Passing 0 keeps the buffers, so the recap still has the head it shares with the box score.
    Write_Box_Score_File(0);
    Write_Recap_File(0);
    const std::string visitor = "Her[31mons";
    const std::string home = "Ot" "t&amp;&lt;rs&gt;";
    for (const char* name : {"Output/Box-19-012.htm", "Output/Recap-19-012.htm"}) {
        std::string page = Read_Whole_File(dir.File(name));
        int rows = 0;
        for (size_t i = 0; i < page.size(); ++i) {
            // The cast matters where char is signed: a byte above 0x7F would be negative and would
            // pass for a control character.
            auto c = static_cast<unsigned char>(page[i]);
            if (c == '\r') {
                // The only CR allowed is the writer's own, straight after a closed row; one from a
                // name would stand elsewhere. The test i >= 5 keeps the unsigned subtraction from
                // wrapping at the start of the page.
                EXPECT_TRUE(i >= 5 && page.compare(i - 5, 5, "</TR>") == 0) << name << ": a CR at " << i;
                ++rows;
            } else {
                EXPECT_FALSE((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) << name << ": byte " << int(c) << " at " << i;
            }
        }
        EXPECT_EQ(page.find("<rs>"), std::string::npos) << name;
        EXPECT_EQ(page.find("<e>"), std::string::npos) << name;
        // These parts all come from the head, so both pages must carry them.
        for (const std::string& part : {"<TITLE>Week 4: " + visitor + " at " + home + "</TITLE>",
                                        "<strong>" + visitor + " (0-0) at " + home + " (0-0)</strong>",
                                        "<TD class=tml><B>" + visitor + "</B></TD>",
                                        "<TD class=tbl><B>" + home + "</B></TD>"})
            EXPECT_NE(page.find(part), std::string::npos) << name << ": " << part;
        // The play row, the score line and the injury line are checked in the recap alone.
        if (std::string(name).find("Recap") == std::string::npos)
            continue;
        EXPECT_EQ(rows, 1) << "the play's row";
        for (const std::string& part :
             {std::string("<TD width=\"5%\" class=lmc>S&amp;&lt;O&gt;</TD>"),
              std::string("<TD width=\"9%\" class=lmc>(RI 42)</TD>"),
              std::string("<TD width=\"17%\" class=lmc>Sweep &lt;Left&gt; &amp; Run</TD>"),
              std::string("<TD width=\"38%\" class=lmc>Ki&lt;&amp;&gt;ck kicks 37-yard FG</TD></TR>\r"),
              "<b>" + visitor + " 0 / " + home + " 3</b>",
              "class=lmc>" + visitor + " Wide Receiver F12 R&lt;e&gt;c&amp; was injured on the play</TD>"})
            EXPECT_NE(page.find(part), std::string::npos) << name << ": " << part;
    }
}

TEST(GameFiles, LineScoreOfAnOvertimeGameWithTiesAndDownloadedLogos) {
    Scoped_Work_Dir dir;
    GAME_STRUCTURE* game = Set_Up_Game();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2022);  // later seasons look for the 2020 logo
    std::filesystem::create_directories(dir.Path() / "Logos" / "Downloads");
    // Only the home team gets a logo; the file is named after its abbreviation and the year.
    Write_Whole_File(dir.File("Logos/Downloads/SAO-2020.png"), "png");
    // Ties are printed only when there are some: the visitor reads 3-1-1, the home team, without
    // games, 0-0.
    Set_Team_Yearly_Char(VISITOR, 0, YEARLY_WINS, 3);
    Set_Team_Yearly_Char(VISITOR, 0, YEARLY_LOSSES, 1);
    Set_Team_Yearly_Char(VISITOR, 0, YEARLY_TIES, 1);
    game->elapsed = 3700;
    game->score[1] = 6;
    // 3650 / 900 = 4, the column after the four quarters, so the six points must appear under OT.
    game->plays[0].clock = 3650;
    game->plays[0].result_word = With_Play_Result(1u << 24, RESULT_TOUCHDOWN_RUN);
    game->play_count = 1;
    Write_Box_Score(game);
    std::string head = Get_Html_Head();
    // The slashes are mixed because the writer puts a backslash prefix before a path that has
    // forward slashes.
    EXPECT_NE(head.find("<img src=\"..\\Logos/Downloads/SAO-2020.png\" border=\"0\">"), std::string::npos);
    EXPECT_NE(head.find("<strong>Herons (3-1-1) at otters (0-0)</strong>"), std::string::npos);
    // Once overtime has been played, a side that did not score there gets 0 and not the dash of a
    // regulation game.
    EXPECT_NE(head.find("<TD width=\"25\" class=tmc>0</TD><TD width=\"40\" class=tmc><B>0</B>"), std::string::npos);
    EXPECT_NE(head.find("<TD width=\"25\" class=tbc>6</TD><TD width=\"40\" class=tbc><B>6</B>"), std::string::npos);
}

// A browser matches letter case: every file the box score links to is named as it stands
// on disk, in a game folder laid out as the build lays it out ("logos", the season's logos
// in "logos/Downloads") and with files whose case differs from the names the game asks for.
TEST(GameFiles, TheBoxScoreNamesItsFilesAsTheyStandOnDisk) {
    Scoped_Work_Dir dir;
    GAME_STRUCTURE* game = Set_Up_Game();
    // One team has a season logo named by abbreviation, the other a plain one named by location,
    // so both ways of finding a logo are covered.
    for (const char* file : {"logos/Downloads/SAO-2019.png", "logos/ridgeport.PNG", "html_templates/css/Styles.css"}) {
        std::filesystem::create_directories((dir.Path() / file).parent_path());
        Write_Whole_File(dir.File(file), "x");
    }
    Write_Game_Header(game);
    Write_Box_Score(game);
    const std::string head = Get_Html_Head();
    std::vector<std::string> links;
    // The images are collected before the stylesheet, although the stylesheet comes first in the
    // page; the expected list follows this order.
    for (const char* attribute : {"src=\"", "href=\""})
        for (size_t at = head.find(attribute); at != std::string::npos; at = head.find(attribute, at + 1)) {
            // The link is the text from just after the opening quote up to the next quote.
            size_t start = at + std::strlen(attribute);
            links.push_back(head.substr(start, head.find('"', start) - start));
        }
    EXPECT_EQ(links, (std::vector<std::string>{"..\\logos\\ridgeport.PNG", "..\\logos/Downloads/SAO-2019.png",
                                               "..\\html_templates\\css\\Styles.css"}));
    for (std::string link : links) {
        // A backslash separates folders in the page but not in a POSIX path, so it is turned round
        // before the disk is asked.
        std::replace(link.begin(), link.end(), '\\', '/');
        // Stops here if the prefix is missing, since the next line cuts off exactly those three
        // characters.
        ASSERT_EQ(link.rfind("../", 0), 0u) << link;  // the page is in Output
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / link.substr(3))) << link;
    }
}

TEST(GameFiles, FilesAreWrittenFromTheBuffersAndClearedOnRequest) {
    Scoped_Work_Dir dir;
    GAME_STRUCTURE* game = Set_Up_Game();
    Write_Game_Header(game);
    Append_Play_By_Play_Html("<TR>play</TR>");
    Append_Box_Score_Fragment("<TR>box</TR>");
    char name[GAME_FILE_PATH_SIZE];
    // 19 is the season 2019 and 012 the record number padded to three digits. The name has a
    // backslash, yet the file is found below under Output/, so the writer converts it when
    // opening.
    Get_Box_Score_File_Name(name);
    EXPECT_STREQ(name, "Output\\Box-19-012.htm");
    Get_Recap_File_Name(name);
    EXPECT_STREQ(name, "Output\\Recap-19-012.htm");
    // The view controls write without clearing.
    Write_Box_Score_File(0);
    Write_Recap_File(0);
    EXPECT_EQ(Read_Whole_File(dir.File("Output/Box-19-012.htm")), HEAD + "<TR>box</TR>");
    EXPECT_EQ(Read_Whole_File(dir.File("Output/Recap-19-012.htm")), HEAD + "<TR>play</TR>");
    // The box score goes first: the recap writer clears the head it shares.
    Write_Box_Score_File(1);
    Write_Recap_File(1);
    EXPECT_STREQ(Get_Box_Score_Buffer(), "");
    EXPECT_STREQ(Get_Html_Head(), "");
    EXPECT_STREQ(Get_Html_Play_By_Play(), "");
    // The files must be written before the buffers are emptied: the recap still holds its full
    // text after the clearing call.
    EXPECT_EQ(Read_Whole_File(dir.File("Output/Recap-19-012.htm")), HEAD + "<TR>play</TR>");
}

// A disk that fills: the stream takes `room` bytes, then fails as a full disk does.
struct Full_Disk {
    // Owned by this object and closed with it.
    FILE* real;
    // Bytes still accepted; it shrinks with each write and stays at 0 once used up.
    size_t room;
};

// Passes on what fits, so a cut file really exists on disk before the failure. With room for 100,
// a write of 300 stores 100 bytes, leaves no room and then fails.
ssize_t Full_Disk_Write(void* cookie, const char* data, size_t size) {
    auto* disk = static_cast<Full_Disk*>(cookie);
    size_t n = std::min(size, disk->room);
    disk->room -= n;
    std::fwrite(data, 1, n, disk->real);
    if (n < size) {
        // This is the source of the reason in the log, No space left on device.
        errno = ENOSPC;
        return -1;
    }
    return static_cast<ssize_t>(n);
}

// Runs when the wrapping stream is closed and ends both lifetimes: the real file is closed first,
// then the object made for it is deleted.
int Full_Disk_Close(void* cookie) {
    auto* disk = static_cast<Full_Disk*>(cookie);
    int result = std::fclose(disk->real);
    delete disk;
    return result;
}

// A box score or recap that does not fit is removed, never left empty or cut; the log
// names it with the system's reason, and the next file is written as usual.
TEST(GameFiles, AFileThatDoesNotFitIsRemovedAndLogged) {
    // Room for nothing, for one byte, for part of the head, and for the head plus 5 of the 12
    // bytes in the box fragment, so the failure falls at different points of the file.
    for (size_t room : {size_t{0}, size_t{1}, size_t{100}, HEAD.size() + 5}) {
        Scoped_Work_Dir dir;
        GAME_STRUCTURE* game = Set_Up_Game();
        Write_Game_Header(game);
        Append_Box_Score_Fragment("<TR>box</TR>");
        Append_Play_By_Play_Html("<TR>play</TR>");
        Set_Game_Files_Written(1);
        // The wrapper is handed each real stream with its path. Streams outside Output pass
        // through untouched, or the message about the failure could not be logged either.
        Set_Game_File_Write_Wrapper([room](FILE* real, const std::string& path) {
            if (path.find("Output/") == std::string::npos)
                return real;  // the log
            cookie_io_functions_t io{nullptr, Full_Disk_Write, nullptr, Full_Disk_Close};
            // The stream owns the new object from here on; Full_Disk_Close frees it.
            return fopencookie(new Full_Disk{real, room}, "w", io);
        });
        Write_Box_Score_File(0);
        // Taken off again so that the recap below goes to the ordinary disk and shows that one
        // failure does not spoil the next file.
        Set_Game_File_Write_Wrapper({});
        EXPECT_FALSE(std::filesystem::exists(dir.File("Output/Box-19-012.htm"))) << room;
        std::string log = Read_Whole_File("debug.txt");
        EXPECT_NE(log.find("Could not write Output\\Box-19-012.htm: No space left on device; the file is removed"),
                  std::string::npos)
            << log;
        Write_Recap_File(1);
        EXPECT_EQ(Read_Whole_File(dir.File("Output/Recap-19-012.htm")), HEAD + "<TR>play</TR>") << room;
        Write_Box_Score_File(1);
    }
}

TEST(GameFiles, BuffersKeepRoomForTheirEnds) {
    Scoped_Work_Dir dir;
    GAME_STRUCTURE* game = Set_Up_Game();
    Write_Game_Header(game);
    Write_Quarter_Header(game);
    std::string row(500, 'r');
    // 200 rows of 500 bytes are 100000 bytes, more than the buffer takes, so the notice about the
    // cut has to appear.
    for (int n = 0; n < 200; ++n)
        Append_Play_By_Play_Html(row.c_str());
    std::string recap = Get_Html_Play_By_Play();
    // 43 is the length of the closing tags checked at the end of this test. A text of at most SIZE
    // - 44 bytes leaves room for those 43 and the terminating zero.
    EXPECT_LT(recap.size(), static_cast<size_t>(HTML_PLAY_BY_PLAY_SIZE - 43));
    const std::string cut = "<TR class=subhead1><TD colspan=7 class=lmc>The rest of the play-by-play did not fit "
                            "in this recap.</TD></TR>\n";
    ASSERT_GE(recap.size(), cut.size());
    EXPECT_EQ(recap.substr(recap.size() - cut.size()), cut);
    // Nothing ordinary follows the cut, a new period's table included, but the game's
    // end still closes the tables.
    game->elapsed = 2700;
    // At 2700 seconds the fourth quarter's table is due, but it is ordinary text and is dropped
    // whole, as is the injury line.
    Write_Quarter_Header(game);
    Write_Injury_Line(VISITOR, 1);
    EXPECT_EQ(std::string(Get_Html_Play_By_Play()), recap);
    game->elapsed = 3600;
    // Gives the game a winner, so second 3600 ends it and the reserved closing tags are used.
    game->score[0] = 3;
    Write_Quarter_Header(game);
    EXPECT_EQ(std::string(Get_Html_Play_By_Play()), recap + "</TBODY></TABLE><BR></TBODY></TABLE></HTML>");
}

// The play-by-play's length is remembered between appends; a page that a load put in
// its place, shorter or longer, is measured again.
TEST(GameFiles, AReplacedPlayByPlayIsMeasuredAgain) {
    GAME_STRUCTURE* game = Set_Up_Game();
    Write_Game_Header(game);
    Write_Quarter_Header(game);
    // Writes straight into the buffer, behind the append function's back, to stand in for a load.
    char* page = const_cast<char*>(Get_Html_Play_By_Play());
    const std::string table = page;
    // Shorter by three: its end lies among the last bytes the buffer remembers.
    const std::string shorter = table.substr(0, table.size() - 3);
    // The extra byte copies the terminating zero, which is what marks the new, shorter end.
    std::memcpy(page, shorter.c_str(), shorter.size() + 1);
    Append_Play_By_Play_Html("<TR>next</TR>");
    // Appending at the remembered length would put the row beyond that zero, where a reader of the
    // string would never see it.
    EXPECT_EQ(std::string(page), shorter + "<TR>next</TR>");
    // The opposite case: the remembered length now falls before the real end, and an append there
    // would overwrite the loaded row.
    const std::string longer = shorter + "<TR>next</TR><TR>loaded</TR>";
    std::memcpy(page, longer.c_str(), longer.size() + 1);
    Append_Play_By_Play_Html("<TR>last</TR>");
    EXPECT_EQ(std::string(page), longer + "<TR>last</TR>");
}

TEST(GameFiles, TheHeadKeepsRoomForTheLineScore) {
    Scoped_Work_Dir dir;
    GAME_STRUCTURE* game = Set_Up_Game();
    // Each call adds another head to the buffer, so repeating it overfills the buffer.
    for (int n = 0; n < 12; ++n)
        Write_Game_Header(game);
    std::string head = Get_Html_Head();
    const std::string cut = "<!-- The rest of the page head did not fit. -->";
    ASSERT_GT(head.size(), cut.size());
    EXPECT_EQ(head.substr(head.size() - cut.size()), cut);
    // The first match is also the last thing in the head: the notice is written once, and later
    // headers add nothing after it.
    EXPECT_EQ(head.find(cut), head.size() - cut.size());
    Write_Box_Score(game);
    std::string with_line_score = Get_Html_Head();
    // The line score goes after the notice, into the room held back for it, and changes nothing
    // before it.
    EXPECT_EQ(with_line_score.substr(0, head.size()), head);
    // 25 is the length of these closing tags, so the line score went in whole and was not cut at
    // its end.
    EXPECT_EQ(with_line_score.substr(with_line_score.size() - 25), "</TR></TBODY></TABLE><BR>");
    EXPECT_LT(with_line_score.size(), static_cast<size_t>(HTML_HEAD_SIZE));
}
