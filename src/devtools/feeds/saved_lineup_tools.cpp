// Saved lineups for every club and three small repairs.
#include "devtools/feeds/saved_lineup_tools.h"

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/team_record.h"
#include "rosters/computer_saved_lineups.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
using platform::Trim;
using platform::UCase;

// Names are compared without regard to case or outer blanks, hands as stored: Smith, Joe, batting
// R and throwing L gives "SMITHJOERL". Age is not part of the key; `FreeAgentHomePark` compares it
// separately.
std::string IdentityKey(const records::PlayerRecord& p) {
  return UCase(Trim(p.Get(pr::LastName))) + UCase(Trim(p.Get(pr::FirstName))) + p.Get(pr::Bats) + p.Get(pr::Throws);
}

// Games batted and games pitched are simply added, so a game in which a pitcher also batted counts
// twice: 30 pitched and 5 batted give 35.
int RealGames(const records::PlayerRecord& p) {
  return p.BattingExtra(1).Get(records::batting_extras::Games) + p.Pitching(1).Get(records::pitching_line::Games);
}

// An incomplete last record counts once it has at least 600 bytes: three full records and 600
// bytes over make 4, with 599 over they make 3.
std::int64_t PlayerFileRecords(const std::filesystem::path& file) {
  return static_cast<std::int64_t>(platform::FileLength(file) / records::PlayerRecord::kRecordLength +
                                   (platform::FileLength(file) % records::PlayerRecord::kRecordLength >= 600 ? 1 : 0));
}

}  // namespace

// The size is checked before the table is touched, so a missing or oversized file leaves the
// loaded players as they were. Record n goes to index n and slot 0 stays blank. The table is
// replaced, so references to its entries taken before the call must not be used after it.
bool LoadWholePlayerFile(std::string* problem) {
  const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
  auto& rules = league::League().rules;
  if (!platform::FileExists(file.host)) {
    if (problem) *problem = "The league has no player file " + file.windowsPath + ".";
    return false;
  }
  const std::int64_t count = PlayerFileRecords(file.host);
  if (count > kMostPlayers) {
    if (problem)
      *problem = file.windowsPath + " holds " + std::to_string(count) + " players, more than " +
                 std::to_string(kMostPlayers) + "; none was read.";
    return false;
  }
  platform::RecordFile f(file.host, records::PlayerRecord::kRecordLength);
  rules.DatabasePlayers.assign(static_cast<std::size_t>(count) + 1, records::PlayerRecord{});
  for (std::int64_t n = 1; n <= count; ++n)
    if (!f.Read(n, rules.DatabasePlayers[static_cast<std::size_t>(n)].span())) {
      if (problem) *problem = file.windowsPath + " could not be read at record " + std::to_string(n) + ".";
      // By now the old table is gone and the new one half filled; a count of 0 keeps the loops
      // that run from 1 to the count off it.
      rules.DatabasePlayerCount = 0;
      return false;
    }
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  // Dropped only after a full load; a failed one leaves the flag alone.
  rules.AgentsLoaded = false;
  return true;
}

// `number` indexes the table unchecked, so it must be a loaded entry, from 1 up. The record goes
// from memory to the file as it stands; set the fields first.
bool WritePlayerRecord(int number, std::string* problem) {
  const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
  platform::RecordFile f(file.host, records::PlayerRecord::kRecordLength);
  if (f.Write(number, league::League().rules.DatabasePlayers[static_cast<std::size_t>(number)].span())) return true;
  if (problem) *problem = file.windowsPath + " could not be written at record " + std::to_string(number) + ".";
  return false;
}

// Reads the park from the team table in memory, so the league's teams must be loaded before the
// call.
int FreeAgentHomePark(const std::vector<records::PlayerRecord>& players, int count, int agent) {
  const auto& p = players[static_cast<std::size_t>(agent)];
  const std::string key = IdentityKey(p);
  int best = 0, park = 0;
  for (int q = 1; q <= count; ++q) {
    if (q == agent) continue;
    const auto& other = players[static_cast<std::size_t>(q)];
    const int team = other.Get(pr::TeamNumber);
    // The comparisons of numbers come first, so the key is built only for players of the right age
    // on a league club.
    if (team < 1 || team > tr::kLeagueTeams || other.Get(pr::Age) != p.Get(pr::Age) || IdentityKey(other) != key)
      continue;
    const int games = RealGames(other);
    // `best` starts at 0 and must be beaten, so a namesake without a single game never supplies a
    // park. With namesakes at 0, 40 and 95 games the last one's club decides.
    if (games > best) {
      best = games;
      park = league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(tr::ParkNumber);
    }
  }
  return park;
}

