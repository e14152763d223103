// Play diagrams. Each diagram draws two path records: the field with its line of
// scrimmage, then the routes and the players; the field's noise draws random numbers, so
// every paint of a diagram consumes some.
#include "draw/play_diagrams.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/log_debug.h"
#include "draw/page_space.h"
#include "draw/path_rendering.h"
#include "draw/route_shapes.h"
#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/services.h"
#include "league/structure.h"

namespace {
constexpr int DOWN_CONVERSION = 11;
constexpr uint32_t PLAYER_FILL = Path_Colour(170, 166, 46);
constexpr uint32_t ZONE_FILL = Path_Colour(166, 189, 47);
constexpr uint32_t ZONE_FILL_HIGHLIGHTED = Path_Colour(203, 214, 56);
constexpr uint32_t SCRIMMAGE_COLOUR = Path_Colour(210, 180, 110);
constexpr COLORREF OUTLINE = RGB(203, 214, 56);

constexpr COLORREF FIELD[3] = {RGB(0, 115, 54), RGB(15, 89, 10), RGB(100, 55, 14)};
constexpr COLORREF FIELD_HIGHLIGHTED[3] = {RGB(50, 165, 104), RGB(65, 139, 60), RGB(150, 105, 64)};
constexpr COLORREF CAPTION[3] = {RGB(255, 255, 255), RGB(255, 249, 69), RGB(255, 255, 255)};

void Add_Player_Circle(PATH_RECORD* r, double x, double y, int slot) {
    start_new_path(r, 0);
    Set_Path_Flags(r, PATH_FILLED | PATH_STROKED);
    Set_Path_Fill_Colour(r, PLAYER_FILL);
    Set_Path_Stroke_Colour(r, slot == Get_Diagram_Selected_Slot() ? WHITE_PATH_COLOUR : ROUTE_COLOUR);
    Set_Path_Width(r, 0.3);
    const double radius = 0.6f;
    Add_Path_Circle(r->vertices, x, y, radius, radius);
}

bool Is_Valid_Diagram_Play(int team, int play, int kind) {
    switch (kind) {
    case DIAGRAM_OFFENSE: return Is_Valid_Offensive_Play(team, play) != 0;
    case DIAGRAM_DEFENSE: return Is_Valid_Defensive_Play(team, play) != 0;
    case DIAGRAM_SPECIAL_TEAMS: return Is_Valid_Kickoff_Play(play) != 0;
    default: return false;
    }
}

void Render_Record(DC_HANDLE dc, PATH_RECORD* r, const RECT& px) {
    Render_Paths(dc, r, px.left, px.top, px.right - px.left, px.bottom - px.top, 0);
    Free_Path_Record(r);
}

// A key label in a box of pixels: grey, its text black and centred. Where the label's font
// (which follows the window's size) stands taller or wider than the box, as in a box the
// caller gave in pixels, the label grows about its bottom-right corner to hold the text.
// Returns the pixels the label took.
RECT Draw_Key_Label_In_Pixels(DC_HANDLE dc, RECT box, const char* text) {
    FONT_HANDLE font = Get_App_Font(0);
    FONT_HANDLE previous = Select_Font(dc, font);
    SIZE extent{0, 0};
    TEXT_METRICS metrics{};
    Get_Text_Extent(dc, text, -1, &extent);
    Get_Text_Metrics(dc, &metrics);
    // A digit or capital stands about the ascent less the descent.
    box.left = std::min(box.left, box.right - (extent.cx + 2));
    box.top = std::min(box.top, box.bottom - (metrics.ascent - metrics.descent + 2));
    Fill_Rectangle(dc, box.left, box.top, box.right, box.bottom, RGB(170, 170, 170));
    Set_Text_Colour(dc, RGB(0, 0, 0));
    Set_Background_Mode(dc, TRANSPARENT);
    RECT r = box;
    Draw_Text(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    Select_Font(dc, previous);
    Release_App_Font(font);
    return box;
}

// A rectangle of the diagram's own space (page space when enlarging) in pixels.
RECT In_Pixels(const RECT& r, int enlarge) {
    RECT px = r;
    if (enlarge)
        Copy_Enlarged_Rectangle(&px, &r);
    return px;
}
}  // namespace

void Get_Diagram_Caption(int team, int play, int kind, char* out) {
    out[0] = '\0';
    if (kind == DIAGRAM_OFFENSE)
        Get_Offensive_Play_Name(team, play, out);
    else if (kind == DIAGRAM_DEFENSE)
        Get_Defensive_Play_Name(team, play, out);
    else if (kind == DIAGRAM_SPECIAL_TEAMS)
        Get_Kickoff_Play_Name(play, out);
    const GAME_STRUCTURE* game = Get_Current_Game();
    if (game && Get_Game_Down_Byte(game) == DOWN_CONVERSION && std::strcmp(out, "Field Goal") == 0)
        std::snprintf(out, PLAY_NAME_SIZE, "Extra Point");
}

void Init_Diagram_Path(PATH_RECORD* r, int kind, int team, int play) {
    Start_Path_Record(r);
    if (kind == DIAGRAM_DEFENSE) {
        r->left = -17, r->top = 17, r->right = 17, r->bottom = -5;
    } else {
        r->left = -18, r->top = 14, r->right = 18, r->bottom = -9;
    }
    if (kind == DIAGRAM_OFFENSE) {
        int formation = Get_Offensive_Play_Formation(team, play);
        int shift = 0;
        if (formation == FORMATION_PUNT || formation == FORMATION_FIELD_GOAL)
            shift = 4;
        else if (Is_Reverse_Play(team, play) || Is_Kneel_Down_Play(team, play))
            shift = 2;
        r->top -= shift;
        r->bottom -= shift;
    }
    // The top bound holds the largest y, so the stretch alone already turns the field
    // the right way up (+y, toward the defense, drawn upward); the record's vertical flip
    // on top of it would stand the diagram on its head.
    r->flip = 0;
    r->scale_mode = 0;
    r->shadow_radius = 3;
}

void Draw_Scrimmage_Line(PATH_RECORD* r, int kind) {
    if (kind != DIAGRAM_OFFENSE && kind != DIAGRAM_DEFENSE)
        return;
    start_new_path(r, 0);
    Set_Path_Flags(r, PATH_STROKED);
    Set_Path_Stroke_Colour(r, SCRIMMAGE_COLOUR);
    Set_Path_Width(r, 0.3);
    if (PATH_ENTRY* p = Get_Current_Path(r))
        p->line_cap = 0;
    if (kind == DIAGRAM_OFFENSE) {
        r->vertices.move_to(-18, 1);
        r->vertices.line_to(18, 1);
    } else {
        r->vertices.move_to(-17, 0.5);
        r->vertices.line_to(17, 0.5);
    }
}

void Draw_Offense_Players(PATH_RECORD* r, int formation) {
    if (formation < 0 || formation >= NUMBER_OF_FORMATIONS)
        return;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        double x, y;
        Get_Formation_Coordinate(formation, slot, &x, &y);
        Add_Player_Circle(r, x, y, slot);
    }
}

