// The weather kind of a game, from the sky value and the temperature its record holds: the
// run, pass, kick and fumble factors and the commentary read it. Indoors (wind -1) the
// callers decide for themselves.
#pragma once
#include "league/universe.h"

enum WEATHER_TYPE {
    WEATHER_CLOUDY, WEATHER_FLURRIES, WEATHER_DRIZZLE, WEATHER_RAIN, WEATHER_SLEET, WEATHER_SNOW, WEATHER_STORMS,
    WEATHER_SUNNY
};

int Get_Weather_Type(const GAME_STRUCTURE* game);
int Is_Indoor_Game(const GAME_STRUCTURE* game);
