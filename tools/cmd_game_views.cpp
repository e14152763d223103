// reviz-tool's looks at the game views: one play diagram or a whole group of them
// (render-play) and a defensive play's matchup grades (grades).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/play_diagrams.h"
#include "draw/skins.h"
#include "engine/playbooks.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "news/matchup_grades.h"
#include "platform/images.h"
#include "platform/window/gdi.h"
#include "shell/timeline.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Limits one diagram's sides and the timeline's width, not a whole sheet: five columns of 4096
// make a sheet 20480 pixels wide.
constexpr int MAX_SIZE = 4096;
constexpr int SHEET_COLUMNS = 5;

int Usage(const char* usage) {
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

bool Load_League(const std::string& file) {
    if (Load_Game(file.c_str()))
        return true;
    std::fprintf(stderr, "reviz-tool: could not load %s\n", file.c_str());
    return false;
}

// A league team by number.
bool Read_Team(const Tool_Args& parsed, long* team) {
    // Needs a loaded league. The range test comes first, so Is_Active_Team is asked only about a
    // number that was read and lies within the team table.
    if (!Get_Tool_Text_Number(parsed, "--team", 0, MAX_LEAGUE_TEAMS - 1, team) || !Is_Active_Team((int)*team)) {
        std::fprintf(stderr, "reviz-tool: unknown team '%s'\n", Get_Tool_Text(parsed, "--team").c_str());
        return false;
    }
    return true;
}

// Sets the upper bound for --play. Whatever is neither offense nor defense counts as special
// teams; the option's range of 0..2 keeps other kinds out.
int Plays_Of_Kind(int kind) {
    return kind == DIAGRAM_OFFENSE ? OFFENSIVE_PLAYS : kind == DIAGRAM_DEFENSE ? DEFENSIVE_PLAYS
                                                                                : NUMBER_OF_SPECIAL_TEAMS_PLAYS;
}

const char* const RENDER_PLAY_USAGE =
    "render-play FILE --team T --play P|all --kind 0|1|2 [--highlight] [--font F] [--size WxH] [--seed S] --out PNG";

// Whatever can be checked without the league is checked before drawing starts. From
// Start_Headless_Drawing on, each return has to be preceded by Stop_Headless_Drawing, also in
// paths added later.
int Run_Render_Play(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--team", TOOL_TEXT, 0, 0}, {"--play", TOOL_TEXT, 0, 0}, {"--kind", TOOL_NUMBER, 0, 2},
                         {"--highlight", TOOL_SWITCH, 0, 0}, {"--font", TOOL_NUMBER, -1, 35},
                         {"--size", TOOL_TEXT, 0, 0}, {"--seed", TOOL_UNSIGNED, 0, 0xFFFFFFFFL},
                         {"--out", TOOL_TEXT, 0, 0}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1 || !Has_Tool_Option(parsed, "--kind") || !Has_Tool_Option(parsed, "--play") ||
        Get_Tool_Text(parsed, "--out").empty())
        return Usage(RENDER_PLAY_USAGE);
    // These starting values are the defaults for options that are not given.
    long kind = 0, font = 2, seed = 1;
    Get_Tool_Number(parsed, "--kind", &kind);
    Get_Tool_Number(parsed, "--font", &font);
    Get_Tool_Number(parsed, "--seed", &seed);
    int width = 300, height = 200;
    if (Has_Tool_Option(parsed, "--size")) {
        int size[2];
        // "640x480" gives size[0] = 640 as the width and size[1] = 480 as the height.
        if (!Read_Tool_Numbers(Get_Tool_Text(parsed, "--size"), 'x', {{8, MAX_SIZE}, {8, MAX_SIZE}}, size)) {
            Print_Tool_Value_Fault("render-play", "--size", Get_Tool_Text(parsed, "--size"), "WxH, each 8..4096");
            return Usage(RENDER_PLAY_USAGE);
        }
        width = size[0];
        height = size[1];
    }
    // How many plays there are depends on the kind, so --play is taken as text, which also admits
    // "all", and its range is checked only now.
    int count = Plays_Of_Kind((int)kind);
    std::vector<int> plays;
    if (Get_Tool_Text(parsed, "--play") == "all") {
        for (int p = 0; p < count; ++p)
            plays.push_back(p);
    } else {
        long play = 0;
        if (!Get_Tool_Text_Number(parsed, "--play", 0, count - 1, &play)) {
            std::fprintf(stderr, "reviz-tool: unknown play '%s'\n", Get_Tool_Text(parsed, "--play").c_str());
            return 2;
        }
        plays.push_back((int)play);
    }
    Start_Headless_Drawing();
    Seed_Random_Number((uint32_t)seed);  // the load's draws follow the seed, as the drawing's do
    if (!Load_League(parsed.plain[0])) {
        Stop_Headless_Drawing();
        return 1;
    }
    long team = 0;
    if (!Read_Team(parsed, &team)) {
        Stop_Headless_Drawing();
        return 2;
    }
    Load_App_Fonts();
    // Seeded again because the load may have used up any number of draws. This way the drawing
    // starts from the same random state whatever the load did.
    Seed_Random_Number((uint32_t)seed);
    // The row count rounds up: 12 plays in 5 columns give (12 + 4) / 5 = 3 rows, and 10 plays give
    // 14 / 5 = 2. A single play gets a sheet of exactly one cell.
    int columns = plays.size() > 1 ? SHEET_COLUMNS : 1;
    int rows = ((int)plays.size() + columns - 1) / columns;
    int sheet_width = columns * width, sheet_height = rows * height;
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(sheet_width, sheet_height);
    // The bitmap selected before is remembered, to be put back before the context and the new
    // bitmap are deleted.
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    Fill_Rectangle(dc, 0, 0, sheet_width - 1, sheet_height - 1, RGB(40, 40, 40));
    for (size_t i = 0; i < plays.size(); ++i) {
        // Cells fill row by row. At 300x200, play index 7 is in column 2, row 1, so x = 600 and y
        // = 200, and its box runs from 602,202 to 898,398. The inset of 2 on each side leaves 4
        // pixels between neighbouring boxes.
        int x = (int)(i % columns) * width, y = (int)(i / columns) * height;
        RECT box{x + 2, y + 2, x + width - 2, y + height - 2};
        Draw_Play_Diagram(dc, &box, (int)team, plays[i], (int)font, (int)kind, Has_Tool_Option(parsed, "--highlight"),
                          0);
    }
    std::string out = Get_Tool_Text(parsed, "--out");
    // A failed save is only noted here; the release below must run either way, and the result
    // becomes the exit code at the end.
    bool ok = Save_Bitmap_As_PNG(bitmap, out.c_str());
    std::printf("%s: %s\n", ok ? "wrote" : "failed", out.c_str());
    // The order matters: the old bitmap goes back first, so that ours is no longer selected when
    // it is deleted.
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
    Free_App_Fonts(1);
    Stop_Headless_Drawing();
    return ok ? 0 : 1;
}

