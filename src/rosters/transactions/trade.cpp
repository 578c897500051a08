// One trade, one commit of both clubs and the moved players' new records.
#include "rosters/transactions/trade.h"

#include <set>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/player_moves.h"
#include "rosters/transactions/record_numbers.h"

namespace halvar::rosters {

namespace player = records::player;
namespace team = records::team;

namespace {

constexpr int kFromSlot = 1;
constexpr int kToSlot = 2;
constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kReplaySet = 2;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Club(int n) { return n >= 1 && n <= team::kLeagueTeams; }
records::TeamRecord& TeamOf(int n) { return league::League().teams.TeamTable[Z(n)]; }
std::string City(int n) { return platform::RTrim(TeamOf(n).Get(team::City)); }

TradeOutcome Refused(std::string message, std::string title) {
  TradeOutcome out;
  out.message = std::move(message);
  out.title = std::move(title);
  return out;
}

bool WriteRecord(std::string_view word, std::size_t length, std::int64_t number, std::span<const std::uint8_t> bytes) {
  platform::RecordFile file(league::leaguefile::InFolder(league::League().folders.LeagueFolder, word).host, length);
  return file.IsOpen() && file.Write(number, bytes);
}

// Moves place k of the old club to the receiving club's lowest empty place.
bool MoveOne(const TradeRequest& r, int k, std::set<std::int64_t>& taken, TradeOutcome& out) {
  auto& s = league::TeamLoader();
  const NewRecordNumber number = TakeNewPlayerRecordNumber(taken, PartRecord::FromTenth);
  if (number.number == 0) {
    out.message = number.refusal;
    out.title = "Warning!";
    return false;
  }
  const std::int64_t n = number.number;
  taken.insert(n);
  const int p = LowestEmptyPlace(r.toTeam);
  if (p == 0) return false;

  records::PlayerRecord& old = s.GamePlayers[Z(kFromSlot)][Z(k)];
  // Off both clubs' charts and daily lineups: the old club's name his place
  // no more, the receiving club's named whoever held the new place before.
  ClearCharts(old, true);
  ClearDailyLineups(r.fromTeam, k);
  ClearDailyLineups(r.toTeam, p);

  records::PlayerRecord moved = old;
  for (std::size_t lineup = 1; lineup <= 10; ++lineup) {
    moved.Set(player::SavedLineupOrder, lineup, 0);
    moved.Set(player::SavedLineupPosition, lineup, 0);
  }
  moved.Set(player::TeamNumber, static_cast<std::uint8_t>(r.toTeam));
  moved.Set(player::RecordNumber, static_cast<std::int16_t>(n));
  moved.Set(player::AcquiredFromTeam, platform::Trim(TeamOf(r.fromTeam).Get(team::Abbreviation)));
  s.GamePlayers[Z(kToSlot)][Z(p)] = moved;
  s.GamePlayers2[Z(kToSlot)][Z(p)] = s.GamePlayers2[Z(kFromSlot)][Z(k)];
  s.PitchCountRecords[Z(kToSlot)][Z(p)] = s.PitchCountRecords[Z(kFromSlot)][Z(k)];
  // The place's playoff record is whoever held it before: his own starts empty.
  s.GamePlayoffStats[Z(kToSlot)][Z(p)] = records::PlayoffStatsRecord{};
  records::PlayerRecord& at = s.GamePlayers[Z(kToSlot)][Z(p)];
  at.Set(player::TradedWithStatistics, std::uint8_t{1});
  // His replay line includes the old club's games only when it was kept.
  at.Set(player::StatsIncludePreviousTeam, static_cast<std::uint8_t>(r.zeroStatistics ? 0 : 1));
  if (r.zeroStatistics) {
    at.Set(player::TradedWithStatistics, std::uint8_t{0});
    const bool kept = league::Game().GameInProgress;
    league::Game().GameInProgress = false;
    ZeroStatSet(kToSlot, p, kReplaySet);
    league::Game().GameInProgress = kept;
    // The acquired-from line is the trade's, whatever the clearing does.
    at.Set(player::AcquiredFromTeam, platform::Trim(TeamOf(r.fromTeam).Get(team::Abbreviation)));
    at.Set(player::StatsIncludePreviousTeam, std::uint8_t{0});
  }
  TeamOf(r.toTeam).Set(team::RosterRecordNumbers, Z(p), static_cast<int>(n));
  // The new record exists now, so the next number is one past it.
  if (!WriteRecord(player::kFileName, player::kRecordLength, n, at.span())) return false;

  // The old record stays in the old place, a former player of the old club.
  old.Set(player::TeamNumber, static_cast<std::uint8_t>(r.fromTeam + kFormerPlayerOffset));
  s.PitchCountRecords[Z(kFromSlot)][Z(k)].Set(records::pitch_count::CalendarMark, std::uint8_t{0});
  out.newPlaces.push_back(p);
  out.newRecords.push_back(static_cast<int>(n));
  return true;
}

TradeOutcome LoadAndTrade(const TradeRequest& r);

}  // namespace

bool LoadClubInto(int club, int slot) {
  league::Game().SideTeamNumber[Z(slot)] = club;
  return league::LoadTeam(club, slot, engine::TheGame().Today);
}

bool PlayedPlayoffGame(int slot, int club) {
  const auto& s = league::TeamLoader();
  for (int p = 1; p <= kPlaces; ++p) {
    if (s.GamePlayers[Z(slot)][Z(p)].Get(player::TeamNumber) != club) continue;
    const records::PlayoffStatsRecord& po = s.GamePlayoffStats[Z(slot)][Z(p)];
    if (po.Pitching().Get(records::pitching_line::Games) != 0 ||
        po.BattingExtra().Get(records::batting_extras::Games) > 0)
      return true;
  }
  return false;
}

TradeOutcome CheckTradeSource(const TradeRequest& r) {
  if (!Club(r.fromTeam) || TeamOf(r.fromTeam).Get(team::Active) != 1)
    return Refused("You Must Select A Player!", "Invalid Choice!");
  if (r.places.empty()) return Refused("You must highlight a player to trade!", "No player highlighted!");
  const auto& s = league::TeamLoader();
  for (int k : r.places)
    if (k < 1 || k > kPlaces || s.GamePlayers[Z(kFromSlot)][Z(k)].Get(player::TeamNumber) != r.fromTeam)
      return Refused("You Must Select A Player!", "Invalid Choice!");
  if (PlayedPlayoffGame(kFromSlot, r.fromTeam))
    return Refused(platform::Trim(City(r.fromTeam)) + " has already played a playoff game!", "Invalid Choice!");
  return {};
}

TradeOutcome CheckTradeRequest(const TradeRequest& r) {
  TradeOutcome source = CheckTradeSource(r);
  if (!source.message.empty()) return source;
  if (!Club(r.toTeam) || r.toTeam == r.fromTeam || TeamOf(r.toTeam).Get(team::Active) != 1)
    return Refused("You must select a new team!", "No team selected!");
  return {};
}

namespace {

// Loads both clubs and makes every check of the trade; `request` takes the
// places each once. Empty when the trade may go on.
TradeOutcome LoadAndCheck(const TradeRequest& r, TradeRequest& request) {
  if (!Club(r.fromTeam) || !LoadClubInto(r.fromTeam, kFromSlot))
    return Refused("You Must Select A Player!", "Invalid Choice!");
  std::set<int> distinct(r.places.begin(), r.places.end());
  request = r;
  request.places.assign(distinct.begin(), distinct.end());  // in place order, each once
  TradeOutcome check = CheckTradeRequest(request);
  if (!check.message.empty()) return check;
  if (!LoadClubInto(request.toTeam, kToSlot)) return Refused("You must select a new team!", "No team selected!");
  int open = 0;
  for (int p = 1; p <= kPlaces; ++p)
    if (TeamOf(request.toTeam).Get(team::RosterRecordNumbers, Z(p)) == 0) ++open;
  if (open == 0) return Refused(City(request.toTeam) + " roster is full!", City(request.toTeam) + " roster is full!");
  if (static_cast<int>(request.places.size()) > open) {
    const std::string text = City(request.toTeam) + " has space for only " + std::to_string(open) + " players!";
    return Refused(text, text);
  }
  return {};
}

TradeOutcome LoadAndTrade(const TradeRequest& r) {
  TradeRequest request;
  TradeOutcome check = LoadAndCheck(r, request);
  if (!check.message.empty()) return check;
  TradeOutcome out;
  std::set<std::int64_t> taken;
  out.done = CommitClubChange({{kFromSlot, request.fromTeam}, {kToSlot, request.toTeam}}, [&] {
    for (int k : request.places)
      if (!MoveOne(request, k, taken, out)) return false;
    return true;
  }, "trade");
  if (!out.done) {
    if (out.message.empty()) out = Refused("The trade was not saved.", "Warning!");
    out.newPlaces.clear();
    out.newRecords.clear();
  }
  return out;
}

}  // namespace

TradeOutcome CheckTrade(const TradeRequest& r) {
  TradeRequest request;
  return LoadAndCheck(r, request);
}

TradeOutcome TradePlayers(const TradeRequest& r) {
  // The loads join the trade's commit: what they repair is written with it or not at all.
  ChangeTransaction transaction;
  TradeOutcome out = LoadAndTrade(r);
  if (!transaction.Joined()) {
    if (!out.done) {
      transaction.Drop();
    } else if (const std::string refusal = transaction.CommitOrRefusal("trade"); !refusal.empty()) {
      out = Refused(refusal, "Warning!");
      // The clubs in memory are the trade's: they are read again as the files hold them.
      LoadClubInto(r.toTeam, kToSlot);
      LoadClubInto(r.fromTeam, kFromSlot);
    }
    ForgetKeptClub(r.fromTeam);
    ForgetKeptClub(r.toTeam);
  }
  return out;
}

}  // namespace halvar::rosters
