/*
 * Posts one checked exchange game into the league. A single Posting holds the box, the two sides
 * and the date, and the steps pass it along while changing shared league, engine and team-slot
 * state. Side 1 is loaded, prepared, posted line by line, totalled and saved before side 2 begins,
 * because saving is the last step of a side. Season lines go to player, extra and club records,
 * while playoff lines go mainly to playoff records. The record books, leaders, injury history and
 * won-lost rows follow once both sides are saved. Failures to load, save or write are thrown, so
 * undoing a half-posted game is left to the caller.
 */
#include "exchange/import_posting.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "exchange/raw_fields.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/won_lost_record.h"
#include "season/posting/league_leaders.h"
#include "season/posting/record_checks.h"
#include "season/posting/posting_state.h"
#include "season/posting/single_game_highs.h"
#include "season/posting/top_performances.h"

namespace halvar::exchange {
namespace {

using namespace raw;

// Box summary (record 1) blocks by file offset.
constexpr std::size_t kRuns = 2, kHits = 104, kErrors = 106, kLeftOnBase = 108, kWinningPitcher = 111,
                      kLosingPitcher = 113, kSavePitcher = 114, kDay = 115, kMonth = 116, kYear = 117, kDayNight = 119,
                      kPlayerIds = 8159, kBatting = 8259, kSituational = 9459, kPinch = 10059, kExtras = 10659,
                      kAllowed = 10959, kPitching = 12159, kFielding = 13009, kInjuredMonth = 16159,
                      kInjuredDay = 16209, kPitchesByLine = 16348, kInning = 16454, kPitchersUsedCount = 16518,
                      kPitchersUsed = 16520, kLineupCodes = 16560, kPitchesByPlayer = 18378, kDoublePlays = 18580,
                      kTriplePlays = 18583, kPassedBalls = 18585, kCatcherSb = 18635, kCatcherCs = 18685,
                      kPitcherSb = 18770, kPitcherCs = 18820, kStealsOf2 = 18870, kCaughtAt2 = 19020, kRisp = 19170,
                      kRisp2Out = 19370, kBasesLoaded = 19570, kLongestMark = 25416, kLongest = 25417,
                      kInjuryTypeMark = 25517, kInjuryTypes = 25518, kMissedMark = 25718, kMissedInjured = 25719,
                      kMissedSuspended = 25919, kEjectionMark = 26119, kEjected = 26120, kInterferenceMark = 26170,
                      kInterference = 26171, kCatcherInterferenceMark = 26221, kCatcherInterference = 26222,
                      kPlayedAsDh = 26272, kExtendedMark = 26324, kDefensiveOuts = 26325, kOutOfZone = 26775,
                      kCatcherPlays = 27675, kHomeRunsRobbed = 27775, kOutfieldCountsB = 27925, kLobByLine = 28771,
                      kStarterHands = 29437, kPlayoffGame = 29873, kBallsByPitcher = 29876, kGwrbiPlayer = 29917,
                      kPlayerOfTheGame = 29918, kScheduleIndex = 156;
// Box header (record 2).
constexpr std::size_t kInherited = 26345, kInheritedScored = 26395, kStartersMark = 26445, kStarters = 26446,
                      kInjuryCount = 26466, kInjuryLines = 26467, kPoorPlays = 26895, kSupportOuts = 27345,
                      kSupportRuns = 27395, kPickoffMark = 29411, kPitcherPickoffs = 29412, kCatcherPickoffs = 29612;

// A batting line of the player records: the twelve counters in the box's order
// (at bats, home runs, triples, doubles, hits, walks, strikeouts, runs batted
// in, intentional walks, hit by pitch, sacrifice hits, sacrifice flies), by
// offset in the line and whether each is an Integer.
constexpr std::array<std::size_t, 12> kLineAt = {0, 2, 3, 4, 5, 7, 9, 11, 13, 14, 15, 16};
// Parallel to kLineAt: column c of the box is one byte, but in a record it is two bytes wide where
// this is true. Hits, column 4, go to offsets 5 and 6 of the line, so walks, column 5, start at 7.
// Both arrays must change together, or neighbouring counters overwrite one another.
constexpr std::array<bool, 12> kLineInt = {true, false, false, false, true, true, true, true, false, false, false, false};
// The twelve counters take 17 bytes in a record, seven single bytes and five two-byte numbers,
// against 12 bytes in the box. Steps through box blocks therefore use 12 and steps through record
// lines use this.
constexpr std::size_t kLineSize = 17;

// Adds a box line of twelve one-byte counters to the 17-byte line that starts at offset `line` of
// any record type, widening the columns that kLineInt marks. With `copy` the old values are
// replaced instead of added to. `box` must point at twelve readable bytes, since nothing here
// checks its end.
template <class R>
void AddBoxBatting(R& r, std::size_t line, const std::uint8_t* box, bool copy = false) {
  for (std::size_t c = 0; c < 12; ++c) {
    if (kLineInt[c]) {
      copy ? SetInt(r, line + kLineAt[c], box[c]) : AddInt(r, line + kLineAt[c], box[c]);
    } else {
      copy ? SetByte(r, line + kLineAt[c], box[c]) : AddByte(r, line + kLineAt[c], box[c]);
    }
  }
}

// Player record lines.
constexpr std::size_t PlayerBatting(int k) { return 64 + kLineSize * static_cast<std::size_t>(k - 1); }
// Set numbers count from 1. Sets 2 and 5 take the season additions by hand (hand 1, hand 2), and
// sets 3 and 6 hold the current game in the same way. PlayerAllowed(2) is 346 + 17 = 363 and
// PlayerAllowed(6) is 431, whose line ends at 448, where kAllowedHome begins.
constexpr std::size_t PlayerAllowed(int k) { return 346 + kLineSize * static_cast<std::size_t>(k - 1); }
// Extras, pitching and fielding are not split by hand, so they have plain sets: 2 takes the season
// additions and 3 the current game. PlayerExtras(2) is 272 and PlayerExtras(3) is 284.
constexpr std::size_t PlayerExtras(int set) { return 260 + 12 * static_cast<std::size_t>(set - 1); }
constexpr std::size_t PlayerPitching(int set) { return 516 + 26 * static_cast<std::size_t>(set - 1); }
// Position runs fastest, then set, with ten bytes for each pair. Shortstop, position 6, in set 3
// is 636 + 10 * (5 + 18) = 866, and the last line, right field in set 3, starts at 896 and ends at
// 906, where kMvp begins.
constexpr std::size_t PlayerFielding(int position, int set) {
  return 636 + 10 * static_cast<std::size_t>((position - 1) + 9 * (set - 1));
}
[[maybe_unused]] constexpr std::size_t kBattingHome = 166, kClutch = 200, kPinchLine = 217, kClutchAllowed = 482, kAllowedHome = 448, kReachedOnInt = 607,
                      kMvp = 906, kCaught = 907, kQualityStarts = 925, kRecentPitches = 966, kCatcherCsP = 1010,
                      kCatcherSbP = 1016, kPitcherCsP = 1019, kPitcherSbP = 1025, kPassedBallsP = 1028,
                      kStealsByBase = 1043, kRecordNumber = 1046, kCaughtByBase = 1049, kInjMonth = 1057,
                      kInjDay = 1058, kMonthAtBats = 1145, kMonthHits = 1151, kMonthHomeRuns = 1157,
                      kRispAtBats = 1166, kRispHits = 1168, kRisp2OutP = 1171, kBasesLoadedP = 1175,
                      kPlayingHurt = 1193, kGwrbi = 629, kTeamNumber = 45, kLastName = 0, kFirstName = 15, kAge = 48,
                      kLeftOnBaseP = 1188;
// Batting extras (12 bytes) and pitching line (26 bytes) fields.
constexpr std::size_t kXGames = 0, kXRuns = 2, kXSb = 3, kXCs = 4, kXCurStreak = 5, kXLongStreak = 6, kXGrandSlams = 7,
                      kXGidp = 8;
// Offsets within a pitching line, to be added to PlayerPitching(set) or kPoPitching. They don't
// follow the box's order throughout: shutouts are byte 12 of the box line but offset 14 here,
// because earned runs and runs are two bytes wide in the record.
constexpr std::size_t kPGames = 0, kPStarts = 1, kPFinished = 2, kPComplete = 3, kPSaves = 4, kPSaveOpp = 5,
                      kPHolds = 6, kPWins = 8, kPLosses = 9, kPEarned = 10, kPRuns = 12, kPShutouts = 14,
                      kPWild = 15, kPBalks = 16, kPBatters = 17, kPOuts = 19, kPRightFieldTriplePlays = 21,
                      kPPickoffs = 22;
// Fielding line (10 bytes).
constexpr std::size_t kFGames = 0, kFPutouts = 1, kFAssists = 3, kFErrors = 5, kFDoublePlays = 6, kFTriplePlays = 7,
                      kFGreatPlays = 8, kFStarted = 9;
// Extra record.
constexpr std::size_t kDayNightBatting = 68, kDayNightAllowed = 102, kExtraLob = 3898, kExtraInherited = 3905,
                      kExtraInheritedScored = 3909, kExtraPitches = 3915, kExtraBalls = 3917, kDecisionStreak = 3923,
                      kLongestWinStreak = 3925, kExtraPoorPlays = 4225, kMonthGames = 4262, kMonthWins = 4268,
                      kMonthLosses = 4274, kMonthSaves = 4280, kMonthOuts = 4286, kMonthEarned = 4298,
                      kExtraSupportOuts = 4305, kExtraSupportRuns = 4309, kExtraCatcherPickoffs = 4314,
                      kExtraDefensiveOuts = 4317, kExtraCatcherPlays = 4357, kExtraOutOfZone = 4361,
                      kExtraRobbed = 4397, kExtraCountsB = 4403, kInjuryType = 4514, kEjections = 4524,
                      kMissedSusp = 4525, kMissedInj = 4526, kDhStarted = 4530, kDhGames = 4534,
                      kExtraCatcherInt = 4539, kLongestHomeRun = 4541, kOutsBySplit = 4547, kEarnedBySplit = 4561,
                      kNoHitters = 4576, kPerfectGames = 4577, kVsWins = 2776, kVsLosses = 2856, kVsSaves = 2936;
// Playoff record.
constexpr std::size_t kPoBatting = 0, kPoExtras = 128, kPoAllowed = 170, kPoPitching = 272, kPoFielding = 298,
                      kPoCatcherCs = 389, kPoCatcherSb = 391, kPoPitcherCs = 392, kPoPitcherSb = 394,
                      kPoPassedBalls = 395, kPoStealsByBase = 396, kPoCaughtByBase = 399, kPoLob = 404,
                      kPoPoorPlays = 415, kPoDefensiveOuts = 425;
// Team record.
constexpr std::size_t kTWins = 89, kTLosses = 91, kTHomeWins = 93, kTHomeLosses = 94, kTStreak = 95,
                      kTDivisionWins = 97, kTDivisionLosses = 98, kTBattingSplits = 301, kTExtras = 517 + 19,
                      kTAllowedSplits = 555, kTPitching = 747 + 48, kTFielding = 843 + 13, kTOutfieldAssists = 875,
                      kTCatcherSb = 879, kTCatcherCs = 883, kTPassedBalls = 887, kTWinsVs = 889,
                      kTDoublePlays = 971, kTPoorPlays = 791, kTPoorPlaysMark = 790, kTTriplePlays = 975, kTLeftOnBase = 979, kTLastTen = 990;
// Team pitching line fields (replay set).
constexpr std::size_t kTPComplete = 6, kTPSaves = 8, kTPSaveOpp = 10, kTPHolds = 12, kTPSpare = 14, kTPWins = 16,
                      kTPLosses = 18, kTPEarned = 20, kTPRuns = 22, kTPShutouts = 24, kTPWild = 26, kTPBalks = 28,
                      kTPBatters = 30, kTPOuts = 32, kTPStarterOuts = 35, kTPStarterEarned = 37,
                      kTPRelieverOuts = 39, kTPRelieverEarned = 41;
// Manager record.
constexpr std::size_t kMPlayoffWins = 417, kMPlayoffLosses = 419, kMWinsVsLeft = 19729, kMLossesVsLeft = 19731,
                      kMOneRunWins = 19733, kMOneRunLosses = 19734, kMExtraWins = 19735, kMExtraLosses = 19736,
                      kMWinsVsRight = 19737, kMLossesVsRight = 19739;

// Box lines per side. The box's per-line blocks hold both sides together, 50 entries, which is why
// the blocks for second, third and home lie 50 bytes apart.
constexpr int kLines = 25;
// Roster places per side, counted from 1. Arrays indexed by place are one longer, so that entry 0
// stays free and can stand for no player.
constexpr int kPlaces = 100;


// Everything the steps share about one game. It lives for one PostImportedGame call and owns no
// box: the summary and header are references into the imported game.
struct Posting {
  const ImportedGame& game;
  // A reference that can be written through: implausible figures are set to 0 in the box itself,
  // so the club totals and whatever reads the box afterwards see the same corrected value as the
  // player record.
  records::BoxSummaryRecord& s;
  records::BoxHeaderRecord& h;
  bool playoff = false;
  // Sides 1 and 2, not club numbers. Side 2 is the home club, as the home lines and home wins
  // below are posted for it.
  int winningSide = 1, losingSide = 2;
  // Roster places, meaningful only together with a side: the winner and the save belong to the
  // winning side, the loser to the losing side. Values outside 1 to 100 credit no player.
  int winningPitcher = 0, losingPitcher = 0, savePitcher = 0;
  // Indexed by side, so entry 0 is unused and stays 0.
  std::array<int, 3> teams{};
  int month = 0, day = 0;
  // Places that had a box line, by side and place. It is set before the limits are applied, so a
  // man whose line was turned away still counts as having appeared when FinishSide settles the
  // days in a row.
  std::array<std::array<bool, kPlaces + 1>, 3> posted{};
  // Places whose season line broke the limits in PostLine. LinesForRecordBook leaves them out,
  // since their current-game set was not filled from this game.
  std::array<std::array<bool, kPlaces + 1>, 3> rejected{};

