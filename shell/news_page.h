// The little of the news-page framework that drawing needs until the page framework
// itself is written: whether a news page is shown (it takes the status area from the
// page area), the page last drawn (-1: draw the next page whole) and the name of the
// current page's background picture.
// Not built yet: the news page framework itself: showing, drawing and routing the pages.
#pragma once

int Is_News_Page_Active();
int Get_Last_Drawn_Page();
void Set_Last_Drawn_Page(int page);
const char* Get_Page_Background_Name();
void Set_Page_Background_Name(const char* name);
