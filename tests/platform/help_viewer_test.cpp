// The help window: contents and the About box's topic from the program's own
// pages, one window per owner, links that lead somewhere.
#include "platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The object name every help window carries. The tests find the window by this name, either among
// the top-level widgets or among an owner's descendants.
const QString kHelpWindowName = QStringLiteral("SelvarHelpWindow");

// Returns the first top-level widget that has the help window's name and is visible. It returns
// null when no such window is shown, and qobject_cast also gives null if the named widget is not a
// QTextBrowser.
QTextBrowser* TopLevelHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == kHelpWindowName && widget->isVisible()) {
            return qobject_cast<QTextBrowser*>(widget);
        }
    }
    return nullptr;
}

// With no owner, the contents must appear in a window of their own, at the contents page of the
// resources.
TEST(HelpViewerTest, ContentsOpenInAWindowOfTheirOwn) {
    platform::ShowHelpContents(nullptr);
    QTextBrowser* help = TopLevelHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->source(), QUrl(QStringLiteral("qrc:/selvar/help/contents.html")));
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Contents")));
    // An open help window does not keep the program running.
    EXPECT_FALSE(help->testAttribute(Qt::WA_QuitOnClose));
    help->close();
    // Closing may leave a deletion posted. Delivering the deferred deletes now keeps the closed
    // window from lingering into later tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TopLevelHelpWindow(), nullptr);
}

// The topic is asked for through a child button. The owner is shown first, so the window found
// among its descendants can be checked for visibility.
TEST(HelpViewerTest, EachContextOpensItsTopicInOneWindowPerOwner) {
    QWidget owner;
    auto* button = new QPushButton(&owner);
    owner.show();

    platform::ShowHelpTopic(button, platform::kAboutHelpContext);
    auto* help = owner.findChild<QTextBrowser*>(kHelpWindowName);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source(), QUrl(QStringLiteral("qrc:/selvar/help/about.html")));
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("About box")));

    platform::ShowHelpContents(&owner);
    // A second request reuses the same window rather than opening another: there is still exactly
    // one named browser, and the pointer kept above now shows the contents.
    EXPECT_EQ(owner.findChildren<QTextBrowser*>(kHelpWindowName).size(), 1);
    EXPECT_EQ(help->source(), QUrl(QStringLiteral("qrc:/selvar/help/contents.html")));

    platform::ShowHelpTopic(&owner, platform::kSettingsHelpContext);
    EXPECT_EQ(help->source(), QUrl(QStringLiteral("qrc:/selvar/help/settings.html")));
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Settings dialog")));

    // A context number that names no topic falls back to the contents page.
    platform::ShowHelpTopic(&owner, 12345);
    EXPECT_EQ(help->source(), QUrl(QStringLiteral("qrc:/selvar/help/contents.html")));
}

TEST(HelpViewerTest, EveryLinkOfEveryPageLeadsToAPage) {
    platform::ShowHelpContents(nullptr);  // loads the pages into the resources
    const QStringList pages = {"contents.html", "window.html", "lines.html", "settings.html",
                               "about.html"};
    // Captures each double-quoted href value, which is taken as a file name inside the help folder
    // of the resources. A link with a fragment, a subfolder or a full URL would fail the existence
    // check below.
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& page : pages) {
        QFile file(QStringLiteral(":/selvar/help/") + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/selvar/help/") + match.captured(1)))
                << page.toStdString() << " -> " << match.captured(1).toStdString();
        }
    }
    // Closes the window opened at the start, so later tests do not find it among the top-level
    // widgets.
    if (QTextBrowser* help = TopLevelHelpWindow()) {
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
