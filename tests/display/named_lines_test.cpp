// The lines the window copies: every text under its name, in the window's
// order, one "name: text" line each, whole texts as they are.
#include "app/display/named_lines.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "app/display/window_lines.h"

namespace display {
namespace {

TEST(NamedLinesText, EveryTextUnderItsNameInTheWindowsOrder) {
    WindowTexts texts;
    texts.Caption = QStringLiteral("Selvar: 123");
    texts.lblLocalTime = QStringLiteral("Центральная Европа, стандартное время");
    texts.lblMoonRise = QStringLiteral("Moonrise: none on 02/12/2026 UT");
    texts.StatusBar2 = QStringLiteral("Selvar: 123");
    const QStringList lines = NamedLinesText(texts).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(kWindowLines.size()) + 1);
    EXPECT_TRUE(lines.back().isEmpty());  // every line ends with a newline
    for (std::size_t i = 0; i < kWindowLines.size(); ++i) {
        EXPECT_EQ(lines[static_cast<qsizetype>(i)], QString::fromLatin1(kWindowLines[i].Name) +
                                                        QStringLiteral(": ") +
                                                        texts.*kWindowLines[i].Text);
    }
    EXPECT_EQ(lines[2], QStringLiteral("lblLocalTime: Центральная Европа, стандартное время"));
    EXPECT_EQ(lines[10], QStringLiteral("lblMoonRise: Moonrise: none on 02/12/2026 UT"));
    EXPECT_EQ(lines[16], QStringLiteral("StatusBar2: Selvar: 123"));
}

}  // namespace
}  // namespace display
