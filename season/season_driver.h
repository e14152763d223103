// The season driver. So far only the season-state query that the whole program asks.
#pragma once

// 1 once the champion's bracket slot holds a team in a playoff week: slot 30, or 28 in
// seasons without a title game or in a league of one conference.
int Season_Is_Over();
