// The player creation tables: the rating template of each position (what an importer
// gives a player before his statistics are known) and the fixed top prospects of the
// 2020 draft class. The prospects are invented people.
#include "players/player_creation.h"

// Constant data for two ways of filling a player slot: a starting row of 27 ratings for each of
// the 15 positions, and 32 complete prospects. A rating row is found by position code alone, so
// the rows must stay in the order QB to P. The prospects use the finer expanded codes, which run
// up to 42 here and must not index the rating rows. Both sizes are fixed by the header: a missing
// rating would silently become 0 and a missing prospect would have null names. The prospects'
// colleges are spelled exactly as in COLLEGE_NAMES.
const int POSITION_TEMPLATE_RATINGS[15][27] = {
    {70, 70, 70, 70, 70, 70, 70, 50, 40, 40, 40, 30, 40, 30, 30, 25, 25, 30, 15, 15, 15, 15, 15, 20, 20, 20, 20},  // QB
    {70, 70, 40, 40, 40, 40, 40, 60, 60, 55, 55, 50, 50, 40, 40, 35, 35, 40, 15, 15, 20, 15, 15, 20, 20, 20, 20},  // RB
    {70, 70, 40, 40, 40, 40, 40, 50, 40, 40, 40, 30, 40, 35, 35, 55, 55, 40, 15, 15, 15, 15, 25, 20, 20, 20, 20},  // FB
    {70, 70, 40, 40, 40, 40, 40, 50, 40, 50, 40, 55, 45, 40, 40, 45, 45, 40, 15, 15, 30, 15, 15, 20, 20, 20, 20},  // TE
    {70, 70, 40, 40, 40, 40, 40, 65, 40, 55, 45, 65, 50, 50, 50, 45, 45, 40, 15, 15, 40, 15, 15, 20, 20, 20, 20},  // WR
    {70, 70, 20, 20, 20, 20, 20, 30, 30, 30, 30, 20, 20, 20, 20, 65, 55, 40, 15, 15, 15, 15, 15, 20, 20, 20, 20},  // T
    {70, 70, 20, 20, 20, 20, 20, 30, 30, 30, 30, 20, 20, 20, 20, 55, 65, 40, 15, 15, 15, 15, 15, 20, 20, 20, 20},  // G
    {70, 70, 20, 20, 20, 20, 20, 25, 30, 30, 30, 20, 20, 20, 20, 55, 60, 40, 15, 15, 15, 15, 15, 20, 20, 20, 20},  // C
    {70, 70, 20, 20, 20, 20, 20, 35, 40, 35, 35, 20, 20, 25, 25, 35, 35, 30, 55, 65, 35, 45, 55, 20, 20, 20, 20},  // DE
    {70, 70, 20, 20, 20, 20, 20, 25, 50, 25, 25, 15, 15, 20, 20, 35, 35, 30, 65, 55, 25, 35, 45, 20, 20, 20, 20},  // DT
    {70, 70, 20, 20, 20, 20, 20, 45, 50, 55, 45, 65, 50, 30, 30, 25, 25, 30, 55, 45, 45, 35, 65, 20, 20, 20, 20},  // LB
    {70, 70, 20, 20, 20, 20, 20, 60, 30, 55, 45, 65, 50, 50, 50, 25, 25, 30, 45, 35, 65, 65, 50, 20, 20, 20, 20},  // CB
    {70, 70, 20, 20, 20, 20, 20, 55, 40, 55, 45, 65, 50, 40, 40, 25, 25, 30, 55, 35, 55, 55, 60, 20, 20, 20, 20},  // S
    {70, 70, 20, 20, 20, 20, 20, 35, 30, 35, 35, 20, 20, 20, 20, 30, 30, 30, 15, 15, 15, 15, 15, 65, 65, 45, 45},  // K
    {70, 70, 20, 20, 20, 20, 20, 35, 30, 35, 35, 20, 20, 20, 20, 30, 30, 30, 15, 15, 15, 15, 15, 45, 45, 65, 65},  // P
};

