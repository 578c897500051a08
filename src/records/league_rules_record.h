// The league rules record "BBRULES": one record per league holding its usage,
// roster, pause, review and display rules, with four runs of Variants whose
// stored width depends on what they hold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/codec.h"

namespace halvar::records {

// The type codes a stored Variant may carry.
enum class VariantType : std::uint16_t {
  // Code zero with no value bytes, so two zero bytes in the file read back as an Empty Variant.
  Empty = 0,
  // Takes two bytes like Empty and also counts as 0, but the type is kept, so the two compare
  // unequal and write different codes.
  Null = 1,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  // A signed 64-bit count of ten-thousandths: a stored 12345 reads as 1.2345.
  Currency = 6,
  // Read as a plain double, so Number() gives the stored day count unconverted.
  Date = 7,
  // The one type whose value lives in text and not in raw. In the file a two-byte length follows
  // the code, so a text of two characters takes 2 + 2 + 2 = 6 bytes.
  String = 8,
  // Two bytes read as a signed number, so a stored FF FF counts as -1 and its low byte as 255. The
  // codes between String and this one are not accepted.
  Boolean = 11,
  // One unsigned byte after the code, three bytes in all, so whatever follows it in the file may
  // start at an odd position.
  Byte = 17,
};

// One Variant as the file stores it: a type code, then its value. The value
// bytes are kept as stored so an image reads back and writes out unchanged.
struct Variant {
  // Decides whether raw or text holds the value. Starting as Empty makes a fresh record encode to
  // exactly 1252 bytes.
  VariantType type = VariantType::Empty;
  // Eight bytes fit the widest fixed values: Double, Currency and Date. Code that sets a narrower
  // value must clear the rest, because all eight take part in comparison.
  std::array<std::uint8_t, 8> raw{};  // fixed-width value bytes, little-endian, unused tail zero
  std::string text;                   // String value (Windows-1252 bytes)

  // The value as a number (Empty, Null and non-numeric text give 0).
  double Number() const;
  // The low byte of the value's whole number (floating values rounded half to even).
  std::uint8_t LowByte() const;

  // Compares the stored form, not the number: an Integer 1 and a Long 1 differ. Both raw and text
  // count whatever the type, so leftovers in the unused one also make two values unequal.
  bool operator==(const Variant&) const = default;
};

// Width of a type code's fixed value; nullopt for a code the record cannot hold.
// A String's width is not fixed (its length word says), so it gives 2 here.
std::optional<std::size_t> VariantFixedWidth(std::uint16_t code);

// The rules record. Fields sit at their offsets in a record whose Variants are
// all Empty (the 1252-byte image); the Variant runs themselves live in the
// arrays below and their two-byte slots in the image stay zero.
struct LeagueRulesRecord : Image<1252> {
  // Room for the stored form in the file. If all 102 Variants held eight-byte values the form
  // would take 1252 + 816 = 2068 bytes; a String adds its length word and its text.
  static constexpr std::size_t kRecordLength = 10000;

  // The array sizes are part of the file format: the reader takes exactly this many Variants
  // before it goes on to the next run, so another size would shift everything read after it.
  std::array<Variant, 11> UnusedVariantsA{};
  // Follows the first run with no fixed bytes between them; its slots start at 168 + 11 * 2 = 190.
  std::array<Variant, 11> UnusedVariantsB{};
  // Entry i has its image slot at 594 + 2 * i, so entry 39 takes bytes 672 and 673, right before
  // the next table.
  std::array<Variant, 40> OldBatPenalties{};       // entries 0 to 39
  // The last slot is at 674 + 2 * 39 = 752, and fixed fields resume at 754.
  std::array<Variant, 40> OldPitchingPenalties{};  // entries 0 to 39

