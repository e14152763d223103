// The developers' statistics download: the statistics and contract pages of every season
// fetched into "Input/Stats" and "Input/Contracts" for the database builder.
#pragma once

// The command behind the test build's special-tool buttons (Options, Advanced Tools).
void Download_All_Football_Data();
