// The player card window: its painting (background by position, photo, header, the
// information block, the ratings note, the evaluation and the statistics table), its hot
// areas, its buttons and their actions, and stepping through the players of its list.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/player_card.h"
#include "dialogs/player_card_texts.h"
#include "dialogs/roster_room.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/trading_rules.h"
#include "import/downloaded_images.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/player_evaluation.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "players/fantasy_draft.h"
#include "players/injuries.h"
#include "players/salaries.h"
#include "shell/app_cursors.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/listview.h"

namespace {
constexpr int PREVIOUS_BUTTON = 1090, NEXT_BUTTON = 1088, RELEASE_BUTTON = 1044, ACTION_BUTTON = 1216;
constexpr int HELP_BUTTON = 9, DONE_BUTTON = 1;
constexpr int CARD_WIDTH = 588, CARD_HEIGHT = 419;
constexpr int TRADES_DIALOG = 111, CHANGE_POSITION_DIALOG = 137, EDIT_PLAYER_DIALOG = 150;
constexpr int BUTTON_FONT = 2, HEADER_FONT = 10, BLOCK_FONT = 4, NOTE_FONT = 1, EVALUATION_FONT = 2;
// Five edges bound the four columns of the information block: column c runs from edge c to edge c
// + 1. They are in card units, which Draw_Card_Text enlarges to window pixels.
constexpr int INFO_EDGES[5] = {145, 255, 486, 554, 580};

// The places and sizes here are provisional, since Layout_Player_Card_Buttons moves all six
// buttons by identifier. A button added here also needs an entry there, or it stays where this
// table puts it.
const DIALOG_ITEM CARD_ITEMS[] = {
    {PREVIOUS_BUTTON, CONTROL_PUSH_BUTTON, "<< Previous Player", 0, 300, 60, 14, 0},
    {NEXT_BUTTON, CONTROL_PUSH_BUTTON, "Next Player >>", 60, 300, 60, 14, 0},
    {RELEASE_BUTTON, CONTROL_PUSH_BUTTON, "&Release", 120, 300, 60, 14, 0},
    {ACTION_BUTTON, CONTROL_PUSH_BUTTON, "&Go Get", 180, 300, 60, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 240, 300, 40, 14, 0},
    {DONE_BUTTON, CONTROL_DEFAULT_BUTTON, "&Done", 280, 300, 40, 14, 0},
};

// Set from the opening parameter in WM_INITDIALOG and cleared in WM_DESTROY. Null means the card
// was opened without a list, and Step then walks the team's slots instead.
LISTVIEW* owner_list = nullptr;
// Held from WM_INITDIALOG to WM_DESTROY, because the buttons go on drawing with the font they were
// given by WM_SETFONT.
FONT_HANDLE button_font = nullptr;

// The player shown is kept in two user preferences, not in the window. Painting, clicks and button
// actions read them afresh, so changing the player means writing both and then refreshing the
// buttons and the picture.
TNUM Card_Team() { return (TNUM)Get_User_Preference(PREFERENCE_CARD_TEAM); }
INDEX Card_Slot() { return (INDEX)Get_User_Preference(PREFERENCE_CARD_SLOT); }

// Converts card units to window pixels. Every fixed position in this file is in card units and has
// to be enlarged once, and only once, before it reaches a drawing call that takes pixels.
RECT Enlarged(int left, int top, int right, int bottom) {
    RECT r{left, top, right, bottom};
    Enlarge_Rectangle(&r);
    return r;
}

// Draws at the font the caller has selected. The rectangle is in card units, but drop is added
// after the enlargement and so counts in window pixels, as Baseline_Drop measures it. DT_NOPREFIX
// keeps an "&" in a text from turning into an underline.
void Draw_Card_Text(DC_HANDLE dc, const char* text, RECT r, unsigned format, COLORREF colour, int drop = 0) {
    if (!text[0])
        return;
    Enlarge_Rectangle(&r);
    r.top += drop;
    r.bottom += drop;
    Set_Text_Colour(dc, colour);
    Draw_Text(dc, text, -1, &r, format | DT_NOPREFIX);
}

// Whether the text fits the card rectangle at the selected font, with a little room left
// before the next column.
bool Fits_Card_Cell(DC_HANDLE dc, const char* text, RECT r) {
    // The margin of 3 is taken off before enlarging, so it grows with the card.
    r.right -= 3;
    Enlarge_Rectangle(&r);
    SIZE size{};
    // An empty text, or one that cannot be measured, counts as fitting, so the caller stays with
    // the block font.
    return !text[0] || !Get_Text_Extent(dc, text, -1, &size) || size.cx <= r.right - r.left;
}

// Pixels a text in the narrow font moves down so that it stands on the same baseline as
// one in the block font drawn from the same top.
int Baseline_Drop(DC_HANDLE dc, FONT_HANDLE block, FONT_HANDLE narrow) {
    // Text drawn from the same top has its baseline one ascent lower, so the difference of the
    // ascents is the shift: 14 against 11 gives 3 pixels. The result is 0 when the narrow font is
    // the taller one or a measurement fails, and the font selected before is put back.
    TEXT_METRICS block_metrics{}, narrow_metrics{};
    FONT_HANDLE previous = Select_Font(dc, block);
    bool measured = Get_Text_Metrics(dc, &block_metrics);
    Select_Font(dc, narrow);
    // The call stands before "&& measured" so that it runs even when the first measurement failed.
    measured = Get_Text_Metrics(dc, &narrow_metrics) && measured;
    Select_Font(dc, previous);
    return measured ? std::max(0, block_metrics.ascent - narrow_metrics.ascent) : 0;
}

const char* Background_For(int position) {
    // The tests go from the special case to the general one, and a position that passes none of
    // them gets the last picture. The range test relies on the position codes from POS_RB to
    // POS_WR being consecutive.
    if (position == POS_QB)
        return "dialogs/scouting/scouting-qb.jpg";
    if (position >= POS_RB && position <= POS_WR)
        return "dialogs/scouting/scouting-skill.jpg";
    if (Get_Position_Category(position) == 2)
        return "dialogs/scouting/scouting-defense.jpg";
    return "dialogs/scouting/scouting-ol.jpg";
}

// Whether an image file reads: it is loaded into the general cache, where its drawing
// finds it. The logo is drawn on a white box that must not go up for a file that fails.
bool Image_Reads(DC_HANDLE dc, const char* file) {
    // Without a cache entry the file counts as unreadable, and the photo search moves on to its
    // next source.
    IMAGE_CACHE_ENTRY* entry = Find_Cache_Entry(IMAGE_CACHE, IMAGE_CACHE_SIZE, file);
    return entry && Load_File_Into_Bitmap_Cache(dc, file, entry);
}

// The first photo source that draws, into the box (17,34)-(123,194).
void Draw_Player_Photo(DC_HANDLE dc, TNUM team, INDEX slot) {
    // A file that is there but does not read (cut short, not an image) gives way to the
    // next source, as one that is missing does.
    CARD_PHOTO sources[CARD_PHOTO_SOURCES];
    // The sources come in order of preference and the first that draws ends the search. When none
    // does, the box stays empty and the background shows there.
    int count = List_Player_Photos(team, slot, sources);
    for (int i = 0; i < count; ++i) {
        const CARD_PHOTO& photo = sources[i];
        if (photo.kind == CARD_PHOTO_OWN) {
            RECT r = Enlarged(17, 34, 123, 194);
            if (Draw_Cached_Image(photo.file, dc, r.left, r.top, r.right - r.left, r.bottom - r.top))
                return;
        } else if (photo.kind == CARD_PHOTO_LOGO) {
            // Tested before the white box is filled, because once the box is painted a later
            // source would be drawn on top of it.
            if (!Image_Reads(dc, photo.file))
                continue;
            RECT box = Enlarged(30, 50, 110, 151);
            Fill_Solid_Rect(&box, dc, RGB(255, 255, 255));
            Draw_Rectangle_Outline(&box, dc, RGB(0, 0, 0));
            Draw_Centered_Cached_Image(dc, photo.file, 70, 100);
            return;
        } else if (photo.kind == CARD_PHOTO_STOCK) {
            // The result is the height drawn, in card units, so the frame can close around the
            // picture: 120 gives a frame from 34 to 154. Zero or less means nothing was drawn, and
            // the loop goes on.
            int drawn = Draw_Cached_Image_Fit(dc, photo.file, 17, 34, 106, 160, 0);
            if (drawn > 0) {
                RECT frame = Enlarged(17, 34, 123, 34 + drawn);
                Draw_Rectangle_Outline(&frame, dc, RGB(0, 0, 0));
                return;
            }
        }
    }
}

// 1 when the downloaded photo was drawn.
int Draw_Downloaded_Photo(DC_HANDLE dc, TNUM team, INDEX slot) {
    // The photo stands where the first information column normally begins (145), so
    // Paint_Player_Card uses the result to move that column right.
    char file[DOWNLOADED_PATH_SIZE];
    if (!Get_Downloaded_Photo_Path(team, slot, file))
        return 0;
    int drawn = Draw_Cached_Image_Fit(dc, file, 145, 34, 50, 90, 1);
    if (drawn <= 0)
        return 0;
    RECT frame = Enlarged(145, 34, 195, 34 + drawn);
    Draw_Rectangle_Outline(&frame, dc, RGB(0, 0, 0));
    return 1;
}

void Draw_Player_Evaluation(DC_HANDLE dc, TNUM team, INDEX slot) {
    // Hall of fame players get no evaluation, so the area is left as it is.
    if (team == HALL_OF_FAME_TEAM)
        return;
    char text[TEXT_BUFFER_SIZE];
    Get_Player_Evaluation_Text(team, slot, text);
    // The font has to be selected before Fit_Player_Evaluation, which measures with it and may
    // shorten the text in place. The same font must then draw the text, or the fit no longer
    // holds.
    if (FONT_HANDLE font = Get_App_Font(EVALUATION_FONT)) {
        Select_Font(dc, font);
        Fit_Player_Evaluation(dc, text);
        Draw_Card_Text(dc, text, RECT{145, 144, 443, 199}, DT_WORDBREAK, Get_Card_Plain_Colour());
        Release_App_Font(font);
    }
}

// With Dark Text off the greys and accents are light texts on light panels (the art is
// toned for Dark Text, the built-in league's setting): a translucent dark wash under those
// groups gives them a dark ground while the art still shows through. The statistics rows
// are washed one by one, so the black rows of "ice" and "fire" keep their light ground.
// The header and the information block, mid-toned for both palettes, take a faint wash
// that lifts the yellow a little past 3:1.
constexpr int CARD_WASH_ALPHA = 160, CARD_FAINT_WASH_ALPHA = 40;

// With Dark Text on, the olive college rows of "ice" and "fire" stand on the mid-toned
// statistics panel that the black rows beside them need: a light wash under those rows only.
constexpr int CARD_LIGHT_WASH_ALPHA = 190;

// Blends one colour evenly over a rectangle given in card units. The mask has one byte per window
// pixel, all set to alpha, so alpha must lie within 0 to 255.
void Wash_Card_Rect(DC_HANDLE dc, int left, int top, int right, int bottom, int alpha = CARD_WASH_ALPHA,
                    COLORREF colour = RGB(0, 0, 0)) {
    RECT r = Enlarged(left, top, right, bottom);
    int width = r.right - r.left, height = r.bottom - r.top;
    // An empty or inverted rectangle stops here, because a negative size converted to size_t would
    // ask for an enormous mask.
    if (width <= 0 || height <= 0)
        return;
    std::vector<uint8_t> mask((size_t)width * height, (uint8_t)alpha);
    Blend_Colour_Through_Mask(dc, r.left, r.top, width, height, mask.data(), width, colour);
}

// Blends over what is already painted, so it has to run after the background and before the photos
// and texts, which would otherwise be tinted too.
void Wash_Text_Grounds(DC_HANDLE dc, TNUM team, INDEX slot) {
    if (Get_User_Preference(PREFERENCE_DARK_TEXT)) {
        if (!Is_Ice_Or_Fire_Skin())
            return;
        CARD_STAT_LAYOUT layout;
        // The page is worked out just as in Draw_Player_Card_Stats: zero starts at the first line,
        // anything else at line CARD_STAT_ROWS. If the two differed, the washes would lie under
        // the wrong rows.
        Get_Card_Stat_Layout(team, slot, Get_User_Preference(PREFERENCE_CARD_STAT_PAGE) ? CARD_STAT_ROWS : 0, &layout);
        for (int i = 0; i < layout.row_count; ++i) {
            int y = CARD_STAT_FIRST_ROW_Y + CARD_STAT_ROW_STEP * i;
            // A row is recognised by its text colour, so this test depends on
            // Get_Card_Stat_Row_Color returning exactly the accent colour for the rows meant.
            if (Get_Card_Stat_Row_Color(team, slot, layout.rows[i]) == Get_Card_Accent_B_Colour())
                Wash_Card_Rect(dc, 0, y, CARD_WIDTH, y + CARD_STAT_ROW_STEP, CARD_LIGHT_WASH_ALPHA,
                               RGB(255, 255, 255));
        }
        return;
    }
    // This wash, the next two and the one under the page hint share edges but do not overlap,
    // because pixels washed twice would come out darker.
    Wash_Card_Rect(dc, 0, 0, CARD_WIDTH, 31, CARD_FAINT_WASH_ALPHA);     // header
    Wash_Card_Rect(dc, 130, 31, 476, 183, CARD_FAINT_WASH_ALPHA);        // information block
    Wash_Card_Rect(dc, 476, 31, CARD_WIDTH, 199);   // key ratings and the ratings note
    CARD_STAT_LAYOUT layout;
    Get_Card_Stat_Layout(team, slot, Get_User_Preference(PREFERENCE_CARD_STAT_PAGE) ? CARD_STAT_ROWS : 0, &layout);
    if (layout.hint)
        Wash_Card_Rect(dc, 130, 183, 476, 199);
    for (int i = 0; i < layout.row_count; ++i) {
        int y = CARD_STAT_FIRST_ROW_Y + CARD_STAT_ROW_STEP * i;
        // Rows in black text are left out, as a dark wash would take away their contrast.
        if (Get_Card_Stat_Row_Color(team, slot, layout.rows[i]) != RGB(0, 0, 0))
            Wash_Card_Rect(dc, 0, y, CARD_WIDTH, y + CARD_STAT_ROW_STEP);
    }
    // The career row has its own place in the layout, and on this path it is washed whatever the
    // season rows were.
    Wash_Card_Rect(dc, 0, layout.career_y, CARD_WIDTH, layout.career_y + CARD_STAT_ROW_STEP);
}

}  // namespace

