// Which native message tells the program that the system clock was set, in
// plain C++: the decision of the clock-change watch on Windows, apart from
// the Qt filter that feeds it (platform/clock_change_watch.cpp).
#pragma once

#include <string_view>

namespace platform::win32 {

// The event type under which Qt hands a native filter the messages of its
// windows.
inline constexpr std::string_view kGenericMessageType = "windows_generic_MSG";

// True for WM_TIMECHANGE, which Windows sends to every top-level window when
// the system time is set, handed over as a window's message. `message` is
// the MSG as a native event filter receives it, or null. Qt also shows a
// posted message as it leaves the queue ("windows_dispatcher_MSG"); that copy
// does not count, so that one message is never counted twice.
bool IsClockChangeMessage(std::string_view eventType, const void* message);

}  // namespace platform::win32
