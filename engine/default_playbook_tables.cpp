// The default playbooks every team starts from: 54 offensive plays (with the six built-in
// plays after them), 30 defensive plays, and the offensive playbook file each team loads
// by season year.
#include "engine/default_playbooks.h"

#include "engine/playbooks.h"

// Holds constant data whose parts depend on row position, so inserting a play renumbers every
// later one. After the name, the third and fourth numbers give the man and the hole: Pro 21 Dive
// has 2 and 1. Where a run's text names a side, odd holes go left and even ones right; -1 is no
// hole and must not be used as an index. The man also fixes a place in the five-entry list, at man
// minus 2: code 54 is entry 0 for man 2 and entry 1 for man 3, and the end arounds put 45 at
// entries 2 and 3 for men 4 and 5.
const PLAY_TEMPLATE DEFAULT_OFFENSIVE_PLAYS[OFFENSIVE_PLAYS] = {
    {"Pro 21 Dive", 3, 0, 2, 1, {54, 13, 7, 42, 8},
     "Basic halfback run up the middle."},  // 0
    {"Pro 20 Blast", 3, 0, 2, 0, {54, 40, 3, 41, 2},
     "The fullback leads through the centre-right gap for the halfback."},  // 1
    {"Pro 22 Trap", 3, 4, 2, 2, {54, 13, 7, 41, 3},
     "The guard pulls to trap the tackle; the halfback cuts inside right."},  // 2
    {"Pro 33 Dive", 3, 0, 3, 3, {35, 54, 29, 41, 8},
     "The fullback hits the left guard-tackle gap straight ahead."},  // 3
    {"QB Sneak", 3, 0, 1, 0, {35, 35, 35, 41, 35},
     "The quarterback follows the centre for a yard or two."},  // 4
    {"Tight 23 Dive", 7, 0, 2, 3, {54, 26, 41, 2, 41},
     "Two tight ends seal the edge as the halfback dives left."},  // 5
    {"'I' 22 Blast", 1, 0, 2, 2, {54, 40, 29, 41, 8},
     "Power lead play: the fullback kicks out and the halfback follows."},  // 6
    {"Pistol 21 Draw", 18, 3, 2, 1, {54, 39, 7, 5, 9},
     "From the pistol the back waits for the rush and slips through the middle."},  // 7
    {"Gun 20 Draw", 8, 3, 2, 0, {54, 8, 3, 26, 7},
     "The quarterback shows pass from the shotgun, then hands off up the middle."},  // 8
    {"'I' 31 Dive", 1, 0, 3, 1, {42, 54, 7, 5, 3},
     "Quick hitter: the fullback takes the handoff into the left gap."},  // 9
    {"Pro 24 Off Tackle", 3, 0, 2, 4, {54, 13, 35, 41, 35},
     "The halfback bounces off tackle to the right behind the tight end."},  // 10
    {"Tight 25 Slant", 7, 0, 2, 5, {54, 35, 41, 35, 41},
     "Halfback slants outside the left tackle with two tight ends in front."},  // 11
    {"Pro 35 Off-Tackle", 3, 0, 3, 5, {12, 54, 29, 41, 16},
     "The fullback takes it off the left tackle while the halfback swings out."},  // 12
    {"Pro 27 Pitch", 3, 1, 2, 7, {54, 14, 42, 21, 26},
     "Quick pitch to the halfback, who turns the corner to the left."},  // 13
    {"Ace 28 Sweep", 4, 2, 2, 8, {54, 15, 41, 42, 9},
     "The line pulls and the halfback sweeps wide right."},  // 14
    {"Gun 26 Wide", 19, 0, 2, 6, {54, 3, 42, 42, 7},
     "Shotgun handoff to the outside right; the receivers block downfield."},  // 15
    {"Gun 24 Draw", 9, 3, 2, 6, {54, 3, 7, 8, 15},
     "Delayed handoff from the shotgun to the outside right."},  // 16
    {"Trips 29 Sweep", 13, 2, 2, 9, {54, 41, 3, 18, 6},
     "Three receivers to the left clear space for a sweep to the far left."},  // 17
    {"'I' 26 Power", 1, 0, 2, 6, {54, 40, 18, 41, 42},
     "Downhill run outside right behind the fullback and the tight end."},  // 18
    {"Ace 25 Trap", 4, 4, 2, 5, {54, 7, 15, 1, 42},
     "Trap block on the left side with the halfback cutting off tackle."},  // 19
    {"Pro 262 Hover", 3, 6, 6, -1, {14, 39, 2, 6, 2},
     "'West Coast'-style play with several short options. 'Hover' is short for 'Halfback Over'."},  // 20
    {"Pro 9-9-Screen", 3, 6, 2, 9, {11, 40, 42, 16, 18},
     "Slow-developing screen to the halfback while the receivers clear out deep."},  // 21
    {"Pro 251 Under", 3, 6, 4, 2, {40, 33, 2, 5, 1},
     "The halfback slips underneath the coverage as the receivers stretch it."},  // 22
    {"Tight 7-5-Release", 7, 6, 4, 2, {37, 7, 36, 5, 10},
     "Play-action fake, then the tight end releases into the flat."},  // 23
    {"Gun 101 Play Action", 9, 6, 3, 1, {37, 1, 0, 1, 4},
     "Play-action from the shotgun with quick outs to both sides."},  // 24
    {"Ace 508 H-Bench", 4, 6, 2, -1, {13, 5, 0, 8, 8},
     "The halfback runs to the bench area while the receivers attack the middle."},  // 25
    {"'I' 3-2-Screen", 1, 6, 3, 3, {37, 11, 3, 2, 42},
     "Fake to the fullback and a screen to the halfback behind the line."},  // 26
    {"Gun 410 Cross", 8, 6, 5, -1, {9, 4, 1, 24, 0},
     "Crossing routes from the shotgun; the slot receiver is the first look."},  // 27
    {"Spread 2-3-Flare", 5, 6, 5, -1, {39, 2, 42, 27, 3},
     "The halfback flares out of the backfield against a soft zone."},  // 28
    {"Spread 204 Slingshot", 5, 6, 3, 1, {13, 24, 0, 4, 5},
     "Short and medium routes to every level from the spread."},  // 29
    {"'I' 583 Play Action", 1, 6, 4, 1, {37, 39, 5, 8, 3},
     "Play-action with the tight end on a flag route."},  // 30
    {"Pro 852", 3, 6, 5, -1, {39, 39, 8, 5, 2},
     "Maximum protection while the outside receiver runs a post."},  // 31
    {"Trips Shoot-and-Go", 12, 6, 6, -1, {39, 21, 6, 9, 2},
     "The slot receiver shoots up the seam behind a curl and a go."},  // 32
    {"Spread 927 Maverick", 5, 6, 6, -1, {39, 15, 2, 7, 26},
     "A chair route and a deep cross test the safeties."},  // 33
    {"Jailbreak 426", 10, 6, 4, -1, {4, 2, 6, 7, 23},
     "Five receivers flood short and medium zones; the quarterback takes the open man."},  // 34
    {"Tight Double-Slant", 7, 6, 4, -1, {13, 3, 2, 3, 2},
     "Double slants on both sides against tight man coverage."},  // 35
    {"Ace 782 Curl", 4, 6, 5, -1, {6, 7, 8, 2, 3},
     "Curl, corner and post combination for the second receiver."},  // 36
    {"Tight 648 Fly", 7, 6, 4, -1, {39, 6, 4, 8, 16},
     "The tight end runs a dig behind a fly from the flanker."},  // 37
    {"Trips 328 Curl", 13, 6, 5, -1, {39, 8, 2, 3, 6},
     "Three-receiver side with a curl at the sticks."},  // 38
    {"Gun 357 Slant-Out", 8, 6, 6, -1, {39, 3, 5, 7, 29},
     "The receiver runs a slant-out against inside leverage."},  // 39
    {"Pro 879 Play Action", 3, 6, 4, 1, {37, 39, 8, 7, 9},
     "Play-action fake to the halfback; the tight end runs a post."},  // 40
    {"Pro 739 Swing", 3, 6, 6, -1, {12, 39, 7, 3, 9},
     "The halfback swings out while the receivers run corner and go."},  // 41
    {"Spread 836 Play Action", 5, 6, 3, 2, {37, 8, 3, 6, 24},
     "Play-action from the spread with the slot on an out."},  // 42
    {"Gun 6-6-Bomb", 8, 6, 3, -1, {39, 9, 6, 15, 6},
     "Deep shot to the slot receiver splitting the safeties."},  // 43
    {"Spread 828 Diamond", 5, 6, 5, 1, {39, 8, 2, 8, 2},
     "Diamond of post and slant routes from the spread."},  // 44
    {"Pro 4-7-Fly", 3, 6, 5, -1, {39, 34, 4, 7, 16},
     "The wideout flies down the sideline as the back runs a wheel."},  // 45
    {"Trips 3-2-Fade", 13, 6, 5, -1, {39, 2, 26, 25, 3},
     "Fade and deep fade to the trips side."},  // 46
    {"Ace 469 Play Action", 4, 6, 6, 3, {37, 4, 6, 9, 15},
     "Play-action with the split end running a go."},  // 47
    {"Gun 689", 8, 6, 4, -1, {2, 6, 8, 9, 24},
     "Shotgun combination of dig, curl and post."},  // 48
    {"Hail Mary", 10, 6, 4, -1, {9, 35, 9, 8, 25},
     "Everyone go deep."},  // 49
    {"Ace 987 Rollout", 4, 7, 5, 8, {9, 9, 8, 7, 24},
     "The quarterback rolls right with every receiver running deep or across."},  // 50
    {"Bootleg Option", 7, 8, 4, -1, {13, 3, 24, 2, 7},
     "The quarterback bootlegs away from the flow and may keep it."},  // 51
    {"Pro 48 End Around", 3, 5, 4, 1, {37, 12, 45, 42, 42},
     "The flanker comes around on an end around behind a fake."},  // 52
    {"Gun 59 End Around", 8, 5, 5, 9, {39, 42, 42, 45, 35},
     "Looks like a pass until the quarterback hands to the receiver coming around the back."},  // 53
    {"Kneel Down", 3, 20, 1, -1, {39, 39, 39, 39, 39},
     "The quarterback takes a knee to run out the clock."},  // 54
    {"Fake Punt (Run)", 41, 0, 1, 8, {-1, 35, 35, 35, 35},
     "The punter tucks the ball and runs to the right."},  // 55
    {"Fake Punt (Rollout)", 41, 8, 5, 6, {-1, 35, 35, 3, 35},
     "The punter rolls right and hopes to find the receiver open."},  // 56
    {"Fake Field Goal", 42, 6, 6, -1, {-1, 39, 39, 39, 17},
     "The holder tosses a quick pass ahead of the the breaking tight end."},  // 57
    {"Punt", 41, 16, -1, -1, {-1, 35, 35, 35, 35},
     ""},  // 58
    {"Field Goal", 42, 17, -1, -1, {-1, 39, 39, 39, 39},
     ""},  // 59
};

