// One game on the game screen, headless.
#include "game/game_session.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/game_end_step.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_seams.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/headless_game.h"
#include "game/crowd_sound.h"
#include "game/holding.h"
#include "game/sound/announcements.h"
#include "game/sound/between_plays.h"
#include "game/sound/plate_music.h"
#include "engine/pitch/pitch_step.h"
#include "engine/pitch/game_state_reset.h"
#include "formulas/random.h"
#include "formulas/state.h"
#include "game/dialogs/common.h"
#include "game/display_options.h"
#include "game/kept_lines.h"
#include "game/panel_rows.h"
#include "game/replay_frame.h"
#include "league/files/position_ratings.h"
#include "game/ingame_state.h"
#include "game/undo.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/daily_status_state.h"
#include "league/files/team_slots.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"
#include "season/box/box_save.h"
#include "season/box/box_score.h"
#include "season/playoffs/playoff_play.h"
#include "season/setup/off_schedule_game.h"
#include "season/setup/game_start_state.h"
#include "season/setup/game_start.h"
#include "season/posting/game_done.h"
#include "season/posting/post_game.h"
#include "season/saves/saved_game.h"

namespace halvar::game {

namespace {

namespace gs = records::game_setup;
namespace pr = records::player;
namespace lr = records::league_rules;

engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
std::string Out(const std::string& text) { return platform::Cp1252ToUtf8(text); }

const records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}
std::string LastName(int side, int player) {
  if (!IsSide(side) || !IsPlayer(player)) return "";
  return Out(platform::Trim(Player(side, player).Get(pr::LastName)));
}

int FielderAt(int side, int position) { return G().FieldersByPosition[Z(side)][Z(position)]; }

const char* const kPositionFullNames[10] = {"",          "Pitcher",       "Catcher",       "First Baseman",
                                            "Second Baseman", "Third Baseman", "Shortstop", "Left Fielder",
                                            "Center Fielder", "Right Fielder"};

constexpr std::uintmax_t kTickerCopyMinimum = 100;

const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }

// Why a game off the schedule was not set up, for the person.
std::string SetUpFaultText(const engine::GameSetUpResult& r) {
  switch (r.fault) {
    case engine::GameSetUpFault::TooFewPlayers: return "A club does not have enough players.";
    case engine::GameSetUpFault::SameClub: return "Choose two different clubs.";
    default: return "A club could not be loaded.";
  }
}
bool HideReal() { return Rules().Get(lr::HideRealStats) == 1; }
bool PlayoffGame() { return engine::TheGame().Today.playoff; }
int RealOrReplay() { return HideReal() ? records::stat_set::kReplay : records::stat_set::kReal; }

// The columns of a lineup row of column set `type`.
LineupFigures LineupFiguresOf(int side, int player, int type) {
  namespace bl = records::batting_line;
  namespace be = records::batting_extras;
  LineupFigures f;
  const auto& r = Player(side, player);
  const auto& texts = formulas::Formulas();
  switch (static_cast<LineupColumns>(type)) {
    case LineupColumns::RealStats:
    case LineupColumns::ReplayStats: {
      if (static_cast<LineupColumns>(type) == LineupColumns::ReplayStats && PlayoffGame()) {
        const auto& po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(player)];
        const auto sum = [&](auto field) { return po.Batting(1).Get(field) + po.Batting(2).Get(field); };
        f.atBats = sum(bl::AtBats);
        f.homeRuns = sum(bl::HomeRuns);
        f.runsBattedIn = sum(bl::RunsBattedIn);
        f.average = PlayoffAverageText(sum(bl::Hits), f.atBats);
        f.steals = po.BattingExtra().Get(be::StolenBases);
        break;
      }
      const int set = type == 0 ? RealOrReplay() : records::stat_set::kReplay;
      FormatBatter(side, player, set);
      f.atBats = r.BattingBothHands(set, bl::AtBats);
      f.homeRuns = r.BattingBothHands(set, bl::HomeRuns);
      f.runsBattedIn = r.BattingBothHands(set, bl::RunsBattedIn);
      f.average = texts.AverageTexts[2];
      f.steals = r.BattingExtra(set).Get(be::StolenBases);
      break;
    }
    case LineupColumns::RealAverages:
    case LineupColumns::RealVsOppPitchSide: {
      FormatBatter(side, player, RealOrReplay());
      std::size_t k = 2;
      if (static_cast<LineupColumns>(type) == LineupColumns::RealVsOppPitchSide) {
        const int other = side == 1 ? 2 : 1;
        const int pitcher = FielderAt(other, 1);
        k = IsPlayer(pitcher) && platform::Trim(Player(other, pitcher).Get(pr::Throws)) == "R" ? 1 : 0;
      }
      f.average = texts.AverageTexts[k];
      f.onBase = texts.OnBaseTexts[k];
      f.slugging = texts.SluggingTexts[k];
      break;
    }
    case LineupColumns::GameStats: {
      constexpr int kGame = records::stat_set::kGame;
      f.atBats = r.BattingBothHands(kGame, bl::AtBats);
      f.runs = r.BattingExtra(kGame).Get(be::Runs);
      f.hits = r.BattingBothHands(kGame, bl::Hits);
      f.runsBattedIn = r.BattingBothHands(kGame, bl::RunsBattedIn);
      if (PlayoffGame()) {
        const auto& po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(player)];
        f.average = PlayoffAverageText(po.Batting(1).Get(bl::Hits) + po.Batting(2).Get(bl::Hits),
                                       po.Batting(1).Get(bl::AtBats) + po.Batting(2).Get(bl::AtBats));
      } else {
        FormatBatter(side, player, records::stat_set::kReplay);
        f.average = texts.AverageTexts[2];
      }
      break;
    }
  }
  return f;
}

// The bench row's position: where he played most real games (the first on
// a tie), with his rating there.
std::string BestPositionField(int side, int player) {
  namespace fl = records::fielding_line;
  const auto& r = Player(side, player);
  int best = 0, most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = r.Fielding(position, records::stat_set::kReal).Get(fl::Games);
    if (games > most) {
      most = games;
      best = position;
    }
  }
  if (best == 0) return PositionField("", 0, HideReal());
  return PositionField(engine::PositionName(best), league::RangeRatingOf(best, side, player), HideReal());
}

int LineupType() { return league::League().setup.GameSetup.Get(gs::LineupDisplayType); }

}  // namespace

bool ParseManaged(std::string_view text, Managed& managed) {
  if (text == "none") managed = Managed::None;
  else if (text == "visitor") managed = Managed::Visitor;
  else if (text == "home") managed = Managed::Home;
  else if (text == "both") managed = Managed::Both;
  else return false;
  return true;
}

engine::ZoomTarget ZoomTargetOf(int item) {
  if (item >= 1 && item <= 9) return item;
  if (item >= 10 && item <= 18) return item + 91;
  if (item >= 19 && item <= kZoomItems) return item + 182;
  return std::nullopt;
}

std::string PauseOptionCaption(int option) {
  switch (option) {
    case 1: return "Pause With Runners On Base";
    case 2: return "Pause When Score Within 1";
    case 3: return "Pause When Score Within 2";
    case 4: return "Pause When Score Within 3";
    case 5: return "Pause On A No-Hitter From The 9th";
  }
  return "";
}

