// The least of the team finance model that a game's attendance needs until the finance
// code comes: the size of a team's market and the ticket price its fans will bear.
#pragma once

// A team's share of its market, per mille: 1000 with no neighbour nearby.
int Get_Team_Market_Share(int team);
int Get_Team_Market_Size(int team);
// Cents, at least 1.
int Get_Team_Ticket_Value(int team);
