// Helpers the computer manager's files share: guarded reads of the loaded
// players and their real lines, the game values the tactics test, the
// manager's settings and the one random source.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine::tactics {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

inline constexpr int kRealSet = 1;
inline constexpr int kReplaySet = 2;
inline constexpr int kGameSet = 3;
inline constexpr int kRosterPlaces = league::kRosterPlaceCount;

inline std::size_t Z(int i) { return static_cast<std::size_t>(i); }
inline bool IsSide(int side) { return side == 1 || side == 2; }
inline bool IsSlot(int slot) { return slot >= 0 && slot < league::kPlayerSlots; }
inline bool IsPlace(int p) { return p >= 1 && p <= kRosterPlaces; }
inline int Other(int side) { return side == 1 ? 2 : 1; }

inline int RN(int n) { return formulas::RandomNumber(n); }
inline double Rnd() { return formulas::RandomValue(); }

// --- the loaded players ---

// The player of a slot; an index outside the slot reads a blank record.
records::PlayerRecord& BlankPlayer();
inline records::PlayerRecord& PlayerAt(int slot, int player) {
  if (IsSlot(slot) && player >= 0 && player < league::kPlacesPerSlot) [[likely]]
    return league::TeamLoader().GamePlayers[Z(slot)][Z(player)];
  return BlankPlayer();
}

// League team number of a team slot's club.
inline int SlotTeam(int slot) {
  return slot >= 0 && slot < static_cast<int>(league::Game().SideTeamNumber.size())
             ? league::Game().SideTeamNumber[Z(slot)]
             : 0;
}
inline bool OnClub(int slot, int player) {
  return IsPlace(player) && SlotTeam(slot) > 0 && PlayerAt(slot, player).Get(pr::TeamNumber) == SlotTeam(slot);
}

// The per-player day and game marks, 0 outside their tables.
// Inline: the lineup and bench loops ask them for every place of the roster.
inline int OutOfGame(int slot, int player) {
  return slot >= 0 && slot < league::kExtraSlots && player >= 0 && player < league::kStatusPlaces
             ? league::TeamLoader().OutOfGame[Z(slot)][Z(player)]
             : 0;
}
inline int UnavailableToday(int slot, int player) {
  return slot >= 0 && slot < league::kExtraSlots && player >= 0 && player < league::kStatusPlaces
             ? league::TeamLoader().UnavailableToday[Z(slot)][Z(player)]
             : 0;
}
int PermanentEPC(int slot, int player);
int EmergencyOnly(int slot, int player);  // a pitcher who must rest today
int CatcherNeedsRest(int slot, int player);
int PlayerSeasonGames(int slot, int player);
int PlayerAvailableGames(int slot, int player);
// The computer's fielder choice multiplier for a player's playing time: his
// replay at bats before the game against the pace of his real ones over the
// club's games so far, from 0.8 (well ahead) to 1.25 (well behind); 1 before
// the club's tenth game and for a player without real at bats.
double PlayingTimeFactor(int slot, int player);
inline int LineupEntry(int side, int player);  // 20 x slot + entry order; 0 before he entered
inline int PitchesThrown(int side, int player);
// A pitcher with no count of his own today (he must rest) who was given the
// day's reduced emergency count instead: a reliever only late or in need.
bool ComputedEPC(int slot, int player);

// The day and game marks of one slot's places, each row looked up once for a
// loop over the roster rather than per place. A slot outside a table reads 0
// there (1 for the form of the day), as the reads above do. Places 0 to 101.
class SlotMarks {
 public:
  explicit SlotMarks(int slot);
  int Pitches(int p) const { return At(pitches_, p); }  // PitchesThrown
  int Entry(int p) const { return At(entry_, p); }      // LineupEntry
  int Out(int p) const { return At(out_, p); }          // OutOfGame
  int Epc(int p) const { return At(epc_, p); }          // PermanentEPC
  int Rest(int p) const { return At(rest_, p); }        // EmergencyOnly
  int Over(int p) const { return At(over_, p); }        // past his usage targets
  double Form(int p) const { return form_[p]; }

