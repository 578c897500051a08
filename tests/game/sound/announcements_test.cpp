// The narrator's batter, pitcher and final-score texts.
#include "game/sound/announcements.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/commentary_state.h"
#include "engine/core/game_state.h"
#include "engine/commentary/commentary_common.h"
#include "game/sound/between_plays.h"
#include "game/sound/narrator.h"
#include "platform/binding.h"
#include "season/posting/posting_state.h"
#include "season/setup/game_start_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
namespace pr = records::player;
engine::GameState& G() { return engine::TheGame(); }

// Replaces the random source with a fixed list and ignores the range it is asked for. The list
// must hold at least as many draws as the text takes, since nothing checks for an empty queue.
std::function<int(int)> Draws(std::deque<int> queue) {
  return [queue](int) mutable {
    const int d = queue.front();
    queue.pop_front();
    return d;
  };
}

using FinalScoreTest = halvar::testing::FreshStateTest;

FinalScoreInput TwoHourGame() {
  FinalScoreInput in;
  in.parkName = "Park";
  // The first element is a filler, so sides 1 and 2 index the cities and runs directly.
  in.city = {"", "Boston", "Chicago"};
  in.runs = {0, 3, 2};
  in.winningSide = 1;
  in.losingSide = 2;
  in.winner = "Al Ace";
  in.loser = "Bo Loser";
  in.winnerWins = 5;
  // A zero on purpose: the narrator reads it as "o", as the full text in the next test shows.
  in.loserWins = 0;
  in.loserLosses = 4;
  in.hours = 2;
  return in;
}

TEST_F(FinalScoreTest, TheFinalScoreReadsTheWinnerFirstAndTheTimeOfTheGame) {
  // The draws choose among wordings and are used up in the order the sentence is built, so a new
  // random choice in the text would shift the ones after it.
  const std::string text = FinalScoreText(TwoHourGame(), Draws({1, 1, 5, 2}));
  EXPECT_EQ(text,
            "the final score from Park , Boston 3 , Chicago 2 , Al Ace picks up the win ,  he is now 5 and  o "
            " on the season  , Bo Loser gets the loss ,  he is now  o   and 4 ,  time of the game ,  2 hours , ");
}

