#include "ui/schedule/playoff_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <QMouseEvent>
#include <QPointF>

#include <algorithm>
#include <functional>

#include "game/game_session.h"
#include "league/files/club_face.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/rules.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "platform/basic.h"
#include "league/files/program_files.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_play.h"
#include "season/posting/posting_state.h"
#include "season/schedule/schedule_games.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/faces.h"
#include "ui/platform/window_size.h"

namespace halvar::ui {

namespace po = records::playoff;
namespace lr = records::league_rules;

namespace {

records::PlayoffRecord& Record(int block) {
  return league::PlayoffBracket(block);
}

const char* const kLengths[] = {"One Game", "Best Of 3", "Best Of 5", "Best Of 7", "Best Of 9"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The design's places, in twips.
constexpr double kDesignWidth = 16800, kDesignHeight = 11400;
constexpr double kMarginLeft = 120, kTopRow = 120, kRoundRow = 540, kControlHeight = 315;
constexpr double kSeedWidth = 2400, kSeedStep = 420, kHalfGap = 240;
// Round r's column of series stands kRoundStep to the right of round r - 1's.
constexpr double kRoundLeft = 3200, kRoundStep = 3300, kSeriesWidth = 2700;
constexpr double kLabelHeight = 285, kButtonHeight = 300;
// Round 1's series one under another, the bottom half's after a gap; a later
// series halfway between the two that feed it.
constexpr double kSeriesTop = 1020, kSeriesStep = 1170;
constexpr double kCommandRow = 10740, kCommandHeight = 375;

// The top left corner of series s (1..15), in twips.
QPointF SeriesPlace(int s) {
  if (s <= 8) return {kRoundLeft, kSeriesTop + (s - 1) * kSeriesStep + (s > 4 ? kHalfGap : 0)};
  const int first = s <= 12 ? 2 * (s - 9) + 1 : s <= 14 ? 2 * (s - 13) + 9 : 13;
  const QPointF a = SeriesPlace(first), b = SeriesPlace(first + 1);
  return {a.x() + kRoundStep, (a.y() + b.y()) / 2};
}

// The roster limit list's entry for a stored value: entry k is k + 14
// players, "No Limit" (0) none; a value above 35 shows "No Limit", one just
// past the list (32 to 35) its last entry, as the limit rule counts it 45.
int RosterLimitEntry(int stored) { return stored > 35 ? 0 : std::min(stored, 31); }

// "Playoff Series Formats": kept for the run and hidden by Ok or the close
// box; each showing loads the league rules and shows the stored choices.
class PlayoffFormatDialog : public QDialog {
 public:
  explicit PlayoffFormatDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Playoff Series Formats");
    setObjectName("BbPlayoffFormat");
    auto* form = new QFormLayout(this);
    const std::pair<int, QStringList> lists[] = {
        {3, {"1-1-1", "1-2"}}, {5, {"2-3", "2-2-1", "1-2-2"}}, {7, {"2-3-2", "2-2-1-1-1"}}, {9, {"2-2-2-2-1", "3-4-2"}}};
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
      const auto& [element, patterns] = lists[i];
      auto* box = new QComboBox;
      box->setObjectName(QString("SeriesList%1").arg(element));
      box->addItems(patterns);
      // A choice is held in memory at once; only Ok writes it, and the next load of the rules drops an unsaved one.
      connect(box, &QComboBox::activated, this, [element](int entry) {
        league::EditedRules().Set(lr::PlayoffFormat, static_cast<std::size_t>(element), entry);
      });
      form->addRow(QString::number(element) + " Game Series", box);
      patterns_[i] = {element, box};
    }
    limit_ = new QComboBox;
    limit_->setObjectName("PlayOffRosterLimitList");
    limit_->addItem("No Limit");
    for (int n = 15; n <= 45; ++n) limit_->addItem(QString::number(n) + " players");
    connect(limit_, &QComboBox::activated, this,
            [](int entry) { league::EditedRules().Set(lr::PlayOffRosterLimitIndex, entry); });
    form->addRow("Playoff Roster Limit", limit_);
    auto* ok = new QPushButton("Ok");
    ok->setObjectName("OkCommand");
    form->addRow(ok);
    connect(ok, &QPushButton::clicked, this, [this] {
      league::SaveLeagueRules();
      accept();
    });
  }

