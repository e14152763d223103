// The weather kind. The sky value runs from clear (below 50) through clouds to
// precipitation (100 and up) and heavy weather (115 and up); what falls depends on the
// temperature, and only a warm heavy sky (135 and up, 65 degrees and up) brings storms.
#include "engine/game_weather.h"

int Get_Weather_Type(const GAME_STRUCTURE* game) {
    int sky = game->sky;
    int temperature = game->temperature;
    if (sky < 50)
        return WEATHER_SUNNY;
    if (sky < 100)
        return WEATHER_CLOUDY;
    if (sky < 115)
        return temperature < 35 ? WEATHER_FLURRIES : WEATHER_DRIZZLE;
    if (temperature < 30)
        return WEATHER_SNOW;
    if (temperature < 35)
        return WEATHER_SLEET;
    if (sky < 135 || temperature < 65)
        return WEATHER_RAIN;
    return WEATHER_STORMS;
}

int Is_Indoor_Game(const GAME_STRUCTURE* game) {
    return game->wind_speed == -1;
}
