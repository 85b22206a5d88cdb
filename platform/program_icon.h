// The program's own icon, the Moon, drawn from the SVG in the resources.
#pragma once

#include <QIcon>

namespace platform {

// The icon at the sizes window frames, task bars and docks ask for (16 to
// 256 pixels), each drawn from the SVG for its size.
QIcon ProgramIcon();

}  // namespace platform
