// The autoplay queue: marking, queue order and the run's step.
#include "season/autoplay/queue.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/schedule_dates.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"
#include "engine/pitch/game_setup.h"
#include "records/box_summary_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"
#include "season/autoplay/live_game.h"
#include "season/autoplay/quick_game.h"
#include "season/posting/posting_transaction.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }
league::ScheduleState& Schedule() { return league::League().schedule; }

// Start slots the queue looks at; a game outside them is only the fallback.
constexpr int kLastStartSlot = 20;
constexpr int kNoDate = 9999;

char Status(const records::ScheduleGameRecord& g) { return static_cast<char>(g.bytes[sg::Status.offset]); }
char Manager(const records::ScheduleGameRecord& g, int side) {
  return static_cast<char>(g.bytes[sg::ManagerKinds[Index(side)].offset]);
}

}  // namespace

records::ScheduleGameRecord& ScheduledGame(int game) { return Schedule().ScheduleTable[Index(game)]; }

char GameStatus(int game) { return static_cast<char>(ScheduledGame(game).bytes[sg::Status.offset]); }

void SetGameStatus(int game, char status) { ScheduledGame(game).bytes[sg::Status.offset] = static_cast<std::uint8_t>(status); }

int GameDateKey(int game) {
  const auto& g = ScheduledGame(game);
  return DateKey(g.Get(sg::Month), g.Get(sg::Day));
}

namespace {
char ManagerOf(int game, int side) {
  return static_cast<char>(ScheduledGame(game).bytes[sg::ManagerKinds[Index(side)].offset]);
}
}  // namespace

bool BothManagersComputer(int game) { return ManagerOf(game, 1) == 'C' && ManagerOf(game, 2) == 'C'; }
bool AnyManagerHuman(int game) { return ManagerOf(game, 1) == 'H' || ManagerOf(game, 2) == 'H'; }

bool LeagueDisplayKeeps(int game, int display) {
  constexpr int kLastFirstLeagueClub = 40;
  const auto& g = ScheduledGame(game);
  const int visitor = g.Get(sg::VisitorTeam), home = g.Get(sg::HomeTeam);
  switch (display) {
    case 0: return true;
    case 1: return visitor <= kLastFirstLeagueClub || home <= kLastFirstLeagueClub;
    case 2: return visitor > kLastFirstLeagueClub || home > kLastFirstLeagueClub;
    default: return false;
  }
}

bool RecomputeGamesMarked() {
  const auto& table = Schedule().ScheduleTable;
  const int count = Schedule().GamesInTable();
  bool any = false;
  for (int i = 1; i <= count && !any; ++i) any = Status(table[Index(i)]) == kMarked;
  Autoplay().GamesMarked = any;
  return any;
}

void UnmarkAllGamesInMemory() {
  for (int i = 1; i <= Schedule().ScheduleCount; ++i)
    if (GameStatus(i) == kMarked) SetGameStatus(i, kUnplayed);
}

void UnmarkAllGames() {
  UnmarkAllGamesInMemory();
  league::SaveSchedule();
}

void UnmarkGamesLeftInTheFile() {
  UnmarkAllGamesInMemory();
  // A run whose commits were refused left the file as it was, marks and all
  // never in it: it is not written over with what memory holds besides.
  const auto& s = Schedule();
  const auto bytes = league::leaguefile::ReadIfPresent(
      league::leaguefile::InFolder(league::League().folders.LeagueFolder, s.ScheduleFileName).host);
  bool marked = false;
  for (std::size_t at = sg::Status.offset; bytes && at < bytes->size() && !marked; at += sg::kRecordLength)
    marked = (*bytes)[at] == kMarked;
  if (!marked) return;
  // Through the league's journal, as the run's postings went.
  platform::BeginFileTransaction();
  if (league::SaveSchedule()) platform::CommitFileTransaction(league::PostingJournalPath());
  else platform::AbortFileTransaction();
}