// Each row lists eleven codes, one per defender, and the texts show how to read them. Basic
// Cover-2 counts out as four 0s that rush, three 9s in short zones, two 13s in man coverage and
// two 8s deep, which makes eleven. A list left short still compiles and is filled up with 0, so a
// forgotten entry would read as one more rusher. The number before the list changes who an entry
// belongs to: entry 3 is an end in 'Two-gap' Cover-2 (22) but an outside linebacker in Cover-2
// Weakside Dog (25), so codes cannot be copied between rows with different numbers without
// checking.
const DEFENSE_TEMPLATE DEFAULT_DEFENSIVE_PLAYS[DEFENSIVE_PLAYS] = {
    {"Tampa 2 React", 22, {7, 0, 0, 7, 9, 8, 9, 13, 13, 8, 8},
     "Defensive ends key on the run. Weaker against deep passes."},  // 0
    {"Tampa 2 Squeeze", 22, {0, 0, 6, 0, 9, 8, 9, 14, 14, 8, 8},
     "The tackles squeeze the middle while the corners sit on the outside routes."},  // 1
    {"3-4 Corner Blitz", 25, {0, 0, 0, 1, 9, 7, 9, 3, 13, 8, 8},
     "The left corner blitzes off the edge behind a four-man rush."},  // 2
    {"4-3 Contain", 22, {0, 0, 0, 0, 9, 7, 9, 13, 13, 8, 8},
     "Four linemen rush and keep contain; the middle linebacker spies the backfield."},  // 3
    {"4-4 Stunt", 37, {3, 2, 1, 5, 9, 6, 9, 7, 13, 9, 8},
     "Four linemen twist and stunt with a corner blitz from the outside."},  // 4
    {"Cover-2 Corner Blitz", 25, {0, 0, 0, 9, 9, 0, 9, 13, 3, 8, 8},
     "The right corner blitzes while the linebackers take the short zones."},  // 5
    {"New England Cover-2", 25, {0, 6, 0, 1, 9, 9, 9, 12, 12, 8, 8},
     "Both corners press at the line with two deep safeties behind them."},  // 6
    {"3-4 Cover-2", 25, {0, 0, 0, 9, 6, 6, 9, 13, 13, 8, 8},
     "Linebackers plug the interior gaps in front of a two-deep shell."},  // 7
    {"Cover-2 Bracket", 25, {0, 0, 0, 9, 6, 9, 18, 9, 13, 8, 8},
     "Standard 2-deep zone with a CB and OLB double-teaming the #1 receiver."},  // 8
    {"Cover-2 Weakside Dog", 25, {0, 0, 0, 1, 1, 9, 7, 9, 9, 8, 8},
     "Two outside linebackers rush from the weak side."},  // 9
    {"'Two-gap' Cover-2", 22, {0, 6, 6, 0, 7, 9, 7, 13, 13, 8, 8},
     "The tackles two-gap the line while the ends rush and the safeties stay deep."},  // 10
    {"Eight-man front", 29, {0, 0, 0, 0, 9, 7, 9, 13, 13, 8, 6},
     "Eight men near the line to stop the run."},  // 11
    {"Balanced Cover-3", 22, {0, 6, 0, 0, 9, 7, 9, 8, 13, 8, 8},
     "Single-high safety with a corner dropping into the deep third."},  // 12
    {"Goal Line Stack", 37, {6, 6, 6, 6, 7, 6, 6, 7, 14, 9, 9},
     "Every front player takes a gap near the goal line."},  // 13
    {"Short Yardage Spread", 22, {0, 0, 0, 0, 7, 6, 7, 9, 12, 9, 9},
     "Linemen rush while the linebackers plug the gaps and the backs sit short."},  // 14
    {"Short Yardage Cover-2", 37, {1, 6, 0, 7, 9, 7, 6, 9, 9, 8, 8},
     "Four linebackers crowd the line against short yardage."},  // 15
    {"Short Zone Two-Gap", 22, {0, 6, 6, 0, 9, 7, 17, 16, 16, 8, 8},
     "Two-gap front with the corners trailing their receivers underneath."},  // 16
    {"Tampa 2 Short Yardage", 22, {0, 5, 6, 0, 7, 8, 7, 9, 9, 8, 8},
     "Short-yardage look with the tackles in the gaps and a Tampa-2 shell."},  // 17
    {"Forty-Six Drop", 29, {0, 0, 0, 0, 7, 9, 7, 9, 9, 8, 8},
     "Bear front that drops the corners into short zones."},  // 18
    {"5-2 Cover-1", 28, {0, 0, 6, 0, 7, 7, 9, 9, 9, 8, 9},
     "Five down linemen and a single-high safety."},  // 19
    {"Basic Cover-2", 22, {0, 0, 0, 0, 9, 9, 9, 13, 13, 8, 8},
     "Four-man rush, three short zones, man-to-man corners and two deep safeties."},  // 20
    {"Cover-2 Zone Blitz", 25, {9, 0, 0, 3, 9, 0, 9, 13, 13, 8, 8},
     "A lineman drops into a zone while a linebacker and the corner blitz."},  // 21
    {"Cover-2 All-Out Blitz", 22, {0, 0, 0, 0, 2, 9, 2, 13, 13, 8, 8},
     "Both outside linebackers rush inside with the line: six men come."},  // 22
    {"Cover-3 Safety Blitz", 22, {0, 0, 0, 0, 9, 9, 9, 8, 8, 1, 8},
     "A safety blitzes behind four linemen; three defenders play deep."},  // 23
    {"4-Deep Zone", 25, {0, 0, 0, 9, 9, 9, 9, 8, 8, 8, 8},
     "Four defensive backs split the deep field into quarters."},  // 24
    {"Nickel Blitz", 30, {0, 0, 0, 0, 9, 9, 14, 14, 0, 8, 8},
     "A nickel back blitzes from the slot with the corners in outside man."},  // 25
    {"Nickel Bracket-4", 30, {0, 0, 0, 0, 9, 18, 8, 8, 16, 8, 8},
     "The nickel defense brackets the top receiver and plays four deep."},  // 26
    {"Dime Package", 34, {0, 0, 0, 0, 9, 12, 12, 9, 8, 8, 9},
     "Six defensive backs in man and zone against obvious passing downs."},  // 27
    {"Sideline Prevent", 36, {0, 0, 0, 9, 14, 14, 11, 11, 8, 8, 8},
     "Defenders sit on the sidelines to keep receivers from stopping the clock."},  // 28
    {"Deep Prevent", 36, {0, 0, 0, 9, 16, 16, 8, 8, 8, 8, 8},
     "Five DBs play a deep zone with two more shadowing the two best receivers."},  // 29
};

