// The program's help: short HTML pages in the program's resources, shown in a
// help window.
#pragma once

class QWidget;

namespace platform {

// The help contexts of the topics that a window opens with F1.
inline constexpr int kAboutHelpContext = 10;
// The help context of the Details window's topic.
inline constexpr int kDetailsHelpContext = 20;
// The help context of the settings dialog's topic.
inline constexpr int kSettingsHelpContext = 30;
// The help context of the Planner window's topic.
inline constexpr int kPlannerHelpContext = 40;

// Opens the help window at its table of contents. The window is a child
// window of `parent`'s window (one per owner, reused), or a window of its own
// when `parent` is null.
void ShowHelpContents(QWidget* parent);

// Opens the help window at the topic of a help context; an unknown context
// opens the contents.
void ShowHelpTopic(QWidget* parent, int helpContext);

}  // namespace platform
