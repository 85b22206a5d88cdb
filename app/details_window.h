// The Details window: every precise figure of the main window's instant in
// groups, and a large picture of the Moon as seen from the place, with its
// orientation, a feature marker and "Save picture…". Not modal; the main
// window hands it each instant it recalculates.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "app/details/details_figures.h"
#include "app/details/details_rows.h"
#include "app/details/details_texts.h"
#include "app/display/cycle_instant.h"
#include "app/display/display_context.h"
#include "moon_view/render_options.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class MoonPictureView;

class TDetails : public QWidget {
    Q_OBJECT
  public:
    explicit TDetails(QWidget* parent = nullptr);
    ~TDetails() override;

    // Computes every figure and the picture for a cycle's instant.
    void ShowInstant(const display::CycleInstant& instant, const display::DisplayContext& context);

    const details::DetailsTexts& Texts() const { return texts_; }
    // The figures of the last instant, if one was shown.
    const std::optional<details::DetailsFigures>& Figures() const { return figures_; }

    // Every figure as "Caption: value" lines under its group's title, as the
    // copy command puts them on the clipboard.
    QString CopyText() const;

    // The picture as the window shows it.
    QImage Picture() const;
    // Marks a feature of the built-in list by name ("" for none), as typing
    // it into the mark box does; false when no feature has that name.
    bool MarkFeature(const QString& name);
    // Writes it as a PNG file; empty, or a one-line message of what failed.
    QString SavePictureTo(const QString& file) const;

    // The main window's zoom (1 to 3): the fonts grow by it and the layout
    // with them; an open window takes the room its figures then need.
    void SetZoom(double factor);

  signals:
    // "change…" beside the place: the main window opens its settings.
    void ChangePlaceRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    QWidget* BuildGroups();
    QWidget* BuildPictureColumn();
    void ShowTexts();
    void UpdatePicture();
    // The layout's own size, at most nine tenths of the screen.
    void FitToScreen();
    void CopyClick();
    void SavePictureClick();
    // Looks up the feature typed in the mark box and marks it, or says why not.
    void ecFeatureChange();

    details::DetailsTexts texts_;
    std::optional<details::DetailsFigures> figures_;
    // The caption and value labels of each row of details::kDetailsRows.
    std::array<QLabel*, details::kDetailsRows.size()> captions_{};
    std::array<QLabel*, details::kDetailsRows.size()> values_{};

    MoonPictureView* picture_ = nullptr;
    QComboBox* cbOrientation = nullptr;
    QLineEdit* ecFeature = nullptr;
    QLabel* lblMarkNote = nullptr;  // why the feature is not marked
    std::optional<moon_view::FeatureMarker> marker_;
    QPushButton* bSavePicture = nullptr;
    QPushButton* bChangePlace = nullptr;
    bool sized_ = false;  // given its first size
};
