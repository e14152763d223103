// Universe statistics and user preferences.
#include "league/preferences.h"

#include "league/log.h"
#include "league/universe.h"

int Get_User_Preference(int index) {
    if (index >= 0 && index < NUMBER_OF_PREFERENCE_INTS)
        return Universe.preferences.ints[index];
    if (index >= NUMBER_OF_PREFERENCE_INTS && index < NUMBER_OF_USER_PREFERENCES)
        return Universe.preferences.shorts[index - NUMBER_OF_PREFERENCE_INTS];
    Log_Error("nPreference out of bounds in Get_User_Preference([%d])", index);
    return 0;
}

void Set_User_Preference(int index, int value) {
    if (index >= 0 && index < NUMBER_OF_PREFERENCE_INTS)
        Universe.preferences.ints[index] = value;
    else if (index >= NUMBER_OF_PREFERENCE_INTS && index < NUMBER_OF_USER_PREFERENCES)
        Universe.preferences.shorts[index - NUMBER_OF_PREFERENCE_INTS] = static_cast<int16_t>(value);
}
