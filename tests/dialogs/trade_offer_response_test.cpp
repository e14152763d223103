// The trade partner's answer: which remark a score draws, the remarks themselves, and the
// dialog's buttons and picture.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "dialogs/trade_offer_response.h"
#include "draw/draw_primitives.h"
#include "frontoffice/trade_evaluation.h"
#include "league/random.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
// Each remark's first words, group 0 first.
const char* const FIRST_WORDS[TRADE_REMARK_GROUPS * TRADE_REMARKS_PER_GROUP] = {
    "You call that a",
    "C'mon, this has",
    "Do I look like Santa",
    "Is it Christmas",
    "There's no such thing",
    "Gee, I thought trade",
    "Are we here to play",
    "If you want a free",
    "Get real.",
    "You can't get something",
    "You're new at this",
    "It's hard to stay",
    "I think you forgot",
    "Next time, have a deal",
    "Give me a real offer",
    "Try putting SOMEONE",
    "You're pretty dumb",
    "I don't normally make",
    "TRADE (v. intr.)",
    "The next time you call",
    "Warning: Objects in mirror",
    "You're proof that",
    "You're so dense",
    "You're so stupid",
    "I'm surprised they let",
    "I think you fell",
    "I hate my job.",
    "I hate my job. Shoot",
    "If you want to rob me",
    "If I accepted that deal, they",
    "If you're so sure",
    "I think you forgot to leave",
    "You've got to be kidding!",
    "Gee, I didn't know",
    "Are you trying to insult",
    "That's ludicrous.",
    "I'm sorry - I'm not",
    "I've seen better deals",
    "You're trying to fleece",
    "Whaddaya think this is",
    "Throw in Fort Knox",
    "The military gets",
    "I just figured something out",
    "If I accepted that, the board",
    "You're new at this",
    "I don't THINK so!",
    "That's not a deal.",
    "That's not even in the ballpark.",
    "Do I look like I was born",
    "Do I have 'STUPID'",
    "You've got a lot of nerve",
    "Do I look like the kind",
    "There is one thing",
    "Do you get a bonus",
    "That and two bucks",
    "If only I had a nickel",
    "I think you're missing the point",
    "My Grandma can",
    "Stop wasting my time.",
    "Call me back when",
    "C'mon, this has",
    "That seems pretty one-sided",
    "You better take that offer",
    "I'd like to strike a deal",
    "Add a first round draft pick",
    "We're not interested.",
    "If you add a good player, you might",
    "Throw in several million",
    "You'll have to cough up",
    "That's really not the kind",
    "Don't call back until",
    "I really need some more talent",
    "That's really not the kind",
    "If you add a chunk of cash",
    "If you add some cheap talent",
    "If you add a Pro Bowler",
    "You might want to try",
    "Add an experienced veteran",
    "If you add some good cheap talent",
    "Add a good player",
    "If you add a high draft pick",
    "Add a solid player",
    "If you add a few million",
    "Add another player",
    "You might want to try",
    "It looks like we're getting",
    "Add an early draft pick",
    "A creative offer",
    "It's not the worst offer",
    "That's not really what",
    "Help me out here.",
    "I think we're getting there.",
    "We could work this out.",
    "Let me consider that.",
    "That's interesting.",
    "Add on some cash",
    "You'll have to put a bit more",
    "That's a good start.",
    "I see that you're trying.",
    "Add another player",
    "Maybe next year",
    "That's a tempting offer",
    "The best offer I've seen",
    "Throw in a few million",
    "I'm intrigued.",
    "Hmmm...",
    "We're getting there, but",
    "That's close.",
    "Add a decent draft pick",
    "Give me some young talent",
    "Top it off with a couple million",
    "A fair deal. But not",
    "That trade seems fair but",
    "That sounds really good",
    "I like the basic terms",
    "That's a fair deal, but",
    "If you give me a little bit more",
    "Add a rookie",
    "I need a little more cash",
    "Another million will clinch it.",
    "A good end to a long day.",
    "You drive a hard bargain",
    "Finally, a deal I can sign",
    "I knew we could work",
    "That trade seems fair. Let's",
    "Finally, a deal that won't",
    "Sounds good. I'll get",
    "I'll take it.",
    "Sounds right.",
    "That trade seems fair.",
    "You sure know how",
    "That looks good.",
    "That looks good to me.",
    "No problem, I'll see you",
    "Done deal!",
    "That seems mutually beneficial.",
    "A \"win-win\" situation.",
    "It's great working with",
    "Great, I'll send the paperwork",
    "Now that's the kind",
    "The owner should be impressed",
    "I love this job!",
    "That looks great.",
    "Excellent. Call me",
};

