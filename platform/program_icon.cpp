#include "platform/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The icon is compiled into this static library; the linker keeps it only
// when something names its initialiser, which must be done outside any
// namespace.
static void InitIconResources() {
    Q_INIT_RESOURCE(program_icon);
}

namespace platform {

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon ProgramIcon() {
    InitIconResources();
    QSvgRenderer renderer(QStringLiteral(":/selvar/icons/selvar.svg"));
    QIcon icon;
    if (!renderer.isValid()) {
        return icon;
    }
    for (const int size : kIconSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace platform
