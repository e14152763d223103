// The built-in careers of a new career file: ten invented general managers of our clubs,
// highest rating first (the rating is the career's Brixo rating, in tenths, of a full
// career: its wins and playoff wins against all its games).
#include "news/fame_file.h"

const FAME_BUILT_IN_CAREER FAME_BUILT_IN_CAREERS[FAME_ENTRIES_PER_TABLE] = {
    {"Walt Harlan", "Green Bay Packers", 1959, 1968, 96, 33, 4, 9, 1, 805},
    {"Marty Vassar", "Dallas Cowboys", 1966, 1977, 121, 46, 2, 12, 8, 793},
    {"Gus Albrecht", "Miami Dolphins", 1970, 1982, 130, 48, 2, 11, 7, 789},
    {"Hollis Brandt", "San Francisco 49ers", 1981, 1990, 102, 44, 0, 13, 4, 788},
    {"Ned Castellane", "Pittsburgh Steelers", 1972, 1983, 124, 54, 1, 15, 5, 779},
    {"Dale Rourke", "Washington Redskins", 1982, 1992, 116, 52, 0, 13, 5, 768},
    {"Leon Okafor", "New England Patriots", 2003, 2014, 136, 56, 0, 10, 8, 760},
    {"Amos Kettering", "Denver Broncos", 1987, 1998, 122, 70, 1, 8, 6, 676},
    {"Curt Dillard", "Indianapolis Colts", 1995, 2004, 98, 62, 0, 6, 6, 650},
    {"Rudy Falco", "Kansas City Chiefs", 1990, 2001, 118, 74, 0, 3, 8, 630},
};
