// The two sessions against a scripted other computer: the order of a call, the
// point of the game where each message may come, and every wait's time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "netplay/client_session.h"
#include "netplay/game_box.h"
#include "netplay/host_session.h"

namespace halvar::netplay {
namespace {

// Drives HostSession and ClientSession directly, with ScriptLink standing in for the connection
// and HostLog or ClientLog for the game behind it. Tests feed message bytes through BytesArrived
// and the time through millisecond arguments and Tick, so nothing here sleeps or opens a socket.
// What a session sends piles up in ScriptLink::sent; what it reports goes to the log, refused and
// ended vectors. The logs are often compared whole, so the wording and the order of the callbacks
// both count. A link and its log must outlive the session built on them.
class ScriptLink : public Link {
 public:
  bool Send(std::string_view message) override {
    // After Close nothing more is recorded, so sent holds just what went out while the link was
    // open.
    if (closed) return false;
    // The view is copied into a string because the sender's buffer need not outlive the call.
    sent.emplace_back(message);
    return true;
  }
  // Sets the flag and calls nothing back; a session has to report the end of the link itself.
  void Close() override { closed = true; }
  std::vector<std::string> sent;
  bool closed = false;
};

// Writes each event as one short line. Refusals and link ends have vectors of their own, so a test
// can count them without disturbing the order kept in log.
struct HostLog : HostEvents {
  void CallerNamed(const std::string& name) override { log.push_back("named " + name); }
  void Chat(const std::string& text) override { log.push_back("chat " + text); }
  void OpponentLeft() override { log.push_back("left"); }
  void OpponentReady() override { log.push_back("ready"); }
  // Stands in for the game's roster check. An empty return accepts the lineup and a text refuses
  // it; player 99 in the first batting place is the one lineup turned down. The line is logged in
  // both cases.
  std::string ApplyLineup(const LineupPayload& lineup) override {
    log.push_back("lineup");
    return lineup.battingOrder[1] == 99 ? "player 99 is not on the roster" : "";
  }
  void PlayCalled(const PlayCallRecord& call) override { log.push_back("play " + call.playCall); }
  void BaseCoachAnswered(bool send) override { log.push_back(send ? "coach Y" : "coach N"); }
  void ChallengeAnswered(bool challenge) override { log.push_back(challenge ? "challenge Y" : "challenge N"); }
  // Logs the keyword's message text and then the reason, as in "not taken PLAYCALL (PLAYCALL: no
  // play is called)".
  void AnswerNotTaken(Keyword keyword, const std::string& why) override {
    log.push_back("not taken " + std::string(Entry(keyword).text) + " (" + why + ")");
  }
  void Refused(const std::string& why) override { refused.push_back(why); }
  void LinkEnded(const std::string& why) override { ended.push_back(why); }
  std::vector<std::string> log, refused, ended;
};

// Makes a play box in which the turn, "OFFENSE" or "DEFENSE", and the batting side together settle
// who calls. Box("DEFENSE", 1) has side 2 fielding, so side 2 calls.
PlayBoxRecord Box(const char* turn, int batting) {
  PlayBoxRecord box;
  box.playCallTurn = turn;
  box.battingSide = batting;
  // Sides are 1 and 2, so subtracting from 3 gives the other one: batting 2 leaves 1 in the field.
  box.fieldingSide = 3 - batting;
  box.parkIndex = 1;
  return box;
}

// Fills in the play alone; the other fields keep their defaults, which the host accepts with a
// named play.
PlayCallRecord Call(const char* play) {
  PlayCallRecord call;
  call.playCall = play;
  return call;
}

// A host whose call from "Abe" is accepted and whose client manages side 2.
class ConnectedHost : public ::testing::Test {
 protected:
  // The steps follow the order of a real call: request, name, acceptance, then the side. A name or
  // an acceptance out of turn would not reach Connected.
  void SetUp() override {
    ASSERT_TRUE(host.ConnectionRequested(0));
    host.BytesArrived(HereIsMyNameMessage("Abe"), 10);
    host.Accept();
    host.SetClientSide(2);
    // Drops the messages of the call itself, so a test sees just its own. The event log is not
    // cleared, which is why the expected logs begin with "named Abe".
    link.sent.clear();
  }
  ScriptLink link;
  HostLog events;
  // Declared last because members are built in order and destroyed in reverse: the link and the
  // log exist before the host and are still there when it goes.
  HostSession host{link, events};
};

TEST(HostSessionCall, IsNamedThenAcceptedOrDeclined) {
  ScriptLink link;
  HostLog events;
  HostSession host(link, events);
  ASSERT_TRUE(host.ConnectionRequested(0));
  // The second request is turned down without sending anything, so one IdRequest is still all that
  // went out.
  EXPECT_FALSE(host.ConnectionRequested(5)) << "one caller a link";
  ASSERT_EQ(link.sent.size(), 1u);
  EXPECT_EQ(link.sent[0], ControlMessage(Keyword::IdRequest));
  const std::string name = HereIsMyNameMessage("Abe");
  // The cut at byte 30 falls after the 20-byte keyword and inside the name. The host must keep the
  // first part and stay in AwaitingName until the rest comes.
  host.BytesArrived(name.substr(0, 30), 10);
  EXPECT_EQ(host.State(), HostState::AwaitingName);
  host.BytesArrived(name.substr(30), 11);
  EXPECT_EQ(host.State(), HostState::CallOffered);
  EXPECT_EQ(events.log, std::vector<std::string>{"named Abe"});
  host.Accept();
  EXPECT_EQ(link.sent.back(), ControlMessage(Keyword::CallAccepted));
  EXPECT_EQ(host.State(), HostState::Connected);

  // A name of spaces alone is trimmed to nothing, and the call is still offered, with an empty
  // name.
  ScriptLink link2;
  HostLog events2;
  HostSession blank(link2, events2);
  blank.ConnectionRequested(0);
  blank.BytesArrived(HereIsMyNameMessage("   "), 1);
  EXPECT_EQ(events2.log, std::vector<std::string>{"named "});
}

// Before acceptance a message out of place ends the link at once, while after it the host merely
// refuses the message. Each row runs on a new session, because the one before it has ended.
TEST(HostSessionCall, GameMessagesBeforeAcceptanceCloseTheLink) {
  const struct {
    const char* name;
    bool named;
    std::string bytes;
  } cases[] = {
      {"play call before the name", false, PlayCallMessage(Call("1 Pitch"))},
      {"chat before the name", false, ChatMessage("hello")},
      {"lineup before acceptance", true, LineupMessage({}, 2)},
      {"OK before acceptance", true, ControlMessage(Keyword::Ok)},
      {"unknown keyword", true, "SHUTDOWN            "},
      {"a host's message", false, ControlMessage(Keyword::GameDone)},
  };
  for (const auto& c : cases) {
    ScriptLink link;
    HostLog events;
    HostSession host(link, events);
    host.ConnectionRequested(0);
    // Rows marked named have reached CallOffered when their message comes; the others are still in
    // AwaitingName.
    if (c.named) host.BytesArrived(HereIsMyNameMessage("Abe"), 1);
    host.BytesArrived(c.bytes, 2);
    EXPECT_TRUE(host.Ended()) << c.name;
    EXPECT_TRUE(link.closed) << c.name;
    // The end is reported exactly once, however it came about.
    ASSERT_EQ(events.ended.size(), 1u) << c.name;
    EXPECT_FALSE(events.ended[0].empty());
    // Accepting after the end must change nothing. State keeps the step the call had reached, so
    // Ended has to be asked separately.
    host.Accept();
    EXPECT_EQ(host.State(), c.named ? HostState::CallOffered : HostState::AwaitingName) << c.name;
  }
}

// Walks through the cases of whose turn it is. Client side 2 may call just when the last box gives
// side 2 the turn, and then once.
TEST_F(ConnectedHost, PlayCallOnlyOnTheClientsTurn) {
  host.BytesArrived(PlayCallMessage(Call("1 Pitch")), 20);
  EXPECT_EQ(events.refused.size(), 1u) << "before any play box";
  // Batting side 2 leaves side 1 in the field, and "DEFENSE" gives the call to that side, so side
  // 2 is refused again.
  host.SendPlayBox(Box("DEFENSE", 2));  // the host's side fields: its call
  host.BytesArrived(PlayCallMessage(Call("1 Pitch")), 21);
  EXPECT_EQ(events.refused.size(), 2u);
  host.SendPlayBox(Box("DEFENSE", 1));  // the client's side fields
  EXPECT_TRUE(host.ClientsTurn());
  // A lineup and the call in one arrival: the lineup first, the play after both.
  LineupPayload lineup;
  lineup.sideUsesDh[2] = "N";
  // Two messages joined in one arrival have to be split and handled in order. A host that read one
  // message per arrival would lose the play call.
  host.BytesArrived(LineupMessage(lineup, 2) + PlayCallMessage(Call("6 PitchOut")), 22);
  EXPECT_EQ(events.log, (std::vector<std::string>{"named Abe", "lineup", "play 6 PitchOut"}));
  // The pitchout used up the turn, so the next call is refused until another box is sent, but the
  // link stays open.
  host.BytesArrived(PlayCallMessage(Call("1 Pitch")), 23);
  EXPECT_EQ(events.refused.size(), 3u) << "one call a turn";
  EXPECT_FALSE(host.Ended());
}

// Answers to questions that were not asked, and content that fails a check, cost the client one
// refusal each and leave the link open.
TEST_F(ConnectedHost, RefusesWhatItDidNotAskFor) {
  LineupPayload illegal;
  // This is the value HostLog::ApplyLineup turns down, so here the refusal comes from the game's
  // answer and not from the session's own checks.
  illegal.battingOrder[1] = 99;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"base-coach answer with no question", BaseCoachChoiceMessage(true)},
      {"viewed with no play shown", ControlMessage(Keyword::ClientViewedPlay)},
      {"challenge with no review", ClientChallengeMessage(true)},
      {"replay shown with no review", ControlMessage(Keyword::ClientGotReplay)},
      {"a second name", HereIsMyNameMessage("Eve")},
      {"an illegal lineup", LineupMessage(illegal, 2)},
  };
  for (const auto& c : cases) {
    const std::size_t before = events.refused.size();
    // The count is compared with the one before the message because the rows share one host and
    // its refusals add up.
    host.BytesArrived(c.bytes, 30);
    EXPECT_EQ(events.refused.size(), before + 1) << c.name;
  }
  EXPECT_FALSE(host.Ended());
  // The second name was refused, so it must not have replaced the first.
  EXPECT_EQ(host.CallerName(), "Abe");
}

