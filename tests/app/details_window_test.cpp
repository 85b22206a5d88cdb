// The Details window in the main window: how it opens, that it follows every
// recalculation, the way to the settings, its groups, copy and picture.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFontInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>

#include "app/details/details_rows.h"
#include "app/details/julian_day.h"
#include "app/details_window.h"
#include "app/moon_picture_view.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "picture_hues.h"

namespace app_test {
namespace {

using DetailsWindow = MainWindowTest;

// Looks up a label by its object name. A missing label yields the text "<no NAME>" instead of a
// null pointer, so a failed expectation shows a readable value and does not crash.
QString ValueText(const TDetails& details, const char* name) {
    auto* label = details.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// The Details window shows the main window's instant.
void ExpectSameInstant(const TMain& window) {
    // GoogleTest's ASSERT_* in a void helper returns only from the helper. The calling test goes
    // on and is still marked failed.
    ASSERT_NE(window.Details(), nullptr);
    ASSERT_TRUE(window.Instant().has_value());
    ASSERT_TRUE(window.Details()->Figures().has_value());
    // Equal Julian Days show that the details were computed from the same Universal Time instant
    // that the main window holds.
    EXPECT_DOUBLE_EQ(window.Details()->Figures()->JulianDay,
                     details::JulianDayOf(window.Instant()->Universal));
}

// The main window creates no details window until it is first asked for. The button opens a
// top-level, non-modal window, and Ctrl+D after closing shows the same object again.
TEST_F(DetailsWindow, OpensByItsButtonByCtrlDAndOnlyOnce) {
    const auto window = Open();
    ShowActive(*window);
    EXPECT_EQ(window->Details(), nullptr);

    QTest::mouseClick(Find<QPushButton>(*window, "bDetails"), Qt::LeftButton);
    TDetails* details = window->Details();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_TRUE(details->isWindow());
    EXPECT_FALSE(details->isModal());
    ExpectSameInstant(*window);

    details->close();
    ShowActive(*window);
    // A key goes to the focused control, and the window's key preview sees it.
    QWidget* focused = window->focusWidget();
    // Falls back to the window itself when no control has focus.
    QTest::keyClick(focused != nullptr ? focused : window.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(window->Details(), details);  // the same window again
    EXPECT_TRUE(details->isVisible());
}

// The fixture's instant is in Berlin summer time, UT + 2, so 23:45:10 local gives 21:45:10 UT. On
// 24 December winter time applies, UT + 1, so the same wall time gives 22:45:10 UT.
TEST_F(DetailsWindow, FollowsEveryRecalculation) {
    const auto window = Open();
    ShowActive(*window);
    window->ShowDetails();
    TDetails& details = *window->Details();
    const QString before = ValueText(details, "lblUniversalTime");
    EXPECT_EQ(before, "15/06/2021 @ 19:30:15");  // 21:30:15 in Berlin, summer time

    TimePicker(*window)->setTime(QTime(23, 45, 10));
    ExpectSameInstant(*window);
    EXPECT_EQ(ValueText(details, "lblUniversalTime"), "15/06/2021 @ 21:45:10");

    DatePicker(*window)->setDate(QDate(2021, 12, 24));
    ExpectSameInstant(*window);
    EXPECT_EQ(ValueText(details, "lblUniversalTime"), "24/12/2021 @ 22:45:10");
    EXPECT_EQ(ValueText(details, "lblLocalDate"), "24/12/2021");
}

// A change made while the details window is closed shows once it opens again. 03:00 local in June,
// UT + 2, gives 01:00:00 UT on the same date.
TEST_F(DetailsWindow, AHiddenWindowIsBroughtUpToDateWhenShownAgain) {
    const auto window = Open();
    ShowActive(*window);
    window->ShowDetails();
    window->Details()->close();
    TimePicker(*window)->setTime(QTime(3, 0, 0));
    window->ShowDetails();
    ExpectSameInstant(*window);
    EXPECT_EQ(ValueText(*window->Details(), "lblUniversalTime"), "15/06/2021 @ 01:00:00");
}

// The place button opens exactly one modal window, of class TUserPrefs. The spy counts exactly one
// Recalculated signal, and the details still match the main window's instant afterwards.
TEST_F(DetailsWindow, ChangeBesideThePlaceOpensTheSettingsAndTheFiguresFollow) {
    const auto window = Open();
    ShowActive(*window);
    window->ShowDetails();
    TDetails& details = *window->Details();
    // The place shows with four decimals and hemisphere letters instead of signs, so longitude
    // -116.6611 appears as 116.6611° W.
    EXPECT_EQ(ValueText(details, "lblPlace"), "33.3936\u00B0 N, 116.6611\u00B0 W");
    QSignalSpy cycles(window.get(), &TMain::Recalculated);
    ModalWatcher watcher;

    QTest::mouseClick(details.findChild<QPushButton*>(QStringLiteral("bChangePlace")),
                      Qt::LeftButton);

    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].ClassName, "TUserPrefs");
    EXPECT_EQ(cycles.count(), 1);
    ExpectSameInstant(*window);
}

// Coordinates are stored as binary doubles. A latitude of 133 lies outside -90..90, so every row
// that depends on the place shows NoFigure and the place row explains why.
TEST_F(DetailsWindow, ShowsTheStoredPlaceAndLeavesOutTheFiguresOfAnImpossibleOne) {
    Store(
        {BinaryValue("Longitude", DoubleBytes(13.4)), BinaryValue("Latitude", DoubleBytes(52.5))});
    auto window = Open();
    window->ShowDetails();
    EXPECT_EQ(ValueText(*window->Details(), "lblPlace"), "52.5000\u00B0 N, 13.4000\u00B0 E");
    EXPECT_NE(ValueText(*window->Details(), "lblMoonAltitude"), details::NoFigure());

    UseNewStore();
    Store({BinaryValue("Latitude", DoubleBytes(133.0))});
    window = Open();
    window->ShowDetails();
    EXPECT_EQ(ValueText(*window->Details(), "lblPlace"),
              "latitude 133.0000 lies outside -90..90: no figures for this place");
    for (const char* name : {"lblMoonAltitude", "lblMoonAzimuth", "lblSunAltitude", "lblSky",
                             "lblMoonrise", "lblTransit", "lblMoonset"}) {
        EXPECT_EQ(ValueText(*window->Details(), name), details::NoFigure()) << name;
    }
    // The Moon's own figures do not depend on the place.
    EXPECT_NE(ValueText(*window->Details(), "lblColongitude"), details::NoFigure());
}

// Driven by kDetailsRows. Each row's label must exist, show its text from DetailsTexts through the
// pointer to member, have a figure at the fixture's instant, carry a tooltip and sit in a group
// box titled for its group.
TEST_F(DetailsWindow, EveryRowIsInItsGroupWithItsTextAndAccuracy) {
    const auto window = Open();
    window->ShowDetails();
    TDetails& details = *window->Details();
    const details::DetailsTexts& texts = details.Texts();
    for (const details::DetailsRow& row : details::kDetailsRows) {
        SCOPED_TRACE(row.Name);
        auto* value = details.findChild<QLabel*>(QString::fromLatin1(row.Name));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(), texts.*row.Text);
        EXPECT_NE(value->text(), details::NoFigure());
        EXPECT_FALSE(value->toolTip().isEmpty());
        auto* box = qobject_cast<QGroupBox*>(value->parentWidget());
        if (box == nullptr) {  // the place sits beside its button
            box = qobject_cast<QGroupBox*>(value->parentWidget()->parentWidget());
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), details::GroupTitle(row.Group));
    }
    // The next phases in time order, named: First Quarter on 18 June 2021.
    EXPECT_EQ(texts.lNextPhase1, "First Quarter:");
    EXPECT_EQ(texts.lNextPhase2, "Full Moon:");
    EXPECT_EQ(texts.lNextPhase3, "Last Quarter:");
    EXPECT_EQ(texts.lNextPhase4, "New Moon:");
    // 13 characters cover the date and " @ ", so only the day of the next First Quarter is
    // checked, not its time.
    EXPECT_EQ(texts.lblNextPhase1.left(13), "18/06/2021 @ ");
}