// The engine's and the game start's view of the screen.
class GameSession::Screen : public engine::NextPlayView, public season::GameStartView {
 public:
  explicit Screen(GameSession& session) : session_(session) {}
  bool OfferPlayCallOptions(int side) override { return IsSide(side) && G().ManagerKind[Z(side)] == league::ManagerKind::Human; }
  bool SpectatorPauseVisible() override { return session_.PauseVisible(); }
  bool PauseWatchedComputerGame() override { return session_.viewComputerPlays_ == 1; }
  void CrowdAtBat() override {
    if (G().QuickPlayOn != 1) BetweenPlayCrowd(session_.sounds_.Get());
  }
  void PlayBetweenPlaySounds() override {
    sound::BetweenPlays(session_.sounds_.Get());
  }
  void AnnounceComputerPinchHitter(int side, int player) override { sound::AnnounceComputerPinchHitter(side, player); }
  void ForgetBatterAnnounced(int side, int player) override { sound::ForgetBatterAnnounced(side, player); }
  void ShowPregameFrame(bool shown) override { session_.pregameShown_ = shown; }
  int ChooseOpponentSide() override { return session_.chooseOpponent_ ? session_.chooseOpponent_() : 0; }

 private:
  GameSession& session_;
};

GameSession::GameSession() : screen_(std::make_unique<Screen>(*this)) {}

GameSession::~GameSession() {
  nextPlayBound_.reset();
  saverBound_.reset();
  undoMenuBound_.reset();
  captionsBound_.reset();
}

std::string GameSession::SetUpExhibition(int visitor, int home, Managed managed) {
  const auto& teams = league::League().teams.TeamTable;
  for (int club : {visitor, home})
    if (club < 1 || Z(club) >= teams.size() || platform::Trim(teams[Z(club)].Get(records::team::City)).empty())
      return "There is no club " + std::to_string(club) + " in this league.";
  if (visitor == home) return "Choose two different clubs.";
  // Off the schedule: an exhibition, set up as the headless program sets one
  // up, on the date the league stands at.
  if (const engine::GameSetUpResult r = season::SetUpOffScheduleGame({.visitor = visitor, .home = home}); !r.Ok())
    return SetUpFaultText(r);
  Begin(managed);
  return "";
}

std::string GameSession::SetUpScheduledGame(int game) {
  namespace sg = records::schedule_game;
  const auto& schedule = league::League().schedule.ScheduleTable;
  if (game < 1 || game > league::League().schedule.GamesInTable()) return "There is no game " + std::to_string(game) + " in the schedule.";
  const records::ScheduleGameRecord& record = schedule[Z(game)];
  const bool visitorPerson = record.Get(sg::ManagerKinds, 1) == "H";
  const bool homePerson = record.Get(sg::ManagerKinds, 2) == "H";
  // Set before the clubs' loads, which read whether this is the scheduled game.
  league::League().teams.GameType = league::GameKind::League;
  league::DailyStatus().ScheduleGameIndex = game;
  league::DailyStatus().TickerAvailable = true;
  engine::GameSetUp setUp;
  setUp.visitor = record.Get(sg::VisitorTeam);
  setUp.home = record.Get(sg::HomeTeam);
  const int park = record.Get(sg::ParkNumber);
  setUp.park = park == sg::kHomePark || park <= 0 ? 0 : park;
  setUp.month = record.Get(sg::Month);
  setUp.day = record.Get(sg::Day);
  // A person managing a side leaves his roster to himself.
  setUp.reviewVisitorRoster = !visitorPerson;
  setUp.reviewHomeRoster = !homePerson;
  const engine::GameSetUpResult r = engine::SetUpGame(setUp);
  if (!r.Ok()) {
    league::Game().GameInProgress = false;
    return "Game " + std::to_string(game) + " could not be set up: " +
           (r.fault == engine::GameSetUpFault::TooFewPlayers ? "a club does not have enough players."
                                                              : "a club could not be loaded.");
  }
  auto& g = G();
  g.GameType = league::GameKind::League;
  league::League().teams.GameType = league::GameKind::League;
  engine::TheGame().Today.playoff = false;
  league::DailyStatus().ScheduleGameIndex = game;
  league::DailyStatus().TickerAvailable = true;
  season::KeepFirstGameWeather(game);
  g.DayNight = platform::UCase(record.Get(sg::DayNight)) == "D" ? league::DayNight::Day : league::DayNight::Night;
  engine::StartGameClock();
  engine::TheGame().Today.month = record.Get(sg::Month);
  engine::TheGame().Today.day = record.Get(sg::Day);
  Begin(visitorPerson && homePerson ? Managed::Both
        : visitorPerson             ? Managed::Visitor
        : homePerson                ? Managed::Home
                                    : Managed::None);
  return "";
}

std::string GameSession::SetUpPlayoffGame(int block, int series) {
  const std::string refused = season::SetUpPlayoffGameForScreen(block, series);
  if (!refused.empty()) return refused;
  Begin(Managed::Both);
  return "";
}

std::string GameSession::SetUpSpecialGame(int visitor, int home, int park, int month, int day, bool night,
                                          bool leagueGame, const std::array<std::string, 3>& sideFolders) {
  // The year the set-up window left on the league date: its calendar's at a
  // date click, an exhibition's lowest-numbered active club's at Play.
  const season::OffScheduleGame setUp{.visitor = visitor, .home = home, .park = park, .month = month, .day = day,
                                      .dayNight = night ? league::DayNight::Night : league::DayNight::Day, .sideFolders = sideFolders, .leagueGame = leagueGame,
                                      .year = engine::TheGame().Today.year};
  if (const engine::GameSetUpResult r = season::SetUpOffScheduleGame(setUp); !r.Ok()) return SetUpFaultText(r);
  Begin(Managed::Both);
  return "";
}

void GameSession::TakeResumedGame() {
  const auto& g = G();
  const bool visitor = g.ManagerKind[1] == league::ManagerKind::Human, home = g.ManagerKind[2] == league::ManagerKind::Human;
  Begin(visitor && home ? Managed::Both : visitor ? Managed::Visitor : home ? Managed::Home : Managed::None);
  setUpDone_ = true;
  underway_ = true;
  resumed_ = true;
  // The game's plays so far, from its film, head the play-by-play: each
  // play's lines (a line opening with two blanks holds nothing) and a rule.
  for (int k = 1; k <= std::min(g.FilmEntryCount, engine::kMaxFilmEntries); ++k) {
    const engine::FilmEntry& entry = g.GameFilm[Z(k)];
    for (int n = 1; n <= engine::kFilmLines; ++n) {
      const std::string_view line = entry.Line(n);
      if (line.substr(0, 2) != "  ") playByPlay_.push_back(Out(platform::RTrim(line)));
    }
    playByPlay_.push_back(kEmptyReplayLine);
  }
  if (AnyPersonSide()) saverBound_.emplace(engine::GameSaverBinding(), UndoSaver());
}

