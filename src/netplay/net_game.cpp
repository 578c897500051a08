#include "netplay/net_game.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <utility>

#include "engine/core/game_state.h"
#include "engine/core/finder_state.h"
#include "engine/core/play_values.h"
#include "engine/core/game_services.h"
#include "engine/core/result_codes.h"
#include "engine/finder/stages.h"
#include "engine/pitch/game_state_reset.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "game/game_over.h"
#include "game/ingame_state.h"
#include "game/sound/announcements.h"
#include "game/game_session.h"
#include "game/play_calls.h"
#include "game/play_options.h"
#include "game/substitution_rules.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/manager/pitching/empty_mound.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/tactics.h"
#include "engine/running/chance_state.h"
#include "netplay/game_box.h"
#include "netplay/game_lineups.h"
#include "netplay/planned_changes.h"
#include "netplay/shown_play.h"
#include "platform/files.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/display_random.h"
#include "records/game_setup_record.h"
#include "records/box_play_log_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/box_save.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/posting/posting_state.h"
#include "season/setup/game_start.h"

namespace halvar::netplay {
namespace {

constexpr Milliseconds kEventSlice = 20;
// The status line while the set-up travels.
constexpr const char* kSendingGameData = " Sending game data, please wait.. ";
constexpr const char* kLoadingGameData = " Loading game data, please wait.. ";
constexpr int kMostActions = 5000;  // a game longer than this has gone wrong
constexpr std::size_t kLogRuleWidth = 40;  // the play log's rule between half innings

std::size_t Z(int k) { return static_cast<std::size_t>(k); }

const records::TeamRecord* TeamOfSide(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& table = league::League().teams.TeamTable;
  if (team < 1 || team > kLeagueTeams || Z(team) >= table.size()) return nullptr;
  return &table[Z(team)];
}

PlayBoxRecord PlayBoxNow() {
  const auto& g = engine::TheGame();
  PlayBoxRecord box;
  // The turn the step offered: the defence's hand-over leaves the turn itself the defence's.
  box.playCallTurn = game::OffenceCallsShown() ? "OFFENSE" : "DEFENSE";
  box.battingSide = g.BattingSide;
  box.fieldingSide = g.FieldingSide;
  box.infieldAlignment = engine::InfieldAlignWord(g.InfieldAlignment);
  box.outfieldAlignment = engine::OutfieldAlignWord(g.OutfieldAlignment);
  box.runnerHoldMode = std::string(engine::RunnerHoldLetter(g.RunnerHoldMode));
  for (int base = 1; base <= 3; ++base) box.stealChance[Z(base)] = std::max(0, g.StealSuccessChance[Z(base)]);
  box.balls = g.Balls;
  box.strikes = g.Strikes;
  box.pitchByPitchMode = g.PitchByPitchMode;
  box.parkIndex = league::Game().ParkIndex;
  for (int side = 1; side <= kSides; ++side) {
    const int pitcher = g.FieldersByPosition[Z(side)][1];
    if (pitcher >= 1 && pitcher <= kRosterPlaces) {
      box.pitchesThrown[Z(side)] = g.PitchesThrown[Z(side)][Z(pitcher)];
      box.pitcherBalls[Z(side)] = g.PitcherBalls[Z(side)][Z(pitcher)];
    }
  }
  return box;
}

// The first of the positions a player has played ("PH" of "PH-LF"), as
// the situation carries it: two characters.
std::string FirstPositionOf(const std::string& played) {
  return platform::Left(platform::Trim(played.substr(0, played.find('-'))), 2);
}

// The game is past its start: an inning past the first, an out, a count, a
// runner, a run or the home side at bat.
bool PastItsStart() {
  const auto& g = engine::TheGame();
  const bool runner = g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0;
  return g.PlainBoxFileName || g.Inning > 1 || g.Outs > 0 || g.Balls > 0 || g.Strikes > 0 || runner ||
         g.RunsBySide[1] > 0 || g.RunsBySide[2] > 0 || g.BattingSide == 2;
}

}  // namespace

std::string PlayLogText() {
  const auto& g = engine::TheGame();
  std::string text;
  for (int n = 1; n <= std::min(g.PlayLogCount, engine::kMaxPlayLog); ++n) {
    const auto& e = g.PlayLog[Z(n)];
    // The log's marks are no plays: the end of a half inning is a rule, as
    // the play-by-play report draws it, and a note (a half inning's club, a
    // lineup change) has no count, bases or score, only its words.
    if (e.Inning == engine::kHalfInningEndEntry) {
      text += std::string(kLogRuleWidth, '-') + "\n";
      continue;
    }
    if (e.Inning == 0 || e.Inning == engine::kNoteEntryInning ||
        e.Strikes == records::box_play_log_entry::kLineupChangeStrikes) {
      text += "   " + platform::RTrim(e.Description) + "\n";
      continue;
    }
    text += std::to_string(e.Inning) + (e.BattingSide == 1 ? "T " : "B ") + std::to_string(e.Outs) + " out " +
            platform::FixedText(e.Bases, 3) + " " + std::to_string(e.VisitorRuns) + "-" + std::to_string(e.HomeRuns) + " " +
            platform::RTrim(e.Description) + "\n";
  }
  return text;
}

GameUpdate SituationNow() {
  auto& g = engine::TheGame();
  GameUpdate u;
  u.inning = std::clamp(g.Inning, 1, kUpdateLastInning);
  u.outs = std::clamp(g.Outs, 0, 3);
  u.balls = std::clamp(g.Balls, 0, 4);
  u.strikes = std::clamp(g.Strikes, 0, 3);
  u.battingSide = g.BattingSide;
  u.fieldingSide = g.FieldingSide;
  for (int base = 1; base <= 3; ++base) u.runnerOnBase[Z(base)] = g.RunnerOnBase[Z(base)];
  for (int side = 1; side <= kSides; ++side) {
    const std::size_t s = Z(side);
    for (int inning = 1; inning <= std::min(u.inning, kUpdateInnings); ++inning) u.runsByInning[s][Z(inning)] = g.RunsByInning[s][Z(inning)];
    u.battingSlot[s] = g.BattingSlot[s];
    u.pitchersUsedCount[s] = std::min(g.PitchersUsedCount[s], kUpdatePitchersUsedCount);
    for (int n = 1; n <= kUpdatePitchers; ++n) u.pitchersUsed[s][Z(n)] = g.PitchersUsed[s][Z(n)];
    u.runs[s] = g.RunsBySide[s];
    u.hits[s] = static_cast<int>(std::accumulate(g.HitsByInning[s].begin(), g.HitsByInning[s].end(), 0L));
    u.errors[s] = g.ErrorsBySide[s];
    const int pitcher = g.FieldersByPosition[s][1];
    if (pitcher >= 1 && pitcher <= kRosterPlaces) {
      u.pitchesThrown[s] = g.PitchesThrown[s][Z(pitcher)];
      u.pitcherBalls[s] = g.PitcherBalls[s][Z(pitcher)];
    }
    u.doublePlays[s] = g.DoublePlaysTurned[s];
    // A count below 0 goes as 0, in the host's own state too.
    g.LeftOnBase[s] = std::max(g.LeftOnBase[s], 0);
    u.leftOnBase[s] = g.LeftOnBase[s];
    for (int slot = 1; slot <= 10; ++slot) {
      u.battingOrder[s][Z(slot)] = std::max(g.BattingOrder[s][Z(slot)], 0);
      u.slotPositions[s][Z(slot)] = std::max(g.SlotPositions[s][Z(slot)], 0);
      u.fieldersByPosition[s][Z(slot)] = std::max(g.FieldersByPosition[s][Z(slot)], 0);
    }
    u.hitsThisInning[s] = g.HitsByInning[s][Z(u.inning)];
    u.errorsThisInning[s] = g.ErrorsByInning[s][Z(u.inning)];
    u.plateAppearancesThisInning[s] = std::clamp(g.BattersByInning[s][Z(u.inning)], 0, 255);
    u.challenges[s] = g.ChallengesLeft[s];
    const auto& daily = league::DailyStatus();
    for (int player = 1; player <= kRosterPlaces; ++player) {
      u.permanentEpc[s][Z(player)] = daily.PermanentEPC[s][Z(player)];
      u.gameEpc[s][Z(player)] = daily.GameEPC[s][Z(player)];
      u.dailyForm[s][Z(player)] = std::clamp(daily.DailyForm[s][Z(player)], -2, 2);
      u.outOfGame[s][Z(player)] = league::TeamLoader().OutOfGame[s][Z(player)] != 0 ? 1 : 0;
      // The bullpen is the host's to keep: the client learns here who is ready.
      u.warmUpState[s][Z(player)] = std::clamp(g.PitcherWarmUpState[s][Z(player)], 0, 2);
      u.warmUpCount[s][Z(player)] = std::clamp(g.PitcherWarmUpCount[s][Z(player)], 0, 255);
      u.warmUpTimes[s][Z(player)] = std::clamp(g.WarmUpStartCount[s][Z(player)], 0, 255);
      u.playingHurt[s][Z(player)] = !g.PlayingHurt[s][Z(player)].empty() && platform::Val(g.PlayingHurt[s][Z(player)]) == 1 ? 1 : 0;
    }
    if (const records::TeamRecord* team = TeamOfSide(side)) {
      u.city[s] = platform::Trim(team->Get(records::team::City));
      u.nickname[s] = platform::Trim(team->Get(records::team::Nickname));
      u.abbreviation[s] = platform::Trim(team->Get(records::team::Abbreviation));
      u.foreground[s] = team->Get(records::team::ForegroundColor);
      u.background[s] = team->Get(records::team::BackgroundColor);
    }
  }
  // A chance below 0 goes as 0, in the host's own state too.
  for (int base = 1; base <= 3; ++base) {
    g.StealSuccessChance[Z(base)] = std::max(g.StealSuccessChance[Z(base)], 0);
    u.stealChance[Z(base)] = std::min(g.StealSuccessChance[Z(base)], 100);
  }
  u.injuryNotes = g.InjuryNotes.substr(0, 20);
  u.ejectionNotes = g.EjectionNotes.substr(0, 20);
  u.gameOver = g.GameOver;
  u.winningPitcher = g.WinningPitcher;
  u.losingPitcher = g.LosingPitcher;
  u.savePitcher = g.SavePitcher;
  u.precipitation = g.Precipitation;
  u.temperature = g.Temperature;
  u.windDirection = g.WindDirection;
  u.windSpeed = g.WindSpeed;
  u.playLogCount = std::min(g.PlayLogCount, engine::kMaxPlayLog);
  for (int j = 0; j < 3 && u.playLogCount - j >= 1; ++j) {
    const auto& e = g.PlayLog[Z(u.playLogCount - j)];
    u.newest[Z(j)] = {e.Inning, e.Balls, e.Strikes, e.Outs, e.Batter, e.BattingSide, e.VisitorRuns, e.HomeRuns, e.Bases,
                      platform::RTrim(e.Description)};
  }
  u.parkIndex = league::Game().ParkIndex;
  const auto& rules = league::League().rules.LeagueRules;
  u.bullpenWarmUp = rules.Get(records::league_rules::BullpenWarmUp);
  u.clock = rules.Get(records::league_rules::Clock);
  u.displayPitchCounts = rules.Get(records::league_rules::DisplayPitchCounts);
  const auto& start = engine::Finder().GameStartWeather;
  u.startTemperature = start.Temperature;
  u.startWindSpeed = start.WindSpeed;
  u.startSky = start.SkyCondition;
  u.startWindDirection = start.WindDirection;
  u.startPrecipitation = start.Precipitation;
  u.rainDelayHappened = std::clamp(engine::Finder().RainDelayHappened, 0, 1);
  u.rainDelaySide = std::clamp(engine::Finder().RainDelaySide, 0, 2);
  const auto& shared = engine::SharedGame();
  u.hitByPitchCount = std::clamp(shared.HitByPitchCount, 0, engine::kHitByPitchTexts);
  for (int n = 1; n <= std::min(u.hitByPitchCount, 5); ++n) u.hitByPitchNotes[Z(n)] = shared.HitByPitchTexts[Z(n)];
  // The engine keeps the side leading on the hit in slot 0 and its batter in slot 1.
  if (g.GameWinningRbiBatter[0] >= 1 && g.GameWinningRbiBatter[0] <= kSides) {
    u.gameWinningRbiSide = g.GameWinningRbiBatter[0];
    u.gameWinningRbiBatter = std::clamp(g.GameWinningRbiBatter[1], 0, kRosterPlaces);
  }
  u.pitcherForcedOut = std::clamp(g.PitcherForcedOut, 0, 2);
  u.reliefWithoutWarmUp = g.ReliefWithoutWarmUp;
  // The cell of the batter at the plate: filled as his plate appearance goes,
  // whole when it ends.
  for (int side = 1; side <= kSides; ++side) u.scorecardColumn[Z(side)] = g.ScorecardColumn[Z(side)];
  if (const std::string* cell = engine::PlateAppearanceTextCell(g, g.BattingSide, g.ScorecardColumn[Z(g.BattingSide)], g.CurrentBatter)) {
    u.cellSide = g.BattingSide;
    u.cellColumn = g.ScorecardColumn[Z(g.BattingSide)];
    u.cellBatter = g.CurrentBatter;
    u.cellText = *cell;
  }
  for (int side = 1; side <= kSides; ++side)
    for (int n = 1; n <= 20; ++n) {
      const int pitcher = u.pitchersUsed[Z(side)][Z(n)];
      if (pitcher < 1 || pitcher > kRosterPlaces) continue;
      u.pitcherInTexts[Z(side)][Z(n)] = g.PitcherInTexts[Z(side)][Z(pitcher)];
      u.pitcherOutTexts[Z(side)][Z(n)] = g.PitcherOutTexts[Z(side)][Z(pitcher)];
    }
  if (g.GameNoteCount >= 1 && g.GameNoteCount <= 100) {
    const std::size_t n = Z(g.GameNoteCount);
    u.gameNoteCount = g.GameNoteCount;
    u.gameNoteInning = g.GameNoteInning[n];
    u.gameNotePlayer = std::clamp(g.GameNotePlayer[n], 0, kRosterPlaces);
    u.gameNoteSide = std::clamp(g.GameNoteSide[n], 0, 2);
    u.gameNoteText = g.GameNoteText[n];
    u.gameNoteMark = std::clamp(g.GameNoteKind[n], 0, 255);
    for (int side = 1; side <= kSides; ++side) u.gameNoteScore[Z(side)] = g.GameNoteScores[Z(side)][n];
  }
  for (int side = 1; side <= kSides; ++side)
    for (int player = 1; player <= kUpdateOrderPlayers; ++player) {
      u.boxScoreOrder[Z(side)][Z(player)] = std::clamp(g.LineupEntryByPlayer[Z(side)][Z(player)], 0, 255);
      u.firstPosition[Z(side)][Z(player)] = FirstPositionOf(g.PositionsPlayedByPlayer[Z(side)][Z(player)]);
    }
  u.winningSide = std::clamp(g.LeadingSide, 0, 2);
  u.losingSide = std::clamp(g.TrailingSide, 0, 2);
  return u;
}

void TakeSituation(const GameUpdate& u) {
  auto& g = engine::TheGame();
  // A situation before play begins marks the copy's game as one under way.
  if (!g.GameUnderway) g.PlainBoxFileName = true;
  g.Inning = u.inning;
  g.Outs = u.outs;
  g.Balls = u.balls;
  g.Strikes = u.strikes;
  g.BattingSide = u.battingSide;
  g.FieldingSide = u.fieldingSide;
  g.GameOver = u.gameOver;
  g.WinningPitcher = u.winningPitcher;
  g.LosingPitcher = u.losingPitcher;
  g.SavePitcher = u.savePitcher;
  g.InjuryNotes = u.injuryNotes;
  g.EjectionNotes = u.ejectionNotes;
  g.Precipitation = u.precipitation;
  g.Temperature = u.temperature;
  g.WindDirection = u.windDirection;
  g.WindSpeed = u.windSpeed;
  if (u.parkIndex != 0) league::Game().ParkIndex = u.parkIndex;
  g.BasesOccupied.clear();
  for (int base = 1; base <= 3; ++base) {
    g.StealSuccessChance[Z(base)] = u.stealChance[Z(base)];
    g.RunnerOnBase[Z(base)] = u.runnerOnBase[Z(base)];
    if (u.runnerOnBase[Z(base)] > 0) g.BasesOccupied += static_cast<char>('0' + base);
  }
  for (int side = 1; side <= kSides; ++side) {
    const std::size_t s = Z(side);
    for (int inning = 1; inning <= std::min(u.inning, kUpdateInnings); ++inning) g.RunsByInning[s][Z(inning)] = u.runsByInning[s][Z(inning)];
    g.HitsByInning[s][Z(u.inning)] = u.hitsThisInning[s];
    g.ErrorsByInning[s][Z(u.inning)] = u.errorsThisInning[s];
    g.BattersByInning[s][Z(u.inning)] = u.plateAppearancesThisInning[s];
    g.RunsBySide[s] = u.runs[s];
    g.ErrorsBySide[s] = u.errors[s];
    g.LeftOnBase[s] = u.leftOnBase[s];
    g.DoublePlaysTurned[s] = u.doublePlays[s];
    g.BattingSlot[s] = u.battingSlot[s];
    g.ChallengesLeft[s] = u.challenges[s];
    auto& daily = league::DailyStatus();
    for (int player = 1; player <= kRosterPlaces; ++player) {
      daily.PermanentEPC[s][Z(player)] = u.permanentEpc[s][Z(player)];
      daily.GameEPC[s][Z(player)] = u.gameEpc[s][Z(player)];
      daily.DailyForm[s][Z(player)] = u.dailyForm[s][Z(player)];
      league::TeamLoader().OutOfGame[s][Z(player)] = u.outOfGame[s][Z(player)];
      g.PitcherWarmUpState[s][Z(player)] = u.warmUpState[s][Z(player)];
      // A pitcher sitting in the bullpen has taken no steps.
      g.PitcherWarmUpCount[s][Z(player)] = u.warmUpState[s][Z(player)] == 0 ? 0 : u.warmUpCount[s][Z(player)];
      g.WarmUpStartCount[s][Z(player)] = u.warmUpTimes[s][Z(player)];
      g.PlayingHurt[s][Z(player)] = u.playingHurt[s][Z(player)] == 1 ? "1" : "";
    }
    // The counts belong to the pitcher this computer holds on the mound now.
    const int pitcher = g.FieldersByPosition[s][1];
    if (pitcher >= 1 && pitcher <= kRosterPlaces) {
      g.PitchesThrown[s][Z(pitcher)] = u.pitchesThrown[s];
      g.PitcherBalls[s][Z(pitcher)] = u.pitcherBalls[s];
    }
    g.PitchersUsedCount[s] = u.pitchersUsedCount[s];
    for (int n = 1; n <= kUpdatePitchers; ++n) g.PitchersUsed[s][Z(n)] = u.pitchersUsed[s][Z(n)];
    for (int slot = 1; slot <= 10; ++slot) {
      g.BattingOrder[s][Z(slot)] = u.battingOrder[s][Z(slot)];
      g.SlotPositions[s][Z(slot)] = u.slotPositions[s][Z(slot)];
      g.FieldersByPosition[s][Z(slot)] = u.fieldersByPosition[s][Z(slot)];
    }
    const int team = league::Game().SideTeamNumber[s];
    auto& table = league::League().teams.TeamTable;
    if (team >= 1 && team <= kLeagueTeams && Z(team) < table.size()) {
      // In memory only: this computer never saves the other's clubs.
      auto& record = table[Z(team)];
      record.Set(records::team::City, u.city[s]);
      record.Set(records::team::Nickname, u.nickname[s]);
      record.Set(records::team::Abbreviation, u.abbreviation[s]);
      record.Set(records::team::ForegroundColor, u.foreground[s]);
      record.Set(records::team::BackgroundColor, u.background[s]);
    }
  }
  const int count = std::min(u.playLogCount, engine::kMaxPlayLog);
  for (int j = 0; j < 3 && count - j >= 1; ++j) {
    auto& e = g.PlayLog[Z(count - j)];
    const PlayLogItem& item = u.newest[Z(j)];
    e.Inning = item.inning;
    e.Balls = item.balls;
    e.Strikes = item.strikes;
    e.Outs = item.outs;
    e.Batter = item.batter;
    e.BattingSide = item.battingSide;
    e.VisitorRuns = item.visitorRuns;
    e.HomeRuns = item.homeRuns;
    e.Bases = item.bases;
    e.Description = item.description;
  }
  g.PlayLogCount = count;
  // The host's rules for the screen; the bullpen rule as it arrived outlives a settings load.
  auto& rules = league::League().rules;
  rules.LeagueRules.Set(records::league_rules::DisplayPitchCounts, static_cast<std::uint8_t>(u.displayPitchCounts));
  rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, static_cast<std::uint8_t>(u.bullpenWarmUp));
  rules.LeagueRules.Set(records::league_rules::Clock, static_cast<std::uint8_t>(u.clock));
  rules.HostBullpenWarmUp = u.bullpenWarmUp;
  auto& finder = engine::Finder();
  finder.GameStartWeather = {u.startTemperature, u.startWindSpeed, u.startWindDirection, u.startPrecipitation, u.startSky};
  finder.RainDelayHappened = u.rainDelayHappened;
  finder.RainDelaySide = u.rainDelaySide;
  auto& shared = engine::SharedGame();
  shared.HitByPitchCount = u.hitByPitchCount;
  for (int n = 1; n <= 5; ++n) shared.HitByPitchTexts[Z(n)] = u.hitByPitchNotes[Z(n)];
  g.GameWinningRbiBatter[0] = u.gameWinningRbiSide;
  g.GameWinningRbiBatter[1] = u.gameWinningRbiSide >= 1 ? u.gameWinningRbiBatter : 0;
  g.PitcherForcedOut = u.pitcherForcedOut;
  g.ReliefWithoutWarmUp = u.reliefWithoutWarmUp;
  for (int side = 1; side <= kSides; ++side) g.ScorecardColumn[Z(side)] = u.scorecardColumn[Z(side)];
  if (std::string* cell = engine::PlateAppearanceTextCell(g, u.cellSide, u.cellColumn, u.cellBatter)) *cell = u.cellText;
  for (int side = 1; side <= kSides; ++side)
    for (int n = 1; n <= 20; ++n) {
      const int pitcher = u.pitchersUsed[Z(side)][Z(n)];
      if (pitcher < 1 || pitcher > kRosterPlaces) continue;
      g.PitcherInTexts[Z(side)][Z(pitcher)] = u.pitcherInTexts[Z(side)][Z(n)];
      g.PitcherOutTexts[Z(side)][Z(pitcher)] = u.pitcherOutTexts[Z(side)][Z(n)];
    }
  if (u.gameNoteCount >= 1 && u.gameNoteCount <= 100) {
    const std::size_t n = Z(u.gameNoteCount);
    g.GameNoteCount = u.gameNoteCount;
    g.GameNoteInning[n] = u.gameNoteInning;
    g.GameNotePlayer[n] = u.gameNotePlayer;
    g.GameNoteSide[n] = u.gameNoteSide;
    g.GameNoteText[n] = u.gameNoteText;
    g.GameNoteKind[n] = u.gameNoteMark;
    for (int side = 1; side <= kSides; ++side) g.GameNoteScores[Z(side)][n] = static_cast<std::uint8_t>(u.gameNoteScore[Z(side)]);
  }
  // Who has played, in the box's order, and where each began: the host's.
  // A position this copy has noted since goes on after the first.
  for (int side = 1; side <= kSides; ++side)
    for (int player = 1; player <= kUpdateOrderPlayers; ++player) {
      g.LineupEntryByPlayer[Z(side)][Z(player)] = u.boxScoreOrder[Z(side)][Z(player)];
      const std::string& first = u.firstPosition[Z(side)][Z(player)];
      std::string& played = g.PositionsPlayedByPlayer[Z(side)][Z(player)];
      if (first.empty()) played.clear();
      else if (FirstPositionOf(played) != first) played = first;
    }
  g.LeadingSide = u.winningSide;
  g.TrailingSide = u.losingSide;
}

