// A player's extra data: record N of "BBPLAYER2" (5000-byte slots, the first
// 4982 bytes written) belongs to the player with record number N.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"
#include "records/stat_lines.h"

namespace halvar::records {

// The alternate reality rates (100 = the league norm of the player's season)
// and the alternate durability.
struct AlternateRealityRatings : LineImage<AlternateRealityRatings, 25> {};
// One entry of the player's best-games list.
struct HighGameEntry : LineImage<HighGameEntry, 9> {};

using AlternateRealityView = LineView<AlternateRealityRatings>;
using ConstAlternateRealityView = ConstLineView<AlternateRealityRatings>;
using HighGameView = LineView<HighGameEntry>;
using ConstHighGameView = ConstLineView<HighGameEntry>;

namespace alternate_reality {

using Integer = LineAt<AlternateRealityRatings, std::int16_t>;

inline constexpr Integer BatterHits{0};  // 0 until the values have been drawn
inline constexpr Integer BatterDoubles{2};
inline constexpr Integer BatterTriples{4};
inline constexpr Integer BatterHomeRuns{6};
inline constexpr Integer BatterWalks{8};
inline constexpr Integer BatterStrikeouts{10};
inline constexpr Integer PitcherHits{12};
inline constexpr Integer PitcherDoubles{14};
inline constexpr Integer PitcherTriples{16};
inline constexpr Integer PitcherHomeRuns{18};
inline constexpr Integer PitcherWalks{20};
inline constexpr Integer PitcherStrikeouts{22};
inline constexpr LineAt<AlternateRealityRatings, std::uint8_t> Durability{24};  // 1 to 10

inline constexpr std::array kLayout = {
    Spec("BatterHits", BatterHits),
    Spec("BatterDoubles", BatterDoubles),
    Spec("BatterTriples", BatterTriples),
    Spec("BatterHomeRuns", BatterHomeRuns),
    Spec("BatterWalks", BatterWalks),
    Spec("BatterStrikeouts", BatterStrikeouts),
    Spec("PitcherHits", PitcherHits),
    Spec("PitcherDoubles", PitcherDoubles),
    Spec("PitcherTriples", PitcherTriples),
    Spec("PitcherHomeRuns", PitcherHomeRuns),
    Spec("PitcherWalks", PitcherWalks),
    Spec("PitcherStrikeouts", PitcherStrikeouts),
    Spec("Durability", Durability),
};
static_assert(Contiguous(kLayout, AlternateRealityRatings::kSize));

}  // namespace alternate_reality

namespace high_game {

inline constexpr LineAt<HighGameEntry, std::int16_t> Value{0};  // the entries are compared by it
inline constexpr LineAt<HighGameEntry, std::uint8_t> OpponentTeam{2};
inline constexpr LineAt<HighGameEntry, std::uint8_t> Month{3};
inline constexpr LineAt<HighGameEntry, std::uint8_t> Day{4};
inline constexpr LineAt<HighGameEntry, std::int16_t> SecondValue{5};
inline constexpr LineTextAt<HighGameEntry, 2> ReservedText{7};
// The posting's name for the second value: the number of the game.
inline constexpr auto GameNumber = SecondValue;

inline constexpr std::array kLayout = {
    Spec("Value", Value),
    Spec("OpponentTeam", OpponentTeam),
    Spec("Month", Month),
    Spec("Day", Day),
    Spec("SecondValue", SecondValue),
    Spec("ReservedText", ReservedText),
};
static_assert(Contiguous(kLayout, HighGameEntry::kSize));

}  // namespace high_game

struct PlayerExtraRecord : RecordWithLines<4982> {
  static constexpr std::size_t kRecordLength = 5000;

