// Record 1 of a box file: the game's identity, line score, decisions, every box
// player's game lines, the game-state snapshot and the first 80 lines of the
// box-score text (30000 bytes, the whole record).
//
// Indexes: s side (1 visitors, 2 home), p roster place 1 to 100, n box-player
// number 1 to 25, h hand of the opposing pitcher or batter (1 left, 2 right),
// i inning; the first index varies fastest.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

// The six records of one game and their length.
namespace box_file {
// Both record images, BoxSummaryRecord and BoxPlayLogRecord, take their size from this constant,
// and both layouts are checked against it. The packed play log alone needs 28602 bytes, so the
// length cannot drop below that without breaking the second file.
inline constexpr std::size_t kRecordLength = 30000;
inline constexpr int kRecords = 6;
inline constexpr int kSummaryRecord = 1;
inline constexpr int kHeaderRecord = 2;
inline constexpr int kVisitorTeamRecord = 3;
inline constexpr int kHomeTeamRecord = 4;
inline constexpr int kFirstPlayLogRecord = 5;
inline constexpr int kSecondPlayLogRecord = 6;
inline constexpr std::string_view kExtension = ".BOX";
// Too large for a byte, hence the 16-bit type; a field that holds it must be at least that wide.
inline constexpr std::int16_t kResultMark = 2004;  // a result stored with the six-record box file

// The grids in box_summary spell their bounds as literals, so changing this count does not resize
// them: both have to change together. Box lines past the 25th of a side go into SpareLines.
inline constexpr int kBoxPlayers = 25;     // box players numbered per side
inline constexpr int kRosterPlaces = 100;  // roster places kept per side
// RunsByInning and ErrorsByInning have this many places a side. By their stride, inning 51 of the
// visitors would fall on inning 1 of the home side, so a writer of a very long game has to stop at
// 50.
inline constexpr int kRunInnings = 50;     // innings of runs and errors kept
inline constexpr int kCountInnings = 30;   // innings of hits, batters and walks kept
inline constexpr int kPitchersKept = 20;
inline constexpr int kPitcherBallsKept = 15;
inline constexpr int kScorecardColumnsKept = 14;
// Two play-log records of 200 entries each. Entry e of the whole log sits in record 5 + (e - 1) /
// 200 at place (e - 1) % 200 + 1, so entry 250 is place 50 of record 6.
inline constexpr int kPlayLogEntries = 400;
inline constexpr int kGameNotesKept = 35;
}  // namespace box_file