// The cases fit bands of 250 points split into 24 places, the place being the remainder times 24
// over 250, rounded down. 499 leaves 249, which gives place 23; 625 leaves 125, place 12;
// 2147483647 leaves 147, place 14. A score of 250 or 500 still belongs to the lower band, but 1000
// is already in group 5, the first of the acceptances. Scores below zero stay at group 1, place 0,
// and high ones stay in group 5.
TEST(Trade_Remarks, ScoresPickTheirGroupAndPlace) {
    struct Case {
        int score, group, place;
    } cases[] = {{250, 1, 0},  {251, 2, 0},  {499, 2, 23}, {500, 2, 0},   {1000, 5, 0}, {1001, 5, 0},
                 {1249, 5, 23}, {1250, 5, 0}, {-5, 1, 0},   {-100000, 1, 0}, {751, 4, 0}, {999, 4, 23},
                 {625, 3, 12},  {2147483647, 5, 14}};
    for (const Case& c : cases) {
        // Started at -1, which no case expects, so a value left unwritten shows up as a failure.
        int group = -1, place = -1;
        Get_Trade_Remark_Place(c.score, &group, &place);
        EXPECT_EQ(group, c.group) << c.score;
        EXPECT_EQ(place, c.place) << c.score;
    }
}

// Group 0 is kept for the empty offer; no ordinary score in the test above reaches it. Its place
// is random, so only the range is checked.
TEST(Trade_Remarks, AnEmptyOfferTakesOneDrawAndAScornfulRemark) {
    // The same seed is used twice: first to learn the second number of the sequence, then for the
    // call itself. If the next number after the call is that second one, the call drew exactly
    // once. A different number of draws would shift the later random events of a game.
    Seed_Random_Number(77);
    Get_Random_Number();
    uint32_t second = Get_Random_Number();
    Seed_Random_Number(77);
    int group = -1, place = -1;
    Get_Trade_Remark_Place(TRADE_SCORE_EMPTY_OFFER, &group, &place);
    EXPECT_EQ(group, 0);
    EXPECT_GE(place, 0);
    EXPECT_LT(place, TRADE_REMARKS_PER_GROUP);
    EXPECT_EQ(Get_Random_Number(), second);
}

TEST(Trade_Remarks, EveryRemarkBeginsWithItsWordsAndSharedWordsShareTheText) {
    // Maps the opening words to the first text found with them.
    std::map<std::string, std::string> by_words;
    for (int i = 0; i < TRADE_REMARK_GROUPS * TRADE_REMARKS_PER_GROUP; ++i) {
        // The list is flat, group after group: entry 44 is group 1, place 20, since 44 = 1 * 24 +
        // 20.
        std::string text = Get_Trade_Remark_Text(i / TRADE_REMARKS_PER_GROUP, i % TRADE_REMARKS_PER_GROUP);
        EXPECT_EQ(text.rfind(FIRST_WORDS[i], 0), 0u) << i << ": " << text;
        // emplace keeps the text already stored when the words are known, so a repeat is compared
        // with the first one. "You're new at this" stands at entries 10 and 44, and both must give
        // the same full remark. New words compare with themselves and pass.
        auto [it, fresh] = by_words.emplace(FIRST_WORDS[i], text);
        EXPECT_EQ(it->second, text) << FIRST_WORDS[i];
    }
    // Whole remarks, where the list above holds only their openings; the last four are two pairs
    // of places that share a text.
    struct Given {
        int group, place;
        const char* text;
    } given[] = {{0, 0, "You call that a 'trade'?"},
                 {2, 16, "Add a first round draft pick and then we can talk."},
                 {4, 23, "Another million will clinch it."},
                 {5, 14, "Done deal!"},
                 {0, 10, "You're new at this, aren't you?"},
                 {1, 20, "You're new at this, aren't you?"},
                 {3, 11, "Add another player and that deal could fly."},
                 {4, 3, "Add another player and that deal could fly."}};
    for (const Given& g : given)
        EXPECT_STREQ(Get_Trade_Remark_Text(g.group, g.place), g.text);
    // Group 6 and place 24 are each one past the last, and give an empty text, not a null pointer,
    // which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(Get_Trade_Remark_Text(6, 0), "");
    EXPECT_STREQ(Get_Trade_Remark_Text(0, 24), "");
}

// Gives the dialog a game folder with one skin, a main window and the dialog brushes. No league is
// loaded, as the remark depends on the score alone.
class Trade_Response : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir({"skins/ice"}));
        // The main window at the size the fonts are measured for (outer 1024 x 676).
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
    }
    // The reverse of SetUp, so the window goes while the folder it was opened in still exists.
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    std::unique_ptr<Scoped_Main_Window> window;
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
};

// Meant for the short button captions; the buffer holds 63 characters and the terminator.
std::string Text_Of(WINDOW_HANDLE dialog, int id) {
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, id, text, sizeof text);
    return text;
}

// Turns the control's screen rectangle into the dialog's client coordinates, in which the captured
// picture is read.
RECT Client_Rect_Of(WINDOW_HANDLE dialog, int id) {
    RECT r{};
    Get_Window_Rect(Get_Dlg_Item(dialog, id), &r);
    Screen_To_Client_Rect(dialog, &r);
    return r;
}

