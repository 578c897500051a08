// One club of a league: record N (1000 bytes) of "Teamdata" is club N.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

namespace team {

inline constexpr std::string_view kFileName = "Teamdata";
inline constexpr std::size_t kSize = 1000;
inline constexpr std::size_t kRecordLength = 1000;
inline constexpr int kLeagueTeams = 80;   // clubs 1 to 80 are the league's
inline constexpr int kTableTeams = 100;   // the table holds clubs 0 to 99
inline constexpr int kFreeAgentTeam = 99;
inline constexpr int kRosterPlaces = 100;

// Statistic sets the team record keeps.
inline constexpr int kRealSet = 1;
inline constexpr int kReplaySet = 2;

// Items of a batting split block, in file order.
enum SplitItem : int {
  kSplitAtBats = 1, kSplitHomeRuns, kSplitTriples, kSplitDoubles, kSplitHits, kSplitWalks, kSplitStrikeouts,
  kSplitRunsBattedIn, kSplitIntentionalWalks, kSplitHitByPitch, kSplitSacrificeHits, kSplitSacrificeFlies,
};
// The four fielding extras, in file order.
enum FieldingExtra : int { kOutfieldAssists = 1, kFieldingExtraB, kFieldingExtraC, kPassedBalls };

inline constexpr TextAt<15> City{0};
inline constexpr TextAt<15> Nickname{15};
inline constexpr TextAt<20> ManagerName{30};
inline constexpr At<std::int16_t> Year{50};
inline constexpr At<std::uint8_t> League{52};
inline constexpr At<std::int16_t> ParkNumber{53};
inline constexpr At<std::uint8_t> Active{55};
inline constexpr At<std::int32_t> ForegroundColor{56};
inline constexpr At<std::int32_t> BackgroundColor{60};
inline constexpr TextAt<3> Abbreviation{64};
inline constexpr TextAt<20> LogoName{67};
inline constexpr At<std::int16_t> Wins{89};
inline constexpr At<std::int16_t> Losses{91};
inline constexpr At<std::uint8_t> HomeWins{93};
inline constexpr At<std::uint8_t> HomeLosses{94};
inline constexpr At<std::int16_t> Streak{95};  // +n wins in a row, -n losses in a row
inline constexpr At<std::uint8_t> DivisionWins{97};
inline constexpr At<std::uint8_t> DivisionLosses{98};
// Player-file record number of roster place 1 to 100; 0 (or less) is an empty place.
inline constexpr ArrayAt<std::int16_t, 101, 0> RosterRecordNumbers{99};
// (item, set, pitcher hand 1 left / 2 right): block (set - 1) + 2 * (hand - 1) of 12 Integers.
inline constexpr GridAt<std::int16_t, Dim{1, 12}, Dim{1, 2}, Dim{1, 2}> BattingSplits{301};
inline constexpr std::size_t kTeamBattingTotalsOffset = 517;
inline constexpr std::size_t kTeamBattingTotalsWidth = 19;
// Batting against the club's pitchers, by batter hand; same layout as BattingSplits.
inline constexpr GridAt<std::int16_t, Dim{1, 12}, Dim{1, 2}, Dim{1, 2}> PitchingSplits{555};
inline constexpr std::size_t kTeamPitchingOffset = 747;
inline constexpr std::size_t kTeamPitchingWidth = 48;
inline constexpr std::size_t kTeamFieldingOffset = 843;
inline constexpr std::size_t kTeamFieldingWidth = 13;
inline constexpr At<std::int16_t> RealWins{869};
inline constexpr At<std::int16_t> RealLosses{871};
// (set, extra): four Integer(1 To 2) arrays one after another.
inline constexpr GridAt<std::int16_t, Dim{1, 2}, Dim{1, 4}> FieldingExtras{873};
inline constexpr ArrayAt<std::uint8_t, 80, 1> WinsVsTeam{889};
inline constexpr ArrayAt<std::int16_t, 2, 1> DoublePlays{969};
inline constexpr ArrayAt<std::int16_t, 2, 1> TriplePlays{973};
inline constexpr ArrayAt<std::int16_t, 2, 1> LeftOnBase{977};
inline constexpr At<std::int32_t> RoadForegroundColor{981};
inline constexpr At<std::int32_t> RoadBackgroundColor{985};
inline constexpr At<std::uint8_t> RoadColorsMarker{989};  // 7 once the road colours were set from the home ones
inline constexpr ArrayAt<std::uint8_t, 10, 1> LastTenResults{990};

inline constexpr std::array kLayout = {
    Spec("City", City),
    Spec("Nickname", Nickname),
    Spec("ManagerName", ManagerName),
    Spec("Year", Year),
    Spec("League", League),
    Spec("ParkNumber", ParkNumber),
    Spec("Active", Active),
    Spec("ForegroundColor", ForegroundColor),
    Spec("BackgroundColor", BackgroundColor),
    Spec("Abbreviation", Abbreviation),
    Spec("LogoName", LogoName),
    Reserved(87, 1),
    Reserved(88, 1),
    Spec("Wins", Wins),
    Spec("Losses", Losses),
    Spec("HomeWins", HomeWins),
    Spec("HomeLosses", HomeLosses),
    Spec("Streak", Streak),
    Spec("DivisionWins", DivisionWins),
    Spec("DivisionLosses", DivisionLosses),
    Spec("RosterRecordNumbers", RosterRecordNumbers),
    Spec("BattingSplits", BattingSplits),
    Reserved(397, 120),
    Nested("TeamBattingTotals", kTeamBattingTotalsOffset, 2 * kTeamBattingTotalsWidth),
    Spec("PitchingSplits", PitchingSplits),
    Reserved(651, 96),
    Nested("TeamPitching", kTeamPitchingOffset, 2 * kTeamPitchingWidth),
    Nested("TeamFielding", kTeamFieldingOffset, 2 * kTeamFieldingWidth),
    Spec("RealWins", RealWins),
    Spec("RealLosses", RealLosses),
    Spec("FieldingExtras", FieldingExtras),
    Spec("WinsVsTeam", WinsVsTeam),
    Spec("DoublePlays", DoublePlays),
    Spec("TriplePlays", TriplePlays),
    Spec("LeftOnBase", LeftOnBase),
    Spec("RoadForegroundColor", RoadForegroundColor),
    Spec("RoadBackgroundColor", RoadBackgroundColor),
    Spec("RoadColorsMarker", RoadColorsMarker),
    Spec("LastTenResults", LastTenResults),
};
static_assert(Contiguous(kLayout, kSize));

}  // namespace team

