// reviz-tool make-art GAMEFOLDER: draws the game's pictures and sounds into the game
// folder with our own drawing code: each skin's page backgrounds, start-up and welcome
// pictures and bars, logos, helmets, the card sheets' pictures, faces, sounds, cursors and the icon. Deterministic (two runs write the same bytes); the build runs it
// after making the league.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw/skins.h"
#include "league/preferences.h"
#include "platform/window/gdi.h"
#include "tools/art_files.h"
#include "tools/art_parts.h"
#include "tools/tool_commands.h"

namespace {
// True when the folder exists and, for a command that writes into it, a file can be made
// there; else the message printed. A check only reads: it leaves the folder untouched, which
// other programs may be reading at the same time.
bool Usable_Game_Folder(const std::filesystem::path& folder, const char* command, bool writes) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "%s: no game folder %s\n", command, folder.c_str());
        return false;
    }
    if (!writes)
        return true;
    std::filesystem::path probe = folder / ".art-write-check";
    bool writable = (bool)std::ofstream(probe);
    std::filesystem::remove(probe, error);
    if (!writable) {
        std::fprintf(stderr, "%s: cannot write into %s\n", command, folder.c_str());
        return false;
    }
    return true;
}

int Run_Make_Art(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) {
        std::fprintf(stderr, "usage: reviz-tool make-art GAMEFOLDER\n");
        return 2;
    }
    if (!Usable_Game_Folder(args[0], "make-art", true))
        return 2;
    Start_Headless_Drawing();
    ART_OUTPUT out;
    out.game_folder = args[0];
    // The logos first: a teams file that cannot be read stops the run before the rest.
    Draw_Logos_And_Helmets(out);
    if (!out.ok) {
        Stop_Headless_Drawing();
        return 1;
    }
    Draw_Card_Sheet_Pictures(out);
    for (const ART_SKIN& skin : ART_SKINS) {
        Draw_Page_Pictures(skin, out);
        Draw_Startup_And_Bars(skin, out);
        Draw_Small_Pictures(skin, out);
    }
    Draw_Stock_Photos(out);
    Write_Season_Logo_Sources(out);
    Write_Sounds_Cursors_And_Icon(out);
    std::printf("skins: %d\npictures: %d\n", (int)(sizeof ART_SKINS / sizeof ART_SKINS[0]), out.written);
    Stop_Headless_Drawing();
    return out.ok ? 0 : 1;
}
// reviz-tool art-check GAMEFOLDER: which of the game's art files the folder lacks.
int Run_Art_Check(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) {
        std::fprintf(stderr, "usage: reviz-tool art-check GAMEFOLDER\n");
        return 2;
    }
    if (!Usable_Game_Folder(args[0], "art-check", false))
        return 2;
    bool ok = true;
    std::vector<ART_FILE> files = Art_Files(args[0], &ok);
    std::vector<std::string> absent;
    std::error_code error;
    for (const ART_FILE& file : files)
        if (!std::filesystem::is_regular_file(std::filesystem::path(args[0]) / file.name, error))
            absent.push_back(file.name);
    std::printf("files: %d\nmissing: %d\n", (int)files.size(), (int)absent.size());
    for (const std::string& name : absent)
        std::printf("absent: %s\n", name.c_str());
    return ok && absent.empty() ? 0 : 1;
}
}  // namespace

Tool_Command make_art("make-art", "GAMEFOLDER", Run_Make_Art);
Tool_Command art_check("art-check", "GAMEFOLDER", Run_Art_Check);