  // The patterns are open to change only while no block has a game played.
  void Activate(bool begun) {
    league::LoadLeagueRules();
    const auto& rules = league::EditedRules();
    for (const auto& [element, box] : patterns_) {
      box->setCurrentIndex(
          std::min<int>(rules.Get(lr::PlayoffFormat, static_cast<std::size_t>(element)), box->count() - 1));
      box->setEnabled(!begun);
    }
    limit_->setCurrentIndex(RosterLimitEntry(rules.Get(lr::PlayOffRosterLimitIndex)));
  }

 private:
  std::array<std::pair<int, QComboBox*>, 4> patterns_{};
  QComboBox* limit_ = nullptr;
};

// A label that runs its action when pressed.
class ClickLabel : public QLabel {
 public:
  ClickLabel(const QString& text, QWidget* parent, std::function<void()> run) : QLabel(text, parent), run_(std::move(run)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) run_();
    else QLabel::mousePressEvent(event);
  }

 private:
  std::function<void()> run_;
};

}  // namespace

PlayoffWindow::PlayoffWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Playoffs");
  setObjectName("BBPLAYOFFS");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, league::TexturePicture());
  // Every control stands at its designed place in twips. On a screen with less
  // room the page keeps that size, scaled down with its fonts and controls; an
  // offscreen picture has no desk to scale to, so its page scrolls.
  const QSize design(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));
  const QSize room = FreeRoom(nullptr);
  const bool small = room.width() < design.width() || room.height() < design.height();
  page_ = small ? (QGuiApplication::platformName() == "offscreen" ? ScrollingPage(this, design) : ScaledPage(this, design))
                : this;
  QWidget* page = page_;
  // A click on the page's background closes the detail box, as one on the window's does.
  if (page != this) page->installEventFilter(this);
  const auto place = [](QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
  };

  blockList_ = new QComboBox(page);
  blockList_->setObjectName("BracketList");
  for (const char* b : {"Bracket 1", "Bracket 2", "Bracket 3", "Bracket 4", "Finals"}) blockList_->addItem(b);
  place(blockList_, kMarginLeft, kTopRow, 1800, kControlHeight);
  reSeed_ = new QCheckBox("Re-Seed Between Rounds", page);
  reSeed_->setObjectName("ReSeedCheck");
  place(reSeed_, 2100, kTopRow, 3300, kControlHeight);
  records_ = new QCheckBox("Update League Records With Playoff Results", page);
  records_->setObjectName("PlayoffRecordsCheck");
  place(records_, 5500, kTopRow, 5600, kControlHeight);
  swap_ = new QPushButton("Swap Home Field Advantage", page);
  swap_->setObjectName("SwapHomeIceAdvantageCommand");
  place(swap_, kRoundLeft + 3 * kRoundStep, kTopRow, kSeriesWidth + 600, kControlHeight);
  swap_->hide();

  // The series length of each round, above its column of the bracket.
  for (int r = 1; r <= 4; ++r) {
    auto* list = new QComboBox(page);
    list->setObjectName(QString("RoundList%1").arg(r));
    for (const char* l : kLengths) list->addItem(l);
    rounds_[static_cast<std::size_t>(r)] = list;
    place(list, kRoundLeft + (r - 1) * kRoundStep, kRoundRow, kSeriesWidth, kControlHeight);
  }

  // Every seed list at the first one's left edge and width, the bottom half's
  // under the top half's.
  for (int p = 1; p <= 16; ++p) {
    auto* list = new QComboBox(page);
    list->setObjectName(QString("TeamList%1").arg(p));
    seeds_[static_cast<std::size_t>(p)] = list;
    const double top = kSeriesTop + (p - 1) * kSeedStep + (p > 8 ? kHalfGap : 0);
    place(list, kMarginLeft, top, kSeedWidth, kControlHeight);
  }

  // Each series: its visitor label over its home label, its three buttons under them.
  for (int s = 1; s <= po::kSeries; ++s) {
    SeriesControls& c = series_[static_cast<std::size_t>(s)];
    const QPointF at = SeriesPlace(s);
    c.visitor = new QLabel(page);
    c.visitor->setObjectName(QString("VisitorLabel%1").arg(s));
    c.home = new QLabel(page);
    c.home->setObjectName(QString("HomeLabel%1").arg(s));
    for (QLabel* l : {c.visitor, c.home}) {
      l->setAutoFillBackground(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    place(c.visitor, at.x(), at.y(), kSeriesWidth, kLabelHeight);
    place(c.home, at.x(), at.y() + kLabelHeight, kSeriesWidth, kLabelHeight);
    const auto button = [&](int k, const char* name, const char* caption, void (PlayoffWindow::*run)(int)) {
      auto* b = new QPushButton(caption, page);
      b->setObjectName(QString("%1%2").arg(name).arg(s));
      connect(b, &QPushButton::clicked, this, [this, s, run] { (this->*run)(s); });
      place(b, at.x() + k * kSeriesWidth / 3.0, at.y() + 2 * kLabelHeight + 30, kSeriesWidth / 3.0, kButtonHeight);
      return b;
    };
    c.play = button(0, "GameCommand", "Play", &PlayoffWindow::PlayCommand);
    c.autoPlay = button(1, "AutoPlayCommand", "Auto", &PlayoffWindow::AutoCommand);
    c.detail = button(2, "BoxCommand", "Detail", &PlayoffWindow::DetailCommand);
  }
  // The buttons of series 2 to 15 take the face of series 1's.
  for (int s = 2; s <= po::kSeries; ++s) {
    const SeriesControls& first = series_[1];
    SeriesControls& c = series_[static_cast<std::size_t>(s)];
    c.play->setFont(first.play->font());
    c.autoPlay->setFont(first.autoPlay->font());
    c.detail->setFont(first.detail->font());
  }

  // The detail box: the series' played games and the planned date of each game.
  // It floats over the bracket beside the series it shows.
  detail_ = new QGroupBox("Road vs Home", page);
  detail_->setObjectName("PlayoffFrame");
  detail_->setAutoFillBackground(true);
  played_ = new QListWidget(detail_);
  played_->setObjectName("PlayoffBoxList");
  played_->setFont(QFont(FixedFamilies()));
  connect(played_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { OpenPlayedGameBox(played_->row(item) + 1); });
  for (int n = 1; n <= po::kGamesPerSeries; ++n) {
    GameRow& row = gameRows_[static_cast<std::size_t>(n)];
    row.label = new QLabel("Game " + QString::number(n), detail_);
    row.month = new QComboBox(detail_);
    for (const char* m : kMonths) row.month->addItem(m);
    row.day = new QComboBox(detail_);
    for (int d = 1; d <= 31; ++d) row.day->addItem(QString::number(d));
    row.dayNight = new QComboBox(detail_);
    row.dayNight->addItems({"Day", "Night"});
    const auto store = [this, n] {
      if (filling_ || detailSeries_ == 0) return;
      const GameRow& r = gameRows_[static_cast<std::size_t>(n)];
      records::PlayoffRecord& rec = Record(block_);
      rec.Set(po::ScheduledMonths(detailSeries_, n), r.month->currentIndex() + 1);
      rec.Set(po::ScheduledDays(detailSeries_, n), r.day->currentIndex() + 1);
      if (r.dayNight->currentIndex() >= 0) rec.Set(po::NightGames(detailSeries_, n), r.dayNight->currentIndex());
    };
    connect(row.month, &QComboBox::activated, this, store);
    connect(row.day, &QComboBox::activated, this, store);
    connect(row.dayNight, &QComboBox::activated, this, store);
  }
  // The closing "X" is a label: a press on it saves and closes the box.
  auto* close = new ClickLabel("X", detail_, [this] { CloseDetailBox(); });
  close->setObjectName("XplayoffLabel");
  close->setCursor(Qt::PointingHandCursor);
  PlaceDetailRows();
  detail_->hide();

  // The window's own buttons in a row under the bracket, Exit at the right.
  const auto command = [&](const char* caption, const char* name, double left, double width) {
    auto* b = new QPushButton(caption, page);
    if (*name) b->setObjectName(name);
    place(b, left, kCommandRow, width, kCommandHeight);
    return b;
  };
  pair_ = command("Set Pairings", "PairingsCommand", kMarginLeft, 1700);
  auto* pair = pair_;
  auto* clearSeeds = command("Clear Seedings", "ClearSeedingCommand", kMarginLeft + 1800, 1700);
  auto* formats = command("Series Formats", "", kMarginLeft + 3600, 1700);
  auto* autoAll = command("Auto Play Block", "", kMarginLeft + 5400, 1700);
  auto* clear = command("Clear Playoffs", "Command2", kMarginLeft + 7200, 1700);
  auto* exit = command("E&xit", "Command1", kDesignWidth - kMarginLeft - 1200, 1200);
  // A scaled page stands in its scene already shown: its controls are shown
  // themselves, all but those hidden on purpose.
  for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
  // The whole design shows wherever the screen has the room for it.
  if (page == this) setFixedSize(design);
  else OpenAtDesignSize(this, design);

  connect(blockList_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_) return;
    league::SavePlayoffs();
    league::ShowPlayoffBracket(i + 1);
    // The load applies its repairs and re-seeding to the block now shown.
    league::LoadPlayoffs();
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
  connect(clearSeeds, &QPushButton::clicked, this, [this] { ClearSeedingsCommand(); });
  connect(swap_, &QPushButton::clicked, this, [this] { SwapFinalCommand(); });
  connect(records_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    // Kept at once, so the games played before Exit count too.
    Record(block_).Set(po::UpdateRecords, on ? 1 : 0);
    league::SavePlayoffs();
  });
  connect(formats, &QPushButton::clicked, this, [this] { FormatsCommand(); });
  connect(autoAll, &QPushButton::clicked, this, [this] { AutoBlockCommand(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearPlayoffsCommand(); });
  connect(exit, &QPushButton::clicked, this, [this] { ExitCommand(); });
}

void PlayoffWindow::ExitCommand() {
  if (detail_->isVisible()) {
    detail_->hide();
    return;
  }
  records::PlayoffRecord& r = Record(block_);
  r.Set(po::UpdateRecords, records_->isChecked() ? 1 : 0);
  r.Set(po::WindowSetting, 0);
  league::SavePlayoffs();
  league::Game().GameInProgress = false;
  accept();
}

void PlayoffWindow::reject() {
  // The close box and Esc leave the playoffs too: no game in progress.
  league::Game().GameInProgress = false;
  QDialog::reject();
}

void PlayoffWindow::mousePressEvent(QMouseEvent* event) {
  // A click on the window's background closes the detail box.
  HideDetailBox();
  QDialog::mousePressEvent(event);
}

bool PlayoffWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && event->type() == QEvent::MouseButtonPress) HideDetailBox();
  return QDialog::eventFilter(watched, event);
}