// --- the host ---------------------------------------------------------------------

HostGame::HostGame(Link& link, EventPump& pump)
    : owned_(std::make_unique<HostSession>(link, static_cast<HostEvents&>(*this))), session_(*owned_), pump_(pump) {
  lines_ = std::make_unique<HostLines>(session_, pump_);
}
HostGame::HostGame(HostSession& accepted, EventPump& pump)
    : session_(accepted), windows_(&accepted.Events()), pump_(pump) {
  accepted.SetEvents(*this);
  lines_ = std::make_unique<HostLines>(session_, pump_);
}
HostGame::~HostGame() {
  if (windows_) session_.SetEvents(*windows_);
  game::InGame().OpponentLineupConfirmed = 0;
}

void HostGame::OpponentReady() {
  // The host's roster window shows the other manager is ready.
  game::InGame().OpponentLineupConfirmed = 1;
  if (windows_) windows_->OpponentReady();
}

void HostGame::PlayShown() {
  if (!game_ || ended_ || !Linked() || !session_.GameStarted()) return;
  // A play still on its way is seen first: one play a time reaches the client.
  WaitUntil([this] { return !session_.Waiting(Wait::Send) && !session_.Waiting(Wait::ClientViewedPlay); }, Wait::ClientViewedPlay);
  if (!Linked()) return;
  session_.SendPlayByPlay(PlayByPlayMessage(PlayNow()), pump_.Now());
  ++playsSent_;
  playSentAsShown_ = true;
  // This screen starts showing the play only once the whole message has left.
  WaitUntil([this] { return !session_.Waiting(Wait::Send); }, Wait::Send);
}

