// Which native message tells that the system clock was set: the decision on
// the messages a Qt native event filter sees, and on a real message taken
// from a window's queue. The tests never set the clock.
#include "platform/win32/clock_change_message.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using platform::win32::IsClockChangeMessage;
using platform::win32::kGenericMessageType;

struct MessageCase {
    const char* eventType;
    UINT message;
    bool counts;
};

TEST(ClockChangeMessageTest, OnlyAWindowsTimeChangeMessageCounts) {
    const MessageCase cases[] = {
        {"windows_generic_MSG", WM_TIMECHANGE, true},
        {"windows_dispatcher_MSG", WM_TIMECHANGE, false},  // the same message, seen earlier
        {"windows_generic_MSG", WM_SETTINGCHANGE, false},
        {"windows_generic_MSG", WM_PAINT, false},
        {"xcb_generic_event_t", WM_TIMECHANGE, false},
        {"", WM_TIMECHANGE, false},
    };
    for (const MessageCase& c : cases) {
        MSG message{};
        message.message = c.message;
        EXPECT_EQ(IsClockChangeMessage(c.eventType, &message), c.counts)
            << c.eventType << " " << c.message;
    }
    EXPECT_FALSE(IsClockChangeMessage(kGenericMessageType, nullptr));
}

// A message-only window of the test's own, receiving WM_TIMECHANGE and
// another message from its queue as Windows delivers them.
TEST(ClockChangeMessageTest, ARealTimeChangeMessageCountsAndOthersDoNot) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"clock change test", 0, 0, 0, 0, 0,
                                        HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PostMessageW(window, WM_APP, 0, 0));
    ASSERT_TRUE(PostMessageW(window, WM_TIMECHANGE, 0, 0));
    int counted = 0;
    int seen = 0;
    MSG message{};
    while (seen < 2 && PeekMessageW(&message, window, 0, 0, PM_REMOVE)) {
        ++seen;
        if (IsClockChangeMessage(kGenericMessageType, &message)) {
            ++counted;
            EXPECT_EQ(message.hwnd, window);
        }
    }
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(counted, 1);
    DestroyWindow(window);
}

}  // namespace
