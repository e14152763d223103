// The template evaluator: text is written as it stands, tags are processed one at a time,
// and a table's body is evaluated once per row with the row's groups added to its variable
// tags. Every buffer is a growing string, so tags, bodies and values may be of any length,
// and bytes of any value (NUL included) pass through.
#include "reports/template_engine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "league/log.h"
#include "reports/template_tables.h"
#include "reports/template_vars.h"

namespace {
const char* const KEY_NAMES[LAST_TEMPLATE_KEY + 1] = {nullptr, "GAME", "TEAM",   "WEEK", "PLAYER", "STAT", "LEAGUE",
                                                      "DIVIS", "POS",  "COUNT", "SEASON", "TYPE", "LEADERSTAT", "PLAY"};

constexpr const char VARIABLE_WORD[] = "<brx:var";
constexpr const char TABLE_WORD[] = "<brx:table";
constexpr const char TABLE_END_WORD[] = "</brx:table";
constexpr size_t VARIABLE_STRIP = 9;
constexpr size_t TABLE_STRIP = 11;

// The page being evaluated: how deep the tables nest, the rows evaluated so far and the
// tags processed, and whether each limit has been logged.
struct Page_State {
    int depth = 0;
    long rows = 0;
    long tags = 0;
    bool depth_logged = false;
    bool rows_logged = false;
};
Page_State page;
long row_limit = MAX_TEMPLATE_PAGE_ROWS;

// "%d": optional blanks, an optional sign and digits; anything else reads 0; the value is
// clamped to the int range.
int Read_Group_Value(std::string_view text, size_t from) {
    size_t i = from;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return static_cast<int>(value);
}

// A tag's own trailing groups, read once where a table repeats the tag in every row: how
// many could be read (at most six), the pair of each (pairs[0] the last group) and how much
// of the text is left before the last j of them (left[j]).
struct Own_Groups {
    int count = 0;
    TEMPLATE_PARAM_PAIR pairs[TEMPLATE_PARAM_PAIRS];
    size_t left[TEMPLATE_PARAM_PAIRS + 1];
};

// Reads the groups as Parse_Tag_Parameters does, from the end of the text: a group is a
// "[" .. "]" run that ends the text left, up to six of them.
void Read_Own_Groups(std::string_view text, Own_Groups* groups) {
    size_t size = text.size();
    groups->count = 0;
    groups->left[0] = size;
    while (groups->count < TEMPLATE_PARAM_PAIRS && size > 0 && text[size - 1] == ']') {
        size_t open = size - 1;
        while (open > 0 && text[open - 1] != '[')
            --open;
        if (open == 0)
            return;  // no "[" before it
        --open;
        std::string_view group = text.substr(open + 1, size - open - 2);
        TEMPLATE_PARAM_PAIR& pair = groups->pairs[groups->count];
        size_t last_equal = group.rfind('=');
        if (last_equal == std::string_view::npos) {
            pair.key = KEY_UNKNOWN;
            pair.value = 0;
        } else {
            pair.key = Parse_Tag_Parameter_Key(group.substr(0, last_equal));
            pair.value = Read_Group_Value(group, group.find('=') + 1);
        }
        size = open;
        groups->left[++groups->count] = size;
    }
}

// The groups of a tag that had `extra` pairs (keys 1..13, at most six) appended to it, as
// they are read back from the whole tag: the appended ones fill the last pairs, the tag's
// own groups those before them. Returns the length of the name left in front.
size_t Combine_Groups(const Own_Groups& own, const TEMPLATE_PARAM_PAIR* extra, int extras, TEMPLATE_PARAMS* params) {
    std::memset(params, 0, sizeof *params);
    for (int i = 0; i < extras; ++i)
        params->pairs[TEMPLATE_PARAM_PAIRS - extras + i] = extra[i];
    int own_read = std::min(own.count, TEMPLATE_PARAM_PAIRS - extras);
    for (int j = 0; j < own_read; ++j)
        params->pairs[TEMPLATE_PARAM_PAIRS - 1 - extras - j] = own.pairs[j];
    return own.left[own_read];
}

bool Starts_With(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && text.compare(0, word.size(), word) == 0;
}

// The kind of a tag: its text as far as it goes in the template and its length as copied
// (one more where the template ends inside it and a ">" closes it).
int Tag_Type(std::string_view tag, size_t size) {
    if (size <= 9)
        return TAG_PLAIN;
    if (Starts_With(tag, TABLE_END_WORD))
        return TAG_TABLE_END;
    if (Starts_With(tag, TABLE_WORD))
        return TAG_TABLE;
    if (Starts_With(tag, VARIABLE_WORD))
        return TAG_VARIABLE;
    return TAG_PLAIN;
}

// Where the body of a table that starts at `start` ends: after the first tag that starts
// "</brx:table" (which need not be closed), or at the end of the text.
size_t Table_Body_End(std::string_view text, size_t start) {
    size_t at = start;
    for (;;) {
        size_t open = text.find('<', at);
        if (open == std::string_view::npos)
            return text.size();
        size_t close = text.find('>', open + 1);
        size_t after = close == std::string_view::npos ? text.size() : close + 1;
        if (Starts_With(text.substr(open), TABLE_END_WORD))
            return after;
        at = after;
    }
}

// A text read once into its pieces, which a table's rows then evaluate over and over: the
// bytes that are written as they stand (plain tags among them), and the variable, table
// and end tags. Every piece is a part of the text, which outlives it.
struct Body;
struct Piece {
    int kind = TAG_PLAIN;
    // Plain: what is written; a variable or table: the tag without its opening word and ">".
    std::string_view text;
    bool closed_here = true;  // plain: false when the text ends inside its last tag
    long tags = 0;            // plain: the tags in it
    Own_Groups groups;        // a variable or table
    // A variable: what its name stands for, looked up for a number of appended pairs.
    int looked_up_for = -1;
    const Template_Variable_Ref* variable = nullptr;
    // A table: its body, read into pieces when it first has rows.
    std::string_view body_text;
    std::unique_ptr<Body> body;
};
struct Body {
    std::vector<Piece> pieces;
};

void Read_Pieces(std::string_view text, Body* body) {
    // At most a piece for each tag and one for the text before it, and one for the end.
    size_t tags = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        ++tags;
    body->pieces.reserve(2 * tags + 1);
    auto plain = [body, text](size_t from, size_t to, long tags) {
        if (!body->pieces.empty()) {
            Piece& last = body->pieces.back();
            if (last.kind == TAG_PLAIN && last.text.data() + last.text.size() == text.data() + from) {
                last.text = std::string_view(last.text.data(), last.text.size() + (to - from));
                last.tags += tags;
                return &last;
            }
        }
        Piece& piece = body->pieces.emplace_back();
        piece.text = text.substr(from, to - from);
        piece.tags = tags;
        return &piece;
    };
    size_t pos = 0;
    for (;;) {
        size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            if (pos < text.size())
                plain(pos, text.size(), 0);
            return;
        }
        size_t close = text.find('>', open + 1);
        bool closed = close != std::string_view::npos;
        size_t stop = closed ? close : text.size();  // where the tag's ">" is, or would be
        size_t after = closed ? close + 1 : text.size();
        size_t size = stop - open + 1;
        int kind = Tag_Type(text.substr(open, after - open), size);
        if (kind == TAG_PLAIN) {
            plain(pos, after, 1)->closed_here = closed;
            pos = after;
            continue;
        }
        if (open > pos)
            plain(pos, open, 0);
        Piece& piece = body->pieces.emplace_back();
        piece.kind = kind;
        pos = after;
        if (kind == TAG_TABLE_END)
            continue;
        size_t opening = kind == TAG_TABLE ? TABLE_STRIP : VARIABLE_STRIP;
        if (size > opening)
            piece.text = text.substr(open + opening, stop - open - opening);
        Read_Own_Groups(piece.text, &piece.groups);
        if (kind == TAG_TABLE) {
            size_t end = Table_Body_End(text, after);
            piece.body_text = text.substr(after, end - after);
            pos = end;
        }
    }
}

