// The About box: its controls, the texts of each opening, the picture's
// double-click and the help key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <memory>

#include "dialogs/about.h"
#include "dialogs/about_texts.h"
#include "message_box_answerer.h"
#include "platform/help_viewer.h"
#include "platform/night_vision.h"

namespace {

using dialogs_test::WaitUntil;

// Shows and activates a new box and checks that it got the keyboard. EXPECT rather than ASSERT
// lets the box be returned even when activation fails, so the caller's own checks still run.
std::unique_ptr<TAboutBox> OpenAboutBox() {
    auto box = std::make_unique<TAboutBox>();
    box->show();
    box->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
    return box;
}

// Finds a label by object name anywhere below the given widget, nested children included. It
// returns null when there is none, so callers that dereference it right away rely on the name
// existing.
QLabel* Label(QWidget* box, const char* name) {
    return box->findChild<QLabel*>(QString::fromLatin1(name));
}

TEST(AboutBox, ControlsStandWhereDesignedWithTheirTextsAndHints) {
    auto box = OpenAboutBox();
    EXPECT_EQ(box->objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Selvar"));
    EXPECT_EQ(box->size(), QSize(270, 215));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    // Of the title-bar buttons, only close may be offered.
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);

    auto* panel = box->findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 254, 161));
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Blatant Commercial message"));

    auto* icon = Label(box.get(), "ProgramIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parentWidget(), panel);
    EXPECT_EQ(icon->geometry(), QRect(8, 8, 81, 90));
    EXPECT_TRUE(icon->hasScaledContents());
    EXPECT_EQ(icon->pixmap().size(), QSize(81, 90));
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Our favorite natural satellite"));

    // Geometry is relative to Panel1, the parent of every label checked here.
    struct Expected {
        const char* name;
        QRect geometry;
        QString text;
        bool bold;
    };
    // lblEmail starts empty; only the double-click on the picture fills it, as a later test
    // checks.
    const Expected labels[] = {
        {"ProductName", QRect(95, 16, 154, 17), "Selvar", true},
        {"Version", QRect(95, 39, 154, 13), "Version 3.5.0", false},
        {"lblRights", QRect(95, 58, 154, 13), About::RightsText(), false},
        {"lblEmail", QRect(95, 77, 138, 16), "", false},
        {"Copyright", QRect(0, 104, 249, 21), About::CopyrightText(), false},
    };
    // SCOPED_TRACE adds the label's name to any failure inside the loop.
    for (const Expected& expected : labels) {
        SCOPED_TRACE(expected.name);
        QLabel* label = Label(box.get(), expected.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(label->geometry(), expected.geometry);
        EXPECT_EQ(label->text(), expected.text);
        EXPECT_EQ(label->font().bold(), expected.bold);
        // pixelSize() is -1 when a font is sized in points, so this checks that a pixel size of 11
        // was set.
        EXPECT_EQ(label->font().pixelSize(), 11);
        // A bitwise test, so any vertical alignment flag may be combined with the horizontal
        // centring.
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(label->toolTip().isEmpty());
        // Nothing is cut off.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    // Comments is left out of the table: its text is checked across openings in its own test, so
    // only its placement and wrapping are checked here.
    QLabel* comments = Label(box.get(), "Comments");
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->geometry(), QRect(0, 128, 249, 36));
    EXPECT_TRUE(comments->wordWrap());

    auto* ok = box->findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(95, 180, 77, 27));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_TRUE(ok->font().bold());
    // Being the default button lets Return trigger OK, which EnterClosesWithOk relies on.
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->toolTip(), QStringLiteral("Close About Box"));
    EXPECT_EQ(ok->statusTip(), QStringLiteral("Close About box and return to Main Menu"));
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

TEST(AboutBox, OpensCentredOnTheScreen) {
    auto box = OpenAboutBox();
    // The available geometry leaves out panels and taskbars. The tolerance is a Manhattan
    // distance, so 3 pixels off sideways and 4 vertically gives 7 and passes.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred as far as the window frame allows, whose size the program
    // cannot know before the box is shown.
    EXPECT_LE((box->frameGeometry().center() - screen.center()).manhattanLength(), 8);
}

// The comment always has two lines, organisation and award, and fits them.
TEST(AboutBox, CommentShowsTwoLinesAtEveryOpening) {
    // Each pass builds a new box, so the texts must not depend on how often the box was opened.
    for (int opening = 0; opening < 2; ++opening) {
        auto box = OpenAboutBox();
        QLabel* comments = Label(box.get(), "Comments");
        // A trailing newline would add a third, empty piece, and the size check would fail.
        const QStringList lines = comments->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], About::OrganisationText());
        EXPECT_EQ(lines[1], About::AwardText());
        for (const QString& line : lines) {
            EXPECT_LE(comments->fontMetrics().horizontalAdvance(line), comments->width());
        }
        // Two line spacings must fit the label's height, so the second line is not clipped at the
        // bottom.
        EXPECT_LE(2 * comments->fontMetrics().lineSpacing(), comments->height());
    }
}

