// "Custom Baseball Sound Effects": wave files of the sounds folder put in
// place of the basic hit, hard hit, bunt, catch and cheer sounds.
#pragma once

#include <QDialog>

class QListWidget;
class QTableWidget;

namespace halvar::ui {

class SoundEffectsWindow : public QDialog {
 public:
  explicit SoundEffectsWindow(QWidget* parent = nullptr);
  // Refilled from the setup record, unsaved edits dropped.
  void Fill();
  // A left click on a slot puts the chosen file in it; a right click clears it.
  void ClickSlot(int row, int column, bool right);
  bool Save();
  QTableWidget* Grid() const { return grid_; }
  QListWidget* Files() const { return files_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SplitColumns();
  QTableWidget* grid_ = nullptr;
  QListWidget* files_ = nullptr;
};

void ShowSoundEffectsWindow(QWidget* parent);

}  // namespace halvar::ui
