// A league folder replaced by a rebuilt copy of it in one step a reader sees
// whole: the copy is made beside the league, worked on, put on the disk, and
// then the two folders trade names in one exchange; the league as it was then
// takes a name of its own beside the new one. The copy carries a mark naming
// the league and the swap's folders (the league itself is never written
// before the exchange), so that a run cut off at any point is put right by
// the next run that may write (a swap not yet exchanged is dropped, one
// exchanged is finished), and no folder but the swap's own is ever touched.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/seam.h"

namespace halvar::league {

// The file a folder of a swap holds its mark in; a copy of a league leaves it out.
inline constexpr const char* kSwapMarkFileName = "Swap.mark";

// "<league><suffix>" beside the league (host path), or with "-2", "-3", ...
// after it where that name is taken by anything.
std::filesystem::path FreeNameBeside(const std::filesystem::path& league, std::string_view suffix);

// Makes the working copy's folder, empty but for its mark, at a free name
// beside the league ("<league><suffix>"): a folder already there is never
// emptied or reused. Empty, with why, when it cannot be made.
std::filesystem::path MakeWorkingCopyFolder(const std::filesystem::path& league, std::string_view suffix,
                                            std::string& why);

// Removes a working copy MakeWorkingCopyFolder made, its mark last, so that a
// removal cut off is finished by the next start. A folder without the mark of
// a working copy is left as it is (false, why).
bool RemoveWorkingCopy(const std::filesystem::path& copy, std::string& why);

struct LeagueSwap {
  bool done = false;           // the copy is the league; the league as it was is at `kept`
  std::filesystem::path kept;  // where the league as it was went
  std::string why;             // why nothing changed, when done is false
};

// The working copy, whole, takes the league's place; the league as it was
// goes to a free name "<league><keptSuffix>". Until the exchange nothing of
// the league changes (done false, why); from it on the swap is finished,
// here or by the next start. The league's readers are kept out meanwhile.
LeagueSwap SwapInWorkingCopy(const std::filesystem::path& league, const std::filesystem::path& copy,
                             std::string_view keptSuffix);

// What a swap of the league cut off left: put right at once by a run that
// may write (`mayWrite`), the words telling what was done; a run that only
// reads changes nothing and is told how the league reads. "" when no swap
// of the league was cut off.
std::string PutRightCutOffSwap(const std::filesystem::path& league, bool mayWrite);

// PutRightCutOffSwap of a league folder (Windows form), once a run, as far as
// this run may write (a writer only while it holds the program folder's lock),
// with what was done shown to the user.
void PutRightCutOffSwapOf(const std::string& folder);

// The moments of a swap where a run may be cut off, in their order: a test
// sends SwapStepReached elsewhere to stop a swap there, as a kill would.
enum class SwapStep {
  CopySynced,        // the copy's files are on the disk
  CopyMarkedReady,   // its mark names where the league as it was goes
  Exchanged,         // the two folders traded names
  ExchangeSynced,
  KeptRenamed,       // the league as it was took its own name
  KeptSynced,
  LeagueMarkRemoved, // the new league's mark gone: the swap is over
};
void PassSwapStep(SwapStep step);
inline constinit platform::Seam<void(SwapStep)> SwapStepReached{&PassSwapStep};

}  // namespace halvar::league
