// Start-up and shutdown. The order is fixed: the crash report first, the switches before
// the log that lists them, the log before anything that writes to it, the random sources
// seeded before any draw, the career file before the window that reads its placement.
#include "shell/startup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "dialogs/welcome.h"
#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "news/fame_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/system_info.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/menu.h"
#include "platform/window/shell_open.h"
#include "shell/app_cursors.h"
#include "shell/debug_log.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/help_pages.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/news_page.h"
#include "shell/status_bars.h"
#include "shell/window_services.h"

namespace {
// Takes the program from its command line to its exit code. Game_Main reads the switches, seeds
// the random sources, opens the window session, loads the built-in league and goes through the
// welcome loop into the message loop; Show_Page_Main reaches a single page through the same
// session. A failed start also ends in Shutdown_Application, so that has to cope with a session
// that was only partly built. The accelerator table and the trace of steps are shared state here,
// and the sizing functions all rest on Frame_Extra.
constexpr int COMMAND_LINE_FILE_SIZE = 2048;
constexpr int WELCOME_DIALOG = 110;
constexpr int NEW_GAME_DIALOG = 105;
constexpr int RESUME_DIALOG = 118;

ACCEL_HANDLE accelerators = nullptr;
std::vector<std::string> trace;

void Trace(const char* step) { trace.emplace_back(step); }

void Read_Command_Line_File() {
    FILE* file = Open_Game_File(COMMAND_LINE_FILE, "r");
    if (!file)
        return;
    char text[COMMAND_LINE_FILE_SIZE] = {};
    // One byte is held back for the terminator, so at most 2047 bytes are read and the rest of a
    // longer file is ignored.
    size_t n = std::fread(text, 1, COMMAND_LINE_FILE_SIZE - 1, file);
    text[n] = 0;
    std::fclose(file);
    Parse_Command_Line_Flags(text);
}

void Seed_Random_Sources() {
    // Fixed seeds make a run repeatable. The C library's generator and the game's own are
    // separate, so both must be seeded in either branch.
    if (COMMAND_LINE_FLAGS & IS_NOT_RANDOM) {
        std::srand(12345);
        Seed_Random_Number(12345);
        return;
    }
    // The tick count is mixed in because the time alone changes just once a second.
    std::srand((unsigned)(std::time(nullptr) + Get_Tick_Count()));
    Seed_Random_Number((uint32_t)std::time(nullptr) ^ Get_Tick_Count());
}

void Store_Placement(FAME_FILE* fame, const void* data) {
    // The size comes from the destination, so data must point to at least that many bytes;
    // Save_Window_Placement passes four 32-bit numbers.
    std::memcpy(fame->window_rect, data, sizeof fame->window_rect);
}

void End_Save_Dialog(void* dialog, int result) { End_Dialog((WINDOW_HANDLE)dialog, result); }
}  // namespace

namespace {
// What the frame adds to the client area: the window manager's edges and caption and the
// menu bar, as the main window has them; before there is one, as the system's metrics
// give them.
SIZE Frame_Extra() {
    RECT frame{}, client{};
    WINDOW_HANDLE window = Get_Main_Window();
    // A client rectangle starts at 0,0, so its right and bottom are its width and height. A frame
    // of 1040 x 735 around a client of 1024 x 676 gives 16 and 59.
    if (window && Get_Window_Rect(window, &frame) && Get_Client_Rect(window, &client))
        return SIZE{std::max(0, (frame.right - frame.left) - client.right),
                    std::max(0, (frame.bottom - frame.top) - client.bottom)};
    // Read on the first call that gets this far and kept for the rest of the run.
    static const SIZE metrics{2 * Get_System_Metrics(SM_CXEDGE),
                              Get_System_Metrics(SM_CYCAPTION) + Get_System_Metrics(SM_CYMENU) +
                                  2 * Get_System_Metrics(SM_CYEDGE)};
    return metrics;
}
}  // namespace

int Get_Min_Frame_Width() { return MIN_CLIENT_WIDTH + Frame_Extra().cx; }

int Get_Min_Frame_Height() { return MIN_CLIENT_HEIGHT + Frame_Extra().cy; }

// The proportion belongs to the whole frame, not the client area: with 16 and 59 added to 1024 x
// 676 it is 1040 / 735, about 1.415.
float Get_Frame_Ratio() { return (float)Get_Min_Frame_Width() / (float)Get_Min_Frame_Height(); }