int CreateSavedLineupsTool(const DevtoolSettings&, DevtoolOutput& out) {
  if (!out.AskWithStop("Create Saved Lineups?")) return 0;
  auto& game = league::Game();
  out.SetBusy(true);
  const bool ok = FeedCommit("saved lineups", out, ClubFiles(), [&](std::string* problem) {
    const auto& teams = league::League().teams.TeamTable;
    for (int team = 1; team <= tr::kLeagueTeams; ++team) {
      if (teams[static_cast<std::size_t>(team)].Get(tr::Active) != 1) continue;
      // Cleared before each club is loaded, and once more after the commit, so it is off at the
      // end whether or not the work succeeded.
      game.GameInProgress = false;
      if (!LoadTeamInto(1, team)) {
        if (problem) *problem = "Team " + std::to_string(team) + " could not be loaded.";
        return false;
      }
      // Works on slot 1, which holds the club just loaded. The order load, build, save matters:
      // the next club is loaded into the same slot.
      if (!rosters::CreateSavedLineups(1)) {
        if (problem) *problem = "The saved lineups of team " + std::to_string(team) + " could not be built.";
        return false;
      }
      if (!SaveTeamFrom(1, team, problem)) return false;
    }
    return true;
  });
  game.GameInProgress = false;
  out.SetBusy(false);
  if (!ok) return 1;
  out.Message("DONE!");
  // The tool window is hidden only on success; after a failure it is left alone.
  out.HideToolWindow();
  return 0;
}

// Runs at once and ends with no box, as the pointer comes back.
int CorrectFreeAgentBaseTeamTool(const DevtoolSettings&, DevtoolOutput& out) {
  out.SetBusy(true);
  league::LoadParks();
  // Needed before the search: `FreeAgentHomePark` takes each park number from the team table that
  // this fills.
  league::LoadLeagueTeams();
  const bool ok = FeedCommit("free agents' home parks", out, {std::string(pr::kFileName)}, [&](std::string* problem) {
    if (!LoadWholePlayerFile(problem)) return false;
    auto& rules = league::League().rules;
    for (int p = 1; p <= rules.DatabasePlayerCount; ++p) {
      auto& agent = rules.DatabasePlayers[static_cast<std::size_t>(p)];
      if (agent.Get(pr::TeamNumber) != 99) continue;
      const int park = FreeAgentHomePark(rules.DatabasePlayers, rules.DatabasePlayerCount, p);
      // No namesake with games: the agent keeps the home park he has and his record is not
      // written.
      if (park <= 0) continue;
      // Changing the park during the loop is harmless to later agents, because the search reads
      // team, age, names, hands and games but never a home park.
      agent.Set(pr::HomePark, park);
      if (!WritePlayerRecord(p, problem)) return false;
    }
    return true;
  });
  out.SetBusy(false);
  return ok ? 0 : 1;
}

