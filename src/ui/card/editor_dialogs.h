// The player editor's three small windows that the card opens: the injury
// status, the original team and the real-life home park. The editor's windows
// put themselves in place with `ScopedEditorDialogs`; until they do, the
// headless default answers at once and changes nothing.
#pragma once

#include "records/player_record.h"

class QWidget;

namespace halvar::ui::card {

class EditorDialogs {
 public:
  virtual ~EditorDialogs() = default;
  // Each edits `p` in memory (the opener saves the club) and says whether it changed him.
  virtual bool EditInjuryStatus(QWidget* parent, records::PlayerRecord& p) = 0;
  virtual bool ChangeOriginalTeam(QWidget* parent, records::PlayerRecord& p) = 0;
  virtual bool ChangeHomePark(QWidget* parent, records::PlayerRecord& p) = 0;
};

// The dialogs in place now.
EditorDialogs& CardEditorDialogs();

// Puts `dialogs` in place for its lifetime, then the earlier ones again.
class ScopedEditorDialogs {
 public:
  explicit ScopedEditorDialogs(EditorDialogs& dialogs);
  ~ScopedEditorDialogs();
  ScopedEditorDialogs(const ScopedEditorDialogs&) = delete;
  ScopedEditorDialogs& operator=(const ScopedEditorDialogs&) = delete;

 private:
  EditorDialogs* kept_;
};

}  // namespace halvar::ui::card
