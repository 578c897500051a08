// One player: record N (1200 bytes) of "BBPLAYER" is the player with record number N.
//
// The same image is the one-record copy file "TempPlayer", the season and
// encyclopedia player files, the projection update files and the head-to-head
// player messages. Scalars go through `rec.Get(player::Year)`; the nested
// statistic lines through the accessors below, e.g.
// `rec.Batting(5).Get(batting_line::Hits)` (replay, against right-handers).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"
#include "records/stat_lines.h"

namespace halvar::records {

struct PlayerRecord : RecordWithLines<1200> {
  static constexpr std::size_t kRecordLength = 1200;

  // Batting element k: set k against left-handed pitchers (1 to 3), set k - 3
  // against right-handed (4 to 6).
  BattingLineView Batting(std::size_t k);
  ConstBattingLineView Batting(std::size_t k) const;
  BattingLineView BattingVsLeft(int set) { return Batting(CheckedSet(set)); }
  ConstBattingLineView BattingVsLeft(int set) const { return Batting(CheckedSet(set)); }
  BattingLineView BattingVsRight(int set) { return Batting(CheckedSet(set) + 3); }
  ConstBattingLineView BattingVsRight(int set) const { return Batting(CheckedSet(set) + 3); }

  BattingExtrasView BattingExtra(int set);
  ConstBattingExtrasView BattingExtra(int set) const;

  // Batting against him, element k: set k against left-handed batters, k + 3 right-handed.
  BattingLineView PitchingAllowed(std::size_t k);
  ConstBattingLineView PitchingAllowed(std::size_t k) const;
  BattingLineView PitchingAllowedVsLeft(int set) { return PitchingAllowed(CheckedSet(set)); }
  ConstBattingLineView PitchingAllowedVsLeft(int set) const { return PitchingAllowed(CheckedSet(set)); }
  BattingLineView PitchingAllowedVsRight(int set) { return PitchingAllowed(CheckedSet(set) + 3); }
  ConstBattingLineView PitchingAllowedVsRight(int set) const { return PitchingAllowed(CheckedSet(set) + 3); }

  // A count of set `set` against both hands: its line against left-handers
  // and the one against right-handers (element `set` + 3) added.
  template <class Field>
  int BattingBothHands(int set, Field f) const {
    return Batting(static_cast<std::size_t>(set)).Get(f) + Batting(static_cast<std::size_t>(set + 3)).Get(f);
  }
  template <class Field>
  int PitchingAllowedBothHands(int set, Field f) const {
    return PitchingAllowed(static_cast<std::size_t>(set)).Get(f) +
           PitchingAllowed(static_cast<std::size_t>(set + 3)).Get(f);
  }

  PitchingLineView Pitching(int set);
  ConstPitchingLineView Pitching(int set) const;

  // Fielding at position 1 P to 9 RF in a set.
  FieldingLineView Fielding(int position, int set);
  ConstFieldingLineView Fielding(int position, int set) const;

  BattingLineView BattingHome();
  ConstBattingLineView BattingHome() const;
  BattingLineView ClutchBatting();
  ConstBattingLineView ClutchBatting() const;
  BattingLineView PinchHitting();
  ConstBattingLineView PinchHitting() const;
  BattingLineView PitchingAllowedHome();
  ConstBattingLineView PitchingAllowedHome() const;
  BattingLineView ClutchAllowed();
  ConstBattingLineView ClutchAllowed() const;
  BattingLineView RealBattingTotals();
  ConstBattingLineView RealBattingTotals() const;
  BattingLineView RealPitchingTotals();
  ConstBattingLineView RealPitchingTotals() const;

