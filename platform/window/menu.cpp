// Menus on QMenuBar and QMenu. The items are kept here (flags, id, submenu, the game's
// text bytes) and the Qt menu is rebuilt from them after every change, so positions
// always mean what the game counts.
#include "platform/window/menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/window_record.h"

// Keeps the game's menus as trees of plain records and mirrors them into Qt menu objects. Changes
// go into the item list first; the affected Qt menu and its ancestors are then refilled from it,
// so the records are the authority and the QActions are disposable. Lookups by id or position
// share one search that yields the containing menu and an index. Commands from a menu bar are sent
// to the window found by climbing parent links, while a tracked popup hands its choice back
// through the call that opened it.
struct Menu_Item {
    unsigned flags = 0;
    int id = 0;
    MENU_HANDLE submenu = nullptr;
    std::string text;
};

// A menu owns its submenus, which are freed along with it. The bar flag decides which of the two
// Qt objects is filled.
struct Menu_Record {
    bool bar = false;
    // QPointer turns null by itself when Qt deletes the object, which matters here because a frame
    // owns the bar set on it.
    QPointer<QMenuBar> qt_bar;
    QPointer<QMenu> qt_menu;
    std::vector<Menu_Item> items;
    // Set when the menu is attached as a submenu. Command routing, refreshing and the greyed check
    // climb through it.
    MENU_HANDLE parent = nullptr;
    WINDOW_HANDLE window = nullptr;       // the window a bar is set on
    WINDOW_HANDLE popup_owner = nullptr;  // while tracked as a popup
};

namespace {
// Menu commands under way: Qt is still inside the chosen menu's event handler.
int commands_running = 0;

// Climbs from the menu that holds the item and stops at the first one tied to a window, either as
// its bar or as a tracked popup. Returns nullptr for a menu not attached to anything.
WINDOW_HANDLE Command_Target(MENU_HANDLE menu) {
    for (MENU_HANDLE m = menu; m; m = m->parent) {
        if (m->window)
            return m->window;
        if (m->popup_owner)
            return m->popup_owner;
    }
    return nullptr;
}

// Declared early because Fill_Actions and Rebuild call each other to descend through submenus.
void Rebuild(MENU_HANDLE menu);

MENU_HANDLE Root_Of(MENU_HANDLE menu) {
    while (menu && menu->parent)
        menu = menu->parent;
    return menu;
}

// Empties the Qt menu or bar and fills it again from the records, in item order. QAction pointers
// held from before a rebuild are no longer valid afterwards.
void Fill_Actions(MENU_HANDLE menu, QWidget* target) {
    for (QAction* a : target->actions()) {
        target->removeAction(a);
        // Actions that belong to another parent are just detached, not deleted.
        if (a->parent() == target)
            delete a;
    }
    for (const Menu_Item& item : menu->items) {
        QAction* action;
        if (item.flags & MF_SEPARATOR) {
            action = new QAction(target);
            action->setSeparator(true);
        } else {
            action = new QAction(Qt_Text(item.text.c_str()), target);
            if (item.submenu) {
                // The submenu must be built first, since Rebuild creates its QMenu if there is
                // none yet, and setMenu needs that object.
                Rebuild(item.submenu);
                action->setMenu(item.submenu->qt_menu);
            } else {
                int id = item.id;
                // Track_Popup_Menu reads the id back from here once the popup closes.
                action->setData(id);
                if (item.flags & MF_CHECKED) {
                    // Qt ignores setChecked on an action that is not checkable, so the order
                    // matters.
                    action->setCheckable(true);
                    action->setChecked(true);
                }
                QObject::connect(action, &QAction::triggered, [menu, id] {
                    // The target is looked up when the item is chosen, not when the action is
                    // made, because a menu can be filled before it is set on a window.
                    WINDOW_HANDLE w = Command_Target(menu);
                    // If the root menu is being tracked as a popup, nothing is sent here;
                    // Track_Popup_Menu delivers the choice instead, so it does not arrive twice.
                    if (w && !Root_Of(menu)->popup_owner) {
                        // A counter and not a flag, because a command handler can run its own loop
                        // in which another command is chosen. Free_Menu reads it to decide between
                        // deleting now and later.
                        ++commands_running;
                        Send_Message(w, WM_COMMAND, Make_WParam((unsigned)id, 0), 0);
                        --commands_running;
                    }
                });
            }
            action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        }
        target->addAction(action);
    }
}

// Refreshes one menu and, through Fill_Actions, all that hangs below it. A bar whose QMenuBar is
// gone is skipped, while a missing popup QMenu is created.
void Rebuild(MENU_HANDLE menu) {
    if (menu->bar) {
        if (menu->qt_bar)
            Fill_Actions(menu, menu->qt_bar);
    } else {
        if (!menu->qt_menu)
            menu->qt_menu = new QMenu;
        Fill_Actions(menu, menu->qt_menu);
    }
}

void Changed(MENU_HANDLE menu) {
    // A change deep inside shows through the bar or popup it belongs to.
    for (MENU_HANDLE m = menu; m; m = m->parent)
        Rebuild(m);
}

// The item by position, or by command anywhere below; its menu and index.
bool Find_Item(MENU_HANDLE menu, unsigned position_or_id, unsigned flags, MENU_HANDLE* owner, size_t* index) {
    if (!menu)
        return false;
    // Positions refer to this menu's own items, with no descent into submenus.
    if (flags & MF_BYPOSITION) {
        if (position_or_id >= menu->items.size())
            return false;
        *owner = menu;
        *index = position_or_id;
        return true;
    }
    // By id the search goes depth first in item order, and the first match wins. Separators and
    // items that open a submenu cannot match. The owner and index are written only on success, so
    // callers must test the result before using them.
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const Menu_Item& item = menu->items[i];
        if (!item.submenu && !(item.flags & MF_SEPARATOR) && item.id == (int)position_or_id) {
            *owner = menu;
            *index = i;
            return true;
        }
        if (item.submenu && Find_Item(item.submenu, position_or_id, flags, owner, index))
            return true;
    }
    return false;
}

