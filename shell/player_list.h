// The little of the sortable player list that the help needs until the list itself is
// written: which list the dialog is showing (0 a club's statistics, 1 the free agents,
// 2 the college draft pool, 3 Find Players).
// Not built yet: the sortable player list dialog itself, which sets the kind it shows.
#pragma once

int Get_Sortable_List_Kind();
void Set_Sortable_List_Kind(int kind);
