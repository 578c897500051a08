// The game-over window's content, its combined report and its close.
#include "game/game_over.h"

#include "game/sound/announcements.h"

#include <filesystem>
#include <fstream>
#include <numeric>
#include <system_error>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "season/box/box_save.h"
#include "season/box/box_score.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"
#include "season/posting/game_done.h"
#include "season/posting/game_mvp.h"
#include "season/posting/posting_state.h"

namespace halvar::game {

namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace tm = records::team;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }
bool Exhibition() { return G().GameType == league::GameKind::Exhibition; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }

// A photo this small is no picture (a name the loader once made empty).
constexpr std::uintmax_t kSmallestPhoto = 10;
// Each line of the combined report is followed by this many blanks.
constexpr std::size_t kReportLinePad = 120;
constexpr std::size_t kCombinedReportLines = 20000;

const records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

const records::TeamRecord* Team(int side) {
  const int n = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams.TeamTable;
  return n >= 1 && Z(n) < teams.size() ? &teams[Z(n)] : nullptr;
}

std::string City(int side) {
  const records::TeamRecord* t = Team(side);
  return t ? platform::Cp1252ToUtf8(platform::Trim(t->Get(tm::City))) : "";
}

// The winners as the MVP picture takes them: the visitors unless they scored
// fewer runs, so a tie's MVP is looked up on the side he was chosen from.
int WinningSideForMvp() { return G().RunsBySide[1] < G().RunsBySide[2] ? 2 : 1; }

std::string LastName(int side, int player) {
  return platform::Cp1252ToUtf8(platform::Trim(Player(side, player).Get(pr::LastName)));
}

// A pitcher's season record: the replay line, or the playoff line in a playoff game.
std::string PitcherRecord(int side, int player) {
  int wins = 0, losses = 0;
  if (engine::TheGame().Today.playoff) {
    const auto line = league::TeamLoader().GamePlayoffStats[Z(side)][Z(player)].Pitching();
    wins = line.Get(pl::Wins);
    losses = line.Get(pl::Losses);
  } else {
    const auto line = Player(side, player).Pitching(2);
    wins = line.Get(pl::Wins);
    losses = line.Get(pl::Losses);
  }
  return " " + std::to_string(wins) + "-" + std::to_string(losses);
}

GameOverPicture Picture(int side, int player, bool byThrows) {
  GameOverPicture picture;
  if (!IsPlayer(player)) return picture;
  const auto& p = Player(side, player);
  const std::string name = platform::Trim(p.Get(pr::PhotoFile));
  if (!name.empty() && platform::IsPlainFileName(name)) {
    const auto path = platform::ResolveCase(platform::HostPath(league::League().folders.PlayerPhotoFolder + name));
    std::error_code ec;
    // Its length is taken as opening it for records does, so a missing photo
    // is made as an empty file (the picture cleaning removes such files).
    if (!std::filesystem::exists(path, ec) && !ec) std::ofstream(path, std::ios::binary | std::ios::app);
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kSmallestPhoto) {
      picture.photoPath = path.string();
      return picture;
    }
  }
  const bool left = platform::Trim(p.Get(byThrows ? pr::Throws : pr::Bats)) == "L";
  if (byThrows) picture.stock = left ? StockPicture::PitcherLeft : StockPicture::PitcherRight;
  else picture.stock = left ? StockPicture::BatterLeft : StockPicture::BatterRight;
  return picture;
}

GameOverSide SideLine(int side) {
  GameOverSide line;
  const auto& g = G();
  if (const records::TeamRecord* t = Team(side)) {
    line.team = "  " + platform::Cp1252ToUtf8(platform::RTrim(t->Get(tm::City)));
    if (!Exhibition()) line.team += " " + std::to_string(t->Get(tm::Wins)) + "-" + std::to_string(t->Get(tm::Losses));
    line.foreground = t->Get(tm::ForegroundColor);
    line.background = t->Get(tm::BackgroundColor);
  }
  const auto& hits = g.HitsByInning[Z(side)];
  line.runs = std::to_string(g.RunsBySide[Z(side)]) + " ";
  line.hits = std::to_string(std::accumulate(hits.begin(), hits.end(), 0)) + " ";
  line.errors = std::to_string(g.ErrorsBySide[Z(side)]) + " ";
  return line;
}

void Silence() {
  season::Posting().SkipNewsRefresh = 0;
  season::Posting().OpeningPageBusy = 0;
}

}  // namespace

