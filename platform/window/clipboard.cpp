// Clipboard text through the toolkit's clipboard, converted from and to the game's bytes.
#include "platform/window/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/window/window_record.h"

bool Set_Clipboard_Text(const char* text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !text)
        return false;
    clipboard->setText(Qt_Text(text));
    return true;
}

std::string Get_Clipboard_Text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? Game_Text(clipboard->text()) : std::string();
}
