// The opening page's choosers under its panels (the league whose leaders it
// shows, a club to open, a player to open, a season to make current), the
// standings' page scroll, and the page's clickable notices: the league name,
// the leaders label and the hidden-real-statistics notice.
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "engine/core/game_state.h"
#include "league/files/rules.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "opening/main_view.h"
#include "netplay/set_up.h"
#include "opening/news_tables.h"
#include "opening/opening_lists.h"
#include "opening/season_list.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "platform/dialogs.h"
#include "reports/report_state.h"
#include "ui/card/open_card.h"
#include "ui/main/main_window.h"
#include "ui/main/opening_page_view.h"
#include "ui/main/snapshot_page_view.h"
#include "ui/maintenance/open_rules.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

bool GameInProgress() { return league::Game().GameInProgress; }

// A chooser whose closed box shows a text of its own for the entry chosen
// (the league's name without the number its entry carries in the list).
class ShownTextChooser : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void SetShownText(const QString& text) {
    shown_ = text;
    update();
  }
  // A text of the box's own while no entry is chosen, as a drop-down box holds one.
  void SetFreeText(const QString& text) {
    free_ = text;
    setProperty("freeText", text);
    update();
  }
  QString Text() const { return currentIndex() >= 0 ? currentText() : free_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (currentIndex() >= 0) {
      if (!shown_.isEmpty()) option.currentText = shown_;
    } else if (!free_.isEmpty()) {
      option.currentText = free_;
    }
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    p.drawControl(QStyle::CE_ComboBoxLabel, option);
  }

 private:
  QString shown_;
  QString free_;
};

template <class Box = QComboBox>
Box* Chooser(QWidget* parent, const char* name, const QString& tip) {
  auto* list = new Box(parent);
  list->setObjectName(name);
  list->setToolTip(tip);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(12);
  return list;
}

QLabel* Notice(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

bool LeaveInternetGame() {
  if (!halvar::netplay::PlayingHeadToHead() && !opening::OpponentConnected()) return true;
  if (!platform::AskYesNo("Disconnect From Internet Opponent And View Rosters?", "Disconnect?", false)) return false;
  halvar::netplay::EndHeadToHead();
  opening::MarkOpponentLinkDown();
  return true;
}

void MainWindow::BuildOpeningLists() {
  QWidget* parent = centralWidget();
  // The page scroll in the standings panel; the leaders' choosers in the snapshot panel.
  standingsScroll_ = new QScrollBar(Qt::Horizontal, page_);
  standingsScroll_->setObjectName("StandingsScroll");
  standingsScroll_->setRange(1, 2);
  standingsScroll_->setPageStep(1);
  standingsScroll_->setFixedWidth(60);
  standingsScroll_->setToolTip(" The standings' other divisions ");
  standingsScroll_->hide();
  connect(standingsScroll_, &QScrollBar::valueChanged, this, [this](int page) {
    standingsPage_ = page;
    RepaintOpeningPage();
  });

  leadersLabel_ = Notice(snapshot_, "RegularPlayoffLeaderLabel", opening::kRegularSeasonLeaders);
  leadersLabel_->installEventFilter(this);
  // The label paints a background of its own: the leaders-by-date headings take its colour under white text.
  leadersLabel_->setAutoFillBackground(true);
  {
    QPalette colours = leadersLabel_->palette();
    colours.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    colours.setColor(QPalette::WindowText, Qt::white);
    leadersLabel_->setPalette(colours);
  }
  leagueList_ = Chooser<ShownTextChooser>(snapshot_, "OpeningLeagueList", " The league whose leaders the page shows ");
  leagueCommand_ = new QPushButton("1/2", snapshot_);
  leagueCommand_->setObjectName("LeagueCommand");
  leagueCommand_->setToolTip("Toggle League Leader Display Between One Or Both Leagues");
  connect(leagueCommand_, &QPushButton::clicked, this, [this] { LeagueCommandClicked(); });
  teamList_ = Chooser(parent, "OpeningTeamList", " A club's roster ");
  playerList_ = Chooser(parent, "OpeningPlayerList", " A player's card ");
  seasonList_ = Chooser<ShownTextChooser>(parent, "OpeningSeasonList", " Make another season the current league ");
  seasonList_->setMinimumContentsLength(21);  // a bundled season's folder name and its backslash whole
  recentList_ = Chooser(parent, "RecentList", " Recent leagues ");
  recentList_->setMinimumContentsLength(20);
  hideRealLabel_ = Notice(parent, "HideRealStatsLabel", "League Rules Set To Hide Real Stats");
  hideRealLabel_->setToolTip(" League rules are set to hide real stats.  ");
  hideRealLabel_->setStyleSheet("QLabel { color: white; background: #8b0000; }");
  hideRealLabel_->installEventFilter(this);
  hideRealLabel_->hide();
  // The league's kind, shown as it applies.
  auto status = [&](const char* name, const char* caption, const char* tip) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    if (*tip) label->setToolTip(tip);
    label->setStyleSheet("QLabel { color: white; background: #1f3a68; }");
    label->hide();
    return label;
  };
  userCreatedLabel_ = status("UserCreatedLeagueLabel", " User Created League ", "");
  alternateLabel_ = status("AlternateRealityModeLabel", " Alternate Reality Mode ", "");
  projectionLabel_ = status("ProjectionLabel", "Projection Season",
                            " Season folders  ending with the word 'Projection' use ballpark and era data from the "
                            "previous season. ");
  // Its caption is the page's own; nothing shows it yet and a click on it does nothing.
  status("PlayoffsStartedLabel", " Playoffs Started! ", "");
  // A league of free agents only says how to get teams, over the page.
  noTeamsLabel_ = new QLabel(page_);
  noTeamsLabel_->setObjectName("NoTeamsLabel");
  noTeamsLabel_->setText("This league only contains free agents.\n\n To create or import teams select 'Rosters'. ");
  noTeamsLabel_->setAlignment(Qt::AlignCenter);
  noTeamsLabel_->setStyleSheet("QLabel { color: white; background: black; font: bold 12pt; padding: 8px; }");
  noTeamsLabel_->hide();
  connect(recentList_, &QComboBox::activated, this, [this](int index) { RecentChosen(index); });

  connect(leagueList_, &QComboBox::activated, this, [this](int index) { LeagueChosen(index); });
  connect(teamList_, &QComboBox::activated, this, [this](int index) { ClubChosen(index); });
  connect(playerList_, &QComboBox::activated, this, [this](int index) { PlayerChosen(index); });
  connect(seasonList_, &QComboBox::activated, this, [this](int) { SeasonChosen(seasonList_->currentText()); });
}

