// The championship games by season (1966..2065): their numbers, and in time the dates,
// results and sites the history screens show.
#pragma once

// Copies field 0..8 of the season's game into text (at least 2,048 characters); seasons
// after 2065 read 2065's, before 1966 read 1966's.
void Get_Super_Bowl_Field(char* text, int season, int field);
