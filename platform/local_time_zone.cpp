#include "platform/local_time_zone.h"