// What every refresh puts in the choosers, their selections following the
// setup without raising their own handlers.
void MainWindow::FillOpeningLists() {
  {
    const QSignalBlocker quiet(leagueList_);
    leagueList_->clear();
    for (const auto& text : opening::OpeningLeagueChoices(league::CurrentRules())) leagueList_->addItem(ToQt(text));
    const int choice = league::ProgramSetup().Get(records::game_setup::LeaderLeagueChoice);
    leagueList_->setCurrentIndex(choice >= 0 && choice <= 2 ? choice : 0);
    static_cast<ShownTextChooser*>(leagueList_)
        ->SetShownText(ToQt(opening::OpeningLeagueChoiceText(league::CurrentRules(), leagueList_->currentIndex())));
  }
  const auto clubs = league::ClubTable();
  const auto clubChoices = opening::OpeningClubChoices(clubs);
  // A league without an active club keeps the choosers as they were.
  if (!clubChoices.empty()) {
    const QSignalBlocker quiet(teamList_);
    teamList_->clear();
    teamNumbers_.clear();
    for (const auto& c : clubChoices) {
      teamList_->addItem(ToQt(c.text));
      teamNumbers_.push_back(c.club);
    }
    // Nothing chosen and no text: the box stands empty until a club is picked.
    teamList_->setCurrentIndex(-1);
    if (newsTables_) {
      const QSignalBlocker quietPlayers(playerList_);
      playerList_->clear();
      playerNumbers_.clear();
      // The whole table the grids were built from: the linked scan's combined entries too.
      for (const auto& p : opening::OpeningPlayerChoices(newsTables_->players, clubs)) {
        playerList_->addItem(ToQt(p.text));
        playerNumbers_.push_back(p.record);
      }
      playerList_->setCurrentIndex(-1);
    }
  }
  {
    const QSignalBlocker quiet(seasonList_);
    seasonList_->clear();
    static_cast<ShownTextChooser*>(seasonList_)->SetFreeText({});
    const opening::SeasonList seasons = opening::OpeningSeasonList();
    for (const auto& name : seasons.items) seasonList_->addItem(ToQt(name));
    // No entry chosen: the box's text is the current league's folder with its closing backslash.
    seasonList_->setCurrentIndex(-1);
    static_cast<ShownTextChooser*>(seasonList_)->SetFreeText(ToQt(seasons.text));
    seasonList_->setPlaceholderText("Seasons");
  }
  hideRealLabel_->setVisible(league::CurrentRules().Get(records::league_rules::HideRealStats) != 0);
  userCreatedLabel_->setVisible(league::CurrentRules().Get(records::league_rules::UserCreatedLeague) != 0);
  alternateLabel_->setVisible(league::CurrentRules().Get(records::league_rules::AlternateRealityRatings) == 1);
  projectionLabel_->setVisible(opening::ProjectionSeason(league::LeagueFolderPath()));
  {
    // The recent leagues as the page shortens them; the first is the league open.
    const QSignalBlocker quiet(recentList_);
    recentList_->clear();
    recentFolders_.clear();
    for (int i = 1; i <= 20; ++i) {
      const std::string entry = platform::Trim(league::RecentLeagueFolders()[static_cast<std::size_t>(i)]);
      if (entry.size() <= 3) continue;
      recentList_->addItem(ToQt(opening::ShortRecentLeague(entry)));
      recentFolders_.push_back(entry);
    }
    recentList_->setCurrentIndex(recentFolders_.empty() ? -1 : 0);
  }
  bool anyTeam = false;
  for (int t = 1; t <= records::team::kLeagueTeams && !anyTeam; ++t) anyTeam = league::ClubFaceOf(t).active;
  noTeamsLabel_->setVisible(!anyTeam);
  if (!anyTeam) {
    noTeamsLabel_->adjustSize();
    noTeamsLabel_->move(page_->width() / 2 - noTeamsLabel_->width() / 2, page_->height() / 5);
    noTeamsLabel_->raise();
  }
  standingsScroll_->setVisible(page_->Layout().scrollShown);
  // The notices shown and the choosers filled take their places.
  PlaceOpeningPage();
}

