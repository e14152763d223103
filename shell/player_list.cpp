// The sortable list's kind.
#include "shell/player_list.h"

namespace {
int list_kind = 0;
}  // namespace

int Get_Sortable_List_Kind() { return list_kind; }
void Set_Sortable_List_Kind(int kind) { list_kind = kind; }
