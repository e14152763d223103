// The argument parser of reviz-tool's commands: one reading of a number, one walk over the
// arguments. See tools/tool_args.h for the rules a command chooses.
#include "tools/tool_args.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// A whole decimal number within [low, high]; leading blanks and a sign as strtol takes them.
bool Parse_Number(const std::string& text, long low, long high, long* value) {
    // strtol turns an empty text into 0 with end on the terminator, which could pass for a written
    // zero.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol sets errno when a number overflows but does not clear it on success, so an old error
    // would refuse a good number.
    errno = 0;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // end must have reached the terminator: "12x" leaves it on the x, and a text of blanks leaves
    // it at the start.
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

// The result points into the caller's list and lives no longer than that list.
const Tool_Option* Find_Listed_Option(std::initializer_list<Tool_Option> options, const std::string& name) {
    for (const Tool_Option& option : options)
        if (name == option.name)
            return &option;
    return nullptr;
}

// Returns false so that the reader can record a fault and leave in one statement; what was read
// before it stays in out.
bool Stop(Tool_Args* out, Tool_Args_Fault fault, const std::string& argument, const std::string& value) {
    out->fault = fault;
    out->fault_argument = argument;
    out->fault_value = value;
    return false;
}

// A plain argument where the rules take one; an empty one taken before keeps the place open.
bool Take_Plain(const std::string& arg, const Tool_Args_Rules& rules, Tool_Args* out) {
    if (arg.empty() && !rules.empty_is_plain)
        return false;
    if (!rules.one_plain) {
        out->plain.push_back(arg);
        return true;
    }
    // With one place, "" and then "a.txt" leaves just "a.txt"; after that any further plain
    // argument is refused, even an empty one.
    if (!out->plain.empty() && !out->plain[0].empty())
        return false;
    out->plain.assign(1, arg);
    return true;
}
}  // namespace

bool Read_Tool_Args(const std::vector<std::string>& args, std::initializer_list<Tool_Option> options,
                    const Tool_Args_Rules& rules, Tool_Args* out) {
    // The lookups get only the Tool_Args, so the rule travels with it. Nothing else in out is
    // reset and options are appended, so pass a fresh one.
    out->first_value_wins = rules.first_value_wins;
    size_t prefix = std::strlen(rules.option_prefix);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool last = i + 1 >= args.size();
        // An empty prefix compares equal to everything, making every argument an option. With "-",
        // an empty argument is plain while a lone "-" is looked up as an option.
        if (arg.compare(0, prefix, rules.option_prefix) != 0) {
            if (!Take_Plain(arg, rules, out))
                return Stop(out, TOOL_ARGS_UNKNOWN, arg, "");
            continue;
        }
        const Tool_Option* option = Find_Listed_Option(options, arg);
        if (option == nullptr) {
            if (rules.unknown_takes_value && last)
                return Stop(out, TOOL_ARGS_MISSING_VALUE, arg, "");
            return Stop(out, TOOL_ARGS_UNKNOWN, arg, "");
        }
        if (option->kind == TOOL_SWITCH) {
            out->given.push_back(Tool_Given_Option{arg, "", false, 0});
            continue;
        }
        if (last)
            return Stop(out, TOOL_ARGS_MISSING_VALUE, arg, "");
        // The next argument is taken as the value whatever it looks like: "--out --files" gives
        // --out the text "--files". The step of i keeps it from being read again.
        const std::string& text = args[++i];
        Tool_Given_Option given{arg, text, false, 0};
        if (option->kind == TOOL_NUMBER || option->kind == TOOL_UNSIGNED) {
            // The minus is tested before parsing because the range alone would let "-0" through as
            // 0.
            given.good_number = !(option->kind == TOOL_UNSIGNED && !text.empty() && text[0] == '-') &&
                                Parse_Number(text, option->low, option->high, &given.number);
            // When reading goes on, the option is still kept, with good_number false. If the last
            // value wins, "--seed 5 --seed x" therefore yields no number.
            if (!given.good_number && rules.bad_number_stops)
                return Stop(out, TOOL_ARGS_BAD_NUMBER, arg, text);
        }
        out->given.push_back(given);
    }
    return true;
}

