// The developer procedures of the league checks frame.
#include "devtools/league_checks.h"

#include <cmath>

#include "devtools/devtool_tools.h"
#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "devtools/league_player_tools.h"
#include "league/corrections/split_estimates.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "reports/league_lists.h"
#include "season/box/report_text.h"

namespace halvar::devtools {

namespace {

namespace pr = records::player;
namespace tr = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

constexpr std::size_t At(int n) { return static_cast<std::size_t>(n); }

// The team table is counted from 1, so the club number is the index itself, without an offset.
bool ActiveClub(int team) { return league::League().teams.TeamTable[At(team)].Get(tr::Active) == 1; }

// A number as a console print of it shows: a blank before it.
std::string Num(long long n) { return " " + std::to_string(n); }

// False means that the file was not written, and the message has then been given already; callers
// only turn it into exit status 1. The file is written before ShowReport is called, so a failed
// write shows no report.
bool ReportShown(const std::vector<std::string>& lines, DevtoolOutput& out) {
  if (!season::WriteReportFile(lines)) {
    out.Message("The report file " + season::ReportFilePath().string() + " could not be written.");
    return false;
  }
  out.ShowReport();
  return true;
}

}  // namespace

// --- franchise all-stars export --------------------------------------------------

std::string FranchiseExportFolder() {
  // With an edition year of 2024 the folder name carries 2023. The closing backslash is needed
  // because file names are appended directly, and because the export sets this text as the league
  // folder.
  return league::ProgramFolderPath() + "\\Halvar " + std::to_string(league::CurrentEditionYear() - 1) +
         " Edition\\Franchise All-Stars CORRECT\\";
}

// The export works by switching LeagueFolder: each club is loaded from the league's own folder
// into slot 1, renumbered there, and saved with the export folder set in its place.
int ExportFranchiseAllStarsTool(const DevtoolSettings&, DevtoolOutput& out) {
  const std::string folder = FranchiseExportFolder();
  const auto host = platform::HostPath(folder);
  platform::MakeDirectory(host.parent_path());
  if (!platform::MakeDirectory(host)) {
    out.Message("The export folder " + folder + " could not be made; nothing was exported.");
    return 1;
  }
  // Emptying the player file also starts the numbering afresh: the first club then finds a length
  // of 0 and its first player becomes record 1.
  for (const std::string& name : {std::string(pr::kFileName), std::string("BBManager"), std::string("TEAMMISC"), std::string("Teamdata")})
    if (!platform::WriteFileAtomically(host / name, "")) {
      out.Message("The export file " + folder + name + " could not be emptied; nothing was exported.");
      return 1;
    }
  // The league's tables and folder come back whatever the export did to them.
  auto& league = league::League();
  // This is a full copy, not a reference, because loading and renumbering the clubs changes the
  // live team table.
  const auto teams = league.teams;
  const std::string saved = league.folders.LeagueFolder;
  std::string problem;
  out.SetBusy(true);
  for (int t = 1; t <= tr::kLeagueTeams && problem.empty(); ++t) {
    if (!ActiveClub(t)) continue;
    // The pass before left the export folder set, so the league's own must come back before the
    // next club is loaded.
    league.folders.LeagueFolder = saved;
    if (!feeds::LoadTeamInto(1, t)) {
      problem = "Team " + std::to_string(t) + " could not be loaded.";
      break;
    }
    league.folders.LeagueFolder = folder;
    auto& team = league.teams.TeamTable[At(t)];
    auto& players = league::TeamLoader().GamePlayers[1];
    // Counts the records already exported, so this club goes on after the last one saved. A length
    // of exactly 25 records gives floor(25.9) = 25 and the next player is 26; a broken-off half
    // record after them gives floor(26.4) = 26, so it is not written over.
    auto n = static_cast<long long>(
        std::floor(static_cast<double>(platform::FileLength(host / pr::kFileName)) / pr::kRecordLength + 0.9));
    for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
      if (players[place].Get(pr::TeamNumber) != t) {
        // A place the club does not hold would be written over an exported player.
        team.Set(tr::RosterRecordNumbers, place, 0);
        continue;
      }
      // 32767 is the largest signed 16-bit number. Player 32768 sets the problem, which skips the
      // save of this club and ends the outer loop as well.
      if (++n > 32767) {
        problem = "The export folder's player file is full (32767 players).";
        break;
      }
      // The roster place and the player's own record must carry the same number, since the roster
      // finds its players by it.
      team.Set(tr::RosterRecordNumbers, place, static_cast<int>(n));
      players[place].Set(pr::RecordNumber, static_cast<int>(n));
    }
    // A failure reaches the loop condition through `problem`, so no further club is tried.
    if (problem.empty()) feeds::SaveTeamFrom(1, t, &problem);
  }
  // Each way out of the loop comes through here, so a failed export restores the folder and the
  // tables too.
  league.folders.LeagueFolder = saved;
  league.teams = teams;
  out.SetBusy(false);
  if (!problem.empty()) {
    out.Message(problem + " The export in " + folder + " is not whole.");
    return 1;
  }
  out.Message("DONE");
  return 0;
}