  // A raw pointer into the summary with no bounds check. Callers must pass an offset built from
  // the block constants and an index in range.
  const std::uint8_t* S(std::size_t at) const { return s.bytes.data() + at; }
  // A header field past the manager kinds, wherever their lengths put it.
  std::uint8_t& H(std::size_t at) {
    // Offsets from kTailStart on move by the header's own shift, earlier ones stay put. The result
    // is checked at both ends, so a shift that leads outside the record throws rather than
    // touching other memory. The reference returned is writable, and the inherited-runner limit
    // relies on that.
    const auto moved = static_cast<std::ptrdiff_t>(at) + (at >= records::box_header::kTailStart ? h.TailShift() : 0);
    if (moved < 0 || static_cast<std::size_t>(moved) >= h.bytes.size()) throw std::out_of_range("box header offset");
    return h.bytes[static_cast<std::size_t>(moved)];
  }
  int SB(std::size_t at) const { return s.bytes[at]; }
  int SI(std::size_t at) const { return Int(s, at); }
  // One comparable number: 13 June gives 613. It carries no year, so comparisons hold within one
  // calendar year, and 0 lies before every real date.
  int Date() const { return month * 100 + day; }
};

// No one game holds more steals than these: a box value past its cap is set
// to 0 in the box before it is added, in every posting of a line.
void CapSteals(Posting& g, std::size_t sl) {
  // Pairs of block offset and highest believable count. The three bases follow one another 50
  // entries apart, with lower caps for third and home. A value past the cap becomes 0, not the
  // cap: 9 steals of second stay 9, while 10 are treated as bad data and count for nothing.
  // Running it twice on a line changes nothing more.
  constexpr std::array<std::pair<std::size_t, int>, 10> kCaps = {{{kCatcherSb, 9},
                                                                  {kCatcherCs, 9},
                                                                  {kPitcherSb, 9},
                                                                  {kPitcherCs, 9},
                                                                  {kStealsOf2, 9},
                                                                  {kStealsOf2 + 50, 5},
                                                                  {kStealsOf2 + 100, 3},
                                                                  {kCaughtAt2, 9},
                                                                  {kCaughtAt2 + 50, 5},
                                                                  {kCaughtAt2 + 100, 3}}};
  for (const auto& [at, cap] : kCaps)
    if (g.s.bytes[at + sl] > cap) g.s.bytes[at + sl] = 0;
}

// A box line's steals and caught stealing (as catcher, as pitcher, by base),
// its at bats with runners in scoring position, with two out and with the
// bases loaded, and its pinch-hitting and situational lines.
void AddStealsAndSituations(records::PlayerRecord& p, const Posting& g, std::size_t sl) {
// Run CapSteals on the line first, because the box is read-only here and its figures are taken as
// they stand. The targets are blocks of three entries: the byte at +1 and the two-byte number at
// +2 are both the second entry, the one that takes season additions.
AddByte(p, kCatcherSbP + 1, g.SB(kCatcherSb + sl));
AddInt(p, kCatcherCsP + 2, g.SB(kCatcherCs + sl));
AddByte(p, kPitcherSbP + 1, g.SB(kPitcherSb + sl));
AddInt(p, kPitcherCsP + 2, g.SB(kPitcherCs + sl));
// Index b is 0 for second, 1 for third and 2 for home. In the box each base is a block of 50
// lines, in the record the three counts are adjacent bytes.
for (std::size_t b = 0; b < 3; ++b) {
  AddByte(p, kStealsByBase + b, g.SB(kStealsOf2 + 50 * b + sl));
  AddByte(p, kCaughtByBase + b, g.SB(kCaughtAt2 + 50 * b + sl));
}
// At bats with runners in scoring position are two bytes wide, so they are added apart from the
// three single-byte counters that follow them at 1168 to 1170. The two-out and bases-loaded groups
// use four single bytes each and can share one loop.
AddInt(p, kRispAtBats, g.SB(kRisp + sl));
for (std::size_t k = 1; k < 4; ++k) AddByte(p, kRispHits + k - 1, g.SB(kRisp + 50 * k + sl));
for (std::size_t k = 0; k < 4; ++k) {
  AddByte(p, kRisp2OutP + k, g.SB(kRisp2Out + 50 * k + sl));
  AddByte(p, kBasesLoadedP + k, g.SB(kBasesLoaded + 50 * k + sl));
}
AddBoxBatting(p, kPinchLine, g.S(kPinch + 12 * sl));
AddBoxBatting(p, kClutch, g.S(kSituational + 12 * sl));
// The two-out line against a pitcher is read only when the box carries the mark 99. Without the
// mark those bytes are not taken as counts.
if (g.SB(records::box_summary::TwoOutAllowedMark.offset) == 99)
  AddBoxBatting(p, kClutchAllowed, g.S(records::box_summary::TwoOutAllowedBatting.offset + 12 * sl));
}

auto& Slots() { return league::TeamLoader(); }
// The player loaded at this side and place. The reference goes straight into the shared team
// slots, so a change made through it reaches the files only when SaveTeam runs for that side, and
// loading another club into the side replaces what it refers to.
records::PlayerRecord& P(int side, int place) { return Slots().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)]; }
records::PlayerExtraRecord& X(int side, int place) {
  return Slots().GamePlayers2[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)];
}
records::PlayoffStatsRecord& PO(int side, int place) {
  return Slots().GamePlayoffStats[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)];
}
// Club and manager records are looked up by club number, not by side, so they can be reached
// whether or not the club is loaded in a slot.
records::TeamRecord& Team(int team) { return league::League().teams.TeamTable[static_cast<std::size_t>(team)]; }
records::ManagerRecord& Manager(int team) { return league::League().teams.ManagerTable[static_cast<std::size_t>(team)]; }

// The latest month * 100 + day of an earlier scores entry of `team`.
int LatestGameDate(const Posting& g, int team) {
  // Scans the scores numbered below this game, so the game's own entry does not count but an
  // earlier game of the same day does. Bytes 0 and 1 of an entry are compared as the two clubs,
  // and bytes 5 and 6 as month and day. A club with no earlier game gets 0, which makes any game
  // date later.
  const auto& sched = league::League().schedule;
  int latest = 0;
  for (int n = 1; n < g.game.gameNumber && n <= sched.ScoresCount; ++n) {
    const auto& e = sched.ScoresTable[static_cast<std::size_t>(n)];
    if (e.bytes[0] != team && e.bytes[1] != team) continue;
    latest = std::max(latest, e.bytes[5] * 100 + e.bytes[6]);
  }
  return latest;
}

// Whether an earlier-numbered score has the club playing on that exact day. As in LatestGameDate,
// the game being posted is not looked at.
bool TeamPlayedOn(const Posting& g, int team, int month, int day) {
  const auto& sched = league::League().schedule;
  for (int n = 1; n < g.game.gameNumber && n <= sched.ScoresCount; ++n) {
    const auto& e = sched.ScoresTable[static_cast<std::size_t>(n)];
    if ((e.bytes[0] == team || e.bytes[1] == team) && e.bytes[5] == month && e.bytes[6] == day) return true;
  }
  return false;
}

// Moves the recent pitch counts of every place back by one day: slot 3 goes to 4, 2 to 3, 1 to 2,
// and slot 1 becomes 0 for the new day. The loop runs downwards so that each count is read before
// it is overwritten. The oldest count drops out.
void ShiftRecentPitches(int side) {
  for (int p = 1; p <= kPlaces; ++p) {
    auto& r = P(side, p);
    for (std::size_t k = 4; k >= 1; --k) r.bytes[kRecentPitches + k] = k == 1 ? 0 : r.bytes[kRecentPitches + k - 1];
  }
}

