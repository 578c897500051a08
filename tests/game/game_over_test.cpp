// The game-over window's content: an exhibition and a posted league game,
// the pictures by photo size and hand, the combined report and the mailings;
// an exhibition's box (its totals row and MVP) and a night game's start time.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/game_over.h"
#include "game/game_session.h"
#include "game/ingame_reports.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/wall_clock.h"
#include "platform/zip.h"
#include "records/address_book_record.h"
#include "league/files/league_records.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "season/box/box_file.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/box/games_summary.h"
#include "season/box/versus.h"
#include "season/posting/game_done.h"
#include "season/posting/posting_state.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;

records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

// A computer game played to its end in one activation, closed as the screen closes it.
void PlayToEnd(GameSession& session) {
  session.WatchComputerGame(false);
  ASSERT_EQ(session.Activate(), Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  ASSERT_EQ(session.Activate(), Activation::GameOver);
  ASSERT_FALSE(session.FinishGame().empty());
}

int WinningSide() { return engine::TheGame().RunsBySide[1] > engine::TheGame().RunsBySide[2] ? 1 : 2; }

// The average of the club's players' replay lines, this game in them, as the box prints it (".286").
std::string PlayersAverage(int side) {
  const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  long long atBats = 0, hits = 0;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
    if (r.Get(records::player::TeamNumber) != team) continue;
    atBats += r.BattingVsLeft(2).Get(bl::AtBats) + r.BattingVsRight(2).Get(bl::AtBats);
    hits += r.BattingVsLeft(2).Get(bl::Hits) + r.BattingVsRight(2).Get(bl::Hits);
  }
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", atBats > 0 ? double(hits) / double(atBats) : 0.0);
  return std::string(text).substr(1);
}

// An exhibition: no mail, no season records, and the MVP chosen here takes
// nothing of the game's random sequence. Its box names the MVP, and its totals
// row's average is the players' own lines summed (the club's record never holds
// an exhibition, so the row read the club's season without the game).
TEST(GameOver, AnExhibitionOffersNoMailAndNoRecords) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  ASSERT_EQ(engine::TheGame().GameType, league::GameKind::Exhibition);
  const std::vector<std::string> lines = season::BoxScoreLines(season::BoxPreferences{});
  // The batting totals: under each club's batters, its half of a line of figures alone (the shorter list's
  // beside the other's last batter).
  std::size_t header = 0;
  while (header < lines.size() && lines[header].find(" AB  R  H") == std::string::npos) ++header;
  ASSERT_LT(header, lines.size());
  const std::size_t homeColumn = lines[header].find(" AB  R  H", lines[header].find(" AB  R  H") + 1) - 14;
  std::string averages[3];
  const std::regex figures(R"( {14}(?: +\d+){9,10} +(\d?\.\d{3}) *)");
  std::smatch m;
  for (std::size_t k = header + 1; k < lines.size() && !lines[k].empty(); ++k) {
    const std::string halves[3] = {"", lines[k].substr(0, homeColumn), lines[k].size() > homeColumn ? lines[k].substr(homeColumn) : ""};
    for (int side = 1; side <= 2; ++side)
      if (averages[side].empty() && std::regex_match(halves[side], m, figures)) averages[side] = m[1];
  }
  EXPECT_EQ(averages[1], PlayersAverage(1));
  EXPECT_EQ(averages[2], PlayersAverage(2));
  EXPECT_NE(PlayersAverage(1), ".000") << "the exhibition's hits are in the players' lines";
  bool mvp = false;
  for (const auto& line : lines)
    if (line.rfind("Game MVP:", 0) == 0) {
      mvp = true;
      EXPECT_TRUE(std::regex_search(line, std::regex(R"(^Game MVP: *[A-Z][a-z]+)"))) << line;
    }
  EXPECT_TRUE(mvp);
  auto& g = engine::TheGame();
  g.MvpName.clear();
  const formulas::RandomStreamPosition before = formulas::CurrentRandomStream();
  const GameOverView view = ActivateGameOver();
  EXPECT_EQ(formulas::CurrentRandomStream(), before);
  EXPECT_TRUE(g.GameDoneShown);
  EXPECT_EQ(season::Posting().FinalScoreAnnounced, 1);
  EXPECT_EQ(view.caption, session.FinalText());
  EXPECT_FALSE(view.mailFrameEnabled);
  EXPECT_FALSE(view.boxMailEnabled);
  EXPECT_FALSE(view.statisticianEnabled);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(view.side[static_cast<std::size_t>(side)].team, "  " + session.TeamCity(side));
    EXPECT_EQ(view.side[static_cast<std::size_t>(side)].runs, std::to_string(g.RunsBySide[static_cast<std::size_t>(side)]) + " ");
  }
  ASSERT_NE(g.WinningPitcher, 0);
  EXPECT_EQ(view.winner, "W: " + platform::Trim(Player(WinningSide(), g.WinningPitcher).Get(pr::LastName)));
  EXPECT_EQ(view.mvp.substr(0, 5), "MVP: ");
  CloseGameOver();
  EXPECT_FALSE(league::Game().GameInProgress);
}

