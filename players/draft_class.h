// The draft class: the prospects of the coming college draft on the pseudo-teams 38, 39
// and 40 (100 each, packed from slot 0), addressed as one pool in that order. A class is
// generated, then ranked: overall and potential are set on a fixed scale by each
// prospect's place in the class.
#pragma once
#include "league/universe.h"

int Get_Draft_Pool_Size();
// The (team, slot) of pool position n; beyond the pool the pair is left as it was.
void Get_Draft_Pool_Player(int n, TNUM* team, INDEX* slot);
// Keys: 0 cap charge, 2 draft grade, 3 overall, 4 potential, other: position groups in
// position order, best grade first. With bMarkedFirst the prospects of a database or
// the fixed list (new-player mark 0) come before the generated ones.
void Sort_Draft_Pool(bool bMarkedFirst, int nKey);
// Empties the three pool teams, with the prospects' season lines.
void Clear_Draft_Pool();
void Create_Draft_Class();
void Rank_Draft_Class();
int Choose_Draft_Position();
void Read_Draft_Strategy_File();

constexpr const char* DRAFT_STRATEGY_FILE = "Input/DraftStrategy.txt";