void HostGame::OpponentLeft() {
  auto& g = engine::TheGame();
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
}

void HostGame::LinkEnded(const std::string& why) {
  if (linkNote_.empty()) linkNote_ = why;
  // The game goes on here as a local one: this computer's person may act for both sides.
  engine::TheGame().LocalSide = 0;
  engine::TheGame().InternetConnected = false;
  if (windows_) windows_->LinkEnded(why);
}

bool HostGame::WaitUntil(const std::function<bool()>& done, Wait wait) {
  const Milliseconds deadline = pump_.Now() + Limit(wait).limit;
  while (!done()) {
    if (session_.Ended()) return false;
    if (pump_.Now() >= deadline) {
      session_.Disconnect("The other computer did not answer in time (waiting for " + std::string(Limit(wait).what) +
                          "); the game goes on here.");
      return false;
    }
    pump_.RunEvents(kEventSlice);
    session_.Tick(pump_.Now());
  }
  return true;
}

bool HostGame::AwaitCaller(std::string& why) {
  const bool called = WaitUntil([this] { return session_.State() == HostState::CallOffered; }, Wait::Caller);
  if (!called) {
    why = session_.Ended() ? session_.EndReason() : "Nobody called.";
    if (!session_.Ended()) session_.Disconnect(why);
    return false;
  }
  session_.Accept();
  // A message the caller sent with its name may have ended the link already.
  if (session_.Ended()) why = session_.EndReason();
  return !session_.Ended();
}

