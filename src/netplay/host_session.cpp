/*
 * Runs the host's side of the link as a state machine: a connection request, the caller's name,
 * the user's acceptance, and then game messages. Sending a question opens a wait or raises a flag,
 * and the matching answer is taken only while that is set. Answers reach the game through the
 * HostEvents object, except a play call, which is kept in pendingCall_ until ArrivalDone. Before
 * the call is accepted, a message out of turn ends the link; afterwards it is refused.
 */
#include "netplay/host_session.h"

namespace halvar::netplay {

bool HostSession::ConnectionRequested(Milliseconds now) {
  if (Ended() || state_ != HostState::Listening) return false;
  state_ = HostState::AwaitingName;
  StartWait(Wait::Identification, now);
  Send(ControlMessage(Keyword::IdRequest));
  return true;
}

// Does nothing unless a named caller is waiting, so accepting twice sends one CALLACCEPTED.
void HostSession::Accept() {
  if (Ended() || state_ != HostState::CallOffered) return;
  state_ = HostState::Connected;
  Send(ControlMessage(Keyword::CallAccepted));
}

void HostSession::SendPlayBox(const PlayBoxRecord& box) {
  // Any turn other than "OFFENSE" belongs to the fielding side. With side 1 batting, side 2
  // fielding and the client on side 2, "OFFENSE" leaves the turn with the host. A client side of 0
  // gets no turn.
  const int calling = box.playCallTurn == "OFFENSE" ? box.battingSide : box.fieldingSide;
  clientsTurn_ = clientSide_ != 0 && calling == clientSide_;
  Send(PlayBoxMessage(box));
}

void HostSession::SendPlayBox(const PlayBoxRecord& box, Milliseconds now) {
  SendPlayBox(box);
  // Relies on the call above having just set clientsTurn_ for this box.
  if (clientsTurn_) StartWait(Wait::PlayCall, now);
}

void HostSession::AwaitOpponentReady(Milliseconds now) {
  // If the client's OK is already in, there is nothing left to wait for.
  if (!opponentReady_) StartWait(Wait::OpponentReady, now);
}

void HostSession::SendPlayByPlay(std::string_view message, Milliseconds now) {
  // Two waits run side by side: SendCompleted ends the first and CLIENT-VIEWED-PBP the second.
  // Both open before the message goes out, so that neither ending can come ahead of its wait.
  StartWait(Wait::Send, now);
  StartWait(Wait::ClientViewedPlay, now);
  Send(message);
}

void HostSession::SendQuickPrint(std::string_view message, Milliseconds now) {
  StartWait(Wait::ClientViewedPlay, now);
  Send(message);
}

void HostSession::SendBaseCoach(const BaseCoachQuestion& question, Milliseconds now) {
  // This wait is also what lets the answer in; BASECOACHCHOICE is refused when it is not open.
  StartWait(Wait::BaseCoachChoice, now);
  Send(BaseCoachMessage(question));
}

void HostSession::SendReplay(const ReplayReview& review, Milliseconds now) {
  // Results of the previous review are cleared so that ChallengeAnswer and ChallengeNotTaken speak
  // of this one. The flag is separate from the wait, since the client's receipt ends the wait
  // while the challenge answer may still be to come.
  replayOpen_ = true;
  challengeAnswer_.reset();
  challengeNotTaken_ = false;
  StartWait(Wait::ClientGotReplay, now);
  Send(ReplayMessage(review));
}

void HostSession::SendRuling(int ruling, Milliseconds now) {
  // Uses the same wait as the replay itself, so one CLIENT-GOT-REPLAY answers either message.
  StartWait(Wait::ClientGotReplay, now);
  Send(CloseChallengeMessage(ruling));
}

void HostSession::Handle(const Frame& frame, Milliseconds) {
  switch (state_) {
    case HostState::Listening:
      return;  // nothing reads before a connection
    case HostState::AwaitingName:
      if (frame.keyword != Keyword::HereIsMyName) {
        End("The caller sent " + std::string(Entry(frame.keyword).text) + " before saying who it is; the connection is closed.");
        return;
      }
      EndWait(Wait::Identification);
      callerName_ = ReadScreenName(frame);
      // Set before the event, so a handler that accepts the call at once finds the state Accept
      // requires.
      state_ = HostState::CallOffered;
      events_->CallerNamed(callerName_);
      return;
    case HostState::CallOffered:
      End("The caller sent " + std::string(Entry(frame.keyword).text) + " before the call was accepted; the connection is closed.");
      return;
    case HostState::Connected:
      HandleGameMessage(frame);
      return;
  }
}

void HostSession::HandleGameMessage(const Frame& frame) {
  const std::string name(Entry(frame.keyword).text);
  switch (frame.keyword) {
    case Keyword::Chat: {
      const std::string text = ReadChat(frame);
      events_->Chat(text);
      // The line a caller sends as he goes: the link ends here too, and what
      // came behind it in the same arrival is left unread.
      if (text.rfind(kOpponentDisconnected, 0) == 0) {
        // Cleared before the event, so a handler asking for ClientSide finds no side managed by
        // the client. The test above matches the start of the line, so further text after it makes
        // no difference.
        clientSide_ = 0;
        events_->OpponentLeft();
        End(kOpponentDisconnected);
      }
      return;
    }
    case Keyword::Ok:
      // OK counts only between the client being given a side and the game starting.
      if (gameStarted_ || clientSide_ == 0) return Refuse("OK arrived outside the lineup set-up.");
      opponentReady_ = true;
      EndWait(Wait::OpponentReady);
      events_->OpponentReady();
      return;
    case Keyword::ClientViewedPlay:
      if (!Waiting(Wait::ClientViewedPlay)) return Refuse("CLIENT-VIEWED-PBP arrived with no play shown.");
      EndWait(Wait::ClientViewedPlay);
      return;
    case Keyword::ClientGotReplay:
      if (!Waiting(Wait::ClientGotReplay)) return Refuse("CLIENT-GOT-REPLAY arrived with no replay review open.");
      EndWait(Wait::ClientGotReplay);
      return;
    case Keyword::ClientChallenge: {
      if (!replayOpen_) return Refuse("CLIENT-CHALLENGE arrived with no replay review open.");
      const auto answer = ReadClientChallenge(frame);
      // Closed before the answer is checked, so even an unreadable answer uses up the review and a
      // second one is refused.
      replayOpen_ = false;
      if (!answer) {
        challengeNotTaken_ = true;
        return NotTaken(frame.keyword, answer.problem);
      }
      challengeAnswer_ = *answer.value;
      events_->ChallengeAnswered(*answer.value);
      return;
    }
    case Keyword::BaseCoachChoice: {
      if (!Waiting(Wait::BaseCoachChoice)) return Refuse("BASECOACHCHOICE arrived with no question asked.");
      const auto answer = ReadBaseCoachChoice(frame);
      // The wait ends for a bad answer too, because NotTaken lets the host answer in the client's
      // place.
      EndWait(Wait::BaseCoachChoice);
      if (!answer) return NotTaken(frame.keyword, answer.problem);
      events_->BaseCoachAnswered(*answer.value);
      return;
    }
    case Keyword::Lineup: {
      if (clientSide_ == 0) return Refuse("LINEUP arrived before the game was set up.");
      const auto lineup = ReadLineup(frame, clientSide_);
      if (!lineup) return Refuse(lineup.problem);
      // Applied at once, whoever's turn it is. No wait depends on a LINEUP, so a bad one is
      // refused without the chat line NotTaken sends.
      const std::string refusal = events_->ApplyLineup(*lineup.value);
      if (!refusal.empty()) return Refuse("LINEUP: " + refusal);
      return;
    }
    case Keyword::PlayCall: {
      if (!clientsTurn_) return Refuse("PLAYCALL arrived when it was not the other manager's turn.");
      const auto call = ReadPlayCall(frame);
      // The turn is spent whether or not the call can be read, so a second PLAYCALL is refused
      // until another play box gives the turn back.
      clientsTurn_ = false;
      EndWait(Wait::PlayCall);
      if (!call) return NotTaken(frame.keyword, call.problem);
      pendingCall_ = *call.value;
      return;
    }
    case Keyword::HereIsMyName:
      return Refuse("HERE IS MY NAME arrived a second time.");
    default:
      return Refuse(name + " is not a message the host takes.");
  }
}

// The host waits for this answer: refused and left there, it would hold the
// game until the wait's limit, with the caller never told why.
void HostSession::NotTaken(Keyword keyword, const std::string& why) {
  Refuse(why);
  // Refusing or sending may itself end the session, so this is tested after each before going on.
  if (Ended()) return;
  // One chat line names the message and its fault (a chat line keeps 60 characters).
  Send(ChatMessage("Host refused " + why));
  if (!Ended()) events_->AnswerNotTaken(keyword, why);
}

void HostSession::ArrivalDone(Milliseconds) {
  // The call is played once everything that came with it is handled, so a
  // LINEUP sent just before it is in place.
  if (!pendingCall_) return;
  // Copied and cleared before the event, so a handler that leads back into this session does not
  // find the same call still pending.
  const PlayCallRecord call = *pendingCall_;
  pendingCall_.reset();
  events_->PlayCalled(call);
}

}  // namespace halvar::netplay
