// The host's game against a scripted client on a clock the test drives: a
// client that answers plays the game with the host; one that falls silent, or
// sends what it may not, leaves the host's game to go on here to its end.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <tuple>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/net_links.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "game/holding.h"
#include "game/screen_paint_screen.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "netplay/stats_messages.h"
#include "records/player_record.h"
#include "game/game_session.h"
#include "game/ingame_state.h"
#include "game/roster_form_ingame.h"
#include "netplay/chat.h"
#include "netplay/game_lineups.h"
#include "netplay/frame_reader.h"
#include "netplay/net_game.h"
#include "netplay/situation.h"
#include "platform/state_reset.h"
#include "engine/pitch/headless_game.h"
#include "engine/manager/manager_common.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_state.h"
#include "records/stat_lines.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "support/game_fixture.h"
#include "support/open_positions.h"
#include "support/temp_drive.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace halvar::netplay {
namespace {

std::size_t Z(int k) { return static_cast<std::size_t>(k); }

// The client as a script: it reads what the host sends and queues its answers,
// which arrive the next time the host runs its events.
class ScriptedClient : public Link, public EventPump {
 public:
  // What the client sends when it is its manager's call; the default calls
  // the first play of the panel.
  std::function<std::string(const PlayBoxRecord&)> onTurn = [](const PlayBoxRecord& box) {
    PlayCallRecord call;
    call.playCall = box.playCallTurn == "OFFENSE" ? "1 Hit" : "1 Pitch";
    return PlayCallMessage(call);
  };
  std::string onReady = ControlMessage(Keyword::Ok);
  // When set, what the client sends once the set-up is in, made from it.
  std::function<std::string()> onReadyMade;
  // The host's lineup of side 2 as play began, and its first batter.
  std::array<std::int32_t, 11> orderAtStart{};
  int firstHomeBatter = 0;
  bool silentAfterSetUp = false;
  // Keeps the host's slots as the set-up carries them, and every situation
  // and statistics message after it, in order.
  bool keepStatistics = false;
  bool challenge = true;  // the answer to a review of a call against side 2
  std::vector<int> rulingDigits, reviewSides;
  std::optional<decltype(league::TeamLoaderState::GamePlayers)> players;
  std::optional<decltype(league::TeamLoaderState::GamePlayers2)> extras;
  std::optional<decltype(league::TeamLoaderState::GamePlayoffStats)> playoff;
  std::vector<Frame> statistics;
  // The relievers the host announced (a lineup of kind 91), and how many of
  // them stood on the host's mound at the client's next call.
  std::vector<int> relieversHeard;
  int relieversInAtTheCall = 0;
  // Of those, the ones announced while the host's last situation sent still
  // had side 1's pitcher on the mound (not batted for): the ordinary changes.
  int relieversForAPitcherOnTheMound = 0;
  HostGame* host = nullptr;
  int plays = 0, turns = 0, updates = 0, lines = 0, grids = 0, replays = 0, rulings = 0, ends = 0, rules = 0,
      chats = 0;
  // Every box heard, by the side whose call it is, and the plays of the
  // host's side at bat that came with no box of its call since the play before.
  std::array<int, 3> boxesOf{};
  int hostAtBatPlaysWithNoHostBox = 0;

  bool Send(std::string_view message) override {
    if (closed) return false;
    reader_.Feed(message);
    while (auto frame = reader_.Next()) Heard(*frame);
    return true;
  }
  void Close() override { closed = true; }
  Milliseconds Now() override { return now_; }
  void RunEvents(Milliseconds atMost) override {
    now_ += atMost;
    if (!host) return;
    host->Session().SendCompleted();
    while (!queued_.empty() && !closed) {
      const std::string bytes = queued_.front();
      queued_.pop_front();
      host->Session().BytesArrived(bytes, now_);
    }
  }
  // Base-running questions put, the closings heard, and questions still open
  // at the next question or call.
  int questions = 0, closes = 0, questionsLeftOpen = 0;
  int stealChoicesOtherThanTheHosts = 0;  // the delayed double steal the question carries
  bool questionOpen = false;
  bool closed = false;

 private:
  void Heard(const Frame& frame) {
    if (silentAfterSetUp && frame.keyword != Keyword::Tired) return;
    if (keepStatistics && players) {
      switch (frame.keyword) {
        case Keyword::Update:
        case Keyword::Batter:
        case Keyword::Pitcher:
        case Keyword::BatterPlayoff:
        case Keyword::PitcherPlayoff:
        case Keyword::FieldBaserun:
        case Keyword::FieldBaserunPlayoff:
          statistics.push_back(frame);
          break;
        default:
          break;
      }
    }
    switch (frame.keyword) {
      case Keyword::Tired:
        if (keepStatistics) {
          players = league::TeamLoader().GamePlayers;
          extras = league::TeamLoader().GamePlayers2;
          playoff = league::TeamLoader().GamePlayoffStats;
        }
        if (!silentAfterSetUp) queued_.push_back(onReadyMade ? onReadyMade() : onReady);
        return;
      case Keyword::GameReady:
        orderAtStart = engine::TheGame().BattingOrder[2];
        return;
      case Keyword::PlayByPlay:
        ++plays;
        if (battingSide_ == 1 && !hostBoxSincePlay_) ++hostAtBatPlaysWithNoHostBox;
        hostBoxSincePlay_ = false;
        queued_.push_back(ControlMessage(Keyword::ClientViewedPlay));
        return;
      case Keyword::QuickPrint:
        ++lines;
        queued_.push_back(ControlMessage(Keyword::ClientViewedPlay));
        return;
      case Keyword::ChanceGrid:
        ++grids;
        return;
      case Keyword::Replay:
      {
        ++replays;
        queued_.push_back(ControlMessage(Keyword::ClientGotReplay));
        const auto review = ReadReplay(frame);
        if (review) reviewSides.push_back(review.value->challengeSide);
        if (review && review.value->challengeSide == 2) queued_.push_back(ClientChallengeMessage(challenge));
        return;
      }
      case Keyword::CloseChallenge:
        ++rulings;
        if (const auto ruling = ReadCloseChallenge(frame)) rulingDigits.push_back(*ruling.value);
        queued_.push_back(ControlMessage(Keyword::ClientGotReplay));
        return;
      case Keyword::Update:
        ++updates;
        if (const auto update = ReadUpdate(frame)) moundSent_ = update.value->fieldersByPosition[1][1];
        return;
      case Keyword::GameDone:
        ++ends;
        return;
      case Keyword::Rules:
        ++rules;
        return;
      case Keyword::Chat:
        ++chats;
        return;
      case Keyword::PlayBox: {
        if (questionOpen) ++questionsLeftOpen;
        const auto box = ReadPlayBox(frame);
        if (!box) return;
        const int calling = box.value->playCallTurn == "OFFENSE" ? box.value->battingSide : box.value->fieldingSide;
        ++boxesOf[Z(calling)];
        if (calling == 1) hostBoxSincePlay_ = true;
        battingSide_ = box.value->battingSide;
        if (firstHomeBatter == 0 && box.value->battingSide == 2) {
          const auto& g = engine::TheGame();
          firstHomeBatter = g.BattingOrder[2][Z(std::clamp(g.BattingSlot[2], 1, 10))];
        }
        if (calling != 2) return;
        // The host's game is this process's: its mound as the call is asked for.
        if (relieverDue_ != 0 && engine::TheGame().FieldersByPosition[Z(box.value->fieldingSide)][1] == relieverDue_)
          ++relieversInAtTheCall;
        relieverDue_ = 0;
        ++turns;
        queued_.push_back(onTurn(*box.value));
        return;
      }
      case Keyword::BaseCoach:
        if (questionOpen) ++questionsLeftOpen;
        ++questions;
        // The host's game is this process's: the question carries its delayed double steal.
        if (const auto q = ReadBaseCoach(frame); !q || q.value->stealChoice != engine::ChanceDecisions().DelayedDoubleSteal)
          ++stealChoicesOtherThanTheHosts;
        questionOpen = true;
        queued_.push_back(BaseCoachChoiceMessage(false));
        return;
      case Keyword::CloseBaseChoice:
        ++closes;
        questionOpen = false;
        return;
      case Keyword::Lineup:
        if (const auto lineup = ReadLineup(frame, 1); lineup && lineup.value->substitutionKind == kNewPitcherKind) {
          relieversHeard.push_back(lineup.value->fieldersByPosition[1]);
          if (moundSent_ != 0) ++relieversForAPitcherOnTheMound;
          relieverDue_ = lineup.value->fieldersByPosition[1];
        }
        return;
      default:
        return;
    }
  }
  FrameReader reader_{Direction::HostToClient};
  std::deque<std::string> queued_;
  Milliseconds now_ = 0;
  int relieverDue_ = 0;
  int moundSent_ = 0;
  bool hostBoxSincePlay_ = false;
  int battingSide_ = 0;
};

// The scripted caller rings, names itself and is answered: empty once the
// host has taken the call, else why not.
std::string AnswerCall(ScriptedClient& client, HostGame& host) {
  client.host = &host;
  host.Session().ConnectionRequested(0);
  host.Session().BytesArrived(HereIsMyNameMessage("Script"), 1);
  std::string why;
  return host.AwaitCaller(why) ? std::string() : why;
}

class HostGameTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(season_.Installed()); }
  // The call taken, the game of clubs 1 at 2 played with the client at home.
  std::string Play(ScriptedClient& client, HostGame& host) {
    if (const std::string why = AnswerCall(client, host); !why.empty()) return why;
    return host.Play(1, 2, 2);
  }
  testing::SeasonGame season_;
};

TEST(HostGameCaller, NobodyCallingInTimeEndsTheWait) {
  ScriptedClient nobody;
  HostGame host(nobody, nobody);
  std::string why;
  EXPECT_FALSE(host.AwaitCaller(why));
  EXPECT_NE(why.find(std::string(Limit(Wait::Caller).what)), std::string::npos) << why;
  EXPECT_GE(nobody.Now(), Limit(Wait::Caller).limit);
  EXPECT_TRUE(host.Session().Ended());
}

TEST_F(HostGameTest, AnAnsweringClientPlaysTheGameWithTheHost) {
  ScriptedClient client;
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  EXPECT_TRUE(engine::TheGame().GameOver);
  EXPECT_EQ(host.LinkNote(), "");
  EXPECT_TRUE(host.Refusals().empty()) << host.Refusals().front();
  EXPECT_GT(client.turns, 20) << "the client's manager called his side's plays";
  EXPECT_EQ(client.plays, host.PlaysSent());
  EXPECT_GT(client.updates, client.plays) << "a situation after every play, and one before the first";
  EXPECT_GT(client.lines, 0) << "the single lines shown outside a play";
  EXPECT_GT(client.questions, 0) << "the client's manager was asked about his runners";
  EXPECT_GT(client.closes, 0);
  EXPECT_EQ(client.questionsLeftOpen, 0) << "each question is closed at the step after its play";
  EXPECT_EQ(client.stealChoicesOtherThanTheHosts, 0);
  // The step before each call sends its box, the host's calls' too, which
  // the client takes without offering a call.
  EXPECT_GT(client.boxesOf[1], 20) << "the host's calls reach the client as boxes";
  EXPECT_EQ(client.hostAtBatPlaysWithNoHostBox, 0) << "the host's call at bat comes with its box";
  // The printed log shows the log's marks as marks: a rule between half
  // innings, a half inning's club as words alone, never the raw mark rows.
  const std::string log = PlayLogText();
  std::size_t rules = 0, notes = 0;
  for (std::size_t at = 0, end; at < log.size(); at = end + 1) {
    end = log.find('\n', at);
    const std::string line = log.substr(at, end - at);
    EXPECT_FALSE(line.starts_with("99") || line.starts_with("199")) << line;
    if (line == std::string(40, '-')) ++rules;
    if (line.starts_with("   1-")) ++notes;
  }
  // At least eight and a half innings, each half but the last closed by a rule.
  EXPECT_GE(rules, 16u) << log;
  EXPECT_EQ(notes, 2u) << log;
}

// The client's chance grid is worked out on a copy of the host's game: a
// seeded game that sends one before every call of the client's plays exactly
// as one that sends none.
TEST(HostGameChances, TheGridsSentChangeNothingOfTheGame) {
  std::string played[2];
  int grids[2] = {0, 0};
  for (int shown = 0; shown <= 1; ++shown) {
    testing::SeasonGame season;
    ASSERT_TRUE(season.Installed());
    league::League().rules.LeagueRules.Set(records::league_rules::Outcome, shown);
    formulas::SeedRandom(1927);
    ScriptedClient client;
    HostGame host(client, client);
    ASSERT_EQ(AnswerCall(client, host), "");
    ASSERT_EQ(host.Play(1, 2, 2), "");
    EXPECT_EQ(host.LinkNote(), "");
    played[shown] = engine::LineScoreText() + PlayLogText();
    grids[shown] = client.grids;
    if (shown == 1) {
      // One before each of the client's calls, and one more as each of the
      // host's computer pinch hitters (the visitors') comes in.
      int pinchHitters = 0;
      for (const std::string& positions : engine::TheGame().PositionsPlayedByPlayer[1])
        if (positions.starts_with("PH")) ++pinchHitters;
      EXPECT_EQ(client.grids - client.turns, pinchHitters) << "one before each of the client's calls";
    }
  }
  EXPECT_EQ(grids[0], 0);
  EXPECT_GT(grids[1], 0);
  EXPECT_EQ(played[0], played[1]);
}

