// The template evaluator: text is written as it stands, tags are processed one at a time,
// and a table's body is evaluated once per row with the row's groups added to its variable
// tags. Every buffer is a growing string, so tags, bodies and values may be of any length,
// and bytes of any value (NUL included) pass through.
#include "reports/template_engine.h"

#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>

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

bool Starts_With(const std::string& text, const char* word) {
    size_t n = std::strlen(word);
    return text.size() >= n && text.compare(0, n, word) == 0;
}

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

// Where the text evaluated now came from: the top level of a page (page values go to every
// variable and table tag) or a table body (the row's groups go to every variable tag).
struct Append_Rule {
    const TEMPLATE_PARAMS* page_values = nullptr;
    int page_pairs = 0;
    int table_kind = 0;
    const TEMPLATE_PARAMS* table_params = nullptr;
    int row = 0;
};

void Evaluate_Text(const std::string& text, const Append_Rule& rule, std::string* out) {
    std::string tag;
    long pos = 0;
    for (;;) {
        long next = Copy_Template_Text_Until_Tag(text, &tag, out, pos);
        if (next < 0)
            return;
        int kind = Get_Template_Tag_Type(tag);
        if (rule.page_values != nullptr && (kind == TAG_VARIABLE || kind == TAG_TABLE)) {
            for (int i = 0; i < rule.page_pairs; ++i)
                Add_Tag_Parameter(&tag, rule.page_values->pairs[i].value, rule.page_values->pairs[i].key);
        } else if (rule.table_params != nullptr && kind == TAG_VARIABLE) {
            Add_Row_Parameters(&tag, rule.table_kind, *rule.table_params, rule.row);
        }
        pos = Process_Template_Tag(text, &tag, out, next);
    }
}

void Evaluate_Table(const std::string& text, std::string* tag, std::string* out, long* pos) {
    std::string name = *tag;
    Strip_Template_Tag(&name, TAG_TABLE);
    TEMPLATE_PARAMS params;
    Parse_Tag_Parameters(&name, &params);
    int kind = Get_Template_Table_Type(name);
    std::string body;
    *pos = Collect_Template_Table_Body(text, &body, *pos);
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
        Evaluate_Text(body, rule, out);
    }
    --page.depth;
}
}  // namespace

void Set_Template_Row_Limit(long rows) {
    row_limit = rows;
}

int Get_Template_Tag_Type(const std::string& tag) {
    if (tag.size() <= 9)
        return TAG_PLAIN;
    if (Starts_With(tag, TABLE_END_WORD))
        return TAG_TABLE_END;
    if (Starts_With(tag, TABLE_WORD))
        return TAG_TABLE;
    if (Starts_With(tag, VARIABLE_WORD))
        return TAG_VARIABLE;
    return TAG_PLAIN;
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
    std::memset(params, 0, sizeof *params);
    // Every variable of every row comes through here: the groups are read in place.
    for (int read = 0; read < TEMPLATE_PARAM_PAIRS && !text->empty() && text->back() == ']'; ++read) {
        size_t open = text->rfind('[');
        if (open == std::string::npos)
            return;
        std::string_view group(text->data() + open + 1, text->size() - open - 2);
        TEMPLATE_PARAM_PAIR& pair = params->pairs[TEMPLATE_PARAM_PAIRS - 1 - read];
        size_t last_equal = group.rfind('=');
        if (last_equal == std::string_view::npos) {
            pair.key = KEY_UNKNOWN;
            pair.value = 0;
        } else {
            pair.key = Parse_Tag_Parameter_Key(group.substr(0, last_equal));
            pair.value = Read_Group_Value(group, group.find('=') + 1);
        }
        text->erase(open);
    }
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
    size_t at = start;
    size_t end = text.size();
    for (;;) {
        size_t open = text.find('<', at);
        if (open == std::string::npos)
            break;
        size_t close = text.find('>', open + 1);
        size_t after = close == std::string::npos ? text.size() : close + 1;
        if (text.compare(open, std::strlen(TABLE_END_WORD), TABLE_END_WORD) == 0) {
            end = after;
            break;
        }
        at = after;
    }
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
    case TAG_TABLE:
        Evaluate_Table(text, tag, out, &pos);
        return pos;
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
    Evaluate_Text(text, rule, out);
    return page.tags;
}
