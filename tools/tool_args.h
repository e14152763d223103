// The one argument parser of reviz-tool's commands. A command lists its options (a switch,
// a text value, a number within a range) and its rules; the parser reads the arguments in
// order, keeps the options and the plain arguments (file names), and names the first fault
// it meets. The command words the refusal itself, so each keeps the messages it has.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

enum Tool_Option_Kind {
    TOOL_SWITCH,    // "--files": no value
    TOOL_TEXT,      // "--out FILE"
    TOOL_NUMBER,    // "--seed S": a decimal number within [low, high]
    TOOL_UNSIGNED,  // as TOOL_NUMBER, but written without a sign
};

struct Tool_Option {
    const char* name;
    Tool_Option_Kind kind;
    long low;
    long high;
};

// How a command tells its options from its plain arguments, and what it forgives.
struct Tool_Args_Rules {
    const char* option_prefix = "-";   // an argument starting so is an option ("" : every argument)
    bool one_plain = true;             // a second (non-empty) plain argument is unknown
    bool empty_is_plain = true;        // false: an empty argument is unknown
    bool bad_number_stops = true;      // false: a bad number leaves its option unset and reading goes on
    bool first_value_wins = false;     // an option given twice counts by its first value, not its last
    bool unknown_takes_value = false;  // an unknown option last is one missing its value
};

enum Tool_Args_Fault {
    TOOL_ARGS_FINE,
    TOOL_ARGS_UNKNOWN,        // an option not listed, or a plain argument too many
    TOOL_ARGS_MISSING_VALUE,  // an option that takes a value came last
    TOOL_ARGS_BAD_NUMBER,     // a number option's value is no number of its range
};

struct Tool_Given_Option {
    std::string name;
    std::string text;  // the value as written; empty for a switch
    bool good_number;  // a number option's value read within its range
    long number;
};

struct Tool_Args {
    std::vector<Tool_Given_Option> given;  // in the order given
    std::vector<std::string> plain;
    bool first_value_wins = false;
    Tool_Args_Fault fault = TOOL_ARGS_FINE;
    std::string fault_argument;  // the unknown argument, or the option missing or with a bad value
    std::string fault_value;     // the bad value
};

// Reads ARGS by the command's options and rules; false when a fault stopped the reading.
bool Read_Tool_Args(const std::vector<std::string>& args, std::initializer_list<Tool_Option> options,
                    const Tool_Args_Rules& rules, Tool_Args* out);

// The option's counting value (first or last given, by the rules); nullptr when not given.
const Tool_Given_Option* Find_Tool_Option(const Tool_Args& args, const char* name);
bool Has_Tool_Option(const Tool_Args& args, const char* name);
// The counting value's text; empty when not given.
std::string Get_Tool_Text(const Tool_Args& args, const char* name);
// True with the number when the option's counting value is a good number of its range.
bool Get_Tool_Number(const Tool_Args& args, const char* name, long* value);
// The option's counting value read as a number within [low, high] (a value that may be a
// number or a name, such as a team).
bool Get_Tool_Text_Number(const Tool_Args& args, const char* name, long low, long high, long* value);
// The plain argument N read as a number within [low, high].
bool Get_Plain_Number(const Tool_Args& args, size_t n, long low, long high, long* value);

// TEXT read as one whole decimal number within [low, high] (no wrap: a number past the range,
// however long, is refused).
bool Read_Tool_Number(const std::string& text, long low, long high, long* value);

// The range of one number of a value written as several ("1024x676", "3:12", "5=-1", "1,5").
struct Tool_Number_Range {
    long low;
    long high;
};
// TEXT read as numbers parted by SEPARATOR, one for each range and each a whole decimal number
// within its range, with nothing after the last; false on anything else.
bool Read_Tool_Numbers(const std::string& text, char separator, std::initializer_list<Tool_Number_Range> ranges,
                       long* values);
// The same into ints (every range lies within int).
bool Read_Tool_Numbers(const std::string& text, char separator, std::initializer_list<Tool_Number_Range> ranges,
                       int* values);

// "<command>: bad <option> <value> (<form>)" on standard error: an option's value the command
// refuses, said with the form it takes.
void Print_Tool_Value_Fault(const char* command, const char* option, const std::string& value, const char* form);

// What a command calls a number option in its refusal ("--games" is the "number of games").
struct Tool_Option_Label {
    const char* option;
    const char* label;
};
// Prints the refusal of the fault that stopped the reading on standard error, worded as the
// commands word it: "<command>: missing value after <option>", "<command>: bad <label> <value>"
// for a bad number of a labelled option, else "<command>: <unknown> <argument>".
void Print_Tool_Args_Fault(const char* command, const Tool_Args& args, const char* unknown,
                           std::initializer_list<Tool_Option_Label> labels = {});
