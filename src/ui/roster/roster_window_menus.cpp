// The team roster window's menus and its player menu, each item named as the
// window's controls are, and the commands behind them.
#include "ui/roster/roster_window.h"
#include "rosters/roster_view.h"
#include "league/files/slot_player.h"
#include "league/files/club_face.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "rosters/default_manager_dialog.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "rosters/computer_saved_lineups.h"
#include "rosters/roster_form.h"
#include "rosters/roster_form_game.h"
#include "rosters/roster_form_lineups.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_plan.h"
#include "rosters/roster_form_positions.h"
#include "rosters/roster_form_reports.h"
#include "rosters/roster_form_state.h"
#include "rosters/roster_form_usage.h"
#include "rosters/editors/editor_kinds.h"
#include "rosters/transactions/manager_settings.h"
#include "rosters/transactions/player_moves.h"
#include "rosters/transactions/trade.h"
#include "rosters/transactions/transactions_list.h"
#include "season/box/report_text.h"
#include "ui/card/card_printer_window.h"
#include "ui/card/open_card.h"
#include "ui/hub/teaminfo/team_info_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/report/versus_windows.h"
#include "ui/mail/mail_windows.h"
#include "ui/report/csv_window.h"
#include "ui/roster/roster_dialogs.h"
#include "ui/transactions/default_manager_window.h"
#include "ui/transactions/manager_window.h"
#include "ui/transactions/trade_dialog.h"

namespace halvar::ui::roster {

namespace {

bool InGame() { return league::Game().GameInProgress; }

}  // namespace

QAction* RosterWindow::AddCommand(QMenu* menu, const char* name, const QString& caption,
                                  std::function<void()> handler) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  return a;
}

QAction* RosterWindow::Command(const QString& name) const {
  for (QAction* a : findChildren<QAction*>())
    if (a->objectName() == name) return a;
  return nullptr;
}

bool RosterWindow::CommitShownClub() { return rosters::CommitShownClub(); }

bool RosterWindow::ManagerMenuRoutine() {
  const int club = view_.team;
  if (club < 1) return false;
  // A head-to-head game not begun sends its lineups whole: the settings wait
  // until the side's batting order is.
  const engine::GameState& g = engine::TheGame();
  if (InGame() && !g.GameUnderway && g.LocalSide > 0 && (view_.slot == 1 || view_.slot == 2))
    for (std::size_t k = 1; k <= 10; ++k)
      if (g.BattingOrder[static_cast<std::size_t>(view_.slot)][k] == 0) return false;
  transactions::OpenManagerWindowForClub(this, club);
  Redraw();
  return true;
}

void RosterWindow::KeepShownClub() {
  if (!InGame() && view_.team > 0) rosters::KeepShownClub(view_.team);
}

void RosterWindow::DrawAfterMove(bool moved) {
  // A move commits the club with it: what is shown is what the files hold.
  if (moved) KeepShownClub();
  Redraw();
  // The form ends the pick when it is done with it; the window's cue and menu go with it.
  if (rosters::RosterForm().HighlightedPlayer == 0) {
    Pick(0);
    dragPicture_->hide();
  }
}

void RosterWindow::DrawAfterRemoval(bool removed) {
  if (removed) {
    KeepShownClub();
    DrawGrid();
    DrawDepthCharts();
  }
  if (rosters::RosterForm().HighlightedPlayer == 0) {
    Pick(0);
    dragPicture_->hide();
  }
}

std::vector<int> RosterWindow::ListedOrder() const {
  std::vector<int> order;
  for (int r = 0; r < shown_.grid.RowCount(); ++r) order.push_back(std::atoi(shown_.grid.Cell(r, 0).c_str()));
  return order;
}

rosters::GridCells RosterWindow::GridCells() const { return rosters::CellsOf(shown_.grid); }

void RosterWindow::ShowReport(const std::vector<std::string>& lines, const char* kind) {
  if (!season::WriteReportFile(lines)) return;
  reports::Viewer().ReportKind = kind;
  reports::StatReportXXX();
}

