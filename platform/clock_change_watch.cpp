#include "platform/clock_change_watch.h"