// Ctrl+C reaches the details window only while it is active. The clipboard is cleared first, so
// text left from earlier cannot pass.
TEST_F(DetailsWindow, CtrlCCopiesEveryFigureUnderItsGroup) {
    const auto window = Open();
    window->ShowDetails();
    TDetails& details = *window->Details();
    details.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&details));
    QApplication::clipboard()->clear();

    QTest::keyClick(&details, Qt::Key_C, Qt::ControlModifier);

    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, details.CopyText());
    EXPECT_TRUE(
        copied.startsWith("Illumination\nColongitude: " + details.Texts().lblColongitude + "\n"));
    EXPECT_TRUE(copied.contains("\nTime\nUniversal Time: 15/06/2021 @ 19:30:15\n"));
}

// The picture is square. Choosing south up must give the north-up picture turned by 180 degrees,
// and saving must return an empty string on success and a message when the folder does not exist.
TEST_F(DetailsWindow, PictureFollowsTheOrientationAndSaves) {
    const auto window = Open();
    window->ShowDetails();
    TDetails& details = *window->Details();
    const QImage northUp = details.Picture();
    ASSERT_FALSE(northUp.isNull());
    EXPECT_EQ(northUp.width(), northUp.height());

    auto* orientation = details.findChild<QComboBox*>(QStringLiteral("cbOrientation"));
    ASSERT_NE(orientation, nullptr);
    orientation->setCurrentIndex(1);  // south up: the same picture turned by 180 degrees
    const QImage southUp = details.Picture();
    ASSERT_EQ(southUp.size(), northUp.size());
    // Mirroring both axes is the same as turning the image by 180 degrees.
    const QImage turned = northUp.mirrored(true, true);
    int far = 0;
    // Every 7th pixel in each direction is sampled. A sample counts as far when the grey values
    // differ by more than 40, and fewer than 20 far samples pass.
    for (int y = 0; y < southUp.height(); y += 7) {
        for (int x = 0; x < southUp.width(); x += 7) {
            far += std::abs(qGray(southUp.pixel(x, y)) - qGray(turned.pixel(x, y))) > 40;
        }
    }
    EXPECT_LT(far, 20);

    const QString file = dir_.filePath(QStringLiteral("moon.png"));
    EXPECT_EQ(details.SavePictureTo(file), QString());
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), southUp.size());
    EXPECT_TRUE(details.SavePictureTo(dir_.filePath(QStringLiteral("no/such/folder/moon.png")))
                    .startsWith("The picture could not be written to "));
}

