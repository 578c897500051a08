// Guarded reads of the loaded players and the game for the computer manager.
#include "engine/manager/manager_common.h"

#include <algorithm>
#include <cmath>

#include "league/files/era.h"
#include "league/loader/load_pitch_counts.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"

namespace halvar::engine::tactics {
namespace {

// Lookups over the loaded players, the day's status tables, the club tables and the running game,
// plus a few values derived from them. The lookup functions test their indexes before touching a
// table, and a miss gives a neutral answer: 0, a null pointer, a blank record, a factor of 1 or
// 162 games. SlotMarks is the exception: it tests the slot once, when built, and leaves the place
// to its caller. PlayingTimeFactor combines several of the others. Answers follow the shared
// league and game state as it stands at the call.
bool IsExtraSlot(int slot) { return slot >= 0 && slot < league::kExtraSlots; }

constexpr int kPlayingTimeGames = 10;
constexpr double kPlayingTimeCushion = 25;  // at bats added to both sides of the ratio
constexpr double kLeastPlayingTimeFactor = 0.8;
constexpr double kMostPlayingTimeFactor = 1.25;
bool IsStatus(int p) { return p >= 0 && p < league::kStatusPlaces; }

int ExtraTable(const league::DailyLongTable& t, int slot, int player) {
  return IsExtraSlot(slot) && IsStatus(player) ? t[Z(slot)][Z(player)] : 0;
}
template <class Table>
int StatusAt(const Table& t, int slot, int player) {
  return IsExtraSlot(slot) && IsStatus(player) ? t[Z(slot)][Z(player)] : 0;
}

}  // namespace

// One shared record, wiped on each call: whatever a caller wrote into it is gone by the next miss,
// and two references held at once are the same record.
records::PlayerRecord& BlankPlayer() {
  static records::PlayerRecord blank;
  blank = records::PlayerRecord{};
  return blank;
}

int PermanentEPC(int slot, int player) { return ExtraTable(league::DailyStatus().PermanentEPC, slot, player); }
int EmergencyOnly(int slot, int player) { return ExtraTable(league::DailyStatus().EmergencyOnly, slot, player); }
int CatcherNeedsRest(int slot, int player) {
  return StatusAt(league::PitchCountLoad().CatcherNeedsRest, slot, player);
}
int PlayerSeasonGames(int slot, int player) {
  const int games = ExtraTable(league::DailyStatus().UsageSeasonGames, slot, player);
  return games > 0 ? games : 162;
}
double PlayingTimeFactor(int slot, int player) {
  if (!IsPlace(player) || SlotTeam(slot) <= 0) return 1;
  const records::PlayerRecord& p = PlayerAt(slot, player);
  const int real = RealAtBats(p);
  const int played = ClubGamesPlayed(SlotTeam(slot));
  // Too early in the season, or no real at bats to keep pace with.
  if (real < 1 || played < kPlayingTimeGames) return 1;
  const double season = PlayerSeasonGames(slot, player);
  // The games are capped at the season's length, so the pace never asks for more than his real at
  // bats: 500 real at bats after 81 of 162 games make 250 due.
  const double due = real * std::min(played, static_cast<int>(season)) / season;
  // The replay line as it stood when the game began.
  double replay = SplitAtBats(p, kReplaySet);
  // The floor of 0 keeps the divisor below at no less than the cushion.
  if (GameInProgress()) replay = std::max(0.0, replay - SplitAtBats(p, kGameSet));
  // With 250 due and 200 replayed, sqrt(275 / 225) gives about 1.11. The cushion damps small
  // counts, and the root softens the ratio further. With none replayed, sqrt(275 / 25) is about
  // 3.3 and is cut to 1.25.
  const double factor = std::sqrt((due + kPlayingTimeCushion) / (replay + kPlayingTimeCushion));
  return std::clamp(factor, kLeastPlayingTimeFactor, kMostPlayingTimeFactor);
}
// Falls back twice: to his season games, and through them to 162.
int PlayerAvailableGames(int slot, int player) {
  const int games = ExtraTable(league::SeasonUsage().AvailableSeasonGames, slot, player);
  return games > 0 ? games : PlayerSeasonGames(slot, player);
}
bool ComputedEPC(int slot, int player) {
  // Every pitcher's day count is worked out; only the resting one's stands in
  // for a count he does not have. Read as any worked-out count, it kept every
  // rested arm out of the bullpen until the last scheduled inning.
  return EmergencyOnly(slot, player) == 1;
}

const std::int32_t SlotMarks::kNoMarks[SlotMarks::kPlaces] = {};
const std::array<double, SlotMarks::kPlaces> SlotMarks::kUsualForm = [] {
  std::array<double, SlotMarks::kPlaces> form{};
  form.fill(1.0);
  return form;
}();

// Keeps pointers into the live tables, not copies, so a mark changed during a loop shows at the
// next read. The two tests are separate because the tables cover different slots: one that is not
// a side can still have its out, count and rest marks.
SlotMarks::SlotMarks(int slot) {
  const auto& g = G();
  const auto& loader = league::TeamLoader();
  const auto& daily = league::DailyStatus();
  if (IsSide(slot)) {
    pitches_ = g.PitchesThrown[Z(slot)].data();
    entry_ = g.LineupEntryByPlayer[Z(slot)].data();
    over_ = daily.UsageTargetExceeded[Z(slot)].data();
    form_ = loader.HotColdPitching[Z(slot)].data();
  }
  if (IsExtraSlot(slot)) {
    out_ = loader.OutOfGame[Z(slot)].data();
    epc_ = daily.PermanentEPC[Z(slot)].data();
    rest_ = daily.EmergencyOnly[Z(slot)].data();
  }
}

namespace {
int GameBattingSum(const records::PlayerRecord& p, bool sacrifices) {
  int n = 0;
  for (std::size_t k : {std::size_t{3}, std::size_t{6}}) {
    const auto line = p.Batting(k);
    n += line.Get(bl::AtBats) + line.Get(bl::Walks) + line.Get(bl::HitByPitch);
    if (sacrifices) n += line.Get(bl::SacrificeHits) + line.Get(bl::SacrificeFlies);
  }
  return n;
}
}  // namespace

int GamePlateAppearances(const records::PlayerRecord& p) { return GameBattingSum(p, true); }
int GameTimesUp(const records::PlayerRecord& p) { return GameBattingSum(p, false); }

int MainPosition(const records::PlayerRecord& p) {
  int best = 0, most = 0;
  for (int pos = 1; pos <= 9; ++pos)
    if (GamesAt(p, pos) > most) {
      most = GamesAt(p, pos);
      best = pos;
    }
  return best;
}

std::string FirstName(const records::PlayerRecord& p) { return platform::Trim(p.Text(pr::FirstName)); }
std::string LastName(const records::PlayerRecord& p) { return platform::Trim(p.Text(pr::LastName)); }

int FielderAt(int side, int pos) {
  return IsSide(side) && pos >= 0 && pos <= 10 ? G().FieldersByPosition[Z(side)][Z(pos)] : 0;
}
int BatterInSlot(int side, int slot) {
  return IsSide(side) && slot >= 0 && slot <= 10 ? G().BattingOrder[Z(side)][Z(slot)] : 0;
}
// Reads whoever stands at position 1 now, so the answer changes with the pitcher. Anything but "L"
// counts as right-handed.
int OpposingStarterHand(int side) {
  const int other = Other(side);
  return ThrowsLeft(PlayerAt(other, FielderAt(other, 1))) ? 1 : 2;
}

// Team 0 is refused even though the table has that element. Test the result for null, as
// ManagerSetting does.
records::ManagerRecord* ManagerOf(int team) {
  auto& t = league::League().teams.ManagerTable;
  return team >= 1 && team < static_cast<int>(t.size()) ? &t[Z(team)] : nullptr;
}
records::LineupRecord* LineupsOf(int team) {
  auto& t = league::League().teams.LineupTable;
  return team >= 1 && team < static_cast<int>(t.size()) ? &t[Z(team)] : nullptr;
}
int ManagerSetting(int team, int k) {
  const records::ManagerRecord* m = ManagerOf(team);
  return m && k >= 0 && k <= 100 ? m->Get(records::manager::OffenseSettings, Z(k)) : 0;
}
int ClubGamesPlayed(int team) {
  auto& t = league::League().teams.TeamTable;
  if (team < 1 || team >= static_cast<int>(t.size())) return 0;
  return t[Z(team)].Get(records::team::Wins) + t[Z(team)].Get(records::team::Losses);
}
int ClubYear(int team) {
  auto& t = league::League().teams.TeamTable;
  return team >= 1 && team < static_cast<int>(t.size()) ? t[Z(team)].Get(records::team::Year) : 0;
}
int EraSeasonGames(int year, int league) {
  const league::EraSeason s = league::EraSeasonOf(year, league);
  // Tests the season that EraSeasonOf returned, not the arguments, before the era table is read.
  if (s.Year < 1876 || s.Year > 2100 || s.League < 1 || s.League > 20) return 162;
  const int games = league::League().era.At(s.Year, s.League).Get(records::era::Games);
  return games > 0 ? games : 162;
}

bool InningSettingReached(int setting, int inning, int innings) {
  if (setting == 0) return false;
  // Counts back from the scheduled end: setting 3 starts in the 7th of nine innings but the 5th of
  // seven. Extra innings also qualify.
  if (setting >= 1 && setting <= 5) return inning >= innings + 1 - setting;
  // Fixed innings, whatever the scheduled length: 6 starts in the 4th, 9 in the 1st.
  if (setting >= 6 && setting <= 9) return inning >= 10 - setting;
  return true;
}

}  // namespace halvar::engine::tactics