// Frees the whole tree, submenus first. Callers must already have removed any item that points at
// this menu, since parents are not updated here.
void Free_Menu(MENU_HANDLE menu) {
    for (Menu_Item& item : menu->items)
        if (item.submenu)
            Free_Menu(item.submenu);
    // A command may close the window whose menu it came from (Exit): Qt goes on using the
    // menu once the command returns, so the menu is deleted when control is back in the loop.
    auto discard = [](QObject* object) {
        if (commands_running > 0)
            object->deleteLater();
        else
            delete object;
    };
    if (menu->qt_menu)
        discard(menu->qt_menu.data());
    // A bar still set on a window belongs to the frame and is left to it.
    if (menu->qt_bar && !menu->window)
        discard(menu->qt_bar.data());
    delete menu;
}

// The item argument has two meanings: a submenu handle with MF_POPUP, otherwise a command id.
// Linking the submenu to its parent here is what lets later changes and commands climb.
Menu_Item Make_Item(MENU_HANDLE parent, unsigned flags, uintptr_t item, const char* text) {
    Menu_Item m;
    // MF_BYPOSITION says how to find an item and is not part of its state, so it is not stored.
    m.flags = flags & ~MF_BYPOSITION;
    m.text = text ? text : "";
    if (flags & MF_POPUP) {
        m.submenu = (MENU_HANDLE)item;
        if (m.submenu)
            m.submenu->parent = parent;
    } else {
        m.id = (int)item;
    }
    return m;
}
}  // namespace

MENU_HANDLE Create_Menu() {
    auto* m = new Menu_Record;
    m->bar = true;
    m->qt_bar = new QMenuBar;
    return m;
}

MENU_HANDLE Create_Popup_Menu() {
    auto* m = new Menu_Record;
    m->qt_menu = new QMenu;
    return m;
}

bool Destroy_Menu(MENU_HANDLE menu) {
    if (!menu)
        return false;
    // A menu in use as a window's bar is unhooked from both the record and the frame before it is
    // freed, so the window keeps no pointer to it.
    if (Window_Record* w = Find_Window_Record(menu->window); w && w->menu == menu) {
        w->menu = nullptr;
        if (auto* frame = qobject_cast<QMainWindow*>(w->widget.data()))
            frame->setMenuBar(nullptr);
        menu->window = nullptr;
        menu->qt_bar = nullptr;  // the frame deleted it
    }
    Free_Menu(menu);
    return true;
}

