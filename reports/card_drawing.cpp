// Drawing the card sheets: a portrait card of 822 x 1122 pixels (the playbook checklist
// lies on its side), framed and headed in the team's colour. Pictures come from the game
// folder's "Ridoziza" pictures, which make-art draws; a missing one leaves its place empty.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "draw/image_cache.h"
#include "draw/play_diagrams.h"
#include "engine/playbooks.h"
#include "engine/team_logo.h"
#include "league/card_ratings.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/team.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "reports/card_sheets.h"
#include "reports/play_cards.h"

namespace {
// Positions below are pixels from the top left of a card W wide and H high; the playbook checklist
// swaps the two. The drawing helpers take right and bottom edges as coordinates, while Picture
// takes a width and a height.
constexpr int W = CARD_PICTURE_WIDTH;
constexpr int H = CARD_PICTURE_HEIGHT;
constexpr COLORREF INK = RGB(24, 24, 24);
constexpr COLORREF PAPER = RGB(255, 255, 255);
constexpr COLORREF SOFT = RGB(90, 90, 90);

// Holds a font for one drawing: the constructor creates it and selects it into the device context,
// the destructor puts the earlier one back. Copying is deleted because two copies would both
// delete the same handle. The device context has to outlive the object, since the destructor still
// uses it.
class Card_Font {
public:
    Card_Font(DC_HANDLE dc, int height, bool bold) : dc_(dc) {
        FONT_REQUEST request;
        request.height = height;
        request.weight = bold ? FW_BOLD : FW_NORMAL;
        request.quality = ANTIALIASED_QUALITY;
        std::snprintf(request.face, sizeof request.face, "Arial");
        font_ = Create_Font(request);
        old_ = Select_Font(dc, font_);
    }
    ~Card_Font() {
        // The earlier font goes back first, as a font should not be deleted while a device context
        // still has it selected.
        Select_Font(dc_, old_);
        Delete_Font(font_);
    }
    Card_Font(const Card_Font&) = delete;
    Card_Font& operator=(const Card_Font&) = delete;

private:
    DC_HANDLE dc_;
    FONT_HANDLE font_;
    FONT_HANDLE old_;
};

// Draws a text inside its box with a font made for this call alone. A format given by the caller
// replaces the default altogether, so it has to name DT_VCENTER and DT_SINGLELINE itself; vertical
// centring works only on a single line.
void Text(DC_HANDLE dc, const std::string& text, int left, int top, int right, int bottom, int height, bool bold,
          COLORREF colour, unsigned format = DT_LEFT | DT_VCENTER | DT_SINGLELINE) {
    Card_Font font(dc, height, bold);
    Set_Text_Colour(dc, colour);
    Set_Background_Mode(dc, TRANSPARENT);
    RECT r{left, top, right, bottom};
    // DT_NOPREFIX keeps an ampersand in a name from being read as an underline mark, and
    // DT_END_ELLIPSIS ends a text too long for its box in dots. The -1 says that the text runs to
    // its null.
    Draw_Text(dc, text.c_str(), -1, &r, format | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void Fill(DC_HANDLE dc, int left, int top, int right, int bottom, COLORREF colour) {
    BRUSH_HANDLE brush = Create_Solid_Brush(colour);
    RECT r{left, top, right, bottom};
    Fill_Rect_With_Brush(dc, &r, brush);
    Delete_Brush(brush);
}

// The border lies inside the given rectangle, as four filled strips that overlap at the corners.
// What goes inside it starts one border width further in: a frame at 58 with width 4 leaves its
// inside from 62.
void Frame(DC_HANDLE dc, int left, int top, int right, int bottom, int width, COLORREF colour) {
    Fill(dc, left, top, right, top + width, colour);
    Fill(dc, left, bottom - width, right, bottom, colour);
    Fill(dc, left, top, left + width, bottom, colour);
    Fill(dc, right - width, top, right, bottom, colour);
}

void Picture(DC_HANDLE dc, const std::string& name, int x, int y, int width, int height) {
    Draw_Cached_Image(name.c_str(), dc, x, y, width, height);
}

std::string Team_Name(int team) {
    char name[64];
    Get_Card_Team_Name(team, name);
    return name;
}

// The white card with the team's frame and its heading band: the team's name and the
// card's caption.
void Card_Base(DC_HANDLE dc, int team, const std::string& caption, int width, int height) {
    // A picture that covers the whole card has to be drawn before this call, or it would hide the
    // frame and the heading. The band starts at 14, the inner edge of the frame, and ends at 120,
    // so the cards put their own content below that.
    COLORREF colour = Get_Card_Team_Colour(team);
    Frame(dc, 0, 0, width, height, 14, colour);
    Fill(dc, 14, 14, width - 14, 120, colour);
    Text(dc, Team_Name(team), 40, 14, width - 260, 120, 48, true, PAPER);
    Text(dc, caption, width - 280, 14, width - 40, 120, 36, true, PAPER, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

// The format must hold exactly one %d, for the single value passed.
std::string Format(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Turns a number of tenths into text with one decimal: 987 gives "98.7". The sign is written apart
// from the digits because -5 / 10 is 0 and would lose it; so -5 gives "-0.5".
std::string Tenths(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%d", value < 0 ? "-" : "", (value < 0 ? -value : value) / 10,
                  (value < 0 ? -value : value) % 10);
    return text;
}

struct Stat_Cell {
    const char* heading;
    std::string value;
};

// Last season's statistics of the player's group.
std::vector<Stat_Cell> Last_Season_Cells(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    auto stat = [&](int code) { return Get_Player_Stat(team, slot, SEASON_PREVIOUS, code); };
    // Yards per try in tenths, with half the tries added so that the division rounds: 100 yards on
    // 23 tries is (1000 + 11) / 23 = 43, shown as 4.3. No tries give 0 instead of a division by
    // zero.
    auto average = [](int yards, int tries) { return tries > 0 ? (10 * yards + tries / 2) / tries : 0; };
    // The group decides how many cells come back: four for a defender, two for a lineman, four for
    // a quarterback, six for the others. Draw_Player_Card builds a picture name and the cell width
    // from that number, so a new number needs a box picture of its own.
    switch (Get_Position_Category(position)) {
    case CATEGORY_DEFENDER:
        // Sacks are counted in halves, so five times the count is the number in tenths: a count of
        // 7 becomes 35 and prints as 3.5.
        return {{"Games", std::to_string(stat(SEASON_STAT_GAMES))},
                {"Starts", std::to_string(stat(SEASON_STAT_GAMES_STARTED))},
                {"Tackles", std::to_string(stat(SEASON_STAT_SOLO_TACKLES) + stat(SEASON_STAT_ASSISTED_TACKLES))},
                {"Sacks", Tenths(5 * stat(SEASON_STAT_SACKS))}};
    case CATEGORY_LINEMAN:
        return {{"Games", std::to_string(stat(SEASON_STAT_GAMES))},
                {"Starts", std::to_string(stat(SEASON_STAT_GAMES_STARTED))}};
    default:
        break;
    }
    if (position == POS_QB) {
        int attempts = stat(SEASON_STAT_PASS_ATTEMPTS);
        // The completion rate in tenths of a percent, rounded: 20 of 31 is (20000 + 15) / 31 =
        // 645, shown as 64.5. Without attempts both this and the rating stay 0.
        int completion = attempts > 0 ? (1000 * stat(SEASON_STAT_COMPLETIONS) + attempts / 2) / attempts : 0;
        int rating = attempts > 0 ? Compute_Passer_Rating(attempts, stat(SEASON_STAT_COMPLETIONS),
                                                          stat(SEASON_STAT_PASSING_YARDS),
                                                          stat(SEASON_STAT_PASSING_TOUCHDOWNS),
                                                          stat(SEASON_STAT_INTERCEPTIONS_THROWN))
                                  : 0;
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%d/%d", stat(SEASON_STAT_PASSING_TOUCHDOWNS),
                      stat(SEASON_STAT_INTERCEPTIONS_THROWN));
        return {{"Pass Yds", std::to_string(stat(SEASON_STAT_PASSING_YARDS))},
                {"Comp%", Tenths(completion)},
                {"TD/Int", ratio},
                {"QB Rating", Tenths(rating)}};
    }
    return {{"Rush Yds", std::to_string(stat(SEASON_STAT_RUSHING_YARDS))},
            {"Yds/Rush", Tenths(average(stat(SEASON_STAT_RUSHING_YARDS), stat(SEASON_STAT_RUSHES)))},
            {"Rush TD", std::to_string(stat(SEASON_STAT_RUSHING_TOUCHDOWNS))},
            {"Recepts", std::to_string(stat(SEASON_STAT_RECEPTIONS))},
            {"Rec Yds", std::to_string(stat(SEASON_STAT_RECEIVING_YARDS))},
            {"Rec TD", std::to_string(stat(SEASON_STAT_RECEIVING_TOUCHDOWNS))}};
}

void Draw_Player_Card(DC_HANDLE dc, const SHEET_CARD& card) {
    TNUM team = static_cast<TNUM>(card.team);
    // The side is read back from the printed number: the team's number for index 0 is taken off,
    // and the first eleven are offence. For a team that starts at 855, card number 866 gives 11
    // and is the first defender. This has to keep step with Get_Sheet_Card.
    bool defense = card.printed_number - Get_Player_Card_Number(card.team, 0) >= 11;
    const char* tone = defense ? "umber" : "blue";
    Picture(dc, std::string("Ridoziza//Thin_") + tone + "_line.png", 0, 0, W, H);
    Card_Base(dc, card.team, Format("Player #%d", card.printed_number), W, H);
    // With no player in the slot the card keeps its background, frame and number, and the rest
    // stays empty.
    if (!Is_Valid_Player(team, card.slot))
        return;
    int index = Card_Team_Table_Index(card.team);
    Picture(dc, "Ridoziza//Helmets//Helmet-" + std::to_string(index) + ".png", 40, 150, 150, 150);
    Picture(dc, "Ridoziza//Jerseys//Jersey-" + std::to_string(index) + ".png", W - 190, 150, 150, 150);
    // The number goes over the jersey picture, so it has to be drawn after it.
    Text(dc, std::to_string(Get_Player_Attribute_Byte(team, card.slot, 0)), W - 190, 185, W - 40, 275, 56, true, PAPER,
         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    char id[DATABASE_ID_SIZE + 1] = "";
    Get_Player_Database_ID(team, card.slot, id);
    std::string photo = std::string("Ridoziza//") + id + ".png";
    // His own picture when there is one, else the stand-in portrait.
    if (id[0] == '\0' || !Game_File_Exists(photo.c_str()))
        photo = "Ridoziza//Player.png";
    Picture(dc, photo, 261, 140, 300, 300);

    char first[FIRST_NAME_SIZE + 1] = "", last[LAST_NAME_SIZE + 1] = "";
    Get_Player_First_Name_Adjusted(team, card.slot, first);
    Get_Player_Last_Name(team, card.slot, last);
    char name[64];
    // A missing first name becomes a space: a null character written by %c would end the string
    // there and lose the last name as well.
    std::snprintf(name, sizeof name, "%c. %s", first[0] ? first[0] : ' ', last);
    Text(dc, name, 40, 450, W - 40, 520, 56, true, INK, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int position = Get_Player_Vital_Stat(team, card.slot, VITAL_POSITION);
    char position_name[64] = "";
    Get_Position_Name(position, position_name);
    Text(dc, position_name, 40, 520, W - 40, 570, 36, false, SOFT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    // The card attributes of his side, two to a row.
    int first_code = defense ? CARD_RUN_DEFENSE : CARD_PASS_BLOCKING;
    int last_code = defense ? CARD_TACKLING : CARD_RED_ZONE;
    // The loop needs the codes of a side to be consecutive. Even places go left and odd ones
    // right, with a new row after two: the fourth attribute, k = 3, lands at x = W / 2 + 10 and y
    // = 590 + 60 = 650.
    for (int code = first_code; code <= last_code; ++code) {
        int k = code - first_code;
        int x = k % 2 == 0 ? 50 : W / 2 + 10;
        int y = 590 + (k / 2) * 60;
        Picture(dc, std::string("Ridoziza//Plays//") + Get_Card_Stat_Short_Name(code) + ".png", x, y + 4, 48, 48);
        Text(dc, Get_Card_Stat_Name(code), x + 58, y, x + 280, y + 56, 30, false, INK);
        Text(dc, std::to_string(Get_Player_Card_Attribute(team, card.slot, code)), x + 260, y, x + 350, y + 56, 32,
             true, INK, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }

    std::vector<Stat_Cell> cells = Last_Season_Cells(team, card.slot);
    int count = static_cast<int>(cells.size());
    Picture(dc, "Ridoziza//Stats//" + std::to_string(count) + " Stats w box " + tone + ".png", 40, 840, W - 80, 170);
    // Last_Season_Cells returns at least two cells, so the count is never zero here. With W at 822
    // the row is 742 wide, which makes six cells of 123 pixels or four of 185.
    int cell_width = (W - 80) / count;
    for (int k = 0; k < count; ++k) {
        int x = 40 + k * cell_width;
        Text(dc, cells[k].heading, x, 855, x + cell_width, 905, 26, true, PAPER, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        Text(dc, cells[k].value, x, 915, x + cell_width, 995, 40, true, INK, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    Text(dc, Format("$%dM", Get_Player_Card_Grade(team, card.slot)), W - 300, 1020, W - 40, 1100, 56, true,
         Get_Card_Team_Colour(card.team), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    Text(dc, "Salary", 40, 1020, 300, 1100, 34, false, SOFT);
}

const char* Scoring_Colour(int type) {
    return type == 2 ? "Gold" : type == 3 ? "Purple" : "Green";
}

// A rating's icon, its name with what it gives or takes, and a football of its worth.
void Rating_Row(DC_HANDLE dc, int code, bool offense, int y) {
    // The worth is printed after a plus for the offence and a minus for the defence, and the
    // football's file name carries the same minus: a worth of 2 asks for "Football 2.png" or
    // "Football -2.png".
    Picture(dc, std::string("Ridoziza//Plays//") + Get_Card_Stat_Short_Name(code) + ".png", 60, y, 56, 56);
    int worth = Get_Card_Rating_Worth(code);
    char text[64];
    std::snprintf(text, sizeof text, offense ? "%s +%d" : "%s -%d", Get_Card_Stat_Name(code), worth);
    Text(dc, text, 130, y, 560, y + 56, 34, true, offense ? RGB(0, 100, 40) : RGB(150, 20, 20));
    Picture(dc, std::string("Ridoziza//Plays//Football ") + (offense ? "" : "-") + std::to_string(worth) + ".png",
            W - 200, y + 2, 120, 52);
}

void Draw_Play_Card(DC_HANDLE dc, const SHEET_CARD& card) {
    Card_Base(dc, card.team, Format("Play #%d", card.printed_number), W, H);
    // An empty place in the deck comes as a negative play and leaves a card with just its frame
    // and number.
    if (card.play < 0)
        return;
    const OFFENSIVE_PLAY* record = Get_Offensive_Play_Record(card.team, card.play);
    const uint8_t* c = record->card;
    char name[PLAY_NAME_SIZE + 1] = "";
    // The buffer has one byte more than the record's name field, so a name that fills the field
    // still ends in a null.
    std::memcpy(name, record->name, PLAY_NAME_SIZE);
    Text(dc, Get_Print_Play_Name(name), 40, 135, W - 40, 205, 46, true, INK, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // A type byte outside the known types falls back to type 0, so that the colour, the picture
    // and the type's name agree and the name lookup stays in range.
    int type = c[CARD_PLAY_TYPE] < CARD_PLAY_TYPES ? c[CARD_PLAY_TYPE] : 0;
    Picture(dc, std::string("Ridoziza//Plays//") + (c[CARD_SCORING] ? "td-" : "fg-") + Scoring_Colour(type) + ".png",
            40, 215, 240, 120);
    Picture(dc, std::string("Ridoziza//Plays//play type ") + Get_Card_Play_Type_Name(type) + ".png", W - 280, 215,
            240, 120);
    Text(dc, c[CARD_SCORING] ? "Touchdown" : "Field Goal", 290, 215, W - 290, 275, 34, true, INK,
         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Text(dc, Get_Card_Play_Type_Name(type), 290, 275, W - 290, 335, 30, false, SOFT,
         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Frame(dc, 58, 348, W - 58, 782, 4, SOFT);
    // The diagram fills the inside of the frame above: 4 pixels in from 58, 348, W - 58 and 782.
    RECT diagram{62, 352, W - 62, 778};
    Draw_Play_Diagram(dc, &diagram, card.team, card.play, -1, DIAGRAM_OFFENSE, 0, 0);
    int y = 800;
    // The card bytes count from the first code of their side, and CARD_NO_OFFENSE or more means no
    // rating; the defence loop works alike. Since y moves on only after a drawn row, an unused
    // rating leaves no gap: one offence and one defence rating sit at 800 and 862.
    for (int k : {CARD_OFFENSE_1, CARD_OFFENSE_2})
        if (c[k] < CARD_NO_OFFENSE) {
            Rating_Row(dc, CARD_PASS_BLOCKING + c[k], true, y);
            y += 62;
        }
    for (int k : {CARD_DEFENSE_1, CARD_DEFENSE_2})
        if (c[k] < CARD_NO_DEFENSE) {
            Rating_Row(dc, CARD_RUN_DEFENSE + c[k], false, y);
            y += 62;
        }
    std::string bonus = Format_Play_Card_Bonus_Line(c);
    if (!bonus.empty())
        Text(dc, bonus.c_str(), 40, 990, W - 40, 1040, 32, true, INK, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The same byte that makes the play a touchdown or a field goal also decides the 2-point
    // attempt.
    bool succeeds = c[CARD_SCORING] != 0;
    Picture(dc, succeeds ? "Ridoziza//Plays//+1green.png" : "Ridoziza//Plays//-1red.png", 60, 1060, 44, 44);
    Text(dc, succeeds ? "2-Point Attempt Succeeds" : "2-Point Attempt Fails", 114, 1060, W - 40, 1104, 28, false, SOFT);
}

void Draw_Audible_Card(DC_HANDLE dc, const SHEET_CARD& card) {
    Picture(dc, "Ridoziza//Plays//Defensive-Play-Blank.png", 0, 0, W, H);
    Card_Base(dc, card.team, Format("Audible #%d", card.printed_number), W, H);
    const AUDIBLE_RECORD* audible = Get_Audible(card.audible);
    if (audible == nullptr)
        return;
    Picture(dc, "Ridoziza//Plays//Audible.png", 211, 140, 400, 100);
    std::string code = audible->code;
    // Codes with question marks are mapped to spelled-out names, since Windows allows no question
    // mark in a file name. Other codes are the file name themselves: "pb" loads "pb.png".
    std::string picture = code == "??"   ? "Ridoziza//Plays//Questions.png"
                          : code == "+?" ? "Ridoziza//Plays//+Question.png"
                          : code == "?"  ? "Ridoziza//Plays//Question.png"
                                         : "Ridoziza//Plays//" + code + ".png";
    Picture(dc, picture, 40, 140, 120, 120);
    Text(dc, std::string(audible->name[0]) + " " + audible->name[1], 40, 260, W - 40, 340, 60, true, INK,
         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    for (int k = 0; k < AUDIBLE_LINES; ++k)
        Text(dc, audible->lines[k], 60, 350 + 56 * k, W - 60, 400 + 56 * k, 38, false, INK,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT area{62, 600, W - 62, 1080};
    Frame(dc, 58, 596, W - 58, 1084, 4, SOFT);
    int kind = 0, play = 0;
    char slash = 0;
    // The picture field has two forms. "0/12" scans into three values, kind 0 and play 12, and is
    // drawn as a diagram; a word such as "blitz" scans none and names a picture file instead.
    if (std::sscanf(audible->picture, "%d%c%d", &kind, &slash, &play) == 3 && slash == '/') {
        // A play the team's playbook leaves empty is shown from the default playbook.
        const char* name = kind == DIAGRAM_DEFENSE ? Get_Defensive_Play_Record(card.team, play)->name
                                                   : Get_Offensive_Play_Record(card.team, play)->name;
        Draw_Play_Diagram(dc, &area, name[0] != '\0' ? card.team : -1, play, -1, kind, 0, 0);
    }
    else
        Picture(dc, std::string("gridiron/plays/") + audible->picture + ".png", area.left, area.top,
                area.right - area.left, area.bottom - area.top);
}

std::string Checklist_Heading(int team) {
    // The season index counts the start year as 1: a start year of 2020 with index 3 gives 2022.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX) - 1;
    char heading[96];
    std::snprintf(heading, sizeof heading, "%s (%d)", Team_Name(team).c_str(), year);
    return heading;
}

void Draw_Roster_Checklist(DC_HANDLE dc, const SHEET_CARD& card) {
    Picture(dc, "Ridoziza//Plays//Roster-Blank.png", 0, 0, W, H);
    COLORREF colour = Get_Card_Team_Colour(card.team);
    Frame(dc, 0, 0, W, H, 14, colour);
    Text(dc, Checklist_Heading(card.team), 40, 30, W - 40, 110, 50, true, colour, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int total = 0;
    // The rows go through Get_Sheet_Card, so the list shows the same players and numbers as the
    // cards. The 22 is the count of player cards and has to follow the numbering in the card
    // sheets.
    for (int n = 1; n <= 22; ++n) {
        SHEET_CARD player = Get_Sheet_Card(card.team, n);
        // Twenty extra pixels part defence from offence: row 11 starts at 530 and row 12 at 590.
        // The last row ends at 1030, just above the line over the total.
        int y = 130 + (n - 1) * 40 + (n > 11 ? 20 : 0);
        TNUM team = static_cast<TNUM>(card.team);
        // An empty slot leaves its row blank without moving up the later ones, and adds nothing to
        // the total.
        if (!Is_Valid_Player(team, player.slot))
            continue;
        char position[8] = "", name[FULL_NAME_SIZE + 1] = "";
        Get_Player_Position_Name(position, team, player.slot);
        Get_Player_Full_Name(team, player.slot, name);
        int salary = Get_Player_Card_Grade(team, player.slot);
        total += salary;
        Text(dc, std::to_string(player.printed_number), 50, y, 130, y + 40, 28, false, SOFT);
        Text(dc, position, 140, y, 220, y + 40, 28, true, INK);
        Text(dc, name, 230, y, W - 200, y + 40, 28, false, INK);
        Text(dc, Format("$%dM", salary), W - 200, y, W - 50, y + 40, 28, true, INK, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    Fill(dc, 50, 1040, W - 50, 1044, colour);
    Text(dc, "Total", 140, 1050, 400, 1100, 34, true, INK);
    Text(dc, Format("$%dM", total), W - 300, 1050, W - 50, 1100, 34, true, INK, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void Draw_Playbook_Checklist(DC_HANDLE dc, const SHEET_CARD& card) {
    // H and W change places here and in the frame because this card lies on its side; the bitmap
    // must be at least H wide.
    Picture(dc, "Ridoziza//Plays//Playbook-Blank.png", 0, 0, H, W);
    COLORREF colour = Get_Card_Team_Colour(card.team);
    Frame(dc, 0, 0, H, W, 14, colour);
    Text(dc, Checklist_Heading(card.team), 40, 30, H - 40, 110, 50, true, colour, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    for (int n = 0; n < DECK_SIZE; ++n) {
        // The list ends at the first empty place, so plays after a gap in the deck would not
        // appear.
        int play = Get_Deck_Play(card.team, n);
        if (play < 0)
            break;
        const OFFENSIVE_PLAY* record = Get_Offensive_Play_Record(card.team, play);
        char name[PLAY_NAME_SIZE + 1] = "";
        std::memcpy(name, record->name, PLAY_NAME_SIZE);
        // Thirteen plays fill the first column, then the second starts at the top: n = 13 gives
        // column 1, row 0, at x = 50 + 541 = 591 and y = 130.
        int column = n < 13 ? 0 : 1;
        int row = n < 13 ? n : n - 13;
        int x = 50 + column * (H / 2 - 20);
        int y = 130 + row * 50;
        // The 22 player cards come before the plays, so play n has index 22 + n, the same index
        // Get_Sheet_Card uses for the play's own card.
        Text(dc, std::to_string(Get_Play_Card_Number(card.team, 22 + n)), x, y, x + 80, y + 50, 28, false, SOFT);
        Text(dc, Get_Print_Play_Name(name), x + 90, y, x + H / 2 - 60, y + 50, 30, false, INK);
    }
}
}  // namespace

void Draw_Sheet_Card(DC_HANDLE dc, const SHEET_CARD& card) {
    // Export_Card_Sheets draws the cards one after another on the same bitmap, so the old one has
    // to be wiped. The square of H by H covers both the upright and the lying card.
    Fill(dc, 0, 0, H, H, PAPER);
    switch (card.kind) {
    case SHEET_PLAYER: Draw_Player_Card(dc, card); break;
    case SHEET_PLAY: Draw_Play_Card(dc, card); break;
    case SHEET_AUDIBLE: Draw_Audible_Card(dc, card); break;
    case SHEET_ROSTER_CHECKLIST: Draw_Roster_Checklist(dc, card); break;
    default: Draw_Playbook_Checklist(dc, card); break;
    }
}
