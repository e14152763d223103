// The encyclopedia's template language: HTML text in which three tags of our own stand. A
// variable tag ("<brx:var Name[KEY=v]...>") is replaced by a value read from the league; a
// table tag ("<brx:table tName[KEY=v]...>") repeats its body, up to the first end tag
// ("</brx:table>"), once per row of a table; the end tag writes nothing. Every other tag
// and every other byte passes through unchanged. Parameters are bracketed key and value
// groups at the end of a tag; the page's values are appended to the tags of the top level,
// a table's row values to the variable tags of its body, and the group further left wins.
#pragma once
#include <string>
#include <string_view>

// Tag kinds.
constexpr int TAG_PLAIN = 0;
constexpr int TAG_VARIABLE = 1;
constexpr int TAG_TABLE = 2;
constexpr int TAG_TABLE_END = 3;

// Parameter keys; any other name is KEY_UNKNOWN, which no lookup asks for.
enum TEMPLATE_KEY {
    KEY_UNKNOWN = -1,
    KEY_GAME = 1,
    KEY_TEAM = 2,
    KEY_WEEK = 3,
    KEY_PLAYER = 4,
    KEY_STAT = 5,
    KEY_LEAGUE = 6,
    KEY_DIVIS = 7,
    KEY_POS = 8,
    KEY_COUNT = 9,
    KEY_SEASON = 10,
    KEY_TYPE = 11,
    KEY_LEADERSTAT = 12,
    KEY_PLAY = 13,
};
constexpr int FIRST_TEMPLATE_KEY = KEY_GAME;
constexpr int LAST_TEMPLATE_KEY = KEY_PLAY;

constexpr int TEMPLATE_PARAM_PAIRS = 6;
constexpr int ABSENT_TAG_VALUE = -100;

// The groups of one tag: pairs 1..6 are pairs[0..5]; a cleared pair is (0, 0).
struct TEMPLATE_PARAM_PAIR {
    int key;
    int value;
};
struct TEMPLATE_PARAMS {
    TEMPLATE_PARAM_PAIR pairs[TEMPLATE_PARAM_PAIRS];
};

// Limits that keep a hostile template finite; no real template comes near them.
constexpr int MAX_TEMPLATE_TABLE_DEPTH = 32;
constexpr long MAX_TEMPLATE_PAGE_ROWS = 10000000;
// The row limit of a page (MAX_TEMPLATE_PAGE_ROWS unless a test lowers it).
void Set_Template_Row_Limit(long rows);

int Get_Template_Tag_Type(const std::string& tag);

// "GAME" .. "PLAY" to their codes, anything else KEY_UNKNOWN; the name of a code 1..13, or
// null.
int Parse_Tag_Parameter_Key(std::string_view name);
const char* Get_Tag_Parameter_Key_Name(int key);

// Removes up to six trailing groups from text and fills the pairs: the last group of the
// text fills pair 6, the one before it pair 5 and so on. A group without "=" reads as key
// KEY_UNKNOWN with value 0; a value not starting with a number reads 0, one beyond the int
// range is clamped. A "]" with no "[" before it ends the reading and stays in the text.
void Parse_Tag_Parameters(std::string* text, TEMPLATE_PARAMS* params);
// The value of the first pair (from pair 1) holding key, or ABSENT_TAG_VALUE.
int Get_Tag_Parameter(const TEMPLATE_PARAMS& params, int key);
// Appends "[KEY=value]" before the tag's closing ">"; a key outside 1..13 adds nothing.
void Add_Tag_Parameter(std::string* tag, int value, int key);
// Removes the opening word and the character after it (9 characters for a variable, 11 for
// a table) and the closing ">", leaving the name and its groups.
void Strip_Template_Tag(std::string* tag, int kind);

// Writes every byte of text from pos up to the next "<" to out and copies the tag, up to
// and including its ">", into tag (a tag that reaches the end of the text is closed with
// a ">"). Returns the position after the tag, or -1 when the text ends first (the rest is
// written and tag keeps what it held).
long Copy_Template_Text_Until_Tag(const std::string& text, std::string* tag, std::string* out, long pos);
// Copies the body of a table starting at pos into body: text and whole tags up to and
// including the first tag that starts "</brx:table", or to the end of the text. Returns
// the position after the body.
long Collect_Template_Table_Body(const std::string& text, std::string* body, long pos);
// Processes one tag copied from text (pos: the position after it) and writes its result
// to out. Returns where evaluation goes on: pos itself, or after a table's end tag.
long Process_Template_Tag(const std::string& text, std::string* tag, std::string* out, long pos);

// Evaluates a whole template into out, the first `pairs` pairs of page (at most six)
// appended to every variable and table tag of the top level, in pair order. Returns the
// number of tags processed, at every level and in every row.
long Evaluate_Template(const std::string& text, const TEMPLATE_PARAMS& page, int pairs, std::string* out);
