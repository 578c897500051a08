// A stored game's reports.
#include "season/box/stored_game.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "season/box/box_save.h"
#include "season/box/game_recap.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"
#include "season/box/stored_game_teams.h"

namespace halvar::season {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;

// Everything a stored game's reports borrow: the game, the clubs in team
// slots 1 and 2, the league's game globals and session. Put back on leaving.
class HeldGame {
 public:
  HeldGame()
      : game_(std::make_unique<engine::GameState>(engine::TheGame())),
        finder_(std::make_unique<engine::FinderState>(engine::Finder())),
        shared_(std::make_unique<engine::SharedGameValues>(engine::SharedGame())),
        globals_(league::Game()),
        gameYear_(Box().GameYear) {
    auto& loader = league::TeamLoader();
    for (int slot = 1; slot <= 2; ++slot) {
      players_[slot] = std::make_unique<league::SlotTable<records::PlayerRecord>>(loader.GamePlayers[Z(slot)]);
      extras_[slot] = std::make_unique<league::SlotTable<records::PlayerExtraRecord>>(loader.GamePlayers2[Z(slot)]);
      playoff_[slot] = std::make_unique<league::SlotTable<records::PlayoffStatsRecord>>(loader.GamePlayoffStats[Z(slot)]);
      loaded_[slot] = loader.LoadedTeam[Z(slot)];
    }
  }
  ~HeldGame() {
    engine::TheGame() = *game_;
    engine::Finder() = *finder_;
    engine::SharedGame() = *shared_;
    league::Game() = globals_;
    Box().GameYear = gameYear_;
    auto& loader = league::TeamLoader();
    for (int slot = 1; slot <= 2; ++slot) {
      loader.GamePlayers[Z(slot)] = *players_[slot];
      loader.GamePlayers2[Z(slot)] = *extras_[slot];
      loader.GamePlayoffStats[Z(slot)] = *playoff_[slot];
      loader.LoadedTeam[Z(slot)] = loaded_[slot];
    }
  }
  HeldGame(const HeldGame&) = delete;
  HeldGame& operator=(const HeldGame&) = delete;

 private:
  static std::size_t Z(int i) { return static_cast<std::size_t>(i); }
  std::unique_ptr<engine::GameState> game_;
  std::unique_ptr<engine::FinderState> finder_;
  std::unique_ptr<engine::SharedGameValues> shared_;
  league::GameGlobals globals_;
  int gameYear_;
  std::unique_ptr<league::SlotTable<records::PlayerRecord>> players_[3];
  std::unique_ptr<league::SlotTable<records::PlayerExtraRecord>> extras_[3];
  std::unique_ptr<league::SlotTable<records::PlayoffStatsRecord>> playoff_[3];
  std::int32_t loaded_[3] = {};
  // The recap's phrases draw from the display's source: the held game's
  // draws go on as if unseen.
  formulas::DisplayDraws random_;
};

// The mark of a scheduled game in hand, off while a stored game is shown,
// and its schedule index, which the read takes from the stored box: the game
// in hand posts to its own entry afterwards.
class HeldTickerMark {
 public:
  HeldTickerMark()
      : kept_(std::exchange(league::DailyStatus().TickerAvailable, false)),
        index_(league::DailyStatus().ScheduleGameIndex) {}
  ~HeldTickerMark() {
    league::DailyStatus().TickerAvailable = kept_;
    league::DailyStatus().ScheduleGameIndex = index_;
  }
  HeldTickerMark(const HeldTickerMark&) = delete;
  HeldTickerMark& operator=(const HeldTickerMark&) = delete;

 private:
  bool kept_;
  std::int32_t index_;
};

// The league's records of the stored game's two clubs and the roster date,
// which their loads from the files replace: a club with changes not yet
// written (the roster window's, a game's) gets them back on leaving.
class HeldClubs {
 public:
  explicit HeldClubs(std::initializer_list<int> clubs)
      : rosterMonth_(league::League().rules.RosterMonth), rosterDay_(league::League().rules.RosterDay) {
    const auto& teams = league::League().teams;
    for (const int club : clubs) {
      if (club < 1 || club > records::team::kLeagueTeams) continue;
      kept_.push_back({club, teams.TeamTable[Z(club)], teams.ManagerTable[Z(club)], teams.LineupTable[Z(club)]});
    }
  }
  ~HeldClubs() {
    auto& teams = league::League().teams;
    for (const Kept& k : kept_) {
      teams.TeamTable[Z(k.club)] = k.team;
      teams.ManagerTable[Z(k.club)] = k.manager;
      teams.LineupTable[Z(k.club)] = k.lineup;
    }
    league::League().rules.RosterMonth = rosterMonth_;
    league::League().rules.RosterDay = rosterDay_;
  }
  HeldClubs(const HeldClubs&) = delete;
  HeldClubs& operator=(const HeldClubs&) = delete;

 private:
  static std::size_t Z(int i) { return static_cast<std::size_t>(i); }
  struct Kept {
    int club;
    records::TeamRecord team;
    records::ManagerRecord manager;
    records::LineupRecord lineup;
  };
  std::vector<Kept> kept_;
  std::int32_t rosterMonth_, rosterDay_;
};

// The scorecard and play-by-play of a stored game are kept to their stores'
// 500 lines; a longer one says where it was cut.
std::vector<std::string> Kept(std::vector<std::string> lines) {
  if (lines.size() > static_cast<std::size_t>(kReportLineStore)) {
    lines.resize(static_cast<std::size_t>(kReportLineStore) - 1);
    lines.push_back("(The report is longer: cut at 500 lines.)");
  }
  return lines;
}

}  // namespace

