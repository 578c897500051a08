// The one way other windows open the league rules window and the ballpark editors.
#pragma once

#include <functional>

#include "maintenance/park_layout_editor.h"

class QWidget;

namespace halvar::ui::maintenance {

// Opens "Rules Menu" modally over `parent` and returns when the user saves or
// cancels; `tab` (0 "Quick Setup" to 6 "Info") opens it on that tab, -1 on
// the tab last saved.
void OpenRulesWindow(QWidget* parent, int tab = -1);

// Opens "Edit Ballparks" modally on park `park` (1 to 1000; another number:
// the park and season shown when it was last left by Save or Cancel, at
// first the first park of the list). `drawDefault`, when given, is run first
// so the default picture the parks name is there to be shown.
void OpenParksWindow(QWidget* parent, int park = 0, const std::function<void()>& drawDefault = {});
// Opens the field layout editor (the game's own picture while a game is in
// progress). `drawPictures`, when given, is run first when the ballparks
// folder holds no picture to lay out (before any game drew one); `drawn`
// places the markers of a picture the program drew on its drawing.
void OpenParkLayoutWindow(QWidget* parent, const std::function<void()>& drawPictures = {},
                          halvar::maintenance::DrawnPictureLayout drawn = {});
// Opens "Import Park Layouts".
void OpenParkImportWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
