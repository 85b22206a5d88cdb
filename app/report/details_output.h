// The precise figures as selvar-report prints them after the window's texts:
// named and in units as their keys say, numbers in the C locale, times as
// local ISO 8601 with the zone's offset.
#pragma once

#include <QTimeZone>

#include "app/details/details_figures.h"
#include "app/report/report_output.h"

namespace report {

// The key of the figures' JSON object.
inline constexpr char kDetailsKey[] = "Details";

// Text: one "name: value" line a figure ("none" where there is no value).
// Json: the member "Details":{...} (null where there is no value).
ResultAppendix DetailsAppendix(const details::DetailsFigures& figures, const QTimeZone& zone);

}  // namespace report