class CountingMailer : public season::GameMailer {
 public:
  season::MailOutcome MailBoxScore(const std::string& subject, const std::string& text) override {
    boxSubject = subject;
    boxText = text;
    return {true, ""};
  }
  season::MailOutcome SendStatisticianZip(const std::string& zip, const std::string& subject,
                                          const std::string& text) override {
    zipPath = zip;
    zipSubject = subject;
    zipText = text;
    ++sent;
    return {true, ""};
  }
  std::string boxSubject, boxText, zipPath, zipSubject, zipText;
  int sent = 0;
};

// A mailer whose server turns the sign-in down.
class RefusingMailer : public season::GameMailer {
 public:
  season::MailOutcome MailBoxScore(const std::string&, const std::string&) override {
    return {false, "the server refused the sign-in (535)"};
  }
  season::MailOutcome SendStatisticianZip(const std::string&, const std::string&, const std::string&) override {
    return {false, "the server refused the sign-in (535)"};
  }
};

// A statistician among the members of the league's address book.
void NameAStatistician() {
  namespace ab = records::address_book;
  league::LoadAddressBook();
  auto& book = league::League().records.AddressBook[1];
  book.Set(ab::TeamFlags, 3, 1);
  book.Set(ab::ContactNames, 3, "Pat Member");
  book.Set(ab::Emails, 3, "pat@example.org");
  book.Set(ab::LeagueStatistician, 3);
  ASSERT_TRUE(league::SaveAddressBook());
}