 private:
  // A table the slot is outside of reads as a row of its blanks, so a read
  // asks nothing first: the bench count reads three marks of every place on
  // every call.
  // As wide as the rows it stands for: a place past it would read beyond.
  static constexpr int kPlaces = league::kStatusPlaces;
  static_assert(kPlaces == kLineupPlayers + 1, "the game's rows and the day's rows hold the same places");
  static const std::int32_t kNoMarks[kPlaces];
  static const std::array<double, kPlaces> kUsualForm;
  static int At(const std::int32_t* row, int p) { return row[p]; }
  const std::int32_t* pitches_ = kNoMarks;
  const std::int32_t* entry_ = kNoMarks;
  const std::int32_t* out_ = kNoMarks;
  const std::int32_t* epc_ = kNoMarks;
  const std::int32_t* rest_ = kNoMarks;
  const std::int32_t* over_ = kNoMarks;
  const double* form_ = kUsualForm.data();
};

// --- real lines ---

inline int GamesAt(const records::PlayerRecord& p, int pos, int set = kRealSet) {
  return pos >= 1 && pos <= 9 ? p.Fielding(pos, set).Get(fl::Games) : 0;
}
inline int BattingGames(const records::PlayerRecord& p, int set = kRealSet) { return p.BattingExtra(set).Get(bx::Games); }
inline int PitchingGames(const records::PlayerRecord& p, int set = kRealSet) { return p.Pitching(set).Get(pl::Games); }
inline int Starts(const records::PlayerRecord& p, int set = kRealSet) { return p.Pitching(set).Get(pl::GamesStarted); }
inline int OutsPitched(const records::PlayerRecord& p, int set = kRealSet) { return p.Pitching(set).Get(pl::OutsPitched); }
inline int Saves(const records::PlayerRecord& p, int set = kRealSet) { return p.Pitching(set).Get(pl::Saves); }
inline int StolenBases(const records::PlayerRecord& p) { return p.BattingExtra(kRealSet).Get(bx::StolenBases); }
inline int CaughtStealing(const records::PlayerRecord& p) { return p.BattingExtra(kRealSet).Get(bx::CaughtStealing); }
inline int RealAtBats(const records::PlayerRecord& p) { return p.RealBattingTotals().Get(bl::AtBats); }
inline int RealHits(const records::PlayerRecord& p) { return p.RealBattingTotals().Get(bl::Hits); }
// At bats against both hands of a set's split lines.
inline int SplitAtBats(const records::PlayerRecord& p, int set) {
  return p.BattingBothHands(set, bl::AtBats);
}
// Plate appearances in the current game against both hands: at bats, walks,
// hit by pitch, sacrifice hits and flies.
int GamePlateAppearances(const records::PlayerRecord& p);
// The same without the sacrifices: at bats, walks and hit by pitch.
int GameTimesUp(const records::PlayerRecord& p);
inline bool HasFieldingGames(const records::PlayerRecord& p) {
  for (int pos = 1; pos <= 9; ++pos)
    if (GamesAt(p, pos) > 0) return true;
  return false;
}
// The position 1..9 with most real games, the lowest winning a tie; 0 without any.
int MainPosition(const records::PlayerRecord& p);
inline int Range(const records::PlayerRecord& p, int pos) {
  return pos >= 1 && pos <= 9 ? p.Get(pr::RangeRating, Z(pos)) : 0;
}
// The position depth chart's place at a position 2..10 against a starter of `hand` (7 first choice, 0 none).
inline int Depth(const records::PlayerRecord& p, int pos, int hand) {
  if (pos < 2 || pos > 10) return 0;
  return p.Get(pr::PositionDepth(pos, hand == 1 ? 1 : 2));
}
inline int BuntSacRating(const records::PlayerRecord& p) { return p.Get(pr::BuntSacRating) - 100; }
inline int BuntHitRating(const records::PlayerRecord& p) { return p.Get(pr::BuntHitRating) - 100; }
inline bool ThrowsLeft(const records::PlayerRecord& p) { return p.Get(pr::Throws) == "L"; }
// More than 10 real stolen bases in fewer than 10 real at bats.
inline bool IsSpecialistRunner(const records::PlayerRecord& p) { return StolenBases(p) > 10 && RealAtBats(p) < 10; }
std::string FirstName(const records::PlayerRecord& p);
std::string LastName(const records::PlayerRecord& p);

