// The Qt widgets behind windows of registered classes: a top-level frame with its menu
// bar and client area, and child windows; both hand painting, mouse, keys and size
// changes to the window procedure as messages.
#pragma once
#include <QWidget>

#include "platform/window_record.h"

void Make_Frame_Widgets(Window_Record* record, QWidget* owner);
void Make_Child_Widget(Window_Record* record, QWidget* parent);
void Apply_Class_Cursor(Window_Record* record);

// Mouse and key input as messages to the window's procedure; shared with dialogs.
void Send_Mouse_Message(WINDOW_HANDLE window, unsigned message, QMouseEvent* event);
void Send_Wheel_Message(WINDOW_HANDLE window, QWheelEvent* event);
void Send_Key_Messages(WINDOW_HANDLE window, QKeyEvent* event, bool press);
// The virtual-key code of a Qt key (0 when there is none).
unsigned Virtual_Key_From_Qt(int qt_key);