void GameSession::Begin(Managed managed) {
  managed_ = managed;
  resumed_ = false;
  season::ResetGameOverMarks();
  nextPlayBound_.emplace(engine::NextPlayViewBinding(), *screen_);
  if (!undoMenuBound_) undoMenuBound_.emplace(engine::InjuryStageViewBinding(), UndoMenuView());
  ForgetShownCaptions();
  if (!captionsBound_) captionsBound_.emplace(engine::AfterPlayViewBinding(), ScreenCaptionsView());
  InGame().DeleteLastPlayMenu = -1;
  InGame().LastFieldPositions = {};
  sound::ClearAnnouncements();
  sound::ClearPlateMusic();
  viewComputerPlays_ = league::League().setup.GameSetup.Get(gs::ComputerGameSpeed) == 1 ? 1 : 0;
  G().ShowComputerPlays = viewComputerPlays_;
  auto& next = engine::NextPlay();
  // The zoom options are the program setup's; the rules' bytes of that name
  // are the rules window's inning pauses.
  auto& setup = league::League().setup.GameSetup;
  if (setup.Get(gs::PauseSettingsMarker) != gs::kPauseSettingsDone) {
    setup.Set(gs::PauseSettingsMarker, gs::kPauseSettingsDone);
    setup.Set(gs::PauseSettings, kPauseOptions, std::uint8_t{1});
  }
  // The score-margin pauses take only 0 or 1: another stored value is off, and written back so.
  for (int k = 2; k <= 4; ++k)
    if (setup.Get(gs::PauseSettings, k) >= 2) setup.Set(gs::PauseSettings, k, std::uint8_t{0});
  for (int k = 1; k <= kPauseOptions; ++k) next.PauseSettings[Z(k)] = setup.Get(gs::PauseSettings, k) == 1 ? 1 : 0;
  {
    std::error_code ec;
    const auto copy = season::LeagueFolderFile("BBTICKER2");
    tickerCopyExisted_ = std::filesystem::exists(copy, ec);
    tickerCopySize_ = tickerCopyExisted_ ? std::filesystem::file_size(copy, ec) : 0;
    tickerCopyTime_ = tickerCopyExisted_ ? std::filesystem::last_write_time(copy, ec) : std::filesystem::file_time_type{};
  }
  playByPlay_.clear();
  playStarts_.clear();
  pitches_ = 0;
  finished_ = quit_ = closePending_ = busy_ = false;
  setUpDone_ = chainStarted_ = underway_ = pregameShown_ = false;
  // The managers the game starts with, as the preferences first show them.
  G().ManagerKind[1] = managed == Managed::Visitor || managed == Managed::Both ? league::ManagerKind::Human : league::ManagerKind::Computer;
  G().ManagerKind[2] = managed == Managed::Home || managed == Managed::Both ? league::ManagerKind::Human : league::ManagerKind::Computer;
  season::TakeSubstitutionPreference();
}

// The engine shows a game of two computer managers play by play, and leaves
// each step to the screen's timer, while this is 1.
void GameSession::WatchComputerGame(bool watched) {
  viewComputerPlays_ = watched ? 1 : 0;
  G().ShowComputerPlays = viewComputerPlays_;
}

// --- activation ---

Activation GameSession::Activate() {
  if (setUpDone_ && Watched() && !Paused()) return Activation::Nothing;  // the step timer runs it
  if (busy_) return Activation::Nothing;
  if (ignoreNextActivate_) {
    ignoreNextActivate_ = false;
    return Activation::Nothing;
  }
  if (quit_) return Activation::Hide;
  if (finished_ || Over()) return finished_ ? Activation::Nothing : Activation::GameOver;
  if (!setUpDone_) return Activation::ShowPreferences;
  if (!Underway()) {
    // The person's side starts with the computer's lineup, changed through
    // the panels: the game is under way at once. A computer game keeps the
    // engine's own mark as the headless chain keeps it.
    underway_ = true;
    if (AnyPersonSide()) {
      // Both sides' daily lineups as the computer manager sets them (with
      // the designated hitter where the league has him), before the first pitch.
      engine::PrepareComputerLineups();
      G().GameUnderway = true;
    }
  }
  if (BothComputer() && viewComputerPlays_ == 0) {
    // The instant game: played to its end inside this pass.
    busy_ = true;
    if (!chainStarted_) {
      if (!G().GameUnderway) engine::PrepareComputerLineups();
      engine::ChainStep();
      chainStarted_ = true;
    }
    while (StepDue()) PlayPendingPitch();
    busy_ = false;
    return Over() ? Activation::GameOver : Activation::Ready;
  }
  if (AnyPersonSide() && !chainStarted_) {
    chainStarted_ = true;
    engine::ChainStep();
    CollectLines(false);
  }
  return Over() ? Activation::GameOver : Activation::Ready;
}

bool GameSession::ConfirmPreferences() {
  season::GameStartChoices choices;
  choices.managerKind[1] = managed_ == Managed::Visitor || managed_ == Managed::Both ? league::ManagerKind::Human : league::ManagerKind::Computer;
  choices.managerKind[2] = managed_ == Managed::Home || managed_ == Managed::Both ? league::ManagerKind::Human : league::ManagerKind::Computer;
  choices.parkPicture = season::GameStart().ParkImageKind;
  return ConfirmPreferences(choices);
}

bool GameSession::ConfirmPreferences(const season::GameStartChoices& choices) {
  const season::GameStartOutcome outcome = season::StartGame(choices, *screen_);
  if (outcome != season::GameStartOutcome::Started) return false;
  // Saved after every pitch, with the undo point "Delete Last Play" goes back to.
  if (AnyPersonSide()) saverBound_.emplace(engine::GameSaverBinding(), UndoSaver());
  // The start flag the screen's activation reads: Play! has settled this game.
  setUpDone_ = season::GameSetUpDone() == "Y";
  // A watched computer game begins paused, the button reading "Continue".
  if (BothComputer() && viewComputerPlays_ == 1) G().SpectatorPaused = true;
  return true;
}

// --- state ---

bool GameSession::InProgress() const { return league::Game().GameInProgress && !quit_; }
bool GameSession::Over() const { return G().GameOver; }
bool GameSession::Underway() const { return underway_ || G().GameUnderway; }
bool GameSession::AnyPersonSide() const { return G().ManagerKind[1] == league::ManagerKind::Human || G().ManagerKind[2] == league::ManagerKind::Human; }
bool GameSession::BothComputer() const { return G().ManagerKind[1] == league::ManagerKind::Computer && G().ManagerKind[2] == league::ManagerKind::Computer; }
int GameSession::CallingSide() const { return game::CallingSide(); }
bool GameSession::OffenceCalls() const { return game::OffenceCallsShown(); }
int GameSession::PitchesThrown() const {
  int thrown = 0;
  for (int side = 1; side <= 2; ++side)
    for (const int pitches : G().PitchesThrown[Z(side)]) thrown += pitches;
  return thrown;
}

league::ManagerKind GameSession::ManagerKind(int side) const {
  return IsSide(side) ? G().ManagerKind[Z(side)] : league::ManagerKind::Unset;
}

bool GameSession::StepDue() const {
  return !quit_ && !Over() && engine::NextPlay().PitchDue == 1 && league::Game().GameInProgress;
}

bool GameSession::CallAwaited() const {
  if (!setUpDone_ || quit_ || Over() || busy_ || !chainStarted_ || StepDue()) return false;
  const int side = CallingSide();
  return IsSide(side) && G().ManagerKind[Z(side)] == league::ManagerKind::Human;
}

std::string GameSession::TeamCity(int side) const {
  if (!IsSide(side)) return "";
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams.TeamTable;
  if (team < 1 || Z(team) >= teams.size()) return "";
  return Out(platform::RTrim(teams[Z(team)].Get(records::team::City)));
}

std::pair<std::int32_t, std::int32_t> GameSession::TeamColours(int side) const {
  constexpr std::int32_t kWhite = 16777215;
  return dialogs::ClubColours(side).value_or(std::pair<std::int32_t, std::int32_t>{0, kWhite});
}

