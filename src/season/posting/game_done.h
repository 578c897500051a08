// The end of a posted game: what the game-over window changes when it is shown
// and closed, and the mailings it offers. Headless, the window is not shown but
// its changes are made, so the game is not posted again.
#pragma once

#include <string>

#include "platform/binding.h"

namespace halvar::season {

// What a mailing came to: sent, or what kept it from going, for a person.
struct MailOutcome {
  bool sent = false;
  std::string error;
  bool nobody = false;  // no member takes it: nothing went, and there is nothing to say
};

// The mailings of the game-over window: the box score to the league members
// and the zipped one-game exchange file to the statistician. The headless
// default sends nothing and says so.
class GameMailer {
 public:
  virtual ~GameMailer() = default;
  virtual MailOutcome MailBoxScore(const std::string& subject, const std::string& boxText);
  virtual MailOutcome SendStatisticianZip(const std::string& zipPath, const std::string& subject,
                                          const std::string& text);
};
// Bound to the headless default; the desktop program puts its mailer in force
// with a platform::ScopedBinding while it runs (a test its own).
platform::Binding<GameMailer>& GameMailerBinding();
GameMailer& TheGameMailer();

// The finished game for the league statistician: the game's box file as a
// one-game exchange file "D<MMDD> <game text>.BBx" (its six records, as the
// league game exchange reads a game) and "<game text>.zip" holding it, both in
// the league folder; the game text as "Boston 5 Chicago 3". Refused, writing
// nothing, when the address book names no statistician among its members.
struct StatisticianFiles {
  bool made = false;
  std::string problem;   // why nothing was made, for a person
  bool noStatistician = false;  // the address book names none: no error, the user's to settle
  std::string gameText;
  std::string exchangeName;
  std::string zipPath;
};
StatisticianFiles WriteStatisticianFiles();

// The game-over window's marks of one game (the final score said, the game
// sent to the statistician, its exchange file) back to none: a game starts.
void ResetGameOverMarks();

// The window's show and close: the game is marked shown (`GameDoneShown`),
// the MVP chosen if it was not yet, and the game left (`GameInProgress` "N").
void MarkGameDone();

}  // namespace halvar::season
