// halvar: the desktop program on the same core as halvar-sim.
#include <QApplication>
#include <QDialog>
#include <QTabWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "devtools/club_argument.h"
#include "formulas/random.h"
#include "league/loader/finish_roster_services.h"
#include "reports/leaders/team_reports.h"
#include "game/sound/sound_install.h"
#include "game/second_screen/second_screen.h"
#include "game/sound/speech_text.h"
#include "league/files/file_lengths.h"
#include "league/files/folders.h"
#include "league/files/league_argument.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/run_access.h"
#include "league/files/startup.h"
#include "opening/league_upkeep.h"
#include "opening/news_tables.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "ui/exchange/exchange_windows.h"
#include "ui/platform/faces.h"
#include "ui/mail/mail_windows.h"
#include "ui/hub/hub_screenshots.h"
#include "ui/draft/draft_windows.h"
#include "draft/draft_state.h"
#include "ui/schedule/schedule_screenshots.h"
#include "ui/report/versus_windows.h"
#include "ui/transactions/default_manager_window.h"
#include "ui/transactions/default_ratings_window.h"
#include "rosters/default_manager_dialog.h"
#include "league/files/schedule.h"
#include "records/game_score_record.h"
#include "encyclopedia/browser.h"
#include "ui/encyclopedia/encyclopedia_window.h"
#include "ui/maintenance/parks_window.h"
#include "maintenance/player_table_commands.h"
#include "ui/maintenance/database_window.h"
#include "ui/maintenance/league_folder_windows.h"
#include "ui/leaders/leader_board_window.h"
#include "ui/leaders/league_reports_window.h"
#include "ui/leaders/team_reports_window.h"
#include "ui/maintenance/league_file_windows.h"
#include "ui/maintenance/rules_window.h"
#include "ui/maintenance/special_league_windows.h"
#include "maintenance/park_layout_editor.h"
#include "ui/main/main_window.h"
#include "ui/gamescreen/film_windows.h"
#include "ui/report/box_pages_view.h"
#include "ui/report/report_window.h"
#include "reports/box_view.h"
#include "season/box/box_file.h"
#include "game/game_session.h"
#include "reports/report_state.h"
#include "records/game_setup_record.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/second_screen_window.h"
#include "ui/gamescreen/plate_music_window.h"
#include "ui/gamescreen/sound_effects_window.h"
#include "ui/gamescreen/translation_editor_window.h"
#include "ui/gamescreen/field_animator.h"
#include "ui/gamescreen/manager_openers.h"
#include "ui/platform/brand_picture.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/main/splash.h"
#include "ui/roster/roster_window.h"
#include "ui/transactions/trade_dialog.h"
#include "ui/editors/card_dialogs.h"
#include "ui/editors/modify_player_window.h"
#include "ui/editors/player_stat_editor_window.h"
#include "ui/editors/player_tool_windows.h"
#include "ui/editors/stat_editor_window.h"
#include "rosters/editors/editor_kinds.h"
#include "ui/card/card_window.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "rosters/card/card_pages.h"
#include "engine/pitch/game_setup.h"
#include "devtools/finder_commands.h"
#include "devtools/season_import_commands.h"
#include "ui/saves/saved_games_window.h"
#include "ui/schedule/schedule_window.h"
#include "ui/setup/ballpark_window.h"
#include "ui/setup/preferences_window.h"
#include "ui/setup/weather_window.h"
#include "engine/core/game_state.h"
#include "league/loader/team_totals.h"
#include "engine/pitch/headless_game.h"
#include "rosters/roster_displays.h"
#include "season/autoplay/day_grid.h"
#include "season/setup/off_schedule_game.h"
#include "season/setup/game_start.h"
#include "season/setup/weather_report.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/netplay/net_game_command.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/platform/screen_fit.h"

