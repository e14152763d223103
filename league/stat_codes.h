// Statistic codes: the stored rows of a player's season statistics, the figures derived
// from them on every read, the rating estimates read through the same reader, and the
// league's yearly averages. Crediting, the readers and the formulas name codes from here
// only; a stored code means something else for each position group, so it has one name
// per group that uses it.
#pragma once

// Stored codes 0..19 of a season row or season line.
enum SEASON_STAT_CODE : int {
    SEASON_STAT_GAMES = 0,
    SEASON_STAT_GAMES_STARTED = 1,

    // Quarterbacks; the rushing codes serve every ball carrier.
    SEASON_STAT_PASS_ATTEMPTS = 2,
    SEASON_STAT_COMPLETIONS = 3,
    SEASON_STAT_INTERCEPTIONS_THROWN = 4,
    SEASON_STAT_PASSING_YARDS = 5,
    SEASON_STAT_PASSING_TOUCHDOWNS = 6,
    SEASON_STAT_RUSHES = 7,
    SEASON_STAT_RUSHING_YARDS = 8,
    SEASON_STAT_RUSHING_TOUCHDOWNS = 9,
    SEASON_STAT_FUMBLES_LOST = 13,
    SEASON_STAT_TIMES_SACKED = 14,
    SEASON_STAT_SACK_YARDS_LOST = 15,

    // Running backs, fullbacks, tight ends and receivers.
    SEASON_STAT_FUMBLES = 2,
    SEASON_STAT_TARGETS = 4,                 // passes thrown to him
    SEASON_STAT_FIRST_DOWN_RECEPTIONS = 5,
    SEASON_STAT_YARDS_AFTER_CATCH = 6,
    SEASON_STAT_RECEPTIONS = 10,
    SEASON_STAT_RECEIVING_YARDS = 11,
    SEASON_STAT_RECEIVING_TOUCHDOWNS = 12,

    // Returners (offense and defense alike).
    SEASON_STAT_KICK_RETURNS = 14,
    SEASON_STAT_KICK_RETURN_YARDS = 15,
    SEASON_STAT_KICK_RETURN_TOUCHDOWNS = 16,
    SEASON_STAT_PUNT_RETURNS = 17,
    SEASON_STAT_PUNT_RETURN_YARDS = 18,
    SEASON_STAT_PUNT_RETURN_TOUCHDOWNS = 19,

    // Linemen; penalties are credited to defenders under the same codes.
    SEASON_STAT_SACKS_ALLOWED = 4,           // quarters: a sack credits 1 to each of four linemen
    SEASON_STAT_RUN_BLOCKING = 5,            // estimate, projection row only
    SEASON_STAT_PASS_BLOCKING = 6,           // estimate, projection row only
    SEASON_STAT_RUNS_BEHIND = 7,             // runs behind him
    SEASON_STAT_RUN_YARDS_BEHIND = 8,
    SEASON_STAT_PENALTIES = 10,
    SEASON_STAT_PENALTY_YARDS = 11,
    SEASON_STAT_SEASON_VALUE = 13,           // imported; defenders too

    // Defenders.
    SEASON_STAT_SOLO_TACKLES = 2,
    SEASON_STAT_ASSISTED_TACKLES = 3,
    SEASON_STAT_SACKS = 4,                   // halves: a shared sack credits 1 to each of two
    SEASON_STAT_FORCED_FUMBLES = 5,
    SEASON_STAT_PASSES_DEFENSED = 6,
    SEASON_STAT_INTERCEPTIONS = 7,
    SEASON_STAT_FUMBLES_RECOVERED = 8,
    SEASON_STAT_DEFENSIVE_TOUCHDOWNS = 9,
    SEASON_STAT_PASSES_AGAINST = 10,         // passes thrown at him
    SEASON_STAT_COMPLETIONS_ALLOWED = 11,