  // Element 1 day games, 2 night games.
  BattingLineView BattingDayNight(std::size_t k);
  ConstBattingLineView BattingDayNight(std::size_t k) const;
  BattingLineView PitchingAllowedDayNight(std::size_t k);
  ConstBattingLineView PitchingAllowedDayNight(std::size_t k) const;
  AlternateRealityView AlternateReality();
  ConstAlternateRealityView AlternateReality() const;
  // Entry 1 to 30 of the best-games list.
  HighGameView HighGame(std::size_t k);
  ConstHighGameView HighGame(std::size_t k) const;
};

namespace player_extra {

inline constexpr std::string_view kFileName = "BBPLAYER2";
inline constexpr std::size_t kRecordLength = PlayerExtraRecord::kRecordLength;
inline constexpr std::size_t kDay = 1;
inline constexpr std::size_t kNight = 2;
inline constexpr int kOpponents = 80;  // the per-opponent arrays by league team 1 to 80
inline constexpr int kHighGames = 30;

// The record kinds, also reachable as player_extra::Byte and the like.
using records::Byte;
using records::Bytes;
using records::Integer;
using records::Integers;

// By position 1 to 9 and set 2 replay / 3 current game, position fastest.
using PositionSetIntegers = GridAt<std::int16_t, Dim{1, 9}, Dim{2, 3}>;
// By outfield position 7 to 9 and set 2 / 3, position fastest.
using OutfieldSetBytes = GridAt<std::uint8_t, Dim{7, 9}, Dim{2, 3}>;

// The per-opponent arrays (44 of them), each by the opposing league team
// number 1 to 80; a team number outside that range throws rather than reach
// the next array. `kVsTeamOffset`/`kVsTeamWidth` span the whole block.
inline constexpr std::size_t kVsTeamOffset = 136;
inline constexpr std::size_t kVsTeamWidth = 3760;
using TeamBytes = GridAt<std::uint8_t, Dim{1, kOpponents}>;
using TeamIntegers = GridAt<std::int16_t, Dim{1, kOpponents}>;
// Six (batting) and five (pitching) byte arrays kept only to be cleared with the statistics.
using TeamSpareBytes6 = GridAt<std::uint8_t, Dim{1, kOpponents}, Dim{1, 6}>;
using TeamSpareBytes5 = GridAt<std::uint8_t, Dim{1, kOpponents}, Dim{1, 5}>;

inline constexpr Byte NicknameMark{1};
inline constexpr TextAt<25> Nickname{2};  // in apostrophes
inline constexpr TextAt<9> ImportKey{27};
// Great catches at the wall by outfield position (sets 2, 3).
inline constexpr OutfieldSetBytes GreatCatches{36};
inline constexpr NestedAt<AlternateRealityRatings> AlternateReality{43};
inline constexpr NestedArrayAt<BattingLine, 2, 1> BattingDayNight{68};
inline constexpr NestedArrayAt<BattingLine, 2, 1> PitchingAllowedDayNight{102};

// Batting against team t.
inline constexpr TeamBytes VsTeamGames{kVsTeamOffset + 0};
inline constexpr TeamIntegers VsTeamAtBats{kVsTeamOffset + 80};
inline constexpr TeamBytes VsTeamHits{kVsTeamOffset + 240};
inline constexpr TeamBytes VsTeamDoubles{kVsTeamOffset + 320};
inline constexpr TeamBytes VsTeamTriples{kVsTeamOffset + 400};
inline constexpr TeamBytes VsTeamHomeRuns{kVsTeamOffset + 480};
inline constexpr TeamBytes VsTeamRunsBattedIn{kVsTeamOffset + 560};
inline constexpr TeamBytes VsTeamRuns{kVsTeamOffset + 640};
inline constexpr TeamBytes VsTeamStolenBases{kVsTeamOffset + 720};
inline constexpr TeamBytes VsTeamBattingImportCount{kVsTeamOffset + 800};  // filled only by the game import
inline constexpr TeamBytes VsTeamWalks{kVsTeamOffset + 880};
inline constexpr TeamBytes VsTeamStrikeouts{kVsTeamOffset + 960};
inline constexpr TeamBytes VsTeamHitByPitch{kVsTeamOffset + 1040};
inline constexpr TeamBytes VsTeamSacrificeHits{kVsTeamOffset + 1120};
inline constexpr TeamBytes VsTeamSacrificeFlies{kVsTeamOffset + 1200};
inline constexpr TeamSpareBytes6 VsTeamBattingSpare{kVsTeamOffset + 1280};
// Pitching against team t.
inline constexpr TeamBytes VsTeamPitchingGames{kVsTeamOffset + 1760};
inline constexpr TeamIntegers VsTeamAtBatsAgainst{kVsTeamOffset + 1840};
inline constexpr TeamBytes VsTeamHitsAllowed{kVsTeamOffset + 2000};
inline constexpr TeamBytes VsTeamDoublesAllowed{kVsTeamOffset + 2080};
inline constexpr TeamBytes VsTeamTriplesAllowed{kVsTeamOffset + 2160};
inline constexpr TeamBytes VsTeamHomeRunsAllowed{kVsTeamOffset + 2240};
inline constexpr TeamBytes VsTeamEarnedRuns{kVsTeamOffset + 2320};
inline constexpr TeamBytes VsTeamRunsAllowed{kVsTeamOffset + 2400};
inline constexpr TeamBytes VsTeamWalksAllowed{kVsTeamOffset + 2480};
inline constexpr TeamBytes VsTeamStrikeoutsPitched{kVsTeamOffset + 2560};
inline constexpr TeamBytes VsTeamWins{kVsTeamOffset + 2640};
inline constexpr TeamBytes VsTeamLosses{kVsTeamOffset + 2720};
inline constexpr TeamBytes VsTeamSaves{kVsTeamOffset + 2800};
inline constexpr TeamIntegers VsTeamOutsPitched{kVsTeamOffset + 2880};
inline constexpr TeamBytes VsTeamPitchingImportCount{kVsTeamOffset + 3040};  // filled only by the game import
inline constexpr TeamBytes VsTeamSacrificeHitsAllowed{kVsTeamOffset + 3120};
inline constexpr TeamBytes VsTeamSacrificeFliesAllowed{kVsTeamOffset + 3200};
inline constexpr TeamBytes VsTeamGamesStarted{kVsTeamOffset + 3280};
inline constexpr TeamSpareBytes5 VsTeamPitchingSpare{kVsTeamOffset + 3360};

inline constexpr Integer GameControlCount{3896};
inline constexpr Integer LeftOnBase{3898};
inline constexpr Integer LeftOnBaseGame{3900};
inline constexpr Bytes<2> LoaderMarks1{3903};
inline constexpr Integer InheritedRunners{3905};
inline constexpr Integer InheritedRunnersGame{3907};
inline constexpr Integer InheritedRunnersScored{3909};
inline constexpr Integer InheritedRunnersScoredGame{3911};
inline constexpr Bytes<2> LoaderMarks2{3913};
inline constexpr Integer Pitches{3915};
// Replay balls thrown, of the pitches above: the posting adds each game's balls.
inline constexpr Integer Balls{3917};
inline constexpr Bytes<4> LoaderMarks3{3919};
inline constexpr Integer CurrentWinStreak{3923};
inline constexpr Integer LongestWinStreak{3925};
inline constexpr Integers<2> Reserved3927{3927};  // set by the loader, cleared with the statistics, never read
inline constexpr NestedArrayAt<HighGameEntry, kHighGames, 1> HighGames{3931};
inline constexpr Byte LoaderMark4{4201};
inline constexpr ArrayAt<double, 2, 1> GameLogValues{4202};
inline constexpr Bytes<7> LoaderMarks5{4218};  // 1 to 4 cleared with the statistics, 5 to 7 the loader's
inline constexpr PositionSetIntegers PoorPlays{4225};
inline constexpr Byte LoaderMark6{4261};
// (month index 1 to 6 as player::MonthIndex, array 1 to 4); array 1 is the games.
inline constexpr GridAt<std::uint8_t, Dim{1, 6}, Dim{1, 4}> PitchingByMonth{4262};
inline constexpr Integers<6> PitchingByMonthOuts{4286};
inline constexpr Bytes<6> PitchingByMonthExtra{4298};
inline constexpr Byte LoaderMark7{4304};
inline constexpr Integer RunSupport{4305};
inline constexpr Integer RunSupportGame{4307};
inline constexpr Integer RunSupportGames{4309};
inline constexpr Integer RunSupportGameRuns{4311};
// 1 raised by the catcher pickoff, 2 shown on the fielding page, 3 kept with
// the box score, 4 the loader's. (The loader's notes read 1 to 3 as three set
// flags it clears once.)
inline constexpr Bytes<4> CatcherBytes{4313};
inline constexpr PositionSetIntegers DefenseCounts{4317};
inline constexpr At<std::int32_t> Salary{4353};
// (set 2 replay / 3 current game, position 1 to 9), set fastest. (The loader's
// notes lay these bytes out as two Integers and a position grid from 4361.)
inline constexpr GridAt<std::int16_t, Dim{2, 3}, Dim{1, 9}> GroundBallCounts{4357};
inline constexpr OutfieldSetBytes HomeRunsRobbed{4397};
// Bases runners took while he, as outfielder, handled the ball (fly out, single, double).
inline constexpr OutfieldSetBytes OutfieldAdvances{4403};
inline constexpr Byte NotesMark{4409};
inline constexpr TextAt<100> Notes{4410};
// 4510 to 4539: the loader's notes read these bytes as height, weight, injury
// kind, a news flag, a pitcher usage code, a suspension flag, designated-hitter
// counts and catcher's interference; the record's own layout below holds.
inline constexpr Bytes<2> RatingsEditBytes{4510};
inline constexpr Integer RatingsEditValue{4512};
// The same bytes by what the modify-player window and the spreadsheet store there.
inline constexpr Byte HeightFeet{4510};
inline constexpr Byte HeightInches{4511};
inline constexpr Integer Weight{4512};  // pounds
inline constexpr Byte InjuryStatus{4514};
inline constexpr Bytes<3> LoaderMarks9{4515};
// The first two of them as the spreadsheet import sets them (99 and 1) when a
// row brought at bats, hits or pitching games, hits or at bats against; the
// opening page counts such players.
inline constexpr Byte ImportedStatsMark{4515};
inline constexpr Byte ImportedStatsFlag{4516};
inline constexpr Byte PullStarterOpener{4518};
inline constexpr Byte TeamGamesDurabilityMark{4520};  // 199 once computed
inline constexpr Byte TeamGamesDurability{4521};
inline constexpr Byte LoaderMark10{4523};
inline constexpr Byte Ejections{4524};
inline constexpr Byte MissedSuspended{4525};
inline constexpr Integer MissedInjured{4526};
inline constexpr Byte InjuryFlag{4528};
inline constexpr Byte LoaderMark11{4529};
// The designated hitter's replay starts and games, and the marks of the game in
// hand (1 when he started, 1 when he was the designated hitter in it).
inline constexpr Integer DesignatedHitterStarts{4530};
inline constexpr Integer DesignatedHitterStartMark{4532};
inline constexpr Integer DesignatedHitterGames{4534};
inline constexpr Integer DesignatedHitterGameMark{4536};
inline constexpr Byte LoaderMark12{4538};
inline constexpr Byte PlayoffRobbed{4539};
inline constexpr Byte LoaderMark13{4540};
inline constexpr Integer LongHomeRun{4541};  // feet
inline constexpr Integer LongHomeRunGame{4543};
inline constexpr Byte OriginalStatus{4545};
inline constexpr Byte LoaderMark14{4546};
inline constexpr Integers<7> BreakdownOuts{4547};
inline constexpr Integers<7> BreakdownEarnedRuns{4561};
inline constexpr Byte LoaderMark15{4575};
inline constexpr Byte NoHitters{4576};
inline constexpr Byte PerfectGames{4577};
inline constexpr Byte LoaderMark16{4578};
inline constexpr Byte NameFixValue{4580};
inline constexpr Byte NameFixMark{4581};
// Plays a fielder missed that a better one makes, counted down from 0 (sets 2, 3).
inline constexpr PositionSetIntegers PlusMinus{4582};
inline constexpr TextAt<364> ReservedText{4618};

inline constexpr std::array kLayout = {
    Reserved(0, 1),
    Spec("NicknameMark", NicknameMark),
    Spec("Nickname", Nickname),
    Spec("ImportKey", ImportKey),
    Spec("GreatCatches", GreatCatches),
    Reserved(42, 1),
    Spec("AlternateReality", AlternateReality),
    Spec("BattingDayNight", BattingDayNight),
    Spec("PitchingAllowedDayNight", PitchingAllowedDayNight),
    Spec("VsTeamGames", VsTeamGames),
    Spec("VsTeamAtBats", VsTeamAtBats),
    Spec("VsTeamHits", VsTeamHits),
    Spec("VsTeamDoubles", VsTeamDoubles),
    Spec("VsTeamTriples", VsTeamTriples),
    Spec("VsTeamHomeRuns", VsTeamHomeRuns),
    Spec("VsTeamRunsBattedIn", VsTeamRunsBattedIn),
    Spec("VsTeamRuns", VsTeamRuns),
    Spec("VsTeamStolenBases", VsTeamStolenBases),
    Spec("VsTeamBattingImportCount", VsTeamBattingImportCount),
    Spec("VsTeamWalks", VsTeamWalks),
    Spec("VsTeamStrikeouts", VsTeamStrikeouts),
    Spec("VsTeamHitByPitch", VsTeamHitByPitch),
    Spec("VsTeamSacrificeHits", VsTeamSacrificeHits),
    Spec("VsTeamSacrificeFlies", VsTeamSacrificeFlies),
    Spec("VsTeamBattingSpare", VsTeamBattingSpare),
    Spec("VsTeamPitchingGames", VsTeamPitchingGames),
    Spec("VsTeamAtBatsAgainst", VsTeamAtBatsAgainst),
    Spec("VsTeamHitsAllowed", VsTeamHitsAllowed),
    Spec("VsTeamDoublesAllowed", VsTeamDoublesAllowed),
    Spec("VsTeamTriplesAllowed", VsTeamTriplesAllowed),
    Spec("VsTeamHomeRunsAllowed", VsTeamHomeRunsAllowed),
    Spec("VsTeamEarnedRuns", VsTeamEarnedRuns),
    Spec("VsTeamRunsAllowed", VsTeamRunsAllowed),
    Spec("VsTeamWalksAllowed", VsTeamWalksAllowed),
    Spec("VsTeamStrikeoutsPitched", VsTeamStrikeoutsPitched),
    Spec("VsTeamWins", VsTeamWins),
    Spec("VsTeamLosses", VsTeamLosses),
    Spec("VsTeamSaves", VsTeamSaves),
    Spec("VsTeamOutsPitched", VsTeamOutsPitched),
    Spec("VsTeamPitchingImportCount", VsTeamPitchingImportCount),
    Spec("VsTeamSacrificeHitsAllowed", VsTeamSacrificeHitsAllowed),
    Spec("VsTeamSacrificeFliesAllowed", VsTeamSacrificeFliesAllowed),
    Spec("VsTeamGamesStarted", VsTeamGamesStarted),
    Spec("VsTeamPitchingSpare", VsTeamPitchingSpare),
    Spec("GameControlCount", GameControlCount),
    Spec("LeftOnBase", LeftOnBase),
    Spec("LeftOnBaseGame", LeftOnBaseGame),
    Reserved(3902, 1),
    Spec("LoaderMarks1", LoaderMarks1),
    Spec("InheritedRunners", InheritedRunners),
    Spec("InheritedRunnersGame", InheritedRunnersGame),
    Spec("InheritedRunnersScored", InheritedRunnersScored),
    Spec("InheritedRunnersScoredGame", InheritedRunnersScoredGame),
    Spec("LoaderMarks2", LoaderMarks2),
    Spec("Pitches", Pitches),
    Spec("Balls", Balls),
    Spec("LoaderMarks3", LoaderMarks3),
    Spec("CurrentWinStreak", CurrentWinStreak),
    Spec("LongestWinStreak", LongestWinStreak),
    Spec("Reserved3927", Reserved3927),
    Spec("HighGames", HighGames),
    Spec("LoaderMark4", LoaderMark4),
    Spec("GameLogValues", GameLogValues),
    Spec("LoaderMarks5", LoaderMarks5),
    Spec("PoorPlays", PoorPlays),
    Spec("LoaderMark6", LoaderMark6),
    Spec("PitchingByMonth", PitchingByMonth),
    Spec("PitchingByMonthOuts", PitchingByMonthOuts),
    Spec("PitchingByMonthExtra", PitchingByMonthExtra),
    Spec("LoaderMark7", LoaderMark7),
    Spec("RunSupport", RunSupport),
    Spec("RunSupportGame", RunSupportGame),
    Spec("RunSupportGames", RunSupportGames),
    Spec("RunSupportGameRuns", RunSupportGameRuns),
    Spec("CatcherBytes", CatcherBytes),
    Spec("DefenseCounts", DefenseCounts),
    Spec("Salary", Salary),
    Spec("GroundBallCounts", GroundBallCounts),
    Reserved(4393, 4),
    Spec("HomeRunsRobbed", HomeRunsRobbed),
    Spec("OutfieldAdvances", OutfieldAdvances),
    Spec("NotesMark", NotesMark),
    Spec("Notes", Notes),
    Spec("RatingsEditBytes", RatingsEditBytes),
    Spec("RatingsEditValue", RatingsEditValue),
    Spec("InjuryStatus", InjuryStatus),
    Spec("LoaderMarks9", LoaderMarks9),
    Spec("PullStarterOpener", PullStarterOpener),
    Reserved(4519, 1),
    Spec("TeamGamesDurabilityMark", TeamGamesDurabilityMark),
    Spec("TeamGamesDurability", TeamGamesDurability),
    Reserved(4522, 1),
    Spec("LoaderMark10", LoaderMark10),
    Spec("Ejections", Ejections),
    Spec("MissedSuspended", MissedSuspended),
    Spec("MissedInjured", MissedInjured),
    Spec("InjuryFlag", InjuryFlag),
    Spec("LoaderMark11", LoaderMark11),
    Spec("DesignatedHitterStarts", DesignatedHitterStarts),
    Spec("DesignatedHitterStartMark", DesignatedHitterStartMark),
    Spec("DesignatedHitterGames", DesignatedHitterGames),
    Spec("DesignatedHitterGameMark", DesignatedHitterGameMark),
    Spec("LoaderMark12", LoaderMark12),
    Spec("PlayoffRobbed", PlayoffRobbed),
    Spec("LoaderMark13", LoaderMark13),
    Spec("LongHomeRun", LongHomeRun),
    Spec("LongHomeRunGame", LongHomeRunGame),
    Spec("OriginalStatus", OriginalStatus),
    Spec("LoaderMark14", LoaderMark14),
    Spec("BreakdownOuts", BreakdownOuts),
    Spec("BreakdownEarnedRuns", BreakdownEarnedRuns),
    Spec("LoaderMark15", LoaderMark15),
    Spec("NoHitters", NoHitters),
    Spec("PerfectGames", PerfectGames),
    Spec("LoaderMark16", LoaderMark16),
    Reserved(4579, 1),
    Spec("NameFixValue", NameFixValue),
    Spec("NameFixMark", NameFixMark),
    Spec("PlusMinus", PlusMinus),
    Spec("ReservedText", ReservedText),
};
static_assert(Contiguous(kLayout, PlayerExtraRecord::kSize));
static_assert(VsTeamPitchingSpare.offset + TeamSpareBytes5::kWidth == kVsTeamOffset + kVsTeamWidth);

// The team loader's names for the same bytes (same offset, width and meaning).
inline constexpr Byte OpponentStatsMarker{0};  // the byte the record itself leaves unused
inline constexpr auto NicknameCode = NicknameMark;
inline constexpr auto SplitBattingA = BattingDayNight;
inline constexpr auto SplitBattingB = PitchingAllowedDayNight;
inline constexpr Byte RecentSeasonMarker{3903};
inline constexpr Byte InheritedRunnersMarker{3904};
inline constexpr Byte InheritedRunnersLate{3913};
inline constexpr Byte PitchTotalsMarker{3914};
inline constexpr auto PitchesThrown = Pitches;
inline constexpr Byte PitchTotalsLate{3919};
inline constexpr Byte GamesStartedMarker{3920};
inline constexpr Byte GamesStartedLate{3921};
inline constexpr Byte StreaksMarker{3922};
inline constexpr Integers<4> PitcherStreaks{3923};  // the two win streaks and Reserved3927
inline constexpr auto GameLog = HighGames;
inline constexpr auto GameLogMarker = LoaderMark4;
inline constexpr auto GameLogTotals = GameLogValues;
inline constexpr Bytes<4> GameLogCounts{4218};
inline constexpr Byte LineupDisplayMarker{4222};
inline constexpr Byte RangeCapMarker{4223};
inline constexpr Byte PoorPlaysMarker{4224};
inline constexpr auto MonthlyMarker = LoaderMark6;
inline constexpr auto RunSupportMarker = LoaderMark7;
inline constexpr auto RunSupportRuns = RunSupport;
inline constexpr Byte BiographyMarker{4316};
inline constexpr auto NotesVersion = NotesMark;
inline constexpr auto BuntRatingMarker = LoaderMark13;
inline constexpr auto OriginalActiveStatus = OriginalStatus;
inline constexpr auto EraBreakdownMarker = LoaderMark14;
inline constexpr auto NoHitterMarker = LoaderMark15;
inline constexpr auto CloserRuleMarker = LoaderMark16;
inline constexpr auto CorrectionsMarker = NameFixMark;
// The ground-ball results' names for the fielding extras from 4357, as the box
// file, the fielding page and the statistics reset lay them out: the plays
// made as catcher (sets 2, 3), then the grounders handled away from a
// fielder's own spot (position fastest, sets 2, 3).
inline constexpr GridAt<std::int16_t, Dim{2, 3}> CatcherFieldingPlays{4357};
inline constexpr PositionSetIntegers OffSpotPlays{4361};

// The league upkeep's marks, in bytes the record leaves unused.
inline constexpr Byte BuntRefreshMark{4519};  // 111 once the bunting ratings were derived again
inline constexpr Byte SplitMergeMark{4522};   // 199 once a free agent's club seasons were merged

}  // namespace player_extra

inline BattingLineView PlayerExtraRecord::BattingDayNight(std::size_t k) { return Line(player_extra::BattingDayNight, k); }
inline ConstBattingLineView PlayerExtraRecord::BattingDayNight(std::size_t k) const {
  return Line(player_extra::BattingDayNight, k);
}
inline BattingLineView PlayerExtraRecord::PitchingAllowedDayNight(std::size_t k) {
  return Line(player_extra::PitchingAllowedDayNight, k);
}
inline ConstBattingLineView PlayerExtraRecord::PitchingAllowedDayNight(std::size_t k) const {
  return Line(player_extra::PitchingAllowedDayNight, k);
}
inline AlternateRealityView PlayerExtraRecord::AlternateReality() { return Line(player_extra::AlternateReality); }
inline ConstAlternateRealityView PlayerExtraRecord::AlternateReality() const {
  return Line(player_extra::AlternateReality);
}
inline HighGameView PlayerExtraRecord::HighGame(std::size_t k) { return Line(player_extra::HighGames, k); }
inline ConstHighGameView PlayerExtraRecord::HighGame(std::size_t k) const { return Line(player_extra::HighGames, k); }

}  // namespace halvar::records
