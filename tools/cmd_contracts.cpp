// reviz-tool commands on contracts: `offer` puts one contract offer to a player as the
// negotiation dialog would and prints the player's answer, the buttons and the texts;
// `trade-hint` prints what a club would say it is in the market for. A
// team or slot out of range, an empty slot or a file that is not a league is refused with
// a message and exit code 2.
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/trade_hint.h"
#include "dialogs/trade_support.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr const char* OFFER_USAGE =
    "offer FILE TEAM SLOT [--user U] [--years Y] [--bonus B] [--owner] [--commissioner]";

int Refuse(const char* usage, const char* why) {
    if (why)
        std::fprintf(stderr, "%s\n", why);
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

// A text on one line: each line break written as the two characters \n.
std::string One_Line(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c)
        out += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    return out;
}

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
    Get_Tool_Number(a, "--user", &user);
    if (!Load_Game(a.plain[0].c_str()))
        return Refuse(OFFER_USAGE, "offer: not a league file");
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (!Is_Valid_Player(t, s))
        return Refuse(OFFER_USAGE, "offer: no player in that slot");
    if (!Is_Active_Team(static_cast<int>(user)))
        return Refuse(OFFER_USAGE, "offer: the user's team is not in the league");
    Set_Team_Stat(static_cast<int>(user), TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, static_cast<int>(user));
    Set_User_Preference(PREFERENCE_OWNER_MODE, Has_Tool_Option(a, "--owner") ? 1 : 0);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, Has_Tool_Option(a, "--commissioner") ? 1 : 0);
    Begin_Contract_Offer(t, s);
    if (Get_Tool_Number(a, "--years", &years)) {
        Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT, static_cast<int>(years));
        Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_LENGTH, static_cast<int>(years));
    }
    if (Get_Tool_Number(a, "--bonus", &bonus))
        Set_Player_Vital_Stat(t, s, VITAL_SIGNING_BONUS, static_cast<int>(bonus));
    CONTRACT_OFFER_STATE state{};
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
    char text[2048];
    Format_Cap_Text(text, sizeof text, Get_Cap_Room_After_Signing(state.paying_team, t, s), true);
    std::printf("cap-text: %s\n", One_Line(text).c_str());
    Format_Offer_Side_Text(text, sizeof text);
    std::printf("side-text: %s\n", One_Line(text).c_str());
    Format_Offer_Ratings_Text(t, s, text, sizeof text);
    std::printf("ratings-text: %s\n", One_Line(text).c_str());
    Format_Offer_Contract_Text(t, s, text, sizeof text);
    std::printf("contract-text: %s\n", One_Line(text).c_str());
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
    if (!Is_Active_Team(static_cast<int>(team)))
        return Refuse(HINT_USAGE, "trade-hint: that team is not in the league");
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(static_cast<TNUM>(team), needs);
    std::vector<std::string> lines = Get_Trade_Hint_Lines(needs);
    for (size_t k = 0; k < lines.size(); ++k)
        std::printf("line.%zu: %s\n", k + 1, lines[k].c_str());
    char text[256];
    Format_Needs_Table_Text(text, needs);
    std::printf("needs-text: %s\n", text);
    return 0;
}
}  // namespace

const Tool_Command trade_hint_command("trade-hint", HINT_USAGE + 11, Run_Trade_Hint);
const Tool_Command offer_command("offer", OFFER_USAGE + 6, Run_Offer);
