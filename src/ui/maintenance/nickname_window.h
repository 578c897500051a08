// "Edit Player Nicknames": the program folder's nickname table, with the
// commands its label names (import from a league or a text file, export,
// delete all), and the historical team colours import.
#pragma once

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

#include "league/loader/player_nicknames.h"

class QLabel;
class QTableWidget;

namespace halvar::ui::maintenance {

class NicknameWindow : public QDialog {
 public:
  explicit NicknameWindow(QWidget* parent = nullptr);

  // The commands behind the buttons, each with its file or folder chosen;
  // each saves the table whole and shows it again. False when nothing changed.
  bool ImportFromLeague(const std::filesystem::path& leagueFolder);
  bool ImportFromTextFile(const std::filesystem::path& file);
  bool ExportToTextFile(const std::filesystem::path& file);
  bool DeleteAll();

  int RowCount() const;
  QString Status() const;

 private:
  void Show();
  bool Save(const std::vector<league::NicknameRow>& rows, const std::string& done);

  QTableWidget* table_ = nullptr;
  QLabel* status_ = nullptr;
};

void OpenNicknameWindow(QWidget* parent);

// Asks, then imports the program folder's "BBHistoricalColors.txt" into the
// current league and tells what came of it.
void ImportHistoricalColorsCommand();

}  // namespace halvar::ui::maintenance
