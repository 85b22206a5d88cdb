// The program's help: short HTML pages in the program's resources, shown in a
// help window.
#pragma once

class QWidget;

namespace platform {

// The help context of the About box's topic.
inline constexpr int kAboutHelpContext = 10;

// Opens the help window at its table of contents.
void ShowHelpContents(QWidget* parent);

// Opens the help window at the topic of a help context.
void ShowHelpTopic(QWidget* parent, int helpContext);

}  // namespace platform
