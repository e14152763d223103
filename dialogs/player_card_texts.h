// The player card's texts: the twelve rows of its four-column information block and the
// cells, headings, row colours and layout of its year-by-year statistics table. Everything
// is read from the league on each call; nothing is written but a repaired 40-yard time.
#pragma once
#include "league/universe.h"
#include "platform/window/gdi.h"

// Every card text fits this buffer.
constexpr int CARD_TEXT_SIZE = 2048;
constexpr int CARD_INFO_COLUMNS = 4;
constexpr int CARD_INFO_ROWS = 12;

// The statistics layouts, by position and career returns.
enum STAT_KIND {
    STAT_KIND_PASSER,
    STAT_KIND_LINEMAN,
    STAT_KIND_BACK,
    STAT_KIND_BACK_RETURNER,
    STAT_KIND_DEFENDER,
    STAT_KIND_DEFENDER_RETURNER,
    STAT_KIND_PUNTER,
    STAT_KIND_KICKER,
};

// The text at column 0..3, row 0..11 of the information block; empty where nothing goes.
void Get_Player_Card_Text(int column, int row, TNUM nTeam, INDEX nSlot, char* out);
// "%d" of the last season of his contract (out: at least 32 bytes).
void Get_Contract_End_Text(TNUM nTeam, INDEX nSlot, char* out);

// The year a statistics row stands for: 1 last year, 0, 2 and 3 this year, 4..33 the year
// of that season line (0 without one); 0 for any other row.
int Get_Stat_Row_Year(TNUM nTeam, INDEX nSlot, int row);
int Get_Card_Stat_Kind(TNUM nTeam, INDEX nSlot);
// 0 for a kind outside 0..7.
int Get_Card_Stat_Column_Count(int kind);
// The left edge of a column in design units from the table's left; a column at the count
// gives the table's width.
int Get_Card_Stat_Column_X(int kind, int column);
void Get_Card_Stat_Heading(int kind, int column, char* out);
void Get_Card_Stat_Cell_Text(TNUM nTeam, INDEX nSlot, int kind, int column, int row, char* out);
COLORREF Get_Card_Stat_Row_Color(TNUM nTeam, INDEX nSlot, int row);
// The text of one statistics cell code (0..61) for a row.
void Format_Player_Stat_Cell(TNUM nTeam, INDEX nSlot, int row, int code, char* out);

// Which season lines the table shows on a page (page offset 0 or 12): their rows from the
// top, the career row's top and the page hint (0 none, 2 "see page 2", 1 "see page 1").
constexpr int CARD_STAT_ROWS = 12;
constexpr int CARD_STAT_FIRST_ROW_Y = 214;
constexpr int CARD_STAT_ROW_STEP = 14;
struct CARD_STAT_LAYOUT {
    int rows[CARD_STAT_ROWS];
    int row_count;
    int career_y;
    int hint;
};
void Get_Card_Stat_Layout(TNUM nTeam, INDEX nSlot, int page_offset, CARD_STAT_LAYOUT* layout);

// The card's colour roles, each with its dark-text value.
COLORREF Get_Card_Plain_Colour();
COLORREF Get_Card_Heading_Colour();
COLORREF Get_Card_Accent_A_Colour();
COLORREF Get_Card_Accent_B_Colour();
COLORREF Get_Card_Grey_Colour();
COLORREF Get_Card_Column_Heading_Colour();
