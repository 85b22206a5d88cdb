#include "platform/date_time_conversion.h"
