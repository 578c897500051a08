// "Play By Play Descriptions": the phrase editor's window over
// src/maintenance/phrase_editor.h.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

#include "maintenance/phrase_editor.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvar::ui::maintenance {

class PhraseWindow : public QDialog {
 public:
  explicit PhraseWindow(QWidget* parent = nullptr);

  void Activate();
  void ChooseGroup(int group);
  QStringList Groups() const;
  QString Frame() const;
  QString Box(int n) const;
  void Type(int n, const QString& text);
  QStringList Search(const QString& text);
  QStringList Files() const;
  QString SelectedFile() const;
  bool Save();
  void Cancel();
  void ShowSaveAs();
  bool SaveAsShown() const;
  // The frame's "Save": asks before a file is replaced.
  bool SaveAs(const QString& name);
  bool Delete();
  // A double-click on a file: the phrases written, then the question.
  bool ChangeFile(const QString& name);

 private:
  void Show();
  void FillFiles();
  void FillGroups();

  halvar::maintenance::PhraseEditor editor_;
  QListWidget* groups_ = nullptr;
  QGroupBox* frame_ = nullptr;
  std::array<QLineEdit*, 11> boxes_{};
  QLineEdit* search_ = nullptr;
  QListWidget* results_ = nullptr;
  QListWidget* files_ = nullptr;
  QLabel* location_ = nullptr;
  QGroupBox* saveAs_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLineEdit* saveAsText_ = nullptr;
  bool showing_ = false;
  bool listing_ = false;  // the group list is being filled or moved by the window itself
};

void OpenPhraseWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