void MarkGamesToPlay(PlayRange range) {
  const league::GameDay& today = engine::TheGame().Today;
  const int month = today.month, day = today.day;
  for (int i = 1; i <= Schedule().ScheduleCount; ++i) {
    if (GameStatus(i) != kUnplayed) continue;
    // The buttons skip only what the display leaves out of both leagues.
    const int display = Autoplay().LeagueDisplay;
    if ((display == 1 || display == 2) && !LeagueDisplayKeeps(i, display)) continue;
    const auto& g = ScheduledGame(i);
    const int m = g.Get(sg::Month), d = g.Get(sg::Day);
    bool mark = false;
    switch (range) {
      case PlayRange::Day: mark = m == month && d == day; break;
      case PlayRange::Through: mark = (m == month && d <= day) || m < month; break;
      case PlayRange::Month: mark = m == month; break;
      case PlayRange::AllGames: mark = true; break;
    }
    if (mark) SetGameStatus(i, kMarked);
  }
}

bool OutOfOrderCheck() {
  int earliestMarked = kNoDate, earliestUnplayed = kNoDate;
  int unplayedMonth = 0, unplayedDay = 0;
  for (int i = 1; i <= Schedule().ScheduleCount; ++i) {
    const char status = GameStatus(i);
    const int key = GameDateKey(i);
    if (status == kMarked && key < earliestMarked) earliestMarked = key;
    if (status == kUnplayed && key < earliestUnplayed) {
      earliestUnplayed = key;
      unplayedMonth = ScheduledGame(i).Get(sg::Month);
      unplayedDay = ScheduledGame(i).Get(sg::Day);
    }
  }
  if (earliestUnplayed >= earliestMarked) return true;
  auto& lg = league::League();
  const std::string month = unplayedMonth >= 1 && unplayedMonth <= 12 ? lg.names.MonthNames[Index(unplayedMonth)] : "";
  lg.MessageText = "There are unplayed games for " + month + " " + std::to_string(unplayedDay) +
                   ". Continue out of order?";
  // Asked with the stop icon, as an error is.
  return platform::AskYesNoIrreversible(lg.MessageText, "Play games out of order?", true);
}

StepResult PlayDayCommand(PlayRange range) {
  auto& a = Autoplay();
  if (league::Game().GameInProgress) return StepResult::Refused;
  a.StayOnDay = 0;
  MarkGamesToPlay(range);
  if (RecomputeGamesMarked() && !OutOfOrderCheck()) return StepResult::OutOfOrderStop;
  a.SingleGameRun = 0;
  return PlayCommandChosen();
}

StepResult GameAutoCommand(int game) {
  auto& a = Autoplay();
  if (league::Game().GameInProgress) return StepResult::Refused;
  if (AnyManagerHuman(game)) {
    platform::ShowMessage("Invalid choice for a human managed game!", "Invalid Selection!");
    return StepResult::Refused;
  }
  SetGameStatus(game, kMarked);
  engine::TheGame().GameType = league::GameKind::League;
  league::League().teams.GameType = league::GameKind::League;
  engine::TheGame().GameUnderway = false;
  if (RecomputeGamesMarked() && !OutOfOrderCheck()) return StepResult::OutOfOrderStop;
  a.SingleGameRun = 1;
  a.StayOnDay = 1;
  const StepResult r = PlayCommandChosen();
  AutoplayWindow().Redraw();
  return r;
}

void GamePlayCommand(int game) {
  if (league::Game().GameInProgress) return;
  SetGameStatus(game, kMarked);
  engine::TheGame().GameType = league::GameKind::League;
  league::League().teams.GameType = league::GameKind::League;
  if (BothManagersComputer(game)) {
    auto& g = ScheduledGame(game);
    g.Set(sg::ManagerKinds, 1, "H");
    g.Set(sg::ManagerKinds, 2, "H");
  }
  RecomputeGamesMarked();
}

int NextQueuedGame() {
  const auto& schedule = Schedule();
  const auto& table = schedule.ScheduleTable;
  const auto& order = schedule.GameStartOrder;
  // Dates in order, until one holds a marked game: its first marked game is
  // the fallback, and each choice below keeps its best game of that date.
  // Lowest start slot first; a tie goes to the first game, or to the last
  // where the higher number wins.
  struct Choice {
    int game = 0, slot = kLastStartSlot + 1;
    void Offer(int i, int s, bool higherNumberWins) {
      if (s < slot || (s == slot && higherNumberWins)) game = i, slot = s;
    }
  };
  Choice computer, human, either;  // both managers computer / any human / either of those
  int fallback = 0;
  const league::ScheduleDates& byDate = league::GamesByDate();
  for (const auto& date : byDate.dates) {
    if (date.key >= kNoDate) break;  // past any real date: never queued
    for (std::size_t at = date.first; at < date.end; ++at) {
      const int i = byDate.games[at];
      const auto& g = table[Index(i)];
      if (Status(g) != kMarked) continue;
      if (fallback == 0) fallback = i;
      const int slot = order[Index(i)];
      if (slot > kLastStartSlot) continue;
      const bool bothComputer = Manager(g, 1) == 'C' && Manager(g, 2) == 'C';
      const bool anyHuman = Manager(g, 1) == 'H' || Manager(g, 2) == 'H';
      if (bothComputer) computer.Offer(i, slot, true);
      if (anyHuman) human.Offer(i, slot, false);
      if (bothComputer || anyHuman) either.Offer(i, slot, false);
    }
    if (fallback != 0) break;
  }
  if (fallback == 0) return 0;
  int game = 0;
  if (Autoplay().PlayHumanGamesLast == 1) game = computer.game != 0 ? computer.game : human.game;
  else game = either.game;
  return game != 0 ? game : fallback;
}