void HostGame::AnswerNotTaken(Keyword keyword, const std::string&) {
  // A call the game cannot take is the computer's; a base-running answer is
  // the question window's own, hold him; a review's answer is the computer's
  // (the session marks it for the review's wait).
  if (keyword == Keyword::PlayCall) callNotTaken_ = true;
  if (keyword == Keyword::BaseCoachChoice) runnerSent_ = false;
}

void HostGame::AskBaseCoach() {
  const auto& coach = engine::BaseCoach();
  if (!Linked() || coach.BaseCoachSide != clientSide_) return engine::ChanceView::AskBaseCoach();
  BaseCoachQuestion question;
  question.question = coach.BaseCoachQuestion.substr(0, 50);
  question.side = clientSide_;
  question.runner = std::clamp(coach.BaseCoachRunner, 0, kRosterPlaces);
  // The fielder with the ball; a question without one names the catcher.
  const int fielder = engine::TheGame().BallFielder;
  question.fielder = fielder >= 1 && fielder <= 9 ? fielder : 2;
  question.lastPlay = engine::Finder().LastPlayText.substr(0, 50);
  // The steal window's delayed double steal, that the question window shows.
  question.stealChoice = engine::ChanceDecisions().DelayedDoubleSteal != 0 ? 1 : 0;
  runnerSent_.reset();
  session_.SendBaseCoach(question, pump_.Now());
  WaitUntil([this] { return runnerSent_.has_value(); }, Wait::BaseCoachChoice);
  // No answer in time: the question window's own answer, hold him.
  engine::Finder().RunnerSent = runnerSent_.value_or(false);
}

namespace {

// The starting lineup the client set: nine men at nine places and a batting
// order of men of its club, none twice and none out of the game.
std::string CheckStartingLineup(const LineupPayload& lineup, int side) {
  const auto onClub = [side](int player) {
    return engine::tactics::OnClub(side, player) && engine::tactics::OutOfGame(side, player) == 0;
  };
  // Slot 10 holds the pitcher's place beside the batting nine, with or without the DH.
  std::array<bool, kRosterPlaces + 1> batting{}, fielding{};
  for (int slot = 1; slot <= 9; ++slot) {
    const int player = lineup.battingOrder[Z(slot)];
    if (!onClub(player)) return "batting slot " + std::to_string(slot) + " names no player of the club";
    if (batting[Z(player)]) return "a player bats twice";
    batting[Z(player)] = true;
  }
  for (int position = 1; position <= 9; ++position) {
    const int player = lineup.fieldersByPosition[Z(position)];
    if (!onClub(player)) return "position " + std::to_string(position) + " names no player of the club";
    if (fielding[Z(player)]) return "a player plays two positions";
    fielding[Z(player)] = true;
  }
  for (const int player : {lineup.battingOrder[10], lineup.fieldersByPosition[10]})
    if (player != 0 && !onClub(player)) return "the tenth place names no player of the club";
  return {};
}

}  // namespace

std::string HostGame::ApplyLineup(const LineupPayload& lineup) {
  if (!game_ || game_->Over()) return "no game is being played";
  auto& g = engine::TheGame();
  const int side = clientSide_;
  if (!session_.GameStarted()) {
    if (lineup.substitutionKind != 0) return "a substitution before the game has begun";
    if (const std::string problem = CheckStartingLineup(lineup, side); !problem.empty()) {
      // The caller is told, and his copy gets the lineup the game starts with.
      if (Linked()) {
        session_.Send(ChatMessage("Host: your lineup was not taken: " + problem));
        session_.Send(UpdateMessage(SituationNow()));
      }
      return problem;
    }
    for (int k = 1; k <= 10; ++k) {
      g.BattingOrder[Z(side)][Z(k)] = lineup.battingOrder[Z(k)];
      g.SlotPositions[Z(side)][Z(k)] = lineup.slotPositions[Z(k)];
      g.FieldersByPosition[Z(side)][Z(k)] = lineup.fieldersByPosition[Z(k)];
    }
    return {};
  }
  // During the game only while the client's manager is to call.
  if (!session_.Waiting(Wait::PlayCall)) return "a lineup change while a play is being made";
  // Taken or not, the call is his again.
  changeTaken_ = true;
  if (const std::string problem = ApplyClientChange(*game_, side, lineup); !problem.empty()) {
    // The caller is told, and his copy gets the lineup the game goes on with.
    if (Linked()) {
      session_.Send(ChatMessage("Host: your change was not taken: " + problem));
      session_.Send(UpdateMessage(SituationNow()));
    }
    return problem;
  }
  // The defence's answer to a pinch hitter goes out before the situation.
  SendOwnLineupIfChanged();
  if (Linked()) session_.Send(UpdateMessage(SituationNow()));
  lineupsSent_ = LineupsNow();
  return {};
}

void HostGame::SendOwnLineupIfChanged() {
  const int side = clientSide_ == 1 ? 2 : 1;
  const std::vector<std::int32_t> now = SideLineupNow(side);
  auto& kind = engine::PitchingManager().LastSubstitutionKind;
  if (now == ownLineupSent_ && kind == 0) return;
  ownLineupSent_ = now;
  if (Linked()) session_.Send(LineupMessage(LineupNow(side, kind, false, true), side));
  kind = 0;
}

std::vector<std::int32_t> HostGame::SideLineupNow(int side) const {
  const auto& g = engine::TheGame();
  std::vector<std::int32_t> now;
  for (const auto* list : {&g.BattingOrder[Z(side)], &g.SlotPositions[Z(side)], &g.FieldersByPosition[Z(side)]})
    now.insert(now.end(), list->begin(), list->end());
  return now;
}

void HostGame::SendPlayAndSituation() {
  const bool sent = std::exchange(playSentAsShown_, false);
  if (!Linked()) return;
  // A pitch the engine showed no play of (it went by unseen) goes now.
  if (!sent) {
    session_.SendPlayByPlay(PlayByPlayMessage(PlayNow()), pump_.Now());
    ++playsSent_;
  }
  // The play goes out whole before the next one, and both computers finish it together.
  WaitUntil([this] { return !session_.Waiting(Wait::Send) && !session_.Waiting(Wait::ClientViewedPlay); }, Wait::ClientViewedPlay);
  // A change the host's side made after the play is announced before the situation.
  SendOwnLineupIfChanged();
  if (Linked()) session_.Send(UpdateMessage(SituationNow()));
}

// On a screen of one computer the computer's defence turn brings in its
// reliever before the person at bat calls. Here the link keeps both sides a
// person's through the step, so a mound the host's computer left empty (its
// pitcher batted for) is filled before the caller's call is asked for and
// checked, with the choice the pitch would have made, and a position the
// reliever's double switch leaves open is filled as the computer's defence
// fills it; the caller hears of the reliever first.
void HostGame::ReliefBeforeTheCallersCall() {
  auto& g = engine::TheGame();
  const int hostSide = clientSide_ == 1 ? 2 : 1;
  const auto& fielders = g.FieldersByPosition[Z(hostSide)];
  // The link keeps the host's side a person's: the computer's own side is
  // known from the set-up, a person's side that left this call to it by the decider.
  if (g.FieldingSide != hostSide || !game::OffenceCallsShown() || (g.DefenseDecider != league::ManagerKind::Computer && !hostComputer_)) return;
  bool changed = false;
  if (fielders[1] == 0) {
    engine::FillEmptyMound();
    if (fielders[1] == 0) return;
    if (std::find(fielders.begin() + 2, fielders.begin() + 10, 0) != fielders.begin() + 10)
      engine::AssignComputerDefense(hostSide);
    engine::PitchingManager().LastSubstitutionKind = kNewPitcherKind;
    changed = true;
  }
  // A fielder hurt or thrown out in the client's half is replaced as well.
  if (engine::RepairFieldingSideDefenceAsTheComputer()) changed = true;
  if (!changed) return;
  SendOwnLineupIfChanged();
  if (Linked()) session_.Send(UpdateMessage(SituationNow()));
  lineupsSent_ = LineupsNow();
}

