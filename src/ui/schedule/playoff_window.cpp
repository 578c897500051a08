#include "ui/schedule/playoff_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/rules.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_play.h"
#include "season/schedule/schedule_games.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace po = records::playoff;
namespace lr = records::league_rules;

namespace {

records::PlayoffRecord& Record(int block) {
  return league::League().playoffs.PlayoffTable[static_cast<std::size_t>(block)];
}

const char* const kLengths[] = {"One Game", "Best Of 3", "Best Of 5", "Best Of 7", "Best Of 9"};

// The playoffs' roster limit as the limit rule counts it: entry k is k + 14
// players, "No Limit" (0) none, and a stored value past the list 45.
int RosterLimitEntry(int stored) { return stored > 31 ? 31 : stored; }

}  // namespace

PlayoffWindow::PlayoffWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Playoffs");
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  blockList_ = new QComboBox;
  for (const char* b : {"Bracket 1", "Bracket 2", "Bracket 3", "Bracket 4", "Finals"}) blockList_->addItem(b);
  top->addWidget(blockList_);
  reSeed_ = new QCheckBox("Re-Seed Between Rounds");
  top->addWidget(reSeed_);
  top->addStretch();

  auto* seeds = new QGroupBox("Seeds");
  auto* seedLayout = new QGridLayout(seeds);
  for (int p = 1; p <= 16; ++p) {
    seeds_[static_cast<std::size_t>(p)] = new QComboBox;
    const int column = p <= 8 ? 0 : 2;
    const int row = (p - 1) % 8;
    seedLayout->addWidget(new QLabel(QString::number(p)), row, column);
    seedLayout->addWidget(seeds_[static_cast<std::size_t>(p)], row, column + 1);
  }
  auto* rounds = new QGroupBox("Series Length");
  auto* roundLayout = new QFormLayout(rounds);
  for (int r = 1; r <= 4; ++r) {
    auto* list = new QComboBox;
    for (const char* l : kLengths) list->addItem(l);
    rounds_[static_cast<std::size_t>(r)] = list;
    roundLayout->addRow(r == 4 ? "Final" : "Round " + QString::number(r), list);
  }
  auto* middle = new QHBoxLayout;
  middle->addWidget(seeds, 2);
  middle->addWidget(rounds, 1);
  outer->addLayout(middle);

  bracket_ = new QTableWidget(po::kSeries, 6);
  bracket_->setHorizontalHeaderLabels({"Round", "Visitor", "Wins", "Home", "Wins", ""});
  bracket_->verticalHeader()->hide();
  bracket_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bracket_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  outer->addWidget(bracket_, 1);
  champion_ = new QLabel;
  outer->addWidget(champion_);

  auto* buttons = new QHBoxLayout;
  auto* pair = new QPushButton("Set Pairings");
  auto* clearSeeds = new QPushButton("Clear Seedings");
  auto* formats = new QPushButton("Series Formats");
  auto* autoAll = new QPushButton("Auto Play Block");
  auto* clear = new QPushButton("Clear Playoffs");
  auto* exit = new QPushButton("E&xit");
  for (auto* b : {pair, clearSeeds, formats, autoAll, clear}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(exit);
  outer->addLayout(buttons);
  resize(1000, 780);

  connect(blockList_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_) return;
    league::SavePlayoffs();
    ShowBlock(i + 1);
  });
  connect(reSeed_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    Record(block_).Set(po::ReSeed, on ? 1 : 0);
    league::SavePlayoffs();
    league::LoadPlayoffs();
    DisplayGames();
  });
  for (int p = 1; p <= 16; ++p)
    connect(seeds_[static_cast<std::size_t>(p)], &QComboBox::activated, this, [this, p](int i) {
      Seed(p, i > 0 && static_cast<std::size_t>(i) < teamNumbers_.size() ? teamNumbers_[static_cast<std::size_t>(i)] : 0);
    });
  for (int r = 1; r <= 4; ++r)
    connect(rounds_[static_cast<std::size_t>(r)], &QComboBox::activated, this, [this, r](int i) {
      const std::string refused = season::SetPlayoffRoundLength(block_, r, i + 1);
      if (!refused.empty()) Tell(refused);
      else league::SavePlayoffs();
      DisplayGames();
    });
  connect(pair, &QPushButton::clicked, this, [this] { PairCommand(); });
  connect(clearSeeds, &QPushButton::clicked, this, [this] {
    if (season::BlockBegun(Record(block_))) {
      Tell("You may not clear seedings after playoffs have begun!");
      return;
    }
    if (!platform::AskYesNo("Clear all seedings?", "Clear all seedings?", true)) return;
    for (int p = 1; p <= 16; ++p) Record(block_).Set(po::SeedTeams, static_cast<std::size_t>(p), 0);
    league::SavePlayoffs();
    DisplayGames();
  });
  connect(formats, &QPushButton::clicked, this, [this] { FormatsCommand(); });
  connect(autoAll, &QPushButton::clicked, this, [this] { AutoBlockCommand(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearPlayoffsCommand(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    league::SavePlayoffs();
    accept();
  });
}

void PlayoffWindow::Tell(const std::string& text) { platform::ShowMessage(text, text); }

void PlayoffWindow::Activate() {
  teamNumbers_ = {0};
  std::vector<std::pair<std::string, int>> clubs;
  for (int t = 1; t <= 80; ++t)
    if (season::ClubActive(t)) clubs.emplace_back(season::ClubCity(t), t);
  std::stable_sort(clubs.begin(), clubs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& c : clubs) teamNumbers_.push_back(c.second);
  filling_ = true;
  for (int p = 1; p <= 16; ++p) {
    QComboBox* list = seeds_[static_cast<std::size_t>(p)];
    list->clear();
    list->addItem("");
    for (const auto& c : clubs) list->addItem(ToQt(c.first));
  }
  filling_ = false;
  const int current = league::League().playoffs.CurrentBracket;
  ShowBlock(current >= 1 && current <= po::kBrackets ? current : 1);
}

void PlayoffWindow::ShowBlock(int block) {
  block_ = block;
  league::League().playoffs.CurrentBracket = block;
  filling_ = true;
  blockList_->setCurrentIndex(block - 1);
  filling_ = false;
  DisplayGames();
}

void PlayoffWindow::DisplayGames() {
  records::PlayoffRecord& r = Record(block_);
  season::OrientPlayoffSeries(r);
  filling_ = true;
  reSeed_->setChecked(r.Get(po::ReSeed) == 1);
  reSeed_->setEnabled(!season::BlockBegun(r));
  for (int p = 1; p <= 16; ++p) {
    const int team = r.Get(po::SeedTeams, static_cast<std::size_t>(p));
    const auto it = std::find(teamNumbers_.begin(), teamNumbers_.end(), team);
    seeds_[static_cast<std::size_t>(p)]->setCurrentIndex(team != 0 && it != teamNumbers_.end()
                                                             ? static_cast<int>(it - teamNumbers_.begin())
                                                             : 0);
  }
  for (int round = 1; round <= 4; ++round) {
    const int needed = r.Get(po::WinsNeeded, static_cast<std::size_t>(round));
    rounds_[static_cast<std::size_t>(round)]->setCurrentIndex(needed >= 1 && needed <= 5 ? needed - 1 : -1);
  }
  filling_ = false;
  for (int s = 1; s <= po::kSeries; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const int row = s - 1;
    const int home = r.Get(po::FirstEntrants, i), visitor = r.Get(po::SecondEntrants, i);
    const int round = po::RoundOf(s);
    bracket_->setItem(row, 0, new QTableWidgetItem(round == 4 ? "Final" : "Round " + QString::number(round)));
    bracket_->setItem(row, 1, new QTableWidgetItem(visitor ? ToQt(season::ClubCity(visitor)) : ""));
    bracket_->setItem(row, 2, new QTableWidgetItem(visitor ? QString::number(r.Get(po::SecondEntrantWins, i)) : ""));
    bracket_->setItem(row, 3, new QTableWidgetItem(home ? ToQt(season::ClubCity(home)) : ""));
    bracket_->setItem(row, 4, new QTableWidgetItem(home ? QString::number(r.Get(po::FirstEntrantWins, i)) : ""));
    const int winner = season::SeriesWinner(r, s);
    if (home != 0 && visitor != 0 && winner == 0) {
      auto* button = new QPushButton("Auto");
      connect(button, &QPushButton::clicked, this, [this, s] { AutoCommand(s); });
      bracket_->setCellWidget(row, 5, button);
    } else {
      // The button goes at the next turn of the event loop: hidden at once.
      if (QWidget* old = bracket_->cellWidget(row, 5)) old->hide();
      bracket_->removeCellWidget(row, 5);
      bracket_->setItem(row, 5, new QTableWidgetItem(winner ? "Won by " + ToQt(season::ClubCity(winner)) : ""));
    }
  }
  const int champion = season::BlockChampion(r);
  champion_->setText(champion ? "Champion: " + ToQt(season::ClubCity(champion)) : "");
}

void PlayoffWindow::Seed(int position, int team) {
  records::PlayoffRecord& r = Record(block_);
  if (position != 1 && position != 9 && r.Get(po::SeedTeams, static_cast<std::size_t>(position - 1)) == 0) {
    Tell("The higher seed must be selected first!");
    DisplayGames();
    return;
  }
  r.Set(po::SeedTeams, static_cast<std::size_t>(position), team);
  league::SavePlayoffs();
  DisplayGames();
}

void PlayoffWindow::PairCommand() {
  const std::string refused = season::SetPlayoffPairings(block_);
  if (!refused.empty()) Tell(refused);
  DisplayGames();
}

void PlayoffWindow::AutoCommand(int series) {
  platform::CurrentDialogs().SetBusy(true);
  const season::PlayoffGamePlayed p = season::PlayPlayoffGame(block_, series, std::nullopt);
  platform::CurrentDialogs().SetBusy(false);
  if (!p.played) Tell(p.message);
  DisplayGames();
}

void PlayoffWindow::AutoBlockCommand() {
  platform::CurrentDialogs().SetBusy(true);
  const season::PlayoffBlockRun run = season::PlayPlayoffBlock(block_, std::nullopt);
  platform::CurrentDialogs().SetBusy(false);
  if (!run.message.empty()) Tell(run.message);
  DisplayGames();
}

void PlayoffWindow::ClearPlayoffsCommand() {
  const char* question = "Clear all pairings, results and playoff statistics?";
  if (!platform::AskYesNo(question, question, false)) return;
  const season::ClearedPlayoffs c = season::ClearPlayoffs();
  Tell(c.message);
  DisplayGames();
}

void PlayoffWindow::FormatsCommand() {
  auto& rules = league::League().rules.LeagueRules;
  bool begun = false;
  for (int b = 1; b <= po::kBrackets; ++b) begun = begun || season::BlockBegun(Record(b));
  QDialog dialog(this);
  dialog.setWindowTitle("Playoff Series Formats");
  auto* form = new QFormLayout(&dialog);
  const std::vector<std::pair<int, QStringList>> lists = {
      {3, {"1-1-1", "1-2"}}, {5, {"2-3", "2-2-1", "1-2-2"}}, {7, {"2-3-2", "2-2-1-1-1"}}, {9, {"2-2-2-2-1", "3-4-2"}}};
  std::vector<std::pair<int, QComboBox*>> boxes;
  for (const auto& [element, patterns] : lists) {
    auto* box = new QComboBox;
    box->addItems(patterns);
    box->setCurrentIndex(std::min<int>(rules.Get(lr::PlayoffFormat, static_cast<std::size_t>(element)),
                                       static_cast<int>(patterns.size()) - 1));
    box->setEnabled(!begun);
    form->addRow(QString::number(element) + " Game Series", box);
    boxes.emplace_back(element, box);
  }
  auto* limit = new QComboBox;
  limit->addItem("No Limit");
  for (int n = 15; n <= 45; ++n) limit->addItem(QString::number(n) + " players");
  limit->setCurrentIndex(RosterLimitEntry(rules.Get(lr::PlayOffRosterLimitIndex)));
  form->addRow("Playoff Roster Limit", limit);
  auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(ok);
  connect(ok, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(ok, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return;
  for (const auto& [element, box] : boxes) rules.Set(lr::PlayoffFormat, static_cast<std::size_t>(element), box->currentIndex());
  rules.Set(lr::PlayOffRosterLimitIndex, limit->currentIndex());
  league::SaveLeagueRules();
  if (!begun) league::LoadPlayoffs();
  DisplayGames();
}

void OpenPlayoffWindow(QWidget* parent) {
  league::LoadParks();
  league::LoadPlayoffs();
  PlayoffWindow window(parent);
  window.Activate();
  window.exec();
  league::SavePlayoffs();
}

}  // namespace halvar::ui
