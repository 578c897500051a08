/*
 * Edits the members of the league address book directly in the shared league record, so a change
 * is visible to other readers of that record before it is saved. Opening loads the record and
 * builds two parallel lists, the names shown and the entry numbers behind them. Selecting a line
 * turns it into an entry number, kept as the selection that later reads and edits work on, with 0
 * for none. Saving writes the record and then loads it again.
 */
#include "netplay/address_book_editor.h"

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/address_book_record.h"

namespace halvar::netplay {
namespace {

namespace book = records::address_book;

records::AddressBookRecord& Book() { return league::League().records.AddressBook[1]; }

// Names and addresses go into mail headers: control characters (a line break
// above all) would let a stored text add headers, so they are dropped.
std::string Cleaned(std::string_view text) {
  std::string out;
  for (char c : text) {
    // The cast keeps bytes from 0x80 up: where char is signed, 0xE9 would compare as -23 and be
    // dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  }
  return out;
}

bool IsMember(int entry) { return Book().Get(book::TeamFlags, static_cast<std::size_t>(entry)) == 1; }

}  // namespace

void AddressBookEditor::Open() {
  selected_ = 0;
  league::LoadAddressBook();
  BuildMemberList();
}

std::string AddressBookEditor::LeagueName() const { return platform::RTrim(Book().Get(book::LeagueName)); }

void AddressBookEditor::BuildMemberList() {
  names_.clear();
  entries_.clear();
  for (int entry = 1; entry <= kMembers; ++entry) {
    if (!IsMember(entry)) continue;
    // Both lists grow together, so a line's index finds its entry even when free entries leave
    // gaps.
    names_.push_back(platform::RTrim(Book().Get(book::ContactNames, static_cast<std::size_t>(entry))));
    entries_.push_back(entry);
  }
}

void AddressBookEditor::SelectLine(int line) {
  selected_ = line >= 0 && line < static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(line)] : 0;
}

AddressBookEditor::Shown AddressBookEditor::Displayed() const {
  Shown shown;
  if (selected_ < 1) return shown;
  const auto e = static_cast<std::size_t>(selected_);
  shown.name = platform::Trim(Book().Get(book::ContactNames, e));
  shown.email = platform::Trim(Book().Get(book::Emails, e));
  shown.statistician = Book().Get(book::LeagueStatistician) == selected_;
  shown.autoReport = Book().Get(book::AutoReports, e) == 1;
  return shown;
}

void AddressBookEditor::SetName(std::string_view text) {
  // Cleaning comes first, so blanks that stood before a dropped line break are at the end when the
  // trim runs.
  if (selected_ >= 1) Book().Set(book::ContactNames, static_cast<std::size_t>(selected_), platform::Trim(Cleaned(text)));
  BuildMemberList();
}

void AddressBookEditor::SetEmail(std::string_view text) {
  if (selected_ >= 1) Book().Set(book::Emails, static_cast<std::size_t>(selected_), platform::Trim(Cleaned(text)));
  BuildMemberList();
}

void AddressBookEditor::SetAutoReport(bool on) {
  if (selected_ >= 1) Book().Set(book::AutoReports, static_cast<std::size_t>(selected_), on ? 1 : 0);
}

void AddressBookEditor::SetStatistician(bool on) {
  if (selected_ < 1) return;
  // One field holds the statistician's entry number, so switching a member on replaces the
  // previous holder. Switching off clears it only if this member holds it.
  if (on) Book().Set(book::LeagueStatistician, selected_);
  else if (Book().Get(book::LeagueStatistician) == selected_) Book().Set(book::LeagueStatistician, 0);
}

bool AddressBookEditor::Add() {
  int free = 0;
  // The loop stops at the first free entry: with 1, 2 and 4 taken, it picks 3.
  for (int entry = 1; entry <= kMembers && free == 0; ++entry) {
    if (Book().Get(book::TeamFlags, static_cast<std::size_t>(entry)) == 0) free = entry;
  }
  if (free == 0) {
    platform::ShowMessage("The league address book is full!");
    return false;
  }
  selected_ = free;
  const auto e = static_cast<std::size_t>(free);
  Book().Set(book::TeamFlags, e, 1);
  Book().Set(book::ContactNames, e, "Noname");
  Book().Set(book::Emails, e, "");
  Book().Set(book::AutoReports, e, 0);
  BuildMemberList();
  return true;
}

bool AddressBookEditor::Delete() {
  if (selected_ < 1) {
    platform::ShowMessage("You must highlight a member to delete!");
    return false;
  }
  const auto e = static_cast<std::size_t>(selected_);
  Book().Set(book::TeamFlags, e, 0);
  Book().Set(book::ContactNames, e, "");
  Book().Set(book::Emails, e, "");
  Book().Set(book::AutoReports, e, 0);
  // Otherwise the next member added in this entry would become statistician, as Add does not reset
  // that field.
  if (Book().Get(book::LeagueStatistician) == selected_) Book().Set(book::LeagueStatistician, 0);
  BuildMemberList();
  return true;
}

bool AddressBookEditor::Save(std::string_view leagueName) {
  Book().Set(book::LeagueName, platform::RTrim(Cleaned(leagueName)));
  // A failed write returns before the reload, which would replace the edits in memory.
  if (!league::SaveAddressBook()) return false;
  // Read back, so the name shown across the program is the one a restart would show.
  league::LoadAddressBook();
  return true;
}

}  // namespace halvar::netplay