void PlayoffWindow::HideDetailBox() { detail_->hide(); }

void PlayoffWindow::ClearSeedingsCommand() {
  if (season::BlockBegun(Record(block_))) {
    Tell("You may not clear seedings after playoffs have begun!");
    return;
  }
  if (!platform::AskYesNo("Clear all seedings?", "Clear all seedings?", true)) return;
  for (int p = 1; p <= 16; ++p) Record(block_).Set(po::SeedTeams, static_cast<std::size_t>(p), 0);
  league::SavePlayoffs();
  league::LoadPlayoffs();
  ShowBlock(block_);
}

void PlayoffWindow::SwapFinalCommand() {
  records::PlayoffRecord& r = Record(block_);
  const auto f = static_cast<std::size_t>(po::kSeries);
  if (r.Get(po::FirstEntrants, f) == 0 || r.Get(po::SecondEntrants, f) == 0 ||
      r.Get(po::FirstEntrantWins, f) + r.Get(po::SecondEntrantWins, f) > 0)
    return;
  r.Set(po::WindowFlag, r.Get(po::WindowFlag) == 1 ? 0 : 1);
  const int home = r.Get(po::FirstEntrants, f);
  r.Set(po::FirstEntrants, f, r.Get(po::SecondEntrants, f));
  r.Set(po::SecondEntrants, f, home);
  league::SavePlayoffs();
  DisplayGames();
}