PlayOptions GameSession::Options() const {
  const auto& g = G();
  const std::string bases = OccupiedBases();
  PlayCallSituation situation;
  situation.turn = OffenceCalls() ? PlayCallTurn::Offense : PlayCallTurn::Defense;
  situation.basesOccupied = bases;
  situation.balls = g.Balls;
  situation.outs = g.Outs;
  situation.fullScreen = FullScreenLayout();
  PlayOptions options = PlayCallOptions(situation);
  // The steal, pickoff and squeeze calls that need a choice take it in the
  // game screen's dialogs; a call made without one changes nothing, as a
  // cancelled dialog.
  const bool awaited = CallAwaited();
  for (auto& button : options.buttons)
    if (!awaited) button.enabled = false;
  options.cpuEnabled = options.cpuEnabled && awaited;
  return options;
}

ScoreboardView GameSession::Scoreboard() const {
  const auto& g = G();
  ScoreboardView view;
  view.inning = std::clamp(g.Inning, 1, engine::kMaxInnings);
  view.top = g.BattingSide == 1;
  view.innings = std::max(9, view.inning);
  view.balls = g.Balls;
  view.strikes = g.Strikes;
  view.outs = g.Outs;
  const auto& teams = league::League().teams.TeamTable;
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Game().SideTeamNumber[Z(side)];
    if (team >= 1 && Z(team) < teams.size())
      view.abbreviation[Z(side)] = Out(platform::Trim(teams[Z(team)].Get(records::team::Abbreviation)));
    view.city[Z(side)] = TeamCity(side);
    auto& runs = view.runsByInning[Z(side)];
    for (int i = 1; i <= view.innings; ++i) {
      const bool batted = i < view.inning || (i == view.inning && (side == 1 || g.BattingSide == 2 || Over()));
      const bool skipped = Over() && side == 2 && i == view.inning && g.BattingSide == 1;
      runs.push_back(batted && !skipped ? g.RunsByInning[Z(side)][Z(i)] : -1);
    }
    view.runs[Z(side)] = g.RunsBySide[Z(side)];
    const auto& hits = g.HitsByInning[Z(side)];
    view.hits[Z(side)] = std::accumulate(hits.begin(), hits.end(), 0);
    view.errors[Z(side)] = g.ErrorsBySide[Z(side)];
    view.leftOnBase[Z(side)] = std::max(0, g.LeftOnBase[Z(side)]);
  }
  return view;
}

DiamondView GameSession::Diamond() const {
  const auto& g = G();
  DiamondView view;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (!IsSide(bs) || !IsSide(fs)) return view;
  for (int base = 1; base <= 3; ++base) view.runner[Z(base)] = LastName(bs, g.RunnerOnBase[Z(base)]);
  const int slot = std::clamp(g.BattingSlot[Z(bs)], 1, 9);
  view.batter = LastName(bs, g.BattingOrder[Z(bs)][Z(slot)]);
  view.onDeck = LastName(bs, g.BattingOrder[Z(bs)][Z(slot == 9 ? 1 : slot + 1)]);
  const int pitcher = FielderAt(fs, 1);
  view.pitcher = LastName(fs, pitcher);
  view.pitchCount = IsPlayer(pitcher) ? g.PitchesThrown[Z(fs)][Z(pitcher)] : 0;
  for (int p = 1; p <= 9; ++p) view.fielder[Z(p)] = LastName(fs, FielderAt(fs, p));
  return view;
}

std::vector<PanelRow> GameSession::Panel(int side, PanelList list) const {
  std::vector<PanelRow> rows;
  if (!IsSide(side)) return rows;
  const auto& g = G();
  const auto& order = g.BattingOrder[Z(side)];
  const auto inLineup = [&](int player) {
    for (int slot = 1; slot <= 10; ++slot)
      if (order[Z(slot)] == player) return true;
    for (int p = 1; p <= 9; ++p)
      if (FielderAt(side, p) == player) return true;
    return false;
  };
  const KeptLines kept;  // the panels write the shared line texts
  const bool showEstimate = Rules().Get(lr::DisplayPitchCounts) == 1;
  const auto& estimates = league::DailyStatus().PermanentEPC;
  if (list == PanelList::Lineup) {
    const int type = LineupType();
    for (int slot = 1; slot <= 9; ++slot) {
      const int player = order[Z(slot)];
      if (!IsPlayer(player)) {
        rows.push_back({std::to_string(slot), 0});
        continue;
      }
      const std::string bats = platform::Trim(Player(side, player).Get(pr::Bats));
      const bool hurt = !g.PlayingHurt[Z(side)][Z(player)].empty() && g.PlayingHurt[Z(side)][Z(player)] != "N";
      const std::string position = engine::PositionName(g.SlotPositions[Z(side)][Z(slot)]);
      const std::string start = LineupRowStart(slot, bats.empty() ? ' ' : bats[0], hurt,
                                               Player(side, player).Get(pr::LastName), position);
      const bool batting = type >= 0 && type < kLineupColumnSets;
      rows.push_back({Out(batting ? LineupRow(start, type, LineupFiguresOf(side, player, type)) : start), player,
                      slot == g.BattingSlot[Z(side)]});
    }
    const int pitcher = FielderAt(side, 1);
    if (IsPlayer(pitcher))
      rows.push_back({Out(PitcherRow(platform::Trim(Player(side, pitcher).Get(pr::LastName)),
                                     g.PitchesThrown[Z(side)][Z(pitcher)], showEstimate,
                                     estimates[Z(side)][Z(pitcher)])),
                      pitcher});
    return rows;
  }
  // The candidates of the bench or the bullpen, the threshold rising until
  // ten at most are left; sorted by hand and name.
  namespace bl = records::batting_line;
  namespace be = records::batting_extras;
  namespace pl = records::pitching_line;
  namespace fl = records::fielding_line;
  const int current = g.PitchersUsed[Z(side)][Z(std::clamp(g.PitchersUsedCount[Z(side)], 0, engine::kPitchersUsedPlaces))];
  std::vector<int> ids;
  std::vector<BenchPlayer> bench;
  std::vector<BullpenPlayer> bullpen;
  for (int player = 1; player <= engine::kLineupPlayers; ++player) {
    const auto& r = Player(side, player);
    if (platform::Trim(r.Get(pr::LastName)).empty()) continue;
    ids.push_back(player);
    PanelCandidate c;
    c.inLineup = inLineup(player);
    c.onThisTeam = engine::tactics::OnClub(side, player);
    c.currentPitcher = player == current;
    c.appearedInGame = engine::tactics::LineupEntry(side, player) != 0;
    c.outOfGame = engine::tactics::OutOfGame(side, player) != 0;
    c.battersFacedToday = r.Pitching(3).Get(pl::BattersFaced) > 0;
    c.active = r.Get(pr::Inactive) == 0;
    c.pitchesThrown = g.PitchesThrown[Z(side)][Z(player)];
    c.realPitchingGames = r.Pitching(1).Get(pl::Games);
    if (list == PanelList::Bench) {
      BenchPlayer b;
      static_cast<PanelCandidate&>(b) = c;
      b.realBattingGames = r.BattingExtra(1).Get(be::Games);
      b.gamesToday = r.BattingExtra(3).Get(be::Games);
      for (int p = 2; p <= 9; ++p) b.positionGames += r.Fielding(p, 1).Get(fl::Games);
      b.realAtBats = r.BattingBothHands(1, bl::AtBats);
      b.realBattingTotals = r.RealBattingTotals().Get(bl::AtBats) > 0;
      b.realRuns = r.BattingExtra(1).Get(be::Runs);
      bench.push_back(b);
    } else {
      BullpenPlayer b;
      static_cast<PanelCandidate&>(b) = c;
      b.realGamesStarted = r.Pitching(1).Get(pl::GamesStarted);
      bullpen.push_back(b);
    }
  }
  // The quick pinch hitter's "Include Pitchers" lets pitchers who bat into the list.
  const bool pitchersAsHitters = league::League().setup.GameSetup.Get(gs::QuickPinchHitterSetting) == 1;
  const std::vector<std::size_t> picked =
      list == PanelList::Bench
          ? PickWithRisingThreshold(bench, 10, [pitchersAsHitters](const BenchPlayer& b, int t) {
              return IsBenchCandidate(b, t, pitchersAsHitters);
            })
          : PickWithRisingThreshold(bullpen, 1, [](const BullpenPlayer& b, int t) { return IsBullpenCandidate(b, t); });
  std::vector<KeyedRow> keyed;
  for (std::size_t k : picked) {
    const auto& r = Player(side, ids[k]);
    const std::string hand(r.Get(list == PanelList::Bullpen ? pr::Throws : pr::Bats));
    keyed.push_back({hand + " " + std::string(r.Get(pr::LastName)) + " " + std::string(r.Get(pr::FirstName)),
                     Z(ids[k])});
  }
  SortPanelRows(keyed);
  const auto& texts = formulas::Formulas();
  for (const auto& row : keyed) {
    const int player = static_cast<int>(row.player);
    const auto& record = Player(side, player);
    std::string text;
    if (list == PanelList::Bench) {
      FormatBatter(side, player, RealOrReplay());
      text = BenchRow(record.Get(pr::Bats), record.Get(pr::LastName), BestPositionField(side, player),
                      texts.OnBaseTexts[2], texts.SluggingTexts[2], texts.AverageTexts[0], texts.AverageTexts[1]);
    } else {
      FormatPitcher(side, player, RealOrReplay());
      // A pitcher on short rest is marked after his count, as the quick bullpen marks him.
      const bool shortRest = league::DailyStatus().ShortRest[Z(side)][Z(player)] == 1;
      const std::string estimate =
          showEstimate ? std::to_string(estimates[Z(side)][Z(player)]) + (shortRest ? "-s" : "") : "";
      text = BullpenRow(record.Get(pr::Throws), record.Get(pr::LastName), showEstimate, estimate,
                        texts.OpponentAverageTexts[0], texts.OpponentAverageTexts[1], platform::Val(texts.NumberText2));
    }
    rows.push_back({Out(text), player});
  }
  return rows;
}

