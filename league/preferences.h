// League settings kept in the block: the universe statistics of the header and the user
// preferences (240 ints and 120 shorts), with their validating accessors, and the texts
// of the header (owner name, database notes, skin name).
#pragma once

int Get_User_Preference(int index);
void Set_User_Preference(int index, int value);