// A seeded game of a league with replay reviews: each review the engine
// makes goes to the client, and then its ruling, each waited for; the link
// lasts and nothing the client answers is refused.
// A review of a call against the client's side is its manager's to
// challenge: let pass, its ruling is "not challenged"; the host's own side's
// reviews are the engine's either way.
TEST(HostGameReplays, EachReviewAndItsRulingReachTheClient) {
  testing::SeasonGame season("2019", "AL");
  ASSERT_TRUE(season.Installed());
  for (const bool challenge : {true, false}) {
    SCOPED_TRACE(challenge ? "the client challenges" : "the client lets the calls pass");
    // Seed 5's game has a review of a call against the client's side (the
    // seed moves whenever the engine's draws change).
    formulas::SeedRandom(5);
    ScriptedClient client;
    client.challenge = challenge;
    HostGame host(client, client);
    ASSERT_EQ(AnswerCall(client, host), "");
    ASSERT_EQ(host.Play(1, 2, 2), "");
    EXPECT_GT(client.replays, 0) << "this seed's game has a review";
    ASSERT_EQ(client.rulings, client.replays);
    ASSERT_EQ(client.rulingDigits.size(), client.reviewSides.size());
    bool clientsReview = false;
    for (std::size_t i = 0; i < client.rulingDigits.size(); ++i) {
      const bool passed = client.reviewSides[i] == 2 && !challenge;
      clientsReview |= client.reviewSides[i] == 2;
      EXPECT_EQ(client.rulingDigits[i] == HostLines::kCallNotChallenged, passed) << "review " << i;
    }
    EXPECT_TRUE(clientsReview) << "this seed's game has a review the client may ask for";
    EXPECT_EQ(host.LinkNote(), "");
    EXPECT_TRUE(host.Refusals().empty()) << host.Refusals().front();
  }
}

// The client keeps the records of the players on the field from the host's
// statistics messages: at the game's end its copy of the last batter and
// pitcher is the host's, byte for byte, and every player's runs and runs
// batted in are the host's too.
TEST_F(HostGameTest, TheClientsCopyOfThePlayersEndsAsTheHostsOwn) {
  namespace bl = records::batting_line;
  namespace be = records::batting_extras;
  ScriptedClient client;
  client.keepStatistics = true;
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  ASSERT_TRUE(client.players.has_value());
  auto& loader = league::TeamLoader();
  const auto& g = engine::TheGame();
  const auto hostPlayers = loader.GamePlayers;
  const auto hostExtras = loader.GamePlayers2;
  const auto hostPlayoff = loader.GamePlayoffStats;
  const std::array<std::pair<int, int>, 2> ends{{{g.BattingSide, g.CurrentBatter},
                                                 {g.FieldingSide, g.FieldersByPosition[Z(g.FieldingSide)][1]}}};
  // The client's copy: the set-up's records, then each message as it arrived.
  loader.GamePlayers = *client.players;
  loader.GamePlayers2 = *client.extras;
  loader.GamePlayoffStats = *client.playoff;
  ClientStatistics statistics;
  bool anyKept = false;
  for (const Frame& frame : client.statistics) {
    if (frame.keyword == Keyword::Update) {
      const auto update = ReadUpdate(frame);
      ASSERT_TRUE(update) << update.problem;
      TakeSituation(*update.value);
      continue;
    }
    ASSERT_EQ(statistics.Take(frame), "") << Entry(frame.keyword).text;
    anyKept = true;
  }
  ASSERT_TRUE(anyKept);
  // The statistics go after every play in their order, closed by the
  // situation; the playoff lines in this game too.
  const std::vector<Keyword> group{Keyword::FieldBaserun, Keyword::FieldBaserunPlayoff, Keyword::Batter,
                                    Keyword::BatterPlayoff, Keyword::Pitcher, Keyword::PitcherPlayoff, Keyword::Update};
  int groups = 0;
  for (std::size_t k = 0; k < client.statistics.size(); ++k) {
    if (client.statistics[k].keyword != Keyword::FieldBaserun) continue;
    ++groups;
    ASSERT_LE(k + group.size(), client.statistics.size());
    for (std::size_t j = 0; j < group.size(); ++j)
      EXPECT_EQ(client.statistics[k + j].keyword, group[j]) << "message " << j << " of the group at " << k;
  }
  EXPECT_EQ(groups, client.plays) << "one group after each play, a pitch that leaves the batter at the plate too";
  for (const auto& [side, player] : ends) {
    ASSERT_TRUE(side == 1 || side == 2);
    EXPECT_TRUE(loader.GamePlayers[Z(side)][Z(player)].bytes == hostPlayers[Z(side)][Z(player)].bytes) << side << " " << player;
    EXPECT_TRUE(loader.GamePlayers2[Z(side)][Z(player)].bytes == hostExtras[Z(side)][Z(player)].bytes) << side << " " << player;
    EXPECT_TRUE(loader.GamePlayoffStats[Z(side)][Z(player)].bytes == hostPlayoff[Z(side)][Z(player)].bytes) << side << " " << player;
  }
  for (int side = 1; side <= 2; ++side)
    for (int player = 1; player <= 100; ++player) {
      const auto& mine = loader.GamePlayers[Z(side)][Z(player)];
      const auto& theirs = hostPlayers[Z(side)][Z(player)];
      EXPECT_EQ(mine.BattingExtra(3).Get(be::Runs), theirs.BattingExtra(3).Get(be::Runs)) << side << " " << player;
      EXPECT_EQ(mine.Batting(3).Get(bl::RunsBattedIn), theirs.Batting(3).Get(bl::RunsBattedIn)) << side << " " << player;
      EXPECT_EQ(mine.Batting(6).Get(bl::RunsBattedIn), theirs.Batting(6).Get(bl::RunsBattedIn)) << side << " " << player;
      for (int position = 1; position <= 9; ++position)
        // The line's last byte does not travel.
        EXPECT_TRUE(std::equal(mine.Fielding(position, 3).Data(), mine.Fielding(position, 3).Data() + 9,
                               theirs.Fielding(position, 3).Data()))
            << side << " " << player << " at " << position;
    }
}

// Side 2's batting order, slot positions and fielders as the game holds them.
LineupPayload ListsOfSide2() {
  const auto& g = engine::TheGame();
  LineupPayload lineup;
  for (int k = 1; k <= 10; ++k) {
    lineup.battingOrder[Z(k)] = g.BattingOrder[2][Z(k)];
    lineup.slotPositions[Z(k)] = g.SlotPositions[2][Z(k)];
    lineup.fieldersByPosition[Z(k)] = g.FieldersByPosition[2][Z(k)];
  }
  return lineup;
}

// The windows' session, its call accepted before the game is set up: the game
// takes it over, a chat during the game still reaches the windows, and the
// windows have the session back once the game is done.
TEST_F(HostGameTest, AGameOverAnAcceptedSessionHandsItBackToTheWindows) {
  struct Windows : HostEvents {
    std::vector<std::string> chat;
    std::string ended;
    void Chat(const std::string& text) override { chat.push_back(text); }
    void LinkEnded(const std::string& why) override { ended = why; }
    void OpponentPitcher(const std::string& caption, const std::string& toolTip) override {
      opponent.push_back(caption + "|" + toolTip);
    }
    std::vector<std::string> opponent;
  } windows;
  ScriptedClient client;
  // The client's starting lineup reaches the host's roster window's opposing pitcher label.
  std::string starter;
  client.onReadyMade = [&] {
    const auto& g = engine::TheGame();
    LineupPayload lineup = ListsOfSide2();
    lineup.sideUsesDh[2] = g.SideUsesDH[2] ? "Y" : "N";
    const auto& r = league::TeamLoader().GamePlayers[2][Z(g.FieldersByPosition[2][1])];
    namespace pr = records::player;
    starter = " Opp:" + platform::RTrim(r.Get(pr::ShortName)) + " " + r.Get(pr::Throws) + "| Click to view " +
              platform::Trim(r.Get(pr::FirstName)) + " " + platform::Trim(r.Get(pr::LastName)) + " Stats ";
    return LineupMessage(lineup, 2) + ControlMessage(Keyword::Ok);
  };
  HostSession session(client, windows);
  session.ConnectionRequested(0);
  session.BytesArrived(HereIsMyNameMessage("Script"), 1);
  ASSERT_EQ(session.State(), HostState::CallOffered);
  session.Accept();
  bool chatted = false;
  const auto call = client.onTurn;
  client.onTurn = [&](const PlayBoxRecord& box) {
    const std::string answer = call(box);
    if (chatted) return answer;
    chatted = true;
    return ChatMessage("Nice pitch") + answer;
  };
  {
    HostGame host(session, client);
    client.host = &host;
    ASSERT_EQ(host.Play(1, 2, 2), "");
    EXPECT_EQ(host.LinkNote(), "");
    EXPECT_GT(client.turns, 20);
    client.host = nullptr;
  }
  EXPECT_TRUE(engine::TheGame().GameOver);
  EXPECT_EQ(windows.chat, std::vector<std::string>{"Nice pitch"});
  ASSERT_FALSE(windows.opponent.empty());
  EXPECT_EQ(windows.opponent.front(), starter);
  EXPECT_EQ(&session.Events(), &windows);
  session.Disconnect("The host closed the window.");
  EXPECT_EQ(windows.ended, "The host closed the window.") << "the link's end reaches the windows after the game";
}

// The host's person confirms the set-up before anything goes out, the
// managers fixed as the link has them; cancelling it sends nothing and keeps
// the caller on the line, and a confirmed one sends the game.
TEST_F(HostGameTest, TheSetUpIsConfirmedBeforeTheGameIsSent) {
  for (const bool confirmed : {false, true}) {
    ScriptedClient client;
    HostGame host(client, client);
    ASSERT_EQ(AnswerCall(client, host), "");
    game::GameSession screen;
    int asked = 0;
    const auto confirm = [&](const season::GameStartChoices& fixed) {
      ++asked;
      EXPECT_EQ(fixed.managerKind[1], league::ManagerKind::Human) << "the host's person";
      EXPECT_EQ(fixed.managerKind[2], league::ManagerKind::Human) << "the caller";
      EXPECT_EQ(client.rules, 0) << "nothing sent before the set-up is confirmed";
      return confirmed && screen.ConfirmPreferences(fixed);
    };
    const std::string problem = host.Start(screen, 1, 2, 2, confirm);
    EXPECT_EQ(asked, 1);
    if (!confirmed) {
      EXPECT_NE(problem.find("cancelled"), std::string::npos) << problem;
      EXPECT_EQ(client.rules, 0) << "nothing was sent";
      EXPECT_FALSE(host.Session().Ended()) << "the caller stays on the line";
    } else {
      EXPECT_EQ(problem, "");
      EXPECT_EQ(client.rules, 1) << "the game went out";
    }
  }
}

// The other manager's club is chosen at the set-up's Play!, before anything
// goes out: a cancelled choice refuses that Play! (the preferences stay up)
// and the next Play! with a club chosen sends the game with it.
TEST_F(HostGameTest, TheOpponentsClubIsChosenAtPlayAndACancelLetsPlayBePressedAgain) {
  ScriptedClient client;
  HostGame host(client, client);
  ASSERT_EQ(AnswerCall(client, host), "");
  game::GameSession screen;
  std::vector<int> answers{0, 2};
  std::vector<bool> plays;
  const auto chooseSide = [&] {
    EXPECT_EQ(client.rules, 0) << "nothing sent before the club is chosen";
    const int side = answers.front();
    answers.erase(answers.begin());
    return side;
  };
  const auto confirm = [&](const season::GameStartChoices& fixed) {
    // Play! pressed until it is taken, as the window stays up after a refusal.
    for (int press = 0; press < 2; ++press) {
      plays.push_back(screen.ConfirmPreferences(fixed));
      if (plays.back()) return true;
    }
    return false;
  };
  ASSERT_EQ(host.Start(screen, 1, 2, 0, confirm, {}, chooseSide), "");
  EXPECT_EQ(plays, (std::vector<bool>{false, true}));
  EXPECT_EQ(engine::TheGame().LocalSide, 1);
  EXPECT_EQ(host.ScreenLink().LinkedSide(), 2);
  EXPECT_EQ(client.rules, 1) << "the game went out once";
}

// The game screen's way in, the screen's loop played here: the person calls
// the host's side, the caller's calls come through the link while it lasts;
// a caller who stops calling is timed out and the person has both sides.
TEST_F(HostGameTest, TheScreensGameTakesTheCallersCallsWhileTheLinkLasts) {
  formulas::SeedRandom(2);  // a game with the situations asked for (it moves when the engine's draws do)
  for (const bool stops : {false, true}) {
    ScriptedClient client;
    int calls = 0;
    const auto call = client.onTurn;
    client.onTurn = [&](const PlayBoxRecord& box) { return stops && ++calls > 10 ? std::string() : call(box); };
    HostGame host(client, client);
    ASSERT_EQ(AnswerCall(client, host), "");
    game::GameSession screen;
    ASSERT_EQ(host.Start(screen, 1, 2, 2), "");
    game::GameLink& link = host.ScreenLink();
    EXPECT_EQ(link.LinkedSide(), 2);
    int personCalledForTheCaller = 0;
    bool relieved = false;
    int reliefSeen = -1;
    for (int guard = 0; guard < 5000 && !screen.Over(); ++guard) {
      if (screen.StepDue()) {
        screen.StepWatched();
      } else if (link.LinkedSide() != 0 && screen.CallAwaited() && screen.CallingSide() == link.LinkedSide()) {
        link.LinkedCall();
      } else if (screen.CallAwaited()) {
        if (screen.CallingSide() == 2) ++personCalledForTheCaller;
        if (!relieved && engine::TheGame().Inning >= 5 && screen.CallingSide() == 1 && !screen.OffenceCalls())
          for (const game::PanelRow& row : screen.Panel(1, game::PanelList::Bullpen))
            if (!relieved && row.player > 0 && screen.PitchingChangeAsked(1, row.player).Allowed())
              relieved = screen.BringInPitcher(1, row.player);
        if (relieved && reliefSeen < 0) {
          // The rules edited on the host's screen go out again, with a word to the caller.
          // Once the link is gone there is nobody to tell.
          const int rulesBefore = client.rules, chatsBefore = client.chats;
          const int told = link.LinkedSide() != 0 ? 1 : 0;
          link.RulesEdited();
          EXPECT_EQ(client.rules - rulesBefore, told) << stops;
          EXPECT_EQ(client.chats - chatsBefore, told) << stops;
          // The preferences shown during the game send the rules alone.
          link.PreferencesShown();
          EXPECT_EQ(client.rules - rulesBefore, 2 * told) << stops;
          EXPECT_EQ(client.chats - chatsBefore, told) << stops;
          // The change goes out before the next pitch, once.
          const int before = client.updates;
          link.ActionDone();
          link.ActionDone();
          reliefSeen = client.updates - before;
        }
        halvar::testing::FillOpenMound(screen);
        halvar::testing::FillOpenPositions(screen);
        screen.CallButton(1);
      }
      link.ActionDone();
    }
    ASSERT_EQ(screen.Over(), true) << stops;
    screen.FinishGame();
    link.GameEnded();
    link.GameEnded();
    EXPECT_EQ(client.plays, host.PlaysSent()) << stops;
    if (!stops) {
      EXPECT_EQ(host.LinkNote(), "");
      EXPECT_GT(client.turns, 20);
      EXPECT_EQ(personCalledForTheCaller, 0) << "the caller's side is not the person's while linked";
      EXPECT_EQ(client.ends, 1) << "the end goes out once";
      EXPECT_EQ(reliefSeen, 1) << "the person's pitching change reached the caller before the pitch";
      EXPECT_GT(client.rules, 1) << "the rules went out again during the game";
    } else {
      EXPECT_NE(host.LinkNote().find("play call"), std::string::npos) << host.LinkNote();
      EXPECT_EQ(link.LinkedSide(), 0);
      EXPECT_GT(personCalledForTheCaller, 0) << "the game went on here";
      EXPECT_EQ(client.ends, 0);
    }
    EXPECT_FALSE(engine::TheGame().InternetConnected);
  }
}

