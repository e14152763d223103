// Route and assignment shapes. Receivers' routes and defenders' assignments come from
// the engine's route and role tables; run paths, lead blocks and the linemen's blocks
// are worked out here from the play's hole and type.
#include "draw/route_shapes.h"

#include <algorithm>
#include <cmath>

#include "draw/log_debug.h"
#include "engine/formations.h"
#include "engine/playbook_predicates.h"
#include "league/log.h"
#include "league/services.h"

namespace {
// Slots index a formation from 0 to 10. Slot 0 gets its route from the play's type, slots 1 to 5
// from the route tables, and slots 6 to 10 a block.
constexpr int QUARTERBACK_SLOT = 0;
constexpr int LAST_ROUTE_SLOT = 5;
constexpr int FIRST_LINE_SLOT = 6;
constexpr int LEFT_GUARD_SLOT = 7;
constexpr int RIGHT_GUARD_SLOT = 9;
// Route numbers that the code here treats specially or assigns itself; other valid routes are
// drawn from the engine's point table.
constexpr int ROUTE_RUSH = 54;
constexpr int ROUTE_ROLLOUT = 48;
constexpr int ROUTE_SHOTGUN_ROLLOUT = 49;
constexpr int ROUTE_RUN_BLOCK = 41;
constexpr int ROLE_SHORT_ZONE = 9;
constexpr int ROLE_STRONGSIDE_STUNT = 4;
constexpr int ROLE_WEAKSIDE_STUNT = 5;
// Compared with the sum of a line's horizontal and vertical extents, in the record's units.
constexpr double INSANE_LENGTH = 100000;
constexpr int DIAGRAM_SLOTS = 11;

// Shared by the drawing functions, which read it as they choose colours, so it must be set before
// a diagram is drawn. At -1 no slot matches.
int selected_slot = -1;

// The cap is written straight into the record's current entry, so callers open their path first.
// The width is in the record's units and is scaled at rendering.
void Set_Stroke_Style(PATH_RECORD* r, uint32_t colour, double width, int cap) {
    Set_Path_Flags(r, PATH_STROKED);
    Set_Path_Stroke_Colour(r, colour);
    Set_Path_Width(r, width);
    if (PATH_ENTRY* p = Get_Current_Path(r))
        p->line_cap = cap;
}

// The last point added to the record; a stop or a closing entry reads as (0, 0).
void Get_Last_Point(PATH_RECORD* r, double* x, double* y) {
    *x = *y = 0;
    if (r->vertices.total_vertices() > 0)
        r->vertices.last_vertex(x, y);
}

// Opens the pending filled shape in the stroke colour of the path just opened.
void Start_Pending_Shape(PATH_RECORD* r) {
    start_new_path(r, -1);
    r->pending_style.flags = PATH_FILLED;
    PATH_ENTRY* current = Get_Current_Path(r);
    // Taking the line's own colour makes an arrow head or ring match its route, the ball carrier's
    // included.
    r->pending_style.fill_colour = current ? current->stroke_colour : 0;
}

// (ex, ey) is where the shortened line stops and (x2, y2) is the tip. The triangle is laid out
// pointing along +x with its tip at the origin, then turned to the line's angle and moved. A line
// straight up to (0, 5) with length 0.8 and half width 0.4 gets its base corners at (-0.4, 4.2)
// and (0.4, 4.2).
void Add_Arrow_Head(PATH_RECORD* r, double x1, double y1, double ex, double ey, double x2, double y2, double length,
                    double half_width) {
    Log_Debug(DTXT_PBPDIAGRAM, "Arrowed!");
    Start_Pending_Shape(r);
    double a = std::atan2(ey - y1, ex - x1);
    double c = std::cos(a), s = std::sin(a);
    auto point = [&](double px, double py, bool first) {
        double rx = px * c - py * s + x2;
        double ry = px * s + py * c + y2;
        if (first)
            r->pending.move_to(rx, ry);
        else
            r->pending.line_to(rx, ry);
    };
    point(0, 0, true);
    point(-length, half_width, false);
    point(-length, -half_width, false);
    r->pending.close_polygon();
    start_new_path(r, -1);
}

// Two discs about the route's end, sized from the line's width: a width of 0.3 gives radii 0.3 and
// 0.12. The inner one has its own fill and compositing operator.
void Add_Hitch_Ring(PATH_RECORD* r, double x2, double y2) {
    Log_Debug(DTXT_PBPDIAGRAM, "Hitched!");
    Start_Pending_Shape(r);
    PATH_ENTRY* current = Get_Current_Path(r);
    double width = current ? current->width : 0;
    Add_Path_Circle(r->pending, x2, y2, width, width);
    start_new_path(r, -1);
    r->pending_style.flags = PATH_FILLED;
    r->pending_style.fill_colour = Path_Colour(0, 0, 0);
    r->pending_style.compositing = 11;
    Add_Path_Circle(r->pending, x2, y2, width - 0.18, width - 0.18);
}

void Add_Block_Bar(PATH_RECORD* r, double x1, double y1, double x2, double y2) {
    Log_Debug(DTXT_PBPDIAGRAM, "Blocked!");
    double ax, ay, bx, by;
    if (x1 == x2) {
        double y = y2 > y1 ? y2 + 0.05 : y2 - 0.05;
        ax = x2 - 0.5, ay = y, bx = x2 + 0.5, by = y;
    } else if (y1 == y2) {
        ax = x2, ay = y2 - 0.5, bx = x2, by = y2 + 0.5;
    } else if ((x2 > x1) == (y2 > y1)) {
        ax = x2 - 0.35, ay = y2 + 0.35, bx = x2 + 0.35, by = y2 - 0.35;
    } else {
        ax = x2 - 0.35, ay = y2 - 0.35, bx = x2 + 0.35, by = y2 + 0.35;
    }
    // Both halves start at the segment's end and pass no flags, so they bring no marks of their
    // own.
    Add_Route_Segment(r, 0, x2, y2, ax, ay);
    Add_Route_Segment(r, 0, x2, y2, bx, by);
}

// How deep a backfield arc may dip: it stays half a yard inside the view's bottom.
double Limit_Bottom_Arc(const PATH_RECORD* r, double ry, double y1, double y2) {
    // Equal top and bottom mean that no view was set, so there is nothing to stay inside.
    if (r->top == r->bottom)
        return ry;
    // With the bottom at -9 and ends at -6 and -7, the limit is -7 + 8.5 = 1.5. Ends closer to the
    // edge still allow a radius of 0.25, so the arc never flattens to nothing on account of the
    // limit.
    double limit = std::min(y1, y2) - (r->bottom + 0.5);
    return std::min(ry, std::max(limit, 0.25));
}

// The data of one drawn offensive play.
struct Offense {
    int team;
    int play;
    // Non-zero reads the kickoff tables in place of the team's offensive playbook.
    int special;
    // Stays at -1 for an offensive play number out of range, which makes Draw_Offensive_Routes
    // draw nothing.
    int formation;
    int type;
    int carrier;    // formation slot, -1 none
};

// Special plays return before the carrier is read, so none of their routes gets the carrier's
// colour or width.
Offense Read_Offense(int team, int play, int special) {
    Offense o{team, play, special, -1, -1, -1};
    if (special) {
        o.formation = Get_Kickoff_Play_Formation(play);
        o.type = Get_Kickoff_Play_Type(play);
        return o;
    }
    if (play < 0 || play >= OFFENSIVE_PLAYS)
        return o;
    o.formation = Get_Offensive_Play_Formation(team, play);
    o.type = Get_Offensive_Play_Type(team, play);
    int carrier = Get_Offensive_Play_Ball_Carrier(team, play);
    o.carrier = carrier >= 0 && carrier < DIAGRAM_SLOTS ? carrier : -1;
    return o;
}

// An invalid formation gives (0, 0), so callers have defined coordinates in any case.
void Slot_Coordinate(int formation, int slot, double* x, double* y) {
    *x = *y = 0;
    if (formation >= 0 && formation < NUMBER_OF_FORMATIONS)
        Get_Formation_Coordinate(formation, slot, x, y);
}

// A play out of range asks for hole -1 and does not touch the playbook.
int Play_Hole_Offset(int team, int play) {
    return Get_Run_Hole_Offset(play >= 0 && play < OFFENSIVE_PLAYS ? Get_Offensive_Play_Run_Hole(team, play) : -1);
}

// Goes from the player to a spot below the hole, straight up to 2.2, then out to a block bar at
// 3.0. On runs the lane is 0.35 outside the hole. From y = -6.5 with a hole offset of 3, the
// points are (3.35, -3.5), (3.35, 2.2) and (4.05, 3.0).
void Draw_Lead_Block(PATH_RECORD* r, const Offense& o, double x, double y) {
    double hx = Play_Hole_Offset(o.team, o.play);
    double s = 0;
    if (Is_Run_Play(o.team, o.play))
        s = hx > 0 ? 0.35 : hx < 0 ? -0.35 : 0;
    double X = hx + s;
    Add_Route_Segment(r, 0, x, y, X, std::trunc(y) + 2.5);
    Add_Route_Segment(r, 0, X, std::trunc(y) + 2.5, X, 2.2);
    Add_Route_Segment(r, SEGMENT_BLOCK_MARK, X, 2.2, X + 2 * s, 3.0);
}

// Draws a run, real or faked, as an approach to a bend behind the line and an arrow through the
// hole to 4.7.
void Draw_Run_Path(PATH_RECORD* r, const Offense& o, int route, double x, double y) {
    if (o.play < 0 || o.play >= OFFENSIVE_PLAYS)
        return;
    int hole = Get_Offensive_Play_Run_Hole(o.team, o.play);
    // On a play that isn't a pass, any route but the rush itself heads for the alternate hole, so
    // a fake doesn't share the runner's lane by default.
    if (route != ROUTE_RUSH && !Is_Pass_Play(o.team, o.play))
        hole = Get_Offensive_Play_Alternate_Hole(o.team, o.play);
    if (hole == -1)
        return;
    double hx = Get_Run_Hole_Offset(hole);
    double s = 0;
    // Shifts the runner 0.35 to the inside, opposite to Draw_Lead_Block's shift. On a run with
    // hole offset 3 the two lanes are 2.65 and 3.35, so the lines stay apart.
    if (Play_Has_Lead_Block(o.team, o.play))
        s = hx > 0 ? -0.35 : hx < 0 ? 0.35 : 0;
    double X = hx + s;
    // Only the bend is held within 8 of the centre; the arrow still ends at the unclamped X.
    double Xc = std::clamp(X, -8.0, 8.0);
    // Grows more negative with the starting depth: -1 at y = -5, -2 at y = -8.4. The bend
    // therefore lies further forward for a deeper back. From (0, -5) to X = 3 it is at -5 + (3 +
    // 3) / 6 = -4.
    double k = (y + 1.6) / 3.4;
    double t = std::trunc(y);
    double px, py;
    // A player starting wide comes in to 0.8 of his x at depth -3.2 and runs level along it to the
    // bend.
    if (std::fabs(x) > 5) {
        Add_Route_Segment(r, 0, x, y, 0.8 * x, -3.2);
        Add_Route_Segment(r, 0, 0.8 * x, -3.2, Xc, -3.2);
        px = Xc, py = -3.2;
    } else if (o.type == PLAY_COUNTER) {
        // A counter first steps away from the hole. From (0, -5) with X and the hole at -3, w is 2
        // and wy about -4.67; the run then cuts back to (-3, -3.17).
        double w = hx < 0 ? std::min(x, 0.0) + 2 : std::max(x, 0.0) - 2;
        double wy = t - (std::fabs(x - w) + 3) * k / 6 - 0.5;
        py = t - (std::fabs(w - X) + 3) * k / 6 + 0.5;
        Add_Route_Segment(r, 0, x, y, w, wy);
        Add_Route_Segment(r, 0, w, wy, Xc, py);
        px = Xc;
    } else {
        py = t - (std::fabs(x - X) + 3) * k / 6;
        Add_Route_Segment(r, 0, x, y, Xc, py);
        px = Xc;
    }
    Add_Route_Segment(r, route == ROUTE_RUSH ? SEGMENT_ARROW_LARGE : SEGMENT_ARROW, px, py, X, 4.7);
}

}  // namespace

