// Test support: runs the built reviz-tool with arguments and takes its standard output
// and exit status, for the tests of the tool's subcommands.
#pragma once
#include <string>

struct Tool_Run_Result {
    int status;          // exit status, -1 when the tool did not run or did not exit
    std::string output;  // standard output; standard error is dropped
};

// The test programs sit in <build>/tests, the tool in <build>/tools.
std::string Get_Tool_Path();
Tool_Run_Result Run_Tool(const std::string& args);
// As Run_Tool, but takes standard error instead of standard output: a command's refusals.
Tool_Run_Result Run_Tool_For_Errors(const std::string& args);
