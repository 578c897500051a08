// One head-to-head game end to end. The host plays it with its own engine
// (its random source is the game's only one), sends each play and situation,
// and waits for the client within the time-out table; once the link is gone
// the host's game goes on as a local one and ends as any game ends. The
// client keeps the host's records for the game only, shows each play on its
// own screen and calls its side's plays on its turn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/after_play_view.h"
#include "engine/manager/manager_seams.h"
#include "engine/running/base_coach.h"
#include "game/game_link.h"
#include "netplay/client_session.h"
#include "netplay/host_session.h"
#include "netplay/line_messages.h"
#include "netplay/planned_changes.h"
#include "netplay/set_up.h"
#include "netplay/stats_messages.h"
#include "platform/binding.h"
#include "season/setup/game_start.h"

namespace halvar::game {
class GameSession;
}

namespace halvar::netplay {

// The program's events run while a game waits: the socket's among them.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual Milliseconds Now() = 0;
  // Runs what events come within `atMost` milliseconds, then returns.
  virtual void RunEvents(Milliseconds atMost) = 0;
};

// The play log of the game in the engine's state: one line an entry.
std::string PlayLogText();

// What the host's engine holds, as UPDATE carries it.
GameUpdate SituationNow();
// The client's copy of the game state takes an UPDATE (the occupied bases
// rebuilt, nothing else worked out).
void TakeSituation(const GameUpdate& update);

class HostGame : private HostEvents, private engine::ChanceView, private engine::PlayShownNote, private engine::BetweenPlaysNote {
 public:
  HostGame(Link& link, EventPump& pump);
  // A game over a link whose call the windows have accepted: the session's
  // events come here for the game, chat and the link's end still reach the
  // windows, and the session gets its own events back afterwards.
  HostGame(HostSession& accepted, EventPump& pump);
  ~HostGame() override;

  HostSession& Session() { return session_; }
  // Waits for a caller and accepts his call (the host's default answer).
  // False with the reason when nobody called in time or the call broke off.
  bool AwaitCaller(std::string& why);
  // Sets up and plays the game of league clubs `visitor` at `home`, the
  // caller managing `clientSide` (1 visitor, 2 home) and the computer the
  // host's side. Empty when the game was played to its end (with or without
  // the link), else why not.
  std::string Play(int visitor, int home, int clientSide);
  // The same game on the caller's `game`, the host's side managed by a
  // person whose calls `hostCalls` makes when they are due.
  std::string Play(game::GameSession& game, int visitor, int home, int clientSide,
                   const std::function<void()>& hostCalls);
  // The host's person confirms the set-up game before anything is sent (the
  // game set-up window's Play!: the park picture, the era, the preferences);
  // `fixed` holds the managers the link decides. True once the game's start
  // is settled, false when he cancelled.
  using ConfirmSetUp = std::function<bool(const season::GameStartChoices& fixed)>;
  // The game screen's way in: sets the game up on the screen's `game` with
  // both sides a person's (the host's at the screen, the caller's over the
  // link), has it confirmed (`confirm`; none: the stored preferences), sends
  // it and starts play once the caller is ready. The screen then plays it
  // through ScreenLink(). Empty on success, else why not.
  // With `chooseLineup` the host's person sets his starting lineup after the
  // set-up is sent (his roster window, whose exit calls SendGameReady once
  // the caller's OK is in); without it, or when he left it otherwise, play
  // starts as soon as the caller is ready.
  // With `chooseSide` the host's person chooses the caller's club at the
  // set-up's Play! (its 1 or 2; 0 cancels that Play!, and nothing is sent),
  // and `clientSide` is not read.
  std::string Start(game::GameSession& game, int visitor, int home, int clientSide, const ConfirmSetUp& confirm = {},
                    const std::function<void()>& chooseLineup = {}, const std::function<int()>& chooseSide = {});
  // The host's person's exit before the first pitch: GAMEREADY to the caller
  // (whose OK is in), then the host's lineup as the person left it. False
  // when the caller is not ready or play has begun.
  bool SendGameReady();
  // A change of the host's person to his side (a mound trip, warm-ups sat
  // down, a substitution): LINEUP with its kind to the caller at once.
  void SendLineupNow();
  game::GameLink& ScreenLink() { return screenLink_; }
  // The host's person left the game before its end: the caller is told and the link closes.
  void Leave();
  // The outside session is going away: nothing here reaches it any more.
  void Detach() { game_ = nullptr; }
  // Why the link ended before the game did; empty when it lasted.
  const std::string& LinkNote() const { return linkNote_; }
  const std::string& FinalText() const { return finalText_; }
  int PlaysSent() const { return playsSent_; }
  // The client's messages refused, with why, oldest first.
  const std::vector<std::string>& Refusals() const { return refusals_; }

