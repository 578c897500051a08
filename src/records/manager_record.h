// A team's manager settings: record N of "BBManager" (team N, 1 to 80), and
// record 1 of a manager file (".MAN").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

// 19876 bytes of fields in a 20000-byte slot; the rest of the slot is not the record's.
struct ManagerRecord : Image<19876> {
  // The length of the slot in the file, not of the image: the fields end after 19876 bytes, which
  // leaves 124 bytes of the slot outside them. Use kSize for the image and this constant for the
  // distance between records.
  static constexpr std::size_t kRecordLength = 20000;
};

namespace manager {

// Both record kinds live in this one file, so the record number alone decides whether a slot is
// read as manager settings or as a lineup store.
inline constexpr std::string_view kFileName = "BBManager";
inline constexpr std::size_t kRecordLength = ManagerRecord::kRecordLength;
inline constexpr int kTeams = 80;

// "BBManager" holds the manager records of teams 1 to 80 and then their lineup records.
constexpr int ManagerRecordNumber(int team) { return team; }
// Team 1 gives 81 and team 80 gives 160, right after the last manager record. The team is not
// checked, so test it with IsManagerTeam first: manager record number 81 would land on team 1's
// lineup record.
constexpr int LineupRecordNumber(int team) { return team + kTeams; }
// Teams count from 1, so 0 is rejected, as is 81.
constexpr bool IsManagerTeam(int team) { return team >= 1 && team <= kTeams; }

// A manager file (".MAN") carries one team's two records.
inline constexpr int kManagerFileManagerRecord = 1;
// Numbers here are fixed and do not depend on the team: the lineup store of team 3 is record 83 in
// "BBManager" but record 2 in its own manager file.
inline constexpr int kManagerFileLineupRecord = 2;

// Places count from 1, so place p of an array sits at its start + p - 1. The lineup record's
// arrays use this constant too, while the grids below spell out Dim{1, 100}; a change here would
// resize the arrays but not those grids.
inline constexpr int kPlayers = 100;  // roster places of the export arrays

using PlayerBytes = ArrayAt<std::uint8_t, kPlayers, 1>;

// Daily lineup of March to October: (month, day, batting slot, game of the day).
using DailyLineupGrid = GridAt<std::uint8_t, Dim{3, 10}, Dim{1, 31}, Dim{1, 10}, Dim{1, 2}>;

inline constexpr At<std::uint8_t> DHRuleMarker{293};
inline constexpr At<std::uint8_t> TeamDHRule{294};
// Place 1 is at 295 and place 100 at 394, directly before the next marker.
inline constexpr PlayerBytes ExportPitcherUsageCode{295};
inline constexpr At<std::uint8_t> RosterPreferencesMarker{395};
// Elements 1 to 5 occupy offsets 396 to 400.
inline constexpr ArrayAt<std::uint8_t, 5, 1> RosterPreferences{396};
inline constexpr At<std::uint8_t> NextLineupMarker{401};
inline constexpr At<std::uint8_t> RotateNextLineupMarker{402};
inline constexpr At<std::uint8_t> RotateNextLineup{403};
inline constexpr At<std::uint8_t> EarlySplitsMarker{404};
inline constexpr At<std::uint8_t> AkaAbbreviationsMarker{405};
// Three texts of three bytes each, at 406, 409 and 412, numbered from 1.
inline constexpr TextArrayAt<3, 3, 1> AkaAbbreviations{406};
inline constexpr At<std::uint8_t> OpeningDayMarker{415};
inline constexpr At<std::uint8_t> BlowoutMarker{416};
// A two-byte field at an odd offset, as several below are. A plain struct with natural alignment
// would not match these positions, so go through the typed offsets.
inline constexpr At<std::int16_t> PlayoffWins{417};
inline constexpr At<std::int16_t> PlayoffLosses{419};
inline constexpr PlayerBytes ExportPullStarterAfterRuns{421};
inline constexpr PlayerBytes ExportPullRelieverAfter{521};
inline constexpr At<std::uint8_t> SecondStrategyEra{633};
// The byte can hold more than the manager window lists. ShownStrategyEra turns values above 5 into
// 3 for display and leaves the stored byte alone.
inline constexpr At<std::uint8_t> StrategyEra{634};
// Elements 1 to 20 are the offence and defence items; element 0 is unused.
inline constexpr ArrayAt<std::uint8_t, 101, 0> OffenseSettings{635};
// The month varies fastest, then day, slot and game: the next month is 1 byte on, the next day 8,
// the next slot 248 and the second game 2480. These 4960 bytes cover March to October only; use
// the daily-lineup functions of the lineup record to reach any month.
inline constexpr DailyLineupGrid DailyLineupPlayers{747};
// Has the same shape as DailyLineupPlayers, so one set of subscripts finds both halves of an
// entry, 4960 bytes apart. Write them together, or a player is left with another entry's position.
inline constexpr DailyLineupGrid DailyLineupPositions{5707};
// (roster place, depth element 1 to 7). Stored as three arrays of 100 for
// elements 1 to 3 and two (100, 2) arrays for 4-5 and 6-7; with the first
// subscript fastest they line up as this one grid.
inline constexpr GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 7}> ExportPitchingDepth{10667};
// (roster place, position 2 to 10, against left 1 / right 2).
inline constexpr GridAt<std::uint8_t, Dim{1, 100}, Dim{2, 10}, Dim{1, 2}> ExportPositionDepth{11367};
// Starts after the 800 reserved bytes that follow ExportPositionDepth. The 100 places for second
// subscript 1 run from 13967, those for 2 from 14067.
inline constexpr GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 2}> ExportPinchHitDepth{13967};
inline constexpr At<std::uint8_t> ExportTeamNumber{14167};
// (roster place, saved lineup 1 to 10).
inline constexpr GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 10}> ExportSavedLineupPositions{14168};
// Takes the same subscripts as ExportSavedLineupPositions, 1000 bytes further on: place 1 of
// lineup 2 is at 14268 there and at 15268 here.
inline constexpr GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 10}> ExportSavedLineupSpots{15168};
inline constexpr PlayerBytes ExportActive{16168};
// The roster date is split: month and day are neighbours here, but RosterDateYear is at 19850.
// Code that changes the date has to write all three.
inline constexpr At<std::uint8_t> RosterDateMonth{16268};
inline constexpr At<std::uint8_t> RosterDateDay{16269};
inline constexpr At<std::uint8_t> UsageDefaultsMarker{16270};
// (roster place, usage column 1 to 27); the columns are listed below.
inline constexpr GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 27}> ExportUsagePreferences{16271};
// Follows the usage grid directly: 16271 + 100 places x 27 columns = 18971. Another usage column
// would run over this byte and the fields after it.
inline constexpr At<std::uint8_t> PaceToExceedRealLifeUsage{18971};
inline constexpr At<std::uint8_t> NextLineupVsLeft{18972};
inline constexpr At<std::uint8_t> NextLineupVsRight{18973};
inline constexpr At<std::uint8_t> RoadColorMarker{18974};
// The roster place varies fastest, so the four values of one player are 100 bytes apart rather
// than side by side: place 1 has 18975, 19075, 19175 and 19275.
inline constexpr GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 4}> ExportStarterDontPitchPast{18975};
// (inning group 0 to 6, score situation 0 to 6, choice 1 to 3), inning group fastest.
inline constexpr GridAt<std::uint8_t, Dim{0, 6}, Dim{0, 6}, Dim{1, 3}> ReliefChoices{19375};
// The grid before it takes 7 x 7 x 3 = 147 bytes from 19375. Group 2, situation 1, choice 3 is at
// 19375 + 2 + 7 + 98 = 19482.
inline constexpr At<std::uint8_t> ReliefChoicesMarker{19522};
inline constexpr PlayerBytes ExportDontPitchWhenBehind{19523};
inline constexpr PlayerBytes ExportDontPitchWhenLeading{19623};
inline constexpr At<std::uint8_t> TeamColorsMarker{19723};
inline constexpr At<std::int32_t> ThirdColor{19724};
// Not the same byte as UsagePreferenceMarker at 19855, whose name differs by a single letter.
inline constexpr At<std::uint8_t> UsagePreferencesMarker{19728};
// The records against left and right are signed two-byte counts, but the one-run and extra-inning
// counts between them are single bytes that stop at 255.
inline constexpr At<std::int16_t> WinsVsLeft{19729};
inline constexpr At<std::int16_t> LossesVsLeft{19731};
inline constexpr At<std::uint8_t> OneRunWins{19733};
inline constexpr At<std::uint8_t> OneRunLosses{19734};
inline constexpr At<std::uint8_t> ExtraInningWins{19735};
inline constexpr At<std::uint8_t> ExtraInningLosses{19736};
// The right-hand pair does not follow the left-hand one: four one-byte counts lie between them, so
// the offset of one pair cannot be had by adding 4 to the other.
inline constexpr At<std::int16_t> WinsVsRight{19737};
inline constexpr At<std::int16_t> LossesVsRight{19739};
inline constexpr At<std::uint8_t> StrikeoutSplitMarker{19741};
// Offset 19742 is skipped; the layout table keeps it as a reserved byte.
inline constexpr At<std::uint8_t> CloserMarker{19743};
inline constexpr At<std::uint8_t> SavedMarker{19744};
inline constexpr At<std::uint8_t> ManagerDefaultsMarker{19745};
inline constexpr At<std::uint8_t> TimeZoneMarker{19746};
inline constexpr At<std::uint8_t> TimeZone{19747};
inline constexpr At<std::uint8_t> UniformsMarker{19748};
// The picture names are fixed fields of 30 bytes. This one ends at 19778 and the home name starts
// at 19779, so a longer text has no room to spill into.
inline constexpr TextAt<30> RoadUniformPicture{19749};
inline constexpr TextAt<30> HomeUniformPicture{19779};
inline constexpr At<std::uint8_t> CoachPictureMarker{19809};
inline constexpr TextAt<30> CoachPicture{19810};
inline constexpr At<std::uint8_t> ParkRepairMarker{19840};
inline constexpr At<std::uint8_t> PitchingLineMarker{19841};
inline constexpr At<std::uint8_t> ExtraBytesMarker{19842};
inline constexpr At<std::uint8_t> LineupOptionsMarker{19843};
inline constexpr At<std::uint8_t> MinimumNumberOfPlayers{19844};
inline constexpr At<std::uint8_t> NeverSubFor{19845};
inline constexpr At<std::uint8_t> SubForTiredCatchers{19846};
inline constexpr At<std::uint8_t> StrictLineup{19847};
// Offset 19848, between StrictLineup and this byte, is reserved as well.
inline constexpr At<std::uint8_t> DepthReviewMarker{19849};
inline constexpr At<std::int16_t> RosterDateYear{19850};
inline constexpr At<std::uint8_t> DepthChartMarker{19852};
inline constexpr At<std::uint8_t> ComputerGMMarker{19853};
inline constexpr At<std::uint8_t> ComputerGM{19854};
inline constexpr At<std::uint8_t> UsagePreferenceMarker{19855};
// One byte for the whole record, unlike ExportUsagePreferences, which holds 27 bytes for each
// roster place.
inline constexpr At<std::uint8_t> PlayerUsagePreference{19856};
inline constexpr At<std::uint8_t> Usage100Marker{19857};
// The last named field. The 17 bytes after it, 19859 to 19875, are reserved and complete the
// image.
inline constexpr At<std::uint8_t> PinchRunMarker{19858};