// --- the game ---

inline GameState& G() { return TheGame(); }
inline int LineupEntry(int side, int player) {
  return IsSide(side) && player >= 0 && player <= kLineupPlayers ? G().LineupEntryByPlayer[Z(side)][Z(player)] : 0;
}
inline int PitchesThrown(int side, int player) {
  return IsSide(side) && player >= 0 && player <= kLineupPlayers ? G().PitchesThrown[Z(side)][Z(player)] : 0;
}
inline bool GameInProgress() { return league::Game().GameInProgress; }
inline bool GameUnderway() { return TheGame().GameUnderway; }
inline bool InPlay() { return GameInProgress() && GameUnderway(); }
inline bool PlayoffGame() { return engine::TheGame().Today.playoff; }
inline int Innings() { return TheGame().RegulationInnings; }
// Nobody watches: quick autoplay, a game played instantly, or a zoom to the end.
inline bool QuickPlay() { return TheGame().ScreenlessPlay == 1 || TheGame().QuickPlayOn == 1; }
inline bool Zooming() { return TheGame().QuickZoomTarget.has_value(); }
inline bool HumanSubsOnly() { return TheGame().NoComputerSubs == 1 || TheGame().HumanSubsOnly == 1; }
int FielderAt(int side, int pos);
int BatterInSlot(int side, int slot);
// True when the player stands in batting slots 1..`lastSlot` or at positions 1..`lastPosition`.
inline bool InLineup(int side, int player, int lastSlot = 10, int lastPosition = 10) {
  if (!IsSide(side) || player <= 0) return false;
  const GameState& g = G();
  for (int k = 1; k <= lastSlot && k <= 10; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == player) return true;
  for (int k = 1; k <= lastPosition && k <= 10; ++k)
    if (g.FieldersByPosition[Z(side)][Z(k)] == player) return true;
  return false;
}
// The hand (1 left, 2 right) of the other side's pitcher.
int OpposingStarterHand(int side);

inline int SetupValue(records::At<std::uint8_t> field) { return league::League().setup.GameSetup.Get(field); }
inline int RuleValue(records::At<std::uint8_t> field) { return league::League().rules.LeagueRules.Get(field); }
// Whether the league of club `team` (1..40 the first, 41..80 the second) plays
// with the designated hitter: the rule a lineup made outside a game follows.
inline bool ClubLeagueUsesDH(int team) {
  const auto& rules = league::League().rules.LeagueRules;
  return (team >= 1 && team <= 40 && rules.Get(records::league_rules::UseDH, 1) == 1) ||
         (team >= 41 && team <= 80 && rules.Get(records::league_rules::UseDH, 2) == 1);
}
// A manager's setting (`OffenseSettings` element k) of a league club; 0 for no club.
int ManagerSetting(int team, int k);
records::ManagerRecord* ManagerOf(int team);
records::LineupRecord* LineupsOf(int team);
int ClubGamesPlayed(int team);  // wins plus losses
int ClubYear(int team);
// Games per team of a league-season (`EraRecord.Games`), for a season the table holds.
int EraSeasonGames(int year, int league);

// The inning-list settings: 0 never, 1 to 5 from the last to the fifth-last
// scheduled inning, 6 to 9 from the 4th to the 1st inning, anything else always.
bool InningSettingReached(int setting, int inning, int innings);
// 4 / (s + 1): the frequency settings' scale.
inline double SettingScale(int s) { return 4.0 / (s + 1); }

// Days of a month for the daily-lineup look-aheads: the calendar's, February 28.
inline int DaysInMonth(int month) {
  constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 ? kDays[month] : 31;
}

}  // namespace halvar::engine::tactics