 private:
  void PlayCalled(const PlayCallRecord& call) override { call_ = call; }
  void TakeCallersSettings(const PlayCallRecord& call);
  void BaseCoachAnswered(bool sendRunner) override { runnerSent_ = sendRunner; }
  void AnswerNotTaken(Keyword keyword, const std::string& why) override;
  void OpponentReady() override;
  // The client's lineup: its starting lineup before the game, a pitching
  // change or a pinch hitter during it, each made as the game screen makes
  // it; anything else, or a move the screen would refuse, is refused.
  std::string ApplyLineup(const LineupPayload& lineup) override;
  // A base-running question of the client's side goes to the client.
  void AskBaseCoach() override;
  // A single line shown goes to the client as it is shown here.
  void ShowPlayLine(int line) override { lines_->ShowPlayLine(line); }
  void LinkEnded(const std::string& why) override;
  void Chat(const std::string& text) override {
    if (windows_) windows_->Chat(text);
  }
  void OpponentLeft() override;
  void Refused(const std::string& why) override { refusals_.push_back(why); }
  // The play goes to the client as it is shown here, so both computers show
  // it together; the situation follows once the client has shown it.
  void PlayShown() override;
  void StepBegun() override;
  void CallDue() override;
  bool Linked() const { return !session_.Ended(); }
  // Runs events until `done` or the link ends; the session's waits and a
  // limit of the table's `wait` bound it.
  bool WaitUntil(const std::function<bool()>& done, Wait wait);
  void SendPlayAndSituation();
  void ClientCalls();
  // The host's computer called its defence with its pitcher batted for: the
  // engine brings in his reliever, and the caller hears of him, first.
  void ReliefBeforeTheCallersCall();
  // The caller's fielder left the field on the host's person's swing: the
  // defence's turn is the caller's, to fill the place, before the next swing.
  void CallersDefenceFillsItsPlace();
  // The caller's call the game did not take is made by the computer, which
  // first fills a place his side in the field left open.
  void ComputerCallsForTheCaller();
  std::string SetUpAndSend(game::GameSession& game, int visitor, int home, int clientSide, bool hostPerson,
                           const ConfirmSetUp& confirm = {}, const std::function<void()>& chooseLineup = {},
                           const std::function<int()>& chooseSide = {});
  // The one loop of a game no screen plays: steps, the caller's calls, the host's.
  std::string Drive(const std::function<void()>& hostCalls);
  // A pitch played since the last one sent goes out with the situation; a
  // lineup changed here without a pitch goes out as the situation alone.
  void SendIfPitched();
  // The pitch played, or the host's lineup change, goes out with the situation.
  void SendSituationIfMoved();
  // The lineups as they stood when the situation last went out.
  std::vector<std::int32_t> LineupsNow() const;
  std::vector<std::int32_t> SideLineupNow(int side) const;
  // The host's side changed its lineup since it last went out (or a change's
  // kind is pending): LINEUP with its announcement's kind.
  void SendOwnLineupIfChanged();
  // The game's end: its last text kept and the end sent.
  void End();

