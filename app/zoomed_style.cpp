/*
 * Proxy style that scales the check box indicator and its label gap by the factor set with
 * SetFactor, leaving every other metric as the base style gives it.
 */
#include "app/zoomed_style.h"

#include <cmath>

ZoomedStyle::ZoomedStyle() = default;

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int metricAt100 = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing:
            // At factor 1.5 a 13-pixel indicator becomes lround(19.5) = 20 pixels.
            return static_cast<int>(std::lround(metricAt100 * factor_));
        default:
            return metricAt100;
    }
}
