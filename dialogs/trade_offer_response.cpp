// The trade partner's answer: the remark table, the choice of a remark and the dialog.
#include "dialogs/trade_offer_response.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "frontoffice/trade_evaluation.h"
#include "league/random.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"

namespace {
// Texts that stand in two places of the table.
#define COME_ON "C'mon, this has to be a joke."
// Used in groups 0 and 1, so an empty offer and a very poor one can draw the same words.
#define NEW_AT_THIS "You're new at this, aren't you?"
#define NOT_THE_KIND "That's really not the kind of deal I'm looking for."
// Both uses are in group 3, at places 4 and 12. Scores 537 to 546 and 620 to 630 therefore give
// this same remark.
#define MIGHT_TRY "You might want to try adding a draft pick."
// Stands at place 11 of group 3 and at place 3 of group 4, on both sides of the 750 boundary.
#define ANOTHER_PLAYER "Add another player and that deal could fly."

// Group 0 scorns an empty offer, 1 insults, 2 refuses flatly, 3 names what is missing,
// 4 is a near miss and 5 accepts.
const char* const REMARKS[TRADE_REMARK_GROUPS * TRADE_REMARKS_PER_GROUP] = {
    "You call that a 'trade'?",
    COME_ON,
    "Do I look like Santa Claus to you?",
    "Is it Christmas already? You want presents for nothing.",
    "There's no such thing as a free lunch, pal.",
    "Gee, I thought trades went both ways.",
    "Are we here to play games or to make deals?",
    "If you want a free player, go look at the waiver wire.",
    "Get real.",
    "You can't get something for nothing.",
    NEW_AT_THIS,
    "It's hard to stay polite when you offer me nothing.",
    "I think you forgot to put something on your side.",
    "Next time, have a deal ready before you call.",
    "Give me a real offer and then we'll talk.",
    "Try putting SOMEONE on the table next time.",
    "You're pretty dumb if you think that will work.",
    "I don't normally make deals for thin air.",
    "TRADE (v. intr.): to give something in return. Look it up.",
    "The next time you call, bring an offer with you.",
    "Warning: Objects in mirror are emptier than they appear.",
    "You're proof that anybody can get a front office job.",
    "You're so dense, light bends around you.",
    "You're so stupid, you tried to trade nothing for something.",

    "I'm surprised they let you near a telephone.",
    "I think you fell and hit your head.",
    "I hate my job.",
    "I hate my job. Shoot me now.",
    "If you want to rob me, at least wear a mask.",
    "If I accepted that deal, they would fire me on the spot.",
    "If you're so sure he's a star, why are you giving him away?",
    "I think you forgot to leave the good players in that offer.",
    "You've got to be kidding!",
    "Gee, I didn't know it was amateur night.",
    "Are you trying to insult me?",
    "That's ludicrous.",
    "I'm sorry - I'm not that desperate.",
    "I've seen better deals at a yard sale.",
    "You're trying to fleece me, and I'm no sheep.",
    "Whaddaya think this is, a charity?",
    "Throw in Fort Knox and maybe I'll listen.",
    "The military gets better deals than that.",
    "I just figured something out: you think I'm a fool.",
    "If I accepted that, the board would have my head.",
    NEW_AT_THIS,
    "I don't THINK so!",
    "That's not a deal. That's a robbery.",
    "That's not even in the ballpark.",

    "Do I look like I was born yesterday?",
    "Do I have 'STUPID' written on my forehead?",
    "You've got a lot of nerve calling me with that.",
    "Do I look like the kind of guy who falls for that?",
    "There is one thing I won't do, and that's this deal.",
    "Do you get a bonus for every bad offer you make?",
    "That and two bucks will get you a cup of coffee.",
    "If only I had a nickel for every offer like that.",
    "I think you're missing the point of a trade.",
    "My Grandma can spot a bad deal, and so can I.",
    "Stop wasting my time.",
    "Call me back when you're serious.",
    COME_ON,
    "That seems pretty one-sided to me.",
    "You better take that offer somewhere else.",
    "I'd like to strike a deal, but not this one.",
    "Add a first round draft pick and then we can talk.",
    "We're not interested.",
    "If you add a good player, you might get my attention.",
    "Throw in several million and I'll think about it.",
    "You'll have to cough up a lot more than that.",
    NOT_THE_KIND,
    "Don't call back until you have something better.",
    "I really need some more talent in return.",

    NOT_THE_KIND,
    "If you add a chunk of cash, we might have a deal.",
    "If you add some cheap talent, I'll listen.",
    "If you add a Pro Bowler, we can talk.",
    MIGHT_TRY,
    "Add an experienced veteran and we're closer.",
    "If you add some good cheap talent, we could get somewhere.",
    "Add a good player and I'll think it over again.",
    "If you add a high draft pick, it might work.",
    "Add a solid player to that and call me back.",
    "If you add a few million, it starts to look better.",
    ANOTHER_PLAYER,
    MIGHT_TRY,
    "It looks like we're getting somewhere, but not yet.",
    "Add an early draft pick and we're talking.",
    "A creative offer, but it's missing some value.",
    "It's not the worst offer I've had today. Add a little.",
    "That's not really what I need. Add some depth.",
    "Help me out here. Add a little something.",
    "I think we're getting there. Add a player.",
    "We could work this out. Add some cash.",
    "Let me consider that. A pick would help me decide.",
    "That's interesting. Now make it worth my while.",
    "Add on some cash and we'll see.",

    "You'll have to put a bit more on the table.",
    "That's a good start.",
    "I see that you're trying.",
    ANOTHER_PLAYER,
    "Maybe next year, unless you sweeten it a bit.",
    "That's a tempting offer, but not quite enough.",
    "The best offer I've seen today, but still short.",
    "Throw in a few million and it's as good as done.",
    "I'm intrigued.",
    "Hmmm...",
    "We're getting there, but not quite yet.",
    "That's close.",
    "Add a decent draft pick and we have a deal.",
    "Give me some young talent and we're done.",
    "Top it off with a couple million and it's yours.",
    "A fair deal. But not fair enough for me.",
    "That trade seems fair but I need a little more.",
    "That sounds really good, just a bit short.",
    "I like the basic terms. Add a little more.",
    "That's a fair deal, but my owner wants more.",
    "If you give me a little bit more, we're done.",
    "Add a rookie and I'll sign.",
    "I need a little more cash to make it work.",
    "Another million will clinch it.",

    "A good end to a long day.",
    "You drive a hard bargain, but you've got a deal.",
    "Finally, a deal I can sign.",
    "I knew we could work something out.",
    "That trade seems fair. Let's do it.",
    "Finally, a deal that won't get me fired.",
    "Sounds good. I'll get the papers ready.",
    "I'll take it.",
    "Sounds right.",
    "That trade seems fair.",
    "You sure know how to make a deal.",
    "That looks good.",
    "That looks good to me.",
    "No problem, I'll see you at the signing.",
    "Done deal!",
    "That seems mutually beneficial.",
    "A \"win-win\" situation.",
    "It's great working with you.",
    "Great, I'll send the paperwork over.",
    "Now that's the kind of deal I like.",
    "The owner should be impressed with this one.",
    "I love this job!",
    "That looks great.",
    "Excellent. Call me again soon.",
};

// The dialog procedure receives no offer data, so the team and score pass through these two
// variables. They keep their values after the dialog closes, until the next call of
// Show_Trade_Offer_Response.
int response_team = 0;
int response_score = 0;

// The two buttons keep their ids whatever their captions say: WM_INITDIALOG renames them for a
// refused offer, and the caller interprets the result by the score.
constexpr int SIGN_BUTTON = 1;
// The value 2 is the Win32 IDCANCEL, so a cancel command takes the same path as this button.
constexpr int BACK_OUT_BUTTON = 2;

// The three pictures mark places for Paint_Response and hold no content of their own. The text
// area lies inside the bubble, 2 units in from its sides and 4 from its top and bottom, which
// keeps the words off the frame.
const DIALOG_ITEM RESPONSE_ITEMS[] = {
    {RESPONSE_FACE_ID, CONTROL_PICTURE, "", 10, 10, 40, 50, 0},
    {RESPONSE_BUBBLE_ID, CONTROL_PICTURE, "", 60, 10, 130, 50, 0},
    {RESPONSE_TEXT_ID, CONTROL_PICTURE, "", 62, 14, 126, 42, 0},
    {SIGN_BUTTON, CONTROL_DEFAULT_BUTTON, "&Sign Deal", 25, 68, 70, 15, 0},
    {BACK_OUT_BUTTON, CONTROL_PUSH_BUTTON, "&Just Kidding", 105, 68, 70, 15, 0},
};
}  // namespace

