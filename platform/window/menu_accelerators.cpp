// Accelerator tables. One filter on the application looks at every key press; a press
// in a window that has a table, while nothing modal runs, becomes WM_COMMAND (id, 1) to
// that window and goes no further. Inside a dialog's loop keys stay the dialog's; once the
// dialog is ended (its procedure may still be at work) they are the window's again.
#include <QApplication>
#include <QKeyEvent>
#include <map>
#include <vector>

#include "platform/window/dialog.h"
#include "platform/window/menu.h"
#include "platform/window/window_record.h"
#include "platform/window/window_widgets.h"

struct Accelerator_Table {
    std::vector<ACCELERATOR> entries;
};

namespace {
std::map<uintptr_t, ACCEL_HANDLE>& Window_Tables() {
    static std::map<uintptr_t, ACCEL_HANDLE> tables;
    return tables;
}

class Accelerator_Filter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        if (Get_Modal_Depth() > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        WINDOW_HANDLE window = Find_Widget_Handle(widget->window());
        if (!window || Window_Tables().find((uintptr_t)window) == Window_Tables().end())
            return false;
        // A window the program has disabled takes no keys (the main window under the New
        // Game dialog while that dialog sets the game up after it was ended).
        if (Window_Record* r = Find_Window_Record(window); !r || r->user_disabled)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        unsigned modifiers = 0;
        if (key->modifiers() & Qt::ShiftModifier)
            modifiers |= FSHIFT;
        if (key->modifiers() & Qt::ControlModifier)
            modifiers |= FCONTROL;
        if (key->modifiers() & Qt::AltModifier)
            modifiers |= FALT;
        std::string text = Game_Text(key->text());
        return Translate_Accelerator(window, Virtual_Key_From_Qt(key->key()), text.size() == 1 ? text[0] : 0,
                                     modifiers);
    }
};

void Install_Filter() {
    static Accelerator_Filter* filter = [] {
        auto* f = new Accelerator_Filter;
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}
}  // namespace

ACCEL_HANDLE Create_Accelerator_Table(const ACCELERATOR* entries, int count) {
    if (!entries || count <= 0)
        return nullptr;
    auto* table = new Accelerator_Table;
    table->entries.assign(entries, entries + count);
    return table;
}

bool Destroy_Accelerator_Table(ACCEL_HANDLE table) {
    if (!table)
        return false;
    for (auto it = Window_Tables().begin(); it != Window_Tables().end();) {
        if (it->second == table)
            it = Window_Tables().erase(it);
        else
            ++it;
    }
    delete table;
    return true;
}

bool Set_Window_Accelerators(WINDOW_HANDLE window, ACCEL_HANDLE table) {
    if (!Is_Window(window))
        return false;
    if (table) {
        Window_Tables()[(uintptr_t)window] = table;
        Install_Filter();
    } else {
        Window_Tables().erase((uintptr_t)window);
    }
    return true;
}

bool Translate_Accelerator(WINDOW_HANDLE window, unsigned virtual_key, char character, unsigned modifiers) {
    auto it = Window_Tables().find((uintptr_t)window);
    if (!window || it == Window_Tables().end())
        return false;
    int command;
    if (!Find_Accelerator(it->second, virtual_key, character, modifiers, &command))
        return false;
    if (!Is_Menu_Command_Greyed(window, command))
        Send_Message(window, WM_COMMAND, Make_WParam((unsigned)command, 1), 0);
    return true;
}

bool Find_Accelerator(ACCEL_HANDLE table, unsigned virtual_key, char character, unsigned modifiers, int* command) {
    if (!table)
        return false;
    for (const ACCELERATOR& e : table->entries) {
        if (e.flags & FVIRTKEY) {
            unsigned wanted = e.flags & (FSHIFT | FCONTROL | FALT);
            if (virtual_key && e.key == virtual_key && wanted == modifiers) {
                *command = e.command;
                return true;
            }
        } else if (character && (unsigned char)character == e.key) {
            // A character accelerator ignores Shift (it is part of the character) but
            // needs Alt exactly when the entry says so.
            if (((e.flags & FALT) != 0) == ((modifiers & FALT) != 0) && !(modifiers & FCONTROL)) {
                *command = e.command;
                return true;
            }
        }
    }
    return false;
}
