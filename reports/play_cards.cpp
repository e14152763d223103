// Play-card rules. A card's offensive ratings are what it gives its holder, its defensive
// ratings the counters that pay for them, and a touchdown card costs more than a field
// goal card: the net score is the defence's worth less the offence's and the cost. Each
// rating has a worth, some pairs a worth of their own, and a rating the card's play type
// favours is worth a point more. A card that loses by three or more is illegal; one that
// loses by less is illegal as a field goal with advice; a card that breaks even or wins is
// legal, and half its net score times the weight of the bonus position's rating gives its
// bonus value.
#include "reports/play_cards.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "league/card_ratings.h"
#include "league/log.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/team.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/shell_open.h"
#include "reports/template_vars.h"

namespace {
// Indexed by the card's play-type byte. The rows of FAVOURED_OFFENSE, FAVOURED_DEFENSE and
// TYPE_IDEALS follow the same order, so a type added or moved here must be added or moved there
// too.
const char* const CARD_PLAY_TYPE_NAMES[CARD_PLAY_TYPES] = {"Inside Run", "Outside Run", "Short Pass", "Long Pass"};

// Offensive ratings 400..406 and defensive ratings 407..410.
const int OFFENSE_WORTH[7] = {2, 2, 3, 3, 3, 3, 3};
// Indexed by code less CARD_RUN_DEFENSE. With all four equal, defensive ratings differ only
// through the pairs and the play type's favours.
const int DEFENSE_WORTH[4] = {3, 3, 3, 3};
// Two ratings whose joint worth replaces the sum of their own. Pair_Or_Sum tries a and b both ways
// round, so a pair needs one row only.
struct Pair_Worth {
    int a, b, worth;
};
// Each pair costs the offence one point more than its parts: passing and receiving are 3 + 3 = 6
// apart but 7 together, rushing and run blocking 3 + 2 = 5 apart but 6 together.
const Pair_Worth OFFENSE_PAIRS[] = {
    {CARD_PASSING, CARD_RECEIVING, 7},   {CARD_RUSHING, CARD_RUN_BLOCKING, 6}, {CARD_PASSING, CARD_PASS_BLOCKING, 6},
    {CARD_RED_ZONE, CARD_GOAL_LINE, 7},  {CARD_RUSHING, CARD_GOAL_LINE, 7},
};
// The counterpart for the defence: a listed pair is worth 7 where the plain sum is 6. Other mixes,
// such as coverage with tackling, stay at 6.
const Pair_Worth DEFENSE_PAIRS[] = {
    {CARD_PASS_RUSH, CARD_COVERAGE, 7},
    {CARD_RUN_DEFENSE, CARD_TACKLING, 7},
};
// The ratings each play type favours, offence then defence.
const int FAVOURED_OFFENSE[CARD_PLAY_TYPES][3] = {
    {CARD_RUN_BLOCKING, CARD_GOAL_LINE, 0},
    {CARD_RUSHING, 0, 0},
    {CARD_RECEIVING, CARD_PASSING, 0},
    {CARD_RED_ZONE, CARD_PASSING, CARD_PASS_BLOCKING},
};
// Order within a row has no effect, since a match in either column adds the same single point.
const int FAVOURED_DEFENSE[CARD_PLAY_TYPES][2] = {
    {CARD_RUN_DEFENSE, CARD_TACKLING},
    {CARD_TACKLING, CARD_RUN_DEFENSE},
    {CARD_COVERAGE, CARD_TACKLING},
    {CARD_PASS_RUSH, CARD_COVERAGE},
};
// One point is enough to turn a card that breaks even as a field goal into an illegal touchdown
// card, because a touchdown is allowed no loss at all.
constexpr int TOUCHDOWN_COST = 1;
constexpr int FIELD_GOAL_COST = 0;

// The weight of a bonus on a rating (400..410) for a position (0..14, 15 any); 0 where the
// rating means nothing to the position.
const int BONUS_WEIGHTS[16][11] = {
    //  pb   rb  rush   gl  rec  pass   rz   rd   pr  cov  tack
    {0, 0, 300, 300, 0, 700, 600, 0, 0, 0, 0},          // QB
    {250, 0, 700, 700, 500, 0, 500, 0, 0, 0, 0},        // RB
    {400, 600, 450, 650, 350, 0, 350, 0, 0, 0, 0},      // FB
    {450, 450, 0, 350, 650, 0, 650, 0, 0, 0, 0},        // TE
    {0, 0, 250, 0, 700, 0, 700, 0, 0, 0, 0},           // WR
    {600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0},              // T
    {600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0},              // G
    {600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0},              // C
    {0, 0, 0, 0, 0, 0, 0, 650, 700, 0, 450},            // DE
    {0, 0, 0, 0, 0, 0, 0, 700, 600, 0, 450},            // DT
    {0, 0, 0, 0, 0, 0, 0, 600, 500, 500, 700},          // LB
    {0, 0, 0, 0, 0, 0, 0, 300, 0, 700, 500},            // CB
    {0, 0, 0, 0, 0, 0, 0, 450, 0, 650, 600},            // S
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                  // K
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                  // P
    {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300},  // any position
};

// Relies on the seven offensive codes being consecutive, from pass blocking (400) to red zone
// (406). The worth and weight tables are indexed on the same assumption.
bool Is_Offense(int code) {
    return code >= CARD_PASS_BLOCKING && code <= CARD_RED_ZONE;
}
bool Is_Defense(int code) {
    return code >= CARD_RUN_DEFENSE && code <= CARD_TACKLING;
}
// Together with Is_Passing this splits the seven offensive codes in two with no overlap. Code 0,
// an empty rating, belongs to neither.
bool Is_Running(int code) {
    return code == CARD_RUN_BLOCKING || code == CARD_RUSHING || code == CARD_GOAL_LINE;
}
bool Is_Passing(int code) {
    return code == CARD_PASS_BLOCKING || code == CARD_RECEIVING || code == CARD_PASSING || code == CARD_RED_ZONE;
}

// The card code of an offensive or defensive rating byte; 0 for none or a stray value.
int Offense_Code(uint8_t byte) {
    // Byte 0 is a real rating, pass blocking, so an empty slot is marked by a byte of
    // CARD_NO_OFFENSE or more. Turning those into 0 lets the rules test for "no rating" with a
    // plain comparison.
    return byte < CARD_NO_OFFENSE ? CARD_PASS_BLOCKING + byte : 0;
}
int Defense_Code(uint8_t byte) {
    return byte < CARD_NO_DEFENSE ? CARD_RUN_DEFENSE + byte : 0;
}

// The first matching row decides, and its worth stands in for both single worths. The favour
// points are added later by Side_Worth, on top of either result.
int Pair_Or_Sum(const Pair_Worth* pairs, size_t count, int a, int b, int worth_a, int worth_b) {
    for (size_t i = 0; i < count; ++i)
        if ((pairs[i].a == a && pairs[i].b == b) || (pairs[i].a == b && pairs[i].b == a))
            return pairs[i].worth;
    return worth_a + worth_b;
}

// The worth of a card's two ratings of one side: a pair's own worth or the sum of the two,
// and a point for each rating the play type favours.
int Side_Worth(int a, int b, int type, int first_code, const int* worth, const Pair_Worth* pairs, size_t pair_count,
               const int* favoured, int favoured_count) {
    // An empty rating must be caught before the subtraction, as code 0 less first_code would index
    // far in front of the table.
    auto plain = [&](int code) { return code == 0 ? 0 : worth[code - first_code]; };
    // Passing with receiving on a short pass gives the pair's 7, then a point for each as both are
    // favoured: 9. On a long pass only passing is favoured, so the same two come to 8. The test
    // for code 0 in the loop keeps an empty rating from matching the zeros that pad
    // FAVOURED_OFFENSE.
    int total = a != 0 && b != 0 ? Pair_Or_Sum(pairs, pair_count, a, b, plain(a), plain(b)) : plain(a) + plain(b);
    if (type >= 0 && type < CARD_PLAY_TYPES)
        for (int code : {a, b})
            for (int k = 0; k < favoured_count; ++k)
                total += code != 0 && favoured[k] == code ? 1 : 0;
    return total;
}

int Offense_Worth(int a, int b, int type) {
    // The type comes from a raw card byte and may be out of range. Such a card gets no favour
    // points but is still priced by its ratings and pairs.
    const int* favoured = type >= 0 && type < CARD_PLAY_TYPES ? FAVOURED_OFFENSE[type] : nullptr;
    return Side_Worth(a, b, type, CARD_PASS_BLOCKING, OFFENSE_WORTH, OFFENSE_PAIRS, std::size(OFFENSE_PAIRS), favoured,
                      favoured ? 3 : 0);
}

int Defense_Worth(int a, int b, int type) {
    const int* favoured = type >= 0 && type < CARD_PLAY_TYPES ? FAVOURED_DEFENSE[type] : nullptr;
    return Side_Worth(a, b, type, CARD_RUN_DEFENSE, DEFENSE_WORTH, DEFENSE_PAIRS, std::size(DEFENSE_PAIRS), favoured,
                      favoured ? 2 : 0);
}

// Check_Play_Card picks the text by index, so the order of these entries matters.
const char* const SLIGHT_LOSS_ADVICE[3] = {
    "ERROR:\nThis play card is illegal as a field goal.\n(Try it as a touchdown card, where Red Zone and Goal Line "
    "may be used.)",
    "ERROR:\nThis play card is illegal as a field goal.\n(Add a second defensive rating.)",
    "ERROR:\nThis play card is illegal as a field goal.\n(Remove the second offensive rating.)",
};

// The year is the universe's first year plus the season index: a start of 2000 and index 3 give
// 2003. One team's deck has one file name per season, so a later export in that season replaces
// the earlier one.
std::string Deck_File_Name(int team) {
    char nickname[TEAM_STRING_SIZE] = "";
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    return Make_Html_Name_Safe(nickname) + "-" + std::to_string(year) + "-Plays.csv";
}

// Rounds halves up in integers: 1 of 8 is (100 + 4) / 8 = 13. Rounded shares need not add up to
// 100, as three equal parts show 33 each. An empty total gives 0 instead of a division by zero.
int Percent(int count, int total) {
    return total > 0 ? (100 * count + total / 2) / total : 0;
}
}  // namespace