void RosterWindow::BuildPlayerMenu() {
  // The player menu pops up over the grid, and heads the bar while a player is picked.
  playerMenu_ = new QMenu("Player", this);
  playerMenu_->setObjectName("PlayerMenu");
  QMenu* m = playerMenu_;
  AddCommand(m, "PLAYERUSAGE", "Usage", [this] {
    if (picked_ <= 0) {
      platform::ShowMessage("You must highlight a player!", "No player highlighted!");
      return;
    }
    card::OpenPlayerCard(this, view_.slot, picked_, ListedOrder(), card::CardStart::Manager);
    Redraw();
    // The card closed ends the pick.
    Pick(0);
    dragPicture_->hide();
  });
  AddCommand(m, "DELETEPLAYER", "Delete Player", [this] {
    if (InGame()) return;
    rosters::RosterForm().HighlightedPlayer = picked_;
    if (rosters::DeletePlayer(ShownClub())) {
      DrawAfterRemoval(true);
    } else if (rosters::RosterForm().HighlightedPlayer == 0) {
      // A No ends the pick; a player who has played stays picked and shown.
      Pick(0);
      dragPicture_->hide();
    }
  });
  AddCommand(m, "RELEASEPLAYER", "Release Player", [this] {
    if (InGame()) return;
    MovePicked(Move::Release);
  });
  AddCommand(m, "TRADEPLAYER", "Trade Player", [this] {
    const int club = view_.team;
    if (InGame() || club < 1) return;
    const std::string city = league::ClubCity(club);
    if (rosters::PlayedPlayoffGame(view_.slot, club)) {
      platform::ShowMessage(city + " has already played a playoff game!", "Invalid Choice!");
      return;
    }
    if (picked_ <= 0) {
      platform::ShowMessage("You must highlight a player to trade!", "No player highlighted!");
      return;
    }
    // The trade reads both clubs from their files.
    if (!CommitShownClub() || !rosters::SaveTransactionTeam(club)) return;
    transactions::OpenTradeDialog(this, club, {picked_});
    // Every player counts as available until the marks are next computed.
    ReloadShownClub();
    rosters::ClearAvailabilityMarks(view_.slot);
    DrawDepthCharts();
    DrawGrid();
    Pick(0);
    dragPicture_->hide();
  });
  AddCommand(m, "COPYPLAYER", "Copy Player", [this] {
    if (InGame()) return;
    rosters::RosterForm().HighlightedPlayer = picked_;
    DrawAfterMove(rosters::CopyPlayer(ShownClub()) != 0);
  });
  AddCommand(m, "ModifyPlayerMenu", "Modify Player Information", [this] {
    if (picked_ <= 0) {
      platform::ShowMessage("You must highlight a player to edit!", "No Player Highlighted!");
      return;
    }
    ModifyPlayerInformation();
  });
  QMenu* stats = m->addMenu("Edit Player Statistics");
  stats->setObjectName("EditPlayerStatsMenu");
  for (const auto& [name, caption, set] : {std::tuple{"EditPlayerRealMene", "Real", 1}, std::tuple{"EditPlayerReplayMenu", "Replay", 2}}) {
    const int statSet = set;
    AddCommand(stats, name, caption, [this, statSet] {
      if (picked_ <= 0) {
        platform::ShowMessage("You must highlight a player to edit!", "No Player Highlighted!");
        return;
      }
      EditPlayerStatistics(statSet);
    });
  }
  AddCommand(m, "QUICKMANAGEMENT", "Active/Inactive", [this] { MovePicked(Move::ToggleActive); });
  AddCommand(m, "EditTodaysEPC", "Edit Today's Epc", [this] { EditTodaysEpc(); });
  AddCommand(m, "PINCHHITMENU", "Pinch Hit", [this] {
    rosters::RosterForm().HighlightedPlayer = picked_;
    const rosters::ChangeResult r = rosters::PinchHit(view_.slot);
    if (r == rosters::ChangeResult::Beep) QApplication::beep();
    if (r == rosters::ChangeResult::Made) AfterLineupChange();
  });
  AddCommand(m, "PITCHMENU", "Pitch", [this] {
    rosters::RosterForm().HighlightedPlayer = picked_;
    const rosters::ChangeResult r = rosters::PitchIn(view_.slot, [this](int side, int player) {
      DoubleSwitchDialog box(this);
      return box.Choose(side, player, 1, false).slot;
    });
    if (r == rosters::ChangeResult::Beep) QApplication::beep();
    if (r == rosters::ChangeResult::Made) AfterLineupChange();
  });
}

