// The manager's in-game dialogs: thin windows over src/game/dialogs.
#include "ui/gamescreen/manager_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/results/odd_plays/replay_review.h"
#include "game/dialogs/bullpen.h"
#include "game/dialogs/choices.h"
#include "game/dialogs/pictures.h"
#include "game/mound_visits.h"
#include "game/screen_reads.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/program_files.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/lineup_peer.h"
#include "ui/card/open_card.h"
#include "ui/roster/open_roster.h"
#include "ui/roster/team_pictures.h"
#include "ui/gamescreen/player_popup_card.h"
#include "ui/gamescreen/shown_text.h"
#include "ui/platform/faces.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {
namespace {

namespace gd = game::dialogs;
namespace pr = records::player;
// Sides, hands, slots and bench groups are numbered from 1 here and used directly as array
// indexes. The cast turns a negative number into a huge index, so row numbers are range-checked
// before they reach it.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
constexpr int kTwips = 15;  // a pixel
QString Q(const std::string& text) { return ShownText(text); }

// The red part sits in the lowest byte and the blue in the third, so 0x0000FF becomes pure red and
// 0xFF0000 pure blue. The base coach's light keeps its parts in the opposite order and is unpacked
// separately there.
QColor FromLong(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A picture file on `label`, scaled into its size; false (label untouched)
// when the file will not load.
bool ShowFile(QLabel* label, const std::string& path) {
  if (path.empty()) return false;
  const QPixmap file(QString::fromStdString(path));
  if (file.isNull()) return false;
  // The picture is scaled to the label's size at this moment, so the label must have its fixed
  // size beforehand. The shape is kept: a 120 by 100 file on a 60 by 75 label is drawn 60 by 50.
  label->setPixmap(file.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return true;
}

// A player's photo, or the program's own figure while there is none.
void ShowPicture(QLabel* label, const gd::DialogPicture& picture) {
  // ShowFile both tries the photo and tells whether it worked, so an empty path and a file that
  // will not load both end in the stock figure, drawn at the label's size.
  if (!ShowFile(label, picture.photoPath)) label->setPixmap(StockPicturePixmap(picture.stock, label->size()));
}

// A change the other computer of a head-to-head game must hear of goes to
// the lineup peer (the default, with no link, sends nothing).
void SendWhenAsked(const gd::Change& change) {
  // Both flags count: a refused change sends nothing, and a change that was made but does not
  // concern the lineup peer stays on this computer.
  if (change.made && change.sendLineup) rosters::TheLineupPeer().SendLineup();
}

// The side's team colours on a label: text and background.
void Colour(QWidget* w, int side) {
  const auto colours = gd::ClubColours(side);
  // Without club colours the widget keeps the style it already has. A caller that reuses a label
  // for different clubs must clear the old style itself first, as the base coach and challenge
  // windows do.
  if (!colours) return;
  const QColor text = FromLong(colours->first);
  const QColor back = FromLong(colours->second);
  w->setAutoFillBackground(true);
  w->setStyleSheet(QString("color: %1; background-color: %2;").arg(text.name(), back.name()));
}

// A round light of `colour` filling `label`.
void PaintLight(QLabel* label, const QColor& colour) {
  QPixmap dot(label->size());
  dot.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the pixmap before the label
    // is given it; a pixmap should not be copied while a painter is still active on it.
    QPainter paint(&dot);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setBrush(colour);
    // The circle is drawn inside the edges to leave room for its outline. On an 18 by 18 label it
    // covers 15 by 15 pixels starting at 1, 1.
    paint.drawEllipse(dot.rect().adjusted(1, 1, -2, -2));
  }
  label->setPixmap(dot);
}

// A grid's heading cells in the side's team colours.
void HeadingColours(QTableWidget* grid, int side) {
  // Unlike Colour, this clears the heading's style when the side has no colours, so a grid that
  // moves from one side to the other never keeps the previous side's heading.
  const auto colours = gd::ClubColours(side);
  grid->horizontalHeader()->setStyleSheet(
      colours ? QString("QHeaderView::section { color: %1; background-color: %2; }")
                    .arg(FromLong(colours->first).name(), FromLong(colours->second).name())
              : QString());
}

// The grid is read-only, picks whole rows one at a time and hides the row numbers. The fixed-pitch
// font keeps text padded with spaces in line. The parent owns the grid.
QTableWidget* NewGrid(QWidget* parent, int columns) {
  auto* grid = new QTableWidget(parent);
  grid->setColumnCount(columns);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->setVisible(false);
  grid->verticalHeader()->setDefaultSectionSize(18);
  QFont mono(FixedFamilies());
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPointSize(8);
  grid->setFont(mono);
  return grid;
}

// A grid's columns at their widths in twips (15 a pixel), all widened by one
// factor where this font would cut a heading or a figure of a column other
// than the names' (a long name alone is cut). A width of 0 takes what the
// grid's view leaves over, at every resize.
void SizeColumns(QTableWidget* grid, const int* twips, int count, int nameColumn = 0) {
  // The widths are measured from the headings and items the grid holds now, so it must be filled
  // before this is called. Cells and headings use different fonts and are measured separately.
  const QFontMetrics cell(grid->font());
  const QFontMetrics heading(grid->horizontalHeader()->font());
  constexpr int kPadding = 8;
  double factor = 1;
  for (int c = 0; c < grid->columnCount() && c < count; ++c) {
    // Skipping widths of 0 also keeps the division below from dividing by zero. The name column is
    // skipped so that one long name does not widen the whole grid.
    if (twips[c] <= 0 || c == nameColumn) continue;
    int need = 0;
    if (const QTableWidgetItem* h = grid->horizontalHeaderItem(c)) need = heading.horizontalAdvance(h->text());
    for (int r = 0; r < grid->rowCount(); ++r)
      if (const QTableWidgetItem* item = grid->item(r, c)) need = std::max(need, cell.horizontalAdvance(item->text()));
    // The factor starts at 1 and can only grow, so columns are never narrower than their design. A
    // 550-twip column whose longest text is 40 pixels needs 48 with the padding: 48 * 15 / 550 is
    // about 1.31, and a 2100-twip name column then goes from 140 to 184 pixels.
    factor = std::max(factor, (need + kPadding) * kTwips / static_cast<double>(twips[c]));
  }
  for (int c = 0; c < grid->columnCount() && c < count; ++c) {
    if (twips[c] <= 0) grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    else grid->setColumnWidth(c, static_cast<int>(std::ceil(twips[c] * factor / kTwips)));
  }
}

void SizeBenchColumns(QTableWidget* grid) {
  // The array is kept in a local so that the pointer handed to SizeColumns stays valid during the
  // call. The name column is the default, 0.
  const std::array<int, 17> twips = gd::PinchHitterColumnTwips();
  SizeColumns(grid, twips.data(), static_cast<int>(twips.size()));
}

void SetRow(QTableWidget* grid, int row, const std::string* cells, std::size_t count) {
  // The grid takes ownership of the new items and deletes those they replace, so refilling does
  // not pile them up. The row must already exist: callers set the row count before they come here.
  for (std::size_t c = 0; c < count; ++c) grid->setItem(row, static_cast<int>(c), new QTableWidgetItem(Q(cells[c])));
}

QListWidget* NewList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  QFont mono(FixedFamilies());
  mono.setStyleHint(QFont::TypeWriter);
  list->setFont(mono);
  return list;
}

}  // namespace

gd::Person WindowPerson() {
  // These are the callbacks through which the game's rules ask and tell the manager something
  // while a command runs. The slot chooser and the line display are left unset; the dialogs that
  // need them add them to their own copy.
  gd::Person p;
  p.ask = [](const std::string& text, const std::string& title) { return platform::AskYesNo(text, title, true); };
  p.tell = [](const std::string& text, const std::string& title) { platform::ShowMessage(text, title); };
  return p;
}

// --- the double-switch box ---