// The side's set-up before its lines: missed games, injuries, awards, rest days.
void PrepareSide(Posting& g, int side) {
  // Call this after LoadTeam and before the side's first line. The shifts must come before a line
  // writes today's pitches into slot 1, and the current-game fields must be cleared before
  // CopyGameLine fills them.
  const int team = g.teams[static_cast<std::size_t>(side)];
  for (int p = 1; p <= kPlaces; ++p) {
    // The missed-game and injury blocks go by roster place, so a place now held by someone from
    // elsewhere must not take the figures.
    if (P(side, p).bytes[kTeamNumber] != team) continue;
    if (g.SB(kMissedMark) == 99) {
      if (g.SB(kMissedInjured + SidePlace(side, p)) == 1) AddInt(X(side, p), kMissedInj, 1);
      if (g.SB(kMissedSuspended + SidePlace(side, p)) == 1) AddByte(X(side, p), kMissedSusp, 1);
    }
    if (g.SB(kInjuryTypeMark) == 99) SetByte(X(side, p), kInjuryType, g.SB(kInjuryTypes + SidePlace(side, p)));
  }
  // The two awards are stored as places without a side and belong to the winners. Without this
  // test the man at the same place on the losing club would be credited as well. They are counted
  // for playoff games too.
  if (side == g.winningSide) {
    const int mvp = g.SB(kPlayerOfTheGame), gwrbi = g.SB(kGwrbiPlayer);
    if (mvp >= 1 && mvp <= kPlaces) AddByte(P(side, mvp), kMvp, 1);
    if (gwrbi >= 1 && gwrbi <= kPlaces) AddByte(P(side, gwrbi), kGwrbi, 1);
  }
  // Rest days: one shift for each of up to four idle days before the game.
  int month = g.month, day = g.day;
  // Walks back day by day and stops at the first day the club played. With the last game on 10
  // June and this one on 13 June, 12 and 11 June shift once each and 10 June ends the loop; the
  // shift below makes three, so the count of 10 June moves from slot 1 to slot 4. Four shifts
  // empty all the slots, so looking further back would change nothing.
  for (int step = 0; step < 4; ++step) {
    if (--day == 0) {
      month = month == 1 ? 12 : month - 1;
      day = engine::tactics::DaysInMonth(month);
    }
    if (TeamPlayedOn(g, team, month, day)) break;
    ShiftRecentPitches(side);
  }
  // The shift for the game day itself. It is left out when the club already has a score on this
  // date or a later one, because slot 1 then no longer belongs to an earlier day.
  if (g.Date() > LatestGameDate(g, team)) ShiftRecentPitches(side);
  auto& pitches = league::TeamSaver().PitchesThrown[static_cast<std::size_t>(side)];
  for (int p = 1; p <= kPlaces; ++p) {
    // Sets 3 and 6 are the current game by hand. Offsets 7 and 9 are walks and strikeouts, batting
    // and against, which are cleared for all places so that men without a line in this box show
    // none from before.
    for (int set : {3, 6}) {
      SetInt(P(side, p), PlayerBatting(set) + 7, 0);
      SetInt(P(side, p), PlayerBatting(set) + 9, 0);
      SetInt(P(side, p), PlayerAllowed(set) + 7, 0);
      SetInt(P(side, p), PlayerAllowed(set) + 9, 0);
    }
    const int thrown = g.SB(kPitchesByPlayer + SidePlace(side, p));
    // The count is kept both in the team saver and in the engine's game state. Both are filled for
    // every place, including zeros, so neither holds on to figures of the game posted before.
    pitches[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(thrown);
    engine::TheGame().PitchesThrown[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = thrown;
    engine::TheGame().LineupEntryByPlayer[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] =
        g.SB(kLineupCodes + SidePlace(side, p));
  }
  // The pitchers in order, as the single-game highs find the starter.
  auto& game = engine::TheGame();
  const auto s = static_cast<std::size_t>(side);
  // At most 15 pitchers are read for a side, which matches the 15 entries per side of the
  // balls-thrown block, although the list itself gives each side 20 entries.
  const int used = std::min(15, g.SB(kPitchersUsedCount + s - 1));
  game.PitchersUsed[s] = {};
  for (int n = 1; n <= used; ++n) game.PitchersUsed[s][static_cast<std::size_t>(n)] = g.SB(kPitchersUsed + 20 * (s - 1) + static_cast<std::size_t>(n) - 1);
  game.PitchersUsedCount[s] = used;
}

// The box line of the game into the player's current-game set. The record
// book reads all twelve columns of both lines; the posting's own copy leaves
// the intentional walks, and the runs batted in, sacrifices and intentional
// walks against, as they were.
void CopyGameLine(const Posting& g, int side, int line, int place, bool wholeLines) {
  // `place` is where the player sits in the loaded club and `line` is his row in the box; the two
  // are independent. The copy replaces values instead of adding, so running it again for the same
  // line, as the record book step does, is harmless.
  auto& p = P(side, place);
  const std::size_t sl = SideLine(side, line);
  const std::uint8_t* ext = g.S(kExtras + 6 * sl);
  const std::uint8_t* pit = g.S(kPitching + 17 * sl);
  for (int hand = 1; hand <= 2; ++hand) {
    // Hand 1 fills set 3 and hand 2 fills set 6. PostLine adds the same two box lines to sets 2
    // and 5.
    const int cur = hand == 1 ? 3 : 6;
    const std::uint8_t* bat = g.S(kBatting + 12 * HandSideLine(hand, side, line));
    const std::uint8_t* allowed = g.S(kAllowed + 12 * HandSideLine(hand, side, line));
    for (std::size_t c = 0; c < 12; ++c) {
      if (wholeLines || c != 8)
        kLineInt[c] ? SetInt(p, PlayerBatting(cur) + kLineAt[c], bat[c])
                    : SetByte(p, PlayerBatting(cur) + kLineAt[c], bat[c]);
      // Columns 7, 8, 10 and 11 against a pitcher (runs batted in, intentional walks and the two
      // sacrifices) are passed over in the posting's own copy. Only the record book's call asks
      // for them.
      if (!wholeLines && (c == 7 || c == 8 || c >= 10)) continue;
      kLineInt[c] ? SetInt(p, PlayerAllowed(cur) + kLineAt[c], allowed[c])
                  : SetByte(p, PlayerAllowed(cur) + kLineAt[c], allowed[c]);
    }
  }
  SetInt(p, PlayerExtras(3) + kXGames, ext[0]);
  SetByte(p, PlayerExtras(3) + kXRuns, ext[1]);
  SetByte(p, PlayerExtras(3) + kXSb, ext[2]);
  SetByte(p, PlayerExtras(3) + kXCs, ext[3]);
  SetByte(p, PlayerExtras(3) + kXGrandSlams, ext[4]);
  SetByte(p, PlayerExtras(3) + kXGidp, ext[5]);
  // The box's pitching bytes by the line's: shutouts, wild pitches and balks sit two further on.
  for (const auto& [to, from] : std::initializer_list<std::pair<std::size_t, std::size_t>>{
           {kPGames, 0}, {kPStarts, 1}, {kPFinished, 2}, {kPComplete, 3}, {kPSaveOpp, 5}, {kPHolds, 6},
           {kPShutouts, 12}, {kPWild, 13}, {kPBalks, 14}})
    SetByte(p, PlayerPitching(3) + to, pit[from]);
  // Earned runs, runs, batters faced and outs are two bytes wide in the record, so they are set
  // apart from the single-byte list above. Wins, losses and saves are not copied, since FinishSide
  // credits those by place.
  SetInt(p, PlayerPitching(3) + kPEarned, pit[10]);
  SetInt(p, PlayerPitching(3) + kPRuns, pit[11]);
  SetInt(p, PlayerPitching(3) + kPBatters, pit[15]);
  SetInt(p, PlayerPitching(3) + kPOuts, pit[16]);
  // Seven box bytes per position spread over a ten-byte record line, because putouts and assists
  // widen to two bytes. For shortstop the line starts at 866, so the assists in box byte 2 go to
  // 869.
  for (int pos = 1; pos <= 9; ++pos) {
    const std::size_t fl3 = PlayerFielding(pos, 3);
    const std::uint8_t* f = g.S(kFielding + 7 * PositionSideLine(pos, side, line));
    SetByte(p, fl3 + kFGames, f[0]);
    SetInt(p, fl3 + kFPutouts, f[1]);
    SetInt(p, fl3 + kFAssists, f[2]);
    SetByte(p, fl3 + kFErrors, f[3]);
    SetByte(p, fl3 + kFDoublePlays, f[4]);
    SetByte(p, fl3 + kFTriplePlays, f[5]);
    SetByte(p, fl3 + kFGreatPlays, f[6]);
  }
  SetByte(p, kPassedBallsP + 2, g.SB(kPassedBalls + sl));
}

// Whether this place opened the side's pitching list. The list has 20 entries per side, and its
// first entry is taken as the starter.
bool FirstPitcher(const Posting& g, int side, int place) { return g.SB(kPitchersUsed + 20 * (side - 1)) == place; }

// The regular-season posting of one matched line (false: rejected by the limits).
bool PostLine(Posting& g, int side, int line, int place) {
  // The limits are tested before any record is touched, so a refused line leaves the player and,
  // as the caller then skips PostLineToTeam, the club as they were. After that point the line is
  // posted in full. The order matters where a later step reads what an earlier one corrected in
  // the box or set in the record.
  auto& p = P(side, place);
  auto& x = X(side, place);
  const std::size_t sl = SideLine(side, line);
  auto bat = [&](int hand) { return g.S(kBatting + 12 * HandSideLine(hand, side, line)); };
  auto allowed = [&](int hand) { return g.S(kAllowed + 12 * HandSideLine(hand, side, line)); };
  const std::uint8_t* ext = g.S(kExtras + 6 * sl);
  const std::uint8_t* pit = g.S(kPitching + 17 * sl);
  auto field = [&](int pos) { return g.S(kFielding + 7 * PositionSideLine(pos, side, line)); };
  // 1. Plausibility limits.
  for (int hand = 1; hand <= 2; ++hand)
    if (bat(hand)[0] > 30 || bat(hand)[4] > 10 || allowed(hand)[0] > 130) return false;
  // 2. Longest home run.
  if (g.SB(kLongestMark) == 99 && g.SI(kLongest + 2 * sl) > Int(x, kLongestHomeRun))
    SetInt(x, kLongestHomeRun, g.SI(kLongest + 2 * sl));
  // 3. The current-game copy and the replay additions by hand.
  CopyGameLine(g, side, line, place, false);
  // Hand 1 adds to set 2 and hand 2 to set 5. A man with 3 at bats against one hand and 1 against
  // the other gets +3 and +1 in separate lines, and his season total is their sum.
  for (int hand = 1; hand <= 2; ++hand) {
    const int rep = hand == 1 ? 2 : 5;
    AddBoxBatting(p, PlayerBatting(rep), bat(hand));
    AddBoxBatting(p, PlayerAllowed(rep), allowed(hand));
  }
  // 4. Batting extras.
  AddInt(p, PlayerExtras(2) + kXGames, ext[0]);
  AddByte(p, PlayerExtras(2) + kXRuns, ext[1]);
  AddByte(p, PlayerExtras(2) + kXSb, ext[2]);
  AddByte(p, PlayerExtras(2) + kXCs, ext[3]);
  AddByte(p, PlayerExtras(2) + kXGidp, ext[5]);
  // 5. Left on base.
  if (g.s.bytes[kLobByLine + sl] > 50) g.s.bytes[kLobByLine + sl] = 0;
  // A figure past 50 was just set to 0 in the box itself, so it adds nothing here or wherever this
  // box is read later.
  AddInt(x, kExtraLob, g.SB(kLobByLine + sl));
  // 6. Pitches thrown.
  const int pitches = g.SI(kPitchesByLine + 2 * sl);
  // A game count of 300 or more is disbelieved and skipped whole, and the season total stops
  // growing once it has reached 10000.
  if (pitches < 300 && Int(x, kExtraPitches) < 10000) AddInt(x, kExtraPitches, pitches);
  // 7. Starters by position.
  if (g.H(kStartersMark) == 123) {
    // Ten entries a side: 1 to 9 by fielding position, 10 for the designated hitter. Side 2's
    // hitter is entry 19, offset 26465, the last byte before the injury count. The loop does not
    // stop at a match, so a man listed twice gets both starts.
    for (int slot = 1; slot <= 10; ++slot) {
      if (g.H(kStarters + static_cast<std::size_t>((side - 1) * 10 + slot - 1)) != place) continue;
      slot <= 9 ? AddByte(p, PlayerFielding(slot, 2) + kFStarted, 1) : AddInt(x, kDhStarted, 1);
    }
  }
  // 8. No-hitter and perfect game.
  const int other = side == 1 ? 2 : 1;
  // Credit needs one man to have pitched the whole game for his side and the opponents to have no
  // hits. A perfect game further needs no walks and no hit batsmen against either hand, and no
  // errors by his own side.
  if (FirstPitcher(g, side, place) && g.SB(kPitchersUsedCount + static_cast<std::size_t>(side - 1)) == 1 &&
      g.SB(kHits + static_cast<std::size_t>(other - 1)) == 0) {
    AddByte(x, kNoHitters, 1);
    if (allowed(1)[5] + allowed(1)[9] + allowed(2)[5] + allowed(2)[9] == 0 &&
        g.SB(kErrors + static_cast<std::size_t>(side - 1)) == 0)
      AddByte(x, kPerfectGames, 1);
  }
  // 9. Outs and earned runs by split.
  for (int split : {side, FirstPitcher(g, side, place) ? 3 : 4}) {
    // Each line is added under two of four indexes: its side (1 or 2), and 3 for the side's first
    // pitcher or 4 for anyone else. For a home starter with 18 outs, entries 2 and 3 both grow by
    // 18, so adding up all four entries would count everything twice.
    AddInt(x, kOutsBySplit + 2 * static_cast<std::size_t>(split - 1), pit[16]);
    AddInt(x, kEarnedBySplit + 2 * static_cast<std::size_t>(split - 1), pit[10]);
  }
  // 10. Designated hitter, ejections, interference.
  if (g.SB(kPlayedAsDh + sl) == 1) AddInt(x, kDhGames, 1);
  if (g.SB(kEjectionMark) == 99 && g.SB(kEjected + sl) == 1) AddByte(x, kEjections, 1);
  if (g.SB(kInterferenceMark) == 99) AddByte(p, kReachedOnInt, g.SB(kInterference + sl));
  if (g.SB(kCatcherInterferenceMark) == 99) AddByte(x, kExtraCatcherInt, g.SB(kCatcherInterference + sl));
  // 11. Balls thrown.
  const int used = std::min(15, g.SB(kPitchersUsedCount + static_cast<std::size_t>(side - 1)));
  // Balls are stored by order of appearance, not by box line, so the pitching list is searched for
  // this place. The list steps by 20 a side and the balls by 15.
  for (int n = 1; n <= used; ++n)
    if (g.SB(kPitchersUsed + static_cast<std::size_t>(20 * (side - 1) + n - 1)) == place)
      AddInt(x, kExtraBalls, g.SB(kBallsByPitcher + static_cast<std::size_t>(15 * (side - 1) + n - 1)));
  // 12. Inherited runners.
  for (std::size_t at : {kInherited, kInheritedScored})
    if (g.H(at + sl) > 3) g.H(at + sl) = 0;
  // No more than three runners can be on base when a pitcher comes in, but the limit is applied to
  // the line's whole figure: anything above 3 has just become 0 in the header.
  AddInt(x, kExtraInherited, g.H(kInherited + sl));
  AddInt(x, kExtraInheritedScored, g.H(kInheritedScored + sl));
  // 13, 14. Grand slams, hit streak.
  AddByte(p, PlayerExtras(2) + kXGrandSlams, ext[4]);
  // A game without a hit ends the streak, with or without an at bat.
  const bool hit = bat(1)[4] + bat(2)[4] > 0;
  // Kept as a running count of games with a hit against either hand. From 7, a hitless game gives
  // 0 while the longest stays 7; a hit gives 8, and the longest follows. Games must therefore be
  // posted in the order they were played.
  SetByte(p, PlayerExtras(2) + kXCurStreak, hit ? Byte(p, PlayerExtras(2) + kXCurStreak) + 1 : 0);
  if (Byte(p, PlayerExtras(2) + kXLongStreak) < Byte(p, PlayerExtras(2) + kXCurStreak))
    SetByte(p, PlayerExtras(2) + kXLongStreak, Byte(p, PlayerExtras(2) + kXCurStreak));
  // 15. Catcher counter, first update.
  const std::uint8_t* catcher = field(2);
  // Works together with step 28 below. With a count of 12, a game at catcher with chances gives
  // 13; a game caught without a putout, assist or error is set to 0 here and then raised to 1; a
  // man who did not catch ends at 0.
  if (catcher[1] + catcher[2] + catcher[3] == 0) SetInt(p, kCaught, 0);
  // 16. Pitching line.
  const std::size_t pl = PlayerPitching(2);
  AddByte(p, pl + kPGames, pit[0]);
  AddByte(p, pl + kPStarts, pit[1]);
  AddByte(p, pl + kPFinished, pit[2]);
  AddByte(p, pl + kPComplete, pit[3]);
  AddInt(p, pl + kPEarned, pit[10]);
  AddInt(p, pl + kPRuns, pit[11]);
  AddByte(p, pl + kPShutouts, pit[12]);
  AddByte(p, pl + kPWild, pit[13]);
  AddByte(p, pl + kPBalks, pit[14]);
  AddInt(p, pl + kPBatters, pit[15]);
  AddInt(p, pl + kPOuts, pit[16]);
  AddByte(p, pl + kPSaveOpp, pit[5]);
  // The club's complete games are counted here and not in PostLineToTeam, so they must not be
  // added there as well. FinishSide later holds the total to what the club's own pitchers have.
  if (pit[3] == 1) AddInt(Team(g.teams[static_cast<std::size_t>(side)]), kTPitching + kTPComplete, 1);
  // 17. Pitch-count calendar.
  if (g.Date() > LatestGameDate(g, g.teams[static_cast<std::size_t>(side)]) && pitches < 250)
    SetByte(p, kRecentPitches + 1, pitches);
  // A calendar of one byte per day: 31 days of 12 months fill bytes 0 to 371, and byte 372 is set
  // to 99 as a mark. 13 June is 5 + 12 * 12 = 149. The game is added to what the day already
  // holds, so both games of a doubleheader count.
  auto& counts = Slots().PitchCountRecords[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)];
  counts.bytes[372] = 99;
  if (g.month >= 1 && g.month <= 12 && g.day >= 1 && g.day <= 31) {
    const std::size_t at = static_cast<std::size_t>((g.month - 1) + 12 * (g.day - 1));
    SetByte(counts, at, counts.bytes[at] + std::max(0, pitches));
  }
  // 18, 19. Quality start, holds.
  if (pit[16] >= 18 && pit[0] == 1 && pit[10] <= 3) AddByte(p, kQualityStarts, 1);
  AddByte(p, pl + kPHolds, pit[6]);
  // 20. Steal caps and counters.
  CapSteals(g, sl);
  // The counters of 20, then 21 and 22.
  AddStealsAndSituations(p, g, sl);
  // 23, 24, 25. Day and night, home, month.
  const std::size_t dn = g.s.bytes[kDayNight] == 'N' ? 1 : 0;
  // The season's month counted from 0. The monthly blocks of single-byte counters are six bytes
  // long, so seasonMonthIndex must lie between 1 and 6, or the additions land in the neighbouring
  // block.
  const std::size_t month = static_cast<std::size_t>(g.game.seasonMonthIndex - 1);
  for (int hand = 1; hand <= 2; ++hand) {
    AddBoxBatting(x, kDayNightBatting + kLineSize * dn, bat(hand));
    AddBoxBatting(x, kDayNightAllowed + kLineSize * dn, allowed(hand));
    // Only the home side has extra home lines. Road figures are not stored separately and come
    // from the season total less these.
    if (side == 2) {
      AddBoxBatting(p, kBattingHome, bat(hand));
      AddBoxBatting(p, kAllowedHome, allowed(hand));
    }
    // At bats, hits and home runs of the month stop together once the at bats have passed 239, so
    // that an average made from them is not skewed by one counter running on alone. The test is
    // repeated for the second hand, after the first has been added.
    if (p.bytes[kMonthAtBats + month] <= 239) {
      AddByte(p, kMonthAtBats + month, bat(hand)[0]);
      AddByte(p, kMonthHits + month, bat(hand)[4]);
      AddByte(p, kMonthHomeRuns + month, bat(hand)[1]);
    }
  }
  // 26. Fielding by position with its per-position counters.
  for (int pos = 1; pos <= 9; ++pos) {
    const std::uint8_t* f = field(pos);
    const std::size_t fl = PlayerFielding(pos, 2);
    AddByte(p, fl + kFGames, f[0]);
    AddInt(p, fl + kFAssists, f[2]);
    AddInt(p, fl + kFPutouts, f[1]);
    AddByte(p, fl + kFDoublePlays, f[4]);
    AddByte(p, fl + kFErrors, f[3]);
    // Great plays stop growing once the byte has reached 200.
    if (p.bytes[fl + kFGreatPlays] < 200) AddByte(p, fl + kFGreatPlays, f[6]);
    // For right field, triple plays are kept in a spare byte of the pitching line, not in the
    // fielding line. Anyone reading season triple plays by position must treat position 9 apart;
    // the playoff record does not make this exception.
    pos == 9 ? AddByte(p, pl + kPRightFieldTriplePlays, f[5]) : AddByte(p, fl + kFTriplePlays, f[5]);
    const std::size_t ps = PositionSideLine(pos, side, line);
    AddInt(x, kExtraPoorPlays + 2 * static_cast<std::size_t>(pos - 1), g.H(kPoorPlays + ps));
    // Outs, zone plays and the outfield figures are read only when the box bears the mark 123, so
    // a box without the mark leaves these totals unchanged.
    if (g.SB(kExtendedMark) == 123) {
      AddInt(x, kExtraDefensiveOuts + 2 * static_cast<std::size_t>(pos - 1), g.SB(kDefensiveOuts + ps));
      AddInt(x, kExtraOutOfZone + 2 * static_cast<std::size_t>(pos - 1), g.SI(kOutOfZone + 2 * ps));
      if (pos == 2) AddInt(x, kExtraCatcherPlays, g.SI(kCatcherPlays + 2 * sl));
      if (pos >= 7) {
        // The outfield blocks hold left, center and right field one after another, 50 lines each.
        // For right field the index is 100 plus the line's own.
        const std::size_t of = static_cast<std::size_t>((pos - 7) * 50) + sl;
        AddByte(x, kExtraRobbed + static_cast<std::size_t>(pos - 7), g.SB(kHomeRunsRobbed + of));
        AddByte(x, kExtraCountsB + static_cast<std::size_t>(pos - 7), g.SI(kOutfieldCountsB + 2 * of));
      }
    }
  }
  // 27. Run support, passed balls.
  AddInt(x, kExtraSupportOuts, g.H(kSupportOuts + sl));
  AddInt(x, kExtraSupportRuns, g.H(kSupportRuns + sl));
  AddByte(p, kPassedBallsP + 1, g.SB(kPassedBalls + sl));
  // 28. Catcher counter, second update: a game at catcher counts, chances or not.
  if (catcher[0] + catcher[1] + catcher[2] + catcher[3] == 0)
    SetInt(p, kCaught, 0);
  else
    AddInt(p, kCaught, 1);
  // 29. Versus the opponent.
  const int t = g.teams[static_cast<std::size_t>(other)];
  // The tables hold 80 opponents, so a club number outside 1 to 80 is skipped rather than written
  // into the next table.
  if (t >= 1 && t <= 80) {
    // Single-byte tables are indexed by b and two-byte ones by i. Against club 12, b is 11 and i
    // is 22: at bats go to 216 + 22 = 238 and hits to 376 + 11 = 387.
    const std::size_t b = static_cast<std::size_t>(t - 1), i = 2 * b;
    for (int hand = 1; hand <= 2; ++hand) {
      const std::uint8_t* a = bat(hand);
      AddInt(x, 216 + i, a[0]);
      AddByte(x, 376 + b, a[4]);
      AddByte(x, 456 + b, a[3]);
      AddByte(x, 536 + b, a[2]);
      AddByte(x, 616 + b, a[1]);
      AddByte(x, 696 + b, a[7]);
      AddByte(x, 1016 + b, a[5]);
      AddByte(x, 1096 + b, a[6]);
      AddByte(x, 1176 + b, a[9]);
      AddByte(x, 1256 + b, a[10]);
      AddByte(x, 1336 + b, a[11]);
      const std::uint8_t* v = allowed(hand);
      AddInt(x, 1976 + i, v[0]);
      AddByte(x, 2136 + b, v[4]);
      AddByte(x, 2216 + b, v[3]);
      AddByte(x, 2296 + b, v[2]);
      AddByte(x, 2376 + b, v[1]);
      AddByte(x, 2616 + b, v[5]);
      AddByte(x, 2696 + b, v[6]);
      AddByte(x, 3176 + b, v[9]);
      AddByte(x, 3256 + b, v[10]);
      AddByte(x, 3336 + b, v[11]);
      // What follows is not split by hand in the box. It is added on the first pass only,
      // otherwise runs, steals and pitching figures would count twice.
      if (hand != 1) continue;
      AddByte(x, 776 + b, ext[1]);
      AddByte(x, 856 + b, ext[2]);
      AddByte(x, 936 + b, ext[3]);
      if (ext[0] > 0) AddByte(x, 136 + b, 1);
      if (pit[0] > 0) AddByte(x, 1896 + b, 1);
      if (pit[1] > 0) AddByte(x, 3416 + b, 1);
      AddByte(x, 2456 + b, pit[10]);
      AddByte(x, 2536 + b, pit[11]);
      AddInt(x, 3016 + i, pit[16]);
    }
  }
  // 30. Pitching by month.
  if (pit[0] > 0) {
    AddByte(x, kMonthGames + month, pit[0]);
    AddInt(x, kMonthOuts + 2 * month, pit[16]);
    AddByte(x, kMonthEarned + month, pit[10]);
    // The side is tested along with the place, because both clubs number their places from 1 and
    // the same number on the other club is another man.
    if (side == g.winningSide && place == g.winningPitcher) AddByte(x, kMonthWins + month, 1);
    if (side == g.winningSide && place == g.savePitcher) AddByte(x, kMonthSaves + month, 1);
    if (side == g.losingSide && place == g.losingPitcher) AddByte(x, kMonthLosses + month, 1);
  }
  return true;
}

// A playoff game's line into the player's playoff statistics.
void PostPlayoffLine(Posting& g, int side, int line, int place) {
  // Unlike PostLine this applies no plausibility limits and has no way to refuse a line. Of the
  // season record it changes only the catcher counter and the recent pitches, next to the pitch
  // calendar; the rest goes to the playoff record. Wins, losses and saves are added later by
  // FinishSide.
  auto& r = PO(side, place);
  auto& p = P(side, place);
  const std::size_t sl = SideLine(side, line);
  for (int hand = 1; hand <= 2; ++hand) {
    // The playoff record has just two batting lines, one per hand, 17 bytes apart, with no
    // separate sets for season and current game.
    AddBoxBatting(r, kPoBatting + kLineSize * static_cast<std::size_t>(hand - 1),
                  g.S(kBatting + 12 * HandSideLine(hand, side, line)));
    AddBoxBatting(r, kPoAllowed + kLineSize * static_cast<std::size_t>(hand - 1),
                  g.S(kAllowed + 12 * HandSideLine(hand, side, line)));
  }
  const std::uint8_t* ext = g.S(kExtras + 6 * sl);
  AddInt(r, kPoExtras + kXGames, ext[0]);
  AddByte(r, kPoExtras + kXRuns, ext[1]);
  AddByte(r, kPoExtras + kXSb, ext[2]);
  AddByte(r, kPoExtras + kXCs, ext[3]);
  AddByte(r, kPoExtras + kXGrandSlams, ext[4]);
  AddByte(r, kPoExtras + kXGidp, ext[5]);
  // The playoff hit streak, kept as the season line keeps its own.
  const std::uint8_t* vsLeft = g.S(kBatting + 12 * HandSideLine(1, side, line));
  const std::uint8_t* vsRight = g.S(kBatting + 12 * HandSideLine(2, side, line));
  SetByte(r, kPoExtras + kXCurStreak, vsLeft[4] + vsRight[4] > 0 ? Byte(r, kPoExtras + kXCurStreak) + 1 : 0);
  if (Byte(r, kPoExtras + kXLongStreak) < Byte(r, kPoExtras + kXCurStreak))
    SetByte(r, kPoExtras + kXLongStreak, Byte(r, kPoExtras + kXCurStreak));
  // The catcher counter's first update: a game caught with no chance starts it again.
  const std::uint8_t* caught = g.S(kFielding + 7 * PositionSideLine(2, side, line));
  if (caught[1] + caught[2] + caught[3] == 0) SetInt(p, kCaught, 0);
  const std::uint8_t* pit = g.S(kPitching + 17 * sl);
  AddByte(r, kPoPitching + kPGames, pit[0]);
  AddByte(r, kPoPitching + kPStarts, pit[1]);
  AddByte(r, kPoPitching + kPFinished, pit[2]);
  AddByte(r, kPoPitching + kPComplete, pit[3]);
  AddByte(r, kPoPitching + kPSaveOpp, pit[5]);
  AddByte(r, kPoPitching + kPHolds, pit[6]);
  AddInt(r, kPoPitching + kPEarned, pit[10]);
  AddInt(r, kPoPitching + kPRuns, pit[11]);
  AddByte(r, kPoPitching + kPShutouts, pit[12]);
  AddByte(r, kPoPitching + kPWild, pit[13]);
  AddByte(r, kPoPitching + kPBalks, pit[14]);
  AddInt(r, kPoPitching + kPBatters, pit[15]);
  AddInt(r, kPoPitching + kPOuts, pit[16]);
  for (int pos = 1; pos <= 9; ++pos) {
    const std::uint8_t* f = g.S(kFielding + 7 * PositionSideLine(pos, side, line));
    // One set of nine ten-byte lines, laid out like the season's fielding lines, so the same field
    // offsets serve. Catcher's line starts at 298 + 10 = 308.
    const std::size_t fl = kPoFielding + 10 * static_cast<std::size_t>(pos - 1);
    AddByte(r, fl + kFGames, f[0]);
    AddInt(r, fl + kFPutouts, f[1]);
    AddInt(r, fl + kFAssists, f[2]);
    AddByte(r, fl + kFErrors, f[3]);
    AddByte(r, fl + kFDoublePlays, f[4]);
    // The playoff line keeps a right fielder's triple plays at his position:
    // its pitching byte is the pitcher's double plays induced.
    AddByte(r, fl + kFTriplePlays, f[5]);
    AddByte(r, fl + kFGreatPlays, f[6]);
    const std::size_t ps = PositionSideLine(pos, side, line);
    AddByte(r, kPoPoorPlays + static_cast<std::size_t>(pos - 1), g.H(kPoorPlays + ps));
    if (g.SB(kExtendedMark) == 123)
      AddInt(r, kPoDefensiveOuts + 2 * static_cast<std::size_t>(pos - 1), g.SB(kDefensiveOuts + ps));
  }
  // The steal caps of a season line, and the runners left on base capped as step 3 caps them.
  CapSteals(g, sl);
  if (g.s.bytes[kLobByLine + sl] > 50) g.s.bytes[kLobByLine + sl] = 0;
  AddInt(r, kPoCatcherCs, g.SB(kCatcherCs + sl));
  AddByte(r, kPoCatcherSb, g.SB(kCatcherSb + sl));
  AddInt(r, kPoPitcherCs, g.SB(kPitcherCs + sl));
  AddByte(r, kPoPitcherSb, g.SB(kPitcherSb + sl));
  AddByte(r, kPoPassedBalls, g.SB(kPassedBalls + sl));
  for (std::size_t b = 0; b < 3; ++b) {
    AddByte(r, kPoStealsByBase + b, g.SB(kStealsOf2 + 50 * b + sl));
    AddByte(r, kPoCaughtByBase + b, g.SB(kCaughtAt2 + 50 * b + sl));
  }
  AddByte(r, kPoLob, g.SB(kLobByLine + sl));
  // The player record keeps the catcher counter (its second update) and the pitch-count calendar.
  if (caught[0] + caught[1] + caught[2] + caught[3] == 0)
    SetInt(p, kCaught, 0);
  else
    AddInt(p, kCaught, 1);
  // The pitch-count calendar, as a season game's, with no bound on the game's pitches.
  const int pitches = std::max(0, g.SI(kPitchesByLine + 2 * sl));
  if (g.Date() > LatestGameDate(g, g.teams[static_cast<std::size_t>(side)])) SetByte(p, kRecentPitches + 1, pitches);
  auto& counts = Slots().PitchCountRecords[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)];
  counts.bytes[372] = 99;
  if (g.month >= 1 && g.month <= 12 && g.day >= 1 && g.day <= 31) {
    const std::size_t at = static_cast<std::size_t>((g.month - 1) + 12 * (g.day - 1));
    // Adds to the day's count, so that an earlier game of the same date is kept.
    SetByte(counts, at, counts.bytes[at] + pitches);
  }
}