// The client's manager set his own starting lineup: the host checks it and
// starts play with it, or names what is wrong and keeps its own.
TEST_F(HostGameTest, TheClientsStartingLineupIsPlayedOrRefusedWithWhy) {
  const auto lineupOfSide2 = [] {
    const auto& g = engine::TheGame();
    LineupPayload lineup = ListsOfSide2();
    lineup.lineupSize = std::clamp(g.LineupSize[2], 1, 10);
    lineup.sideUsesDh[2] = g.SideUsesDH[2] ? "Y" : "N";
    return lineup;
  };
  {
    ScriptedClient client;
    std::array<std::int32_t, 11> swapped{};
    client.onReadyMade = [&] {
      LineupPayload lineup = lineupOfSide2();
      std::swap(lineup.battingOrder[1], lineup.battingOrder[2]);
      std::swap(lineup.slotPositions[1], lineup.slotPositions[2]);
      for (int k = 1; k <= 10; ++k) swapped[Z(k)] = lineup.battingOrder[Z(k)];
      return LineupMessage(lineup, 2) + ControlMessage(Keyword::Ok);
    };
    HostGame host(client, client);
    ASSERT_EQ(Play(client, host), "");
    // As below: only a refusal of the lineup would be the lineup's.
    for (const auto& r : host.Refusals()) EXPECT_FALSE(r.starts_with("LINEUP:")) << r;
    ASSERT_NE(swapped[1], 0);
    EXPECT_EQ(client.orderAtStart, swapped) << "play began with the client's order";
    EXPECT_EQ(client.firstHomeBatter, swapped[1]) << "and his new lead-off man batted first";
  }
  {
    ScriptedClient client;
    std::array<std::int32_t, 11> hosts{};
    client.onReadyMade = [&] {
      LineupPayload lineup = lineupOfSide2();
      for (int k = 1; k <= 10; ++k) hosts[Z(k)] = lineup.battingOrder[Z(k)];
      lineup.battingOrder[3] = 99;  // no player of the club
      return LineupMessage(lineup, 2) + ControlMessage(Keyword::Ok);
    };
    HostGame host(client, client);
    ASSERT_EQ(Play(client, host), "");
    // The scripted client replaces none of his players who get hurt: the
    // calls the game then refuses him are not the lineup's.
    std::vector<std::string> lineupRefusals;
    for (const auto& r : host.Refusals())
      if (r.starts_with("LINEUP:")) lineupRefusals.push_back(r);
    ASSERT_EQ(lineupRefusals.size(), 1u);
    EXPECT_EQ(lineupRefusals[0], "LINEUP: batting slot 3 names no player of the club");
    EXPECT_EQ(client.orderAtStart, hosts) << "the host's own lineup stands";
    EXPECT_GE(client.chats, 1) << "the client is told";
    EXPECT_EQ(host.LinkNote(), "") << "a refused lineup does not end the link";
  }
  {
    // Another starter named before the first pitch is the side's one pitcher
    // used, not a reliever after the starter the host had set.
    ScriptedClient client;
    int starter = 0, firstTurnCount = -1, firstTurnEntry = -1;
    client.onReadyMade = [&] {
      LineupPayload lineup = lineupOfSide2();
      const auto& players = league::TeamLoader().GamePlayers[2];
      for (int p = 1; p <= kRosterPlaces && starter == 0; ++p) {
        bool inGame = false;
        for (int k = 1; k <= 10; ++k) inGame = inGame || lineup.fieldersByPosition[Z(k)] == p || lineup.battingOrder[Z(k)] == p;
        const auto real = players[Z(p)].Pitching(records::stat_set::kReal);
        if (!inGame && engine::tactics::OnClub(2, p) && real.Get(records::pitching_line::GamesStarted) > 5) starter = p;
      }
      const int old = lineup.fieldersByPosition[1];
      lineup.fieldersByPosition[1] = starter;
      for (int k = 1; k <= 10; ++k)
        if (lineup.battingOrder[Z(k)] == old) lineup.battingOrder[Z(k)] = starter;
      return LineupMessage(lineup, 2) + ControlMessage(Keyword::Ok);
    };
    const auto firstCall = client.onTurn;
    client.onTurn = [&](const PlayBoxRecord& box) {
      const auto& g = engine::TheGame();
      if (firstTurnCount < 0) firstTurnCount = g.PitchersUsedCount[2], firstTurnEntry = g.PitchersUsed[2][1];
      return firstCall(box);
    };
    HostGame host(client, client);
    ASSERT_EQ(Play(client, host), "");
    for (const auto& r : host.Refusals()) EXPECT_FALSE(r.starts_with("LINEUP:")) << r;
    ASSERT_NE(starter, 0);
    EXPECT_EQ(firstTurnCount, 1);
    EXPECT_EQ(firstTurnEntry, starter);
  }
}

// The host's computer changes pitchers in its defence turn, as a screen of
// one computer does before a person's call: a reliever for a pitcher it
// batted for in its half-inning, and an ordinary change of a pitcher still
// on the mound (the host's screen's seed 1 has two relievers, one of them such
// a change; before the host's computer
// kept its side through the step it made none). The client hears of each
// reliever before he is asked to call, and the call is taken. The host's
// computer calls its side in the unseen game, and on the host's screen when
// its person leaves every call to the computer ("C"). A fielder of the
// host's hurt in the client's half is replaced before the client's call too.
// The seeds' games hold such changes between them. (Seeds where
// the client's own player is hurt are left out: the scripted client
// replaces nobody.)
TEST_F(HostGameTest, TheHostsRelieverComesInBeforeTheClientsCall) {
  const auto onTheScreen = [](ScriptedClient& client, HostGame& host) {
    if (std::string why = AnswerCall(client, host); !why.empty()) return why;
    game::GameSession screen;
    if (const std::string problem = host.Start(screen, 1, 2, 2); !problem.empty()) return problem;
    game::GameLink& link = host.ScreenLink();
    for (int guard = 0; guard < 5000 && !screen.Over(); ++guard) {
      if (screen.StepDue()) screen.StepWatched();
      else if (link.LinkedSide() != 0 && screen.CallAwaited() && screen.CallingSide() == link.LinkedSide()) link.LinkedCall();
      else if (screen.CallAwaited()) screen.ComputerCall();
      link.ActionDone();
    }
    if (!screen.Over()) return std::string("the screen's game did not end");
    screen.FinishGame();
    link.GameEnded();
    return std::string();
  };
  const struct {
    bool screen;
    std::uint64_t seed;
  } cases[] = {{false, 2}, {false, 3}, {false, 4}, {false, 9}, {false, 17}, {false, 27}, {false, 14}, {false, 7},
               {true, 2}, {true, 3}, {true, 1}, {true, 6}, {true, 29}, {true, 37}};
  // Over the seeds, each way of playing brings relievers in, and among them
  // an ordinary change of a pitcher still on the mound.
  int relievers[2] = {0, 0}, ordinary[2] = {0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen ? "the host's screen" : "the unseen host") + ", seed " + std::to_string(c.seed));
    formulas::SeedRandom(c.seed);
    ScriptedClient client;
    HostGame host(client, client);
    ASSERT_EQ(c.screen ? onTheScreen(client, host) : Play(client, host), "");
    EXPECT_TRUE(host.Refusals().empty()) << host.Refusals().front();
    EXPECT_EQ(host.LinkNote(), "");
    const int heard = static_cast<int>(client.relieversHeard.size());
    EXPECT_EQ(client.relieversInAtTheCall, heard)
        << "each reliever stood on the mound when the client was asked for his call";
    EXPECT_EQ(engine::TheGame().PitchersUsedCount[1], 1 + heard);
    EXPECT_LE(client.relieversForAPitcherOnTheMound, heard);
    relievers[c.screen] += heard;
    ordinary[c.screen] += client.relieversForAPitcherOnTheMound;
  }
  for (const int screen : {0, 1}) {
    EXPECT_GT(relievers[screen], 0) << (screen ? "the host's screen" : "the unseen host");
    EXPECT_GT(ordinary[screen], 0) << (screen ? "the host's screen" : "the unseen host");
  }
}

// The caller's pitcher leaves his mound (hurt) before his call, and the
// scripted caller replaces nobody: his call is refused for the open place and
// made by the computer, which brings in a reliever (or a fielder), and the
// game goes on to its end instead of handing the call back and forth.
TEST_F(HostGameTest, TheCallersCallRefusedForHisOpenPlaceIsTheComputersAndTheGameEnds) {
  for (const int position : {1, 6}) {
    SCOPED_TRACE("position " + std::to_string(position));
    formulas::SeedRandom(2);
    ScriptedClient client;
    HostGame host(client, client);
    ASSERT_EQ(AnswerCall(client, host), "");
    game::GameSession screen;
    ASSERT_EQ(host.Start(screen, 1, 2, 2), "");
    game::GameLink& link = host.ScreenLink();
    auto& g = engine::TheGame();
    const auto step = [&] {
      if (screen.StepDue()) screen.StepWatched();
      else if (screen.CallAwaited() && screen.CallingSide() == 2) link.LinkedCall();
      else if (screen.CallAwaited()) screen.ComputerCall();
      link.ActionDone();
    };
    // Up to the caller's call in the field, at the start of a plate appearance.
    for (int guard = 0; guard < 2000 && !(screen.CallAwaited() && screen.CallingSide() == 2 && !screen.OffenceCalls() &&
                                          g.Inning >= 2 && g.Balls == 0 && g.Strikes == 0);
         ++guard)
      step();
    ASSERT_TRUE(screen.CallAwaited() && screen.CallingSide() == 2 && !screen.OffenceCalls());
    const int leaving = g.FieldersByPosition[2][Z(position)];
    g.FieldersByPosition[2][Z(position)] = 0;
    for (int slot = 1; slot <= 10; ++slot)
      if (g.BattingOrder[2][Z(slot)] == leaving) g.BattingOrder[2][Z(slot)] = 0;
    league::TeamLoader().OutOfGame[2][Z(leaving)] = 1;
    link.LinkedCall();
    ASSERT_EQ(host.Refusals().size(), 1u);
    EXPECT_TRUE(host.Refusals().front().starts_with("PLAYCALL:")) << host.Refusals().front();
    EXPECT_GT(g.FieldersByPosition[2][Z(position)], 0) << "the computer filled the place";
    EXPECT_NE(g.FieldersByPosition[2][Z(position)], leaving);
    for (int guard = 0; guard < 5000 && !screen.Over(); ++guard) step();
    ASSERT_TRUE(screen.Over()) << "the game ended";
    screen.FinishGame();
    link.GameEnded();
  }
}

// The caller's fielder leaves the field on the host's person's swing (hurt
// on the play): the host's next call would be refused for the caller's open
// place, which only the caller may fill, and his turn would not come before
// the half inning's end. The defence's turn goes to him first; his call
// that leaves the place open is the computer's, which fills it, and the
// host's person calls again.
TEST_F(HostGameTest, TheCallersOpenPlaceIsHisToFillBeforeTheHostsNextCall) {
  for (const int position : {1, 6}) {
    SCOPED_TRACE("position " + std::to_string(position));
    formulas::SeedRandom(2);
    ScriptedClient client;
    HostGame host(client, client);
    ASSERT_EQ(AnswerCall(client, host), "");
    game::GameSession screen;
    ASSERT_EQ(host.Start(screen, 1, 2, 2), "");
    game::GameLink& link = host.ScreenLink();
    auto& g = engine::TheGame();
    // Up to the host's person's swing, the caller in the field.
    for (int guard = 0; guard < 500 && !(screen.CallAwaited() && screen.CallingSide() == 1 && screen.OffenceCalls());
         ++guard) {
      if (screen.StepDue()) screen.StepWatched();
      else if (screen.CallAwaited() && screen.CallingSide() == 2) link.LinkedCall();
      else if (screen.CallAwaited()) screen.CallButton(1);
      link.ActionDone();
    }
    ASSERT_TRUE(screen.CallAwaited() && screen.CallingSide() == 1 && screen.OffenceCalls());
    g.FieldersByPosition[2][Z(position)] = 0;
    EXPECT_EQ(screen.CallButton(1).missingPosition, position) << "the swing waits for the place";
    const int turnsBefore = client.turns;
    link.ActionDone();
    ASSERT_TRUE(screen.CallAwaited());
    EXPECT_EQ(screen.CallingSide(), 2) << "the defence's turn is the caller's";
    link.LinkedCall();
    EXPECT_EQ(client.turns, turnsBefore + 1) << "the caller was asked";
    EXPECT_GT(g.FieldersByPosition[2][Z(position)], 0) << "the place is filled";
    link.ActionDone();
    ASSERT_TRUE(screen.CallAwaited());
    EXPECT_EQ(screen.CallingSide(), 1);
    EXPECT_TRUE(screen.OffenceCalls());
    EXPECT_FALSE(screen.CallButton(1).refused) << "the host's person swings";
    host.Leave();
  }
}