// Draws a route from the engine's table, whose points are offsets from the route's start. The
// carrier argument only enlarges the arrow head.
void Draw_Pass_Route(PATH_RECORD* r, int route, int slot, int carrier, double x, double y) {
    if (route < 0 || route >= NUMBER_OF_ROUTES)
        return;
    double ox = x, oy = y;
    // A back deeper than 2 swings out before his route starts: from (-1, -5) he goes to (-5, -5),
    // then to (-7.2, -1), and the table's points count from there. The quarterback and routes of
    // group 1 start where they stand.
    if (y < -2 && slot != QUARTERBACK_SLOT && Get_Route_Group(route) != 1) {
        double side = x < 0 ? -1 : 1;
        Add_Route_Segment(r, 0, x, y, 5 * side, y);
        Add_Route_Segment(r, 0, 5 * side, y, 7.2 * side, -1);
        ox = 7.2 * side, oy = -1;
    }
    // A route starting left of centre has its x offsets reversed, so one table serves both sides.
    // A start at x = 0 is not mirrored.
    double mirror = ox < 0 ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
        int flags = Get_Pass_Route_Segment_Flag(route, i);
        FIELD_POINT a = i == 0 ? FIELD_POINT{0, 0} : Get_Route_Point(route, i - 1);
        FIELD_POINT b = Get_Route_Point(route, i);
        // A point at (0, 0) is an unused entry. The segment shrinks to its start and draws no
        // line, though its wiggle, dot and block flags still reach Add_Route_Segment.
        if (b.x == 0 && b.y == 0)
            b = a;
        double ax = std::clamp(a.x * mirror + ox, -17.0, 17.0), ay = a.y + oy;
        double bx = std::clamp(b.x * mirror + ox, -17.0, 17.0), by = b.y + oy;
        // The table says only whether there is an arrow; its size depends on who runs the route.
        if (flags & SEGMENT_ANY_ARROW)
            flags = (flags & ~SEGMENT_ANY_ARROW) | (carrier ? SEGMENT_ARROW_LARGE : SEGMENT_ARROW_MEDIUM);
        Add_Route_Segment(r, flags, ax, ay, bx, by);
    }
}