namespace {

// The next game a headless run found right after the last game posted.
int& KeptNextGame() {
  static int game = 0;
  return game;
}
const platform::StateResetRegistrar kKeptNextGameReset{"kept next queued game", [] { KeptNextGame() = 0; }};

// The kept game, dropped as it is taken; 0 when none is kept or it is no
// longer marked (then the schedule is searched as ever).
int TakeKeptNextGame() {
  const int game = std::exchange(KeptNextGame(), 0);
  if (game < 1 || game > Schedule().ScheduleCount || Index(game) >= Schedule().ScheduleTable.size()) return 0;
  return GameStatus(game) == kMarked ? game : 0;
}

}  // namespace

void KeepNextQueuedGame(int game) { KeptNextGame() = game; }

namespace {

// The first game of a doubleheader whose later game is `game`: its schedule
// number when it is played, 0 otherwise (or when `game` is no later game).
int PlayedFirstGameOfDay(int game) {
  const auto& table = Schedule().ScheduleTable;
  const auto& x = table[Index(game)];
  if (x.Get(sg::GameOfDay) < 2) return 0;
  const int visitor = x.Get(sg::VisitorTeam), home = x.Get(sg::HomeTeam);
  for (const int j : league::GamesByDate().GamesOn(DateKey(x.Get(sg::Month), x.Get(sg::Day)))) {
    const auto& y = table[Index(j)];
    if (j != game && y.Get(sg::VisitorTeam) == visitor && y.Get(sg::HomeTeam) == home &&
        GameStatus(j) == kPlayed && y.Get(sg::GameOfDay) == 1)
      return j;
  }
  return 0;
}

// The box file of posted game `game`, whole; empty when it cannot be read.
std::string PostedBoxFile(int game) {
  // Box files are named "BOX<n>.BOX"; the name is found whatever its case.
  // Spelled as the posting writes it, so that a box file still staged in
  // the open transaction (the day's batch) is the one read.
  const std::string name = platform::Trim(ScheduledGame(game).Get(sg::BoxFileName));
  if (name.empty()) return {};
  const auto path = platform::ResolveCase(platform::HostPath(league::League().folders.LeagueFolder + name + ".BOX"));
  auto bytes = platform::ReadWholeFile(path);
  return bytes ? std::move(*bytes) : std::string();
}

void FindDoubleheader(int game) {
  auto& a = Autoplay();
  const auto& table = Schedule().ScheduleTable;
  const auto& x = table[Index(game)];
  const int gameOfDay = x.Get(sg::GameOfDay);
  const int visitor = x.Get(sg::VisitorTeam), home = x.Get(sg::HomeTeam), month = x.Get(sg::Month), day = x.Get(sg::Day);
  a.DoubleheaderFirstGamePlayed = 0;
  a.DoubleheaderSecondGamePending = 0;
  a.DoubleheaderFirstGameSummary.clear();
  if (const int first = PlayedFirstGameOfDay(game); first != 0) {
    a.DoubleheaderFirstGamePlayed = 1;
    if (const std::string box = PostedBoxFile(first); !box.empty()) a.DoubleheaderFirstGameSummary = box.substr(0, kBoxRecordLength);
  }
  if (gameOfDay != 1) return;
  for (const int j : league::GamesByDate().GamesOn(DateKey(month, day))) {
    // Both games of a doubleheader: the same clubs on the same date.
    const auto& y = table[Index(j)];
    if (j == game || y.Get(sg::VisitorTeam) != visitor || y.Get(sg::HomeTeam) != home) continue;
    if (GameStatus(j) != kPlayed && y.Get(sg::GameOfDay) >= 2) a.DoubleheaderSecondGamePending = 1;
  }
}

void EndRun() {
  auto& a = Autoplay();
  a.AutoplayOn = false;
  if (a.SingleGameRun != 1) platform::ShowMessage("All requested games have been played.", "All requested games have been played.");
  league::Game().GameInProgress = false;
  engine::TheGame().GameUnderway = false;
  DisplayNextDayOnSchedule();
}

}  // namespace