void PlayoffWindow::Tell(const std::string& text) { platform::ShowMessage(text, text); }

void PlayoffWindow::Activate() {
  std::vector<std::pair<std::string, int>> clubs;
  // Every club whose active mark is set at all is offered (the pairing's own
  // check takes only a mark of 1).
  const auto& table = league::League().teams.TeamTable;
  for (int t = 1; t <= 80 && static_cast<std::size_t>(t) < table.size(); ++t)
    if (table[static_cast<std::size_t>(t)].Get(records::team::Active) != 0) clubs.emplace_back(season::ClubCity(t), t);
  // Ordered by the first 15 letters of the city only; clubs alike there keep their numbers' order.
  std::stable_sort(clubs.begin(), clubs.end(),
                   [](const auto& a, const auto& b) { return a.first.substr(0, 15) < b.first.substr(0, 15); });
  byCity_.clear();
  for (const auto& c : clubs) byCity_.push_back(c.second);
  const int current = league::CurrentPlayoffBracket();
  const int block = current >= 1 && current <= po::kBrackets ? current : 1;
  // A damaged records flag of the block shown counts as off.
  if (Record(block).Get(po::UpdateRecords) > 1) Record(block).Set(po::UpdateRecords, 0);
  ShowBlock(block);
}

void PlayoffWindow::ShowBlock(int block) {
  block_ = block;
  league::ShowPlayoffBracket(block);
  filling_ = true;
  blockList_->setCurrentIndex(block - 1);
  filling_ = false;
  DisplayGames();
}