// A posted league game: the clubs' records and the pitchers' won-lost records
// are shown; the statistician's button goes once the game was sent, and the
// headless mailer says nothing went.
TEST(GameOver, APostedLeagueGameShowsRecordsAndOffersTheMailings) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(8);
  GameSession session;
  ASSERT_EQ(session.SetUpScheduledGame(1), "");
  PlayToEnd(session);
  ASSERT_FALSE(session.SaveFailed());
  const auto& g = engine::TheGame();
  GameOverView view = ActivateGameOver();
  EXPECT_TRUE(view.mailFrameEnabled);
  EXPECT_TRUE(view.statisticianEnabled);
  const auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[1])];
  EXPECT_EQ(view.side[1].team, "  " + session.TeamCity(1) + " " + std::to_string(team.Get(records::team::Wins)) + "-" +
                                   std::to_string(team.Get(records::team::Losses)));
  const auto& winner = Player(WinningSide(), g.WinningPitcher);
  EXPECT_EQ(view.winner, "W: " + platform::Trim(winner.Get(pr::LastName)) + " " +
                             std::to_string(winner.Pitching(2).Get(pl::Wins)) + "-" +
                             std::to_string(winner.Pitching(2).Get(pl::Losses)));
  EXPECT_GE(winner.Pitching(2).Get(pl::Wins), 1);  // this game's win is in it

  // Pressed without a statistician: told so, and the button goes all the same.
  const MailNotice none = SendGameToStatistician();
  EXPECT_EQ(none.text, "You must specify a statistician in your league address book!");
  EXPECT_EQ(none.title, none.text);
  EXPECT_FALSE(ActivateGameOver().statisticianEnabled);
  // With one but no mail set up: the game's files are made, and the reason given.
  NameAStatistician();
  const MailNotice unsent = SendGameToStatistician();
  EXPECT_EQ(unsent.text,
            "Unable to send box!\nThe game could not be sent to the league statistician: no mail is set up in this "
            "program (Utilities > League Mail Settings).");
  EXPECT_EQ(unsent.title, "Unable to send box!");
  const std::string gameText = session.TeamCity(1) + " " + std::to_string(g.RunsBySide[1]) + " " +
                               session.TeamCity(2) + " " + std::to_string(g.RunsBySide[2]);
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "D%05d", engine::TheGame().Today.month * 100 + engine::TheGame().Today.day);
  const std::string folder = league::League().folders.LeagueFolder;
  const std::string exchange = std::string(prefix) + " " + gameText + ".BBx";
  EXPECT_EQ(season::Posting().ExchangeFileName, exchange);
  const auto game = platform::ReadWholeFile(platform::HostPath(folder + exchange));
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(*game, *platform::ReadWholeFile(platform::HostPath(folder + g.BoxFileName + ".BOX")));
  const auto zipped = platform::ReadZipMembers(platform::HostPath(folder + gameText + ".zip"));
  ASSERT_TRUE(zipped.has_value());
  ASSERT_EQ(zipped->size(), 1u);
  EXPECT_EQ(zipped->front().name, exchange);
  EXPECT_EQ(zipped->front().bytes, *game);

  // A mailer that fails says why, in its own words, on both buttons.
  RefusingMailer refusing;
  std::optional<platform::ScopedBinding<season::GameMailer>> mailerBound{std::in_place, season::GameMailerBinding(), refusing};
  EXPECT_EQ(SendGameToStatistician().text,
            "Unable to send box!\nThe game could not be sent to the league statistician: the server refused the "
            "sign-in (535)");
  const MailNotice refused = MailBoxScoreToMembers();
  EXPECT_EQ(refused.text, "Unable to send box!\nThe box score could not be sent: the server refused the sign-in (535)");
  EXPECT_EQ(refused.title, "Unable to send box!");
  CountingMailer mailer;
  mailerBound.emplace(season::GameMailerBinding(), mailer);
  // Sent: nothing more to say.
  const MailNotice went = SendGameToStatistician();
  EXPECT_TRUE(went.sent);
  EXPECT_EQ(went.text, "");
  EXPECT_EQ(mailer.zipSubject, gameText + " .BBx game file");
  EXPECT_EQ(mailer.zipText, "Attached please find the following .BBx file in zipped format:\r\n" + gameText);
  EXPECT_EQ(mailer.zipPath, platform::HostPath(folder + gameText + ".zip").string());
  const MailNotice boxWent = MailBoxScoreToMembers();
  EXPECT_TRUE(boxWent.sent);
  EXPECT_EQ(boxWent.text, "");
  EXPECT_NE(mailer.boxText.find(session.TeamCity(2)), std::string::npos);
  EXPECT_TRUE(mailer.boxText.starts_with("\r\n"));
  EXPECT_TRUE(mailer.boxText.ends_with(std::string(12, ' ')));
  EXPECT_EQ(mailer.boxSubject, platform::Trim(season::Posting().ResultHeadline));
  // Before a report the box score alone goes; once a report button wrote the
  // combined report, the report file as it stands, and the statistician's
  // game is the box that button wrote.
  const auto lineCount = [](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
    return n;
  };
  const std::string boxAlone = mailer.boxText;
  // That body is the report file as the game's end left it: the box score,
  // not the scorecard the box's own save wrote there first.
  std::string leftAtTheEnd;
  for (const std::string& line : season::ReadReportFile()) leftAtTheEnd += "\r\n" + line;
  EXPECT_EQ(boxAlone, leftAtTheEnd + std::string(12, ' '));
  const std::string pitchingHeader = platform::RTrim(season::BoxPitchingHeader(season::CurrentBoxPreferences(), true));
  EXPECT_NE(boxAlone.find(pitchingHeader), std::string::npos) << pitchingHeader;
  ASSERT_EQ(WriteGameOverReport(GameOverPage::BoxScore), "");
  EXPECT_EQ(g.BoxFileName, season::kFinishedGameBoxName);
  std::string combined;
  for (const std::string& line : season::ReadReportFile()) combined += "\r\n" + line;
  ASSERT_TRUE(MailBoxScoreToMembers().sent);
  EXPECT_EQ(mailer.boxText, combined + std::string(12, ' '));
  EXPECT_LT(lineCount(boxAlone), lineCount(combined));
  ASSERT_TRUE(SendGameToStatistician().sent);
  EXPECT_EQ(*platform::ReadWholeFile(platform::HostPath(folder + exchange)),
            *platform::ReadWholeFile(platform::HostPath(folder + season::kFinishedGameBoxName + ".BOX")));
  mailerBound.reset();
  // The posted game is in the clubs' logs against each other.
  const auto& schedule = league::League().schedule;
  const season::VersusGameLogs logs =
      season::BuildVersusGameLogs(schedule.ScoresTable, schedule.ScoresCount, season::TeamsByCity(),
                                  {league::Game().SideTeamNumber[1], league::Game().SideTeamNumber[2]}, 0);
  EXPECT_EQ(logs.message, "");
  EXPECT_EQ(logs.games.size(), 2u) << "the header and the game";
  view = ActivateGameOver();
  EXPECT_FALSE(view.statisticianEnabled);
  EXPECT_TRUE(view.boxMailEnabled);
}

