// The "Default Manager" window over the default-manager logic: the categories
// to generate, the strategy, roster and pitcher lists, and the run for one
// club (the roster window's, scope "ONE") or every active club ("ALL").
#pragma once

#include <QDialog>

#include <array>
#include <string_view>

#include "rosters/transactions/club_commit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace halvar::ui::transactions {

class DefaultManagerWindow : public QDialog {
 public:
  // `club`: the roster window's club and its slot (scope "ONE"; unread for "ALL").
  DefaultManagerWindow(QWidget* parent, std::string_view scope, rosters::LoadedClub club = {});
  // "Generate ...": after the warning, the ticked categories are run; with
  // scope "ONE" the club stays changed in its slot for its window to save.
  bool Generate();
  QCheckBox* Category(int k) const { return categories_[static_cast<std::size_t>(k)]; }
  QPushButton* GenerateButton() const { return generate_; }

 private:
  std::array<QCheckBox*, 12> categories_{};
  std::array<QComboBox*, 21> offense_{};
  std::array<QComboBox*, 6> rosterPrefs_{};
  std::array<QComboBox*, 5> pitcherLists_{};
  rosters::LoadedClub club_;
  QLabel* applies_ = nullptr;
  QPushButton* generate_ = nullptr;
};

// Opens the window modally; true when a club was changed.
bool OpenDefaultManagerWindow(QWidget* parent, std::string_view scope, rosters::LoadedClub club);

}  // namespace halvar::ui::transactions
