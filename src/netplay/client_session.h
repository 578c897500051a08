// The client's end of a head-to-head link: connect, say who it is, wait to be
// accepted, take the game's set-up burst, then follow the game. Each message
// from the host is taken only at the point of the game where it belongs and
// only once its fields pass their checks.
#pragma once

#include <functional>

#include <string>

#include "netplay/line_messages.h"
#include "netplay/messages.h"
#include "netplay/peer.h"
#include "netplay/play_by_play.h"
#include "netplay/situation.h"

namespace halvar::netplay {

enum class ClientState { Idle, Connecting, AwaitingIdRequest, Identified, Loading, InGame, BetweenGames };

// What the client's windows and game do with the host's messages; the
// defaults answer at once and keep nothing.
class ClientEvents {
 public:
  virtual ~ClientEvents() = default;
  virtual void CallAccepted() {}
  // A set-up message other than PLAYERGAMEDATA (RULES, GAMEDATA, ...), checked.
  virtual void SetUpMessage(const Frame& /*frame*/) {}
  virtual void PlayerArrived(const PlayerGameData& /*player*/) {}
  virtual void GameStart() {}  // after TIRED
  // The statistics messages, GAMEREADY.
  virtual void GameMessage(const Frame& /*frame*/) {}
  // QUICKPRINT, checked: the host showed a single line; it hears back after.
  virtual void QuickPrint(const QuickPrintRecord& /*line*/) {}
  // CHANCE-GRID, checked.
  virtual void ChanceGrid(const ChanceGridRecord& /*grid*/) {}
  // UPDATE, checked: the situation after a pitch.
  virtual void Situation(const GameUpdate& /*update*/) {}
  // PLAYBYPLAY, checked: the presenter shows the play; the host hears back
  // once it returns.
  virtual void ShowPlay(const PlayByPlayRecord& /*play*/) {}
  virtual void PlayBox(const PlayBoxRecord& /*box*/) {}
  virtual void BaseCoach(const BaseCoachQuestion& /*question*/) {}
  virtual void CloseBaseChoice() {}
  virtual void Lineup(const LineupPayload& /*lineup*/) {}
  virtual void Replay(const ReplayReview& /*review*/) {}
  // The review's ruling (-1 for one this program does not know); `shown`
  // tells the host once it has been shown.
  virtual void Ruling(int /*ruling*/, std::function<void()> shown) { shown(); }
  virtual void OpponentReady() {}
  // As the host's: the game's state for the windows' status line (the
  // set-up arriving); empty once it is back to the plain connection.
  virtual void Progress(const std::string& /*state*/) {}
  virtual void Chat(const std::string& /*text*/) {}
  virtual void GameOver() {}
  // BATTER, PITCHER, their playoff lines and the fielding digests: what was
  // wrong with one (it is then refused), or empty once kept.
  virtual std::string Statistics(const Frame& /*frame*/) { return {}; }
  // GAMEBOX, the host's box of the finished game: what was wrong with it, or
  // empty once it is kept.
  virtual std::string GameBox(const Frame& /*frame*/) { return {}; }
  virtual void Refused(const std::string& /*why*/) {}
  virtual void LinkEnded(const std::string& /*why*/) {}
};

class ClientSession : public Peer {
 public:
  ClientSession(Link& link, ClientEvents& events, std::string screenName)
      : Peer(link, Direction::HostToClient), events_(&events), screenName_(std::move(screenName)) {}

  // As the host's: the game driver takes the events over for a game.
  void SetEvents(ClientEvents& events) { events_ = &events; }
  ClientEvents& Events() const { return *events_; }

  ClientState State() const { return state_; }
  int ClientSide() const { return clientSide_; }
  int HostSide() const { return hostSide_; }

  // The connection is asked for, and then made.
  void Connecting(Milliseconds now);
  void Connected(Milliseconds now);
  void BytesArrived(std::string_view bytes, Milliseconds now) { Read(bytes, now); }

  // True while the host has given the client's manager the next call.
  bool MyTurn() const { return myTurn_; }
  // The client's call; refused (false) when it is not the client's turn.
  bool SendPlayCall(const PlayCallRecord& call);
  // The manager's answer to the host's open base-running question (true: send
  // the runner); false when none is open, the host having closed it.
  bool SendBaseCoachChoice(bool sendRunner);

 private:
  void Handle(const Frame& frame, Milliseconds now) override;
  void Refused(const std::string& why) override { events_->Refused(why); }
  void LinkEnded(const std::string& why) override { events_->LinkEnded(why); }
  void HandleSetUp(const Frame& frame, Milliseconds now);
  void HandleGame(const Frame& frame);
  bool IsSetUp(Keyword keyword) const;

  ClientEvents* events_;
  std::string screenName_;
  ClientState state_ = ClientState::Idle;
  int clientSide_ = 0;
  int hostSide_ = 0;
  bool myTurn_ = false;
  bool questionOpen_ = false;
  bool replayOpen_ = false;
};

}  // namespace halvar::netplay
