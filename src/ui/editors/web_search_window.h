// Utilities > "Web Photo Search Address": the web image search service the
// player windows' "Internet Search" opens, shown and changed by the person.
#pragma once

#include <QDialog>

class QLineEdit;

namespace halvar::ui::editors {

class WebSearchWindow : public QDialog {
 public:
  explicit WebSearchWindow(QWidget* parent = nullptr);
  // "&Save": an http or https address is kept; anything else is refused
  // with a message and the setting stays as it was.
  bool SaveAddress();

 private:
  QLineEdit* address_;
};

void OpenWebSearchWindow(QWidget* parent);

}  // namespace halvar::ui::editors
