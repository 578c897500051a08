// The order of the posting's steps over the visitors' and the home club's save.
#include "season/posting/posting_driver.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/finder/stages.h"
#include "engine/core/game_services_more.h"
#include "league/files/league_records.h"
#include "league/loader/daily_status.h"
#include "league/loader/team_saver.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"
#include "season/box/box_file.h"
#include "season/box/box_save.h"
#include "season/posting/decisions.h"
#include "season/posting/game_done.h"
#include "season/posting/game_mvp.h"
#include "season/posting/game_news.h"
#include "season/posting/league_fielding.h"
#include "season/posting/league_leaders.h"
#include "season/posting/pitchers_of_record.h"
#include "season/posting/player_condition.h"
#include "season/posting/player_counters.h"
#include "season/posting/playoff_series.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_transaction.h"
#include "season/posting/record_checks.h"
#include "season/posting/record_figures.h"
#include "season/posting/result_headline.h"
#include "season/posting/score_record.h"
#include "season/posting/season_totals.h"
#include "season/posting/single_game_highs.h"
#include "season/posting/summary_lines.h"
#include "season/posting/top_performances.h"
#include "season/posting/won_lost_film.h"

namespace halvar::season {

using namespace posting_detail;
namespace lr = records::league_rules;
namespace pr = records::player;

namespace {

constexpr int kBoxFormatMark = 2004;
constexpr int kLastTen = 10;
constexpr int kWinMark = 2;
constexpr int kLossMark = 1;

const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }

// The description of the final play goes into its play-log entry.
void FinishPlayLog() {
  engine::GameState& g = G();
  const int n = g.PlayLogCount;
  if (n >= 1 && At(n) < g.PlayLog.size()) g.PlayLog[At(n)].Description = g.PlayDescription;
  S().OpeningPageBusy = 0;
}

void CountTeamHomeRuns(int slot) {
  S().TeamHomeRuns[At(slot)] = 0;
  for (int p = 1; p <= kRosterPlaces; ++p)
    if (SlotPlayer(slot, p)) S().TeamHomeRuns[At(slot)] += GameBatting(slot, p).homeRuns;
}

// Step 16: each player's counters, all of them before the next player.
void PostPlayerCounters(int slot) {
  const int needingRest = PlayersNeedingRest(slot);
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!SlotPlayer(slot, p)) continue;
    PostRunSupport(slot, p);
    PostRestAndFatigue(slot, p, needingRest);
    PostGameAwards(slot, p);
    PostPitchCounts(slot, p);
    PostSeasonPitches(slot, p);
    PostRecentPitches(slot, p);
    PostAppearances(slot, p);
    PostGamesCaught(slot, p);
    PostStartsAndFeats(slot, p);
  }
}

void ShiftLastTen(int slot) {
  auto& club = SideClub(slot);
  for (std::size_t i = kLastTen; i >= 2; --i) club.Set(records::team::LastTenResults, i, club.Get(records::team::LastTenResults, i - 1));
  const bool won = !S().TieGame && slot == S().WinningSide;
  club.Set(records::team::LastTenResults, 1, won ? kWinMark : kLossMark);
}

// The slot's figures, refilled for each slot: their lists keep their memory
// from one game to the next.
RecordFigures gKeptFigures;
const platform::StateResetRegistrar kKeptFiguresReset{"record figures of the slot", [] { gKeptFigures = RecordFigures{}; }};

void CheckBook(const std::string& folder, const RecordFigures& figures, int side) {
  league::League().records.RecordsFolder = folder;
  if (!CheckRecordBook(figures, side)) throw std::runtime_error("the record book in " + folder + " could not be written");
}

// Step 22: the league's book, then the all-time book when the rules keep one.
// The book folder goes back to the league's either way.
void CheckRecordBooks(int side) {
  auto& records = league::League().records;
  const std::string league = league::League().folders.LeagueFolder;
  struct Restore {
    std::string& folder;
    std::string value;
    ~Restore() { folder = value; }
  } restore{records.RecordsFolder, league};
  RecordFigures& figures = gKeptFigures;
  SlotRecordFigures(figures, side);
  CheckBook(league, figures, side);
  if (Rules().Get(lr::AllTimeRecords) == 1) CheckBook(league::AllTimeRecordsFolder(), figures, side);
}

// Step 25: the ticker's final record carries this game's number, which the
// score record has just taken.
void WriteFinalTicker() {
  auto& count = league::League().schedule.ScoresCount;
  const int posted = count;
  count = S().GameNumber - 1;
  engine::WriteTickerRecord();
  count = posted;
}

void FillBoxSummary() {
  engine::GameState& g = G();
  PostingState& s = S();
  s.BoxFormatMark = kBoxFormatMark;
  s.BoxSummary.WinningSide = s.TieGame ? 0 : s.WinningSide;
  s.BoxSummary.LosingSide = s.TieGame ? 0 : s.LosingSide;
  s.BoxSummary.WinningPitcher = g.WinningPitcher;
  s.BoxSummary.LosingPitcher = g.LosingPitcher;
  s.BoxSummary.SavePitcher = g.SavePitcher;
  s.BoxSummary.MvpPlayer = g.MvpPlayer;
}