void RosterWindow::PopUpPlayerMenu(int row, bool show) {
  if (row < 0 || row >= shown_.grid.RowCount()) {
    Pick(0);
    return;
  }
  StartRowDrag(row);
  ApplyModeStates();
  if (!show) return;
  playerMenu_->exec(QCursor::pos());
  // The pop-up's end ends the pick, whether an item was chosen or not.
  Pick(0);
  dragPicture_->hide();
  grid_->clearSelection();
}

bool RosterWindow::OthersSide() const {
  const int local = engine::TheGame().LocalSide;
  return local > 0 && local != view_.slot;
}

void RosterWindow::DrawCardAndGridHoldingCount() {
  // The card and the grid show the lineup; the roster count stands as it was.
  DrawLineupCard();
  std::int32_t& skip = rosters::RosterForm().SkipRosterCount;
  skip = 1;
  DrawGrid();
  skip = 0;
}

void RosterWindow::AfterLineupChange() {
  picked_ = 0;
  Redraw();
}

void RosterWindow::BuildMenus(QVBoxLayout* page) {
  auto* bar = new QMenuBar(this);
  page->setMenuBar(bar);
  BuildPlayerMenu();
  // The player menu stands first in the bar, shown only with a pick's cue.
  bar->addMenu(playerMenu_);
  playerMenu_->menuAction()->setVisible(false);

  QMenu* players = bar->addMenu("Players");
  players->setObjectName("Player2010Menu");
  AddCommand(players, "CreatePlayer2010", "Create Player", [this] { DrawAfterMove(CreatePlayer()); });
  // Both commit the club after their playoff test: a refusal saves nothing.
  AddCommand(players, "DraftPlayer2010", "Draft Players", [this] { DraftPlayers(); });
  AddCommand(players, "ImportPlayer2010", "Import Players", [this] { ImportPlayers(); });
  AddCommand(players, "DeleteReleaseMultiplePlayersMenu", "Move Multiple Players", [this] {
    if (CommitShownClub()) MoveMultiplePlayers();
  });

  QMenu* edit = bar->addMenu("Edit");
  edit->setObjectName("EDITROSTER");
  using namespace rosters::editors;
  AddCommand(edit, "EDITGENERAL", "Edit General", [this] { EditStatistics(GeneralEditorKind()); });
  AddCommand(edit, "EDITBATTING", "Edit Batting", [this] { EditStatistics(BattingEditorKind()); });
  QMenu* versus = edit->addMenu("Edit Batting Versus");
  versus->setObjectName("EDITBATTINGVERSUS");
  AddCommand(versus, "BATTINGVERSUSLEFTY", "Left Handed Pitchers", [this] { EditStatistics(BattingVersusEditorKind(1)); });
  AddCommand(versus, "BATTINGVERSUSRIGHTY", "Right Handed Pitchers", [this] { EditStatistics(BattingVersusEditorKind(2)); });
  AddCommand(edit, "EDITPITCHING", "Edit Pitching", [this] { EditStatistics(PitchingEditorKind()); });
  QMenu* pitchingVersus = edit->addMenu("Edit Pitching Versus");
  pitchingVersus->setObjectName("EDITPITCHINGVERSUS");
  AddCommand(pitchingVersus, "PITCHINGVERSUSLEFTY", "Left Handed Batters", [this] { EditStatistics(PitchingVersusEditorKind(1)); });
  AddCommand(pitchingVersus, "PITCHINGVERSUSRIGHTY", "Right Handed Batters", [this] { EditStatistics(PitchingVersusEditorKind(2)); });
  AddCommand(edit, "EDITFIELDING", "Edit Fielding", [this] { EditStatistics(FieldingEditorKind()); });
  AddCommand(edit, "EDITBATTERPITCHERDISPLAY", "Edit Batter/Pitcher &Display", [this] {
    if (view_.team < 1) return;
    // The players the grid lists now; the grid and charts follow the new choices.
    OpenDisplaySelections(this, view_.slot, view_.team, shown_.order);
    Redraw();
  });

  QMenu* reports = bar->addMenu("Reports");
  reports->setObjectName("ROSTERMENU");
  AddCommand(reports, "VIEWROSTERMENU", "View/Print Roster", [this] {
    if (view_.team < 1) return;
    const std::string caption(rosters::kRosterTabs[static_cast<std::size_t>(view_.tab)]);
    if (!rosters::WriteRosterReport(ShownClub(), GridCells(), caption, view_.tab)) return;
    reports::Viewer().ReportKind = "ROSTER";
    reports::StatReportXXX();
  });
  AddCommand(reports, "ExportRostertoCSVMenu", "Export to Roster to CSV ", [this] {
    if (view_.team < 1) return;
    const rosters::GridCells rows = rosters::RosterCsvRows(ShownClub(), GridCells());
    CsvWindow& csv = KeptCsvWindow(this);
    reports::ExportGrid& out = csv.Grid();
    const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    out.Resize(static_cast<int>(rows.size()), columns);
    for (int c = 0; c < columns && c < shown_.grid.ColumnCount(); ++c)
      out.ColWidth[static_cast<std::size_t>(c)] = shown_.grid.columns[static_cast<std::size_t>(c)].width;
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) out.TextMatrix(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
    csv.exec();
  });
  AddCommand(reports, "ExportStartingPitchersMenu", "Export Starting Pitchers", [this] { ExportStarters(); });
  AddCommand(reports, "StartsByPositionMenu", "Replay Starts By Position", [this] { ShowDailyReport(2); });
  AddCommand(reports, "InjuryHistoryMenu", "Injury History", [this] {
    if (view_.team >= 1) ShowReport(rosters::InjuryHistoryLines(ShownClub()), "LEAGUE");
  });
  AddCommand(reports, "BbTeamVsTeamMenu", "Team Versus Team Game Logs", [this] {
    const int team = view_.team;
    if (team < 1) return;
    // The club's games: the others are chosen in the window. A box looked at
    // there reads its clubs from the files, so outside a game the club shown
    // is written first and read again afterwards.
    const bool inGame = InGame();
    if (!inGame && !CommitShownClub()) return;
    OpenTeamVersusTeam(this, team);
    if (!inGame) ShowTeam(team);
  });
  AddCommand(reports, "RosterAnalysisMenu", "Roster Analysis", [this] {
    if (view_.team >= 1) OpenClubAnalysis(this, view_.slot, view_.team);
  });

  QMenu* tools = bar->addMenu("Roster Tools");
  tools->setObjectName("RosterToolsMenu");
  AddCommand(tools, "RESETSTATS", "Reset Stats", [this] { rosters::ResetStats(ShownClub()); });
  AddCommand(tools, "DAYSOFF", "Day Off", [this] { RestDay(); });
  AddCommand(tools, "PrintPlayerCards", "Print Player Cards", [this] {
    if (view_.team >= 1) ui::card::OpenCardPrinter(this, view_.slot, view_.team, shown_.order);
  });
  AddCommand(tools, "PlayerPhotosMenu", "Player Photos, Nicknames, Uniforms", [this] { PlayerPhotos(); });
  AddCommand(tools, "RELEASEALLPLAYERS", "Release All Players", [this] { DrawAfterRemoval(rosters::ReleaseAllPlayers(ShownClub())); });
  AddCommand(tools, "DeletePlayerNotesMenu", "Clear Player Notes", [this] {
    if (!rosters::ClearPlayerNotes(ShownClub())) return;
    Pick(0);
    DrawGrid();
  });
  AddCommand(tools, "ResetPlayerNotesMenu", "Reset Player Notes - Award History", [this] {
    if (!rosters::ResetPlayerNotes(ShownClub())) return;
    Pick(0);
    DrawGrid();
  });
  AddCommand(tools, "ViewTransactions", "View Transactions", [this] {
    if (view_.team >= 1) ShowReport(rosters::TransactionsReportLines(ShownClub(), GridCells()), "ROSTER");
  });

  QMenu* manager = bar->addMenu("Manager");
  manager->setObjectName("MANAGER");
  // The manager window reads and writes the club's manager records: they are
  // written first and read back after. Its other changes are made to the
  // club's players in this slot (and saved by it); the return to the window
  // draws them.
  AddCommand(manager, "MANAGERMENU", "Manager Preferences", [this] {
    const int club = view_.team;
    if (club < 1) return;
    if (!rosters::SaveManagerRecords(club)) return;
    ManagerMenuRoutine();
    rosters::ReadManagerRecords(club);
    Redraw();
  });
  AddCommand(manager, "GENERATEDEFAULTMANAGER", "Generate Default Manager", [this] {
    if (!transactions::OpenDefaultManagerWindow(this, league::kDefaultManagerScopeOne, ShownClub())) return;
    // Its charts and saved lineups are drawn afresh with the rest.
    DrawDepthCharts();
    DrawDailySlots();
    DrawSavedChoices();
    DrawSavedLineup();
    Redraw();
  });
  AddCommand(manager, "PLAYERUSAGEMENU", "Player &Usage And Availability", [this] { OpenUsageOfFirstPlayer(); });
  AddCommand(manager, "SetAllPlayersActiveMenu", "Set All Players Active", [this] {
    rosters::SetAllPlayersActive(view_.slot);
    DrawGrid();
  });
  QMenu* setRoster = manager->addMenu("Set Roster");
  setRoster->setObjectName("SetRoster");
  AddCommand(setRoster, "RosterLimitCt1", "Opening Day Limit", [this] {
    if (rosters::RosterLimitByComputerGM(ShownClub(), 1)) Redraw();
  });
  AddCommand(setRoster, "RosterLimitCt2", "September 1st Limit", [this] {
    if (rosters::RosterLimitByComputerGM(ShownClub(), 2)) Redraw();
  });
  AddCommand(manager, "EXPORTMANAGERMENU", "Export Manager", [this] {
    rosters::ExportManager(ShownClub(), rosters::Today());
  });
  AddCommand(manager, "EMAILMANAGERMENU", "Email Manager", [this] {
    mail::OpenGamePlanMailWindow(this, ShownClub());
  });
  QMenu* clear = manager->addMenu("Clear Daily Lineups");
  clear->setObjectName("ClearDailyLineupsMainMenu");
  const std::tuple<const char*, const char*, rosters::DailyClear> kClears[] = {
      {"ClearDailyPositionPlayersMenu", "Clear Position Players", rosters::DailyClear::PositionPlayers},
      {"ClearDailyPitchersMenu", "Clear Pitchers", rosters::DailyClear::Pitchers},
      {"ClearDailyLineups", "Clear Position Players And Pitchers", rosters::DailyClear::All}};
  for (const auto& [name, caption, which] : kClears) {
    const rosters::DailyClear w = which;
    AddCommand(clear, name, caption, [this, w] {
      if (!rosters::ClearDailyLineups(ShownClub(), w)) return;
      // Only the starter column is blanked, and only with the pitchers; the
      // game editor's slots are shown again from the store.
      if (w != rosters::DailyClear::PositionPlayers)
        for (int r = 1; r < starters_.grid.RowCount(); ++r) {
          starters_.grid.rows[static_cast<std::size_t>(r)][1].clear();
          if (auto* item = dailyStartGrid_->item(r - 1, 1)) item->setText(QString());
        }
      DrawDailySlots();
    });
  }
  AddCommand(manager, "CreateSavedLineupsMenu", "Computer Generate Saved Lineups", [this] {
    const char* q = "Computer Generate Saved Lineups?";
    if (!platform::AskYesNo(q, q, true)) return;
    // The new lineups join the club's other changes, saved when it is left.
    if (!rosters::GenerateSavedLineups(ShownClub())) return;
    DrawSavedChoices();
    DrawSavedLineup();
    Redraw();
  });
  AddCommand(manager, "UsageAlertsMenu", "Usage Alerts", [this] { ShowUsageAlerts(); });

  // Three commands stand in the bar itself.
  QAction* team = bar->addAction("Modify Team");
  team->setObjectName("ModifyTeamMenu");
  connect(team, &QAction::triggered, this, [this] {
    if (InGame() || view_.team < 1) return;
    // The return to the window runs its activation, whose first chart pass
    // this skips.
    rosters::RosterForm().SkipNextDepthChartRepaint = 1;
    hub::OpenTeamInfoWindow(this, rosters::hub::TeamEditContext::Team, view_.team);
  });
  QAction* exit = bar->addAction("Exit Roster");
  exit->setObjectName("EXITROSTER");
  connect(exit, &QAction::triggered, this, [this] { ExitRoster(); });
  QAction* quit = bar->addAction("Quit Game");
  quit->setObjectName("QUITGAMEMENU");
  connect(quit, &QAction::triggered, this, [this] {
    if (rosters::QuitGame()) QDialog::reject();
  });
}

