// A club's roster records as the load read them from a file the open
// transaction holds, kept so that its save compares against them without
// reading the file again, and so that the club's next load in the same
// transaction reads nothing. They stay good while no stretch written to the
// file since overlaps them (every write inside a transaction is listed); a
// roll-back or another program's change drops them, and a commit keeps only
// those still good when it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/loader/team_load_stages.h"
#include "platform/files.h"

namespace halvar::league {

struct KeptFileWatch;

struct KeptClubRecords {
  KeptFileWatch* watch = nullptr;  // the file's, shared by every club kept from it
  std::size_t recordLength = 0;
  bool good = false;
  // Known good in the open transaction `serial`; or, carried through a commit,
  // good on the disk while the layer's count of the file's disk changes stays
  // `diskChanges`.
  bool onDisk = false;
  std::uint64_t serial = 0;
  std::uint64_t diskChanges = 0;
  // The roster's records, in order: only these are kept good (the records
  // between them read along in a run are not looked at again).
  std::vector<std::int64_t> numbers;
  std::vector<LeagueRecordFile::Run> runs;
  std::vector<std::uint8_t> bytes;
};

// The entry of club `club` for `file`: only for a file the open transaction
// holds (else nullptr). Good or not, as `StillAsKept` finds it.
KeptClubRecords* KeptRecordsOf(const platform::RecordFile& file, int club);
// Whether the kept bytes still read as the file does; drops them when not.
bool StillAsKept(KeptClubRecords& kept);
// The bytes are what the file reads now: every stretch written so far is in them.
void MarkKept(KeptClubRecords& kept);
void DropKept(KeptClubRecords& kept);
// Drops every file's kept records of `club`: a change made outside the load
// and the save (a roster move) leaves nothing of the club to trust.
void DropKeptRecordsOfClub(int club);
// Around a commit of the open transaction: the kept records still good at its
// end are what the disk holds after it, so they stay kept when it commits.
void KeepClubRecordsThroughCommit();
void ClubRecordsCommitted(bool committed);

// The bytes of records `first` to `first + count - 1` when every one of them is
// a kept roster record (one run then holds them all).
std::uint8_t* KeptRange(KeptClubRecords& kept, std::int64_t first, std::int64_t count);

}  // namespace halvar::league