// The unused stretches keep their bytes as read.
inline constexpr std::array kLayout = {
    Reserved(0, 46),  // Reserved1
    Reserved(46, 247),  // ReservedText
    Spec("DHRuleMarker", DHRuleMarker),
    Spec("TeamDHRule", TeamDHRule),
    Spec("ExportPitcherUsageCode", ExportPitcherUsageCode),
    Spec("RosterPreferencesMarker", RosterPreferencesMarker),
    Spec("RosterPreferences", RosterPreferences),
    Spec("NextLineupMarker", NextLineupMarker),
    Spec("RotateNextLineupMarker", RotateNextLineupMarker),
    Spec("RotateNextLineup", RotateNextLineup),
    Spec("EarlySplitsMarker", EarlySplitsMarker),
    Spec("AkaAbbreviationsMarker", AkaAbbreviationsMarker),
    Spec("AkaAbbreviations", AkaAbbreviations),
    Spec("OpeningDayMarker", OpeningDayMarker),
    Spec("BlowoutMarker", BlowoutMarker),
    Spec("PlayoffWins", PlayoffWins),
    Spec("PlayoffLosses", PlayoffLosses),
    Spec("ExportPullStarterAfterRuns", ExportPullStarterAfterRuns),
    Spec("ExportPullRelieverAfter", ExportPullRelieverAfter),
    Reserved(621, 12),  // Reserved2
    Spec("SecondStrategyEra", SecondStrategyEra),
    Spec("StrategyEra", StrategyEra),
    Spec("OffenseSettings", OffenseSettings),
    Reserved(736, 11),  // Reserved3
    Spec("DailyLineupPlayers", DailyLineupPlayers),
    Spec("DailyLineupPositions", DailyLineupPositions),
    Spec("ExportPitchingDepth", ExportPitchingDepth),
    Spec("ExportPositionDepth", ExportPositionDepth),
    Reserved(13167, 800),  // Reserved4
    Spec("ExportPinchHitDepth", ExportPinchHitDepth),
    Spec("ExportTeamNumber", ExportTeamNumber),
    Spec("ExportSavedLineupPositions", ExportSavedLineupPositions),
    Spec("ExportSavedLineupSpots", ExportSavedLineupSpots),
    Spec("ExportActive", ExportActive),
    Spec("RosterDateMonth", RosterDateMonth),
    Spec("RosterDateDay", RosterDateDay),
    Spec("UsageDefaultsMarker", UsageDefaultsMarker),
    Spec("ExportUsagePreferences", ExportUsagePreferences),
    Spec("PaceToExceedRealLifeUsage", PaceToExceedRealLifeUsage),
    Spec("NextLineupVsLeft", NextLineupVsLeft),
    Spec("NextLineupVsRight", NextLineupVsRight),
    Spec("RoadColorMarker", RoadColorMarker),
    Spec("ExportStarterDontPitchPast", ExportStarterDontPitchPast),
    Spec("ReliefChoices", ReliefChoices),
    Spec("ReliefChoicesMarker", ReliefChoicesMarker),
    Spec("ExportDontPitchWhenBehind", ExportDontPitchWhenBehind),
    Spec("ExportDontPitchWhenLeading", ExportDontPitchWhenLeading),
    Spec("TeamColorsMarker", TeamColorsMarker),
    Spec("ThirdColor", ThirdColor),
    Spec("UsagePreferencesMarker", UsagePreferencesMarker),
    Spec("WinsVsLeft", WinsVsLeft),
    Spec("LossesVsLeft", LossesVsLeft),
    Spec("OneRunWins", OneRunWins),
    Spec("OneRunLosses", OneRunLosses),
    Spec("ExtraInningWins", ExtraInningWins),
    Spec("ExtraInningLosses", ExtraInningLosses),
    Spec("WinsVsRight", WinsVsRight),
    Spec("LossesVsRight", LossesVsRight),
    Spec("StrikeoutSplitMarker", StrikeoutSplitMarker),
    Reserved(19742, 1),  // Reserved5
    Spec("CloserMarker", CloserMarker),
    Spec("SavedMarker", SavedMarker),
    Spec("ManagerDefaultsMarker", ManagerDefaultsMarker),
    Spec("TimeZoneMarker", TimeZoneMarker),
    Spec("TimeZone", TimeZone),
    Spec("UniformsMarker", UniformsMarker),
    Spec("RoadUniformPicture", RoadUniformPicture),
    Spec("HomeUniformPicture", HomeUniformPicture),
    Spec("CoachPictureMarker", CoachPictureMarker),
    Spec("CoachPicture", CoachPicture),
    Spec("ParkRepairMarker", ParkRepairMarker),
    Spec("PitchingLineMarker", PitchingLineMarker),
    Spec("ExtraBytesMarker", ExtraBytesMarker),
    Spec("LineupOptionsMarker", LineupOptionsMarker),
    Spec("MinimumNumberOfPlayers", MinimumNumberOfPlayers),
    Spec("NeverSubFor", NeverSubFor),
    Spec("SubForTiredCatchers", SubForTiredCatchers),
    Spec("StrictLineup", StrictLineup),
    Reserved(19848, 1),  // Reserved6
    Spec("DepthReviewMarker", DepthReviewMarker),
    Spec("RosterDateYear", RosterDateYear),
    Spec("DepthChartMarker", DepthChartMarker),
    Spec("ComputerGMMarker", ComputerGMMarker),
    Spec("ComputerGM", ComputerGM),
    Spec("UsagePreferenceMarker", UsagePreferenceMarker),
    Spec("PlayerUsagePreference", PlayerUsagePreference),
    Spec("Usage100Marker", Usage100Marker),
    Spec("PinchRunMarker", PinchRunMarker),
    Reserved(19859, 17),  // ReservedTail
};
// Checks the table against the image size at compile time; its last entry ends at 19859 + 17 =
// 19876. To name a byte inside a reserved stretch, split or shrink that Reserved entry and add the
// Spec in offset order, so that no gap or overlap appears.
static_assert(Contiguous(kLayout, ManagerRecord::kSize));