// The club's batting and allowed splits of set 2 by hand, and its runs,
// steals, caught stealing, grand slams and double plays, from one box line.
void AddSplitsAndExtrasToClub(records::TeamRecord& t, const Posting& g, int side, int line) {
  // The club keeps every counter two bytes wide, in an order of counter, set, hand. Set 2 of hand
  // 1 starts at 24 and set 2 of hand 2 at 72 from the block, so at bats by hand 2 go to 301 + 72 =
  // 373. The kLineAt layout of player lines does not apply here.
  for (int hand = 1; hand <= 2; ++hand) {
    const std::uint8_t* a = g.S(kBatting + 12 * HandSideLine(hand, side, line));
    const std::uint8_t* v = g.S(kAllowed + 12 * HandSideLine(hand, side, line));
    // Counter c of set 2, hand h: (c, set, hand) with the counter fastest.
    const std::size_t base = 2 * 12 * static_cast<std::size_t>((hand - 1) * 2 + 1);
    for (std::size_t c = 0; c < 12; ++c) {
      AddInt(t, kTBattingSplits + base + 2 * c, a[c]);
      AddInt(t, kTAllowedSplits + base + 2 * c, v[c]);
    }
  }
  // Runs, steals, caught stealing, grand slams and double plays come once per line, outside the
  // loop over hands. The box's first byte, games, is left out because it counts a player's games,
  // not the club's.
  const std::uint8_t* ext = g.S(kExtras + 6 * SideLine(side, line));
  AddInt(t, kTExtras + 2, ext[1]);
  AddInt(t, kTExtras + 4, ext[2]);
  AddInt(t, kTExtras + 6, ext[3]);
  AddInt(t, kTExtras + 12, ext[4]);
  AddInt(t, kTExtras + 14, ext[5]);
}