// --- free-agent park cases ----------------------------------------------------

std::vector<std::string> FreeAgentParkCaseLines() {
  // Reads the player table in memory, so the table has to be loaded first, as the tool below does.
  std::vector<std::string> lines;
  const auto& rules = league::League().rules;
  int listed = 0;
  for (int n = 1; n <= rules.DatabasePlayerCount; ++n) {
    const auto& p = rules.DatabasePlayers[At(n)];
    if (p.Get(pr::TeamNumber) != pr::kReleasedTeam) continue;
    std::string line = "Case \"" + platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName)) + "\"";
    // A tab to column 30 past it goes on at column 30 of the next line.
    if (line.size() > 29) {
      lines.push_back(line);
      line.clear();
    }
    // Pads to 29 characters so that the colon stands in column 30. `Case "Al Oak"` has 13
    // characters and gets 16 blanks; a longer case already went out on its own line, and this one
    // is then 29 blanks.
    line.resize(29, ' ');
    // The key adds games pitched to real at bats: 12 games and 40 at bats give 52.
    const long long key = p.Pitching(1).Get(pl::Games) + p.RealBattingTotals().Get(bl::AtBats);
    lines.push_back(line + ": If AbGcT = " + std::to_string(key) + " Then CorrectPark = ");
    lines.emplace_back();
    // Each case is followed by one blank line, and the fifth, tenth and so on by a second one.
    if (++listed % 5 == 0) lines.emplace_back();
  }
  return lines;
}

int FreeAgentParkCasesTool(const DevtoolSettings&, DevtoolOutput& out) {
  if (!reports::LoadLeaguePlayerTable(false)) return 1;
  // With no released player the report is written and shown empty all the same.
  return ReportShown(FreeAgentParkCaseLines(), out) ? 0 : 1;
}

// --- pitcher split repair ------------------------------------------------------

bool PitcherSplitsNeedRepair(const records::PlayerRecord& p) {
  // Elements 1 and 4 are the left-handed and right-handed halves of what the pitcher allowed. One
  // sign is enough: hits in the total but none in either half, more than 5 runs with none earned,
  // fewer at bats than hits, or too few batters faced. With 50 hits and 20 walks, 65 batters faced
  // is below 70 and asks for a repair.
  const auto line = p.Pitching(1);
  const auto totals = p.RealPitchingTotals();
  const int totalHits = totals.Get(bl::Hits);
  const int splitHits = p.PitchingAllowed(1).Get(bl::Hits) + p.PitchingAllowed(4).Get(bl::Hits);
  return (splitHits == 0 && totalHits > 0) || (line.Get(pl::RunsAllowed) > 5 && line.Get(pl::EarnedRuns) == 0) ||
         (totalHits > 0 && totals.Get(bl::AtBats) < totalHits) ||
         line.Get(pl::BattersFaced) < totalHits + totals.Get(bl::Walks);
}