DoubleSwitchDialog::DoubleSwitchDialog(QWidget* parent) : QDialog(parent) {
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // 200 twips between one slot's button and the next.
  layout->setSpacing(200 / kTwips);
  caption_ = new QLabel(this);
  layout->addWidget(caption_);
  // The buttons stand at indexes 1 to 9, matching lineup slots, and index 0 is unused. The lambda
  // takes k by value, so a button keeps its own slot number after the loop has moved on.
  for (int k = 1; k <= 9; ++k) {
    auto* b = new QPushButton(this);
    b->setMinimumWidth(320);
    connect(b, &QPushButton::clicked, this, [this, k] { Clicked(k); });
    layout->addWidget(b);
    buttons_[Z(k)] = b;
  }
  anywhere_ = new QCheckBox("Allow Replacements In Any Location", this);
  // A tick by hand redraws the nine buttons at once under the new rule and then stores the choice.
  // Choose blocks this signal when it clears the box, so only a real click gets here.
  connect(anywhere_, &QCheckBox::toggled, this, [this](bool on) {
    Redraw();
    game::KeepScreenChoice(records::game_setup::DoubleSwitchBoxSetting, on);
  });
  layout->addWidget(anywhere_);
}

// The arguments are kept in members because Redraw and Clicked run later, from the event loop, and
// need them. The previous answer is wiped first, so closing the box without picking a slot returns
// a default SwitchChoice and not the last caller's answer.
gd::SwitchChoice DoubleSwitchDialog::Choose(int side, int player, int position, bool bullpenShowing) {
  side_ = side;
  player_ = player;
  position_ = position;
  bullpenShowing_ = bullpenShowing;
  choice_ = {};
  const QString title = "Select A Lineup Location For " + Q(gd::LastName(gd::CurrentAtBat().fieldingSide, player));
  setWindowTitle(title);
  caption_->setText(title);
  // Without the block, unticking a box left ticked from last time would fire toggled, which
  // redraws the buttons and stores "off" as the manager's setting.
  anywhere_->blockSignals(true);
  anywhere_->setChecked(false);
  anywhere_->blockSignals(false);
  Redraw();
  // Hiding a dialog also ends its exec loop. That is why the handlers in these windows finish with
  // hide(): the waiting call returns right after it, here with choice_ filled by Clicked.
  exec();
  return choice_;
}

void DoubleSwitchDialog::Redraw() {
  // The captions, the enabled state and the bold type come from the game rules together, so a
  // change of the tick can never leave a button with an old caption and a new state.
  const auto buttons = gd::SwitchButtons(side_, position_, anywhere_->isChecked(), bullpenShowing_);
  for (int k = 1; k <= 9; ++k) {
    auto* b = buttons_[Z(k)];
    b->setText(Q(buttons[Z(k)].caption));
    b->setEnabled(buttons[Z(k)].enabled);
    QFont f = b->font();
    f.setBold(buttons[Z(k)].bold);
    b->setFont(f);
  }
}

void DoubleSwitchDialog::Clicked(int slot) {
  const gd::SwitchChoice c = gd::SwitchClick(side_, player_, position_, slot, WindowPerson());
  // A refused slot leaves the box open and choice_ untouched, so the manager can try another one.
  // Only an accepted slot is stored and closes the box.
  if (c.slot == gd::kNoSlotChosen) return;
  choice_ = c;
  hide();
}

// --- the quick bullpen ---

namespace {
constexpr QSize kQuickBullpenDesign{1100, 700};
// The starters' tick lasts the run, past the game screen its window belongs to.
bool startersShown = false;
void ResetStartersShown() { startersShown = false; }
// The flag lives outside any window, so destroying the dialog does not clear it. Registering the
// function here puts it back to off when the program's state is reset.
const platform::StateResetRegistrar kStartersShownReset{"quick bullpen's starters tick", &ResetStartersShown};
}  // namespace

// The double-switch box is a child of this window: Qt deletes it along with the window, and the
// one box is reused for each choice of a slot.
QuickBullpenDialog::QuickBullpenDialog(QWidget* parent) : QDialog(parent), switchBox_(new DoubleSwitchDialog(this)) {
  setWindowTitle("Quick Bullpen");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  pitcher_ = new QLabel(this);
  fatigue_ = new QLabel(this);
  date_ = new QLabel("Game Date", this);
  pitcherImage_ = new QLabel(this);
  pitcherImage_->setObjectName("PitcherImage");
  pitcherImage_->setFixedSize(60, 75);
  head->addWidget(pitcherImage_);
  head->addWidget(pitcher_, 2);
  head->addWidget(fatigue_, 2);
  head->addWidget(date_, 1);
  layout->addLayout(head);
  auto* buttons = new QHBoxLayout;
  bullpen_ = new QLabel(this);
  moundTrip_ = new QPushButton("Mound Trip", this);
  sitAll_ = new QPushButton("Sit All", this);
  sitAll_->setToolTip(" Sitt down all pitchers. ");
  starters_ = new QCheckBox("Display Available Starters (sp)", this);
  viewPlayer_ = new QPushButton("View Highlighted Player", this);
  viewPlayer_->setObjectName("ViewPlayerCommand");
  viewPlayer_->hide();
  auto* ok = new QPushButton("&Ok", this);
  buttons->addWidget(bullpen_, 2);
  buttons->addWidget(moundTrip_);
  buttons->addWidget(sitAll_);
  buttons->addWidget(starters_);
  buttons->addWidget(viewPlayer_);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  layout->addWidget(new QLabel("Double Click pitcher name to enter into game. Click below 'warm' to warm a pitcher. ", this));
  auto* pen = new QGroupBox("In The Bullpen:", this);
  auto* penLayout = new QVBoxLayout(pen);
  // The two grids share their construction and differ by hand, 1 or 2, which the handlers capture
  // by value. Index 0 of grids_ and rowPlayers_ is unused.
  for (int hand = 1; hand <= 2; ++hand) {
    // The captions over the recent games' and the usage columns, kept over
    // them as the columns are sized and scrolled.
    auto* captions = new QWidget(pen);
    auto* recent = new QLabel("Recent Games", captions);
    auto* usage = new QLabel("Usage", captions);
    captions->setFixedHeight(recent->sizeHint().height());
    penLayout->addWidget(captions);
    auto* grid = NewGrid(pen, 24);
    const auto place = [grid, recent, usage] {
      // Column 16 is where the recent games start and column 21 where the usage starts. The
      // header's position already allows for scrolling and can be negative; adding the viewport's
      // offset turns it into a place on the caption strip, which spans the grid's full width.
      const QHeaderView* header = grid->horizontalHeader();
      const int left = grid->viewport()->x();
      recent->move(left + header->sectionViewportPosition(16), 0);
      usage->move(left + header->sectionViewportPosition(21), 0);
    };
    // Three signals are needed because a resized column, a relaid header and a sideways scroll
    // each move the columns. The caption strip is the context object, so the connections end when
    // it is destroyed.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, captions, place);
    connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, captions, place);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, captions, place);
    // The table counts rows from 0, the handlers from 1. That leaves 0 free to mean the heading,
    // which the heading's own signal passes further down.
    connect(grid, &QTableWidget::cellDoubleClicked, this,
            [this, hand](int row, int column) { CellChosen(hand, row + 1, column); });
    connect(grid, &QTableWidget::cellPressed, this, [this, hand](int row, int) { RowPressed(hand, row + 1); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionPressed, this, [this, hand](int) { RowPressed(hand, 0); });
    penLayout->addWidget(grid, 3);
    grids_[Z(hand)] = grid;
  }
  penLayout->addWidget(new QLabel("S = Short rest, may be less effective.", pen));
  layout->addWidget(pen, 5);
  auto* lineups = new QHBoxLayout;
  for (int side = 1; side <= 2; ++side) {
    auto* column = new QVBoxLayout;
    lineupLabels_[Z(side)] = new QLabel(this);
    lineupLabels_[Z(side)]->setObjectName(side == 1 ? "LineupLabel1" : "LineupLabel2");
    lineups_[Z(side)] = NewList(this);
    lineups_[Z(side)]->setToolTip(" Double-click to view player ");
    connect(lineups_[Z(side)], &QListWidget::itemClicked, this,
            [this, side](QListWidgetItem* item) { LineupClicked(side, lineups_[Z(side)]->row(item)); });
    connect(lineups_[Z(side)], &QListWidget::itemDoubleClicked, this,
            [this, side](QListWidgetItem* item) { LineupDoubleClicked(side, lineups_[Z(side)]->row(item)); });
    column->addWidget(lineupLabels_[Z(side)]);
    column->addWidget(lineups_[Z(side)]);
    lineups->addLayout(column, 2);
  }
  batterFrame_ = new QGroupBox(this);
  batterFrame_->setObjectName("BatterFrame");
  auto* batter = new QHBoxLayout(batterFrame_);
  batterImage_ = new QLabel(batterFrame_);
  batterImage_->setObjectName("BatterImage");
  batterImage_->setFixedSize(60, 75);
  batterGrid_ = NewGrid(batterFrame_, 5);
  batterGrid_->setRowCount(3);
  batterGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  batter->addWidget(batterImage_);
  batter->addWidget(batterGrid_, 1);
  lineups->addWidget(batterFrame_, 3);
  layout->addLayout(lineups, 2);
  connect(moundTrip_, &QPushButton::clicked, this, [this] { MoundTrip(); });
  connect(sitAll_, &QPushButton::clicked, this, [this] { SitAll(); });
  // The tick is set before its signal is connected. In the other order, restoring a remembered
  // tick would call Refill while the window is still being built and before Open has given it a
  // side.
  starters_->setChecked(startersShown);
  connect(starters_, &QCheckBox::toggled, this, [this](bool on) {
    startersShown = on;
    Refill();
  });
  connect(viewPlayer_, &QPushButton::clicked, this, [this] { ViewPlayer(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    // The peer learns the bullpen's warm-ups, a "Sit All" among them, when the window closes.
    if (engine::TheGame().LocalSide > 0) rosters::TheLineupPeer().SendLineup();
    hide();
  });
  // Its design size, kept inside a smaller screen: the grids scroll there.
  OpenFitted(this, kQuickBullpenDesign);
}

