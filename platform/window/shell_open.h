// Opening a file, a folder or a web address with the desktop's default handler (the
// browser for help pages and addresses, the file manager for folders), through the
// desktop's opener program. While recording (tests, and always on the offscreen platform)
// targets are only noted, never opened.
#pragma once
#include <string>
#include <vector>

// Greater than 32 on success, as the game tests it; 2 for a local file that does not
// exist, 31 when the desktop has no opener or its opener failed. A failed opener is told
// to the failure report, once, here: every hand-off to the desktop goes through this.
int Open_With_Desktop(const char* target);

// What a failed opener is told with: the target, the result (31) and why, in a sentence.
using Desktop_Failure_Report = void (*)(const char* target, int result, const char* reason);
// The program shows it in its own message box; with none set a failure is only returned.
void Set_Desktop_Failure_Report(Desktop_Failure_Report report);

// The opener run for a target: "xdg-open" on the path unless set. A program set here is run
// even while recording (a test's stand-in for the desktop); "" goes back to the desktop's.
void Set_Desktop_Opener(const char* program);

// Hands a file to the desktop's printing ("lp" where it exists), without a window. Greater
// than 32 when it was handed on; 2 for a missing file, 31 when there is no printing command.
// While recording, the file is noted as "print:<target>" among the opens.
int Print_With_Desktop(const char* target);

void Start_Recording_Shell_Opens();
void Stop_Recording_Shell_Opens();
const std::vector<std::string>& Get_Recorded_Shell_Opens();
void Clear_Recorded_Shell_Opens();