void PlayoffWindow::DisplayGames() {
  records::PlayoffRecord& r = Record(block_);
  season::OrientPlayoffSeries(r);
  const bool begun = season::BlockBegun(r);
  const auto f = static_cast<std::size_t>(po::kSeries);
  swap_->setVisible(r.Get(po::FirstEntrants, f) > 0 && r.Get(po::SecondEntrants, f) > 0 &&
                    r.Get(po::FirstEntrantWins, f) + r.Get(po::SecondEntrantWins, f) == 0);
  filling_ = true;
  reSeed_->setChecked(r.Get(po::ReSeed) == 1);
  reSeed_->setEnabled(!begun);
  records_->setChecked(r.Get(po::UpdateRecords) == 1);
  FillSeedLists();
  for (int p = 1; p <= 16; ++p) {
    const int team = r.Get(po::SeedTeams, static_cast<std::size_t>(p));
    const auto it = std::find(teamNumbers_.begin(), teamNumbers_.end(), team);
    QComboBox* list = seeds_[static_cast<std::size_t>(p)];
    list->setCurrentIndex(team != 0 && it != teamNumbers_.end() ? static_cast<int>(it - teamNumbers_.begin()) : 0);
    list->setEnabled(!begun);
  }
  pair_->setEnabled(!begun);
  for (int round = 1; round <= 4; ++round) {
    const int needed = r.Get(po::WinsNeeded, static_cast<std::size_t>(round));
    rounds_[static_cast<std::size_t>(round)]->setCurrentIndex(needed >= 1 && needed <= 5 ? needed - 1 : -1);
  }
  filling_ = false;
  const int fiveGame = league::League().rules.LeagueRules.Get(lr::PlayoffFormat, 5);
  // A slot's label: an empty caption on white, then a club's city and wins in its colours.
  const auto paint = [](QLabel* label, int team, int wins) {
    QColor text(Qt::black), back(Qt::white);
    label->setText(team ? ToQt(" " + season::ClubCity(team) + season::SignedText(wins)) : QString());
    if (team) {
      const league::ClubFace face = league::ClubFaceOf(team);
      text = QColor(face.foreground & 0xFF, (face.foreground >> 8) & 0xFF, (face.foreground >> 16) & 0xFF);
      back = QColor(face.background & 0xFF, (face.background >> 8) & 0xFF, (face.background >> 16) & 0xFF);
    }
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, text);
    label->setPalette(colours);
  };
  for (int s = 1; s <= po::kSeries; ++s) {
    const auto i = static_cast<std::size_t>(s);
    SeriesControls& c = series_[i];
    const int home = r.Get(po::FirstEntrants, i), visitor = r.Get(po::SecondEntrants, i);
    const int homeWins = r.Get(po::FirstEntrantWins, i), visitorWins = r.Get(po::SecondEntrantWins, i);
    const int round = po::RoundOf(s);
    paint(c.visitor, 0, 0);
    paint(c.home, 0, 0);
    if (home == 0 && visitor == 0) {
      // An empty series closes only its Play; its Auto and Detail stay as they were.
      c.play->setEnabled(false);
      continue;
    }
    // Under the five-game "2-3" pattern the home label shows the club with
    // the home field: the visitor slot's, which hosts games 3 to 5.
    const bool turned = r.Get(po::WinsNeeded, static_cast<std::size_t>(round)) == 3 && fiveGame == 0;
    const int shownVisitor = turned ? home : visitor, shownHome = turned ? visitor : home;
    if (shownVisitor) paint(c.visitor, shownVisitor, turned ? homeWins : visitorWins);
    if (shownHome) paint(c.home, shownHome, turned ? visitorWins : homeWins);
    season::Posting().PlayoffRound = round;
    if (homeWins + visitorWins > 0) {
      for (QWidget* b : {c.play, c.autoPlay, c.detail}) b->setEnabled(true);
      if (season::SeriesWinner(r, s) != 0) {
        c.play->setEnabled(false);
        c.autoPlay->setEnabled(false);
      }
    } else {
      // Open even with one slot filled: their click then says why no game can start.
      c.play->setEnabled(true);
      c.autoPlay->setEnabled(true);
    }
    // Two labels alike in caption and colours show once.
    const QPalette& v = c.visitor->palette();
    const QPalette& h = c.home->palette();
    if (c.visitor->text() == c.home->text() && v.color(QPalette::Window) == h.color(QPalette::Window) &&
        v.color(QPalette::WindowText) == h.color(QPalette::WindowText))
      paint(c.visitor, 0, 0);
  }
}