GameOverView ActivateGameOver() {
  auto& g = G();
  auto& posting = season::Posting();
  posting.GameDoneActive = 1;
  g.GameDoneShown = true;
  // The posting chooses him for a league game, the game's end for an
  // exhibition; one that ended without either has him chosen for the window
  // alone, from the display's draws.
  {
    const formulas::DisplayDraws shown;
    season::ChooseUnpostedGameMVP();
  }
  GameOverView view;
  const bool mail = !engine::TheGame().Today.headToHead && !Exhibition();
  view.mailFrameEnabled = mail;
  view.boxMailEnabled = mail;
  view.statisticianEnabled = mail && posting.StatisticianSent != 1;
  view.caption = City(1) + " " + std::to_string(g.RunsBySide[1]) + " " + City(2) + " " + std::to_string(g.RunsBySide[2]);
  for (int side = 1; side <= 2; ++side) view.side[Z(side)] = SideLine(side);

  // In a decided game the sides are the score's; in a tie the MVP's side is the visitors'.
  const int winning = WinningSideForMvp(), losing = 3 - winning;
  // A tie has no pitchers of record: their labels stay empty.
  const bool decided = g.RunsBySide[1] != g.RunsBySide[2];
  if (decided && IsPlayer(g.WinningPitcher)) {
    view.winner = "W: " + LastName(winning, g.WinningPitcher);
    if (!Exhibition()) view.winner += PitcherRecord(winning, g.WinningPitcher);
    view.winnerPicture = Picture(winning, g.WinningPitcher, true);
  }
  if (decided && IsPlayer(g.LosingPitcher)) {
    view.loser = "L: " + LastName(losing, g.LosingPitcher);
    if (!Exhibition()) view.loser += PitcherRecord(losing, g.LosingPitcher);
    view.loserPicture = Picture(losing, g.LosingPitcher, true);
  }
  if (IsPlayer(g.MvpPlayer)) {
    view.mvp = "MVP: " + LastName(winning, g.MvpPlayer);
    view.mvpPicture = Picture(winning, g.MvpPlayer, g.PitchesThrown[Z(winning)][Z(g.MvpPlayer)] >= 1);
  }
  // Once a game: the mark keeps a reopened window from saying it twice.
  sound::SpeakFinalScore();
  return view;
}

GameOverReport BuildGameOverReport(GameOverPage page) {
  GameOverReport report;
  // The box score's phrases draw variants: a report shown takes nothing of the game's sequence.
  const formulas::DisplayDraws shown;
  const auto& setup = league::League().setup.GameSetup;
  report.lines = season::BoxScoreLines(season::BoxPreferencesOf(setup));
  const int sheet = static_cast<int>(report.lines.size());
  const std::vector<std::string> scorecard = season::ScorecardLines();
  report.lines.insert(report.lines.end(), scorecard.begin(), scorecard.end());
  const int plays = static_cast<int>(report.lines.size());
  const std::vector<std::string> playByPlay = season::PlayByPlayLines();
  report.lines.insert(report.lines.end(), playByPlay.begin(), playByPlay.end());
  report.firstLine = page == GameOverPage::BoxScore ? 0 : page == GameOverPage::ScoreSheet ? sheet : plays;
  return report;
}

std::string WriteGameOverReport(GameOverPage /*page*/) {
  const std::string failed = "The report file " + platform::ShownPathOf(season::ReportFilePath()) + " could not be written.";
  // The box score's phrases draw variants: a report written takes nothing of the game's sequence.
  const formulas::DisplayDraws shown;
  // The report's box file name is emptied first (opened for writing and
  // closed: the box itself goes to that name with its extension).
  platform::WriteFileAtomically(
      platform::HostPath(league::League().folders.LeagueFolder + season::kFinishedGameBoxName), "");
  // The finished game's box file is written again first, so that the box
  // shown and the one kept (`box last`) carry the same moment.
  if (const season::BoxSaveResult saved = season::SaveBoxScore({season::kFinishedGameBoxName, false}); !saved.ok)
    return saved.message;
  // From now on the game's box is this one, and the report file holds the
  // combined report: the mailings take both.
  G().BoxFileName = season::kFinishedGameBoxName;
  // The box score, the score sheet and the plays, each written to the report
  // file and read back, then written again as one report, every line padded.
  std::vector<std::string> padded;
  for (bool (*write)() : {season::WriteBoxScore, season::WriteScorecardReport, season::WritePlayByPlayReport}) {
    if (!write()) return failed;
    for (const std::string& line : season::ReadReportFile())
      if (padded.size() < kCombinedReportLines) padded.push_back(line + std::string(kReportLinePad, ' '));
  }
  if (!season::WriteReportFile(padded)) return failed;
  return "";
}

MailNotice MailBoxScoreToMembers() {
  // The report file as it stands: the box score the game's end left there,
  // or the combined report once a report button wrote it.
  const std::vector<std::string> lines = season::ReadReportFile();
  std::string text;
  for (const std::string& line : lines) text += "\r\n" + line;
  text += std::string(12, ' ');
  const season::MailOutcome sent = season::TheGameMailer().MailBoxScore(season::Posting().ResultHeadline, text);
  if (sent.sent || sent.nobody) return {sent.sent, "", "", sent.sent};
  return {false, std::string(kUnableToSend) + "\nThe box score could not be sent: " + sent.error, kUnableToSend, true};
}

MailNotice SendGameToStatistician() {
  // Pressed once a game, whatever comes of it.
  season::Posting().StatisticianSent = 1;
  const season::StatisticianFiles files = season::WriteStatisticianFiles();
  if (files.noStatistician) return {false, files.problem, files.problem, false};
  // The pointer turns to the hourglass as the zip is made, not before.
  if (!files.made) return {false, std::string(kUnableToSend) + "\n" + files.problem, kUnableToSend, !files.zipPath.empty()};
  const season::MailOutcome sent = season::TheGameMailer().SendStatisticianZip(
      files.zipPath, files.gameText + " .BBx game file",
      "Attached please find the following .BBx file in zipped format:\r\n" + files.gameText);
  if (sent.sent) return {true, "", "", true};
  return {false, std::string(kUnableToSend) + "\nThe game could not be sent to the league statistician: " + sent.error,
          kUnableToSend, true};
}

void CloseGameOver() {
  league::Game().GameInProgress = false;
  Silence();
  season::Posting().GameDoneActive = 0;
}

}  // namespace halvar::game
