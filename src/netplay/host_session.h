// The host's end of a head-to-head link: one caller, named and then accepted or
// declined by the host's user; after that the client's messages, each taken
// only when the game is at a point where the client may send it.
#pragma once

#include <string>

#include "netplay/messages.h"
#include "netplay/peer.h"

namespace halvar::netplay {

enum class HostState { Listening, AwaitingName, CallOffered, Connected };

// What the host's windows and game do with the client's messages. The
// defaults answer at once and keep nothing, as a headless host does.
class HostEvents {
 public:
  virtual ~HostEvents() = default;
  virtual void CallerNamed(const std::string& /*name*/) {}
  virtual void Chat(const std::string& /*text*/) {}
  // The caller's chat said he has disconnected: a game under way goes on
  // here with both sides a person's.
  virtual void OpponentLeft() {}
  // A chat line of the program's own sent from here (its notices).
  virtual void NoticeSent(const std::string& /*text*/) {}
  virtual void OpponentReady() {}
  // The client's LINEUP was taken: the roster window's opposing pitcher label, where it is open.
  virtual void OpponentPitcher(const std::string& /*caption*/, const std::string& /*toolTip*/) {}
  // The game's state for the windows' status line while it is sent (the
  // set-up going out); empty once it is back to the plain connection.
  virtual void Progress(const std::string& /*state*/) {}
  // The players' messages of the set-up begin going out (true) and have gone (false).
  virtual void SendingPlayers(bool /*sending*/) {}
  // A LINEUP of the client's side that passed the message checks: the game
  // applies it when its moves are legal, else returns why it is refused.
  virtual std::string ApplyLineup(const LineupPayload& /*lineup*/) { return {}; }
  // The client's call, once the arrival that brought it is handled.
  virtual void PlayCalled(const PlayCallRecord& /*call*/) {}
  virtual void BaseCoachAnswered(bool /*sendRunner*/) {}
  virtual void ChallengeAnswered(bool /*challenge*/) {}
  // An answer the host waits for (PLAYCALL, BASECOACHCHOICE, CLIENT-CHALLENGE)
  // that failed its checks: the wait is over, the caller has been told, and
  // the host answers for him as for a call the game does not take.
  virtual void AnswerNotTaken(Keyword /*keyword*/, const std::string& /*why*/) {}
  virtual void Refused(const std::string& /*why*/) {}
  virtual void LinkEnded(const std::string& /*why*/) {}
};

class HostSession : public Peer {
 public:
  HostSession(Link& link, HostEvents& events) : Peer(link, Direction::ClientToHost), events_(&events) {}

  // The game driver takes the session's events over for a game and hands
  // them back after it.
  void SetEvents(HostEvents& events) { events_ = &events; }
  HostEvents& Events() const { return *events_; }

  HostState State() const { return state_; }
  const std::string& CallerName() const { return callerName_; }

  // A connection request; false when one is already taken (one caller a link).
  bool ConnectionRequested(Milliseconds now);
  void BytesArrived(std::string_view bytes, Milliseconds now) { Read(bytes, now); }
  // The host's user accepts the call: CALLACCEPTED goes out. Declining only
  // hides the window, so nothing here: the call stays on the line until the
  // window is closed or the caller gives up.
  void Accept();

  // The side the client manages once the game is set up (1 or 2).
  void SetClientSide(int side) { clientSide_ = side; }
  int ClientSide() const { return clientSide_; }
  // The client's answer to the replay review last sent: challenge or not;
  // empty until it arrives.
  std::optional<bool> ChallengeAnswer() const { return challengeAnswer_; }
  // The answer to the review last sent came and failed its checks.
  bool ChallengeNotTaken() const { return challengeNotTaken_; }
  bool GameStarted() const { return gameStarted_; }
  void SetGameStarted(bool started) { gameStarted_ = started; }

  // The game's messages to the client. Each opens the wait its answer ends.
  void SendPlayBox(const PlayBoxRecord& box);
  // The same, and when it is the client's call its wait starts at `now`.
  void SendPlayBox(const PlayBoxRecord& box, Milliseconds now);
  // The set-up has gone out: the client's lineup (OK) is waited for from `now`.
  void AwaitOpponentReady(Milliseconds now);
  bool OpponentIsReady() const { return opponentReady_; }
  void SendPlayByPlay(std::string_view message, Milliseconds now);
  void SendQuickPrint(std::string_view message, Milliseconds now);
  void SendBaseCoach(const BaseCoachQuestion& question, Milliseconds now);
  void SendReplay(const ReplayReview& review, Milliseconds now);
  // CLOSE-CHALLENGE: the review's ruling; the client hears back once shown.
  void SendRuling(int ruling, Milliseconds now);
  // The socket reports that everything queued has left.
  void SendCompleted() { EndWait(Wait::Send); }

  // True while the client may call the next play.
  bool ClientsTurn() const { return clientsTurn_; }

 private:
  void Handle(const Frame& frame, Milliseconds now) override;
  void ArrivalDone(Milliseconds now) override;
  void Refused(const std::string& why) override { events_->Refused(why); }
  void LinkEnded(const std::string& why) override { events_->LinkEnded(why); }
  void HandleGameMessage(const Frame& frame);
  void NotTaken(Keyword keyword, const std::string& why);

  HostEvents* events_;
  HostState state_ = HostState::Listening;
  std::string callerName_;
  int clientSide_ = 0;
  bool gameStarted_ = false;
  bool opponentReady_ = false;
  bool clientsTurn_ = false;
  bool replayOpen_ = false;
  std::optional<bool> challengeAnswer_;
  bool challengeNotTaken_ = false;
  std::optional<PlayCallRecord> pendingCall_;
};

}  // namespace halvar::netplay