bool Append_Menu(MENU_HANDLE menu, unsigned flags, uintptr_t item, const char* text) {
    if (!menu)
        return false;
    menu->items.push_back(Make_Item(menu, flags, item, text));
    Changed(menu);
    return true;
}

bool Delete_Menu(MENU_HANDLE menu, unsigned position_or_id, unsigned flags) {
    MENU_HANDLE owner;
    size_t index;
    if (!Find_Item(menu, position_or_id, flags, &owner, &index))
        return false;
    // The handle is saved before the erase. The submenu is freed after the refresh, when no Qt
    // action refers to its QMenu any more.
    MENU_HANDLE sub = owner->items[index].submenu;
    owner->items.erase(owner->items.begin() + (long)index);
    Changed(owner);
    if (sub)
        Free_Menu(sub);
    return true;
}

bool Modify_Menu(MENU_HANDLE menu, unsigned position_or_id, unsigned flags, uintptr_t item, const char* text) {
    MENU_HANDLE owner;
    size_t index;
    if (!Find_Item(menu, position_or_id, flags, &owner, &index))
        return false;
    MENU_HANDLE old_sub = owner->items[index].submenu;
    Menu_Item replacement = Make_Item(owner, flags, item, text);
    owner->items[index] = replacement;
    Changed(owner);
    // The replacement may carry the same submenu again, and then it must be kept. Otherwise the
    // old one is freed, after the refresh has dropped its action.
    if (old_sub && old_sub != replacement.submenu)
        Free_Menu(old_sub);
    return true;
}

