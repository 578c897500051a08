// A change to loaded clubs as one commit through the league's journal: the
// change alters the clubs in their slots and stages any record it adds, each
// club is saved, and the whole is committed, so a change cut off anywhere
// leaves the league before or after it. A change whose commit fails puts the
// loaded clubs back as they were.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/file_transaction.h"

namespace halvar::rosters {

struct LoadedClub {
  int slot = 0;
  int club = 0;
};

// The one place a change to the league's files begins their transaction, or
// joins the one someone else holds open: that one's commit then carries it.
// A transaction it began and did not commit is dropped when it goes.
class ChangeTransaction {
 public:
  ChangeTransaction();
  ~ChangeTransaction();
  ChangeTransaction(const ChangeTransaction&) = delete;
  ChangeTransaction& operator=(const ChangeTransaction&) = delete;
  bool Joined() const { return joined_; }
  // Commits a transaction it began through the posting journal (a joined one
  // is its opener's to commit, and counts as committed here).
  platform::CommitResult Commit();
  // Commits as `Commit`; tells the user when the journal waits for a file.
  // The text for the user when nothing was written, else empty.
  std::string CommitOrRefusal(const std::string& what);
  // Commits as `CommitOrRefusal`, the refusal shown. False when nothing was written.
  bool CommitAndTell(const std::string& what);
  // Drops a transaction it began; a joined one is left to its opener.
  void Drop();

 private:
  bool joined_ = false;
  bool finished_ = false;
};

// One change to loaded clubs: taken at construction (their records, and the
// transaction begun or joined), then `Finish` saves each club, last first, and
// commits the whole. It acts on the clubs it is given alone.
struct ClubImage;
class ClubChange {
 public:
  explicit ClubChange(const std::vector<LoadedClub>& clubs);
  ~ClubChange();
  ClubChange(const ClubChange&) = delete;
  ClubChange& operator=(const ClubChange&) = delete;
  // `changed` false gives up (nothing is written). A change whose saves or
  // commit fail puts the loaded clubs back as they were. False then.
  bool Finish(bool changed, const std::string& what);

 private:
  void PutBack();
  std::vector<LoadedClub> clubs_;
  std::vector<std::unique_ptr<ClubImage>> before_;
  ChangeTransaction transaction_;
};

// `change` returns false to give up (nothing is written). Inside a
// transaction someone else holds open, the change joins it and that one's
// commit carries it.
template <class Change>
bool CommitClubChange(const std::vector<LoadedClub>& clubs, Change&& change, const std::string& what = "roster change") {
  if (clubs.empty()) return false;
  ClubChange commit(clubs);
  const bool changed = change();
  return commit.Finish(changed, what);
}

// Runs `body` (which may load clubs and make changes that join it) inside one
// transaction and commits it when `body` gives true, else drops it: what the
// loads repair is written with the change or not at all. False when `body`
// refused or the commit could not be written (after a message).
template <class Body>
bool InOneCommit(Body&& body, const std::string& what) {
  ChangeTransaction transaction;
  if (!body()) return false;
  return transaction.CommitAndTell(what);
}

// A loaded club's records as they stood when taken (its places in the slot,
// its team record and both manager records), to tell whether anything
// changed them since: the roster window commits a club it leaves only then.
class ClubSnapshot {
 public:
  ClubSnapshot();
  ~ClubSnapshot();
  ClubSnapshot(ClubSnapshot&&) noexcept;
  ClubSnapshot& operator=(ClubSnapshot&&) noexcept;
  void Take(LoadedClub c);
  void Drop();
  // False when nothing is taken.
  bool Changed() const;
  int Club() const;  // 0 when nothing is taken

 private:
  std::unique_ptr<ClubImage> image_;
};

// Drops what is kept of the club in a game and in the file layer, after a
// change to it.
void ForgetKeptClub(int team);

}  // namespace halvar::rosters