  static std::size_t CheckedSet(int set) {
    if (set < stat_set::kReal || set > stat_set::kCount) throw std::out_of_range("statistic set out of range");
    return static_cast<std::size_t>(set);
  }
};

namespace player {

inline constexpr std::string_view kFileName = "BBPLAYER";
inline constexpr std::string_view kTempFileName = "TempPlayer";
inline constexpr std::size_t kRecordLength = PlayerRecord::kRecordLength;

// `TeamNumber` values beside the league teams 1 to 80.
inline constexpr int kNoTeam = 0;          // an empty place
inline constexpr int kReleasedTeam = 99;   // what the release command writes to the file
inline constexpr int kReleasedInMemory = 100;  // added to the team number in memory after a release
inline constexpr int kFormerPlayerOffset = 100;  // club + 100: a traded or released player kept in his old place

// `StarterDontPitchPast` elements by the score.
enum StarterSituation : int { kLeadingBy3OrMore = 1, kLeadingBy1Or2, kTied, kTrailing };

// Records in a player file of `fileLength` bytes: the nearest whole number.
constexpr std::uint64_t RecordCount(std::uint64_t fileLength) { return (fileLength + kRecordLength / 2) / kRecordLength; }

// Element of the by-month arrays for a month 1 to 12: April or earlier is 1,
// September or later 6.
constexpr std::size_t MonthIndex(int month) {
  const int m = month - 3;
  return static_cast<std::size_t>(m < 1 ? 1 : m > 6 ? 6 : m);
}

// The record kinds, also reachable as player::Byte and the like.
using records::Byte;
using records::Bytes;
using records::Integer;
using records::Integers;

inline constexpr TextAt<15> LastName{0};
inline constexpr TextAt<15> FirstName{15};  // the display name is first name, a blank, last name
inline constexpr TextAt<15> ShortName{30};
inline constexpr Byte TeamNumber{45};
inline constexpr TextAt<1> Bats{46};    // "L", "R", else a switch hitter
inline constexpr TextAt<1> Throws{47};  // "L" or "R"
inline constexpr Byte Age{48};
inline constexpr Integer Year{49};
inline constexpr Integer League{51};
inline constexpr Integer HomePark{53};
inline constexpr Byte Inactive{55};  // 0 on the active roster, 1 inactive
inline constexpr Byte Reserved56{56};
inline constexpr Byte Durability{57};
// Ground-ball or fly-ball hitter type. (The team loader's notes give this
// tendency to BatterType instead; this byte holds it.)
inline constexpr Byte BattedBallType{58};
inline constexpr Byte BuntHitRating{59};
inline constexpr Byte StealJumpRating{60};
inline constexpr Byte BaseRunningRating{61};
inline constexpr Byte BuntSacRating{62};
inline constexpr Byte BatterType{63};  // 100 to 104: pull, spray and the like
inline constexpr NestedArrayAt<BattingLine, 6, 1> Batting{64};
inline constexpr NestedAt<BattingLine> BattingHome{166};  // the road line is the replay totals less this
inline constexpr NestedAt<BattingLine> SecondSituationBatting{183};
inline constexpr NestedAt<BattingLine> ClutchBatting{200};  // two outs, a runner on second or third
inline constexpr NestedAt<BattingLine> PinchHitting{217};
inline constexpr NestedAt<BattingLine> ReservedBattingLine{234};
inline constexpr Bytes<9> Reserved251{251};
inline constexpr NestedArrayAt<BattingExtras, 3, 1> BattingExtra{260};
inline constexpr Bytes<10> SavedLineupOrder{296};     // batting place 1 to 9 in saved lineup k; 0 not in it
inline constexpr Bytes<10> SavedLineupPosition{306};  // 1 P to 10 DH
inline constexpr Bytes<30> Reserved316{316};
inline constexpr NestedArrayAt<BattingLine, 6, 1> PitchingAllowed{346};
inline constexpr NestedAt<BattingLine> PitchingAllowedHome{448};
inline constexpr NestedAt<BattingLine> SecondSituationAllowed{465};
inline constexpr NestedAt<BattingLine> ClutchAllowed{482};
inline constexpr NestedAt<BattingLine> ReservedAllowedLine{499};
inline constexpr NestedArrayAt<PitchingLine, 3, 1> Pitching{516};
inline constexpr Byte ReliefRating{594};
inline constexpr Byte HideFromLeaders{595};
inline constexpr Byte NeverPullForPinchHitter{596};
inline constexpr Byte DontPitchInRelief{597};
inline constexpr Byte DontPitchAsStarter{598};
inline constexpr Byte PitcherType{599};  // 100 to 108; 100 "Standard"
inline constexpr Byte Reserved600{600};
inline constexpr Byte HoldRating{601};
inline constexpr Byte CloserRating{602};
inline constexpr Byte ClutchPitching{603};
inline constexpr Byte StarterRating{604};  // 0 to 2
inline constexpr Byte FastballSpeed{605};
inline constexpr Byte SpecialtyPitch{606};
inline constexpr Byte ReachedOnInterference{607};
inline constexpr Byte PitcherTypeMark{608};  // 99 once derived from the real totals
inline constexpr Byte UniformNumber{609};    // 101 none
inline constexpr Byte UniformNumberMark{610};
inline constexpr Byte PullRelieverAfter{611};
inline constexpr Byte UseAsPinchRunner{612};
inline constexpr Byte DontPullForLateInningDefence{613};
inline constexpr Integer ContractYear{614};
inline constexpr Bytes<9> RangeRating{616};  // by position 1 P to 9 RF
inline constexpr Byte PassedBallRate{625};
inline constexpr Byte CatcherArm{626};
inline constexpr Byte OutfieldArm{627};
inline constexpr Byte DoublePlayPivot{628};
inline constexpr Byte GameWinningRbi{629};
inline constexpr Byte InactivePeriodsMark{630};
inline constexpr Bytes<5> InactiveStartMonth{631};
// Element (p - 1) + 9 (k - 1) + 1 for position p and set k; see PlayerRecord::Fielding.
inline constexpr NestedArrayAt<FieldingLine, 27, 1> Fielding{636};
inline constexpr Byte MvpAwards{906};
inline constexpr Integer ConsecutiveGamesCaught{907};
inline constexpr Bytes<5> InactiveStartDay{909};
inline constexpr Bytes<5> InactiveStopMonth{914};
inline constexpr Bytes<5> InactiveStopDay{919};
inline constexpr Bytes<2> QualityStarts{924};  // 1 real, 2 replay
inline constexpr Byte DisplayWithBatters{926};
inline constexpr Byte DisplayWithPitchers{927};
inline constexpr TextAt<3> OriginalTeam{928};
inline constexpr Byte OriginalTeamMark{931};
inline constexpr NestedAt<BattingLine> RealBattingTotals{932};
inline constexpr NestedAt<BattingLine> RealPitchingTotals{949};
inline constexpr ArrayAt<std::uint8_t, 5, 0> RecentPitches{966};  // last five dates, elements 0 to 4
inline constexpr Byte RotationSlot{971};
inline constexpr Bytes<2> ReliefRole{972};
inline constexpr Bytes<2> SetupRole{974};   // against left and right
inline constexpr Bytes<2> CloserRole{976};  // against left and right
inline constexpr Bytes<5> Reserved978{978};
// (position 2 C to 10 DH, chart 1 vs left-handed starters, 2 vs right, 3 only ever cleared).
inline constexpr GridAt<std::uint8_t, Dim{2, 10}, Dim{1, 3}> PositionDepth{983};
inline constexpr Integers<3> CatcherCaughtStealing{1010};
inline constexpr Bytes<3> CatcherStolenBases{1016};
inline constexpr Integers<3> PitcherCaughtStealing{1019};
inline constexpr Bytes<3> PitcherStolenBases{1025};
inline constexpr Bytes<3> PassedBalls{1028};
inline constexpr Bytes<2> PinchHitChoice{1031};
inline constexpr Integer AtBatsTarget{1033};
inline constexpr Integer InningsTarget{1035};
inline constexpr Byte GamesTarget{1037};
inline constexpr Byte GamesStartedTarget{1038};
inline constexpr Byte AvailableFromMonth{1039};
inline constexpr Byte AvailableFromDay{1040};
inline constexpr Byte AvailableToMonth{1041};
inline constexpr Byte AvailableToDay{1042};
inline constexpr Bytes<3> StealsByBase{1043};  // second, third, home
inline constexpr Integer RecordNumber{1046};
inline constexpr Byte InjuryCount{1048};
inline constexpr Bytes<3> CaughtStealingByBase{1049};
inline constexpr Byte PowerVsLeft{1052};
inline constexpr Byte PowerVsRight{1053};
inline constexpr Byte HitAndRunRating{1054};
inline constexpr Byte PullForPinchRunner{1055};
inline constexpr Byte NeverPullForPinchRunner{1056};
inline constexpr Byte InjuredUntilMonth{1057};  // 99 or more: needs a rest day
inline constexpr Byte InjuredUntilDay{1058};
inline constexpr Integers<9> InningsAtPosition{1059};
// Tested and set by the team loader before it adjusts StarterDontPitchPast.
// (The loader's notes read this byte as a starter usage code 6, 7 or 8.)
inline constexpr Byte StarterLimitMark{1077};
inline constexpr Bytes<4> StarterDontPitchPast{1078};  // by StarterSituation; 0 no limit
inline constexpr Byte DontPitchWhenBehind{1082};
inline constexpr Byte DontPitchWhenLeading{1083};
// Arm condition 1 to 7, 4 normal, 0 not yet set. (The loader's notes read it
// as rest days needed, 1 to 7.)
inline constexpr Byte ArmCondition{1084};
inline constexpr Byte PullStarterAfterRuns{1085};
inline constexpr TextAt<3> ReservedText1086{1086};
inline constexpr Byte Reserved1089{1089};
inline constexpr Byte OriginalStatus{1090};  // 0 or 99
inline constexpr TextAt<30> PhotoFile{1091};
inline constexpr TextAt<3> ReservedText1121{1121};
inline constexpr Byte PitchOnlyInBlowouts{1124};
inline constexpr Byte DontPitchInBlowouts{1125};
inline constexpr Byte DontPitchUntil{1126};
inline constexpr Byte DontPitchPast{1127};
// Times made inactive during the season. (The loader's notes read it as the
// quick-management count.)
inline constexpr Byte Demotions{1128};
inline constexpr Byte OneBatterMax{1129};
inline constexpr Byte OneInningMax{1130};
inline constexpr Byte NeverHitVsLefty{1131};
inline constexpr Byte NeverHitVsRighty{1132};
inline constexpr Byte NotLateInningDefence{1133};
inline constexpr Byte UseAsLateInningDefence{1134};
inline constexpr Byte PullForLateInningDefence{1135};
inline constexpr Bytes<2> PreferredBattingSpot{1136};
inline constexpr Bytes<4> PullForPinchHitterChoice{1138};
inline constexpr Byte PullWhenTired{1142};
inline constexpr Byte PullForCloser{1143};
inline constexpr Byte ClutchRatingEdited{1144};
inline constexpr Bytes<6> MonthAtBats{1145};  // by MonthIndex
inline constexpr Bytes<6> MonthHits{1151};
inline constexpr Bytes<6> MonthHomeRuns{1157};
inline constexpr Byte DraftRound{1163};
inline constexpr Integer Reserved1164{1164};
inline constexpr Integer RispAtBats{1166};
inline constexpr Byte RispHits{1168};
inline constexpr Byte RispHomeRuns{1169};
inline constexpr Byte RispRunsBattedIn{1170};
inline constexpr Bytes<4> Risp2OutLine{1171};     // at bats, hits, home runs, runs batted in
inline constexpr Bytes<4> BasesLoadedLine{1175};  // the same
inline constexpr Byte HomeParkMark{1179};
inline constexpr Byte ComboScanValue{1180};
inline constexpr Byte BooMark{1181};
inline constexpr Byte BooOnTheRoad{1182};
inline constexpr Byte AlwaysActiveIfAvailable{1183};
inline constexpr TextAt<3> AcquiredFromTeam{1184};
inline constexpr Bytes<3> GameCounters{1187};
inline constexpr Byte PermanentPitchCount{1190};
inline constexpr Byte PermanentPitchCountMark{1191};
inline constexpr Byte InjuryCountMark{1192};
inline constexpr Byte PlayingHurt{1193};
inline constexpr Byte Reserved1194{1194};
inline constexpr Byte OnlyInEmergency{1195};
inline constexpr Byte LimitVsLeftHitters{1196};
inline constexpr Byte LimitVsRightHitters{1197};
inline constexpr Byte LimitMark{1198};
inline constexpr Byte RecalcMark{1199};

inline constexpr std::array kLayout = {
    Spec("LastName", LastName),
    Spec("FirstName", FirstName),
    Spec("ShortName", ShortName),
    Spec("TeamNumber", TeamNumber),
    Spec("Bats", Bats),
    Spec("Throws", Throws),
    Spec("Age", Age),
    Spec("Year", Year),
    Spec("League", League),
    Spec("HomePark", HomePark),
    Spec("Inactive", Inactive),
    Spec("Reserved56", Reserved56),
    Spec("Durability", Durability),
    Spec("BattedBallType", BattedBallType),
    Spec("BuntHitRating", BuntHitRating),
    Spec("StealJumpRating", StealJumpRating),
    Spec("BaseRunningRating", BaseRunningRating),
    Spec("BuntSacRating", BuntSacRating),
    Spec("BatterType", BatterType),
    Spec("Batting", Batting),
    Spec("BattingHome", BattingHome),
    Spec("SecondSituationBatting", SecondSituationBatting),
    Spec("ClutchBatting", ClutchBatting),
    Spec("PinchHitting", PinchHitting),
    Spec("ReservedBattingLine", ReservedBattingLine),
    Spec("Reserved251", Reserved251),
    Spec("BattingExtra", BattingExtra),
    Spec("SavedLineupOrder", SavedLineupOrder),
    Spec("SavedLineupPosition", SavedLineupPosition),
    Spec("Reserved316", Reserved316),
    Spec("PitchingAllowed", PitchingAllowed),
    Spec("PitchingAllowedHome", PitchingAllowedHome),
    Spec("SecondSituationAllowed", SecondSituationAllowed),
    Spec("ClutchAllowed", ClutchAllowed),
    Spec("ReservedAllowedLine", ReservedAllowedLine),
    Spec("Pitching", Pitching),
    Spec("ReliefRating", ReliefRating),
    Spec("HideFromLeaders", HideFromLeaders),
    Spec("NeverPullForPinchHitter", NeverPullForPinchHitter),
    Spec("DontPitchInRelief", DontPitchInRelief),
    Spec("DontPitchAsStarter", DontPitchAsStarter),
    Spec("PitcherType", PitcherType),
    Spec("Reserved600", Reserved600),
    Spec("HoldRating", HoldRating),
    Spec("CloserRating", CloserRating),
    Spec("ClutchPitching", ClutchPitching),
    Spec("StarterRating", StarterRating),
    Spec("FastballSpeed", FastballSpeed),
    Spec("SpecialtyPitch", SpecialtyPitch),
    Spec("ReachedOnInterference", ReachedOnInterference),
    Spec("PitcherTypeMark", PitcherTypeMark),
    Spec("UniformNumber", UniformNumber),
    Spec("UniformNumberMark", UniformNumberMark),
    Spec("PullRelieverAfter", PullRelieverAfter),
    Spec("UseAsPinchRunner", UseAsPinchRunner),
    Spec("DontPullForLateInningDefence", DontPullForLateInningDefence),
    Spec("ContractYear", ContractYear),
    Spec("RangeRating", RangeRating),
    Spec("PassedBallRate", PassedBallRate),
    Spec("CatcherArm", CatcherArm),
    Spec("OutfieldArm", OutfieldArm),
    Spec("DoublePlayPivot", DoublePlayPivot),
    Spec("GameWinningRbi", GameWinningRbi),
    Spec("InactivePeriodsMark", InactivePeriodsMark),
    Spec("InactiveStartMonth", InactiveStartMonth),
    Spec("Fielding", Fielding),
    Spec("MvpAwards", MvpAwards),
    Spec("ConsecutiveGamesCaught", ConsecutiveGamesCaught),
    Spec("InactiveStartDay", InactiveStartDay),
    Spec("InactiveStopMonth", InactiveStopMonth),
    Spec("InactiveStopDay", InactiveStopDay),
    Spec("QualityStarts", QualityStarts),
    Spec("DisplayWithBatters", DisplayWithBatters),
    Spec("DisplayWithPitchers", DisplayWithPitchers),
    Spec("OriginalTeam", OriginalTeam),
    Spec("OriginalTeamMark", OriginalTeamMark),
    Spec("RealBattingTotals", RealBattingTotals),
    Spec("RealPitchingTotals", RealPitchingTotals),
    Spec("RecentPitches", RecentPitches),
    Spec("RotationSlot", RotationSlot),
    Spec("ReliefRole", ReliefRole),
    Spec("SetupRole", SetupRole),
    Spec("CloserRole", CloserRole),
    Spec("Reserved978", Reserved978),
    Spec("PositionDepth", PositionDepth),
    Spec("CatcherCaughtStealing", CatcherCaughtStealing),
    Spec("CatcherStolenBases", CatcherStolenBases),
    Spec("PitcherCaughtStealing", PitcherCaughtStealing),
    Spec("PitcherStolenBases", PitcherStolenBases),
    Spec("PassedBalls", PassedBalls),
    Spec("PinchHitChoice", PinchHitChoice),
    Spec("AtBatsTarget", AtBatsTarget),
    Spec("InningsTarget", InningsTarget),
    Spec("GamesTarget", GamesTarget),
    Spec("GamesStartedTarget", GamesStartedTarget),
    Spec("AvailableFromMonth", AvailableFromMonth),
    Spec("AvailableFromDay", AvailableFromDay),
    Spec("AvailableToMonth", AvailableToMonth),
    Spec("AvailableToDay", AvailableToDay),
    Spec("StealsByBase", StealsByBase),
    Spec("RecordNumber", RecordNumber),
    Spec("InjuryCount", InjuryCount),
    Spec("CaughtStealingByBase", CaughtStealingByBase),
    Spec("PowerVsLeft", PowerVsLeft),
    Spec("PowerVsRight", PowerVsRight),
    Spec("HitAndRunRating", HitAndRunRating),
    Spec("PullForPinchRunner", PullForPinchRunner),
    Spec("NeverPullForPinchRunner", NeverPullForPinchRunner),
    Spec("InjuredUntilMonth", InjuredUntilMonth),
    Spec("InjuredUntilDay", InjuredUntilDay),
    Spec("InningsAtPosition", InningsAtPosition),
    Spec("StarterLimitMark", StarterLimitMark),
    Spec("StarterDontPitchPast", StarterDontPitchPast),
    Spec("DontPitchWhenBehind", DontPitchWhenBehind),
    Spec("DontPitchWhenLeading", DontPitchWhenLeading),
    Spec("ArmCondition", ArmCondition),
    Spec("PullStarterAfterRuns", PullStarterAfterRuns),
    Spec("ReservedText1086", ReservedText1086),
    Spec("Reserved1089", Reserved1089),
    Spec("OriginalStatus", OriginalStatus),
    Spec("PhotoFile", PhotoFile),
    Spec("ReservedText1121", ReservedText1121),
    Spec("PitchOnlyInBlowouts", PitchOnlyInBlowouts),
    Spec("DontPitchInBlowouts", DontPitchInBlowouts),
    Spec("DontPitchUntil", DontPitchUntil),
    Spec("DontPitchPast", DontPitchPast),
    Spec("Demotions", Demotions),
    Spec("OneBatterMax", OneBatterMax),
    Spec("OneInningMax", OneInningMax),
    Spec("NeverHitVsLefty", NeverHitVsLefty),
    Spec("NeverHitVsRighty", NeverHitVsRighty),
    Spec("NotLateInningDefence", NotLateInningDefence),
    Spec("UseAsLateInningDefence", UseAsLateInningDefence),
    Spec("PullForLateInningDefence", PullForLateInningDefence),
    Spec("PreferredBattingSpot", PreferredBattingSpot),
    Spec("PullForPinchHitterChoice", PullForPinchHitterChoice),
    Spec("PullWhenTired", PullWhenTired),
    Spec("PullForCloser", PullForCloser),
    Spec("ClutchRatingEdited", ClutchRatingEdited),
    Spec("MonthAtBats", MonthAtBats),
    Spec("MonthHits", MonthHits),
    Spec("MonthHomeRuns", MonthHomeRuns),
    Spec("DraftRound", DraftRound),
    Spec("Reserved1164", Reserved1164),
    Spec("RispAtBats", RispAtBats),
    Spec("RispHits", RispHits),
    Spec("RispHomeRuns", RispHomeRuns),
    Spec("RispRunsBattedIn", RispRunsBattedIn),
    Spec("Risp2OutLine", Risp2OutLine),
    Spec("BasesLoadedLine", BasesLoadedLine),
    Spec("HomeParkMark", HomeParkMark),
    Spec("ComboScanValue", ComboScanValue),
    Spec("BooMark", BooMark),
    Spec("BooOnTheRoad", BooOnTheRoad),
    Spec("AlwaysActiveIfAvailable", AlwaysActiveIfAvailable),
    Spec("AcquiredFromTeam", AcquiredFromTeam),
    Spec("GameCounters", GameCounters),
    Spec("PermanentPitchCount", PermanentPitchCount),
    Spec("PermanentPitchCountMark", PermanentPitchCountMark),
    Spec("InjuryCountMark", InjuryCountMark),
    Spec("PlayingHurt", PlayingHurt),
    Spec("Reserved1194", Reserved1194),
    Spec("OnlyInEmergency", OnlyInEmergency),
    Spec("LimitVsLeftHitters", LimitVsLeftHitters),
    Spec("LimitVsRightHitters", LimitVsRightHitters),
    Spec("LimitMark", LimitMark),
    Spec("RecalcMark", RecalcMark),
};
static_assert(Contiguous(kLayout, PlayerRecord::kSize));

// The team loader's names for the same bytes (same offset, width and meaning).
inline constexpr auto BattingTwoOutRisp = ClutchBatting;
inline constexpr auto SavedLineupSpot = SavedLineupOrder;
inline constexpr auto PitcherTypeMarker = PitcherTypeMark;
inline constexpr auto UniformMarker = UniformNumberMark;
inline constexpr auto InactivePeriodsMarker = InactivePeriodsMark;
inline constexpr auto ConsecutiveGames = ConsecutiveGamesCaught;
inline constexpr auto OriginalTeamMarker = OriginalTeamMark;
inline constexpr auto PinchHitDepth = PinchHitChoice;
inline constexpr auto PostGameInjuries = InjuryCount;
inline constexpr auto PositionInnings = InningsAtPosition;
inline constexpr auto OriginalActiveStatus = OriginalStatus;
inline constexpr auto ClutchPitchingEdited = ClutchRatingEdited;
inline constexpr auto MonthlyAtBats = MonthAtBats;
inline constexpr auto MonthlyHits = MonthHits;
inline constexpr auto MonthlyHomeRuns = MonthHomeRuns;
inline constexpr auto UpgradeMarkerA = HomeParkMark;
inline constexpr auto UpgradeValueA = ComboScanValue;
// The linked-player scan's names: 1 keeps a record out of a pair with a former-team stint, read once the marker is 99.
inline constexpr auto NoLinkMarker = HomeParkMark;
inline constexpr auto NoLink = ComboScanValue;
// A trade sets it to 1 when the moved player keeps his replay statistics.
inline constexpr auto TradedWithStatistics = ComboScanValue;
inline constexpr auto BooOnRoadMarker = BooMark;
inline constexpr auto BooOnRoad = BooOnTheRoad;
inline constexpr auto PostGameInjuriesMarker = InjuryCountMark;
inline constexpr auto PlatoonLimitsMarker = LimitMark;
inline constexpr auto FastballSpeedMarker = RecalcMark;
// The seven pitching depth-chart bytes: RotationSlot, ReliefRole, SetupRole, CloserRole.
inline constexpr Bytes<7> PitchingDepth{971};
// The second and third GameCounters bytes.
inline constexpr ArrayAt<std::uint8_t, 2, 0> ReplayCounters{1188};
// The first GameCounters byte: 1 when the replay statistics include games
// with the club of AcquiredFromTeam.
inline constexpr Byte StatsIncludePreviousTeam{1187};
// PlayingHurt's byte is the count of game days played in a row: posting raises
// it, the card, the roster grid and the computer manager's rest days read it.
inline constexpr auto ConsecutiveDaysPlayed = PlayingHurt;

}  // namespace player

// --- nested line accessors -------------------------------------------------------

inline BattingLineView PlayerRecord::Batting(std::size_t k) { return Line(player::Batting, k); }
inline ConstBattingLineView PlayerRecord::Batting(std::size_t k) const { return Line(player::Batting, k); }
inline BattingExtrasView PlayerRecord::BattingExtra(int set) { return Line(player::BattingExtra, CheckedSet(set)); }
inline ConstBattingExtrasView PlayerRecord::BattingExtra(int set) const {
  return Line(player::BattingExtra, CheckedSet(set));
}
inline BattingLineView PlayerRecord::PitchingAllowed(std::size_t k) { return Line(player::PitchingAllowed, k); }
inline ConstBattingLineView PlayerRecord::PitchingAllowed(std::size_t k) const {
  return Line(player::PitchingAllowed, k);
}
inline PitchingLineView PlayerRecord::Pitching(int set) { return Line(player::Pitching, CheckedSet(set)); }
inline ConstPitchingLineView PlayerRecord::Pitching(int set) const { return Line(player::Pitching, CheckedSet(set)); }

namespace player {
// Element of `Fielding` for position 1 to 9 and set 1 to 3 (each checked on its
// own, so position 10 cannot reach the next set's pitcher line).
inline std::size_t FieldingElement(int position, int set) {
  if (position < 1 || position > position::kFielding) throw std::out_of_range("fielding position out of range");
  return static_cast<std::size_t>(position - 1) + 9 * (PlayerRecord::CheckedSet(set) - 1) + 1;
}
}  // namespace player

inline FieldingLineView PlayerRecord::Fielding(int position, int set) {
  return Line(player::Fielding, player::FieldingElement(position, set));
}
inline ConstFieldingLineView PlayerRecord::Fielding(int position, int set) const {
  return Line(player::Fielding, player::FieldingElement(position, set));
}

inline BattingLineView PlayerRecord::BattingHome() { return Line(player::BattingHome); }
inline ConstBattingLineView PlayerRecord::BattingHome() const { return Line(player::BattingHome); }
inline BattingLineView PlayerRecord::ClutchBatting() { return Line(player::ClutchBatting); }
inline ConstBattingLineView PlayerRecord::ClutchBatting() const { return Line(player::ClutchBatting); }
inline BattingLineView PlayerRecord::PinchHitting() { return Line(player::PinchHitting); }
inline ConstBattingLineView PlayerRecord::PinchHitting() const { return Line(player::PinchHitting); }
inline BattingLineView PlayerRecord::PitchingAllowedHome() { return Line(player::PitchingAllowedHome); }
inline ConstBattingLineView PlayerRecord::PitchingAllowedHome() const { return Line(player::PitchingAllowedHome); }
inline BattingLineView PlayerRecord::ClutchAllowed() { return Line(player::ClutchAllowed); }
inline ConstBattingLineView PlayerRecord::ClutchAllowed() const { return Line(player::ClutchAllowed); }
inline BattingLineView PlayerRecord::RealBattingTotals() { return Line(player::RealBattingTotals); }
inline ConstBattingLineView PlayerRecord::RealBattingTotals() const { return Line(player::RealBattingTotals); }
inline BattingLineView PlayerRecord::RealPitchingTotals() { return Line(player::RealPitchingTotals); }
inline ConstBattingLineView PlayerRecord::RealPitchingTotals() const { return Line(player::RealPitchingTotals); }

}  // namespace halvar::records
