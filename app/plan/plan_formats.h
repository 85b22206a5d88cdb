// The four ways selvar-plan writes a result: an aligned text table for
// people, CSV with a header line, one JSON array, and an iCalendar file
// (RFC 5545) with one event per window. All UTF-8.
#pragma once

#include <QByteArray>

#include "app/plan/plan_results.h"

namespace plan {

enum class PlanFormat { Text, Csv, Json, ICalendar };

QByteArray WindowsText(const WindowsResult& result, const OutputStyle& style);
QByteArray WindowsCsv(const WindowsResult& result, const OutputStyle& style);
QByteArray WindowsJson(const WindowsResult& result, const OutputStyle& style);
QByteArray WindowsICalendar(const WindowsResult& result, const OutputStyle& style);

QByteArray TonightText(const TonightResult& result, const OutputStyle& style);
QByteArray TonightCsv(const TonightResult& result, const OutputStyle& style);
QByteArray TonightJson(const TonightResult& result, const OutputStyle& style);
QByteArray TonightICalendar(const TonightResult& result, const OutputStyle& style);

// The writer of a format.
QByteArray WriteWindows(PlanFormat format, const WindowsResult& result, const OutputStyle& style);
QByteArray WriteTonight(PlanFormat format, const TonightResult& result, const OutputStyle& style);

}  // namespace plan