// The side is set before exec because showing the window runs Refill, which reads it. After exec
// returns, changed_ tells whether anything was done in this opening.
void QuickBullpenDialog::Open(int side) {
  side_ = side;
  changed_ = false;
  exec();
}

void QuickBullpenDialog::showEvent(QShowEvent* e) {
  // The window is filled on every showing and before it appears, so it never displays the figures
  // of its previous opening.
  Refill();
  QDialog::showEvent(e);
}

// Everything is read again from the game and nothing is updated piecemeal, so any command that
// leaves the window open can simply call this afterwards. The order inside matters: headings and
// row counts first, then the cells, then the column widths measured from them.
void QuickBullpenDialog::Refill() {
  const int side = side_;
  // The callback that tells what the game screen shows is optional. Without one, a default
  // ScreenFacts stands in, and the same pattern is used in MoundTrip.
  const ScreenFacts facts = facts_ ? facts_() : ScreenFacts{};
  sitAll_->setEnabled(gd::WarmUpRuleOn());
  moundTrip_->setText(Q(gd::MoundTripCaption(side)));
  moundTrip_->setEnabled(gd::MoundTripEnabled(side));
  const int pitcher = gd::FielderAt(side, 1);
  // With nobody at position 1 the caption stands alone, and the game is not asked for the name of
  // a pitcher who is not there.
  pitcher_->setText("Current Pitcher: " + (pitcher > 0 ? Q(gd::PitcherName(side)) : QString()));
  ShowPicture(pitcherImage_, gd::PitcherPicture(side, pitcher));
  // The picture's frame in the club's background colour.
  const auto colours = gd::ClubColours(side);
  pitcherImage_->setStyleSheet(colours ? QString("border: 2px solid %1;").arg(FromLong(colours->second).name()) : QString());
  // The screen's own phrase, when it shows one, so that both say the same.
  const std::string report = gd::FatigueReport(side);
  fatigue_->setText(Q(facts.fatigueShown ? facts.fatigue : report));
  fatigue_->setVisible(gd::FatigueReportShown(side));
  date_->setText(Q(gd::GameDateText()));
  bullpen_->setText(Q(gd::CityOf(side) + " Bullpen"));
  Colour(bullpen_, side);
  // The rows are about to be rebuilt, so the player highlighted earlier may no longer be in them.
  // The button comes back when a row or a heading is pressed.
  viewPlayer_->hide();
  for (int hand = 1; hand <= 2; ++hand) {
    auto* grid = grids_[Z(hand)];
    const auto headings = gd::BullpenHeadings(hand);
    QStringList titles;
    for (const auto& h : headings) titles << Q(h);
    grid->setHorizontalHeaderLabels(titles);
    const auto rows = gd::BullpenRows(side, hand, starters_->isChecked());
    grid->setRowCount(static_cast<int>(rows.size()));
    // rowPlayers_ runs parallel to the grid: entry r is the player shown in row r. It must be
    // rebuilt together with the rows, or a double-click would act on a different man from the one
    // displayed.
    rowPlayers_[Z(hand)].clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SetRow(grid, static_cast<int>(r), rows[r].cells.data(), rows[r].cells.size());
      rowPlayers_[Z(hand)].push_back(rows[r].player);
    }
    const std::array<int, 24> twips = gd::BullpenColumnTwips();
    // The name is in column 1 of these grids, not in column 0, so it has to be named here to be
    // left out of the widening.
    SizeColumns(grid, twips.data(), static_cast<int>(twips.size()), 1);
  }
  for (int s = 1; s <= 2; ++s) {
    auto* list = lineups_[Z(s)];
    list->clear();
    for (const std::string& row : gd::LineupListRows(s)) list->addItem(Q(row));
    lineupLabels_[Z(s)]->setText(Q(" " + gd::CityOf(s)));
    Colour(lineupLabels_[Z(s)], s);
  }
  // The other side's batter now up (the one at the plate when this side fields).
  const int other = side == 1 ? 2 : 1;
  // Batting slots count from 1 and list rows from 0: slot 3 is row 2. A slot of 0 gives -1, which
  // the check below turns away, and the batter panel is then left as it was.
  const int row = engine::TheGame().BattingSlot[Z(other)] - 1;
  if (row >= 0 && row < lineups_[Z(other)]->count()) {
    lineups_[Z(other)]->setCurrentRow(row);
    // Selecting a row from code does not emit itemClicked, so the batter's panel is filled by a
    // direct call.
    LineupClicked(other, row);
  }
}

void QuickBullpenDialog::LineupClicked(int side, int row) {
  viewPlayer_->hide();
  const gd::LineupBatter b = gd::LineupBatterPanel(side, row);
  batterFrame_->setTitle(Q(b.frame));
  QStringList titles;
  for (const auto& h : b.cells[0]) titles << Q(h);
  batterGrid_->setHorizontalHeaderLabels(titles);
  HeadingColours(batterGrid_, side);
  // Element 0 of the cells holds the headings and elements 1 to 3 the figures, so element r goes
  // to grid row r - 1. The grid got its three rows in the constructor.
  for (int r = 1; r <= 3; ++r) SetRow(batterGrid_, r - 1, b.cells[Z(r)].data(), 5);
  SplitBatterColumns();
  ShowPicture(batterImage_, gd::BatterPicture(side, b.player));
}

void QuickBullpenDialog::SplitBatterColumns() {
  // The name two fifths of the grid, each average three twentieths: shared
  // out again whenever the grid's width changes.
  const int width = std::max(200, batterGrid_->viewport()->width());
  // For a grid 500 pixels wide this gives 200 for the name and 75 for each of the four averages,
  // 500 together. A grid not yet laid out, or narrower than 200, is treated as 200 wide so that no
  // column collapses.
  batterGrid_->setColumnWidth(0, width * 40 / 100);
  for (int c = 1; c <= 4; ++c) batterGrid_->setColumnWidth(c, width * 15 / 100);
}

void QuickBullpenDialog::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The layout is applied at once so that the batter grid already has its new width when the
  // columns are shared out; otherwise they would be split by the width from before the resize.
  if (layout()) layout()->activate();
  SplitBatterColumns();
}

void QuickBullpenDialog::LineupDoubleClicked(int side, int row) {
  LineupClicked(side, row);
  const int batter = gd::LineupBatterAt(side, row);
  // A row without a batter still gets its panel from the call above, but there is no card to open.
  if (batter <= 0) return;
  batterGrid_->clearContents();
  // The card runs before Refill, which reads the game again and puts the panel back on the other
  // side's current batter if there is one, and not necessarily on the man just viewed.
  card::OpenPlayerCard(this, side, batter, {}, card::CardStart::Batting);
  // The card may have changed him: everything is filled again.
  Refill();
}