std::string GameSession::PanelHeader(int side, PanelList list) const {
  if (!IsSide(side)) return "";
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams.TeamTable;
  const std::string city = team >= 1 && Z(team) < teams.size() ? std::string(teams[Z(team)].Get(records::team::City)) : "";
  switch (list) {
    case PanelList::Lineup: return Out(LineupHeader(city, LineupType()));
    case PanelList::Bench: return Out(BenchHeader(city));
    case PanelList::Bullpen: return Out(BullpenHeader(city, Rules().Get(lr::DisplayPitchCounts) == 1));
  }
  return "";
}

// --- the chain ---

void GameSession::PlayPendingPitch() {
  auto& next = engine::NextPlay();
  const int stepsBefore = next.SetUpsRun;
  engine::PlayNextPitch();
  ++pitches_;
  // A person's game is saved after every pitch by the pitch itself, with its undo point.
  CollectLines(true);
  if (next.SetUpsRun == stepsBefore) engine::ChainStep();
  CollectLines(false);
}

void GameSession::SetNoThrow(bool ticked) {
  noThrow_ = ticked;
  halfSeen_ = G().Inning * 2 + G().BattingSide;
}

void GameSession::CollectLines(bool afterPitch) {
  const auto& g = G();
  // A pitch that found the game over cleared nothing: its lines are the
  // last play's, already taken.
  if (afterPitch && engine::PlayLinesCleared() == clearedSeen_) afterPitch = false;
  clearedSeen_ = engine::PlayLinesCleared();
  if (afterPitch) KeepLastFieldPositions();
  // The engine clears the "No Throw" call at the end of a half-inning; the box follows.
  const int half = g.Inning * 2 + g.BattingSide;
  if (half != halfSeen_) noThrow_ = false;
  halfSeen_ = half;
  const int count = std::clamp(g.PlayLineCount, 0, engine::kMaxPlayLines);
  if (afterPitch) linesBeforePitch_ = playByPlay_.size();
  if (afterPitch || count < linesSeen_) {
    linesSeen_ = 0;
    // A play of a game under way opens under a rule in the play list.
    if (afterPitch && g.GameUnderway && (playStarts_.empty() || playStarts_.back() != playByPlay_.size()))
      playStarts_.push_back(playByPlay_.size());
  }
  for (int k = linesSeen_ + 1; k <= count; ++k) {
    const std::string text = Out(platform::RTrim(g.PlayLines[Z(k)].Text));
    if (!text.empty()) playByPlay_.push_back(text);
  }
  linesSeen_ = count;
}

void GameSession::AfterAction() {
  busy_ = false;
  if (closePending_) {
    closePending_ = false;
    deferredClose_ = true;
  }
}

// --- calls ---

CallRefusal GameSession::CheckCall(bool quick) const {
  const auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  CallRefusal refusal;
  const auto refuse = [&](std::string text, std::string title) {
    refusal.refused = true;
    refusal.text = std::move(text);
    refusal.title = std::move(title);
    return refusal;
  };
  const int slot = std::clamp(g.BattingSlot[Z(bs)], 1, 10);
  if (g.BattingOrder[Z(bs)][Z(slot)] == 0 && (quick || CallingSide() == bs))
    return refuse("A Batter Must Be Selected!", "Warning!");
  // A hurt runner is the batting side's to replace, and the person's too when
  // he makes a computer fielding side's changes and its call is due.
  const bool fieldingChanges = engine::tactics::HumanSubsOnly() &&
                               g.ManagerKind[Z(fs)] == league::ManagerKind::Computer && CallingSide() == fs;
  if (quick || CallingSide() == bs || fieldingChanges) {
    static const char* const kBases[4] = {"", "first", "second", "third"};
    for (int base = 1; base <= 3; ++base) {
      const int runner = g.RunnerOnBase[Z(base)];
      if (runner > 0 && engine::tactics::OutOfGame(bs, runner) == 1)
        return refuse(std::string("The runner on ") + kBases[base] + " must be replaced!", "Warning!");
    }
  }
  return refusal;
}

CallRefusal GameSession::CheckDefence() const {
  const auto& g = G();
  const int fs = g.FieldingSide;
  CallRefusal refusal;
  // A position a person's pinch hitter or runner left stands open until he
  // fills it (the quick fielder, the bullpen): nothing fills it for him.
  for (int p = 9; p >= 1; --p)
    if (FielderAt(fs, p) < 1) {
      refusal = {true, false, std::string("Missing a ") + kPositionFullNames[p] + "!", "Warning!"};
      refusal.missingPosition = p;
      return refusal;
    }
  return refusal;
}