namespace {

void Usage() {
  std::printf(
      "usage: halvar [--seed N] [--drive-root DIR] [--league FOLDER] [--screenshot FILE [--window NAME]]\n"
      "              [--game VISITOR HOME [--manage home|visitor|both|none] [--pitches N]]\n"
      "              [--team N] [--tab NAME] [--player NAME] [--page NAME]\n"
      "  --screenshot FILE  start on the current league, save the main window as a\n"
      "                     PNG picture in FILE and end\n"
      "  --window NAME      the window of the picture: main (the default), schedule\n"
      "                     (the scheduled games on the league's next day), preferences\n"
      "                     (the game preferences as Setup opens them), saved-games\n"
      "                     (the league's saved games to resume), or weather or\n"
      "                     ballpark (of a game of the league's first two clubs), roster\n"
      "                     (the --team club's roster window), card (the card of\n"
      "                     --player of the --team club), or game (the game\n"
      "                     screen of the --game exhibition), rules (the league\n"
      "                     rules window), parks (the ballpark editor), park-layout\n"
      "                     (the field layout editor), encyclopedia, film NAME (the game\n"
      "                     film viewer on the league's film NAME), hub (the league hub),\n"
      "                     teaminfo, manager, transactions or trade (of the --team club),\n"
      "                     edit-batting (Edit > Edit Batting of the --team club, real set),\n"
      "                     default-manager (the --team club's default manager),\n"
      "                     default-managers, default-ratings (Generate Default for every\n"
      "                     club and player), versus (the team versus team game logs, the\n"
      "                     league's first two clubs listed), versus-chart, games-summary,\n"
      "                     schedule-editor, playoffs (the playoff window's current block),\n"
      "                     sound-effects (the custom sound effects), translations (the\n"
      "                     narrator translation editor), plate-music (the walk-up music of\n"
      "                     --player of the --team club),\n"
      "                     database (the league player table, in --layout NAME or number),\n"
      "                     zip-league, copy-league (Zip League Files, Copy Current Data Base),\n"
      "                     draft, draft-order, draft-managers, draft-eligibility or\n"
      "                     draft-new-league (the draft's windows),\n"
      "                     player-editor (the statistic editor of --player of the --team\n"
      "                     club, real set), modify-player (the modify-player window of\n"
      "                     --player of the --team club),\n"
      "                     computer-scheduler, schedule-approval (a default plan's\n"
      "                     analysis), developer-scheduler, exhibition (the set-up of\n"
      "                     a game off the schedule), leaders (the leader boards),\n"
      "                     team-reports (of the --team club), league-reports,\n"
      "                     quick-league-report,\n"
      "                     export-games, import-games,\n"
      "                     import-managers, synchronize (the game exchange's windows),\n"
      "                     mail-settings, email-manager (the league mail's, the latter\n"
      "                     for the --team club), all-star, model-league (Organize's\n"
      "                     Create All-Star Teams and Model League),\n"
      "                     projection-update, import-players, move-multiple-players,\n"
      "                     player-photos (the roster tools, on the --team club)\n"
      "  --game V H         an exhibition of clubs V at H (team numbers or codes) on\n"
      "                     the game screen; --manage names the person's sides\n"
      "                     (none: the computer plays both, watched)\n"
      "  --pitches N        with --screenshot: N pitches are played before the picture\n"
      "  --team N           the club the roster window shows (its first club when none)\n"
      "  --tab NAME         the roster window's upper tab (\"Batters\" when none);\n"
      "                     with --window rules, the rules tab by number (0 to 6);\n"
      "                     with --window encyclopedia, its tab (Player-Stats ... Career-Leaders)\n"
      "  --park N           the park the ballpark editor (--window parks) shows\n"
      "  --picture NAME     the picture the field layout editor (--window park-layout) shows\n"
      "  --player NAME      the card window's player of the --team club (name or roster index)\n"
      "  --window box       with --game N: the tabbed box score of posted game N (--game last: of the\n"
      "                     game played last, an exhibition's too), on the page --page names (Complete,\n"
      "                     Batting, Pitching, Misc, Recap, Play-By-Play, Film; none: Complete)\n"
      "  --page NAME        the card window's tab: batting, pitching, fielding, vs, logs, usage, history;\n"
      "                     with any other window, the opening page's snapshot page (\"Snapshot\" when none)\n"
      "  --make-park-pictures  draw the pictures of every park that has none of its\n"
      "                     own into the ballparks folder, and end\n"
      "  --replay-frames DIR with --window game: the last play shown is replayed\n"
      "                     into DIR, a PNG picture a frame (frame-0001.png ...)\n"
      "  --dialog NAME      with --window game: the manager's dialog of the picture (bullpen,\n"
      "                     pinch-hitter, fielder, runner, base-coach, challenge, steal,\n"
      "                     pickoff or squeeze), once the game after --pitches N comes to\n"
      "                     its situation for a side the person manages\n"
      "  --layout NAME      with --window database: the report layout (name or number 0 to 89)\n"
      "  --window second-screen  with --game V H: the second screen beside the game screen\n"
      "                     after --pitches N, on --tab N (0 Game ... 5 Pitching Leaders)\n"
      "  --port N           the port Internet > Host Game Session listens on (1452; 0 any\n"
      "                     free one)\n"
      "  --host-game V H --client-side visitor|home [--port N] [--seed N] [--auto] [--screenshot FILE]\n"
      "                     host a head-to-head exhibition of clubs V at H: wait on port N\n"
      "                     (1452; 0 any free port, printed) for one caller, who manages\n"
      "                     the --client-side club; print the line score and play log, end\n"
      "                     (the other club is called on the game screen; --auto: by the\n"
      "                     computer, nothing shown; FILE: nobody at the screen, its first\n"
      "                     call pressed each turn, the screen saved at the end)\n"
      "  --join-game HOST[:PORT] --name NAME [--auto] [--screenshot FILE] [--changes LIST]\n"
      "                     call a host as NAME and follow its game to the end (--auto:\n"
      "                     nothing shown, the default calls); FILE: the game screen at the end\n"
      "                     (without --auto nobody is at it: each play is shown, the first\n"
      "                     call pressed each turn); LIST: the unattended manager's changes,\n"
      "                     pitcher@I, pinch-hitter@I and fielder@I, each made once from\n"
      "                     inning I on, on the first man its window lists\n");
}

// Club `team` loaded into slot 1 and the place of `name` on it (place 1 for
// no name); 0, after saying why, when either is not there.
int LoadShownPlayer(int team, const std::string& name) {
  if (!halvar::engine::LoadGameClub(1, team)) {
    std::fprintf(stderr, "halvar: the club %d could not be loaded\n", team);
    return 0;
  }
  const int player = name.empty() ? 1 : halvar::devtools::FindPlayer(1, name);
  if (player == 0)
    std::fprintf(stderr, "halvar: no player %s on club %d\n", halvar::platform::Cp1252ToUtf8(name).c_str(), team);
  return player;
}

// The sound windows of the pictures.
// Every name --window takes, one per line: a new window adds its line here.
constexpr const char* kKnownWindows[] = {
    "main",
    "schedule",
    "preferences",
    "saved-games",
    "weather",
    "ballpark",
    "game",
    "roster",
    "rules",
    "card",
    "parks",
    "park-layout",
    "encyclopedia",
    "film",
    "hub",
    "teaminfo",
    "manager",
    "default-manager",
    "transactions",
    "trade",
    "edit-batting",
    "schedule-editor",
    "playoffs",
    "sound-effects",
    "translations",
    "plate-music",
    "box",
    "database",
    "zip-league",
    "copy-league",
    "draft",
    "draft-order",
    "draft-managers",
    "draft-eligibility",
    "draft-new-league",
    "player-editor",
    "modify-player",
    "computer-scheduler",
    "schedule-approval",
    "developer-scheduler",
    "exhibition",
    "second-screen",
    "leaders",
    "team-reports",
    "league-reports",
    "quick-league-report",
    "export-games",
    "import-games",
    "import-managers",
    "synchronize",
    "mail-settings",
    "email-manager",
    "all-star",
    "model-league",
    "projection-update",
    "import-players",
    "move-multiple-players",
    "player-photos",
    "versus",
    "versus-chart",
    "games-summary",
    "default-ratings",
    "default-managers",
};

bool IsKnownWindow(const std::string& name) {
  for (const char* known : kKnownWindows)
    if (name == known) return true;
  return false;
}

std::string KnownWindowList() {
  std::string list;
  for (const char* known : kKnownWindows) {
    if (!list.empty()) list += ", ";
    list += known;
  }
  return list;
}

bool IsSoundScreenshotWindow(const std::string& name) {
  return name == "sound-effects" || name == "translations" || name == "plate-music";
}

// A game of the league's first two clubs, set up and started as Play! does,
// for the pictures of the game's windows.
bool SetUpPictureGame() {
  const auto& teams = halvar::league::League().teams.TeamTable;
  int clubs[2] = {0, 0};
  int found = 0;
  for (int t = 1; t <= 80 && found < 2 && static_cast<std::size_t>(t) < teams.size(); ++t)
    if (!halvar::platform::Trim(teams[static_cast<std::size_t>(t)].Get(halvar::records::team::City)).empty())
      clubs[found++] = t;
  // Off the schedule: an exhibition, which no end of it would post; a day game.
  if (found < 2) return false;
  if (!halvar::season::SetUpOffScheduleGame({.visitor = clubs[0], .home = clubs[1], .dayNight = halvar::league::DayNight::Day}).Ok()) return false;
  halvar::season::StartGame(halvar::season::GameStartChoices{});
  return true;
}

// The exit code of a run refused because another run writes the league, as halvar-sim's.
constexpr int kLeagueInUse = 5;
// The exit code of a run that found a league file damaged, as halvar-sim's.
constexpr int kFilesLeftDamaged = 3;

// The dialogs of a picture run that waits for the base coach's or the
// challenge's window: those questions take the game screen's own windows
// (which picture one and answer at once), every other message and question
// is answered as the headless program answers it.
class PictureRunDialogs : public halvar::ui::QtDialogs {
 public:
  void Message(std::string_view text, std::string_view title) override { headless_.Message(text, title); }
  bool Ask(std::string_view text, std::string_view title, bool defaultAnswer) override {
    return headless_.Ask(text, title, defaultAnswer);
  }
  void SetBusy(bool) override {}

 private:
  halvar::platform::HeadlessDialogs headless_;
};

// The pitches of a picture's game: a person's calls as the computer makes
// them, a watched game continued, until its pitchers have thrown `pitches`
// (the plate appearance of the last one played out) or it ends. With a
// manager's dialog to picture the game plays on from there until the
// dialog's situation stands for the person: at his call, for the dialogs
// opened then; for the base coach and the challenge, until a play puts one
// to him, his calls then his own plain call ("1") so the play's questions
// are his. False when the game ended before the dialog's situation came.
bool PlayPicturePitches(halvar::ui::GameScreenWindow& screen, int pitches, const std::string& dialog = {}) {
  auto& session = screen.Session();
  auto& openers = screen.ManagerDialogs();
  const bool duringPlay = halvar::ui::ManagerOpeners::AskedDuringPlay(dialog);
  if (!dialog.empty()) openers.PictureRun(dialog);
  const auto reached = [&] {
    if (session.PitchesThrown() < pitches) return false;
    if (dialog.empty()) return true;
    return duringPlay ? !openers.PlayPicture().isNull() : openers.PictureDue(dialog, session);
  };
  for (int guard = 0; guard < 20000 && !session.Over() && !reached(); ++guard) {
    if (session.CallAwaited()) {
      const bool ownCall = duringPlay && session.PitchesThrown() >= pitches;
      if (!ownCall || session.CallButton(1).refused) session.ComputerCall();
    } else if (session.Watched() && session.Paused()) {
      session.TogglePause();
    } else if (!session.StepWatched()) {
      break;
    }
  }
  // The pitches were played unshown: the rows show the game's last lines, as a resumed game's do.
  screen.Presenter().ShowLastLines(session.PlayByPlay());
  screen.Refresh();
  return reached();
}

// The last play replayed into `folder`; a watched game's next play is shown
// first when none was (its pitches are played unshown).
int ReplayLastPlay(halvar::ui::GameScreenWindow& screen, const std::string& folder) {
  auto& session = screen.Session();
  auto& animator = screen.Animator();
  if (animator.FrameCount() == 0 && session.Watched() && !session.Over()) {
    if (session.Paused()) session.TogglePause();
    animator.LayOutBeforePlay();
    const int before = session.PitchesPlayed(), shownBefore = screen.Presenter().PlaysShown();
    session.StepWatched();
    if (session.PitchesPlayed() > before && screen.Presenter().PlaysShown() == shownBefore) {
      screen.Field()->RefreshGameScreen();
      screen.Presenter().ShowWatchedPlay();
    }
  }
  screen.Refresh();
  return animator.SaveReplayFrames(QString::fromStdString(folder));
}

int RefuseRun() {
  const std::string text = halvar::platform::Cp1252ToUtf8(halvar::league::RunRefusal());
  std::fprintf(stderr, "halvar: %s\n", text.c_str());
  halvar::platform::ShowMessage(text, "Halvar");
  return kLeagueInUse;
}

}  // namespace

