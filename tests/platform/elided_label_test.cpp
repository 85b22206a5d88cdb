// A text that does not fit its room is shortened with "…" at its end; the
// whole text is then the label's tool tip and accessible name, and comes
// back whole when there is room again.
#include "platform/elided_label.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

namespace {

const QString kLong = QStringLiteral("Nordamerikanische Westküsten-Normalzeit");

TEST(ShowElided, ShortensOnlyWhatDoesNotFitAndKeepsTheWholeText) {
    QLabel label;
    const QFontMetrics metrics(label.font());
    const int whole = metrics.horizontalAdvance(kLong);
    struct Case {
        const char* Name;
        int Room;
        bool Elided;
    };
    const Case cases[] = {
        {"ample room", whole + 40, false},
        {"exactly the text's width", whole, false},
        {"one pixel less", whole - 1, true},
        {"half the width", whole / 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        platform::ShowElided(&label, kLong, c.Room);
        EXPECT_EQ(platform::WholeText(&label), kLong);
        EXPECT_EQ(platform::IsElided(&label), c.Elided);
        EXPECT_LE(metrics.horizontalAdvance(label.text()), c.Room);
        if (c.Elided) {
            EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
            EXPECT_TRUE(kLong.startsWith(label.text().chopped(1)));
            EXPECT_EQ(label.toolTip(), kLong);
            EXPECT_EQ(label.accessibleName(), kLong);
        } else {
            EXPECT_EQ(label.text(), kLong);
            EXPECT_TRUE(label.toolTip().isEmpty());
            EXPECT_TRUE(label.accessibleName().isEmpty());  // the text itself is the name
        }
    }
}

TEST(ShowElided, ALabelNeverGivenATextIsItsOwnWholeText) {
    QLabel label(QStringLiteral("Lunar Phase:"));
    EXPECT_EQ(platform::WholeText(&label), QStringLiteral("Lunar Phase:"));
    EXPECT_FALSE(platform::IsElided(&label));
}

}  // namespace
