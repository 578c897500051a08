// A change to loaded clubs as one commit through the league's journal: the
// change alters the clubs in their slots and stages any record it adds, each
// club is saved, and the whole is committed, so a change cut off anywhere
// leaves the league before or after it. A change whose commit fails puts the
// loaded clubs back as they were.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace halvar::rosters {

struct LoadedClub {
  int slot = 0;
  int club = 0;
};

// `change` returns false to give up (nothing is written). Inside a
// transaction someone else holds open, the change joins it and that one's
// commit carries it. The selection (`TeamSlot`, `CurrentTeamNumber`) is left
// on the first club.
bool CommitClubChange(const std::vector<LoadedClub>& clubs, const std::function<bool()>& change,
                      const std::string& what = "roster change");

// Runs `body` (which may load clubs and make changes that join it) inside one
// transaction and commits it when `body` gives true, else drops it: what the
// loads repair is written with the change or not at all. False when `body`
// refused or the commit could not be written (after a message).
bool InOneCommit(const std::function<bool()>& body, const std::string& what);

// A loaded club's records as they stood when taken (its places in the slot,
// its team record and both manager records), to tell whether anything
// changed them since: the roster window commits a club it leaves only then.
struct ClubImage;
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