// The game lines kept per box player, each a block of Bytes.
namespace box_batting {
// Five grids of the summary record are made of blocks of this shape: three for batters and, for
// pitchers, GamePitchingAllowed and TwoOutAllowedBatting. A byte added here moves all five and
// everything stored behind them. The offsets below count from the start of a block, not of the
// record.
inline constexpr std::size_t kSize = 12;
inline constexpr At<std::uint8_t> AtBats{0};
inline constexpr At<std::uint8_t> HomeRuns{1};
inline constexpr At<std::uint8_t> Triples{2};
inline constexpr At<std::uint8_t> Doubles{3};
inline constexpr At<std::uint8_t> Hits{4};
inline constexpr At<std::uint8_t> Walks{5};
inline constexpr At<std::uint8_t> Strikeouts{6};
inline constexpr At<std::uint8_t> RunsBattedIn{7};
inline constexpr At<std::uint8_t> IntentionalWalks{8};
inline constexpr At<std::uint8_t> HitByPitch{9};
inline constexpr At<std::uint8_t> SacrificeHits{10};
inline constexpr At<std::uint8_t> SacrificeFlies{11};
inline constexpr std::array kLayout = {
    Spec("AtBats", AtBats),         Spec("HomeRuns", HomeRuns),
    Spec("Triples", Triples),       Spec("Doubles", Doubles),
    Spec("Hits", Hits),             Spec("Walks", Walks),
    Spec("Strikeouts", Strikeouts), Spec("RunsBattedIn", RunsBattedIn),
    Spec("IntentionalWalks", IntentionalWalks), Spec("HitByPitch", HitByPitch),
    Spec("SacrificeHits", SacrificeHits),       Spec("SacrificeFlies", SacrificeFlies),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace box_batting

namespace box_extras {
// Kept once per player and side, with no split by hand, so runs and steals cannot be divided by
// the opposing pitcher's hand the way GameBatting can.
inline constexpr std::size_t kSize = 6;
inline constexpr At<std::uint8_t> Games{0};
inline constexpr At<std::uint8_t> Runs{1};
inline constexpr At<std::uint8_t> StolenBases{2};
inline constexpr At<std::uint8_t> CaughtStealing{3};
inline constexpr At<std::uint8_t> GrandSlams{4};
inline constexpr At<std::uint8_t> GroundedIntoDoublePlays{5};
inline constexpr std::array kLayout = {
    Spec("Games", Games),           Spec("Runs", Runs),
    Spec("StolenBases", StolenBases), Spec("CaughtStealing", CaughtStealing),
    Spec("GrandSlams", GrandSlams), Spec("GroundedIntoDoublePlays", GroundedIntoDoublePlays),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace box_extras

namespace box_pitching {
// Bytes 4 and 7 to 9 have no field, which is why the offsets jump; the layout names them as
// Reserved so that the block still adds up to 17.
inline constexpr std::size_t kSize = 17;
inline constexpr At<std::uint8_t> Games{0};
inline constexpr At<std::uint8_t> GamesStarted{1};
inline constexpr At<std::uint8_t> GamesFinished{2};  // 1 for the side's last pitcher
inline constexpr At<std::uint8_t> CompleteGames{3};
inline constexpr At<std::uint8_t> SaveOpportunities{5};
inline constexpr At<std::uint8_t> Holds{6};
inline constexpr At<std::uint8_t> EarnedRuns{10};
inline constexpr At<std::uint8_t> RunsAllowed{11};
inline constexpr At<std::uint8_t> Shutouts{12};
inline constexpr At<std::uint8_t> WildPitches{13};
inline constexpr At<std::uint8_t> Balks{14};
inline constexpr At<std::uint8_t> BattersFaced{15};
// Whole outs, so that no fraction of an inning has to be stored: 7 and a third innings are 22
// outs. A byte ends at 255, which is 85 innings.
inline constexpr At<std::uint8_t> OutsPitched{16};
inline constexpr std::array kLayout = {
    Spec("Games", Games),
    Spec("GamesStarted", GamesStarted),
    Spec("GamesFinished", GamesFinished),
    Spec("CompleteGames", CompleteGames),
    Reserved(4, 1),
    Spec("SaveOpportunities", SaveOpportunities),
    Spec("Holds", Holds),
    Reserved(7, 3),
    Spec("EarnedRuns", EarnedRuns),
    Spec("RunsAllowed", RunsAllowed),
    Spec("Shutouts", Shutouts),
    Spec("WildPitches", WildPitches),
    Spec("Balks", Balks),
    Spec("BattersFaced", BattersFaced),
    Spec("OutsPitched", OutsPitched),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace box_pitching

namespace box_fielding {
// One such block is stored for each of the nine positions, so a player who moves during the game
// has his fielding spread over several blocks, and his totals are sums over positions.
inline constexpr std::size_t kSize = 7;
inline constexpr At<std::uint8_t> Games{0};
inline constexpr At<std::uint8_t> Putouts{1};
inline constexpr At<std::uint8_t> Assists{2};
inline constexpr At<std::uint8_t> Errors{3};
inline constexpr At<std::uint8_t> DoublePlays{4};
// Position 9's byte carries the player's PitchingLine count kept after the outs.
inline constexpr At<std::uint8_t> TriplePlays{5};
inline constexpr At<std::uint8_t> GreatPlays{6};
inline constexpr std::array kLayout = {
    Spec("Games", Games),     Spec("Putouts", Putouts),         Spec("Assists", Assists),
    Spec("Errors", Errors),   Spec("DoublePlays", DoublePlays), Spec("TriplePlays", TriplePlays),
    Spec("GreatPlays", GreatPlays),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace box_fielding

namespace box_summary {

inline constexpr std::size_t kSize = box_file::kRecordLength;

// Marker values of the blocks added to the record over time.
inline constexpr std::uint8_t kBlockPresent = 99;
inline constexpr std::uint8_t kPositionBlocksPresent = 123;
inline constexpr std::uint8_t kComplete = 1;

using SideBytes = GridAt<std::uint8_t, Dim{1, 2}>;
using SideIntegers = GridAt<std::int16_t, Dim{1, 2}>;
using BoxPlayerBytes = GridAt<std::uint8_t, Dim{1, 25}, Dim{1, 2}>;       // (n, s)
using BoxPlayerIntegers = GridAt<std::int16_t, Dim{1, 25}, Dim{1, 2}>;    // (n, s)
using PlaceBytes = GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 2}>;          // (p, s)
using InningBytes = GridAt<std::uint8_t, Dim{1, 50}, Dim{1, 2}>;          // (i, s)
using SlotBytes = GridAt<std::uint8_t, Dim{1, 10}, Dim{1, 2}>;            // (slot or position, s)
using BaseBytes = GridAt<std::uint8_t, Dim{1, 3}>;

inline constexpr At<std::uint8_t> VisitorTeamNumber{0};
inline constexpr At<std::uint8_t> HomeTeamNumber{1};
inline constexpr SideBytes Runs{2};
// Inning i of side s is at 4 + (i - 1) + 50 * (s - 1): the home side's third inning is at 4 + 2 +
// 50 = 56.
inline constexpr InningBytes RunsByInning{4};
inline constexpr SideBytes Hits{104};
inline constexpr SideBytes Errors{106};
inline constexpr SideBytes LeftOnBase{108};
inline constexpr At<std::uint8_t> WinningSide{110};
inline constexpr At<std::uint8_t> WinningPitcher{111};
inline constexpr At<std::uint8_t> LosingSide{112};
inline constexpr At<std::uint8_t> LosingPitcher{113};
inline constexpr At<std::uint8_t> SavePitcher{114};  // 0 when nobody saved the game
inline constexpr At<std::uint8_t> GameDay{115};
inline constexpr At<std::uint8_t> GameMonth{116};
// Starts at an odd offset, as many 16-bit fields here do. The record is packed without padding, so
// it cannot be overlaid with an ordinary struct or read through a plain int16_t pointer.
inline constexpr At<std::int16_t> GameYear{117};
inline constexpr TextAt<1> DayNight{119};
inline constexpr TextAt<20> SaveDateText{120};
inline constexpr At<std::int16_t> HeadScheduleGameIndex{156};
inline constexpr At<std::uint8_t> BoxLineCount{158};  // at most 80
inline constexpr TextGridAt<100, Dim{1, 80}> BoxLines{159};
// Gives box-player number n of a side its record number; the other (n, s) grids use the same n.
// Two bytes a player put side 2 50 bytes further on, at 8209.
inline constexpr BoxPlayerIntegers BoxPlayerRecordNumbers{8159};  // 0 = an empty place
// The block for (n, s, h) starts at 8259 + 12 * ((n - 1) + 25 * (s - 1) + 50 * (h - 1)). Number 3
// of the home side against left-handers is at 8259 + 12 * 27 = 8583. A batter's line against both
// hands is the sum of his two blocks.
inline constexpr BlockGridAt<box_batting::kSize, Dim{1, 25}, Dim{1, 2}, Dim{1, 2}> GameBatting{8259};  // (n, s, h)
// Like PinchHitBatting, one block per player without the split by hand.
inline constexpr BlockGridAt<box_batting::kSize, Dim{1, 25}, Dim{1, 2}> TwoOutRispBatting{9459};
inline constexpr BlockGridAt<box_batting::kSize, Dim{1, 25}, Dim{1, 2}> PinchHitBatting{10059};
inline constexpr BlockGridAt<box_extras::kSize, Dim{1, 25}, Dim{1, 2}> GameBattingExtras{10659};
// The same n and s as GamePitching, but here the blocks hold what batters did against the pitcher,
// and h is the batter's hand, not the pitcher's.
inline constexpr BlockGridAt<box_batting::kSize, Dim{1, 25}, Dim{1, 2}, Dim{1, 2}> GamePitchingAllowed{10959};
inline constexpr BlockGridAt<box_pitching::kSize, Dim{1, 25}, Dim{1, 2}> GamePitching{12159};
// Position varies slowest, so one player's nine blocks lie 350 bytes apart. A total of TriplePlays
// has to leave out position 9, where that byte carries another count: for number 1 of the visitors
// it is at 13009 + 7 * 400 + 5 = 15814.
inline constexpr BlockGridAt<box_fielding::kSize, Dim{1, 25}, Dim{1, 2}, Dim{1, 9}> GameFielding{13009};  // (n, s, position)
// Month and day are separate grids read with the same (n, s); neither holds a year.
inline constexpr BoxPlayerBytes InjuredUntilMonths{16159};
inline constexpr BoxPlayerBytes InjuredUntilDays{16209};
// Three texts of 25 bytes each, so the loser's starts at 16284 and the saver's at 16309.
inline constexpr TextArrayAt<25, 3, 1> WinLossSaveTexts{16259};  // winner, loser, save
inline constexpr TextGridAt<7, Dim{1, 2}> TeamRecordTexts{16334};
inline constexpr BoxPlayerIntegers BoxPlayerPitches{16348};
inline constexpr At<std::int16_t> ParkIndex{16448};
// The balls and strikes that belong to a game situation are not beside this field but near the end
// of the record, at 29915 and 29916.
inline constexpr At<std::int16_t> Outs{16450};
inline constexpr At<std::uint8_t> BattingSide{16452};
inline constexpr At<std::uint8_t> FieldingSide{16453};
inline constexpr At<std::uint8_t> Inning{16454};
inline constexpr TextAt<1> UseDH{16455};
inline constexpr SideBytes BattingSlots{16456};
// One byte a side, whereas the three grids after it have ten places a side.
inline constexpr SlotBytes BattingOrders{16458};
inline constexpr SlotBytes Fielders{16478};
inline constexpr SlotBytes SlotPositions{16498};
inline constexpr SideBytes PitchersUsedCounts{16518};
inline constexpr GridAt<std::uint8_t, Dim{1, 20}, Dim{1, 2}> PitchersUsed{16520};
inline constexpr PlaceBytes BattingOrderKeys{16560};
// Nine places a side, unlike the ten of BattingOrders, Fielders and SlotPositions, so a loop over
// those three must not be reused here with its bound unchanged.
inline constexpr GridAt<std::uint8_t, Dim{1, 9}, Dim{1, 2}> SlotEntryCounts{16760};
// Indexed by roster place, not box-player number, as are the grids of 100 places a side around it.
// Place 2 of the home side is at 16778 + 6 * (1 + 100) = 17384.
inline constexpr TextGridAt<6, Dim{1, 100}, Dim{1, 2}> PositionTexts{16778};
inline constexpr PlaceBytes PermanentEpcs{17978};
inline constexpr PlaceBytes OutOfGameFlags{18178};
// One byte per roster place, so it cannot go past 255; BoxPlayerPitches keeps 16 bits and is
// indexed by box-player number instead.
inline constexpr PlaceBytes PitchCounts{18378};
inline constexpr TextAt<1> GameType{18578};
inline constexpr SideBytes DoublePlays{18580};
inline constexpr SideBytes TriplePlays{18583};
inline constexpr BoxPlayerBytes PassedBalls{18585};
inline constexpr BoxPlayerBytes CatcherStolenBases{18635};
inline constexpr BoxPlayerBytes CatcherCaughtStealing{18685};
inline constexpr At<std::uint8_t> WindSpeed{18735};
inline constexpr At<std::uint8_t> Temperature{18736};
inline constexpr TextAt<15> WindDirection{18737};
inline constexpr TextAt<15> Precipitation{18752};
inline constexpr BaseBytes Runners{18767};
inline constexpr BoxPlayerBytes PitcherStolenBases{18770};
inline constexpr BoxPlayerBytes PitcherCaughtStealing{18820};
// Eighteen (n, s) blocks, k = 1 to 18 in the order of `SituationCount`.
inline constexpr GridAt<std::uint8_t, Dim{1, 25}, Dim{1, 2}, Dim{1, 18}> GameSituationCounts{18870};
// The box lines past the 25 a side, in the filler behind the early record:
// each the bytes the writer keeps of a box line, in the order of the line
// table (season/box/box_lines.cpp). A box without the mark has none.
inline constexpr std::uint8_t kSpareLinesPresent = 167;
// With the 25 numbered places this gives room for 40 box lines a side; a further line has no place
// in the record.
inline constexpr int kSpareLinesPerSide = 15;
// Must equal the bytes produced by the line table in season/box/box_lines.cpp. A change there also
// shifts the blocks placed after the spare lines, because their offsets are derived from this
// size.
inline constexpr std::size_t kSpareLineSize = 159;
inline constexpr At<std::uint8_t> SpareLinesMark{19770};
inline constexpr SideBytes SpareLineCounts{19771};
inline constexpr BlockGridAt<kSpareLineSize, Dim{1, kSpareLinesPerSide}, Dim{1, 2}> SpareLines{19773};  // (k, s)
// Taken from the grid's width: 159 * 15 * 2 = 4770 bytes, so the end is 24543. The next two blocks
// chain on from here.
inline constexpr std::size_t kSpareLinesEnd = 19773 + decltype(SpareLines)::kWidth;
// Each box pitcher's line against in the two-out chances (two outs, a runner
// on second or third), in the filler after the spare lines; 99 once written.
inline constexpr At<std::uint8_t> TwoOutAllowedMark{kSpareLinesEnd};
inline constexpr BlockGridAt<box_batting::kSize, Dim{1, 25}, Dim{1, 2}> TwoOutAllowedBatting{kSpareLinesEnd + 1};
// One mark byte and 50 blocks of 12 bytes after the spare lines: 24543 + 1 + 600 = 25144.
inline constexpr std::size_t kTwoOutAllowedEnd = kSpareLinesEnd + 1 + decltype(TwoOutAllowedBatting)::kWidth;
// The score record's star scores of the posted game (three stars by two
// sides, side fastest), in the filler after them; 99 once written.
inline constexpr At<std::uint8_t> StarScoresMark{kTwoOutAllowedEnd};
// Side varies fastest, as in StarLines, so the six bytes are star 1 visitors, star 1 home, star 2
// visitors and so on; the second star of the home side is the fourth byte, at 25148.
inline constexpr ArrayAt<std::uint8_t, 6, 1> StarScores{kTwoOutAllowedEnd + 1};
// The 7 is the mark and the six scores, written by hand and not taken from the array's width. The
// end, 25151, must stay at or below 25416, where the next fixed field begins: the layout subtracts
// it in unsigned arithmetic, which would wrap. That leaves 265 filler bytes.
inline constexpr std::size_t kStarScoresEnd = kTwoOutAllowedEnd + 7;
inline constexpr At<std::uint8_t> BoxPlayersMark{25416};  // 99 once a box player was numbered
inline constexpr BoxPlayerIntegers ExtraGameCountsA{25417};
inline constexpr At<std::uint8_t> InjuryCodesMark{25517};
// Goes by roster place, while InjuredUntilMonths and InjuredUntilDays go by box-player number, so
// one player's code and date are found with different indexes.
inline constexpr PlaceBytes InjuryCodes{25518};
inline constexpr At<std::uint8_t> InjuredFlagsMark{25718};
inline constexpr PlaceBytes InjuredFlags{25719};
// Follows InjuredFlags directly, with no marker between the two grids.
inline constexpr PlaceBytes SuspendedFlags{25919};
inline constexpr At<std::uint8_t> EjectedFlagsMark{26119};
inline constexpr BoxPlayerBytes EjectedFlags{26120};
inline constexpr At<std::uint8_t> ReachedOnInterferenceMark{26170};
inline constexpr BoxPlayerBytes ReachedOnInterference{26171};
inline constexpr At<std::uint8_t> InterferenceCommittedMark{26221};
inline constexpr BoxPlayerBytes InterferenceCommitted{26222};
inline constexpr BoxPlayerBytes ExtraGameFlags{26272};
inline constexpr At<std::uint8_t> PlayoffRoundMark{26322};  // 99 in a playoff game
inline constexpr At<std::uint8_t> PlayoffRound{26323};
inline constexpr At<std::uint8_t> PositionBlocksMark{26324};  // 123
// First of five grids stored back to back from here to 28224, with no further marker among them.
inline constexpr GridAt<std::uint8_t, Dim{1, 25}, Dim{1, 2}, Dim{1, 9}> ExtraGameBytesByPosition{26325};
inline constexpr GridAt<std::int16_t, Dim{1, 25}, Dim{1, 2}, Dim{1, 9}> ExtraGameCountsByPosition{26775};
inline constexpr BoxPlayerIntegers ExtraGameCountsB{27675};
// The last index starts at 7, not 1: position 7 is the first plane, at 27775, and position 8
// follows 50 bytes later, at 27825. ExtraGameCountsC has the same bounds with two bytes a count.
inline constexpr GridAt<std::uint8_t, Dim{1, 25}, Dim{1, 2}, Dim{7, 9}> ExtraGameBytesC{27775};
inline constexpr GridAt<std::int16_t, Dim{1, 25}, Dim{1, 2}, Dim{7, 9}> ExtraGameCountsC{27925};
inline constexpr SideBytes ChallengesLeft{28225};
inline constexpr At<std::uint8_t> FormatMark{28227};  // always 99
inline constexpr At<std::int16_t> ScheduleGameIndex{28228};
inline constexpr TextAt<75> Headline{28230};
inline constexpr TextGridAt<50, Dim{1, 2}> TeamSummaryLines{28305};
// Side comes first here and star second, the reverse of (k, s) grids such as SpareLines. The home
// side's second star is at 28405 + 60 * (1 + 2) = 28585, and its player in StarPlayers at 28765 +
// 3 = 28768.
inline constexpr TextGridAt<60, Dim{1, 2}, Dim{1, 3}> StarLines{28405};  // (s, k)
inline constexpr GridAt<std::uint8_t, Dim{1, 2}, Dim{1, 3}> StarPlayers{28765};
inline constexpr BoxPlayerBytes BoxPlayerLeftOnBase{28771};
inline constexpr At<std::uint8_t> CalledByRain{28821};
inline constexpr PlaceBytes EngineCounters{28822};
inline constexpr PlaceBytes WarmUpStates{29022};
inline constexpr PlaceBytes WarmUpCounts{29222};
inline constexpr At<std::uint8_t> GwrbiSide{29422};
inline constexpr At<std::uint8_t> SidePlayCountersMark{29423};
inline constexpr SideBytes SidePlayCounters{29424};
inline constexpr At<std::uint8_t> GameClockMark{29426};
// One decimal number, hours times 100 plus minutes, so the difference of two values is not a
// number of minutes: 1905 less 1855 is 50, yet the times are ten minutes apart.
inline constexpr At<std::int16_t> GameClock{29427};  // HHMM
inline constexpr SideBytes SideResumeValues{29429};
inline constexpr BaseBytes StealChances{29431};
inline constexpr BaseBytes StealFlags{29434};
inline constexpr TextGridAt<1, Dim{1, 2}> OpposingStarterThrows{29437};
// Same shape and (i, s) order as RunsByInning, though stored far from it; the home side's tenth
// inning is at 29771 + 9 + 50 = 29830.
inline constexpr GridAt<std::uint8_t, Dim{1, 50}, Dim{1, 2}> ErrorsByInning{29771};
inline constexpr TextGridAt<1, Dim{1, 2}> SideUsesDH{29871};
inline constexpr TextAt<1> PlayoffGame{29873};
inline constexpr At<std::uint8_t> PlayoffSeries{29874};
inline constexpr At<std::uint8_t> PlayoffRoundKind{29875};
// Fifteen places a side against the twenty of PitchersUsed, so an index that is good there can run
// past the side's part here.
inline constexpr GridAt<std::uint8_t, Dim{1, 15}, Dim{1, 2}> PitcherBalls{29876};  // (k, s)
inline constexpr SideBytes ScorecardColumns{29906};
// Check this before relying on records 2 to 6, since the summary record can stand without them.
inline constexpr At<std::uint8_t> Complete{29908};  // 1: records 2 to 6 were written with this one
inline constexpr At<std::int16_t> WinnerRecordNumber{29909};
inline constexpr At<std::int16_t> LoserRecordNumber{29911};
inline constexpr At<std::int16_t> SaverRecordNumber{29913};
inline constexpr At<std::uint8_t> Balls{29915};
inline constexpr At<std::uint8_t> Strikes{29916};
inline constexpr At<std::uint8_t> GwrbiPlayer{29917};
inline constexpr At<std::uint8_t> MvpPlayer{29918};
inline constexpr TextAt<80> ResultHeadline{29919};

// The eighteen situation counts, in stored order.
enum SituationCount : int {
  // The count starts at 1 to match the grid's third index, and the plain enum lets a name serve
  // directly as that index. Each step is 50 bytes: kCaughtAtSecond is 4, so its plane starts at
  // 18870 + 3 * 50 = 19020. The values are part of the stored format, so a name inserted in the
  // middle would misread existing boxes.
  kStealsOfSecond = 1, kStealsOfThird, kStealsOfHome,
  kCaughtAtSecond, kCaughtAtThird, kCaughtAtHome,
  kScoringPositionAtBats, kScoringPositionHits, kScoringPositionHomeRuns, kScoringPositionRbi,
  kTwoOutScoringAtBats, kTwoOutScoringHits, kTwoOutScoringHomeRuns, kTwoOutScoringRbi,
  kBasesLoadedAtBats, kBasesLoadedHits, kBasesLoadedHomeRuns, kBasesLoadedRbi,
};

// Entries stand in the order of their offsets, and Reserved names each gap: GameType ends at
// 18579, one reserved byte follows, and DoublePlays starts at 18580. A new field has to be cut out
// of a Reserved entry, which must shrink by the same number of bytes.
inline constexpr std::array kLayout = {
    Spec("VisitorTeamNumber", VisitorTeamNumber),
    Spec("HomeTeamNumber", HomeTeamNumber),
    Spec("Runs", Runs),
    Spec("RunsByInning", RunsByInning),
    Spec("Hits", Hits),
    Spec("Errors", Errors),
    Spec("LeftOnBase", LeftOnBase),
    Spec("WinningSide", WinningSide),
    Spec("WinningPitcher", WinningPitcher),
    Spec("LosingSide", LosingSide),
    Spec("LosingPitcher", LosingPitcher),
    Spec("SavePitcher", SavePitcher),
    Spec("GameDay", GameDay),
    Spec("GameMonth", GameMonth),
    Spec("GameYear", GameYear),
    Spec("DayNight", DayNight),
    Spec("SaveDateText", SaveDateText),
    Reserved(140, 16),
    Spec("HeadScheduleGameIndex", HeadScheduleGameIndex),
    Spec("BoxLineCount", BoxLineCount),
    Spec("BoxLines", BoxLines),
    Spec("BoxPlayerRecordNumbers", BoxPlayerRecordNumbers),
    Spec("GameBatting", GameBatting),
    Spec("TwoOutRispBatting", TwoOutRispBatting),
    Spec("PinchHitBatting", PinchHitBatting),
    Spec("GameBattingExtras", GameBattingExtras),
    Spec("GamePitchingAllowed", GamePitchingAllowed),
    Spec("GamePitching", GamePitching),
    Spec("GameFielding", GameFielding),
    Spec("InjuredUntilMonths", InjuredUntilMonths),
    Spec("InjuredUntilDays", InjuredUntilDays),
    Spec("WinLossSaveTexts", WinLossSaveTexts),
    Spec("TeamRecordTexts", TeamRecordTexts),
    Spec("BoxPlayerPitches", BoxPlayerPitches),
    Spec("ParkIndex", ParkIndex),
    Spec("Outs", Outs),
    Spec("BattingSide", BattingSide),
    Spec("FieldingSide", FieldingSide),
    Spec("Inning", Inning),
    Spec("UseDH", UseDH),
    Spec("BattingSlots", BattingSlots),
    Spec("BattingOrders", BattingOrders),
    Spec("Fielders", Fielders),
    Spec("SlotPositions", SlotPositions),
    Spec("PitchersUsedCounts", PitchersUsedCounts),
    Spec("PitchersUsed", PitchersUsed),
    Spec("BattingOrderKeys", BattingOrderKeys),
    Spec("SlotEntryCounts", SlotEntryCounts),
    Spec("PositionTexts", PositionTexts),
    Spec("PermanentEpcs", PermanentEpcs),
    Spec("OutOfGameFlags", OutOfGameFlags),
    Spec("PitchCounts", PitchCounts),
    Spec("GameType", GameType),
    Reserved(18579, 1),
    Spec("DoublePlays", DoublePlays),
    Reserved(18582, 1),
    Spec("TriplePlays", TriplePlays),
    Spec("PassedBalls", PassedBalls),
    Spec("CatcherStolenBases", CatcherStolenBases),
    Spec("CatcherCaughtStealing", CatcherCaughtStealing),
    Spec("WindSpeed", WindSpeed),
    Spec("Temperature", Temperature),
    Spec("WindDirection", WindDirection),
    Spec("Precipitation", Precipitation),
    Spec("Runners", Runners),
    Spec("PitcherStolenBases", PitcherStolenBases),
    Spec("PitcherCaughtStealing", PitcherCaughtStealing),
    Spec("GameSituationCounts", GameSituationCounts),
    Spec("SpareLinesMark", SpareLinesMark),
    Spec("SpareLineCounts", SpareLineCounts),
    Spec("SpareLines", SpareLines),
    Spec("TwoOutAllowedMark", TwoOutAllowedMark),
    Spec("TwoOutAllowedBatting", TwoOutAllowedBatting),
    Spec("StarScoresMark", StarScoresMark),
    Spec("StarScores", StarScores),
    Reserved(kStarScoresEnd, 25416 - kStarScoresEnd),  // the filler that brings the early record to its length
    Spec("BoxPlayersMark", BoxPlayersMark),
    Spec("ExtraGameCountsA", ExtraGameCountsA),
    Spec("InjuryCodesMark", InjuryCodesMark),
    Spec("InjuryCodes", InjuryCodes),
    Spec("InjuredFlagsMark", InjuredFlagsMark),
    Spec("InjuredFlags", InjuredFlags),
    Spec("SuspendedFlags", SuspendedFlags),
    Spec("EjectedFlagsMark", EjectedFlagsMark),
    Spec("EjectedFlags", EjectedFlags),
    Spec("ReachedOnInterferenceMark", ReachedOnInterferenceMark),
    Spec("ReachedOnInterference", ReachedOnInterference),
    Spec("InterferenceCommittedMark", InterferenceCommittedMark),
    Spec("InterferenceCommitted", InterferenceCommitted),
    Spec("ExtraGameFlags", ExtraGameFlags),
    Spec("PlayoffRoundMark", PlayoffRoundMark),
    Spec("PlayoffRound", PlayoffRound),
    Spec("PositionBlocksMark", PositionBlocksMark),
    Spec("ExtraGameBytesByPosition", ExtraGameBytesByPosition),
    Spec("ExtraGameCountsByPosition", ExtraGameCountsByPosition),
    Spec("ExtraGameCountsB", ExtraGameCountsB),
    Spec("ExtraGameBytesC", ExtraGameBytesC),
    Spec("ExtraGameCountsC", ExtraGameCountsC),
    Spec("ChallengesLeft", ChallengesLeft),
    Spec("FormatMark", FormatMark),
    Spec("ScheduleGameIndex", ScheduleGameIndex),
    Spec("Headline", Headline),
    Spec("TeamSummaryLines", TeamSummaryLines),
    Spec("StarLines", StarLines),
    Spec("StarPlayers", StarPlayers),
    Spec("BoxPlayerLeftOnBase", BoxPlayerLeftOnBase),
    Spec("CalledByRain", CalledByRain),
    Spec("EngineCounters", EngineCounters),
    Spec("WarmUpStates", WarmUpStates),
    Spec("WarmUpCounts", WarmUpCounts),
    Spec("GwrbiSide", GwrbiSide),
    Spec("SidePlayCountersMark", SidePlayCountersMark),
    Spec("SidePlayCounters", SidePlayCounters),
    Spec("GameClockMark", GameClockMark),
    Spec("GameClock", GameClock),
    Spec("SideResumeValues", SideResumeValues),
    Spec("StealChances", StealChances),
    Spec("StealFlags", StealFlags),
    Spec("OpposingStarterThrows", OpposingStarterThrows),
    Reserved(29439, 2),
    Reserved(29441, 330),  // six 55-character texts never written
    Spec("ErrorsByInning", ErrorsByInning),
    Spec("SideUsesDH", SideUsesDH),
    Spec("PlayoffGame", PlayoffGame),
    Spec("PlayoffSeries", PlayoffSeries),
    Spec("PlayoffRoundKind", PlayoffRoundKind),
    Spec("PitcherBalls", PitcherBalls),
    Spec("ScorecardColumns", ScorecardColumns),
    Spec("Complete", Complete),
    Spec("WinnerRecordNumber", WinnerRecordNumber),
    Spec("LoserRecordNumber", LoserRecordNumber),
    Spec("SaverRecordNumber", SaverRecordNumber),
    Spec("Balls", Balls),
    Spec("Strikes", Strikes),
    Spec("GwrbiPlayer", GwrbiPlayer),
    Spec("MvpPlayer", MvpPlayer),
    Spec("ResultHeadline", ResultHeadline),
    Reserved(29999, 1),
};
// Stops the build when the listed fields do not fit the 30000 bytes. It sees only what is in the
// list, so a field declared above but not entered there goes unchecked.
static_assert(Contiguous(kLayout, kSize));

}  // namespace box_summary

// The methods turn game indexes into a block of the image, and the offsets of the matching box_
// namespace then apply inside that block: GameBatting(3, 2, 1) starts at 8583, so its HomeRuns
// byte is at 8584. Single fields need no method, as their offsets already count from the start of
// the record.
struct BoxSummaryRecord : Image<box_summary::kSize> {
  static constexpr std::size_t kRecordLength = box_file::kRecordLength;

  // A box player's block of game lines.
  View GameBatting(int n, int s, int h) { return view().Sub(box_summary::GameBatting.OffsetOf(n, s, h)); }
  // The prefix box_summary:: is needed because the method has the same name as the field. A const
  // record gives out a ConstView and a non-const one a View, and this pairing is kept for all the
  // blocks below.
  ConstView GameBatting(int n, int s, int h) const { return view().Sub(box_summary::GameBatting.OffsetOf(n, s, h)); }
  View TwoOutRispBatting(int n, int s) { return view().Sub(box_summary::TwoOutRispBatting.OffsetOf(n, s)); }
  ConstView TwoOutRispBatting(int n, int s) const { return view().Sub(box_summary::TwoOutRispBatting.OffsetOf(n, s)); }
  View PinchHitBatting(int n, int s) { return view().Sub(box_summary::PinchHitBatting.OffsetOf(n, s)); }
  ConstView PinchHitBatting(int n, int s) const { return view().Sub(box_summary::PinchHitBatting.OffsetOf(n, s)); }
  // Compare TwoOutAllowedMark with 99 before trusting this block; the method itself does not look
  // at the mark.
  View TwoOutAllowedBatting(int n, int s) { return view().Sub(box_summary::TwoOutAllowedBatting.OffsetOf(n, s)); }
  ConstView TwoOutAllowedBatting(int n, int s) const {
    return view().Sub(box_summary::TwoOutAllowedBatting.OffsetOf(n, s));
  }
  View GameBattingExtras(int n, int s) { return view().Sub(box_summary::GameBattingExtras.OffsetOf(n, s)); }
  ConstView GameBattingExtras(int n, int s) const {
    return view().Sub(box_summary::GameBattingExtras.OffsetOf(n, s));
  }
  // Read the result with the box_batting offsets, not those of box_pitching, which belong to
  // GamePitching.
  View GamePitchingAllowed(int n, int s, int h) {
    return view().Sub(box_summary::GamePitchingAllowed.OffsetOf(n, s, h));
  }
  ConstView GamePitchingAllowed(int n, int s, int h) const {
    return view().Sub(box_summary::GamePitchingAllowed.OffsetOf(n, s, h));
  }
  View GamePitching(int n, int s) { return view().Sub(box_summary::GamePitching.OffsetOf(n, s)); }
  ConstView GamePitching(int n, int s) const { return view().Sub(box_summary::GamePitching.OffsetOf(n, s)); }
  // Position runs from 1 to 9 and is the last argument, in the same order as the grid's
  // dimensions; the indexes are all plain ints, so swapped arguments still compile.
  View GameFielding(int n, int s, int position) {
    return view().Sub(box_summary::GameFielding.OffsetOf(n, s, position));
  }
  ConstView GameFielding(int n, int s, int position) const {
    return view().Sub(box_summary::GameFielding.OffsetOf(n, s, position));
  }
};

}  // namespace halvar::records