void QuickBullpenDialog::RowPressed(int hand, int row) {
  const auto& players = rowPlayers_[Z(hand)];
  // Row 0, the heading, and any row past the players set viewed_ to 0, meaning nobody. The button
  // is shown even then; pressing it leads to the message asking for a player to be highlighted.
  viewed_ = row >= 1 && row <= static_cast<int>(players.size()) ? players[Z(row - 1)] : 0;
  viewPlayer_->setText(Q(gd::ViewCaption(side_, viewed_)));
  viewPlayer_->show();
}

void QuickBullpenDialog::ViewPlayer() {
  // This is where a viewed_ of 0 ends up after a press on a heading. Numbers above 100 are turned
  // away too, before they can reach the card.
  if (viewed_ <= 0 || viewed_ > 100) {
    platform::ShowMessage(gd::kHighlightFirst, gd::kHighlightFirst);
    return;
  }
  roster::SetRosterTabForCard("Pitchers");
  card::OpenPlayerCard(this, side_, viewed_, {}, card::CardStart::Pitching);
  Refill();
}

void QuickBullpenDialog::CellChosen(int hand, int row, int column) {
  const auto& players = rowPlayers_[Z(hand)];
  // The row was passed on counting from 1, so it is checked against 1 to size and lowered by one
  // to index the players. This also guards against a row that is not in the list.
  if (row < 1 || row > static_cast<int>(players.size())) return;
  const int player = players[Z(row - 1)];
  gd::Person person = WindowPerson();
  // The game's rules can call back for a lineup slot in the middle of a command. The double-switch
  // box then opens on top of this window, and the last argument tells it that the bullpen is
  // showing.
  person.chooseSlot = [this](int side, int p, int position) { return switchBox_->Choose(side, p, position, true); };
  gd::Change change;
  // Column 15 is the one clicked to warm a pitcher and column 1 holds the name that brings him in.
  // A double-click anywhere else does nothing.
  if (column == 15) change = gd::WarmUpCommand(side_, player, person);
  else if (column == 1) change = gd::ChangePitcher(side_, player, person);
  else return;
  if (change.beep) QApplication::beep();
  // The message comes before the test of made, so a refusal is explained before the method leaves.
  // The window stays open and unchanged after it.
  if (!change.refusal.empty()) platform::ShowMessage(change.refusal, change.title);
  if (!change.made) return;
  SendWhenAsked(change);
  changed_ = true;
  // Bringing a pitcher in finishes the window's business, while a warm-up leaves it open with
  // fresh figures so that another pitcher can be seen to.
  if (column == 1) hide();
  else Refill();
}

void QuickBullpenDialog::MoundTrip() {
  // The facts are taken before the trip is made, because the trip can change the game. The light's
  // state goes into the rules, and the fatigue phrase shown at that moment replaces the report's
  // own, so the message agrees with the screen.
  const ScreenFacts facts = facts_ ? facts_() : ScreenFacts{};
  gd::Trip trip = gd::MakeMoundTrip(facts.turnLightRed);
  if (trip.change.made && facts.fatigueShown) trip.report = facts.fatigue;
  if (trip.change.beep) QApplication::beep();
  if (!trip.change.refusal.empty()) platform::ShowMessage(trip.change.refusal, trip.change.title);
  if (!trip.change.made) return;
  changed_ = true;
  // The peer hears of the trip once the report has been read.
  platform::ShowMessage(trip.report, trip.report);
  SendWhenAsked(trip.change);
}

void QuickBullpenDialog::SitAll() {
  const gd::Change change = gd::SitAll(side_, WindowPerson());
  // A request that was not carried out, such as one answered with no, ends here without a message,
  // a send or a refill.
  if (!change.made) return;
  SendWhenAsked(change);
  changed_ = true;
  Refill();
}

// --- the pinch hitter ---

PinchHitterDialog::PinchHitterDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Quick Pinch Hitter");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  auto* panels = new QHBoxLayout;
  pitcher_ = NewGrid(this, 5);
  batter_ = NewGrid(this, 5);
  pitcherImage_ = new QLabel(this);
  pitcherImage_->setObjectName("PitcherImage");
  batterImage_ = new QLabel(this);
  batterImage_->setObjectName("BatterImage");
  pitcherFrame_ = new QGroupBox(this);
  pitcherFrame_->setObjectName("PitcherFrame");
  batterFrame_ = new QGroupBox(this);
  batterFrame_->setObjectName("BatterFrame");
  // Both panels are built the same way from three pointers each. The pictures and grids were made
  // as children of the window and are moved into their frames here, which then own them.
  for (auto [frame, picture, g] : {std::tuple{pitcherFrame_, pitcherImage_, pitcher_}, std::tuple{batterFrame_, batterImage_, batter_}}) {
    auto* inside = new QHBoxLayout(frame);
    picture->setParent(frame);
    g->setParent(frame);
    picture->setFixedSize(64, 80);
    inside->addWidget(picture);
    g->setRowCount(3);
    // The height limit keeps the two small panels from taking room that the three bench grids
    // need.
    g->setMaximumHeight(100);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    inside->addWidget(g, 1);
    panels->addWidget(frame);
  }
  layout->addLayout(panels);
  bench_ = new QLabel("Bench", this);
  layout->addWidget(bench_);
  auto* bench = new QGroupBox("On The Bench:", this);
  auto* benchLayout = new QVBoxLayout(bench);
  for (int g = 1; g <= 3; ++g) {
    auto* grid = NewGrid(bench, 17);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, g](int row, int) { RowChosen(g, row + 1); });
    connect(grid, &QTableWidget::cellPressed, this, [this, g](int row, int) { RowPressed(g, row + 1); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionPressed, this, [this, g](int) { RowPressed(g, 0); });
    benchLayout->addWidget(grid, 2);
    grids_[Z(g)] = grid;
  }
  layout->addWidget(bench, 6);
  layout->addWidget(new QLabel("Double Click player name to enter into the game as a pinch hitter.   ", this));
  auto* foot = new QHBoxLayout;
  include_ = new QCheckBox("Include Pitchers", this);
  viewPlayer_ = new QPushButton("View Highlighted Player", this);
  viewPlayer_->setObjectName("ViewPlayerCommand");
  viewPlayer_->hide();
  connect(viewPlayer_, &QPushButton::clicked, this, [this] { ViewPlayer(); });
  auto* cancel = new QPushButton("&Cancel", this);
  foot->addWidget(include_);
  foot->addStretch();
  foot->addWidget(viewPlayer_);
  foot->addWidget(cancel);
  layout->addLayout(foot);
  // The tick is stored as a setting, so the next opening starts with it; showEvent reads it back
  // with this signal blocked.
  connect(include_, &QCheckBox::toggled, this, [this](bool on) {
    game::KeepScreenChoice(records::game_setup::QuickPinchHitterSetting, on);
    Refill();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    // The other computer of a head-to-head game hears the lineup as it stands.
    if (engine::TheGame().LocalSide > 0) rosters::TheLineupPeer().SendLineup();
    hide();
  });
  OpenFitted(this, {1000, 640});
}

void PinchHitterDialog::Open() {
  changed_ = false;
  exec();
}

void PinchHitterDialog::showEvent(QShowEvent* e) {
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  game::QuickPinchHitterOpened();
  include_->blockSignals(true);
  // The stored setting counts as on only when it is 1. The signal is blocked around the tick
  // because the handler would write the same value back and fill the window a first time before
  // the Refill below.
  include_->setChecked(game::ScreenSetup().Get(records::game_setup::QuickPinchHitterSetting) == 1);
  include_->blockSignals(false);
  Refill();
  QDialog::showEvent(e);
}