// Paints from back to front and takes the player from the preferences, so a repaint after Move_To
// shows the new player. Each group fetches and releases its own font, and a font that cannot be
// had leaves out only its group.
void Paint_Player_Card(WINDOW_HANDLE window, DC_HANDLE dc) {
    TNUM team = Card_Team();
    INDEX slot = Card_Slot();
    Set_Background_Mode(dc, TRANSPARENT);
    bool ice_or_fire = Is_Ice_Or_Fire_Skin();
    // 1. Background by position.
    char background[SKIN_PATH_SIZE];
    // Copied into a local buffer because Get_Skin_File_Path replaces the name in place with the
    // path to load.
    safe_strncpy(background, Background_For(Get_Player_Vital_Stat(team, slot, VITAL_POSITION)), (int)sizeof background);
    if (Get_Skin_File_Path(background, (int)sizeof background))
        Draw_Window_Background(window, dc, background);
    Wash_Text_Grounds(dc, team, slot);
    // 2, 3. Photos.
    Draw_Player_Photo(dc, team, slot);
    bool downloaded = Draw_Downloaded_Photo(dc, team, slot) != 0;
    // 4. Header.
    int top = ice_or_fire ? 3 : 5;
    char text[CARD_TEXT_SIZE];
    if (FONT_HANDLE font = Get_App_Font(HEADER_FONT)) {
        Select_Font(dc, font);
        Get_Player_Card_Name(team, slot, text);
        Draw_Card_Text(dc, text, RECT{7, top, 218, 31}, DT_LEFT | DT_SINGLELINE, Get_Card_Plain_Colour());
        COLORREF colour;
        Get_Player_Card_Team_Text(team, slot, text, &colour);
        bool fantasy = Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1;
        // Both rectangles have their middle at 293.5, so the text keeps its centre. During a
        // fantasy draft it gets 271 units of width instead of 211.
        Draw_Card_Text(dc, text, fantasy ? RECT{158, top, 429, 31} : RECT{188, top, 399, 31},
                       DT_CENTER | DT_SINGLELINE, colour);
        // Emptied first, because the buffer still holds the team text, which would be drawn a
        // second time if the player had no record.
        text[0] = '\0';
        if (PLAYER_STRUCTURE* p = Get_Player_Record(team, slot))
            Get_Depth_Slot_Name(p->expanded_position, text);
        Draw_Card_Text(dc, text, RECT{399, top, 577, 31}, DT_RIGHT | DT_SINGLELINE,
                       ice_or_fire ? RGB(255, 255, 255) : Get_Card_Plain_Colour());
        Release_App_Font(font);
    }
    // 5. The information block.
    if (FONT_HANDLE font = Get_App_Font(BLOCK_FONT)) {
        // May be null. In that case narrow_names stays false, the drop is 0, and each text is
        // drawn in the block font.
        FONT_HANDLE narrow_font = Get_App_Font(EVALUATION_FONT);
        Select_Font(dc, font);
        int edges[5];
        std::copy(INFO_EDGES, INFO_EDGES + 5, edges);
        // Makes room for the downloaded photo. Column 0 moves right by 70 and keeps its width of
        // 110, while column 1 shrinks from 231 to 161 because its right edge stays at 486.
        if (downloaded) {
            edges[0] = 215;
            edges[1] = 325;
        }
        // The key ratings' names (column 2 from row 2) share one font: the smaller one for
        // all of them once any is too wide for the block's font, so "Pass Blocking" is not
        // the one row set smaller between "Run Blocking" and "Discipline".
        bool narrow_names = false;
        // Runs before anything of the block is drawn, with the block font selected, since the
        // decision holds for all rating names together. It stops at the first name that is too
        // wide.
        for (int row = 2; row < CARD_INFO_ROWS && narrow_font && !narrow_names; ++row) {
            Get_Player_Card_Text(2, row, team, slot, text);
            narrow_names = !Fits_Card_Cell(dc, text, RECT{edges[2], 0, edges[3], 18});
        }
        int drop = narrow_font ? Baseline_Drop(dc, font, narrow_font) : 0;
        bool out = Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT) > 0;
        int up = ice_or_fire ? 6 : 5;
        int right = Is_Fire_Skin() ? 2 : ice_or_fire ? -6 : 0;
        for (int column = 0; column < CARD_INFO_COLUMNS; ++column)
            for (int row = 0; row < CARD_INFO_ROWS; ++row) {
                Get_Player_Card_Text(column, row, team, slot, text);
                // Rows are 13 apart but cells are 18 high, so neighbouring cells overlap. That
                // does no harm, as the text is drawn from the top with a transparent background.
                // Row 3 covers 73 to 91.
                int y = 34 + 13 * row, dx = 0;
                // For a player who is out, column 1 from row 4 on moves down 5, so rows 3 and 4
                // stand 18 apart instead of 13.
                if (column == 1 && out && row >= 4)
                    y += 5;
                // The right-hand columns move up through row 6, and any later row keeps its place.
                // With up at 5, row 6 starts at 107 and row 7 at 125, a gap of 18 that sets the
                // rows below apart.
                if (column >= 2 && row <= 6) {
                    y -= up;
                    dx = right;
                }
                // The two right-hand columns change colours at row 2. Above it column 2 is plain
                // and column 3 has the heading colour; from there on the names are grey and their
                // values plain.
                COLORREF colour = column < 2                ? Get_Card_Heading_Colour()
                                  : column == 2 && row < 2 ? Get_Card_Plain_Colour()
                                  : column == 2            ? Get_Card_Grey_Colour()
                                  : row < 2                ? Get_Card_Heading_Colour()
                                                           : Get_Card_Plain_Colour();
                RECT cell{edges[column] + dx, y, edges[column + 1] + dx, y + 18};
                // The longest draft lines and colleges ("Drafted by ARZ (2013)") and rating
                // names ("Punt Accuracy") are wider than their narrow columns at the block's
                // font: they take the smaller font rather than run into the next column.
                bool narrow = column == 2 && row >= 2 ? narrow_names
                                                      : (column == 0 || column == 2) && narrow_font &&
                                                            !Fits_Card_Cell(dc, text, cell);
                if (narrow) {
                    Select_Font(dc, narrow_font);
                    // A rating name may use the free left part of the centred value's column.
                    if (column == 2)
                        cell.right += 4;
                }
                // The smaller font stands on the line of the block's font, level with the
                // value beside it.
                Draw_Card_Text(dc, text, cell, (column == 3 ? DT_CENTER : DT_LEFT) | DT_SINGLELINE, colour,
                               narrow ? drop : 0);
                // The block font has to be back before the next cell, because Fits_Card_Cell
                // measures at whatever font is selected.
                if (narrow)
                    Select_Font(dc, font);
            }
        if (narrow_font)
            Release_App_Font(narrow_font);
        Release_App_Font(font);
    }
    // 6. The ratings note.
    if (Get_Player_Card_Note(team, slot, text))
        if (FONT_HANDLE font = Get_App_Font(NOTE_FONT)) {
            Select_Font(dc, font);
            // A little wider than the ratings columns, so the first line is not cut at its ends.
            Draw_Card_Text(dc, "Average NFL Starter = 70", RECT{480, 154, 588, 168}, DT_CENTER | DT_SINGLELINE,
                           Get_Card_Accent_B_Colour());
            // Drawn without DT_SINGLELINE, so line breaks within the note start new lines.
            Draw_Card_Text(dc, text, RECT{480, 168, 588, 200}, DT_CENTER, Get_Card_Accent_A_Colour());
            Release_App_Font(font);
        }
    // 7, 8. Evaluation and statistics.
    Draw_Player_Evaluation(dc, team, slot);
    Draw_Player_Card_Stats(dc, team, slot);
}