// An unknown type gives an empty string, not null, so the result can go straight to a %s.
const char* Get_Card_Play_Type_Name(int type) {
    return type >= 0 && type < CARD_PLAY_TYPES ? CARD_PLAY_TYPE_NAMES[type] : "";
}

// The worth of a rating standing alone, without pair worths or play-type favours. Any code outside
// 400..410 is worth 0.
int Get_Card_Rating_Worth(int code) {
    if (Is_Offense(code))
        return OFFENSE_WORTH[code - CARD_PASS_BLOCKING];
    if (Is_Defense(code))
        return DEFENSE_WORTH[code - CARD_RUN_DEFENSE];
    return 0;
}

int Get_Play_Card_Bonus_Tier(int score) {
    struct Tier {
        int below, bonus;
    };
    // Must stay in rising order, because the first bound above the score wins. Bounds are
    // exclusive: 69 gives 0 and 70 gives 1. A score of 2999 or more passes them all and gets 30.
    static const Tier TIERS[] = {{70, 0},   {170, 1},  {270, 2},  {400, 3},   {500, 4},   {630, 5},
                                 {730, 6},  {840, 7},  {940, 8},  {1140, 10}, {1250, 11}, {1400, 12},
                                 {1950, 15}, {2749, 20}, {2999, 25}};
    for (const Tier& tier : TIERS)
        if (score < tier.below)
            return tier.bonus;
    return 30;
}