// One element (a statistic set) of `TeamRecord.TeamBattingTotals`, offsets within it.
namespace team_batting {
inline constexpr At<std::int16_t> Games{0};
inline constexpr At<std::int16_t> Runs{2};
inline constexpr At<std::int16_t> StolenBases{4};
inline constexpr At<std::int16_t> CaughtStealing{6};
inline constexpr At<std::int16_t> GrandSlams{12};
inline constexpr At<std::int16_t> GroundedIntoDoublePlays{14};
inline constexpr TextAt<3> Text{16};

inline constexpr std::array kLayout = {
    Spec("Games", Games),
    Spec("Runs", Runs),
    Spec("StolenBases", StolenBases),
    Spec("CaughtStealing", CaughtStealing),
    Reserved(8, 4),
    Spec("GrandSlams", GrandSlams),
    Spec("GroundedIntoDoublePlays", GroundedIntoDoublePlays),
    Spec("Text", Text),
};
static_assert(Contiguous(kLayout, team::kTeamBattingTotalsWidth));
}  // namespace team_batting

// One element of `TeamRecord.TeamPitching`, offsets within it.
namespace team_pitching {
inline constexpr At<std::int16_t> Games{0};
inline constexpr At<std::int16_t> GamesStarted{2};  // not posted by the league; a stored team season keeps it
inline constexpr At<std::int16_t> CompleteGames{6};
inline constexpr At<std::int16_t> Saves{8};
inline constexpr At<std::int16_t> SaveOpportunities{10};
inline constexpr At<std::int16_t> Holds{12};
inline constexpr At<std::int16_t> ReservedTotal{14};  // the players' lines' byte after the holds, summed
inline constexpr At<std::int16_t> Wins{16};
inline constexpr At<std::int16_t> Losses{18};
inline constexpr At<std::int16_t> EarnedRuns{20};
inline constexpr At<std::int16_t> RunsAllowed{22};
inline constexpr At<std::int16_t> Shutouts{24};
inline constexpr At<std::int16_t> WildPitches{26};
inline constexpr At<std::int16_t> Balks{28};
inline constexpr At<std::int16_t> BattersFaced{30};
inline constexpr At<std::int16_t> OutsPitched{32};
// Element 2: 99 once the four further totals of element 2 were cleared.
inline constexpr At<std::uint8_t> FurtherTotalsMarker{34};
// Element 2: the starters' outs and earned runs, then the relievers' (by `FurtherTotal`).
inline constexpr ArrayAt<std::int16_t, 4, 1> FurtherTotals{35};
enum FurtherTotal : std::size_t { kStarterOuts = 1, kStarterEarnedRuns, kRelieverOuts, kRelieverEarnedRuns };
// Element 1: 99 once `ExtraTotal` was summed from the players' extra records.
inline constexpr At<std::uint8_t> ExtraTotalMarker{43};
// Element 1: the players' position counters, summed (the posting adds each game's).
inline constexpr At<std::int16_t> ExtraTotal{44};
inline constexpr TextAt<2> Text{46};

inline constexpr std::array kLayout = {
    Spec("Games", Games),
    Spec("GamesStarted", GamesStarted),
    Reserved(4, 2),
    Spec("CompleteGames", CompleteGames),
    Spec("Saves", Saves),
    Spec("SaveOpportunities", SaveOpportunities),
    Spec("Holds", Holds),
    Spec("ReservedTotal", ReservedTotal),
    Spec("Wins", Wins),
    Spec("Losses", Losses),
    Spec("EarnedRuns", EarnedRuns),
    Spec("RunsAllowed", RunsAllowed),
    Spec("Shutouts", Shutouts),
    Spec("WildPitches", WildPitches),
    Spec("Balks", Balks),
    Spec("BattersFaced", BattersFaced),
    Spec("OutsPitched", OutsPitched),
    Spec("FurtherTotalsMarker", FurtherTotalsMarker),
    Spec("FurtherTotals", FurtherTotals),
    Spec("ExtraTotalMarker", ExtraTotalMarker),
    Spec("ExtraTotal", ExtraTotal),
    Spec("Text", Text),
};
static_assert(Contiguous(kLayout, team::kTeamPitchingWidth));
}  // namespace team_pitching