// Works in two steps: the dragged edge is first pushed out to the minimum size, then one dimension
// is worked out from the other. The caller's rectangle is changed in place and compared with a
// copy for the result.
int Limit_Window_Sizing(RECT* rect, int edge) {
    if (!rect)
        return 0;
    RECT before = *rect;
    int min_width = Get_Min_Frame_Width(), min_height = Get_Min_Frame_Height();
    float ratio = Get_Frame_Ratio();
    bool left_edge = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    bool top_edge = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    if (left_edge)
        rect->left = std::min(rect->left, rect->right - min_width);
    else
        rect->right = std::max(rect->right, rect->left + min_width);
    if (top_edge)
        rect->top = std::min(rect->top, rect->bottom - min_height);
    else
        rect->bottom = std::max(rect->bottom, rect->top + min_height);
    // A left or right drag sets the width and the height follows at the bottom. In the other cases
    // the height leads: at a ratio of 1.415 a height of 1000 gives a width of 1414, the fraction
    // being dropped. The left corners move the left edge so that the right one stays under the
    // user's window.
    if (edge == WMSZ_LEFT || edge == WMSZ_RIGHT)
        rect->bottom = rect->top + (int)((float)(rect->right - rect->left) / ratio);
    else if (edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
        rect->left = rect->right - (int)((float)(rect->bottom - rect->top) * ratio);
    else
        rect->right = rect->left + (int)((float)(rect->bottom - rect->top) * ratio);
    return std::memcmp(&before, rect, sizeof before) != 0;
}

// The rectangle must not be null. Its width is discarded and worked out from the height, so at a
// ratio of 1.415 a window 800 high becomes 1131 wide whatever it was before.
int Fit_Created_Window_Rect(RECT* rect) {
    RECT before = *rect;
    rect->bottom = std::max(rect->bottom, rect->top + Get_Min_Frame_Height());
    rect->right = rect->left + (int)((float)(rect->bottom - rect->top) * Get_Frame_Ratio());
    return std::memcmp(&before, rect, sizeof before) != 0;
}

int Register_Main_Window_Class() {
    WINDOW_CLASS window_class{MAIN_WINDOW_CLASS, CS_HREDRAW | CS_VREDRAW, Main_Window_Proc, COLOR_WINDOWFRAME + 1,
                              nullptr};
    // Later calls answer from the flag without registering again; after a failure the flag is
    // still false, so the next call tries once more.
    static bool registered = false;
    if (!registered)
        registered = Register_Window_Class(window_class);
    return registered ? 1 : 0;
}

int Create_Main_Window() {
    FAME_FILE fame;
    Read_Fame_File(&fame);
    const int32_t* stored = fame.window_rect;
    int show = SW_SHOWNORMAL;
    WINDOW_HANDLE window;
    unsigned style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // A right or bottom of zero means there is no rectangle to restore. Save_Window_Placement
    // writes four zeros for a maximised window, so such a window comes back maximised.
    if (stored[2] <= 0 || stored[3] <= 0) {
        window = Create_Window(MAIN_WINDOW_CLASS, "Ruzoveri Reviz", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, nullptr, 0, nullptr);
        show = SW_SHOWMAXIMIZED;
    } else {
        window = Create_Window(MAIN_WINDOW_CLASS, "Ruzoveri Reviz", style, stored[0], stored[1],
                               stored[2] - stored[0], stored[3] - stored[1], nullptr, 0, nullptr);
    }
    if (!window)
        return 0;
    Set_Menu(window, Create_Main_Menu());
    // Must come before the fitting below, because Frame_Extra measures the window that
    // Get_Main_Window returns.
    Set_Main_Window(window);
    Show_Window(window, show);
    // The toolkit knows the frame's decorations only once the window is shown, so the
    // frame is fitted then; a maximised window keeps the screen's size.
    if (show == SW_SHOWNORMAL) {
        RECT actual;
        Get_Window_Rect(window, &actual);
        RECT fitted = actual;
        if (Fit_Created_Window_Rect(&fitted))
            Set_Window_Pos(window, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top,
                           SWP_NOZORDER);
    }
    Update_Window(window);
    return 1;
}

void Save_Window_Placement(WINDOW_HANDLE window) {
    WINDOW_PLACEMENT placement;
    if (!Get_Window_Placement(window, &placement))
        return;
    // A minimised window has no placement worth keeping, so the one stored earlier stays.
    if (placement.show_command == SW_SHOWMINIMIZED || placement.show_command == SW_MINIMIZE)
        return;
    // The zeros stay for a maximised window and are what Create_Main_Window recognises.
    int32_t rect[4] = {0, 0, 0, 0};
    if (placement.show_command != SW_SHOWMAXIMIZED) {
        rect[0] = placement.normal.left;
        rect[1] = placement.normal.top;
        rect[2] = placement.normal.right;
        rect[3] = placement.normal.bottom;
    }
    // A career file that could not be read is left alone rather than written back empty.
    Update_Fame_File(Store_Placement, rect);
}

void Record_Install_In_Registry() {
    bool created = false;
    SETTINGS_KEY key = Open_Settings_Key(INSTALL_RECORD_KEY, &created);
    if (!key)
        return;
    char folder[1024] = "";
    // The buffer's content is not defined after a failed getcwd, so it is emptied before being
    // stored.
    if (!getcwd(folder, sizeof folder))
        folder[0] = 0;
    // These values describe the first start and are written just once, when the key is new; the
    // "Last" values below are replaced on each start.
    if (created) {
        Set_Settings_Text(key, "SelfInstallDir", folder);
        Set_Settings_Number(key, "InitVer", BUILD_NUMBER);
        Set_Settings_Text(key, "InitType", INSTALL_TYPE);
    }
    uint32_t previous = 0;
    Get_Settings_Number(key, "LastVer", &previous);
    Set_Settings_Number(key, "LastVer", BUILD_NUMBER);
    Set_Settings_Text(key, "LastDir", folder);
    Close_Settings_Key(key);
}

int Do_Splash_Screen() {
    LRESULT result = 2;
    // A 2 from the welcome dialog means leaving, while a 2 from the new game or resume dialog
    // leads back to the welcome dialog. Other results end the loop.
    do {
        Refresh_Status_Bars();
        result = Do_Dialog(Get_Main_Window(), WELCOME_DIALOG, 0);
        if (result == 2) {
            // The caller goes on into the message loop regardless, and this waiting message is
            // what ends it.
            Post_Quit_Message(0);
            return 0;
        }
        if (result == WELCOME_NEW_GAME) {
            Log_Message("ID_NEWGAME Menu Launched");
            result = Show_Dialog(Get_Main_Window(), NEW_GAME_DIALOG);
            Log_Message("ID_NEWGAME Menu Returned");
        } else if (result == WELCOME_RESUME) {
            result = Show_Dialog(Get_Main_Window(), RESUME_DIALOG);
        }
    } while (result == 2);
    Log_Message("Do_Splash_Screen() return TRUE");
    return 1;
}

void Shutdown_Application() {
    Free_Image_Caches();
    Free_App_Fonts(1);
    Destroy_Main_Window_Back_Buffer();
    Delete_Dialog_Brushes();
    // The table is missing when start-up failed before making it, and clearing the handle keeps a
    // second call from destroying it twice.
    if (accelerators) {
        Destroy_Accelerator_Table(accelerators);
        accelerators = nullptr;
    }
    // Takes back the hooks that Start_Window_Session installed.
    Install_Save_Dialog_Closer(nullptr);
    Set_Desktop_Failure_Report(nullptr);
    Install_Shell_Services(Shell_Services{});
    Trace("shutdown");
}

int Game_Main(const char* command_line) {
    trace.clear();
    Install_Crash_Report();
    Trace("crash handler");
    Clear_Switch_Names();
    Parse_Command_Line_Flags(command_line);
    Read_Command_Line_File();
    Trace("switches");
    Start_Debug_Log();
    Trace("debug log");
    Set_User_Preference(PREFERENCE_NEWS_PAGE, 0);
    Set_Last_Drawn_Page(-1);
    Seed_Random_Sources();
    Trace("random");
    if (!Start_Window_Session()) {
        Shutdown_Application();
        return 0;
    }
    if (!Load_Game(BUILT_IN_DATABASE_NAME)) {
        Shutdown_Application();
        return 0;
    }
    Trace("built-in league");
    Show_News_Page(0);
    Trace("start page");
    Show_Reminder_Page();
    Trace("reminder");
    Log_Message("Entering: Do_Splash_Screen()");
    // The result can be ignored: when the user left, the quit message is already queued for the
    // loop below.
    Do_Splash_Screen();
    Log_Message("Exited: Do_Splash_Screen()");
    Trace("welcome");
    int code = Run_Message_Loop();
    Trace("message loop");
    Shutdown_Application();
    return code;
}

// On failure, whatever was loaded so far is left in place; both callers then run
// Shutdown_Application to release it.
int Start_Window_Session() {
    if (!Register_Main_Window_Class())
        return 0;
    Trace("window class");
    Load_App_Cursors();
    Load_App_Icon(208);
    Init_Image_Caches();
    Trace("cursors and images");
    Ensure_Fame_File();
    Trace("career file");
    Record_Install_In_Registry();
    Trace("install record");
    if (!Create_Main_Window())
        return 0;
    Trace("main window");
    Install_Window_Services();
    Set_Desktop_Failure_Report(Report_Launch_Failure);
    Install_Save_Dialog_Closer(End_Save_Dialog);
    // Kept in the file's variable because Shutdown_Application has to destroy it; attaching it
    // needs the main window to exist.
    accelerators = Create_Main_Accelerators();
    Set_Window_Accelerators(Get_Main_Window(), accelerators);
    Create_Dialog_Brushes();
    Register_Report_Window_Class();
    Trace("accelerators and brushes");
    return 1;
}

int Show_Page_Main(const char* file, int page, int command, void (*shown)(void*), void* context) {
    trace.clear();
    Start_Debug_Log();
    Seed_Random_Sources();
    // The league is not loaded when the session fails, since the second call is then skipped.
    if (!Start_Window_Session() || !Load_Game(file)) {
        Shutdown_Application();
        return 1;
    }
    Create_Dialog_Brushes();
    Create_Status_Bar();
    Show_News_Page(page);
    // Posted rather than sent, so it waits in the queue until the message loop runs, after the
    // shown callback.
    if (command)
        Post_Message(Get_Main_Window(), WM_COMMAND, Make_WParam((unsigned)command, 0), 0);
    if (shown)
        shown(context);
    int code = Run_Message_Loop();
    Shutdown_Application();
    return code;
}

const std::vector<std::string>& Get_Startup_Trace() { return trace; }
