/*
 * The Details window holds a picture column (the Moon, an orientation box, a feature mark box and
 * a save button) and group boxes of caption/value labels built from kDetailsRows. ShowInstant
 * computes the figures of an instant, formats them into texts_, copies every text into the labels
 * and redraws the picture. A change of orientation or of the marked feature only redraws the
 * picture from the stored figures. The labels sit in captions_ and values_ at each row's index in
 * kDetailsRows, and ShowTexts, CopyText and CopyClick all rely on that pairing.
 */
#include "app/details_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>

#include "app/details/picture_view.h"
#include "app/details/show_details.h"
#include "app/moon_picture_view.h"
#include "app/zoomed_font.h"
#include "datetime/date_time_value.h"
#include "moon_view/view_frame.h"
#include "planner/lunar_features_text.h"
#include "platform/help_viewer.h"
#include "platform/hint_switch.h"

namespace {

using details::DetailsGroup;
using details::DetailsRow;
using details::kDetailsRows;

// The groups in the window's two columns, top to bottom.
constexpr DetailsGroup kLeftColumn[] = {DetailsGroup::Illumination, DetailsGroup::Libration,
                                        DetailsGroup::Position};
constexpr DetailsGroup kRightColumn[] = {DetailsGroup::AtYourPlace, DetailsGroup::NextPhases,
                                         DetailsGroup::Time};

// The caption label's object name: "lColongitude" for "lblColongitude".
QString CaptionName(const DetailsRow& row) {
    // mid(2) drops "lb" and keeps the "l", so "lblColongitude" becomes "lColongitude". A name
    // without the prefix is used unchanged.
    QString name = QString::fromLatin1(row.Name);
    return name.startsWith(QLatin1String("lbl")) ? name.mid(2) : name;
}

QString CaptionOf(const DetailsRow& row, const details::DetailsTexts& texts) {
    // Rows whose caption changes point at a DetailsTexts member; every other row uses its fixed
    // UTF-8 caption.
    return row.CaptionText != nullptr ? texts.*row.CaptionText : QString::fromUtf8(row.Caption);
}

// The names of the built-in feature list, for the mark box's completion.
QStringList FeatureNames() {
    QStringList names;
    // Lists the names in catalogue order; the completer then filters them by prefix, ignoring
    // case.
    for (const planner::LunarFeature& feature : planner::LunarFeatureCatalogue().Features()) {
        names.append(QString::fromStdString(feature.Name));
    }
    return names;
}

}  // namespace

// Qt::Window makes this a top-level window even with a parent. BuildControls must run before
// ShowTexts, which writes into the labels it creates, so the labels start with the DetailsTexts
// defaults.
TDetails::TDetails(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Details"));
    setWindowTitle(QStringLiteral("Selvar: Details"));
    BuildControls();
    ShowTexts();
}

void TDetails::showEvent(QShowEvent* event) {
    if (!sized_) {
        // At the first showing, the layout's own size with the figures in
        // place, which gives the picture its room: a window would otherwise
        // take at most two thirds of the screen's width.
        sized_ = true;
        FitToScreen();
    }
    QWidget::showEvent(event);
}

void TDetails::FitToScreen() {
    // The layout's preferred size is capped at 90% of the screen's available area in each
    // direction.
    QSize size = sizeHint();
    // Without a screen, the preferred size is used uncapped.
    if (const QScreen* screen = this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    }
    resize(size);
}

void TDetails::SetZoom(double factor) {
    // The same font leaves everything alone. Before the first showing only the font is set, and
    // showEvent later sizes the window with it.
    const QFont zoomed = ZoomedApplicationFont(this, factor);
    if (zoomed == font()) {
        return;
    }
    setFont(zoomed);
    if (sized_) {
        FitToScreen();
    }
}

TDetails::~TDetails() = default;

void TDetails::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    // Stretch 1 gives all extra width to the picture column, while the groups keep their preferred
    // width.
    layout->addWidget(BuildPictureColumn(), 1);
    layout->addWidget(BuildGroups(), 0);

    // The standard copy keys anywhere in the window lead to CopyClick.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &TDetails::CopyClick);
}