void RosterWindow::ApplyModeStates() {
  const rosters::GameRosterCommands c = rosters::GameRosterCommandStates(view_.slot);
  const bool out = !c.inGame;
  auto enable = [this](const char* name, bool on) {
    if (QAction* a = Command(name)) a->setEnabled(on);
  };
  for (const char* name : {"CreatePlayer2010", "DraftPlayer2010", "ImportPlayer2010", "DeleteReleaseMultiplePlayersMenu",
                           "ModifyPlayerMenu", "ModifyTeamMenu", "SetAllPlayersActiveMenu", "PLAYERUSAGEMENU",
                           "RESETSTATS", "RELEASEALLPLAYERS", "ViewTransactions", "DELETEPLAYER", "RELEASEPLAYER",
                           "TRADEPLAYER", "COPYPLAYER", "EditPlayerRealMene", "EditPlayerReplayMenu"})
    enable(name, out);
  for (const char* name : {"EDITROSTER", "Player2010Menu", "EditPlayerStatsMenu"})
    if (auto* menu = findChild<QMenu*>(name)) menu->menuAction()->setEnabled(out);
  enable("QUITGAMEMENU", c.inGame);
  enable("RosterLimitCt1", c.rosterLimits);
  enable("RosterLimitCt2", c.rosterLimits);
  enable("QUICKMANAGEMENT", c.activeInactive);
  enable("PINCHHITMENU", c.pinchHit);
  enable("PITCHMENU", c.pitch);
  // The joining computer of a head-to-head game carries the nine's order
  // over the link, not lineups the tools would make from a copy that holds
  // no stored lineups of its own: there the card's tools are shut. The
  // host's are its league's, and what they make is sent.
  const bool linked = rosters::LinkedGame() && !engine::TheGame().InternetConnected;
  for (const char* name : {"ComputerCommand", "CompVsCommand1", "CompVsCommand2", "LoadDateCommand", "SaveDateCommand",
                           "UseLineupCommand"})
    if (auto* b = findChild<QPushButton*>(name)) b->setEnabled(c.computerLineup && !linked);
  if (auto* b = findChild<QPushButton*>("CLEARCommand")) b->setEnabled(c.clearLineup && !linked);
  if (saveLineupList_) saveLineupList_->setEnabled(!c.underway && !linked);
  if (loadLineupList_) loadLineupList_->setEnabled(!c.underway && !linked);
  if (doubleSwitchPicture_) doubleSwitchPicture_->setVisible(c.doubleSwitch);
  teamList_->setVisible(c.teamList);
  teamList_->setEnabled(c.teamList);
  // During a game the roster date is the game's: the calendar is shut.
  if (calendar_) calendar_->setEnabled(c.calendar);
}

}  // namespace halvar::ui::roster

