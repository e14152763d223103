// The college draft as the league code sees it: the draft pool on pseudo-teams 38..40 and
// whether the draft is still running.
#pragma once

constexpr int DRAFT_ROUNDS = 7;

int College_Draft_In_Progress();
int Get_Draft_Pool_Size();
