#include "dialogs/about.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "dialogs/about_texts.h"
#include "dialogs/bevel_panel.h"
#include "dialogs/dialog_font.h"
#include "dialogs/double_click_label.h"
#include "dialogs/moon_picture.h"
#include "platform/help_viewer.h"
#include "platform/hint_switch.h"
#include "platform/night_vision.h"

namespace {

// A label that centres its text in a fixed area, in the palette's text
// colour on whatever is behind, so that it reads in a dark theme and in night
// vision as well.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& area) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(area);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Selvar"));
    setFont(dialogs::DialogFont());
    setFixedSize(270, 215);

    Panel1_ = new dialogs::BevelPanel(this);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setGeometry(8, 8, 254, 161);
    platform::SetHint(Panel1_, QStringLiteral("Blatant Commercial message"));

    ProgramIcon_ = new dialogs::DoubleClickLabel(Panel1_);
    ProgramIcon_->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon_->setGeometry(8, 8, 81, 90);
    ProgramIcon_->setScaledContents(true);
    ProgramIcon_->setPixmap(
        QPixmap::fromImage(platform::NightVision::Instance().Adapted(About::MakeMoonPicture())));
    ProgramIcon_->setAccessibleName(QStringLiteral("The full Moon"));
    platform::SetHint(ProgramIcon_, QStringLiteral("Our favorite natural satellite"));

    ProductName_ =
        MakeLabel(Panel1_, "ProductName", About::ProductNameText(), QRect(95, 16, 154, 17));
    QFont bold = ProductName_->font();
    bold.setBold(true);
    ProductName_->setFont(bold);
    Version_ = MakeLabel(Panel1_, "Version", About::VersionText(), QRect(95, 39, 154, 13));
    lblRights_ = MakeLabel(Panel1_, "lblRights", About::RightsText(), QRect(95, 58, 154, 13));
    lblEmail_ = MakeLabel(Panel1_, "lblEmail", QString(), QRect(95, 77, 138, 16));
    Copyright_ = MakeLabel(Panel1_, "Copyright", About::CopyrightText(), QRect(0, 104, 249, 21));
    // As designed the comment holds the organisation alone; FormShow makes it
    // two lines.
    Comments_ = MakeLabel(Panel1_, "Comments", About::OrganisationText(), QRect(0, 128, 249, 36));
    Comments_->setWordWrap(true);

    // The OK glyph has colours of its own; night vision draws it in red.
    const QIcon okGlyph = style()->standardIcon(QStyle::SP_DialogOkButton);
    OKButton_ = new QPushButton(
        QIcon(QPixmap::fromImage(platform::NightVision::Instance().Adapted(
            okGlyph.pixmap(style()->pixelMetric(QStyle::PM_ButtonIconSize)).toImage()))),
        QStringLiteral("OK"), this);
    OKButton_->setObjectName(QStringLiteral("OKButton"));
    OKButton_->setGeometry(95, 180, 77, 27);
    OKButton_->setFont(bold);
    OKButton_->setDefault(true);
    OKButton_->setAccessibleName(QStringLiteral("OK"));
    platform::SetHint(OKButton_,
                      QStringLiteral("Close About Box|Close About box and return to Main Menu"));
    OKButton_->setFocus();

    connect(OKButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(ProgramIcon_, &dialogs::DoubleClickLabel::DoubleClicked, this,
            &TAboutBox::ProgramIconDblClick);

    // Centred on the screen (the one of the window that opens it, if any).
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
}

TAboutBox::~TAboutBox() {
    // The picture label outlives this part of the object while the base class
    // destroys it: nothing of its may reach the handler any more.
    disconnect(ProgramIcon_, nullptr, this, nullptr);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Help) {
        platform::ShowHelpTopic(this, platform::kAboutHelpContext);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::FormShow() {
    Comments_->setText(About::OrganisationText() + QLatin1Char('\n') + About::AwardText());
}

void TAboutBox::ProgramIconDblClick() {
    Copyright_->setText(About::WebAddress());
    lblEmail_->setText(QStringLiteral("email: ") + About::ContactEmail());
}