void MainWindow::FillEmptySeasonBox() {
  auto* box = static_cast<ShownTextChooser*>(seasonList_);
  if (!box || !box->Text().isEmpty()) return;
  // The rest of the league's folder after the drive's seasons folder, its closing backslash kept.
  const std::string& folder = league::League().folders.LeagueFolder;
  const std::size_t prefix = 2 + league::kSeasonsFolder.size();
  if (folder.size() <= prefix) return;
  box->SetFreeText(ToQt(folder.substr(prefix)));
}

void MainWindow::LeagueChosen(int index) {
  if (index < 0 || index > 2) return;
  league::SetSetupChoice(records::game_setup::LeaderLeagueChoice, index);
  league::SaveGameSetup();
  RepaintOpeningPage();
}

void MainWindow::LeagueCommandClicked() {
  if (GameInProgress()) return;
  reports::Viewer().NewsRefreshHeld = 0;
  // Both leagues, the first, the second, and round again.
  const int mode = league::ProgramSetup().Get(records::game_setup::LeaderLeagueChoice);
  LeagueChosen(mode >= 2 || mode < 0 ? 0 : mode + 1);
}

void MainWindow::RecentChosen(int index) {
  // The first line is the league open: chosen, it is opened again, read afresh.
  if (index < 0 || index >= static_cast<int>(recentFolders_.size())) return;
  const std::string folder = recentFolders_[static_cast<std::size_t>(index)];
  // A recent league whose folder has gone stays on the list.
  if (!league::FolderAvailable(folder)) {
    const std::string message = folder + " is not available!";
    platform::ShowError(message, message);
    FillOpeningLists();
    return;
  }
  if (OpenLeagueChecked(folder)) {
    reports::Viewer().NewsRefreshHeld = 0;
    reports::Viewer().SkipNewsRefresh = 0;
  }
  RepaintOpeningPage();
}

