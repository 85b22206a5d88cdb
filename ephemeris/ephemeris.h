// The precise engine in one include: time scales, the one-instant figures,
// rise/transit/set, the principal phases and the planner's cheap evaluation.
#pragma once

#include "ephemeris/observing_details.h"
#include "ephemeris/phases.h"
#include "ephemeris/planner_sample.h"
#include "ephemeris/rise_transit_set.h"
#include "ephemeris/sky_class.h"
#include "ephemeris/time_scales.h"
#include "ephemeris/topocentric.h"
