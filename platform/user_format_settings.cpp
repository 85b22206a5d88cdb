#include "platform/user_format_settings.h"