void PlayoffWindow::FillSeedLists() {
  teamNumbers_ = {0};
  std::vector<std::string> cities;
  const auto& table = league::League().teams.TeamTable;
  // A club is offered while its active mark is set at all, as at activation.
  for (const int team : byCity_)
    if (static_cast<std::size_t>(team) < table.size() && table[static_cast<std::size_t>(team)].Get(records::team::Active) != 0) {
      teamNumbers_.push_back(team);
      cities.push_back(season::ClubCity(team));
    }
  const bool was = filling_;
  filling_ = true;
  for (int p = 1; p <= 16; ++p) {
    QComboBox* list = seeds_[static_cast<std::size_t>(p)];
    list->clear();
    list->addItem("");
    for (const auto& c : cities) list->addItem(ToQt(c));
  }
  filling_ = was;
}

// Each game's row 1.4 label heights under the one before, its lists a quarter
// of a label height above the label's top.
void PlayoffWindow::PlaceDetailRows() {
  constexpr int kMargin = 8, kListWidth = 440, kListHeight = 110;
  played_->setGeometry(kMargin, 24, kListWidth, kListHeight);
  const GameRow& first = gameRows_[1];
  const int labelHeight = first.month->sizeHint().height();
  const int labelWidth = first.label->sizeHint().width() + 12;
  const int monthWidth = first.month->sizeHint().width(), dayWidth = first.day->sizeHint().width();
  const int dayNightWidth = first.dayNight->sizeHint().width();
  double top = 24 + kListHeight + labelHeight / 2.0;
  for (int n = 1; n <= po::kGamesPerSeries; ++n) {
    const GameRow& row = gameRows_[static_cast<std::size_t>(n)];
    const int labelTop = static_cast<int>(top);
    row.label->setGeometry(kMargin, labelTop, labelWidth, labelHeight);
    const int listTop = labelTop - labelHeight / 4;
    int left = kMargin + labelWidth;
    row.month->setGeometry(left, listTop, monthWidth, labelHeight);
    left += monthWidth + 6;
    row.day->setGeometry(left, listTop, dayWidth, labelHeight);
    left += dayWidth + 6;
    row.dayNight->setGeometry(left, listTop, dayNightWidth, labelHeight);
    top += 1.4 * labelHeight;
  }
  auto* close = detail_->findChild<QLabel*>("XplayoffLabel");
  close->setGeometry(kMargin + kListWidth - 14, 2, 16, 20);
  detail_->setFixedSize(kListWidth + 2 * kMargin, static_cast<int>(top) + kMargin);
}

void PlayoffWindow::Seed(int position, int team) {
  records::PlayoffRecord& r = Record(block_);
  if (position != 1 && position != 9 && r.Get(po::SeedTeams, static_cast<std::size_t>(position - 1)) == 0) {
    Tell("The higher seed must be selected first!");
    DisplayGames();
    // The list's choice is cleared; the stored seed stays until it is chosen again.
    filling_ = true;
    seeds_[static_cast<std::size_t>(position)]->setCurrentIndex(-1);
    filling_ = false;
    return;
  }
  r.Set(po::SeedTeams, static_cast<std::size_t>(position), team);
  league::SavePlayoffs();
  DisplayGames();
}

void PlayoffWindow::PairCommand() {
  const std::string refused = season::SetPlayoffPairings(block_);
  if (refused.find(" is seeded more than once") != std::string::npos)
    platform::ShowError(refused, "A team may only be seeded once!");  // the critical mark
  else if (!refused.empty())
    Tell(refused);
  DisplayGames();
}