const char* const GRADES_USAGE = "grades FILE --team T --play P";

// Text only, so no headless drawing is started and the early returns have nothing to release. The
// play is checked against the defensive plays alone.
int Run_Grades(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args, {{"--team", TOOL_TEXT, 0, 0}, {"--play", TOOL_TEXT, 0, 0}}, Tool_Args_Rules{},
                        &parsed) ||
        parsed.plain.size() != 1 || !Has_Tool_Option(parsed, "--team") || !Has_Tool_Option(parsed, "--play"))
        return Usage(GRADES_USAGE);
    long play = 0;
    if (!Get_Tool_Text_Number(parsed, "--play", 0, DEFENSIVE_PLAYS - 1, &play)) {
        std::fprintf(stderr, "reviz-tool: unknown play '%s'\n", Get_Tool_Text(parsed, "--play").c_str());
        return 2;
    }
    if (!Load_League(parsed.plain[0]))
        return 1;
    long team = 0;
    if (!Read_Team(parsed, &team))
        return 2;
    // The order is that of the play type number c passed to Format_Play_Type_Grade; changing it
    // would put grades under the wrong key.
    static const char* const KEYS[6] = {"inside", "outside", "draw", "short", "medium", "deep"};
    for (int c = 0; c < 6; ++c) {
        char grade[64];
        Format_Play_Type_Grade(grade, c, (int)team, (int)play, 0, 0);
        std::printf("%s: %s\n", KEYS[c], grade);
    }
    return 0;
}
}  // namespace