namespace {

// The block a lineman's slot is given by the play's type.
enum class Block { NONE, RUN, PASS, PULL, TRAP };

// Sorts linemen by play type. Only the guard slots can pull or trap, so the rest of the line falls
// to the run or pass block. On the reverses and the screen, play action keeps the guard from
// pulling.
Block Get_Block_Kind(int team, int play, int slot) {
    int type = play >= 0 && play < OFFENSIVE_PLAYS ? Get_Offensive_Play_Type(team, play) : -1;
    if (type < 0 || type >= NUMBER_OF_PLAY_TYPES)
        return Block::NONE;
    bool pulling = Is_Pulling_Guard(slot, team, play) != 0;
    switch (type) {
    case PLAY_RUSH: case PLAY_TOSS: case PLAY_COUNTER: return Block::RUN;
    case PLAY_SWEEP: return pulling ? Block::PULL : Block::RUN;
    case PLAY_DRAW: case PLAY_PASS: case PLAY_BOOTLEG: case PLAY_PUNT: case PLAY_FIELD_GOAL: case PLAY_KNEEL_DOWN:
        return Block::PASS;
    case PLAY_TRAP: return Is_Trapping_Guard(slot, team, play) ? Block::TRAP : Block::RUN;
    case PLAY_END_AROUND: case PLAY_DOUBLE_REVERSE: case PLAY_REVERSE:
        return pulling && !Play_Has_Play_Action(team, play) ? Block::PULL : Block::RUN;
    case PLAY_ROLLOUT: return pulling ? Block::PULL : Block::PASS;
    case PLAY_SCREEN: return pulling && !Play_Has_Play_Action(team, play) ? Block::PULL : Block::PASS;
    default: return Block::NONE;
    }
}

void Lineman_Coordinate(int team, int play, int slot, double* x, double* y) {
    int formation = play >= 0 && play < OFFENSIVE_PLAYS ? Get_Offensive_Play_Formation(team, play) : -1;
    Slot_Coordinate(formation, slot, x, y);
}

bool Is_Guard_Slot(int slot) { return slot == LEFT_GUARD_SLOT || slot == RIGHT_GUARD_SLOT; }
}  // namespace

