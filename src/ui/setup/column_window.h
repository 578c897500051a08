// "Batter/Pitcher Display": the game screen panels' thirteen statistic
// columns of each row, chosen one column at a time. A choice is stored in
// the program setup the moment it is made; the setup file gets it when the
// preferences are saved, and the game screen shows it at its next paint.
#pragma once

#include <QDialog>

#include <array>

#include "season/setup/panel_columns.h"

class QComboBox;
class QPushButton;

namespace halvar::ui {

class ColumnWindow : public QDialog {
 public:
  explicit ColumnWindow(QWidget* parent = nullptr);

  // A click on column 1..13 of a row: its list opens just under it.
  void ClickColumn(season::PanelRow row, int column);
  // A name chosen from the row's open list.
  void Choose(season::PanelRow row, const QString& text);

  QPushButton* ColumnLabel(season::PanelRow row, int column) const;
  QComboBox* List(season::PanelRow row) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  static std::size_t R(season::PanelRow row) { return row == season::PanelRow::Batter ? 0 : 1; }
  std::array<std::array<QPushButton*, season::kPanelColumns + 1>, 2> labels_{};
  std::array<QComboBox*, 2> lists_{};
  std::array<int, 2> column_{};  // the column each list writes to
};

// Opens the window modally over `parent`.
void OpenColumnWindow(QWidget* parent);

}  // namespace halvar::ui