// The 12 skips "render-play ", as the name is passed separately.
const Tool_Command render_play_command("render-play", RENDER_PLAY_USAGE + 12, Run_Render_Play);
// The 7 skips "grades " with its space.
const Tool_Command grades_command("grades", GRADES_USAGE + 7, Run_Grades);

namespace {
const char* const TIMELINE_USAGE = "timeline FILE [--week W] [--team T] [--skin S] [--width W] [--out PNG]";

// The label, the current week and the slot texts are always printed; --out adds the picture.
// --team and --week change preferences of the league in memory only, as nothing is saved here.
int Run_Timeline(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--week", TOOL_NUMBER, 0, 100}, {"--team", TOOL_TEXT, 0, 0}, {"--skin", TOOL_TEXT, 0, 0},
                         {"--width", TOOL_NUMBER, 400, MAX_SIZE}, {"--out", TOOL_TEXT, 0, 0}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1)
        return Usage(TIMELINE_USAGE);
    // The skin is checked before drawing starts, so this return needs no Stop_Headless_Drawing.
    std::string skin = Has_Tool_Option(parsed, "--skin") ? Get_Tool_Text(parsed, "--skin") : "ice";
    if (skin != "ice" && skin != "earth" && skin != "fire") {
        std::fprintf(stderr, "reviz-tool: unknown skin '%s'\n", skin.c_str());
        return 2;
    }
    long width = 1024, week = 0;
    Get_Tool_Number(parsed, "--width", &width);
    Start_Headless_Drawing();
    if (!Load_League(parsed.plain[0])) {
        Stop_Headless_Drawing();
        return 1;
    }
    if (Has_Tool_Option(parsed, "--team")) {
        long team = 0;
        if (!Read_Team(parsed, &team)) {
            Stop_Headless_Drawing();
            return 2;
        }
        Set_User_Preference(PREFERENCE_USER_TEAM, (int)team);
    }
    // Without --week the league's own week stays in force. The 0 in week is not written, since the
    // preference is set only when a number was read.
    if (Get_Tool_Number(parsed, "--week", &week))
        Set_User_Preference(PREFERENCE_WEEK_INDEX, (int)week);
    Set_Skin_Name(skin.c_str());
    Init_Image_Caches();
    Load_App_Fonts();
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap((int)width, STATUS_BAR_HEIGHT);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    Fill_Rectangle(dc, 0, 0, (int)width - 1, STATUS_BAR_HEIGHT - 1, RGB(0, 0, 0));
    // The layout needs the drawing context, so context and bitmap are made even when no picture is
    // wanted. It covers the whole bitmap and is done before the slots are read or drawn.
    Layout_Timeline_Slots_In(dc, RECT{0, 0, (int)width, STATUS_BAR_HEIGHT});
    char text[TIMELINE_TEXT_SIZE];
    Format_Timeline_Label(text);
    std::printf("label: %s\n", text);
    Format_Current_Week_Text(text);
    std::printf("current: %s\n", text);
    for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i) {
        // The call hands this back along with the text; it is not printed.
        int done = 0;
        Format_Timeline_Slot_Text(i, text, &done);
        std::printf("slot.%d: %s\n", i, text);
    }
    // Remains 0 when no picture was asked for; only a failed save makes it 1.
    int code = 0;
    std::string out = Get_Tool_Text(parsed, "--out");
    if (!out.empty()) {
        Draw_Timeline_Team_Label(dc);
        Draw_Timeline(dc);
        bool ok = Save_Bitmap_As_PNG(bitmap, out.c_str());
        std::printf("%s: %s\n", ok ? "wrote" : "failed", out.c_str());
        code = ok ? 0 : 1;
    }
    // Same release order as in Run_Render_Play, with the image caches freed as well before drawing
    // stops.
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
    Free_Image_Caches();
    Free_App_Fonts(1);
    Stop_Headless_Drawing();
    return code;
}
}  // namespace

// The 9 skips "timeline " with its space.
const Tool_Command timeline_command("timeline", TIMELINE_USAGE + 9, Run_Timeline);