namespace {
// The pitcher due up, no count yet and the preference on: said once a plate appearance.
bool PitcherBatsWarning() {
  auto& g = G();
  auto& next = engine::NextPlay();
  const int bs = g.BattingSide;
  if (!OffenceCallsShown() || !IsSide(bs)) return false;
  const int slot = std::clamp(g.BattingSlot[Z(bs)], 1, 10);
  if (g.SlotPositions[Z(bs)][Z(slot)] != 1 || g.Balls != 0 || g.Strikes != 0) return false;
  if (league::League().setup.GameSetup.Get(gs::WarnBeforeMyPitcherBats) != 1 || next.PitcherBatsWarned != 0)
    return false;
  next.PitcherBatsWarned = 1;
  return true;
}
}  // namespace

int GameSession::ShortRestStarterChange() {
  auto& g = G();
  if (starterQuestionAsked_ || !CallAwaited()) return 0;
  const bool firstBatter = g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0 && g.BattingSlot[1] == 1 && g.RunsByInning[1][1] == 0;
  if (!firstBatter) return 0;
  starterQuestionAsked_ = true;
  const bool visitor = g.ManagerKind[1] == league::ManagerKind::Human, home = g.ManagerKind[2] == league::ManagerKind::Human;
  if (visitor == home) return 0;
  const int side = visitor ? 2 : 1;
  const int pitcher = g.FieldersByPosition[Z(side)][1];
  if (!IsPlayer(pitcher) || league::DailyStatus().ShortRest[Z(side)][Z(pitcher)] != 1) return 0;
  const std::string last = platform::Trim(league::TeamLoader().GamePlayers[Z(side)][Z(pitcher)].Get(records::player::LastName));
  if (platform::AskYesNoIrreversible("Allow " + last + " to pitch on short rest? Click NO to change the pitcher.",
                         "Allow computer starting pitcher selection?", true))
    return 0;
  g.ManagerKind[Z(side)] = league::ManagerKind::Human;
  g.GameUnderway = false;
  g.PitchersUsedCount[Z(side)] = 0;
  g.FieldersByPosition[Z(side)][1] = 0;
  g.LineupEntryByPlayer[Z(side)][Z(pitcher)] = 0;
  for (int slot = 1; slot <= 10; ++slot) {
    if (g.BattingOrder[Z(side)][Z(slot)] != pitcher) continue;
    g.BattingOrder[Z(side)][Z(slot)] = 0;
    g.SlotPositions[Z(side)][Z(slot)] = 0;
    if (slot <= 9) g.SlotEntryCount[Z(side)][Z(slot)] = 0;
  }
  managed_ = Managed::Both;
  return side;
}

CallRefusal GameSession::CallButton(int button, bool pressed) {
  if (button < 1 || button > kPlayButtons) return {true, true, "", ""};
  if (const int side = ShortRestStarterChange(); side > 0) return {true, false, "", "", side};
  // A button warns of the pitcher due up before anything else is checked.
  if (pressed && CallAwaited() && PitcherBatsWarning()) return {true, false, "My Pitcher Is About To Hit!", "Warning!"};
  const PlayOptions options = Options();
  const PlayButton& b = options.buttons[Z(button - 1)];
  if (!b.enabled || b.call.empty()) return {true, true, "", ""};
  return Call(b.call);
}

CallRefusal GameSession::Call(const std::string& rawCall, CallAnswers answers) {
  if (!CallAwaited()) return {true, true, "", ""};
  if (const CallRefusal refusal = CheckCall(false); refusal.refused) return refusal;
  if (PitcherBatsWarning()) return {true, false, "My Pitcher Is About To Hit!", "Warning!"};
  if (const CallRefusal refusal = CheckDefence(); refusal.refused) return refusal;
  const std::string call = platform::RTrim(rawCall);
  auto& g = G();
  answers.noThrow = noThrow_;
  // Asked of the fielding side's manager at this screen only: over a link the other one has chosen already.
  if (call == "4 Int BB" && g.ManagerKind[Z(g.FieldingSide)] == league::ManagerKind::Human &&
      (g.LocalSide == 0 || g.LocalSide == g.FieldingSide) && WalkNeedsConfirming())
    answers.walkConfirmed = platform::AskYesNoIrreversible("Please Confirm: Intentional Walk?", "Confirm Choice!", true);
  busy_ = true;
  g.GameUnderway = true;
  pregameShown_ = false;  // the first call, however made, takes the frame away
  g.HitAndRunOn = engine::CallState::Off;
  g.RunAndHitOn = engine::CallState::Off;
  const CallHandOver handOver = ApplyPlayCall(call, answers);
  const int played = CarryOutHandOver(handOver, 1);
  pitches_ += played;
  CollectLines(played > 0);
  AfterAction();
  return {};
}

bool GameSession::Key(char key, CallRefusal* refusal) {
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  CallRefusal result;
  bool handled = true;
  if (k >= '1' && k <= '8') result = CallButton(k - '0', false);
  else if (k == 'C' || k == ' ') handled = ComputerCall();
  else if (k == 'Q') result = CallAwaited() ? QuickKey() : CallRefusal{true, true, "", ""};
  else handled = false;
  if (refusal) *refusal = result;
  return handled;
}

bool GameSession::ComputerCall() {
  if (!CallAwaited()) return false;
  auto& g = G();
  const int side = CallingSide();
  busy_ = true;
  g.GameUnderway = true;
  pregameShown_ = false;
  g.ManagerKind[Z(side)] = league::ManagerKind::Computer;
  g.ComputerForOnePlay[Z(side)] = 1;
  // The offence's call handed over is the one the computer makes: the turn,
  // the defence's again once it handed over, is the offence's for this step.
  if (side == g.BattingSide) g.PlayCallTurn = engine::PlayCallTurn::Offense;
  if (engine::SetUpNextPlay() == engine::NextPlayOutcome::PitchDue) PlayPendingPitch();
  CollectLines(false);
  AfterAction();
  return true;
}

bool GameSession::QuickPitchEnabled() const {
  // The league's rules may take the quick button away; a zoom still going calls every play itself.
  return CallAwaited() && G().ManagerKind[1] == league::ManagerKind::Human &&
         G().ManagerKind[2] == league::ManagerKind::Human &&
         league::League().rules.LeagueRules.Get(records::league_rules::AllowQuickPitchHit) == 1 &&
         !G().QuickZoomTarget.has_value();
}

CallRefusal GameSession::QuickPitch() {
  if (!QuickPitchEnabled()) return {true, true, "", ""};
  const auto& g = G();
  for (int p = 1; p <= 9; ++p) {
    const int fielder = FielderAt(g.FieldingSide, p);
    if (fielder > 0 && engine::tactics::OutOfGame(g.FieldingSide, fielder) == 1)
      return {true, false, "The Injured Fielder Must Be Replaced!", "The Injured Fielder Must Be Replaced!"};
  }
  if (const CallRefusal refusal = CheckCall(true); refusal.refused) return refusal;
  if (PitcherBatsWarning()) return {true, false, "My Pitcher Is About To Hit!", "Warning!"};
  if (const CallRefusal refusal = CheckDefence(); refusal.refused) return refusal;
  return PlayQuickCall();
}

