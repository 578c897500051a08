// "Move Teams": the league's 80 places; a club dragged onto a free place
// moves there, after a backup, in one commit.
#pragma once

#include <QDialog>

class QListWidget;

namespace halvar::ui::maintenance {

class TeamMoveWindow : public QDialog {
 public:
  explicit TeamMoveWindow(QWidget* parent = nullptr);

  // Refills the list from the team table.
  void BuildTeamList();
  // The press on place `place` and the release on `place`, as a drag makes
  // them; the release moves the club pressed. True when a club moved.
  void Press(int place);
  bool Release(int place);
  QString Entry(int place) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_ = nullptr;
  int source_ = 0;
};

void OpenTeamMoveWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
