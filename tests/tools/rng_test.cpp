// reviz-tool rng: the seeded sequence one number a line, and its refusals.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// The test programs sit in <build>/tests, the tool in <build>/tools.
std::string Tool_Path() {
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "tools" / "reviz-tool").string();
}

struct Run_Result {
    int status;
    std::string output;
};

Run_Result Run_Tool(const std::string& args) {
    std::string command = Tool_Path() + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Run_Result result{-1, ""};
    if (!pipe)
        return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
}  // namespace

TEST(RngTool, PrintsTheSeededSequence) {
    Run_Result run = Run_Tool("rng --seed 12345 -n 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "3490534064\n556046109\n1094189687\n");
    run = Run_Tool("rng -n 2 --seed 4357");
    EXPECT_EQ(run.output, "2867219139\n1585203162\n");
    EXPECT_EQ(Run_Tool("rng --seed 4294967295 -n 0").output, "");
}

TEST(RngTool, RefusesBadArguments) {
    const char* cases[] = {"rng", "rng --seed 1", "rng --seed -1 -n 3", "rng --seed 4294967296 -n 1",
                           "rng --seed 1 -n x", "rng --seed 1 -n", "rng --colour 1 -n 1"};
    for (const char* args : cases) {
        Run_Result run = Run_Tool(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.output, "") << args;
    }
}
