#include "platform/help_viewer.h"

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

// The help pages are compiled into this static library; the linker keeps
// them only when something names their initialiser, which must be done
// outside any namespace.
static void InitHelpResources() {
    Q_INIT_RESOURCE(selvar_help);
}

namespace platform {

namespace {

const QString kHelpWindowName = QStringLiteral("SelvarHelpWindow");
const QString kContentsPage = QStringLiteral("qrc:/selvar/help/contents.html");
const QString kAboutPage = QStringLiteral("qrc:/selvar/help/about.html");
const QString kDetailsPage = QStringLiteral("qrc:/selvar/help/details.html");
const QString kSettingsPage = QStringLiteral("qrc:/selvar/help/settings.html");
const QString kPlannerPage = QStringLiteral("qrc:/selvar/help/planner.html");

QString PageOf(int helpContext) {
    switch (helpContext) {
        case kAboutHelpContext:
            return kAboutPage;
        case kDetailsHelpContext:
            return kDetailsPage;
        case kSettingsHelpContext:
            return kSettingsPage;
        case kPlannerHelpContext:
            return kPlannerPage;
        default:
            return kContentsPage;
    }
}

// One help window per window that asks for it, a child of that window: it
// stays usable while a modal dialog asks for help, and goes with its owner.
QTextBrowser* HelpWindowOf(QWidget* parent) {
    QWidget* owner = parent != nullptr ? parent->window() : nullptr;
    if (owner != nullptr) {
        if (auto* existing =
                owner->findChild<QTextBrowser*>(kHelpWindowName, Qt::FindDirectChildrenOnly)) {
            return existing;
        }
    }
    auto* browser = new QTextBrowser(owner);
    browser->setObjectName(kHelpWindowName);
    browser->setWindowFlag(Qt::Window);
    browser->setWindowTitle(QStringLiteral("Selvar Help"));
    browser->setOpenLinks(true);
    browser->resize(520, 440);
    // A window of its own must not keep the program running after the main
    // window closed; without an owner it is deleted when closed.
    browser->setAttribute(Qt::WA_QuitOnClose, false);
    if (owner == nullptr) {
        browser->setAttribute(Qt::WA_DeleteOnClose);
    }
    return browser;
}

void ShowPage(QWidget* parent, const QString& page) {
    InitHelpResources();
    QTextBrowser* browser = HelpWindowOf(parent);
    browser->setSource(QUrl(page));
    browser->show();
    browser->raise();
    browser->activateWindow();
}

}  // namespace

void ShowHelpContents(QWidget* parent) {
    ShowPage(parent, kContentsPage);
}

void ShowHelpTopic(QWidget* parent, int helpContext) {
    ShowPage(parent, PageOf(helpContext));
}

}  // namespace platform
