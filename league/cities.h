// The league's cities: up to 100 records in the league block, kept packed (named cities
// first) and in name order. A league team names its home city by index (team stat 3), so
// every move of a record renumbers the teams with it. The table travels to and from the
// text file "Cities.txt" in the working directory.
#pragma once

constexpr int NUMBER_OF_CITY_STATS = 10;
constexpr int CITY_NAME_SIZE = 20;    // terminator included
constexpr int CITY_PHOTO_SIZE = 12;
constexpr const char* CITY_FILE_NAME = "Cities.txt";

// City stats.
constexpr int CITY_POPULATION = 0;
constexpr int CITY_REGION_POPULATION = 1;
constexpr int CITY_POPULATION_GROWTH = 2;   // new people a year
constexpr int CITY_INCOME = 3;              // per capita, dollars
constexpr int CITY_ALTITUDE = 4;            // feet
constexpr int CITY_LONGITUDE = 5;           // degrees west x 1000
constexpr int CITY_LATITUDE = 6;            // degrees north x 1000
constexpr int CITY_TIME_ZONE = 7;           // 0 Pacific, 1 Mountain, 2 Central, 3 Eastern

// text: at least CITY_NAME_SIZE / CITY_PHOTO_SIZE bytes; "" for a city outside 0..99.
void Get_City_Name(int city, char* text);
void Get_City_Photo(int city, char* text);
void Set_City_Name(int city, const char* text);
void Set_City_Photo(int city, const char* text);
// A city outside 0..99 or a stat outside 0..9 reads 0, with a log line.
int Get_City_Stat(int city, int stat);
void Set_City_Stat(int city, int stat, int value);
void Set_Default_City_Stats(int city);

int City_Exists(int city);
void Clear_City(int city);
int Count_Cities();
// Index of the first named city equal to name without regard to case; -1 when none.
int Find_City_By_Name(const char* name);

// The City Editor's operations on the city being edited and on the whole table.
int Add_City();
// 1 when the city was erased; 0 when a league team calls it home (told in a message).
int Delete_City();
void Swap_Cities(int a, int b);
void Compact_Cities();
void Sort_Cities();

// Each asks first; the number of cities written or read, -1 when declined or failed.
int Export_Cities();
int Import_Cities();