QWidget* TDetails::BuildGroups() {
    auto* groups = new QWidget(this);
    auto* grid = new QGridLayout(groups);
    grid->setContentsMargins(0, 0, 0, 0);
    // Builds one column. Each group becomes a box in the next grid row of column `at`, filled with
    // that group's rows in kDetailsRows order. The stretch row under the last box keeps the boxes
    // at the top.
    const auto addColumn = [&](const auto& column, int at) {
        int row = 0;
        for (const DetailsGroup group : column) {
            auto* box = new QGroupBox(QString::fromLatin1(details::GroupTitle(group)), groups);
            auto* form = new QFormLayout(box);
            form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
            // `i` is the row's index in kDetailsRows. Every row's group has to appear in one of
            // the two columns so that every captions_ and values_ slot gets a label.
            for (std::size_t i = 0; i < kDetailsRows.size(); ++i) {
                const DetailsRow& line = kDetailsRows[i];
                if (line.Group != group) {
                    continue;
                }
                auto* caption = new QLabel(box);
                caption->setObjectName(CaptionName(line));
                auto* value = new QLabel(box);
                value->setObjectName(QString::fromLatin1(line.Name));
                // Mouse selection is what CopyClick looks for when copying a single figure.
                value->setTextInteractionFlags(Qt::TextSelectableByMouse);
                caption->setBuddy(value);
                const QString accuracy = QString::fromUtf8(line.Accuracy);
                caption->setToolTip(accuracy);
                value->setToolTip(accuracy);
                captions_[i] = caption;
                values_[i] = value;
                if (std::string_view(line.Name) == "lblPlace") {
                    // The place with the way to change it: the default place
                    // is in California, and every figure of the group is for it.
                    auto* place = new QWidget(box);
                    auto* row = new QHBoxLayout(place);
                    row->setContentsMargins(0, 0, 0, 0);
                    row->addWidget(value, 1);
                    // The button only emits ChangePlaceRequested; changing the place and showing
                    // new figures is left to whoever receives the signal.
                    bChangePlace = new QPushButton(QStringLiteral("change\u2026"), place);
                    bChangePlace->setObjectName(QStringLiteral("bChangePlace"));
                    bChangePlace->setAutoDefault(false);
                    platform::SetHint(bChangePlace,
                                      QStringLiteral("Change the place in the settings"));
                    connect(bChangePlace, &QPushButton::clicked, this,
                            &TDetails::ChangePlaceRequested);
                    row->addWidget(bChangePlace, 0);
                    form->addRow(caption, place);
                } else {
                    form->addRow(caption, value);
                }
            }
            grid->addWidget(box, row++, at);
        }
        grid->setRowStretch(row, 1);
    };
    addColumn(kLeftColumn, 0);
    addColumn(kRightColumn, 1);
    return groups;
}