namespace {

// Takes window pixels for the point and card units for the rectangle. The right and bottom edges
// are outside, so areas that share an edge cannot both claim a point.
bool In_Card_Rect(int x, int y, int left, int top, int right, int bottom) {
    RECT r = Enlarged(left, top, right, bottom);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// In commissioner mode the position can be clicked for any team. Otherwise the team must be active
// and under human control, and the league must not be set to run wholly by computer.
bool Position_Label_Active(TNUM team) {
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE))
        return true;
    return Is_Active_Team(team) && Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN &&
           !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
}

void Refresh(WINDOW_HANDLE window) { Redraw_Whole_Window(window); }

// The name's link: the site's address as it is, a local page by its full path.
void Open_Player_Page(WINDOW_HANDLE window, TNUM team, INDEX slot) {
    char link[CARD_LINK_SIZE];
    // Only tier 1 is a web address. The other tiers give a path inside the game's folders, which
    // has to be resolved first.
    if (Get_Player_Card_Link(team, slot, link) == 1) {
        Launch_URL(window, link);
        return;
    }
    std::string path = Resolve_Game_Path(link);
    char folder[1024];
    // A relative path is joined to the working directory. If that directory cannot be read, the
    // path is passed on as it is.
    if (!path.empty() && path[0] != '/' && getcwd(folder, sizeof folder))
        path = std::string(folder) + "/" + path;
    Launch_URL(window, path.c_str());
}