// On one screen a person at bat whose call is refused for the other side's
// open place ("Missing a Pitcher!") fills it himself. Over the link that side
// is the caller's, whose next turn would come only with the next half inning:
// the host's call is refused until then, and nothing moves. So the defence's
// turn is handed back to the caller, who fills the place and calls his pitch;
// a call that still leaves it open is the computer's, which fills it.
void HostGame::CallersDefenceFillsItsPlace() {
  auto& g = engine::TheGame();
  if (hostComputer_ || !Linked() || !game_->CallAwaited() || !game::OffenceCallsShown() ||
      g.FieldingSide != clientSide_)
    return;
  const auto& fielders = g.FieldersByPosition[Z(clientSide_)];
  if (std::find(fielders.begin() + 1, fielders.begin() + 10, 0) == fielders.begin() + 10) return;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  engine::SetUpNextPlay();
}

// The caller's hold on the runner and, when he fields, his fielders' depth,
// as his screen set them for this call.
void HostGame::TakeCallersSettings(const PlayCallRecord& call) {
  auto& g = engine::TheGame();
  if (!call.runnerHoldMode.empty()) {
    const engine::RunnerHold hold = engine::RunnerHoldOfLetter(call.runnerHoldMode);
    if (hold != g.RunnerHoldMode) {
      g.RunnerHoldMode = hold;
      // Playing behind the runner gives him a better chance to steal second.
      if (clientSide_ == g.FieldingSide)
        g.StealSuccessChance[1] = std::clamp(g.StealSuccessChance[1] + (hold == engine::RunnerHold::Behind ? 15 : -15), 1, 99);
    }
  }
  if (game::OffenceCallsShown()) return;
  if (!call.infieldAlignment.empty()) g.InfieldAlignment = engine::InfieldAlignOfWord(call.infieldAlignment);
  if (!call.outfieldAlignment.empty()) g.OutfieldAlignment = engine::OutfieldAlignOfWord(call.outfieldAlignment);
}

// The step between plays gives a linked side back to its person, so the
// computer that makes the caller's call cannot bring in his pitcher itself,
// and the host's next call, refused for the caller's open place, would hand
// the turn back to him without end: the place is filled as the computer fills
// the host's, before the call.
void HostGame::ComputerCallsForTheCaller() {
  const auto& g = engine::TheGame();
  const auto& fielders = g.FieldersByPosition[Z(clientSide_)];
  const auto open = [&](int from) { return std::find(fielders.begin() + from, fielders.begin() + 10, 0) != fielders.begin() + 10; };
  if (g.FieldingSide == clientSide_ && open(1)) {
    if (fielders[1] == 0) engine::FillEmptyMound();
    if (open(2)) engine::AssignComputerDefense(clientSide_);
  }
  game_->ComputerCall();
}

namespace {
constexpr int kThrowsOverBetweenPitches = 3;
}  // namespace

void HostGame::ClientCalls() {
  ReliefBeforeTheCallersCall();
  for (;;) {
    call_.reset();
    changeTaken_ = callNotTaken_ = false;
    if (!Linked()) break;
    lines_->OfferChances();
    session_.SendPlayBox(PlayBoxNow(), pump_.Now());
    WaitUntil([this] { return call_.has_value() || changeTaken_ || callNotTaken_; }, Wait::PlayCall);
    if (call_ || callNotTaken_ || !changeTaken_) break;
    // The client's change stands: the call is his again, unless the defence answered it.
    if (!game_->CallAwaited() || game_->CallingSide() != clientSide_) return;
  }
  // No call (the link gone, it never came, or it failed its checks): the computer calls this one.
  if (call_) {
    game_->SetNoThrow(call_->noThrow);
    TakeCallersSettings(*call_);
    const int pitches = game_->PitchesPlayed();
    const bool offence = game::OffenceCallsShown();
    const int stepsBefore = engine::NextPlay().SetUpsRun;
    // The caller's own answers travel with his call; a pitchout with three balls is a pitch.
    game::CallAnswers answers;
    if (!call_->squeezeType.empty()) answers.squeeze = call_->squeezeType;
    answers.pickoffBase = call_->pickoffBase;
    std::string called = call_->playCall;
    if (called == "6 PitchOut" && !offence && engine::TheGame().Balls > 2) called = "1 Pitch";
    if (const int thrown = game_->PitchesThrown(); thrown != pitchesAtLastThrow_)
      pitchesAtLastThrow_ = thrown, throwsSincePitch_ = 0;
    if (called.rfind("5 PickOff", 0) == 0 && ++throwsSincePitch_ > kThrowsOverBetweenPitches) {
      refusals_.push_back("PLAYCALL: \"" + call_->playCall + "\" after " + std::to_string(kThrowsOverBetweenPitches) +
                          " throws over without a pitch is not taken; the computer made the call");
      if (Linked()) session_.Send(ChatMessage("Host: no more throws over before a pitch (" + call_->playCall + ")."));
      ComputerCallsForTheCaller();
      return;
    }
    const game::CallRefusal refusal = game_->Call(called, answers);
    // A call that changed nothing (one the panel does not offer) is not taken
    // either: no pitch and no step between plays came of it. (A step may give
    // the caller's defence its call again, to answer a pinch hitter.)
    const bool unchanged = game_->PitchesPlayed() == pitches && engine::NextPlay().SetUpsRun == stepsBefore &&
                           game_->CallAwaited() && game_->CallingSide() == clientSide_;
    if (!refusal.refused && !unchanged) return;
    // A call the game does not take is the other manager's to make again.
    refusals_.push_back("PLAYCALL: the game does not take \"" + call_->playCall + "\"; the computer made the call");
    if (Linked()) session_.Send(ChatMessage("Host: that call was not taken (" + call_->playCall + ")."));
  }
  ComputerCallsForTheCaller();
}

std::string HostGame::SetUpAndSend(game::GameSession& game, int visitor, int home, int clientSide, bool hostPerson,
                                   const ConfirmSetUp& confirm, const std::function<void()>& chooseLineup,
                                   const std::function<int()>& chooseSide) {
  // The club the caller manages is chosen after the set-up, when the person chooses it.
  const bool sideLater = hostPerson && chooseSide;
  if (!sideLater && clientSide != 1 && clientSide != 2) return "The other manager's side must be 1 (visitor) or 2 (home).";
  if (game_) return "This link has played its game.";
  hostComputer_ = !hostPerson;
  game_ = &game;
  const game::Managed managed =
      hostPerson ? game::Managed::Both : clientSide == 1 ? game::Managed::Visitor : game::Managed::Home;
  const std::string problem = game_->SetUpExhibition(visitor, home, managed);
  if (!problem.empty()) return problem;
  season::GameStartChoices choices;
  // Both sides a person's where the host's person plays: his here, the caller's over the link.
  for (int side = 1; side <= kSides; ++side)
    choices.managerKind[Z(side)] = hostPerson || side == clientSide ? league::ManagerKind::Human : league::ManagerKind::Computer;
  if (sideLater) {
    // Play! of a host on the line asks for the other manager's club; a cancel
    // beeps there and leaves the preferences open for Play! again.
    engine::TheGame().InternetConnected = true;
    game_->SetOpponentChooser(chooseSide);
  }
  const bool confirmed = confirm ? confirm(choices) : game_->ConfirmPreferences(choices);
  game_->SetOpponentChooser({});
  if (!confirmed) {
    engine::TheGame().InternetConnected = false;
    // A cancelled set-up sends nothing: the caller stays on the line, waiting for a game.
    return confirm ? "The game's set-up was cancelled: nothing was sent." : "The game could not be started.";
  }
  if (sideLater) clientSide = 3 - engine::TheGame().LocalSide;
  clientSide_ = clientSide;
  const int hostSide = clientSide == 1 ? 2 : 1;
  game_->WatchComputerGame(false);
  engine::TheGame().InternetConnected = true;
  season::TakeSubstitutionPreference();
  engine::TheGame().LocalSide = hostSide;
  statistics_ = std::make_unique<HostStatistics>([this](std::string_view message) { return Linked() && session_.Send(message); });
  session_.SetClientSide(clientSide);
  game_->Activate();
  pitchesSent_ = game_->PitchesPlayed();
  if (Linked()) {
    if (windows_) windows_->Progress(kSendingGameData);
    for (const std::string& message : SetUpBurst(clientSide))
      if (!session_.Send(message)) break;
    if (Linked()) session_.Send(UpdateMessage(SituationNow()));
    ownLineupSent_ = SideLineupNow(hostSide);
    session_.AwaitOpponentReady(pump_.Now());
    // The host's person starts play from his roster window once the caller is
    // ready: until then the game stands before its first pitch.
    if (chooseLineup && Linked()) {
      engine::TheGame().GameUnderway = false;
      chooseLineup();
      engine::TheGame().GameUnderway = true;
    }
    // A game already under way starts without the client's lineup and OK.
    if (!session_.GameStarted() && PastItsStart()) session_.SetGameStarted(true);
    if (!session_.GameStarted()) {
      // The host's screen waits for the client's lineup and OK.
      if (windows_ && !session_.OpponentIsReady()) windows_->Progress("...Waiting for opponents final starting lineup!");
      WaitUntil([this] { return session_.OpponentIsReady(); }, Wait::OpponentReady);
      if (Linked()) {
        session_.Send(ControlMessage(Keyword::GameReady));
        session_.SetGameStarted(true);
      }
    }
  }
  lineupsSent_ = LineupsNow();
  ownLineupSent_ = SideLineupNow(hostSide);
  engine::PitchingManager().LastSubstitutionKind = 0;
  return {};
}

