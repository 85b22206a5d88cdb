// The astronomical engine: pure functions, no state, no I/O, never throwing.
#pragma once

#include "astro/angle_reduction.h"
#include "astro/degree_factor.h"
#include "astro/guarded_trig.h"
#include "astro/moon_position.h"
#include "astro/phase_times.h"
#include "astro/rise_set.h"
#include "astro/sky_text.h"
#include "astro/sun_position.h"
#include "astro/time_base.h"