// What the command line asks of the run.
struct DesktopOptions {
  std::string league;
  bool leagueGiven = false;  // --league given, even as an empty name
  std::string screenshot;
  bool makeParkPictures = false;
  std::string shownWindow = "main";
  int rosterTeam = 0;
  std::string rosterTab;
  std::string databaseLayout;
  int shownPark = 0;           // --park: the park the ballpark editor shows
  std::string shownPicture;   // --picture: the picture of the field layout editor
  std::string cardPlayer;
  std::optional<halvar::rosters::card::CardTab> cardPage;
  bool seeded = false;
  std::string gameVisitor, gameHome;
  halvar::game::Managed managed = halvar::game::Managed::None;
  int gamePitches = 0;
  std::string replayFrames;  // --replay-frames DIR
  std::string snapshotPage;
  std::string pageGiven;
  std::string filmName;  // --window film NAME: the league's game film the viewer shows
  std::string dialogName;  // --dialog NAME: the manager's dialog over the game screen
  // Head-to-head play from the command line.
  std::string hostVisitor, hostHome, clientSide, joinAddress, joinName, joinChanges;
  std::string hostPort = "1452";
  bool hostGame = false, joinGame = false, automatic = false;
  bool dataRootSetUp = true;  // the program folder holds the data drive file: not the first start
  int rulesTab = -1;        // --tab with the rules window
  int secondScreenTab = 0;  // --tab with the second screen
  halvar::ui::netplay::HostGameRequest hostRequest;
};

// A league named that is not there, or cannot be opened.
constexpr int kLeagueRefused = 4;

// The command line read into `o`: the exit status of a run that ends here (a
// word it does not take, --help), else nothing.
std::optional<int> ReadOptions(const QStringList& args, DesktopOptions& o) {
  for (int i = 1; i < args.size(); ++i) {
    const QString a = args[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "halvar: %s needs a value\n", a.toStdString().c_str());
        std::exit(2);
      }
      return args[++i].toStdString();
    };
    if (a == "--seed") {
      const std::string given = value();
      if (given.empty() || given.size() > 19 || given.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "halvar: --seed takes a whole number, not '%s'\n", given.c_str());
        return 2;
      }
      halvar::formulas::SeedRandom(std::strtoull(given.c_str(), nullptr, 10));
      // A seeded draft draws each pick from its own stream, as halvar-sim's does.
      halvar::draft::Draft().Seed = std::strtoull(given.c_str(), nullptr, 10);
      o.seeded = true;
    } else if (a == "--drive-root") {
      const std::string root = value();
      // An empty name would set a data root up wherever the run stands.
      if (halvar::platform::Trim(root).empty()) {
        std::fprintf(stderr, "halvar: --drive-root names no folder (it was given empty)\n");
        return 2;
      }
      halvar::platform::SetDriveRoot(root);
    } else if (a == "--league") {
      const std::string folder = value();
      o.league = halvar::platform::Utf8ToCp1252(folder);
      o.leagueGiven = true;
      // The league files keep their paths in the code page, as halvar-sim says.
      if (halvar::platform::Cp1252ToUtf8(o.league) != folder) {
        std::fprintf(stderr,
                     "halvar: the league folder %s has a letter the league files cannot hold (they keep"
                     " Western European letters only); it was not opened\n",
                     folder.c_str());
        return 4;
      }
    } else if (a == "--game") {
      o.gameVisitor = value();
      // The box window takes the game's number alone.
      if (o.shownWindow != "box") o.gameHome = value();
    } else if (a == "--manage") {
      const std::string given = value();
      if (!halvar::game::ParseManaged(given, o.managed)) {
        std::fprintf(stderr, "halvar: --manage takes home, visitor, both or none, not '%s'\n", given.c_str());
        return 2;
      }
    } else if (a == "--pitches") {
      const std::string given = value();
      if (given.empty() || given.size() > 5 || given.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "halvar: --pitches takes a whole number, not '%s'\n", given.c_str());
        return 2;
      }
      o.gamePitches = std::atoi(given.c_str());
    } else if (a == "--replay-frames") {
      o.replayFrames = value();
      if (o.replayFrames.empty()) {
        std::fprintf(stderr, "halvar: --replay-frames needs a folder\n");
        return 2;
      }
    } else if (a == "--screenshot") {
      o.screenshot = value();
    } else if (a == "--window") {
      o.shownWindow = value();
      if (!IsKnownWindow(o.shownWindow)) {
        std::fprintf(stderr, "halvar: unknown window '%s' (%s)\n", o.shownWindow.c_str(), KnownWindowList().c_str());
        return 2;
      }
      if (o.shownWindow == "film") o.filmName = value();
    } else if (a == "--team") {
      const std::string given = value();
      if (given.empty() || given.size() > 2 || given.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(given) < 1 || std::stoi(given) > 80) {
        std::fprintf(stderr, "halvar: --team takes a club number from 1 to 80, not '%s'\n", given.c_str());
        return 2;
      }
      o.rosterTeam = std::stoi(given);
    } else if (a == "--park") {
      const std::string given = value();
      if (given.empty() || given.size() > 4 || given.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(given) < 1 || std::stoi(given) > 1000) {
        std::fprintf(stderr, "halvar: --park takes a park number from 1 to 1000, not '%s'\n", given.c_str());
        return 2;
      }
      o.shownPark = std::stoi(given);
    } else if (a == "--picture") {
      o.shownPicture = value();
    } else if (a == "--tab") {
      o.rosterTab = value();
    } else if (a == "--layout") {
      o.databaseLayout = value();
    } else if (a == "--player") {
      o.cardPlayer = halvar::platform::Utf8ToCp1252(value());
    } else if (a == "--page") {
      o.pageGiven = value();
    } else if (a == "--dialog") {
      o.dialogName = value();
      static const char* const kDialogs[] = {"bullpen", "pinch-hitter", "fielder", "runner", "base-coach",
                                             "challenge", "steal", "pickoff", "squeeze"};
      bool known = false;
      for (const char* d : kDialogs) known = known || o.dialogName == d;
      if (!known) {
        std::fprintf(stderr, "halvar: unknown dialog '%s' (bullpen, pinch-hitter, fielder, runner, base-coach,"
                             " challenge, steal, pickoff or squeeze)\n", o.dialogName.c_str());
        return 2;
      }
    } else if (a == "--make-park-pictures") {
      o.makeParkPictures = true;
    } else if (a == "--host-game") {
      o.hostGame = true;
      o.hostVisitor = value();
      o.hostHome = value();
    } else if (a == "--client-side") {
      o.clientSide = value();
    } else if (a == "--port") {
      o.hostPort = value();
    } else if (a == "--auto") {
      o.automatic = true;
    } else if (a == "--join-game") {
      o.joinGame = true;
      o.joinAddress = value();
    } else if (a == "--name") {
      o.joinName = value();
    } else if (a == "--changes") {
      o.joinChanges = value();
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "halvar: unknown option '%s'\n", a.toStdString().c_str());
      Usage();
      return 2;
    }
  }
  // --tab names a roster tab, or the rules window's or second screen's tab by number.
  if (!o.rosterTab.empty() && o.shownWindow == "rules") {
    if (o.rosterTab.size() != 1 || o.rosterTab[0] < '0' || o.rosterTab[0] > '6') {
      std::fprintf(stderr, "halvar: --tab takes the rules window's tab, 0 to 6, not '%s'\n", o.rosterTab.c_str());
      return 2;
    }
    o.rulesTab = o.rosterTab[0] - '0';
  } else if (!o.rosterTab.empty() && o.shownWindow == "encyclopedia") {
    bool known = false;
    for (const char* caption : halvar::encyclopedia::kTabCaptions) known = known || halvar::platform::EqualsIgnoreCase(o.rosterTab, caption);
    if (!known) {
      std::fprintf(stderr, "halvar: --tab takes an encyclopedia tab (Player-Stats, Team-Stats, Player-Records, Team-Records,"
                           " Career-Leaders), not '%s'\n", o.rosterTab.c_str());
      return 2;
    }
  } else if (!o.rosterTab.empty() && o.shownWindow == "second-screen") {
    if (o.rosterTab.size() != 1 || o.rosterTab[0] < '0' || o.rosterTab[0] > '5') {
      std::fprintf(stderr, "halvar: --tab takes the second screen's tab, 0 to 5, not '%s'\n", o.rosterTab.c_str());
      return 2;
    }
    o.secondScreenTab = o.rosterTab[0] - '0';
  } else if (!o.rosterTab.empty() && !halvar::rosters::RosterTabOf(o.rosterTab)) {
    std::fprintf(stderr, "halvar: unknown roster tab '%s'\n", o.rosterTab.c_str());
    return 2;
  }
  // --page names the card's tab with the card window, else a snapshot page.
  if (!o.pageGiven.empty() && o.shownWindow == "card") {
    o.cardPage = halvar::rosters::card::TabFromName(o.pageGiven);
    if (!o.cardPage) {
      std::fprintf(stderr, "halvar: unknown card page '%s'\n", o.pageGiven.c_str());
      return 2;
    }
  }
  if (o.shownWindow == "box" && o.gameVisitor != "last" &&
      (o.gameVisitor.empty() || o.gameVisitor.find_first_not_of("0123456789") != std::string::npos)) {
    std::fprintf(stderr, "halvar: --window box needs --game N, the number of a posted game, or --game last\n");
    return 2;
  }
  if (o.shownWindow == "game" && o.gameVisitor.empty()) {
    std::fprintf(stderr, "halvar: --window game needs --game VISITOR HOME\n");
    return 2;
  }
  if (o.shownWindow == "second-screen" && o.gameVisitor.empty()) {
    std::fprintf(stderr, "halvar: --window second-screen needs --game VISITOR HOME\n");
    return 2;
  }
  if (o.hostPort.empty() || o.hostPort.size() > 5 || o.hostPort.find_first_not_of("0123456789") != std::string::npos ||
      std::stoul(o.hostPort) > 65535) {
    std::fprintf(stderr, "halvar: --port takes 0 to 65535, not '%s'\n", o.hostPort.c_str());
    return 2;
  }
  o.hostRequest.port = static_cast<std::uint16_t>(std::stoul(o.hostPort));
  // The port Internet > Host Game Session listens on, too.
  halvar::ui::netplay::SetHostPort(o.hostRequest.port);
  if (o.hostGame && o.joinGame) {
    std::fprintf(stderr, "halvar: --host-game and --join-game cannot both be given\n");
    return 2;
  }
  if (o.hostGame) {
    if (o.clientSide != "visitor" && o.clientSide != "home") {
      std::fprintf(stderr, "halvar: --host-game needs --client-side visitor or home\n");
      return 2;
    }
    o.hostRequest.clientSide = o.clientSide == "visitor" ? 1 : 2;
    o.hostRequest.automatic = o.automatic;
    o.hostRequest.picture = o.automatic ? std::string() : o.screenshot;
  }
  if (o.joinGame && halvar::platform::Trim(o.joinName).empty()) {
    std::fprintf(stderr, "halvar: --join-game needs --name NAME, the name the host sees\n");
    return 2;
  }
  return std::nullopt;
}