// The top of the 2020 class in rank order: expanded position, college, height, weight,
// birthday and experience (-1 a senior, -2 a junior leaving early).
const Fixed_Prospect FIXED_PROSPECTS[NUMBER_OF_FIXED_PROSPECTS] = {
    {"Dorian", "Ashcombe", 0, "Alabama", 76, 221, 3, 14, 1998, -1},
    {"Malik", "Trevelyan", 26, "Ohio State", 77, 264, 9, 2, 1999, -2},
    {"Caleb", "Oyelaran", 29, "Clemson", 75, 312, 6, 21, 1998, -1},
    {"Isaiah", "Brandvold", 38, "LSU (Louisiana)", 72, 194, 11, 8, 1998, -2},
    {"Tristan", "Okafor-Lee", 21, "Georgia", 78, 318, 1, 30, 1998, -1},
    {"Jalen", "Whitcombe", 16, "Alabama", 73, 198, 5, 5, 1999, -2},
    {"Desmond", "Farrow", 0, "Oregon", 75, 225, 7, 17, 1998, -1},
    {"Xavier", "Pennick", 31, "Oklahoma", 75, 241, 2, 26, 1998, -1},
    {"Rashad", "Ellingsworth", 39, "Florida", 71, 190, 10, 12, 1998, -1},
    {"Owen", "Stallworth", 24, "Iowa", 79, 322, 4, 3, 1998, -1},
    {"Terrence", "Quillan", 1, "Wisconsin", 71, 218, 8, 19, 1999, -2},
    {"Marcus", "Delacroix", 30, "Michigan", 76, 272, 12, 1, 1997, -1},
    {"Andre", "Hollister", 41, "Notre Dame", 73, 207, 6, 9, 1998, -1},
    {"Keon", "Vasquez-Reid", 17, "USC", 74, 205, 3, 28, 1998, -1},
    {"Brandon", "Tillery", 22, "Penn State", 76, 314, 11, 15, 1998, -1},
    {"Devante", "Mosely", 27, "Auburn", 76, 305, 2, 11, 1999, -2},
    {"Elijah", "Carrington", 32, "Texas", 74, 238, 9, 23, 1998, -1},
    {"Jordan", "Pickett", 40, "Miami (Florida)", 72, 193, 5, 30, 1998, -1},
    {"Nathaniel", "Brookshire", 3, "Stanford", 78, 256, 7, 4, 1998, -1},
    {"Cedric", "Amankwah", 22, "Nebraska", 75, 302, 1, 18, 1998, -1},
    {"Trey", "Lindqvist", 15, "Washington", 75, 210, 10, 6, 1998, -1},
    {"Damon", "Sorrell", 34, "Tennessee", 75, 247, 4, 22, 1998, -1},
    {"Lamar", "Beaumont", 42, "Kansas State", 72, 202, 8, 13, 1998, -1},
    {"Quentin", "Harwell", 23, "Texas A+M", 77, 317, 12, 27, 1997, -1},
    {"Josiah", "Fairweather", 0, "Utah", 74, 218, 6, 2, 1997, -1},
    {"Reggie", "Castellanos", 28, "Mississippi State", 74, 299, 3, 7, 1998, -1},
    {"Zachary", "Oduya", 35, "North Carolina", 74, 233, 11, 29, 1998, -1},
    {"Corey", "Blanchard", 38, "Virginia Tech", 71, 189, 2, 16, 1998, -1},
    {"Miles", "Thackeray", 1, "Boise State", 70, 211, 9, 10, 1998, -1},
    {"Ethan", "Marchetti", 15, "Arizona State", 73, 200, 5, 24, 1998, -1},
    {"Grant", "Whitfield", 21, "Michigan State", 78, 311, 7, 31, 1998, -1},
    {"Vincent", "Abernathy", 26, "Florida State", 76, 258, 1, 9, 1999, -2},
};