TEST_F(ConnectedHost, AnswersEndTheirWaits) {
  host.SendBaseCoach({"Send Gehrig home?", 2, 8, 4, "", 0}, 100);
  EXPECT_TRUE(host.Waiting(Wait::BaseCoachChoice));
  // Keeps the 20-byte keyword and puts a small "y" in place of the answer byte: either case of the
  // letter is taken as yes.
  host.BytesArrived(BaseCoachChoiceMessage(true).substr(0, 20) + "y", 101);
  EXPECT_FALSE(host.Waiting(Wait::BaseCoachChoice));
  host.SendPlayByPlay(RecordFrame(Keyword::PlayByPlay, {}), 102);
  // The wait for sending ends when the send is reported complete, not when the client replies; the
  // reply ends a wait of its own.
  host.SendCompleted();
  EXPECT_FALSE(host.Waiting(Wait::Send));
  host.BytesArrived(ControlMessage(Keyword::ClientViewedPlay), 103);
  EXPECT_FALSE(host.Waiting(Wait::ClientViewedPlay));
  host.SendReplay({"STEAL-SAFE", 7, 2, false, false, "Ruth"}, 104);
  // The challenge answer and the notice that the replay was shown arrive together, and both must
  // be read for the log and the wait to come out right.
  host.BytesArrived(ClientChallengeMessage(false) + ControlMessage(Keyword::ClientGotReplay), 105);
  EXPECT_FALSE(host.Waiting(Wait::ClientGotReplay));
  // This is more than two and a half hours after the last message, so a wait left open by mistake
  // with a shorter limit would end the link here.
  host.Tick(10'000'000);
  EXPECT_FALSE(host.Ended()) << "nothing left to wait for";
  EXPECT_EQ(events.log, (std::vector<std::string>{"named Abe", "coach Y", "challenge N"}));
}

