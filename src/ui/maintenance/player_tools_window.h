// The reset tools window's bulk commands: the player availability tools,
// partial players and draft tools (one column) and the player photo names
// (the next), over src/maintenance/player_tools.h and team_tools.h.
#pragma once

#include <QWidget>
#include <array>

#include "maintenance/player_tools.h"

class QCheckBox;
class QComboBox;
class QVBoxLayout;

namespace halvar::ui::maintenance {

class PlayerToolsWindow : public QWidget {
 public:
  explicit PlayerToolsWindow(QWidget* parent = nullptr);
  // The photo names' column, where the reset window adds its own group.
  QVBoxLayout* RightColumn() const { return right_; }
  // The activation's unchecking of the availability's "Set All Players Active" and of the combined player.
  void Uncheck();

  void SetDraftTools(bool releaseAll, bool deleteAll);
  // "Execute Draft Tools": asks first.
  bool RunDraftTools();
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
  QCheckBox* release_ = nullptr;
  QCheckBox* deleteTeams_ = nullptr;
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
  QVBoxLayout* right_ = nullptr;
};

}  // namespace halvar::ui::maintenance
