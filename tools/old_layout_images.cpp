// Old-layout images, field by field the reverse of the converters: the 80-slot image is the
// current block with 80 player slots per team; the small image keeps, per team, the first
// 68,100 bytes of the 80-slot record and a schedule of 4-int entries, then the regions the
// small layout had at their offsets; every other byte is zero.
#include "tools/old_layout_images.h"

#include <zlib.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "league/old_layouts.h"
#include "league/savefile.h"

namespace {
// Everything from the returner bytes to the end of the team record; the old layouts place it
// directly behind player slot 79.
constexpr size_t TEAM_TAIL_OFFSET = offsetof(TEAM_STRUCTURE, returners);
constexpr size_t TEAM_TAIL = sizeof(TEAM_STRUCTURE) - TEAM_TAIL_OFFSET;
// The part of that tail before the schedule. The small layout copies only this much as it stands,
// because its schedule entries have another shape.
constexpr size_t TEAM_TAIL_TO_SCHEDULE = offsetof(TEAM_STRUCTURE, schedule) - TEAM_TAIL_OFFSET;

// A slot counts as taken when its first vital stat is not zero; slots from OLD_TEAM_PLAYERS on are
// looked at in every team.
bool Has_Player_Past_Slot_79(const UNIVERSE_DATA& block) {
    for (const TEAM_STRUCTURE& team : block.teams)
        for (size_t slot = OLD_TEAM_PLAYERS; slot < PLAYERS_PER_TEAM; ++slot)
            if (team.players[slot].vital_stats[0] != 0)
                return true;
    return false;
}

// Strings, players 0..79 and `tail` bytes of the record from its returner bytes on.
void Put_Old_Team(const TEAM_STRUCTURE& team, uint8_t* out, size_t tail) {
    const uint8_t* record = reinterpret_cast<const uint8_t*>(&team);
    // The same length serves as the end of the source and the start of the tail, so the gap of the
    // later slots closes up in the old record.
    std::memcpy(out, record, OLD_TEAM_PLAYERS_END);
    std::memcpy(out + OLD_TEAM_PLAYERS_END, record + TEAM_TAIL_OFFSET, tail);
}

void Put(uint8_t* image, size_t offset, const void* from, size_t size) {
    std::memcpy(image + offset, from, size);
}
}  // namespace

bool Make_Old_Layout_Image(const UNIVERSE_DATA& block, Old_Layout layout, std::vector<uint8_t>* image) {
    // Tested before the image is touched, so a refusal leaves the caller's vector as it was.
    if (Has_Player_Past_Slot_79(block))
        return false;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&block);
    if (layout == Old_Layout::Slots_80) {
        image->assign(SLOTS_80_LAYOUT_SIZE, 0);
        uint8_t* out = image->data();
        Put(out, 0, &block.header, sizeof block.header);
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
            Put_Old_Team(block.teams[t], out + sizeof(UNIVERSE_HEADER) + t * OLD_80_TEAM_SIZE, TEAM_TAIL);
        // One copy takes every field from cities up to season_lines, so a field added between them
        // would lengthen it and shift what follows.
        Put(out, OLD_80_CITIES, b + offsetof(UNIVERSE_DATA, cities),
            offsetof(UNIVERSE_DATA, season_lines) - offsetof(UNIVERSE_DATA, cities));
        Put(out, OLD_80_SEASON_LINES, block.season_lines, sizeof block.season_lines);
        Put(out, OLD_80_WORK_AREA, block.work_area, sizeof block.work_area);
        Put(out, OLD_80_LEADERS, block.all_time_leaders, sizeof block.all_time_leaders);
        return true;
    }
    image->assign(SMALL_LAYOUT_SIZE, 0);
    uint8_t* out = image->data();
    Put(out, 0, &block.header, sizeof block.header);
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        uint8_t* team = out + sizeof(UNIVERSE_HEADER) + t * OLD_SMALL_TEAM_SIZE;
        Put_Old_Team(block.teams[t], team, TEAM_TAIL_TO_SCHEDULE);
        for (int week = 0; week < OLD_SCHEDULE_WEEKS; ++week) {
            const int32_t* v = block.teams[t].schedule[week].values;
            // The current entry's values[1] has no place in the small layout. Four ints make 16
            // bytes, so week 3 starts 48 bytes into the team's schedule.
            int32_t entry[4] = {v[0], v[2], v[3], v[4]};  // opponent, kickoff, game record, weekday
            Put(team, OLD_SMALL_SCHEDULE + week * sizeof entry, entry, sizeof entry);
        }
    }
    Put(out, OLD_SMALL_CITIES, block.cities, sizeof block.cities);
    Put(out, OLD_SMALL_DRAFT_PICKS, block.draft_picks, sizeof block.draft_picks);
    Put(out, OLD_SMALL_DRAFT_ORDER, block.draft_order, sizeof block.draft_order);
    // Only the leading preferences fit here; the later ones are left out of the image.
    Put(out, OLD_SMALL_PREFERENCES, block.preferences.ints, OLD_SMALL_PREFERENCE_COUNT * sizeof(int32_t));
    Put(out, OLD_SMALL_STANDINGS, block.division_standings, sizeof block.division_standings);
    Put(out, OLD_SMALL_UNREAD_VALUE, &block.unread_value, sizeof block.unread_value);
    Put(out, OLD_SMALL_PLAYOFF_TEAMS, block.playoff_teams, sizeof block.playoff_teams);
    Put(out, OLD_SMALL_PLAYOFF_SCORES, block.playoff_scores, sizeof block.playoff_scores);
    Put(out, OLD_SMALL_CALENDAR, block.season_calendar, sizeof block.season_calendar);
    return true;
}