// An answer the host waits for that fails its checks ends the wait at once:
// the caller is told by a chat line, and the game answers for him.
TEST_F(ConnectedHost, AnAwaitedAnswerFailingItsChecksEndsTheWaitAndTellsTheCaller) {
  PlayCallRecord pickoff = Call("5 PickOff-9");
  // Bases run from 0 to 3, so the play itself is well named and the base alone makes the call
  // fail.
  pickoff.pickoffBase = 9;
  const struct {
    const char* name;
    Wait wait;
    std::string bytes;
    // The full refusal text. The part before the colon is the keyword, which the expected "not
    // taken" line is built from.
    std::string why;
  } cases[] = {
      {"an empty play call", Wait::PlayCall, PlayCallMessage(Call("")), "PLAYCALL: no play is called"},
      {"a pickoff of base 9", Wait::PlayCall, PlayCallMessage(pickoff), "PLAYCALL: pickoff base 9 is not 0 to 3"},
      {"a base-coach answer of Q", Wait::BaseCoachChoice, BaseCoachChoiceMessage(true).substr(0, 20) + "Q",
       "BASECOACHCHOICE: the answer is neither Y nor N"},
      {"a challenge answer of Q", Wait::ClientGotReplay, ClientChallengeMessage(true).substr(0, 20) + "Q",
       "CLIENT-CHALLENGE: the answer is neither Y nor N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The four rows share one host, so the log and the sent messages start empty each time, while
    // refusals keep adding up and are counted from the value before.
    events.log.clear();
    link.sent.clear();
    // Each row first opens the wait it is about, since the same bytes without an open wait would
    // be a plain refusal with no answer made for the caller. Box("DEFENSE", 1) gives the turn to
    // client side 2.
    if (c.wait == Wait::PlayCall) host.SendPlayBox(Box("DEFENSE", 1), 100);
    if (c.wait == Wait::BaseCoachChoice) host.SendBaseCoach({"Send Gehrig home?", 2, 8, 4, "", 0}, 100);
    if (c.wait == Wait::ClientGotReplay) host.SendReplay({"STEAL-SAFE", 7, 2, false, false, "Ruth"}, 100);
    const std::size_t refused = events.refused.size();
    host.BytesArrived(c.bytes, 101);
    ASSERT_EQ(events.refused.size(), refused + 1);
    EXPECT_EQ(events.refused.back(), c.why);
    EXPECT_EQ(events.log, std::vector<std::string>{"not taken " + c.why.substr(0, c.why.find(':')) + " (" + c.why + ")"});
    ASSERT_FALSE(link.sent.empty());
    // The chat line must be the last thing sent, after whatever the host sent to open the wait.
    EXPECT_EQ(link.sent.back(), ChatMessage("Host refused " + c.why));
    // The notice that the replay was shown has not come in this row, so the test looks at the
    // challenge answer itself and not at the wait. An empty answer means none was taken, which
    // differs from an answer of no.
    if (c.wait == Wait::ClientGotReplay) {
      EXPECT_TRUE(host.ChallengeNotTaken());
      EXPECT_FALSE(host.ChallengeAnswer().has_value());
    } else {
      EXPECT_FALSE(host.Waiting(c.wait));
    }
    // In the play-call rows the turn is given up along with the wait, so a corrected call sent
    // later would come too late.
    EXPECT_FALSE(host.ClientsTurn());
    EXPECT_FALSE(host.Ended());
  }
}

TEST_F(ConnectedHost, OnlyAChatSayingTheCallerDisconnectedEndsTheLink) {
  host.BytesArrived(ChatMessage("Your opponent has exited the program!"), 39);
  EXPECT_FALSE(host.Ended()) << "the program's own farewell is a line to show";
  // Leading spaces are dropped and the words after the phrase do not matter. The second chat is in
  // the same arrival but must not be read, since the first has already ended the link.
  host.BytesArrived(ChatMessage("  Your opponent has disconnected! bye") + ChatMessage("left unread"), 40);
  EXPECT_TRUE(host.Ended());
  EXPECT_TRUE(link.closed);
  // Side 0 means no client manages a side any more.
  EXPECT_EQ(host.ClientSide(), 0);
  EXPECT_EQ(events.log, (std::vector<std::string>{"named Abe", "chat Your opponent has exited the program!",
                                                  "chat Your opponent has disconnected! bye", "left"}));
  // The reason is the fixed phrase alone, while the chat event keeps the trailing "bye".
  EXPECT_EQ(events.ended, std::vector<std::string>{"Your opponent has disconnected!"});
}

TEST_F(ConnectedHost, AFloodOfRefusedMessagesClosesTheLink) {
  std::string flood;
  // The loop runs once more than the limit: a limit of 3 would give 4 calls. No play box was sent,
  // so each call is refused as out of turn.
  for (int i = 0; i <= kMostRefusedMessages; ++i) flood += PlayCallMessage(Call("1 Pitch"));
  host.BytesArrived(flood, 50);
  EXPECT_TRUE(host.Ended());
  // The message that crosses the limit is still reported as refused before the link closes.
  EXPECT_EQ(events.refused.size(), static_cast<std::size_t>(kMostRefusedMessages + 1));
  EXPECT_EQ(events.log, std::vector<std::string>{"named Abe"}) << "no flooded call is played";
}

// Opens one wait in each row, then lets its limit pass with no answer.
TEST(HostSessionWaits, SilencePastEachTimeOutEndsTheLink) {
  const struct {
    Wait wait;
    // Opens the row's wait at the given time. A plain function pointer is enough because the
    // lambdas capture nothing.
    void (*open)(HostSession&, Milliseconds);
  } cases[] = {
      {Wait::Identification, [](HostSession&, Milliseconds) {}},
      {Wait::Send, [](HostSession& h, Milliseconds now) { h.SendPlayByPlay(RecordFrame(Keyword::PlayByPlay, {}), now); }},
      {Wait::ClientViewedPlay, [](HostSession& h, Milliseconds now) { h.SendQuickPrint(RecordFrame(Keyword::QuickPrint, {}), now); }},
      {Wait::BaseCoachChoice, [](HostSession& h, Milliseconds now) { h.SendBaseCoach({"Send him?", 2, 7, 3, "", 0}, now); }},
      {Wait::ClientGotReplay, [](HostSession& h, Milliseconds now) { h.SendReplay({"STEAL-SAFE", 7, 2, false, false, "R"}, now); }},
      {Wait::OpponentReady, [](HostSession& h, Milliseconds now) { h.AwaitOpponentReady(now); }},
      {Wait::PlayCall, [](HostSession& h, Milliseconds now) { h.SendPlayBox(Box("DEFENSE", 2), now); }},
      {Wait::MessageRest, [](HostSession& h, Milliseconds now) { h.BytesArrived(ChatMessage("hello").substr(0, 30), now); }},
  };
  for (const auto& c : cases) {
    ScriptLink link;
    HostLog events;
    HostSession host(link, events);
    host.ConnectionRequested(0);
    const Milliseconds start = 1000;
    // The identification wait is already running from the connection request, and a name would end
    // it. The other waits need an accepted call first.
    if (c.wait != Wait::Identification) {
      host.BytesArrived(HereIsMyNameMessage("Abe"), 1);
      host.Accept();
      // With client side 1, the play-call row's Box("DEFENSE", 2) puts side 1 in the field and so
      // gives the client the turn.
      host.SetClientSide(1);
    }
    c.open(host, start);
    const Milliseconds opened = c.wait == Wait::Identification ? 0 : start;
    // A wait ends when the time passed equals its limit. For a limit of 60,000 opened at 1,000, a
    // tick at 60,999 keeps the link and one at 61,000 ends it.
    host.Tick(opened + Limit(c.wait).limit - 1);
    EXPECT_FALSE(host.Ended()) << Limit(c.wait).what;
    host.Tick(opened + Limit(c.wait).limit);
    EXPECT_TRUE(host.Ended()) << Limit(c.wait).what;
    EXPECT_TRUE(link.closed);
    ASSERT_EQ(events.ended.size(), 1u);
    // The reason must carry this wait's own text, which shows that no other wait ran out first.
    EXPECT_NE(events.ended[0].find(Limit(c.wait).what), std::string::npos);
  }
}

// Set-up and game messages are both logged by their bare keyword, so the log alone does not tell
// which of the two callbacks ran.
struct ClientLog : ClientEvents {
  void CallAccepted() override { log.push_back("accepted"); }
  void SetUpMessage(const Frame& frame) override { log.push_back(std::string(Entry(frame.keyword).text)); }
  void PlayerArrived(const PlayerGameData& p) override { log.push_back("player " + std::to_string(p.slot) + "/" + std::to_string(p.index)); }
  void GameStart() override { log.push_back("start"); }
  void GameMessage(const Frame& frame) override { log.push_back(std::string(Entry(frame.keyword).text)); }
  void PlayBox(const PlayBoxRecord&) override { log.push_back("box"); }
  void Situation(const GameUpdate& u) override { log.push_back("UPDATE inning " + std::to_string(u.inning)); }
  void Chat(const std::string& text) override { log.push_back("chat " + text); }
  void OpponentReady() override { log.push_back("ready"); }
  void GameOver() override { log.push_back("over"); }
  void Refused(const std::string& why) override { refused.push_back(why); }
  void LinkEnded(const std::string& why) override { ended.push_back(why); }
  std::vector<std::string> log, refused, ended;
};

// Builds a GAMEDATA message that the client accepts with its default team; a caller can change the
// first team to make it fail.
std::string GameData(int clientSide, int team1 = 3) {
  // Bytes not set below stay zero. The values are raw bytes and not digits, so side 1 is stored as
  // the byte 1.
  std::string image(665, '\0');
  image[0] = static_cast<char>(team1);
  image[1] = 7;
  image[2] = static_cast<char>(clientSide);
  image[3] = static_cast<char>(3 - clientSide);
  image[5] = 1;
  image[48] = 9;
  image[49] = 9;
  image[364] = 1;
  image[365] = 2;
  // The 665 bytes are padded to a field of 1,000, which follows the 20-byte keyword.
  return RecordFrame(Keyword::GameData, {{image, 1000}});
}

TEST(ClientSessionGame, FollowsTheCallTheSetUpAndThePlay) {
  ScriptLink link;
  ClientLog events;
  ClientSession client(link, events, "Abe");
  client.Connecting(0);
  client.Connected(5);
  client.BytesArrived(ControlMessage(Keyword::IdRequest), 10);
  ASSERT_EQ(link.sent.size(), 1u);
  EXPECT_EQ(link.sent[0], HereIsMyNameMessage("Abe"));
  // TIRED closes the set-up, so the expected log has "start" right after it and the update comes
  // as part of the game. The two players differ in that slot 2 exists and slot 3 does not.
  const std::string setUp = ControlMessage(Keyword::CallAccepted) + RecordFrame(Keyword::Rules, {}) + GameData(1) +
                            PlayerGameDataMessage({"", "", 2, 100}) + PlayerGameDataMessage({"", "", 3, 1}) +
                            RecordFrame(Keyword::Tired, {}) + UpdateMessage(GameUpdate{});
  // Feeding single bytes makes the client gather every message from pieces. Each view points at
  // the loop variable and is good for that call alone, so the client must copy what it keeps.
  for (char c : setUp) client.BytesArrived(std::string_view(&c, 1), 20);
  EXPECT_EQ(events.log, (std::vector<std::string>{"accepted", "RULES", "GAMEDATA", "player 2/100", "TIRED", "start", "UPDATE inning 1"}));
  // A player of a wrong slot is dropped with a refusal and the set-up goes on to its end.
  ASSERT_EQ(events.refused.size(), 1u) << "the player of slot 3";
  EXPECT_EQ(client.ClientSide(), 1);
  // An OK from the other side marks the opponent's lineup ready.
  client.BytesArrived(ControlMessage(Keyword::Ok), 25);
  EXPECT_EQ(events.log.back(), "ready");
  EXPECT_FALSE(client.SendPlayCall(Call("1 Pitch"))) << "not the client's turn yet";
  // The client is side 1, and "OFFENSE" with side 1 batting gives it the turn.
  client.BytesArrived(PlayBoxMessage(Box("OFFENSE", 1)), 30);
  EXPECT_TRUE(client.MyTurn());
  EXPECT_TRUE(client.SendPlayCall(Call("1 Pitch")));
  EXPECT_FALSE(client.SendPlayCall(Call("1 Pitch"))) << "one call a turn";
  client.BytesArrived(ControlMessage(Keyword::GameDone), 40);
  EXPECT_EQ(events.log.back(), "over");
  // The end of the game does not close the link.
  EXPECT_FALSE(client.Ended());
}

// A message of another phase of the game is no honest host's: the link ends at
// once, saying which, rather than waiting out the host.
TEST(ClientSessionGame, AMessageOfAnotherPhaseEndsTheLinkSayingWhich) {
  ScriptLink link;
  ClientLog events;
  ClientSession client(link, events, "Abe");
  client.Connecting(0);
  client.Connected(5);
  client.BytesArrived(ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) + GameData(1) +
                          RecordFrame(Keyword::Tired, {}),
                      10);
  // Without this check, a link already ended by the set-up would let the test pass for the wrong
  // reason.
  ASSERT_FALSE(client.Ended());
  // The same GAMEDATA was accepted a moment ago, so its place after TIRED is what ends the link.
  client.BytesArrived(GameData(1), 20);
  EXPECT_TRUE(client.Ended());
  ASSERT_EQ(events.ended.size(), 1u);
  EXPECT_NE(events.ended[0].find("GAMEDATA during the game"), std::string::npos) << events.ended[0];
}