// Replaces both disabling bits together and returns their earlier state. Passing neither bit
// enables the item: for a greyed one the call returns MF_GRAYED and clears it.
unsigned Enable_Menu_Item(MENU_HANDLE menu, unsigned position_or_id, unsigned flags) {
    MENU_HANDLE owner;
    size_t index;
    if (!Find_Item(menu, position_or_id, flags, &owner, &index))
        return MENU_ITEM_MISSING;
    Menu_Item& item = owner->items[index];
    unsigned before = item.flags & (MF_GRAYED | MF_DISABLED);
    item.flags = (item.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    Changed(owner);
    return before;
}

unsigned Check_Menu_Item(MENU_HANDLE menu, unsigned position_or_id, unsigned flags) {
    MENU_HANDLE owner;
    size_t index;
    if (!Find_Item(menu, position_or_id, flags, &owner, &index))
        return MENU_ITEM_MISSING;
    Menu_Item& item = owner->items[index];
    unsigned before = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    Changed(owner);
    return before;
}

unsigned Get_Menu_State(MENU_HANDLE menu, unsigned position_or_id, unsigned flags) {
    MENU_HANDLE owner;
    size_t index;
    if (!Find_Item(menu, position_or_id, flags, &owner, &index))
        return MENU_ITEM_MISSING;
    const Menu_Item& item = owner->items[index];
    // Whether the item is a popup is reported from the submenu handle, not from the stored flag.
    return (item.flags & ~MF_POPUP) | (item.submenu ? MF_POPUP : 0);
}

int Get_Menu_String(MENU_HANDLE menu, unsigned position_or_id, char* buffer, int size, unsigned flags) {
    MENU_HANDLE owner;
    size_t index;
    // The buffer is emptied before the search, so a failed lookup leaves a valid empty string.
    if (buffer && size > 0)
        buffer[0] = 0;
    if (!Find_Item(menu, position_or_id, flags, &owner, &index))
        return 0;
    return Copy_Text_Out(owner->items[index].text, buffer, size);
}

MENU_HANDLE Get_Sub_Menu(MENU_HANDLE menu, int position) {
    if (!menu || position < 0 || position >= (int)menu->items.size())
        return nullptr;
    return menu->items[(size_t)position].submenu;
}

int Get_Menu_Item_Count(MENU_HANDLE menu) { return menu ? (int)menu->items.size() : -1; }

// Returns -1 for an item that opens a submenu, and 0 for a separator or a position out of range.
int Get_Menu_Item_Id(MENU_HANDLE menu, int position) {
    if (!menu || position < 0 || position >= (int)menu->items.size())
        return 0;
    const Menu_Item& item = menu->items[(size_t)position];
    if (item.submenu)
        return -1;
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

// Works only on top-level windows whose widget is a QMainWindow. The menu it replaces is detached
// but not freed, so it can be set again or destroyed later.
bool Set_Menu(WINDOW_HANDLE window, MENU_HANDLE menu) {
    Window_Record* w = Find_Window_Record(window);
    if (!w || !w->top_level)
        return false;
    auto* frame = qobject_cast<QMainWindow*>(w->widget.data());
    if (!frame)
        return false;
    if (w->menu && w->menu != menu) {
        // The old bar goes back to its own keeping.
        w->menu->window = nullptr;
        if (QMenuBar* old = frame->menuBar(); old && old == w->menu->qt_bar) {
            // Taking the old bar away from the frame first means it is no longer deleted along
            // with the frame's children.
            old->setParent(nullptr);
            frame->setMenuWidget(nullptr);
        }
    }
    w->menu = menu;
    if (!menu)
        return true;
    menu->window = window;
    if (!menu->qt_bar)
        menu->qt_bar = new QMenuBar;
    frame->setMenuBar(menu->qt_bar);
    Rebuild(menu);
    return true;
}

MENU_HANDLE Get_Menu(WINDOW_HANDLE window) {
    Window_Record* w = Find_Window_Record(window);
    return w ? w->menu : nullptr;
}

bool Draw_Menu_Bar(WINDOW_HANDLE window) {
    Window_Record* w = Find_Window_Record(window);
    if (!w || !w->menu)
        return false;
    Rebuild(w->menu);
    if (w->menu->qt_bar)
        w->menu->qt_bar->update();
    return true;
}

// A command counts as greyed if its own item is disabled or if any item leading to it is. An
// enabled entry inside a greyed submenu therefore returns true. An unknown id returns false.
bool Is_Menu_Command_Greyed(WINDOW_HANDLE window, int id) {
    MENU_HANDLE owner;
    size_t index;
    if (!Find_Item(Get_Menu(window), (unsigned)id, MF_BYCOMMAND, &owner, &index))
        return false;
    if (owner->items[index].flags & (MF_GRAYED | MF_DISABLED))
        return true;
    for (MENU_HANDLE m = owner; m; m = m->parent)
        for (const Menu_Item& item : m->parent ? m->parent->items : std::vector<Menu_Item>{})
            if (item.submenu == m && (item.flags & (MF_GRAYED | MF_DISABLED)))
                return true;
    return false;
}

// Sends the command synchronously, as if it had been picked from the bar, and refuses unknown or
// greyed ids.
bool Choose_Menu_Command(WINDOW_HANDLE window, int id) {
    MENU_HANDLE owner;
    size_t index;
    if (!Find_Item(Get_Menu(window), (unsigned)id, MF_BYCOMMAND, &owner, &index))
        return false;
    if (Is_Menu_Command_Greyed(window, id))
        return false;
    Send_Message(window, WM_COMMAND, Make_WParam((unsigned)id, 0), 0);
    return true;
}

int Track_Popup_Menu(MENU_HANDLE menu, unsigned flags, int x, int y, WINDOW_HANDLE owner) {
    if (!menu || menu->bar)
        return 0;
    int chosen = 0;
    // The responder can supply the choice itself, and then no popup is shown.
    if (!Responder_Choose_Popup(&chosen)) {
        Rebuild(menu);
        // Set before the popup opens so that the triggered handler stays silent, and cleared once
        // exec returns.
        menu->popup_owner = owner;
        Enter_Modal_Loop();
        QAction* action = menu->qt_menu->exec(QPoint(x, y));
        Leave_Modal_Loop();
        menu->popup_owner = nullptr;
        // Dismissing the popup gives no action, which becomes 0, the value for nothing chosen.
        chosen = action && action->data().isValid() ? action->data().toInt() : 0;
    }
    // With TPM_RETURNCMD the caller gets the id and no message goes out. Otherwise the command is
    // posted, so the owner handles it after this call has returned, and the result just says
    // whether something was chosen.
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (chosen && owner)
        Post_Message(owner, WM_COMMAND, Make_WParam((unsigned)chosen, 0), 0);
    return chosen ? 1 : 0;
}
