// The game-over window's content when the box score is not shown at once:
// the final line score, the pitchers of record and the game's most valuable
// player with their pictures, which buttons are offered, the combined report
// its buttons show and the close. Headless; the window paints what it returns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/player_popup.h"

namespace halvar::game {

inline constexpr const char* kBoxScoreCaption = "&Box Score";
inline constexpr const char* kScoreSheetCaption = "&Score Sheet";
inline constexpr const char* kPlayByPlayCaption = "Play-By-Play";
inline constexpr const char* kEmailFrameCaption = "Email Options";
inline constexpr const char* kSendBoxScoreCaption = "Send Boxscore To League Members";
inline constexpr const char* kStatisticianCaption = "Send Game Data To League Statistician";
// A mailing that failed says so first, then why.
inline constexpr const char* kUnableToSend = "Unable to send box!";
inline constexpr const char* kExitCaption = "&Exit";

struct GameOverSide {
  std::string team;  // two blanks, the city, and the season record outside an exhibition (UTF-8)
  std::int32_t foreground = 0, background = 0;  // the club's home colours
  std::string runs, hits, errors;               // each the number and one blank
};

// A player's picture: his photo when it is there and holds more than ten
// bytes, else the program's own stock figure by hand. Nothing for no player.
struct GameOverPicture {
  std::string photoPath;  // the host path of the photo to load; empty for the stock figure
  StockPicture stock = StockPicture::None;
};

struct GameOverView {
  std::string caption;  // "Boston 5 Chicago 3" (UTF-8)
  std::array<GameOverSide, 3> side;  // [1] visitors, [2] home
  std::string winner, loser, mvp;    // "W: Name 12-5", "L: Name 3-4", "MVP: Name"; empty for none
  GameOverPicture winnerPicture, loserPicture, mvpPicture;
  bool mailFrameEnabled = false;  // off in an exhibition and on the joining computer
  bool boxMailEnabled = false;
  bool statisticianEnabled = false;  // off too once the game was sent
};

// The window's activation: the game marked shown, the MVP chosen if it was
// not yet (drawing nothing from the game's random sequence), the final score
// marked announced once a game, and what the window shows.
GameOverView ActivateGameOver();

// The three report buttons; each opens the same combined report on its own part.
enum class GameOverPage { BoxScore, ScoreSheet, PlayByPlay };

struct GameOverReport {
  std::vector<std::string> lines;  // box score, score sheet and play-by-play, in that order
  int firstLine = 0;               // 0-based line where the chosen part begins
};
// The combined report of the finished game from the game in memory.
GameOverReport BuildGameOverReport(GameOverPage page);
// Writes the combined report to the report file, each line followed by 120
// blanks as the box view reads it, for the window to show as box reports
// are shown. Empty on success, else why not (UTF-8).
std::string WriteGameOverReport(GameOverPage page);

// What a mailing tells the person: nothing once it went, nor when no member
// takes the box score; else why not, in a box of that title.
struct MailNotice {
  bool sent = false;
  std::string text, title;
  // The mailing had got as far as the zip or the mail, where the pointer is
  // the hourglass: its failure is told under it.
  bool busy = false;
};
// The two mailings through the game's mailer.
MailNotice MailBoxScoreToMembers();
MailNotice SendGameToStatistician();

// Exit or the close box: the game left, the sounds silenced, the news page free.
void CloseGameOver();

}  // namespace halvar::game
