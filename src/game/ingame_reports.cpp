// The in-game reports.
#include "game/ingame_reports.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "season/autoplay/standings_panel.h"
#include "season/box/box_save.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "season/box/stored_game.h"
#include "season/box/game_reports.h"
#include "season/box/games_summary.h"
#include "season/box/versus.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/team_record.h"

namespace halvar::game {
namespace {

constexpr int kBlankLinesBetween = 3;

bool RemotePlayer() { return engine::TheGame().Today.headToHead; }

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}
void Blanks(std::vector<std::string>& to) { to.insert(to.end(), kBlankLinesBetween, ""); }

// Writes the game so far as box file `name` (used as it stands) and reads
// it back into the box records and `restored`, a copy of the game; the
// problem, or empty. The box writer closes the game's scorecard (the
// pitchers' exits, a finished game's last column) as it stores it: those are
// put back.
std::string WriteAndReadBack(const char* name, engine::GameState& restored, bool& complete) {
  auto& live = engine::TheGame();
  const auto exits = live.PitcherOutTexts;
  const auto columns = live.ScorecardColumn;
  const season::BoxSaveResult saved = season::SaveBoxScore({name, true});
  live.PitcherOutTexts = exits;
  live.ScorecardColumn = columns;
  if (!saved.ok) return saved.message;
  restored = live;
  // The read puts back the weather and the notes too: into copies, never the game's.
  auto finder = std::make_unique<engine::FinderState>(engine::Finder());
  auto shared = std::make_unique<engine::SharedGameValues>(engine::SharedGame());
  const season::BoxLoadResult read = season::LoadBoxScore({name, true}, restored, false, {finder.get(), shared.get()});
  if (!read.Ok()) return read.message;
  complete = read.complete;
  return "";
}

}  // namespace

InGameBoxReport InGameBoxScore(const char* liveBox) {
  // The box's phrases draw variants: a report takes nothing of the game's sequence.
  const formulas::DisplayDraws shown;
  InGameBoxReport report;
  auto restored = std::make_unique<engine::GameState>();
  bool complete = false;
  if (liveBox != nullptr) {
    report.problem = WriteAndReadBack(liveBox, *restored, complete);
    if (!report.problem.empty()) return report;
  }
  report.problem = WriteAndReadBack(kInGameBoxFile, *restored, complete);
  if (!report.problem.empty()) return report;
  report.lines = season::StoredBoxScoreLines(complete);
  if (!complete) return report;
  const auto& setup = league::League().setup.GameSetup;
  const bool sheet = setup.Get(records::game_setup::BoxScoresheet) == 1;
  const bool plays = setup.Get(records::game_setup::BoxPlayByPlay) == 1;
  if (!sheet && !plays) return report;
  // The sheet and the plays of the game as it was read back; the game in
  // play is put back whole afterwards.
  std::swap(engine::TheGame(), *restored);
  if (sheet) {
    Blanks(report.lines);
    Append(report.lines, season::ScorecardLines());
  }
  if (plays) {
    Blanks(report.lines);
    // Made for the game on the screen, as its box view asks.
    Append(report.lines, season::PlayByPlayLines(true));
  }
  std::swap(engine::TheGame(), *restored);
  return report;
}

std::string InGameReportTitle(InGameReport report) {
  switch (report) {
    case InGameReport::BoxScore: return "Box Score";
    case InGameReport::ScoreSheet: return "Score Sheet";
    case InGameReport::PlayByPlay: return "Play-By-Play";
    case InGameReport::Standings: return "Standings";
    case InGameReport::BattingLeaders: return "Batting Leaders";
    case InGameReport::PitchingLeaders: return "Pitching Leaders";
  }
  return "";
}

Permission InGameReportTest(InGameReport report, const ScreenTurn& turn) {
  const Permission allowed{Verdict::Allowed, "", "", 0};
  if (!turn.turnLightRed) return allowed;
  switch (report) {
    case InGameReport::BoxScore: return {Verdict::Silent, "", "", 0};
    case InGameReport::PlayByPlay: return {Verdict::Beep, "", "", 0};
    case InGameReport::ScoreSheet: return allowed;
    default: return RemotePlayer() ? Permission{Verdict::Beep, "", "", 0} : allowed;
  }
}

std::vector<std::string> ScorecardLinesForDisplay() { return season::ScorecardLines(); }

std::vector<std::string> InGameReportLines(InGameReport report) {
  std::vector<std::string> lines;
  const auto& setup = league::League().setup.GameSetup;
  switch (report) {
    case InGameReport::BoxScore:
      // The joining computer holds no league of this game: its box from memory.
      lines = RemotePlayer() ? season::BoxScoreLines(season::BoxPreferencesOf(setup)) : InGameBoxScore().lines;
      break;
    case InGameReport::ScoreSheet: lines = ScorecardLinesForDisplay(); break;
    case InGameReport::PlayByPlay: lines = season::PlayByPlayLines(); break;
    // From the clubs in memory: a reread of the team file mid-game would
    // reload the league's tables under the game (and may write a repair).
    case InGameReport::Standings: lines = season::StandingsLines(season::StandingsOfTeamTable()); break;
    // The leaders are made from the opening page's tables (game/second_screen).
    case InGameReport::BattingLeaders:
    case InGameReport::PitchingLeaders: break;
  }
  return lines;
}

bool BoxScoreOnPanel() { return RemotePlayer(); }

Permission TeamVersusTeamTest() {
  if (RemotePlayer()) return {Verdict::Message, "Not available for remote player!", "", 0};
  return {Verdict::Allowed, "", "", 0};
}

BoxPanelLayout LayOutBoxPanel(InGameReport report, double windowWidth, double windowHeight, double hideWidth,
                              double hideHeight) {
  BoxPanelLayout l;
  const bool box = report == InGameReport::BoxScore;
  const bool sheet = report == InGameReport::ScoreSheet;
  l.panel.width = (box ? 0.90 : 0.95) * windowWidth;
  l.panel.left = (box ? 0.05 : 0.025) * windowWidth;
  l.panel.top = 0;
  l.panel.height = (sheet ? 0.90 : 0.95) * windowHeight;
  // The box score and score sheet centre the button; the others put it right.
  l.hideLeft = box || sheet ? l.panel.width / 2 - hideWidth / 2 : l.panel.width - hideWidth - 200;
  l.hideTop = l.panel.height - hideHeight - 100;
  return l;
}

}  // namespace halvar::game