// The item count is written out as 5 and has to follow any change to RESPONSE_ITEMS.
const DIALOG_TEMPLATE TRADE_OFFER_RESPONSE_TEMPLATE = {
    TRADE_OFFER_RESPONSE_DIALOG_ID, "Trade Offer Response", 200, 90, nullptr, 0,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, RESPONSE_ITEMS, 5};

// The score's band of 250 picks the group, and its position inside that band picks one of 24
// places, so a better offer within a band moves down the list. The empty-offer marker is tested
// first because it is a signal and not a value on this scale.
void Get_Trade_Remark_Place(int score, int* group, int* place) {
    if (score == TRADE_SCORE_EMPTY_OFFER) {
        *group = 0;
        // One draw; the top draw counts as the last remark.
        int drawn = Get_Random_Int(TRADE_REMARKS_PER_GROUP);
        *place = drawn < TRADE_REMARKS_PER_GROUP ? drawn : TRADE_REMARKS_PER_GROUP - 1;
        // Leaves before the range tests, which would otherwise overwrite the random choice with a
        // place worked out from the marker.
        return;
    }
    // An offer of exactly 1000 is accepted, so it is answered as an acceptance.
    if (score <= 250)
        *group = 1;
    else if (score <= 500)
        *group = 2;
    else if (score <= 750)
        *group = 3;
    else if (score < 1000)
        *group = 4;
    else
        *group = 5;
    // A multiple of 250 leaves 0 and so lands on place 0: 500 gives group 2, place 0, although 499
    // gives the last place of that group. Scores above 1000 wrap the same way, so 1100 leaves 100
    // and 1250 starts again at 0.
    int remainder = score % 250;  // with the score's sign
    // Scales the remainder to 0..24 and rounds half up. For 300 the remainder 50 gives 4.8, hence
    // place 5; for 499 the remainder 249 gives 23.9, which rounds to 24 and is cut to 23 below. A
    // score of -100 gives -10 and is raised to 0.
    int rounded = static_cast<int>(std::floor(24.0 * remainder / 250.0 + 0.5));
    *place = rounded < 0 ? 0 : rounded > TRADE_REMARKS_PER_GROUP - 1 ? TRADE_REMARKS_PER_GROUP - 1 : rounded;
}

