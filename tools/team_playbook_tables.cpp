// The playbooks a built season gives its teams beyond the offensive systems' files: the
// "4-3" and "3-4" defensive playbooks that match a team's front, and the "Running-QB"
// offense of the read-option seasons. Our own plays; reviz-tool make-playbooks writes them.
#include "tools/playbook_files.h"

namespace {
// Slots of the 4-3 formations (22, 23, 29): DE DT DT DE, LB LB LB, CB CB, S S.
const DEFENSE_TEMPLATE FOUR_THREE_PLAYS[DEFENSIVE_PLAYS] = {
    {"4-3 Cover 2", 22, {0, 0, 0, 0, 9, 10, 9, 13, 13, 8, 8},
     "Four-man rush, three short zones and two deep safeties."},  // 0
    {"4-3 Cover 3", 22, {7, 0, 0, 7, 9, 10, 11, 8, 8, 8, 9},
     "The corners and the free safety split the deep field in thirds."},  // 1
    {"4-3 Man Free", 22, {0, 0, 0, 0, 17, 10, 17, 13, 13, 8, 16},
     "Man coverage underneath with a single safety deep."},  // 2
    {"4-3 Robber", 22, {7, 2, 2, 7, 9, 10, 9, 12, 12, 8, 10},
     "The corners press while the strong safety robs the middle."},  // 3
    {"4-3 Over Stunt", 22, {4, 2, 0, 5, 9, 10, 9, 13, 13, 8, 8},
     "The ends loop inside behind the tackles' charge."},  // 4
    {"4-3 Sam Blitz", 22, {0, 0, 0, 7, 1, 10, 9, 13, 13, 8, 9},
     "The strong-side linebacker rushes off the edge."},  // 5
    {"4-3 Mike Blitz", 22, {0, 0, 0, 0, 9, 2, 9, 13, 13, 8, 8},
     "The middle linebacker shoots the gap between the tackles."},  // 6
    {"4-3 Fire Zone", 22, {9, 0, 0, 0, 1, 9, 2, 13, 13, 8, 10},
     "An end drops into the flat while two linebackers come."},  // 7
    {"4-3 Quarters", 22, {0, 0, 0, 0, 9, 10, 9, 8, 8, 8, 8},
     "Four defensive backs each take a deep quarter."},  // 8
    {"4-3 Sink", 23, {0, 0, 0, 0, 10, 10, 9, 14, 14, 8, 8},
     "The linebackers sink under the crossing routes on passing downs."},  // 9
    {"6-1 Run Stop", 24, {7, 6, 6, 7, 1, 6, 1, 13, 13, 8, 9},
     "Six men on the line close every gap against the run."},  // 10
    {"6-1 Gap Control", 24, {0, 6, 6, 0, 7, 10, 7, 14, 14, 9, 8},
     "The tackles hold their gaps and the outside linebackers keep contain."},  // 11
    {"Forty-Six Bear", 29, {0, 6, 6, 0, 7, 6, 7, 13, 13, 8, 10},
     "A safety joins the box and the tackles cover both guards."},  // 12
    {"Forty-Six Blitz", 29, {0, 0, 0, 0, 1, 2, 1, 12, 12, 8, 6},
     "Seven men come with the corners pressing outside."},  // 13
    {"4-3 Plug", 22, {0, 6, 6, 0, 6, 6, 6, 13, 13, 8, 9},
     "Every linebacker fills a gap at the snap."},  // 14
    {"4-3 Run Blitz", 22, {7, 2, 2, 7, 2, 6, 2, 13, 13, 8, 9},
     "The outside linebackers knife inside behind the line's charge."},  // 15
    {"4-4 Short Yardage", 37, {7, 6, 6, 7, 1, 6, 6, 1, 13, 9, 8},
     "Eight men near the ball when a yard or two is all the offense needs."},  // 16
    {"4-4 Stack", 37, {0, 6, 6, 0, 7, 10, 10, 7, 13, 8, 8},
     "Linebackers stacked behind the line read the run before they fill."},  // 17
    {"Goal Line Crash", 38, {7, 6, 6, 6, 7, 6, 2, 2, 6, 13, 13},
     "Everybody attacks a gap at the goal line."},  // 18
    {"Goal Line Zone", 38, {0, 6, 6, 6, 0, 9, 10, 10, 9, 13, 13},
     "The line holds the gaps while the linebackers wall off the end zone."},  // 19
    {"Nickel Cover 2", 30, {0, 0, 0, 0, 9, 9, 13, 13, 9, 8, 8},
     "A fifth defensive back takes the slot in a two-deep shell."},  // 20
    {"Nickel Man", 30, {0, 0, 0, 0, 17, 10, 12, 12, 13, 8, 8},
     "The corners press the outside receivers and the nickel back takes the slot."},  // 21
    {"Nickel Cover 3", 30, {7, 0, 0, 7, 9, 9, 8, 8, 11, 8, 9},
     "Three deep with the nickel back in the outside zone."},  // 22
    {"Nickel Slot Blitz", 30, {0, 0, 0, 0, 9, 9, 13, 13, 3, 8, 8},
     "The nickel back blitzes from the slot behind a four-man rush."},  // 23
    {"Nickel Zone Blitz", 30, {9, 0, 0, 0, 1, 9, 13, 13, 9, 8, 8},
     "A linebacker rushes while an end drops into his zone."},  // 24
    {"Dime Cover 2", 34, {0, 0, 0, 0, 10, 13, 13, 9, 8, 8, 9},
     "Six defensive backs against an obvious passing down, two of them deep."},  // 25
    {"Dime Man", 34, {0, 0, 0, 0, 9, 12, 12, 13, 8, 13, 8},
     "Man coverage everywhere with a safety over the top."},  // 26
    {"Dime Quarters", 34, {0, 0, 0, 0, 10, 8, 8, 9, 8, 8, 9},
     "Four deep zones to keep everything in front."},  // 27
    {"Prevent Deep", 36, {0, 0, 0, 9, 8, 8, 11, 11, 8, 8, 8},
     "Seven defenders deep: nothing gets behind them."},  // 28
    {"Prevent Sideline", 36, {0, 0, 0, 9, 14, 14, 11, 11, 8, 8, 9},
     "Defenders sit on the sidelines to keep receivers from stopping the clock."},  // 29
};

// Slots of the 3-4 formations (25, 26): DE DT DE, LB LB LB LB, CB CB, S S.
const DEFENSE_TEMPLATE THREE_FOUR_PLAYS[DEFENSIVE_PLAYS] = {
    {"3-4 Cover 2", 25, {0, 0, 0, 9, 10, 10, 9, 13, 13, 8, 8},
     "Three down linemen, four linebackers in the short zones, two deep safeties."},  // 0
    {"3-4 Cover 3", 25, {7, 0, 7, 9, 10, 10, 11, 8, 8, 8, 9},
     "The corners and the free safety split the deep field in thirds."},  // 1
    {"3-4 Man Free", 25, {0, 0, 0, 1, 17, 17, 9, 13, 13, 8, 16},
     "An outside linebacker rushes; man coverage under a single safety."},  // 2
    {"3-4 Edge Pressure", 25, {0, 0, 0, 1, 10, 10, 1, 13, 13, 8, 8},
     "Both outside linebackers rush off the edges."},  // 3
    {"3-4 Inside Pressure", 25, {0, 0, 0, 9, 2, 2, 9, 13, 13, 8, 8},
     "The inside linebackers shoot the A gaps."},  // 4
    {"3-4 Fire Zone", 25, {9, 0, 9, 1, 10, 2, 1, 13, 13, 8, 9},
     "The ends drop into the flats while three linebackers come."},  // 5
    {"3-4 Quarters", 25, {0, 0, 0, 9, 10, 10, 9, 8, 8, 8, 8},
     "Four defensive backs each take a deep quarter."},  // 6
    {"3-4 Twist", 26, {4, 2, 5, 9, 10, 10, 1, 13, 13, 8, 8},
     "The ends loop inside behind the nose tackle's charge."},  // 7
    {"Eagle Cover 2", 27, {0, 2, 0, 9, 10, 10, 9, 13, 13, 8, 8},
     "A linebacker walks up over the centre in a two-deep shell."},  // 8
    {"Eagle Blitz", 27, {0, 2, 0, 1, 10, 2, 1, 12, 12, 8, 8},
     "Six men come with the corners pressing outside."},  // 9
    {"3-4 Two-Gap", 25, {6, 6, 6, 7, 10, 10, 7, 13, 13, 8, 9},
     "The three linemen each control two gaps and free the linebackers to fill."},  // 10
    {"3-4 Run Blitz", 25, {0, 6, 0, 1, 6, 6, 1, 13, 13, 8, 10},
     "The linebackers attack the gaps at the snap."},  // 11
    {"Eagle Run Stop", 27, {6, 6, 6, 7, 6, 6, 7, 13, 13, 8, 9},
     "Five men on the line and two linebackers filling behind them."},  // 12
    {"33 Stack Run", 32, {6, 6, 6, 7, 6, 7, 13, 13, 8, 9, 9},
     "Linebackers stacked behind the linemen read the run before they fill."},  // 13
    {"5-2 Okie", 28, {7, 6, 6, 6, 7, 10, 10, 13, 13, 8, 9},
     "Five down linemen hold the gaps against a running team."},  // 14
    {"5-2 Crash", 28, {0, 2, 6, 2, 0, 6, 6, 13, 13, 8, 6},
     "The line slants inside and a safety comes up into the box."},  // 15
    {"4-4 Short Yardage", 37, {7, 6, 6, 7, 1, 6, 6, 1, 13, 9, 8},
     "Eight men near the ball when a yard or two is all the offense needs."},  // 16
    {"3-4 Plug", 25, {6, 6, 6, 6, 6, 6, 6, 13, 13, 8, 9},
     "Every front player fills a gap at the snap."},  // 17
    {"Goal Line Crash", 38, {7, 6, 6, 6, 7, 6, 2, 2, 6, 13, 13},
     "Everybody attacks a gap at the goal line."},  // 18
    {"Goal Line Zone", 38, {0, 6, 6, 6, 0, 9, 10, 10, 9, 13, 13},
     "The line holds the gaps while the linebackers wall off the end zone."},  // 19
    {"3-3-5 Cover 2", 31, {0, 0, 0, 9, 10, 9, 13, 13, 9, 8, 8},
     "A fifth defensive back takes the slot in a two-deep shell."},  // 20
    {"3-3-5 Man", 31, {0, 0, 0, 1, 10, 17, 12, 12, 13, 8, 8},
     "The corners press outside while a linebacker adds a fourth rusher."},  // 21
    {"3-3-5 Slot Blitz", 31, {0, 0, 0, 9, 10, 9, 13, 13, 3, 8, 8},
     "The nickel back blitzes from the slot."},  // 22
    {"3-5-3 Cover 3", 33, {0, 0, 0, 9, 10, 9, 8, 8, 8, 9, 9},
     "Three safeties and two corners keep the passes in front of them."},  // 23
    {"3-5-3 Zone Blitz", 33, {9, 0, 9, 1, 2, 1, 13, 13, 8, 9, 9},
     "Three linebackers rush while both ends drop into the flats."},  // 24
    {"3-4 Dime Cover 2", 35, {0, 0, 0, 9, 10, 13, 13, 9, 8, 8, 9},
     "Six defensive backs against an obvious passing down, two of them deep."},  // 25
    {"3-4 Dime Man", 35, {0, 0, 0, 1, 17, 12, 12, 13, 8, 13, 8},
     "Man coverage everywhere with a safety over the top."},  // 26
    {"3-4 Dime Blitz", 35, {0, 0, 0, 1, 1, 13, 13, 9, 8, 8, 9},
     "Both linebackers rush behind three linemen; the backs play man."},  // 27
    {"Prevent Deep", 36, {0, 0, 0, 9, 8, 8, 11, 11, 8, 8, 8},
     "Seven defenders deep: nothing gets behind them."},  // 28
    {"Prevent Sideline", 36, {0, 0, 0, 9, 14, 14, 11, 11, 8, 8, 9},
     "Defenders sit on the sidelines to keep receivers from stopping the clock."},  // 29
};

// Read-option football: the quarterback keeps or gives on most runs and throws on the move.
const PLAY_TEMPLATE READ_OPTION_PLAYS[] = {
    {"Zone Read Right", 8, 0, 1, 2, {37, 42, 41, 42, 42},
     "The quarterback rides the back into the line and keeps it when the end crashes.", 3},
    {"Zone Read Left", 8, 0, 1, 3, {37, 42, 41, 42, 42},
     "The quarterback rides the back into the line and keeps it when the end crashes.", 2},
    {"Pistol Zone Read Right", 18, 0, 1, 2, {37, 40, 42, 41, 42},
     "From the pistol the quarterback reads the unblocked end.", 3},
    {"Pistol Zone Read Left", 18, 0, 1, 3, {37, 40, 42, 41, 42},
     "From the pistol the quarterback reads the unblocked end.", 2},
    {"QB Power Right", 8, 0, 1, 4, {40, 42, 41, 42, 42},
     "The quarterback runs off tackle behind his back's lead block."},
    {"QB Power Left", 8, 0, 1, 5, {40, 42, 41, 42, 42},
     "The quarterback runs off tackle behind his back's lead block."},
    {"QB Draw", 8, 3, 1, 1, {40, 42, 41, 42, 42},
     "Dropback look, then the quarterback takes off up the middle."},
    {"Pistol QB Counter", 18, 10, 1, 3, {40, 40, 42, 41, 42},
     "The quarterback steps one way and cuts back behind the pulling guard."},
    {"Four Wide QB Sweep Right", 9, 2, 1, 8, {40, 42, 42, 42, 42},
     "The quarterback races for the corner with the receivers blocking."},
    {"Four Wide QB Sweep Left", 9, 2, 1, 9, {40, 42, 42, 42, 42},
     "The quarterback races for the corner with the receivers blocking."},
    {"Inside Zone Right", 8, 0, 2, 0, {54, 42, 41, 42, 42},
     "The back presses the line and cuts where it opens."},
    {"Inside Zone Left", 8, 0, 2, 1, {54, 42, 41, 42, 42},
     "The back presses the line and cuts where it opens."},
    {"Pistol Power Right", 18, 0, 2, 4, {54, 40, 42, 41, 42},
     "The back follows his lead blocker off tackle."},
    {"Pistol Counter Left", 18, 10, 2, 3, {54, 40, 42, 41, 42},
     "A step the wrong way, then the back cuts back against the flow."},
    {"Gun Stretch Right", 8, 0, 2, 6, {54, 42, 41, 42, 42},
     "The line steps sideways and the back looks for a crease outside."},
    {"Gun Stretch Left", 8, 0, 2, 7, {54, 42, 41, 42, 42},
     "The line steps sideways and the back looks for a crease outside."},
    {"Wildcat Power Right", 21, 0, 2, 4, {54, 42, 41, 42, 41},
     "The back takes the snap and follows his blockers off tackle."},
    {"Wildcat Sweep Left", 21, 2, 2, 9, {54, 42, 41, 42, 41},
     "The back takes the snap and runs wide behind pulling linemen."},
    {"Read Pass Slants", 8, 6, 6, -1, {39, 2, 4, 2, 2},
     "Quick slants behind a run fake that holds the linebackers."},
    {"Read Pass Smash", 8, 6, 6, -1, {27, 0, 6, 0, 7},
     "The outside receiver stops short while the slot breaks to the corner."},
    {"Gun Curl Flat", 8, 6, 3, -1, {12, 6, 6, 6, 1},
     "Curls at ten yards with a back swinging out to the flat."},
    {"Rollout Flood", 8, 7, 4, -1, {12, 5, 24, 5, 3},
     "The quarterback rolls right with three levels in front of him."},
    {"Option Bootleg", 8, 8, 4, 1, {37, 5, 24, 5, 3},
     "Read-option fake, then the quarterback boots away from the flow."},
    {"Pistol PA Post", 18, 6, 4, 0, {37, 37, 8, 10, 9},
     "Play fake up the middle, then a post behind the biting safeties."},
    {"Pistol Bootleg", 18, 8, 5, 1, {37, 37, 5, 24, 3},
     "Fake to the back, then the quarterback boots away from the flow."},
    {"Pistol Screen", 18, 9, 2, -1, {11, 11, 42, 36, 42},
     "The line lets the rush through and the back takes the screen behind it."},
    {"Four Wide Verticals", 9, 6, 4, -1, {39, 9, 9, 9, 9},
     "Every receiver races straight down the field."},
    {"Four Wide Mesh", 9, 6, 4, -1, {39, 24, 24, 24, 24},
     "Shallow crossers rub past each other underneath the linebackers."},
    {"Four Wide Slant Go", 9, 6, 3, -1, {39, 28, 2, 28, 2},
     "A slant-and-go outside behind quick slants from the slot."},
    {"Trips Comeback", 12, 6, 3, -1, {27, 22, 3, 22, 20},
     "The outside receivers push deep and come back to the sideline."},
    {"Trips Dagger", 12, 6, 3, -1, {39, 4, 3, 4, 9},
     "A go route empties the middle for the dig breaking in behind it."},
    {"Gun Post Wheel", 8, 6, 3, -1, {34, 8, 4, 8, 16},
     "The post clears the sideline for the back's wheel route."},
    {"Empty Verticals", 10, 6, 3, -1, {9, 9, 9, 9, 9},
     "Every receiver races straight down the field."},
    {"Trips Quick Slants", 12, 6, 6, -1, {39, 2, 4, 2, 2},
     "Quick slants inside with the tight end sitting underneath them."},
};
}  // namespace

