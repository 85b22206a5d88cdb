#include "platform/display_preferences.h"
