// Playing a named sound effect.
#include "shell/sound_effects.h"

#include <cstdio>

#include "league/preferences.h"
#include "platform/sound.h"

namespace {
// Plays an effect by putting its name after "sound/" and handing the path to the platform.
char last_sound[64] = "";
}  // namespace

const char* Get_Last_Sound_Asked() { return last_sound; }

int Play_Sound(const char* name) {
    if (!name || !Get_User_Preference(PREFERENCE_SOUND))
        return 0;
    std::snprintf(last_sound, sizeof last_sound, "%s", name);
    char path[260];
    int n = std::snprintf(path, sizeof path, "sound/%s", name);
    // A path of 260 characters or more is refused rather than played cut short.
    if (n < 0 || n >= (int)sizeof path)
        return 0;
    return Play_Sound_File(path) ? 1 : 0;
}