// "No Computer Subs (Human Subs Only)" leaves a computer club's changes to
// the person at this screen: the host's computer, playing the caller, has
// nobody here to make them, and makes them itself (seed 9 of the table above:
// relievers, the caller told of each).
TEST_F(HostGameTest, TheHostsComputerMakesItsOwnChangesWhateverThePreference) {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::NoComputerSubs, std::uint8_t{1});
  formulas::SeedRandom(9);
  ScriptedClient client;
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  setup.Set(records::game_setup::NoComputerSubs, std::uint8_t{0});
  EXPECT_EQ(engine::TheGame().NoComputerSubs, 0);
  const int heard = static_cast<int>(client.relieversHeard.size());
  EXPECT_GT(heard, 0);
  EXPECT_EQ(engine::TheGame().PitchersUsedCount[1], 1 + heard);
}

// The client's calls that carry his choice are played as he chose them: a
// squeeze of the kind he named, an intentional walk he confirmed on his own
// screen (the host's user is asked nothing).
TEST_F(HostGameTest, TheClientsSqueezeAndWalkArePlayedAsHeChoseThem) {
  formulas::SeedRandom(5);  // a game with the situations asked for (it moves when the engine's draws do)
  ScriptedClient client;
  int squeezes = 0, walks = 0;
  client.onTurn = [&](const PlayBoxRecord& box) {
    const auto& g = engine::TheGame();
    PlayCallRecord call;
    if (box.playCallTurn == "OFFENSE") {
      call.playCall = "1 Hit";
      if (g.RunnerOnBase[3] != 0 && g.Outs < 2 && squeezes < 3) {
        call.playCall = "8 Squeeze";
        call.squeezeType = "SAFETY";
        ++squeezes;
      }
    } else {
      call.playCall = "1 Pitch";
      if (g.BasesOccupied.empty() && walks < 2) {
        call.playCall = "4 Int BB";
        ++walks;
      }
    }
    return PlayCallMessage(call);
  };
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  EXPECT_GT(squeezes, 0);
  EXPECT_EQ(walks, 2);
  EXPECT_TRUE(host.Refusals().empty()) << host.Refusals().front();
  EXPECT_TRUE(season_.Dialogs().questions.empty()) << season_.Dialogs().questions.front();
}

// A caller who answers every defensive turn with a throw to third keeps
// no game from its end: a throw to a base without a runner (or with none on)
// is not taken, the computer calls that pitch, and every throw the host
// makes goes to a base that holds a runner.
TEST_F(HostGameTest, ACallerThrowingOverForEverLeavesTheGameToEnd) {
  formulas::SeedRandom(3);
  ScriptedClient client;
  int throws = 0, toNobody = 0;
  client.onTurn = [&](const PlayBoxRecord& box) {
    PlayCallRecord call;
    call.playCall = box.playCallTurn == "OFFENSE" ? "1 Hit" : "5 PickOff-3";
    if (call.playCall == "5 PickOff-3") {
      ++throws;
      if (engine::TheGame().RunnerOnBase[3] == 0) ++toNobody;
      call.pickoffBase = 3;
    }
    return PlayCallMessage(call);
  };
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  EXPECT_TRUE(engine::TheGame().GameOver);
  EXPECT_GT(toNobody, 0);
  ASSERT_FALSE(host.Refusals().empty());
  EXPECT_NE(host.Refusals().front().find("the game does not take \"5 PickOff-3\""), std::string::npos)
      << host.Refusals().front();
  EXPECT_LT(throws, 2000);
}

// A caller throwing over at a runner on every turn: past three throws without
// a pitch the host's computer makes the call, so the game goes on to its end.
TEST_F(HostGameTest, ACallerThrowingAtARunnerOnEveryTurnIsBoundedByPitches) {
  formulas::SeedRandom(4);
  ScriptedClient client;
  int throws = 0;
  client.onTurn = [&](const PlayBoxRecord& box) {
    PlayCallRecord call;
    call.playCall = box.playCallTurn == "OFFENSE" ? "1 Hit" : "1 Pitch";
    for (int base = 1; base <= 3 && call.playCall != "1 Hit"; ++base)
      if (engine::TheGame().RunnerOnBase[static_cast<std::size_t>(base)] != 0) {
        call.playCall = "5 PickOff-" + std::to_string(base);
        call.pickoffBase = base;
        ++throws;
        break;
      }
    return PlayCallMessage(call);
  };
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  EXPECT_TRUE(engine::TheGame().GameOver);
  EXPECT_GT(throws, 0);
  EXPECT_TRUE(std::any_of(host.Refusals().begin(), host.Refusals().end(),
                          [](const std::string& r) { return r.find("throws over without a pitch") != std::string::npos; }));
}

// The caller's fielders' depth and his hold on the runner, set on his screen,
// come with his call and stand in the host's game: the next turn's box of the
// same plate appearance carries them back.
TEST_F(HostGameTest, TheCallersDepthAndHoldStandInTheHostsGame) {
  formulas::SeedRandom(1);  // a game with the situations asked for (it moves when the engine's draws do)
  ScriptedClient client;
  struct Turn {
    int inning = 0, side = 0, slot = 0, count = -1;
  } set;
  int checked = 0;
  client.onTurn = [&](const PlayBoxRecord& box) {
    const auto& g = engine::TheGame();
    PlayCallRecord call;
    call.playCall = box.playCallTurn == "OFFENSE" ? "1 Hit" : "1 Pitch";
    if (box.playCallTurn != "DEFENSE") return PlayCallMessage(call);
    const Turn now{g.Inning, g.BattingSide, g.BattingSlot[Z(g.BattingSide)], box.balls + box.strikes};
    if (now.inning == set.inning && now.side == set.side && now.slot == set.slot && now.count > set.count) {
      EXPECT_EQ(box.infieldAlignment, "HALFWAY");
      EXPECT_EQ(box.outfieldAlignment, "NO-DOUBLES");
      if (!g.BasesOccupied.empty()) {
        EXPECT_EQ(box.runnerHoldMode, "B");
        // The host's hold label shows the caller's setting.
        EXPECT_EQ(game::CurrentShownCaptions().hold, std::optional<std::string>("B"));
        EXPECT_EQ(game::CurrentShownCaptions().holdTip, std::optional<std::string>("Playing behind the runner"));
      }
      ++checked;
    }
    set = {};
    if (g.RunnerOnBase[1] != 0) {
      call.infieldAlignment = "HALFWAY";
      call.outfieldAlignment = "NO-DOUBLES";
      call.runnerHoldMode = "B";
      set = now;
    }
    return PlayCallMessage(call);
  };
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(host.Refusals().empty()) << host.Refusals().front();
}

// Each PLAYBOX carries the host's rules, count, pickoff throws, weather and
// playoff mark as they stand, and a steal chance never below 0 (the host's own too).
TEST_F(HostGameTest, ThePlayBoxCarriesTheHostsRulesAndSituation) {
  namespace lr = records::league_rules;
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(lr::MoundTrips, std::uint8_t{3});
  rules.Set(lr::MinimumBattersFaced, std::uint8_t{3});
  ScriptedClient client;
  int checked = 0;
  const auto firstCall = client.onTurn;
  client.onTurn = [&](const PlayBoxRecord& box) {
    const auto& g = engine::TheGame();
    EXPECT_EQ(box.bullpenWarmUp, rules.Get(lr::BullpenWarmUp));
    EXPECT_EQ(box.rosterLimit, rules.Get(lr::RosterLimitIndex));
    EXPECT_EQ(box.septemberRosterLimit, rules.Get(lr::SeptRosterLimitIndex));
    EXPECT_EQ(box.playoffRosterLimit, rules.Get(lr::PlayOffRosterLimitIndex));
    EXPECT_EQ(box.moundTrips, 3);
    EXPECT_EQ(box.minimumBattersFaced, 3);
    EXPECT_EQ(box.hideRealStats, rules.Get(lr::HideRealStats) == 1 ? 1 : 0);
    EXPECT_EQ(box.pickoffThrowCount, g.PickoffThrowCount);
    EXPECT_EQ(box.playoffGame, "N");
    EXPECT_EQ(box.precipitationCode, g.PrecipitationCode);
    EXPECT_EQ(box.rainChance, g.ChanceOfRain);
    EXPECT_EQ(box.balls, g.Balls);
    EXPECT_EQ(box.strikes, g.Strikes);
    for (int base = 1; base <= 3; ++base) {
      EXPECT_GE(g.StealSuccessChance[Z(base)], 0);
      EXPECT_EQ(box.stealChance[Z(base)], g.StealSuccessChance[Z(base)]);
    }
    ++checked;
    return firstCall(box);
  };
  HostGame host(client, client);
  ASSERT_EQ(Play(client, host), "");
  EXPECT_GT(checked, 0);
}

TEST_F(HostGameTest, AClientThatGoesWrongLeavesTheGameToTheHost) {
  const struct {
    const char* what;
    std::function<void(ScriptedClient&)> script;
    const char* note;  // in why the link ended; empty: it lasts
  } cases[] = {
      {"silent after the set-up", [](ScriptedClient& c) { c.silentAfterSetUp = true; }, "starting lineup"},
      {"no call on its turn", [](ScriptedClient& c) { c.onTurn = [](const PlayBoxRecord&) { return std::string(); }; },
       "play call"},
      {"an unknown keyword", [](ScriptedClient& c) { c.onTurn = [](const PlayBoxRecord&) { return std::string("NOSUCHTHING         "); }; },
       "does not take"},
      {"a call the game does not know, every time",
       [](ScriptedClient& c) {
         c.onTurn = [](const PlayBoxRecord&) {
           PlayCallRecord call;
           call.playCall = "9 Moonshot";
           return PlayCallMessage(call);
         };
       },
       ""},
      {"a lineup of 255 pitchers before its OK",
       [](ScriptedClient& c) {
         LineupPayload lineup;
         lineup.pitchersUsedCount[2] = 255;
         c.onReady = LineupMessage(lineup, 2) + ControlMessage(Keyword::Ok);
       },
       ""},
      {"a lineup of players not on its club",
       [](ScriptedClient& c) {
         LineupPayload lineup;
         for (int k = 1; k <= 10; ++k) lineup.battingOrder[static_cast<std::size_t>(k)] = lineup.fieldersByPosition[static_cast<std::size_t>(k)] = 99;
         c.onReady = LineupMessage(lineup, 2) + ControlMessage(Keyword::Ok);
       },
       ""},
      {"a pitching change to a man not on its club, then its call",
       [](ScriptedClient& c) {
         c.onTurn = [](const PlayBoxRecord& box) {
           LineupPayload lineup;
           lineup.substitutionKind = 91;
           lineup.fieldersByPosition[1] = 99;
           PlayCallRecord call;
           call.playCall = box.playCallTurn == "OFFENSE" ? "1 Hit" : "1 Pitch";
           return LineupMessage(lineup, 2) + PlayCallMessage(call);
         };
       },
       "too many messages"},
      {"a call out of turn with its OK",
       [](ScriptedClient& c) {
         PlayCallRecord call;
         call.playCall = "1 Pitch";
         c.onReady = ControlMessage(Keyword::Ok) + PlayCallMessage(call);
       },
       ""},
  };
  for (const auto& c : cases) {
    ScriptedClient client;
    c.script(client);
    HostGame host(client, client);
    ASSERT_EQ(Play(client, host), "") << c.what;
    EXPECT_TRUE(engine::TheGame().GameOver) << c.what;
    if (*c.note) {
      EXPECT_NE(host.LinkNote().find(c.note), std::string::npos) << c.what << ": " << host.LinkNote();
    } else {
      EXPECT_EQ(host.LinkNote(), "") << c.what;
      EXPECT_FALSE(host.Refusals().empty()) << c.what;
    }
  }
}

}  // namespace
}  // namespace halvar::netplay

namespace halvar::netplay {
namespace {

struct SentLink : Link {
  bool Send(std::string_view message) override {
    sent.emplace_back(message.substr(0, 20));
    return true;
  }
  void Close() override {}
  std::vector<std::string> sent;
};

using halvar::testing::WholeLink;

using halvar::testing::StillPump;

struct Screen : ClientScreen {
  void ShowPlay(const std::vector<std::string>& lines) override { shown.insert(shown.end(), lines.begin(), lines.end()); }
  void OfferCalls(const std::vector<std::string>& calls) override { offered = calls; }
  std::vector<std::string> shown, offered;
};

// The host's game data of a game of clubs `visitor` at `home`, the client
// managing the home side.
std::string GameDataImage(char visitor, char home) {
  std::string image(665, '\0');
  image[0] = visitor;
  image[1] = home;
  image[2] = 2;
  image[3] = 1;
  image[5] = 1;
  image[48] = image[49] = 9;
  image[364] = 1;
  image[365] = 2;
  return image;
}

class ClientGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetAllState();
    scratch_ = std::filesystem::temp_directory_path() / ("halvar-client-game-" + std::to_string(::getpid()));
  }
  void TearDown() override {
    std::filesystem::remove_all(scratch_);
    platform::ResetAllState();
  }
  // Called, accepted and set up as the home side's manager.
  void Join(ClientGame& client) {
    const std::string image = GameDataImage(3, 7);
    client.Session().Connecting(0);
    client.Session().Connected(0);
    client.Session().BytesArrived(ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) +
                                      RecordFrame(Keyword::GameData, {{image, 1000}}) + MakeFrame(Keyword::Tired),
                                  1);
  }
  static PlayBoxRecord Turn() {
    PlayBoxRecord box;  // the visitor bats: the home side's defence calls
    box.playCallTurn = "DEFENSE";
    box.parkIndex = 1;
    return box;
  }
  std::filesystem::path scratch_;
};

TEST_F(ClientGameTest, TheUsersCallGoesOnHisTurnOnly) {
  SentLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, false);
  Join(client);
  ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
  EXPECT_FALSE(client.Call("1 Pitch")) << "not his turn yet";
  client.Session().BytesArrived(PlayBoxMessage(Turn()), 2);
  ASSERT_FALSE(screen.offered.empty());
  EXPECT_EQ(screen.offered.front(), "1 Pitch");
  EXPECT_TRUE(client.Call("1 Pitch"));
  EXPECT_TRUE(screen.offered.empty()) << "the panel is taken away once he has called";
  EXPECT_FALSE(client.Call("1 Pitch")) << "one call a turn";
  EXPECT_EQ(std::count(link.sent.begin(), link.sent.end(), "PLAYCALL            "), 1);
}

