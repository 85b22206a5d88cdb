// What a test reads from a picture shown in night vision: how many pixels
// are lit in red, and how many carry any green or blue.
#pragma once

#include <QImage>

struct PictureHues {
    int Lit = 0;       // red above 60
    int OtherHue = 0;  // any green or blue
};

inline PictureHues HuesOf(const QImage& picture) {
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    PictureHues hues;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            hues.Lit += qRed(pixel) > 60;
            hues.OtherHue += qGreen(pixel) != 0 || qBlue(pixel) != 0;
        }
    }
    return hues;
}
