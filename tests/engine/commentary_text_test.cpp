// Commentary text: the phrase table keeps to the variables its events fill, and an event
// is expanded into the text line of its slot.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/commentary_text.h"
#include "engine/commentary_variables.h"
#include "engine/game_driver.h"
#include "league/team.h"
#include "tests/support/test_players.h"

namespace {
// Steps one character past each rejected hit, so a longer name early in the text doesn't hide a
// real use later on. A variable that ends the text counts as used, because the terminating null is
// neither a capital nor a digit.
bool Uses(const char* text, const char* variable) {
    for (const char* at = std::strstr(text, variable); at; at = std::strstr(at + 1, variable)) {
        // "$PLAYER1" must not be taken for a use of "$PLAYER10".
        char next = at[std::strlen(variable)];
        if (!(next >= 'A' && next <= 'Z') && !(next >= '0' && next <= '9'))
            return true;
    }
    return false;
}

// Global so that the plain function Hear_Line can reach it; a test clears it before listening.
std::vector<std::string> lines_heard;
void Hear_Line(int slot, const char* text) {
    lines_heard.push_back(std::to_string(slot) + ":" + text);
}
}  // namespace

TEST(CommentaryText, EveryDollarStartsAKnownVariable) {
    // The table is flat, with the variants of one type side by side, so a single index covers
    // every template.
    for (int n = 0; n < NUMBER_OF_PBP_EVENT_TYPES * PBP_TEMPLATE_VARIANTS; ++n) {
        const char* text = PBP_TEMPLATES[n];
        // Fatal rather than EXPECT, since the strlen below can't take a null pointer.
        ASSERT_NE(text, nullptr) << n;
        EXPECT_LT(std::strlen(text), 100u) << text;
        for (const char* at = std::strchr(text, '$'); at; at = std::strchr(at + 1, '$')) {
            bool known = false;
            // Matching the start is enough, because a variable may run straight into the text
            // after it.
            for (const char* name : PBP_VARIABLES)
                if (std::strncmp(at, name, std::strlen(name)) == 0)
                    known = true;
            EXPECT_TRUE(known) << "type " << n / 20 << " variant " << n % 20 << ": " << text;
        }
    }
}

TEST(CommentaryText, GroupsNameOnlyThePlayersTheirEventsCarry) {
    // Variant ranges whose events may come without the named player; a template there
    // that names him would read "...".
    struct Rule {
        // Both ends of the range are inclusive. Type 3 has rules for 0 to 6 and 12 to 19, which
        // leaves variants 7 to 11 free to name $PLAYER1.
        int type, first, last;
        std::vector<const char*> unfilled;
    } rules[] = {
        {0, 0, 19, {"$PLAYER0", "$PLAYER1", "$FULLNAME0", "$TEAM0", "$CITY0", "$TEAM1", "$CITY1"}},
        {1, 0, 19, {"$PLAYER1"}},
        {2, 0, 19, {"$PLAYER0", "$PLAYER1"}},
        {3, 0, 6, {"$PLAYER1"}},
        {3, 12, 19, {"$PLAYER1"}},
        {4, 7, 19, {"$PLAYER0", "$PLAYER1"}},
        {6, 0, 19, {"$PLAYER0", "$PLAYER1"}},
        {7, 0, 19, {"$PLAYER0", "$PLAYER1"}},
        {8, 0, 19, {"$PLAYER0", "$PLAYER1"}},
        {9, 15, 19, {"$PLAYER0"}},
        {10, 1, 16, {"$PLAYER0", "$PLAYER1"}},
        {10, 17, 19, {"$PLAYER0"}},
        {17, 0, 16, {"$PLAYER1", "$CITY1", "$TEAM1"}},
        {19, 10, 19, {"$PLAYER1"}},
        {21, 12, 19, {"$PLAYER1"}},
        {24, 0, 19, {"$PLAYER1"}},
        {25, 8, 19, {"$PLAYER0"}},
        {35, 0, 19, {"$PLAYER0", "$PLAYER1", "$DEFENSIVETEAM"}},
        {36, 0, 19, {"$PLAYER0"}},
        {37, 0, 19, {"$PLAYER0", "$PLAYER1", "$DEFENSIVETEAM"}},
        {40, 10, 14, {"$PLAYER0"}},
        {43, 0, 19, {"$PLAYER0", "$PLAYER1"}},
        {44, 0, 19, {"$PLAYER0", "$PLAYER1"}},
        {49, 0, 19, {"$DEFENSIVETEAM", "$PLAYER1"}},
        {52, 0, 19, {"$PLAYER0", "$PLAYER1", "$TEAM0", "$CITY0"}},
    };
    for (const Rule& rule : rules)
        for (int v = rule.first; v <= rule.last; ++v) {
            // The same flat layout: at 20 variants per type, type 3 variant 12 is entry 3 * 20 +
            // 12 = 72.
            const char* text = PBP_TEMPLATES[rule.type * PBP_TEMPLATE_VARIANTS + v];
            for (const char* variable : rule.unfilled)
                EXPECT_FALSE(Uses(text, variable)) << "type " << rule.type << " variant " << v << ": " << text;
        }
}

TEST(CommentaryText, EventExpandsIntoTheLineOfItsSlot) {
    Set_Up_Player_League(2);
    Set_Team_String("Ridgeport", 0, TEAM_LOCATION);
    Put_Player(0, 0, 11, 0);
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    // With team 0 on offense, the first-down line names Ridgeport, though its event carries no
    // player.
    game.offense = 0;
    game.on_field[0][0] = 0;
    game.current_play.result_word = With_Play_Result(0, NO_RESULT);
    GAME_EVENT& first = game.current_play.events[0];
    first.type = 22;
    first.variant = 0;
    // The event's player1 is what fills $PLAYER0, here the player put on team 0 above.
    first.player1 = 11;
    // A reference into the game, so the later change of type reaches the next expansion.
    GAME_EVENT& second = game.current_play.events[1];
    second.type = 35;
    second.variant = 0;
    // Empties the slots first, so text left by an earlier test can't reach the checks on slots 2
    // and 10.
    Clear_PBP_Text_Lines();
    lines_heard.clear();
    Set_PBP_Line_Listener(Hear_Line);
    // Slot 1 goes before slot 0 so that the heard list proves lines are reported in call order,
    // not slot order.
    Expand_PBP_Comment(&game, 1);
    Expand_PBP_Comment(&game, 0);
    Set_PBP_Line_Listener(nullptr);
    EXPECT_STREQ(Get_PBP_Text_Line(0), "L11 picks it off!");
    EXPECT_STREQ(Get_PBP_Text_Line(1), "First down Ridgeport.");
    EXPECT_STREQ(Get_PBP_Text_Line(2), "");
    EXPECT_STREQ(Get_PBP_Text_Line(10), "");
    EXPECT_EQ(lines_heard, (std::vector<std::string>{"1:First down Ridgeport.", "0:L11 picks it off!"}));
    // A slot whose type is past the table expands to nothing.
    second.type = 200;
    // Slot 1 still holds the first-down line here, so an empty result shows that the old text was
    // replaced.
    Expand_PBP_Comment(&game, 1);
    EXPECT_STREQ(Get_PBP_Text_Line(1), "");
}