void MainWindow::ClubChosen(int index) {
  if (index < 0 || index >= static_cast<int>(teamNumbers_.size()) || !LeaveInternetGame()) return;
  opening::ClearGameUnderway();
  auto& viewer = reports::Viewer();
  viewer.NewsRefreshHeld = 1;
  OpenClubRoster(teamNumbers_[static_cast<std::size_t>(index)]);
  viewer.NewsRefreshHeld = 0;
  const QSignalBlocker quiet(teamList_);
  teamList_->setCurrentIndex(-1);
}

void MainWindow::StandingsLabelClicked(const opening::PageLabel& label) {
  if (GameInProgress()) return;
  switch (label.link) {
    case opening::LabelLink::Club: {
      // A standings club: its roster from no lineup and no game, the page held over it.
      league::Game().SideTeamNumber[2] = 0;
      if (!LeaveInternetGame()) return;
      opening::ClearGameUnderway();
      auto& g = engine::TheGame();
      g.FieldersByPosition = {};
      g.BattingOrder = {};
      g.SlotPositions = {};
      reports::Viewer().NewsRefreshHeld = 1;
      reports::Viewer().SkipNewsRefresh = 1;
      OpenClubRoster(label.key);
      break;
    }
    case opening::LabelLink::Box:
      // A games row: its box, with the page's holds as the report leaves them.
      ShowPageBoxScore(label.boxName);
      break;
    case opening::LabelLink::ScheduledGame:
      // An upcoming game is remembered, nothing shown: the schedule's next game to take.
      league::DailyStatus().ScheduleGameIndex = label.key;
      break;
    default:
      break;
  }
}

void MainWindow::PlayerChosen(int index) {
  if (index < 0 || index >= static_cast<int>(playerNumbers_.size())) return;
  const int record = playerNumbers_[static_cast<std::size_t>(index)];
  // A combined entry stands for no record of the player file: it is refused.
  if (!newsTables_ || record > newsTables_->fileCount) {
    QApplication::beep();
    return;
  }
  card::OpenLeaguePlayerCard(this, record, false, card::CardStart::ByRealPitchingAndAtBats);
  reports::Viewer().SkipNewsRefresh = 1;
  const QSignalBlocker quiet(playerList_);
  playerList_->setCurrentIndex(-1);
}

void MainWindow::SeasonChosen(const QString& folder) {
  if (folder.isEmpty()) return;
  seasonList_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string chosen = league::SeasonsFolderPath() + FromQt(folder) + "\\";
  if (OpenLeagueChecked(chosen)) {
    reports::Viewer().NewsRefreshHeld = 0;
    reports::Viewer().SkipNewsRefresh = 0;
  }
  QApplication::restoreOverrideCursor();
  seasonList_->setEnabled(true);
  RepaintOpeningPage();
}

void MainWindow::LeadersLabelClicked() {
  if (GameInProgress()) return;
  const std::string caption = opening::ToggledLeadersCaption(FromQt(leadersLabel_->text()));
  leadersLabel_->setText(ToQt(caption));
  // The playoff leaders are the playoff page's; the regular season's the leaders page.
  reports::Viewer().NewsRefreshHeld = 0;
  ShowSnapshotPage(caption == opening::kPlayoffLeaders ? "Playoffs" : "Leaders");
  // The league chooser is filled afresh with no entry chosen.
  const QSignalBlocker quiet(leagueList_);
  leagueList_->setCurrentIndex(-1);
}

void MainWindow::CurrentLabelClicked() {
  // A game on the screen keeps its state: the hub waits until it is over.
  if (GameInProgress()) {
    QApplication::beep();
    return;
  }
  // Whatever a game left of its state is let go before the hub opens, as the Rosters command does.
  ModifyTeamsCommand();
  RepaintOpeningPage();
}

void MainWindow::HideRealStatsLabelClicked() {
  maintenance::OpenRulesWindow(this);
  RepaintOpeningPage();
}

bool MainWindow::OpeningLabelPressed(QObject* watched) {
  if (watched == title_ && title_) CurrentLabelClicked();
  else if (watched == leadersLabel_ && leadersLabel_) LeadersLabelClicked();
  else if (watched == hideRealLabel_ && hideRealLabel_) HideRealStatsLabelClicked();
  else if (watched == copyright_ && copyright_) OpenHomePage();
  else return false;
  return true;
}

}  // namespace halvar::ui