// Step A: the club totals of one accepted regular-season line.
void PostLineToTeam(Posting& g, int side, int line, int place) {
  // Runs only after PostLine has accepted the line, and depends on it: steal counts past their
  // caps have by then been zeroed in the box, so club and player receive the same figures.
  auto& t = Team(g.teams[static_cast<std::size_t>(side)]);
  const std::size_t sl = SideLine(side, line);
  AddSplitsAndExtrasToClub(t, g, side, line);
  const std::uint8_t* pit = g.S(kPitching + 17 * sl);
  AddInt(t, kTPitching + kTPSaveOpp, pit[5]);
  AddInt(t, kTPitching + kTPHolds, pit[6]);
  AddInt(t, kTPitching + kTPSpare, pit[7]);
  AddInt(t, kTPitching + kTPEarned, pit[10]);
  AddInt(t, kTPitching + kTPRuns, pit[11]);
  AddInt(t, kTPitching + kTPWild, pit[13]);
  AddInt(t, kTPitching + kTPBalks, pit[14]);
  AddInt(t, kTPitching + kTPBatters, pit[15]);
  AddInt(t, kTPitching + kTPOuts, pit[16]);
  // The decisions are matched by side and place as the lines go by, so the club gets its win, loss
  // or save when the pitcher of record has an accepted line on the loaded club.
  if (side == g.losingSide && place == g.losingPitcher) AddInt(t, kTPitching + kTPLosses, 1);
  if (side == g.winningSide && place == g.savePitcher) AddInt(t, kTPitching + kTPSaves, 1);
  if (side == g.winningSide && place == g.winningPitcher) AddInt(t, kTPitching + kTPWins, 1);
  // A line that started a game is a starter's, whichever pitcher came first.
  if (pit[16] > 0 || pit[10] > 0) {
    const bool starter = pit[1] != 0;
    AddInt(t, kTPitching + (starter ? kTPStarterOuts : kTPRelieverOuts), pit[16]);
    AddInt(t, kTPitching + (starter ? kTPStarterEarned : kTPRelieverEarned), pit[10]);
  }
  // The side's double and triple plays come once, with its totals.
  for (int pos = 1; pos <= 9; ++pos) {
    const std::uint8_t* f = g.S(kFielding + 7 * PositionSideLine(pos, side, line));
    AddInt(t, kTFielding, f[0]);
    AddInt(t, kTFielding + 2, f[1]);
    AddInt(t, kTFielding + 4, f[2]);
    AddInt(t, kTFielding + 6, f[3]);
    AddInt(t, kTFielding + 11, f[6]);
    if (pos >= 7) AddInt(t, kTOutfieldAssists, f[2]);
    // A count gone out of its range starts again, marked.
    if (const int poor = Int(t, kTPoorPlays); poor > 1000 || poor < 0) {
      SetInt(t, kTPoorPlays, 0);
      SetByte(t, kTPoorPlaysMark, 99);
    }
    AddInt(t, kTPoorPlays, g.H(kPoorPlays + PositionSideLine(pos, side, line)));
  }
  AddInt(t, kTPassedBalls, g.SB(kPassedBalls + sl));
  AddInt(t, kTCatcherSb, g.SB(kCatcherSb + sl));
  AddInt(t, kTCatcherCs, g.SB(kCatcherCs + sl));
}