// A client connected, asked who it is and accepted by the host, at 2 ms.
void Accept(ClientSession& client) {
  client.Connecting(0);
  client.Connected(1);
  client.BytesArrived(ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted), 2);
}

// Each message arrives straight after acceptance, before any GAMEDATA has been taken.
TEST(ClientSessionGame, ABadSetUpOrAnEarlyGameMessageIsNotTaken) {
  const struct {
    const char* name;
    std::string afterAcceptance;
    bool ends;
  } cases[] = {
      {"a team outside the league", GameData(1, 81), true},
      {"the set-up ended without its game", RecordFrame(Keyword::Tired, {}), true},
      {"a play before the set-up is done", RecordFrame(Keyword::PlayByPlay, {}), true},
      {"a base-coach question before the game", BaseCoachMessage({"Send?", 1, 7, 3, "", 0}), true},
      {"a host asking who calls a second time", ControlMessage(Keyword::IdRequest), true},
      {"a whole box before the game", GameBoxMessage(std::string(180000, '\0')), true},
      {"a client's message", PlayCallMessage(Call("1 Pitch")), true},
  };
  for (const auto& c : cases) {
    ScriptLink link;
    ClientLog events;
    ClientSession client(link, events, "Abe");
    Accept(client);
    client.BytesArrived(c.afterAcceptance, 3);
    EXPECT_EQ(client.Ended(), c.ends) << c.name;
    // A bad message is reported once, as a refusal or as an end, and not as both.
    EXPECT_EQ(events.refused.size() + events.ended.size(), 1u) << c.name;
    // Nothing of the message may have been passed on to the game.
    EXPECT_EQ(events.log, std::vector<std::string>{"accepted"}) << c.name;
  }
}

