// The news page framework's queries that other folders ask: the user team whose titles
// the champions page celebrates.
#pragma once

// The human-run team with the highest title level; NO_TEAM when none.
int Get_Best_User_Team();