// A league that is not there ends the program before any window: a host
// path or drive form at once, a bare name once the setup names the data drive.
bool ResolveLeague(DesktopOptions& o, bool loaded) {
  namespace lg = halvar::league;
  // An empty name is refused at once, as one that names no folder.
  if (!o.leagueGiven || (!loaded && !halvar::platform::Trim(o.league).empty() &&
                         lg::FormOfLeagueArgument(o.league) == lg::LeagueArgumentForm::FolderName))
    return true;
  const lg::LeagueArgument named = lg::ResolveLeagueArgument(o.league);
  if (named.folder.empty()) {
    std::fprintf(stderr, "halvar: --league: %s\n", halvar::platform::Cp1252ToUtf8(named.problem).c_str());
    return false;
  }
  o.league = named.folder;
  return true;
}

// The program's start-up, as the headless writers' is: the locks, the program
// data, the sounds; the exit status of a run refused.
std::optional<int> StartProgram(const DesktopOptions& o, const std::function<void()>& whileLoading) {
  // The window writes the league it has open: it holds the same locks as the
  // headless writers for its whole life, and is refused as they are. Readers
  // wait for it only while it commits.
  halvar::league::SetRunAccess(halvar::league::RunAccess::Writer);
  if (!halvar::league::LockProgramFolderForRun(o.leagueGiven ? o.league : std::string())) return RefuseRun();
  // The start-up's upkeep waits until no file is found damaged, as a headless
  // writer's does; the first start, which sets the data root up, writes as it goes.
  if (o.dataRootSetUp) halvar::platform::HoldChangesInMemory(true);
  const char* shipped = std::getenv("HALVAR_PROGRAM_DATA");
  // The message has said which file could not be written, and why.
  if (!halvar::league::LoadProgramAtStartUp(shipped && *shipped ? shipped : HALVAR_SOURCE_DATA "/program", whileLoading))
    return 1;
  {
    const std::filesystem::path program = shipped && *shipped ? shipped : HALVAR_SOURCE_DATA "/program";
    halvar::ui::encyclopedia::SetBundledHistory(program.parent_path() / "encyclopedia" / "History.zip");
    const char* packages = std::getenv("HALVAR_SEASON_PACKAGES");
    halvar::ui::maintenance::SetBundledSeasonPackages(packages && *packages ? std::filesystem::path(packages)
                                                                            : program.parent_path() / "seasons");
  }
  // The made sounds go into the sounds folder on the first start, then the
  // narrator's pronunciations are read (a picture run leaves both alone; a
  // joined client writes nothing outside its scratch folder).
  if (o.screenshot.empty()) {
    const char* sounds = std::getenv("HALVAR_SOUNDS");
    if (!o.joinGame) halvar::game::sound::InstallGameSounds(sounds && *sounds ? sounds : HALVAR_BUILT_SOUNDS);
    // The table's load makes a missing file: the client reads one that is there.
    const std::string pronunciations = halvar::game::sound::PronunciationFilePath();
    if (!o.joinGame || halvar::platform::FileExists(halvar::platform::HostPath(pronunciations))) {
      const auto table = halvar::game::sound::LoadPronunciationTable();
      if (!table.message.empty()) std::fprintf(stderr, "halvar: %s\n", table.message.c_str());
    }
  }
  if (!halvar::league::RunRefusal().empty()) return RefuseRun();
  return std::nullopt;
}

// The splash, then the league opened and checked; the exit
// status of a league refused or left damaged.
std::optional<int> OpenLeague(DesktopOptions& o, std::unique_ptr<QWidget>& splash) {
  if (!o.league.empty() && !halvar::league::SwitchLeague(o.league)) {
    if (!halvar::league::RunRefusal().empty()) return RefuseRun();
    std::fprintf(stderr, "halvar: the league %s was not opened\n", halvar::platform::Cp1252ToUtf8(o.league).c_str());
    return kLeagueRefused;
  }
  // A file emptied or cut on a record boundary is whole to its loader: the
  // others tell, as at the headless writers' start-up. The message box (on
  // stderr for a picture run) names it.
  halvar::league::CheckLeagueFileLengths();
  // The league's stored upkeep runs at the main window's first refresh, where
  // the window can tell of a long repair.
  halvar::league::LoadAddressBook();  // the first paint's title names the league
  const auto& damaged = halvar::league::League().files.DamagedFiles;
  // A snapshot page is named by the league's own pages too (a club's), so it
  // is looked up once the league is open; a name it lacks writes nothing.
  const bool snapshotPageNamed = !o.pageGiven.empty() && o.shownWindow != "card" && o.shownWindow != "box";
  if (snapshotPageNamed) o.snapshotPage = halvar::opening::SnapshotPageName(o.pageGiven);
  const bool pageRefused = snapshotPageNamed && o.snapshotPage.empty();
  const halvar::platform::CommitResult written = damaged.empty() && !pageRefused ? halvar::league::WriteHeldChanges() : halvar::platform::EndHold(false);
  // A damaged league is refused as the headless writers refuse it: a window
  // open on it could play over what the check left as it is. The program ends.
  if (!damaged.empty()) {
    for (const auto& file : damaged)
      std::fprintf(stderr, "halvar: %s\n", halvar::platform::Cp1252ToUtf8(halvar::league::DamagedFileLine(file)).c_str());
    splash.reset();
    halvar::platform::ShowMessage(halvar::league::DamagedLeagueRefusal(), "Halvar");
    return kFilesLeftDamaged;
  }
  if (pageRefused) {
    std::fprintf(stderr, "halvar: --page takes a snapshot page's name (%s), not '%s'\n",
                 halvar::platform::Cp1252ToUtf8(halvar::opening::SnapshotPageList()).c_str(), o.pageGiven.c_str());
    return 2;
  }
  if (written.outcome != halvar::platform::CommitOutcome::Committed) {
    const std::string text = "The file " + written.failedPath + " could not be written" +
                             (written.reason.empty() ? "" : ": " + written.reason) + ".";
    std::fprintf(stderr, "halvar: %s\n", text.c_str());
    halvar::platform::ShowMessage(text, "Halvar");
    return 1;
  }
  return std::nullopt;
}