// Returns the text to show and writes the bonus value into the card. The checks run from the
// card's form to its price, and the first that fails decides the text. A legal card that just
// breaks even also has bonus value 0, so only the text tells it from a refused one.
std::string Check_Play_Card(uint8_t card[9]) {
    bool touchdown = card[CARD_SCORING] != 0;
    int off1 = Offense_Code(card[CARD_OFFENSE_1]), off2 = Offense_Code(card[CARD_OFFENSE_2]);
    int def1 = Defense_Code(card[CARD_DEFENSE_1]), def2 = Defense_Code(card[CARD_DEFENSE_2]);
    // The bonus byte counts through both sides, 0..10, while the defence bytes start again from 0:
    // run defence is 7 here but 0 in a defence slot.
    int bonus_rating = CARD_PASS_BLOCKING + card[CARD_BONUS_RATING];
    int bonus_position = card[CARD_BONUS_POSITION];
    int type = card[CARD_PLAY_TYPE];

    if (!touchdown) {
        // With both ratings on one field goal card, the message names the red zone rating, which
        // is tried first.
        for (int code : {CARD_RED_ZONE, CARD_GOAL_LINE})
            if (off1 == code || off2 == code) {
                card[CARD_BONUS_VALUE] = 0;
                return std::string("ERROR:\n\"") + Get_Card_Stat_Name(code) + "\" can only be used for Touchdown plays.";
            }
    }
    // Only offensive bonus ratings must be on the card; defensive ones pass this test whatever the
    // card's defences are. An empty slot has code 0 and so cannot match.
    if (bonus_rating <= CARD_RED_ZONE && bonus_rating != off1 && bonus_rating != off2)
        return "ERROR:\nThe bonus rating MUST match one of the offensive ratings.";

    card[CARD_BONUS_VALUE] = 0;
    // Two empty slots both have code 0 and are not a duplicate, hence the test for 0 first.
    if (off1 != 0 && off1 == off2)
        return "ERROR:\nOffense #1 and Offense #2 must be different.";
    if (def1 != 0 && def1 == def2)
        return "ERROR:\nDefense #1 and Defense #2 must be different.";
    // Guards the table lookup below: the row must be 0..15 and the column 0..10. The bytes are
    // unsigned, so the position needs only an upper bound.
    if (bonus_position > CARD_ANY_POSITION || !(Is_Offense(bonus_rating) || Is_Defense(bonus_rating)))
        return "Enter a valid position and rating to calculate a rating bonus.";
    // The K and P rows hold nothing but zeros, so a kicker or punter is refused for every rating.
    int weight = BONUS_WEIGHTS[bonus_position][bonus_rating - CARD_PASS_BLOCKING];
    if (weight == 0)
        return "ERROR:\nThe bonus rating doesn't match the bonus position.";
    // A short-pass field goal with passing alone against coverage and tackling: the defence is 3 +
    // 3 plus two favours, 8, the offence 3 plus one, 4, so the net is 4. As a touchdown it is 3.
    int net = Defense_Worth(def1, def2, type) - Offense_Worth(off1, off2, type) -
              (touchdown ? TOUCHDOWN_COST : FIELD_GOAL_COST);
    if (net <= -3 || (net < 0 && touchdown))
        return "ERROR:\nThis play card is illegal.";
    // Only a field goal that loses by one or two points gets here. A missing defence is advised on
    // before a surplus offence.
    if (net < 0) {
        if (def1 == 0 || def2 == 0)
            return SLIGHT_LOSS_ADVICE[1];
        if (off1 != 0 && off2 != 0)
            return SLIGHT_LOSS_ADVICE[2];
        return SLIGHT_LOSS_ADVICE[0];
    }
    // Continuing the example, net 4 with a quarterback's passing weight of 700 scores 1400, which
    // is not below the 1400 bound and so earns 15. The touchdown's net 3 scores 1050 and earns 10.
    // The largest tier, 30, fits the byte.
    card[CARD_BONUS_VALUE] = static_cast<uint8_t>(Get_Play_Card_Bonus_Tier((net * weight + 1) / 2));
    std::string text = "This is a legal play card.\n(Bonus value is determined by the program and cannot be changed.)";
    // From here on nothing makes the card illegal; the warnings are only added to the text, and
    // several can appear together.
    bool offense_runs = Is_Running(off1) || Is_Running(off2);
    bool offense_passes = Is_Passing(off1) || Is_Passing(off2);
    if (offense_runs && offense_passes)
        text += "\n\nWarning: the offensive ratings mix a running rating with a passing one.";
    // Types other than the two runs are treated as passes below. Tackling draws no warning on
    // either kind.
    bool running_card = type == 0 || type == 1;
    for (int code : {def1, def2}) {
        if (running_card && (code == CARD_PASS_RUSH || code == CARD_COVERAGE))
            text += std::string("\n\nWarning: \"") + Get_Card_Stat_Name(code) + "\" defends a running play.";
        if (!running_card && code == CARD_RUN_DEFENSE)
            text += "\n\nWarning: \"Run Defense\" defends a passing play.";
    }
    return text;
}