// The "Q" key checks the batter, a hurt runner and the fielders whoever
// calls, and plays the quick call only where the quick button is offered.
CallRefusal GameSession::QuickKey() {
  const auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (g.BattingOrder[Z(bs)][Z(std::clamp(g.BattingSlot[Z(bs)], 1, 10))] == 0)
    return {true, false, "A Batter Must Be Selected!", "Warning!"};
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[Z(base)];
    if (runner > 0 && engine::tactics::OutOfGame(bs, runner) == 1)
      return {true, false, "The Injured Runner Must Be Replaced!", "Injured Runner!"};
  }
  for (int p = 1; p <= 9; ++p)
    if (FielderAt(fs, p) < 1) {
      CallRefusal missing{true, false, std::string("Missing a ") + kPositionFullNames[p] + "!", "Warning!"};
      missing.missingPosition = p;
      return missing;
    }
  return QuickPitchEnabled() ? PlayQuickCall() : CallRefusal{};
}

CallRefusal GameSession::PlayQuickCall() {
  busy_ = true;
  G().GameUnderway = true;
  pregameShown_ = false;
  G().PitchingMode = engine::PitchingMode::Normal;
  const int played = CarryOutHandOver(ApplyPlayCall("1 Hit"), 1);
  pitches_ += played;
  CollectLines(played > 0);
  AfterAction();
  return {};
}

// --- the watched game ---

bool GameSession::Watched() const { return BothComputer() && viewComputerPlays_ == 1 && !zooming_; }
bool GameSession::Paused() const { return G().SpectatorPaused; }
// Shown while the computer plays both sides, and while the person holds a
// paused watched game, so that "Continue" can hand it back.
bool GameSession::PauseVisible() const { return setUpDone_ && !Over() && (Watched() || pausedByPerson_); }
std::string GameSession::PauseCaption() const { return Paused() ? "Continue" : "Pause"; }

void GameSession::TogglePause() {
  auto& g = G();
  if (busy_ || Over()) return;
  if (pausedByPerson_ || (Paused() && BothComputer())) {
    // "Continue": both sides to the computer, the step timer takes the next step.
    if (pausedByPerson_) {
      g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
      season::TakeSubstitutionPreference();  // the computers' changes are theirs again
      pausedByPerson_ = false;
      chainStarted_ = false;  // the person's turn was offered: the chain takes its own step again
    }
    g.SpectatorPaused = false;
    return;
  }
  if (!Watched()) return;
  // "Pause": both sides to the person, whose calls are offered at once.
  g.SpectatorPaused = true;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  pausedByPerson_ = true;
  underway_ = true;
  g.GameUnderway = true;
  engine::SetUpNextPlay();
  chainStarted_ = true;
  CollectLines(false);
}

bool GameSession::StepWatched() {
  if (busy_ || quit_ || Over() || !setUpDone_) return false;
  if (!(Watched() && !Paused()) && !(AnyPersonSide() && StepDue())) return false;
  busy_ = true;
  if (!chainStarted_) {
    chainStarted_ = true;
    if (!G().GameUnderway && BothComputer()) engine::PrepareComputerLineups();
    engine::ChainStep();
    CollectLines(false);
  } else if (StepDue()) {
    PlayPendingPitch();
  } else if (Watched()) {
    // A step that ended without a pitch due (a zoom's stop, a pause): the chain steps again.
    engine::ChainStep();
    CollectLines(false);
  }
  AfterAction();
  if (Over()) return false;
  return (Watched() && !Paused()) || StepDue();
}

// --- pause options, pitch by pitch, zoom ---

void GameSession::TogglePauseOption(int option) {
  if (option < 1 || option > kPauseOptions) return;
  auto& setting = engine::NextPlay().PauseSettings[Z(option)];
  setting = setting == 1 ? 0 : 1;
  league::League().setup.GameSetup.Set(gs::PauseSettings, option, static_cast<std::uint8_t>(setting));
  league::SaveGameSetup();
}

bool GameSession::PauseOption(int option) const {
  return option >= 1 && option <= kPauseOptions && engine::NextPlay().PauseSettings[Z(option)] == 1;
}

void GameSession::TogglePitchByPitch() { G().PitchByPitchMode = G().PitchByPitchMode == 1 ? 0 : 1; }
bool GameSession::PitchByPitch() const { return G().PitchByPitchMode == 1; }

bool GameSession::Zoom(int item) {
  auto& g = G();
  if (item < 1 || item > kZoomItems || busy_ || Over() || !setUpDone_) return false;
  if (engine::TheGame().Today.headToHead) return false;
  busy_ = true;
  const auto kept = g.ManagerKind;
  const bool wasPaused = pausedByPerson_;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
  g.SpectatorPaused = false;
  // A zoom is no watched game: its plays go by as the zoom shows them (the
  // end of the game unseen); the watch comes back with the zoom's end.
  g.ShowComputerPlays = 0;
  zooming_ = true;
  underway_ = true;
  if (item == kZoomEndOfGameItem) {
    // "End of Game": the computer plays it out with nothing shown.
    g.QuickZoomTarget.reset();
    if (!chainStarted_ || !StepDue()) engine::ChainStep();
    chainStarted_ = true;
    while (StepDue()) PlayPendingPitch();
    zooming_ = false;
    g.ShowComputerPlays = viewComputerPlays_;
    pausedByPerson_ = false;
    AfterAction();
    return false;
  }
  g.QuickZoomTarget = ZoomTargetOf(item);
  engine::NextPlayOutcome outcome = StepDue() ? engine::NextPlayOutcome::PitchDue : engine::SetUpNextPlay();
  auto& next = engine::NextPlay();
  int guard = 0;
  while (outcome == engine::NextPlayOutcome::PitchDue && !g.GameOver && ++guard < 5000) {
    const int stepsBefore = next.SetUpsRun;
    engine::PlayNextPitch();
    ++pitches_;
    CollectLines(true);
    outcome = next.SetUpsRun != stepsBefore && next.PitchDue == 1 ? engine::NextPlayOutcome::PitchDue
                                                                    : engine::SetUpNextPlay();
  }
  g.QuickZoomTarget.reset();
  zooming_ = false;
  g.ShowComputerPlays = viewComputerPlays_;
  if (g.GameOver) {
    if (engine::NextPlay().PitchDue == 1 || !engine::FinishedGameAwaitsClose()) engine::SetUpNextPlay();
    // A zoom that ran to the end still hands the sides back and puts the
    // computer's changes on the field, as one that stopped short does.
    g.ManagerKind = kept;
    g.BallMarkerKind = engine::MarkerKind::None;
    engine::ApplyDefensiveChanges();
    pausedByPerson_ = false;
    AfterAction();
    return false;
  }
  g.ManagerKind = kept;
  // The ball marker of a play the zoom went past is no more.
  g.BallMarkerKind = engine::MarkerKind::None;
  // The positions the computer's changes gave each slot go onto the field.
  engine::ApplyDefensiveChanges();
  pausedByPerson_ = wasPaused;
  if (BothComputer() && Watched()) g.SpectatorPaused = true;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  engine::SetUpNextPlay();
  chainStarted_ = true;
  CollectLines(false);
  AfterAction();
  return true;
}

void GameSession::SaveWhereZoomStopped() {
  // Every game but an exhibition: a person's through his after-play save, a
  // watched one by itself.
  if (Over() || G().GameType == league::GameKind::Exhibition) return;
  if (AnyPersonSide()) engine::AutoSaveGame();
  else season::SaveGame();
}

void GameSession::SaveBeforeFirstPitch() {
  if (!Over()) engine::AutoSaveGame();
}

// --- changes from the panels ---

Permission GameSession::PinchHitterAsked(int side, int player) const { return PinchHitterTest(side, player); }

