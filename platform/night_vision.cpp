#include "platform/night_vision.h"

#include <QApplication>
#include <QColor>
#include <QPointer>

namespace platform {

namespace {

// Red of a given strength; night vision has no other hue.
QColor Red(int strength) {
    return QColor(strength, 0, 0);
}

}  // namespace

QPalette NightVisionPalette() {
    // Text at about 80% red reads at 3.6:1 on black: enough at the eyepiece,
    // dim enough to keep the eye adapted. Boxes (Base) are a shade above the
    // black window so that edit boxes and check boxes can be told apart.
    QPalette night;
    const struct {
        QPalette::ColorRole Role;
        int Active;
        int Disabled;
    } roles[] = {
        {QPalette::Window, 0, 0},         {QPalette::WindowText, 204, 90},
        {QPalette::Base, 36, 24},         {QPalette::AlternateBase, 48, 30},
        {QPalette::Text, 204, 90},        {QPalette::PlaceholderText, 110, 70},
        {QPalette::Button, 28, 20},       {QPalette::ButtonText, 204, 90},
        {QPalette::BrightText, 235, 120}, {QPalette::Light, 80, 50},
        {QPalette::Midlight, 56, 40},     {QPalette::Mid, 40, 30},
        {QPalette::Dark, 22, 16},         {QPalette::Shadow, 0, 0},
        {QPalette::Highlight, 96, 40},    {QPalette::HighlightedText, 235, 120},
        {QPalette::Link, 220, 110},       {QPalette::LinkVisited, 160, 90},
        {QPalette::ToolTipBase, 16, 16},  {QPalette::ToolTipText, 204, 90},
    };
    for (const auto& role : roles) {
        night.setColor(QPalette::Active, role.Role, Red(role.Active));
        night.setColor(QPalette::Inactive, role.Role, Red(role.Active));
        night.setColor(QPalette::Disabled, role.Role, Red(role.Disabled));
    }
    return night;
}

QImage NightVisionImage(const QImage& picture) {
    QImage night = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < night.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(night.scanLine(y));
        for (int x = 0; x < night.width(); ++x) {
            line[x] = qRgba(qGray(line[x]) * 4 / 5, 0, 0, qAlpha(line[x]));
        }
    }
    return night;
}

NightVision& NightVision::Instance() {
    // Owned by the application object, like the hint switch.
    static QPointer<NightVision> instance;
    if (instance.isNull()) {
        instance = new NightVision;
    }
    return *instance;
}

NightVision::NightVision() : QObject(QCoreApplication::instance()) {}

void NightVision::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    if (enabled) {
        day_ = QApplication::palette();
        QApplication::setPalette(NightVisionPalette());
    } else {
        QApplication::setPalette(day_);
    }
    enabled_ = enabled;
    emit Changed(enabled_);
}

QImage NightVision::Adapted(const QImage& picture) const {
    return enabled_ ? NightVisionImage(picture) : picture;
}

}  // namespace platform
