// Fuzz target for the encyclopedia templates: an input is up to six page values and a
// template text, evaluated over a small fixture league whose game records hold plays of
// every kind, a damaged play count among them. The evaluator may write anything, never
// crash, read outside a record, hang or grow without bound.
//   Byte 0: the number of page values (mod 7); then 5 bytes each (key byte, int value);
//   the rest, at most 4,096 bytes, is the template.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "league/preferences.h"
#include "league/universe.h"
#include "reports/template_engine.h"
#include "reports/template_vars.h"
#include "tests/fuzz/block_reset.h"
#include "tests/fuzz/fuzz_dir.h"
#include "tools/fixture_league.h"

namespace {
constexpr size_t MAX_TEMPLATE_BYTES = 4096;
// Enough rows for the longest table of the fixture (a game's plays, 256; the player lists
// have 228), few enough that a body repeated in every row of every level stays small: a
// row costs its body's tags again, so the rows past what one table needs added time and no
// coverage (a page's later tables are cut short instead; each is met in full on its own).
constexpr long FUZZ_ROW_LIMIT = 300;

Fuzz_Dir* dir;
std::unique_ptr<UNIVERSE_DATA> sample;
// The league is put back before each input; a template reads it, so most inputs leave it as
// it was and cost no copy.
Reset_After_Writes reset;

void Fill_Game(GAME_STRUCTURE& game, int visitor, int home, int plays, uint32_t seed) {
    game.visitor = static_cast<TNUM>(visitor);
    game.home = static_cast<TNUM>(home);
    game.score[0] = 24;
    game.score[1] = 17;
    game.play_count = static_cast<int16_t>(plays);
    uint32_t x = seed;
    for (int k = 0; k < MAX_RECORDED_PLAYS; ++k) {
        x = x * 1664525u + 1013904223u;
        GAME_PLAY& play = game.plays[k];
        play.clock = static_cast<int16_t>(k * 30 - (k % 7 == 0 ? (k % 900) : 0));
        play.offensive_play = static_cast<int8_t>(x >> 24);
        play.defensive_play = static_cast<int8_t>(x >> 16);
        play.result_word = x;
        play.events[9].type = (k % 5 == 0) ? 47 : 0;
        play.events[9].player1 = static_cast<int32_t>(x % 5000);
        game.player_ids[k % 2][k % GAME_ROSTER_PLACES] = static_cast<int32_t>(x % 3000);
        game.player_lines[k % 2][k % GAME_ROSTER_PLACES][k % GAME_LINE_COUNTERS] = static_cast<int16_t>(x >> 8);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (dir == nullptr) {
        dir = new Fuzz_Dir;
        dir->Run([] {
            Fixture_Options options;
            options.teams = 4;
            Build_Fixture_League(options);
            Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
            Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
            Fill_Game(Universe.games[0], 0, 1, 120, 7);
            Fill_Game(Universe.games[1], 2, 3, 999, 11);   // a count past the recorded plays
            Fill_Game(Universe.games[2], 1, 1, -5, 13);    // one team on both sides
            Fill_Game(Universe.games[299], 3, 0, 256, 17);
        });
        // Copied over whole: not cleared first (23 MB).
        sample = std::make_unique_for_overwrite<UNIVERSE_DATA>();
        std::memcpy(sample.get(), &Universe, sizeof(UNIVERSE_DATA));
        reset.Take(sample.get());
        Set_Template_Row_Limit(FUZZ_ROW_LIMIT);
        Set_Template_Date(2026, 3, 5);
    }
    if (size < 1)
        return 0;
    dir->Run([&] {
        reset.Reset();
        TEMPLATE_PARAMS page{};
        int pairs = data[0] % 7;
        size_t at = 1;
        int used = 0;
        for (; used < pairs && at + 5 <= size; ++used, at += 5) {
            page.pairs[used].key = static_cast<int8_t>(data[at]) % 15;
            std::memcpy(&page.pairs[used].value, data + at + 1, 4);
        }
        size_t n = std::min(size - at, MAX_TEMPLATE_BYTES);
        std::string text(reinterpret_cast<const char*>(data + at), n);
        // One page buffer for every input: a page of many rows grew a new one each time.
        static std::string out;
        out.clear();
        Evaluate_Template(text, page, used, &out);
    });
    return 0;
}