  // What the game screen asks of the link, for the game it plays.
  class ScreenSide : public game::GameLink {
   public:
    explicit ScreenSide(HostGame& host) : host_(host) {}
    int LinkedSide() const override;
    void LinkedCall() override;
    void ActionDone() override { host_.SendIfPitched(); }
    void PlayTakenBack() override;
    bool AskBaseCoach() override;
    void LineShown(int line) override { host_.lines_->ShowPlayLine(line); }
    bool ReviewOnLink() override { return host_.lines_->ReviewOnLink(); }
    void ReviewSettled(bool challenged) override { host_.lines_->ReviewSettled(challenged); }
    void RulesEdited() override;
    void PreferencesShown() override;
    void GameEnded() override { host_.End(); }

   private:
    HostGame& host_;
  };

  std::unique_ptr<HostSession> owned_;
  HostSession& session_;
  HostEvents* windows_ = nullptr;  // the accepted session's own events
  EventPump& pump_;
  std::unique_ptr<HostLines> lines_;
  std::unique_ptr<game::GameSession> ownGame_;
  game::GameSession* game_ = nullptr;
  ScreenSide screenLink_{*this};
  std::optional<PlayCallRecord> call_;
  bool callNotTaken_ = false;  // the caller's PLAYCALL failed its checks: the computer calls this one
  std::optional<bool> runnerSent_;
  std::string linkNote_, finalText_;
  std::vector<std::string> refusals_;
  // The caller's throws over since the last pitch: a bound on them keeps a
  // caller throwing over on every turn from holding the game up for ever.
  int pitchesAtLastThrow_ = -1, throwsSincePitch_ = 0;
  int clientSide_ = 0;
  bool hostComputer_ = false;  // the host's side is the computer's, seen or not
  int playsSent_ = 0;
  std::unique_ptr<HostStatistics> statistics_;  // in force while a game is played
  int pitchesSent_ = 0;
  bool playSentAsShown_ = false;  // the pitch's play went out from the engine's note
  std::vector<std::int32_t> lineupsSent_;
  std::vector<std::int32_t> ownLineupSent_;  // the host's side as its last LINEUP carried it
  bool changeTaken_ = false;  // a change of the client's was made while its call was awaited
  bool ended_ = false;
  // The engine asks the host's chance view and play note while the game lives.
  platform::ScopedBinding<engine::ChanceView> chanceBound_{engine::ChanceViewBinding(), *this};
  platform::ScopedBinding<engine::PlayShownNote> shownBound_{engine::PlayShownNoteBinding(), *this};
  platform::ScopedBinding<engine::BetweenPlaysNote> stepBound_{engine::BetweenPlaysNoteBinding(), *this};
};

// Which of the windows a game's end leaves up were shown.
struct EndOfGameWindows {
  bool report = false;    // the game's statistics report
  bool gameOver = false;  // the game-over window
};