// The line of a player no longer on the side's club: posted to his record on
// his new club, found by names and age, and to the totals of the club he played for.
void PostTradedLine(Posting& g, int side, int line) {
  // Playoff games are not posted for a man who has left the club. Nothing has been read or changed
  // at this point.
  if (g.playoff) return;
  const std::size_t sl = SideLine(side, line);
  // The box identifies a player by his record number in the league's player file, so his old
  // record gives the names and age by which the new one is found.
  const int id = g.SI(kPlayerIds + 2 * sl);
  const int team = g.teams[static_cast<std::size_t>(side)];
  const auto path = platform::HostPath(league::League().folders.LeagueFolder + "BBPLAYER");
  platform::RecordFile file(path, 1200);
  if (!file.IsOpen()) throw std::runtime_error("the player file " + platform::ShownPathOf(path) + " could not be opened");
  records::PlayerRecord played, found;
  // If the old record cannot be read there is nothing to match by, and the line is dropped without
  // touching either club.
  if (!file.Read(id, played.span())) return;
  // Int(length / 1200 + 0.7): a last record cut short still takes part once
  // its names, club and age are there (its first 360 bytes).
  const std::int64_t count = static_cast<std::int64_t>((file.Length() + 840) / 1200);
  // Stays 0 until a match is found, and record numbers start at 1, so 0 means no new record. In
  // that case the club he played for still gets its totals, and no player record is written.
  std::int64_t k = 0;
  for (std::int64_t i = 1; i <= count && k == 0; ++i) {
    if (!file.Read(i, found.span())) break;
    const int club = found.bytes[kTeamNumber];
    // Passes over records still on the club of the box, those numbered 100 above it, and those
    // with no club. What is wanted is his record on a different club.
    if (club == team || club == team + 100 || club == 0) continue;
    // The first 30 bytes cover the last name from 0 and the first name from 15. Together with an
    // equal age they decide the match, and the first such record in file order is taken.
    if (std::equal(found.bytes.begin(), found.bytes.begin() + 30, played.bytes.begin()) &&
        found.bytes[kAge] == played.bytes[kAge])
      k = i;
  }
  // More than 250 pitches makes the whole line unbelievable: neither the player nor the old club
  // is changed. This and the next test must stay ahead of the first addition.
  if (g.SI(kPitchesByLine + 2 * sl) > 250) return;
  const std::size_t month = static_cast<std::size_t>(g.game.seasonMonthIndex - 1);
  if (k != 0 && found.bytes[kMonthAtBats + month] > 250) return;
  CapSteals(g, sl);
  // A tighter limit than PostLine's: here a line with more than 15 runners left on base counts as
  // 0.
  if (g.s.bytes[kLobByLine + sl] > 15) g.s.bytes[kLobByLine + sl] = 0;
  const std::uint8_t* ext = g.S(kExtras + 6 * sl);
  const std::uint8_t* pit = g.S(kPitching + 17 * sl);
  if (k != 0) {
    auto& p = found;
    p.bytes[kInjMonth] = static_cast<std::uint8_t>(g.SB(kInjuredMonth + sl));
    p.bytes[kInjDay] = static_cast<std::uint8_t>(g.SB(kInjuredDay + sl));
    // Summed over both hands for the catcher counter further down.
    int atBats = 0;
    for (int hand = 1; hand <= 2; ++hand) {
      const std::uint8_t* a = g.S(kBatting + 12 * HandSideLine(hand, side, line));
      const std::uint8_t* v = g.S(kAllowed + 12 * HandSideLine(hand, side, line));
      AddBoxBatting(p, PlayerBatting(hand == 1 ? 2 : 5), a);
      AddBoxBatting(p, PlayerAllowed(hand == 1 ? 2 : 5), v);
      if (side == 2) {
        AddBoxBatting(p, kBattingHome, a);
        AddBoxBatting(p, kAllowedHome, v);
      }
      AddByte(p, kMonthAtBats + month, a[0]);
      AddByte(p, kMonthHits + month, a[4]);
      AddByte(p, kMonthHomeRuns + month, a[1]);
      atBats += a[0];
    }
    AddInt(p, PlayerExtras(2) + kXGames, ext[0]);
    AddByte(p, PlayerExtras(2) + kXRuns, ext[1]);
    AddByte(p, PlayerExtras(2) + kXSb, ext[2]);
    AddByte(p, PlayerExtras(2) + kXCs, ext[3]);
    AddByte(p, PlayerExtras(2) + kXGrandSlams, ext[4]);
    AddByte(p, PlayerExtras(2) + kXGidp, ext[5]);
    // Pulled back to 200 before the addition, so that this single byte keeps room for up to 15
    // more.
    if (p.bytes[kLeftOnBaseP] > 200) p.bytes[kLeftOnBaseP] = 200;
    AddByte(p, kLeftOnBaseP, g.SB(kLobByLine + sl));
    const std::uint8_t* vsLeft = g.S(kBatting + 12 * HandSideLine(1, side, line));
    const std::uint8_t* vsRight = g.S(kBatting + 12 * HandSideLine(2, side, line));
    SetByte(p, PlayerExtras(2) + kXCurStreak, vsLeft[4] + vsRight[4] > 0 ? Byte(p, PlayerExtras(2) + kXCurStreak) + 1 : 0);
    if (Byte(p, PlayerExtras(2) + kXLongStreak) < Byte(p, PlayerExtras(2) + kXCurStreak))
      SetByte(p, PlayerExtras(2) + kXLongStreak, Byte(p, PlayerExtras(2) + kXCurStreak));
    const std::size_t pl = PlayerPitching(2);
    for (const auto& [at, c] : std::array<std::pair<std::size_t, int>, 6>{
             {{kPGames, 0}, {kPStarts, 1}, {kPFinished, 2}, {kPComplete, 3}, {kPSaveOpp, 5}, {kPHolds, 6}}})
      AddByte(p, pl + at, pit[c]);
    AddInt(p, pl + kPEarned, pit[10]);
    AddInt(p, pl + kPRuns, pit[11]);
    AddByte(p, pl + kPShutouts, pit[12]);
    AddByte(p, pl + kPWild, pit[13]);
    AddByte(p, pl + kPBalks, pit[14]);
    AddInt(p, pl + kPBatters, pit[15]);
    AddInt(p, pl + kPOuts, pit[16]);
    // Goes straight into today's slot. His new club is not loaded here, so its recent pitch counts
    // are not shifted first.
    SetByte(p, kRecentPitches + 1, g.SI(kPitchesByLine + 2 * sl));
    if (pit[16] >= 18 && pit[0] == 1 && pit[10] <= 3) AddByte(p, kQualityStarts, 1);
    AddStealsAndSituations(p, g, sl);
    for (int pos = 1; pos <= 9; ++pos) {
      const std::uint8_t* f = g.S(kFielding + 7 * PositionSideLine(pos, side, line));
      const std::size_t fl = PlayerFielding(pos, 2);
      AddByte(p, fl + kFGames, f[0]);
      AddInt(p, fl + kFPutouts, f[1]);
      AddInt(p, fl + kFAssists, f[2]);
      AddByte(p, fl + kFErrors, f[3]);
      AddByte(p, fl + kFDoublePlays, f[4]);
      AddByte(p, fl + kFGreatPlays, f[6]);
      pos == 9 ? AddByte(p, pl + kPRightFieldTriplePlays, f[5]) : AddByte(p, fl + kFTriplePlays, f[5]);
    }
    const int caughtGames = g.S(kFielding + 7 * PositionSideLine(2, side, line))[0];
    // A different rule from PostLine's: the count goes up when he caught and had more than one at
    // bat in the game. With 3 at bats and a game at catcher 12 becomes 13; with 1 at bat it
    // becomes 0.
    if (atBats > 1 && caughtGames != 0)
      AddInt(p, kCaught, 1);
    else
      SetInt(p, kCaught, 0);
  }
  // The totals of the club he played for.
  auto& t = Team(team);
  // The club of the box gets the line whether or not a new record was found, so its totals still
  // cover everyone who played for it. Double and triple plays are left out, since FinishSide adds
  // those once for the side.
  AddSplitsAndExtrasToClub(t, g, side, line);
  if (pit[3] == 1) AddInt(t, kTPitching + kTPComplete, 1);
  for (const auto& [at, c] : std::array<std::pair<std::size_t, int>, 9>{{{kTPEarned, 10},
                                                                          {kTPRuns, 11},
                                                                          {kTPHolds, 6},
                                                                          {kTPSpare, 7},
                                                                          {kTPSaveOpp, 5},
                                                                          {kTPWild, 13},
                                                                          {kTPBalks, 14},
                                                                          {kTPBatters, 15},
                                                                          {kTPOuts, 16}}})
    AddInt(t, kTPitching + at, pit[c]);
  for (int pos = 1; pos <= 9; ++pos) {
    const std::uint8_t* f = g.S(kFielding + 7 * PositionSideLine(pos, side, line));
    AddInt(t, kTFielding, f[0]);
    AddInt(t, kTFielding + 2, f[1]);
    AddInt(t, kTFielding + 4, f[2]);
    AddInt(t, kTFielding + 6, f[3]);
    AddInt(t, kTFielding + 11, f[6]);
    if (pos >= 7) AddInt(t, kTOutfieldAssists, f[2]);
  }
  AddInt(t, kTPassedBalls, g.SB(kPassedBalls + sl));
  AddInt(t, kTCatcherSb, g.SB(kCatcherSb + sl));
  AddInt(t, kTCatcherCs, g.SB(kCatcherCs + sl));
  // The whole 1200-byte record is written back in its place as the last step. Every early return
  // above therefore leaves the file unchanged.
  if (k != 0 && !file.Write(k, found.span()))
    throw std::runtime_error("the player file " + platform::ShownPathOf(path) + " could not be written");
}