void KeepFirstGameWeather(int game) {
  auto& g = engine::TheGame();
  g.FirstGameBoxLoaded = 0;
  if (game < 1 || Index(game) >= Schedule().ScheduleTable.size()) return;
  const int first = PlayedFirstGameOfDay(game);
  if (first == 0) return;
  const std::string box = PostedBoxFile(first);
  records::BoxSummaryRecord summary;
  if (box.size() < summary.bytes.size()) return;
  std::copy_n(box.begin(), summary.bytes.size(), summary.bytes.begin());
  namespace bs = records::box_summary;
  g.FirstGameBoxLoaded = 1;
  g.FirstGameTemperature = summary.Get(bs::Temperature);
  g.FirstGameWindSpeed = summary.Get(bs::WindSpeed);
  g.FirstGameWindDirection = summary.Get(bs::WindDirection);
  g.FirstGamePrecipitation = summary.Get(bs::Precipitation);
}

namespace {

// What a quick game's end tells the run: posting marks the game played, and
// one left marked would be played again.
StepResult AfterQuickGame(int game, bool played) {
  auto& a = Autoplay();
  if (!played) {
    a.AutoplayOn = false;
    return StepResult::GameFailed;
  }
  if (GameStatus(game) != kPlayed) {
    a.AutoplayOn = false;
    platform::ShowMessage("Game " + std::to_string(game) + " was played but not posted; the run stops.", "Autoplay");
    return StepResult::GameFailed;
  }
  return StepResult::GamePlayed;
}

}  // namespace

StepResult PlayCommandChosen() {
  auto& a = Autoplay();
  auto& window = AutoplayWindow();
  auto& g = engine::TheGame();
  if (!window.ScheduledGamesWindowVisible()) return StepResult::Refused;
  const bool newRun = !a.CalledFromTimer;
  // A new run starts clear of what an earlier run's Exit or game left.
  if (newRun) {
    a.ExitRequested = 0;
    g.GameOver = false;
  }
  if (g.GameOver) return StepResult::Refused;
  if (window.BlockingWindowVisible()) {
    a.AutoplayOn = false;
    a.CalledFromTimer = false;
    return StepResult::Refused;
  }
  engine::TheGame().Today.playoff = false;
  league::Game().GameInProgress = true;
  g.QuickZoomTarget.reset();
  g.Inning = 1;
  a.AutoplayPaused = false;

  // A game kept by the headless run is marked: the searches need not be made again.
  const int kept = TakeKeptNextGame();
  if (kept == 0 && !RecomputeGamesMarked() && newRun) {
    league::Game().GameInProgress = false;
    platform::ShowMessage("No games are selected to play", "No games are selected to play");
    return StepResult::NothingSelected;
  }
  a.AutoplayOn = true;
  auto& daily = league::DailyStatus();
  daily.TickerAvailable = false;
  a.GamesMarked = false;
  daily.ScheduleGameIndex = 0;

  const int game = kept != 0 ? kept : NextQueuedGame();
  if (kept != 0 && platform::kept::Checking()) [[unlikely]] {
    const int fresh = NextQueuedGame();
    platform::kept::Expect(platform::kept::Kept::NextQueuedGame, fresh == kept, [&] {
      return "game " + std::to_string(kept) + " kept, the schedule's next is game " + std::to_string(fresh);
    });
  }
  if (game == 0) {
    // What the run's message and the schedule shown next tell must be on file.
    EndPostingBatch();
    EndRun();
    return StepResult::RunEnded;
  }
  daily.ScheduleGameIndex = game;
  auto& record = ScheduledGame(game);
  league::GameDay& today = engine::TheGame().Today;
  today.month = record.Get(sg::Month);
  today.day = record.Get(sg::Day);

  daily.TickerAvailable = true;
  league::Game().SideTeamNumber[1] = record.Get(sg::VisitorTeam);
  league::Game().SideTeamNumber[2] = record.Get(sg::HomeTeam);
  a.CurrentGameOfDay = std::max<int>(1, record.Get(sg::GameOfDay));
  const bool night = platform::UCase(record.Get(sg::DayNight)) != "D";
  record.Set(sg::DayNight, platform::UCase(record.Get(sg::DayNight)));
  g.DayNight = night ? league::DayNight::Night : league::DayNight::Day;

  const bool instant =
      league::League().setup.GameSetup.Get(records::game_setup::ComputerGameSpeed) == kInstantSpeed;
  FindDoubleheader(game);
  if (BothManagersComputer(game) && instant) {
    if (a.FollowLive) {
      if (BeginQuickGame(game)) return StepResult::LiveGameBegun;
      a.AutoplayOn = false;
      return StepResult::GameFailed;
    }
    return AfterQuickGame(game, QuickautoLOADandPLAY(game));
  }
  // The screen plays it; the run stops here with the rest still marked. The
  // screen's game reads and writes the files as they are on the disk.
  a.AutoplayOn = false;
  if (!EndPostingBatch()) return StepResult::GameFailed;
  // A side that cannot field a team stops the run before the screen opens; the game stays marked.
  for (int side = 1; side <= 2; ++side) {
    const int club = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
    // A club that will not load is the screen's to report when it sets the game up.
    const int players = AvailableRosterPlayers(club, side);
    if (players < 0 || players >= kFewestPlayersForAGame) continue;
    const std::string city =
        club >= 1 && club <= 80 ? platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(records::team::City)) : "";
    league::League().MessageText = city + " Does Not Have Enough Players!";
    // The game stays in progress: the play buttons beep until Cancel, Pause or Exit.
    platform::ShowMessage(league::League().MessageText, "Invalid Roster!");
    return StepResult::InvalidRoster;
  }
  g.GameType = league::GameKind::League;
  league::League().teams.GameType = league::GameKind::League;
  window.GameHandedToScreen(game);
  return StepResult::HandedToScreen;
}

