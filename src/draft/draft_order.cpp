#include "draft/draft_order.h"

#include <algorithm>
#include <cstdio>

#include "draft/draft_state.h"
#include "draft/placing.h"
#include "draft/pool.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/team_order.h"

namespace halvar::draft {

namespace pl = records::player;
namespace tm = records::team;
namespace lf = league::leaguefile;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
constexpr const char* kPositionNames[] = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

int Style() {
  const int s = Draft().Log.Get(log_fields::DraftStyle);
  return s == log_fields::kLoopStyle ? s : log_fields::kStandardStyle;
}

// The report's position: most real fielding games above 10, the lower on a tie; else DH.
int ReportPosition(const records::PlayerRecord& p) {
  int best = 10, games = 10;
  for (int q = 1; q <= 9; ++q) {
    const int g = p.Fielding(q, 1).Get(records::fielding_line::Games);
    if (g > games) {
      games = g;
      best = q;
    }
  }
  return best;
}

// Blanks up to the column; an entry that reaches past it is followed at once
// (the next entry's right-aligned pick number starts with a blank).
void PadTo(std::string& line, std::size_t column) {
  if (line.size() < column - 1) line.resize(column - 1, ' ');
}

}  // namespace

// The windows' exchange sort of the active clubs by city.
std::vector<int> TeamsByCity() { return rosters::ActiveTeamsByCity(); }

int PickInRound(int pick, int round, int style, int teamCount) {
  return style == log_fields::kLoopStyle && round % 2 == 0 ? teamCount + 1 - pick : pick;
}

void EnterTeam(int round, int pick, int team, bool everyRound) {
  auto& log = Draft().Log;
  log.Set(log_fields::DraftOrder(round, pick), team);
  if (round != 1 || !everyRound) return;
  const int teams = static_cast<int>(TeamsByCity().size());
  for (int r = 2; r <= RoundsInUse(); ++r) {
    const int target = PickInRound(pick, r, Style(), teams);
    if (target < 1 || target > log_fields::kPicks) continue;
    if (PickedAt(r, target) == 0) log.Set(log_fields::DraftOrder(r, target), team);
  }
}

void FillOrderByCity() {
  const std::vector<int> teams = TeamsByCity();
  for (std::size_t k = 0; k < teams.size(); ++k) EnterTeam(1, static_cast<int>(k) + 1, teams[k], true);
}

std::string RandomDraftOrder() {
  auto& log = Draft().Log;
  const std::vector<int> teams = TeamsByCity();
  const int n = static_cast<int>(teams.size());
  for (int r = 1; r <= RoundsInUse(); ++r)
    for (int p = 1; p <= n; ++p)
      if (PickedAt(r, p) > 0) return "The draft has already begun!";
  for (int r = 1; r <= log_fields::kRounds; ++r)
    for (int p = 1; p <= log_fields::kPicks; ++p) log.Set(log_fields::DraftOrder(r, p), 0);
  std::vector<bool> taken(101, false);
  for (int p = 1; p <= n; ++p) {
    int team = 0;
    do team = teams[Z(formulas::RandomNumber(n) - 1)];
    while (taken[Z(team)]);
    taken[Z(team)] = true;
    log.Set(log_fields::DraftOrder(1, p), team);
    for (int r = 2; r <= log_fields::kRounds; ++r)
      log.Set(log_fields::DraftOrder(r, PickInRound(p, r, Style(), n)), team);
  }
  return "";
}

void ClearUndraftedPicks() {
  auto& log = Draft().Log;
  const int n = static_cast<int>(TeamsByCity().size());
  for (int r = 1; r <= RoundsInUse(); ++r)
    for (int p = 1; p <= n; ++p)
      if (PickedAt(r, p) == 0) log.Set(log_fields::DraftOrder(r, p), 0);
}