// Columns of `ExportUsagePreferences`: columns 1 to 18 copy the player-record
// bytes at file offsets 1124 to 1141 in order, columns 19 to 27 the named bytes below.
inline constexpr int kUsagePitchOnlyInBlowouts = 1;          // player offset 1124
// For columns 1 to 18 the column is the player offset - 1123, and the grid keeps each column as a
// run of 100 places: column 2 starts at 16271 + 100 = 16371.
inline constexpr int kUsageDontPitchInBlowouts = 2;          // 1125
inline constexpr int kUsageDontPitchUntil = 3;               // 1126
inline constexpr int kUsageDontPitchPast = 4;                // 1127
// Column 5 has no constant, so these numbers cannot be assigned by counting the names.
inline constexpr int kUsageOneBatterMax = 6;                 // 1129 (column 5 is the byte at 1128)
inline constexpr int kUsageOneInningMax = 7;                 // 1130
inline constexpr int kUsageNeverHitVsLefty = 8;              // 1131
inline constexpr int kUsageNeverHitVsRighty = 9;             // 1132
inline constexpr int kUsageNotLateInningDefence = 10;        // 1133
inline constexpr int kUsageUseAsLateInningDefence = 11;      // 1134
// The last named column of the copied range. Columns 13 to 18, from player offsets 1136 to 1141,
// have no constants here but still take up their place in the grid.
inline constexpr int kUsagePullForLateInningDefence = 12;    // 1135
// From here on the player offset no longer gives the column; UsageColumnOfPlayerOffset never
// returns 19 to 27.
inline constexpr int kUsagePullWhenTired = 19;
inline constexpr int kUsagePullForCloser = 20;
inline constexpr int kUsageDontPitchInRelief = 21;
inline constexpr int kUsageDontPitchAsStarter = 22;
inline constexpr int kUsageUseAsPinchRunner = 23;
// A separate byte from column 12, its opposite, just as columns 25 and 26 are separate. Setting
// one does not clear the other.
inline constexpr int kUsageDontPullForLateInningDefence = 24;
inline constexpr int kUsagePullForPinchRunner = 25;
inline constexpr int kUsageNeverPullForPinchRunner = 26;
inline constexpr int kUsageNeverPullForPinchHitter = 27;

