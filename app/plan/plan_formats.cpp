/*
 * Sends a result to the writer of the chosen format. Text breaks out of the switch, and the text
 * writer after it serves Text and any value the switch does not list.
 */
#include "app/plan/plan_formats.h"

namespace plan {

QByteArray WriteWindows(PlanFormat format, const WindowsResult& result, const OutputStyle& style) {
    switch (format) {
        case PlanFormat::Csv:
            return WindowsCsv(result, style);
        case PlanFormat::Json:
            return WindowsJson(result, style);
        case PlanFormat::ICalendar:
            return WindowsICalendar(result, style);
        case PlanFormat::Text:
            break;
    }
    return WindowsText(result, style);
}

// Same dispatch as WriteWindows, for the tonight list.
QByteArray WriteTonight(PlanFormat format, const TonightResult& result, const OutputStyle& style) {
    switch (format) {
        case PlanFormat::Csv:
            return TonightCsv(result, style);
        case PlanFormat::Json:
            return TonightJson(result, style);
        case PlanFormat::ICalendar:
            return TonightICalendar(result, style);
        case PlanFormat::Text:
            break;
    }
    return TonightText(result, style);
}

}  // namespace plan