// Mouse moves and clicks share one hit test, so the pointer changes exactly where a click does
// something. The areas are tried in order and the first match wins.
void Handle_Player_Card_Click(WINDOW_HANDLE window, bool click, int x, int y) {
    TNUM team = Card_Team();
    INDEX slot = Card_Slot();
    int area = 0;
    if (Position_Label_Active(team) && In_Card_Rect(x, y, 393, 0, 559, 26))
        area = 1;
    else if (In_Card_Rect(x, y, 0, 0, 200, 26))
        area = 2;
    else if (Count_Player_Card_Season_Lines(team, slot) > CARD_STAT_ROWS && In_Card_Rect(x, y, 0, 199, 588, 419))
        area = 3;
    // A move ends here: it sets the pointer and the hover code, and resets both to 0 outside the
    // areas.
    if (!click) {
        Set_Mouse_Cursor(area ? 1 : 0);
        Set_User_Preference(PREFERENCE_HOVER_CODE, area ? 1 : 0);
        return;
    }
    switch (area) {
    case 1:
        Do_Dialog(window, CHANGE_POSITION_DIALOG, 0);
        Refresh(window);
        break;
    case 2:
        Open_Player_Page(window, team, slot);
        break;
    case 3:
        // Switches between the two pages. Readers in this file only ask whether the value is zero.
        Set_User_Preference(PREFERENCE_CARD_STAT_PAGE, Get_User_Preference(PREFERENCE_CARD_STAT_PAGE) ? 0 : CARD_STAT_ROWS);
        Refresh(window);
        break;
    }
}