// The files written once a game, on the home club's pass.
void PostGameFiles() {
  AppendScoreRecord();
  if (Rules().Get(lr::Ticker) == 1) WriteFinalTicker();
  PostScheduleResult();
  if (league::League().teams.GameType == league::GameKind::League) {
    for (int side = 1; side <= 2; ++side) WriteGameNews(side);
  }
  FillBoxSummary();
  posting_seam::WriteBoxOfPostedGame();
  if (PlayoffGame()) PostPlayoffSeries();
  if (league::League().teams.GameType != league::GameKind::Exhibition) AppendWonLostRecords();
  SaveGameFilm();
}

}  // namespace

constinit platform::Seam<void()> posting_seam::WriteBoxOfPostedGame{&season::WriteBoxOfPostedGame};

void WriteBoxOfPostedGame() {
  const PostingState& p = Posting();
  // The box keeps the game's result headline and star scores, as its score
  // record does: an import of the box gives the score record them back.
  BoxState& box = Box();
  const std::string before = std::exchange(box.BoxReportCaption, p.ResultHeadline);
  for (int star = 1; star <= 3; ++star)
    for (int side = 1; side <= 2; ++side)
      box.StarScores[At(2 * (star - 1) + side - 1)] = Held<std::uint8_t>(p.StarScores[At(star)][At(side)]);
  const BoxSaveResult saved = WriteBoxFileOfGame(p.GameNumber, {p.WinningSide, p.LosingSide});
  box.BoxReportCaption = before;
  box.StarScores = {};
  if (!saved.ok) throw std::runtime_error(saved.message);
}

bool GameReadyToPost() {
  const engine::GameState& g = G();
  return league::League().teams.GameType == league::GameKind::League && league::Game().GameInProgress && g.GameOver &&
         !g.GameDoneShown && !league::TeamSaver().GameDoneShown;
}

void ClearSavedGame() {
  engine::GameState& g = G();
  // The name the game's saves took (the next free one when another unfinished
  // game of the pairing held its own), else the pairing's.
  g.BoxFileName = g.SavedGameFile.empty() ? engine::SavedGameName() : g.SavedGameFile;
  const std::string& folder = league::League().folders.LeagueFolder;
  const auto path = platform::HostPath(platform::JoinWindows(folder, g.BoxFileName));
  // Emptied, or made empty where the game was never saved: an empty save is
  // listed as none.
  if (!platform::WriteFileAtomically(path, ""))
    throw std::runtime_error("the saved game " + g.BoxFileName + " could not be emptied");
  // Its state image goes with it, in the posting's own commit: a finished
  // game leaves nothing to resume.
  platform::RemoveFile(platform::HostPath(platform::JoinWindows(folder, StateImageName(g.BoxFileName))));
}

void PostGameResults(int side) {
  auto& daily = league::DailyStatus();
  engine::GameState& g = G();
  PostingState& s = S();
  const int slot = side;
  if (!IsSide(slot)) return;

  // Step 1.
  if (daily.ScheduleGameIndex > 0) league::League().teams.GameType = league::GameKind::League;
  if (s.PlayoffSeries > 0) engine::TheGame().Today.playoff = true;
  // The guard comes before anything is emptied or numbered: a game still being
  // played keeps its saved game.
  if (!GameReadyToPost()) return;
  s.BoxFormatMark = kBoxFormatMark;

  if (slot == 1) {
    s.GameNumber = NextGameNumber();
    BuildGameSummaryLines();
  }
  FinishPlayLog();
  if (!s.ScheduledGamesWindowVisible && g.QuickPlayOn != 1 && !engine::TheGame().Today.headToHead) ClearSavedGame();

  CountMissedGames(slot);
  PostInterferenceCounts(slot);
  if (LeagueGame()) PostEraBreakdown(slot);
  if (LeagueGame()) PostLeagueFieldingTotals(slot);
  SettlePitchersFirstPass(slot);
  ChooseGameMVPOfPass(slot);
  CountTeamHomeRuns(slot);
  SettlePitchersSecondPass();
  BuildResultHeadline();
  // Both passes draw; only the visitors' takes the chance.
  DrawPostGameInjury(slot);
  PostPlayerCounters(slot);
  ShiftLastTen(slot);
  CreditHolds(slot);
  if (LeagueGame()) PostTeamSeasonTotals(slot);
  CreditGameDecisions(slot);
  if (LeagueGame()) CheckRecordBooks(slot);

  if (league::League().teams.GameType == league::GameKind::Exhibition || slot == 1) return;
  PostGameFiles();
}

}  // namespace halvar::season