namespace halvar::ui::roster {

void RosterWindow::BuildLineupCommands(QWidget* w, QVBoxLayout* card) {
  auto* row = new QHBoxLayout;
  const std::tuple<const char*, const char*, int> kComputer[] = {
      {"ComputerCommand", "&Computer Lineup", 0}, {"CompVsCommand1", "Computer Vs L", 1}, {"CompVsCommand2", "Computer Vs R", 2}};
  for (const auto& [name, caption, hand] : kComputer) {
    auto* b = new QPushButton(caption, w);
    b->setObjectName(name);
    const int h = hand;
    connect(b, &QPushButton::clicked, this, [this, h] {
      if (view_.team < 1) return;
      if (h == 0 && rosters::RosterForm().GameQuitFromRoster) hide();
      // Outside a game Computer Lineup redraws the card alone: the grid and
      // the pick stay as they were.
      if (h == 0 && !InGame()) {
        if (rosters::ComputerLineup(ShownClub())) DrawLineupCard();
        return;
      }
      if (h == 0 ? rosters::ComputerLineup(ShownClub()) : rosters::ComputerVsLineup(ShownClub(), h)) {
        if (h == 0) {
          AfterLineupChange();
        } else {
          picked_ = 0;
          DrawCardAndGridHoldingCount();
        }
      } else if (OthersSide())
        QApplication::beep();
    });
    row->addWidget(b);
  }
  auto* clear = new QPushButton("C&lear Lineup", w);
  clear->setObjectName("CLEARCommand");
  connect(clear, &QPushButton::clicked, this, [this] {
    if (rosters::ClearLineupCard(ShownClub()))
      DrawCardAndGridHoldingCount();
    else if (OthersSide())
      QApplication::beep();
  });
  row->addWidget(clear);
  card->addLayout(row);
  // The saved lineups: the card saved as one of them, or one loaded onto it.
  auto* lists = new QHBoxLayout;
  saveLineupList_ = new QComboBox(w);
  saveLineupList_->setObjectName("SAVELINEUPList");
  loadLineupList_ = new QComboBox(w);
  loadLineupList_->setObjectName("LOADLINEUPList");
  lists->addWidget(new QLabel("Save Lineup", w));
  lists->addWidget(saveLineupList_, 1);
  lists->addWidget(new QLabel("Load Lineup", w));
  lists->addWidget(loadLineupList_, 1);
  card->addLayout(lists);
  connect(saveLineupList_, &QComboBox::activated, this, [this](int index) {
    if (rosters::RosterForm().GameQuitFromRoster) hide();
    if (index < 0 || index >= 10) {
      QApplication::beep();
      return;
    }
    if (rosters::SaveCardAsLineup(ShownClub(), index + 1)) {
      DrawSavedChoices();
      DrawSavedLineup();
    }
  });
  connect(loadLineupList_, &QComboBox::activated, this, [this](int index) {
    if (rosters::RosterForm().GameQuitFromRoster) hide();
    if (rosters::LoadSavedLineup(ShownClub(), index + 1))
      DrawCardAndGridHoldingCount();
    else if (OthersSide())
      QApplication::beep();
  });
  connect(positionList2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    rosters::RosterForm().SelectedLineupSlot = lineupList_->currentRow() + 1;
    const rosters::ChangeResult r = rosters::ChoosePosition(
        view_.slot, positionList2_->row(item) + 1,
        [this](int side) { return ChooseNewPitcherSpot(this, side, rosters::RosterForm().SelectedLineupSlot); });
    if (r == rosters::ChangeResult::Beep) QApplication::beep();
    const int kept = lineupList_->currentRow();
    if (r == rosters::ChangeResult::Made) AfterLineupChange();
    lineupList_->setCurrentRow(kept);
  });
  connect(lineupList_, &QListWidget::currentRowChanged, this,
          [](int row) { rosters::RosterForm().SelectedLineupSlot = row + 1; });
}