struct PictureCase {
  const char* name;
  int photoBytes;  // -1: no file
  const char* throws;
  bool photo;
  StockPicture stock;
};

// A photo of more than ten bytes is shown; a missing or tiny one gives the
// stock pitcher of his hand, and a missing one is made as an empty file.
TEST(GameOver, PicturesFollowThePhotoAndTheHand) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  const int side = WinningSide();
  auto& winner = Player(side, engine::TheGame().WinningPitcher);
  const std::string folder = league::League().folders.PlayerPhotoFolder;
  ASSERT_FALSE(folder.empty());
  std::filesystem::create_directories(platform::HostPath(folder));
  const PictureCase cases[] = {
      {"no file, left", -1, "L", false, StockPicture::PitcherLeft},
      {"ten bytes, right", 10, "R", false, StockPicture::PitcherRight},
      {"a photo", 200, "L", true, StockPicture::None},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = std::string("gameover") + std::to_string(c.photoBytes + 1) + ".jpg";
    const auto path = platform::HostPath(folder + file);
    if (c.photoBytes >= 0) std::ofstream(path, std::ios::binary) << std::string(static_cast<std::size_t>(c.photoBytes), 'x');
    winner.Set(pr::PhotoFile, file);
    winner.Set(pr::Throws, c.throws);
    const GameOverPicture picture = ActivateGameOver().winnerPicture;
    EXPECT_EQ(!picture.photoPath.empty(), c.photo);
    EXPECT_EQ(picture.stock, c.stock);
    if (c.photoBytes < 0) {
      ASSERT_TRUE(std::filesystem::exists(path));
      EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
  }
}

// A tie's MVP was chosen from the visitors: his label and picture are theirs.
TEST(GameOver, ATiesMvpIsTheVisitors) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  auto& g = engine::TheGame();
  g.RunsBySide[1] = g.RunsBySide[2] = 3;
  const int mvp = g.MvpPlayer > 0 ? g.MvpPlayer : 1;
  g.MvpPlayer = mvp;
  g.MvpName = "Visitor";  // chosen already: the window keeps him
  Player(1, mvp).Set(pr::LastName, "Visitor");
  Player(2, mvp).Set(pr::LastName, "Home");
  const GameOverView view = ActivateGameOver();
  EXPECT_EQ(view.mvp, "MVP: Visitor");
  EXPECT_EQ(view.winner, "") << "a tie has no pitchers of record";
}

// The combined report holds the box score, the score sheet and the
// play-by-play; each button opens the same report on its own part, and the report file
// holds every line padded as the box view reads it.
TEST(GameOver, TheReportButtonsShowOneCombinedReport) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  const GameOverReport box = BuildGameOverReport(GameOverPage::BoxScore);
  const GameOverReport sheet = BuildGameOverReport(GameOverPage::ScoreSheet);
  const GameOverReport plays = BuildGameOverReport(GameOverPage::PlayByPlay);
  // Its phrase variants take nothing of the game's sequence, so each button shows the same report.
  EXPECT_EQ(box.lines, sheet.lines);
  EXPECT_EQ(box.lines, plays.lines);
  EXPECT_EQ(box.firstLine, 0);
  EXPECT_GT(sheet.firstLine, 0);
  EXPECT_GT(plays.firstLine, sheet.firstLine);
  EXPECT_LT(plays.firstLine, static_cast<int>(plays.lines.size()));
  EXPECT_EQ(WriteGameOverReport(GameOverPage::ScoreSheet), "");
  // The box's name without its extension is left an empty file beside it.
  const auto emptied = platform::HostPath(league::League().folders.LeagueFolder + season::kFinishedGameBoxName);
  ASSERT_TRUE(std::filesystem::exists(emptied));
  EXPECT_EQ(std::filesystem::file_size(emptied), 0u);
  const std::vector<std::string> written = season::ReadReportFile();
  ASSERT_EQ(written.size(), box.lines.size());
  EXPECT_EQ(platform::RTrim(written[1]), platform::RTrim(box.lines[1]));
  EXPECT_EQ(written[0].size(), box.lines[0].size() + 120);
}