std::vector<std::int32_t> HostGame::LineupsNow() const {
  const auto& g = engine::TheGame();
  std::vector<std::int32_t> now;
  for (int side = 1; side <= kSides; ++side)
    for (const auto* list : {&g.BattingOrder[Z(side)], &g.SlotPositions[Z(side)], &g.FieldersByPosition[Z(side)]})
      now.insert(now.end(), list->begin(), list->end());
  return now;
}

void HostGame::SendIfPitched() {
  if (!game_) return;
  SendSituationIfMoved();
  CallersDefenceFillsItsPlace();
}

void HostGame::SendSituationIfMoved() {
  if (game_->PitchesPlayed() != pitchesSent_) {
    pitchesSent_ = game_->PitchesPlayed();
    SendPlayAndSituation();
  } else if (LineupsNow() != lineupsSent_ && Linked()) {
    // The host's person changed his lineup between pitches: the caller sees it, and hears
    // its announcement, before his call.
    SendOwnLineupIfChanged();
    session_.Send(UpdateMessage(SituationNow()));
  }
  lineupsSent_ = LineupsNow();
}

// Every step between plays tells the caller the base-running question is
// settled, whether one was put or not: his window goes if it is still up.
void HostGame::StepBegun() {
  if (Linked() && session_.GameStarted()) session_.Send(ControlMessage(Keyword::CloseBaseChoice));
}

// Each call of the host's manager or computer, in a chain of pitches too,
// shows the caller its box after the situation it is made in. The caller's
// own call has its box from ClientCalls, once the relief before it is in.
void HostGame::CallDue() {
  if (!game_ || ended_ || !Linked() || !session_.GameStarted()) return;
  const auto& g = engine::TheGame();
  if ((g.PlayCallTurn == engine::PlayCallTurn::Offense ? g.BattingSide : g.FieldingSide) == clientSide_) return;
  SendSituationIfMoved();
  if (Linked()) session_.SendPlayBox(PlayBoxNow());
}

void HostGame::End() {
  if (!game_ || ended_) return;
  ended_ = true;
  finalText_ = game_->FinishGame();
  const bool boxWritten = game_->BoxProblem().empty();
  // The game's end sends the batter's and the pitcher's figures once.
  if (statistics_) statistics_->SendGameEnd();
  statistics_.reset();
  if (Linked()) {
    session_.Send(UpdateMessage(SituationNow()));
    // The box the game left here: the client's report of the game is made from it.
    if (boxWritten) session_.Send(GameBoxMessage(season::BoxFileImage(season::Box())));
    session_.Send(ControlMessage(Keyword::GameDone));
  }
  engine::TheGame().InternetConnected = false;
}

std::string HostGame::Drive(const std::function<void()>& hostCalls) {
  for (int actions = 0; !game_->Over(); ++actions) {
    if (actions >= kMostActions) return "The game did not end after " + std::to_string(kMostActions) + " plays.";
    if (game_->StepDue()) {
      game_->StepWatched();
    } else if (game_->CallAwaited()) {
      if (game_->CallingSide() == clientSide_) ClientCalls();
      else if (hostCalls) hostCalls();
      else game_->ComputerCall();
    } else {
      return "The game stopped with no call due.";
    }
    SendIfPitched();
  }
  End();
  return {};
}

std::string HostGame::Play(int visitor, int home, int clientSide) {
  ownGame_ = std::make_unique<game::GameSession>();
  const std::string problem = SetUpAndSend(*ownGame_, visitor, home, clientSide, false);
  return problem.empty() ? Drive({}) : problem;
}

std::string HostGame::Play(game::GameSession& game, int visitor, int home, int clientSide,
                           const std::function<void()>& hostCalls) {
  const std::string problem = SetUpAndSend(game, visitor, home, clientSide, true);
  return problem.empty() ? Drive(hostCalls) : problem;
}

std::string HostGame::Start(game::GameSession& game, int visitor, int home, int clientSide, const ConfirmSetUp& confirm,
                            const std::function<void()>& chooseLineup, const std::function<int()>& chooseSide) {
  return SetUpAndSend(game, visitor, home, clientSide, true, confirm, chooseLineup, chooseSide);
}

bool HostGame::SendGameReady() {
  if (!game_ || !Linked() || !session_.OpponentIsReady() || session_.GameStarted()) return false;
  session_.Send(ControlMessage(Keyword::GameReady));
  session_.SetGameStarted(true);
  // The lineup the person set goes out as it stands, no substitution in it.
  engine::PitchingManager().LastSubstitutionKind = 0;
  SendOwnLineupIfChanged();
  return true;
}

void HostGame::SendLineupNow() {
  if (!game_ || ended_ || !Linked()) return;
  const int side = clientSide_ == 1 ? 2 : 1;
  auto& kind = engine::PitchingManager().LastSubstitutionKind;
  ownLineupSent_ = SideLineupNow(side);
  session_.Send(LineupMessage(LineupNow(side, kind, false, true), side));
  kind = 0;
}

void HostGame::Leave() {
  if (Linked()) {
    session_.Send(ChatMessage("Your opponent has exited the program!"));
    session_.Disconnect("The game was ended on the host's computer.");
  }
  ended_ = true;
  engine::TheGame().InternetConnected = false;
}

int HostGame::ScreenSide::LinkedSide() const {
  return host_.game_ && !host_.ended_ && host_.Linked() ? host_.clientSide_ : 0;
}

void HostGame::ScreenSide::LinkedCall() {
  auto* game = host_.game_;
  if (!game || !game->CallAwaited() || game->CallingSide() != host_.clientSide_) return;
  host_.ClientCalls();
}

void HostGame::ScreenSide::PlayTakenBack() {
  if (!host_.game_) return;
  // The taken-back pitch is not sent again; the client sees the game as it now stands.
  host_.pitchesSent_ = host_.game_->PitchesPlayed();
  if (host_.Linked()) host_.session_.Send(UpdateMessage(SituationNow()));
  host_.lineupsSent_ = host_.LineupsNow();
}

void HostGame::ScreenSide::RulesEdited() {
  if (LinkedSide() == 0) return;
  host_.session_.Send(RulesMessage());
  const std::string notice = "Host may have edited league rules.";
  if (host_.session_.Send(ChatMessage(notice)) && host_.windows_) host_.windows_->NoticeSent(notice);
}

void HostGame::ScreenSide::PreferencesShown() {
  if (LinkedSide() != 0) host_.session_.Send(RulesMessage());
}

bool HostGame::ScreenSide::AskBaseCoach() {
  if (!host_.Linked() || engine::BaseCoach().BaseCoachSide != host_.clientSide_) return false;
  host_.AskBaseCoach();
  return true;
}

// --- the client -------------------------------------------------------------------

ClientGame::ClientGame(Link& link, EventPump& pump, std::string screenName, std::filesystem::path scratch,
                       ClientScreen& screen, bool automatic)
    : owned_(std::make_unique<ClientSession>(link, static_cast<ClientEvents&>(*this), std::move(screenName))),
      session_(*owned_),
      pump_(pump),
      store_(std::move(scratch)),
      screen_(screen),
      automatic_(automatic) {}

ClientGame::ClientGame(ClientSession& accepted, EventPump& pump, std::filesystem::path scratch, ClientScreen& screen,
                       bool automatic)
    : session_(accepted),
      windows_(&accepted.Events()),
      pump_(pump),
      store_(std::move(scratch)),
      screen_(screen),
      automatic_(automatic) {
  accepted.SetEvents(*this);
  // The call was accepted before this game took the link over.
  CallAccepted();
}

ClientGame::~ClientGame() {
  if (windows_) session_.SetEvents(*windows_);
}

std::string ClientGame::Follow() {
  while (!over_ && !session_.Ended()) {
    pump_.RunEvents(kEventSlice);
    session_.Tick(pump_.Now());
  }
  if (over_) return {};
  return endNote_.empty() ? session_.EndReason() : endNote_;
}

void ClientGame::LinkEnded(const std::string& why) {
  endNote_ = why;
  engine::TheGame().LocalSide = 0;
  lineupSent_ = true;
  screen_.PlayStarted();
  if (session_.ClosedByOtherEnd()) screen_.HostClosedLink();
  // The connection is gone: a copy of a game over is done with, and so is a
  // next game whose set-up began while its end's window waited (none follows
  // on a closed link). A game the link left unfinished stays as it stood.
  if (over_) {
    ResetClientGame();
    league::Game().GameInProgress = false;
  }
  if (windows_) windows_->LinkEnded(why);
}

