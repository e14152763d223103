// The timeline's layout. The left picture holds the record label, page button and week
// text; the right picture is stretched over the rest, which the five slots share evenly.
#include "shell/timeline.h"

#include <cstdio>

#include "league/log.h"
#include "platform/files.h"
#include "shell/image_cache.h"
#include "shell/skins.h"

namespace {
int slot_x[TIMELINE_SLOT_COUNT] = {};
}

void Layout_Timeline_Slots(DC_HANDLE dc, WINDOW_HANDLE bar) {
    RECT client{0, 0, 0, 0};
    Get_Client_Rect(bar, &client);
    char left[SKIN_PATH_SIZE] = "news\\bottombarleft.png";
    char right[SKIN_PATH_SIZE] = "news\\bottombarright.png";
    Get_Skin_File_Path(left, (int)sizeof left);
    Get_Skin_File_Path(right, (int)sizeof right);
    IMAGE_CACHE_ENTRY* entry = nullptr;
    if (Game_File_Exists(left) && Draw_Cached_Image(left, dc, 0, 0, -1, -1))
        entry = Find_Image_Cache_Entry(left);
    if (!entry) {
        Log_Error("Missing File: %s (required by Timeline.cpp for text placement)", left);
        return;
    }
    int left_width = entry->width;
    int bar_width = client.right - client.left;
    if (bar_width > left_width)
        Draw_Cached_Image(right, dc, left_width, 0, bar_width - left_width, client.bottom - client.top);
    int share = (bar_width - left_width) / TIMELINE_SLOT_COUNT;
    slot_x[0] = left_width + (share - TIMELINE_SLOT_WIDTH) / 2;
    for (int i = 1; i < TIMELINE_SLOT_COUNT; ++i)
        slot_x[i] = slot_x[0] + i * share;
}

int Get_Timeline_Slot_X(int slot) { return slot >= 0 && slot < TIMELINE_SLOT_COUNT ? slot_x[slot] : 0; }

// Not built yet: draws the current-week text and the five slots' boxes and texts.
void Draw_Timeline(DC_HANDLE dc) {}
// Not built yet: draws the selected team's record at the left of the bar.
void Draw_Timeline_Team_Label(DC_HANDLE dc) {}
// Not built yet: 1 over the page button, the advance button or a slot that can be played to.
int Is_Timeline_Hot_Spot(int x, int y) { return 0; }
// Not built yet: shows the page of the button, plays a week, or plays up to the clicked slot.
void Handle_Timeline_Click(int x, int y) { Log_Message("Timeline click at %d, %d", x, y); }
