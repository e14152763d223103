// The player list on the built-in 2019 league, in the built game folder as scripts/bench.sh
// runs it, with an offscreen main window: opening the free-agent market whole (every free
// agent's demand asked anew, the pool sorted, the rows filled and laid out) and one fill
// of "All Active Players" (every player of the league and the free agents, every column).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_game_folder.h"
#include "dialogs/player_list.h"
#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/game_services.h"
#include "shell/listview.h"

namespace {
// Every message goes to default handling, so the main window serves as an owner for the dialogs
// and adds no work of its own to the measured times.
LRESULT Plain_Main(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Def_Window_Proc(window, message, wparam, lparam);
}

// The constructor does the whole setup in order and returns at the first failure. ready turns true
// only on the last line, so a half-built setup reads as not ready.
struct List_League {
    bool ready = false;
    List_League() {
        if (!Enter_Bench_Game_Folder())
            return;
        Install_Game_Services();
        Start_Headless_Drawing();
        if (!Load_Game("Databases/Universe-2019.dat"))
            return;
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        // The list can be narrowed to one position by this preference, so it is opened up here to
        // count all positions.
        Set_User_Preference(PREFERENCE_LIST_POSITION, ANY_POSITION_FILTER);
        // The class has to be registered before Create_Window asks for it by name.
        Register_Window_Class({"ListBenchMain", 0, Plain_Main, 0, nullptr});
        WINDOW_HANDLE main = Create_Window("ListBenchMain", "main", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 676, nullptr, 0, nullptr);
        if (!main)
            return;
        Set_Main_Window(main);
        Init_Image_Caches();
        Create_Dialog_Brushes();
        Load_App_Fonts();
        Start_Responder();
        ready = true;
    }
};

// The static is built on the first call, ahead of either timed loop, and both benchmarks share it.
// A failed setup is not tried again: later calls return the same object with ready still false.
List_League& League() {
    static List_League league;
    return league;
}

void BM_Open_Free_Agents(benchmark::State& state) {
    if (!League().ready) {
        state.SkipWithError("no built-in league here: run in the built game folder");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        // The script is set again in each pass, before the dialog opens. It is keyed by the
        // sortable stats id although the dialog shown is the free-agent one. It reads the row
        // count while the list exists, then closes the dialog so the pass can end.
        Script_Dialog(SORTABLE_STATS_DIALOG_ID, [&rows](WINDOW_HANDLE d) {
            rows = static_cast<int>(Send_Message(Get_Player_List_View()->control, LVM_GETITEMCOUNT, 0, 0));
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), FREE_AGENTS_DIALOG_ID);
    }
    state.counters["rows"] = rows;
}

void BM_Fill_All_Active_Players(benchmark::State& state) {
    if (!League().ready) {
        state.SkipWithError("no built-in league here: run in the built game folder");
        return;
    }
    int rows = 0;
    // The group is chosen before the dialog opens, since Fill_Player_List is later given only the
    // list.
    Set_Player_List_Remembered(GROUP_ALL_ACTIVE);
    Script_Dialog(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        LISTVIEW* list = Get_Player_List_View();
        // The timed loop runs inside the open dialog, so opening and closing it stay out of the
        // figure.
        for (auto _ : state) {
            Fill_Player_List(list);
            rows = static_cast<int>(Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0));
        }
        End_Dialog(d, 1);
    });
    Show_Dialog(Get_Main_Window(), SORTABLE_STATS_DIALOG_ID);
    state.counters["rows"] = rows;
}

BENCHMARK(BM_Open_Free_Agents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill_All_Active_Players)->Unit(benchmark::kMillisecond);
}  // namespace
