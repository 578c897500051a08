// The end of a posted game: what the game-over window changes when it is shown
// and closed, and the mailings it offers. Headless, the window is not shown but
// its changes are made, so the game is not posted again.
#pragma once

#include <string>

namespace halvar::season {

// The mailings of the game-over window: the box score to the league members
// and the one-game exchange file to the statistician. The headless default
// sends nothing.
class GameMailer {
 public:
  virtual ~GameMailer() = default;
  virtual bool MailBoxScore(const std::string& /*boxText*/) { return false; }
  virtual bool SendExchangeFile(const std::string& /*fileName*/) { return false; }
};
// nullptr restores the default.
void SetGameMailer(GameMailer* mailer);
GameMailer& TheGameMailer();

// The window's show and close: the game is marked shown (`GameDoneShown` "Y"),
// the MVP chosen if it was not yet, and the game left (`GameInProgress` "N").
void MarkGameDone();

}  // namespace halvar::season