bool RosterWindow::Ok() {
  noteFrame_->hide();
  rosters::RosterForm().PartialRosterRepaint = 0;
  // At a league game's start the two limit questions come first.
  if (!rosters::ConfirmRosterLimits(ShownClub())) return false;
  rosters::StoreRosterDate(ShownClub());
  if (!rosters::OkLineupChecks(view_.slot)) return false;
  return ExitRoster();
}

bool RosterWindow::ExitRoster() {
  if (!isVisible()) return false;
  // The host learns of the joining computer's OK through its game.
  if (engine::TheGame().InternetConnected)
    rosters::RosterForm().OpponentLineupReady = rosters::OpponentConfirmedLineup() ? "Y" : "";
  reports::Viewer().SkipNewsRefresh = 0;
  opponentFrame_->hide();
  if (rosters::ExitRoster(ShownClub()) == rosters::ExitResult::Stayed) {
    // A DH dropped, or a lineup sent, shows on the card.
    if (InGame()) DrawLineupCard();
    return false;
  }
  opponentReady_->hide();
  Pick(0);
  dragPicture_->hide();
  {
    const QSignalBlocker holdInning(inningList_), holdScore(scoreList_);
    inningList_->setCurrentIndex(-1);
    scoreList_->setCurrentIndex(-1);
  }
  view_.team = 0;
  QDialog::reject();
  return true;
}

void RosterWindow::reject() {
  // The close box: during a game it only beeps.
  if (InGame()) {
    rosters::RosterForm().PartialRosterRepaint = 0;
    QApplication::beep();
    return;
  }
  // A window that shows no club has nothing to save.
  if (view_.team != 0 && !rosters::CloseBoxMayClose(ShownClub())) return;
  view_.team = 0;
  unloaded_ = true;
  QDialog::reject();
}

}  // namespace halvar::ui::roster