int Get_Diagram_Selected_Slot() { return selected_slot; }
void Set_Diagram_Selected_Slot(int slot) { selected_slot = slot; }

// Adds one arc or line and then its marks. Arrow heads and hitch rings come only with a line that
// is drawn; arcs, lineless segments and zero-length ones can still be waved, dotted or given a
// block bar.
void Add_Route_Segment(PATH_RECORD* r, int flags, double x1, double y1, double x2, double y2) {
    if (!r || r->slot_count == 0)
        return;
    if (flags & SEGMENT_NEW_PATH)
        start_new_path(r, -1);
    // The size for a plain SEGMENT_ARROW. The medium flag wins if medium and large are both set.
    double length = 0.8, half_width = 0.4;
    if (flags & SEGMENT_ARROW_MEDIUM)
        length = 0.9, half_width = 0.45;
    else if (flags & SEGMENT_ARROW_LARGE)
        length = 1.1, half_width = 0.55;
    bool waved = false, dotted = false;
    if (flags & (SEGMENT_TOP_SEMI | SEGMENT_BOTTOM_SEMI)) {
        bool top = (flags & SEGMENT_TOP_SEMI) != 0;
        // Half the horizontal distance, so between ends of equal height the arc is half an
        // ellipse. For ends 7 apart, rx is 3.5 and ry is 2, or 2.3 for a top arc.
        double rx = std::fabs(x2 - x1) / 2;
        double ry = std::fabs(x2 - x1) / 3.5;
        if (top)
            ry *= 1.15;
        else
            ry = Limit_Bottom_Arc(r, ry, y1, y2);
        // The sweep depends on the direction of travel so that a top arc bulges toward +y and a
        // bottom arc toward -y, whether drawn left to right or right to left.
        bool sweep = (top && !(x2 > x1)) || (!top && x2 > x1);
        Log_Debug(DTXT_PBPDIAGRAM, "arc_to %f,%f %f,%f", x1, y1, x2, y2);
        r->vertices.move_to(x1, y1);
        r->vertices.arc_to(rx, ry, 0, false, sweep, x2, y2);
    } else if (!(flags & SEGMENT_NO_LINE) && !(x1 == x2 && y1 == y2)) {
        double lx, ly;
        Get_Last_Point(r, &lx, &ly);
        // A segment that starts at the last point continues that line, which gives a proper join
        // at the corner; any other start needs a move_to.
        if (lx != x1 || ly != y1) {
            Log_Debug(DTXT_PBPDIAGRAM, "move_to %f,%f", x1, y1);
            r->vertices.move_to(x1, y1);
        }
        double ex = x2, ey = y2;
        if (flags & SEGMENT_ANY_ARROW) {
            double d = std::hypot(x2 - x1, y2 - y1);
            // Cuts length / 1.2 off the line so that its blunt end is hidden in the head and does
            // not show past the tip. At distance 4 with a head of 0.8 the line stops at 3.33, and
            // the head's base is at 3.2.
            double f = (1.2 * d - length) / (1.2 * d);
            ex = x1 + (x2 - x1) * f;
            ey = y1 + (y2 - y1) * f;
        }
        double extent = std::fabs(x1 - ex) + std::fabs(y1 - ey);
        // Written as a negated <= so that a NaN extent is refused as well. Refusing also drops the
        // segment's marks.
        if (!(extent <= INSANE_LENGTH)) {
            Log_Error("Refusing to add insane line length of: %f", std::sqrt(extent));
            return;
        }
        Log_Debug(DTXT_PBPDIAGRAM, "line_to %f,%f", ex, ey);
        r->vertices.line_to(ex, ey);
        // The wiggle and dot calls receive only the record, not the segment, so they run before an
        // arrow head or ring opens new paths.
        if (flags & SEGMENT_WIGGLE) {
            Log_Debug(DTXT_PBPDIAGRAM, "Wiggled!");
            Squiggle_Path(r, 0.75, 0.2, 0.25);
            waved = true;
        }
        if (flags & SEGMENT_DOTTED_LINE) {
            Log_Debug(DTXT_PBPDIAGRAM, "Dotted!");
            Dot_Path(r, 1.0, 1.5);
            dotted = true;
        }
        if (flags & SEGMENT_ANY_ARROW)
            Add_Arrow_Head(r, x1, y1, ex, ey, x2, y2, length, half_width);
        if (flags & SEGMENT_HITCH)
            Add_Hitch_Ring(r, x2, y2);
    }
    // Reached by arcs and by segments without a line; the two flags keep a drawn line from being
    // waved or dotted twice.
    if ((flags & SEGMENT_WIGGLE) && !waved) {
        Log_Debug(DTXT_PBPDIAGRAM, "Wiggled2!");
        Squiggle_Path(r, 0.75, 0.2, 0.25);
    }
    if ((flags & SEGMENT_DOTTED_LINE) && !dotted) {
        Log_Debug(DTXT_PBPDIAGRAM, "Dotted2!");
        Dot_Path(r, 1.0, 1.5);
    }
    if (flags & SEGMENT_BLOCK_MARK)
        Add_Block_Bar(r, x1, y1, x2, y2);
}