void PlayoffWindow::AutoCommand(int series) {
  if (const std::string bad = season::CheckNextPlayoffGameDate(block_, series); !bad.empty()) {
    platform::ShowMessage(bad, "Invalid Game Date!");
    return;
  }
  // Saved before the series is checked, as for a game on the screen.
  league::SavePlayoffs();
  platform::CurrentDialogs().SetBusy(true);
  const season::PlayoffGamePlayed p =
      season::PlayPlayoffGame(block_, series, std::nullopt, season::PlayoffDates::Planned);
  platform::CurrentDialogs().SetBusy(false);
  if (!p.played) Tell(p.message);
  DisplayGames();
  if (p.played) {
    detailSeries_ = series;
    DisplayDetailBox();
  }
}

void PlayoffWindow::PlayCommand(int series) {
  if (const std::string bad = season::CheckNextPlayoffGameDate(block_, series); !bad.empty()) {
    platform::ShowMessage(bad, "Invalid Game Date!");
    return;
  }
  league::SavePlayoffs();
  GameScreenWindow screen(this);
  const std::string refused = screen.Session().SetUpPlayoffGame(block_, series);
  if (!refused.empty()) {
    Tell(refused);
    return;
  }
  screen.ResetGameScreen();
  screen.exec();
  if (!screen.Session().Finished()) league::Game().GameInProgress = false;
  season::EndPlayoffGameForScreen();
  DisplayGames();
  if (detail_->isVisible()) DisplayDetailBox();
}

void PlayoffWindow::DetailCommand(int series) {
  if (detail_->isVisible()) {
    detail_->hide();
    return;
  }
  records::PlayoffRecord& r = Record(block_);
  const auto i = static_cast<std::size_t>(series);
  if (r.Get(po::FirstEntrants, i) == 0 || r.Get(po::SecondEntrants, i) == 0) {
    r.Set(po::SeriesMonths, i, 0);
    r.Set(po::SeriesDays, i, 0);
    QApplication::beep();
    return;
  }
  detailSeries_ = series;
  DisplayDetailBox();
}

void PlayoffWindow::DisplayDetailBox() {
  const records::PlayoffRecord& r = Record(block_);
  const int s = detailSeries_;
  const auto i = static_cast<std::size_t>(s);
  const int visitor = r.Get(po::SecondEntrants, i), home = r.Get(po::FirstEntrants, i);
  detail_->setTitle(ToQt(season::ClubCity(visitor) + " vs " + season::ClubCity(home)));
  played_->clear();
  const int games = r.Get(po::FirstEntrantWins, i) + r.Get(po::SecondEntrantWins, i);
  for (int n = 1; n <= games && n <= po::kGamesPerSeries; ++n) {
    const int m = r.Get(po::PlayedMonths(s, n));
    const std::string month = m >= 1 && m <= 12 ? kMonths[m - 1] : "";
    played_->addItem(ToQt(month + " " + std::to_string(r.Get(po::PlayedDays(s, n))) + " " +
                          r.Get(po::GameScoreLines, po::GameIndex(s, n))));
  }
  season::Posting().PlayoffRound = po::RoundOf(s);
  const int needed = r.Get(po::WinsNeeded, static_cast<std::size_t>(po::RoundOf(s)));
  filling_ = true;
  for (int n = 1; n <= po::kGamesPerSeries; ++n) {
    GameRow& row = gameRows_[static_cast<std::size_t>(n)];
    const bool shown = n <= 2 * needed - 1;
    for (QWidget* w : std::initializer_list<QWidget*>{row.label, row.month, row.day, row.dayNight}) w->setVisible(shown);
    // A stored 0 shows no choice.
    row.month->setCurrentIndex(r.Get(po::ScheduledMonths(s, n)) - 1);
    row.day->setCurrentIndex(r.Get(po::ScheduledDays(s, n)) - 1);
    row.dayNight->setCurrentIndex(r.Get(po::NightGames(s, n)));
  }
  filling_ = false;
  PlaceDetailBox(s);
  detail_->show();
  detail_->raise();
}

