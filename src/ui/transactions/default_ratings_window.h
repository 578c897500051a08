// The "Generate Default Ratings" window: the ratings to derive again, ticked
// in two columns, for every player of the league's player file.
#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;

namespace halvar::ui::transactions {

class DefaultRatingsWindow : public QDialog {
 public:
  explicit DefaultRatingsWindow(QWidget* parent);
  // The box captioned `caption`; null for a caption the window lacks.
  QCheckBox* Box(const char* caption) const;
  // "&Generate Ratings": after the warning the whole file is rated and written back.
  bool Generate();

 private:
  std::vector<QCheckBox*> boxes_;
};

// Organize > "Generate Default" > "Player Ratings": the window modally; true when the file was written.
bool OpenDefaultRatingsWindow(QWidget* parent);

}  // namespace halvar::ui::transactions
