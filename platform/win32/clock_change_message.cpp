/*
 * Tells from the event type and the raw MSG a Qt native filter receives whether Windows reports
 * that the system clock was set.
 */
#include "platform/win32/clock_change_message.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace platform::win32 {

bool IsClockChangeMessage(std::string_view eventType, const void* message) {
    return eventType == kGenericMessageType && message != nullptr &&
           static_cast<const MSG*>(message)->message == WM_TIMECHANGE;
}

}  // namespace platform::win32
