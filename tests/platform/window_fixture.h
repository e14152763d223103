// What the window tests share: the responder fails the running test on any dialog or
// box that opens unscripted, every script must be used, and windows left behind are
// cleaned away between tests.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

#include "platform/window/app.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"

class Window_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Responder();
        Clear_Quit_Request();
        Set_Responder_Failure_Handler([](const char* message) { ADD_FAILURE() << "responder: " << message; });
    }
    void TearDown() override {
        EXPECT_EQ(Count_Unused_Scripts(), 0) << "scripted answers were never asked for";
        Clear_Responder();
        Set_Responder_Failure_Handler(nullptr);
        Process_Pending_Messages();
        Clear_Quit_Request();
    }
};

// Handles pending messages until the condition holds or a generous number of rounds
// has passed (for things that need the toolkit's loop, such as timers).
inline bool Pump_Until(const std::function<bool()>& done) {
    for (int i = 0; i < 4000 && !done(); ++i) {
        Process_Pending_Messages();
        if (!done())
            usleep(500);
    }
    return done();
}