// Clubs are numbered ten to a division: 10 gives 1.999, cut to 1, and 11 gives 2.099, cut to 2.
int Division(int team) { return static_cast<int>(team / 10.0 + 0.999); }

// Step B: the side's totals, decisions, standings and counters, then its save.
void FinishSide(Posting& g, int side) {
  // Expects all the side's lines to be posted, since it reads the posted marks and the club totals
  // they built up. It finishes with the save, so any change to the loaded players that must last
  // has to be made before that.
  const int team = g.teams[static_cast<std::size_t>(side)];
  const int other = side == 1 ? 2 : 1;
  const int opponent = g.teams[static_cast<std::size_t>(other)];
  auto& t = Team(team);
  auto& m = Manager(team);
  const bool won = side == g.winningSide;
  const int runs = g.SB(kRuns + static_cast<std::size_t>(side - 1));
  const int allowed = g.SB(kRuns + static_cast<std::size_t>(other - 1));
  // Pitchers of record.
  auto decide = [&](int place, std::size_t field, int streak) {
    // A place outside 1 to 100 means nobody is credited, as in a game without a save.
    if (place < 1 || place > kPlaces) return;
    if (g.playoff) {
      AddByte(PO(side, place), kPoPitching + field, 1);
      return;
    }
    auto& p = P(side, place);
    auto& x = X(side, place);
    AddByte(p, PlayerPitching(2) + field, 1);
    if (opponent >= 1 && opponent <= 80) {
      // Picks the table of 80 opponents that belongs to the decision. Anything other than a win or
      // a loss is taken as a save, so a new kind of decision would need its own case.
      const std::size_t vs = field == kPWins ? kVsWins : field == kPLosses ? kVsLosses : kVsSaves;
      AddByte(x, vs + static_cast<std::size_t>(opponent - 1), 1);
    }
    if (streak != 0) {
      const int now = Int(x, kDecisionStreak);
      // Positive for wins in a row, negative for losses. From -3 a win gives max(-3, 0) + 1 = 1,
      // and from 4 a loss gives min(4, 0) - 1 = -1. A save passes 0 as the streak and leaves it
      // alone.
      SetInt(x, kDecisionStreak, streak > 0 ? std::max(now, 0) + 1 : std::min(now, 0) - 1);
      // A loss leaves the longest winning run as it stands.
      if (streak > 0 && Int(x, kDecisionStreak) > Int(x, kLongestWinStreak))
        SetInt(x, kLongestWinStreak, Int(x, kDecisionStreak));
    }
  };
  if (won) {
    decide(g.winningPitcher, kPWins, 1);
    decide(g.savePitcher, kPSaves, 0);
  } else {
    decide(g.losingPitcher, kPLosses, -1);
  }
  if (g.playoff) {
    // A playoff game leaves the club's standings, streak and totals alone; only the manager's
    // playoff record moves.
    AddInt(m, won ? kMPlayoffWins : kMPlayoffLosses, 1);
  } else {
    AddInt(t, won ? kTWins : kTLosses, 1);
    if (side == 2) AddByte(t, won ? kTHomeWins : kTHomeLosses, 1);
    if (Division(team) == Division(opponent)) AddByte(t, won ? kTDivisionWins : kTDivisionLosses, 1);
    const int streak = Int(t, kTStreak);
    SetInt(t, kTStreak, won ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1);
    // Newest result first. The loop runs from the end so that each result is read before it is
    // overwritten, which drops the oldest; then 2 marks a win and 1 a loss.
    for (std::size_t k = 9; k >= 1; --k) t.bytes[kTLastTen + k] = t.bytes[kTLastTen + k - 1];
    t.bytes[kTLastTen] = won ? 2 : 1;
    if (won && opponent >= 1 && opponent <= 80) AddByte(t, kTWinsVs + static_cast<std::size_t>(opponent - 1), 1);
    const int doublePlays = g.SB(kDoublePlays + static_cast<std::size_t>(side - 1));
    const int triplePlays = g.SB(kTriplePlays + static_cast<std::size_t>(side - 1));
    AddInt(t, kTDoublePlays, doublePlays);
    // The club record keeps double plays in two places and triple plays likewise. Both copies must
    // be raised together.
    AddInt(t, kTFielding + 8, doublePlays);
    AddInt(t, kTTriplePlays, triplePlays);
    AddByte(t, kTFielding + 10, triplePlays);
    AddInt(t, kTLeftOnBase, g.SB(kLeftOnBase + static_cast<std::size_t>(side - 1)));
    if (allowed == 0) AddInt(t, kTPitching + kTPShutouts, 1);
    // The manager's splits: against the starter's hand, one-run and extra-inning games.
    const char hand = static_cast<char>(g.SB(kStarterHands + static_cast<std::size_t>(side - 1)));
    if (hand == 'L') AddInt(m, won ? kMWinsVsLeft : kMLossesVsLeft, 1);
    if (hand == 'R') AddInt(m, won ? kMWinsVsRight : kMLossesVsRight, 1);
    if (std::abs(runs - allowed) == 1) AddByte(m, won ? kMOneRunWins : kMOneRunLosses, 1);
    // The regulation length comes from the league's rules, never from a game set up here before.
    const auto& rules = league::League().rules.LeagueRules;
    int ruled = rules.Get(records::league_rules::Inning);
    // The schedule entry tells whether this was the second game of the day, which may have its own
    // length. An index outside the table leaves the ordinary length in force.
    const int k = g.SI(kScheduleIndex);
    const auto& sched = std::as_const(league::League().schedule);
    if (k >= 1 && k <= sched.GamesInTable() &&
        sched.ScheduleTable[static_cast<std::size_t>(k)].Get(records::schedule_game::GameOfDay) == 2)
      ruled = rules.Get(records::league_rules::InningListDoubleHeader);
    // A rule of 0 or less falls back to nine innings. With nine scheduled, a game that ended in
    // the 11th counts as extra innings; in a second game ruled at seven, the 8th already does.
    const int scheduled = ruled > 0 ? ruled : 9;
    if (g.SB(kInning) > scheduled) AddByte(m, won ? kMExtraWins : kMExtraLosses, 1);
  }
  // A club that did not play the day before rested: every appearance count starts again.
  {
    int month = g.month, day = g.day - 1;
    if (day == 0) {
      month = month == 1 ? 12 : month - 1;
      day = month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
    }
    // Must come before the loop below, which adds today. A man with 6 days in a row whose club was
    // idle yesterday goes to 0 here and to 1 there; without this he would go to 7.
    if (!TeamPlayedOn(g, team, month, day))
      for (int p = 1; p <= kPlaces; ++p) SetByte(P(side, p), kPlayingHurt, 0);
  }
  // Pickoffs, then the days in a row: every posted player adds one, one who sat starts again.
  for (int p = 1; p <= kPlaces; ++p) {
    auto& r = P(side, p);
    const bool appeared = g.posted[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
    if (g.H(kPickoffMark) == 1 && !g.playoff) {
      // More than nine in a game is no count: the game's own figure is cleared instead.
      const int thrown = g.H(kPitcherPickoffs + SidePlace(side, p));
      const int caught = g.H(kCatcherPickoffs + SidePlace(side, p));
      if (thrown > 9) SetByte(r, PlayerPitching(3) + kPPickoffs, 0);
      else AddByte(r, PlayerPitching(2) + kPPickoffs, thrown);
      if (caught > 9) SetByte(X(side, p), kExtraCatcherPickoffs + 1, 0);
      else AddByte(X(side, p), kExtraCatcherPickoffs, caught);
    }
    if (!appeared) {
      SetInt(r, kCaught, 0);
      SetByte(r, kPlayingHurt, 0);
    } else {
      // Held at 250 so that the byte cannot wrap round to 0.
      SetByte(r, kPlayingHurt, std::min(250, r.bytes[kPlayingHurt] + 1));
    }
  }
  // The club's complete games are never more than its own pitchers' complete games.
  {
    // Adds up the season's complete games of the men now on the club and lowers the club's figure
    // to that sum if it is higher: a club at 12 whose pitchers have 11 goes to 11. A lower club
    // figure is left as it is.
    long long complete = 0;
    for (int p = 1; p <= kPlaces; ++p)
      if (P(side, p).bytes[kTeamNumber] == team) complete += Byte(P(side, p), PlayerPitching(2) + kPComplete);
    if (Int(t, kTPitching + kTPComplete) > complete) SetInt(t, kTPitching + kTPComplete, complete);
  }
  // Set again ahead of the top performances and single-game highs, which run for this side.
  league::Game().SideTeamNumber[static_cast<std::size_t>(side)] = team;
  if (!g.playoff) {
    season::UpdateTopPerformances(side);
    season::UpdatePlayerSingleGameHighs(side);
  }
  // Throws when the save fails, which ends the posting of the game. The record book's fuller copy
  // of each line is made after this, so it is not part of what is saved here.
  if (!league::SaveTeam(team, side)) throw std::runtime_error("the club " + std::to_string(team) + " could not be saved");
}

// Adds one row per club showing where it stands after this game. Both sides must have gone through
// FinishSide first, because wins, streak and runs are read from the updated club records.
void AppendWonLost(const Posting& g) {
  namespace wl = records::won_lost;
  const auto path = platform::HostPath(league::League().folders.LeagueFolder + std::string(wl::kFileName));
  platform::RecordFile file(path, wl::kRecordLength);
  if (!file.IsOpen()) throw std::runtime_error("the won-lost file " + platform::ShownPathOf(path) + " could not be opened");
  // Taken once, before either write. The two clubs go to rows base + 1 and base + 2, so the first
  // write does not move the second.
  const std::int64_t base = wl::RecordCount(file.Length());
  for (int side = 1; side <= 2; ++side) {
    const int team = g.teams[static_cast<std::size_t>(side)];
    const auto& club = Team(team);
    records::WonLostRecord r;
    r.Set(wl::Month, static_cast<std::uint8_t>(g.month));
    r.Set(wl::Day, static_cast<std::uint8_t>(g.day));
    r.Set(wl::TeamNumber, static_cast<std::int16_t>(team));
    r.Set(wl::Wins, static_cast<std::int16_t>(Int(club, kTWins)));
    r.Set(wl::Losses, static_cast<std::int16_t>(Int(club, kTLosses)));
    r.Set(wl::Streak, static_cast<std::int16_t>(Int(club, kTStreak)));
    // Both are season totals, not this game's score: the runs field that AddSplitsAndExtrasToClub
    // raises, and the runs of the club's pitching line.
    r.Set(wl::RunsScored, static_cast<std::int16_t>(Int(club, kTExtras + 2)));
    r.Set(wl::RunsAllowed, static_cast<std::int16_t>(Int(club, kTPitching + kTPRuns)));
    r.Set(wl::HomeWins, static_cast<std::int16_t>(club.bytes[kTHomeWins]));
    r.Set(wl::HomeLosses, static_cast<std::int16_t>(club.bytes[kTHomeLosses]));
    r.Set(wl::DivisionWins, static_cast<std::int16_t>(club.bytes[kTDivisionWins]));
    r.Set(wl::DivisionLosses, static_cast<std::int16_t>(club.bytes[kTDivisionLosses]));
    // The club's bytes count from 0 and the row's from 1, so entry 1 is the latest result.
    for (std::size_t k = 1; k <= 10; ++k) r.Set(wl::LastTenResults, k, club.bytes[kTLastTen + k - 1]);
    if (!file.Write(base + side, r.span()))
      throw std::runtime_error("the won-lost file " + platform::ShownPathOf(path) + " could not be written");
  }
}

void AppendInjuryHistory(Posting& g) {
  // Seven lines of 60 characters is the most that is read. A count of 0, or one past 7, writes
  // nothing at all instead of a shortened list.
  const int lines = g.H(kInjuryCount);
  if (lines < 1 || lines > 7) return;
  std::string text;
  for (int k = 0; k < lines; ++k) {
    std::string line(reinterpret_cast<const char*>(&g.H(kInjuryLines + 60 * static_cast<std::size_t>(k))), 60);
    // Trailing blanks of the fixed-width line are dropped, and all lines are gathered first so
    // that the file is appended to once.
    text += platform::RTrim(line) + "\r\n";
  }
  const auto path = platform::HostPath(league::League().folders.LeagueFolder + "BBInjuryHistory.txt");
  if (!platform::AppendToFile(path, text))
    throw std::runtime_error("the injury history " + platform::ShownPathOf(path) + " could not be written");
}

}  // namespace