void ClientGame::CallAccepted() {
  // The call taken: nothing of the last game stays in the copy.
  ResetClientGame();
  for (int slot = 0; slot < league::kPlayerSlots; ++slot) league::ClearTeamSlot(slot);
  std::string error;
  if (!store_.Begin(error)) session_.Disconnect(error);
}

void ClientGame::SetUpMessage(const Frame& frame) {
  const bool rules = frame.keyword == Keyword::Rules;
  if (rules) {
    // The rules of another game: the last one's report and game-over window
    // go, and with each the copy begins afresh.
    const EndOfGameWindows hidden = screen_.HideEndOfGameWindows();
    if (hidden.report) ResetClientGame();
    if (hidden.gameOver) ResetClientGame();
  }
  if (!loadingShown_ && windows_) windows_->Progress(kLoadingGameData);
  loadingShown_ = true;
  const std::string problem = store_.Take(frame);
  // A set-up kept in part is no game: the link closes.
  if (!problem.empty()) {
    session_.Disconnect(problem + "; the game cannot be set up and the connection is closed.");
    return;
  }
  if (!rules) return;
  ++rulesTaken_;
  // The play's values start again under the rules now in force.
  engine::ResetPlayState();
}

void ClientGame::PlayerArrived(const PlayerGameData& player) {
  Frame frame{Keyword::PlayerGameData, PlayerGameDataMessage(player)};
  SetUpMessage(frame);
}

void ClientGame::GameStart() {
  if (windows_) windows_->Progress("");
  loadingShown_ = false;
  auto& g = engine::TheGame();
  // Both sides are a person's: this manager's here, the other over the link.
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  g.GameOver = false;
  g.PlayLineCount = 0;
  shown_.clear();
  lineupSent_ = false;
  screen_.GameSetUp();
  screen_.Refresh();
  // A game already under way goes on as it stands; a new one waits for this
  // manager's starting lineup unless the computer makes his choices.
  // The game's clock from its day or night and the home club's time zone, as it starts there.
  engine::StartGameClock();
  const bool resumed = g.PlainBoxFileName || g.Outs > 0 || g.Inning > 1;
  if (resumed) {
    // Straight into the game: the host starts it without this manager's lineup.
    g.PlainBoxFileName = false;
    g.GameUnderway = true;
    g.PlayCallTurn = engine::PlayCallTurn::Defense;
    lineupSent_ = true;
    screen_.Refresh();
    screen_.PlayBegins();
    return;
  }
  if (automatic_) return SendStartingLineup();
  std::weak_ptr<ClientGame*> game = alive_;
  screen_.ChooseStartingLineup(session_.ClientSide(), [game] {
    if (const auto held = game.lock()) (*held)->SendStartingLineup();
  });
}

void ClientGame::SendStartingLineup() {
  if (lineupSent_) return;
  SendLineupBeforePlay();
  SendReady();
}

void ClientGame::SendLineupBeforePlay() {
  if (lineupSent_ || over_ || session_.Ended()) return;
  const int side = session_.ClientSide();
  session_.Send(LineupMessage(LineupNow(side, 0, false, false), side));
}

void ClientGame::SendReady() {
  if (lineupSent_ || over_ || session_.Ended()) return;
  lineupSent_ = true;
  session_.Send(ControlMessage(Keyword::Ok));
}

bool ClientGame::SendChange() {
  if (over_ || session_.Ended() || !engine::TheGame().GameUnderway) return false;
  const int side = session_.ClientSide();
  auto& kind = engine::PitchingManager().LastSubstitutionKind;
  auto& trip = game::InGame().MoundTripPending;
  const LineupPayload lineup = LineupNow(side, kind, trip == 1, false);
  kind = 0;
  trip = 0;
  return session_.Send(LineupMessage(lineup, side));
}

void ClientGame::Lineup(const LineupPayload& lineup) {
  const int side = session_.HostSide();
  TakeHostLineup(side, lineup);
  screen_.Refresh();
  const std::string text = LineupAnnouncement(side, lineup.substitutionKind);
  if (!text.empty()) Announce(text);
}

void ClientGame::Announce(const std::string& text) {
  auto& g = engine::TheGame();
  if (g.PlayLineCount >= kPlayLinesSent) return;
  // The same announcement twice running is kept once in the lines but shown once.
  const bool again = g.PlayLineCount >= 1 && platform::Trim(g.PlayLines[Z(g.PlayLineCount)].Text) == platform::Trim(text);
  ++g.PlayLineCount;
  g.PlayLines[Z(g.PlayLineCount)] = {text, 0};
  if (again) return;
  shown_.push_back(text);
  screen_.ShowAnnouncement(g.PlayLineCount, text);
}

void ClientGame::GameMessage(const Frame& frame) {
  if (frame.keyword != Keyword::GameReady) return;
  // Play began without this manager's OK (the host stopped waiting): a
  // starting lineup sent now would only be refused.
  lineupSent_ = true;
  engine::TheGame().GameUnderway = true;
  screen_.PlayStarted();
  screen_.Refresh();
  screen_.PlayBegins();
}

void ClientGame::Situation(const GameUpdate& update) {
  TakeSituation(update);
  NoteEntries();
  screen_.Refresh();
}

void ClientGame::ShowPlay(const PlayByPlayRecord& play) {
  // The animation starts from the park as it stood before the play, with the
  // host's chalkboard setting in force from the start.
  screen_.HostChalkboard(play.hostChalkboard == 1);
  screen_.BeforePlay();
  TakePlay(play, [](int n) { return platform::DisplayRandomNumber(n); });
  std::vector<std::string> lines;
  for (int n = 1; n <= play.lineCount; ++n) {
    lines.push_back(play.lines[Z(n)]);
    if (!platform::Trim(play.lines[Z(n)]).empty()) shown_.push_back(platform::RTrim(play.lines[Z(n)]));
  }
  screen_.ShowPlay(lines);
}

void ClientGame::PlayBox(const PlayBoxRecord& box) {
  auto& state = engine::TheGame();
  // A blank arrives as the defence's turn.
  state.PlayCallTurn = box.playCallTurn == "OFFENSE" ? engine::PlayCallTurn::Offense : engine::PlayCallTurn::Defense;
  // The side the box offers the call to, as the step between plays sets it on one screen.
  engine::NextPlay().DecidingSide = state.PlayCallTurn == engine::PlayCallTurn::Offense ? box.battingSide : box.fieldingSide;
  // The fielding side's settings as the host has them; this manager changes them before his call.
  if (!box.infieldAlignment.empty()) state.InfieldAlignment = engine::InfieldAlignOfWord(box.infieldAlignment);
  if (!box.outfieldAlignment.empty()) state.OutfieldAlignment = engine::OutfieldAlignOfWord(box.outfieldAlignment);
  if (!box.runnerHoldMode.empty()) state.RunnerHoldMode = engine::RunnerHoldOfLetter(box.runnerHoldMode);
  for (int base = 1; base <= 3; ++base) state.StealSuccessChance[Z(base)] = box.stealChance[Z(base)];
  if (!session_.MyTurn()) return screen_.OfferCalls({});
  const bool offence = box.playCallTurn == "OFFENSE";
  // A planned change first: the host offers the call again once it has taken it.
  if (MakePlannedChange(planned_, session_.ClientSide(), offence)) {
    screen_.Refresh();
    SendChange();
    return;
  }
  // The computer's own first choice of the panel: a pitch, or a swing, once
  // a place a hurt or thrown-out player left is filled.
  if ((automatic_ || unattended_) && FillLeftPlace(session_.ClientSide(), offence)) {
    screen_.Refresh();
    SendChange();
    return;
  }
  if (automatic_) {
    Call(offence ? "1 Hit" : "1 Pitch");
    return;
  }
  // The panel's calls in this situation, as the game screen offers them.
  const auto& g = engine::TheGame();
  const game::PlayOptions options = game::PlayCallOptions(
      {offence ? game::PlayCallTurn::Offense : game::PlayCallTurn::Defense, g.BasesOccupied, box.balls, g.Outs, false});
  std::vector<std::string> calls;
  for (const auto& button : options.buttons)
    if (button.enabled && button.visible && !button.caption.empty()) calls.push_back(button.caption);
  screen_.OfferCalls(calls);
}

