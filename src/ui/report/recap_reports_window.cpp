#include "ui/platform/screen_fit.h"
#include "ui/report/recap_reports_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "ui/platform/faces.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

// The text of the main window's season box: its chosen entry, or else the
// text it holds of its own (the current league's folder and its backslash).
// Opened with no main window, the same text made from the league's folder.
std::string SeasonBoxText(QWidget* window) {
  QWidget* main = window ? OutermostWindow(window->parentWidget()) : nullptr;
  if (const auto* box = main ? main->findChild<QComboBox*>("OpeningSeasonList") : nullptr)
    return FromQt(box->currentIndex() >= 0 ? box->currentText() : box->property("freeText").toString());
  std::string folder = platform::Trim(league::League().folders.LeagueFolder);
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const std::size_t cut = folder.find_last_of('\\');
  return folder.empty() ? "" : folder.substr(cut == std::string::npos ? 0 : cut + 1) + "\\";
}

// "Recap-" and the season box's text less its last character, and today.
QString DefaultName(QWidget* window) {
  const QDate today = QDate::currentDate();
  return ToQt(reports::DefaultRecapFileName(SeasonBoxText(window), today.month(), today.day(), today.year()));
}

}  // namespace

RecapReportsWindow::RecapReportsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbGameRecaps");
  setWindowTitle("Game Recaps");
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Display Boxes For:", this), 0, 0);
  team_ = new QComboBox(this);
  grid->addWidget(team_, 0, 1);
  grid->addWidget(new QLabel("Select Games To Include", this), 1, 0, 1, 2);
  games_ = new QListWidget(this);
  QFont fixed("Courier New", 9);
  fixed.setFamilies(CourierNewFamilies());
  fixed.setStyleHint(QFont::TypeWriter);
  games_->setFont(fixed);
  games_->setSelectionMode(QAbstractItemView::MultiSelection);
  grid->addWidget(games_, 2, 0, 1, 2);
  grid->addWidget(new QLabel("Include:", this), 3, 0);
  recap_ = new QCheckBox("Game Recap", this);
  boxScore_ = new QCheckBox("Box Score", this);
  recap_->setChecked(true);
  boxScore_->setChecked(true);
  grid->addWidget(recap_, 4, 0);
  grid->addWidget(boxScore_, 4, 1);
  grid->addWidget(new QLabel("File Type", this), 5, 0);
  type_ = new QComboBox(this);
  type_->addItems({"Text File", "Html file"});
  grid->addWidget(type_, 5, 1);
  grid->addWidget(new QLabel("File Name", this), 6, 0);
  auto* nameRow = new QHBoxLayout;
  name_ = new QLineEdit(this);
  extension_ = new QLabel(".txt", this);
  nameRow->addWidget(name_);
  nameRow->addWidget(extension_);
  grid->addLayout(nameRow, 6, 1);
  auto* note = new QLabel(
      "A Recap file will be created in your league folder. In order to maintain report formatting when copying and "
      "pasting to the body of an email your email font should be a fixed width font such as Courier.",
      this);
  note->setWordWrap(true);
  grid->addWidget(note, 7, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* text, auto fn) {
    auto* b = new QPushButton(text, this);
    connect(b, &QPushButton::clicked, this, fn);
    buttons->addWidget(b);
  };
  add("Select All", [this] {
    if (games_->count() == 0) QApplication::beep();
    for (int k = 0; k < games_->count(); ++k) games_->item(k)->setSelected(true);
  });
  add("Clear", [this] {
    if (games_->count() == 0) QApplication::beep();
    for (int k = 0; k < games_->count(); ++k) games_->item(k)->setSelected(false);
  });
  add("Create Recap Report", [this] {
    // The question titled with its own text, no icon.
    Create([](const QString& q) { return platform::AskYesNo(FromQt(q), FromQt(q), true); });
  });
  add("E&xit", [this] { Exit(); });
  grid->addLayout(buttons, 8, 0, 1, 2);
  // Every choice of a team, the one chosen already too, lists its games afresh.
  connect(team_, &QComboBox::activated, this, [this] { BuildGameList(); });
  const auto chooseType = [this](int k) {
    if (k == 0) extension_->setText(".txt");
    if (k == 1) extension_->setText(".htm");
    // The file type is the program's, written at once, changed or not.
    league::SetSetupChoice(records::game_setup::RecapSetting, k);
    league::SaveGameSetup();
  };
  connect(type_, &QComboBox::currentIndexChanged, this, chooseType);
  {
    // The kept choice is chosen as a click would, and so stored again.
    const int kept = league::ProgramSetup().Get(records::game_setup::RecapSetting);
    {
      const QSignalBlocker quiet(type_);
      type_->setCurrentIndex(kept == 1 ? 1 : 0);
    }
    chooseType(type_->currentIndex());
  }
  OpenFitted(this, {560, 640});
}