void Layout_Player_Card_Buttons(WINDOW_HANDLE window) {
    RECT client;
    Get_Client_Rect(window, &client);
    int width = client.right, height = client.bottom;
    // The buttons take the bottom 24th of the client area: at a height of 480 they start at 460
    // and are 20 high.
    int top = Round_Mul_Div(height, 23, 24);
    static const int IDS[6] = {PREVIOUS_BUTTON, NEXT_BUTTON, RELEASE_BUTTON, ACTION_BUTTON, HELP_BUTTON, DONE_BUTTON};
    // Button edges in thousandths of the width. At a width of 800 they fall at 0, 160, 300, 460,
    // 600, 700 and 800. Neighbours compute their common edge from the same entry, so rounding
    // leaves no gap between them.
    static const int EDGES[7] = {0, 200, 375, 575, 750, 875, 1000};
    for (int i = 0; i < 6; ++i) {
        int left = Round_Mul_Div(width, EDGES[i], 1000), right = Round_Mul_Div(width, EDGES[i + 1], 1000);
        Move_Window(Get_Dlg_Item(window, IDS[i]), left, top, right - left, height - top, true);
    }
}

// Unlike the header, which shortens long names, the title takes the full name. The three texts
// start empty, so one that cannot be found is simply left out.
void Set_Player_Card_Title(WINDOW_HANDLE window) {
    TNUM team = Card_Team();
    INDEX slot = Card_Slot();
    char name[CARD_TEXT_SIZE] = "", club[CARD_TEXT_SIZE] = "", position[CARD_TEXT_SIZE] = "";
    if (Is_Valid_Player(team, slot))
        Get_Player_Full_Name(team, slot, name);
    COLORREF colour;
    Get_Player_Card_Team_Text(team, slot, club, &colour);
    if (PLAYER_STRUCTURE* p = Get_Player_Record(team, slot))
        Get_Depth_Slot_Name(p->expanded_position, position);
    // The header line's three texts, the name in full; the empty ones are left out.
    char title[3 * CARD_TEXT_SIZE + 8] = "";
    for (const char* part : {name, club, position}) {
        if (!part[0])
            continue;
        if (title[0])
            std::strncat(title, " - ", sizeof title - std::strlen(title) - 1);
        std::strncat(title, part, sizeof title - std::strlen(title) - 1);
    }
    Set_Window_Text(window, title);
}

