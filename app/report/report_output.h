// The texts of one cycle as selvar-report prints them, in each format: the
// window's texts in the order of display::kWindowLines under its names, or an
// error message.
#pragma once

#include <QByteArray>
#include <QString>

#include "app/display/window_texts.h"
#include "app/report/report_format.h"

namespace report {

// What may follow the window's texts in a result, already in the result's
// format: "name: value" lines, or JSON members ("Key":value, comma-joined).
struct ResultAppendix {
    QByteArray Text;
    QByteArray JsonMembers;
};

// Text: "Caption: ...\nlblDate: ...\n...StatusBar2: ...\n", then the
// appendix's lines.
// Json: {"Caption":"...",...,"StatusBar2":"...", then the appendix's members}
// and a newline. UTF-8.
QByteArray ResultOutput(const display::WindowTexts& texts, ReportFormat format,
                        const ResultAppendix& appendix = {});

// A JSON string literal, quotes included, escaped as Qt's writer escapes it.
QByteArray JsonString(const QString& text);

// Text: "error: message\n". Json: {"error":"message"} and a newline.
QByteArray ErrorOutput(const QString& message, ReportFormat format);

// What stands between two results of a batch: a blank line between text
// blocks, nothing between JSON lines.
QByteArray BatchSeparator(ReportFormat format);

}  // namespace report