// Draws slots 0 to 5 by their routes, then the linemen's blocks. The players' circles are added
// separately by the caller.
void Draw_Offensive_Routes(PATH_RECORD* r, int team, int play, int special) {
    if (!r)
        return;
    Offense o = Read_Offense(team, play, special);
    if (o.formation < 0 || o.formation >= NUMBER_OF_FORMATIONS)
        return;
    bool shotgun = Is_Shotgun_Formation(o.formation) != 0;
    double qx, qy;
    Slot_Coordinate(o.formation, QUARTERBACK_SLOT, &qx, &qy);
    if (!special && shotgun) {
        start_new_path(r, 0);
        Set_Stroke_Style(r, selected_slot == 0 ? WHITE_PATH_COLOUR : ROUTE_COLOUR, 0.3, 2);
        // Marks the distance to a shotgun quarterback. The start is 0.001 off the origin because
        // Get_Last_Point also reads (0, 0) after a stop, and an exact (0, 0) would then pass for a
        // continued line and get no move_to.
        Add_Route_Segment(r, SEGMENT_DOTTED_LINE, 0.001, 0.001, 0.001, qy);
    }
    for (int i = 0; i <= LAST_ROUTE_SLOT; ++i) {
        Log_Debug(DTXT_PBPDIAGRAM, "Draw_Offensive_Routes(%d,%d)", play, special);
        start_new_path(r, 0);
        bool carrier = i == o.carrier;
        bool selected = i == selected_slot;
        uint32_t colour = carrier ? (selected ? SELECTED_CARRIER_COLOUR : BALL_CARRIER_COLOUR)
                                  : (selected ? WHITE_PATH_COLOUR : ROUTE_COLOUR);
        Set_Stroke_Style(r, colour, carrier ? 0.45 : 0.3, 2);
        int route = -1;
        if (i > 0) {
            route = special ? Get_Kickoff_Play_Route(play, i - 1) : Get_Offensive_Play_Route(team, play, i - 1);
        } else {
            // The quarterback has no entry in the route tables. He gets a run path only when he is
            // the carrier, and a rollout on the two rollout types.
            switch (o.type) {
            case PLAY_RUSH: case PLAY_SWEEP: case PLAY_DRAW: case PLAY_TRAP: case PLAY_COUNTER:
                route = carrier ? ROUTE_RUSH : -1;
                break;
            case PLAY_ROLLOUT: case PLAY_BOOTLEG:
                route = shotgun ? ROUTE_SHOTGUN_ROLLOUT : ROUTE_ROLLOUT;
                break;
            default: break;
            }
        }
        if (route < 0 || route >= NUMBER_OF_ROUTES)
            continue;
        double x, y;
        Slot_Coordinate(o.formation, i, &x, &y);
        if (route == ROUTE_RUN_BLOCK)
            Draw_Run_Block(r, team, play, i);
        else if (route == ROUTE_LEAD_BLOCK)
            Draw_Lead_Block(r, o, x, y);
        else if (route == ROUTE_RUSH || route == ROUTE_PLAY_ACTION_DUMP || route == ROUTE_PLAY_ACTION_FLAT ||
                 route == ROUTE_PLAY_ACTION)
            Draw_Run_Path(r, o, route, x, y);
        else
            Draw_Pass_Route(r, route, i, carrier, x, y);
    }
    // Run, pull and trap blocks open no path of their own, so this stops them from taking on the
    // carrier's colour and width.
    Set_Path_Stroke_Colour(r, ROUTE_COLOUR);
    Set_Path_Width(r, 0.3);
    // The blocks are worked out from the offensive playbook, which doesn't describe a special
    // play.
    if (!special)
        for (int slot = FIRST_LINE_SLOT; slot < DIAGRAM_SLOTS; ++slot)
            Draw_Blocking_Route(r, team, play, slot);
}