std::string TakeBackPick(int round, int pick) {
  auto& lg = league::League();
  auto& d = Draft();
  const int n = PickedAt(round, pick);
  if (n <= 0) return "No player was taken with this pick.";
  if (n > lg.rules.DatabasePlayerCount) return "The player of this pick is not in the player file.";
  // The club goes through team slot 1, which during a game holds one of its sides.
  if (league::Game().GameInProgress) return "A pick cannot be taken back while a game is in progress.";
  records::PlayerRecord player = lg.rules.DatabasePlayers[Z(n)];
  const int club = player.Get(pl::TeamNumber);
  const bool withClub = club >= 1 && club <= tm::kLeagueTeams;
  // His home park stays: without one the pool would take him for a traded player's combined record.
  player.Set(pl::TeamNumber, kFreeAgent);
  // The player, the log, then the club loaded into slot 1 without him and saved: one commit.
  auto steps = [&] {
    {
      platform::RecordFile players(lf::InLeagueFolder(pl::kFileName).host, pl::kRecordLength);
      if (!players.Write(n, player.span())) return false;
    }
    d.Log.Set(log_fields::DraftedPlayer(round, pick), 0);
    if (!WriteDraftLog()) return false;
    if (!withClub) return true;
    if (!LoadDraftingTeam(club, 1)) return false;
    records::TeamRecord& t = lg.teams.TeamTable[Z(club)];
    for (int k = 1; k <= tm::kRosterPlaces; ++k)
      if (t.Get(tm::RosterRecordNumbers, Z(k)) == n) t.Set(tm::RosterRecordNumbers, Z(k), 0);
    return true;
  };
  constexpr const char* kWhat = "take-back of the pick";
  bool done = false;
  if (withClub) {
    // Slot 1 and the club's records as they stand are put back when it fails.
    rosters::ClubChange change({{1, club}});
    done = change.Finish(steps(), kWhat);
  } else {
    rosters::ChangeTransaction transaction;
    done = steps() && transaction.CommitAndTell(kWhat);
  }
  if (!done) {
    d.Log.Set(log_fields::DraftedPlayer(round, pick), n);
    return "The pick was not taken back: the league's files could not be written and are as they were.";
  }
  lg.rules.DatabasePlayers[Z(n)] = player;
  lg.rules.AgentsLoaded = false;
  // His record once more as the reloaded pool holds it; a pool whose read
  // failed is left empty and would write a blank over him.
  if (!LoadAgents()) return "";
  platform::BeginFileTransaction();
  {
    platform::RecordFile again(lf::InLeagueFolder(pl::kFileName).host, pl::kRecordLength);
    if (!again.Write(n, lg.rules.DatabasePlayers[Z(n)].span())) {
      platform::AbortFileTransaction();
      return "";
    }
  }
  platform::CommitFileTransaction(league::PostingJournalPath());
  return "";
}

std::string OrderCellText(int round, int pick) {
  const auto& lg = league::League();
  const int t = OrderAt(round, pick);
  const bool club = t >= 1 && t <= tm::kLeagueTeams;
  const int n = PickedAt(round, pick);
  // A made pick shows its player even where the log names no club for it.
  if (n > 0 && n <= lg.rules.DatabasePlayerCount)
    return (club ? platform::RTrim(lg.teams.TeamTable[Z(t)].Get(tm::Abbreviation)) : "") + " - " +
           platform::RTrim(lg.rules.DatabasePlayers[Z(n)].Get(pl::ShortName));
  return club ? platform::RTrim(lg.teams.TeamTable[Z(t)].Get(tm::City)) : "";
}

std::vector<std::string> DraftGridReport() {
  const auto& lg = league::League();
  std::vector<std::string> lines = {"Draft Grid", ""};
  const int rounds = RoundsInUse();
  const int picks = static_cast<int>(TeamsByCity().size());
  const int blocks = static_cast<int>(rounds / 3.0 + 0.99);
  for (int b = 1; b <= blocks; ++b) {
    const int f = 3 * b - 2;
    lines.emplace_back();
    std::string heading = "    Round " + std::to_string(f);
    PadTo(heading, 35);
    heading += "    Round " + std::to_string(f + 1);
    PadTo(heading, 69);
    heading += "     Round " + std::to_string(f + 2);
    lines.push_back(heading);
    for (int p = 1; p <= picks; ++p) {
      std::string line;
      const std::size_t columns[] = {1, 35, 70};
      for (int k = 0; k < 3; ++k) {
        const int r = f + k;
        if (r > log_fields::kRounds) continue;
        const int n = PickedAt(r, p);
        if (n <= 0 || n > lg.rules.DatabasePlayerCount) continue;
        const auto& player = lg.rules.DatabasePlayers[Z(n)];
        char number[16];
        std::snprintf(number, sizeof number, "%3d", p);
        if (!line.empty() || columns[k] > 1) PadTo(line, columns[k]);
        const int t = OrderAt(r, p);
        line += std::string(number) + " " + (t >= 1 && t <= tm::kLeagueTeams ? lg.teams.TeamTable[Z(t)].Get(tm::Abbreviation) : "   ") +
                " " + platform::Trim(player.Get(pl::FirstName)) + " " + platform::Trim(player.Get(pl::LastName)) + " " +
                kPositionNames[ReportPosition(player)];
      }
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace halvar::draft