// Just right of the series' visitor label and 60 twips under its top; moved up
// to end 20 twips above the window's foot, or, past the right edge, put at the
// home label's left 10 twips under it.
void PlayoffWindow::PlaceDetailBox(int series) {
  const SeriesControls& c = series_[static_cast<std::size_t>(series)];
  const QRect visitor = c.visitor->geometry(), home = c.home->geometry();
  const QSize size = detail_->size();
  // The page's own edges: the window's where the page is the window.
  const QWidget* page = detail_->parentWidget();
  const int bottom = page->height(), right = page->width();
  int left = visitor.left() + visitor.width();
  int top = visitor.top() + TwipsToPixels(60);
  if (top + size.height() > bottom) top = bottom - size.height() - TwipsToPixels(20);
  if (left + size.width() > right) {
    left = home.left();
    top = home.top() + home.height() + TwipsToPixels(10);
  }
  // Never off the page, whatever its size.
  left = std::clamp(left, 0, std::max(0, right - size.width()));
  top = std::clamp(top, 0, std::max(0, bottom - size.height()));
  detail_->move(left, top);
}

void PlayoffWindow::SetGameDate(int game, int month, int day, bool night) {
  GameRow& row = gameRows_[static_cast<std::size_t>(game)];
  row.month->setCurrentIndex(month - 1);
  row.day->setCurrentIndex(day - 1);
  row.dayNight->setCurrentIndex(night ? 1 : 0);
  emit row.month->activated(month - 1);
}

bool PlayoffWindow::OpenPlayedGameBox(int game) {
  const records::PlayoffRecord& r = Record(block_);
  const int s = detailSeries_;
  if (s < 1 || game < 1 || game > po::kGamesPerSeries) return false;
  const std::string box = platform::Trim(r.Get(po::GameBoxFiles, po::GameIndex(s, game)));
  if (box.size() <= 3) {
    platform::ShowMessage("Box file is not available!", "Box file is not available!");
    return false;
  }
  // Only a posted game's box: a name the playoff record holds for no stored box is refused.
  const season::StoredGameReport report =
      box.rfind("BOX", 0) == 0 ? season::ShowStoredGame(season::BoxFileName{box, false}, season::StoredReport::BoxScore)
                               : season::StoredGameReport{false, "Box file is not available!", {}};
  if (!report.ok) {
    platform::ShowMessage(report.message, "Box Score");
    return false;
  }
  // A stored game is shown, not the one the playoffs were opened on.
  league::Game().GameInProgress = false;
  reports::Viewer().ReportKind = "BOX";
  if (game <= played_->count()) reports::Viewer().ReportHeadline = "Playoff: " + platform::RTrim(FromQt(played_->item(game - 1)->text()));
  reports::StatReportXXX();
  return true;
}

void PlayoffWindow::CloseDetailBox() {
  league::SavePlayoffs();
  detail_->hide();
}

int PlayoffWindow::DetailRowsShown() const {
  int shown = 0;
  for (int n = 1; n <= po::kGamesPerSeries; ++n) shown += gameRows_[static_cast<std::size_t>(n)].label->isHidden() ? 0 : 1;
  return shown;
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
  if (!platform::AskYesNoIrreversible(question, question, false)) return;
  detail_->hide();
  const season::ClearedPlayoffs c = season::ClearPlayoffs();
  // The cleared blocks are loaded again, so the loader's rules run on them before the paint.
  if (c.done) league::LoadPlayoffs();
  // Done as asked, silently; only a failure or scores left in place are told.
  if (!c.done || c.keptBetween > 0) Tell(c.message);
  DisplayGames();
}

void PlayoffWindow::FormatsCommand() {
  bool begun = false;
  for (int b = 1; b <= po::kBrackets; ++b) begun = begun || season::BlockBegun(Record(b));
  static QPointer<PlayoffFormatDialog> kept;
  PlayoffFormatDialog& dialog =
      KeptWindow(kept, this, [](QWidget* owner) { return new PlayoffFormatDialog(owner); });
  dialog.Activate(begun);
  dialog.exec();
  // A changed five-game pattern re-orients the series while none has begun.
  if (!begun) {
    league::LoadPlayoffs();
    DisplayGames();
  }
}

void OpenPlayoffWindow(QWidget* parent) {
  league::LoadParks();
  league::LoadPlayoffs();
  // Hidden by Exit and kept for the run; each showing rebuilds it for the block
  // and, as after Exit or the close box, without the detail box.
  static QPointer<PlayoffWindow> kept;
  PlayoffWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new PlayoffWindow(owner); });
  window.HideDetailBox();
  window.Activate();
  window.exec();
  league::SavePlayoffs();
}

}  // namespace halvar::ui