// Brings the client just far enough to have the row's wait open, then keeps silent.
TEST(ClientSessionWaits, SilencePastEachTimeOutEndsTheLink) {
  const struct {
    Wait wait;
    std::string bytes;  // what arrives before the silence
  } cases[] = {
      {Wait::Connect, ""},
      {Wait::Identification, ""},
      {Wait::Acceptance, ControlMessage(Keyword::IdRequest)},
      {Wait::SetUp, ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) + GameData(2)},
      {Wait::NextPlay, ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) + GameData(2) +
                           RecordFrame(Keyword::Tired, {})},
      // A GAMEDATA cut short is not waited on for the set-up's quarter hour.
      {Wait::MessageRest,
       ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) + GameData(2).substr(0, 500)},
  };
  for (const auto& c : cases) {
    ScriptLink link;
    ClientLog events;
    ClientSession client(link, events, "Abe");
    client.Connecting(0);
    // The time the wait under test began: 0 for connecting, 100 for being asked the name, and 200
    // where bytes had to arrive first.
    Milliseconds opened = 0;
    if (c.wait != Wait::Connect) {
      client.Connected(100);
      opened = 100;
      if (!c.bytes.empty()) {
        client.BytesArrived(c.bytes, 200);
        opened = 200;
      }
    }
    client.Tick(opened + Limit(c.wait).limit - 1);
    EXPECT_FALSE(client.Ended()) << Limit(c.wait).what;
    client.Tick(opened + Limit(c.wait).limit);
    EXPECT_TRUE(client.Ended()) << Limit(c.wait).what;
    ASSERT_EQ(events.ended.size(), 1u);
    // In the cut GAMEDATA row this text shows that the unfinished message ran out, and not the
    // longer set-up wait.
    EXPECT_NE(events.ended[0].find(Limit(c.wait).what), std::string::npos);
  }
}

