// The message loop, posted messages and the quit request. Posted messages ride on Qt
// posted events, so they come in order with everything else the toolkit queues and are
// delivered by whichever loop runs: the main one, a modal dialog's or Pump_Messages.
#include "platform/window/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/window/window_record.h"

namespace {
WINDOW_HANDLE main_window = nullptr;
bool quit_requested = false;
int quit_code = 0;
// Set only while Run_Message_Loop is running, as it points to that function's local loop.
QEventLoop* main_loop = nullptr;

const QEvent::Type POSTED_MESSAGE = static_cast<QEvent::Type>(QEvent::User + 101);

// Made with new and handed to postEvent, after which Qt owns and deletes it. A pointer carried in
// wparam or lparam must stay valid until delivery.
struct Posted_Message : QEvent {
    Posted_Message(WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp)
        : QEvent(POSTED_MESSAGE), window(w), message(m), wparam(wp), lparam(lp) {}
    WINDOW_HANDLE window;
    unsigned message;
    WPARAM wparam;
    LPARAM lparam;
};

// One receiver serves all windows: the target travels as a handle inside the event, so no Qt
// object of the window itself is tied to the queue.
class Message_Poster : public QObject {
public:
    void customEvent(QEvent* event) override {
        if (event->type() != POSTED_MESSAGE)
            return;
        auto* posted = static_cast<Posted_Message*>(event);
        // A window destroyed since the post gets nothing, as its queue went with it.
        Send_To_Window(posted->window, posted->message, posted->wparam, posted->lparam);
    }
};

Message_Poster& Poster() {
    static Message_Poster poster;
    return poster;
}
}  // namespace

void Set_Main_Window(WINDOW_HANDLE window) { main_window = window; }

WINDOW_HANDLE Get_Main_Window() { return Is_Window(main_window) ? main_window : nullptr; }

// True means queued, not handled. Without a window only WM_QUIT is accepted, and that is not
// queued: it takes effect at once.
bool Post_Message(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    if (!window) {
        if (message == WM_QUIT) {
            Post_Quit_Message((int)wparam);
            return true;
        }
        return false;
    }
    if (!Is_Window(window))
        return false;
    QCoreApplication::postEvent(&Poster(), new Posted_Message(window, message, wparam, lparam));
    return true;
}

int Run_Message_Loop() {
    // The request is not cleared here, so later calls also return at once until
    // Clear_Quit_Request.
    if (quit_requested)
        return quit_code;
    QEventLoop loop;
    main_loop = &loop;
    loop.exec();
    main_loop = nullptr;
    return quit_code;
}

void Process_Pending_Messages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Wait_For_Next_Message() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Run_Messages_For(int milliseconds) {
    if (milliseconds <= 0) {
        Process_Pending_Messages();
        return;
    }
    QEventLoop loop;
    // Post_Quit_Message ends main_loop, not this local loop, so a quit request is recorded but the
    // time still runs out.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void Post_Quit_Message(int exit_code) {
    // Recorded before the loop is touched, so a request made with no main loop running is found by
    // the next Run_Message_Loop. Inside a nested loop, the main loop ends after the nested one has
    // returned.
    quit_requested = true;
    quit_code = exit_code;
    if (main_loop)
        main_loop->exit(exit_code);
}

bool Is_Quit_Requested() { return quit_requested; }

int Get_Quit_Code() { return quit_code; }

void Clear_Quit_Request() {
    quit_requested = false;
    quit_code = 0;
}

namespace {
QApplication* application = nullptr;
std::string command_line_text;
}  // namespace

void Start_Application(int argc, char** argv) {
    command_line_text.clear();
    // Arguments are joined with single spaces and no quotes, so one that contains a space looks
    // like two.
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            command_line_text += ' ';
        command_line_text += argv[i];
    }
    // An application object that already exists is used as it is; Stop_Application deletes only
    // one made below. The command line text has been renewed by then.
    if (QCoreApplication::instance())
        return;
    // QApplication keeps a reference to the count, which must therefore outlive this call; argv
    // must stay valid too.
    static int saved_argc;
    saved_argc = argc;
    application = new QApplication(saved_argc, argv);
}

void Stop_Application() {
    delete application;
    application = nullptr;
}

bool Load_App_Icon(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "icons/%d.png", id);
    QPixmap picture;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !Game_File_Exists(name) || !picture.load(QString::fromStdString(Resolve_Game_Path(name))))
        return false;
    QApplication::setWindowIcon(QIcon(picture));
    return true;
}

const char* Get_Command_Line_Text() { return command_line_text.c_str(); }
