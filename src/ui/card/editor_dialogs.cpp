/*
 * Holds the one pointer through which the card reaches its dialogs; it starts at an object that
 * declines everything, and scoped objects swap it.
 */
#include "ui/card/editor_dialogs.h"

namespace halvar::ui::card {

namespace {

// No editor window yet: nothing is asked and nothing changes.
class HeadlessEditorDialogs final : public EditorDialogs {
 public:
  bool EditInjuryStatus(QWidget*, records::PlayerRecord&) override { return false; }
  bool ChangeOriginalTeam(QWidget*, records::PlayerRecord&) override { return false; }
  bool ChangeHomePark(QWidget*, records::PlayerRecord&) override { return false; }
};

HeadlessEditorDialogs headless;
EditorDialogs* current = &headless;

}  // namespace

EditorDialogs& CardEditorDialogs() { return *current; }

// Each scope restores the pointer it found, so nested scopes must end in reverse order, and
// `dialogs` must outlive its scope.
ScopedEditorDialogs::ScopedEditorDialogs(EditorDialogs& dialogs) : kept_(current) { current = &dialogs; }
ScopedEditorDialogs::~ScopedEditorDialogs() { current = kept_; }

}  // namespace halvar::ui::card
