// Reads back "debug.txt": "<time> ERROR: <text>" for errors, "<time> <text>" otherwise.
#include "tests/support/log_lines.h"

#include <sstream>

#include "league/log.h"

namespace {
// Returns either the error lines or all the others, in file order, with the time stamp and the
// error mark cut off.
std::vector<std::string> Lines_Of_Kind(bool errors) {
    std::vector<std::string> lines;
    std::istringstream in(Read_Whole_File("debug.txt"));
    std::string line;
    const std::string error_mark = "ERROR: ";
    while (std::getline(in, line)) {
        // The stamp ends at the first space, so it must hold none itself: "10:15 ERROR: no file"
        // becomes "no file". A line without a space is kept whole.
        size_t space = line.find(' ');
        std::string text = space == std::string::npos ? line : line.substr(space + 1);
        bool is_error = text.compare(0, error_mark.size(), error_mark) == 0;
        if (is_error == errors)
            lines.push_back(is_error ? text.substr(error_mark.size()) : text);
    }
    return lines;
}
}  // namespace

Logged_Lines::Logged_Lines() {
    // dir_ is constructed before this body runs, so the scratch directory is already current here.
    Reset_Error_Log_State();
}

std::vector<std::string> Logged_Lines::Errors() const {
    return Lines_Of_Kind(true);
}

std::vector<std::string> Logged_Lines::Messages() const {
    return Lines_Of_Kind(false);
}

void Logged_Lines::Clear() {
    Write_Whole_File("debug.txt", "");
}