void PinchHitterDialog::Refill() {
  const gd::AtBat atBat = gd::CurrentAtBat();
  // Two sides are in play: the batting side supplies the bench and the batter, the fielding side
  // the pitcher. Both come from one reading of the at-bat, so the panels cannot disagree about who
  // is up.
  const int bs = atBat.battingSide;
  bench_->setText(Q(gd::CityOf(bs) + " Bench"));
  Colour(bench_, bs);
  for (int g = 1; g <= 3; ++g) {
    auto* grid = grids_[Z(g)];
    QStringList titles;
    for (const auto& h : gd::PinchHitterHeadings(g)) titles << Q(h);
    grid->setHorizontalHeaderLabels(titles);
    const auto rows = gd::PinchHitterRows(bs, g, include_->isChecked());
    grid->setRowCount(static_cast<int>(rows.size()));
    // As in the bullpen window, entry r must be the player in row r of the same group, because
    // RowPressed and RowChosen find him by position alone.
    rowPlayers_[Z(g)].clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SetRow(grid, static_cast<int>(r), rows[r].cells.data(), rows[r].cells.size());
      rowPlayers_[Z(g)].push_back(rows[r].player);
    }
    // The widths are worked out after the rows are in, since the longest figure in a column
    // decides how far the grid is widened. The column count of the grids, 17, matches the array of
    // widths.
    SizeBenchColumns(grid);
    HeadingColours(grid, bs);
  }
  const auto fill = [](QTableWidget* grid, const std::array<std::array<std::string, 5>, 4>& cells) {
    QStringList titles;
    for (const auto& h : cells[0]) titles << Q(h);
    grid->setHorizontalHeaderLabels(titles);
    for (int r = 1; r <= 3; ++r) SetRow(grid, r - 1, cells[Z(r)].data(), 5);
    // The name 36 per cent of the grid, each figure 16.
    const int width = std::max(200, grid->viewport()->width());
    // A grid 500 pixels wide gives 180 to the name and 80 to each of the four figures, which fills
    // it exactly. Anything below 200 is counted as 200.
    grid->setColumnWidth(0, width * 36 / 100);
    for (int c = 1; c <= 4; ++c) grid->setColumnWidth(c, width * 16 / 100);
  };
  fill(pitcher_, gd::PitcherPanel());
  fill(batter_, gd::BatterPanel());
  pitcherFrame_->setTitle(Q(gd::PitcherFrameCaption()));
  batterFrame_->setTitle(Q(gd::BatterFrameCaption()));
  HeadingColours(pitcher_, atBat.fieldingSide);
  HeadingColours(batter_, bs);
  viewPlayer_->hide();
  ShowPicture(pitcherImage_, gd::PitcherPicture(atBat.fieldingSide, atBat.pitcher));
  ShowPicture(batterImage_, gd::BatterPicture(bs, atBat.batter));
}

void PinchHitterDialog::RowPressed(int group, int row) {
  const auto& players = rowPlayers_[Z(group)];
  // A press on a heading arrives as row 0 and leaves nobody viewed. The button appears all the
  // same, and ViewPlayer answers a viewed_ of 0 with a message.
  viewed_ = row >= 1 && row <= static_cast<int>(players.size()) ? players[Z(row - 1)] : 0;
  viewPlayer_->setText(Q(gd::ViewCaption(gd::CurrentAtBat().battingSide, viewed_)));
  viewPlayer_->show();
}

void PinchHitterDialog::ViewPlayer() {
  if (viewed_ <= 0 || viewed_ > 100) {
    platform::ShowMessage(gd::kHighlightFirst, gd::kHighlightFirst);
    return;
  }
  roster::SetRosterTabForCard("Batters");
  card::OpenPlayerCard(this, gd::CurrentAtBat().battingSide, viewed_, {}, card::CardStart::Batting);
  // The card is closed by now and may have altered what the grids show, so they are read again.
  // That also hides the button until another row is pressed.
  Refill();
}

void PinchHitterDialog::RowChosen(int group, int row) {
  const auto& players = rowPlayers_[Z(group)];
  if (row < 1 || row > static_cast<int>(players.size())) {
    // Here a row without a player beeps, where the bullpen window ignores it in silence.
    QApplication::beep();
    return;
  }
  const gd::Change change = gd::PinchHit(players[Z(row - 1)], WindowPerson());
  if (change.beep) QApplication::beep();
  if (!change.refusal.empty()) platform::ShowMessage(change.refusal, change.title);
  // Anything refused leaves the window open for another choice. Once the hitter is in, the peer is
  // told first, and then changed_ is set and the window closed.
  if (!change.made) return;
  SendWhenAsked(change);
  changed_ = true;
  hide();
}

// --- the quick fielder ---

QuickFielderDialog::QuickFielderDialog(QWidget* parent) : QDialog(parent), switchBox_(new DoubleSwitchDialog(this)) {
  setWindowTitle("Quick Fielder");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  fielder_ = new QLabel(this);
  fielderImage_ = new QLabel(this);
  fielderImage_->setObjectName("FielderImage");
  fielderImage_->setFixedSize(60, 75);
  list_ = NewList(this);
  showAll_ = new QCheckBox("Display All Bench Players", this);
  auto* cancel = new QPushButton("&Cancel", this);
  layout->addWidget(title_);
  auto* present = new QHBoxLayout;
  present->addWidget(fielderImage_);
  present->addWidget(fielder_, 1);
  layout->addLayout(present);
  layout->addWidget(new QLabel("Pos  Available      Range    Pct", this));
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel("* In lineup at other position.", this));
  layout->addWidget(showAll_);
  layout->addWidget(cancel);
  // A single click on a line is enough to make the change here; the other substitution windows
  // want a double-click.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { LineChosen(list_->row(item)); });
  connect(showAll_, &QCheckBox::toggled, this, [this](bool on) {
    game::KeepScreenChoice(records::game_setup::QuickFielderSetting, on);
    Refill();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  OpenFitted(this, {520, 460});
}

void QuickFielderDialog::Open(int position) {
  // The position must be stored before exec, since showing the window runs Refill, which uses it
  // for the title, the picture and the list.
  position_ = position;
  changed_ = false;
  exec();
}

void QuickFielderDialog::showEvent(QShowEvent* e) {
  showAll_->blockSignals(true);
  showAll_->setChecked(game::ScreenSetup().Get(records::game_setup::QuickFielderSetting) == 1);
  // Signals are on again before Refill, which is called once by hand; the blocked handler would
  // have stored the setting again and filled the list a second time.
  showAll_->blockSignals(false);
  Refill();
  QDialog::showEvent(e);
}

void QuickFielderDialog::Refill() {
  title_->setText(Q(" " + gd::PositionFullName(position_) + " "));
  fielder_->setText(Q(gd::FielderLabel(position_)));
  const int fs = gd::CurrentAtBat().fieldingSide;
  Colour(fielder_, fs);
  const int present = gd::FielderAt(fs, position_);
  ShowPicture(fielderImage_, gd::FielderPicture(fs, position_, present));
  // lines_ is kept beside the list widget because the text of a row does not say enough to act on.
  // Row i of the list is lines_[i], and LineChosen relies on that, so both are replaced together.
  lines_ = gd::FielderLines(position_, showAll_->isChecked());
  list_->clear();
  for (const auto& line : lines_) list_->addItem(Q(line.text));
}

void QuickFielderDialog::LineChosen(int index) {
  if (index < 0 || index >= static_cast<int>(lines_.size())) return;
  gd::Person person = WindowPerson();
  // The last argument is false because the bullpen window is not open here. The line display is
  // passed on from showLines_, for the rules to use if the replacement has something to show.
  person.chooseSlot = [this](int side, int p, int position) { return switchBox_->Choose(side, p, position, false); };
  person.showLines = showLines_;
  const gd::Change change = gd::ReplaceFielder(position_, lines_[Z(index)], person);
  if (!change.refusal.empty()) platform::ShowMessage(change.refusal, change.title);
  // A replacement that was refused, or called off in the slot box, leaves the list standing so
  // that another player can be clicked.
  if (!change.made) return;
  SendWhenAsked(change);
  changed_ = true;
  hide();
}

// --- the pinch runner ---

PinchRunnerDialog::PinchRunnerDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Quick Pinch Runner");
  auto* layout = new QVBoxLayout(this);
  // The designer's words until the first activation puts the base and the runner in.
  instruction_ = new QLabel("Double Click player name to enter into the game as a pinch runner.   ", this);
  instruction_->setMinimumHeight(64);
  instruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  bench_ = new QLabel("Bench", this);
  bench_->setObjectName("BULLPENlabel");
  auto* frame = new QGroupBox("On The Bench:", this);
  auto* inFrame = new QVBoxLayout(frame);
  grid_ = NewGrid(frame, 5);
  inFrame->addWidget(grid_);
  include_ = new QCheckBox("Include Pitchers", this);
  auto* cancel = new QPushButton("&Cancel", this);
  layout->addWidget(bench_);
  layout->addWidget(instruction_);
  layout->addWidget(frame, 1);
  layout->addWidget(include_);
  layout->addWidget(cancel);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { RowChosen(row + 1); });
  connect(include_, &QCheckBox::toggled, this, [this](bool on) {
    game::KeepScreenChoice(records::game_setup::QuickPinchRunnerSetting, on);
    Refill();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  OpenFitted(this, {560, 460});
}

void PinchRunnerDialog::Open(int base) {
  // The base is stored before exec because the Refill run by showEvent puts it into the
  // instruction, and RowChosen later hands it to the game.
  base_ = base;
  changed_ = false;
  exec();
}

void PinchRunnerDialog::showEvent(QShowEvent* e) {
  gd::PinchRunnerOpened();
  include_->blockSignals(true);
  include_->setChecked(game::ScreenSetup().Get(records::game_setup::QuickPinchRunnerSetting) == 1);
  include_->blockSignals(false);
  Refill();
  QDialog::showEvent(e);
}

void PinchRunnerDialog::Refill() {
  const int bs = gd::CurrentAtBat().battingSide;
  bench_->setText(Q(gd::CityOf(bs) + " Bench"));
  Colour(bench_, bs);
  QString text = Q(gd::RunnerInstruction(base_));
  // The rules' text breaks its lines with carriage returns; they are turned into the newlines that
  // a label breaks at.
  text.replace('\r', '\n');
  instruction_->setText(text);
  grid_->setHorizontalHeaderLabels({"", "Positions", " Run", "  SB", "  CS"});
  const auto rows = gd::PinchRunnerRows(include_->isChecked());
  grid_->setRowCount(static_cast<int>(rows.size()));
  rowPlayers_.clear();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SetRow(grid_, static_cast<int>(r), rows[r].cells.data(), rows[r].cells.size());
    rowPlayers_.push_back(rows[r].player);
  }
  // The name 2100 twips, the figures 550 each, the positions what is left.
  static constexpr int kTwipsWide[5] = {2100, 0, 550, 550, 550};
  // At a factor of 1 the name gets 140 pixels and each figure 37, as 550 / 15 is rounded up. The 0
  // makes the positions column stretch over the rest, so the row always fills the grid.
  SizeColumns(grid_, kTwipsWide, 5);
  HeadingColours(grid_, bs);
}

