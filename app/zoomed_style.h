// The style of the main window's check box at a zoom: its box grows with the
// font, where the style would keep it at its size for 100%.
#pragma once

#include <QProxyStyle>

class ZoomedStyle : public QProxyStyle {
  public:
    // Over the application's style.
    ZoomedStyle();

    void SetFactor(double factor) { factor_ = factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

  private:
    double factor_ = 1.0;
};
