// The league address book editor: members are entries 1 to 50 of the league's
// address book, edited in memory and written only by Save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::netplay {

class AddressBookEditor {
 public:
  static constexpr int kMembers = 50;

  // Reads the book afresh and selects nothing.
  void Open();

  // The member list: one line a member, in entry order, and each line's entry.
  const std::vector<std::string>& MemberNames() const { return names_; }
  const std::vector<int>& LineEntries() const { return entries_; }
  std::string LeagueName() const;

  // Selects the entry of `line` (0-based); a line outside the list selects nothing.
  void SelectLine(int line);
  int Selected() const { return selected_; }

  // What the boxes show for the selected member (all empty with none).
  struct Shown {
    std::string name, email;
    bool statistician = false, autoReport = false;
  };
  Shown Displayed() const;

  // Edits of the selected member; with none selected they are not stored.
  void SetName(std::string_view text);
  void SetEmail(std::string_view text);
  void SetAutoReport(bool on);
  void SetStatistician(bool on);

  // Add selects the lowest free entry as "Noname"; false after a message when full.
  bool Add();
  // False after a message when nothing is selected; the entry stays selected.
  bool Delete();
  // Writes the book with `leagueName`; false after a message when it could not be written.
  bool Save(std::string_view leagueName);

 private:
  void BuildMemberList();

  int selected_ = 0;
  std::vector<std::string> names_;
  std::vector<int> entries_;
};

}  // namespace halvar::netplay