// The play count comes from dividing the array's size in bytes by one element's, so adding or
// removing a row adjusts it without an edit here; this works only while READ_OPTION_PLAYS is a
// true array in view, not a pointer. The sentence below it is fixed text and must be changed by
// hand. The table lists its runs first: ten whose third value is 1, the quarterback's, then eight
// with 2, the back's, which gives the 18 running plays; the 16 passes from "Read Pass Slants"
// onward bring the count to 34.
const PLAYBOOK_FILE_TEMPLATE RUNNING_QB_SEASON_PLAYBOOK = {
    "Running-QB", READ_OPTION_PLAYS, sizeof READ_OPTION_PLAYS / sizeof READ_OPTION_PLAYS[0],
    "The Running-QB playbook includes 18 running plays and 16 passing plays."};

// No play count is passed here, since both tables are declared with DEFENSIVE_PLAYS entries: an
// extra row fails to compile, but a missing one leaves a zeroed play at the end without an error.
// The totals in the sentences are typed by hand, so recount them when a row changes formation. For
// the 4-3, 30 less two plays each in formations 36, 37 and 38 leaves 24. For the 3-4, 30 less two
// each in 28, 36 and 38 and one in 37 leaves 23. Rows 16, 18, 19, 28 and 29 are identical in both
// tables, so edit them in pairs.
const DEFENSIVE_PLAYBOOK_FILE_TEMPLATE FRONT_PLAYBOOKS[2] = {
    {"4-3", FOUR_THREE_PLAYS,
     "The 4-3 defensive playbook is built around the 4-3 front: 24 of its 30 plays line up in it."},
    {"3-4", THREE_FOUR_PLAYS,
     "The 3-4 defensive playbook is built around the 3-4 front: 23 of its 30 plays line up in it."},
};