void PinchRunnerDialog::RowChosen(int row) {
  if (row < 1 || row > static_cast<int>(rowPlayers_.size())) return;
  // The row has been checked against rowPlayers_ and counts from 1, hence the subtraction. The
  // base is the one given to Open.
  const gd::Change change = gd::PinchRun(base_, rowPlayers_[Z(row - 1)], WindowPerson());
  if (!change.refusal.empty()) platform::ShowMessage(change.refusal, change.title);
  if (!change.made) return;
  SendWhenAsked(change);
  changed_ = true;
  hide();
}

// --- the base coach ---

BaseCoachDialog::BaseCoachDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Base Coach");
  auto* layout = new QVBoxLayout(this);
  play_ = new QLabel(this);
  runner_ = new QLabel(this);
  arm_ = new QLabel(this);
  question_ = new QLabel(this);
  question_->setWordWrap(true);
  clock_ = new QLabel(":25", this);
  QFont big = clock_->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  clock_->setFont(big);
  yes_ = new QPushButton("&Yes", this);
  no_ = new QPushButton("&No", this);
  dp_ = new QLabel(this);
  dp_->setObjectName("DpChanceLabel");
  light_ = new QLabel(this);
  light_->setObjectName("IntShape");
  light_->setFixedSize(18, 18);
  coachImage_ = new QLabel(this);
  coachImage_->setObjectName("CoachImage");
  coachImage_->setFixedSize(72, 90);
  teamImage_ = new QLabel(this);
  teamImage_->setObjectName("TeamImage");
  teamImage_->setFixedSize(90, 90);
  manager_ = new QLabel(this);
  manager_->setObjectName("ManagerLabel");
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(teamImage_);
  pictures->addWidget(coachImage_);
  pictures->addWidget(manager_, 0, Qt::AlignBottom);
  pictures->addStretch();
  pictures->addWidget(light_, 0, Qt::AlignTop);
  layout->addLayout(pictures);
  layout->addWidget(play_);
  layout->addWidget(runner_);
  layout->addWidget(arm_);
  layout->addWidget(question_);
  auto* row = new QHBoxLayout;
  row->addWidget(clock_);
  row->addWidget(dp_);
  row->addStretch();
  row->addWidget(yes_);
  row->addWidget(no_);
  layout->addLayout(row);
  connect(yes_, &QPushButton::clicked, this, [this] { Answer(true); });
  connect(no_, &QPushButton::clicked, this, [this] { Answer(false); });
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  // The timer starts with the window and is not stopped between questions. What switches the
  // countdown on and off is left_: below 0, Tick returns without doing anything.
  timer_->start();
  OpenFitted(this, {460, 300});
}

// This prepares a complete question before the window is shown: texts, colours, place, pictures,
// clock and the default answer. The game is told first that the base coach is up, and the optional
// paint_ callback gets the markers to draw.
void BaseCoachDialog::Fill() {
  game::ShowingBaseCoach(true);
  if (paint_) paint_(gd::BaseCoachMarkers());
  const int side = game::BaseCoachSide();
  play_->setText(Q(game::LastPlayShown() + "."));
  const gd::CoachPeople people = gd::BaseCoachPeople(game::BaseCoachRunner());
  const std::string& runnerText = people.runner;
  runner_->setText(Q(runnerText));
  // A play can come without a runner's or an arm's text. The empty label is hidden, as its club
  // colour would otherwise show as a bare strip.
  runner_->setVisible(!runnerText.empty());
  Colour(runner_, people.runnerSide);
  const std::string& armText = people.arm;
  arm_->setText(Q(armText));
  arm_->setVisible(!armText.empty());
  Colour(arm_, people.fielderSide);
  question_->setText(Q(gd::CityOf(side) + ": " + game::BaseCoachQuestion()));
  Colour(question_, side);
  // The manager in his club's colours the other way round.
  manager_->setText(Q(gd::BaseCoachManagerCaption(side)));
  // The old style is cleared first because the window is reused: a club without colours would
  // otherwise show its manager in those of the club asked before.
  manager_->setStyleSheet(QString());
  if (const auto colours = gd::ClubColours(side))
    manager_->setStyleSheet(QString("color: %1; background-color: %2;")
                                .arg(FromLong(colours->second).name(), FromLong(colours->first).name()));
  // Where it was last closed, unless that is off the game screen.
  const QWidget* screen = parentWidget();
  const gd::Place place =
      gd::BaseCoachPlace(screen ? screen->width() * kTwips : 1 << 20, screen ? screen->height() * kTwips : 1 << 20);
  // Places are kept in twips and converted to pixels here: 3000 twips is 200 pixels. Without a
  // parent window the limits given are 1 << 20 twips, nearly 70,000 pixels, so in practice nothing
  // counts as off the screen.
  move(place.left / kTwips, place.top / kTwips);
  const gd::DoublePlayLabel dp = gd::BaseCoachDoublePlay();
  dp_->setText(Q(dp.text));
  dp_->setToolTip(Q(dp.toolTip));
  dp_->setVisible(dp.shown);
  const gd::IndicatorLight light = gd::BaseCoachIndicator();
  // Red is in the high byte here, the reverse of what FromLong expects: 0xFF0000 is red in this
  // value but would come out blue there.
  PaintLight(light_, QColor((light.rgb >> 16) & 0xFF, (light.rgb >> 8) & 0xFF, light.rgb & 0xFF));
  light_->setVisible(light.shown);
  // The deciding club's manager and logo, each hidden without a file to show.
  const int team = side == 1 || side == 2 ? game::SideClub(side) : 0;
  // ShowFile's result decides whether the picture is visible, so a missing file hides it and does
  // not leave the last club's. A side other than 1 or 2 is looked up as team 0.
  coachImage_->setVisible(ShowFile(coachImage_, gd::CoachPicturePath(team)));
  teamImage_->setVisible(ShowFile(teamImage_, gd::TeamLogoPath(team)));
  const int seconds = gd::ClockSeconds();
  // With no time limit left_ becomes -1, the value that makes Tick idle, and the clock is hidden.
  // The question then waits until it is answered or withdrawn.
  left_ = seconds > 0 ? seconds : -1;
  clock_->setVisible(seconds > 0);
  if (seconds > 0) clock_->setText(Q(gd::ClockCaption(seconds)));
  // The answer starts out as no, so the runner is held unless Answer later says otherwise.
  game::SendRunner(false);
}

