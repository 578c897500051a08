// The game screen's "Park Layout" commands over the headless command.
#include "ui/gamescreen/park_layout_command.h"

#include <QApplication>

#include "season/setup/ballpark_info.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/maintenance/open_rules.h"

namespace halvar::ui {

bool EditGameParkLayout(QWidget* parent, bool screenStaysBusy, const std::function<void()>& opening) {
  // The editor is modal, but both menus stay reachable from a pop-up.
  static bool editorShown = false;
  if (editorShown) return false;
  const season::ParkLayoutEdit edit = season::StartParkLayoutEdit(screenStaysBusy);
  if (!edit.open) {
    QApplication::beep();
    return false;
  }
  if (opening) opening();
  editorShown = true;
  maintenance::OpenParkLayoutWindow(parent, {}, DrawnPictureMarkers);
  editorShown = false;
  season::FinishParkLayoutEdit();
  return true;
}

}  // namespace halvar::ui
