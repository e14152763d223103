// Route and assignment shapes of the play diagrams: every line of a diagram is a segment
// added to the diagram's PATH_RECORD. A segment is two points in field yards (x across
// the field, 0 at the ball; y toward the defense) and flags that choose a straight line
// or a half-ellipse, arrow heads, a hitch ring, a block bar, and a wavy or dotted line.
#pragma once
#include "draw/vector_paths.h"
#include "engine/playbooks.h"

// Flags beyond the route table's own (engine/playbooks.h).
constexpr int SEGMENT_NO_LINE = SEGMENT_ALT_SEGMENT;
constexpr int SEGMENT_ARROW_MEDIUM = 0x100;
constexpr int SEGMENT_ARROW_LARGE = 0x200;
constexpr int SEGMENT_ANY_ARROW = SEGMENT_ARROW | SEGMENT_ARROW_MEDIUM | SEGMENT_ARROW_LARGE;

// Route colours (the path layer's byte order).
constexpr uint32_t ROUTE_COLOUR = Path_Colour(255, 249, 69);
constexpr uint32_t BALL_CARRIER_COLOUR = Path_Colour(255, 170, 170);
constexpr uint32_t SELECTED_CARRIER_COLOUR = Path_Colour(255, 215, 215);
constexpr uint32_t WHITE_PATH_COLOUR = Path_Colour(255, 255, 255);

void Add_Route_Segment(PATH_RECORD* record, int flags, double x1, double y1, double x2, double y2);

// team -1: the built-in plays. With the special-teams flag the play is a kickoff play,
// taken modulo 10.
void Draw_Offensive_Routes(PATH_RECORD* record, int team, int play, int special_teams);
void Draw_Defensive_Routes(PATH_RECORD* record, int team, int play);
// A receiver's route from the route table, from his spot (x, y): a back deep in the
// backfield releases to the flat first unless the route starts at his own spot; routes
// are mirrored left of the ball. The ball carrier's arrow heads are large.
void Draw_Pass_Route(PATH_RECORD* record, int route, int slot, int ball_carrier, double x, double y);
// A defender's assignment from the role table, from his spot, mirrored left of the ball
// (the stunts excepted).
void Draw_Role_Shape(PATH_RECORD* record, int role, double x, double y);
void Draw_Blocking_Route(PATH_RECORD* record, int team, int play, int slot);
void Draw_Run_Block(PATH_RECORD* record, int team, int play, int slot);
void Draw_Pass_Block(PATH_RECORD* record, int team, int play, int slot);
void Draw_Pull_Block(PATH_RECORD* record, int team, int play, int slot);
void Draw_Trap_Block(PATH_RECORD* record, int team, int play, int slot);
int Is_Pulling_Guard(int slot, int team, int play);
int Is_Trapping_Guard(int slot, int team, int play);

// 1 with the zone point of a deep-zone or short-zone defender; 0 leaves x and y alone.
int Get_Zone_Drop(int team, int play, int defender, double* x, double* y);
int Count_Defenders_With_Role(int team, int play, int role);
int Get_Zone_Rank(int team, int play, int defender, int role);

// The playbook editor's selected player (formation slot 0..10, -1 none): his circle and
// route are drawn white.
int Get_Diagram_Selected_Slot();
void Set_Diagram_Selected_Slot(int slot);
