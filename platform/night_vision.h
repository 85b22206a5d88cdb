// Night vision: the whole program in dim red on black, so that a look at the
// screen at the eyepiece does not spoil the eye's adaptation to the dark.
// One program-wide switch. It sets the application's palette, so every
// window and dialog, open or opened later, follows it; a picture with colours
// of its own (the Moon) goes through Adapted(). The colours are all in
// NightVisionPalette().
#pragma once

#include <QImage>
#include <QObject>
#include <QPalette>

namespace platform {

// Dim red text and lines on black, for every colour group.
QPalette NightVisionPalette();

// A picture's brightness in night vision's red, on black.
QImage NightVisionImage(const QImage& picture);

class NightVision : public QObject {
    Q_OBJECT
  public:
    // Owned by the application object, which must exist; off at first.
    static NightVision& Instance();

    bool Enabled() const { return enabled_; }
    // Switching on keeps the application's palette of the moment and sets the
    // night palette; switching off puts the kept palette back.
    void SetEnabled(bool enabled);

    // The picture as night vision shows it when on; unchanged when off.
    QImage Adapted(const QImage& picture) const;

  signals:
    void Changed(bool enabled);

  private:
    NightVision();
    bool enabled_ = false;
    QPalette day_;
};

}  // namespace platform
