// Test and benchmark support: a league block whose regions hold plausible, varied data
// (team and player names, vitals and ratings, played games with their plays, season lines,
// leader lists, HTML text in the work area), made the same way for the same seed. It is
// not a playable league; it gives the file code the kind of bytes a real league has.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "league/universe.h"

namespace sample_block {

// An xorshift generator with a multiplied output. A zero state would stay zero forever, so the
// added 1 gives seed 0 a usable start. All sample data comes from one such sequence: one more or
// one fewer draw changes everything drawn after it.
struct Draw {
    uint64_t state;
    explicit Draw(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // Both ends are included, and high must not be below low: Between(10, 90) adds a remainder of
    // 0 to 80 to 10.
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1)); }
};

// The copy lets a value go to any byte offset, whatever its alignment.
inline void Put_Int(uint8_t* at, int32_t value) { std::memcpy(at, &value, 4); }
inline void Put_Short(uint8_t* at, int16_t value) { std::memcpy(at, &value, 2); }
inline void Put_Float(uint8_t* at, float value) { std::memcpy(at, &value, 4); }

// Joins two to four syllables, at most twelve letters, and cuts the result to the size of the
// field, terminator included.
inline void Put_Name(Draw& d, char* out, int size) {
    static const char* const parts[] = {"ka", "ro", "ve", "ri", "mon", "tas", "el", "dor", "an", "bru",
                                        "sel", "ti", "gar", "o", "lin", "sto", "ne", "wa", "zu", "ham"};
    char name[64] = {};
    int syllables = d.Between(2, 4);
    for (int i = 0; i < syllables; ++i)
        std::strncat(name, parts[d.Next() % 20], sizeof name - std::strlen(name) - 1);
    // Every syllable starts with a lower-case ASCII letter, so the shift gives its capital: "karo"
    // becomes "Karo".
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    std::snprintf(out, static_cast<size_t>(size), "%s", name);
}

