// "Edit Player Nicknames": an information window, its one label naming what a
// nickname editor would offer; it reads and writes no nickname. And the
// historical team colours import.
#pragma once

#include <QDialog>

namespace halvar::ui::maintenance {

class NicknameWindow : public QDialog {
 public:
  explicit NicknameWindow(QWidget* parent = nullptr);
};

void OpenNicknameWindow(QWidget* parent);

// Asks, then imports the program folder's "BBHistoricalColors.txt" into the
// current league and tells what came of it.
void ImportHistoricalColorsCommand();

}  // namespace halvar::ui::maintenance
