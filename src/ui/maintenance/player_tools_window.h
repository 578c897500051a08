// The reset tools' bulk player commands in one window: availability, default
// photo names and partial players, over src/maintenance/player_tools.h.
#pragma once

#include <QDialog>
#include <array>

#include "maintenance/player_tools.h"

class QCheckBox;
class QComboBox;

namespace halvar::ui::maintenance {

class PlayerToolsWindow : public QDialog {
 public:
  explicit PlayerToolsWindow(QWidget* parent = nullptr);

  void SetAvailability(const halvar::maintenance::AvailabilityOptions& options);
  // "Execute Availability Tools": asks first.
  bool RunAvailability();
  // Format boxes ticked: 0 FirstLast, 1 LastFirst, 2 First,Last, 3 Last,First.
  void TickFormat(int format, bool on = true);
  void SetAdditions(bool yearPrefix, bool yearSuffix, bool teamPrefix, const QString& extension);
  // "Default Photo Names": refuses none or several formats, then asks with a sample.
  bool AssignPhotoNames();
  void SetPlaceWithClub(bool on);
  bool DeletePartialPlayers();

 private:
  QCheckBox* active_ = nullptr;
  QCheckBox* allYear_ = nullptr;
  QCheckBox* inactive_ = nullptr;
  QCheckBox* lineups_ = nullptr;
  std::array<QCheckBox*, 4> formats_{};
  QCheckBox* yearPrefix_ = nullptr;
  QCheckBox* yearSuffix_ = nullptr;
  QCheckBox* teamPrefix_ = nullptr;
  QComboBox* extension_ = nullptr;
  QCheckBox* placeWithClub_ = nullptr;
};

void OpenPlayerToolsWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
