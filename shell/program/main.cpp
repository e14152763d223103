// The game program: the toolkit, the services league code calls, then the shell's
// start-up, loop and shutdown. It runs in its game folder.
#include "platform/window/app.h"
#include "shell/game_services.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    Start_Application(argc, argv);
    Install_Game_Services();
    int code = Game_Main(Get_Command_Line_Text());
    Stop_Application();
    return code;
}