// Brings the title, the action's label and the enabled states in line with the current player. It
// has to be called after the card preferences change, since it reads the player from them.
void Set_Player_Card_Buttons(WINDOW_HANDLE window) {
    Set_Player_Card_Title(window);
    CARD_BUTTONS b = Get_Player_Card_Buttons(Card_Team(), Card_Slot());
    Set_Dlg_Item_Text(window, ACTION_BUTTON, b.action);
    Enable_Window(Get_Dlg_Item(window, ACTION_BUTTON), b.action_enabled);
    Enable_Window(Get_Dlg_Item(window, RELEASE_BUTTON), b.release_enabled);
    Layout_Player_Card_Buttons(window);
}

// The preferences are written first, because both the buttons and the repaint read the player from
// there.
void Move_To(WINDOW_HANDLE window, int team, int slot) {
    Set_User_Preference(PREFERENCE_CARD_TEAM, team);
    Set_User_Preference(PREFERENCE_CARD_SLOT, slot);
    Set_Player_Card_Buttons(window);
    Refresh(window);
}

void Step(WINDOW_HANDLE window, int direction) {
    // The page goes back to the first, as the next player may have too few season lines for a
    // second one.
    Set_User_Preference(PREFERENCE_CARD_STAT_PAGE, 0);
    int team = Card_Team(), slot = Card_Slot();
    if (owner_list) {
        WINDOW_HANDLE control = owner_list->control;
        int rows = control ? (int)Send_Message(control, LVM_GETITEMCOUNT, 0, 0) : 0;
        if (rows <= 0)
            return;
        LIST_VIEW_FIND find{};
        find.flags = LVFI_PARAM;
        // Each list row carries its player as team * 100 + slot, so team 3, slot 27 is 327. The
        // division and remainder below undo this, which requires slots below 100.
        find.param = team * 100 + slot;
        // A start of -1 searches from the top of the list. The row is looked up at each step, not
        // remembered, so the list may have been sorted or refilled since.
        int row = (int)Send_Message(control, LVM_FINDITEM, (WPARAM)-1, (LPARAM)&find);
        if (row < 0)
            return;
        // Wraps at both ends. With 10 rows, Previous from row 0 gives (0 + 9) % 10 = 9 and Next
        // from row 9 gives 0. Adding rows - 1 instead of subtracting 1 keeps the remainder from
        // going negative.
        row = (row + (direction > 0 ? 1 : rows - 1)) % rows;
        LIST_VIEW_ITEM item{};
        item.mask = LVIF_PARAM;
        item.item = row;
        Send_Message(control, LVM_GETITEM, 0, (LPARAM)&item);
        Move_To(window, (int)item.param / 100, (int)item.param % 100);
        return;
    }
    if (Step_Card_Player(direction, &team, &slot))
        Move_To(window, team, slot);
}

// The text is used as the format and must hold exactly one %d. The week is fixed here and not
// taken from Is_Trading_Allowed, so the two have to be kept in step.
void Refuse_Outside_Window(const char* text) {
    char message[128];
    std::snprintf(message, sizeof message, text, 12);
    Message_Box(message, "Trading Deadline", MB_OK);
}

// Handles both a free agent's signing and a new contract for the user's own player. The refusals
// come before the contract figures are touched, so leaving early needs no restoring.
void Negotiate(WINDOW_HANDLE window, TNUM team, INDEX slot) {
    bool free_agent = team == FREE_AGENT_TEAM;
    if (free_agent && !Is_Trading_Allowed()) {
        Refuse_Outside_Window("Free agent signings are not allowed after week %d of the season.");
        return;
    }
    int user_team = Get_Selected_Team();
    // A full roster refuses the free agent before any money changes hands.
    if (free_agent && Get_Number_Of_Players((TNUM)user_team) >= PLAYERS_PER_TEAM) {
        Warn_Team_Full(team, slot);
        return;
    }
    // Computing the demand and the offer window work on the player's own contract figures, so the
    // old ones are kept here for every way out that ends without a deal.
    int saved[4] = {Get_Player_Vital_Stat(team, slot, VITAL_SALARY),
                    Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT),
                    Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH),
                    Get_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS)};
    // Writes to the team and slot the card started with, so it may only be called while the player
    // is still there, that is, before he has been added to another team.
    auto restore = [&] {
        Set_Player_Vital_Stat(team, slot, VITAL_SALARY, saved[0]);
        Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT, saved[1]);
        Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH, saved[2]);
        Set_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS, saved[3]);
    };
    Compute_Contract_Demand(team, slot, 0);
    int result = Open_Contract_Offer(window, team, slot);
    if (result == CONTRACT_TO_TRADING_BLOCK) {
        // The user would rather trade for him: the card closes and the Trading Block opens.
        restore();
        End_Dialog(window, 1);
        Open_Trading_Block_Later();
        return;
    }
    // A holdout is kept as an injury, so clearing the injury ends it. A result of 0 leaves him
    // holding out.
    if (result != 0 && Is_Holding_Out(team, slot))
        Clear_Player_Injury(team, slot);
    if (free_agent && result == 1) {
        int new_slot = Add_Player_To_Team(user_team, team, slot);
        // Either value means he got no place on the roster. He is still a free agent then, so he
        // gets his old figures back.
        if (new_slot == 255 || new_slot < 0) {
            Warn_Team_Full(team, slot);
            restore();
        } else {
            if (user_team != FREE_AGENT_TEAM)
                Get_Or_Create_Season_Line((TNUM)user_team, (INDEX)new_slot, Get_Current_Year(), (TNUM)user_team);
            // The card follows him to his new team.
            Set_User_Preference(PREFERENCE_CARD_TEAM, user_team);
            // Both preferences have to be set before the buttons are refreshed: he now belongs to
            // the user's team, so the label and the Release state may differ.
            Set_User_Preference(PREFERENCE_CARD_SLOT, new_slot);
            Set_Player_Card_Buttons(window);
        }
    } else if (result == 0) {
        restore();
    }
    Refresh(window);
}

