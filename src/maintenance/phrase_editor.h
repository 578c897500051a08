// The play-by-play phrase editor's model: the groups of the phrase table,
// the ten variants of the chosen group, a search over all phrases, and the
// phrase files of the program folder (save, save as, delete, change the
// active one, whose name the program setup keeps). Edits live in the phrase
// table until a save; the narration reads them from there.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace halvar::maintenance {

class PhraseEditor {
 public:
  // Every opening: the phrases read again from the active file, group 1 shown.
  void Activate();

  // "N name" for groups 1 to `groups` (400; 402 after a delete).
  std::vector<std::string> GroupList() const;
  int Group() const { return group_; }
  void ChooseGroup(int group);
  // The group's variant 1 in single quotes.
  std::string Frame() const;
  // Variant n (1 to 10) of the chosen group, right-trimmed.
  std::string Variant(int n) const;
  // A box's text (at most 40 characters) into variant n.
  void SetVariant(int n, const std::string& text);

  // "ggg text" for every variant that holds `text` (any letter case; all when empty).
  std::vector<std::string> Search(const std::string& text) const;

  // The phrase files of the program folder, by name.
  std::vector<std::string> Files() const;
  std::string ActiveFile() const;

  // Writes the phrases to the active file.
  bool Save();
  // Drops the edits: the active file read again.
  void Cancel();

  // Why `name` may not be saved as ("" when it may); `exists` tells that it
  // would replace a file (the caller asks first). A trailing ".BBp" is
  // dropped from the name.
  std::string SaveAsRefusal(const std::string& name, bool* exists = nullptr) const;
  // True when nothing is left of `name` but blanks and a trailing ".BBp".
  static bool SaveAsNameEmpty(const std::string& name);
  // Writes the phrases to the active file and to the new file, which is
  // listed; then `selected` (the file the list stands on; the one active
  // before when empty) is the active file, read again.
  bool SaveAs(const std::string& name, const std::string& selected, std::string* message);

  // "You may not delete the standard play-by-play file!" for the standard file, else "".
  std::string DeleteRefusal() const;
  // Deletes the active user file by its name; the standard file becomes active.
  bool DeleteActive(std::string* message);

  // Writes the phrases to the active file and makes `name` the active one.
  bool ChangeFile(const std::string& name, std::string* message);
  // The write that comes before the question of a change, whatever its answer.
  bool SaveBeforeChange() { return Save(); }

 private:
  int group_ = 1;
  int groups_ = 400;
};

}  // namespace halvar::maintenance