// The pointer is into args.given, so it holds only while args lives and that vector is unchanged.
const Tool_Given_Option* Find_Tool_Option(const Tool_Args& args, const char* name) {
    const Tool_Given_Option* found = nullptr;
    for (const Tool_Given_Option& given : args.given) {
        if (given.name != name)
            continue;
        found = &given;
        if (args.first_value_wins)
            break;
    }
    return found;
}

bool Has_Tool_Option(const Tool_Args& args, const char* name) {
    return Find_Tool_Option(args, name) != nullptr;
}

// A switch gives an empty text too; Has_Tool_Option tells it from an option not given.
std::string Get_Tool_Text(const Tool_Args& args, const char* name) {
    const Tool_Given_Option* given = Find_Tool_Option(args, name);
    return given ? given->text : std::string();
}

bool Get_Tool_Number(const Tool_Args& args, const char* name, long* value) {
    const Tool_Given_Option* given = Find_Tool_Option(args, name);
    // The caller's value is untouched on failure, so a default set beforehand survives.
    if (given == nullptr || !given->good_number)
        return false;
    *value = given->number;
    return true;
}

// Parses the kept text afresh, so it serves text options too and ignores the range and good_number
// of the first reading.
bool Get_Tool_Text_Number(const Tool_Args& args, const char* name, long low, long high, long* value) {
    const Tool_Given_Option* given = Find_Tool_Option(args, name);
    return given != nullptr && Parse_Number(given->text, low, high, value);
}

bool Read_Tool_Number(const std::string& text, long low, long high, long* value) {
    return Parse_Number(text, low, high, value);
}

// Parts are stored as they are read, so a false result may leave the earlier values overwritten.
bool Read_Tool_Numbers(const std::string& text, char separator, std::initializer_list<Tool_Number_Range> ranges,
                       long* values) {
    size_t start = 0;
    size_t n = 0;
    for (const Tool_Number_Range& range : ranges) {
        bool last = ++n == ranges.size();
        // For "1024x676" the first part ends at 4 and the last runs from 5 to 8. In "3:12:5" with
        // two ranges the last part is "12:5", which is refused.
        size_t end = last ? text.size() : text.find(separator, start);
        if (end == std::string::npos)
            return false;
        // Each part alone: a separator left in the last part is text after the number.
        if (!Parse_Number(text.substr(start, end - start), range.low, range.high, &values[n - 1]))
            return false;
        start = end + 1;
    }
    return n > 0;
}

bool Read_Tool_Numbers(const std::string& text, char separator, std::initializer_list<Tool_Number_Range> ranges,
                       int* values) {
    // The long array picks the other overload, and its size is checked before that call fills it.
    // The caller's ints are written only once every part has passed.
    long read[8];
    if (ranges.size() > sizeof read / sizeof read[0] || !Read_Tool_Numbers(text, separator, ranges, read))
        return false;
    for (size_t i = 0; i < ranges.size(); ++i)
        values[i] = static_cast<int>(read[i]);
    return true;
}

void Print_Tool_Value_Fault(const char* command, const char* option, const std::string& value, const char* form) {
    std::fprintf(stderr, "%s: bad %s %s (%s)\n", command, option, value.c_str(), form);
}

bool Get_Plain_Number(const Tool_Args& args, size_t n, long low, long high, long* value) {
    return n < args.plain.size() && Parse_Number(args.plain[n], low, high, value);
}

void Print_Tool_Args_Fault(const char* command, const Tool_Args& args, const char* unknown,
                           std::initializer_list<Tool_Option_Label> labels) {
    if (args.fault == TOOL_ARGS_MISSING_VALUE) {
        std::fprintf(stderr, "%s: missing value after %s\n", command, args.fault_argument.c_str());
        return;
    }
    // A bad number whose option has no label falls through to the last line, which prints the
    // caller's unknown wording and the option without its value.
    if (args.fault == TOOL_ARGS_BAD_NUMBER)
        for (const Tool_Option_Label& l : labels)
            if (args.fault_argument == l.option) {
                std::fprintf(stderr, "%s: bad %s %s\n", command, l.label, args.fault_value.c_str());
                return;
            }
    std::fprintf(stderr, "%s: %s %s\n", command, unknown, args.fault_argument.c_str());
}
