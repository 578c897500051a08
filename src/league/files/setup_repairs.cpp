// The setup load's repairs, one-time defaults (each guarded by its marker) and first-start defaults.
#include <initializer_list>
#include <string_view>

#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"

// The bodies live beside the field names so that a league name can never hide a field.
namespace halvar::records::game_setup {
namespace {

using league::FolderState;
using league::League;

// True (and the marker set) when a one-time default is still due.
template <class T>
bool Due(GameSetupRecord& r, At<T> marker, int value) {
  if (r.Get(marker) == value) return false;
  r.Set(marker, value);
  return true;
}

template <class F>
void SetRange(GameSetupRecord& r, F field, std::size_t first, std::size_t last, int value) {
  for (std::size_t i = first; i <= last; ++i) r.Set(field, i, value);
}

// A walk-up music file of an early release that later ones replaced.
constexpr std::string_view kObsoleteWalkUpFile = "Tobias Wrenfield.mp3";

constexpr std::string_view kBatterColumns[] = {"Avg", "AB", "H", "2B", "3B", "HR", "Rbi", "R", "SB", "GIDP", "OPS"};
constexpr std::string_view kPitcherColumns[] = {"ERA", "W", "L", "Sv", "IP", "H", "HR", "BB", "K", "WHIP", "Avg"};

void SetGridColors(GameSetupRecord& r) {
  const int colors[] = {16777215, 0, 16777215, 16384};
  for (std::size_t i = 0; i < 4; ++i) r.Set(GridColors, i, colors[i]);
}

void EarlyRepairs(GameSetupRecord& r) {
  FolderState& folders = League().folders;
  if (Due(r, OpeningScreenMarker, 22)) r.Set(OpeningScreen, 2);
  if (r.Get(LeaderLeagueChoice) >= 3) r.Set(LeaderLeagueChoice, 0);
  if (r.Get(FielderFontBold) >= 2) r.Set(FielderFontBold, 1);
  if (Due(r, PostPlayPopupMarker, 33)) {
    SetRange(r, PostPlayPopups, 0, 15, 0);
    for (std::size_t i : {1, 2, 3, 6, 7}) r.Set(PostPlayPopups, i, 1);
  }
  if (Due(r, PhotoSizeMarker, 99)) r.Set(MainPhotoSize, 2);
  if (Due(r, MilestoneBannerMarker, 99)) r.Set(ShowMilestoneBanner, 1);
  if (Due(r, GameStartCommentsMarker, 99)) r.Set(GameStartComments, 1);
  if (Due(r, PitchTypeMarker, 99)) r.Set(ShowPitchType, 1);
  if (Due(r, UsagePenaltyMarker, 99)) r.Set(ShowUsagePenalty, 1);
  if (Due(r, PregameCeremonyMarker, 99)) {
    r.Set(NationalAnthem, 1);
    r.Set(SeventhInningStretch, 1);
  }
  if (r.Get(LeagueFolderCopyLock) != 11) r.Set(LeagueFolderCopy, league::ListedLeagueFolder(folders.LeagueFolder));
  league::NormalizeLeagueFolder();
  folders.FolderToMake = folders.LeagueFolder;
  league::MakeFolder();
  if (folders.SoundsFolder.size() > 10 && Due(r, WalkUpFileMarker, 99)) {
    platform::RemoveFile(platform::HostPath(platform::JoinWindows(folders.SoundsFolder, kObsoleteWalkUpFile)));
  }
  // The extension is written at once: the era table is read from its file again
  // before anything else saves it, and the marker must not outlive a lost extension.
  if (r.Get(EraExtensionMarker) != 99 && league::EraExtensionDue()) {
    league::ApplyEraExtension();
    if (league::SaveEraTable()) r.Set(EraExtensionMarker, 99);
  }
  if (r.Get(RecapSetting) >= 2) r.Set(RecapSetting, 0);
  if (Due(r, CurrentWeatherMarker, 99)) r.Set(ShowCurrentWeather, 1);
  if (Due(r, AutoplayMarker, 111)) r.Set(AutoplaySetting26664, 0);
  if (Due(r, SpreadsheetImportMarker, 99)) {
    SetRange(r, SpreadsheetImportColumns, 0, 200, 0);
    r.Set(SpreadsheetImportColumns, 1, 1);
    r.Set(SpreadsheetImportColumns, 2, 1);
  }
  if (r.Get(MainWindowChoice14952) > 2) r.Set(MainWindowChoice14952, 0);
  if (Due(r, ReverseDivisionMarker, 22)) r.Set(ReverseDivisionOrder, 1);
  if (Due(r, EncyclopediaMarker, 77)) {
    r.Set(EncyclopediaSetting17420, 3);
    r.Set(EncyclopediaSetting17421, 1);
  }
  if (Due(r, OnDeckHitterMarker, 99)) r.Set(ShowOnDeckHitter, 1);
  if (Due(r, PickoffsMarker, 11)) {
    r.Set(BoxPickoffs, 1);
    r.Set(BoxOutfieldAssists, 1);
    r.Set(BoxStealsOff, 1);
  }
  if (Due(r, VideoExtrasMarker, 11)) {
    r.Set(LimitVideoExtras, 0);
    r.Set(PauseEachInningSpectator, 0);
  }
  if (Due(r, Volume4Marker, 99)) r.Set(Volume4, 100);
  if (Due(r, BoxColorSchemeMarker, 99)) r.Set(BoxColorScheme, 0);
  if (Due(r, StatColumnsMarker, 33)) {
    for (std::size_t i = 1; i <= 13; ++i) {
      r.Set(BatterStatColumns, i, std::string_view{});
      r.Set(PitcherStatColumns, i, std::string_view{});
    }
    for (std::size_t i = 1; i <= 11; ++i) {
      r.Set(BatterStatColumns, i, kBatterColumns[i - 1]);
      r.Set(PitcherStatColumns, i, kPitcherColumns[i - 1]);
    }
  }
  if (Due(r, GameScreenMarker17344, 99)) r.Set(GameScreenSetting17100, 0);
  // Not a one-time default: it runs at every load while its flag is set.
  if (r.Get(RosterColumnReset) != 0) {
    SetRange(r, RosterColumnsA, 0, 10, 2);
    SetRange(r, RosterColumnsB, 0, 10, 1);
    r.Set(RosterColumnsA, 0, 5);
    r.Set(RosterColumnsA, 1, 4);
    r.Set(RosterColumnsB, 0, 2);
    r.Set(RosterColumnsB, 1, 1);
  }
  if (Due(r, GameScreenMarker17173, 99)) {
    r.Set(AutoShowBoxAfterGame, 1);
    SetRange(r, GameScreenSettings17097, 0, 2, 0);
    r.Set(GameDisplaySetting17136, 0);
  }
  if (Due(r, PlayCallBoxMarker, 99)) {
    r.Set(PlayCallBoxType, 0);
    r.Set(PlayCallBoxSize, 3);
  }
  if (Due(r, EncyclopediaTeamMarker, 99)) {
    r.Set(EncyclopediaTeamSetting17171, 0);
    r.Set(EncyclopediaTeamSetting17172, 0);
  }
  if (Due(r, RosterDisplayMarker, 99)) r.Set(RosterDisplaySetting17169, 1);
  if (Due(r, TeamUniformPhotoMarker, 99)) r.Set(TeamUniformPhoto, 1);
  if (r.Get(BinarySetting17409) >= 2) r.Set(BinarySetting17409, 0);
  if (Due(r, ChalkboardMarker, 77)) {
    r.Set(ChalkboardSize, 0);
    r.Set(ChalkboardIconPosition, 0);
    r.Set(ChalkboardIconInitials, 0);
    r.Set(ChalkboardIconRating, 1);
    r.Set(ChalkboardIconUniformNumber, 0);
    r.view().Fill(17416, 1, 0);  // the unused byte after the icon choices is cleared with them
    r.Set(ChalkboardCircle, 1);
    r.Set(ChalkboardSquare, 0);
  }
  if (Due(r, ReportSettingMarker17163, 99)) r.Set(ReportSetting17164, 9);
}

bool IsSane(const GameSetupRecord& r) {
  return r.Get(LeaderBoardSet) <= 3 && r.Get(PlayerPhotoSize) <= 9 && r.Get(OpeningFontSize) <= 32 &&
         r.Get(PhotoBorderStyle) < 10;
}

void FirstStartDefaults(GameSetupRecord& r) {
  FolderState& folders = League().folders;
  r.Set(SetupMarker, 77);
  folders.LeagueFolder = league::SeasonsFolderPath();
  folders.RecentLeagues[1] = folders.LeagueFolder;
  r.Set(OpeningFontSize, league::OpeningFontSizeForWidth(League().setup.ScreenWidthPixels));
  for (std::size_t n = 1; n <= 10; ++n) r.Set(EncyclopediaNames, n, "Encyclopedia" + platform::Str(static_cast<double>(n)));
  for (std::size_t layout = 1; layout <= 50; ++layout) {
    for (std::size_t column = 1; column <= 60; ++column) r.Set(LeaderBoardColumn(layout, column), 0);
  }

  r.Set(FieldLabelLastName, 1);
  r.Set(FieldLabelFieldingRange, 1);
  r.Set(FieldLabelFieldingPct, 0);
  r.Set(FieldLabelThrowingArm, 1);
  r.Set(PlaySpeed, 2);
  r.Set(BatterComments, 1);
  r.Set(NewPitcherComments, 1);
  r.Set(LeaderBoardTeamChoice, 0);
  r.Set(LeaderBoardSet, 1);
  r.Set(LeaderBoardBattingChoice, 4);
  r.Set(LeaderBoardPitchingChoice, 4);
  r.Set(LeaderBoardSubListChoice, 2);
  r.Set(BaseRunnerSituation, 1);
  r.Set(InningRecap, 1);
  r.Set(LineupDisplayType, 0);
  r.Set(PreferencesSetting14671, 1);
  r.Set(BaseCoachTop, 300);
  r.Set(BaseCoachLeft, 300);
  r.Set(ShowPitchSpeed, 1);
  r.Set(ComputerGameSpeed, 0);
  r.Set(ShowChalkboard, 1);
  r.Set(VideoSpeed, 80);
  r.Set(ComputerBaseCoach, 0);
  r.Set(ScoreboardForeColor, 16777215);
  r.Set(ScoreboardBackColor, 0);
  r.Set(PlayByPlayForeColor, 0);
  r.Set(PlayByPlayBackColor, 16777215);
  r.Set(PlayByPlayFontSize, 3);
  {
    const int colors[] = {0, 16777215, 16777215, 0};
    for (std::size_t i = 0; i < 4; ++i) r.Set(ReportColors, i, colors[i]);
  }
  r.Set(FirstStartSetting14933, 0);
  r.Set(BoxBattingAverage, 1);
  r.Set(BoxFieldingStats, 0);
  r.Set(BoxStrikeoutsAndWalks, 1);
  r.Set(BoxSetting14937, 1);
  r.Set(BoxEra, 1);
  r.Set(BoxHomeRunsAllowed, 1);
  r.Set(BoxSubDescriptions, 1);
  r.Set(BoxHomeRunHitOff, 1);
  r.Set(BoxBatterLobSummary, 0);
  r.Set(BoxBatterRbiTotals, 1);
  r.Set(PlayerLabelFontSize, 0);
  r.Set(NoComputerSubs, 0);
  r.Set(HomeRunDistanceInPlayByPlay, 1);
  r.Set(BoxExtraBaseHits, 0);
  r.Set(FirstStartSetting14951, 0);
  r.Set(ComputerBaseStealing, 0);
  r.Set(ResultBias, 0);
  r.Set(LeaderBoardSetting14961, 2);
  r.Set(ScoreboardType, 2);
  r.Set(PreferencesSetting16464, 0);
  r.Set(WarnPitchingChange, 0);
  r.Set(WarnPinchHitter, 0);
  r.Set(WarnPinchRunner, 0);
  r.Set(WarnDefensiveSub, 0);
  r.Set(TeamColors, 1);
  r.Set(ShortPlayByPlay, 0);
  r.Set(EncyclopediaChoice, 1);
  r.Set(FirstStartSetting16624, 0);
  r.Set(PhotoBorderStyle, 0);
  r.Set(DiamondDisplay, 1);
  r.Set(FieldOrientation, 0);
  r.Set(PauseBasesEmpty, 0);
  r.Set(PauseRunnersOn, 0);
  r.Set(PauseScoreWithin, 0);
  r.Set(ReportStyle, 1);
  r.Set(FirstStartSetting16632, 1);
  r.Set(FullScreenLineupDisplay, 1);
  r.Set(FirstStartSetting16642, 0);
  r.Set(FirstStartSetting16643, 0);
  r.Set(MouseOverPlayerDisplay, 1);
  r.Set(FirstStartSetting16645, 0);
  r.Set(BatterStatisticsDisplay, 3);
  r.Set(PitcherStatisticsDisplay, 3);
  r.Set(GameDisplaySetting16659, 1);
  r.Set(FirstStartSetting16660, 0);
  r.Set(HideStatsDuringVideo, 1);
  r.Set(LineupFontSize, 10);
  r.Set(FirstStartSetting16663, 0);
  r.Set(ScoreboardLobDisplay, 1);
  r.Set(PhotoFielders, 1);
  r.Set(PhotoBatter, 1);
  r.Set(PhotoBaseRunners, 1);
  r.Set(PhotoPitcher, 1);
  r.Set(GameDisplaySetting16675, 1);
  r.Set(FirstStartSetting16677, 0);
  r.Set(QuickPinchRunnerSetting, 0);
  r.Set(QuickPinchHitterSetting, 0);
  r.Set(FirstStartSetting16681, 0);
  r.Set(DualMonitorDisplay, 0);
  r.Set(PlayerLabelsWithPhoto, 1);
  r.Set(PlayerPhotoSize, 1);
  r.Set(MainBatterPhoto, 1);
  r.Set(MainPitcherPhoto, 1);
  r.Set(DisplayTeamRecords, 1);
  r.Set(GameSetupSetting16691, 1);
  r.Set(FirstStartSetting16693, 0);
  r.Set(EndOfGameStuffReport, 1);
  r.Set(FirstStartSetting16695, 0);
  r.Set(BoxBallStrikeCount, 1);
  r.Set(FirstStartSetting16697, 0);
  r.Set(FirstStartSetting16698, 0);
  r.Set(BuntRatingLocation, 1);
  r.Set(FirstStartSetting16717, 0);
  r.Set(FirstStartSetting16718, 0);
  r.Set(HomeRunsInBoxScore, 1);
  r.Set(HomeRunsInScoreSheet, 0);
  r.Set(HomeRunsInPlayByPlayReport, 1);
  r.Set(FirstStartSetting16722, 0);
  r.Set(BoxScoresheet, 1);
  r.Set(BoxPlayByPlay, 1);
  r.Set(MouseOverBoxscore, 0);
  r.Set(FirstStartSetting16726, 0);
  r.Set(PhraseFileMarker, 0);  // the phrase file name gets its default through this marker
  r.Set(WarnBeforeMyPitcherBats, 0);
  r.Set(SoundSetting16785, 0);
  r.Set(Volume0, 100);
  r.Set(Volume2, 100);
  r.Set(Volume1, 100);
  r.Set(HomeRunFireworks, 0);
  r.Set(Volume3, 1);
  r.Set(FirstStartSetting16797, 0);
  r.Set(StandingsMagicChoice, 3);
  r.Set(WalkUpMusicChoice, 0);
  r.Set(FirstStartSetting16801, 0);
  r.Set(GameSetupSetting16802, 0);
  r.Set(FirstStartSetting16803, 0);
  SetGridColors(r);
  r.Set(ColorMarker, 0);  // so the colour defaults below are applied again
  r.Set(FirstStartSetting16829, 99);
  r.Set(GameLogSortOrder, 0);
  r.Set(FirstStartSetting16831, 0);
  r.Set(SoundEffectsOn, 1);
  r.Set(FirstStartSetting16833, 0);
  r.Set(MainWindowColor, 192);  // the colour marker, cleared above, makes it 128
  r.Set(FirstStartSetting16838, 0);
  r.Set(StartingPitcherGameScore, 1);
  r.Set(PreferencesSetting16843, 0);
  r.Set(FirstStartSetting16844, 0);
  r.Set(FirstStartSetting16847, 0);
  r.Set(FirstStartSetting16848, 0);
  r.Set(FirstStartSetting16849, 0);
  r.Set(FenceDistanceMarkers, 0);
  r.Set(FirstStartSetting16851, 0);
  r.Set(ShowPitchCount, 1);
  r.Set(FirstStartSetting16853, 0);
  r.Set(DraftSetting16854, 1);
  r.Set(DraftSetting16855, 0);
  r.Set(DraftSetting16856, 1);
  r.Set(FirstStartSetting16857, 0);
  r.Set(QuickFielderSetting, 0);
  r.Set(FirstStartSetting16859, 0);
  r.Set(ReportFontSize, 12);
  r.Set(BoxIntentionalWalksOff, 1);
  r.Set(RosterColumnReset, 0);
  r.Set(BoxBatterLob, 1);
  r.Set(BoxBattingOps, 0);
  r.Set(FieldLabelPosition, 0);
  r.Set(BoxReportStyle, 0);
}

void LateRepairs(GameSetupRecord& r) {
  if (Due(r, ReportStyleMarker, 99)) {
    r.Set(BoxReportStyle, 0);
    r.Set(ReportStyle, 1);
  }
  if (Due(r, ColorMarker, 99)) {
    r.Set(MainWindowColor, 128);
    SetGridColors(r);
  }
  if (r.Get(BoxBatterLob) >= 2) r.Set(BoxBatterLob, 0);
  if (r.Get(PinchHitterAnnouncements) >= 2) r.Set(PinchHitterAnnouncements, 0);
  if (Due(r, ComputerSpeedMarker, 99)) r.Set(ComputerGameSpeed, 0);
  if (Due(r, PhraseFileMarker, 99)) r.Set(PhraseFileName, "BasePbp.BBp");
  if (Due(r, ReportSettingMarker17165, 99)) r.Set(PrintGameRecap, 0);
  if (Due(r, UniformPhotoMarker, 99)) r.Set(UniformInsteadOfPhoto, 0);
  if (Due(r, UniformNumberLabelMarker, 99)) {
    r.Set(FieldLabelUniformNumber, 0);
    r.Set(GameDisplaySetting17159, 1);
  }
  if (Due(r, FullScreenSizeMarker, 11)) {
    r.Set(FullScreenPlayByPlaySize, 2);
    r.Set(StatBoxSize, 2);
  }
  if (Due(r, DivisionLeadersMarker, 11)) r.Set(HighlightDivisionLeaders, 0);
  if (Due(r, LeagueLeadersMarker, 222)) r.Set(HighlightLeagueLeaders, 0);
  if (Due(r, ClientTextMarker, 99)) r.Set(HeadToHeadClientText, std::string_view{});
  if (Due(r, PlayIconMarker, 111)) {
    r.Set(GreatPoorPlayIcon, 1);
    r.Set(InjuryIcon, 1);
    r.Set(EjectionIcon, 1);
  }
  if (Due(r, ScoreboardNameMarker, 111)) {
    r.Set(ScoreboardNameChoices, 1, 0);
    r.Set(ScoreboardNameChoices, 2, 1);
  }
  if (Due(r, MainWindowMarker17093, 111)) r.Set(SnapshotPageChoice, 1);
  if (Due(r, MainWindowMarker17112, 99)) r.Set(NewsPanelChoice, 0);
  if (Due(r, GenericPhotoMarker, 99)) r.Set(GenericPhotoIfMissing, 1);
  if (Due(r, ReportWindowMarker, 99)) r.Set(ReportWindowSetting17019, 1);
  if (Due(r, BoxStyleMarker, 11)) r.Set(BoxStyle, 1);
  if (Due(r, GreatPlaysMarker, 11)) r.Set(BoxGreatPlays, 1);
  if (Due(r, ManagerPhotoMarker, 11)) r.Set(ShowManagerPhoto, 1);
  if (r.Get(NarratorSpeed) < 0 || r.Get(NarratorSpeed) > 20) r.Set(NarratorMarker, 0);
  if (Due(r, NarratorMarker, 123)) {
    r.Set(UseNarrator, 1);
    r.Set(NarratorVolume, 50);
    r.Set(BatterAnnouncements, 1);
    r.Set(PitcherAnnouncements, 1);
    r.Set(PinchRunnerAnnouncements, 0);
    r.Set(NarratorFullPlayByPlay, 0);
    r.Set(NarratorPlaySynopsis, 0);
    r.Set(NarratorInningRecap, 0);
    r.Set(NarratorPostgame, 1);
    r.Set(NarratorPregame, 0);
    r.Set(NarratorSpeed, 10);
  }
  if (r.Get(NarratorInningRecap) == 1) r.Set(InningRecap, 1);
  if (Due(r, NarratorVoiceMarker, 111)) r.Set(NarratorVoice, 0);
  if (Due(r, PlayerWindowMarker, 111)) {
    r.Set(PlayerRosterSetting17147, 0);
    r.Set(PlayerWindowSetting17149, 1);
  }
  if (Due(r, ComputerManagerMarker, 111)) {
    r.Set(ComputerManagesBothDefenses, 0);
    r.Set(ComputerManagesBothOffenses, 0);
  }
  if (Due(r, BoxDefaultsMarker, 111)) {
    r.Set(PrintMainBox, 1);
    r.Set(PrintScoreSheet, 0);
    r.Set(PrintPlayByPlay, 0);
    r.Set(BoxExtraBaseHits, 1);
    r.Set(BoxBatterLobSummary, 0);
    r.Set(BoxHomeRunsAllowed, 1);
    r.Set(BoxHomeRunHitOff, 1);
    r.Set(BoxIntentionalWalksOff, 1);
    r.Set(BoxBatterRbiTotals, 1);
    r.Set(BoxBattingAverage, 1);
    r.Set(BoxEra, 1);
  }
  if (r.Get(StandingsMagicChoice) >= 5) r.Set(StandingsMagicChoice, 4);
  // A head-to-head game plays under the host's warm-up rule.
  league::RulesState& rules = league::League().rules;
  if (rules.HostRulesInForce && rules.HostBullpenWarmUp >= 0)
    rules.LeagueRules.Set(league_rules::BullpenWarmUp, static_cast<std::uint8_t>(rules.HostBullpenWarmUp));
  for (std::size_t i = 0; i < 2; ++i) {
    if (r.Get(NonNegativeLongs, i) < 0) r.Set(NonNegativeLongs, i, 0);
  }
  if (r.Get(LeaderBoardTab) >= 6) r.Set(LeaderBoardTab, 0);
  if (r.Get(RosterWindowTab) >= 13) r.Set(RosterWindowTab, 0);
  for (std::size_t i = 0; i <= 10; ++i) {
    if (r.Get(TeamReportChoicesA, i) >= 21 || r.Get(TeamReportChoicesB, i) >= 21) r.Set(TeamReportMarker, 0);
  }
  if (Due(r, TeamReportMarker, 22)) {
    r.Set(TeamReportSetting17181, 0);
    r.Set(TeamReportSetting17179, 1);
    r.Set(TeamReportSetting17180, 0);
    SetRange(r, TeamReportChoicesA, 0, 10, 0);
    SetRange(r, TeamReportChoicesB, 0, 10, 0);
    SetRange(r, TeamReportFlags, 1, 8, 0);
    r.Set(TeamReportFlags, 1, 1);
    r.Set(TeamReportFlags, 2, 1);
  }
}

}  // namespace
}  // namespace halvar::records::game_setup

namespace halvar::league {

void ApplyEarlySetupRepairs(records::GameSetupRecord& setup) { records::game_setup::EarlyRepairs(setup); }
bool GameSetupIsSane(const records::GameSetupRecord& setup) { return records::game_setup::IsSane(setup); }
void ApplyFirstStartDefaults(records::GameSetupRecord& setup) { records::game_setup::FirstStartDefaults(setup); }
void ApplyLateSetupRepairs(records::GameSetupRecord& setup) { records::game_setup::LateRepairs(setup); }

}  // namespace halvar::league
