// The narrator's settings, the pending line and the bounded waits.
#include "game/sound/narrator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "platform/binding.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;

// An engine that keeps speaking until told to stop, or for `speaksFor` waits.
struct FakeEngine : SpeechEngine {
  bool ready = true;
  // Speaking() takes one off this at each call, so 2 answers true, true, then false. Once Stop()
  // has been called the count is no longer touched.
  int speaksFor = 0;
  // Starting values that no setting in these tests produces, so a setter that was never called can
  // be told from one that was.
  int voice = -1, volume = -1, rate = 99;
  std::vector<std::string> said;
  // Runs parallel to said: purged[i] is the flag that came with said[i].
  std::vector<bool> purged;
  bool stopped = false;
  bool Ready() override { return ready; }
  std::vector<std::string> Voices() override { return {"one", "two"}; }
  void SelectVoice(int index) override { voice = index; }
  void SetVolume(int v) override { volume = v; }
  void SetRate(int r) override { rate = r; }
  void Say(const std::string& text, bool purge) override {
    said.push_back(text);
    purged.push_back(purge);
  }
  bool Speaking() override { return !stopped && speaksFor-- > 0; }
  void Stop() override { stopped = true; }
  // Time is only added up here, never slept, so a wait of many seconds costs the test nothing and
  // its length can be checked exactly.
  void LetEventsRun(int ms) override { waited += ms; }
  int waited = 0;
};

class NarratorTest : public halvar::testing::FreshStateTest {
 protected:
  NarratorTest() {
    engineBound_.emplace(SpeechEngineBinding(), engine);
    // A volume of 60 and a speed of 10, which gives rate 0, are what the tests below expect to
    // find in the engine.
    league::League().setup.GameSetup.Set(gs::NarratorVolume, std::uint8_t{60});
    league::League().setup.GameSetup.Set(gs::NarratorSpeed, std::int16_t{10});
  }
  FakeEngine engine;
  // Optional so that a test can end the binding early with reset(). Declared after engine, it is
  // destroyed first, and the binding never outlives the engine it refers to.
  std::optional<platform::ScopedBinding<SpeechEngine>> engineBound_;
  int& waited = engine.waited;
};

TEST_F(NarratorTest, SpeedsGiveTheThreeRates) {
  const struct {
    // The pairs 4 and 5, 15 and 16 sit on either side of the two borders: up to 4 gives 1, 5 to 15
    // gives 0, from 16 on gives -1.
    int speed, rate;
  } cases[] = {{0, 1}, {4, 1}, {5, 0}, {10, 0}, {15, 0}, {16, -1}, {20, -1}};
  for (const auto& c : cases) EXPECT_EQ(NarratorRate(c.speed), c.rate) << c.speed;
}

TEST_F(NarratorTest, ATextIsTranslatedSpokenAndLeftTranslated) {
  std::string text = "K";
  SpeakText(text, SpeakFlags::Queue);
  EXPECT_EQ(text, " strikeout");
  ASSERT_EQ(engine.said.size(), 1u);
  EXPECT_EQ(engine.said[0], " strikeout");
  EXPECT_EQ(engine.volume, 60);
  EXPECT_EQ(engine.rate, 0);
  EXPECT_FALSE(engine.purged[0]);

  std::string empty;
  // Put back to -1 because the first text has already selected a voice; otherwise the check below
  // could not show that an empty text returns before that step.
  engine.voice = -1;
  SpeakText(empty, SpeakFlags::Wait);
  EXPECT_EQ(engine.said.size(), 1u);
  EXPECT_EQ(engine.voice, -1);  // the voice is not touched
}

TEST_F(NarratorTest, AVoiceIndexPastTheListIsTheFirstVoice) {
  // The fake lists two voices, so 7 is out of range and falls back to 0, while 1 is the last index
  // that is taken as it is.
  league::League().setup.GameSetup.Set(gs::NarratorVoice, std::int16_t{7});
  std::string text = "Hello";
  SpeakText(text, SpeakFlags::Queue);
  EXPECT_EQ(engine.voice, 0);
  league::League().setup.GameSetup.Set(gs::NarratorVoice, std::int16_t{1});
  SpeakText(text, SpeakFlags::Queue);
  EXPECT_EQ(engine.voice, 1);
}

TEST_F(NarratorTest, ASpokenAndWaitedTextHoldsAtMostItsLimitThenStops) {
  // Far more true answers than the wait can use up, so only the time limit can end it.
  engine.speaksFor = 1000000;
  std::string text = "abcdefghij";  // translated: one blank more
  SpeakText(text, SpeakFlags::PurgeThenSpeak);
  EXPECT_TRUE(engine.purged[0]);
  EXPECT_TRUE(engine.stopped);
  // The limit is worked out after the call, from the text as SpeakText left it: eleven characters
  // with the leading blank, not ten.
  EXPECT_LE(waited, SpeakWaitLimitMillis(text));
  EXPECT_GE(waited, SpeakWaitLimitMillis(text) - 20);

  // A queued text never waits.
  waited = 0;
  // Without this Speaking() would answer false at once, and the zero below would hold even if a
  // queued text did wait.
  engine.stopped = false;
  SpeakText(text, SpeakFlags::Queue);
  EXPECT_EQ(waited, 0);
}

TEST_F(NarratorTest, NoEngineIsSilenceWithTheTextStillTranslated) {
  engine.ready = false;
  std::string text = "K";
  SpeakText(text, SpeakFlags::Wait);
  EXPECT_EQ(text, " strikeout");
  EXPECT_TRUE(engine.said.empty());
  EXPECT_TRUE(FillVoiceList().empty());
  // From here no engine is bound at all, as opposed to one that is bound but not ready; both cases
  // must return without waiting.
  engineBound_.reset();
  SpeakText(text, SpeakFlags::Wait);
  EXPECT_EQ(waited, 0);
}

TEST_F(NarratorTest, ThePendingLineIsSpokenOnceAndOnlyWhenLongEnough) {
  auto& p = Pending();
  // Two letters once the blanks are off. A line that is too short leaves the flag at 0, so the
  // next one can still be spoken.
  p.PendingAnnouncementLine = " Ab ";
  SpeakPendingLine();
  EXPECT_TRUE(engine.said.empty());
  EXPECT_EQ(p.PendingLineSpoken, 0);
  p.PendingAnnouncementLine = "Smith is the new runner at first";
  SpeakPendingLine();
  ASSERT_EQ(engine.said.size(), 1u);
  EXPECT_EQ(p.PendingLineSpoken, 1);
  // A different text, yet it stays silent: the flag decides, not a comparison with the line spoken
  // before.
  p.PendingAnnouncementLine = "Jones is the new runner at second";
  SpeakPendingLine();
  EXPECT_EQ(engine.said.size(), 1u);
}

}  // namespace
}  // namespace halvar::game::sound
