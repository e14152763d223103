// Menus and accelerators. A menu bar belongs to a top-level window and sends WM_COMMAND
// (id, 0) to it when an item is chosen; its items can be deleted, appended, renamed and
// greyed by position or by command at run time. Popup menus are tracked at a screen
// point. An accelerator table turns keys pressed in its window into WM_COMMAND (id, 1),
// except while a modal dialog, message box or popup menu runs.
#pragma once
#include <cstdint>

#include "platform/window/window.h"

constexpr unsigned MF_BYCOMMAND = 0x0000;
constexpr unsigned MF_BYPOSITION = 0x0400;
constexpr unsigned MF_STRING = 0x0000;
constexpr unsigned MF_SEPARATOR = 0x0800;
constexpr unsigned MF_ENABLED = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_DISABLED = 0x0002;
constexpr unsigned MF_UNCHECKED = 0x0000;
constexpr unsigned MF_CHECKED = 0x0008;
constexpr unsigned MF_POPUP = 0x0010;
constexpr unsigned MENU_ITEM_MISSING = 0xFFFFFFFF;

constexpr unsigned TPM_LEFTALIGN = 0x0000;
constexpr unsigned TPM_RIGHTBUTTON = 0x0002;
constexpr unsigned TPM_NONOTIFY = 0x0080;
constexpr unsigned TPM_RETURNCMD = 0x0100;

MENU_HANDLE Create_Menu();        // a menu bar
MENU_HANDLE Create_Popup_Menu();  // a submenu or a popup
// Destroys the menu and its submenus (a bar still set on a window is taken off it).
bool Destroy_Menu(MENU_HANDLE menu);

// With MF_POPUP, item is a MENU_HANDLE that the menu then owns; otherwise a command id.
bool Append_Menu(MENU_HANDLE menu, unsigned flags, uintptr_t item, const char* text);
// Deletes the item (a submenu with it) by position or by command, searching submenus.
bool Delete_Menu(MENU_HANDLE menu, unsigned position_or_id, unsigned flags);
// Replaces the item's flags, id (or submenu) and text.
bool Modify_Menu(MENU_HANDLE menu, unsigned position_or_id, unsigned flags, uintptr_t item, const char* text);
// Returns the previous MF_GRAYED / MF_DISABLED state, or MENU_ITEM_MISSING.
unsigned Enable_Menu_Item(MENU_HANDLE menu, unsigned position_or_id, unsigned flags);
unsigned Check_Menu_Item(MENU_HANDLE menu, unsigned position_or_id, unsigned flags);
// The item's MF_ flags, or MENU_ITEM_MISSING.
unsigned Get_Menu_State(MENU_HANDLE menu, unsigned position_or_id, unsigned flags);
int Get_Menu_String(MENU_HANDLE menu, unsigned position_or_id, char* buffer, int size, unsigned flags);
MENU_HANDLE Get_Sub_Menu(MENU_HANDLE menu, int position);
int Get_Menu_Item_Count(MENU_HANDLE menu);
// The command id at a position; -1 for a submenu, 0 for a separator or a missing item.
int Get_Menu_Item_Id(MENU_HANDLE menu, int position);

bool Set_Menu(WINDOW_HANDLE window, MENU_HANDLE menu);
MENU_HANDLE Get_Menu(WINDOW_HANDLE window);
bool Draw_Menu_Bar(WINDOW_HANDLE window);
// True when the window's menu holds the command greyed, or inside a greyed submenu.
bool Is_Menu_Command_Greyed(WINDOW_HANDLE window, int id);
// Chooses the item with this command as a user would (for tests and the render tool).
bool Choose_Menu_Command(WINDOW_HANDLE window, int id);

// Shows the popup at a screen point. With TPM_RETURNCMD the chosen id is returned (0 for
// none); otherwise the command is posted to the owner and the result is 1 when one was
// chosen.
int Track_Popup_Menu(MENU_HANDLE menu, unsigned flags, int x, int y, WINDOW_HANDLE owner);

// ---- Accelerators ------------------------------------------------------------------------
constexpr unsigned FVIRTKEY = 0x01;
constexpr unsigned FSHIFT = 0x04;
constexpr unsigned FCONTROL = 0x08;
constexpr unsigned FALT = 0x10;

struct ACCELERATOR {
    unsigned flags;     // FVIRTKEY: key is a virtual key; otherwise a character
    unsigned key;
    int command;
};

struct Accelerator_Table;
using ACCEL_HANDLE = Accelerator_Table*;

ACCEL_HANDLE Create_Accelerator_Table(const ACCELERATOR* entries, int count);
bool Destroy_Accelerator_Table(ACCEL_HANDLE table);
// Keys pressed in the window (or its children) are looked up in the table.
bool Set_Window_Accelerators(WINDOW_HANDLE window, ACCEL_HANDLE table);
// A key pressed in the window, as the accelerator filter takes it: true when the table
// knew it (the key is then used up). A command whose menu item is greyed is not sent.
bool Translate_Accelerator(WINDOW_HANDLE window, unsigned virtual_key, char character, unsigned modifiers);
// The lookup alone: true with the command when the key matches an entry.
bool Find_Accelerator(ACCEL_HANDLE table, unsigned virtual_key, char character, unsigned modifiers,
                      int* command);
