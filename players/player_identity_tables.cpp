// The identity tables: colleges in order of how many players they send, and the average
// size of each position at the two ends of the era the sizes move through.
#include "players/player_identity.h"

// Holds the data from which colleges and body sizes are drawn. The college list is picked from by
// index, with low indexes favoured, so moving a name changes how many players come from there. The
// size table is read by position code and interpolated by year. Both array sizes come from the
// header, and a college missing from the list would leave a null pointer at its end.
const char* const COLLEGE_NAMES[NUMBER_OF_COLLEGES] = {
    "Florida State", "Notre Dame", "Miami (Florida)", "Nebraska", "Tennessee", "Texas A+M", "Florida",
    "Ohio State", "Georgia", "Michigan", "USC", "Arizona State", "Penn State", "Washington", "Virginia",
    "Wisconsin", "Auburn", "North Carolina", "Colorado", "California", "Boston College", "Clemson",
    "Michigan State", "LSU (Louisiana)", "Syracuse", "Kansas State", "Mississippi State", "UCLA",
    "Washington State", "Alabama", "Virginia Tech", "West Virginia", "Texas", "Arizona", "Maryland",
    "South Carolina", "Illinois", "Purdue", "Stanford", "Colorado State", "Iowa", "Marshall", "Pittsburgh",
    "Oklahoma", "Southern Miss", "Arkansas", "Georgia Tech", "Minnesota", "San Diego State", "Wake Forest",
    "Baylor", "Louisville", "Memphis", "North Carolina State", "Oklahoma State", "Texas Christian Univ.",
    "Cincinnati", "Fresno State", "Kansas", "Kentucky", "Missouri", "Northwestern", "Oregon", "Vanderbilt",
    "Duke", "Houston", "Miami (Ohio)", "Temple", "Utah", "East Carolina", "Idaho", "Louisiana Tech",
    "Oregon State", "Texas Tech", "Troy State", "New Mexico", "Rutgers", "San Jose State", "Tulane",
    "U of Central Florida", "Hawaii", "Indiana", "Iowa State", "Kent State", "UTEP (El Paso)", "Nevada",
    "Northern Illinois", "Tulsa", "UAB (Birmingham)", "Ball State", "Boise State", "Eastern Michigan",
    "North Texas", "South Florida", "UNLV", "Utah State", "Wyoming", "Air Force", "Akron", "Arkansas State",
    "Army", "Appalachian State", "Buffalo", "Central Michigan", "Mid Tennessee State", "Navy", "Rice",
    "Toledo", "UConn", "Western Michigan", "Bowling Green", "Ohio", "Ole Miss", "U of Louisiana",
    "New Mexico State", "Cal State Sacramento", "Cornell", "Montana State", "North Carolina A+T",
    "Georgia Southern", "Wesleyan University",
};

// Each row holds two pairs, and the interpolation reads a value and its right-hand neighbour as
// the 1971 and 2006 ends, so the columns must not be reordered. Heights need tenths because the
// last digit becomes the chance of an extra inch; weights are whole pounds and used as they are.
// Sizes may also shrink: a defensive tackle goes from 769 to 750, and 1989 gives 374 + 386 = 760,
// exactly 76 inches. The rows must follow the position codes.
const int AVERAGE_SIZES[15][4] = {
    {747, 747, 208, 222},  // QB
    {720, 715, 204, 226},  // RB
    {730, 718, 220, 237},  // FB
    {751, 759, 231, 252},  // TE
    {729, 730, 189, 198},  // WR
    {766, 778, 255, 315},  // T
    {748, 759, 250, 320},  // G
    {755, 756, 249, 311},  // C
    {760, 756, 248, 278},  // DE
    {769, 750, 263, 304},  // DT
    {742, 738, 225, 243},  // LB
    {724, 709, 187, 195},  // CB
    {725, 715, 191, 199},  // S
    {717, 720, 199, 201},  // K
    {732, 739, 206, 214},  // P
};
