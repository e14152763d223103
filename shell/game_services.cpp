// Installing the higher folders' services into the league code.
#include "shell/game_services.h"

#include "dialogs/playbook_check.h"
#include "league/services.h"
#include "news/fame_file.h"
#include "shell/skins.h"

void Install_Game_Services() {
    League_Services services;
    services.get_skin_file_path = Get_Skin_File_Path;
    services.store_fame_file_owner_name = Store_Fame_File_Owner_Name;
    services.check_defensive_playbook = Check_Defensive_Playbook;
    Install_League_Services(services);
}
