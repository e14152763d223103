// Window timers on Qt timers, keyed by window and id as the game numbers them.
#include "platform/window/timer.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/window/window_record.h"

namespace {
// The delay is the one asked for, not the one the QTimer runs with: a timer set with 0 ticks every
// millisecond, but Get_Timer_Delay returns 0.
struct Timer_Entry {
    QTimer* timer;
    TIMER_PROC callback;
    unsigned delay;
};
std::map<std::pair<uintptr_t, uintptr_t>, Timer_Entry>& Timers() {
    static auto* timers = new std::map<std::pair<uintptr_t, uintptr_t>, Timer_Entry>;
    return *timers;
}
uintptr_t next_free_id = 0x7F00;

void Fire(WINDOW_HANDLE window, uintptr_t id) {
    auto it = Timers().find({(uintptr_t)window, id});
    if (it == Timers().end())
        return;
    // Copied out before the call, because the callback may kill or restart this timer, which
    // erases the entry behind the iterator.
    TIMER_PROC callback = it->second.callback;
    if (callback)
        callback(window, WM_TIMER, id, Get_Tick_Count());
    else
        Send_To_Window(window, WM_TIMER, id, 0);
}
}  // namespace

uintptr_t Set_Timer(WINDOW_HANDLE window, uintptr_t id, unsigned elapse_ms, TIMER_PROC callback) {
    if (window && !Is_Window(window))
        return 0;
    if (!window) {
        // Without a window only a callback can receive the tick. The id passed in is ignored: the
        // first such timer gets 0x7F00, the next 0x7F01, and the caller needs the returned id to
        // kill it.
        if (!callback)
            return 0;
        id = next_free_id++;
    }
    // Without this the old QTimer would go on ticking with no entry left to stop it by.
    Kill_Timer(window, id);
    auto* timer = new QTimer;
    timer->setInterval((int)std::max(1u, elapse_ms));
    // The lambda holds the key and not the entry, so Fire finds whatever is registered at the
    // tick, or nothing.
    QObject::connect(timer, &QTimer::timeout, [window, id] { Fire(window, id); });
    Timers()[{(uintptr_t)window, id}] = Timer_Entry{timer, callback, elapse_ms};
    timer->start();
    return id;
}

bool Kill_Timer(WINDOW_HANDLE window, uintptr_t id) {
    auto it = Timers().find({(uintptr_t)window, id});
    if (it == Timers().end())
        return false;
    it->second.timer->stop();
    // Later: the timer may be killed from inside its own tick.
    it->second.timer->deleteLater();
    Timers().erase(it);
    return true;
}

void Kill_Window_Timers(WINDOW_HANDLE window) {
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->first.first == (uintptr_t)window) {
            it->second.timer->stop();
            it->second.timer->deleteLater();
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
}

int Get_Timer_Delay(WINDOW_HANDLE window, uintptr_t id) {
    auto it = Timers().find({(uintptr_t)window, id});
    return it == Timers().end() ? -1 : (int)it->second.delay;
}