// The host's base-running question goes to this manager's window, with the
// question in the copy as the window reads it; his answer goes back once, and
// none once the host has closed the question.
TEST_F(ClientGameTest, TheBaseRunningQuestionIsPutToTheManagerAndAnsweredOnce) {
  struct WholeSent : Link {
    bool Send(std::string_view message) override {
      sent.emplace_back(message);
      return true;
    }
    void Close() override {}
    std::vector<std::string> sent;
  } link;
  struct CoachScreen : Screen {
    void AskBaseCoach(std::function<void(bool)> given) override {
      ++asked;
      answer = std::move(given);
    }
    void CloseBaseCoach() override { ++closed; }
    std::function<void(bool)> answer;
    int asked = 0, closed = 0;
  } screen;
  StillPump pump;
  ClientGame client(link, pump, "Abe", scratch_, screen, false);
  Join(client);
  const BaseCoachQuestion question{"Send Ruth home? Safe chance 62%.", 2, 8, 14, "Gehrig singles to center", 1};
  client.Session().BytesArrived(BaseCoachMessage(question), 3);
  ASSERT_EQ(screen.asked, 1);
  EXPECT_EQ(engine::ChanceDecisions().DelayedDoubleSteal, 1);
  EXPECT_EQ(engine::BaseCoach().BaseCoachQuestion, question.question);
  EXPECT_EQ(engine::BaseCoach().BaseCoachSide, 2);
  EXPECT_EQ(engine::BaseCoach().BaseCoachRunner, 14);
  EXPECT_EQ(engine::TheGame().BallFielder, 8);
  EXPECT_EQ(engine::Finder().LastPlayText, question.lastPlay);
  const auto sentCount = [&link](bool sendRunner) {
    return std::count(link.sent.begin(), link.sent.end(), BaseCoachChoiceMessage(sendRunner));
  };
  EXPECT_EQ(sentCount(true), 0) << "nothing before he answers";
  screen.answer(true);
  screen.answer(true);
  EXPECT_EQ(sentCount(true), 1);
  client.Session().BytesArrived(BaseCoachMessage(question), 4);
  client.Session().BytesArrived(ControlMessage(Keyword::CloseBaseChoice), 5);
  EXPECT_EQ(screen.closed, 1);
  screen.answer(false);
  EXPECT_EQ(sentCount(false), 0) << "the host closed the question";
  EXPECT_FALSE(client.Session().Ended()) << client.Session().EndReason();
}

// A call that asks the manager first (the steal's runners, the pickoff's
// base, the squeeze's kind) is asked on the client and travels in PLAYCALL;
// nothing chosen sends nothing and leaves the panel offered.
TEST_F(ClientGameTest, ACallThatNeedsAChoiceCarriesTheClientsChoice) {
  struct ChoosingScreen : Screen {
    std::string ChooseStealBases(const std::string& occupied) override { asked = occupied; return bases; }
    int ChoosePickoffBase(const std::string& occupied) override { asked = occupied; return base; }
    std::string ChooseSqueeze() override { asked = "squeeze"; return squeeze; }
    std::string bases, squeeze, asked;
    int base = 0;
  };
  struct Case {
    const char* what;
    bool offence;
    std::array<int, 4> runners;
    const char* call;
    const char* bases;
    int base;
    const char* squeeze;
    const char* sent;  // the play call sent, empty for none
    const char* asked;
    int pickoffBase;
    const char* squeezeType;
  };
  const Case cases[] = {
      {"pickoff, two runners", false, {0, 5, 6, 0}, "5 Pickoff", "", 2, "", "5 PickOff-2", "12", 2, ""},
      {"pickoff, none chosen", false, {0, 5, 6, 0}, "5 Pickoff", "", 0, "", "", "12", 0, ""},
      {"pickoff, one runner", false, {0, 0, 0, 7}, "5 Pickoff", "", 0, "", "5 PickOff-3", "", 3, ""},
      {"steal, two runners", true, {0, 5, 6, 0}, "5 Steal", "12", 0, "", "5 Steal-12", "12", 0, ""},
      {"steal, none chosen", true, {0, 5, 6, 0}, "5 Steal", "", 0, "", "", "12", 0, ""},
      {"steal, one runner", true, {0, 5, 0, 0}, "5 Steal", "", 0, "", "5 Steal", "", 0, ""},
      {"squeeze", true, {0, 0, 0, 7}, "8 Squeeze", "", 0, "SUICIDE", "8 Squeeze", "squeeze", 0, "SUICIDE"},
      {"squeeze cancelled", true, {0, 0, 0, 7}, "8 Squeeze", "", 0, "NONE", "", "squeeze", 0, ""},
  };
  for (const Case& c : cases) {
    platform::ResetAllState();
    WholeLink link;
    StillPump pump;
    ChoosingScreen screen;
    screen.bases = c.bases;
    screen.base = c.base;
    screen.squeeze = c.squeeze;
    ClientGame client(link, pump, "Abe", scratch_, screen, false);
    Join(client);
    ASSERT_FALSE(client.Session().Ended()) << c.what << ": " << client.Session().EndReason();
    PlayBoxRecord box = Turn();
    if (c.offence) {
      box.playCallTurn = "OFFENSE";
      box.battingSide = 2;
      box.fieldingSide = 1;
    }
    client.Session().BytesArrived(PlayBoxMessage(box), 2);
    for (int base = 1; base <= 3; ++base) engine::TheGame().RunnerOnBase[static_cast<std::size_t>(base)] = c.runners[static_cast<std::size_t>(base)];
    const std::size_t before = link.sent.size();
    EXPECT_EQ(client.Call(c.call), std::string(c.sent) != "") << c.what;
    EXPECT_EQ(screen.asked, c.asked) << c.what;
    if (std::string(c.sent).empty()) {
      EXPECT_EQ(link.sent.size(), before) << c.what << ": nothing sent";
      EXPECT_FALSE(screen.offered.empty()) << c.what << ": the panel stays";
      continue;
    }
    ASSERT_EQ(link.sent.size(), before + 1) << c.what;
    const auto call = ReadPlayCall(Frame{Keyword::PlayCall, link.sent.back()});
    ASSERT_TRUE(call) << c.what << ": " << call.problem;
    EXPECT_EQ(call.value->playCall, c.sent) << c.what;
    EXPECT_EQ(call.value->pickoffBase, c.pickoffBase) << c.what;
    EXPECT_EQ(call.value->squeezeType, c.squeezeType) << c.what;
  }
}

// The host's depth and hold arrive with the turn; this manager's changes on
// his screen go with his call.
TEST_F(ClientGameTest, TheFieldersDepthAndHoldGoWithTheCall) {
  WholeLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, false);
  Join(client);
  PlayBoxRecord box = Turn();
  box.infieldAlignment = "IN-THIRD";
  box.runnerHoldMode = "H";
  box.stealChance = {0, 70, 40, 10};
  client.Session().BytesArrived(PlayBoxMessage(box), 2);
  auto& g = engine::TheGame();
  EXPECT_EQ(g.InfieldAlignment, engine::InfieldAlign::InThird);
  EXPECT_EQ(g.StealSuccessChance[1], 70);
  EXPECT_TRUE(game::HoldClick().Allowed());
  EXPECT_EQ(g.StealSuccessChance[1], 85) << "playing behind the runner";
  EXPECT_TRUE(game::InfieldClick().Allowed());
  ASSERT_TRUE(client.Call("1 Pitch"));
  const auto call = ReadPlayCall(Frame{Keyword::PlayCall, link.sent.back()});
  ASSERT_TRUE(call) << call.problem;
  EXPECT_EQ(call.value->runnerHoldMode, "B");
  EXPECT_EQ(call.value->infieldAlignment, "HALFWAY");
  EXPECT_EQ(call.value->outfieldAlignment, "NORMAL");
}

// PLAYBOX puts the host's situation and rules into the copy; a roster limit
// this computer holds as none stays none, and an unknown hide mark arrives as 0.
TEST_F(ClientGameTest, ThePlayBoxSetsTheCopysSituationAndRules) {
  namespace lr = records::league_rules;
  SentLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, false);
  Join(client);
  auto& g = engine::TheGame();
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(lr::RosterLimitIndex, std::uint8_t{0});
  rules.Set(lr::SeptRosterLimitIndex, std::uint8_t{4});
  rules.Set(lr::PlayOffRosterLimitIndex, std::uint8_t{51});
  g.FieldersByPosition[2][1] = 12;
  engine::BaseCoach().BaseCoachShowing = 1;
  PlayBoxRecord box = Turn();
  box.balls = 2;
  box.strikes = 1;
  box.pitchesThrown[2] = 77;
  box.pitcherBalls[2] = 30;
  box.bullpenWarmUp = 1;
  box.rosterLimit = box.septemberRosterLimit = box.playoffRosterLimit = 9;
  box.pitchByPitchMode = 1;
  box.pickoffThrowCount = 2;
  box.playoffGame = "Y";
  box.moundTrips = 3;
  box.minimumBattersFaced = 3;
  box.parkIndex = 17;
  box.precipitationCode = 4;
  box.rainChance = 60;
  box.hideRealStats = 7;
  client.Session().BytesArrived(PlayBoxMessage(box), 2);
  EXPECT_EQ(g.Balls, 2);
  EXPECT_EQ(g.Strikes, 1);
  EXPECT_EQ(g.BattingSide, 1);
  EXPECT_EQ(g.FieldingSide, 2);
  EXPECT_EQ(g.PitchesThrown[2][12], 77);
  EXPECT_EQ(g.PitcherBalls[2][12], 30);
  EXPECT_EQ(g.PitchByPitchMode, 1);
  EXPECT_EQ(g.PickoffThrowCount, 2);
  EXPECT_TRUE(g.Today.playoff);
  EXPECT_EQ(g.PrecipitationCode, 4);
  EXPECT_EQ(g.ChanceOfRain, 60);
  EXPECT_EQ(league::Game().ParkIndex, 17);
  EXPECT_EQ(rules.Get(lr::BullpenWarmUp), 1);
  EXPECT_EQ(rules.Get(lr::MoundTrips), 3);
  EXPECT_EQ(rules.Get(lr::MinimumBattersFaced), 3);
  EXPECT_EQ(rules.Get(lr::HideRealStats), 0);
  EXPECT_EQ(rules.Get(lr::RosterLimitIndex), 0) << "none stays none";
  EXPECT_EQ(rules.Get(lr::SeptRosterLimitIndex), 9);
  EXPECT_EQ(rules.Get(lr::PlayOffRosterLimitIndex), 51) << "past 50 is kept";
  EXPECT_EQ(engine::BaseCoach().BaseCoachShowing, 0);
  EXPECT_EQ(game::CurrentShownCaptions().outfieldShown, std::optional<bool>(false)) << "the outfield's depth waits for the eighth";
  g.Inning = 8;
  client.Session().BytesArrived(PlayBoxMessage(box), 3);
  EXPECT_EQ(game::CurrentShownCaptions().outfieldShown, std::optional<bool>(true));
}

TEST_F(ClientGameTest, ShowsThePlayAndTakesTheSituationBeforeAnsweringTheHost) {
  SentLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, true);
  Join(client);
  client.Session().BytesArrived(PlayBoxMessage(Turn()), 2);
  EXPECT_EQ(link.sent.back(), "PLAYCALL            ") << "the automatic manager calls at once";
  PlayByPlayRecord play;
  play.lineCount = 2;
  play.lines[1] = "Ruth swings";
  play.lines[2] = "and hits it a mile";
  GameUpdate update;
  update.runsByInning[1][1] = 1;
  update.runs[1] = 1;
  update.runnerOnBase = {0, 5, 0, 9};
  client.Session().BytesArrived(PlayByPlayMessage(play) + UpdateMessage(update), 3);
  EXPECT_EQ(screen.shown, (std::vector<std::string>{"Ruth swings", "and hits it a mile"}));
  EXPECT_EQ(link.sent.back(), "CLIENT-VIEWED-PBP   ");
  EXPECT_EQ(engine::TheGame().RunsBySide[1], 1);
  EXPECT_EQ(engine::TheGame().BasesOccupied, "13");
  client.Session().BytesArrived(ControlMessage(Keyword::GameDone), 4);
  EXPECT_TRUE(client.Over());
  EXPECT_FALSE(league::Game().GameInProgress);
}

// The client paints the game screen from its copy: after an UPDATE the line
// score shows the host's clubs, runs and inning, and no grid shows before the
// host has sent one (this computer's finder never works one out).
TEST_F(ClientGameTest, ThePaintedScreenShowsTheHostsSituation) {
  SentLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, true);
  Join(client);
  GameUpdate update;
  update.inning = 4;
  update.battingSide = 2;
  update.fieldingSide = 1;
  update.runsByInning[1] = {0, 2, 0, 1, 0};
  update.runsByInning[2] = {0, 0, 1, 0, 0};
  update.runs = {0, 3, 1};
  update.city = {"", "Boston", "Chicago"};
  update.outs = 2;
  client.Session().BytesArrived(UpdateMessage(update), 2);
  ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
  game::PaintMemory memory;
  const game::SentChances none;
  const game::PaintedScreen painted = game::PaintGameScreen(memory, {0, 0, 9000, 6000}, true, &none);
  ASSERT_TRUE(painted.painted);
  const auto& cell = painted.scoreboard.cell;
  EXPECT_EQ(cell[0][0], "Inning:4");
  EXPECT_EQ(cell[1][0].substr(0, 6), "Boston");
  EXPECT_EQ(cell[2][0].substr(0, 7), "Chicago");
  EXPECT_EQ(cell[1][13], " 3");
  EXPECT_EQ(cell[2][13], " 1");
  EXPECT_EQ(cell[1][1], "2");
  EXPECT_EQ(cell[2][2], "1");
  EXPECT_TRUE(painted.scoreboard.light[6] && painted.scoreboard.light[7]) << "two outs lit";
  EXPECT_EQ(painted.battingSide, 2);
  EXPECT_FALSE(painted.chanceShown);
  // Once sent, the grid shows the host's figures as they came.
  league::League().rules.LeagueRules.Set(records::league_rules::Outcome, 1);
  engine::TheGame().GameUnderway = true;
  game::SentChances sent{true, {}};
  sent.values.hits = 271;
  sent.values.walks = 88;
  sent.values.strikeouts = 143;
  const game::PaintedScreen gridded = game::PaintGameScreen(memory, {0, 0, 9000, 6000}, true, &sent);
  ASSERT_TRUE(gridded.chanceShown);
  EXPECT_EQ(gridded.chances.value, game::ChanceGridTexts(sent.values, false, 0, 0).value);
}