void Draw_Blocking_Route(PATH_RECORD* r, int team, int play, int slot) {
    switch (Get_Block_Kind(team, play, slot)) {
    case Block::RUN: Draw_Run_Block(r, team, play, slot); break;
    case Block::PASS: Draw_Pass_Block(r, team, play, slot); break;
    case Block::PULL: Draw_Pull_Block(r, team, play, slot); break;
    case Block::TRAP: Draw_Trap_Block(r, team, play, slot); break;
    case Block::NONE: break;
    }
}

// Steps one yard sideways, away from the hole, and two forward, ending in a bar at right angles.
// From (2, 0) with the hole at 4, the line goes to (1, 2) and the bar from (1.4, 2.2) to (0.6,
// 1.8).
void Draw_Run_Block(PATH_RECORD* r, int team, int play, int slot) {
    double x, y;
    Lineman_Coordinate(team, play, slot, &x, &y);
    double hx = Play_Hole_Offset(team, play);
    double d = hx > x ? -1 : 1;
    Add_Route_Segment(r, 0, x, y, x + d, y + 2);
    Add_Route_Segment(r, 0, x + 0.6 * d, y + 2.2, x + 1.4 * d, y + 1.8);
}

void Draw_Pass_Block(PATH_RECORD* r, int team, int play, int slot) {
    double x, y;
    Lineman_Coordinate(team, play, slot, &x, &y);
    start_new_path(r, 0);
    Set_Stroke_Style(r, ROUTE_COLOUR, 0.3, 0);
    // The blocks fan out from the centre: at x = 0 the line goes straight up 1.41, at x = 6 it
    // goes 1 out and 1 up, which is the same length.
    double ex = x + x / 6, ey = y + 1 + 0.41 * (6 - std::fabs(x)) / 6;
    // The 0.001 keeps a lineman at the origin from matching the (0, 0) that Get_Last_Point reads
    // after a stop.
    Add_Route_Segment(r, 0, x + 0.001, y, ex, ey);
    // Tilts the bar to match the fan: level with half width 0.5 at x = 0, and at x = 6 sloping by
    // 0.35 each way, at right angles to the line.
    double c = 0.35 * x / 6;
    double h = 0.5 - std::fabs(0.15 * x / 6);
    Add_Route_Segment(r, 0, ex - h, ey + c, ex + h, ey - c);
}

