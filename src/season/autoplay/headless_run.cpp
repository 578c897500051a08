// The headless autoplay run.
#include "season/autoplay/headless_run.h"

#include <set>

#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"
#include "season/autoplay/queue.h"
#include "season/posting/posting_transaction.h"

namespace halvar::season {

namespace {

int CountMarked() {
  int marked = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) marked += GameStatus(i) == kMarked ? 1 : 0;
  return marked;
}

bool Open(int game) {
  const auto& shown = Autoplay().ScheduleShown;
  return GameStatus(game) == kUnplayed && static_cast<std::size_t>(game) < shown.size() &&
         shown[static_cast<std::size_t>(game)] == 1;
}

void Mark(RunRequest const& request) {
  league::GameDay& today = engine::TheGame().Today;
  switch (request.kind) {
    case RunRequest::Kind::Days:
      MarkNextDays(request.days);
      break;
    case RunRequest::Kind::Through:
      today.month = request.month;
      today.day = request.day;
      MarkGamesToPlay(PlayRange::Through);
      break;
    case RunRequest::Kind::Month:
      MarkGamesToPlay(PlayRange::Month);
      break;
    case RunRequest::Kind::Season:
      MarkGamesToPlay(PlayRange::AllGames);
      break;
  }
}

}  // namespace

int MarkNextDays(int days) {
  SetMonthDate();
  std::set<int> dates;
  const int count = league::League().schedule.ScheduleCount;
  for (int i = 1; i <= count; ++i)
    if (Open(i)) dates.insert(GameDateKey(i));
  while (static_cast<int>(dates.size()) > std::max(days, 0)) dates.erase(std::prev(dates.end()));
  int marked = 0;
  for (int i = 1; i <= count; ++i) {
    if (Open(i) && dates.count(GameDateKey(i)) != 0) {
      SetGameStatus(i, kMarked);
      ++marked;
    }
  }
  return marked;
}

std::string NothingToPlayReason(const RunRequest& request) {
  const int count = league::League().schedule.ScheduleCount;
  if (count <= 0) return "the league's schedule holds no games";
  SetMonthDate();
  int left = 0, first = 0;
  for (int i = 1; i <= count; ++i) {
    const char status = GameStatus(i);
    if (status == kUnplayed || status == kMarked) ++left;
    if (Open(i) && (first == 0 || GameDateKey(i) < GameDateKey(first))) first = i;
  }
  if (left == 0) return "the season is over: all " + std::to_string(count) + " games are played";
  if (first == 0) return "none of the " + std::to_string(left) + " games left is of a league shown";
  auto date = [](int month, int day) { return std::to_string(month) + "/" + std::to_string(day); };
  const auto& next = ScheduledGame(first);
  const std::string nextDate = date(next.Get(records::schedule_game::Month), next.Get(records::schedule_game::Day));
  if (request.kind == RunRequest::Kind::Through && DateKey(request.month, request.day) < GameDateKey(first))
    return "no games on or before " + date(request.month, request.day) + "; the next is on " + nextDate;
  return "no games on or after " + date(engine::TheGame().Today.month, engine::TheGame().Today.day);
}

RunReport RunHeadlessAutoplay(const RunRequest& request, const std::function<void(const RunReport&)>& progress,
                              const std::function<bool()>& beforeWriting) {
  auto& a = Autoplay();
  RunReport report;
  SetMonthDate();
  Mark(request);
  report.gamesToPlay = CountMarked();
  if (report.gamesToPlay == 0) return report;
  if (RecomputeGamesMarked() && !OutOfOrderCheck()) {
    UnmarkGamesLeftInTheFile();
    return report;
  }
  if (beforeWriting && !beforeWriting()) {
    UnmarkGamesLeftInTheFile();
    report.failed = true;
    return report;
  }
  a.SingleGameRun = 0;
  a.CalledFromTimer = false;
  // Whole dates are committed together, once the batch holds about a week of
  // games and the next game is of another date (or none is left): a commit
  // costs a flush of the disk and a write of every club file it touched, so a
  // club playing daily is written once a week. A kill loses at most those
  // games, which a seeded run plays again the same; every way out of the run
  // commits too.
  BeginPostingBatch();
  // No next game kept for the run's next step outlives the run, however it ends.
  struct DropKeptNextGame {
    ~DropKeptNextGame() { KeepNextQueuedGame(0); }
  } dropKeptNextGame;
  const std::size_t undoneBefore = BatchedGamesUndone();
  auto count = [&](StepResult r) {
    if (r == StepResult::GamePlayed) {
      ++report.gamesPlayed;
      if (progress) progress(report);
      const int date = DateKey(engine::TheGame().Today.month, engine::TheGame().Today.day);
      const int next = NextQueuedGame();
      const bool dateEnds = next == 0 || GameDateKey(next) != date;
      if (dateEnds && (next == 0 || GamesInPostingBatch() >= kGamesPerCommit) && !CommitPostingBatch())
        report.failed = true;
      // The commit changes no game's place in the queue; a failed one ends the run.
      KeepNextQueuedGame(report.failed ? 0 : next);
    }
    if (r == StepResult::GameFailed) report.failed = true;
    if (r == StepResult::HandedToScreen) report.handedToScreen = true;
  };
  // The command's own call, then the clock's, as the window runs it.
  StepResult step = PlayCommandChosen();
  count(step);
  while (a.AutoplayOn && !report.failed) {
    if (a.InterruptRequested != 0) {
      report.interrupted = true;
      break;
    }
    step = TimerTick();
    count(step);
    if (step == StepResult::Refused) break;
  }
  // A run that found a file of the league damaged on its way, and posted no
  // game, writes nothing at all: its marks and upkeep are dropped with it.
  const bool writeNothing =
      report.gamesPlayed == 0 && !league::League().files.DamagedFiles.empty();
  if (writeNothing) DropPostingBatch();
  else if (!EndPostingBatch()) report.failed = true;
  // Games a failed commit undid were played but are posted nowhere.
  report.gamesPlayed -= static_cast<int>(BatchedGamesUndone() - undoneBefore);
  // What is still marked is left for the next run.
  if (report.interrupted || report.failed || report.handedToScreen || a.AutoplayOn) {
    if (writeNothing) UnmarkAllGamesInMemory();
    else UnmarkGamesLeftInTheFile();
  }
  a.AutoplayOn = false;
  a.CalledFromTimer = false;
  league::Game().GameInProgress = false;
  // The run's postings kept their journal file open from game to game.
  platform::CloseFileJournal();
  return report;
}

}  // namespace halvar::season