// Runs at once and says nothing.
int CorrectNewlyCreatedParksTool(const DevtoolSettings&, DevtoolOutput& out) {
  const auto players = league::leaguefile::InLeagueFolder(pr::kFileName);
  const auto teamsFile = league::leaguefile::InLeagueFolder(tr::kFileName);
  auto& rules = league::League().rules;
  // The table may hold another league's players: never past this file's end.
  const std::int64_t inFile = PlayerFileRecords(players.host);
  // With 900 players in memory and 850 in the file, 850 are rewritten. With none loaded the count
  // is 0 and only the team records are gone through.
  const std::int64_t count = std::min<std::int64_t>(rules.DatabasePlayerCount, inFile);
  const bool ok = FeedCommit("record rewrite", out, {std::string(pr::kFileName), std::string(tr::kFileName)},
                             [&](std::string* problem) {
    // A missing or short file would be made anew from blank records: refuse before any write.
    for (const auto* f : {&players, &teamsFile})
      if (!platform::FileExists(f->host)) {
        if (problem) *problem = "The league has no file " + f->windowsPath + "; nothing was rewritten.";
        return false;
      }
    auto& table = league::League().teams.TeamTable;
    // Only complete team records count; the allowance for a partial last record in
    // `PlayerFileRecords` does not apply here.
    const std::int64_t teamRecords =
        static_cast<std::int64_t>(platform::FileLength(teamsFile.host) / records::TeamRecord::kRecordLength);
    for (int t = 1; t <= tr::kLeagueTeams; ++t)
      if (table[static_cast<std::size_t>(t)].Get(tr::Active) == 1 && t > teamRecords) {
        if (problem)
          *problem = teamsFile.windowsPath + " holds " + std::to_string(teamRecords) + " team records, too few for team " +
                     std::to_string(t) + "; nothing was rewritten.";
        return false;
      }
    platform::RecordFile pf(players.host, records::PlayerRecord::kRecordLength);
    for (std::int64_t n = 1; n <= count; ++n) {
      auto& rec = rules.DatabasePlayers[static_cast<std::size_t>(n)];
      // Each record is read over its table entry and written straight back, so the file keeps its
      // contents and memory takes on the file's version. Unsaved changes to these entries in
      // memory are lost.
      if (!pf.Read(n, rec.span()) || !pf.Write(n, rec.span())) {
        if (problem) *problem = players.windowsPath + " could not be rewritten at record " + std::to_string(n) + ".";
        return false;
      }
    }
    platform::RecordFile tf(teamsFile.host, records::TeamRecord::kRecordLength);
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      if (table[static_cast<std::size_t>(t)].Get(tr::Active) != 1) continue;
      // The same read and write back for the active clubs, replacing each club's entry in the team
      // table with the file's.
      if (!tf.Read(t, table[static_cast<std::size_t>(t)].span()) || !tf.Write(t, table[static_cast<std::size_t>(t)].span())) {
        if (problem) *problem = teamsFile.windowsPath + " could not be rewritten at team " + std::to_string(t) + ".";
        return false;
      }
    }
    return true;
  });
  return ok ? 0 : 1;
}

// The older computer scheduler, shown modally where there is a screen.
int AltZMiscCheckTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Its change into the developer folder fails without one, and that ends it silently.
  if (!league::DeveloperFolderExists()) return 0;
  if (out.OpenWindow(DevtoolWindow::OlderScheduler)) return 0;
  out.Message("The older computer scheduler is a window: open it from the desktop program's tool window.");
  return 1;
}

}  // namespace halvar::devtools::feeds

namespace halvar::devtools::feeds {

// Runs without asking first and ends with "DONE!".
int ReRegisterPlayerIdsTool(const DevtoolSettings&, DevtoolOutput& out) {
  namespace pr = records::player;
  namespace tr = records::team;
  std::vector<std::string> files = ClubFiles();
  const bool ok = FeedCommit("player id repair", out, files, [&](std::string* problem) {
    const auto& teams = league::League().teams.TeamTable;
    // One reference serves the whole loop: every `LoadTeamInto(1, t)` refills slot 1, and the
    // players seen through it are then those of team t.
    auto& players = league::TeamLoader().GamePlayers[1];
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      const auto& team = teams[static_cast<std::size_t>(t)];
      if (team.Get(tr::Active) != 1) continue;
      if (!LoadTeamInto(1, t)) {
        if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
        return false;
      }
      for (std::size_t i = 1; i <= tr::kRosterPlaces; ++i)
        if (players[i].Get(pr::TeamNumber) == t) players[i].Set(pr::RecordNumber, team.Get(tr::RosterRecordNumbers, i));
      if (!SaveTeamFrom(1, t, problem)) return false;
    }
    return true;
  });
  if (!ok) return 1;
  out.Message("DONE!");
  return 0;
}

}  // namespace halvar::devtools::feeds