// Drops back, runs wide on his own side and turns upfield; a double reverse sends him to the other
// side. From (2, 0) toward 9 the points are (3, -2), (7.2, -1) and (7.8, 5), with a level bar from
// 7.3 to 8.3.
void Draw_Pull_Block(PATH_RECORD* r, int team, int play, int slot) {
    double x, y;
    Lineman_Coordinate(team, play, slot, &x, &y);
    double T = x > 0 ? 9 : -9;
    if (Get_Offensive_Play_Type(team, play) == PLAY_DOUBLE_REVERSE)
        T = -T;
    double d = T > x ? 1 : -1;
    Add_Route_Segment(r, 0, x, y, x + d, y - 2);
    Add_Route_Segment(r, 0, x + d, y - 2, T - 1.8 * d, y - 1);
    Add_Route_Segment(r, 0, T - 1.8 * d, y - 1, T - 1.2 * d, y + 5);
    Add_Route_Segment(r, 0, T - 1.2 * d - 0.5, y + 5, T - 1.2 * d + 0.5, y + 5);
}

// Drops 2.75, runs behind the line and crosses the hole from the near side. From (-2, 0) with the
// hole at 3, the points are (-1, -2.75), (2, -2.75) and (4, -1.75), and the bar is centred on the
// last.
void Draw_Trap_Block(PATH_RECORD* r, int team, int play, int slot) {
    double x, y;
    Lineman_Coordinate(team, play, slot, &x, &y);
    double hx = Play_Hole_Offset(team, play);
    double d = hx > x ? 1 : -1;
    Add_Route_Segment(r, 0, x, y, x + d, y - 2.75);
    Add_Route_Segment(r, 0, x + d, y - 2.75, hx - d, y - 2.75);
    Add_Route_Segment(r, 0, hx - d, y - 2.75, hx + d, y - 1.75);
    Add_Route_Segment(r, 0, hx + 0.88 * d, y - 1.3, hx + 1.12 * d, y - 2.2);
}

// The product is positive when both lie on the same side of the centre: the guard and the hole on
// a run, the guard and the ball carrier otherwise. A hole or carrier at 0 pulls nobody.
int Is_Pulling_Guard(int slot, int team, int play) {
    if (!Is_Guard_Slot(slot))
        return 0;
    double x, y;
    Lineman_Coordinate(team, play, slot, &x, &y);
    if (Is_Run_Play(team, play))
        return Play_Hole_Offset(team, play) * x > 0;
    int carrier = play >= 0 && play < OFFENSIVE_PLAYS ? Get_Offensive_Play_Ball_Carrier(team, play) : -1;
    if (carrier < 0 || carrier >= DIAGRAM_SLOTS)
        return 0;
    double cx, cy;
    Lineman_Coordinate(team, play, carrier, &cx, &cy);
    return x * cx > 0;
}

int Is_Trapping_Guard(int slot, int team, int play) {
    if (!Is_Guard_Slot(slot))
        return 0;
    double x, y;
    Lineman_Coordinate(team, play, slot, &x, &y);
    // The guard on the side away from the hole traps. The cast comes before the comparison, so a
    // product between -1 and 0 becomes 0 and does not count.
    return (int)(Play_Hole_Offset(team, play) * x) < 0;
}

int Count_Defenders_With_Role(int team, int play, int role) {
    int n = 0;
    for (int i = 0; i < DIAGRAM_SLOTS; ++i)
        n += Get_Defensive_Play_Role(team, play, i) == role;
    return n;
}