void Draw_Defense_Players(PATH_RECORD* r, int team, int play) {
    int formation = Get_Defensive_Play_Formation(team, play);
    if (formation < 0 || formation >= NUMBER_OF_FORMATIONS)
        return;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        double x, y;
        Get_Formation_Coordinate(formation, slot, &x, &y);
        if (Get_Defensive_Play_Role(team, play, slot) == ROLE_DEEP_ZONE && y < 5)
            y = 11.25;
        Add_Player_Circle(r, x, y, slot);
    }
}

void Draw_Zone_Areas(PATH_RECORD* r, int team, int play) {
    bool lit = Is_Play_Highlighted(play);
    for (int i = 0; i < FORMATION_SLOTS; ++i) {
        start_new_path(r, 0);
        Set_Path_Flags(r, PATH_FILLED | PATH_STROKED);
        Set_Path_Fill_Colour(r, lit ? ZONE_FILL_HIGHLIGHTED : ZONE_FILL);
        Set_Path_Stroke_Colour(r, i == Get_Diagram_Selected_Slot() ? WHITE_PATH_COLOUR : ROUTE_COLOUR);
        Set_Path_Width(r, 0.2);
        double x, y;
        if (Get_Zone_Drop(team, play, i, &x, &y))
            Add_Path_Circle(r->vertices, x, y, 3.5, 1.0);
    }
}

