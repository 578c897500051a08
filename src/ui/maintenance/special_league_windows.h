// "Create All-Star Teams" and "Model League": the two windows that build a
// new league folder and make it the current league, thin over
// maintenance/all_star_teams and maintenance/model_league.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;

namespace halvar::ui {
class DriveFolderLists;
}

namespace halvar::ui::maintenance {

class AllStarWindow : public QDialog {
 public:
  explicit AllStarWindow(QWidget* parent = nullptr);
  // The proposed folder and the current one, as each showing fills them.
  void Activate();
  QLineEdit* TargetText() const { return target_; }
  // "Create All-Star Teams": true when the new league is the current one.
  bool CreateCommand();

 private:
  QLabel* current_;
  QLineEdit* target_;
};

class ModelLeagueWindow : public QDialog {
 public:
  enum Field { kOld = 0, kSource = 1, kNew = 2 };
  explicit ModelLeagueWindow(QWidget* parent = nullptr);
  void Activate();
  QLineEdit* Text(Field f) const { return texts_[static_cast<std::size_t>(f)]; }
  QListWidget* Folders(Field f) const;
  // "Begin Model": true when the new league is the current one.
  bool BeginModelCommand();

 private:
  std::array<QLineEdit*, 3> texts_{};
  std::array<DriveFolderLists*, 3> lists_{};
  bool filling_ = false;
};

void OpenAllStarWindow(QWidget* parent);
void OpenModelLeagueWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