void RecapReportsWindow::Exit() {
  // The team choice and the two boxes are the league's.
  auto& rules = league::EditedRules();
  rules.Set(records::league_rules::RecapSettings, 1, std::max(0, team_->currentIndex()));
  rules.Set(records::league_rules::RecapSettings, 2, recap_->isChecked() ? 1 : 0);
  rules.Set(records::league_rules::RecapSettings, 3, boxScore_->isChecked() ? 1 : 0);
  league::SaveLeagueRules();
  skipActivation_ = false;
  hide();
}

void RecapReportsWindow::Activate() {
  // The one activation after a report keeps the lists and the games chosen.
  if (skipActivation_) {
    skipActivation_ = false;
    return;
  }
  league::LoadLeagueRules();
  name_->setText(DefaultName(this));
  teams_ = reports::RecapTeamList();
  team_->blockSignals(true);
  team_->clear();
  for (const auto& n : teams_.names) team_->addItem(ToQt(n));
  // The league's kept choices; a team past the list is All Teams.
  const auto& rules = league::CurrentRules();
  int kept = rules.Get(records::league_rules::RecapSettings, 1);
  if (kept >= team_->count()) {
    kept = 0;
    league::EditedRules().Set(records::league_rules::RecapSettings, 1, 0);
  }
  team_->setCurrentIndex(kept);
  team_->blockSignals(false);
  recap_->setChecked(rules.Get(records::league_rules::RecapSettings, 2) == 1);
  boxScore_->setChecked(rules.Get(records::league_rules::RecapSettings, 3) == 1);
  BuildGameList();
}

void RecapReportsWindow::BuildGameList() {
  list_ = reports::RecapGameList(teams_, team_->currentIndex());
  games_->clear();
  for (const auto& g : list_) games_->addItem(ToQt(g.line));
}

QString RecapReportsWindow::Create(const std::function<bool(const QString&)>& ask) {
  reports::RecapRequest request;
  request.fileName = FromQt(name_->text());
  request.html = type_->currentIndex() == 1;
  request.recap = recap_->isChecked();
  request.boxScore = boxScore_->isChecked();
  for (int k = 0; k < games_->count() && static_cast<std::size_t>(k) < list_.size(); ++k)
    if (games_->item(k)->isSelected()) request.games.push_back(list_[static_cast<std::size_t>(k)]);
  auto& dialogs = platform::CurrentDialogs();
  auto result = reports::CheckRecapChoices(request);
  if (result.outcome != reports::RecapFileOutcome::Written) {
    platform::ShowMessage(result.message, result.title);
    return {};
  }
  // From here on the window's lists stay as they are at its next activation.
  skipActivation_ = true;
  dialogs.SetBusy(true);
  result = reports::WriteRecapFile(request);
  dialogs.SetBusy(false);
  if (result.outcome == reports::RecapFileOutcome::Exists) {
    if (!ask(ToQt(result.message))) return {};
    request.overwrite = true;
    dialogs.SetBusy(true);
    result = reports::WriteRecapFile(request);
    dialogs.SetBusy(false);
  }
  if (result.outcome != reports::RecapFileOutcome::Written) {
    platform::ShowMessage(result.message, result.title);
    name_->setText(DefaultName(this));
    return {};
  }
  const QString path = QString::fromStdString(result.path);
  OpenWithDesktop(result.path);  // its answer is not asked
  return path;
}

void OpenRecapReports(QWidget* parent) {
  // Exit only hides the window: the next opening activates the same one.
  static QPointer<RecapReportsWindow> kept;
  ExecKept(
      kept, parent,
      [](QWidget* owner) {
        auto* window = new RecapReportsWindow(owner);
        window->Activate();
        return window;
      },
      [](RecapReportsWindow& w) {
        // The menu clears the mark of a report left by the close box.
        w.ClearActivationSkip();
        w.Activate();
      });
}

}  // namespace halvar::ui