void Draw_Kick_Path(PATH_RECORD* r) {
    start_new_path(r, 0);
    Set_Path_Flags(r, PATH_STROKED);
    Set_Path_Stroke_Colour(r, ROUTE_COLOUR);
    Set_Path_Width(r, 0.3);
    Add_Route_Segment(r, SEGMENT_NEW_PATH, -2, -4, 0, -3);
    Add_Route_Segment(r, SEGMENT_ARROW_LARGE, 0, -3, 0, 1);
}

void Draw_Key_Label(DC_HANDLE dc, const RECT* page_rect, const char* text) {
    if (!dc || !page_rect || !text)
        return;
    Draw_Key_Label_In_Pixels(dc, In_Pixels(*page_rect, 1), text);
}

void Draw_Play_Diagram(DC_HANDLE dc, const RECT* rect, int team, int play, int font, int kind, int highlighted,
                       int enlarge) {
    if (!dc || !rect || kind < 0 || kind > 2)
        return;
    Log_Debug(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR, "Drawing Play Diagram %2d %d", play, kind);
    FONT_HANDLE caption_font = font >= 0 && font < APP_FONT_COUNT ? Get_App_Font(font) : nullptr;
    FONT_HANDLE previous_font = caption_font ? Select_Font(dc, caption_font) : nullptr;
    int level = Save_DC(dc);
    Set_Background_Mode(dc, TRANSPARENT);
    RECT px = In_Pixels(*rect, enlarge);
    COLORREF field = highlighted ? FIELD_HIGHLIGHTED[kind] : FIELD[kind];
    if (Is_Valid_Diagram_Play(team, play, kind)) {
        PATH_RECORD record;
        Init_Diagram_Path(&record, kind, team, play);
        Draw_Noise_Around_Colour(&px, dc, field, 1.5, 1.5);
        Draw_Scrimmage_Line(&record, kind);
        Render_Record(dc, &record, px);
        Init_Diagram_Path(&record, kind, team, play);
        if (kind == DIAGRAM_OFFENSE) {
            Draw_Offensive_Routes(&record, team, play, 0);
            Draw_Offense_Players(&record, Get_Offensive_Play_Formation(team, play));
        } else if (kind == DIAGRAM_DEFENSE) {
            Draw_Defensive_Routes(&record, team, play);
            Draw_Zone_Areas(&record, team, play);
            Draw_Defense_Players(&record, team, play);
        } else {
            Draw_Offensive_Routes(&record, team, play, 1);
            Draw_Offense_Players(&record, Get_Kickoff_Play_Formation(play));
            Draw_Kick_Path(&record);
        }
        Render_Record(dc, &record, px);
        Draw_Rectangle_Outline(&px, dc, OUTLINE);
        char caption[PLAY_NAME_SIZE];
        Get_Diagram_Caption(team, play, kind, caption);
        if (caption[0] && caption_font) {
            // The caption's strip and the key label lie in the rectangle's own space. The
            // caption's font follows the window's size while a rectangle in pixels does
            // not, so a strip lower than the caption grows to its height, above the box's
            // outline. A name too long for the box ends in "..." inside it, clear of the
            // key digit on both sides (the text stays centred on the box).
            RECT strip = In_Pixels(RECT{rect->left, rect->bottom - 13, rect->right, rect->bottom}, enlarge);
            TEXT_METRICS metrics{};
            Get_Text_Metrics(dc, &metrics);
            if (strip.bottom - strip.top < metrics.height) {
                strip.bottom = px.bottom - 1;
                strip.top = strip.bottom - metrics.height;
            }
            if (team >= 0 && Is_Human_Team(team)) {
                char key[8];
                std::snprintf(key, sizeof key, "%d", (play + 1) % 10);
                RECT label = Draw_Key_Label_In_Pixels(
                    dc, In_Pixels(RECT{rect->right - 9, rect->bottom - 10, rect->right - 1, rect->bottom - 2}, enlarge),
                    key);
                int inset = px.right - label.left + 1;
                strip.left += inset;
                strip.right -= inset;
            }
            Set_Text_Colour(dc, CAPTION[kind]);
            Draw_Text(dc, caption, -1, &strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
    }
    Restore_DC(dc, level);
    if (caption_font) {
        Select_Font(dc, previous_font);
        Release_App_Font(caption_font);
    }
    Log_Debug(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR, "Draw_Play_Diagram(,,%d,%2d,%d,%d,%d) took %6d.%03dms", team, play,
              font, kind, highlighted, 0, 0);
}
