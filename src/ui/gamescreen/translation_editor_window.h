// "Narrator Translation Editor": the user teaches the narrator how to say a
// word, listens to it and saves it into the pronunciation table.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace halvar::ui {

class TranslationEditorWindow : public QDialog {
 public:
  explicit TranslationEditorWindow(QWidget* parent = nullptr);
  // Each opening starts with empty boxes and the buttons off.
  void Reset();
  QLineEdit* NameBox() const { return name_; }
  QLineEdit* TranslationBox() const { return translation_; }
  QPushButton* SaveButton() const { return save_; }
  QLabel* SavedLabel() const { return saved_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void NameChanged();
  void TranslationChanged();
  void Save();
  QLineEdit* name_ = nullptr;
  QLineEdit* translation_ = nullptr;
  QPushButton* testCurrent_ = nullptr;
  QPushButton* testTranslation_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* saved_ = nullptr;
};

// Opens the editor modally; the game screen then reloads the table.
void ShowTranslationEditor(QWidget* parent, bool reloadAfter);

}  // namespace halvar::ui
