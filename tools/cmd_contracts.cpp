// reviz-tool commands on contracts: `offer` puts one contract offer to a player as the
// negotiation dialog would and prints the player's answer, the buttons and the texts;
// `trade-hint` prints what a club would say it is in the market for; `college-draft`
// runs the college draft of an off-season up to a human club's turn and saves it there. A
// team or slot out of range, an empty slot or a file that is not a league (or not in the
// off-season) is refused with a message and exit code 2.
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/trade_hint.h"
#include "dialogs/trade_support.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr const char* OFFER_USAGE =
    "offer FILE TEAM SLOT [--user U] [--years Y] [--bonus B] [--owner] [--commissioner]";

// why may be null, and then just the usage is printed. The return value is the exit code, so
// callers can refuse in one statement.
int Refuse(const char* usage, const char* why) {
    if (why)
        std::fprintf(stderr, "%s\n", why);
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

// A text on one line: each line break written as the two characters \n.
std::string One_Line(const char* text) {
    std::string out;
    // Both arms are made strings because a conditional needs one common type.
    for (const char* c = text; *c; ++c)
        out += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    return out;
}

// Hidden wins over enabled: a button that is not shown prints "hidden" whatever its other flag
// says.
const char* Bonus_Button(bool shown, bool enabled) { return !shown ? "hidden" : enabled ? "1" : "0"; }

int Run_Offer(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    long team = 0, slot = 0, user = 0, years = 0, bonus = 0;
    if (!Read_Tool_Args(args,
                        {{"--user", TOOL_NUMBER, 0, MAX_LEAGUE_TEAMS - 1},
                         {"--years", TOOL_NUMBER, 0, 1000},
                         {"--bonus", TOOL_NUMBER, 0, 2000000000L},
                         {"--owner", TOOL_SWITCH, 0, 0},
                         {"--commissioner", TOOL_SWITCH, 0, 0}},
                        rules, &a) ||
        a.plain.size() != 3 || !Get_Plain_Number(a, 1, 0, TOTAL_NUMBER_OF_TEAMS - 1, &team) ||
        !Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot))
        return Refuse(OFFER_USAGE, "offer: a team 0..40 and a slot 0..99 are needed");
    // user stays 0 when the option is not given, so team 0 makes the offer by default.
    Get_Tool_Number(a, "--user", &user);
    if (!Load_Game(a.plain[0].c_str()))
        return Refuse(OFFER_USAGE, "offer: not a league file");
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // Whether the slot is filled can be known only once the league is loaded, so this test comes
    // after the range checks.
    if (!Is_Valid_Player(t, s))
        return Refuse(OFFER_USAGE, "offer: no player in that slot");
    if (!Is_Active_Team(static_cast<int>(user)))
        return Refuse(OFFER_USAGE, "offer: the user's team is not in the league");
    // The user's club is put under human control and named as the user's before the offer begins,
    // so the offer code finds these settings in place.
    Set_Team_Stat(static_cast<int>(user), TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, static_cast<int>(user));
    // Both modes are written even when their switch is absent, so the settings stored in the file
    // do not decide the answer.
    Set_User_Preference(PREFERENCE_OWNER_MODE, Has_Tool_Option(a, "--owner") ? 1 : 0);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, Has_Tool_Option(a, "--commissioner") ? 1 : 0);
    // Comes before the options are applied, so --years and --bonus replace the terms it leaves;
    // without them those terms stand.
    Begin_Contract_Offer(t, s);
    // The same number goes into the years left and the full length, so the offer reads as a
    // contract of which no year has been used.
    if (Get_Tool_Number(a, "--years", &years)) {
        Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT, static_cast<int>(years));
        Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_LENGTH, static_cast<int>(years));
    }
    // The option stops at 2,000,000,000, which still fits a 32-bit int, so the cast keeps the
    // value.
    if (Get_Tool_Number(a, "--bonus", &bonus))
        Set_Player_Vital_Stat(t, s, VITAL_SIGNING_BONUS, static_cast<int>(bonus));
    CONTRACT_OFFER_STATE state{};
    // Run after the terms are set, because the state it fills is what the lines below print. The
    // first argument is null, as there is no dialog here.
    int result = Update_Contract_Offer_Buttons(nullptr, &state);
    std::printf("paying-team: %d\n", state.paying_team);
    std::printf("years: %d\n", state.years);
    std::printf("bonus: %d\n", state.bonus);
    std::printf("minimum-bonus: %d\n", state.minimum_bonus);
    std::printf("salary: %d\n", state.salary);
    std::printf("cap-impact: %d\n", Get_Player_Vital_Stat(t, s, VITAL_CAP_IMPACT));
    std::printf("cap-room: %lld\n", Get_Cap_Room_After_Signing(state.paying_team, t, s));
    std::printf("fewer: %d\n", state.fewer ? 1 : 0);
    std::printf("more: %d\n", state.more ? 1 : 0);
    std::printf("smaller: %s\n", Bonus_Button(state.bonus_shown, state.smaller));
    std::printf("bigger: %s\n", Bonus_Button(state.bonus_shown, state.bigger));
    std::printf("accept: %d\n", state.accept ? 1 : 0);
    std::printf("result: %d\n", result);
    // Shared by the four texts, each of which is printed before the next one overwrites it.
    char text[2048];
    Format_Cap_Text(text, sizeof text, Get_Cap_Room_After_Signing(state.paying_team, t, s), true);
    std::printf("cap-text: %s\n", One_Line(text).c_str());
    Format_Offer_Side_Text(text, sizeof text);
    std::printf("side-text: %s\n", One_Line(text).c_str());
    Format_Offer_Ratings_Text(t, s, text, sizeof text);
    std::printf("ratings-text: %s\n", One_Line(text).c_str());
    Format_Offer_Contract_Text(t, s, text, sizeof text);
    std::printf("contract-text: %s\n", One_Line(text).c_str());
    // The league is not saved, so the offer and the changed settings end with the program and FILE
    // stays as it was.
    return 0;
}
constexpr const char* HINT_USAGE = "trade-hint FILE TEAM";

