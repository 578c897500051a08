/*
 * Edits the league's player file in bulk. A tool puts its question through AskFirst, then hands
 * RewritePlayers a small function that alters one record. RewritePlayers loads the file into
 * memory, runs the function over the records in order from 1, and writes the buffer back in a
 * single step, so nothing reaches the disk until the last record is done. CleanLeagueFolder also
 * reads the team table in the league state, which must be loaded before it runs.
 */
#include "reports/data_tools.h"

#include <functional>
#include <string>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::reports {

namespace {

namespace player = records::player;
// The highest record ClearOriginalTeamAbbreviations changes; the other two tools pass 0 and take
// the whole file.
constexpr std::int64_t kAbbreviationLimit = 32000;

// Leaves the question in the shared league state before asking, so MessageText is changed even
// when the answer is No.
bool AskFirst(const std::string& question, const std::string& title) {
  league::League().MessageText = question;
  return platform::AskYesNo(question, title, false);
}

// Runs `change` on records 1 to `limit` (0: all) of the player file and writes
// the file back in one step; false after a message when it was not written.
bool RewritePlayers(std::int64_t limit, const std::function<void(std::int64_t, records::PlayerRecord&)>& change) {
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, player::kFileName);
  auto contents = league::leaguefile::ReadIfPresent(file.host);
  if (!contents) {
    platform::ShowMessage("The player file " + file.windowsPath + " could not be read. Nothing was changed.",
                          "Players Not Changed");
    return false;
  }
  // The count comes from the file's size. With a limit of 32000, a file of 33000 records has the
  // first 32000 changed, and the last 1000 go back as they were read.
  std::int64_t count = static_cast<std::int64_t>(player::RecordCount(contents->size()));
  if (limit > 0 && count > limit) count = limit;
  for (std::int64_t n = 1; n <= count; ++n) {
    records::PlayerRecord p;
    // `p` is a copy, so a change reaches the buffer through PutRecord alone.
    league::leaguefile::GetRecord(*contents, player::kRecordLength, n, p.span());
    change(n, p);
    league::leaguefile::PutRecord(*contents, player::kRecordLength, n, p.span());
  }
  // A file with no records is a success without a write, so the caller still reports that it is
  // done.
  if (count == 0) return true;
  if (!platform::WriteFileAtomically(file.host, *contents)) {
    platform::ShowMessage("The player file " + file.windowsPath + " could not be written. Nothing was changed.",
                          "Players Not Changed");
    return false;
  }
  return true;
}

}  // namespace

bool CleanLeagueFolder() {
  const std::string q = "Clean folder by removing duplicate or damaged player data?";
  if (!AskFirst(q, q)) return false;
  auto& dialogs = platform::CurrentDialogs();
  dialogs.SetBusy(true);
  // One entry more than 35000, so that a record number is its own index and entry 0 stays unused.
  std::vector<char> marked(35001, 0);
  const auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= 80; ++t) {
    if (teams[static_cast<std::size_t>(t)].Get(records::team::Active) != 1) continue;
    for (int p = 1; p <= 100; ++p) {
      const int number = teams[static_cast<std::size_t>(t)].Get(records::team::RosterRecordNumbers, static_cast<std::size_t>(p));
      // The range test keeps empty or odd roster slots from indexing outside the table; a number
      // on two rosters is simply marked twice.
      if (number >= 1 && number <= 35000) marked[static_cast<std::size_t>(number)] = 1;
    }
  }
  const bool done = RewritePlayers(0, [&](std::int64_t n, records::PlayerRecord& p) {
    // The test of `n` must come before the lookup, since the file may hold more records than the
    // table has entries. Past 35000 a record counts as used when it is released.
    const bool used = p.Get(player::TeamNumber) == player::kReleasedTeam || (n <= 35000 && marked[static_cast<std::size_t>(n)]);
    const int leagueNumber = p.Get(player::League);
    if (used && leagueNumber >= 1 && leagueNumber <= 5) return;
    // The record is blanked in its place and not removed, so the records after it keep the numbers
    // by which rosters refer to them.
    p = records::PlayerRecord{};
  });
  dialogs.SetBusy(false);
  if (done) platform::ShowMessage("Clean Complete!", "Clean Complete!");
  return done;
}

bool ClearOriginalTeamAbbreviations() {
  const std::string q = "Clear Original Team Abbreviations?";
  if (!AskFirst(q, q)) return false;
  const bool done = RewritePlayers(kAbbreviationLimit, [](std::int64_t, records::PlayerRecord& p) {
    p.Set(player::OriginalTeam, "   ");
  });
  if (done) platform::ShowMessage("Done!", "Halvar");
  return done;
}

bool ClearPreviousTeamReferences() {
  if (!AskFirst("Clear Player Form References To Previous Team And Draft Round?", "Clear Previous Team References?"))
    return false;
  return RewritePlayers(0, [](std::int64_t, records::PlayerRecord& p) {
    p.Set(player::OriginalTeam, "   ");
    p.Set(player::AcquiredFromTeam, "   ");
    // The byte after the original team is the draft round the player form shows.
    p.Set(player::OriginalTeamMark, std::uint8_t{99});
  });
}

}  // namespace halvar::reports