// Messages that keep coming, each read ending inside the next one, are never
// a message left unfinished: only one begun and not followed ends the link.
TEST(ClientSessionWaits, AStreamOfMessagesCutAnywhereKeepsTheLink) {
  ScriptLink link;
  ClientLog events;
  ClientSession client(link, events, "Abe");
  Accept(client);
  std::string stream;
  for (int i = 0; i < 40; ++i) stream += RecordFrame(Keyword::Rules, {});
  // The 40 messages are equal, so a 40th of the stream is one message. With 7 bytes more, the
  // first read holds message one and 7 bytes of message two, the next ends 14 bytes into message
  // three, and so on.
  const std::size_t piece = stream.size() / 40 + 7;  // each read ends part way into a message
  Milliseconds now = 10;
  // Reads come half a limit apart, so the whole stream takes many times the limit. A clock that
  // was not started afresh for each new message would end the link early.
  for (std::size_t at = 0; at < stream.size(); at += piece, now += Limit(Wait::MessageRest).limit / 2) {
    client.BytesArrived(std::string_view(stream).substr(at, piece), now);
    client.Tick(now);
  }
  EXPECT_FALSE(client.Ended()) << (events.ended.empty() ? "" : events.ended[0]);
  // All 40 must come through, which shows that no bytes were lost or read twice at the cuts.
  EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "RULES"), 40);
}

}  // namespace
}  // namespace halvar::netplay
