// The narrator's pronunciation editor.
#include "ui/gamescreen/translation_editor_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/sound/narrator.h"
#include "game/sound/translation_editor.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "ui/platform/kept_window.h"

namespace halvar::ui {
namespace {

namespace snd = game::sound;
std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

void SpeakNow(std::string text) { snd::SpeakText(text, snd::SpeakFlags::Queue); }

}  // namespace

TranslationEditorWindow::TranslationEditorWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Narrator Translation Editor");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Player, Team or Word to Translate"), 0, 0);
  // The boxes and buttons are made without a parent; adding them to the dialog's layout makes the
  // dialog their owner.
  name_ = new QLineEdit;
  grid->addWidget(name_, 1, 0, 1, 2);
  grid->addWidget(new QLabel("Translation"), 2, 0);
  translation_ = new QLineEdit;
  grid->addWidget(translation_, 3, 0, 1, 2);
  grid->addWidget(new QLabel("Note: Text Is Not Case Sensitive."), 4, 0, 1, 2);
  testCurrent_ = new QPushButton("Test Current Pronunciation");
  testTranslation_ = new QPushButton("Test Translation");
  save_ = new QPushButton("Save");
  auto* exit = new QPushButton("Exit");
  grid->addWidget(testCurrent_, 5, 0);
  grid->addWidget(testTranslation_, 5, 1);
  grid->addWidget(save_, 6, 0);
  grid->addWidget(exit, 6, 1);
  saved_ = new QLabel;
  grid->addWidget(saved_, 7, 0, 1, 2);
  // textChanged also fires when the code sets the text, so a typed name runs NameChanged, whose
  // setText can run TranslationChanged before it returns.
  connect(name_, &QLineEdit::textChanged, this, [this] { NameChanged(); });
  connect(translation_, &QLineEdit::textChanged, this, [this] { TranslationChanged(); });
  connect(testCurrent_, &QPushButton::clicked, this, [this] {
    // The button can still be enabled after the name is erased, because NameChanged only ever
    // turns it on, so the text is checked again here.
    if (platform::Trim(Text(name_)).empty()) return QApplication::beep();
    SpeakNow(snd::PronunciationToTest(snd::Pronunciations(), Text(name_)));
  });
  connect(testTranslation_, &QPushButton::clicked, this, [this] {
    if (platform::Trim(Text(translation_)).empty()) return QApplication::beep();
    SpeakNow(Text(translation_));
  });
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  Reset();
}

// Clearing a filled box runs its change handler, which may enable buttons, so the buttons are
// turned off after the boxes are cleared.
void TranslationEditorWindow::Reset() {
  name_->clear();
  translation_->clear();
  saved_->clear();
  testCurrent_->setEnabled(false);
  testTranslation_->setEnabled(false);
  save_->setEnabled(false);
}

void TranslationEditorWindow::showEvent(QShowEvent* event) {
  // The window is kept between openings, so the last session's text is wiped before it is seen
  // again.
  Reset();
  QDialog::showEvent(event);
}

void TranslationEditorWindow::NameChanged() {
  // The name box already holds the new text here, so a non-blank pronunciation that changes the
  // translation box also enables Save through TranslationChanged.
  translation_->setText(QString::fromStdString(snd::CurrentPronunciation(snd::Pronunciations(), Text(name_))));
  if (!platform::Trim(Text(name_)).empty()) {
    testCurrent_->setEnabled(true);
    saved_->clear();
  }
}

void TranslationEditorWindow::TranslationChanged() {
  // A blank translation leaves the buttons and the saved label as they are.
  if (platform::Trim(Text(translation_)).empty()) return;
  if (!platform::Trim(Text(name_)).empty()) save_->setEnabled(true);
  testTranslation_->setEnabled(true);
  saved_->clear();
}

// A beep result or a failure returns early with both boxes untouched, so the user can correct the
// entry and try again. Only a successful save clears them.
void TranslationEditorWindow::Save() {
  const auto result = snd::SaveTranslation(snd::Pronunciations(), Text(name_), Text(translation_), snd::PronunciationFilePath());
  if (result.beep) return QApplication::beep();
  if (!result.ok) return platform::ShowMessage(result.message, "Narrator Translation Editor");
  name_->clear();
  translation_->clear();
  // Set after the boxes are cleared, since their change handlers can wipe this label; the buttons
  // go off last for the same reason.
  saved_->setText(QString::fromStdString(result.label));
  save_->setEnabled(false);
  testTranslation_->setEnabled(false);
  testCurrent_->setEnabled(false);
}

void ShowTranslationEditor(QWidget* parent, bool reloadAfter) {
  // "Exit" only hides the editor; it is built once for the run.
  static QPointer<TranslationEditorWindow> kept;
  // exec returns once the editor is closed, so the reload below sees what was saved. The QPointer
  // turns null if the window is destroyed with its owner.
  KeptWindow(kept, parent, [](QWidget* owner) { return new TranslationEditorWindow(owner); }).exec();
  if (reloadAfter) {
    const auto load = snd::LoadPronunciationTable();
    if (!load.message.empty()) platform::ShowMessage(load.message, "Narrator Translation Editor");
  }
}

}  // namespace halvar::ui
