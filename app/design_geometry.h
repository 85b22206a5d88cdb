// The main window's controls stand at fixed places in pixels of the design.
// The zoom scales those places, the sizes and the font together; this keeps
// the designed geometry so that every zoom starts from it, never from the
// last one, and no rounding piles up.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class DesignGeometry {
  public:
    // Remembers a control's geometry as it stands now as its design.
    void Remember(QWidget* control);

    // Puts every remembered control at its design geometry times `factor`.
    // Edges are scaled rather than sizes, so that neighbours that touched in
    // the design still touch.
    void Apply(double factor) const;

  private:
    struct Place {
        QPointer<QWidget> Control;
        QRect Design;
    };
    std::vector<Place> places_;
};

// A design rectangle times `factor`, its edges rounded to whole pixels.
QRect ScaledRect(const QRect& design, double factor);

// A design length times `factor`, rounded.
int Scaled(int design, double factor);