TEST_F(FinalScoreTest, TheFinalScoreLeavesRecordsAndStreaksToTheirGames) {
  struct Case {
    const char* what;
    void (*change)(FinalScoreInput&);
    // The lengths differ with what is told. The streak of 5 lists one draw more than the ordinary
    // game, in front; the exhibition and the playoff game list only two.
    std::deque<int> draws;
    // An empty string in either of these two columns means that this check is left out.
    const char* has;
    const char* hasNot;
  };
  const Case cases[] = {
      {"a tie reads the home side first", [](FinalScoreInput& in) { in.runs = {0, 2, 2}; }, {4, 1, 9, 1}, "Chicago 2 , Boston 2", ""},
      {"a streak of 4 is not told", [](FinalScoreInput& in) { in.streak = {0, 4, 0}; }, {4, 1, 9, 1}, "", "straight"},
      {"a streak of 5 is", [](FinalScoreInput& in) { in.streak = {0, 5, 0}; }, {2, 4, 1, 9, 1}, "Boston has won 5 straight", ""},
      {"no streak in an exhibition", [](FinalScoreInput& in) { in.streak = {0, 6, -7}, in.exhibition = true; }, {4, 9}, "", "streak"},
      {"no records in the playoffs", [](FinalScoreInput& in) { in.playoff = true; in.saver = "Cy Closer"; }, {4, 9},
       "Cy Closer gets the save , ", "he is now"},
      {"extra innings", [](FinalScoreInput& in) { in.inning = 11; }, {4, 1, 9, 1}, " in 11 innings , ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FinalScoreInput in = TwoHourGame();
    // Each case alters a fresh copy of the same game. The tie changes just the runs and leaves
    // side 1 as the winner, so the home side's place at the front must come from the equal score.
    c.change(in);
    const std::string text = FinalScoreText(in, Draws(c.draws));
    if (*c.has) {
      EXPECT_NE(text.find(c.has), std::string::npos) << text;
    }
    if (*c.hasNot) {
      EXPECT_EQ(text.find(c.hasNot), std::string::npos) << text;
    }
  }
}

TEST_F(FinalScoreTest, HomeRunsAreToldOnceInFullThenShort) {
  FinalScoreInput in = TwoHourGame();
  // Each entry is the hitter, his side and his home run count for the season. The first is told
  // with "hit home run number", the next in the shorter form that names only the running total.
  in.homers = {{"Ed Slugger", 1, 12}, {"Ty Power", 2, 30}};
  const std::string text = FinalScoreText(in, Draws({4, 1, 9, 1}));
  EXPECT_NE(text.find("Ed Slugger hit home run number 12 on the season  , Ty Power hit 2  , he now has 30 on the season  , "),
            std::string::npos)
      << text;
}

class BatterAnnouncementTest : public halvar::testing::FreshStateTest {
 protected:
  BatterAnnouncementTest() {
    platform::ResetAllState();
    auto& g = G();
    g.BattingSide = 2;
    g.FieldingSide = 1;
    // The batter is found through a chain: side 2 is at bat, its slot is 3, slot 3 holds player 7,
    // and the slot's position 6 is read out as "Shortstop". Every link has to be set, or the text
    // would lack the man or his position.
    g.BattingSlot[2] = 3;
    g.BattingOrder[2][3] = 7;
    g.SlotPositions[2][3] = 6;
    g.Inning = 4;
    auto& p = league::TeamLoader().GamePlayers[2][7];
    p.Set(pr::FirstName, "Jo");
    p.Set(pr::LastName, "Short");
    p.Set(pr::UniformNumber, std::uint8_t{12});
    league::League().names.PositionFullNames[6] = "Shortstop";
    league::League().setup.GameSetup.Set(gs::BatterAnnouncements, std::int16_t{1});
  }
};

TEST_F(BatterAnnouncementTest, TheBatterIsAnnouncedOnceAtANoCountAndNeverWritesTheGame) {
  auto& g = G();
  // A ball on the batter means the plate appearance is under way, so nothing is said. This refusal
  // does not use up the announcement, which comes once the count is back at 0.
  g.Balls = 1;
  EXPECT_EQ(AnnouncePinchHitter(), "");
  g.Balls = 0;
  EXPECT_EQ(AnnouncePinchHitter(), "Shortstop , number 12  , Jo , Short");
  EXPECT_EQ(g.CurrentBatter, 0);  // read from a copy
  g.CurrentBatter = 7;
  EXPECT_EQ(AnnouncePinchHitter(), "");  // this column's turn is taken up
  // Moving to another scorecard column does not bring the announcement back while player 7 is
  // already the current batter.
  g.ScorecardColumn[2] = 20;
  EXPECT_EQ(AnnouncePinchHitter(), "");
}

TEST_F(BatterAnnouncementTest, APinchHitterIsAnnouncedOncePerPlateAppearance) {
  auto& g = G();
  // Position 11 marks the slot's man as a pinch hitter and replaces the position name with "pinch
  // hitting for".
  g.SlotPositions[2][3] = 11;
  // A uniform number of 0 is not read out and leaves an empty item between the commas.
  league::TeamLoader().GamePlayers[2][7].Set(pr::UniformNumber, std::uint8_t{0});
  EXPECT_EQ(AnnouncePinchHitter(), "pinch hitting for  ,  , Jo , Short");
  EXPECT_EQ(AnnouncePinchHitter(), "");
  PlateAppearanceEnded();
  g.ScorecardColumn[2] = 1;
  EXPECT_NE(AnnouncePinchHitter(), "");
}

TEST_F(BatterAnnouncementTest, APitcherIsAnnouncedOnceAndNotAfterFacingABatter) {
  auto& g = G();
  // Turns the side round so that the same player 7, put at position 1, is now the pitcher.
  g.FieldingSide = 2;
  g.FieldersByPosition[2][1] = 7;
  EXPECT_EQ(AnnounceNewPitcher(), "pitching for  , number 12  , Jo , Short");
  EXPECT_EQ(AnnounceNewPitcher(), "");
  g.FieldersByPosition[2][1] = 8;
  auto& q = league::TeamLoader().GamePlayers[2][8];
  q.Set(pr::FirstName, "Cy");
  // One at bat against a left-handed hitter is enough to count as having faced a batter, so this
  // second pitcher gets no introduction although he was never announced.
  q.PitchingAllowedVsLeft(3).Set(records::batting_line::AtBats, std::int16_t{1});
  EXPECT_EQ(AnnounceNewPitcher(), "");
  EXPECT_EQ(g.CurrentPitcher, 0);
}

// The headless narrator's queue: what the announcements hand to the voice.
struct QueueEngine : SpeechEngine {
  std::vector<std::string> said;
  bool Ready() override { return true; }
  void Say(const std::string& text, bool) override { said.push_back(text); }
};

// Adds a recording voice and the narrator setting to the staged batter, so a test can check both
// the returned text and what was really spoken.
class SpokenTest : public BatterAnnouncementTest {
 protected:
  SpokenTest() {
    bound_.emplace(SpeechEngineBinding(), voice);
    Set(gs::UseNarrator, 1);
  }
  // The two overloads follow the width of the field, so a test can write any setting with a plain
  // int.
  static void Set(records::At<std::int16_t> f, int v) { league::League().setup.GameSetup.Set(f, static_cast<std::int16_t>(v)); }
  static void Set(records::At<std::uint8_t> f, int v) { league::League().setup.GameSetup.Set(f, static_cast<std::uint8_t>(v)); }
  bool Said(const std::string& part) const {
    for (const std::string& s : voice.said)
      if (s.find(part) != std::string::npos) return true;
    return false;
  }
  QueueEngine voice;
  // Declared after the voice and therefore destroyed before it, so the binding never outlives the
  // engine it refers to.
  std::optional<platform::ScopedBinding<SpeechEngine>> bound_;
};

TEST_F(SpokenTest, TheFinalScoreIsSpokenOnceWhenThePostGameIsTold) {
  Set(gs::NarratorPostgame, 0);
  EXPECT_EQ(SpeakFinalScore(), "");
  EXPECT_TRUE(voice.said.empty());
  // Puts the mark back so that the call with the setting on starts as if nothing had been
  // announced.
  season::Posting().FinalScoreAnnounced = 0;
  Set(gs::NarratorPostgame, 1);
  const std::string text = SpeakFinalScore();
  // Searching backwards from position 0 can only match at the start, so this checks how the text
  // begins.
  EXPECT_EQ(text.rfind("the final score from ", 0), 0u) << text;
  ASSERT_EQ(voice.said.size(), 1u);
  EXPECT_EQ(SpeakFinalScore(), "") << "a reopened game-over window says nothing again";
  EXPECT_EQ(voice.said.size(), 1u);
}

TEST_F(SpokenTest, ANewPinchRunnerIsToldOnceAsHeStandsOnBase) {
  auto& g = G();
  Set(gs::PinchRunnerAnnouncements, 1);
  // Position 12 marks the slot's man as a pinch runner.
  g.SlotPositions[2][3] = 12;
  // The occupied bases are a string of base digits. It has to agree with the runner table set
  // next, since the runner is looked for on the bases.
  g.BasesOccupied = "2";
  g.RunnerOnBase[2] = 7;
  EXPECT_EQ(AnnouncePinchRunners(), "Short is the new runner at 2nd");
  EXPECT_TRUE(Said("new runner"));
  EXPECT_EQ(Pending().PendingLineSpoken, 1);
  // Clears the pending mark so that the silence that follows comes from the runner having been
  // told already.
  Pending().PendingLineSpoken = 0;
  EXPECT_EQ(AnnouncePinchRunners(), "") << "once a game";
  // One first seen off the bases is marked without a word.
  g.BattingOrder[2][4] = 8;
  g.SlotPositions[2][4] = 12;
  // Player 8 is seen here for the first time while off the bases. That uses up his announcement,
  // so reaching first afterwards is not told.
  EXPECT_EQ(AnnouncePinchRunners(), "");
  g.RunnerOnBase[1] = 8;
  g.BasesOccupied = "12";
  EXPECT_EQ(AnnouncePinchRunners(), "");
  EXPECT_EQ(voice.said.size(), 1u);
}

TEST_F(SpokenTest, TheInningRecapAndThePregameIntroductionAreSpokenOnce) {
  auto& g = G();
  Set(gs::NarratorInningRecap, 1);
  engine::commentary::State().InningRecapSpeech = "that's the inning, no runs, ";
  // The play count stays at 12 for both calls, so the second recap belongs to the same play and is
  // dropped.
  g.PlayLogCount = 12;
  SpeakInningRecap();
  SpeakInningRecap();
  EXPECT_EQ(voice.said.size(), 1u) << "once for the play that ended the half";
  EXPECT_TRUE(Said("inning"));
  season::GameStart().PregameIntroText = "welcome to the ballpark";
  EXPECT_EQ(SpeakPregameIntroduction(), "") << "not without the Pre-Game narration";
  // Forgets what has been announced, so the same introduction can be tried again with the setting
  // on.
  ClearAnnouncements();
  Set(gs::NarratorPregame, 1);
  EXPECT_EQ(SpeakPregameIntroduction(), "welcome to the ballpark");
  EXPECT_EQ(SpeakPregameIntroduction(), "");
  EXPECT_TRUE(Said("welcome"));
  // The announcer's own opening comments read it when the full play-by-play is told.
  ClearAnnouncements();
  Set(gs::GameStartComments, 1);
  Set(gs::NarratorFullPlayByPlay, 1);
  EXPECT_EQ(SpeakPregameIntroduction(), "");
}

// A spoken synopsis or recap holds the play-call box a moment; silence does not.
TEST_F(SpokenTest, ASpokenSynopsisOrRecapHoldsTheNextCall) {
  auto& g = G();
  g.BattingSide = 1;
  g.PlayLogCount = 3;
  const struct {
    const char* synopsis;
    const char* recap;
    // The bare "Out." counts as nothing to tell, so it does not hold the next call, while a fuller
    // synopsis does.
    bool held;
  } cases[] = {{"Out.", "", false}, {"Ruth homers to right.", "", true}, {"", "that's the inning, no runs, ", true}};
  Set(gs::NarratorPlaySynopsis, 1);
  Set(gs::NarratorInningRecap, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.synopsis) + "|" + c.recap);
    // Without this a pause left by one case would still be due in the next.
    ClearAnnouncements();
    g.PlayDescription = c.synopsis;
    engine::commentary::State().InningRecapSpeech = c.recap;
    BetweenPlays(SilentSounds());
    EXPECT_EQ(Announced().NarrationPauseDue, c.held ? 1 : 0);
  }
}

TEST_F(SpokenTest, TheComputersPinchHitterIsAnnouncedWithOnlyThePinchHitterChoice) {
  auto& g = G();
  Set(gs::BatterAnnouncements, 0);
  g.SlotPositions[2][3] = 11;
  g.PinchHitterBatting = 1;
  EXPECT_EQ(AnnounceComputerPinchHitter(2, 7), "");
  Set(gs::PinchHitterAnnouncements, 1);
  // The mark for side 2, player 7 is already set, and the announcement is still made: this path is
  // not stopped by it.
  Announced().Batter(0, 2, 7) = 1;
  EXPECT_EQ(AnnounceComputerPinchHitter(2, 7), "pinch hitting for  ,  , number 12  , Jo , Short");
  EXPECT_TRUE(Said("Short"));
}

}  // namespace
}  // namespace halvar::game::sound