// The order of the tests decides what the button does: commissioner mode first, then a fantasy
// draft, then another team's player. What remains is a free agent or the user's own player, who
// goes to Negotiate. The label from Get_Player_Card_Buttons has to follow the same order.
void Take_Action(WINDOW_HANDLE window) {
    TNUM team = Card_Team();
    INDEX slot = Card_Slot();
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE)) {
        // A nonzero result keeps the card open and repaints it with the edited player; zero closes
        // the card as well.
        if (Do_Dialog(window, EDIT_PLAYER_DIALOG, 0))
            Refresh(window);
        else
            End_Dialog(window, 1);
        return;
    }
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1) {
        // The pick goes to the team on the clock, which need not be the selected team.
        Record_Fantasy_Draft_Pick(team, slot, Get_Fantasy_Draft_Team_On_Clock());
        End_Dialog(window, 1);
        return;
    }
    bool own = team == Get_Selected_Team();
    if (!own && team != FREE_AGENT_TEAM) {
        if (!Is_Trading_Allowed()) {
            Refuse_Outside_Window("No trades are allowed after week %d of the season.");
            return;
        }
        // The offer is filled with this player before the card closes, so it is ready when the
        // trade window comes up.
        Seed_Trade_Offer(team, slot);
        End_Dialog(window, 1);
        Set_User_Preference(PREFERENCE_TRADE_PARTNER, NO_TEAM);
        // A card opened from the list of this name only closes and leaves the user there. From
        // anywhere else the trades dialog is opened.
        if (!owner_list || std::strcmp(owner_list->name, "LVD_Trade_Other") != 0)
            Do_Dialog(nullptr, TRADES_DIALOG, 0);
        return;
    }
    Negotiate(window, team, slot);
}
}  // namespace