QWidget* TDetails::BuildPictureColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // The picture stays undrawn until UpdatePicture hands it a geometry.
    picture_ = new MoonPictureView(column);
    picture_->setObjectName(QStringLiteral("MoonPicture"));
    picture_->setToolTip(QStringLiteral(
        "The Moon at the chosen moment as seen from your place: lit from the Sun's "
        "colongitude and latitude on the Moon, turned by the libration and the axis."));
    layout->addWidget(picture_, 1);

    auto* form = new QFormLayout();
    cbOrientation = new QComboBox(column);
    cbOrientation->setObjectName(QStringLiteral("cbOrientation"));
    // Each item's data is the command-line name, which UpdatePicture maps back through
    // OrientationNamed.
    for (const details::OrientationChoice& choice : details::kOrientations) {
        cbOrientation->addItem(QString::fromLatin1(choice.Caption),
                               QString::fromLatin1(choice.Name));
    }
    platform::SetHint(cbOrientation, QStringLiteral("How your instrument shows the Moon"));
    // A change before the first instant does nothing, because UpdatePicture returns while figures_
    // is empty.
    connect(cbOrientation, &QComboBox::currentIndexChanged, this, &TDetails::UpdatePicture);
    auto* view = new QLabel(QStringLiteral("&View:"), column);
    view->setBuddy(cbOrientation);
    form->addRow(view, cbOrientation);

    ecFeature = new QLineEdit(column);
    ecFeature->setObjectName(QStringLiteral("ecFeature"));
    ecFeature->setClearButtonEnabled(true);
    ecFeature->setPlaceholderText(QStringLiteral("a crater, mare or mountain"));
    platform::SetHint(ecFeature, QStringLiteral("Ring and name a feature in the picture"));
    auto* completer = new QCompleter(FeatureNames(), ecFeature);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    completer->setMaxVisibleItems(12);
    ecFeature->setCompleter(completer);
    // Finishing the edit and picking a completion both lead to ecFeatureChange.
    connect(ecFeature, &QLineEdit::editingFinished, this, &TDetails::ecFeatureChange);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            &TDetails::ecFeatureChange);
    auto* mark = new QLabel(QStringLiteral("&Mark:"), column);
    mark->setBuddy(ecFeature);
    form->addRow(mark, ecFeature);
    layout->addLayout(form);

    // The note stays hidden until a lookup fails or the marked feature is on the far side.
    lblMarkNote = new QLabel(column);
    lblMarkNote->setObjectName(QStringLiteral("lblMarkNote"));
    lblMarkNote->setWordWrap(true);
    lblMarkNote->hide();
    layout->addWidget(lblMarkNote);

    bSavePicture = new QPushButton(QStringLiteral("Save picture\u2026"), column);
    bSavePicture->setObjectName(QStringLiteral("bSavePicture"));
    bSavePicture->setAutoDefault(false);
    platform::SetHint(bSavePicture, QStringLiteral("Save the picture as a PNG file"));
    connect(bSavePicture, &QPushButton::clicked, this, &TDetails::SavePictureClick);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(bSavePicture);
    layout->addLayout(buttons);
    return column;
}

void TDetails::ShowInstant(const display::CycleInstant& instant,
                           const display::DisplayContext& context) {
    // The figures are kept so that later orientation and mark changes can redraw without
    // recomputing.
    figures_ = details::DetailsFiguresAt(instant, context);
    details::ShowDetails(*figures_, context, texts_);
    ShowTexts();
    UpdatePicture();
}

void TDetails::ShowTexts() {
    for (std::size_t i = 0; i < kDetailsRows.size(); ++i) {
        const DetailsRow& row = kDetailsRows[i];
        // A row's text is read through its member pointer, so the labels show exactly what
        // ShowDetails wrote.
        captions_[i]->setText(CaptionOf(row, texts_));
        values_[i]->setText(texts_.*row.Text);
    }
}

void TDetails::UpdatePicture() {
    if (!figures_) {
        return;
    }
    // An item whose name is not found falls back to north up.
    const auto orientation = details::OrientationNamed(cbOrientation->currentData().toString())
                                 .value_or(moon_view::Orientation::NorthUp);
    const moon_view::ViewGeometry geometry = details::PictureGeometry(*figures_, orientation);
    moon_view::RenderOptions options;
    options.Marker = marker_;
    picture_->SetView(geometry, options);

    if (marker_) {
        // Whether the feature faces us does not depend on the picture's size.
        const moon_view::ViewFrame frame(geometry, QSize(100, 100));
        const bool visible = frame.ToPicture(marker_->Position).Visible;
        // The note is updated only while a feature is marked. MarkFeature hides it before each new
        // lookup.
        lblMarkNote->setText(
            visible ? QString() : marker_->Name + QStringLiteral(" lies on the far side now."));
        lblMarkNote->setVisible(!visible);
    }
}