void BaseCoachDialog::Ask() {
  Fill();
  exec();
  // Answer and Withdraw already lower this flag; doing it again after the loop makes sure that it
  // is down however exec came to return.
  game::ShowingBaseCoach(false);
}

void BaseCoachDialog::Tick() {
  // A negative left_ means no clock or a question already settled. The test keeps a late timeout
  // from answering it a second time.
  if (left_ < 0) return;
  const gd::ClockTick t = gd::TickClock(left_);
  left_ = t.left;
  // Running out of time goes through the same path as a click on No, so the place, the flag and
  // the callback are handled alike. Returning here keeps the caption from being touched on a
  // window that is already closed.
  if (t.answerNo) {
    Answer(false);
    return;
  }
  if (left_ > 0) clock_->setText(Q(gd::ClockCaption(left_)));
}

void BaseCoachDialog::Answer(bool send) {
  // The clock is stopped before anything else, so a timeout that arrives during the steps below
  // finds nothing to answer.
  left_ = -1;
  game::SendRunner(send);
  // The host's question answered here only travels back: the place is kept
  // by the computer that runs the game.
  if (!answered_) gd::KeepBaseCoachPlace(x() * kTwips, y() * kTwips);
  game::ShowingBaseCoach(false);
  hide();
  // The callback is moved out and the member emptied before the call. It therefore runs once per
  // question, and a callback that sets up the next question does not have its new handler wiped
  // afterwards.
  if (auto answered = std::exchange(answered_, {})) answered(send);
}

// This closes the question without an answer: the callback is dropped uncalled, no place is kept,
// and the no set by Fill stands.
void BaseCoachDialog::Withdraw() {
  left_ = -1;
  answered_ = {};
  game::ShowingBaseCoach(false);
  hide();
}

void BaseCoachDialog::keyPressEvent(QKeyEvent* e) {
  // The typed character is compared in upper case, so y and Y both work. Keys are not passed on to
  // QDialog, so Escape, which would normally close the window, has no effect on the question.
  const QString key = e->text().toUpper();
  if (key == "Y") Answer(true);
  else if (key == "N") Answer(false);
}

void BaseCoachDialog::closeEvent(QCloseEvent* e) {
  // Refused without a sound: only an answer ends the question.
  e->ignore();
}

// --- the replay challenge ---

ChallengeDialog::ChallengeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Challenge The Ruling On The Field?");
  auto* layout = new QVBoxLayout(this);
  big_ = new QLabel("REPLAY", this);
  QFont f = big_->font();
  f.setPointSize(f.pointSize() + 8);
  f.setBold(true);
  big_->setFont(f);
  heading_ = new QLabel("Challenge The Ruling On The Field?", this);
  heading_->setObjectName("TeamChallengeTheRulingOnTheFieldLabel");
  call_ = new QLabel("NONE", this);
  chance_ = new QLabel("Reversal Chance: 33%", this);
  chance_->setToolTip(" Overrule Percentage ");
  remaining_ = new QLabel("Challenges Remaining:", this);
  ruling_ = new QLabel(this);
  challenge_ = new QPushButton("Challenge!", this);
  cancel_ = new QPushButton("Cancel", this);
  light_ = new QLabel(this);
  light_->setObjectName("ChallengeShape");
  light_->setFixedSize(18, 18);
  teamImage_ = new QLabel(this);
  teamImage_->setObjectName("TeamImage");
  teamImage_->setFixedSize(64, 64);
  auto* top = new QHBoxLayout;
  top->addWidget(teamImage_);
  top->addWidget(big_, 1);
  top->addWidget(light_, 0, Qt::AlignTop);
  layout->addLayout(top);
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, call_, chance_, remaining_, ruling_}) layout->addWidget(w);
  auto* row = new QHBoxLayout;
  row->addWidget(challenge_);
  row->addWidget(cancel_);
  layout->addLayout(row);
  connect(challenge_, &QPushButton::clicked, this, [this] { Challenge(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Decline(); });
  OpenFitted(this, {460, 260});
}

void ChallengeDialog::Fill() {
  // The mark of an earlier review is cleared before the side is checked, so it is gone even when
  // there is no reviewing side and the rest of the window is left as it was.
  challenged_ = false;
  const int side = game::ReviewingSide();
  if (side != 1 && side != 2) return;
  const bool computer = gd::ComputerManaged(side);
  big_->setText(computer ? Q(gd::CityOf(side) + " requested a review") : QString("Replay"));
  remaining_->setText("Challenges Remaining: " + QString::number(gd::ChallengesLeft(side)));
  ruling_->hide();
  heading_->setText(Q(gd::ChallengeHeading()));
  const bool crewChief = game::CrewChiefReview(), booth = game::BoothReview();
  // These two overwrite the title set from the club above, and the booth comes last, so it wins if
  // both should be set.
  if (crewChief) big_->setText("Crew Chief Review");
  if (booth) big_->setText("Replay Booth Review");
  // Colour does nothing for a club without colours, so the style left from the previous review is
  // cleared first. Reviews called by the crew chief or the booth belong to neither club and get
  // white on black.
  heading_->setStyleSheet(QString());
  if (crewChief || booth) heading_->setStyleSheet("color: white; background-color: black;");
  else Colour(heading_, side);
  chance_->setText("Reversal Chance: " + QString::number(game::OverturnChance()) + "%");
  // The challenging club's logo as the game screen shows it.
  const ScreenFacts facts = facts_ ? facts_() : ScreenFacts{};
  teamImage_->setVisible(facts.teamPicturesShown);
  if (facts.teamPicturesShown) teamImage_->setPixmap(roster::TeamLogoPicture(game::SideClub(side), teamImage_->size()));
  call_->setText(Q(gd::ChallengeCallText()));
  const gd::ChallengeControls controls = gd::ChallengeState();
  // Green means that the decision is made on this computer, red that it is not. The two buttons
  // are governed by their own flags and not by the light.
  green_ = controls.decidesHere;
  PaintLight(light_, green_ ? QColor(0, 255, 0) : QColor(255, 0, 0));
  light_->setProperty("green", green_);
  challenge_->setEnabled(controls.challengeEnabled);
  cancel_->setEnabled(controls.cancelEnabled);
  acceptsItself_ = controls.acceptsItself;
}