    // Kickers and punters. Field goals by distance band: under 30, 30..39, 40..49, 50 and
    // more yards; band n's attempts are 10 + 2n, its made kicks 11 + 2n (n from 0).
    SEASON_STAT_PUNTS = 2,
    SEASON_STAT_PUNT_YARDS = 3,
    SEASON_STAT_LONGEST_PUNT = 5,
    SEASON_STAT_TOUCHBACKS = 6,
    SEASON_STAT_PAT_ATTEMPTS = 8,
    SEASON_STAT_PATS_MADE = 9,
    SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1 = 10,
    SEASON_STAT_FIELD_GOALS_MADE_BAND_1 = 11,
    SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2 = 12,
    SEASON_STAT_FIELD_GOALS_MADE_BAND_2 = 13,
    SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3 = 14,
    SEASON_STAT_FIELD_GOALS_MADE_BAND_3 = 15,
    SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4 = 16,
    SEASON_STAT_FIELD_GOALS_MADE_BAND_4 = 17,
    SEASON_STAT_LONGEST_FIELD_GOAL = 18,
};

// Codes 100..173, computed from the stored codes of the same row or line on every read.
// Rates are scaled integers; the comment gives the unit where a name leaves it open.
enum DERIVED_STAT_CODE : int {
    DERIVED_PASSER_RATING = 100,             // tenths
    DERIVED_COMPLETION_PERCENTAGE = 101,     // tenths
    DERIVED_COMPLETION_COMPONENT = 102,      // of the passer rating
    DERIVED_YARDS_PER_ATTEMPT = 103,         // hundredths
    DERIVED_YARDS_PER_ATTEMPT_COMPONENT = 104,
    DERIVED_TOUCHDOWN_RATE = 105,            // per 1,000 attempts
    DERIVED_TOUCHDOWN_COMPONENT = 106,
    DERIVED_INTERCEPTION_RATE = 107,         // per 1,000 attempts
    DERIVED_INTERCEPTION_COMPONENT = 108,
    DERIVED_YARDS_PER_COMPLETION = 109,      // hundredths
    DERIVED_PASSING_YARDS_PER_GAME = 110,    // tenths
    DERIVED_TOUCHES = 111,                   // rushes and receptions
    DERIVED_YARDS_PER_RUSH = 112,            // hundredths
    DERIVED_YARDS_PER_RECEPTION = 113,       // tenths
    DERIVED_YARDS_AFTER_CATCH_PER_RECEPTION = 114,  // tenths
    DERIVED_PUNTING_AVERAGE = 115,           // tenths
    DERIVED_KICK_RETURN_AVERAGE = 118,       // tenths
    DERIVED_PUNT_RETURN_AVERAGE = 119,       // tenths
    DERIVED_PAT_PERCENTAGE = 120,            // tenths
    DERIVED_FIELD_GOALS_MADE = 121,
    DERIVED_FIELD_GOALS_ATTEMPTED = 122,
    DERIVED_FIELD_GOAL_PERCENTAGE = 123,     // tenths
    DERIVED_FIELD_GOAL_PERCENTAGE_BAND_1 = 124,  // tenths, bands as the stored codes
    DERIVED_FIELD_GOAL_PERCENTAGE_BAND_2 = 125,
    DERIVED_FIELD_GOAL_PERCENTAGE_BAND_3 = 126,
    DERIVED_FIELD_GOAL_PERCENTAGE_BAND_4 = 127,
    DERIVED_FIELD_GOAL_PERCENTAGE_UNDER_40 = 128,  // tenths
    DERIVED_FIELD_GOAL_PERCENTAGE_40_PLUS = 129,   // tenths
    DERIVED_YARDS_FROM_SCRIMMAGE = 130,
    DERIVED_ALL_PURPOSE_YARDS = 131,
    DERIVED_SCRIMMAGE_TOUCHDOWNS = 132,
    DERIVED_KICKING_PLAYS = 136,             // field-goal tries and punts
    DERIVED_TOTAL_YARDS = 137,
    DERIVED_TOUCHDOWNS = 138,
    DERIVED_POINTS = 139,
    DERIVED_RETURNS = 140,                   // kick and punt returns
    DERIVED_RETURN_YARDS = 141,
    DERIVED_RETURN_TOUCHDOWNS = 142,
    DERIVED_SACKS = 143,                     // tenths
    DERIVED_SACKS_ALLOWED = 144,             // hundredths
    DERIVED_SACKS_ALLOWED_PER_GAME = 145,    // hundredths
    DERIVED_TACKLES_PER_GAME = 146,          // tenths
    DERIVED_TACKLES = 147,                   // solo and assisted
    DERIVED_CATCH_RATE = 148,                // tenths of a percent of targets
    DERIVED_COVERAGE_COMPLETION_RATE = 153,  // tenths
    DERIVED_TACKLE_POINTS = 160,             // 10 a solo tackle, 5 an assisted one
    DERIVED_TEAM_DEFENSE_SHARE = 161,        // percent of the team's tackle points and sacks
    DERIVED_YARDS_PER_COMPLETION_INDEX = 170,  // against the league, 1000 = average
    DERIVED_TOUCHDOWN_RATE_INDEX = 171,        // against the league, 1000 = average
    DERIVED_COMPLETION_PERCENTAGE_INDEX = 172, // against the league, 1000 = average
    DERIVED_INTERCEPTION_AVOIDANCE_INDEX = 173,  // against the league, 1000 = average
};

