// The services league code calls from the higher folders (league/services.h): the skin's
// file paths, the career file's owner name and the defensive playbook check; and those the
// drawing code asks of the shell (draw/draw_services.h). Installed once at start-up by the
// program, reviz-tool and the test programs.
#pragma once

void Install_Game_Services();