// The side's players whose game the record book judges: each box line's own
// player still on the club, his whole line of the game copied into the
// current-game set first. A line the limits left out holds no one game's figures.
std::array<bool, kPlaces + 1> LinesForRecordBook(const Posting& g, int side) {
  // Indexed by place and false until a line qualifies. The caller passes it to the record book
  // check, so only these men's current-game sets are judged.
  std::array<bool, kPlaces + 1> checked{};
  const int team = g.teams[static_cast<std::size_t>(side)];
  for (int line = 1; line <= kLines; ++line) {
    const int id = g.SI(kPlayerIds + 2 * SideLine(side, line));
    int place = 0;
    for (int i = 1; i <= kPlaces; ++i)
      if (P(side, i).bytes[kTeamNumber] == team && Int(P(side, i), kRecordNumber) == id) place = i;
    // Someone who has left the club has no place here, and neither has a player without a club,
    // though such a player's line is posted. A rejected line is skipped before the copy, so its
    // figures do not reach the current-game set.
    if (place < 1 || g.rejected[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)]) continue;
    CopyGameLine(g, side, line, place, true);
    checked[static_cast<std::size_t>(place)] = true;
  }
  return checked;
}

// Posts one game and returns true, or returns false with nothing changed when a club number is 0.
// Any later failure is thrown after some files may already have been written, so the caller must
// be able to take the whole game back. Earlier games must already be in the scores table, because
// rest days and streaks are worked out from it.
bool PostImportedGame(const ImportedGame& game) {
  Posting g{game, game.box->BoxSummary, game.box->BoxHeader};
  g.playoff = g.s.bytes[kPlayoffGame] == 'Y';
  // Side 2 wins when it has more runs: 3 to 5 gives 2, and 5 to 3 gives 1. Equal runs would fall
  // to side 1.
  g.winningSide = g.SB(kRuns) < g.SB(kRuns + 1) ? 2 : 1;
  g.losingSide = g.winningSide == 1 ? 2 : 1;
  g.winningPitcher = g.SB(kWinningPitcher);
  g.losingPitcher = g.SB(kLosingPitcher);
  g.savePitcher = g.SB(kSavePitcher);
  g.teams = {0, g.SB(0), g.SB(1)};
  g.month = g.SB(kMonth);
  g.day = g.SB(kDay);
  if (g.teams[1] == 0 || g.teams[2] == 0) return false;
  // The engine's date must be set before the loading below, since LoadTeam is given this same
  // object.
  league::GameDay& today = engine::TheGame().Today;
  today.playoff = g.playoff;
  today.month = g.month;
  today.day = g.day;
  league::Game().GameInProgress = false;
  auto& state = engine::TheGame();
  state.WinningPitcher = g.winningPitcher;
  state.LosingPitcher = g.losingPitcher;
  state.SavePitcher = g.savePitcher;
  state.Inning = g.SB(kInning);
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    state.RunsBySide[s] = g.SB(kRuns + s - 1);
    state.ErrorsBySide[s] = g.SB(kErrors + s - 1);
    state.HitsByInning[s].fill(0);
    // The box figure used here is the game's total, so it all goes into the first inning and the
    // others are cleared. Adding up the innings then gives the right number of hits, but the
    // innings themselves mean nothing.
    state.HitsByInning[s][1] = g.SB(kHits + s - 1);
    league::Game().SideTeamNumber[s] = g.teams[s];
    state.PitchesThrown[s].fill(0);
    state.LineupEntryByPlayer[s].fill(0);
  }
  state.BoxFileName = "BOX" + std::to_string(game.gameNumber);
  // The day the game's news, standings and single-game highs carry.
  state.GameDayOfMonth = g.day;
  season::Posting().GameNumber = game.gameNumber;
  // Empties every team slot before loading, so that no player of a game posted earlier stays
  // behind at a place the new clubs do not fill.
  for (int slot = 0; slot < league::kPlayerSlots; ++slot) league::ClearTeamSlot(slot);
  for (int side = 1; side <= 2; ++side) {
    const int team = g.teams[static_cast<std::size_t>(side)];
    if (!league::LoadTeam(team, side, engine::TheGame().Today)) throw std::runtime_error("the club " + std::to_string(team) + " could not be loaded");
    // Order within a side: load, prepare, lines, finish. FinishSide saves the side before the next
    // one is loaded.
    PrepareSide(g, side);
    for (int line = 1; line <= kLines; ++line) {
      const int id = g.SI(kPlayerIds + 2 * SideLine(side, line));
      // Finds the man by record number among those on the club or without one. An id of 0 is an
      // empty line and matches nobody. If two places matched, the later would be taken.
      int place = 0;
      for (int i = 1; i <= kPlaces; ++i) {
        const int club = P(side, i).bytes[kTeamNumber];
        if ((club == team || club == 0) && Int(P(side, i), kRecordNumber) == id && id != 0) place = i;
      }
      // A real id without a place belongs to someone who has left the club, and his line goes to
      // his record elsewhere. The test for a usable place below then ends this line.
      if (id > 0 && place == 0) PostTradedLine(g, side, line);
      // Places 1 to 99 take a line; the hundredth never does.
      if (place < 1 || place >= kPlaces) continue;
      g.posted[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)] = true;
      // A second game of the day is no older game: its status is the later one.
      if (g.Date() >= LatestGameDate(g, team)) {
        P(side, place).bytes[kInjMonth] = static_cast<std::uint8_t>(g.SB(kInjuredMonth + SideLine(side, line)));
        P(side, place).bytes[kInjDay] = static_cast<std::uint8_t>(g.SB(kInjuredDay + SideLine(side, line)));
      }
      if (g.playoff) {
        PostPlayoffLine(g, side, line, place);
      } else if (PostLine(g, side, line, place)) {
        // Reached only when PostLine accepted the line, so player and club totals stay in step.
        PostLineToTeam(g, side, line, place);
      } else {
        // Remembered for the record book. The line still counts as an appearance, because the
        // posted mark was set before.
        g.rejected[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)] = true;
      }
    }
    FinishSide(g, side);
  }
  // The record books and the leaders, per side, with the clubs still loaded: the
  // league's book, and the all-time book on the data drive when the rules keep one.
  // The books date an imported game by its box, and only this game.
  struct DatedByBox {
    explicit DatedByBox(int year) { season::Posting().ImportedYear = year; }
    // Clears the year when the function ends by return or by exception, so that a failed import
    // cannot date a later game. Copying is forbidden because a copy's end would clear it too
    // early.
    ~DatedByBox() { season::Posting().ImportedYear = 0; }
    DatedByBox(const DatedByBox&) = delete;
    DatedByBox& operator=(const DatedByBox&) = delete;
  } dated(g.SI(kYear));
  auto& books = league::League().records;
  const std::string leagueBook = league::League().folders.LeagueFolder;
  const bool allTime = league::League().rules.LeagueRules.Get(records::league_rules::AllTimeRecords) == 1;
  for (int side = 1; side <= 2; ++side) {
    if (!g.playoff) {
      const auto checked = LinesForRecordBook(g, side);
      for (const std::string& folder : {leagueBook, allTime ? league::AllTimeRecordsFolder() : std::string()}) {
        if (folder.empty()) continue;
        // The record book code finds its folder through this shared setting. It is turned to each
        // book in turn and put back before the result is looked at, so that the throw below does
        // not leave it pointing at the all-time book.
        books.RecordsFolder = folder;
        const bool written = season::CheckImportedRecordBook(side, checked);
        books.RecordsFolder = leagueBook;
        if (!written) throw std::runtime_error("the record book in " + folder + " could not be written");
      }
    }
    // Runs for playoff games as well, unlike the record books.
    season::UpdateLeagueLeaders(g.teams[static_cast<std::size_t>(side)], side);
  }
  AppendInjuryHistory(g);
  // Last, once both clubs' standings are final. A playoff game does not change the standings and
  // gets no rows.
  if (!g.playoff) AppendWonLost(g);
  return true;
}

}  // namespace halvar::exchange
