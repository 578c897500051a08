/*
 * Follows the host through one state machine: connecting, identification, acceptance, set-up,
 * game, then set-up again for the next game. Handle takes each whole frame and chooses by state_
 * whether it belongs; HandleSetUp and HandleGame read its fields and pass the result to events_. A
 * message out of its phase generally ends the link, while one with bad fields is mostly just
 * refused. The flags myTurn_ and questionOpen_, set by the host's messages, decide what the client
 * may send.
 */
#include "netplay/client_session.h"

namespace halvar::netplay {

void ClientSession::Connecting(Milliseconds now) {
  state_ = ClientState::Connecting;
  StartWait(Wait::Connect, now);
}

void ClientSession::Connected(Milliseconds now) {
  // A report that comes in another state is ignored, so a repeated one cannot throw a running
  // session back to identification.
  if (state_ != ClientState::Connecting) return;
  EndWait(Wait::Connect);
  state_ = ClientState::AwaitingIdRequest;
  StartWait(Wait::Identification, now);
}

bool ClientSession::SendPlayCall(const PlayCallRecord& call) {
  if (!myTurn_ || state_ != ClientState::InGame) return false;
  // The turn is spent before the call goes out, so a second call returns false until a PLAYBOX
  // gives the turn again.
  myTurn_ = false;
  return Send(PlayCallMessage(call));
}

bool ClientSession::SendBaseCoachChoice(bool sendRunner) {
  if (!questionOpen_ || state_ != ClientState::InGame) return false;
  // One answer for each question. The flag is also cleared by CLOSEBASECHOICE and by the next
  // PLAYBOX, so a late answer is not sent.
  questionOpen_ = false;
  return Send(BaseCoachChoiceMessage(sendRunner));
}

// Tells the set-up burst from the messages of the game. Handle uses it both ways: during set-up
// everything else ends the link, and during the game these do, apart from RULES.
bool ClientSession::IsSetUp(Keyword keyword) const {
  switch (keyword) {
    case Keyword::Rules:
    case Keyword::GameData:
    case Keyword::TeamGameData:
    case Keyword::PlayerGameData:
    case Keyword::PlayerPlayoffData:
    case Keyword::Manager1:
    case Keyword::Manager2:
    case Keyword::PregamePlayLines:
    case Keyword::AtBatTexts:
    case Keyword::Tired:
      return true;
    default:
      return false;
  }
}

void ClientSession::Handle(const Frame& frame, Milliseconds now) {
  const std::string name(Entry(frame.keyword).text);
  // Chat is taken ahead of the state switch because it may come during set-up, in the game and
  // between games. Returning here also means that chat does not restart the wait for the next
  // play.
  if (frame.keyword == Keyword::Chat) {
    if (state_ == ClientState::AwaitingIdRequest || state_ == ClientState::Identified) {
      return Refuse("CHAT arrived before the call was accepted.");
    }
    events_->Chat(ReadChat(frame));
    return;
  }
  switch (state_) {
    case ClientState::Idle:
    case ClientState::Connecting:
      return;
    case ClientState::AwaitingIdRequest:
      if (frame.keyword != Keyword::IdRequest) {
        End("The host sent " + name + " before asking who is calling; the connection is closed.");
        return;
      }
      // Each step ends its own wait before starting the next one, and the state moves on before
      // the name is sent.
      EndWait(Wait::Identification);
      state_ = ClientState::Identified;
      StartWait(Wait::Acceptance, now);
      Send(HereIsMyNameMessage(screenName_));
      return;
    case ClientState::Identified:
      if (frame.keyword != Keyword::CallAccepted) {
        End("The host sent " + name + " before accepting the call; the connection is closed.");
        return;
      }
      EndWait(Wait::Acceptance);
      state_ = ClientState::Loading;
      StartWait(Wait::SetUp, now);
      events_->CallAccepted();
      return;
    case ClientState::Loading:
    case ClientState::BetweenGames:
      // A message of another phase is no honest host's: the link ends, saying why.
      if (!IsSetUp(frame.keyword)) {
        End("The host sent " + name + " while the game was being set up; the connection is closed.");
        return;
      }
      // The first set-up message after a finished game reopens the set-up and starts its wait.
      // GAMEDONE ended the last wait, so this class has none running between games.
      if (state_ == ClientState::BetweenGames) {
        state_ = ClientState::Loading;
        StartWait(Wait::SetUp, now);
      }
      HandleSetUp(frame, now);
      return;
    case ClientState::InGame:
      // The rules come again alone when the host edits them during the game.
      if (frame.keyword == Keyword::Rules) return events_->SetUpMessage(frame);
      // RULES has already returned above, so what this catches is the rest of the set-up burst,
      // which would change sides or players under a running game.
      if (IsSetUp(frame.keyword)) {
        End("The host sent " + name + " during the game; the connection is closed.");
        return;
      }
      // A host silent for longer than any of its own waits has gone.
      StartWait(Wait::NextPlay, now);
      HandleGame(frame);
      return;
  }
}

void ClientSession::HandleSetUp(const Frame& frame, Milliseconds now) {
  switch (frame.keyword) {
    case Keyword::GameData: {
      const auto checks = ReadGameData(frame);
      if (!checks) {
        // A bad GAMEDATA ends the link instead of being refused, because without the two sides the
        // client could not tell whose call a PLAYBOX asks for.
        End(checks.problem + "; the game cannot be set up and the connection is closed.");
        return;
      }
      clientSide_ = checks.value->clientSide;
      hostSide_ = checks.value->hostSide;
      events_->SetUpMessage(frame);
      return;
    }
    case Keyword::PlayerGameData: {
      const auto player = ReadPlayerGameData(frame);
      if (!player) return Refuse(player.problem);
      events_->PlayerArrived(*player.value);
      return;
    }
    case Keyword::Tired:
      // Sides are 1 or 2 and clientSide_ stays 0 until a GAMEDATA has been accepted, so TIRED
      // cannot start a game before that.
      if (clientSide_ == 0) {
        End("The host ended the set-up without the game's data; the connection is closed.");
        return;
      }
      // TIRED closes the burst. Its frame is handed over while the state is still Loading, and the
      // state is InGame before GameStart runs. The client has no turn until the first PLAYBOX.
      EndWait(Wait::SetUp);
      events_->SetUpMessage(frame);
      state_ = ClientState::InGame;
      StartWait(Wait::NextPlay, now);
      myTurn_ = false;
      events_->GameStart();
      return;
    default:
      events_->SetUpMessage(frame);
      return;
  }
}

void ClientSession::HandleGame(const Frame& frame) {
  switch (frame.keyword) {
    case Keyword::PlayBox: {
      const auto box = ReadPlayBox(frame);
      if (!box) return Refuse(box.problem);
      // OFFENSE gives the call to the batting side and any other text to the fielding side. With
      // OFFENSE, batting side 2 and clientSide_ 2, the turn is the client's.
      const int calling = box.value->playCallTurn == "OFFENSE" ? box.value->battingSide : box.value->fieldingSide;
      myTurn_ = calling == clientSide_;
      // A new PLAYBOX makes an unanswered base-running question stale. Both flags are set before
      // the event, so a handler may send its call from inside it.
      questionOpen_ = false;
      events_->PlayBox(*box.value);
      return;
    }
    case Keyword::BaseCoach: {
      const auto question = ReadBaseCoach(frame);
      if (!question) return Refuse(question.problem);
      if (question.value->side != clientSide_) return Refuse("BASECOACH asked the host's own manager.");
      questionOpen_ = true;
      events_->BaseCoach(*question.value);
      return;
    }
    case Keyword::CloseBaseChoice:
      questionOpen_ = false;
      events_->CloseBaseChoice();
      return;
    case Keyword::Lineup: {
      // The lineup is read against the host's side, as it is the host's own that arrives here.
      const auto lineup = ReadLineup(frame, hostSide_);
      if (!lineup) return Refuse(lineup.problem);
      events_->Lineup(*lineup.value);
      return;
    }
    case Keyword::Replay: {
      const auto review = ReadReplay(frame);
      if (!review) return Refuse(review.problem);
      replayOpen_ = true;
      events_->Replay(*review.value);
      return;
    }
    case Keyword::CloseChallenge: {
      const auto ruling = ReadCloseChallenge(frame);
      replayOpen_ = false;
      // An unknown ruling leaves the shown one as it is; the host still hears back, once it is shown.
      events_->Ruling(ruling ? *ruling.value : -1, [this] { Send(ControlMessage(Keyword::ClientGotReplay)); });
      return;
    }
    case Keyword::Ok:
      events_->OpponentReady();
      return;
    case Keyword::GameDone:
      // Ending the wait keeps the pause between games from being timed as a silent host.
      EndWait(Wait::NextPlay);
      state_ = ClientState::BetweenGames;
      myTurn_ = false;
      events_->GameOver();
      return;
    case Keyword::Update: {
      const auto update = ReadUpdate(frame);
      if (!update) return Refuse(update.problem);
      events_->Situation(*update.value);
      return;
    }
    case Keyword::PlayByPlay: {
      const auto play = ReadPlayByPlay(frame);
      // A value out of range is dropped and told; the rest of the play is still shown.
      if (!play.problem.empty()) Refused(play.problem);
      if (play) events_->ShowPlay(*play.value);
      // Goes out only after ShowPlay returns, and also when no play could be read, because the
      // host waits for it either way.
      Send(ControlMessage(Keyword::ClientViewedPlay));
      return;
    }
    case Keyword::QuickPrint: {
      const auto line = ReadQuickPrint(frame);
      // As after a play: the host waits for the answer, shown or not.
      if (!line) Refuse(line.problem);
      else events_->QuickPrint(*line.value);
      Send(ControlMessage(Keyword::ClientViewedPlay));
      return;
    }
    case Keyword::ChanceGrid: {
      const auto grid = ReadChanceGrid(frame);
      if (!grid) return Refuse(grid.problem);
      events_->ChanceGrid(*grid.value);
      return;
    }
    case Keyword::IdRequest:
    case Keyword::CallAccepted:
      End("The host sent " + std::string(Entry(frame.keyword).text) + " during the game; the connection is closed.");
      return;
    case Keyword::Batter:
    case Keyword::Pitcher:
    case Keyword::BatterPlayoff:
    case Keyword::PitcherPlayoff:
    case Keyword::FieldBaserun:
    case Keyword::FieldBaserunPlayoff:
      // The receiver of the event does the checking here: a non-empty answer is the reason for
      // refusing the message.
      if (const std::string problem = events_->Statistics(frame); !problem.empty()) Refuse(problem);
      return;
    case Keyword::GameBox:
      if (const std::string problem = events_->GameBox(frame); !problem.empty()) Refuse(problem);
      return;
    // Of the keywords the catalogue lets travel to the client, only GAMEREADY gets this far.
    default:
      events_->GameMessage(frame);
      return;
  }
}

}  // namespace halvar::netplay