void ChallengeDialog::AcceptByItself() {
  if (!acceptsItself_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Three pauses of a second let the window be read before it accepts on its own. Override cursors
  // stack, so this one is taken off again before Challenge puts up its own.
  for (int k = 0; k < 3; ++k) Pause(1000);
  QApplication::restoreOverrideCursor();
  Challenge();
}

// The wait keeps handling events, in turns of up to 50 milliseconds, so the window goes on
// painting. Clicks are handled too, which is why Challenge disables its buttons before pausing.
// With pauses_ off it returns at once and the review runs straight through.
void ChallengeDialog::Pause(int ms) {
  if (!pauses_) return;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void ChallengeDialog::ShowRuling(const std::string& caption) {
  ruling_->setText(Q(caption));
  ruling_->setStyleSheet("color: white; background-color: black;");
  ruling_->show();
}

void ChallengeDialog::Challenge() {
  // Both buttons go off before the first pause, as a second click during it would otherwise start
  // another review inside this one.
  challenge_->setEnabled(false);
  cancel_->setEnabled(false);
  // When the question came over the link, the answer is sent back and nothing is decided here; the
  // window stays up until ShowLinkedRuling closes it. The callback is taken out before it is
  // called, so it can answer only once.
  if (answerOnLink_) return std::exchange(answerOnLink_, {})(true);
  big_->setText("This Play Is Under Review");
  // The hourglass while the review runs and its ruling stands on the window.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Pause(500);
  // The dots are only shown: they draw from the display's source.
  const int dots = gd::SuspenseDots(game::OverturnChance());
  for (int k = 0; k < dots; ++k) {
    Pause(500);
    big_->setText(big_->text() + ".");
  }
  // The ruling is the headless game's: one draw of the game's source.
  engine::DecideReplayReview();
  // The mark is set once the ruling exists, and Decline never sets it, so it tells a review that
  // took place from one that was passed up.
  challenged_ = true;
  Pause(3000);
  QApplication::restoreOverrideCursor();
  hide();
}

void ChallengeDialog::Decline() {
  challenge_->setEnabled(false);
  cancel_->setEnabled(false);
  // A declined question from the link goes back the same way as an accepted one, with false, and
  // leaves the window open for the ruling to come.
  if (answerOnLink_) return std::exchange(answerOnLink_, {})(false);
  ruling_->setText("Call Not Challenged.");
  ruling_->setStyleSheet("color: black; background-color: white;");
  ruling_->show();
  hide();
}

void ChallengeDialog::ShowLinkedRuling(int ruling, std::function<void()> shown) {
  static constexpr const char* kRulings[] = {"The Ruling On The Field Is Confirmed.",
                                             "The Ruling On The Field Has Been Overturned.", "Call Not Challenged."};
  // The ruling has arrived, so an answer still pending is dropped and the buttons are switched
  // off: a click now could no longer count.
  answerOnLink_ = {};
  challenge_->setEnabled(false);
  cancel_->setEnabled(false);
  // 0 is confirmed, 1 overturned and 2 not challenged. Any other number shows no text, but the
  // window still closes below and the callback still runs.
  if (ruling >= 0 && ruling <= 2) {
    ruling_->setText(kRulings[ruling]);
    // An overturned call stands out white on red, the others black on white.
    ruling_->setStyleSheet(ruling == 1 ? "color: white; background-color: red;" : "color: black; background-color: white;");
    ruling_->show();
  }
  // The ruling is painted at once and does not wait for the event loop to get round to it.
  repaint();
  constexpr int kRulingShownMillis = 3000;
  // The timer is bound to this window, so nothing runs if it is destroyed first. Even with a delay
  // of 0 the closing happens from the event loop, after this method has returned; the window is
  // hidden before shown is called.
  QTimer::singleShot(pauses_ ? kRulingShownMillis : 0, this, [this, shown = std::move(shown)] {
    if (isVisible()) hide();
    if (shown) shown();
  });
}

void ChallengeDialog::closeEvent(QCloseEvent* e) {
  QApplication::beep();
  e->ignore();
}

// Escape reaches a dialog through reject and the close box through closeEvent. Both are answered
// with a beep, so the window goes away only when the code hides it after a decision.
void ChallengeDialog::reject() { QApplication::beep(); }

void ChallengeDialog::showEvent(QShowEvent* e) {
  engine::Finder().ReplayChallengeWindowVisible = true;
  QDialog::showEvent(e);
}

void ChallengeDialog::hideEvent(QHideEvent* e) {
  // The flag follows the window's real visibility from the show and hide events, so no path that
  // hides it has to remember to lower the flag.
  engine::Finder().ReplayChallengeWindowVisible = false;
  QDialog::hideEvent(e);
}

// --- steal, pickoff, squeeze ---

PlayChoiceDialog::PlayChoiceDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
  auto* layout = new QVBoxLayout(this);
  if (kind == Kind::Squeeze) {
    setWindowTitle("Squeeze Choice?");
    safety_ = new QPushButton("Safety Squeeze", this);
    suicide_ = new QPushButton("Suicide Squeeze", this);
    layout->addWidget(safety_);
    layout->addWidget(suicide_);
    connect(safety_, &QPushButton::clicked, this, [this] {
      squeeze_ = "SAFETY";
      hide();
    });
    connect(suicide_, &QPushButton::clicked, this, [this] {
      squeeze_ = "SUICIDE";
      hide();
    });
    // The squeeze window has two buttons and no list. Leaving here means that list_ is never
    // created for it, which Fill checks for.
    return;
  }
  setWindowTitle(kind == Kind::Steal ? "Stealing Bases" : "Choose Pickoff Base");
  layout->addWidget(new QLabel(kind == Kind::Steal ? "Steal Which Base(s)?" : "Pickoff Which Base?", this));
  list_ = new QListWidget(this);
  layout->addWidget(list_);
  auto* cancel = new QPushButton("&Cancel", this);
  layout->addWidget(cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { RowChosen(list_->row(item)); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    pickoffBase_ = 0;
    hide();
  });
}

void PlayChoiceDialog::Fill(const std::string& occupied) {
  // The results are set to "nothing chosen" before each opening, so a caller that reads them after
  // a cancel finds no bases, base 0 and "NONE", and never the choice made last time.
  stealBases_.clear();
  delayed_ = false;
  pickoffBase_ = 0;
  squeeze_ = "NONE";
  if (!list_) return;
  list_->clear();
  // rowBases_ follows the list row by row. rowDelayed_ does so only for steals, where the same
  // bases can be offered with the delayed flag on or off; for pickoffs it stays empty and is not
  // read.
  rowBases_.clear();
  rowDelayed_.clear();
  if (kind_ == Kind::Steal) {
    for (const auto& row : gd::StealRows(occupied)) {
      list_->addItem(Q(row.text));
      rowBases_.push_back(row.bases);
      rowDelayed_.push_back(row.delayed);
    }
  } else {
    for (const auto& row : gd::PickoffRows(occupied)) {
      list_->addItem(Q(row));
      rowBases_.push_back(row);
    }
  }
}

void PlayChoiceDialog::Open(const std::string& occupied) {
  Fill(occupied);
  exec();
}

void PlayChoiceDialog::RowChosen(int row) {
  // A double-click with no row chosen does nothing.
  if (row < 0 || row >= static_cast<int>(rowBases_.size())) return;
  if (kind_ == Kind::Steal) {
    stealBases_ = rowBases_[Z(row)];
    delayed_ = rowDelayed_[Z(row)];
  } else {
    // For a pickoff the stored entry is the row's own text, and the base number is worked out from
    // it only once it is chosen.
    pickoffBase_ = gd::PickoffBaseOf(rowBases_[Z(row)]);
  }
  hide();
}

void PlayChoiceDialog::closeEvent(QCloseEvent* e) {
  // The pickoff window refuses its close box with a beep and has to be left by a choice or by
  // Cancel. The steal and squeeze windows may be closed, which leaves the cleared results
  // standing.
  if (kind_ == Kind::Pickoff) {
    QApplication::beep();
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// --- today's estimated pitch count ---

EpcDialog::EpcDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Edit Today's Estimated Pitch Count(EPC)");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QGridLayout(this);
  current_ = new QLabel(this);
  entry_ = new QLineEdit(this);
  auto* save = new QPushButton("Save", this);
  auto* cancel = new QPushButton("Cancel", this);
  layout->addWidget(current_, 0, 0, 1, 2);
  layout->addWidget(new QLabel("Change To:", this), 1, 0);
  layout->addWidget(entry_, 1, 1);
  layout->addWidget(save, 2, 0);
  layout->addWidget(cancel, 2, 1);
  // An entry outside 0..255 is wiped as it is typed; the empty box reads 0.
  connect(entry_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Typing 256 empties the box. Clearing it emits textChanged again, but the empty text counts
    // as valid, so the handler does not call itself any further.
    if (!gd::ReadEpcEntry(text.toStdString()).valid) entry_->clear();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    // The window closes only when the entry was accepted; after a refusal it stays open with the
    // entry still in the box.
    if (Save()) hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

void EpcDialog::Open(int side, int player) {
  side_ = side;
  player_ = player;
  // This window is filled here and not in a show event, so the side and player must be set before
  // the call, and the entry box starts from the current count at each opening.
  Fill();
  exec();
}

void EpcDialog::Fill() {
  setWindowTitle(Q(gd::EpcCaption(side_, player_)));
  current_->setText(Q(gd::EpcLabel(side_, player_)));
  entry_->setText(Q(gd::EpcText(side_, player_)));
}

bool EpcDialog::Save() {
  // The returned text is the reason for a refusal, and an empty one means that the count was
  // saved. The entry is judged again here by the game's own rules, whatever the check during
  // typing let through.
  const std::string problem = gd::SaveEpc(side_, player_, entry_->text().toStdString());
  if (problem.empty()) return true;
  platform::ShowMessage(problem, "Invalid Entry!");
  return false;
}

}  // namespace halvar::ui