std::vector<std::string> StoredBoxScoreLines(bool complete) { return StoredBoxScoreLines(Box(), complete); }

std::vector<std::string> StoredBoxScoreLines(const BoxState& box, bool complete) {
  std::vector<std::string> lines;
  if (complete) {
    const int count = std::min<int>(box.BoxHeader.Get(bh::BoxLineCount), 150);
    for (int k = 1; k <= count; ++k) lines.push_back(box.BoxHeader.Get(bh::BoxLines(k)));
  } else {
    const int count = std::min<int>(box.BoxSummary.Get(bs::BoxLineCount), 80);
    for (int k = 1; k <= count; ++k) lines.push_back(platform::RTrim(box.BoxSummary.Get(bs::BoxLines(k))));
  }
  return lines;
}

StoredGameReport ShowStoredGame(const BoxFileName& name, StoredReport kind) {
  return UseStoredGame(name, kind, nullptr);
}

StoredGameReport UseStoredGame(const BoxFileName& name, StoredReport kind,
                               const std::function<void(StoredGameReport&)>& use, int resultMark) {
  StoredGameReport report;
  HeldGame held;
  // A stored game is dated by its box, not by the scheduled game last in hand.
  const HeldTickerMark ticker;
  auto& g = engine::TheGame();
  // Its caption is its own: the read gives the one of its schedule entry, a
  // game without one (a playoff game) none, never an earlier game's.
  Box().BoxReportCaption.clear();
  const BoxLoadResult read = LoadBoxScore(name, g, false, {}, resultMark);
  if (!read.Ok()) {
    report.message = read.message;
    return report;
  }
  // A box of an older format is not read: its report is empty, and shown.
  if (!read.read) {
    report.ok = true;
    if (use) {
      use(report);
      return report;
    }
    report.ok = WriteReportFile(report.lines);
    if (!report.ok) report.message = "The report file could not be written.";
    Box().ShownBoxName.clear();
    return report;
  }
  const auto& box = Box();
  const HeldClubs clubs{box.BoxSummary.Get(bs::VisitorTeamNumber), box.BoxSummary.Get(bs::HomeTeamNumber)};
  g.GameOver = true;
  engine::TheGame().Today.playoff = box.BoxSummary.Get(bs::PlayoffGame) == "Y";
  // The game's date is the stored one; the league's date stays where it is.
  engine::TheGame().Today.month = box.BoxSummary.Get(bs::GameMonth);
  engine::TheGame().Today.day = box.BoxSummary.Get(bs::GameDay);
  // The clubs with their players' figures of this game, as the box lines keep them.
  if (!LoadStoredGameTeams(true)) {
    const int teams[3] = {0, box.BoxTeamNumbers[1], box.BoxTeamNumbers[2]};
    const int side = league::Game().SideTeamNumber[1] == teams[1] && teams[1] != 0 ? 2 : 1;
    report.message = "The club " + std::to_string(teams[side]) + " of the stored game could not be loaded.";
    return report;
  }
  switch (kind) {
    case StoredReport::BoxScore: {
      report.lines = StoredBoxScoreLines(read.complete);
      if (read.complete) {
        const BoxPreferences pref = CurrentBoxPreferences();
        if (pref.Scoresheet) {
          report.lines.insert(report.lines.end(), 3, "");
          const auto card = Kept(ScorecardLines());
          report.lines.insert(report.lines.end(), card.begin(), card.end());
        }
        if (pref.PlayByPlay) {
          report.lines.insert(report.lines.end(), 3, "");
          const auto plays = Kept(PlayByPlayLines());
          report.lines.insert(report.lines.end(), plays.begin(), plays.end());
        }
      }
      break;
    }
    case StoredReport::PlayByPlay: report.lines = Kept(PlayByPlayLines()); break;
    case StoredReport::Scorecard: report.lines = Kept(ScorecardLines()); break;
    case StoredReport::Recap: report.lines = Kept(GameRecapLines()); break;
  }
  if (use) {
    report.ok = true;
    use(report);
    return report;
  }
  report.ok = WriteReportFile(report.lines);
  if (!report.ok) report.message = "The report file could not be written.";
  if (report.ok && kind == StoredReport::BoxScore && !name.plain) Box().ShownBoxName = name.base;
  return report;
}

StoredGameReport ShowStoredGame(int gameNumber, StoredReport kind) {
  return ShowStoredGame(gameNumber, LeagueGameBox(gameNumber), ScoreResultMark(gameNumber), kind);
}

StoredGameReport ShowStoredGame(int gameNumber, const BoxFileName& name, int resultMark, StoredReport kind) {
  auto report = UseStoredGame(name, kind, nullptr, resultMark);
  // The report window's caption: the game's headline as the scores keep it.
  const auto& schedule = league::League().schedule;
  if (report.ok && gameNumber >= 1 && gameNumber <= schedule.ScoresCount &&
      gameNumber < static_cast<int>(schedule.ScoresTable.size()))
    Box().BoxReportCaption = schedule.ScoresTable[static_cast<std::size_t>(gameNumber)].Get(records::game_score::Headline);
  return report;
}

}  // namespace halvar::season