TEST(AboutBox, DoubleClickOnThePictureShowsTheWebAndEmailAddresses) {
    auto box = OpenAboutBox();
    QLabel* copyright = Label(box.get(), "Copyright");
    QLabel* email = Label(box.get(), "lblEmail");
    // The comment's text is taken before any click, to show afterwards that the double-click
    // leaves it alone.
    const QString comment = Label(box.get(), "Comments")->text();

    // A second double-click gives the same texts, so the texts are set each time rather than
    // toggled.
    for (int time = 0; time < 2; ++time) {  // again: the same texts
        QTest::mouseDClick(Label(box.get(), "ProgramIcon"), Qt::LeftButton);
        EXPECT_EQ(copyright->text(), About::WebAddress());
        EXPECT_EQ(email->text(), QStringLiteral("email: ") + About::ContactEmail());
    }
    EXPECT_EQ(Label(box.get(), "Comments")->text(), comment);
    EXPECT_EQ(Label(box.get(), "ProductName")->text(), QStringLiteral("Selvar"));
    EXPECT_LE(email->fontMetrics().horizontalAdvance(email->text()), email->width());
    EXPECT_LE(copyright->fontMetrics().horizontalAdvance(copyright->text()), copyright->width());
}

TEST(AboutBox, TheAddressesAreNeutralBuildSettings) {
    EXPECT_EQ(About::WebAddress(), QStringLiteral("https://selvar.example.org"));
    EXPECT_EQ(About::ContactEmail(), QStringLiteral("selvar@example.org"));
}

TEST(AboutBox, SecondOpeningShowsTheDesignedTextsAgain) {
    {
        // The inner block destroys the first box before the second one is built, so nothing shown
        // by the first can carry over.
        auto first = OpenAboutBox();
        QTest::mouseDClick(Label(first.get(), "ProgramIcon"), Qt::LeftButton);
        ASSERT_EQ(Label(first.get(), "Copyright")->text(), About::WebAddress());
        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
        EXPECT_FALSE(first->isVisible());
    }
    auto second = OpenAboutBox();
    EXPECT_EQ(Label(second.get(), "Copyright")->text(), About::CopyrightText());
    EXPECT_TRUE(Label(second.get(), "lblEmail")->text().isEmpty());
}

TEST(AboutBox, EnterClosesWithOk) {
    auto box = OpenAboutBox();
    // Return goes to the focused widget, which is OK at opening. The wait lets the close be
    // processed before the checks run.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return !box->isVisible(); }));
    EXPECT_EQ(box->result(), QDialog::Accepted);
}

// F1 asks the help for the topic of context 10: the same page the help
// shows for that context to any other window.
TEST(AboutBox, F1OpensTheHelpTopicOfContext10) {
    // A bare widget with no box gives the reference page for context 10. The test expects
    // ShowHelpTopic to leave a QTextBrowser child under the widget it is given.
    QWidget reference;
    platform::ShowHelpTopic(&reference, 10);
    auto* expected = reference.findChild<QTextBrowser*>();
    ASSERT_NE(expected, nullptr);

    auto box = OpenAboutBox();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTextBrowser* shown = nullptr;
    // Polls until a visible help browser has appeared under the box itself.
    EXPECT_TRUE(WaitUntil([&] {
        shown = box->findChild<QTextBrowser*>();
        return shown != nullptr && shown->isVisible();
    }));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->source(), expected->source());
    EXPECT_TRUE(box->isVisible());  // the box stays open
}

// WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    // Relative luminance from sRGB channels that are made linear first. For white every channel
    // maps to 1, so the luminance is 1; black gives 0.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top whatever the order of the arguments, so the ratio runs from 1
    // (same colours) to 21, which is (1 + 0.05) / (0 + 0.05) for white on black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The texts take their colour from the palette, so a dark theme reads: every
// label's text against the box's background at 4.5:1 or better, in a light
// and in a dark palette.
TEST(AboutBox, TextsReadInLightAndDarkPalettes) {
    const QPalette light = QApplication::palette();
    // The dark palette starts as a copy of the light one and overrides four roles in the Active
    // and Inactive groups only.
    QPalette dark = light;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        dark.setColor(group, QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
        dark.setColor(group, QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
        dark.setColor(group, QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    }
    for (const QPalette& palette : {light, dark}) {
        // The palette is set for the whole application before the box is built, so the box and its
        // labels take it on.
        QApplication::setPalette(palette);
        auto box = OpenAboutBox();
        for (const char* name : {"ProductName", "Version", "lblRights", "Copyright", "Comments"}) {
            QLabel* label = Label(box.get(), name);
            // The colour is read through the label's own foreground role, the one it draws its
            // text with.
            const QColor text = label->palette().color(label->foregroundRole());
            const QColor background = box->palette().color(QPalette::Window);
            EXPECT_GE(Contrast(text, background), 4.5) << name;
        }
        box->close();
    }
    // Restores the light palette so that later tests do not run in the dark one.
    QApplication::setPalette(light);
}

TEST(AboutBox, NightVisionDrawsTheMoonInRed) {
    platform::NightVision::Instance().SetEnabled(true);
    auto box = OpenAboutBox();
    const QImage picture = Label(box.get(), "ProgramIcon")->pixmap().toImage();
    // Night vision is switched off again before any ASSERT can leave the test, so it never stays
    // on for later tests.
    platform::NightVision::Instance().SetEnabled(false);
    ASSERT_FALSE(picture.isNull());
    int lit = 0;
    int notRed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // A pixel counts against the picture if it has any green or blue at all.
            notRed += pixel.green() != 0 || pixel.blue() != 0 ? 1 : 0;
            lit += pixel.red() > 60 ? 1 : 0;
        }
    }
    EXPECT_EQ(notRed, 0);
    // For the 81 by 90 picture, more than 7290 / 4 = 1822 pixels must have red above 60.
    EXPECT_GT(lit, picture.width() * picture.height() / 4);  // the Moon is there, in red
}

}  // namespace