// The statistics go through the client's checks: a bad one is refused with
// why and the link stays; a good one is kept in the game's copy.
TEST_F(ClientGameTest, TheHostsStatisticsAreCheckedBeforeTheyAreKept) {
  SentLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, true);
  Join(client);
  FieldingBaserunningRecord digest;
  digest.battingSide = digest.fieldingSide = 1;
  client.Session().BytesArrived(FieldingBaserunningMessage(Keyword::FieldBaserun, digest) + MakeFrame(Keyword::Batter), 2);
  ASSERT_EQ(client.Refusals().size(), 2u);
  EXPECT_NE(client.Refusals()[0].find("FIELDBASERUN"), std::string::npos) << client.Refusals()[0];
  EXPECT_NE(client.Refusals()[1].find("BATTER"), std::string::npos) << client.Refusals()[1];
  EXPECT_FALSE(client.Session().Ended());
  digest.fieldingSide = 2;
  digest.runs[3][1][4] = 2;
  client.Session().BytesArrived(FieldingBaserunningMessage(Keyword::FieldBaserun, digest), 3);
  EXPECT_EQ(client.Refusals().size(), 2u);
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][4].BattingExtra(3).Get(records::batting_extras::Runs), 2);
}

// The client's manager sets his starting lineup on his screen before the
// host hears his OK: the changed lineup goes first, and only once; a game
// already under way goes on without either.
TEST_F(ClientGameTest, TheStartingLineupGoesWhenTheManagerIsReady) {
  struct LineupScreen : ClientScreen {
    void ChooseStartingLineup(int side, std::function<void()> go) override {
      asked = side;
      ready = std::move(go);
    }
    void PlayStarted() override { ++started; }
    int asked = 0, started = 0;
    std::function<void()> ready;
  };
  const std::string lineup = "LINEUP              ", ok = "OK                  ";
  const struct {
    const char* what;
    bool automatic;
    int inning;  // of the game the host set up
    bool asked;  // the screen asked for the lineup
    int oks;     // OKs sent without it
  } cases[] = {
      {"a new game, a person", false, 1, true, 0},
      {"a new game, the computer", true, 1, false, 1},
      // A game under way goes on at once: no lineup and no OK.
      {"a resumed game, a person", false, 3, false, 0},
      {"a resumed game, the computer", true, 3, false, 0},
  };
  for (const auto& c : cases) {
    platform::ResetAllState();
    WholeLink link;
    StillPump pump;
    LineupScreen screen;
    ClientGame client(link, pump, "Abe", scratch_, screen, c.automatic);
    std::string image = GameDataImage(3, 7);
    image[11] = static_cast<char>(c.inning);
    client.Session().Connecting(0);
    client.Session().Connected(0);
    client.Session().BytesArrived(ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) +
                                      RecordFrame(Keyword::GameData, {{image, 1000}}) + MakeFrame(Keyword::Tired),
                                  1);
    ASSERT_FALSE(client.Session().Ended()) << c.what << ": " << client.Session().EndReason();
    EXPECT_EQ(screen.asked != 0, c.asked) << c.what;
    const auto before = link.Keywords();
    if (!c.asked) {
      EXPECT_EQ(std::count(before.begin(), before.end(), ok), c.oks) << c.what;
      EXPECT_EQ(std::count(before.begin(), before.end(), lineup), c.oks) << c.what;
      if (c.inning > 1) {
        EXPECT_TRUE(engine::TheGame().GameUnderway) << c.what;
      }
      continue;
    }
    EXPECT_EQ(screen.asked, 2) << "the client's own side";
    EXPECT_EQ(std::count(before.begin(), before.end(), ok), 0) << "nothing before he is ready";
    // His change on the screen: a new lead-off man.
    auto& g = engine::TheGame();
    for (int k = 1; k <= 9; ++k) g.BattingOrder[2][Z(k)] = g.FieldersByPosition[2][Z(k)] = k;
    std::swap(g.BattingOrder[2][1], g.BattingOrder[2][4]);
    screen.ready();
    screen.ready();  // a second exit sends nothing more
    const auto words = link.Keywords();
    ASSERT_EQ(std::count(words.begin(), words.end(), lineup), 1);
    ASSERT_EQ(std::count(words.begin(), words.end(), ok), 1);
    const auto at = std::find(words.begin(), words.end(), lineup);
    EXPECT_EQ(*(at + 1), ok) << "the lineup, then OK";
    FrameReader reader(Direction::ClientToHost);
    reader.Feed(link.sent[static_cast<std::size_t>(at - words.begin())]);
    const auto frame = reader.Next();
    ASSERT_TRUE(frame.has_value());
    const auto sent = ReadLineup(*frame, 2);
    ASSERT_TRUE(sent) << sent.problem;
    EXPECT_EQ(sent.value->battingOrder[1], 4);
    EXPECT_EQ(sent.value->battingOrder[4], 1);
    // Play starts: the window closes, and a late exit sends nothing.
    client.Session().BytesArrived(ControlMessage(Keyword::GameReady), 2);
    EXPECT_EQ(screen.started, 1);
    EXPECT_TRUE(engine::TheGame().GameUnderway);
  }
  // GAMEREADY, or the link's end, before the manager was ready: the window
  // closes and his lineup is never sent.
  for (const bool linkEnds : {false, true}) {
    platform::ResetAllState();
    WholeLink link;
    StillPump pump;
    LineupScreen screen;
    ClientGame client(link, pump, "Abe", scratch_, screen, false);
    Join(client);
    ASSERT_TRUE(screen.ready);
    if (linkEnds) client.Session().Closed();
    else client.Session().BytesArrived(ControlMessage(Keyword::GameReady), 2);
    EXPECT_EQ(screen.started, 1) << linkEnds;
    screen.ready();
    const auto words = link.Keywords();
    EXPECT_EQ(std::count(words.begin(), words.end(), lineup), 0) << linkEnds;
    EXPECT_EQ(std::count(words.begin(), words.end(), ok), 0) << linkEnds;
  }
}

// The joined client's status line says the game is loading from the first
// record of the set-up until the game's first play box, the roster window's
// wait included; the host's OK shows on the roster window, not on that line.
TEST_F(ClientGameTest, TheLoadingLineLastsToThePlayBoxAndTheHostsOkIsNoted) {
  struct Windows : ClientEvents {
    void Progress(const std::string& state) override { states.push_back(state); }
    void OpponentReady() override { ++ready; }
    std::vector<std::string> states;
    int ready = 0;
  };
  const std::string loading = " Loading game data, please wait.. ";
  SentLink link;
  StillPump pump;
  Screen screen;
  Windows windows;
  ClientSession session(link, windows, "Abe");
  session.Connecting(0);
  session.Connected(0);
  session.BytesArrived(ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted), 1);
  ClientGame client(session, pump, scratch_, screen, false);
  session.BytesArrived(RecordFrame(Keyword::GameData, {{GameDataImage(3, 7), 1000}}) + MakeFrame(Keyword::Tired), 2);
  ASSERT_FALSE(session.Ended()) << session.EndReason();
  ASSERT_FALSE(windows.states.empty());
  EXPECT_EQ(windows.states.back(), loading) << "still loading while the starting lineup is chosen";
  session.BytesArrived(ControlMessage(Keyword::Ok), 3);
  EXPECT_EQ(windows.ready, 1);
  EXPECT_EQ(game::InGame().OpponentLineupConfirmed, 1) << "the host's lineup is ready";
  EXPECT_TRUE(rosters::OpponentReadyShown()) << "on the roster window before play";
  session.BytesArrived(ControlMessage(Keyword::GameReady), 4);
  EXPECT_FALSE(rosters::OpponentReadyShown()) << "play has begun";
  EXPECT_EQ(windows.states.back(), loading);
  session.BytesArrived(PlayBoxMessage(Turn()), 5);
  EXPECT_EQ(windows.states.back(), "") << "the link's own state again";
}

// The host's own change reaches the client as LINEUP: the copy takes the
// host's side and its books of both, and the change is announced in the
// play's lines (a repeat shown once).
// A lineup size of none or past ten goes out as ten, and the sender's own becomes ten.
TEST_F(ClientGameTest, ALineupSizeOutsideOneToTenIsSentAsTen) {
  auto& g = engine::TheGame();
  for (const int size : {0, 11, 9}) {
    g.LineupSize[2] = size;
    const auto sent = ReadLineup(Frame{Keyword::Lineup, LineupMessage(LineupNow(2, 0, false, false), 2)}, 2);
    ASSERT_TRUE(sent) << sent.problem;
    const int expected = size == 9 ? 9 : 10;
    EXPECT_EQ(sent.value->lineupSize, expected) << size;
    EXPECT_EQ(g.LineupSize[2], expected) << size;
  }
}

TEST_F(ClientGameTest, TheHostsChangeIsTakenAndAnnounced) {
  struct AnnouncingScreen : Screen {
    void ShowAnnouncement(int line, const std::string& text) override { announced.emplace_back(line, text); }
    void ShowOpponentPitcher(const std::string& caption, const std::string& toolTip) override {
      opponent = caption + "|" + toolTip;
    }
    std::vector<std::pair<int, std::string>> announced;
    std::string opponent;
  };
  SentLink link;
  StillPump pump;
  AnnouncingScreen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, true);
  Join(client);
  client.Session().BytesArrived(ControlMessage(Keyword::GameReady), 2);
  auto& players = league::TeamLoader().GamePlayers[1];
  for (const auto& [p, first, last, shortName] :
       {std::tuple{5, "Wilcy", "Moore", "Moore"}, {6, "Cedric", "Durst", "Durst"}, {7, "Ben", "Paschal", "Paschal"}}) {
    players[Z(p)].Set(records::player::FirstName, first);
    players[Z(p)].Set(records::player::LastName, last);
    players[Z(p)].Set(records::player::ShortName, shortName);
  }
  league::League().teams.TeamTable[3].Set(records::team::City, "New York");
  league::League().names.PositionNames[7] = "LF";
  engine::TheGame().BattingSlot[1] = 4;
  LineupPayload lineup;
  for (int k = 1; k <= 9; ++k) lineup.battingOrder[Z(k)] = lineup.fieldersByPosition[Z(k)] = 10 + k;
  lineup.fieldersByPosition[1] = 5;
  lineup.fieldersByPosition[7] = 6;
  lineup.battingOrder[4] = 7;
  lineup.boxScoreOrder[2][3] = 41;
  lineup.pitchersUsedCount[1] = 2;
  lineup.pitchersUsed[1][2] = 5;
  const struct {
    int kind;
    const char* text;
  } cases[] = {
      {91, "Wilcy Moore is now pitching for New York"},
      {91, ""},  // the same again: kept, not shown
      {97, "Durst is now playing LF for New York"},
      {100, "Paschal is batting for New York"},
      {0, ""},
  };
  for (const auto& c : cases) {
    lineup.substitutionKind = c.kind;
    const std::size_t shown = screen.announced.size();
    client.Session().BytesArrived(LineupMessage(lineup, 1), 3);
    ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
    if (*c.text) {
      ASSERT_EQ(screen.announced.size(), shown + 1) << c.kind;
      EXPECT_EQ(screen.announced.back().second, c.text);
      EXPECT_EQ(engine::TheGame().PlayLines[Z(screen.announced.back().first)].Text, c.text);
    } else {
      EXPECT_EQ(screen.announced.size(), shown) << c.kind;
    }
  }
  const auto& g = engine::TheGame();
  EXPECT_EQ(g.FieldersByPosition[1][1], 5);
  EXPECT_EQ(g.BattingOrder[1][4], 7);
  EXPECT_EQ(g.LineupEntryByPlayer[2][3], 41) << "the host's book of the client's own side";
  EXPECT_EQ(g.PitchersUsedCount[1], 2);
  EXPECT_EQ(g.PitchersUsed[1][2], 5);
  players[5].Set(records::player::Throws, "R");
  client.Session().BytesArrived(LineupMessage(lineup, 1), 4);
  EXPECT_EQ(screen.opponent, " Opp:Moore R| Click to view Wilcy Moore Stats ");
  lineup.fieldersByPosition[1] = 0;
  client.Session().BytesArrived(LineupMessage(lineup, 1), 5);
  EXPECT_EQ(screen.opponent, " Opp:| Click to view   Stats ") << "no pitcher on the mound";
  // A line past the 60 characters of a play line is held and shown cut to them.
  players[8].Set(records::player::FirstName, "Maximilianus");
  players[8].Set(records::player::LastName, "Wolfensteinerz");
  league::League().teams.TeamTable[3].Set(records::team::City, "Saint Petersbrg");
  lineup.fieldersByPosition[1] = 8;
  lineup.substitutionKind = 91;
  client.Session().BytesArrived(LineupMessage(lineup, 1), 6);
  const std::string cut = std::string("Maximilianus Wolfensteinerz is now pitching for Saint Petersbrg").substr(0, 60);
  ASSERT_FALSE(screen.announced.empty());
  EXPECT_EQ(screen.announced.back().second, cut);
  EXPECT_EQ(engine::TheGame().PlayLines[Z(screen.announced.back().first)].Text, cut);
}