// The head-to-head host's game of --host-game.
int HostGame(DesktopOptions& o, std::unique_ptr<QWidget>& splash) {
  o.hostRequest.visitor = halvar::devtools::ClubFromArgument(o.hostVisitor);
  o.hostRequest.home = halvar::devtools::ClubFromArgument(o.hostHome);
  for (const std::string* given : {&o.hostVisitor, &o.hostHome})
    if (halvar::devtools::ClubFromArgument(*given) == 0) {
      std::fprintf(stderr, "halvar: --host-game: %s\n", halvar::devtools::NoClubMessage(*given).c_str());
      return 2;
    }
  splash.reset();
  return halvar::ui::netplay::RunHostGame(o.hostRequest);
}

// --make-park-pictures: every park's pictures drawn.
int MakeParkPictures() {
  const halvar::ui::MadePictures made = halvar::ui::MakeAllParkPictures();
  std::printf("%zu park pictures drawn into %s\n", made.written.size(),
              halvar::platform::Cp1252ToUtf8(halvar::league::League().folders.BallparksFolder).c_str());
  for (const std::string& name : made.failed) std::fprintf(stderr, "halvar: %s could not be written\n", name.c_str());
  return made.failed.empty() ? 0 : 1;
}

// The exhibition of --game, on the game screen; the exit status of one that
// could not be set up.
std::optional<int> OpenCommandLineGame(const DesktopOptions& o, halvar::ui::MainWindow& window,
                                       std::unique_ptr<halvar::ui::GameScreenWindow>& gameScreen) {
  const int visitor = halvar::devtools::ClubFromArgument(o.gameVisitor);
  const int home = halvar::devtools::ClubFromArgument(o.gameHome);
  for (const std::string* given : {&o.gameVisitor, &o.gameHome})
    if (halvar::devtools::ClubFromArgument(*given) == 0) {
      std::fprintf(stderr, "halvar: --game: %s\n", halvar::devtools::NoClubMessage(*given).c_str());
      return 2;
    }
  gameScreen = std::make_unique<halvar::ui::GameScreenWindow>(&window);
  const std::string problem = gameScreen->Session().SetUpExhibition(visitor, home, o.managed);
  if (!problem.empty()) {
    std::fprintf(stderr, "halvar: --game: %s\n", problem.c_str());
    return 1;
  }
  gameScreen->ResetGameScreen();
  // A computer game given on the command line is there to be watched.
  if (o.managed == halvar::game::Managed::None) gameScreen->Session().WatchComputerGame(true);
  // A picture waits on no window: the preferences are taken as they stand
  // and a game that ends while the picture is made opens no game-over window.
  if (!o.screenshot.empty()) {
    gameScreen->SetAskPreferences(false);
    gameScreen->SetShowGameOverWindow(false);
  }
  gameScreen->show();
  return std::nullopt;
}