// Counts the defenders of the same role further left, which gives ranks 0 to n - 1 from left to
// right for Get_Zone_Drop.
int Get_Zone_Rank(int team, int play, int defender, int role) {
    int formation = Get_Defensive_Play_Formation(team, play);
    double x, y;
    Slot_Coordinate(formation, defender, &x, &y);
    int rank = 0;
    for (int i = 0; i < DIAGRAM_SLOTS; ++i) {
        if (i == defender || Get_Defensive_Play_Role(team, play, i) != role)
            continue;
        double ox, oy;
        Slot_Coordinate(formation, i, &ox, &oy);
        // On equal x the higher slot ranks first. Without this rule two defenders would share a
        // rank and be sent to the same spot.
        rank += ox < x || (ox == x && i > defender);
    }
    return rank;
}

// Returns 0 and leaves x and y untouched for a role that isn't a zone, so callers test the result
// or set values beforehand.
int Get_Zone_Drop(int team, int play, int defender, double* x, double* y) {
    int role = Get_Defensive_Play_Role(team, play, defender);
    if (role != ROLE_DEEP_ZONE && role != ROLE_SHORT_ZONE)
        return 0;
    int n = Count_Defenders_With_Role(team, play, role);
    int rank = Get_Zone_Rank(team, play, defender, role);
    // Spreads n defenders evenly over 40 yards about the centre: three stand at -10, 0 and 10, two
    // at about -6.67 and 6.67.
    float zx = 40.0f / (float)(n + 1) * (float)(rank + 1) - 20.0f;
    double zy = role == ROLE_DEEP_ZONE ? 15 : 9;
    // With three or more, the outermost two drop half a yard less, so three deep zones lie at
    // 14.5, 15 and 14.5.
    if (n > 2 && (rank == 0 || rank == n - 1))
        zy -= 0.5;
    *x = zx;
    *y = zy;
    return 1;
}

void Draw_Defensive_Routes(PATH_RECORD* r, int team, int play) {
    if (!r)
        return;
    Log_Debug(DTXT_PBPDIAGRAM, "Draw_Defensive_Routes(%d)", play);
    int formation = Get_Defensive_Play_Formation(team, play);
    for (int i = 0; i < DIAGRAM_SLOTS; ++i) {
        start_new_path(r, 0);
        Set_Stroke_Style(r, i == selected_slot ? WHITE_PATH_COLOUR : ROUTE_COLOUR, 0.3, 0);
        int role = Get_Defensive_Play_Role(team, play, i);
        if (role < 0 || role >= NUMBER_OF_ROLES)
            continue;
        double x, y;
        Slot_Coordinate(formation, i, &x, &y);
        // Draw_Defense_Players moves the circle by the same rule; the two must agree or the line
        // won't start at its player.
        if (role == ROLE_DEEP_ZONE && y < 5)
            y = 11.25;
        if (role == ROLE_DEEP_ZONE || role == ROLE_SHORT_ZONE) {
            double zx = x, zy = y;
            Get_Zone_Drop(team, play, i, &zx, &zy);
            Add_Route_Segment(r, 0, x, y, zx, zy);
            continue;
        }
        Draw_Role_Shape(r, role, x, y);
    }
}

// Draws a defender's assignment from the role table, whose points are offsets from where he
// stands. Arrow flags pass through as the table has them.
void Draw_Role_Shape(PATH_RECORD* r, int role, double x, double y) {
    if (role < 0 || role >= NUMBER_OF_ROLES)
        return;
    // Shapes are mirrored for defenders left of centre, except the two stunts, which keep the
    // table's direction on both sides.
    double mirror = x < 0 && role != ROLE_STRONGSIDE_STUNT && role != ROLE_WEAKSIDE_STUNT ? -1 : 1;
    for (int s = 0; s < 4; ++s) {
        FIELD_POINT a = s == 0 ? FIELD_POINT{0, 0} : Get_Role_Point(role, s - 1);
        FIELD_POINT b = Get_Role_Point(role, s);
        // An unused (0, 0) entry collapses onto the segment's start, so no line is drawn for it.
        if (b.x == 0 && b.y == 0)
            b = a;
        // Holding x to 16 keeps the shape one yard inside the defensive view, which ends at 17.
        Add_Route_Segment(r, Get_Role_Segment_Flag(role, s), std::clamp(a.x * mirror + x, -16.0, 16.0), a.y + y,
                          std::clamp(b.x * mirror + x, -16.0, 16.0), b.y + y);
    }
}