bool TDetails::MarkFeature(const QString& name) {
    // The mark and the note are cleared first, so an empty or blank name simply removes the mark
    // and redraws.
    lblMarkNote->hide();
    marker_.reset();
    if (!name.trimmed().isEmpty()) {
        const planner::FeatureLookup lookup =
            planner::LunarFeatureCatalogue().Find(name.toStdString());
        // When the lookup fails, the catalogue's message is shown, the picture is redrawn without
        // a mark, and false tells the caller nothing was marked.
        if (lookup.Feature == nullptr) {
            lblMarkNote->setText(QString::fromStdString(lookup.Message));
            lblMarkNote->show();
            UpdatePicture();
            return false;
        }
        // The marker takes the catalogue's spelling of the name and its longitude and latitude.
        marker_ =
            moon_view::FeatureMarker{QString::fromStdString(lookup.Feature->Name),
                                     {lookup.Feature->LongitudeDeg, lookup.Feature->LatitudeDeg}};
    }
    UpdatePicture();
    return true;
}

void TDetails::ecFeatureChange() {
    const QString typed = ecFeature->text();
    // Rewrites the box only when a feature was found under a different spelling; setText does not
    // emit editingFinished, so this does not start another lookup.
    if (MarkFeature(typed) && marker_ && marker_->Name != typed) {
        // The name as the list writes it, once it was found.
        ecFeature->setText(marker_->Name);
    }
}

QImage TDetails::Picture() const {
    return picture_->Picture();
}

QString TDetails::CopyText() const {
    QString text;
    // Groups follow the left column and then the right. Each group gives a title line and then one
    // "caption value" line per row, with a blank line before every group after the first.
    for (const DetailsGroup group :
         {DetailsGroup::Illumination, DetailsGroup::Libration, DetailsGroup::Position,
          DetailsGroup::AtYourPlace, DetailsGroup::NextPhases, DetailsGroup::Time}) {
        if (!text.isEmpty()) {
            text += QLatin1Char('\n');
        }
        text += QString::fromLatin1(details::GroupTitle(group)) + QLatin1Char('\n');
        for (const DetailsRow& row : kDetailsRows) {
            if (row.Group == group) {
                text += CaptionOf(row, texts_) + QLatin1Char(' ') + texts_.*row.Text +
                        QLatin1Char('\n');
            }
        }
    }
    return text;
}

void TDetails::CopyClick() {
    // A selection in a figure copies itself; otherwise every figure is copied.
    for (const QLabel* value : values_) {
        if (value->hasFocus() && value->hasSelectedText()) {
            QApplication::clipboard()->setText(value->selectedText());
            return;
        }
    }
    QApplication::clipboard()->setText(CopyText());
}

QString TDetails::SavePictureTo(const QString& file) const {
    const QImage picture = Picture();
    // Without a picture, nothing is written and the message is returned.
    if (picture.isNull()) {
        return QStringLiteral("There is no picture yet.");
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit()) {
        return QStringLiteral("The picture could not be written to %1: %2")
            .arg(file, out.errorString());
    }
    // An empty text means the picture was saved.
    return {};
}

void TDetails::SavePictureClick() {
    // Without figures the suggested name is "moon.png"; with figures it is
    // "moon-YYYY-MM-DD-HHMMUT.png", built from the instant in UT.
    QString name = QStringLiteral("moon.png");
    if (figures_) {
        const datetime::DecodedDateTime ut = datetime::DecodeDateTime(figures_->Universal);
        name = QStringLiteral("moon-%1-%2-%3-%4%5UT.png")
                   .arg(ut.Year, 4, 10, QLatin1Char('0'))
                   .arg(ut.Month, 2, 10, QLatin1Char('0'))
                   .arg(ut.DayOfMonth, 2, 10, QLatin1Char('0'))
                   .arg(ut.Hour, 2, 10, QLatin1Char('0'))
                   .arg(ut.Minute, 2, 10, QLatin1Char('0'));
    }
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save picture"), name,
                                                      QStringLiteral("PNG pictures (*.png)"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) {
        return;
    }
    const QString error = SavePictureTo(file);
    if (!error.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), error);
    }
}

void TDetails::keyPressEvent(QKeyEvent* event) {
    // F1 or Help opens this window's help topic and Escape closes the window; every other key goes
    // on to QWidget.
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Help) {
        platform::ShowHelpTopic(this, platform::kDetailsHelpContext);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