// --screenshot: the window named by --window (the main window without it)
// shown, and its picture saved.
int SavePicture(QApplication& app, halvar::ui::MainWindow& window, const DesktopOptions& o,
                std::unique_ptr<halvar::ui::GameScreenWindow>& gameScreen) {
  window.Activate();
  app.processEvents();
  QWidget* shot = &window;
  QPixmap taken;  // a picture taken while the game played (a question put during a play)
  std::unique_ptr<halvar::ui::ScheduleWindow> schedule;
  if (o.shownWindow == "schedule") {
    halvar::season::LoadScheduledGames();
    schedule = std::make_unique<halvar::ui::ScheduleWindow>(&window);
    schedule->show();
    schedule->Activate();
    app.processEvents();
    shot = schedule.get();
  }
  std::unique_ptr<halvar::ui::PreferencesWindow> preferences;
  if (o.shownWindow == "preferences") {
    preferences = std::make_unique<halvar::ui::PreferencesWindow>(&window, halvar::ui::PreferencesRole::Ok);
    preferences->show();
    preferences->Activate();
    app.processEvents();
    shot = preferences.get();
  }
  std::unique_ptr<halvar::ui::SavedGamesWindow> saved;
  if (o.shownWindow == "saved-games") {
    saved = std::make_unique<halvar::ui::SavedGamesWindow>(&window);
    saved->show();
    saved->Activate();
    app.processEvents();
    shot = saved.get();
  }
  if (o.shownWindow == "second-screen") {
    // The preference in memory only: the picture changes no setup file.
    halvar::game::second_screen::SecondScreen().CurrentTab =
        static_cast<halvar::game::second_screen::Tab>(o.secondScreenTab);
    if (!halvar::game::second_screen::PreferenceOn()) halvar::game::second_screen::TogglePreference();
    gameScreen->Activate();
    app.processEvents();
    PlayPicturePitches(*gameScreen, o.gamePitches);
    app.processEvents();
    halvar::ui::SecondScreenWindow* second = gameScreen->SecondScreen();
    if (!second || !second->isVisible()) {
      std::fprintf(stderr, "halvar: the second screen was not shown (the game is over or not under way)\n");
      return 1;
    }
    second->ChooseTab(o.secondScreenTab);
    app.processEvents();
    shot = second;
  }
  static PictureRunDialogs pictureDialogs;
  std::optional<halvar::platform::ScopedBinding<halvar::platform::Dialogs>> pictureAnswers;
  if (o.shownWindow == "game") {
    gameScreen->Activate();
    app.processEvents();
    if (halvar::ui::ManagerOpeners::AskedDuringPlay(o.dialogName))
      pictureAnswers.emplace(halvar::platform::DialogsBinding(), pictureDialogs);
    const bool dialogDue = PlayPicturePitches(*gameScreen, o.gamePitches, o.dialogName);
    app.processEvents();
    if (!o.dialogName.empty() && !dialogDue) {
      std::fprintf(stderr,
                   "halvar: --dialog %s: the game ended before the dialog's situation came for a side the"
                   " person manages\n",
                   o.dialogName.c_str());
      return 1;
    }
    if (!o.replayFrames.empty()) {
      const int written = ReplayLastPlay(*gameScreen, o.replayFrames);
      if (written <= 0) {
        std::fprintf(stderr, "halvar: %s\n",
                     written < 0 ? ("the folder " + o.replayFrames + " could not be made").c_str()
                                 : "no play was shown on the chalkboard to replay");
        return 1;
      }
      std::printf("%d replay frames in %s\n", written, o.replayFrames.c_str());
    }
    shot = gameScreen.get();
    if (halvar::ui::ManagerOpeners::AskedDuringPlay(o.dialogName)) {
      taken = gameScreen->ManagerDialogs().PlayPicture();
    } else if (!o.dialogName.empty()) {
      QDialog* dialog = gameScreen->ManagerDialogs().ShowForPicture(o.dialogName, gameScreen->Session());
      app.processEvents();
      if (dialog) shot = dialog;
    }
  }
  std::unique_ptr<halvar::ui::roster::RosterWindow> rosterWindow;
  if (o.shownWindow == "roster") {
    rosterWindow = std::make_unique<halvar::ui::roster::RosterWindow>(&window);
    rosterWindow->show();
    app.processEvents();
    if (!rosterWindow->ShowTeam(o.rosterTeam != 0 ? o.rosterTeam : rosterWindow->FirstTeam())) {
      std::fprintf(stderr, "halvar: the club %d could not be shown\n", o.rosterTeam);
      return 1;
    }
    if (!o.rosterTab.empty()) rosterWindow->ShowTab(o.rosterTab);
    app.processEvents();
    shot = rosterWindow.get();
  }
  std::unique_ptr<halvar::ui::editors::StatEditorWindow> editorWindow;
  if (o.shownWindow == "edit-batting") {
    if (!rosterWindow) rosterWindow = std::make_unique<halvar::ui::roster::RosterWindow>(&window);
    rosterWindow->show();  // a hidden roster window draws no grid, and the editor lists what it lists
    app.processEvents();
    if (!rosterWindow->ShowTeam(o.rosterTeam != 0 ? o.rosterTeam : rosterWindow->FirstTeam())) {
      std::fprintf(stderr, "halvar: the club %d could not be shown\n", o.rosterTeam);
      return 1;
    }
    editorWindow = std::make_unique<halvar::ui::editors::StatEditorWindow>(
        &window, halvar::rosters::editors::BattingEditorKind(), 1, rosterWindow->Team(), rosterWindow->Shown().order, 1);
    editorWindow->show();
    app.processEvents();
    shot = editorWindow.get();
  }
  std::unique_ptr<halvar::ui::editors::PlayerStatEditorWindow> playerEditorWindow;
  if (o.shownWindow == "player-editor") {
    const int team = o.rosterTeam != 0 ? o.rosterTeam : 1;
    const int player = LoadShownPlayer(team, o.cardPlayer);
    if (player == 0) return 1;
    playerEditorWindow = std::make_unique<halvar::ui::editors::PlayerStatEditorWindow>(&window, 1, team, player, 1);
    playerEditorWindow->show();
    app.processEvents();
    shot = playerEditorWindow.get();
  }
  std::unique_ptr<halvar::ui::editors::ModifyPlayerWindow> modifyPlayerWindow;
  if (o.shownWindow == "modify-player") {
    const int team = o.rosterTeam != 0 ? o.rosterTeam : 1;
    const int player = LoadShownPlayer(team, o.cardPlayer);
    if (player == 0) return 1;
    modifyPlayerWindow = std::make_unique<halvar::ui::editors::ModifyPlayerWindow>(&window, 1, team, player, true);
    modifyPlayerWindow->show();
    app.processEvents();
    shot = modifyPlayerWindow.get();
  }
  std::unique_ptr<QDialog> toolWindow;
  if (o.shownWindow == "projection-update") toolWindow = std::make_unique<halvar::ui::editors::ProjectionUpdateWindow>(&window);
  if (o.shownWindow == "import-players" || o.shownWindow == "move-multiple-players" || o.shownWindow == "player-photos") {
    // The club in the roster window's slot, as its menus open these.
    if (!rosterWindow) rosterWindow = std::make_unique<halvar::ui::roster::RosterWindow>(&window);
    if (!rosterWindow->ShowTeam(o.rosterTeam != 0 ? o.rosterTeam : rosterWindow->FirstTeam())) {
      std::fprintf(stderr, "halvar: the club %d could not be shown\n", o.rosterTeam);
      return 1;
    }
    const int team = rosterWindow->Team();
    if (o.shownWindow == "import-players") toolWindow = std::make_unique<halvar::ui::editors::PlayerImportWindow>(&window, team);
    if (o.shownWindow == "move-multiple-players")
      toolWindow = std::make_unique<halvar::ui::editors::BulkMovesWindow>(&window, 1, team, rosterWindow->Shown().order,
                                                                          &halvar::ui::transactions::OpenTradeDialog);
    if (o.shownWindow == "player-photos") toolWindow = std::make_unique<halvar::ui::editors::PlayerPhotosWindow>(&window, 1, team);
  }
  if (toolWindow) {
    toolWindow->show();
    app.processEvents();
    shot = toolWindow.get();
  }
  std::unique_ptr<halvar::ui::card::PlayerCardWindow> cardWindow;
  if (o.shownWindow == "card") {
    const int team = o.rosterTeam != 0 ? o.rosterTeam : 1;
    const int player = LoadShownPlayer(team, o.cardPlayer);
    if (player == 0) return 1;
    halvar::league::LoadScores();
    std::vector<int> order;
    const auto& players = halvar::league::TeamLoader().GamePlayers[1];
    for (int p = 1; p <= 100; ++p)
      if (!halvar::platform::Trim(players[static_cast<std::size_t>(p)].Get(halvar::records::player::LastName)).empty())
        order.push_back(p);
    cardWindow = std::make_unique<halvar::ui::card::PlayerCardWindow>(&window, 1, team, order, true);
    cardWindow->show();
    cardWindow->ShowPlayer(player);
    cardWindow->ShowTab(o.cardPage.value_or(halvar::rosters::card::OpeningTab(players[static_cast<std::size_t>(player)])));
    app.processEvents();
    shot = cardWindow.get();
  }
  std::unique_ptr<halvar::ui::maintenance::RulesWindow> rulesWindow;
  if (o.shownWindow == "rules") {
    rulesWindow = std::make_unique<halvar::ui::maintenance::RulesWindow>(&window);
    // The window opens as it always does (a league's first opening on Quick
    // Setup); the tab asked for is then chosen, as a person would.
    rulesWindow->Activate();
    if (o.rulesTab >= 0) rulesWindow->Tabs()->setCurrentIndex(o.rulesTab);
    rulesWindow->show();
    app.processEvents();
    shot = rulesWindow.get();
  }
  std::unique_ptr<halvar::ui::encyclopedia::EncyclopediaWindow> encyclopediaWindow;
  if (o.shownWindow == "encyclopedia") {
    encyclopediaWindow = std::make_unique<halvar::ui::encyclopedia::EncyclopediaWindow>(
        &window, halvar::ui::encyclopedia::BundledHistory());
    encyclopediaWindow->Activate();
    bool tabShown = false;
    for (std::size_t t = 0; t < halvar::encyclopedia::kTabCaptions.size(); ++t)
      if (halvar::platform::EqualsIgnoreCase(o.rosterTab, halvar::encyclopedia::kTabCaptions[t])) {
        encyclopediaWindow->ShowTab(static_cast<halvar::encyclopedia::BrowserTab>(t));
        tabShown = true;
      }
    // The window opens on empty grids: the picture shows them after "&Refresh".
    if (!tabShown) encyclopediaWindow->Refresh();
    encyclopediaWindow->show();
    app.processEvents();
    shot = encyclopediaWindow.get();
  }
  std::unique_ptr<QDialog> reportsWindow;
  if (o.shownWindow == "leaders" || o.shownWindow == "team-reports" || o.shownWindow == "league-reports" ||
      o.shownWindow == "quick-league-report") {
    std::string problem;
    // The leader boards take each player's club as his record holds it.
    auto table = halvar::reports::leaders::LoadLeaderTable(&problem, o.shownWindow != "leaders");
    if (!table) {
      std::fprintf(stderr, "halvar: %s\n", halvar::platform::Cp1252ToUtf8(problem).c_str());
      return 1;
    }
    namespace ul = halvar::ui::leaders;
    if (o.shownWindow == "leaders") {
      reportsWindow = std::make_unique<ul::LeaderBoardWindow>(&window, std::move(*table));
    } else if (o.shownWindow == "team-reports") {
      auto teamReports = std::make_unique<ul::TeamReportsWindow>(&window, std::move(*table));
      if (o.rosterTeam >= 1) teamReports->ChooseTeam(o.rosterTeam);
      reportsWindow = std::move(teamReports);
    } else if (o.shownWindow == "league-reports") {
      // As "Team Compare" opens it: the clubs' real-life totals summed from their players first.
      halvar::league::SumEveryActiveTeamsTotals(halvar::engine::CurrentGameDay());
      reportsWindow = std::make_unique<ul::LeagueReportsWindow>(&window, std::move(*table));
    } else {
      reportsWindow = std::make_unique<ul::QuickLeagueReportWindow>(&window, std::move(*table));
    }
    reportsWindow->show();
    app.processEvents();
    shot = reportsWindow.get();
  }
  std::unique_ptr<QDialog> databaseWindow;
  if (o.shownWindow == "database" || o.shownWindow == "zip-league" || o.shownWindow == "copy-league") {
    int layout = -1;
    if (!o.databaseLayout.empty()) {
      layout = halvar::maintenance::LayoutFromArgument(o.databaseLayout);
      if (layout < 0) {
        std::fprintf(stderr, "halvar: --layout: no report layout is named '%s'\n", o.databaseLayout.c_str());
        return 2;
      }
    }
    if (o.shownWindow == "database") databaseWindow = std::make_unique<halvar::ui::maintenance::DatabaseWindow>(&window, layout);
    else if (o.shownWindow == "zip-league") databaseWindow = std::make_unique<halvar::ui::maintenance::ZipLeagueWindow>(&window);
    else databaseWindow = std::make_unique<halvar::ui::maintenance::CopyLeagueWindow>(&window, false);
    databaseWindow->show();
    app.processEvents();
    shot = databaseWindow.get();
  }
  std::unique_ptr<QDialog> exchangeWindow;
  if (o.shownWindow == "export-games") exchangeWindow = std::make_unique<halvar::ui::exchange::ExportGamesWindow>(&window);
  if (o.shownWindow == "import-games") exchangeWindow = std::make_unique<halvar::ui::exchange::ImportGamesWindow>(&window);
  if (o.shownWindow == "import-managers")
    exchangeWindow = std::make_unique<halvar::ui::exchange::ImportManagersWindow>(&window);
  if (o.shownWindow == "synchronize") exchangeWindow = std::make_unique<halvar::ui::exchange::SynchronizeWindow>(&window);
  if (o.shownWindow == "mail-settings") exchangeWindow = std::make_unique<halvar::ui::mail::MailSettingsWindow>(&window);
  if (o.shownWindow == "email-manager") {
    const halvar::rosters::LoadedClub shown{1, o.rosterTeam > 0 ? o.rosterTeam : 1};
    exchangeWindow = std::make_unique<halvar::ui::mail::GamePlanMailWindow>(shown, &window);
  }
  if (exchangeWindow) {
    exchangeWindow->show();
    app.processEvents();
    shot = exchangeWindow.get();
  }
  std::unique_ptr<QDialog> specialLeagueWindow;
  if (o.shownWindow == "all-star" || o.shownWindow == "model-league") {
    if (o.shownWindow == "all-star") {
      auto w = std::make_unique<halvar::ui::maintenance::AllStarWindow>(&window);
      w->Activate();
      specialLeagueWindow = std::move(w);
    } else {
      auto w = std::make_unique<halvar::ui::maintenance::ModelLeagueWindow>(&window);
      w->Activate();
      specialLeagueWindow = std::move(w);
    }
    specialLeagueWindow->show();
    app.processEvents();
    shot = specialLeagueWindow.get();
  }
  std::unique_ptr<halvar::ui::maintenance::ParksWindow> parksWindow;
  if (o.shownWindow == "parks") {
    // As Ballparks > Park Data opens it: the default picture the parks name drawn first.
    halvar::ui::MakeDefaultParkPicture();
    parksWindow = std::make_unique<halvar::ui::maintenance::ParksWindow>(&window);
    parksWindow->Activate(o.shownPark);
    parksWindow->show();
    app.processEvents();
    shot = parksWindow.get();
  }
  std::unique_ptr<halvar::ui::maintenance::ParkLayoutWindow> layoutWindow;
  if (o.shownWindow == "park-layout") {
    // As Ballparks > Park Layouts opens it: the league's parks drawn first when none is there.
    halvar::maintenance::ParkLayoutEditorModel probe;
    probe.Open(640, 480);
    if (probe.Pictures().empty()) halvar::ui::DrawLeagueParkPictures();
    layoutWindow =
        std::make_unique<halvar::ui::maintenance::ParkLayoutWindow>(&window, halvar::ui::DrawnPictureMarkers);
    layoutWindow->Activate();
    if (!o.shownPicture.empty()) layoutWindow->ChoosePicture(QString::fromStdString(o.shownPicture));
    layoutWindow->show();
    app.processEvents();
    shot = layoutWindow.get();
  }
  std::unique_ptr<QWidget> hubWindow;
  if (halvar::ui::hub::IsHubScreenshotWindow(o.shownWindow)) {
    hubWindow = halvar::ui::hub::MakeHubScreenshotWindow(o.shownWindow, &window, o.rosterTeam);
    if (!hubWindow) return 1;
    app.processEvents();
    shot = hubWindow.get();
  }
  std::unique_ptr<QWidget> draftWindow;
  if (halvar::ui::draft::IsDraftScreenshotWindow(o.shownWindow)) {
    draftWindow = halvar::ui::draft::MakeDraftScreenshotWindow(o.shownWindow, &window);
    app.processEvents();
    shot = draftWindow.get();
  }
  std::unique_ptr<QWidget> gamesWindow;
  if (o.shownWindow == "versus" || o.shownWindow == "versus-chart" || o.shownWindow == "games-summary" ||
      o.shownWindow == "default-ratings" || o.shownWindow == "default-managers") {
    if (o.shownWindow == "versus") {
      // The clubs of the first posted game, listed; none before a game is posted.
      auto versus = std::make_unique<halvar::ui::TeamVersusTeamWindow>(&window);
      halvar::league::LoadScores();
      const auto& schedule = halvar::league::League().schedule;
      if (schedule.ScoresCount >= 1) {
        namespace gs = halvar::records::game_score;
        versus->SelectClubs({schedule.ScoresTable[1].Get(gs::VisitorTeam), schedule.ScoresTable[1].Get(gs::HomeTeam)});
        versus->Refresh();
      }
      gamesWindow = std::move(versus);
    } else if (o.shownWindow == "versus-chart") {
      gamesWindow = std::make_unique<halvar::ui::TeamVsTeamChartWindow>(&window);
    } else if (o.shownWindow == "games-summary") {
      gamesWindow = std::make_unique<halvar::ui::LeagueGamesSummaryWindow>(&window);
    } else if (o.shownWindow == "default-ratings") {
      gamesWindow = std::make_unique<halvar::ui::transactions::DefaultRatingsWindow>(&window);
    } else {
      gamesWindow = std::make_unique<halvar::ui::transactions::DefaultManagerWindow>(
          &window, halvar::league::kDefaultManagerScopeAll);
    }
    gamesWindow->show();
    app.processEvents();
    shot = gamesWindow.get();
  }
  std::unique_ptr<QWidget> scheduleEditorWindow;
  if (halvar::ui::IsScheduleScreenshotWindow(o.shownWindow)) {
    scheduleEditorWindow = halvar::ui::MakeScheduleScreenshotWindow(o.shownWindow, &window);
    app.processEvents();
    shot = scheduleEditorWindow.get();
  }
  std::unique_ptr<halvar::ui::FilmViewerWindow> filmWindow;
  if (o.shownWindow == "film") {
    const auto folder = halvar::platform::HostPath(halvar::league::League().folders.LeagueFolder);
    std::string found;
    const std::string wanted = halvar::platform::Utf8ToCp1252(o.filmName);
    for (const std::string& name : halvar::game::FilmFileNames(folder))
      if (name == wanted || name == wanted + ".flm") found = name;
    if (found.empty()) {
      std::fprintf(stderr, "halvar: the league has no game film named %s\n", o.filmName.c_str());
      return 1;
    }
    filmWindow = std::make_unique<halvar::ui::FilmViewerWindow>(&window);
    filmWindow->SetFilm(halvar::game::LoadGameFilm(folder, found));
    filmWindow->show();
    app.processEvents();
    shot = filmWindow.get();
  }
  std::unique_ptr<QDialog> soundWindow;
  if (IsSoundScreenshotWindow(o.shownWindow)) {
    if (o.shownWindow == "sound-effects") {
      auto effects = std::make_unique<halvar::ui::SoundEffectsWindow>(&window);
      effects->Fill();
      soundWindow = std::move(effects);
    } else if (o.shownWindow == "translations") {
      auto editor = std::make_unique<halvar::ui::TranslationEditorWindow>(&window);
      editor->Reset();
      soundWindow = std::move(editor);
    } else {
      const int player = LoadShownPlayer(o.rosterTeam != 0 ? o.rosterTeam : 1, o.cardPlayer);
      if (player == 0) return 1;
      auto& record = halvar::league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(player)];
      soundWindow = std::make_unique<halvar::ui::PlateMusicWindow>(record, &window);
    }
    soundWindow->show();
    app.processEvents();
    shot = soundWindow.get();
  }
  std::unique_ptr<halvar::ui::ReportWindow> boxWindow;
  if (o.shownWindow == "box") {
    halvar::league::LoadScores();
    const int posted = halvar::league::League().schedule.ScoresCount;
    // "last": the game played last, an exhibition's box among them, as `box last` takes it.
    const bool last = o.gameVisitor == "last";
    const int game = last ? 0 : std::atoi(o.gameVisitor.c_str());
    if (!last && (game < 1 || game > posted)) {
      std::fprintf(stderr, "halvar: --game: no posted game %d (the league has %d; --game last shows the last game played)\n",
                   game, posted);
      return 2;
    }
    const halvar::season::BoxFileName lastBox =
        halvar::season::LastPlayedGameBox(halvar::game::kFinishedGameBox, posted);
    const auto view = last ? halvar::reports::LoadShownBoxView(lastBox.base) : halvar::reports::LoadBoxView(game);
    if (!view.ok) {
      std::fprintf(stderr, "halvar: %s\n", halvar::platform::Cp1252ToUtf8(view.message).c_str());
      return 1;
    }
    // The picture is of the tabbed pages whatever style the setup keeps.
    halvar::league::League().setup.GameSetup.Set(halvar::records::game_setup::BoxStyle, std::uint8_t{1});
    // The page of the picture is chosen in memory only: a picture leaves the kept choice alone.
    int pageNumber = 1;
    std::string pages;
    bool pageFound = o.pageGiven.empty();
    for (int n = 1; n <= halvar::reports::kBoxPageCount; ++n) {
      const std::string caption =
          halvar::reports::BoxPageCaption(n, view.input.sides[1].abbreviation, view.input.sides[2].abbreviation);
      pages += (n > 1 ? ", " : "") + caption;
      if (!o.pageGiven.empty() && halvar::platform::EqualsIgnoreCase(o.pageGiven, caption)) {
        pageNumber = n;
        pageFound = true;
      }
    }
    if (!pageFound) {
      std::fprintf(stderr, "halvar: --page: the box has no page '%s' (its pages: %s)\n", o.pageGiven.c_str(),
                   halvar::platform::Cp1252ToUtf8(pages).c_str());
      return 2;
    }
    halvar::reports::Viewer().ReportKind = "BOX";
    boxWindow = std::make_unique<halvar::ui::ReportWindow>(&window);
    boxWindow->resize(halvar::ui::FittedSize({1280, 860}));
    boxWindow->show();
    boxWindow->LoadReport();
    app.processEvents();
    // The picture's page is shown, not kept: the setup's own choice stays as it was.
    if (auto* pages = boxWindow->BoxPages()) pages->ShowPage(pageNumber);
    app.processEvents();
    shot = boxWindow.get();
  }
  std::unique_ptr<QDialog> gameWindow;
  if (o.shownWindow == "weather" || o.shownWindow == "ballpark") {
    if (!SetUpPictureGame()) {
      std::fprintf(stderr, "halvar: the league has no two clubs to set a game up with\n");
      return 1;
    }
    if (o.shownWindow == "weather") {
      halvar::season::PrepareWeatherReport();
      gameWindow = std::make_unique<halvar::ui::WeatherWindow>(&window);
    } else {
      gameWindow = std::make_unique<halvar::ui::BallparkWindow>(&window);
    }
    gameWindow->show();
    app.processEvents();
    shot = gameWindow.get();
  }
  if (!(taken.isNull() ? shot->grab() : taken).save(QString::fromStdString(o.screenshot), "PNG")) {
    std::fprintf(stderr, "halvar: the picture %s could not be saved\n", o.screenshot.c_str());
    return 1;
  }
  return 0;
}

