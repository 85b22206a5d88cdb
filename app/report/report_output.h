// The texts of one cycle as selvar-report prints them: "name: text" lines in
// the window's order, or one compact JSON object with the same names as keys
// in the same order.
#pragma once

#include <QByteArray>
#include <QString>

#include "app/display/window_texts.h"

namespace report {

// "Caption: ...\nlblDate: ...\n...StatusBar2: ...\n", UTF-8.
QByteArray TextLines(const display::WindowTexts& texts);

// {"Caption":"...",...,"StatusBar2":"..."} and a newline, UTF-8.
QByteArray JsonLine(const display::WindowTexts& texts);

// "error: message\n" and {"error":"message"} with a newline.
QByteArray TextErrorLine(const QString& message);
QByteArray JsonErrorLine(const QString& message);

}  // namespace report
