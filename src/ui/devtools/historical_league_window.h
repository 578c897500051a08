// The historical league's import window: a button per command of its frame
// in the tool table, and Exit. While it is shown the fielding range ratings
// count its league's short seasons as the import does.
#pragma once

#include <QDialog>

#include <map>
#include <string>

class QPushButton;

namespace halvar::ui::devtools {

class HistoricalLeagueWindow : public QDialog {
 public:
  explicit HistoricalLeagueWindow(QWidget* parent = nullptr);
  QPushButton* Button(const std::string& name) const;
  int RunTool(const std::string& name);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  std::map<std::string, QPushButton*> buttons_;
};

}  // namespace halvar::ui::devtools
