// The developer's forced-results panel: reached only through the game
// window's hidden access keys, and only where the developer folder exists.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace halvar::ui {

class ForcedResultsPanel : public QGroupBox {
 public:
  explicit ForcedResultsPanel(QWidget* parent = nullptr);

  // Alt+L: shows the panel where the developer folder exists; nothing else.
  bool OpenIfDeveloper();
  // The boxes as typed, handed to the result finder.
  void ApplyBoxes();
  // The result code as the finder wrote it back (trimmed, upper case).
  void ShowWrittenBack();

  QLineEdit* ResultText() const { return result_; }
  QPushButton* ThreeOutsCommand() const { return threeOuts_; }
  QPushButton* RunnersCommand() const { return runners_; }
  const QString& LastRunnersReport() const { return report_; }

 private:
  QLineEdit* result_;
  QLineEdit* fielder_;
  QLineEdit* location_;
  QLineEdit* flyGround_;
  QCheckBox* throwingError_;
  QCheckBox* hideBeforePlay_;
  QPushButton* threeOuts_;
  QPushButton* runners_;
  QPushButton* close_;
  QString report_;
};

}  // namespace halvar::ui