bool GameSession::SendPinchHitter(int side, int player) {
  if (busy_ || !game::SendPinchHitter(side, player)) return false;
  busy_ = true;
  // The defence may answer him before the pitch.
  engine::SetUpNextPlay();
  CollectLines(false);
  AfterAction();
  SaveChange();
  return true;
}

Permission GameSession::PitchingChangeAsked(int side, int player) const { return PitchingChangeTest(side, player); }

std::string GameSession::WarmUpQuestion(int side, int player) const { return game::WarmUpQuestion(side, player); }

bool GameSession::BringInPitcher(int side, int player, bool enterUnwarmed) {
  if (busy_ || !game::BringInPitcher(side, player, enterUnwarmed)) return false;
  CollectLines(false);
  SaveChange();
  return true;
}

void GameSession::ManagerChangeMade(bool pinchHitter) {
  if (busy_) return;
  busy_ = true;
  if (pinchHitter) engine::SetUpNextPlay();
  CollectLines(false);
  AfterAction();
  SaveChange();
}

void GameSession::RosterClosed() {
  if (busy_) return;
  CollectLines(false);
  AfterAction();
  SaveChange();
}

// A person's change between plays is saved at once, with no new undo point:
// a game closed or cut off before the next play resumes with it, and taking
// the last play back still goes to before that play.
void GameSession::SaveChange() {
  if (!setUpDone_ || quit_ || Over() || !AnyPersonSide() || !league::Game().GameInProgress) return;
  season::SaveGame(false);
}

// --- "Delete Last Play" ---

Permission GameSession::DeleteLastPlayAsked() const {
  if (busy_ || !setUpDone_ || Over() || !AnyPersonSide()) return {Verdict::Beep, "", "", 0};
  return DeleteLastPlayTest();
}

std::string GameSession::TakeBackLastPlay() {
  if (DeleteLastPlayAsked().verdict != Verdict::Allowed) return "Unable to delete last play!";
  busy_ = true;
  const UndoOutcome undone = DeleteLastPlay();
  if (!undone.ok) {
    AfterAction();
    return Out(undone.message);
  }
  // The deleted play's lines leave the play-by-play; the defence calls again.
  if (linesBeforePitch_ <= playByPlay_.size()) playByPlay_.resize(linesBeforePitch_);
  while (!playStarts_.empty() && playStarts_.back() >= playByPlay_.size()) playStarts_.pop_back();
  linesSeen_ = 0;
  chainStarted_ = true;
  engine::SetUpNextPlay();
  linesSeen_ = std::clamp(G().PlayLineCount, 0, engine::kMaxPlayLines);
  AfterAction();
  return "";
}

// --- the end ---

std::string GameSession::FinishGame() {
  auto& g = G();
  if (finished_ || !g.GameOver) return finalText_;
  finished_ = true;
  // The step between plays ends the game once; a chain that stopped on the
  // last pitch has not taken it yet.
  if (league::Game().GameInProgress && !engine::FinishedGameAwaitsClose() && !g.GameDoneShown)
    engine::SetUpNextPlay();
  // A recount cannot leave fewer than no runner on base.
  for (int side = 1; side <= 2; ++side) g.LeftOnBase[Z(side)] = std::max(0, g.LeftOnBase[Z(side)]);
  if (engine::FinishedGameAwaitsClose()) {
    if (!season::PostGame(season::GameInHand())) saveFailed_ = true;
  }
  // A game the posting did not box (an exhibition, or a posting that failed)
  // keeps its box in the finished game's file: `box last` and a head-to-head
  // peer's report read it there. A posted game's box is the posting's.
  if (G().GameType == league::GameKind::Exhibition || saveFailed_) {
    const season::BoxSaveResult saved = season::SaveBoxScore({kFinishedGameBox, false});
    if (!saved.ok) boxProblem_ = saved.message;
  }
  // A league game leaves its box score in the report file, where the box
  // score mailing reads it; the box's own save left the scorecard there.
  // Its phrases take the display's draws: the game is over.
  if (G().GameType != league::GameKind::Exhibition) {
    const formulas::DisplayDraws shown;
    season::WriteBoxScore();
  }
  finalText_ = platform::Trim(TeamCity(1)) + " " + std::to_string(g.RunsBySide[1]) + " " +
               platform::Trim(TeamCity(2)) + " " + std::to_string(g.RunsBySide[2]);
  league::Game().GameInProgress = false;
  saverBound_.reset();
  return finalText_;
}

// --- the pre-game, the display, the save ---

bool GameSession::AtFirstPitch() const {
  const auto& g = G();
  return g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0 && g.Balls == 0 && g.Strikes == 0 &&
         g.RunsBySide[1] == 0 && OccupiedBases().empty() && pitches_ == 0;
}

void GameSession::PreferencesOpening(bool playShown) {
  auto& g = G();
  // Before the first step of a watched game its lineups and weather are still
  // to be made there; marking it under way then would skip them.
  if (chainStarted_) {
    underway_ = true;
    g.GameUnderway = true;
  }
  if (!playShown) g.ContinuationCode = engine::ResultCode::None;
}

void GameSession::PreferencesClosed() {
  auto& g = G();
  if (!g.QuickZoomTarget.has_value()) return;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
  g.QuickPlayOn = 0;
}

bool GameSession::ResetDisplay() {
  if (!CallAwaited() || engine::TheGame().Today.headToHead) return false;
  busy_ = true;
  if (engine::SetUpNextPlay() == engine::NextPlayOutcome::PitchDue) PlayPendingPitch();
  CollectLines(false);
  AfterAction();
  return true;
}

std::string GameSession::CloseQuestion() const { return kCloseQuestion; }

// --- closing ---

CloseAnswer GameSession::RequestClose() {
  if (quit_ || finished_ || !setUpDone_ || !league::Game().GameInProgress) return CloseAnswer::Closed;
  if (busy_) {
    closePending_ = true;
    return CloseAnswer::Deferred;
  }
  // A computer game running on the timer is paused first; one waiting on
  // "Continue" may be left.
  if (BothComputer() && !Paused()) return CloseAnswer::Refused;
  // The game stays under way until the answer is Yes: after No the next
  // activation must not set the lineups up again.
  return CloseAnswer::Ask;
}

bool GameSession::TakeDeferredClose() {
  const bool due = deferredClose_;
  deferredClose_ = false;
  return due;
}

void GameSession::AnswerClose(bool yes) {
  if (!yes) return;
  // Saved as it stands, whatever was changed since the last play.
  SaveChange();
  auto& g = G();
  g.GameUnderway = false;
  quit_ = true;
  league::Game().GameInProgress = false;
  season::Autoplay().AutoplayOn = false;
  // The ticker records of an abandoned game are dropped only when this game
  // made the copy; an older copy would put back another day's ticker.
  const auto copy = season::LeagueFolderFile("BBTICKER2");
  std::error_code ec;
  const bool exists = std::filesystem::exists(copy, ec);
  const std::uintmax_t size = exists ? std::filesystem::file_size(copy, ec) : 0;
  const bool madeByThisGame =
      exists && (!tickerCopyExisted_ || size != tickerCopySize_ || std::filesystem::last_write_time(copy, ec) != tickerCopyTime_);
  if (league::TenMinuteTickerOn() && madeByThisGame && size > kTickerCopyMinimum) {
    std::filesystem::copy_file(copy, season::LeagueFolderFile("BBTICKER"),
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  league::DailyStatus().TickerAvailable = false;
  saverBound_.reset();
}

}  // namespace halvar::game