// Counts the pixels of the area that match accepts. The area is clipped to the picture, so a
// control partly outside it is counted only where it shows, and one wholly outside gives 0. Pixels
// are taken as 4 bytes, blue first. match is a plain function pointer, so a lambda passed here
// cannot capture anything.
int Count_Colour(BITMAP_HANDLE shot, const RECT& area, bool (*match)(const uint8_t* bgr)) {
    BITMAP_PIXELS p{};
    Get_Bitmap_Pixels(shot, &p);
    int n = 0;
    for (int y = std::max(0, (int)area.top); y < std::min(p.height, (int)area.bottom); ++y)
        for (int x = std::max(0, (int)area.left); x < std::min(p.width, (int)area.right); ++x)
            n += match(p.bits + (size_t)y * (size_t)p.stride + (size_t)x * 4);
    return n;
}
}  // namespace

// The score decides the buttons: 1000 and above is an acceptance, 999 still a refusal. Button 1
// returns 1 and button 2 returns 0 either way, so a 1 means a signed deal or a request for a hint,
// and the caller needs the score to tell which.
TEST_F(Trade_Response, AcceptanceAndRefusalButtonsAndThePicture) {
    struct Case {
        int score;
        const char* first;
        const char* second;
        // press is the control's id, 1 or 2; result is what the dialog returns for it.
        int press, result;
    } cases[] = {{1200, "&Sign Deal", "&Just Kidding", 1, 1},
                 {1000, "&Sign Deal", "&Just Kidding", 2, 0},
                 {300, "Hint", "OK", 1, 1},
                 {999, "Hint", "OK", 2, 0}};
    for (const Case& c : cases) {
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [&c](WINDOW_HANDLE d) {
            EXPECT_EQ(Text_Of(d, 1), c.first) << c.score;
            EXPECT_EQ(Text_Of(d, 2), c.second) << c.score;
            BITMAP_HANDLE shot = Capture_Window(d);
            ASSERT_TRUE(shot);
            // Blue 128 with no green or red. The limit is low because the letters cover little of
            // the control, and smoothed edges have other shades that do not match.
            int blue = Count_Colour(shot, Client_Rect_Of(d, RESPONSE_TEXT_ID),
                                    [](const uint8_t* px) { return px[0] == 128 && px[1] == 0 && px[2] == 0; });
            EXPECT_GT(blue, 20) << "the remark in dark blue";
            int white = Count_Colour(shot, Client_Rect_Of(d, RESPONSE_BUBBLE_ID),
                                     [](const uint8_t* px) { return px[0] == 255 && px[1] == 255 && px[2] == 255; });
            EXPECT_GT(white, 1000) << "the white bubble";
            RECT face = Client_Rect_Of(d, RESPONSE_FACE_ID);
            // A pixel whose three parts are not all equal has a colour. More than half of the
            // control must be like that, which a plain grey or white background could not give.
            int colours = Count_Colour(shot, face, [](const uint8_t* px) { return px[0] != px[1] || px[1] != px[2]; });
            EXPECT_GT(colours, (face.right - face.left) * (face.bottom - face.top) / 2) << "the manager's face";
            // The picture belongs to the test and is freed before the click, which ends the
            // dialog.
            Delete_Bitmap(shot);
            Send_Dlg_Item_Message(d, c.press, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(Show_Trade_Offer_Response(3, c.score), c.result) << c.score;
        // The team number can still be read after the dialog has closed.
        EXPECT_EQ(Get_Trade_Response_Team(), 3);
    }
}

// Draws the remarks one after another over the dialog's text control and checks the font chosen
// for each. Only fonts 15, 11 and 9 are accepted; another number means a remark was too long for
// them.
TEST_F(Trade_Response, EveryRemarkFitsInALargeFont) {
    Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        RECT client{};
        Get_Client_Rect(d, &client);
        // The drawing goes to a bitmap of the dialog's client size instead of the screen, so the
        // control's position is valid in it.
        DC_HANDLE dc = Create_Memory_DC(nullptr);
        BITMAP_HANDLE bitmap = Create_Bitmap(client.right, client.bottom);
        BITMAP_HANDLE old = Select_Bitmap(dc, bitmap);
        for (int i = 0; i < TRADE_REMARK_GROUPS * TRADE_REMARKS_PER_GROUP; ++i) {
            const char* text = Get_Trade_Remark_Text(i / TRADE_REMARKS_PER_GROUP, i % TRADE_REMARKS_PER_GROUP);
            int font = Draw_Text_Over_Control(d, dc, text, DT_CENTER | DT_WORDBREAK, Get_Dlg_Item(d, RESPONSE_TEXT_ID));
            EXPECT_TRUE(font == 15 || font == 11 || font == 9) << text << " took font " << font;
        }
        // The old bitmap is put back first, since a bitmap still selected into a device context
        // cannot be deleted.
        Select_Bitmap(dc, old);
        Delete_Bitmap(bitmap);
        Delete_DC(dc);
        // No button is pressed in this script, so it has to end the dialog itself.
        End_Dialog(d, 0);
    });
    // The score of 600 only serves to open the dialog; the loop supplies its own texts, and the
    // result is not used.
    Show_Trade_Offer_Response(0, 600);
}
