// The size a window opens at: what it asks for, where the screen it opens on
// holds it (less a title bar and a task bar), else within that screen; an
// offscreen picture within the smallest screen the program is laid out for
// (1366 x 768).
#pragma once

#include <QSize>

#include <filesystem>

class QComboBox;
class QWidget;

namespace halvar::ui {

inline constexpr QSize kSmallestScreen{1366, 768};
// The room a window's own area has on that screen: its frame, title bar and
// the desktop's task bar take the rest.
inline constexpr QSize kWindowRoom{1346, 690};

// The room a window's own area has on the screen the program runs on (the
// smallest screen's for an offscreen picture).
QSize WindowRoom();
// The free area of the screen `window` stands on less its frame and title
// bar (the allowance the smallest screen's room leaves); on the offscreen
// platform, with no desk or frames, the screen's free area itself.
QSize FreeRoom(const QWidget* window);
// `wanted`, no wider or taller than the room.
QSize FittedSize(QSize wanted);
// Moves `window` so that its frame stands inside its screen's free area, its
// top left kept in view where it is larger.
void KeepOnScreen(QWidget* window);
// Resizes `window` to the fitted size of `wanted`.
void OpenFitted(QWidget* window, QSize wanted);
// `design` within the room a window's own area has on a screen whose free
// area is `screen` (its frame and title bar less): the design size itself
// where that screen holds it.
QSize DesignSizeWithin(QSize screen, QSize design);
// Resizes `window` to its design size, kept within the screen it opens on
// (an offscreen picture within the smallest screen's room).
void OpenAtDesignSize(QWidget* window, QSize design);
// The window's background tiled with the picture in `file`; a missing or
// unreadable picture leaves the background it has, and nothing is said.
void SetBackgroundPicture(QWidget& window, const std::filesystem::path& file);
// The program's own background picture (a woven linen drawn in code, the same
// bytes every time), written to `file` when there is no readable picture
// there; false when it could not be written.
bool MakeTexturePicture(const std::filesystem::path& file);
// The width a drop-down list needs to show the text it stands on whole (its
// prompt where nothing is chosen), in its own face.
int ChooserTextWidth(const QComboBox* list);
// A widget over such a background (a menu bar) painted in the desktop's own colours.
void KeepDesktopColours(QWidget& widget);

}  // namespace halvar::ui