// Fills block (every byte written) with the sample league of seed.
inline void Fill_Sample_Block(UNIVERSE_DATA* block, uint64_t seed) {
    // Fields and gaps not set below stay zero, so no leftover memory gets into the sample.
    std::memset(block, 0, sizeof *block);
    Draw d(seed);

    UNIVERSE_HEADER& h = block->header;
    std::snprintf(h.saved_game_name, sizeof h.saved_game_name, "Sample League %llu", static_cast<unsigned long long>(seed));
    std::snprintf(h.owner_name, sizeof h.owner_name, "Sample Owner");
    std::snprintf(h.database_notes, sizeof h.database_notes, "A league made for tests and benchmarks.");
    std::snprintf(h.skin_name, sizeof h.skin_name, "ice");
    h.shorts[0] = 420;
    h.shorts[1] = 625;
    h.shorts[2] = 1120;
    h.shorts[3] = 2350;
    h.shorts[5] = 1;
    for (int i = 20; i < 80; ++i)
        h.shorts[i] = static_cast<int16_t>(d.Between(10, 90));
    h.universe_stats[3] = 2019;
    std::snprintf(h.conference_names[0], 16, "AFC");
    std::snprintf(h.conference_names[1], 16, "NFC");
    static const char* const compass[] = {"East", "North", "South", "West"};
    // The first four names are AFC, the rest NFC: i = 5 gives "NFC North".
    for (int i = 0; i < 8; ++i)
        std::snprintf(h.division_names[i], 12, "%s %s", i < 4 ? "AFC" : "NFC", compass[i % 4]);

    int player_id = 1;
    int next_line = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TEAM_STRUCTURE& team = block->teams[t];
        // Slots 0 to 31 hold clubs. Later slots below MAX_LEAGUE_TEAMS are only marked empty with
        // -1, and those from MAX_LEAGUE_TEAMS on, such as the free agents, get names and players
        // but no division.
        bool league_team = t < 32;
        if (t < MAX_LEAGUE_TEAMS) {
            team.team_stats[2] = league_team ? (t % 7 == 0 ? 1 : 0) : -1;
            // Four clubs to a division: club 13 gets division 3 and place 1, which agrees with the
            // division standings filled further down.
            team.team_stats[0] = league_team ? t / 4 : -1;
            team.team_stats[1] = league_team ? t % 4 : -1;
            team.team_stats[3] = league_team ? t : -1;
        }
        if (!league_team && t < MAX_LEAGUE_TEAMS)
            continue;
        for (int s = 0; s < 6; ++s)
            Put_Name(d, team.strings[s], 32);
        int players = t == FREE_AGENT_TEAM ? 100 : t == HALL_OF_FAME_TEAM ? 60 : d.Between(46, 60);
        for (int p = 0; p < players; ++p) {
            PLAYER_STRUCTURE& r = team.players[p];
            Put_Name(d, r.last_name, sizeof r.last_name);
            Put_Name(d, r.first_name, sizeof r.first_name);
            // Carries the same number as vital_stats[0], so it must be written before player_id is
            // advanced there. The ids run on across all teams and are never reused.
            std::snprintf(r.database_id, sizeof r.database_id, "DB%06d", player_id);
            r.uniform_number = static_cast<uint8_t>(d.Between(1, 99));
            r.expanded_position = static_cast<uint8_t>(d.Between(0, 42));
            int age = d.Between(21, 38);
            r.vital_stats[0] = player_id++;
            r.vital_stats[1] = d.Between(0, 14);          // position
            r.vital_stats[2] = d.Between(68, 80);         // height
            r.vital_stats[3] = d.Between(180, 330);       // weight
            r.vital_stats[4] = d.Between(430, 520);       // forty time
            // Year of birth times 1000 plus the day of the year: age 25 and day 200 give 1994200.
            r.vital_stats[5] = (2019 - age) * 1000 + d.Between(1, 365);
            for (int v = 6; v < 30; ++v)
                r.vital_stats[v] = d.Between(0, v < 12 ? 5000 : 30);
            // About a quarter of the cells are filled, the rest are zero; the upper limit grows by
            // row from 400 to 1600.
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 20; ++k)
                    r.season_stats[row][k] = d.Next() % 4 == 0 ? d.Between(0, 400 * (row + 1)) : 0;
            // Every season of his career on a line of its own, linked from the record.
            int seasons = std::min(age - 20, 30);
            // All players share one table of season lines, handed out in order through next_line.
            // Once it is used up, the remaining links are -1, as are those past the player's own
            // number of seasons.
            for (int k = 0; k < 30; ++k) {
                bool linked = k < seasons && next_line < NUMBER_OF_SEASON_LINES;
                r.season_links[k] = linked ? next_line : -1;
                if (!linked)
                    continue;
                // The line is written by byte offset: year at 0, level at 4, club at 8 and twenty
                // figures from 12 on. Bytes 9 to 11 stay zero.
                uint8_t* line = reinterpret_cast<uint8_t*>(&block->season_lines[next_line++]);
                // The last season is always 2019: a player of 25 has five lines, 2015 to 2019.
                Put_Int(line, 2019 - seasons + 1 + k);   // year
                Put_Int(line + 4, 0);                    // level
                // Players outside the 32 clubs get a random club for each season, since their own
                // team slot is not a club.
                line[8] = static_cast<uint8_t>(t < 32 ? t : d.Between(0, 31));
                for (int st = 0; st < 20; ++st)
                    Put_Int(line + 12 + 4 * st, d.Next() % 3 == 0 ? d.Between(0, 1500) : 0);
            }
            // Points at the newest season; it is -1 when the table ran out before that line could
            // be given.
            r.current_season_line = seasons > 0 ? r.season_links[seasons - 1] : -1;
            for (float& rating : r.ratings)
                rating = static_cast<float>(d.Between(200, 990)) / 10.0f;
            Put_Name(d, r.college, sizeof r.college);
        }
        for (int c = 0; c < 8; ++c)
            for (int row = 0; row < 3; ++row)
                for (int s = 0; s < 20; ++s)
                    team.season_totals[c][row][s] = d.Between(0, 3000);
        // Starts at 4 because the first four entries hold the division, place and club values set
        // above.
        for (int i = 4; i < 60; ++i)
            team.team_stats[i] = d.Between(0, 20);
        for (int i = 0; i < 20; ++i)
            team.stadium_stats[i] = d.Between(0, 80000);
        for (int i = 0; i < 80; ++i)
            team.financial_stats[i] = d.Between(-50000, 250000);
        for (int y = 0; y < 22; ++y) {
            team.yearly_bytes[y][0] = static_cast<int8_t>(d.Between(0, 16));
            team.yearly_bytes[y][4] = static_cast<int8_t>(d.Between(0, 16));
            team.yearly_ints[y][3] = d.Between(0, 8);
        }
        for (int w = 0; w < 22; ++w) {
            int32_t* e = team.schedule[w].values;
            bool game = league_team && w < 17;
            // The number is stored plus one, so that it can carry a sign even for club 0 and leave
            // 0 for a week without a game. Odd weeks are positive, even weeks negative: club 5 has
            // -8 in week 2 and 9 in week 3.
            e[0] = game ? (w % 2 ? (t + w) % 32 + 1 : -((t + w) % 32 + 1)) : 0;
            e[2] = game ? 1300 : 0;
            // Each club takes seventeen records in a row, starting over at the front of the table
            // when the end is passed.
            e[3] = game ? (t * 17 + w) % NUMBER_OF_GAME_RECORDS : -1;
            e[4] = game ? 6 : 0;
        }
        // Only every fourth byte is set, so short runs of zeros lie between the values.
        for (size_t i = 0; i < sizeof team.offensive_playbook; i += 4)
            team.offensive_playbook[i] = static_cast<uint8_t>(d.Between(0, 47));
        for (int f = 0; f < 48; ++f)
            for (int pos = 0; pos < 11; ++pos)
                team.depth_chart[f][pos] = d.Between(0, 52);
        for (size_t i = 0; i < sizeof team.defensive_playbook; i += 3)
            team.defensive_playbook[i] = static_cast<uint8_t>(d.Between(0, 38));
    }

    for (int c = 0; c < NUMBER_OF_CITIES; ++c) {
        Put_Name(d, block->cities[c].name, 20);
        // Ten characters and the terminator fit the field as long as the city number has two
        // digits, as in "city07.jpg".
        std::snprintf(block->cities[c].photo, 12, "city%02d.jpg", c);
        for (int s = 0; s < 10; ++s)
            block->cities[c].stats[s] = d.Between(0, 5000000);
    }
    for (int y = 0; y < 3; ++y)
        for (int r = 0; r < 7; ++r)
            for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t)
                block->draft_picks[y][r][t] = static_cast<int8_t>(t < 32 ? t : NO_TEAM);
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t)
        block->draft_order[t] = static_cast<int8_t>(t < 32 ? 31 - t : NO_TEAM);

    // Played games: teams, score, weather, the roster ids and up to 180 recorded plays.
    for (int g = 0; g < 272; ++g) {
        // The record is filled by byte offset, so the numbers below must follow any change to the
        // layout of the game record.
        uint8_t* r = reinterpret_cast<uint8_t*>(&block->games[g]);
        r[0] = static_cast<uint8_t>(g % 32);
        // The two clubs always differ: they could only match if 6g + 3 were a multiple of 32, and
        // it is odd. Game 10 has clubs 10 and 9.
        r[1] = static_cast<uint8_t>((g * 7 + 3) % 32);
        Put_Int(r + 4, d.Between(0, 45));
        Put_Int(r + 8, d.Between(0, 45));
        Put_Short(r + 0x1C, 2019);
        // Sixteen games a week spread the 272 games over weeks 0 to 16.
        Put_Short(r + 0x20, static_cast<int16_t>(g / 16));
        Put_Short(r + 0x24, 1300);
        Put_Short(r + 0x28, static_cast<int16_t>(d.Between(10, 90)));
        Put_Int(r + 0x30, d.Between(40000, 80000));
        for (int i = 0; i < 32; ++i)
            r[0x3C + i] = static_cast<uint8_t>(d.Between(0, 30));
        // These 160 ids end exactly at 0x32C, where the 800 short figures begin.
        for (int i = 0; i < 160; ++i)
            Put_Int(r + 0xAC + 4 * i, d.Between(1, player_id));
        for (int i = 0; i < 800; ++i)
            Put_Short(r + 0x32C + 2 * i, static_cast<int16_t>(d.Next() % 3 == 0 ? d.Between(0, 120) : 0));
        int plays = d.Between(120, 180);
        for (int p = 0; p < plays; ++p) {
            // Each play takes 180 bytes. Even 180 plays end at 0x88B0, short of the play count at
            // 0xBE20.
            uint8_t* play = r + 0x0A20 + 180 * p;
            // Spreads the plays evenly over 3600 seconds: play 60 of 120 is at 1800.
            Put_Short(play, static_cast<int16_t>(p * 3600 / plays));
            Put_Int(play + 4, d.Between(1, player_id));
            Put_Int(play + 8, d.Next() % 2 ? d.Between(1, player_id) : -1);
            play[12] = static_cast<uint8_t>(d.Between(0, 59));
            play[13] = static_cast<uint8_t>(d.Between(0, 29));
            play[14] = static_cast<uint8_t>(d.Between(-5, 25));
            // Four numbers share one int, starting at bits 0, 8, 16 and 25. The third is at most
            // 99 and fits its seven bits; 3, 25, 10 and 2 from the top down give 102304258.
            Put_Int(play + 16, d.Between(0, 3) | d.Between(1, 10) << 8 | d.Between(1, 99) << 16 | d.Between(0, 14) << 25);
            for (int e = 0; e < 10; ++e) {
                uint8_t* ev = play + 20 + 16 * e;
                // The limit is drawn anew for each event, so used and unused ones can alternate.
                // The first is always used, and those from the fifth on never are; 255 marks an
                // unused one.
                bool used = e < d.Between(1, 4);
                ev[0] = used ? static_cast<uint8_t>(d.Between(0, 120)) : 255;
                if (used) {
                    ev[1] = static_cast<uint8_t>(d.Between(0, 19));
                    ev[2] = static_cast<uint8_t>(d.Between(0, 40));
                    Put_Int(ev + 8, d.Between(1, player_id));
                }
            }
        }
        Put_Short(r + 0xBE20, static_cast<int16_t>(plays));
        Put_Short(r + 0xBE22, 3600);
        // Takes one of the two clubs at random, without regard to the score.
        r[0xBE2C] = r[d.Next() % 2];
    }
    // The records left over carry NO_TEAM in place of clubs, because zero would read as club 0.
    for (int g = 272; g < NUMBER_OF_GAME_RECORDS; ++g) {
        uint8_t* r = reinterpret_cast<uint8_t*>(&block->games[g]);
        r[0] = r[1] = r[0xBE2C] = static_cast<uint8_t>(NO_TEAM);
    }

    USER_PREFERENCE_BLOCK& prefs = block->preferences;
    for (int i = 0; i < NUMBER_OF_PREFERENCE_INTS; ++i)
        prefs.ints[i] = d.Between(0, 3);
    // These two must be set after the random fill, which would overwrite them.
    prefs.ints[22] = 21;   // season index
    prefs.ints[23] = 9;    // week index
    for (int i = 0; i < NUMBER_OF_PREFERENCE_SHORTS; ++i)
        prefs.shorts[i] = static_cast<int16_t>(d.Between(0, 100));

    for (int dv = 0; dv < 8; ++dv)
        for (int p = 0; p < 13; ++p)
            block->division_standings[dv][p] = static_cast<int8_t>(p < 4 ? dv * 4 + p : NO_TEAM);
    block->unread_value = 0x5A5A1234;
    for (int s = 0; s < 31; ++s)
        block->playoff_teams[s] = static_cast<int8_t>(s < 12 ? s * 2 : NO_TEAM);
    block->playoff_pad = 0x77;
    for (int s = 0; s < 31; ++s)
        block->playoff_scores[s] = s < 12 ? d.Between(0, 40) : 0;
    for (int k = 0; k < 6; ++k)
        block->season_calendar[k] = 17 + k;

    uint8_t* work = block->work_area;
    for (size_t i = 0; i < FANTASY_DRAFT_STATE_SIZE; i += 4)
        Put_Int(work + WORK_FANTASY_DRAFT_STATE + i, d.Between(-1, 1400));
    size_t at = WORK_HTML_HEAD;
    at += static_cast<size_t>(std::snprintf(reinterpret_cast<char*>(work + at), 5880,
                                            "<html><head><title>Box Score</title><link rel=stylesheet href=\"CSS/box.css\"></head>"));
    char* pbp = reinterpret_cast<char*>(work + WORK_HTML_PLAY_BY_PLAY);
    size_t used = 0;
    // A row is far shorter than 200 bytes, so the returned length is what was written, and the
    // next row starts on the terminator of the last. The loop stops while a full 200 bytes still
    // fit.
    while (used + 200 < 75000) {
        char name[24];
        Put_Name(d, name, sizeof name);
        used += static_cast<size_t>(std::snprintf(pbp + used, 200, "<tr><td>%d-%d-%d</td><td>%s rushes for %d yards.</td></tr>\n",
                                                  d.Between(1, 4), d.Between(1, 10), d.Between(1, 99), name, d.Between(-3, 30)));
    }

    for (int list = 0; list < 3; ++list)
        for (int cat = 0; cat < 30; ++cat)
            for (int place = 0; place < 21; ++place) {
                uint8_t* e = reinterpret_cast<uint8_t*>(&block->all_time_leaders[list][cat][place]);
                Put_Name(d, reinterpret_cast<char*>(e), 32);
                Put_Int(e + 32, d.Between(1, player_id));
                // Places are 500 apart and the random part is at most 400, so each list falls
                // strictly: first place has 19600 to 20000, second 19100 to 19500.
                Put_Int(e + 36, 20000 - place * 500 - d.Between(0, 400));
                Put_Int(e + 40, d.Between(1998, 2019));
            }
}

}  // namespace sample_block