// The end of a game leaves its report or its game-over window up; the
// screen says which were, and hides them, when asked.
struct EndWindowsScreen : Screen {
  void ShowGameOver() override {
    gameOverUp = true;
    if (onGameOver) onGameOver();
  }
  EndOfGameWindows HideEndOfGameWindows() override {
    ++asked;
    const EndOfGameWindows up{reportUp, gameOverUp};
    reportUp = gameOverUp = false;
    return up;
  }
  bool reportUp = false, gameOverUp = false;
  int asked = 0;
  std::function<void()> onGameOver;
};

// A client whose game is over, on a league folder of a drive of its own:
// the visitor had scored 3 in the 7th, and the copy has a play's text.
class ClientGameRulesTest : public ClientGameTest {
 protected:
  void SetUp() override {
    ClientGameTest::SetUp();
    drive_.emplace();
    league::League().folders.LeagueFolder = "C:\\League\\";
    std::filesystem::create_directories(platform::HostPath(league::League().folders.LeagueFolder));
    league::League().setup.GameSetup.Set(records::game_setup::AutoShowBoxAfterGame, 0);
  }
  void TearDown() override {
    ClientGameTest::TearDown();
    drive_.reset();
  }
  static std::string Rules() {
    std::string rules(10000, '\0');
    rules[records::league_rules::BullpenWarmUp.offset] = 1;
    return RecordFrame(Keyword::Rules, {{rules, 10000}});
  }
  static void PlayToTheEnd(ClientGame& client) {
    GameUpdate update;
    update.inning = 7;
    update.runsByInning[1][7] = 3;
    update.runs[1] = 3;
    client.Session().BytesArrived(UpdateMessage(update), 2);
    client.Session().BytesArrived(ControlMessage(Keyword::GameDone), 3);
  }
  std::optional<halvar::testing::TempDrive> drive_;
};

// The rules of the next game: each window of the last one's end still up
// goes, and the copy begins afresh before GAMEDATA; with none up the copy
// stands but for the play's values, which start again either way.
TEST_F(ClientGameRulesTest, RulesAfterAGameOverHideItsWindowsAndResetTheCopy) {
  const struct {
    const char* what;
    bool report, gameOver;
  } cases[] = {
      {"nothing shown", false, false},
      {"the game-over window", false, true},
      {"the report", true, false},
      {"both", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SentLink link;
    StillPump pump;
    EndWindowsScreen screen;
    ClientGame client(link, pump, "Abe", scratch_, screen, false);
    Join(client);
    PlayToTheEnd(client);
    ASSERT_TRUE(client.Over());
    ASSERT_TRUE(screen.gameOverUp) << "the game's end showed its window";
    screen.gameOverUp = c.gameOver;
    screen.reportUp = c.report;
    auto& g = engine::TheGame();
    ASSERT_EQ(g.RunsBySide[1], 3);
    ASSERT_EQ(g.Inning, 7);
    g.PlayDescription = "Ruth flies out";
    client.Session().BytesArrived(Rules(), 4);
    ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
    EXPECT_EQ(screen.asked, 1);
    EXPECT_FALSE(screen.gameOverUp || screen.reportUp) << "nothing of the last game stays up";
    const bool reset = c.report || c.gameOver;
    EXPECT_EQ(g.RunsBySide[1], reset ? 0 : 3);
    EXPECT_EQ(g.RunsByInning[1][7], reset ? 0 : 3);
    EXPECT_EQ(g.PlayDescription, "") << "the play's values start again";
    EXPECT_TRUE(league::Game().GameInProgress);
    EXPECT_EQ(league::League().rules.HostBullpenWarmUp, 1) << "the rules are kept as before";
    EXPECT_TRUE(std::filesystem::exists(platform::HostPath(
        platform::JoinWindows(league::League().folders.LeagueFolder, kReceivedRules))));
  }
}

// The game-over window waits for its user while the link's messages still
// come: the next game's rules arriving meanwhile hide it, and that game is
// the one in progress once the window gives the end of the last one back.
TEST_F(ClientGameRulesTest, RulesWhileTheGameOverWindowWaitsLeaveTheNextGameInProgress) {
  SentLink link;
  StillPump pump;
  EndWindowsScreen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, false);
  screen.onGameOver = [&] { client.Session().BytesArrived(Rules(), 4); };
  Join(client);
  PlayToTheEnd(client);
  ASSERT_TRUE(client.Over());
  ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
  EXPECT_FALSE(screen.gameOverUp);
  EXPECT_EQ(engine::TheGame().RunsBySide[1], 0);
  EXPECT_TRUE(league::Game().GameInProgress);
}

// This client follows one game per link: once the link closes after the end,
// the next game's set-up begun while the window waited leaves no game in
// progress behind it.
TEST_F(ClientGameRulesTest, TheLinksCloseAfterTheEndLeavesNoGameInProgress) {
  for (const bool rulesMeanwhile : {false, true}) {
    SCOPED_TRACE(rulesMeanwhile ? "the next game's rules came meanwhile" : "no rules meanwhile");
    SentLink link;
    StillPump pump;
    EndWindowsScreen screen;
    ClientGame client(link, pump, "Abe", scratch_, screen, false);
    if (rulesMeanwhile) screen.onGameOver = [&] { client.Session().BytesArrived(Rules(), 4); };
    Join(client);
    PlayToTheEnd(client);
    ASSERT_TRUE(client.Over());
    EXPECT_EQ(client.Follow(), "");
    client.Session().Disconnect("The game is over.");
    EXPECT_FALSE(league::Game().GameInProgress);
    EXPECT_EQ(engine::TheGame().RunsBySide[1], 0);
  }
}

// The next game's clubs may come too while the window waits: they stay as
// the host sent them once the last game's end is done.
TEST_F(ClientGameRulesTest, TheNextGamesClubsSentWhileTheGameOverWindowWaitsAreKept) {
  SentLink link;
  StillPump pump;
  EndWindowsScreen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, false);
  auto& table = league::League().teams.TeamTable;
  table[4].Set(records::team::City, "Old Town");
  const std::string next = GameDataImage(4, 8);  // Boston at Chicago, the client at home
  screen.onGameOver = [&] {
    client.Session().BytesArrived(Rules() + RecordFrame(Keyword::GameData, {{next, 1000}}) +
                                      MakeFrame(Keyword::TeamGameData, std::string("Boston") + std::string(994, '\0') + "Chicago"),
                                  4);
  };
  Join(client);
  PlayToTheEnd(client);
  ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
  EXPECT_EQ(table[4].Get(records::team::City).substr(0, 6), "Boston");
  EXPECT_EQ(table[8].Get(records::team::City).substr(0, 7), "Chicago");
}

}  // namespace
}  // namespace halvar::netplay

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "game/game_over.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "netplay/game_box.h"
#include "records/box_play_log_record.h"
#include "records/box_summary_record.h"
#include "reports/report_state.h"
#include "season/box/box_save.h"
#include "season/posting/posting_state.h"
#include "season/box/box_state.h"
#include "season/box/report_text.h"

namespace halvar::netplay {
namespace {

// Keeps each of the host's sends as it went, for a client to take in turn.
struct RecordingClient : ScriptedClient {
  bool Send(std::string_view message) override {
    if (!closed) sent.emplace_back(message);
    return ScriptedClient::Send(message);
  }
  std::vector<std::string> sent;
};

// The league folder's files the client writes for a game: the host's rules
// and players, and at the game's end its (empty) box and its report.
const std::vector<std::string> kGameFiles{kReceivedRules, kReceivedPlayers, "Box-Game-Done.BOX", "QVT.txt"};

std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().string()] = bytes.str();
  }
  return files;
}

// The folder's files but those named.
std::map<std::string, std::string> FolderBytesBut(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  auto files = FolderBytes(folder);
  for (const std::string& name : names) files.erase((folder / name).string());
  return files;
}

// The host's game of clubs 1 at 2, its caller at home: what it sent, and its
// own report of the game at the end.
struct HostedGame {
  std::vector<std::string> sent;
  std::vector<std::string> box;
  std::string boxImage;  // the six records of its finished box
};
HostedGame HostAGame(std::uint64_t seed) {
  HostedGame hosted;
  testing::SeasonGame season;
  if (!season.Installed()) return hosted;
  formulas::SeedRandom(seed);
  RecordingClient client;
  HostGame host(client, client);
  if (!AnswerCall(client, host).empty() || !host.Play(1, 2, 2).empty()) return hosted;
  hosted.sent = client.sent;
  hosted.box = game::BuildGameOverReport(game::GameOverPage::BoxScore).lines;
  hosted.boxImage = season::BoxFileImage(season::Box());
  return hosted;
}

class ClientGameOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hosted_ = HostAGame(673);
    ASSERT_FALSE(hosted_.sent.empty());
    // The games that hold between them every note of the box the copy cannot
    // have (a catcher's interference and a second runner caught stealing are
    // the rare ones), hosted once; they move when the engine's draws do.
    static const std::vector<HostedGame> notes = [] {
      std::vector<HostedGame> games;
      for (const std::uint64_t seed : kNoteGameSeeds) games.push_back(HostAGame(seed));
      return games;
    }();
    noteGames_ = &notes;
    scratch_ = std::filesystem::temp_directory_path() / ("halvar-client-over-" + std::to_string(::getpid()));
    mine_.emplace("1927", "NL");
    ASSERT_TRUE(mine_->Installed());
  }
  void TearDown() override {
    mine_.reset();
    std::filesystem::remove_all(scratch_);
  }
  // The recorded game taken in, one send at a time, by a client of this league.
  // `before` runs ahead of the host's last send.
  // `sends` in place of the host's, when given.
  void Follow(ClientGame& client, const std::function<void()>& before = {},
              const std::vector<std::string>* sends = nullptr) {
    const std::vector<std::string>& sent = sends ? *sends : hosted_.sent;
    client.Session().Connecting(0);
    client.Session().Connected(0);
    Milliseconds at = 1;
    for (std::size_t k = 0; k < sent.size(); ++k) {
      if (client.Session().Ended()) break;
      if (k + 1 == sent.size() && before) before();
      client.Session().BytesArrived(sent[k], at++);
    }
  }
  static constexpr std::uint64_t kNoteGameSeeds[] = {3093, 673, 944, 16, 1};
  HostedGame hosted_;
  const std::vector<HostedGame>* noteGames_ = nullptr;
  std::optional<testing::SeasonGame> mine_;
  std::filesystem::path scratch_;
};

TEST_F(ClientGameOverTest, TheReportOfAWholeGameIsTheHostsInTheLeagueFolder) {
  league::League().setup.GameSetup.Set(records::game_setup::AutoShowBoxAfterGame, 1);
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto before = FolderBytesBut(folder, kGameFiles);
  SentLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, true);
  Follow(client);
  ASSERT_TRUE(client.Over()) << client.Session().EndReason();
  EXPECT_EQ(client.ReportProblem(), "");
  ASSERT_FALSE(client.Report().empty());
  // The whole report is the host's, line by line (the file pads every line alike).
  const auto& mine = client.Report();
  const auto& theirs = hosted_.box;
  ASSERT_EQ(mine.size(), theirs.size());
  for (std::size_t k = 0; k < mine.size(); ++k) EXPECT_EQ(platform::RTrim(mine[k]), platform::RTrim(theirs[k])) << "line " << k;
  EXPECT_TRUE(FolderBytesBut(folder, kGameFiles) == before) << "no other file of the client's league changes";
  // The report file is the league folder's, every line followed by 120
  // blanks; the game's box there is an empty file.
  ASSERT_EQ(client.ReportFile(), folder / season::kReportFileName);
  std::ifstream in(client.ReportFile(), std::ios::binary);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    EXPECT_GE(line.size(), 121u);
    EXPECT_EQ(line.substr(line.size() - 121), std::string(120, ' ') + "\r") << lines;
  }
  EXPECT_EQ(lines, static_cast<int>(mine.size()));
  ASSERT_TRUE(std::filesystem::exists(folder / "Box-Game-Done.BOX"));
  EXPECT_EQ(std::filesystem::file_size(folder / "Box-Game-Done.BOX"), 0u);
  EXPECT_EQ(std::filesystem::file_size(folder / kReceivedRules), 10000u);
}

// With the preference off no report is made: the screen's game-over window
// is asked for instead, and the league's files are again left as they were.
TEST_F(ClientGameOverTest, WithoutTheBoxPreferenceTheGameOverWindowIsShown) {
  league::League().setup.GameSetup.Set(records::game_setup::AutoShowBoxAfterGame, 0);
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  std::filesystem::remove(folder / season::kReportFileName);
  const auto before = FolderBytesBut(folder, {kReceivedRules, kReceivedPlayers});
  struct OverScreen : Screen {
    void ShowGameOver() override { ++overs; }
    int overs = 0;
  } screen;
  SentLink link;
  StillPump pump;
  ClientGame client(link, pump, "Abe", scratch_, screen, false);
  Follow(client);
  ASSERT_TRUE(client.Over()) << client.Session().EndReason();
  EXPECT_EQ(screen.overs, 1);
  EXPECT_TRUE(client.Report().empty());
  EXPECT_FALSE(std::filesystem::exists(client.ReportFile()));
  EXPECT_TRUE(FolderBytesBut(folder, {kReceivedRules, kReceivedPlayers}) == before) << "the host's rules and players alone";
}

// The narrator's post-game words: the final score spoken once, when the
// preferences ask for it, after the events waiting then have run; nothing
// spoken without the narrator. Either way the opening page's news is free
// to repaint again once the game's screen goes.
TEST_F(ClientGameOverTest, TheFinalScoreIsSpokenWhenTheNarratorIsOn) {
  namespace gs = records::game_setup;
  struct CountingPump : StillPump {
    void RunEvents(netplay::Milliseconds) override { ++runs; }
    int runs = 0;
  };
  struct Speaking : Screen {
    explicit Speaking(const CountingPump& pump) : pump_(pump) {}
    void PutAway() override { heldAtPutAway = reports::Viewer().NewsRefreshHeld; }
    void Speak(const std::string& text) override {
      spoken.push_back(text);
      runsBefore = pump_.runs;
    }
    const CountingPump& pump_;
    std::vector<std::string> spoken;
    int runsBefore = -1, heldAtPutAway = -1;
  };
  for (const bool narrator : {true, false}) {
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::AutoShowBoxAfterGame, 1);
    setup.Set(gs::UseNarrator, static_cast<std::int16_t>(narrator ? 1 : 0));
    setup.Set(gs::NarratorPostgame, std::int16_t{1});
    season::Posting().FinalScoreAnnounced = 0;
    SentLink link;
    CountingPump pump;
    Speaking screen(pump);
    ClientGame client(link, pump, "Abe", scratch_, screen, true);
    // A window of the program held the news page meanwhile.
    Follow(client, [] { reports::Viewer().NewsRefreshHeld = 1; });
    ASSERT_TRUE(client.Over()) << client.Session().EndReason();
    EXPECT_EQ(screen.heldAtPutAway, 0) << narrator;
    EXPECT_EQ(screen.spoken.size(), narrator ? 1u : 0u) << narrator;
    if (narrator) {
      EXPECT_NE(screen.spoken.front().find("the final score from"), std::string::npos) << screen.spoken.front();
      EXPECT_GT(screen.runsBefore, 0) << "the waiting events run before the words";
    }
    EXPECT_EQ(season::Posting().FinalScoreAnnounced, 1);
  }
}