int RepairPitcherSplitsTool(const DevtoolSettings&, DevtoolOutput& out) {
  int repaired = 0;
  out.SetBusy(true);
  const bool ok = feeds::FeedCommit("pitcher split repair", out, {std::string(pr::kFileName)}, [&](std::string* problem) {
    return ChangeLeaguePlayers(
        [&](records::PlayerRecord& p, long long, std::string*) {
          // Returning true only lets the walk go on; a record passed over here is written back as
          // it was read.
          if (p.Pitching(1).Get(pl::Games) < 1 || !PitcherSplitsNeedRepair(p)) return true;
          league::EstimateDatabasePlayerSplits(p);
          ++repaired;
          return true;
        },
        problem);
  });
  out.SetBusy(false);
  if (!ok) return 1;
  out.Message("Complete! " + std::to_string(repaired) + " pitchers' split lines estimated again.");
  return 0;
}

// --- roster depth report -------------------------------------------------------

std::vector<std::string> RosterDepthLines() {
  // The blank first entry lets position numbers index the names directly. The loops start at 2
  // because pitchers have their own two tests.
  static constexpr const char* kPositions[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  std::vector<std::string> lines;
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    // Each load reuses slot 1, so `players` holds this club only until the next pass.
    if (!ActiveClub(t) || !feeds::LoadTeamInto(1, t)) continue;
    const auto& players = league::TeamLoader().GamePlayers[1];
    int pitchers = 0;
    long long starts = 0;
    long long games[10] = {};
    int regulars[10] = {};
    for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
      const auto& p = players[place];
      if (p.Get(pr::TeamNumber) != t) continue;
      // Two games or starts do not count: a pitcher with 2 starts adds nothing to the club's 150.
      // Games at a position are all added up, and only the count of regulars needs more than 2.
      if (p.Pitching(1).Get(pl::Games) > 2) ++pitchers;
      if (p.Pitching(1).Get(pl::GamesStarted) > 2) starts += p.Pitching(1).Get(pl::GamesStarted);
      for (int c = 2; c <= 9; ++c) {
        const int g = p.Fielding(c, 1).Get(fl::Games);
        games[c] += g;
        if (g > 2) ++regulars[c];
      }
    }
    std::vector<std::string> block;
    if (pitchers < 11) block.push_back("Pitchers:" + Num(pitchers));
    if (starts < 150) block.push_back("Games Started:" + Num(starts));
    // Both tests must fail a position. One man with 100 games and another with 2 make 102 games
    // and one regular, so it is listed; 70 and 60 make two regulars, so it is not.
    for (int c = 2; c <= 9; ++c)
      if (games[c] < 140 && regulars[c] < 2) block.push_back(std::string(kPositions[c]) + ":" + Num(games[c]));
    // A club short of nothing gets no heading either.
    if (block.empty()) continue;
    lines.push_back(league::League().teams.TeamTable[At(t)].Get(tr::City));
    lines.insert(lines.end(), block.begin(), block.end());
    lines.insert(lines.end(), 3, std::string());
  }
  return lines;
}

int RosterDepthReportTool(const DevtoolSettings&, DevtoolOutput& out) {
  out.SetBusy(true);
  const auto lines = RosterDepthLines();
  out.SetBusy(false);
  return ReportShown(lines, out) ? 0 : 1;
}

// --- player years from their clubs ---------------------------------------------

int PlayerYearsFromTeamsTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Taken before the commit starts; a club year of 2024 makes the players' year 2023.
  const int year = league::League().teams.TeamTable[1].Get(tr::Year) - 1;
  out.SetBusy(true);
  const bool ok = feeds::FeedCommit("player years", out, feeds::ClubFiles(), [&](std::string* problem) {
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      if (!ActiveClub(t)) continue;
      if (!feeds::LoadTeamInto(1, t)) {
        *problem = "Team " + std::to_string(t) + " could not be loaded.";
        return false;
      }
      const int clubYear = league::League().teams.TeamTable[At(t)].Get(tr::Year) - 1;
      auto& players = league::TeamLoader().GamePlayers[1];
      // Sets every roster place, held or not, without testing the team number.
      for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) players[place].Set(pr::Year, clubYear);
      if (!feeds::SaveTeamFrom(1, t, problem)) return false;
    }
    // This walk covers the whole player file, so players on no club's roster get a year too.
    return ChangeLeaguePlayers(
        [&](records::PlayerRecord& p, long long, std::string*) {
          p.Set(pr::Year, year);
          return true;
        },
        problem);
  });
  out.SetBusy(false);
  if (!ok) return 1;
  out.Message("Complete!");
  return 0;
}

}  // namespace halvar::devtools
