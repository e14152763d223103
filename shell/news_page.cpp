// The news-page state that drawing reads; the page framework replaces it.
#include "shell/news_page.h"

#include "league/preferences.h"
#include "league/text_utils.h"

namespace {
constexpr int NEWS_PAGE_COMMANDS[] = {40030, 40032, 40034, 40036, 40037, 40069, 40070, 40074, 40086};
int last_drawn_page = -1;
char background_name[128] = "";
}  // namespace

int Is_News_Page_Active() {
    int page = Get_User_Preference(PREFERENCE_NEWS_PAGE);
    for (int command : NEWS_PAGE_COMMANDS)
        if (page == command)
            return 1;
    return 0;
}

int Get_Last_Drawn_Page() { return last_drawn_page; }
void Set_Last_Drawn_Page(int page) { last_drawn_page = page; }

const char* Get_Page_Background_Name() { return background_name; }
void Set_Page_Background_Name(const char* name) {
    safe_strncpy(background_name, name ? name : "", (int)sizeof background_name);
}
