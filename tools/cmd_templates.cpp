// reviz-tool's look at the encyclopedia templates: one template expanded over a league with
// the page values a page of the encyclopedia would give it (expand-template).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "league/savefile.h"
#include "platform/files.h"
#include "reports/template_engine.h"
#include "reports/template_vars.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Expands one encyclopedia template over a loaded league and writes the result to a file. The
// arguments, page values and date are checked first, then the template is read, and only then is
// the league loaded, so a bad argument or an unreadable template ends the run before that work.
// The design file and date are set ahead of the evaluation, which takes the page values as an
// array with a count. Exit code 2 means bad arguments, 1 a file that could not be read, loaded or
// written.
const char* const EXPAND_USAGE =
    "expand-template FILE --template PATH --out OUT [--page KEY=V]... [--design NAME] [--date YYYY-MM-DD]";

int Usage() {
    std::fprintf(stderr, "usage: reviz-tool %s\n", EXPAND_USAGE);
    return 2;
}

// "KEY=V" with a key of the template language and a decimal value.
bool Read_Page_Value(const std::string& text, TEMPLATE_PARAM_PAIR* pair) {
    size_t equal = text.find('=');
    if (equal == std::string::npos)
        return false;
    // The key is stored before it is checked, so a false return can leave the pair half filled;
    // the caller stops at the first bad pair and never uses it.
    pair->key = Parse_Tag_Parameter_Key(text.substr(0, equal));
    long number = 0;
    if (pair->key == KEY_UNKNOWN || !Read_Tool_Number(text.substr(equal + 1), INT32_MIN, INT32_MAX, &number))
        return false;
    pair->value = static_cast<int>(number);
    return true;
}

// The parts are copied out only after all three have passed their ranges, so a failed read leaves
// the caller's values as they were.
bool Read_Date(const std::string& text, int* year, int* month, int* day) {
    int date[3];
    if (!Read_Tool_Numbers(text, '-', {{0, 9999}, {1, 12}, {1, 31}}, date))
        return false;
    *year = date[0];
    *month = date[1];
    *day = date[2];
    return true;
}

// The whole template, through the game's file layer (a folder or a device is no template).
bool Read_Template_File(const std::string& path, std::string* text) {
    FILE* file = Open_Game_File(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text->append(buffer, got);
    // A read of 0 bytes ends the loop both at the end of the file and on an error, and ferror
    // tells them apart. The code is taken before fclose, which may change errno, and put back
    // afterwards for the caller's message.
    int error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    errno = error;
    return error == 0;
}

int Expand_Template_Command(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--template", TOOL_TEXT, 0, 0},
                         {"--out", TOOL_TEXT, 0, 0},
                         {"--page", TOOL_TEXT, 0, 0},
                         {"--design", TOOL_TEXT, 0, 0},
                         {"--date", TOOL_TEXT, 0, 0}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1 || !Has_Tool_Option(parsed, "--template") || !Has_Tool_Option(parsed, "--out"))
        return Usage();
    TEMPLATE_PARAMS page{};
    int pairs = 0;
    // Walks the options as given because --page may be repeated.
    for (const Tool_Given_Option& option : parsed.given) {
        if (option.name != "--page")
            continue;
        // The count is tested first, so a pair beyond the array's end is refused before anything
        // is written there.
        if (pairs == TEMPLATE_PARAM_PAIRS || !Read_Page_Value(option.text, &page.pairs[pairs])) {
            std::fprintf(stderr, "expand-template: bad page value %s (KEY=V, at most six)\n", option.text.c_str());
            return 2;
        }
        ++pairs;
    }
    int year = 0, month = 0, day = 0;
    if (Has_Tool_Option(parsed, "--date") && !Read_Date(Get_Tool_Text(parsed, "--date"), &year, &month, &day)) {
        std::fprintf(stderr, "expand-template: bad date %s\n", Get_Tool_Text(parsed, "--date").c_str());
        return 2;
    }
    std::string text;
    std::string template_path = Get_Tool_Text(parsed, "--template");
    if (!Read_Template_File(template_path, &text)) {
        std::fprintf(stderr, "reviz-tool: could not read %s (%s)\n", template_path.c_str(),
                     Describe_Game_File_Error(errno));
        return 1;
    }
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    if (Has_Tool_Option(parsed, "--design"))
        Set_Template_Design_File(Get_Tool_Text(parsed, "--design").c_str());
    Set_Template_Date(year, month, day);
    std::string out;
    long tags = Evaluate_Template(text, page, pairs, &out);
    std::ofstream file(Get_Tool_Text(parsed, "--out"), std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers all three steps.
    if (!file.flush()) {
        std::fprintf(stderr, "reviz-tool: could not write %s\n", Get_Tool_Text(parsed, "--out").c_str());
        return 1;
    }
    std::printf("bytes: %zu\n", out.size());
    std::printf("tags: %ld\n", tags);
    return 0;
}
}  // namespace

// The 16 skips "expand-template " (15 characters and a space), so the text starts at "FILE"; it
// must change if the command's name does.
Tool_Command expand_template("expand-template", EXPAND_USAGE + 16, Expand_Template_Command);
