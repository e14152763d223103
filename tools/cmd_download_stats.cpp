// reviz-tool download-stats FILE --statistics-site URL --contract-site URL runs the
// statistics download over the league in FILE in the working folder, against the given
// site bases, and prints what it did.
#include <cstdio>
#include <string>
#include <vector>

#include "import/download_pages.h"
#include "import/football_download.h"
#include "league/savefile.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Exit code 2 means bad arguments or a league that did not load, and nothing has been downloaded
// then. Once the download has run the code is 0, whatever the counts say.
int Run_Download_Stats(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.empty_is_plain = false;
    if (!Read_Tool_Args(args, {{"--statistics-site", TOOL_TEXT, 0, 0}, {"--contract-site", TOOL_TEXT, 0, 0}}, rules,
                        &a) ||
        a.plain.empty()) {
        // The fault line appears only when the argument reader recorded a fault; the usage line
        // follows either way.
        if (a.fault != TOOL_ARGS_FINE)
            Print_Tool_Args_Fault("download-stats", a, "bad argument");
        std::fputs("usage: reviz-tool download-stats FILE --statistics-site URL --contract-site URL\n", stderr);
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "download-stats: could not load %s\n", a.plain[0].c_str());
        return 2;
    }
    // The download takes no arguments, so the site bases have to be in place before it starts.
    Set_Download_Site_Override(Get_Tool_Text(a, "--statistics-site").c_str(),
                               Get_Tool_Text(a, "--contract-site").c_str());
    // The counts are shared and reached by reference; assigning a fresh set here keeps numbers of
    // an earlier download out of this report.
    Download_Counts() = DOWNLOAD_COUNTS{};
    Download_All_Football_Data();
    const DOWNLOAD_COUNTS& c = Download_Counts();
    std::printf("requests: %d\nfailed: %d\nplayers: %d\nseason-lines: %d\ncombine: %d\nsalaries: %d\nlogos: %d\n"
                "portraits: %d\n",
                c.requests, c.failed, c.players, c.season_lines, c.combine, c.salaries, c.logos, c.portraits);
    // Failed requests do not change the exit code, so a caller has to read the "failed:" line.
    // This function does not save the league itself.
    return 0;
}
}  // namespace

const Tool_Command download_stats_command("download-stats", "FILE --statistics-site URL --contract-site URL",
                                          Run_Download_Stats);
