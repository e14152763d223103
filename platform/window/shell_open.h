// Opening a file, a folder or a web address with the desktop's default handler (the
// browser for help pages and addresses, the file manager for folders). While recording
// (tests, and always on the offscreen platform) targets are only noted, never opened.
#pragma once
#include <string>
#include <vector>

// Greater than 32 on success, as the game tests it; 2 for a local file that does not
// exist, 31 when the desktop has no handler.
int Open_With_Desktop(const char* target);

// Hands a file to the desktop's printing ("lp" where it exists), without a window. Greater
// than 32 when it was handed on; 2 for a missing file, 31 when there is no printing command.
// While recording, the file is noted as "print:<target>" among the opens.
int Print_With_Desktop(const char* target);

void Start_Recording_Shell_Opens();
void Stop_Recording_Shell_Opens();
const std::vector<std::string>& Get_Recorded_Shell_Opens();
void Clear_Recorded_Shell_Opens();