int AvailableRosterPlayers(int club, int slot) {
  if (club < 1 || club > 80) return 0;
  const std::string& folder = league::League().folders.LeagueFolder;
  const auto clubs = platform::ResolveCase(platform::HostPath(platform::JoinWindows(folder, records::team::kFileName)));
  if (folder.empty() || !platform::FileExists(clubs) || !engine::LoadGameClub(slot, club)) return -1;
  const auto& slots = league::TeamLoader();
  int count = 0;
  for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
    const auto& p = slots.GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
    if (p.Get(records::player::TeamNumber) == club && slots.OutOfGame[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)] == 0)
      ++count;
  }
  return count;
}

StepResult EndLiveGame(LiveQuickGame& live) {
  const bool played = live.Finish();
  return AfterQuickGame(live.Game(), played);
}

StepResult JoinLiveGame(LiveQuickGame& live) {
  auto& g = engine::TheGame();
  auto& a = Autoplay();
  if (!live.Started() || g.GameOver) return StepResult::Refused;
  a.AutoplayOn = false;
  a.NowPlayingHold = 0;
  if (!EndPostingBatch()) return StepResult::GameFailed;
  live.HandOver();
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  const int game = league::DailyStatus().ScheduleGameIndex;
  if (game > 0) {
    ScheduledGame(game).Set(sg::ManagerKinds, 1, "H");
    ScheduledGame(game).Set(sg::ManagerKinds, 2, "H");
  }
  g.GameUnderway = true;
  g.GameType = league::GameKind::League;
  league::League().teams.GameType = league::GameKind::League;
  return StepResult::HandedToScreen;
}

StepResult TimerTick() {
  auto& a = Autoplay();
  auto& window = AutoplayWindow();
  if (!a.AutoplayOn) return StepResult::Refused;
  if (a.NowPlayingHold == 1 || a.ExitRequested == 1 || a.FinishRequested == 1 ||
      !window.ScheduledGamesWindowVisible()) {
    return StepResult::Refused;
  }
  if (window.BlockingWindowVisible()) {
    a.AutoplayOn = false;
    return StepResult::Refused;
  }
  // Headless nothing writes a box file behind the run's back; the wait is the window's.
  if (a.AutoplayPaused) return StepResult::Refused;
  a.CalledFromTimer = true;
  return PlayCommandChosen();
}

}  // namespace halvar::season
