// The program setup record: every program-wide choice (game preferences,
// display, sound and narrator settings, report layouts, encyclopedia names,
// the phrase file name, the media version), one record of "BaseballSetup.dat".
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

// 28711 bytes of fields at the start of a 30000-byte file record; the rest of
// the record is never read or written.
struct GameSetupRecord : Image<28711> {
  static constexpr std::size_t kRecordLength = 30000;
};

namespace game_setup {

inline constexpr const char* kFileName = "BaseballSetup.dat";

inline constexpr std::size_t kLeaderBoardLayouts = 51;    // layouts 0 to 50
inline constexpr std::size_t kLeaderBoardColumns = 61;    // columns 0 to 60
inline constexpr std::size_t kDatabaseViewLayouts = 90;   // layouts 0 to 89
inline constexpr std::size_t kDatabaseViewColumns = 31;   // columns 0 to 30

// Markers hold their fixed value once a one-time default has been applied;
// "[first start: v]" is what the first-start defaults put in the field.
inline constexpr At<std::int16_t> FieldLabelLastName{0};  // 1 = field labels show "Last Name" (`FieldersLabelList`) [first start: 1]
inline constexpr At<std::int16_t> FieldLabelFieldingRange{2};  // 1 = field labels show "Fielding Range" (`FieldersLabelList`) [first start: 1]
inline constexpr At<std::int16_t> FieldLabelFieldingPct{4};  // 1 = field labels show "Fielding Pct" (`FieldersLabelList`) [first start: 0]
inline constexpr At<std::int16_t> FieldLabelThrowingArm{6};  // 1 = field labels show "Throwing Arm" (`FieldersLabelList`) [first start: 1]
inline constexpr At<std::int16_t> PlaySpeed{8};  // play speed (`PLAYSPEEDScroll`) [first start: 2]
inline constexpr At<std::uint8_t> BatterComments{16};  // 1 = "Batter Comments" (`PRESWINGCheck`) [first start: 1]
inline constexpr At<std::uint8_t> NewPitcherComments{17};  // 1 = "New Pitcher Comments" (`PitcherCommentsCheck`) [first start: 1]
inline constexpr At<std::uint8_t> ReportLayoutMarker{7221};  // marker of the report layout defaults: 77 once the standard layouts fill the layout tables
inline constexpr At<std::uint8_t> LeaderBoardTeamChoice{7223};  // leader board window: team list choice (`BBleaderboard`) [first start: 0]
inline constexpr At<std::uint8_t> LeaderBoardReportChoice{7224};  // leader board window: report list choice (`BBleaderboard`)
inline constexpr At<std::uint8_t> LeaderBoardSet{7225};  // leader board set (`BBleaderboard`, web-site builder); the sanity test requires 3 or less [first start: 1]
inline constexpr TextArrayAt<20, 51> LeaderBoardLayoutNames{7226};  // names of the leader board layouts 0 to 50
inline constexpr ArrayAt<std::int16_t, 3111> LeaderBoardLayoutColumns{8246};  // leader board layout columns: layout i (0 to 50), column j (0 to 60) at this offset + (j x 51 + i) x 2; statistic codes
inline constexpr At<std::int16_t> LeaderBoardBattingChoice{14519};  // leader board batting list choice (`BBleaderboard`, web-site builder) [first start: 4]
inline constexpr At<std::int16_t> LeaderBoardPitchingChoice{14521};  // leader board pitching list choice (`BBleaderboard`, web-site builder) [first start: 4]
inline constexpr At<std::int16_t> LeaderBoardSubListChoice{14523};  // leader board sub-list choice (`BBleaderboard`) [first start: 2]
inline constexpr At<std::uint8_t> BaseRunnerSituation{14576};  // 1 = "Base Runner Situation" (`BaseCheck`) [first start: 1]
inline constexpr At<std::uint8_t> InningRecap{14577};  // 1 = "Inning Recap" (check box of the game preferences window) [first start: 1]
inline constexpr At<std::uint8_t> LineupDisplayType{14578};  // lineup display type (`LineupDisplayType`) [first start: 0]
inline constexpr TextAt<50> GameExportFileName{14580};  // a file name kept by the game export of the league game exchange
inline constexpr ArrayAt<std::int32_t, 6> PanelPositions{14630};  // game screen panel positions; "Default Screen Locations" sets element 0 to half the free width beside the score grid, element 1 to 5, elements 4 and 5 to 2; elements 2 and 3 are not used
// The game screen's five "Zoom Options" (`SpectatorPauseOptions`), 0/1 each, and the marker of
// their one-time default; kept in bytes the layout leaves unused, as the program setup holds them.
inline constexpr ArrayAt<std::uint8_t, 5, 1> PauseSettings{14654};
inline constexpr At<std::uint8_t> PauseSettingsMarker{14659};  // 99 once option 5 has its default
inline constexpr std::uint8_t kPauseSettingsDone = 99;
inline constexpr At<std::uint8_t> PreferencesSetting14671{14671};  // game preferences window setting [first start: 1]
inline constexpr At<std::int16_t> BaseCoachTop{14673};   // the base coach window's top edge, twips [first start: 300]
inline constexpr At<std::int16_t> BaseCoachLeft{14675};  // its left edge, twips [first start: 300]
inline constexpr At<std::uint8_t> ShowPitchSpeed{14679};  // 1 = "Pitch Speed" shown (`GameDisplayOptionList`) [first start: 1]
inline constexpr ArrayAt<std::uint8_t, 101> DatabaseViewFlagsA{14680};  // player database view layout flags, entries 0 to 100 (`BBVIEWDATABASE`)
inline constexpr ArrayAt<std::uint8_t, 101> DatabaseViewFlagsB{14781};  // player database view layout flags, entries 0 to 100 (`BBVIEWDATABASE`)
inline constexpr At<std::uint8_t> ComputerGameSpeed{14882};  // computer game speed (`ComputerList`: "Instant Speed", "Regular Speed") [first start: 0]
inline constexpr ArrayAt<std::int16_t, 2> BullpenPosition{14883};  // bullpen picture position; "Default Screen Locations" sets 5 and the free width
inline constexpr At<std::uint8_t> ShowChalkboard{14887};  // `ShowChalkboard`: 1 = "Display Video Chalkboard" (`ChalkBoardCheck`) [first start: 1]
inline constexpr At<std::uint8_t> VideoSpeed{14888};  // video speed, 0 fast to 200 slow (`ChalkBoardScroll`) [first start: 80]
inline constexpr At<std::uint8_t> FielderFontBold{14889};  // 1 = fielder label "Font Bold" (`FielderFontBoldCheck`); 2 or more is repaired to 1
inline constexpr At<std::uint8_t> ComputerBaseCoach{14890};  // 1 = "Computer Base Coach" (`ComputerBaseCoachCheck`) [first start: 0]
inline constexpr At<std::int32_t> ScoreboardForeColor{14891};  // scoreboard text colour (RGB; "Foreground", sample `ScoreboardLabel`) [first start: 16777215 (white)]
inline constexpr At<std::int32_t> ScoreboardBackColor{14895};  // scoreboard background (RGB; "Background", sample `ScoreboardLabel`) [first start: 0 (black)]
inline constexpr At<std::int32_t> PlayByPlayForeColor{14899};  // play-by-play text colour (RGB; "Foreground Color", sample `PBPLabel`) [first start: 0]
inline constexpr At<std::int32_t> PlayByPlayBackColor{14903};  // play-by-play background (RGB; "Background Color", sample `PBPLabel`) [first start: 16777215]
inline constexpr At<std::uint8_t> PlayByPlayFontSize{14907};  // play-by-play font size choice (`FontSizeList`) [first start: 3]
inline constexpr At<std::uint8_t> RosterDisplayChoice{14908};  // roster display choice (`BBROSTER` display check)
inline constexpr ArrayAt<std::int32_t, 4> ReportColors{14909};  // report colours (RGB; `BBSTATREPORT`) [first start: 0, 16777215, 16777215, 0]
inline constexpr At<std::uint8_t> FirstStartSetting14933{14933};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> BoxBattingAverage{14934};  // 1 = box score "Batting Average" (`BattingAverageCheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxFieldingStats{14935};  // 1 = box score "Fielding Stats" (`FieldingStatsCheck`) [first start: 0]
inline constexpr At<std::uint8_t> BoxStrikeoutsAndWalks{14936};  // 1 = box score "K And BB Stats" (`KandWalkCheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxSetting14937{14937};  // box score setting stored beside "K And BB Stats" [first start: 1]
inline constexpr At<std::uint8_t> BoxEra{14938};  // 1 = box score "ERA" (`ERACheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxHomeRunsAllowed{14939};  // 1 = box score "Home Runs Allowed" (`HRCheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxSubDescriptions{14940};  // 1 = box score "Sub Descriptions" (`SubCheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxHomeRunHitOff{14941};  // 1 = box score "HR Hit Off" (`HRoffCheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxStealsOff{14942};  // 1 = box score "SB and CS Off" (`SBCheck`)
inline constexpr At<std::uint8_t> BoxBatterLobSummary{14943};  // 1 = box score "Batter LOB Summary" (`LobCheck`) [first start: 0]
inline constexpr At<std::uint8_t> BoxBatterRbiTotals{14944};  // 1 = box score "Batter RBI Totals" (`BatterRBICheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxOutfieldAssists{14945};  // 1 = box score "Outfield Assists" (`OutfieldAssistCheck`)
inline constexpr At<std::uint8_t> PlayerLabelFontSize{14947};  // player label font size (`FontList`: "Average", "Very Small", "Small", "Large", "Very Large") [first start: 0]
inline constexpr At<std::uint8_t> NoComputerSubs{14948};  // 1 = "No Computer Subs (Human Subs Only)" (`AllHumanSubsCheck`) [first start: 0]
inline constexpr At<std::uint8_t> HomeRunDistanceInPlayByPlay{14949};  // 1 = home run distance in the play-by-play (`HRdistancePBPCheck` "HR Distance") [first start: 1]
inline constexpr At<std::uint8_t> BoxExtraBaseHits{14950};  // 1 = box score "2B, 3B And HR Stats" (`DTHRCheck`) [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting14951{14951};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> MainWindowChoice14952{14952};  // main window choice 0 to 2 (`BBMAIN`); above 2 is repaired to 0
inline constexpr At<std::uint8_t> ComputerBaseStealing{14953};  // 1 = "Computer Base Stealing" (`ComputerBaseStealingCheck`) [first start: 0]
inline constexpr At<std::uint8_t> NotifyComputerLineupChanges{14955};  // 1 = "Message Box Notification Of Computer Lineup Changes." (`MessageBoxCheck`)
inline constexpr At<std::uint8_t> PauseEachInningSpectator{14957};  // 1 = "Pause Each Inning In Spectator Mode" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> ResultBias{14959};  // result bias (`BiasOption`: "None", "Home Team", "Human Team Vs Comp") [first start: 0]
inline constexpr At<std::uint8_t> PlayerCardPrinterOption{14960};  // player card printer option (`BBPrintPlayerCards`)
inline constexpr At<std::int16_t> LeaderBoardSetting14961{14961};  // leader board setting (`BBleaderboard`) [first start: 2]
inline constexpr TextArrayAt<30, 50> SoundEffectFileNames{14963};  // sound effect file names (`BBSoundEffects`)
inline constexpr At<std::uint8_t> ScoreboardType{16463};  // scoreboard type (`ScoreboardList`) [first start: 2]
inline constexpr At<std::uint8_t> PreferencesSetting16464{16464};  // game preferences window setting [first start: 0]
inline constexpr At<std::uint8_t> WarnPitchingChange{16467};  // 1 = "Warn Before Computer:" "Pitching Change" (`PitchingChangeCheck`) [first start: 0]
inline constexpr At<std::uint8_t> WarnPinchHitter{16468};  // 1 = warn before a computer "Pinch Hitter" (`PinchHitterCheck`) [first start: 0]
inline constexpr At<std::uint8_t> WarnPinchRunner{16469};  // 1 = warn before a computer "Pinch Runner" (`PinchRunnerCheck`) [first start: 0]
inline constexpr At<std::uint8_t> WarnDefensiveSub{16470};  // 1 = warn before a computer "Defensive Sub" (`DefensiveSubCheck`) [first start: 0]
inline constexpr At<std::uint8_t> TeamColors{16471};  // 1 = "Team Colors" (`TeamColorCheck`) [first start: 1]
inline constexpr At<std::uint8_t> ShortPlayByPlay{16472};  // 1 = "Short Play-By-Play (No Video)" (`ShortPLCheck`) [first start: 0]
inline constexpr At<std::uint8_t> EncyclopediaChoice{16473};  // encyclopedia choice (`BBENCYCLOPEDIA`, player window) [first start: 1]
inline constexpr TextArrayAt<15, 10, 1> EncyclopediaNames{16474};  // encyclopedia names 1 to 10 [first start: "Encyclopedia" followed by the number with its leading blank]
inline constexpr At<std::uint8_t> FirstStartSetting16624{16624};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> PhotoBorderStyle{16625};  // player photo border style (`PlayerBorderStyleList`: "Rectangle", "Rounded Rectangle", "Oval"); the sanity test requires less than 10 [first start: 0]
inline constexpr At<std::uint8_t> DiamondDisplay{16626};  // diamond display (`DiamondList`) [first start: 1]
inline constexpr At<std::uint8_t> FieldOrientation{16627};  // field orientation (`OrientationList`) [first start: 0]
inline constexpr At<std::uint8_t> PauseBasesEmpty{16628};  // pause choice with bases empty (`BasesEmptyList`) [first start: 0]
inline constexpr At<std::uint8_t> PauseRunnersOn{16629};  // pause choice with runners on (`RunnersOnList`) [first start: 0]
inline constexpr At<std::uint8_t> PauseScoreWithin{16630};  // pause choice by score (`ScoreWithin`: "Any Score", ...) [first start: 0]
inline constexpr At<std::uint8_t> ReportStyle{16631};  // `ReportStyle`: report display style (`ReportStyleList`: 0 "Traditional", 1 "Document", 2 "Html") [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16632{16632};  // set at first start only [first start: 1]
inline constexpr At<std::uint8_t> FullScreenLineupDisplay{16633};  // full-screen lineup display (`FullScreenLineupDisplayList`, `BoxReportStyleList`) [first start: 1]
inline constexpr ArrayAt<std::int32_t, 2> NonNegativeLongs{16634};  // kept at 0 or above: a negative value is repaired to 0
inline constexpr At<std::uint8_t> FirstStartSetting16642{16642};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16643{16643};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> MouseOverPlayerDisplay{16644};  // 1 = "Mouse-Over Player Display" (`GameDisplayOptionList`) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16645{16645};  // set at first start only [first start: 0]
inline constexpr ArrayAt<std::uint8_t, 10> EncyclopediaWindowSettings{16647};  // encyclopedia window settings (`BBENCYCLOPEDIA`)
inline constexpr At<std::uint8_t> BatterStatisticsDisplay{16657};  // batter statistics display (`BatterStatisticsDisplayList`) [first start: 3]
inline constexpr At<std::uint8_t> PitcherStatisticsDisplay{16658};  // pitcher statistics display (`PitcherStatisticsDisplayList`) [first start: 3]
inline constexpr At<std::uint8_t> GameDisplaySetting16659{16659};  // game display setting (`BBGAMEDISPLAY`, base coach) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16660{16660};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> HideStatsDuringVideo{16661};  // 1 = "Hide Stats During Video (full screen)" (`HideStatsCheck`) [first start: 1]
inline constexpr At<std::uint8_t> LineupFontSize{16662};  // lineup font size (`LineupFontSize`) [first start: 10]
inline constexpr At<std::uint8_t> FirstStartSetting16663{16663};  // set at first start only [first start: 0]
inline constexpr At<std::int16_t> ScoreboardLobDisplay{16665};  // 1 = "Scoreboard LOB Display" (`ScoreboardLOBCheck`) [first start: 1]
inline constexpr At<std::int16_t> PhotoFielders{16667};  // 1 = photos of "Fielders" (`PlayerPhotoList`) [first start: 1]
inline constexpr At<std::int16_t> PhotoBatter{16669};  // 1 = photo of the "Batter" (`PlayerPhotoList`) [first start: 1]
inline constexpr At<std::int16_t> PhotoBaseRunners{16671};  // 1 = photos of "Base Runners" (`PlayerPhotoList`) [first start: 1]
inline constexpr At<std::int16_t> PhotoPitcher{16673};  // 1 = photo of the "Pitcher" (`PlayerPhotoList`) [first start: 1]
inline constexpr At<std::int16_t> GameDisplaySetting16675{16675};  // game display setting (`BBGAMEDISPLAY`) [first start: 1]
inline constexpr At<std::int16_t> FirstStartSetting16677{16677};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> QuickPinchRunnerSetting{16679};  // quick pinch runner window setting (`BBQuickPinchRunner`) [first start: 0]
inline constexpr At<std::uint8_t> QuickPinchHitterSetting{16680};  // quick pinch hitter window setting (`BBQuickPinchHitter`, second screen) [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16681{16681};  // set at first start only [first start: 0]
inline constexpr At<std::int16_t> DualMonitorDisplay{16682};  // 1 = "Dual Monitor Display" (`GameDisplayOptionList`) [first start: 0]
inline constexpr At<std::uint8_t> PlayerLabelsWithPhoto{16684};  // 1 = "Player Labels With Photo" (`PlayerPhotoList`) [first start: 1]
inline constexpr At<std::uint8_t> PlayerPhotoSize{16685};  // player photo size (`PlayerPhotoSizeList`); the sanity test requires 9 or less [first start: 1]
inline constexpr At<std::uint8_t> MainBatterPhoto{16686};  // 1 = "Main Batter Photo" (`GameDisplayOptionList`) [first start: 1]
inline constexpr At<std::uint8_t> MainPitcherPhoto{16687};  // 1 = "Main Pitcher Photo" (`GameDisplayOptionList`) [first start: 1]
inline constexpr At<std::uint8_t> PreferencesSetting16688{16688};  // game preferences setting stored beside the team records choice
inline constexpr At<std::uint8_t> SecondScreenSetting{16689};  // second-screen setting (`BBDualMonitor`)
inline constexpr At<std::uint8_t> DisplayTeamRecords{16690};  // 1 = "Display Team Records" on the scoreboard (`ScoreboardTeamrRecordsCheck`) [first start: 1]
inline constexpr At<std::int16_t> GameSetupSetting16691{16691};  // game setup setting [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16693{16693};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> EndOfGameStuffReport{16694};  // 1 = "End Of Game EPC And Pitcher 'Stuff' Report" (`EndGameEpcStuffReportCheck`) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16695{16695};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> BoxBallStrikeCount{16696};  // 1 = box score "Ball/Strike Count" (`BallStrikeCountCheck`) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16697{16697};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16698{16698};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> BuntRatingLocation{16716};  // bunt rating location (`BuntLocationList`: "None", "Next To Batter", "Below Batter") [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16717{16717};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16718{16718};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> HomeRunsInBoxScore{16719};  // 1 = home runs in the "Box Score" (`HRBoxScoreCheck`) [first start: 1]
inline constexpr At<std::uint8_t> HomeRunsInScoreSheet{16720};  // 1 = home runs in the "Score Sheet" (`HRScoresheetCheck`) [first start: 0]
inline constexpr At<std::uint8_t> HomeRunsInPlayByPlayReport{16721};  // 1 = home runs in the "Play-By-Play Report" (`HRPbpCheck`) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16722{16722};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> BoxScoresheet{16723};  // `BoxScoresheet`: 1 = box score output includes the "Score Sheet" (`BoxScoresheetCheck`) [first start: 1]
inline constexpr At<std::uint8_t> BoxPlayByPlay{16724};  // `BoxPlayByPlay`: 1 = box score output includes the "Play-By-Play" (`BoxPlayByPlayCheck`) [first start: 1]
inline constexpr At<std::uint8_t> MouseOverBoxscore{16725};  // 1 = "Mouse-Over Boxscore" (`GameDisplayOptionList`) [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16726{16726};  // set at first start only [first start: 0]
inline constexpr TextAt<50> PhraseFileName{16727};  // `PhraseFileName`: the play-by-play phrase file name (`PbpFileList`) [first start: "BasePbp.BBp" (through the marker at 16777)]
inline constexpr At<std::uint8_t> PhraseFileMarker{16777};  // marker: 99 once the phrase file name has its default [first start: 0]
inline constexpr At<std::uint8_t> WarnBeforeMyPitcherBats{16778};  // 1 = "Warn Me Before My Pitcher Bats" (`WarnMeBeforeMyPitcherBatsCheck`) [first start: 0]
inline constexpr At<std::uint8_t> LeaderTabChoice{16779};  // the scheduled-games window's leader tab last shown (`BBAUTOPLAY`)
inline constexpr At<std::int16_t> OpeningFontSize{16780};  // opening page font size (`OpeningFontList`); the sanity test requires 32 or less
// The scheduled-games window's "Play Human Games Last" (`PlayHumanGamesLastCheck`),
// kept cleared: 1 when the box is cleared, so the 0 older setups hold ticks it.
inline constexpr At<std::uint8_t> HumanGamesNotLast{16782};
inline constexpr At<std::int16_t> SoundSetting16785{16785};  // sound setting [first start: 0]
inline constexpr At<std::int16_t> Volume0{16787};  // volume (`VolumeScroll` element 0) [first start: 100]
inline constexpr At<std::int16_t> Volume2{16789};  // volume (`VolumeScroll` element 2) [first start: 100]
inline constexpr At<std::int16_t> Volume1{16791};  // volume (`VolumeScroll` element 1) [first start: 100]
inline constexpr At<std::int16_t> HomeRunFireworks{16793};  // 1 = "Home Run Fireworks" (`HomeRunFireworksCheck`) [first start: 0]
inline constexpr At<std::int16_t> Volume3{16795};  // volume (`VolumeScroll` element 3) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16797{16797};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> StandingsMagicChoice{16798};  // standings magic-number choice (`StandingsMagicList`); 5 or more is repaired to 4 [first start: 3]
inline constexpr At<std::int16_t> WalkUpMusicChoice{16799};  // walk-up music choice (`PlateMusicList`) [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16801{16801};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> GameSetupSetting16802{16802};  // game setup setting [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16803{16803};  // set at first start only [first start: 0]
inline constexpr ArrayAt<std::int32_t, 4> GridColors{16804};  // grid colours (RGB; `ColorCommand`; elements 2 and 3 read by the leader board and the player database view) [first start: 16777215, 0, 16777215, 16384 (then the marker at 16828 sets them again)]
inline constexpr At<std::uint8_t> ColorMarker{16828};  // marker: 99 once the colours at 16804 and 16834 have their defaults [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16829{16829};  // set at first start only [first start: 99]
inline constexpr At<std::uint8_t> GameLogSortOrder{16830};  // `GameLogSortOrder`: game log sort order (`GameLogSortOrder` list) [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16831{16831};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> SoundEffectsOn{16832};  // `SoundEffectsOn`: 1 = "Sound Effects" (`SoundEffectsMasterControlCheck`) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16833{16833};  // set at first start only [first start: 0]
inline constexpr At<std::int32_t> MainWindowColor{16834};  // main window colour (RGB; `ColorCommand`) [first start: 192, then 128 through the marker at 16828]
inline constexpr At<std::uint8_t> FirstStartSetting16838{16838};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> StartingPitcherGameScore{16839};  // 1 = "Starting Pitcher Game Score" (`PitcherGameScoreCheck`) [first start: 1]
inline constexpr At<std::uint8_t> MediaVersion{16840};  // `MediaVersion`: the edition year minus 2015 once the media packages are installed
inline constexpr At<std::uint8_t> PreferencesSetting16843{16843};  // game preferences setting stored beside the compatibility mode [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16844{16844};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> CompatibilityMode{16845};  // `CompatibilityMode`: 1 = "Sound\Video Compatibility Mode" (`WindowsXpModeCheck`)
inline constexpr At<std::uint8_t> CompatibilityModeMarker{16846};  // marker: 22 once the main window has set the compatibility mode from the Windows version
inline constexpr At<std::uint8_t> FirstStartSetting16847{16847};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16848{16848};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16849{16849};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> FenceDistanceMarkers{16850};  // 1 = "Fence Distance Markers" (`GameDisplayOptionList`) [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16851{16851};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> ShowPitchCount{16852};  // 1 = "Pitch Count" (`GameDisplayOptionList`) [first start: 1]
inline constexpr At<std::uint8_t> FirstStartSetting16853{16853};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> DraftSetting16854{16854};  // draft window setting (`BBDRAFT`) [first start: 1]
inline constexpr At<std::uint8_t> DraftSetting16855{16855};  // draft window setting (`BBDRAFT`) [first start: 0]
inline constexpr At<std::uint8_t> DraftSetting16856{16856};  // draft window setting (`BBDRAFT`) [first start: 1]
// The draft window's "Original Team", "Salary" and "Age" column boxes, 0 or 1.
inline constexpr At<std::uint8_t> DraftOriginalTeamFilter = DraftSetting16854;
inline constexpr At<std::uint8_t> DraftSalaryFilter = DraftSetting16855;
inline constexpr At<std::uint8_t> DraftAgeFilter = DraftSetting16856;
inline constexpr At<std::uint8_t> FirstStartSetting16857{16857};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> QuickFielderSetting{16858};  // quick fielder window setting (`BBQUICKFIELDER`) [first start: 0]
inline constexpr At<std::uint8_t> FirstStartSetting16859{16859};  // set at first start only [first start: 0]
inline constexpr At<std::uint8_t> ReportFontSize{16860};  // report font size (`BBSTATREPORT`) [first start: 12]
inline constexpr At<std::uint8_t> SetupMarker{16861};  // `SetupMarker`: 77 once the first-start defaults are in [first start: 77]
inline constexpr At<std::uint8_t> PlayCallBoxSize{16862};  // play-call box size (`PlayCallBoxSizeList`)
inline constexpr At<std::uint8_t> LeaderBoardTab{16863};  // leader board tab (`BBleaderboard`); 6 or more is repaired to 0
inline constexpr At<std::uint8_t> RosterWindowTab{16864};  // roster window tab (`BBROSTER`); 13 or more is repaired to 0
inline constexpr At<std::uint8_t> RemoveBatsThrowsMarks{16865};  // 1 = the CSV export drops the "*" and "#" of bats and throws (`RemoveLeftRightCheck`)
inline constexpr At<std::uint8_t> LeagueFolderCopyLock{16866};  // read only: when not 11, the league folder copy below is refreshed at every load
inline constexpr TextAt<150> LeagueFolderCopy{16867};  // `LeagueFolderCopy`: `LeagueFolder` as it was at the last load
inline constexpr At<std::uint8_t> ReportPrintFontSize{17017};  // printer font size (`BBSTATREPORT`), 6 to 20; another value takes the report font size
inline constexpr At<std::uint8_t> ReportWindowSetting17018{17018};  // report window setting (`BBSTATREPORT`, game end)
inline constexpr At<std::uint8_t> ReportWindowSetting17019{17019};  // report window setting (`BBSTATREPORT`); set to 1 by the marker at 17087
inline constexpr At<std::int16_t> NarratorMarker{17020};  // marker: 123 once the narrator defaults are in (also cleared when the narrator speed is outside 0 to 20)
inline constexpr At<std::int16_t> BatterAnnouncements{17022};  // batter announcements (`BatterAnnouncementList`: "None", "First AB", "Always")
inline constexpr At<std::int16_t> PitcherAnnouncements{17024};  // 1 = "Pitcher Announcements" (`NarratorPitcherCheck`)
inline constexpr At<std::int16_t> NarratorFullPlayByPlay{17026};  // 1 = narrator "Full Play-By-Play" (`NarratorFullPbPCheck`)
inline constexpr At<std::int16_t> NarratorPlaySynopsis{17028};  // 1 = narrator "Play Synopsis" (`NarratorPlaySynopsisCheck`)
inline constexpr At<std::int16_t> NarratorInningRecap{17030};  // 1 = narrator "Inning Recap" (narrator check box of the game preferences window); when 1, the inning recap at 14577 is forced to 1
inline constexpr At<std::int16_t> NarratorPregame{17032};  // 1 = narrator "Pre-Game" (`NarratorPregameCheck`)
inline constexpr At<std::int16_t> NarratorPostgame{17034};  // 1 = narrator "Post-Game" (`NarratorPostgameCheck`)
inline constexpr At<std::int16_t> NarratorSpeed{17036};  // narrator speed (`NarratorScroll`), 0 fast to 20 slow
inline constexpr At<std::uint8_t> BoxDefaultsMarker{17038};  // marker: 111 once the box score and computer-manager defaults below are in
inline constexpr At<std::uint8_t> PrintMainBox{17039};  // 1 = a printed box score holds the "Main Box" (`BoxPrintCheck` 0)
inline constexpr At<std::uint8_t> PrintScoreSheet{17040};  // 1 = a printed box score holds the "Score Sheet" (`BoxPrintCheck` 1)
inline constexpr At<std::uint8_t> PrintPlayByPlay{17041};  // 1 = a printed box score holds the "Play-By-Play" (`BoxPrintCheck` 2)
inline constexpr At<std::uint8_t> ComputerManagesBothOffenses{17042};  // 1 = "Computer Manage Strategy And Lineups - Both Offenses" (`BothOffensesCheck`)
inline constexpr At<std::uint8_t> ComputerManagesBothDefenses{17043};  // 1 = "Computer Manage Strategy And Lineups - Both Defenses" (`BothDefensesCheck`)
inline constexpr At<std::uint8_t> ComputerManagerMarker{17044};  // marker: 111 once the two computer-manager choices above are 0
inline constexpr At<std::int16_t> NarratorVoice{17045};  // narrator voice (`VoiceList` index)
inline constexpr At<std::uint8_t> NarratorVoiceMarker{17047};  // marker: 111 once the voice is 0
inline constexpr At<std::uint8_t> BoxIntentionalWalksOff{17048};  // 1 = box score "IBB Off" (`IbbOffCheck`) [first start: 1]
inline constexpr At<std::uint8_t> PinchRunnerAnnouncements{17049};  // 1 = "Pinch Runner Announcements" (`NarratorPinchRunnerCheck`)
inline constexpr At<std::uint8_t> BoxStyleMarker{17050};  // marker: 11 once the box style has its default
inline constexpr At<std::uint8_t> BoxStyle{17051};  // box style (`BoxStyleList`: "Simple Text", "Complete Tabbed Box")
inline constexpr At<std::uint8_t> RosterColumnReset{17074};  // when not 0, the roster column choices at 17628 and 17644 are reset at every load [first start: 0]
inline constexpr At<std::uint8_t> BoxSearchSetting{17075};  // box score search setting (`BBBOXSEARCH`)
inline constexpr At<std::uint8_t> StatisticSetChoice{17077};  // the roster grid's statistics: 1 "Real Stats", 2 "Replay Stats"
inline constexpr At<std::uint8_t> GreatPlaysMarker{17078};  // marker: 11 once "Great Plays" has its default
inline constexpr At<std::uint8_t> BoxGreatPlays{17079};  // 1 = box score "Great Plays" (`GreatPlaysCheck`)
inline constexpr At<std::uint8_t> DoubleSwitchBoxSetting{17080};  // double-switch box setting
inline constexpr At<std::int16_t> UseNarrator{17081};  // `UseNarrator`: 1 = "Use Narrator" (`NarratorMasterCheck`)
inline constexpr At<std::int16_t> ManagerPhotoMarker{17083};  // marker: 11 once the manager photo has its default
inline constexpr At<std::int16_t> ShowManagerPhoto{17085};  // 1 = "Manager Photo" (`GameDisplayOptionList`)
inline constexpr At<std::int16_t> ReportWindowMarker{17087};  // marker: 99 once the report setting at 17019 is 1
inline constexpr At<std::int16_t> GenericPhotoMarker{17089};  // marker: 99 once the generic photo choice is 1
inline constexpr At<std::int16_t> GenericPhotoIfMissing{17091};  // 1 = "Generic Photo If Photo Not Available" (`PlayerPhotoList`)
inline constexpr At<std::uint8_t> MainWindowMarker17093{17093};  // marker: 111
inline constexpr At<std::uint8_t> SnapshotPageChoice{17094};  // the opening page's snapshot list entry last chosen (0 "Snapshot", 1 "Leaders", ...; `LeaderPictureList`) [first start: 1]
inline constexpr At<std::uint8_t> NarratorVolume{17095};  // narrator volume (`VolumeScroll` element 5)
inline constexpr At<std::uint8_t> GameScreenSetting17096{17096};  // game screen setting
inline constexpr ArrayAt<std::uint8_t, 3> GameScreenSettings17097{17097};  // game screen settings, entries 0 to 2
inline constexpr At<std::uint8_t> GameScreenSetting17100{17100};  // game screen setting
inline constexpr At<std::uint8_t> GameDisplaySetting17101{17101};  // game display setting
inline constexpr At<std::uint8_t> BoxBatterLob{17102};  // 1 = box score "Batter LOB" (`BatterLobCheck`); 2 or more is repaired to 0 [first start: 1]
inline constexpr At<std::uint8_t> LeaderLeagueChoice{17104};  // the leagues whose leaders the opening page shows: 0 both, 1 the first, 2 the second (`OpeningLeagueList`); 3 or more is repaired to 0
inline constexpr At<std::uint8_t> ScoreboardNameMarker{17105};  // marker: 111 once the scoreboard names have their defaults
inline constexpr ArrayAt<std::uint8_t, 2, 1> ScoreboardNameChoices{17106};  // scoreboard name choices 1 and 2 (`ScoreBoardNameList`)
inline constexpr At<std::int16_t> PlayIconMarker{17108};  // marker: 111 once the play icons below are on
inline constexpr At<std::int16_t> GreatPoorPlayIcon{17110};  // 1 = "Great\Poor Play Icon" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> MainWindowMarker17112{17112};  // marker: 99
inline constexpr At<std::uint8_t> NewsPanelChoice{17113};  // what the opening page's games grid lists: 0 recent games, 1 headlines, 2 upcoming (`StandingsPictureList`) [first start: 0]
inline constexpr At<std::uint8_t> ClientTextMarker{17114};  // marker: 99 once the text below is blank
inline constexpr TextAt<20> HeadToHeadClientText{17115};  // head-to-head client text (`BBINTERNETclient`)
inline constexpr At<std::uint8_t> GameDisplaySetting17135{17135};  // game display setting
inline constexpr At<std::uint8_t> GameDisplaySetting17136{17136};  // game display setting
inline constexpr At<std::uint8_t> DivisionLeadersMarker{17137};  // marker: 11
inline constexpr At<std::uint8_t> HighlightDivisionLeaders{17138};  // 1 = "Highlight Division Leaders" (`HighlightOpeningFirstPlaceTeamsCheck`)
inline constexpr At<std::int16_t> InjuryIcon{17139};  // 1 = "Injury Icon" (`GameDisplayOptionList`)
inline constexpr At<std::int16_t> EjectionIcon{17141};  // 1 = "Ejection Icon" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> LeagueLeadersMarker{17143};  // marker: 222
inline constexpr At<std::uint8_t> HighlightLeagueLeaders{17144};  // 1 = "Highlight League Leaders" (`HighlightLeagueLeadersCheck`)
inline constexpr At<std::uint8_t> PinchHitterAnnouncements{17145};  // 1 = "Pinch Hitter Announcements" (`NarratorPinchHitterCheck`); 2 or more is repaired to 0
inline constexpr At<std::uint8_t> PlayerWindowMarker{17146};  // marker: 111
inline constexpr At<std::uint8_t> PlayerRosterSetting17147{17147};  // player and roster window setting
inline constexpr At<std::uint8_t> PlayerWindowSetting17149{17149};  // player window setting (`BBPLAYER`)
inline constexpr At<std::uint8_t> WalkUpFileMarker{17150};  // marker: 99 once the obsolete walk-up sound file is deleted
inline constexpr At<std::uint8_t> UniformPhotoMarker{17151};  // marker: 99
inline constexpr At<std::int16_t> UniformInsteadOfPhoto{17152};  // 1 = "Uniform Instead Of Photo" (`PlayerPhotoList`)
inline constexpr At<std::uint8_t> FullScreenSizeMarker{17154};  // marker: 11
inline constexpr At<std::uint8_t> FullScreenPlayByPlaySize{17155};  // full-screen play-by-play size (`FullScreenPlayByPlaySizeList`)
inline constexpr At<std::uint8_t> UniformNumberLabelMarker{17156};  // marker: 99
inline constexpr At<std::int16_t> FieldLabelUniformNumber{17157};  // 1 = field labels show "Uniform Number" (`FieldersLabelList`)
inline constexpr At<std::uint8_t> GameDisplaySetting17159{17159};  // game display setting
inline constexpr At<std::uint8_t> TeamUniformPhotoMarker{17160};  // marker: 99 once the team uniform photo is on
inline constexpr At<std::int16_t> TeamUniformPhoto{17161};  // 1 = "Team Uniform Photo" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> ReportSettingMarker17163{17163};  // marker: 99
inline constexpr At<std::uint8_t> ReportSetting17164{17164};  // report setting (`BBSTATREPORT`)
inline constexpr At<std::uint8_t> ReportSettingMarker17165{17165};  // marker: 99
inline constexpr At<std::uint8_t> PrintGameRecap{17166};  // 1 = a printed box score is followed by the "Recap" (`BoxPrintCheck` 3)
inline constexpr At<std::uint8_t> EraExtensionMarker{17167};  // marker: 99 once the era table has been extended
inline constexpr At<std::uint8_t> RosterDisplayMarker{17168};  // marker: 99
inline constexpr At<std::uint8_t> RosterDisplaySetting17169{17169};  // roster display setting (`BBROSTER`)
inline constexpr At<std::uint8_t> EncyclopediaTeamMarker{17170};  // marker: 99
inline constexpr At<std::uint8_t> EncyclopediaTeamSetting17171{17171};  // encyclopedia team window setting (`BBEncyclopediaTeam`)
inline constexpr At<std::uint8_t> EncyclopediaTeamSetting17172{17172};  // encyclopedia team window setting (`BBEncyclopediaTeam`)
inline constexpr At<std::uint8_t> GameScreenMarker17173{17173};  // marker: 99
inline constexpr At<std::uint8_t> AutoShowBoxAfterGame{17174};  // 1 = "Automatically Display Box After Game" (`AutomaticallyDisplayBoxAfterGameDoneCheck`)
inline constexpr At<std::uint8_t> BoxColorSchemeMarker{17175};  // marker: 99
inline constexpr At<std::uint8_t> BoxColorScheme{17176};  // box colour scheme (`BoxColorSchemeList`: "Team Colors", "Black/White", "Navy/White")
inline constexpr At<std::uint8_t> TeamReportSetting17177{17177};  // team report setting (`BBTEAMREPORTS`)
inline constexpr At<std::uint8_t> TeamReportMarker{17178};  // marker: 22 once the team report choices below have their defaults (cleared when an entry at 17182 or 17193 is 21 or more)
inline constexpr At<std::uint8_t> TeamReportSetting17179{17179};  // team report setting (`BBTEAMREPORTS`)
inline constexpr At<std::uint8_t> TeamReportSetting17180{17180};  // team report setting (`BBTEAMREPORTS`)
inline constexpr At<std::uint8_t> TeamReportSetting17181{17181};  // team report setting
inline constexpr ArrayAt<std::uint8_t, 11> TeamReportChoicesA{17182};  // team report choices 0 to 10 (`BBTEAMREPORTS`), each below 21
inline constexpr ArrayAt<std::uint8_t, 11> TeamReportChoicesB{17193};  // team report choices 0 to 10 (`BBTEAMREPORTS`), each below 21
inline constexpr ArrayAt<std::uint8_t, 11> TeamReportFlags{17204};  // team report flags 0 to 10 (`BBTEAMREPORTS`)
inline constexpr At<std::uint8_t> StatColumnsMarker{17215};  // marker: 33 once the statistic columns below have their defaults
inline constexpr TextArrayAt<4, 16> BatterStatColumns{17216};  // batter statistic columns 0 to 15 of the game screen (`BBBatterPitcherDisplay`)
inline constexpr TextArrayAt<4, 16> PitcherStatColumns{17280};  // pitcher statistic columns 0 to 15 of the game screen
inline constexpr At<std::uint8_t> GameScreenMarker17344{17344};  // marker: 99
inline constexpr At<std::uint8_t> BoxBattingOps{17345};  // 1 = box score "Batting OPS" (`BattingOPSCheck`) [first start: 0]
inline constexpr At<std::uint8_t> PlayCallBoxMarker{17346};  // marker: 99
inline constexpr At<std::uint8_t> PlayCallBoxType{17347};  // play-call box type (`PlayCallBoxType`)
inline constexpr At<std::uint8_t> StatBoxSize{17348};  // batter and pitcher statistic box size (`BatterPitcherStatBoxSize`)
inline constexpr At<std::uint8_t> Volume4Marker{17349};  // marker: 99
inline constexpr At<std::uint8_t> Volume4{17350};  // volume (`VolumeScroll` element 4)
inline constexpr ArrayAt<std::uint8_t, 51> DatabaseViewFlags17351{17351};  // player database view flags (`BBVIEWDATABASE`)
inline constexpr At<std::uint8_t> VideoExtrasMarker{17402};  // marker: 11
inline constexpr At<std::uint8_t> LimitVideoExtras{17403};  // 1 = "Limit Video Extras (foul balls, mound trips, fights, etc.)" (`LimitVideoExtrasCheck`)
inline constexpr At<std::uint8_t> PickoffsMarker{17404};  // marker: 11
inline constexpr At<std::uint8_t> BoxPickoffs{17405};  // 1 = box score "Pickoffs" (`BoxScorePickoffsCheck`)
inline constexpr At<std::uint8_t> ReverseDivisionMarker{17406};  // marker: 22
inline constexpr At<std::uint8_t> ReverseDivisionOrder{17407};  // 1 = "Reverse Division Order In Standings" (`ReverseDivisionOrderCheck`)
inline constexpr At<std::uint8_t> BinarySetting17409{17409};  // kept at 0 or 1: 2 or more is repaired to 0
inline constexpr At<std::uint8_t> ChalkboardCircle{17410};  // 1 = chalkboard shape "Circle" (`ChalkBoardIconList`)
inline constexpr At<std::uint8_t> ChalkboardSquare{17411};  // 1 = chalkboard shape "Square" (`ChalkBoardIconList`)
inline constexpr At<std::uint8_t> ChalkboardIconPosition{17412};  // 1 = chalkboard icon shows "Position" (`ChalkBoardIconList`)
inline constexpr At<std::uint8_t> ChalkboardIconInitials{17413};  // 1 = chalkboard icon shows "Initials" (`ChalkBoardIconList`)
inline constexpr At<std::uint8_t> ChalkboardIconRating{17414};  // 1 = chalkboard icon shows "Rating" (`ChalkBoardIconList`)
inline constexpr At<std::uint8_t> ChalkboardIconUniformNumber{17415};  // 1 = chalkboard icon shows "Uniform Number" (`ChalkBoardIconList`)
inline constexpr At<std::uint8_t> FieldLabelPosition{17417};  // 1 = field labels show "Position" (`FieldersLabelList`) [first start: 0]
inline constexpr At<std::uint8_t> EncyclopediaMarker{17419};  // marker: 77
inline constexpr At<std::uint8_t> EncyclopediaSetting17420{17420};  // encyclopedia setting (`BBENCYCLOPEDIA`)
inline constexpr At<std::uint8_t> EncyclopediaSetting17421{17421};  // encyclopedia setting (`BBENCYCLOPEDIA`)
inline constexpr At<std::uint8_t> SpreadsheetImportMarker{17422};  // marker: 99
inline constexpr ArrayAt<std::uint8_t, 201> SpreadsheetImportColumns{17423};  // player spreadsheet import column choices 0 to 200 (`BbImportPlayerSpreadsheet`)
inline constexpr At<std::uint8_t> OnDeckHitterMarker{17624};  // marker: 99
inline constexpr At<std::uint8_t> ShowOnDeckHitter{17625};  // 1 = "On Deck Hitter" (`GameDisplayOptionList`)
inline constexpr At<std::int16_t> AdviceShownVersion{17626};  // the program major version the report window's closing advice was last shown for (`BBSTATREPORT`)
inline constexpr ArrayAt<std::uint8_t, 16> RosterColumnsA{17628};  // roster column choices 0 to 15 (`BBROSTER`)
inline constexpr ArrayAt<std::uint8_t, 16> RosterColumnsB{17644};  // roster column choices 0 to 15 (`BBROSTER`)
inline constexpr TextArrayAt<30, 90> DatabaseViewLayoutNames{17660};  // names of the player database view layouts 0 to 89
inline constexpr ArrayAt<std::int16_t, 2790> ReportLayoutColumns{20360};  // `ReportLayoutColumns`: player database view layout columns: column c (0 to 30) of layout k (0 to 89) at this offset + (c x 90 + k) x 2
inline constexpr ArrayAt<std::uint8_t, 2> DatabaseViewSettings{25940};  // player database view settings (`BBVIEWDATABASE`)
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags25942{25942};  // player database view layout flags 0 to 89
inline constexpr At<std::uint8_t> DatabaseViewSetting26032{26032};  // player database view setting (also the main window and the data preferences window)
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags26033{26033};  // player database view layout flags 0 to 89
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags26123{26123};  // player database view layout flags 0 to 89
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags26213{26213};  // player database view layout flags 0 to 89
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags26303{26303};  // player database view layout flags 0 to 89 (also read by the what-if reports)
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags26393{26393};  // player database view layout flags 0 to 89
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags26483{26483};  // player database view layout flags 0 to 89
inline constexpr ArrayAt<std::uint8_t, 90> DatabaseViewLayoutFlags26573{26573};  // player database view layout flags 0 to 89
inline constexpr At<std::uint8_t> AutoplayMarker{26663};  // marker: 111
inline constexpr At<std::uint8_t> AutoplaySetting26664{26664};  // autoplay setting (`BBAUTOPLAY`)
inline constexpr At<std::uint8_t> CurrentWeatherMarker{26665};  // marker: 99
inline constexpr At<std::uint8_t> ShowCurrentWeather{26666};  // 1 = "Current Weather" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> PregameCeremonyMarker{26669};  // marker: 99
inline constexpr At<std::uint8_t> NationalAnthem{26670};  // 1 = "National Anthem" (`NationalAnthemCheck`)
inline constexpr At<std::uint8_t> SeventhInningStretch{26671};  // 1 = "7th Inning Stretch" (`SeventhInningStretchCheck`)
inline constexpr At<std::uint8_t> LoadedFlag{26672};  // set to 1 at every load
inline constexpr At<std::uint8_t> RecapSetting{26673};  // recap setting (`BbGameRecaps`); 2 or more is repaired to 0
inline constexpr At<std::uint8_t> ComputerSpeedMarker{26674};  // marker: 99
inline constexpr At<std::uint8_t> CsvExportSetting{26675};  // export setting (`BBCsv`)
inline constexpr At<std::uint8_t> UsagePenaltyMarker{26676};  // marker: 99
inline constexpr At<std::uint8_t> ShowUsagePenalty{26677};  // 1 = "Batter/Pitcher Usage Penalty" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> ReportStyleMarker{26678};  // marker: 99
inline constexpr At<std::uint8_t> BoxReportStyle{26679};  // `BoxReportStyle`: the same choice for box scores (`BoxReportStyleList`) [first start: 0 (the marker at 26678 sets it again)]
inline constexpr At<std::uint8_t> PitchTypeMarker{26682};  // marker: 99
inline constexpr At<std::uint8_t> ShowPitchType{26683};  // 1 = "Pitch Type" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> GameStartCommentsMarker{26684};  // marker: 99
inline constexpr At<std::uint8_t> GameStartComments{26685};  // 1 = "Start Of Game Comments" (`GameStartCommentsCheck`)
inline constexpr At<std::uint8_t> OpeningScreenMarker{26686};  // marker: 22
inline constexpr At<std::uint8_t> OpeningScreen{26687};  // `OpeningScreen`: window opened at start-up (`StartUpList`)
inline constexpr At<std::uint8_t> PostPlayPopupMarker{26688};  // marker: 33
inline constexpr ArrayAt<std::uint8_t, 16> PostPlayPopups{26689};  // post-play pop-up choices 0 to 15 (`PostPlayPopupList`: "ALL Play Results", "HR# Plus Distance", "Extra Base Hit#", "All Hits", "Walk", "Strikeout#", "Safe/Out", "Ball/Strike/PB/WP")
inline constexpr At<std::uint8_t> MilestoneBannerMarker{26705};  // marker: 99
inline constexpr At<std::uint8_t> ShowMilestoneBanner{26706};  // 1 = "Milestone Banner" (`GameDisplayOptionList`)
inline constexpr At<std::uint8_t> ChalkboardMarker{26707};  // marker: 77
inline constexpr At<std::uint8_t> ChalkboardSize{26708};  // chalkboard icon style (`ChalkboardSizeOption`): 0 "Small Icons", 1 "Playing Field Labels (at left)", 2 "Player Photo", 3 "Player Photo + Name"
inline constexpr At<std::uint8_t> PhotoSizeMarker{26709};  // marker: 99
inline constexpr At<std::uint8_t> MainPhotoSize{26710};  // main batter and pitcher photo size (`MainBatterPitcherPhotoSize`)
// The tabbed box score's chosen page and font size, kept from run to run.
inline constexpr At<std::uint8_t> BoxPageMark{26711};  // 99 once `BoxPageNumber` holds a choice
inline constexpr At<std::uint8_t> BoxPageNumber{26712};  // chosen box page 1 to 9, in the order of its buttons
inline constexpr At<std::uint8_t> BoxFontSizeChoice{26713};  // box font size (`BoxFontSubMenu`): 0 "Small", 1 "Medium", 2 "Large"

// Column `column` of leader board layout `layout` (the table is stored column by column).
constexpr At<std::int16_t> LeaderBoardColumn(std::size_t layout, std::size_t column) {
  return LeaderBoardLayoutColumns[column * kLeaderBoardLayouts + layout];
}
// Column `column` of player database view layout `layout` (stored column by column).
constexpr At<std::int16_t> ReportLayoutColumn(std::size_t layout, std::size_t column) {
  return ReportLayoutColumns[column * kDatabaseViewLayouts + layout];
}

inline constexpr std::array kLayout = {
    Spec("FieldLabelLastName", FieldLabelLastName),
    Spec("FieldLabelFieldingRange", FieldLabelFieldingRange),
    Spec("FieldLabelFieldingPct", FieldLabelFieldingPct),
    Spec("FieldLabelThrowingArm", FieldLabelThrowingArm),
    Spec("PlaySpeed", PlaySpeed),
    Reserved(10, 6),
    Spec("BatterComments", BatterComments),
    Spec("NewPitcherComments", NewPitcherComments),
    Reserved(18, 7203),
    Spec("ReportLayoutMarker", ReportLayoutMarker),
    Reserved(7222, 1),
    Spec("LeaderBoardTeamChoice", LeaderBoardTeamChoice),
    Spec("LeaderBoardReportChoice", LeaderBoardReportChoice),
    Spec("LeaderBoardSet", LeaderBoardSet),
    Spec("LeaderBoardLayoutNames", LeaderBoardLayoutNames),
    Spec("LeaderBoardLayoutColumns", LeaderBoardLayoutColumns),
    Reserved(14468, 51),
    Spec("LeaderBoardBattingChoice", LeaderBoardBattingChoice),
    Spec("LeaderBoardPitchingChoice", LeaderBoardPitchingChoice),
    Spec("LeaderBoardSubListChoice", LeaderBoardSubListChoice),
    Reserved(14525, 51),
    Spec("BaseRunnerSituation", BaseRunnerSituation),
    Spec("InningRecap", InningRecap),
    Spec("LineupDisplayType", LineupDisplayType),
    Reserved(14579, 1),
    Spec("GameExportFileName", GameExportFileName),
    Spec("PanelPositions", PanelPositions),
    Spec("PauseSettings", PauseSettings),
    Spec("PauseSettingsMarker", PauseSettingsMarker),
    Reserved(14660, 11),
    Spec("PreferencesSetting14671", PreferencesSetting14671),
    Reserved(14672, 1),
    Spec("BaseCoachTop", BaseCoachTop),
    Spec("BaseCoachLeft", BaseCoachLeft),
    Reserved(14677, 2),
    Spec("ShowPitchSpeed", ShowPitchSpeed),
    Spec("DatabaseViewFlagsA", DatabaseViewFlagsA),
    Spec("DatabaseViewFlagsB", DatabaseViewFlagsB),
    Spec("ComputerGameSpeed", ComputerGameSpeed),
    Spec("BullpenPosition", BullpenPosition),
    Spec("ShowChalkboard", ShowChalkboard),
    Spec("VideoSpeed", VideoSpeed),
    Spec("FielderFontBold", FielderFontBold),
    Spec("ComputerBaseCoach", ComputerBaseCoach),
    Spec("ScoreboardForeColor", ScoreboardForeColor),
    Spec("ScoreboardBackColor", ScoreboardBackColor),
    Spec("PlayByPlayForeColor", PlayByPlayForeColor),
    Spec("PlayByPlayBackColor", PlayByPlayBackColor),
    Spec("PlayByPlayFontSize", PlayByPlayFontSize),
    Spec("RosterDisplayChoice", RosterDisplayChoice),
    Spec("ReportColors", ReportColors),
    Reserved(14925, 8),
    Spec("FirstStartSetting14933", FirstStartSetting14933),
    Spec("BoxBattingAverage", BoxBattingAverage),
    Spec("BoxFieldingStats", BoxFieldingStats),
    Spec("BoxStrikeoutsAndWalks", BoxStrikeoutsAndWalks),
    Spec("BoxSetting14937", BoxSetting14937),
    Spec("BoxEra", BoxEra),
    Spec("BoxHomeRunsAllowed", BoxHomeRunsAllowed),
    Spec("BoxSubDescriptions", BoxSubDescriptions),
    Spec("BoxHomeRunHitOff", BoxHomeRunHitOff),
    Spec("BoxStealsOff", BoxStealsOff),
    Spec("BoxBatterLobSummary", BoxBatterLobSummary),
    Spec("BoxBatterRbiTotals", BoxBatterRbiTotals),
    Spec("BoxOutfieldAssists", BoxOutfieldAssists),
    Reserved(14946, 1),
    Spec("PlayerLabelFontSize", PlayerLabelFontSize),
    Spec("NoComputerSubs", NoComputerSubs),
    Spec("HomeRunDistanceInPlayByPlay", HomeRunDistanceInPlayByPlay),
    Spec("BoxExtraBaseHits", BoxExtraBaseHits),
    Spec("FirstStartSetting14951", FirstStartSetting14951),
    Spec("MainWindowChoice14952", MainWindowChoice14952),
    Spec("ComputerBaseStealing", ComputerBaseStealing),
    Reserved(14954, 1),
    Spec("NotifyComputerLineupChanges", NotifyComputerLineupChanges),
    Reserved(14956, 1),
    Spec("PauseEachInningSpectator", PauseEachInningSpectator),
    Reserved(14958, 1),
    Spec("ResultBias", ResultBias),
    Spec("PlayerCardPrinterOption", PlayerCardPrinterOption),
    Spec("LeaderBoardSetting14961", LeaderBoardSetting14961),
    Spec("SoundEffectFileNames", SoundEffectFileNames),
    Spec("ScoreboardType", ScoreboardType),
    Spec("PreferencesSetting16464", PreferencesSetting16464),
    Reserved(16465, 2),
    Spec("WarnPitchingChange", WarnPitchingChange),
    Spec("WarnPinchHitter", WarnPinchHitter),
    Spec("WarnPinchRunner", WarnPinchRunner),
    Spec("WarnDefensiveSub", WarnDefensiveSub),
    Spec("TeamColors", TeamColors),
    Spec("ShortPlayByPlay", ShortPlayByPlay),
    Spec("EncyclopediaChoice", EncyclopediaChoice),
    Spec("EncyclopediaNames", EncyclopediaNames),
    Spec("FirstStartSetting16624", FirstStartSetting16624),
    Spec("PhotoBorderStyle", PhotoBorderStyle),
    Spec("DiamondDisplay", DiamondDisplay),
    Spec("FieldOrientation", FieldOrientation),
    Spec("PauseBasesEmpty", PauseBasesEmpty),
    Spec("PauseRunnersOn", PauseRunnersOn),
    Spec("PauseScoreWithin", PauseScoreWithin),
    Spec("ReportStyle", ReportStyle),
    Spec("FirstStartSetting16632", FirstStartSetting16632),
    Spec("FullScreenLineupDisplay", FullScreenLineupDisplay),
    Spec("NonNegativeLongs", NonNegativeLongs),
    Spec("FirstStartSetting16642", FirstStartSetting16642),
    Spec("FirstStartSetting16643", FirstStartSetting16643),
    Spec("MouseOverPlayerDisplay", MouseOverPlayerDisplay),
    Spec("FirstStartSetting16645", FirstStartSetting16645),
    Reserved(16646, 1),
    Spec("EncyclopediaWindowSettings", EncyclopediaWindowSettings),
    Spec("BatterStatisticsDisplay", BatterStatisticsDisplay),
    Spec("PitcherStatisticsDisplay", PitcherStatisticsDisplay),
    Spec("GameDisplaySetting16659", GameDisplaySetting16659),
    Spec("FirstStartSetting16660", FirstStartSetting16660),
    Spec("HideStatsDuringVideo", HideStatsDuringVideo),
    Spec("LineupFontSize", LineupFontSize),
    Spec("FirstStartSetting16663", FirstStartSetting16663),
    Reserved(16664, 1),
    Spec("ScoreboardLobDisplay", ScoreboardLobDisplay),
    Spec("PhotoFielders", PhotoFielders),
    Spec("PhotoBatter", PhotoBatter),
    Spec("PhotoBaseRunners", PhotoBaseRunners),
    Spec("PhotoPitcher", PhotoPitcher),
    Spec("GameDisplaySetting16675", GameDisplaySetting16675),
    Spec("FirstStartSetting16677", FirstStartSetting16677),
    Spec("QuickPinchRunnerSetting", QuickPinchRunnerSetting),
    Spec("QuickPinchHitterSetting", QuickPinchHitterSetting),
    Spec("FirstStartSetting16681", FirstStartSetting16681),
    Spec("DualMonitorDisplay", DualMonitorDisplay),
    Spec("PlayerLabelsWithPhoto", PlayerLabelsWithPhoto),
    Spec("PlayerPhotoSize", PlayerPhotoSize),
    Spec("MainBatterPhoto", MainBatterPhoto),
    Spec("MainPitcherPhoto", MainPitcherPhoto),
    Spec("PreferencesSetting16688", PreferencesSetting16688),
    Spec("SecondScreenSetting", SecondScreenSetting),
    Spec("DisplayTeamRecords", DisplayTeamRecords),
    Spec("GameSetupSetting16691", GameSetupSetting16691),
    Spec("FirstStartSetting16693", FirstStartSetting16693),
    Spec("EndOfGameStuffReport", EndOfGameStuffReport),
    Spec("FirstStartSetting16695", FirstStartSetting16695),
    Spec("BoxBallStrikeCount", BoxBallStrikeCount),
    Spec("FirstStartSetting16697", FirstStartSetting16697),
    Spec("FirstStartSetting16698", FirstStartSetting16698),
    Reserved(16699, 15),
    Reserved(16714, 2),
    Spec("BuntRatingLocation", BuntRatingLocation),
    Spec("FirstStartSetting16717", FirstStartSetting16717),
    Spec("FirstStartSetting16718", FirstStartSetting16718),
    Spec("HomeRunsInBoxScore", HomeRunsInBoxScore),
    Spec("HomeRunsInScoreSheet", HomeRunsInScoreSheet),
    Spec("HomeRunsInPlayByPlayReport", HomeRunsInPlayByPlayReport),
    Spec("FirstStartSetting16722", FirstStartSetting16722),
    Spec("BoxScoresheet", BoxScoresheet),
    Spec("BoxPlayByPlay", BoxPlayByPlay),
    Spec("MouseOverBoxscore", MouseOverBoxscore),
    Spec("FirstStartSetting16726", FirstStartSetting16726),
    Spec("PhraseFileName", PhraseFileName),
    Spec("PhraseFileMarker", PhraseFileMarker),
    Spec("WarnBeforeMyPitcherBats", WarnBeforeMyPitcherBats),
    Spec("LeaderTabChoice", LeaderTabChoice),
    Spec("OpeningFontSize", OpeningFontSize),
    Spec("HumanGamesNotLast", HumanGamesNotLast),
    Reserved(16783, 2),
    Spec("SoundSetting16785", SoundSetting16785),
    Spec("Volume0", Volume0),
    Spec("Volume2", Volume2),
    Spec("Volume1", Volume1),
    Spec("HomeRunFireworks", HomeRunFireworks),
    Spec("Volume3", Volume3),
    Spec("FirstStartSetting16797", FirstStartSetting16797),
    Spec("StandingsMagicChoice", StandingsMagicChoice),
    Spec("WalkUpMusicChoice", WalkUpMusicChoice),
    Spec("FirstStartSetting16801", FirstStartSetting16801),
    Spec("GameSetupSetting16802", GameSetupSetting16802),
    Spec("FirstStartSetting16803", FirstStartSetting16803),
    Spec("GridColors", GridColors),
    Reserved(16820, 8),
    Spec("ColorMarker", ColorMarker),
    Spec("FirstStartSetting16829", FirstStartSetting16829),
    Spec("GameLogSortOrder", GameLogSortOrder),
    Spec("FirstStartSetting16831", FirstStartSetting16831),
    Spec("SoundEffectsOn", SoundEffectsOn),
    Spec("FirstStartSetting16833", FirstStartSetting16833),
    Spec("MainWindowColor", MainWindowColor),
    Spec("FirstStartSetting16838", FirstStartSetting16838),
    Spec("StartingPitcherGameScore", StartingPitcherGameScore),
    Spec("MediaVersion", MediaVersion),
    Reserved(16841, 2),
    Spec("PreferencesSetting16843", PreferencesSetting16843),
    Spec("FirstStartSetting16844", FirstStartSetting16844),
    Spec("CompatibilityMode", CompatibilityMode),
    Spec("CompatibilityModeMarker", CompatibilityModeMarker),
    Spec("FirstStartSetting16847", FirstStartSetting16847),
    Spec("FirstStartSetting16848", FirstStartSetting16848),
    Spec("FirstStartSetting16849", FirstStartSetting16849),
    Spec("FenceDistanceMarkers", FenceDistanceMarkers),
    Spec("FirstStartSetting16851", FirstStartSetting16851),
    Spec("ShowPitchCount", ShowPitchCount),
    Spec("FirstStartSetting16853", FirstStartSetting16853),
    Spec("DraftSetting16854", DraftSetting16854),
    Spec("DraftSetting16855", DraftSetting16855),
    Spec("DraftSetting16856", DraftSetting16856),
    Spec("FirstStartSetting16857", FirstStartSetting16857),
    Spec("QuickFielderSetting", QuickFielderSetting),
    Spec("FirstStartSetting16859", FirstStartSetting16859),
    Spec("ReportFontSize", ReportFontSize),
    Spec("SetupMarker", SetupMarker),
    Spec("PlayCallBoxSize", PlayCallBoxSize),
    Spec("LeaderBoardTab", LeaderBoardTab),
    Spec("RosterWindowTab", RosterWindowTab),
    Spec("RemoveBatsThrowsMarks", RemoveBatsThrowsMarks),
    Spec("LeagueFolderCopyLock", LeagueFolderCopyLock),
    Spec("LeagueFolderCopy", LeagueFolderCopy),
    Spec("ReportPrintFontSize", ReportPrintFontSize),
    Spec("ReportWindowSetting17018", ReportWindowSetting17018),
    Spec("ReportWindowSetting17019", ReportWindowSetting17019),
    Spec("NarratorMarker", NarratorMarker),
    Spec("BatterAnnouncements", BatterAnnouncements),
    Spec("PitcherAnnouncements", PitcherAnnouncements),
    Spec("NarratorFullPlayByPlay", NarratorFullPlayByPlay),
    Spec("NarratorPlaySynopsis", NarratorPlaySynopsis),
    Spec("NarratorInningRecap", NarratorInningRecap),
    Spec("NarratorPregame", NarratorPregame),
    Spec("NarratorPostgame", NarratorPostgame),
    Spec("NarratorSpeed", NarratorSpeed),
    Spec("BoxDefaultsMarker", BoxDefaultsMarker),
    Spec("PrintMainBox", PrintMainBox),
    Spec("PrintScoreSheet", PrintScoreSheet),
    Spec("PrintPlayByPlay", PrintPlayByPlay),
    Spec("ComputerManagesBothOffenses", ComputerManagesBothOffenses),
    Spec("ComputerManagesBothDefenses", ComputerManagesBothDefenses),
    Spec("ComputerManagerMarker", ComputerManagerMarker),
    Spec("NarratorVoice", NarratorVoice),
    Spec("NarratorVoiceMarker", NarratorVoiceMarker),
    Spec("BoxIntentionalWalksOff", BoxIntentionalWalksOff),
    Spec("PinchRunnerAnnouncements", PinchRunnerAnnouncements),
    Spec("BoxStyleMarker", BoxStyleMarker),
    Spec("BoxStyle", BoxStyle),
    Reserved(17052, 22),
    Spec("RosterColumnReset", RosterColumnReset),
    Spec("BoxSearchSetting", BoxSearchSetting),
    Reserved(17076, 1),
    Spec("StatisticSetChoice", StatisticSetChoice),
    Spec("GreatPlaysMarker", GreatPlaysMarker),
    Spec("BoxGreatPlays", BoxGreatPlays),
    Spec("DoubleSwitchBoxSetting", DoubleSwitchBoxSetting),
    Spec("UseNarrator", UseNarrator),
    Spec("ManagerPhotoMarker", ManagerPhotoMarker),
    Spec("ShowManagerPhoto", ShowManagerPhoto),
    Spec("ReportWindowMarker", ReportWindowMarker),
    Spec("GenericPhotoMarker", GenericPhotoMarker),
    Spec("GenericPhotoIfMissing", GenericPhotoIfMissing),
    Spec("MainWindowMarker17093", MainWindowMarker17093),
    Spec("SnapshotPageChoice", SnapshotPageChoice),
    Spec("NarratorVolume", NarratorVolume),
    Spec("GameScreenSetting17096", GameScreenSetting17096),
    Spec("GameScreenSettings17097", GameScreenSettings17097),
    Spec("GameScreenSetting17100", GameScreenSetting17100),
    Spec("GameDisplaySetting17101", GameDisplaySetting17101),
    Spec("BoxBatterLob", BoxBatterLob),
    Reserved(17103, 1),
    Spec("LeaderLeagueChoice", LeaderLeagueChoice),
    Spec("ScoreboardNameMarker", ScoreboardNameMarker),
    Spec("ScoreboardNameChoices", ScoreboardNameChoices),
    Spec("PlayIconMarker", PlayIconMarker),
    Spec("GreatPoorPlayIcon", GreatPoorPlayIcon),
    Spec("MainWindowMarker17112", MainWindowMarker17112),
    Spec("NewsPanelChoice", NewsPanelChoice),
    Spec("ClientTextMarker", ClientTextMarker),
    Spec("HeadToHeadClientText", HeadToHeadClientText),
    Spec("GameDisplaySetting17135", GameDisplaySetting17135),
    Spec("GameDisplaySetting17136", GameDisplaySetting17136),
    Spec("DivisionLeadersMarker", DivisionLeadersMarker),
    Spec("HighlightDivisionLeaders", HighlightDivisionLeaders),
    Spec("InjuryIcon", InjuryIcon),
    Spec("EjectionIcon", EjectionIcon),
    Spec("LeagueLeadersMarker", LeagueLeadersMarker),
    Spec("HighlightLeagueLeaders", HighlightLeagueLeaders),
    Spec("PinchHitterAnnouncements", PinchHitterAnnouncements),
    Spec("PlayerWindowMarker", PlayerWindowMarker),
    Spec("PlayerRosterSetting17147", PlayerRosterSetting17147),
    Reserved(17148, 1),
    Spec("PlayerWindowSetting17149", PlayerWindowSetting17149),
    Spec("WalkUpFileMarker", WalkUpFileMarker),
    Spec("UniformPhotoMarker", UniformPhotoMarker),
    Spec("UniformInsteadOfPhoto", UniformInsteadOfPhoto),
    Spec("FullScreenSizeMarker", FullScreenSizeMarker),
    Spec("FullScreenPlayByPlaySize", FullScreenPlayByPlaySize),
    Spec("UniformNumberLabelMarker", UniformNumberLabelMarker),
    Spec("FieldLabelUniformNumber", FieldLabelUniformNumber),
    Spec("GameDisplaySetting17159", GameDisplaySetting17159),
    Spec("TeamUniformPhotoMarker", TeamUniformPhotoMarker),
    Spec("TeamUniformPhoto", TeamUniformPhoto),
    Spec("ReportSettingMarker17163", ReportSettingMarker17163),
    Spec("ReportSetting17164", ReportSetting17164),
    Spec("ReportSettingMarker17165", ReportSettingMarker17165),
    Spec("PrintGameRecap", PrintGameRecap),
    Spec("EraExtensionMarker", EraExtensionMarker),
    Spec("RosterDisplayMarker", RosterDisplayMarker),
    Spec("RosterDisplaySetting17169", RosterDisplaySetting17169),
    Spec("EncyclopediaTeamMarker", EncyclopediaTeamMarker),
    Spec("EncyclopediaTeamSetting17171", EncyclopediaTeamSetting17171),
    Spec("EncyclopediaTeamSetting17172", EncyclopediaTeamSetting17172),
    Spec("GameScreenMarker17173", GameScreenMarker17173),
    Spec("AutoShowBoxAfterGame", AutoShowBoxAfterGame),
    Spec("BoxColorSchemeMarker", BoxColorSchemeMarker),
    Spec("BoxColorScheme", BoxColorScheme),
    Spec("TeamReportSetting17177", TeamReportSetting17177),
    Spec("TeamReportMarker", TeamReportMarker),
    Spec("TeamReportSetting17179", TeamReportSetting17179),
    Spec("TeamReportSetting17180", TeamReportSetting17180),
    Spec("TeamReportSetting17181", TeamReportSetting17181),
    Spec("TeamReportChoicesA", TeamReportChoicesA),
    Spec("TeamReportChoicesB", TeamReportChoicesB),
    Spec("TeamReportFlags", TeamReportFlags),
    Spec("StatColumnsMarker", StatColumnsMarker),
    Spec("BatterStatColumns", BatterStatColumns),
    Spec("PitcherStatColumns", PitcherStatColumns),
    Spec("GameScreenMarker17344", GameScreenMarker17344),
    Spec("BoxBattingOps", BoxBattingOps),
    Spec("PlayCallBoxMarker", PlayCallBoxMarker),
    Spec("PlayCallBoxType", PlayCallBoxType),
    Spec("StatBoxSize", StatBoxSize),
    Spec("Volume4Marker", Volume4Marker),
    Spec("Volume4", Volume4),
    Spec("DatabaseViewFlags17351", DatabaseViewFlags17351),
    Spec("VideoExtrasMarker", VideoExtrasMarker),
    Spec("LimitVideoExtras", LimitVideoExtras),
    Spec("PickoffsMarker", PickoffsMarker),
    Spec("BoxPickoffs", BoxPickoffs),
    Spec("ReverseDivisionMarker", ReverseDivisionMarker),
    Spec("ReverseDivisionOrder", ReverseDivisionOrder),
    Reserved(17408, 1),
    Spec("BinarySetting17409", BinarySetting17409),
    Spec("ChalkboardCircle", ChalkboardCircle),
    Spec("ChalkboardSquare", ChalkboardSquare),
    Spec("ChalkboardIconPosition", ChalkboardIconPosition),
    Spec("ChalkboardIconInitials", ChalkboardIconInitials),
    Spec("ChalkboardIconRating", ChalkboardIconRating),
    Spec("ChalkboardIconUniformNumber", ChalkboardIconUniformNumber),
    Reserved(17416, 1),
    Spec("FieldLabelPosition", FieldLabelPosition),
    Reserved(17418, 1),
    Spec("EncyclopediaMarker", EncyclopediaMarker),
    Spec("EncyclopediaSetting17420", EncyclopediaSetting17420),
    Spec("EncyclopediaSetting17421", EncyclopediaSetting17421),
    Spec("SpreadsheetImportMarker", SpreadsheetImportMarker),
    Spec("SpreadsheetImportColumns", SpreadsheetImportColumns),
    Spec("OnDeckHitterMarker", OnDeckHitterMarker),
    Spec("ShowOnDeckHitter", ShowOnDeckHitter),
    Spec("AdviceShownVersion", AdviceShownVersion),
    Spec("RosterColumnsA", RosterColumnsA),
    Spec("RosterColumnsB", RosterColumnsB),
    Spec("DatabaseViewLayoutNames", DatabaseViewLayoutNames),
    Spec("ReportLayoutColumns", ReportLayoutColumns),
    Spec("DatabaseViewSettings", DatabaseViewSettings),
    Spec("DatabaseViewLayoutFlags25942", DatabaseViewLayoutFlags25942),
    Spec("DatabaseViewSetting26032", DatabaseViewSetting26032),
    Spec("DatabaseViewLayoutFlags26033", DatabaseViewLayoutFlags26033),
    Spec("DatabaseViewLayoutFlags26123", DatabaseViewLayoutFlags26123),
    Spec("DatabaseViewLayoutFlags26213", DatabaseViewLayoutFlags26213),
    Spec("DatabaseViewLayoutFlags26303", DatabaseViewLayoutFlags26303),
    Spec("DatabaseViewLayoutFlags26393", DatabaseViewLayoutFlags26393),
    Spec("DatabaseViewLayoutFlags26483", DatabaseViewLayoutFlags26483),
    Spec("DatabaseViewLayoutFlags26573", DatabaseViewLayoutFlags26573),
    Spec("AutoplayMarker", AutoplayMarker),
    Spec("AutoplaySetting26664", AutoplaySetting26664),
    Spec("CurrentWeatherMarker", CurrentWeatherMarker),
    Spec("ShowCurrentWeather", ShowCurrentWeather),
    Reserved(26667, 2),
    Spec("PregameCeremonyMarker", PregameCeremonyMarker),
    Spec("NationalAnthem", NationalAnthem),
    Spec("SeventhInningStretch", SeventhInningStretch),
    Spec("LoadedFlag", LoadedFlag),
    Spec("RecapSetting", RecapSetting),
    Spec("ComputerSpeedMarker", ComputerSpeedMarker),
    Spec("CsvExportSetting", CsvExportSetting),
    Spec("UsagePenaltyMarker", UsagePenaltyMarker),
    Spec("ShowUsagePenalty", ShowUsagePenalty),
    Spec("ReportStyleMarker", ReportStyleMarker),
    Spec("BoxReportStyle", BoxReportStyle),
    Reserved(26680, 2),
    Spec("PitchTypeMarker", PitchTypeMarker),
    Spec("ShowPitchType", ShowPitchType),
    Spec("GameStartCommentsMarker", GameStartCommentsMarker),
    Spec("GameStartComments", GameStartComments),
    Spec("OpeningScreenMarker", OpeningScreenMarker),
    Spec("OpeningScreen", OpeningScreen),
    Spec("PostPlayPopupMarker", PostPlayPopupMarker),
    Spec("PostPlayPopups", PostPlayPopups),
    Spec("MilestoneBannerMarker", MilestoneBannerMarker),
    Spec("ShowMilestoneBanner", ShowMilestoneBanner),
    Spec("ChalkboardMarker", ChalkboardMarker),
    Spec("ChalkboardSize", ChalkboardSize),
    Spec("PhotoSizeMarker", PhotoSizeMarker),
    Spec("MainPhotoSize", MainPhotoSize),
    Spec("BoxPageMark", BoxPageMark),
    Spec("BoxPageNumber", BoxPageNumber),
    Spec("BoxFontSizeChoice", BoxFontSizeChoice),
    Reserved(26714, 1997),
};
static_assert(Contiguous(kLayout, GameSetupRecord::kSize));

}  // namespace game_setup
}  // namespace halvar::records
