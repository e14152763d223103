// The game installs every service the league code calls: one left out would drop its work
// without a word (a season's reports not written, a retiring star kept out of the hall).
#include <gtest/gtest.h>

#include <cstring>

#include "league/services.h"
#include "shell/game_services.h"

TEST(GameServices, EveryLeagueServiceIsInstalled) {
    Install_Game_Services();
    // Every member is a function pointer.
    using Member = void (*)();
    static_assert(sizeof(League_Services) % sizeof(Member) == 0);
    Member members[sizeof(League_Services) / sizeof(Member)];
    std::memcpy(static_cast<void*>(members), &Get_League_Services(), sizeof members);
    for (size_t i = 0; i < std::size(members); ++i)
        EXPECT_NE(members[i], nullptr) << "member " << i;
}