const char* Get_Trade_Remark_Text(int group, int place) {
    // Both indexes are checked separately, because a place of 24 would otherwise slip into the
    // first remark of the next group.
    if (group < 0 || group >= TRADE_REMARK_GROUPS || place < 0 || place >= TRADE_REMARKS_PER_GROUP)
        return "";
    // The table is flat, with 24 remarks to a group. Score 300 leads to group 2, place 5, index
    // 53: "Do you get a bonus for every bad offer you make?"
    return REMARKS[group * TRADE_REMARKS_PER_GROUP + place];
}

void Get_Trade_Response_Remark(char* out) {
    int group = 0, place = 0;
    // For the empty-offer marker each call makes a new random draw, so a repaint can show another
    // remark. For any other score the result is the same each time.
    Get_Trade_Remark_Place(response_score, &group, &place);
    // The limit of 256 is fixed here rather than passed in, so the caller's buffer must be that
    // large; longer text would be cut and still terminated.
    std::snprintf(out, 256, "%s", Get_Trade_Remark_Text(group, place));
}

int Get_Trade_Response_Score() { return response_score; }
int Get_Trade_Response_Team() { return response_team; }

// Both values are stored before the dialog opens, since WM_INITDIALOG reads the score for the
// captions and painting needs both. A result other than 1, such as a failure to open, counts as
// the second button.
int Show_Trade_Offer_Response(int team, int score) {
    response_team = team;
    response_score = score;
    return Show_Dialog(Get_Main_Window(), TRADE_OFFER_RESPONSE_DIALOG_ID) == 1 ? 1 : 0;
}

