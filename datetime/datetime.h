// The whole date and time module: value types, calendar, TDateTime, pictures.
#pragma once

#include "datetime/calendar.h"
#include "datetime/date_time_value.h"
#include "datetime/picture_text.h"
#include "datetime/types.h"