inline constexpr int kFirstUsagePlayerOffset = 1124;
// Inclusive: 1141 - 1124 + 1 = 18 columns.
inline constexpr int kLastUsagePlayerOffset = 1141;
// The column that exports the player-record byte at `playerOffset` (1124 to 1141); 0 for others.
constexpr int UsageColumnOfPlayerOffset(int playerOffset) {
  // Offset 1129 gives 1129 - 1124 + 1 = 6, the column of kUsageOneBatterMax, and 1123 or 1142
  // gives 0. As the grid's columns start at 1, callers must test for 0 before using the result as
  // a subscript.
  return playerOffset >= kFirstUsagePlayerOffset && playerOffset <= kLastUsagePlayerOffset
             ? playerOffset - kFirstUsagePlayerOffset + 1
             : 0;
}

// Time zones of `TimeZone`.
inline constexpr std::uint8_t kEastern = 0;
inline constexpr std::uint8_t kCentral = 1;
inline constexpr std::uint8_t kMountain = 2;
// The values run from east to west. Since Eastern is 0, a zeroed byte reads as Eastern and not as
// unset.
inline constexpr std::uint8_t kPacific = 3;

// The manager window's list choice for a stored strategy era (0 to 5; 3 for others).
constexpr int ShownStrategyEra(std::uint8_t stored) { return stored > 5 ? 3 : stored; }
// The list choice for a stored offence or defence item (0 to 9; 3 for others).
constexpr int ShownStrategySetting(std::uint8_t stored) { return stored > 9 ? 3 : stored; }

}  // namespace manager
}  // namespace halvar::records