// The order matches the layout of the offensive table, which runs in blocks of ten: plays 0 to 9
// are inside runs, 10 to 19 outside runs, then short, medium and long passes, with the trick plays
// and the built-in ones from 50 on. Play 27, Gun 410 Cross, lies in block 27 / 10 = 2, Short
// Passes. Moving a name here without moving its block, or a play across a block boundary, breaks
// that match. If the array size grows without a new string, the extra entry is a null pointer
// rather than an empty name.
const char* const DEFAULT_OFFENSIVE_FOLDER_NAMES[OFFENSIVE_FOLDERS] = {
    "Inside Runs", "Outside Runs", "Short Passes", "Medium Passes", "Long Passes", "Trick/Special",
};
// The thirty defensive plays follow the same pattern of ten to a folder: 0 to 9 are balanced, 10
// to 19 are set against the run and 20 to 29 against the pass. Goal Line Stack at 13 gives 13 / 10
// = 1, Run Defense, while Deep Prevent at 29 gives 2, Pass Defense. A play swapped into another
// block should therefore suit that block's name.
const char* const DEFAULT_DEFENSIVE_FOLDER_NAMES[DEFENSIVE_FOLDERS] = {"Balanced", "Run Defense", "Pass Defense"};

// There is one name for each of the seven PLAYBOOK_ values that the year table below uses. The
// text cannot be worked out from the value's own name: PLAYBOOK_WEST_COAST goes with "West Coast
// Scramble" and PLAYBOOK_VERTICAL with "Vertical Passing". The strings carry no folder and no
// extension, so whoever opens a file has to supply them. Check the order against
// DEFAULT_PLAYBOOK_FILE before moving or adding a name, because a shifted entry would still
// compile and would pair teams with the wrong playbook.
const char* const DEFAULT_PLAYBOOK_FILE_NAMES[NUMBER_OF_DEFAULT_PLAYBOOK_FILES] = {
    "Single Back", "Smash Mouth", "Running QB", "West Coast Scramble", "Pistol", "Pistol Scramble", "Vertical Passing",
};