  // An array added to the record must be added here too, or records that differ only there would
  // compare equal. The image's Variant slots are compared as well, one more reason to leave them
  // zero.
  bool operator==(const LeagueRulesRecord& other) const {
    return bytes == other.bytes && UnusedVariantsA == other.UnusedVariantsA &&
           UnusedVariantsB == other.UnusedVariantsB && OldBatPenalties == other.OldBatPenalties &&
           OldPitchingPenalties == other.OldPitchingPenalties;
  }
};

namespace league_rules {

// The numbers are width, count and first index: name 1 is at bytes 0 to 19 and name 2 at 20 to 39.
// Offsets in this namespace apply to the decoded image. They match raw file bytes only up to 167,
// because Variant values push later fields along.
inline constexpr TextArrayAt<20, 2, 1> LeagueNames{0};
// Two bytes, 154 and 155, after a reserved stretch that starts at 40. Reserved bytes travel with
// the fixed runs, so they are written back as they were read.
inline constexpr At<std::int16_t> ProjectionYear{154};
inline constexpr At<std::uint8_t> SalaryValueMark{156};  // 99
inline constexpr At<std::uint8_t> SalaryValue{157};
inline constexpr At<std::uint8_t> GameFilmsMark{158};  // 123
// The value comes before its mark here, while the salary mark comes before its value. The order
// varies through the record, so check the offsets of each pair.
inline constexpr At<std::uint8_t> AllTimeRecords{159};
inline constexpr At<std::uint8_t> AllTimeRecordsMark{160};  // 1
// A one-character text and not a number, so a digit held here is its character code.
inline constexpr TextAt<1> InterLeagueDH{161};
inline constexpr TextAt<1> Injuries{162};
// Takes bytes 163 and 164. Two-byte fields are packed without alignment and can start at odd
// offsets, so don't overlay a struct on the image.
inline constexpr At<std::int16_t> SeasonGames{163};
inline constexpr At<std::uint8_t> RulesWindowSetting165{165};
inline constexpr At<std::uint8_t> RulesWindowSetting166{166};
// The last fixed byte before the Variants, and the last whose place in the file does not depend on
// what they hold.
inline constexpr At<std::uint8_t> RulesWindowSetting167{167};
// A bare offset and not an accessor, because the values live in UnusedVariantsA. The width of the
// first fixed run is taken from it, so moving it changes what is read and written.
inline constexpr std::size_t kUnusedVariantsA = 168;  // 11 Variants
// Equals 168 + 22. The second fixed run starts 22 bytes further on, at 212.
inline constexpr std::size_t kUnusedVariantsB = 190;  // 11 Variants
// Entry 1 is byte 212 and entry 2 byte 213. This opens the second fixed run, so its place in the
// file already depends on the 22 Variants before it.
inline constexpr ArrayAt<std::uint8_t, 2, 1> UseDH{212};
inline constexpr At<std::uint8_t> RosterDailyStarter{214};
// Eight names of 20 bytes. Division 8 starts at 222 + 7 * 20 = 362 and ends at 381.
inline constexpr TextArrayAt<20, 8, 1> DivisionNames{222};
inline constexpr At<std::uint8_t> RulesWindowSetting382{382};
// Another two-byte field at an odd offset, in bytes 383 and 384.
inline constexpr At<std::int16_t> GameEra{383};
inline constexpr At<std::uint8_t> UseTransactionDates{385};
inline constexpr At<std::uint8_t> LHPitcherBoost{386};
inline constexpr At<std::uint8_t> UseDailyLineups{387};
// Fills bytes 388 to 417. A longer name would need a new place, since CatcherFatigue starts at
// 418.
inline constexpr TextAt<30> ScheduleFileNameRule{388};
inline constexpr At<std::uint8_t> CatcherFatigue{418};
inline constexpr At<std::uint8_t> LeftRight{419};
inline constexpr At<std::uint8_t> Playoff{420};
inline constexpr At<std::uint8_t> WildCard{421};
inline constexpr At<std::uint8_t> SacrificeOption{422};
inline constexpr At<std::uint8_t> RosterLimitIndex{423};
inline constexpr At<std::uint8_t> SeptRosterLimitIndex{424};
inline constexpr At<std::uint8_t> Option{425};
inline constexpr At<std::uint8_t> RosterLimitMark{426};  // 97
inline constexpr At<std::uint8_t> ComputerGM{427};
inline constexpr At<std::uint8_t> ComputerGMMark{428};  // 99
inline constexpr At<std::uint8_t> GameEraCheckMark{429};  // 1, set at every load
inline constexpr At<std::uint8_t> RainDelays{430};
inline constexpr At<std::uint8_t> Rainouts{431};
inline constexpr At<std::uint8_t> RainMark{432};  // 99
inline constexpr At<std::uint8_t> StandingsAsOneDivision{433};
inline constexpr At<std::uint8_t> StandingsMark{434};  // 222
inline constexpr At<std::uint8_t> AutoplaySetting{435};
inline constexpr At<std::uint8_t> ParkEffect{436};
inline constexpr At<std::uint8_t> ParkEffectMark{437};  // 99
inline constexpr At<std::uint8_t> EditEPC{438};
inline constexpr At<std::uint8_t> EditEPCMark{439};  // 99
// Signed 16-bit, as is the next field, so 32767 is the largest value either can hold.
inline constexpr At<std::int16_t> UsageExceptionAb{440};
inline constexpr At<std::int16_t> UsageExceptionIp{442};
// GameFilmsMark is not beside these two bytes but at 158, in the first fixed run.
inline constexpr At<std::uint8_t> GameFilmsComputer{444};
inline constexpr At<std::uint8_t> GameFilmsHuman{445};
inline constexpr At<std::uint8_t> Suspensions{448};
inline constexpr At<std::uint8_t> SuspensionsMark{449};  // 99
inline constexpr At<std::uint8_t> Clock{450};
inline constexpr At<std::uint8_t> DisplayPitchCounts{451};
inline constexpr At<std::uint8_t> BaseCoachDisplay{452};
inline constexpr At<std::uint8_t> ShowSteal{453};
inline constexpr At<std::uint8_t> LeaguePitchByPitch{454};
inline constexpr At<std::uint8_t> BasesEmpty{455};
inline constexpr At<std::uint8_t> RunnersOn{456};
inline constexpr At<std::uint8_t> ScoreWithin{457};
inline constexpr At<std::uint8_t> PauseChoiceMark{458};  // 1
inline constexpr At<std::uint8_t> Outcome{459};
inline constexpr At<std::uint8_t> ShowChance{460};
inline constexpr At<std::uint8_t> AbPa{461};
inline constexpr At<std::uint8_t> DisplayMark{462};  // 99
// The highlight record has an Inning of its own at offset 1500, which lies outside this image.
// Keep the namespace on the name where both headers are in use.
inline constexpr At<std::uint8_t> Inning{463};
inline constexpr At<std::uint8_t> InningMark{464};  // 11, set at every load
inline constexpr At<std::uint8_t> MaximumInjury{465};
inline constexpr At<std::uint8_t> BullpenWarmUp{466};
inline constexpr At<std::uint8_t> DontUseAdditionalTransactionDates{467};
inline constexpr At<std::uint8_t> GenericSplit{468};
inline constexpr At<std::uint8_t> IpBf{469};
// From here to OneGameInjuryMark the bytes run in pairs, value first and mark next: 470 and 471,
// 472 and 473, up to 484 and 485.
inline constexpr At<std::uint8_t> RequireRest{470};
inline constexpr At<std::uint8_t> RequireRestMark{471};
inline constexpr At<std::uint8_t> WarningRoster{472};
inline constexpr At<std::uint8_t> WarningRosterMark{473};
inline constexpr At<std::uint8_t> WarningPregame{474};
inline constexpr At<std::uint8_t> WarningPregameMark{475};
inline constexpr At<std::uint8_t> WarningCatcher{476};
inline constexpr At<std::uint8_t> WarningCatcherMark{477};
inline constexpr At<std::uint8_t> WarningRest{478};
inline constexpr At<std::uint8_t> WarningRestMark{479};
inline constexpr At<std::uint8_t> WarningExceededRealLife{480};
inline constexpr At<std::uint8_t> WarningExceededRealLifeMark{481};
inline constexpr At<std::uint8_t> WarningHigh{482};
inline constexpr At<std::uint8_t> WarningHighMark{483};
inline constexpr At<std::uint8_t> OneGameInjury{484};
inline constexpr At<std::uint8_t> OneGameInjuryMark{485};
inline constexpr At<std::uint8_t> GameEraResetMark{486};  // 99
inline constexpr At<std::uint8_t> TeamFlagsMark{487};     // 99
// Counted from 1, so team t is at 487 + t: team 1 at 488 and team 80 at 567. PauseTeam counts from
// 0 and needs a different sum.
inline constexpr ArrayAt<std::uint8_t, 80, 1> TeamFlags{488};
inline constexpr At<std::uint8_t> HighlightAllTeams{568};
inline constexpr At<std::uint8_t> AlternateRealityRatings{569};
inline constexpr At<std::uint8_t> AlternateRealityMark{570};
inline constexpr At<std::uint8_t> RulesWindowTab{571};
inline constexpr At<std::uint8_t> PrivateLeaguePhotoFolder{572};
inline constexpr At<std::uint8_t> DeleteLastPlay{573};
// The pairs turn round here: up to 581 the mark comes first and its value next.
inline constexpr At<std::uint8_t> OutfieldersOutOfPositionMark{576};
inline constexpr At<std::uint8_t> OutfieldersOutOfPosition{577};
inline constexpr At<std::uint8_t> PostGameInjuryMark{578};
inline constexpr At<std::uint8_t> PostGameInjury{579};
inline constexpr At<std::uint8_t> BaseAdvancementMark{580};
inline constexpr At<std::uint8_t> OfferBaseAdvancementOption{581};
// Bytes 583 and 584, with reserved bytes on both sides. It is separate from ProjectionYear at 154,
// so changing one leaves the other as it was.
inline constexpr At<std::int16_t> SeasonYear{583};
// Value first again, with its mark at 588.
inline constexpr At<std::uint8_t> Ticker{587};
inline constexpr At<std::uint8_t> TickerMark{588};
inline constexpr At<std::uint8_t> DoubleheaderRepairMark{589};
inline constexpr At<std::uint8_t> DiveAndRiskyPlayMark{590};
inline constexpr At<std::uint8_t> DiveAndRiskyPlayManager{591};
inline constexpr At<std::uint8_t> ChicagoDayGameMark{592};
// The last byte of the second fixed run; the 80 penalty Variants follow it.
inline constexpr At<std::uint8_t> PenaltyTablesMark{593};  // 177
// Marks both the end of the second fixed run and the first slot of the table: 40 slots of two
// bytes reach 674.
inline constexpr std::size_t kOldBatPenalties = 594;        // 40 Variants
// The third fixed run is taken to start 80 bytes after this offset, so the count of 40 and the
// width of 80 have to change together.
inline constexpr std::size_t kOldPitchingPenalties = 674;   // 40 Variants
// Opens the third fixed run, behind all 102 Variants. One Double among them moves this byte from
// 754 to 762 in the file, while its image offset stays the same.
inline constexpr At<std::uint8_t> NoPitchIBBMark{754};
inline constexpr At<std::uint8_t> NoPitchIBB{755};
inline constexpr At<std::uint8_t> PauseDefaultsMark{757};  // 99
// Indexed from 0 so that the team number is the index: team 1 is at 759 and team 80 at 838. The
// unused entry 0 still takes byte 758.
inline constexpr ArrayAt<std::uint8_t, 81, 0> PauseTeam{758};  // teams 1 to 80; 255 = pause
inline constexpr At<std::uint8_t> PauseSetting839{839};
inline constexpr At<std::uint8_t> BlowoutSkipPause{840};
// The rules window's inning pauses: for innings 5, 6, 7, 8 and 9 on, the list
// index of "Score Within" (`InningPauseScoreWithin`). The game screen's on/off
// pause options are the setup record's own, never these bytes.
inline constexpr ArrayAt<std::uint8_t, 5, 1> PauseSettings{841};
// Comes straight after the five PauseSettings bytes, so an index of 6 into that array would land
// here.
inline constexpr At<std::uint8_t> PauseNoHitterInning{846};
inline constexpr At<std::uint8_t> GameOverScoreWithin{847};
inline constexpr At<std::uint8_t> PauseInjury{848};
inline constexpr At<std::uint8_t> PauseEjection{849};
inline constexpr At<std::uint8_t> PauseFight{850};
inline constexpr At<std::uint8_t> PauseGameHR{851};
inline constexpr At<std::uint8_t> PauseGameHit{852};
inline constexpr At<std::uint8_t> PauseGameSb{853};
inline constexpr At<std::uint8_t> PauseHittingStreak{854};
inline constexpr At<std::uint8_t> PauseGamePitcherK{855};
inline constexpr At<std::uint8_t> PauseGrandSlam{856};
inline constexpr At<std::uint8_t> PauseTriplePlay{857};
// Entry n is at 858 + n, so entry 50 is byte 908. Entry 0 takes a byte although the entries in use
// start at 1.
inline constexpr ArrayAt<std::uint8_t, 51, 0> PauseBattingMilestone{858};  // entries 1 to 50
// Same shape as the batting table and directly behind it: entry 1 at 910, entry 50 at 959.
inline constexpr ArrayAt<std::uint8_t, 51, 0> PitcherMilestone{909};       // entries 1 to 50
inline constexpr At<std::uint8_t> PauseNoHitter{960};
inline constexpr At<std::uint8_t> PauseCGShutout{961};
inline constexpr At<std::uint8_t> QuickPitchHitMark{962};
inline constexpr At<std::uint8_t> AllowQuickPitchHit{963};
inline constexpr At<std::uint8_t> DraftEligibilityMark{964};  // 199
// Two bytes an entry, counted from 1: entry n starts at 965 + 2 * (n - 1), so entry 8 takes bytes
// 979 and 980.
inline constexpr ArrayAt<std::int16_t, 8, 1> DraftEligibility{965};
inline constexpr At<std::uint8_t> PlayoffFormatMark{981};  // 111
inline constexpr At<std::uint8_t> PlayOffRosterLimitIndex{982};
// Nine single bytes, 983 to 991, counted from 1. RulesWindowMark comes right after them.
inline constexpr ArrayAt<std::uint8_t, 9, 1> PlayoffFormat{983};
inline constexpr At<std::uint8_t> RulesWindowMark{992};  // 11
inline constexpr At<std::uint8_t> RulesWindowSetting993{993};
inline constexpr At<std::uint8_t> GenericSplitMark{994};
// Has a second name, HomeParkFixMarker, further down. A write through either name changes the same
// byte.
inline constexpr At<std::uint8_t> OpeningPageSetting997{997};
inline constexpr At<std::uint8_t> ReplayReviewMark{998};  // 44
inline constexpr At<std::uint8_t> AllowReplayReviews{999};
inline constexpr At<std::uint8_t> ManagerReviews{1000};
inline constexpr At<std::uint8_t> BoothReviewsInning{1001};
inline constexpr At<std::uint8_t> CrewChiefReviews{1002};
inline constexpr At<std::uint8_t> HrReviewsOnly{1003};
inline constexpr At<std::uint8_t> LeagueLogoMark{1004};
// Fills bytes 1005 to 1054, with its mark just before it at 1004.
inline constexpr TextAt<50> LeagueLogoName{1005};
inline constexpr At<std::uint8_t> UserCreatedLeague{1055};
// Also reached as UserLeagueLevelDrawn, and the next byte as UserLeagueOffenseLevel. Search for
// both names before changing how either byte is used.
inline constexpr At<std::uint8_t> OpeningPageSetting1056{1056};
inline constexpr At<std::uint8_t> OpeningPageSetting1057{1057};
inline constexpr At<std::uint8_t> BoxDateTimeStampMark{1058};
inline constexpr At<std::uint8_t> BoxDateTimeStamp{1059};
inline constexpr At<std::uint8_t> RecapMark{1060};
// Entries 1 to 3 are bytes 1061 to 1063, and one mark at 1060 precedes all three.
inline constexpr ArrayAt<std::uint8_t, 3, 1> RecapSettings{1061};
// Month and day take one byte each, and no year is stored with them.
inline constexpr At<std::uint8_t> MidSeasonMonth{1064};
inline constexpr At<std::uint8_t> MidSeasonDay{1065};
inline constexpr At<std::uint8_t> MidSeasonRosterLimit{1066};
inline constexpr At<std::uint8_t> AdditionalPlayerForDoubleheaders{1067};
inline constexpr At<std::uint8_t> MinimumBattersFacedMark{1068};  // 77
inline constexpr At<std::uint8_t> MinimumBattersFaced{1069};
inline constexpr At<std::uint8_t> MoundTripsMark{1070};
inline constexpr At<std::uint8_t> MoundTrips{1071};
inline constexpr At<std::uint8_t> PitcherLimitMark{1072};  // 111
// The first of four limits in a row, 1073 to 1076, behind the single PitcherLimitMark.
inline constexpr At<std::uint8_t> PitcherMaxOpeningDay{1073};
inline constexpr At<std::uint8_t> PitcherMaxMidSeason{1074};
inline constexpr At<std::uint8_t> PitcherMaxSept{1075};
inline constexpr At<std::uint8_t> PitcherMaxPlayoffs{1076};
// The same byte as FreeAgentParkFixMarker.
inline constexpr At<std::uint8_t> OpeningPageSetting1077{1077};
inline constexpr At<std::uint8_t> HideRealStatsMark{1078};
inline constexpr At<std::uint8_t> HideRealStats{1079};
inline constexpr At<std::uint8_t> ExtraInningsMark{1080};
inline constexpr At<std::uint8_t> ExtraInningsRunnerOnSecond{1081};
// One byte an entry with the same 0 to 39 range as OldBatPenalties, whose entries are Variants.
// These bytes are in the last fixed run, so their width never varies.
inline constexpr ArrayAt<std::uint8_t, 40, 0> BatPenalties{1082};
// Starts right after entry 39 of the table before, 1082 + 40 = 1122. An index of 40 there would
// read entry 0 here.
inline constexpr ArrayAt<std::uint8_t, 40, 0> BatPenaltiesSecond{1122};
inline constexpr ArrayAt<std::uint8_t, 40, 0> PitchingPenalties{1162};
// The last of four tables of 40 bytes, ending at 1241.
inline constexpr ArrayAt<std::uint8_t, 40, 0> PitchingPenaltiesSecond{1202};
inline constexpr At<std::uint8_t> UsageCarryOverMark{1242};
inline constexpr At<std::uint8_t> UsageCarryOver{1243};
inline constexpr At<std::uint8_t> PenaltyConversionMark{1244};  // 123
inline constexpr At<std::uint8_t> InningDoubleHeaderMark{1245};
inline constexpr At<std::uint8_t> InningListDoubleHeader{1246};
// The scheduled games' "League Display" (a spare byte): 0 both leagues, 1 clubs 1 to 40, 2 clubs 41 to 80.
inline constexpr At<std::uint8_t> LeagueDisplay{1247};
inline constexpr At<std::uint8_t> UniversalDurabilityMark{1248};
inline constexpr At<std::uint8_t> UniversalDurability{1249};
inline constexpr At<std::uint8_t> EjectionsMark{1250};
// The last byte of the image, 1251. A field behind it would need a larger image, and the third
// fixed run, measured from the image size, would grow with it and change the stored form.
inline constexpr At<std::uint8_t> Ejections{1251};

// One row for each stretch of the image, in offset order. Reserved rows fill the gaps and the
// Nested rows stand for the Variant slots at two bytes each, 11 * 2 = 22 and 40 * 2 = 80. To use a
// reserved byte, add its accessor and split or shorten the Reserved row.
inline constexpr std::array kLayout = {
    Spec("LeagueNames", LeagueNames),
    Reserved(40, 114),
    Spec("ProjectionYear", ProjectionYear),
    Spec("SalaryValueMark", SalaryValueMark),
    Spec("SalaryValue", SalaryValue),
    Spec("GameFilmsMark", GameFilmsMark),
    Spec("AllTimeRecords", AllTimeRecords),
    Spec("AllTimeRecordsMark", AllTimeRecordsMark),
    Spec("InterLeagueDH", InterLeagueDH),
    Spec("Injuries", Injuries),
    Spec("SeasonGames", SeasonGames),
    Spec("RulesWindowSetting165", RulesWindowSetting165),
    Spec("RulesWindowSetting166", RulesWindowSetting166),
    Spec("RulesWindowSetting167", RulesWindowSetting167),
    Nested("UnusedVariantsA", kUnusedVariantsA, 22),
    Nested("UnusedVariantsB", kUnusedVariantsB, 22),
    Spec("UseDH", UseDH),
    Spec("RosterDailyStarter", RosterDailyStarter),
    Reserved(215, 7),
    Spec("DivisionNames", DivisionNames),
    Spec("RulesWindowSetting382", RulesWindowSetting382),
    Spec("GameEra", GameEra),
    Spec("UseTransactionDates", UseTransactionDates),
    Spec("LHPitcherBoost", LHPitcherBoost),
    Spec("UseDailyLineups", UseDailyLineups),
    Spec("ScheduleFileNameRule", ScheduleFileNameRule),
    Spec("CatcherFatigue", CatcherFatigue),
    Spec("LeftRight", LeftRight),
    Spec("Playoff", Playoff),
    Spec("WildCard", WildCard),
    Spec("SacrificeOption", SacrificeOption),
    Spec("RosterLimitIndex", RosterLimitIndex),
    Spec("SeptRosterLimitIndex", SeptRosterLimitIndex),
    Spec("Option", Option),
    Spec("RosterLimitMark", RosterLimitMark),
    Spec("ComputerGM", ComputerGM),
    Spec("ComputerGMMark", ComputerGMMark),
    Spec("GameEraCheckMark", GameEraCheckMark),
    Spec("RainDelays", RainDelays),
    Spec("Rainouts", Rainouts),
    Spec("RainMark", RainMark),
    Spec("StandingsAsOneDivision", StandingsAsOneDivision),
    Spec("StandingsMark", StandingsMark),
    Spec("AutoplaySetting", AutoplaySetting),
    Spec("ParkEffect", ParkEffect),
    Spec("ParkEffectMark", ParkEffectMark),
    Spec("EditEPC", EditEPC),
    Spec("EditEPCMark", EditEPCMark),
    Spec("UsageExceptionAb", UsageExceptionAb),
    Spec("UsageExceptionIp", UsageExceptionIp),
    Spec("GameFilmsComputer", GameFilmsComputer),
    Spec("GameFilmsHuman", GameFilmsHuman),
    Reserved(446, 2),
    Spec("Suspensions", Suspensions),
    Spec("SuspensionsMark", SuspensionsMark),
    Spec("Clock", Clock),
    Spec("DisplayPitchCounts", DisplayPitchCounts),
    Spec("BaseCoachDisplay", BaseCoachDisplay),
    Spec("ShowSteal", ShowSteal),
    Spec("LeaguePitchByPitch", LeaguePitchByPitch),
    Spec("BasesEmpty", BasesEmpty),
    Spec("RunnersOn", RunnersOn),
    Spec("ScoreWithin", ScoreWithin),
    Spec("PauseChoiceMark", PauseChoiceMark),
    Spec("Outcome", Outcome),
    Spec("ShowChance", ShowChance),
    Spec("AbPa", AbPa),
    Spec("DisplayMark", DisplayMark),
    Spec("Inning", Inning),
    Spec("InningMark", InningMark),
    Spec("MaximumInjury", MaximumInjury),
    Spec("BullpenWarmUp", BullpenWarmUp),
    Spec("DontUseAdditionalTransactionDates", DontUseAdditionalTransactionDates),
    Spec("GenericSplit", GenericSplit),
    Spec("IpBf", IpBf),
    Spec("RequireRest", RequireRest),
    Spec("RequireRestMark", RequireRestMark),
    Spec("WarningRoster", WarningRoster),
    Spec("WarningRosterMark", WarningRosterMark),
    Spec("WarningPregame", WarningPregame),
    Spec("WarningPregameMark", WarningPregameMark),
    Spec("WarningCatcher", WarningCatcher),
    Spec("WarningCatcherMark", WarningCatcherMark),
    Spec("WarningRest", WarningRest),
    Spec("WarningRestMark", WarningRestMark),
    Spec("WarningExceededRealLife", WarningExceededRealLife),
    Spec("WarningExceededRealLifeMark", WarningExceededRealLifeMark),
    Spec("WarningHigh", WarningHigh),
    Spec("WarningHighMark", WarningHighMark),
    Spec("OneGameInjury", OneGameInjury),
    Spec("OneGameInjuryMark", OneGameInjuryMark),
    Spec("GameEraResetMark", GameEraResetMark),
    Spec("TeamFlagsMark", TeamFlagsMark),
    Spec("TeamFlags", TeamFlags),
    Spec("HighlightAllTeams", HighlightAllTeams),
    Spec("AlternateRealityRatings", AlternateRealityRatings),
    Spec("AlternateRealityMark", AlternateRealityMark),
    Spec("RulesWindowTab", RulesWindowTab),
    Spec("PrivateLeaguePhotoFolder", PrivateLeaguePhotoFolder),
    Spec("DeleteLastPlay", DeleteLastPlay),
    Reserved(574, 2),
    Spec("OutfieldersOutOfPositionMark", OutfieldersOutOfPositionMark),
    Spec("OutfieldersOutOfPosition", OutfieldersOutOfPosition),
    Spec("PostGameInjuryMark", PostGameInjuryMark),
    Spec("PostGameInjury", PostGameInjury),
    Spec("BaseAdvancementMark", BaseAdvancementMark),
    Spec("OfferBaseAdvancementOption", OfferBaseAdvancementOption),
    Reserved(582, 1),
    Spec("SeasonYear", SeasonYear),
    Reserved(585, 2),
    Spec("Ticker", Ticker),
    Spec("TickerMark", TickerMark),
    Spec("DoubleheaderRepairMark", DoubleheaderRepairMark),
    Spec("DiveAndRiskyPlayMark", DiveAndRiskyPlayMark),
    Spec("DiveAndRiskyPlayManager", DiveAndRiskyPlayManager),
    Spec("ChicagoDayGameMark", ChicagoDayGameMark),
    Spec("PenaltyTablesMark", PenaltyTablesMark),
    Nested("OldBatPenalties", kOldBatPenalties, 80),
    Nested("OldPitchingPenalties", kOldPitchingPenalties, 80),
    Spec("NoPitchIBBMark", NoPitchIBBMark),
    Spec("NoPitchIBB", NoPitchIBB),
    Reserved(756, 1),
    Spec("PauseDefaultsMark", PauseDefaultsMark),
    Spec("PauseTeam", PauseTeam),
    Spec("PauseSetting839", PauseSetting839),
    Spec("BlowoutSkipPause", BlowoutSkipPause),
    Spec("PauseSettings", PauseSettings),
    Spec("PauseNoHitterInning", PauseNoHitterInning),
    Spec("GameOverScoreWithin", GameOverScoreWithin),
    Spec("PauseInjury", PauseInjury),
    Spec("PauseEjection", PauseEjection),
    Spec("PauseFight", PauseFight),
    Spec("PauseGameHR", PauseGameHR),
    Spec("PauseGameHit", PauseGameHit),
    Spec("PauseGameSb", PauseGameSb),
    Spec("PauseHittingStreak", PauseHittingStreak),
    Spec("PauseGamePitcherK", PauseGamePitcherK),
    Spec("PauseGrandSlam", PauseGrandSlam),
    Spec("PauseTriplePlay", PauseTriplePlay),
    Spec("PauseBattingMilestone", PauseBattingMilestone),
    Spec("PitcherMilestone", PitcherMilestone),
    Spec("PauseNoHitter", PauseNoHitter),
    Spec("PauseCGShutout", PauseCGShutout),
    Spec("QuickPitchHitMark", QuickPitchHitMark),
    Spec("AllowQuickPitchHit", AllowQuickPitchHit),
    Spec("DraftEligibilityMark", DraftEligibilityMark),
    Spec("DraftEligibility", DraftEligibility),
    Spec("PlayoffFormatMark", PlayoffFormatMark),
    Spec("PlayOffRosterLimitIndex", PlayOffRosterLimitIndex),
    Spec("PlayoffFormat", PlayoffFormat),
    Spec("RulesWindowMark", RulesWindowMark),
    Spec("RulesWindowSetting993", RulesWindowSetting993),
    Spec("GenericSplitMark", GenericSplitMark),
    Reserved(995, 2),
    Spec("OpeningPageSetting997", OpeningPageSetting997),
    Spec("ReplayReviewMark", ReplayReviewMark),
    Spec("AllowReplayReviews", AllowReplayReviews),
    Spec("ManagerReviews", ManagerReviews),
    Spec("BoothReviewsInning", BoothReviewsInning),
    Spec("CrewChiefReviews", CrewChiefReviews),
    Spec("HrReviewsOnly", HrReviewsOnly),
    Spec("LeagueLogoMark", LeagueLogoMark),
    Spec("LeagueLogoName", LeagueLogoName),
    Spec("UserCreatedLeague", UserCreatedLeague),
    Spec("OpeningPageSetting1056", OpeningPageSetting1056),
    Spec("OpeningPageSetting1057", OpeningPageSetting1057),
    Spec("BoxDateTimeStampMark", BoxDateTimeStampMark),
    Spec("BoxDateTimeStamp", BoxDateTimeStamp),
    Spec("RecapMark", RecapMark),
    Spec("RecapSettings", RecapSettings),
    Spec("MidSeasonMonth", MidSeasonMonth),
    Spec("MidSeasonDay", MidSeasonDay),
    Spec("MidSeasonRosterLimit", MidSeasonRosterLimit),
    Spec("AdditionalPlayerForDoubleheaders", AdditionalPlayerForDoubleheaders),
    Spec("MinimumBattersFacedMark", MinimumBattersFacedMark),
    Spec("MinimumBattersFaced", MinimumBattersFaced),
    Spec("MoundTripsMark", MoundTripsMark),
    Spec("MoundTrips", MoundTrips),
    Spec("PitcherLimitMark", PitcherLimitMark),
    Spec("PitcherMaxOpeningDay", PitcherMaxOpeningDay),
    Spec("PitcherMaxMidSeason", PitcherMaxMidSeason),
    Spec("PitcherMaxSept", PitcherMaxSept),
    Spec("PitcherMaxPlayoffs", PitcherMaxPlayoffs),
    Spec("OpeningPageSetting1077", OpeningPageSetting1077),
    Spec("HideRealStatsMark", HideRealStatsMark),
    Spec("HideRealStats", HideRealStats),
    Spec("ExtraInningsMark", ExtraInningsMark),
    Spec("ExtraInningsRunnerOnSecond", ExtraInningsRunnerOnSecond),
    Spec("BatPenalties", BatPenalties),
    Spec("BatPenaltiesSecond", BatPenaltiesSecond),
    Spec("PitchingPenalties", PitchingPenalties),
    Spec("PitchingPenaltiesSecond", PitchingPenaltiesSecond),
    Spec("UsageCarryOverMark", UsageCarryOverMark),
    Spec("UsageCarryOver", UsageCarryOver),
    Spec("PenaltyConversionMark", PenaltyConversionMark),
    Spec("InningDoubleHeaderMark", InningDoubleHeaderMark),
    Spec("InningListDoubleHeader", InningListDoubleHeader),
    Spec("LeagueDisplay", LeagueDisplay),
    Spec("UniversalDurabilityMark", UniversalDurabilityMark),
    Spec("UniversalDurability", UniversalDurability),
    Spec("EjectionsMark", EjectionsMark),
    Spec("Ejections", Ejections),
};
// Ties the table to the image size at compile time. LeagueLogoName, for example, is 50 bytes from
// 1005, so the next row has to start at 1055.
static_assert(Contiguous(kLayout, LeagueRulesRecord::kSize));

// The opening page's settings by what the league upkeep keeps in them.
inline constexpr auto HomeParkFixMarker = OpeningPageSetting997;        // 99 once the 2019 home parks were set
// These are copies of accessors and not new bytes. They have no rows in kLayout, because the
// original names already cover the same offsets.
inline constexpr auto UserLeagueLevelDrawn = OpeningPageSetting1056;    // 99 once the offense level was drawn
// Since 0 is a level of its own meaning, a zero here doesn't show whether the draw took place; the
// byte before it does.
inline constexpr auto UserLeagueOffenseLevel = OpeningPageSetting1057;  // 0 none, else 1..5 (3 neutral)
// Byte 1077, apart from the other opening page bytes at 997, 1056 and 1057.
inline constexpr auto FreeAgentParkFixMarker = OpeningPageSetting1077;  // 99 once the free agents' parks were set

// The rules window's own byte: 123 once it has shown the record (the mark at
// 992 clears it once, so an old record opens on the first tab).
inline constexpr auto RulesWindowMarker = RulesWindowSetting993;

}  // namespace league_rules

// Reads a stored record (normally the 10000 bytes of record 1). Fails, with a
// reason in `error`, on a Variant type code the record cannot hold or a value
// that runs past the end of `stored`; `out` is left as it was then.
bool DecodeLeagueRules(std::span<const std::uint8_t> stored, LeagueRulesRecord& out, std::string* error = nullptr);

// The stored form: 1252 bytes when every Variant is Empty, longer by each
// Variant's value. Bytes past that in the file record are not part of it.
std::vector<std::uint8_t> EncodeLeagueRules(const LeagueRulesRecord& record);

}  // namespace halvar::records