// Changes text in place and measures with the font selected in dc, so the caller must select the
// drawing font first.
bool Fit_Player_Evaluation(DC_HANDLE dc, char* text) {
    RECT area{145, 144, 443, 199};
    Enlarge_Rectangle(&area);
    auto fits = [&] {
        // The width is fixed and the height starts at zero. DT_CALCRECT then draws nothing and
        // only moves the bottom to where the wrapped text ends.
        RECT measured{area.left, area.top, area.right, area.top};
        Draw_Text(dc, text, -1, &measured, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
        return measured.bottom - measured.top <= area.bottom - area.top;
    };
    if (fits())
        return true;
    // Words come off the end, with "..." after the last kept, until the rest fits.
    std::string kept = text;
    // "Strong arm, quick feet" becomes "Strong arm, quick...", then "Strong arm...", then
    // "Strong...". Each pass removes at least one character, so the loop ends, at worst with "..."
    // alone.
    while (!kept.empty()) {
        size_t cut = kept.find_last_of(' ');
        kept.resize(cut == std::string::npos ? 0 : cut);
        // Takes off blanks, commas and points, so that the dots follow a word directly.
        while (!kept.empty() && (kept.back() == ' ' || kept.back() == ',' || kept.back() == '.'))
            kept.pop_back();
        // The dots go only into text. The kept part stays without them, so the next pass cuts at a
        // real word.
        std::snprintf(text, TEXT_BUFFER_SIZE, "%s...", kept.c_str());
        if (fits())
            break;
    }
    return false;
}

void Draw_Player_Card_Stats(DC_HANDLE dc, TNUM nTeam, INDEX nSlot) {
    int kind = Get_Card_Stat_Kind(nTeam, nSlot);
    // Any nonzero preference means the second page, which starts at line CARD_STAT_ROWS.
    int page = Get_User_Preference(PREFERENCE_CARD_STAT_PAGE) ? CARD_STAT_ROWS : 0;
    CARD_STAT_LAYOUT layout;
    Get_Card_Stat_Layout(nTeam, nSlot, page, &layout);
    Set_Background_Mode(dc, TRANSPARENT);
    if (layout.hint)
        if (FONT_HANDLE font = Get_App_Font(NOTE_FONT)) {
            Select_Font(dc, font);
            Draw_Card_Text(dc, layout.hint == 2 ? "Click stats (below) to see page 2" : "Click stats (below) to see page 1",
                           RECT{7, 184, 581, 198}, DT_CENTER | DT_SINGLELINE, Get_Card_Grey_Colour());
            Release_App_Font(font);
        }
    FONT_HANDLE font = Get_App_Font(EVALUATION_FONT);
    if (!font)
        return;
    Select_Font(dc, font);
    int columns = Get_Card_Stat_Column_Count(kind);
    char text[CARD_TEXT_SIZE];
    // Column 0 is centred in the season lines but left-aligned in the headings. Column 1 is
    // centred in both, and the others are right-aligned so that their figures line up.
    auto format_of = [](int column, bool line_row) -> unsigned {
        if (column == 0)
            return line_row ? DT_CENTER : DT_LEFT;
        return column == 1 ? DT_CENTER : DT_RIGHT;
    };
    COLORREF heading_colour = Is_Ice_Or_Fire_Skin() ? RGB(255, 255, 255) : Get_Card_Column_Heading_Colour();
    for (int c = 0; c < columns; ++c) {
        Get_Card_Stat_Heading(kind, c, text);
        // A column ends where the next begins, so Get_Card_Stat_Column_X is also asked for the
        // column after the last and must give the table's right edge. The 7 is the table's left
        // margin.
        int x0 = Get_Card_Stat_Column_X(kind, c) + 7, x1 = Get_Card_Stat_Column_X(kind, c + 1) + 7;
        Draw_Card_Text(dc, text, RECT{x0, 199, x1, 214}, format_of(c, false) | DT_SINGLELINE, heading_colour);
    }
    for (int i = 0; i < layout.row_count; ++i) {
        int row = layout.rows[i], y = CARD_STAT_FIRST_ROW_Y + CARD_STAT_ROW_STEP * i;
        COLORREF colour = Get_Card_Stat_Row_Color(nTeam, nSlot, row);
        for (int c = 0; c < columns; ++c) {
            Get_Card_Stat_Cell_Text(nTeam, nSlot, kind, c, row, text);
            int x0 = Get_Card_Stat_Column_X(kind, c) + 7, x1 = Get_Card_Stat_Column_X(kind, c + 1) + 7;
            Draw_Card_Text(dc, text, RECT{x0, y, x1, y + 15}, format_of(c, true) | DT_SINGLELINE, colour);
        }
    }
    // The career row uses the same cell texts as the season lines, with SEASON_CAREER in place of
    // a row number. Its height on the card comes from the layout, as its wash does.
    for (int c = 0; c < columns; ++c) {
        Get_Card_Stat_Cell_Text(nTeam, nSlot, kind, c, SEASON_CAREER, text);
        int x0 = Get_Card_Stat_Column_X(kind, c) + 7, x1 = Get_Card_Stat_Column_X(kind, c + 1) + 7;
        Draw_Card_Text(dc, text, RECT{x0, layout.career_y, x1, layout.career_y + 15},
                       (c <= 1 ? DT_CENTER : DT_RIGHT) | DT_SINGLELINE, Get_Card_Heading_Colour());
    }
    Release_App_Font(font);
}

// Half the card's size (294 by 209) is only a start, because WM_INITDIALOG sets the real size from
// the enlarged card.
const DIALOG_TEMPLATE PLAYER_CARD_TEMPLATE = {PLAYER_CARD_DIALOG_ID, "", CARD_WIDTH / 2, CARD_HEIGHT / 2, nullptr, 0,
                                              WS_POPUP, CARD_ITEMS, (int)(sizeof CARD_ITEMS / sizeof CARD_ITEMS[0])};

// Returns 1 for messages handled here and 0 for those left to the default handling.
LRESULT Player_Card_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        owner_list = reinterpret_cast<LISTVIEW*>(lparam);
        // Done before the first paint, so empty season lines do not count towards the rows or the
        // second page.
        Purge_Empty_Season_Lines(Card_Team(), Card_Slot());
        button_font = Get_App_Font(BUTTON_FONT);
        for (const DIALOG_ITEM& item : CARD_ITEMS)
            Send_Dlg_Item_Message(dialog, item.id, WM_SETFONT, (WPARAM)button_font, 1);
        Set_User_Preference(PREFERENCE_CARD_STAT_PAGE, 0);
        RECT client = Enlarged(0, 0, CARD_WIDTH, CARD_HEIGHT), frame, inside;
        Get_Window_Rect(dialog, &frame);
        Get_Client_Rect(dialog, &inside);
        // The outer size is the wanted client size plus the borders, which are the frame less the
        // inside. With 588 wanted, a frame of 300 and an inside of 294, the window becomes 594
        // wide.
        Move_Window(dialog, frame.left, frame.top,
                    client.right - client.left + (frame.right - frame.left) - inside.right,
                    client.bottom - client.top + (frame.bottom - frame.top) - inside.bottom, false);
        // Centring depends on the final size, so it follows the resize. The button layout comes
        // later still, as it reads the client area.
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Set_Player_Card_Buttons(dialog);
        return 1;
    }
    case WM_PAINT: {
        PAINT_RECORD paint;
        if (DC_HANDLE dc = Begin_Paint(dialog, &paint))
            Paint_Player_Card(dialog, dc);
        // Called even when Begin_Paint gave no context, so the paint request is closed either way.
        End_Paint(dialog, &paint);
        return 1;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
        // The casts to int16_t keep the sign: a point just left of the window arrives as 65535 and
        // has to be read as -1.
        Handle_Player_Card_Click(dialog, message == WM_LBUTTONDOWN, (int)(int16_t)Low_Word((WPARAM)lparam),
                                 (int)(int16_t)High_Word((WPARAM)lparam));
        return 1;
    case WM_DESTROY:
        if (button_font)
            Release_App_Font(button_font);
        button_font = nullptr;
        owner_list = nullptr;
        return 0;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case PREVIOUS_BUTTON: Step(dialog, -1); return 1;
        case NEXT_BUTTON: Step(dialog, 1); return 1;
        case ACTION_BUTTON: Take_Action(dialog); return 1;
        case RELEASE_BUTTON:
            // The card closes only when the release went through; otherwise it stays on the same
            // player.
            if (Confirm_Release_Player(Card_Team(), Card_Slot()))
                End_Dialog(dialog, 1);
            return 1;
        case HELP_BUTTON: Show_Help(PLAYER_CARD_DIALOG_ID); return 1;
        case DONE_BUTTON:
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        }
        return 0;
    }
    return 0;
}