// The host's box is checked before anything of it is kept: a whole box of
// this game, whose numbers that index the game's tables are in range.
TEST_F(ClientGameOverTest, TheHostsBoxIsCheckedBeforeItIsKept) {
  namespace bs = records::box_summary;
  namespace bf = records::box_file;
  const std::string& whole = hosted_.boxImage;
  ASSERT_EQ(whole.size(), kGameBoxImage);
  const int visitor = static_cast<unsigned char>(whole[bs::VisitorTeamNumber.offset]);
  const int home = static_cast<unsigned char>(whole[bs::HomeTeamNumber.offset]);
  const std::size_t firstLogEntry = 4 * bf::kRecordLength + records::box_play_log::Entries.offset;
  const struct {
    const char* what;
    std::function<void(std::string&)> change;
    int visitor;
    bool taken;
  } cases[] = {
      {"the host's box", [](std::string&) {}, visitor, true},
      {"cut short", [](std::string& image) { image.pop_back(); }, visitor, false},
      {"another game's clubs", [](std::string&) {}, visitor + 1, false},
      {"records 2 to 6 not marked whole", [](std::string& image) { image[bs::Complete.offset] = 0; }, visitor, false},
      {"a batting-order key of slot 12",
       [](std::string& image) { image[bs::BattingOrderKeys(1, 1).offset] = static_cast<char>(12 * 20 + 1); }, visitor, false},
      {"a pitcher used past 100", [](std::string& image) { image[bs::PitchersUsed(1, 2).offset] = 101; }, visitor, false},
      {"a play-log batter past 100",
       [&](std::string& image) { image[firstLogEntry + records::box_play_log_entry::Batter.offset] = 101; }, visitor, false},
  };
  for (const auto& c : cases) {
    std::string image = whole;
    c.change(image);
    const auto read = ReadGameBox({Keyword::GameBox, KeywordField(Keyword::GameBox) + image}, c.visitor, home);
    EXPECT_EQ(read.value.has_value(), c.taken) << c.what << ": " << read.problem;
    if (!c.taken) {
      EXPECT_NE(read.problem.find("GAMEBOX"), std::string::npos) << c.what;
    }
  }
}

// A report that cannot be written is said, is not shown as made, and leaves
// the rest of the league as it was.
TEST_F(ClientGameOverTest, AReportThatCannotBeWrittenIsSaid) {
  league::League().setup.GameSetup.Set(records::game_setup::AutoShowBoxAfterGame, 1);
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto report = folder / season::kReportFileName;
  std::filesystem::remove(report);
  const auto before = FolderBytesBut(folder, kGameFiles);
  SentLink link;
  StillPump pump;
  Screen screen;
  ClientGame client(link, pump, "Abe", scratch_, screen, true);
  // A folder where the report file would go.
  Follow(client, [&] {
    ASSERT_FALSE(client.Over());
    std::filesystem::create_directory(report);
  });
  ASSERT_TRUE(client.Over());
  EXPECT_NE(client.ReportProblem().find("could not be written"), std::string::npos) << client.ReportProblem();
  EXPECT_TRUE(client.Report().empty());
  std::filesystem::remove(report);
  EXPECT_TRUE(FolderBytesBut(folder, kGameFiles) == before);
}

// The host's box is what the client's report is made from, because the
// client's copy holds only what the messages carry. The same game followed
// without the box gives a report from the copy alone: its line score,
// pitchers, clubs' men left on base, scorecard and plays are the box's, but
// each batter's men left on base, the steals, the runners caught stealing,
// the home runs' notes with their pitchers, the pinch hitters' notes, the
// outs when the winning run scored, the catcher's interference and the
// game's most valuable player were kept by the host's game alone (each note
// in one of a few seeded games at least).
TEST_F(ClientGameOverTest, TheHostsBoxHoldsWhatTheClientsCopyDoesNot) {
  league::League().setup.GameSetup.Set(records::game_setup::AutoShowBoxAfterGame, 1);
  const auto reportOf = [this](bool withBox, const HostedGame& hosted) {
    std::vector<std::string> sends;
    for (const std::string& message : hosted.sent)
      if (withBox || !message.starts_with(KeywordField(Keyword::GameBox))) sends.push_back(message);
    SentLink link;
    StillPump pump;
    Screen screen;
    ClientGame client(link, pump, "Abe", scratch_, screen, true);
    Follow(client, {}, &sends);
    EXPECT_TRUE(client.Over()) << client.Session().EndReason();
    std::vector<std::string> lines;
    for (const std::string& line : client.Report()) lines.push_back(platform::RTrim(line));
    return lines;
  };
  std::vector<std::string> host;
  for (const std::string& line : hosted_.box) host.push_back(platform::RTrim(line));
  const std::vector<std::string> shown = reportOf(true, hosted_);
  const std::vector<std::string> copy = reportOf(false, hosted_);
  ASSERT_FALSE(copy.empty());
  EXPECT_TRUE(shown == host) << "the report shown is the host's box, line by line";

  // The notes of the box score the host's game alone kept, and what the
  // copy's report has in their place (none: no line).
  const std::regex pinchHitter(R"(^[A-Z]+: .+ hit for .+ in the \d+(st|nd|rd|th)$)");
  // A pinch hitter's note's further pinch hitters, each on a line of his own under it.
  const std::regex morePinchHitters(R"(^     .+ hit for .+ in the \d+(st|nd|rd|th)$)");
  // A steal note's further runners, each on a line of his own under it.
  const std::regex moreSteals(R"(^    [A-Z]+ .+\(\d+\) (off|by) .+, \d+(st|nd|rd|th)$)");
  // A caught-stealing note's further runners, under it without a club.
  const std::regex moreCaught(R"(^        .+\(\d+\) by .+, \d+(st|nd|rd|th)$)");
  // A home run's note names its pitcher, inning and distance, which the
  // host's game alone keeps; its further home runs stand under it.
  const std::regex moreHomeRuns(R"(^    [A-Z]+ .+\(\d+\) off .+ in the \d+(st|nd|rd|th).* feet$)");
  const struct {
    const char* what;
    std::function<bool(const std::string&)> is;
    const char* left;
  } boxOnly[] = {
      {"a stolen base", [](const std::string& line) { return line.starts_with(" SB-"); }, nullptr},
      {"a further runner's steal", [&](const std::string& line) { return std::regex_match(line, moreSteals); }, nullptr},
      {"a runner caught stealing", [](const std::string& line) { return line.starts_with(" CS-"); }, nullptr},
      {"a further runner caught stealing", [&](const std::string& line) { return std::regex_match(line, moreCaught); }, nullptr},
      {"a home run's note with its pitcher", [](const std::string& line) { return line.starts_with(" HR-"); }, nullptr},
      {"a further home run's note", [&](const std::string& line) { return std::regex_match(line, moreHomeRuns); }, nullptr},
      {"a pinch hitter's note", [&](const std::string& line) { return std::regex_match(line, pinchHitter); }, nullptr},
      {"a further pinch hitter's note", [&](const std::string& line) { return std::regex_match(line, morePinchHitters); }, nullptr},
      {"the outs when the winning run scored", [](const std::string& line) { return line.ends_with(" out when winning run scored"); }, nullptr},
      {"a catcher's interference", [](const std::string& line) { return line.starts_with("Catcher Int-"); }, nullptr},
      {"the game's most valuable player",
       [](const std::string& line) { return line.starts_with("Game MVP:") && line.size() > 9; }, "Game MVP:"},
  };
  // Each note is in one of the games at least, and in no copy's report.
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> reports;  // the box's, the copy's
  for (const HostedGame& game : *noteGames_) reports.emplace_back(reportOf(true, game), reportOf(false, game));
  for (const auto& note : boxOnly) {
    bool held = false;
    for (const auto& [box, ownCopy] : reports) {
      const auto inBox = std::ranges::find_if(box, note.is);
      if (inBox == box.end()) continue;
      held = true;
      EXPECT_TRUE(std::ranges::none_of(ownCopy, note.is)) << note.what << ": " << *inBox;
    }
    EXPECT_TRUE(held) << "a game played has " << note.what;
  }

  // Each batter's men left on base: the batting lines' LOB column, under its
  // heading for either club. Everything else in those lines is the box's.
  const auto heading = std::ranges::find_if(shown, [](const std::string& line) {
    return line.find(" AB ") != std::string::npos && line.find(" LOB ") != std::string::npos;
  });
  ASSERT_NE(heading, shown.end());
  const std::size_t first = static_cast<std::size_t>(heading - shown.begin()) + 1;
  std::vector<std::size_t> columns;
  for (std::size_t at = heading->find("LOB"); at != std::string::npos; at = heading->find("LOB", at + 1)) columns.push_back(at);
  ASSERT_EQ(columns.size(), 2u) << *heading;
  const auto leftOnBase = [&](const std::string& line) {
    std::string figures;
    for (const std::size_t at : columns) figures += (at < line.size() ? line.substr(at, 3) : std::string()) + "|";
    return figures;
  };
  const auto withoutLeftOnBase = [&](std::string line) {
    for (const std::size_t at : columns)
      if (at < line.size()) line.replace(at, std::min<std::size_t>(3, line.size() - at), 3, ' ');
    return line;
  };
  std::size_t batting = first;
  int batterLinesDiffering = 0;
  for (; batting < shown.size() && !shown[batting].empty(); ++batting) {
    ASSERT_LT(batting, copy.size());
    EXPECT_EQ(withoutLeftOnBase(copy[batting]), withoutLeftOnBase(shown[batting])) << "line " << batting;
    if (leftOnBase(copy[batting]) != leftOnBase(shown[batting])) ++batterLinesDiffering;
  }
  EXPECT_GT(batterLinesDiffering, 0) << "the batters' men left on base are the box's";
  // The block's last line is the visitors' totals: their men left on base too.
  EXPECT_NE(leftOnBase(copy[batting - 1]), leftOnBase(shown[batting - 1])) << shown[batting - 1];

  // The rest of the copy's report is the box's, line by line, once the notes
  // above are left out; the game-winning hit comes with the situation.
  std::vector<std::string> rest;
  for (std::size_t k = batting; k < shown.size(); ++k) {
    const auto note = std::ranges::find_if(boxOnly, [&](const auto& n) { return n.is(shown[k]); });
    if (note == std::end(boxOnly)) rest.push_back(shown[k]);
    else if (note->left) rest.push_back(note->left);
  }
  // Two notes the copy holds only as far as the messages carry them: the
  // situation carries each hit batsman's note in 15 characters, and a
  // fielder's poor plays come only in the records of the batter and the
  // pitcher, so the copy's poor plays are some of the box's, as many or fewer.
  const auto itemsOf = [](const std::string& line) {
    std::vector<std::string> items;
    for (std::size_t from = 0; from <= line.size();) {
      const std::size_t comma = std::min(line.find(", ", from), line.size());
      items.push_back(line.substr(from, comma - from));
      from = comma + 2;
    }
    return items;
  };
  const auto asCarried = [&](const std::string& mine, const std::string& box) {
    constexpr std::size_t kNote = 15;
    if (mine == box) return true;
    // A hit batsman's note: "HBP-" and the first, four blanks and each further one.
    for (const std::string_view lead : {"HBP-", "    "})
      if (box.starts_with(lead) && mine.starts_with(lead)) return mine == platform::RTrim(box.substr(0, lead.size() + kNote));
    if (!box.starts_with("Poor-") || !mine.starts_with("Poor-")) return false;
    // A poor play's item: the fielder, his plays of the game when more than
    // one, and his season's in brackets. The copy may have seen fewer of them.
    struct Poor {
      std::string name;
      int game = 1, season = 0;
    };
    const auto poorOf = [](const std::string& item) {
      Poor poor;
      const std::size_t open = item.rfind('(');
      if (open == std::string::npos) return Poor{item};
      poor.season = std::atoi(item.c_str() + open + 1);
      poor.name = item.substr(0, open);
      if (const std::size_t blank = poor.name.rfind(' ');
          blank != std::string::npos && blank + 1 < poor.name.size() &&
          std::all_of(poor.name.begin() + static_cast<std::ptrdiff_t>(blank) + 1, poor.name.end(), ::isdigit)) {
        poor.game = std::atoi(poor.name.c_str() + blank + 1);
        poor.name.resize(blank);
      }
      return poor;
    };
    const auto boxItems = itemsOf(box.substr(5));
    return std::ranges::all_of(itemsOf(mine.substr(5)), [&](const std::string& item) {
      const Poor seen = poorOf(item);
      return std::ranges::any_of(boxItems, [&](const std::string& held) {
        const Poor kept = poorOf(held);
        return kept.name == seen.name && seen.game <= kept.game && seen.season <= kept.season;
      });
    });
  };
  ASSERT_EQ(copy.size() - batting, rest.size());
  for (std::size_t k = 0; k < rest.size(); ++k)
    EXPECT_TRUE(asCarried(copy[batting + k], rest[k])) << "line " << batting + k << ": " << copy[batting + k] << " | " << rest[k];
  for (std::size_t k = 0; k < first; ++k) EXPECT_EQ(copy[k], shown[k]) << "line " << k;
}

}  // namespace
}  // namespace halvar::netplay