int Run_Trade_Hint(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    long team = 0;
    if (!Read_Tool_Args(args, {}, rules, &a) || a.plain.size() != 2 ||
        !Get_Plain_Number(a, 1, 0, MAX_LEAGUE_TEAMS - 1, &team))
        return Refuse(HINT_USAGE, "trade-hint: a league team 0..35 is needed");
    if (!Load_Game(a.plain[0].c_str()))
        return Refuse(HINT_USAGE, "trade-hint: not a league file");
    // A number in range may still belong to no club of this league, as a league can hold fewer
    // than MAX_LEAGUE_TEAMS.
    if (!Is_Active_Team(static_cast<int>(team)))
        return Refuse(HINT_USAGE, "trade-hint: that team is not in the league");
    int needs[NEED_TABLE_SIZE];
    // Fills the one table from which both the hint lines and the needs text are made, so the two
    // describe the same needs.
    Get_Team_Needs(static_cast<TNUM>(team), needs);
    std::vector<std::string> lines = Get_Trade_Hint_Lines(needs);
    // The printed lines count from 1. With no hint lines only the needs text appears.
    for (size_t k = 0; k < lines.size(); ++k)
        std::printf("line.%zu: %s\n", k + 1, lines[k].c_str());
    char text[256];
    Format_Needs_Table_Text(text, needs);
    std::printf("needs-text: %s\n", text);
    return 0;
}
constexpr const char* DRAFT_USAGE = "college-draft FILE --human T --seed S --out OUT";

// The draft begun (or taken up again) as the Play menu does, every club but T run by the
// computer, which picks until T is on the clock; T's prompt is answered.
int Run_College_Draft(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    long human = 0, seed = 0;
    // All three options are required, unlike those of the offer command, which may be left out.
    if (!Read_Tool_Args(args,
                        {{"--human", TOOL_NUMBER, 0, MAX_LEAGUE_TEAMS - 1},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--out", TOOL_TEXT, 0, 0}},
                        rules, &a) ||
        a.plain.size() != 1 || !Get_Tool_Number(a, "--human", &human) || !Get_Tool_Number(a, "--seed", &seed) ||
        Get_Tool_Text(a, "--out").empty())
        return Refuse(DRAFT_USAGE, "college-draft: a league team 0..35, a seed and an output file are needed");
    if (!Load_Seeded_Game(a.plain[0].c_str(), static_cast<uint32_t>(seed)))
        return Refuse(DRAFT_USAGE, "college-draft: not a league file");
    int team = static_cast<int>(human);
    if (!Is_Active_Team(team))
        return Refuse(DRAFT_USAGE, "college-draft: that team is not in the league");
    // Tested before anything in the league is changed, so a refused file leaves no trace of this
    // command.
    if (Get_User_Preference(PREFERENCE_WEEK_INDEX) != OFFSEASON_WEEK)
        return Refuse(DRAFT_USAGE, "college-draft: the league is not in the off-season before or during its draft");
    // Seeded again after the load, so the draft starts from the seed itself however many numbers
    // the load may have drawn.
    Seed_Random_Number(static_cast<uint32_t>(seed));
    // Every club goes to the computer first and T is handed back afterwards; the other way round T
    // would be played by the computer too.
    Set_All_Teams_Control(CONTROL_COMPUTER);
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, team);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, team);
    // Rounds count from 0, so a value of DRAFT_ROUNDS or more means that no round is open and a
    // new draft starts. A lower value takes up the draft already begun in the file.
    if (Get_User_Preference(PREFERENCE_DRAFT_ROUND) >= DRAFT_ROUNDS)
        Start_College_Draft();
    else
        Continue_College_Draft();
    // Both tests must hold for T to be on the clock; otherwise the draft has run to its end. Round
    // 0, pick 0 in the league prints as round 1, pick 1.
    if (College_Draft_In_Progress() && Get_User_Preference(PREFERENCE_DRAFT_ROUND) < DRAFT_ROUNDS) {
        std::printf("round: %d\n", Get_User_Preference(PREFERENCE_DRAFT_ROUND) + 1);
        std::printf("pick: %d\n", Get_User_Preference(PREFERENCE_DRAFT_PICK) + 1);
        std::printf("on-clock: %d\n", Get_Draft_Pick_On_The_Clock_Owner());
        std::printf("pool: %d\n", Get_Draft_Pool_Size());
    } else {
        std::printf("ended: 1\n");
    }
    std::string out = Get_Tool_Text(a, "--out");
    // Save_Game returns 0 on success. The league is saved in either case, on the clock or ended,
    // and a failure here gives exit code 1, not the 2 of a refusal.
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "college-draft: could not save %s\n", out.c_str());
        return 1;
    }
    std::printf("saved: %s\n", out.c_str());
    return 0;
}
}  // namespace

// Each offset in these three lines is the length of the command's name and the blank after it: 14
// for "college-draft ", 11 for "trade-hint " and 6 for "offer ".
const Tool_Command college_draft_command("college-draft", DRAFT_USAGE + 14, Run_College_Draft);
const Tool_Command trade_hint_command("trade-hint", HINT_USAGE + 11, Run_Trade_Hint);
const Tool_Command offer_command("offer", OFFER_USAGE + 6, Run_Offer);