// Our options that a platform plugin of Qt would take for itself (the X11
// one reads `--name` as its window class name), each with its one value: taken
// out of the command line before Qt sees it, and read with the rest after.
QStringList TakeOptionsQtWouldTake(int& argc, char** argv) {
  static const char* const kShared[] = {"--name"};
  QStringList taken;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    bool ours = false;
    for (const char* option : kShared) ours = ours || std::strcmp(argv[i], option) == 0;
    if (ours) {
      taken << QString::fromLocal8Bit(argv[i]);
      if (i + 1 < argc) taken << QString::fromLocal8Bit(argv[++i]);
      continue;
    }
    argv[kept++] = argv[i];
  }
  argv[kept] = nullptr;
  argc = kept;
  return taken;
}

// The offscreen platform's own screen is 800 x 600 pixels: a picture taken
// there would show a window squeezed below its own size, its page scrolling.
// Unless the caller names a screen of his own (QT_QPA_PLATFORM=
// offscreen:configfile=FILE), a picture is taken on a screen of the smallest
// size the program is laid out for. Its file, made afresh with a name of its
// own, goes when the run ends.
class PictureScreen {
 public:
  PictureScreen(int argc, char** argv) {
    bool picture = false;
    for (int i = 1; i < argc; ++i) picture = picture || std::strcmp(argv[i], "--screenshot") == 0;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!picture || platform == nullptr || std::strcmp(platform, "offscreen") != 0) return;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string name = (folder / "halvar-screen-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) return;
    const QSize size = halvar::ui::kSmallestScreen;
    const std::string text = "{ \"synchronousWindowSystem\": true, \"windowFrameMargins\": false, \"screens\": [ { "
                             "\"name\": \"s\", \"x\": 0, \"y\": 0, \"width\": " + std::to_string(size.width()) +
                             ", \"height\": " + std::to_string(size.height()) +
                             ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    file_ = name;
    if (written) setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + name).c_str(), 1);
  }
  ~PictureScreen() {
    std::error_code ec;
    if (!file_.empty()) std::filesystem::remove(file_, ec);
  }
  PictureScreen(const PictureScreen&) = delete;
  PictureScreen& operator=(const PictureScreen&) = delete;

 private:
  std::string file_;
};