// Where the text evaluated now came from: the top level of a page (page values go to every
// variable and table tag) or a table body (the row's groups go to every variable tag).
struct Append_Rule {
    const TEMPLATE_PARAMS* page_values = nullptr;
    int page_pairs = 0;
    int table_kind = 0;
    const TEMPLATE_PARAMS* table_params = nullptr;
    int row = 0;

    // The pairs appended to a tag of the given kind, in order; returns how many.
    int Extras(int kind, TEMPLATE_PARAM_PAIR* extra) const {
        int n = 0;
        if (page_values != nullptr && (kind == TAG_VARIABLE || kind == TAG_TABLE)) {
            for (int i = 0; i < page_pairs; ++i)
                if (Get_Tag_Parameter_Key_Name(page_values->pairs[i].key) != nullptr)
                    extra[n++] = page_values->pairs[i];
        } else if (table_params != nullptr && kind == TAG_VARIABLE) {
            n = Get_Row_Parameters(table_kind, *table_params, row, extra);
        }
        return n;
    }
};
static_assert(MAX_ROW_PARAMETERS <= TEMPLATE_PARAM_PAIRS);

void Evaluate_Pieces(Body* body, const Append_Rule& rule, std::string* out);

void Evaluate_Table(int kind, const TEMPLATE_PARAMS& params, std::string_view body_text, std::unique_ptr<Body>* body,
                    std::string* out) {
    if (page.depth >= MAX_TEMPLATE_TABLE_DEPTH) {
        if (!page.depth_logged)
            Log_Message("Template tables nest deeper than %d; the deeper tables are left out.",
                        MAX_TEMPLATE_TABLE_DEPTH);
        page.depth_logged = true;
        return;
    }
    if (page.rows >= row_limit)
        return;
    int rows = Get_Template_Table_Rows(kind, params);
    if (rows > 0 && *body == nullptr) {
        *body = std::make_unique<Body>();
        Read_Pieces(body_text, body->get());
    }
    ++page.depth;
    Append_Rule rule;
    rule.table_kind = kind;
    rule.table_params = &params;
    for (int r = 0; r < rows; ++r) {
        if (page.rows >= row_limit) {
            if (!page.rows_logged)
                Log_Message("The page's template tables reached %ld rows; no more rows are written.", row_limit);
            page.rows_logged = true;
            break;
        }
        ++page.rows;
        rule.row = r;
        Evaluate_Pieces(body->get(), rule, out);
    }
    --page.depth;
}