// Turns a place in the deck (n from 0) into an index in the playbook. The count drops only on
// plays in the deck, since && skips n-- for the rest: with plays 2, 5 and 9 in the deck, n = 1
// gives 5. No playbook, a negative n or one past the last gives -1.
int Get_Deck_Play(int team, int n) {
    const OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(team);
    if (book == nullptr || n < 0)
        return -1;
    for (int play = 0; play < OFFENSIVE_PLAYS; ++play)
        if (book->card_deck[play] != 0 && n-- == 0)
            return play;
    return -1;
}

// Valid places for Get_Deck_Play run from 0 to this count less one. Both must use the same test of
// card_deck, or the loop in Write_Deck_Csv would meet a -1.
int Count_Deck_Plays(int team) {
    const OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(team);
    int count = 0;
    if (book != nullptr)
        for (int play = 0; play < OFFENSIVE_PLAYS; ++play)
            count += book->card_deck[play] != 0;
    return count;
}

// Writes one row per deck play while tallying the cards, then the summary tables from those
// tallies. Returns the file name, or an empty string without a playbook or when the heading line
// cannot be written.
std::string Write_Deck_Csv(int team) {
    if (Get_Offensive_Playbook(team) == nullptr)
        return "";
    std::string name = Deck_File_Name(team);
    const char* path = name.c_str();
    // Every line is appended, so an earlier export under the same name must go first or the new
    // rows would follow the old ones.
    Delete_Game_File(path);
    if (!Append_Line_To_File(path, "Number,Play Name,Score Type,Offense1,Offense2,Defense1,Defense2,Bonus Rating,"
                                   "Bonus Position,Bonus Value"))
        return "";
    int plays = Count_Deck_Plays(team);
    int scoring[2] = {0, 0};
    int offense[7] = {};
    int defense[4] = {};
    int types[CARD_PLAY_TYPES] = {};
    for (int n = 0; n < plays; ++n) {
        int play = Get_Deck_Play(team, n);
        const OFFENSIVE_PLAY* record = Get_Offensive_Play_Record(team, play);
        const uint8_t* card = record->card;
        // The name field has a fixed width and is copied whole. The extra zeroed byte ends the
        // string even when the name fills the field.
        char play_name[PLAY_NAME_SIZE + 1] = "";
        std::memcpy(play_name, record->name, PLAY_NAME_SIZE);
        int length = static_cast<int>(std::strlen(play_name));
        // Only a warning: the row is still written, with the full name.
        if (length > MAX_PRINTED_PLAY_NAME)
            Message_Box_Printf("Play Name Too Long", "Warning: Play Name Length Is %d Characters.\n\n(Play Number %d: %s)",
                               length, play, play_name);
        bool touchdown = card[CARD_SCORING] != 0;
        ++scoring[touchdown ? 1 : 0];
        // Naming a rating also counts it, so this must be called exactly once per slot, or the
        // percentages below would be off. "None" is not counted.
        auto offense_name = [&offense](uint8_t byte) -> std::string {
            if (byte >= CARD_NO_OFFENSE)
                return "None";
            ++offense[byte];
            return Get_Card_Stat_Name(CARD_PASS_BLOCKING + byte);
        };
        auto defense_name = [&defense](uint8_t byte) -> std::string {
            if (byte >= CARD_NO_DEFENSE)
                return "None";
            ++defense[byte];
            return Get_Card_Stat_Name(CARD_RUN_DEFENSE + byte);
        };
        std::string off1 = offense_name(card[CARD_OFFENSE_1]);
        std::string off2 = offense_name(card[CARD_OFFENSE_2]);
        std::string def1 = defense_name(card[CARD_DEFENSE_1]);
        std::string def2 = defense_name(card[CARD_DEFENSE_2]);
        std::string bonus_rating, bonus_position;
        // Without a bonus the rating and position columns stay blank, though the value column
        // still shows 0.
        if (card[CARD_BONUS_VALUE] != 0) {
            bonus_rating = Get_Card_Stat_Name(CARD_PASS_BLOCKING + card[CARD_BONUS_RATING]);
            if (card[CARD_BONUS_POSITION] == CARD_ANY_POSITION) {
                bonus_position = "Any Position";
            } else {
                char position[64] = "";
                Get_Position_Name(card[CARD_BONUS_POSITION], position);
                bonus_position = position;
            }
        }
        // A type out of range is left out of the tally and has an empty name in its row.
        if (card[CARD_PLAY_TYPE] < CARD_PLAY_TYPES)
            ++types[card[CARD_PLAY_TYPE]];
        Append_Formatted_Line(path, "%d,%s,%s,%s,%s,%s,%s,%s,%s,%d,%s", play, play_name,
                              touchdown ? "Touchdown" : "Field Goal", off1.c_str(), off2.c_str(), def1.c_str(),
                              def2.c_str(), bonus_rating.c_str(), bonus_position.c_str(), card[CARD_BONUS_VALUE],
                              Get_Card_Play_Type_Name(card[CARD_PLAY_TYPE]));
    }
    Append_Line_To_File(path, " ");
    Append_Line_To_File(path, "Score Type,Count,Percent,Ideal");
    Append_Formatted_Line(path, "%s,%d,%d%%,\"[%d%%]\"", "Field Goal", scoring[0], Percent(scoring[0], plays), 40);
    Append_Formatted_Line(path, "%s,%d,%d%%,\"[%d%%]\"", "Touchdown", scoring[1], Percent(scoring[1], plays), 60);

    Append_Line_To_File(path, " ");
    Append_Line_To_File(path, "Rating,Count,Percent,Ideal");
    // In code order from pass blocking to red zone, and adding up to 100. The shares are of all
    // offensive ratings used, not of plays, since a card can hold two.
    const int OFFENSE_IDEALS[7] = {18, 18, 12, 8, 18, 14, 12};
    int offense_total = 0;
    for (int count : offense)
        offense_total += count;
    for (int k = 0; k < 7; ++k)
        Append_Formatted_Line(path, "%s,%d,%d%%,\"[%d%%]\"", Get_Card_Stat_Name(CARD_PASS_BLOCKING + k), offense[k],
                              Percent(offense[k], offense_total), OFFENSE_IDEALS[k]);

    Append_Line_To_File(path, " ");
    Append_Line_To_File(path, "Rating,Count,Percent,Ideal");
    int defense_total = 0;
    for (int count : defense)
        defense_total += count;
    for (int k = 0; k < 4; ++k)
        Append_Formatted_Line(path, "%s,%d,%d%%,\"[25%%]\"", Get_Card_Stat_Name(CARD_RUN_DEFENSE + k), defense[k],
                              Percent(defense[k], defense_total));
    // The total of defensive ratings beside the range wanted for a deck of this size: 30 plays ask
    // for 30 + 10 + 1 = 41 to 30 + 15 + 1 = 46, or between a third and a half of the cards with a
    // second defence.
    Append_Formatted_Line(path, ",%d,,[%d-%d]", defense_total, plays + plays / 3 + 1, plays + plays / 2 + 1);

    Append_Line_To_File(path, " ");
    Append_Line_To_File(path, "Play Type,Count,Percent,Ideal");
    const int TYPE_IDEALS[CARD_PLAY_TYPES] = {24, 20, 32, 24};
    int type_total = 0;
    for (int count : types)
        type_total += count;
    for (int k = 0; k < CARD_PLAY_TYPES; ++k)
        Append_Formatted_Line(path, "%s,%d,%d%%,[%d%%]", CARD_PLAY_TYPE_NAMES[k], types[k], Percent(types[k], type_total),
                              TYPE_IDEALS[k]);
    // Opened only after the last line has been appended, so the viewer finds the whole report.
    Open_With_Desktop(path);
    return name;
}

std::string Format_Play_Card_Bonus_Line(const uint8_t* card) {
    if (card[CARD_BONUS_VALUE] == 0)
        return "";
    int code = CARD_PASS_BLOCKING + card[CARD_BONUS_RATING];
    std::string position = "Any Position";
    if (card[CARD_BONUS_POSITION] != CARD_ANY_POSITION) {
        char name[64] = "";
        Get_Position_Name(card[CARD_BONUS_POSITION], name);
        position = name;
    }
    char line[160];
    // An offensive rating is shown as a gain and a defensive one as a reduction, so a bonus of 15
    // reads "+15 to" for passing and "-15 to" for coverage. Text beyond the buffer is cut.
    std::snprintf(line, sizeof line, code <= CARD_RED_ZONE ? "+%d to %s %s" : "-%d to %s %s", card[CARD_BONUS_VALUE],
                  position.c_str(), Get_Card_Stat_Name(code));
    return line;
}
