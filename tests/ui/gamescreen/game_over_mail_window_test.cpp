// The game-over window's box-score mailing: once the box went, silently, its
// button stays off until the window is shown again.
#include <gtest/gtest.h>

#include "ui/offscreen_app.h"

#include <QGroupBox>
#include <QPushButton>

#include "formulas/random.h"
#include "game/game_over.h"
#include "game/game_session.h"
#include "platform/binding.h"
#include "season/posting/game_done.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_over_window.h"

namespace halvar::ui {
namespace {

// Plays a scheduled game to its end in a session, then presses the game-over window's two mail
// buttons. The mailer bound here counts the boxes handed to it and reports success with no text,
// so the test can check both that one box went and that no message was shown. Calling Fill again
// stands for showing the window again: it turns the box-score button back on but leaves the
// statistician's off.
class SendingMailer : public season::GameMailer {
 public:
  season::MailOutcome MailBoxScore(const std::string&, const std::string&) override {
    ++boxes;
    return {true, ""};
  }
  int boxes = 0;
};

// Finds the button by its caption and gives null when none has it, so the caller asserts on the
// result before using it.
QPushButton* BoxMailButton(GameOverWindow& over) {
  for (auto* b : over.EmailFrame()->findChildren<QPushButton*>())
    if (b->text() == game::kSendBoxScoreCaption) return b;
  return nullptr;
}

TEST(GameOverMailWindow, TheBoxScoreButtonStaysOffOnceTheBoxWent) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(8);
  game::GameSession session;
  ASSERT_EQ(session.SetUpScheduledGame(1), "");
  session.WatchComputerGame(false);
  ASSERT_EQ(session.Activate(), game::Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  ASSERT_EQ(session.Activate(), game::Activation::GameOver);
  ASSERT_FALSE(session.FinishGame().empty());

  SendingMailer mailer;
  // Bound before the window is built and released before the mailer is destroyed.
  platform::ScopedBinding<season::GameMailer> bound(season::GameMailerBinding(), mailer);
  GameOverWindow over;
  over.Fill();
  QPushButton* box = BoxMailButton(over);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEnabled());
  // Counted just before the click, so messages from playing the game do not matter.
  const std::size_t before = season.Dialogs().messages.size();
  box->click();
  EXPECT_EQ(mailer.boxes, 1);
  EXPECT_EQ(season.Dialogs().messages.size(), before) << "a box score that went needs no word";
  EXPECT_FALSE(box->isEnabled());
  over.Fill();  // shown again, after a report
  EXPECT_TRUE(box->isEnabled());

  // The statistician's button is pressed once a game, whatever comes of it.
  ASSERT_TRUE(over.StatisticianButton()->isEnabled());
  const std::size_t said = season.Dialogs().messages.size();
  over.StatisticianButton()->click();
  EXPECT_GT(season.Dialogs().messages.size(), said) << "sent, or why not";
  EXPECT_FALSE(over.StatisticianButton()->isEnabled());
  over.Fill();
  EXPECT_FALSE(over.StatisticianButton()->isEnabled());
}

}  // namespace
}  // namespace halvar::ui