int main(int argc, char** argv) {
  // The options are told before any window system is reached: without a
  // display the application object would end the run before they were.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      Usage();
      return 0;
    }
  }
  // An install keeps a league's opening upkeep before the clubs' first loads.
  halvar::devtools::SetOpeningUpkeep([] { halvar::opening::RunLeagueUpkeep(); });
  const QStringList ownOptions = TakeOptionsQtWouldTake(argc, argv);
  const PictureScreen pictureScreen(argc, argv);
  QApplication app(argc, argv);
  halvar::ui::UseProgramFaces();
  app.setWindowIcon(halvar::ui::ProgramIcon());
  // The card's injury and original-team labels open the editor's dialogs.
  halvar::ui::editors::CardEditorWindows cardEditors;
  halvar::ui::card::ScopedEditorDialogs cardEditorsInPlace(cardEditors);
  DesktopOptions o;
  if (const std::optional<int> ended = ReadOptions(app.arguments() + ownOptions, o)) return *ended;
  if (!o.seeded) halvar::formulas::SeedRandomFromClock();
  // Told before anything reads the setup: reading the data drive file makes an
  // empty one where there is none, and the first start would then be held in
  // memory as a later one is, its program folder never filled.
  o.dataRootSetUp = halvar::platform::FileExists(halvar::platform::HostPath(halvar::league::DataDriveFilePath()));
  if (!ResolveLeague(o, false)) return kLeagueRefused;

  // The windows' background picture is the program's own, drawn where the
  // program folder lacks one (a joined client writes only the game's own files).
  if (!o.joinGame) halvar::ui::MakeTexturePicture(halvar::league::TexturePicture());
  // A picture run answers like the headless program: nobody is there to close
  // a message box. A host at his game screen answers its windows himself.
  // The window's first paint loads the setup, whose repairs are told, so its
  // answers are in force from its construction on.
  const bool personHosts = o.hostGame && !o.automatic && o.screenshot.empty();
  static halvar::platform::HeadlessDialogs headless;
  const bool scripted = !o.screenshot.empty() || o.makeParkPictures || (o.hostGame && !personHosts) || o.joinGame;
  halvar::ui::MainWindow window(nullptr, scripted ? &headless : nullptr);  // installs the dialogs before anything can ask
  const halvar::mail::LeagueMailInForce mail{halvar::ui::mail::DesktopMailer()};
  // A picture run shows its plays without their pauses.
  if (!o.screenshot.empty()) halvar::ui::SetPlayWaitScale(0);
  // The splash stands while the setup and the program's tables load: the
  // setup is read first for the folders of its park and players.
  std::unique_ptr<QWidget> splash;
  const auto showSplash = [&] {
    if (!o.screenshot.empty() || o.makeParkPictures || o.joinGame) return;
    halvar::league::LoadGameSetup();
    splash.reset(halvar::ui::MakeSplashWindow(halvar::ui::ChooseSplashContent(), window.SplashArea()));
    splash->show();
    app.processEvents();
  };
  if (const std::optional<int> ended = StartProgram(o, showSplash)) return *ended;
  // The client of a head-to-head game opens no league window: what it keeps of
  // the host's game are the game's own files in the league folder, no league
  // record among them.
  if (o.joinGame) {
    // The game's files go into the league folder: a league with a file found
    // damaged is named and left as it is, as every run leaves one, and the
    // client does not join (a file cut on a record boundary is whole to its loader).
    halvar::league::CheckLeagueFileLengths();
    // Nothing the start-up repaired in memory is written: this run changes no league.
    halvar::platform::EndHold(false);
    if (const auto& damaged = halvar::league::League().files.DamagedFiles; !damaged.empty()) {
      for (const auto& file : damaged)
        std::fprintf(stderr, "halvar: %s\n", halvar::platform::Cp1252ToUtf8(halvar::league::DamagedFileLine(file)).c_str());
      splash.reset();
      halvar::platform::ShowMessage(halvar::league::DamagedLeagueRefusal(), "Halvar");
      return kFilesLeftDamaged;
    }
    return halvar::ui::netplay::RunJoinGame({o.joinAddress, o.joinName, o.automatic, o.screenshot, o.joinChanges});
  }
  if (!ResolveLeague(o, true)) return kLeagueRefused;
  if (const std::optional<int> ended = OpenLeague(o, splash)) return *ended;
  if (o.hostGame) return HostGame(o, splash);
  if (o.makeParkPictures) return MakeParkPictures();
  window.SetSplash(splash.get());
  window.show();
  // A picture run opens no window of its own; a game from the command line
  // leaves the start-up window to the first paint that completes after it.
  window.ArmStartUpScreen(o.screenshot.empty() && o.gameVisitor.empty());
  window.RepaintOpeningPage();
  // The exhibition of --game, on the game screen.
  std::unique_ptr<halvar::ui::GameScreenWindow> gameScreen;
  if (!o.gameVisitor.empty() && o.shownWindow != "box")
    if (const std::optional<int> ended = OpenCommandLineGame(o, window, gameScreen)) return *ended;
  if (!o.snapshotPage.empty()) window.ShowSnapshotPage(o.snapshotPage);
  if (!o.screenshot.empty()) return SavePicture(app, window, o, gameScreen);
  window.ArmStartUpScreen(true);
  return app.exec();
}