// Draws with whatever pen and brush the caller has selected, so the outline and the fill are the
// caller's choice. If the control or its rectangle cannot be had, nothing is drawn.
void Draw_Control_Round_Frame(WINDOW_HANDLE dialog, DC_HANDLE dc) {
    WINDOW_HANDLE control = Get_Dlg_Item(dialog, RESPONSE_BUBBLE_ID);
    RECT rect;
    if (!control || !Get_Window_Rect(control, &rect))
        return;
    // The window rectangle comes in screen coordinates while the DC draws in the dialog's client
    // coordinates; without this step the frame would shift by the dialog's place on the screen.
    Screen_To_Client_Rect(dialog, &rect);
    Draw_Round_Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom, 10, 10);
}

namespace {
// Paints in layers: the face, then the filled bubble, then the remark. The text must come last,
// because the white fill would cover it.
void Paint_Response(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    // End_Paint belongs to a successful Begin_Paint, so a missing DC ends the method at once.
    if (!dc)
        return;
    char face[TEXT_BUFFER_SIZE];
    Get_GM_Face_Image_Path(response_team, face);
    Draw_Image_In_Control(dialog, dc, RESPONSE_FACE_ID, face);
    // A black outline one pixel wide and a white fill, both made for this paint and deleted below;
    // skipping the deletion would leak two GDI objects on each repaint.
    PEN_HANDLE pen = Create_Pen(PS_SOLID, 1, RGB(0, 0, 0));
    BRUSH_HANDLE brush = Create_Solid_Brush(RGB(255, 255, 255));
    PEN_HANDLE old_pen = Select_Pen(dc, pen);
    BRUSH_HANDLE old_brush = Select_Brush(dc, brush);
    Draw_Control_Round_Frame(dialog, dc);
    // The old pen and brush go back into the DC before the new ones are deleted, as GDI objects
    // must not be deleted while selected.
    Select_Pen(dc, old_pen);
    Select_Brush(dc, old_brush);
    Delete_Pen(pen);
    Delete_Brush(brush);
    // Sized to match the 256-byte limit that Get_Trade_Response_Remark writes with.
    char remark[256];
    Get_Trade_Response_Remark(remark);
    Set_Text_Colour(dc, RGB(0, 0, 128));
    // Without transparent mode each line of text would be drawn on a box in the DC's background
    // colour instead of on the bubble's fill.
    Set_Background_Mode(dc, TRANSPARENT);
    // The text is drawn over the inner control rather than the bubble, so word wrapping happens
    // inside the margin.
    Draw_Text_Over_Control(dialog, dc, remark, DT_CENTER | DT_WORDBREAK, Get_Dlg_Item(dialog, RESPONSE_TEXT_ID));
    End_Paint(dialog, &paint);
}
}  // namespace

LRESULT Trade_Offer_Response_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
        // The handle is kept in the dialog's user slot so that WM_DESTROY can release the font
        // once the buttons no longer need it.
        Set_Window_Long(dialog, DWLP_USER, (intptr_t)font);
        for (int id : {SIGN_BUTTON, BACK_OUT_BUTTON})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
        // This limit has to agree with the acceptance test in Submit and with group 5 above. Below
        // 1000 the first button offers the hint and the second just closes, while the ids and
        // results stay 1 and 0.
        if (response_score < 1000) {
            Set_Dlg_Item_Text(dialog, SIGN_BUTTON, "Hint");
            Set_Dlg_Item_Text(dialog, BACK_OUT_BUTTON, "OK");
        }
        return 1;
    }
    case WM_PAINT:
        Paint_Response(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        // The result 1 means "Sign Deal" or "Hint" depending on the score; this method does not
        // tell them apart, the caller does.
        case SIGN_BUTTON:
            End_Dialog(dialog, 1);
            return 1;
        case BACK_OUT_BUTTON:
            End_Dialog(dialog, 0);
            return 1;
        }
        // Commands from other controls are reported as unhandled.
        return 0;
    case WM_DESTROY:
        Release_App_Font((FONT_HANDLE)Get_Window_Long(dialog, DWLP_USER));
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // For the colour messages wparam carries the DC and lparam the control's window, hence the
        // swapped order of the casts.
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