void Evaluate_Pieces(Body* body, const Append_Rule& rule, std::string* out) {
    for (Piece& piece : body->pieces) {
        if (piece.kind == TAG_PLAIN) {
            out->append(piece.text);
            if (!piece.closed_here)
                out->push_back('>');
            page.tags += piece.tags;
            continue;
        }
        if (piece.kind == TAG_TABLE_END) {
            ++page.tags;
            continue;
        }
        TEMPLATE_PARAM_PAIR extra[TEMPLATE_PARAM_PAIRS];
        int extras = rule.Extras(piece.kind, extra);
        ++page.tags;
        TEMPLATE_PARAMS params;
        std::string_view name = piece.text.substr(0, Combine_Groups(piece.groups, extra, extras, &params));
        if (piece.kind == TAG_VARIABLE) {
            if (piece.looked_up_for != extras) {
                piece.variable = Find_Template_Variable(name);
                piece.looked_up_for = extras;
            }
            Write_Template_Variable(piece.variable, name, params, out);
        } else {
            Evaluate_Table(Get_Template_Table_Type(name), params, piece.body_text, &piece.body, out);
        }
    }
}
}  // namespace

void Set_Template_Row_Limit(long rows) {
    row_limit = rows;
}

int Get_Template_Tag_Type(const std::string& tag) {
    return Tag_Type(tag, tag.size());
}

int Parse_Tag_Parameter_Key(std::string_view name) {
    // Compared by length first: most names differ there.
    static const auto views = [] {
        std::array<std::string_view, LAST_TEMPLATE_KEY + 1> names{};
        for (int key = FIRST_TEMPLATE_KEY; key <= LAST_TEMPLATE_KEY; ++key)
            names[static_cast<size_t>(key)] = KEY_NAMES[key];
        return names;
    }();
    for (int key = FIRST_TEMPLATE_KEY; key <= LAST_TEMPLATE_KEY; ++key)
        if (name == views[static_cast<size_t>(key)])
            return key;
    return KEY_UNKNOWN;
}

