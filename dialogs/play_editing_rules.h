// The rules behind the playbook editor's combo boxes: which field of a play each combo
// writes, the one refused choice (the quarterback as a pass play's primary receiver), and
// the repair after every change that keeps a play consistent with its formation: routes a
// player of the slot may run, a run play's carrier on his rush route through a sensible
// hole, a pass thrown to a receiver who runs a pass route, defenders in roles their
// positions allow. They work on the play records alone; the editor's handler of a choice
// (Change_Playbook_Editor_Field, dialogs/playbook_editor.h) calls them.
#pragma once
#include "engine/playbooks.h"

// Combos of the editor's rows.
constexpr int EDITOR_FORMATION_COMBO = 1403;
constexpr int EDITOR_PLAY_TYPE_COMBO = 1404;
constexpr int EDITOR_CARRIER_COMBO = 1402;   // defense: defender 0
constexpr int EDITOR_HOLE_COMBO = 1392;      // defense: defender 1
constexpr int EDITOR_ACTION_HOLE_COMBO = 1393;
constexpr int EDITOR_FIRST_ROUTE_COMBO = 1394;
constexpr int EDITOR_LAST_ROLE_COMBO = 1401;
constexpr int EDITOR_PLAY_TYPES = 11;        // types 0..10 are offered
constexpr int RUSH_ROUTE = 54;
constexpr int REVERSE_ROUTE = 45;

// What a choice did to the play.
enum PLAY_CHOICE_RESULT { PLAY_CHOICE_UNCHANGED, PLAY_CHOICE_CHANGED, PLAY_CHOICE_REFUSED };

// Whether a player of the position may run the route (routes 0..56; quarterbacks and
// linemen any).
bool Position_May_Run_Route(int position, int route);
// Whether a defender of the position may take the role.
bool Position_May_Take_Role(int position, int role);
// The first route from `route` on, stepping through 0..42 with wrap-around forward
// (direction > 0) or backward, that the position may run; the route itself when it may.
// Positions other than backs, tight ends and wide receivers keep any route.
int Next_Route_For_Position(int position, int route, int direction);
// A role the position may not take replaced by the one it may; others unchanged.
int Map_Role_For_Position(int position, int role);
// Whether the combo is one of the defenders' rows (1402, 1392..1401).
bool Is_Defender_Combo(int control_id);
// 1402 -> 0, 1392..1401 -> 1..10; anything else is logged and gives -1.
int Get_Playbook_Editor_Control_Index(int control_id);

// Writes selection s of the combo into the play (side 0 plays 0..53, side 1 plays 0..29).
// *direction (may be null) gets s minus the value it replaces.
int Set_Play_Field_Choice(int team, int side, int play, int control_id, int selection, int* direction);
// The repair after a change; direction is new minus old selection.
void Fix_Play_For_Formation(int team, int side, int play, int direction);