// The mark box corrects the case of a known name and rings it. An unknown name returns false,
// lists close names and leaves the picture unchanged. A far-side feature returns true with a note
// but no ring, and an empty name hides the note.
TEST_F(DetailsWindow, TheMarkBoxRingsAFeatureOrSaysWhyNot) {
    const auto window = Open();
    window->ShowDetails();
    TDetails& details = *window->Details();
    auto* box = details.findChild<QLineEdit*>(QStringLiteral("ecFeature"));
    auto* note = details.findChild<QLabel*>(QStringLiteral("lblMarkNote"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(box->completer(), nullptr);
    const QImage plain = details.Picture();

    // Typed in another case, then finished: the list's spelling, and a ring.
    box->setText(QStringLiteral("tycho"));
    // Emitting the signal directly runs the box's handler without moving the focus.
    emit box->editingFinished();
    EXPECT_EQ(box->text(), "Tycho");
    EXPECT_TRUE(note->isHidden());
    EXPECT_NE(details.Picture(), plain);

    // The completion offers the list's names.
    box->completer()->setCompletionPrefix(QStringLiteral("copern"));
    EXPECT_EQ(box->completer()->currentCompletion(), "Copernicus");

    EXPECT_FALSE(details.MarkFeature(QStringLiteral("Copernikus")));
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().startsWith("unknown feature 'Copernikus'; close names: Copernicus"));
    EXPECT_EQ(details.Picture(), plain);

    EXPECT_TRUE(details.MarkFeature(QStringLiteral("Tsiolkovskiy")));
    EXPECT_EQ(note->text(), "Tsiolkovskiy lies on the far side now.");
    EXPECT_EQ(details.Picture(), plain);

    EXPECT_TRUE(details.MarkFeature(QString()));
    EXPECT_TRUE(note->isHidden());
}

// Night vision shows the picture in red on black (a saved picture keeps its
// colours), and the zoom grows the window's fonts with the main window's.
TEST_F(DetailsWindow, FollowsNightVisionAndTheZoom) {
    const auto window = Open();
    ShowActive(*window);
    window->ShowDetails();
    TDetails& details = *window->Details();
    auto* view = details.findChild<MoonPictureView*>();
    ASSERT_NE(view, nullptr);
    const QImage colours = details.Picture();

    window->ToggleNightVision();
    QCoreApplication::processEvents();  // the new palette reaches widgets by event
    // The on-screen view must show lit pixels of one hue only. Picture() must stay equal to the
    // colour image, since it is what gets saved.
    const PictureHues hues = HuesOf(view->grab().toImage());
    EXPECT_GT(hues.Lit, 100);
    EXPECT_EQ(hues.OtherHue, 0);
    EXPECT_EQ(details.Picture(), colours);
    // Night vision is turned back off before the zoom checks, so the font sizes are measured in
    // the normal palette.
    window->ToggleNightVision();

    const double size = QFontInfo(details.font()).pixelSize();
    // Four zoom steps must double the pixel size of the details font, within one pixel. Resetting
    // the zoom must restore it exactly.
    for (int step = 0; step < 4; ++step) {
        window->ZoomIn();
    }
    EXPECT_NEAR(QFontInfo(details.font()).pixelSize(), 2 * size, 1);
    window->ZoomReset();
    EXPECT_EQ(QFontInfo(details.font()).pixelSize(), size);

    // A window opened at a zoom starts with it.
    window->ZoomIn();
    // A window opened after a zoom step must open its details with the same font as the zoomed
    // window.
    const auto next = Open();
    next->ShowDetails();
    EXPECT_EQ(next->Details()->font(), details.font());
}

TEST_F(DetailsWindow, F1OpensTheDetailsHelpPage) {
    const auto window = Open();
    window->ShowDetails();
    TDetails& details = *window->Details();
    details.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&details));
    QTest::keyClick(&details, Qt::Key_F1);
    auto* help = details.findChild<QTextBrowser*>(QStringLiteral("SelvarHelpWindow"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->source().toString().endsWith("details.html"));
    // Either wording passes, as long as the page that opens is details.html.
    EXPECT_TRUE(help->toPlainText().contains("table co-longitude") ||
                help->toPlainText().contains("co-longitude and the precise one"));
}

}  // namespace
}  // namespace app_test