// What the client's game screen shows; the headless default shows nothing
// and returns at once.
class ClientScreen {
 public:
  virtual ~ClientScreen() = default;
  // A play is about to come into the copy: the park as it stands now is
  // where its animation starts.
  virtual void BeforePlay() {}
  // The play, in the copy with its lines, shown before the host hears back.
  virtual void ShowPlay(const std::vector<std::string>& /*lines*/) {}
  // Whether the host shows its video chalkboard: where it does not, this
  // screen shows the play without one.
  virtual void HostChalkboard(bool /*shown*/) {}
  // The situation changed: repaint from the game state.
  virtual void Refresh() {}
  // The host's set-up is all here: the client's copy of the game can be shown.
  virtual void GameSetUp() {}
  // It is this manager's call: the panel's calls to offer (empty: none now).
  virtual void OfferCalls(const std::vector<std::string>& /*calls*/) {}
  // Line `line` of the current play was replaced by a single line of the host's.
  virtual void ShowPlayLine(int /*line*/, const std::string& /*text*/) {}
  // The chance grid of the coming match-up changed (ReceivedChanceValues).
  virtual void ShowChanceGrid() {}
  // The host reviews a call: the replay challenge window over the screen,
  // the review's fields in the copy. `answer`, given only when this
  // manager's side may challenge, sends his challenge (true) or not; the
  // default is the computer manager's answer, at once: yes.
  virtual void OpenReplayChallenge(const ReplayReview& /*review*/, std::function<void(bool)> answer) {
    if (answer) answer(true);
  }
  // The review's ruling on that window (0 the call stands, 1 overturned, 2
  // not challenged, any other leaving it as it was), then `shown` once the
  // window has gone; at once by default.
  virtual void ShowRuling(int /*ruling*/, std::function<void()> shown) { shown(); }
  // The host asks this manager the base-running question now in the copy:
  // the base-coach window, modal; `answer` sends his answer (true: send the
  // runner). The default is the window's own when its clock runs out: hold him.
  virtual void AskBaseCoach(std::function<void(bool)> answer) { answer(false); }
  // The host no longer waits for the answer: the window goes, where it is up.
  virtual void CloseBaseCoach() {}
  // The game is over: the game screen goes away.
  virtual void PutAway() {}
  // A new game: this manager sets side `side`'s starting lineup in the
  // game's copy, then `ready` sends it to the host with his OK (it may be
  // called later, from an event). The default keeps the lineup as the host
  // set it and is ready at once.
  virtual void ChooseStartingLineup(int /*side*/, std::function<void()> ready) { ready(); }
  // The host started play (GAMEREADY), or the link ended: a lineup window
  // still open closes without sending anything.
  virtual void PlayStarted() {}
  // The host closed the link: the turn light goes black, out of sight.
  virtual void HostClosedLink() {}
  // Play begins here: at the host's GAMEREADY, or at once for a game already
  // under way. The game screen comes up now, not before.
  virtual void PlayBegins() {}
  // A LINEUP of the host's came: the roster window's opposing pitcher label, where it is open.
  virtual void ShowOpponentPitcher(const std::string& /*caption*/, const std::string& /*toolTip*/) {}
  // A substitution of the host's side, announced as line `line` of the play's lines.
  virtual void ShowAnnouncement(int /*line*/, const std::string& /*text*/) {}
  // The game is over and its report is not shown at once: the game-over
  // window, from the client's copy of the game.
  virtual void ShowGameOver() {}
  // The host's rules of a new game came: the last game's statistics report
  // and game-over window are hidden where shown, saying which were. The
  // default has none to hide.
  virtual EndOfGameWindows HideEndOfGameWindows() { return {}; }
  // The narrator's words at the game's end.
  virtual void Speak(const std::string& /*text*/) {}
  // The crowd, the effects and the music stop before the game's report; a
  // final score being spoken goes on.
  virtual void SilenceGame() {}
  // A call that asks this manager first, as the game screen's windows do:
  // the runners who go on "5 Steal" (digits, ascending), the base of
  // "5 PickOff", the kind of "8 Squeeze" ("SAFETY" or "SUICIDE"). Nothing
  // chosen (empty, 0) sends no call.
  virtual std::string ChooseStealBases(const std::string& /*occupied*/) { return {}; }
  virtual int ChoosePickoffBase(const std::string& /*occupied*/) { return 0; }
  virtual std::string ChooseSqueeze() { return {}; }
};

class ClientGame : private ClientEvents {
 public:
  // `automatic`: this manager's calls and answers are the defaults, made at
  // once; otherwise the screen offers the calls and the user makes them.
  ClientGame(Link& link, EventPump& pump, std::string screenName, std::filesystem::path scratch, ClientScreen& screen,
             bool automatic = true);
  // A game over a link the windows opened and the host accepted; as the host's.
  ClientGame(ClientSession& accepted, EventPump& pump, std::filesystem::path scratch, ClientScreen& screen,
             bool automatic);
  ~ClientGame() override;