// Rating estimates and values read through the same reader (the others of 200..233 are
// the rating estimates, listed by rating in the players' tables).
enum ESTIMATE_STAT_CODE : int {
    ESTIMATE_OVERALL = 225,                  // as shown, scouted
    ESTIMATE_PEAK = 226,                     // as shown, scouted
    ESTIMATE_DRAFT_GRADE = 299,              // overall and potential, unscouted
    ESTIMATE_KICK_RETURN_RECORD = 300,       // from the kick-return statistics
    ESTIMATE_PUNT_RETURN_RECORD = 301,       // from the punt-return statistics
    ESTIMATE_KICK_RETURN_VALUE = 302,        // the rating's in the projection row, else 300
    ESTIMATE_PUNT_RETURN_VALUE = 303,        // the rating's in the projection row, else 301
    ESTIMATE_DEPTH_LEVEL = 304,              // rank among his team's players of his position
    ESTIMATE_VALUE_PER_CAP_DOLLAR = 305,
};

// The league's averages by season year (Get_Historical_Average_Stat), on the scale of the
// derived code of the same number.
enum HISTORICAL_STAT_CODE : int {
    HISTORICAL_COMPLETION_PERCENTAGE = 101,  // tenths
    HISTORICAL_TOUCHDOWN_RATE = 105,         // per 1,000 attempts
    HISTORICAL_INTERCEPTION_RATE = 107,      // per 1,000 attempts
    HISTORICAL_YARDS_PER_COMPLETION = 109,   // hundredths
    HISTORICAL_YARDS_PER_RUSH = 112,         // hundredths
    HISTORICAL_YARDS_PER_RECEPTION = 113,    // tenths, from the yards per completion
    HISTORICAL_PUNTING_AVERAGE = 115,        // tenths
    HISTORICAL_FIELD_GOAL_PERCENTAGE = 123,  // tenths
};

// Codes only the team totals derive (Get_Team_Totals_Stat, Get_League_Totals_Stat); the
// totals also answer several derived codes above on the players' scales.
enum TEAM_TOTALS_STAT_CODE : int {
    TOTALS_SCRIMMAGE_YARDS_PER_GAME = 133,   // tenths
    TOTALS_RUSHING_YARDS_PER_GAME = 134,     // tenths
    TOTALS_RECEIVING_YARDS_PER_GAME = 135,   // tenths
};