bool ClientGame::Call(const std::string& text) {
  PlayCallRecord call;
  call.playCall = platform::RTrim(text);
  if (!session_.MyTurn()) return false;
  // The host cannot ask this manager: a call that needs a choice carries it.
  const std::string occupied = game::OccupiedBases();
  if (call.playCall == "5 Steal" && occupied.size() > 1) {
    const std::string bases = screen_.ChooseStealBases(occupied);
    if (bases.empty()) return false;
    call.playCall = "5 Steal-" + bases;
  } else if (call.playCall == "5 Pickoff" || call.playCall == "5 PickOff") {
    const int base = occupied.size() == 1 ? occupied[0] - '0' : screen_.ChoosePickoffBase(occupied);
    if (base < 1 || base > 3) return false;
    call.playCall = "5 PickOff-" + std::to_string(base);
    call.pickoffBase = base;
  } else if (call.playCall == "8 Squeeze") {
    call.squeezeType = screen_.ChooseSqueeze();
    if (call.squeezeType != "SAFETY" && call.squeezeType != "SUICIDE") return false;
  }
  const auto& g = engine::TheGame();
  call.infieldAlignment = std::string(engine::InfieldAlignWord(g.InfieldAlignment));
  call.outfieldAlignment = std::string(engine::OutfieldAlignWord(g.OutfieldAlignment));
  call.runnerHoldMode = std::string(engine::RunnerHoldLetter(g.RunnerHoldMode));
  if (!session_.SendPlayCall(call)) return false;
  screen_.OfferCalls({});
  return true;
}

void ClientGame::BaseCoach(const BaseCoachQuestion& question) {
  // The question in the copy, as the base-coach window reads it (the records' code page).
  auto& coach = engine::BaseCoach();
  coach.BaseCoachQuestion = platform::Utf8ToCp1252(question.question);
  coach.BaseCoachSide = question.side;
  coach.BaseCoachRunner = question.runner;
  engine::TheGame().BallFielder = question.fielder;
  engine::Finder().LastPlayText = platform::Utf8ToCp1252(question.lastPlay);
  engine::ChanceDecisions().DelayedDoubleSteal = question.stealChoice;
  // A computer making this manager's calls gives the window's own answer at once: hold him.
  if (automatic_) {
    session_.SendBaseCoachChoice(false);
    return;
  }
  std::weak_ptr<ClientGame*> game = alive_;
  screen_.AskBaseCoach([game](bool sendRunner) {
    if (const auto held = game.lock()) (*held)->session_.SendBaseCoachChoice(sendRunner);
  });
}

void ClientGame::CloseBaseChoice() {
  engine::BaseCoach().BaseCoachShowing = 0;
  screen_.CloseBaseCoach();
  engine::BaseCoach().BaseCoachShowing = 0;
}

void ClientGame::Replay(const ReplayReview& review) {
  ++reviewsShown_;
  // The review in the copy, as the replay challenge window reads it.
  auto& f = engine::Finder();
  auto& play = engine::SharedPlay();
  f.ReplayReviewPlay = review.play;
  f.OverturnChance = review.reversalChance;
  f.ReviewingSide = review.challengeSide;
  play.CrewChiefReview = review.crewChief ? 1 : 0;
  play.BoothReview = review.replayBooth ? 1 : 0;
  // The one name the review carries is the runner's or the batter's, by its kind.
  play.RunnerName = f.BatterName = review.name;
  static constexpr const char* kBases[] = {"", "1st", "2nd", "3rd", "Home"};
  const char base = review.play.empty() ? '0' : review.play.back();
  play.ReviewBaseName = review.play.starts_with("BASEPLAY") && base >= '1' && base <= '4' ? kBases[base - '0'] : "";
  session_.Send(ControlMessage(Keyword::ClientGotReplay));
  // Only the manager of the side that may ask for the review answers.
  std::function<void(bool)> answer;
  if (review.challengeSide == session_.ClientSide()) {
    std::weak_ptr<ClientGame*> game = alive_;
    answer = [game](bool challenge) {
      if (const auto held = game.lock()) (*held)->session_.Send(ClientChallengeMessage(challenge));
    };
  }
  if (automatic_) {
    if (answer) answer(true);
    return;
  }
  screen_.OpenReplayChallenge(review, std::move(answer));
}

std::string ClientGame::GameBox(const Frame& frame) {
  const auto& teams = league::Game().SideTeamNumber;
  auto box = ReadGameBox(frame, teams[1], teams[2]);
  if (!box) return box.problem;
  hostBox_ = std::move(*box.value);
  return {};
}

void ClientGame::GameOver() {
  over_ = true;
  FinishGame();
}

void ClientGame::NoteEntries() {
  // The host's play log is the one kept: a move note of this computer's goes.
  const int log = engine::TheGame().PlayLogCount;
  engine::ApplyDefensiveChanges();
  engine::TheGame().PlayLogCount = log;
}

std::filesystem::path ClientGame::ReportFile() const { return season::ReportFilePath(); }

namespace {

// While it lasts the club table holds the game's two clubs alone: the
// clubs' short names are worked out against the whole table, which on this
// computer holds its own league's others. A club the host sent meanwhile
// (the next game's, while a window of this one's end waited) is kept.
class GameClubsOnly {
 public:
  GameClubsOnly() : own_(league::League().teams.TeamTable) {
    auto& table = league::League().teams.TeamTable;
    const auto& sides = league::Game().SideTeamNumber;
    for (std::size_t t = 0; t < table.size(); ++t)
      if (static_cast<int>(t) != sides[1] && static_cast<int>(t) != sides[2]) table[t] = {};
  }
  ~GameClubsOnly() {
    auto& table = league::League().teams.TeamTable;
    const records::TeamRecord blank{};
    for (std::size_t t = 0; t < table.size(); ++t)
      if (table[t].bytes == blank.bytes) table[t] = own_[t];
  }
  GameClubsOnly(const GameClubsOnly&) = delete;
  GameClubsOnly& operator=(const GameClubsOnly&) = delete;

 private:
  std::array<records::TeamRecord, records::team::kTableTeams> own_;
};

}  // namespace

std::vector<std::string> ClientGame::GameReport() {
  // The copy holds what the messages carry, not the whole of the host's game
  // (the batters' men left on base, the steals, the game's most valuable
  // player, its recap): the host's box keeps it, and the report is made from
  // what that box keeps, as the end of a game writes it.
  if (hostBox_ && !season::LoadBoxImage(*hostBox_, engine::TheGame()).Ok()) hostBox_.reset();
  if (!hostBox_) return game::BuildGameOverReport(game::GameOverPage::BoxScore).lines;
  const formulas::DisplayDraws shown;
  std::vector<std::string> lines;
  // The box keeps its lines blank-padded to their field: the report's lines end where their text does.
  for (const std::string& line : season::StoredBoxScoreLines()) lines.push_back(platform::RTrim(line));
  for (const auto& part : {season::ScorecardLines(), season::PlayByPlayLines()}) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

void ClientGame::FinishGame() {
  auto& posting = season::Posting();
  const GameClubsOnly clubs;
  // The windows below wait for the user while the link's messages still
  // come: a new game's rules meanwhile make that game the one in progress.
  const int rulesBefore = rulesTaken_;
  const auto endGame = [&] {
    if (rulesTaken_ == rulesBefore) league::Game().GameInProgress = false;
  };
  // The game is over: its screen goes away.
  screen_.PutAway();
  auto& setup = league::League().setup.GameSetup;
  namespace gs = records::game_setup;
  if (setup.Get(gs::AutoShowBoxAfterGame) != 1) {
    // A computer making this manager's calls shows nothing and waits for nobody.
    if (!automatic_) screen_.ShowGameOver();
    endGame();
    return;
  }
  // The main window takes no input while the report is made and shown.
  struct MainWindowHeld {
    MainWindowHeld() { platform::CurrentDialogs().SetOwnerEnabled(false); }
    ~MainWindowHeld() { platform::CurrentDialogs().SetOwnerEnabled(true); }
  };
  const MainWindowHeld held;
  if (posting.FinalScoreAnnounced == 0 && setup.Get(gs::UseNarrator) == 1 && setup.Get(gs::NarratorPostgame) == 1)
    screen_.Speak(game::sound::AnnounceFinalScore());
  posting.FinalScoreAnnounced = 1;
  screen_.SilenceGame();
  // The game's box on this computer is an empty file of the last game's name
  // in the league folder (the game is another league's); the report goes in
  // the league folder's report file, each line padded with 120 blanks.
  auto& box = season::Box();
  box.BoxFileName = season::kFinishedGameBoxName;
  const std::filesystem::path boxFile = season::BoxFileHostPath({season::kFinishedGameBoxName, false});
  if (!platform::WriteFileAtomically(boxFile, "")) reportProblem_ = "The game's box " + boxFile.string() + " could not be written.";
  report_ = GameReport();
  std::vector<std::string> padded;
  padded.reserve(report_.size());
  for (const std::string& line : report_) padded.push_back(line + std::string(120, ' '));
  if (!season::WriteReportFile(padded)) {
    if (reportProblem_.empty()) reportProblem_ = "The game's report " + ReportFile().string() + " could not be written.";
    report_.clear();
  }
  // A computer making this manager's calls shows nothing and waits for nobody.
  if (!automatic_ && !report_.empty()) {
    auto& viewer = reports::Viewer();
    viewer.ReportKind = "BOX";
    viewer.ReportTopLine = 0;
    // The report of the game just played, no stored box the window should reopen.
    box.ShownBoxName.clear();
    viewer.CurrentGameReport = 1;
    reports::StatReportXXX();
    viewer.CurrentGameReport = 0;
  }
  endGame();
}

}  // namespace halvar::netplay