  ClientSession& Session() { return session_; }
  // The connection is asked for: follows the call, the set-up and the game
  // until the host's GAMEDONE or the link's end. Empty when the game was seen
  // to its end, else why not.
  std::string Follow();
  bool Over() const { return over_; }
  // The user's call from the offered ones; false when it is not his turn.
  bool Call(const std::string& call);
  // His change of his side made in the copy (a substitution, warm-ups, a mound
  // trip) goes to the host, which makes it there or says why not.
  bool SendChange();
  // The roster window's exit before play: the lineup as it stands, then,
  // once it is whole, OK (sent once).
  void SendLineupBeforePlay();
  void SendReady();
  // The changes an unattended manager makes during the game.
  void PlanChanges(std::vector<PlannedChange> changes) { planned_ = std::move(changes); }
  // Nobody at the screen, whose first call is pressed: as the computer's
  // manager does, he first fills a place in the field or on base left open.
  void SetUnattended(bool unattended) { unattended_ = unattended; }
  // Every play-by-play line shown, oldest first (the records' code page).
  const std::vector<std::string>& PlayByPlay() const { return shown_; }
  const SetUpStore& Store() const { return store_; }
  int ReviewsShown() const { return reviewsShown_; }
  // The host's messages refused, with why, oldest first.
  const std::vector<std::string>& Refusals() const { return refusals_; }
  // The game's whole report (box score, scorecard, play by play) as the
  // game's end wrote it in the league folder's report file; empty when none was made.
  const std::vector<std::string>& Report() const { return report_; }
  std::filesystem::path ReportFile() const;
  // Why the report could not be made; empty when it was or none was asked for.
  const std::string& ReportProblem() const { return reportProblem_; }

 private:
  // The game-over step: the screen put away, then the report written from the
  // copy and shown when the preference says so, else the game-over window;
  // no league record of this computer is written.
  void FinishGame();
  // The whole report of the game: the host's box score, the copy's scorecard
  // and play by play (all of the copy when no box of the host's came).
  std::vector<std::string> GameReport();
  std::string GameBox(const Frame& frame) override;
  // The engine's own note of the positions played and the defensive moves,
  // from each UPDATE's lineups, after the host's box order and first positions.
  void NoteEntries();
  void CallAccepted() override;
  void SetUpMessage(const Frame& frame) override;
  void PlayerArrived(const PlayerGameData& player) override;
  void GameStart() override;
  void GameMessage(const Frame& frame) override;
  // The side's starting lineup as it stands in the game's copy, then OK; once a game.
  void SendStartingLineup();
  void Lineup(const LineupPayload& lineup) override;
  void Announce(const std::string& text);
  void Situation(const GameUpdate& update) override;
  void ShowPlay(const PlayByPlayRecord& play) override;
  void PlayBox(const PlayBoxRecord& box) override;
  void BaseCoach(const BaseCoachQuestion& question) override;
  void CloseBaseChoice() override;
  void Replay(const ReplayReview& review) override;
  void QuickPrint(const QuickPrintRecord& line) override;
  void ChanceGrid(const ChanceGridRecord& grid) override;
  void Ruling(int ruling, std::function<void()> shown) override;
  void GameOver() override;
  void LinkEnded(const std::string& why) override;
  void Chat(const std::string& text) override {
    if (windows_) windows_->Chat(text);
  }
  void OpponentReady() override;
  void Refused(const std::string& why) override { refusals_.push_back(why); }
  std::string Statistics(const Frame& frame) override { return statistics_.Take(frame); }

  std::unique_ptr<ClientSession> owned_;
  ClientSession& session_;
  ClientEvents* windows_ = nullptr;
  EventPump& pump_;
  SetUpStore store_;
  ClientScreen& screen_;
  std::vector<std::string> shown_, refusals_;
  std::string endNote_;
  std::vector<std::string> report_;
  std::string reportProblem_;
  std::optional<std::string> hostBox_;  // GAMEBOX, checked
  std::vector<PlannedChange> planned_;
  ClientStatistics statistics_;
  bool automatic_ = true;
  bool unattended_ = false;
  bool over_ = false;
  int reviewsShown_ = 0;
  bool lineupSent_ = false;
  bool loadingShown_ = false;  // the status line says the set-up is arriving
  int rulesTaken_ = 0;  // the host's rules kept so far, counted as they come
  // A lineup window's late answer finds no game once this one is gone.
  std::shared_ptr<ClientGame*> alive_ = std::make_shared<ClientGame*>(this);
};

}  // namespace halvar::netplay