// The first index is the year band and the second the team, written eight to a line, so the fourth
// entry of a band's second line is team 8 + 3 = 11. Season 2019 belongs to band 3, and 2020 or
// 2024 to band 4; there is no band for years before 2016. A column does not keep its value across
// bands: what stands at 16 to 25 in 2016 stands at 17 to 26 in 2017, and the value at 26 moves to
// 16. Edit each band separately. A band left short is silently filled with the enumeration's zero
// value.
const DEFAULT_PLAYBOOK_FILE DEFAULT_PLAYBOOK_BY_YEAR[PLAYBOOK_TABLE_BANDS][PLAYBOOK_TABLE_TEAMS] = {
    {  // 2016
     PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_WEST_COAST, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK,
     PLAYBOOK_SINGLE_BACK, PLAYBOOK_PISTOL, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_PISTOL_SCRAMBLE,
     PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_VERTICAL, PLAYBOOK_RUNNING_QB, PLAYBOOK_PISTOL, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_PISTOL_SCRAMBLE,
    },
    {  // 2017
     PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_WEST_COAST, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK,
     PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_PISTOL, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_PISTOL, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_PISTOL_SCRAMBLE,
    },
    {  // 2018
     PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_RUNNING_QB, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_WEST_COAST, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK,
     PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_PISTOL, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_PISTOL, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_PISTOL_SCRAMBLE,
    },
    {  // 2019
     PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_RUNNING_QB, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_WEST_COAST, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK,
     PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_PISTOL, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_PISTOL, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_PISTOL_SCRAMBLE,
    },
    {  // 2020 and later
     PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_SMASH_MOUTH,
     PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_VERTICAL, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK, PLAYBOOK_WEST_COAST, PLAYBOOK_WEST_COAST, PLAYBOOK_SINGLE_BACK,
     PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK, PLAYBOOK_PISTOL, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_VERTICAL, PLAYBOOK_SINGLE_BACK,
     PLAYBOOK_SMASH_MOUTH, PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_PISTOL, PLAYBOOK_WEST_COAST, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_PISTOL_SCRAMBLE,
    },
};