// The box shown from the game-over window is the box kept: the finished
// game's box file is written again with it, one moment in both.
TEST(GameOver, TheBoxShownAndTheBoxKeptCarryOneMoment) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  league::League().rules.LeagueRules.Set(records::league_rules::BoxDateTimeStamp, 1);
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  // The window opens a little after the game ended.
  std::tm opened{};
  opened.tm_year = 2024 - 1900, opened.tm_mon = 11, opened.tm_mday = 31;
  opened.tm_hour = 23, opened.tm_min = 59, opened.tm_sec = 8, opened.tm_isdst = -1;
  const std::time_t moment = std::mktime(&opened);
  const platform::ScopedSeam clock(platform::WallClock, [moment] { return moment; });
  const std::string stamp = "(12-31-2024 23:59:08)";
  ASSERT_EQ(WriteGameOverReport(GameOverPage::BoxScore), "");
  bool shown = false;
  for (const std::string& line : season::ReadReportFile()) shown = shown || line.find(stamp) != std::string::npos;
  EXPECT_TRUE(shown);
  std::ifstream kept(season::BoxFileHostPath({season::kFinishedGameBoxName, false}), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find(stamp), std::string::npos);
}

// --- a night game's start ---

namespace sg = records::schedule_game;

// The first scheduled single game (no doubleheader) of `home` after game `after`; 0 when none.
int SingleGameAtHome(int home, int after = 0) {
  const auto& schedule = league::League().schedule;
  for (int n = after + 1; n <= schedule.GamesInTable(); ++n) {
    const auto& g = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Get(sg::HomeTeam) != home || g.Get(sg::GameOfDay) > 1) continue;
    bool doubleheader = false;
    for (int m = 1; m <= schedule.GamesInTable(); ++m) {
      const auto& o = schedule.ScheduleTable[static_cast<std::size_t>(m)];
      doubleheader = doubleheader || (m != n && o.Get(sg::Month) == g.Get(sg::Month) && o.Get(sg::Day) == g.Get(sg::Day) &&
                                      o.Get(sg::HomeTeam) == home);
    }
    if (!doubleheader) return n;
  }
  return 0;
}

// The start time the box prints, "HH:MM" of its "(MM-DD-YYYY HH:MM:00)", and its last words.
struct Printed {
  std::string time, kind;
};
Printed BoxClock(int posted) {
  const auto report = season::ShowStoredGame(posted, season::StoredReport::BoxScore);
  Printed p;
  std::smatch m;
  for (const auto& line : report.lines) {
    if (std::regex_search(line, m, std::regex(R"(\(\d\d-\d\d-\d{4} (\d\d:\d\d:\d\d)\))"))) p.time = m[1];
    const std::string words = platform::RTrim(line);
    if (words.ends_with("  Night Game")) p.kind = "Night";
    if (words.ends_with("  Day Game")) p.kind = "Day";
  }
  return p;
}

// A scheduled game's start time follows its day or night once its set-up
// knows them: a night game on the screen starts six hours after a day game of
// the same home club (it took 13:00, the reset's time of the game before), and
// its box says "Night Game" beside the stamp of the moment it was written.
TEST(GameClock, AScheduledNightGameOnTheScreenStartsAtNight) {
  halvar::testing::SeasonGame season("2019", "AL");
  ASSERT_TRUE(season.Installed());
  // The 2019 schedule's games are all played at night: the first of a club's is made a day game.
  const int home = league::League().schedule.ScheduleTable[1].Get(sg::HomeTeam);
  const int day = SingleGameAtHome(home);
  const int night = SingleGameAtHome(home, day);
  ASSERT_TRUE(day && night);
  auto& schedule = league::League().schedule.ScheduleTable;
  ASSERT_EQ(schedule[static_cast<std::size_t>(night)].Get(sg::DayNight), "N");
  schedule[static_cast<std::size_t>(day)].Set(sg::DayNight, std::string("D"));
  formulas::SeedRandom(3);

  // The day game first, so the night game's reset starts from a day game's time.
  GameSession session;
  ASSERT_EQ(session.SetUpScheduledGame(day), "");
  const int dayStart = engine::TheGame().StartClock;
  PlayToEnd(session);
  ASSERT_EQ(session.SetUpScheduledGame(night), "");
  const int nightStart = engine::TheGame().StartClock;
  EXPECT_EQ(engine::TheGame().DayNightCode, 2);
  EXPECT_EQ(engine::TheGame().GameClock, nightStart) << "the clock starts at the game's start";
  EXPECT_EQ(nightStart - dayStart, 600) << "club " << home << ": games " << day << " and " << night;
  PlayToEnd(session);

  const Printed dayBox = BoxClock(1), nightBox = BoxClock(2);
  EXPECT_EQ(dayBox.kind, "Day");
  EXPECT_EQ(nightBox.kind, "Night");
  EXPECT_FALSE(nightBox.time.empty());
  EXPECT_EQ(dayBox.time, nightBox.time) << "the test programs hold the clock still";
}

}  // namespace
}  // namespace halvar::game
