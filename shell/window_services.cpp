// The real window services.
#include "shell/window_services.h"

#include "platform/window/app.h"
#include "platform/window/window.h"
#include "shell/menus.h"
#include "shell/message_box.h"
#include "shell/news_page.h"
#include "shell/progress_window.h"

// Fills a table of callbacks with the shell's own window functions and hands it over for
// installation, so league code can reach windows through the table; filling it only stores
// callables and opens nothing.
void Add_Window_Services(Shell_Services* services) {
    services->message_box = Program_Message_Box;
    services->open_progress_window = Show_Progress_Window;
    services->step_progress_window = [](int steps) { Advance_Progress_Window(steps); };
    services->step_progress_text = [](const char* text) { Set_Progress_Text(text); };
    services->close_progress_window = Destroy_Progress_Window;
    services->pump_messages = Process_Pending_Messages;
    services->show_news_page = Display_News_Page;
    services->set_fantasy_draft_menu = Set_Fantasy_Draft_Menu_Texts;
    services->user_message_dialog = Program_User_Message_Dialog;
    // The main window is looked up at each call, not when the table is filled, and posting queues
    // the message without waiting for it to be handled.
    services->post_main_window_message = [](unsigned message) { Post_Message(Get_Main_Window(), message, 0, 0); };
}

void Install_Window_Services() {
    // Starts from a new table, not the installed one, so members not filled below carry nothing
    // over from an earlier installation.
    Shell_Services services;
    Add_Window_Services(&services);
    Install_Shell_Services(services);
}