std::string Get_Version_Digits(int version) {
    // V = 10 x (100 d13 + 10 d14 + d15) + d16 above 2170.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", version);
    return digits;
}

// The lower bound of the 80-slot range is exclusive: UNSUPPORTED_FILE_VERSION itself belongs to
// neither layout.
bool Is_Old_Layout_Version(Old_Layout layout, int version) {
    if (layout == Old_Layout::Small)
        return version >= FIRST_SMALL_LAYOUT_VERSION && version <= LAST_SMALL_LAYOUT_VERSION;
    return version > UNSUPPORTED_FILE_VERSION && version <= LAST_80_SLOTS_VERSION;
}

bool Write_Old_Layout_File(const UNIVERSE_DATA& block, Old_Layout layout, int version, const char* path) {
    std::vector<uint8_t> image;
    // The image is made before the file is opened, so a league that cannot be converted neither
    // creates nor empties a file at path.
    if (!Make_Old_Layout_Image(block, layout, &image))
        return false;
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    char header[FILE_HEADER_SIZE] = {};
    std::memcpy(header, FILE_SIGNATURE, FILE_SIGNATURE_SIZE);
    // Exactly four characters are copied, so version must not exceed 9999. It is not checked
    // against layout here; Is_Old_Layout_Version answers that.
    std::memcpy(header + FILE_SIGNATURE_SIZE, Get_Version_Digits(version).c_str(), 4);
    std::memcpy(header + 17, "    Cc", 6);
    bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
    // Sized for the worst case of a full stream, so the one buffer serves each piece, including a
    // shorter last one.
    std::vector<uint8_t> packed(compressBound(FILE_STREAM_SIZE));
    for (size_t at = 0; ok && at < image.size(); at += FILE_STREAM_SIZE) {
        size_t size = image.size() - at < FILE_STREAM_SIZE ? image.size() - at : FILE_STREAM_SIZE;
        // compress2 reads this as the room available and overwrites it with the packed size, so it
        // must be reset for each stream.
        uLongf length = static_cast<uLongf>(packed.size());
        ok = compress2(packed.data(), &length, image.data() + at, static_cast<uLong>(size), 6) == Z_OK;
        uint32_t n = static_cast<uint32_t>(length);
        // The packed length goes ahead of its stream, lowest byte first whatever the machine's
        // byte order: 70000 is written as 0x70, 0x11, 0x01, 0x00.
        uint8_t framed[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                             static_cast<uint8_t>(n >> 24)};
        ok = ok && std::fwrite(framed, 1, 4, file) == 4 && std::fwrite(packed.data(), 1, length, file) == length;
    }
    // fclose stands first so that the file is closed even after a failed write, and a failure
    // while flushing still turns the result false.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
