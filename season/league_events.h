// The league's history by year: the events of a season (rule changes, moves, mergers) and
// the teams that join it.
#pragma once

void Apply_League_Events(int year);
void Add_Expansion_Teams(int year);
