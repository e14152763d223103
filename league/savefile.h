// The saved-game and database file: a 25-byte header and the league block compressed as
// 100 independent zlib streams. Saved games, "[Auto Save].brx" and the league databases
// are all this one format. Saving goes through a temporary file, so the previous file
// survives any failure; loading reads into a scratch block, so a bad file leaves the
// live league alone. The streams are compressed and inflated on all cores.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "league/universe.h"

constexpr const char* GAME_NAME = "Ruzoveri Reviz";
constexpr const char* FILE_SIGNATURE = "RUZOVERIREVIZ";
constexpr int FILE_SIGNATURE_SIZE = 13;
constexpr const char* FILE_VERSION_WRITTEN = "1804";
constexpr int FILE_HEADER_SIZE = 25;

constexpr int NUMBER_OF_FILE_STREAMS = 100;
constexpr size_t FILE_STREAM_SIZE = 229752;        // streams 0..98
constexpr size_t LAST_FILE_STREAM_SIZE = 229824;   // stream 99
constexpr size_t MAX_STREAM_BYTES = 459505;        // compressed bytes of one stream, and its output
static_assert(FILE_STREAM_SIZE * (NUMBER_OF_FILE_STREAMS - 1) + LAST_FILE_STREAM_SIZE == sizeof(UNIVERSE_DATA));

// Sizes of the block in the three layouts a file may carry.
constexpr size_t CURRENT_LAYOUT_SIZE = sizeof(UNIVERSE_DATA);
constexpr size_t SLOTS_80_LAYOUT_SIZE = 22355352;
constexpr size_t SMALL_LAYOUT_SIZE = 6796916;

// Version numbers as the reader forms them (a file of this program reads as 1800).
constexpr int FIRST_SMALL_LAYOUT_VERSION = 2180;
constexpr int LAST_SMALL_LAYOUT_VERSION = 4100;
constexpr int UNSUPPORTED_FILE_VERSION = 4101;
constexpr int LAST_80_SLOTS_VERSION = 7799;
constexpr int FIRST_CHECKED_VERSION = 7800;        // files from here on carry a checked checksum
constexpr int LAST_THREE_DIGIT_VERSION = 2170;     // later versions add the header's fourth digit
constexpr int FIRST_NEW_RATINGS_VERSION = 1400;    // older files stored ratings on an older scale
constexpr int LAST_MISSED_DRAFT_VERSION = 2501;    // files up to here saved in the playoffs never set up the draft
constexpr int LAST_NO_DEFAULTS_VERSION = 3600;     // files up to here predate the new-game defaults
constexpr int FIRST_FULLBACK_VERSION = 6540;       // older files have no fullback position code

constexpr const char* AUTO_SAVE_NAME = "[Auto Save].brx";
constexpr const char* BUILT_IN_DATABASE_NAME = "Databases/Universe-2019.dat";

// Saves the live league. Returns 0 when saved, 1 when the file could not be created, 2 when
// compression or writing failed (or no compression memory). The previous file of that name
// (in any letter case) is replaced only by a complete new one. dialog is the Save dialog,
// ended with result 1 once the file is created; null when saving from elsewhere.
int Save_Game(const char* path, void* dialog);

// The shell's way of ending a modal dialog; without one a dialog handle is ignored.
void Install_Save_Dialog_Closer(void (*end_dialog)(void* dialog, int result));

// Replaces the league with the file's and rebuilds the working state. 1 when loaded, 0
// otherwise (messages already shown; the league, the team-count cache and the loaded flag
// are as they were).
int Load_Game(const char* path);

// Reading, conversion and the file's after-load steps, without Load_Game's final rebuilding.
int Load_Game_File(const char* path);

// What the reader learnt of the last file it opened (for the tools).
struct Game_File_Facts {
    int version = 0;          // V as formed from the header; 0 before a header was read
    bool header_read = false;
    int streams = 0;          // streams that went into the block
    size_t layout_size = 0;   // bytes the file's version must fill
    int32_t teams_checksum = 0;  // Get_Block_Checksum of the teams as read (current layout only)
};

// Steps 1..5 of a load: opens the file, checks the header, forms the version, refuses the
// unsupported one and reads the streams into block (not the live league). No conversion, no
// after-load steps. Returns 1 when every stream was read and filled the version's layout.
int Read_Game_File_Block(const char* path, UNIVERSE_DATA* block, Game_File_Facts* facts);
// The facts of the file most recently opened by a read or a load.
const Game_File_Facts& Get_Last_Game_File_Facts();

// Reads the streams that follow the header into block, until layout_size bytes are filled
// (at most 100 streams). Returns 1 only when the streams filled exactly layout_size bytes.
// title: the progress caption, or empty for none.
int Read_Compressed_Universe(FILE* file, UNIVERSE_DATA* block, const char* title,
                             size_t layout_size = CURRENT_LAYOUT_SIZE, int* streams_read = nullptr);

// The version number V of a header's first 17 bytes (non-digits enter as their values).
int Get_File_Version(const unsigned char header[17]);

// Versions some release wrote: the current numbering from v9.00 up to this program's 1800
// (a release before it wrote a lower number), and the older numbering of the 2180s up to
// its last release, below 9000 (its last upgrade step is for files below 8510).
constexpr int FIRST_CURRENT_NUMBERING_VERSION = 900;
constexpr int CURRENT_FILE_VERSION = 1800;       // "1804" as the reader forms it
constexpr int LAST_OLDER_NUMBERING_VERSION = 8999;
// True when the header's four version bytes are digits and form a version some release
// wrote. Any other header is refused before the league is read: such a file was damaged
// (or made by a later release), and reading it as a very old one would rewrite the league.
bool Is_Known_File_Version(const unsigned char header[17]);

// Adler-32 of the 41 team records started from 0, plus 7,200, as a signed 32-bit value.
int32_t Get_Universe_Checksum();
int32_t Get_Block_Checksum(const UNIVERSE_DATA& block);

void Get_Universe_Name(char* text);          // text: room for 256 characters
void Set_Universe_Name(const char* text);    // at most 255 characters are kept

int Is_Game_Loaded();
void Set_Game_Loaded(int loaded);

// A fantasy draft finished since the league was last saved or loaded: its picks are the
// user's work, which New Game must not drop unasked even at season 0, week 0. Held in
// memory only; a save written under the user's name and every load end it.
bool Fantasy_Draft_Unsaved();
void Set_Fantasy_Draft_Unsaved(bool unsaved);

// Cores used for the streams; 0 (the default) means all the machine has.
void Set_File_Thread_Count(int threads);

// Faults a test can make happen inside Save_Game (reset after each save). Disk_Full: the
// disk has no room past the present size of a file written over in place (a file of several
// names); Write_In_Place: writing over such a file fails half way through the given stream;
// No_Room_Aside: the file system cannot set room aside for such a file without writing it;
// Kill_In_Place: the process is killed half way through writing the given stream over such
// a file, or, for stream 100, once the file is written and synced.
enum class Save_Fault {
    None, No_Buffer, Write_Stream, Rename, Disk_Full, Write_In_Place, No_Room_Aside, Kill_In_Place
};
void Inject_Save_Fault(Save_Fault fault, int stream = 0);
