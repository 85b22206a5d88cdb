#include "platform/hint_switch.h"