const char* Get_Tag_Parameter_Key_Name(int key) {
    return key >= FIRST_TEMPLATE_KEY && key <= LAST_TEMPLATE_KEY ? KEY_NAMES[key] : nullptr;
}

void Parse_Tag_Parameters(std::string* text, TEMPLATE_PARAMS* params) {
    Own_Groups groups;
    Read_Own_Groups(*text, &groups);
    text->erase(Combine_Groups(groups, nullptr, 0, params));
}

int Get_Tag_Parameter(const TEMPLATE_PARAMS& params, int key) {
    for (const TEMPLATE_PARAM_PAIR& pair : params.pairs)
        if (pair.key == key)
            return pair.value;
    return ABSENT_TAG_VALUE;
}

void Add_Tag_Parameter(std::string* tag, int value, int key) {
    const char* name = Get_Tag_Parameter_Key_Name(key);
    if (name == nullptr)
        return;
    bool closed = !tag->empty() && tag->back() == '>';
    if (closed)
        tag->pop_back();
    // "[NAME=value]", put together without a format: every variable of every row gets its
    // row's values this way.
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    tag->push_back('[');
    tag->append(name);
    tag->push_back('=');
    tag->append(digits, end);
    tag->push_back(']');
    if (closed)
        tag->push_back('>');
}

void Strip_Template_Tag(std::string* tag, int kind) {
    size_t opening = kind == TAG_TABLE ? TABLE_STRIP : VARIABLE_STRIP;
    if (tag->size() <= opening) {
        tag->clear();
        return;
    }
    tag->erase(0, opening);
    if (tag->back() == '>')
        tag->pop_back();
}

long Copy_Template_Text_Until_Tag(const std::string& text, std::string* tag, std::string* out, long pos) {
    size_t start = pos < 0 ? text.size() : static_cast<size_t>(pos);
    if (start > text.size())
        start = text.size();
    size_t open = text.find('<', start);
    if (open == std::string::npos) {
        out->append(text, start, std::string::npos);
        return -1;
    }
    out->append(text, start, open - start);
    size_t close = text.find('>', open + 1);
    if (close == std::string::npos) {
        tag->assign(text, open, std::string::npos);
        tag->push_back('>');
        return static_cast<long>(text.size());
    }
    tag->assign(text, open, close - open + 1);
    return static_cast<long>(close + 1);
}

long Collect_Template_Table_Body(const std::string& text, std::string* body, long pos) {
    size_t start = pos < 0 ? text.size() : static_cast<size_t>(pos);
    if (start > text.size())
        start = text.size();
    // The body is one run of the text: found first, then copied once.
    size_t end = Table_Body_End(text, start);
    body->assign(text, start, end - start);
    return static_cast<long>(end);
}

long Process_Template_Tag(const std::string& text, std::string* tag, std::string* out, long pos) {
    ++page.tags;
    switch (Get_Template_Tag_Type(*tag)) {
    case TAG_VARIABLE:
        Expand_Template_Variable(tag);
        out->append(*tag);
        return pos;
    case TAG_TABLE: {
        std::string name = *tag;
        Strip_Template_Tag(&name, TAG_TABLE);
        TEMPLATE_PARAMS params;
        Parse_Tag_Parameters(&name, &params);
        std::string body_text;
        pos = Collect_Template_Table_Body(text, &body_text, pos);
        std::unique_ptr<Body> body;
        Evaluate_Table(Get_Template_Table_Type(name), params, body_text, &body, out);
        return pos;
    }
    case TAG_TABLE_END:
        return pos;
    default:
        out->append(*tag);
        return pos;
    }
}

long Evaluate_Template(const std::string& text, const TEMPLATE_PARAMS& page_values, int pairs, std::string* out) {
    Template_Page_Memo memo;
    page = Page_State{};
    Append_Rule rule;
    rule.page_values = &page_values;
    rule.page_pairs = pairs < 0 ? 0 : pairs > TEMPLATE_PARAM_PAIRS ? TEMPLATE_PARAM_PAIRS : pairs;
    // The top level is read into pieces too, once; each table's body when it first has rows.
    Body body;
    Read_Pieces(text, &body);
    Evaluate_Pieces(&body, rule, out);
    return page.tags;
}