// One element of `TeamRecord.TeamFielding`, offsets within it.
namespace team_fielding {
inline constexpr At<std::int16_t> Games{0};
inline constexpr At<std::int16_t> Putouts{2};
inline constexpr At<std::int16_t> Assists{4};
inline constexpr At<std::int16_t> Errors{6};
inline constexpr At<std::int16_t> DoublePlays{8};
inline constexpr At<std::uint8_t> TriplePlays{10};
inline constexpr At<std::int16_t> GreatPlays{11};

inline constexpr std::array kLayout = {
    Spec("Games", Games),
    Spec("Putouts", Putouts),
    Spec("Assists", Assists),
    Spec("Errors", Errors),
    Spec("DoublePlays", DoublePlays),
    Spec("TriplePlays", TriplePlays),
    Spec("GreatPlays", GreatPlays),
};
static_assert(Contiguous(kLayout, team::kTeamFieldingWidth));
}  // namespace team_fielding

struct TeamRecord : Image<team::kSize> {
  static constexpr std::size_t kRecordLength = team::kRecordLength;

  // The nested totals of statistic set 1 or 2.
  View TeamBattingTotals(int set) { return view().Sub(BattingAt(set)); }
  ConstView TeamBattingTotals(int set) const { return view().Sub(BattingAt(set)); }
  View TeamPitching(int set) { return view().Sub(PitchingAt(set)); }
  ConstView TeamPitching(int set) const { return view().Sub(PitchingAt(set)); }
  View TeamFielding(int set) { return view().Sub(FieldingAt(set)); }
  ConstView TeamFielding(int set) const { return view().Sub(FieldingAt(set)); }

 private:
  // A set outside 1 to 2 would reach the neighbouring fields.
  static std::size_t NestedAt(std::size_t offset, std::size_t width, int set) {
    if (set < 1 || set > 2) throw std::out_of_range("team statistic set out of range");
    return offset + static_cast<std::size_t>(set - 1) * width;
  }
  static std::size_t BattingAt(int set) {
    return NestedAt(team::kTeamBattingTotalsOffset, team::kTeamBattingTotalsWidth, set);
  }
  static std::size_t PitchingAt(int set) { return NestedAt(team::kTeamPitchingOffset, team::kTeamPitchingWidth, set); }
  static std::size_t FieldingAt(int set) { return NestedAt(team::kTeamFieldingOffset, team::kTeamFieldingWidth, set); }
};

}  // namespace halvar::records
