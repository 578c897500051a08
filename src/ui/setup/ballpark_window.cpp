// The ballpark information form over the core's texts.
#include "ui/setup/ballpark_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/game_globals.h"
#include "platform/encoding.h"
#include "season/setup/ballpark_info.h"

namespace halvar::ui {

namespace {

// Builds a form of the game's park and fills it from the texts the season core hands over. The
// constructor lays out empty boxes and lists, and each show event runs Refill, which copies a
// fresh BallparkInfo into them. The season list is the one control that acts on a change:
// ShowSeason then rewrites the infield error box and the hit, double, triple and home run boxes.
// That list keeps its choice between showings, so Refill must finish by matching the factors to
// it.
constexpr std::array<const char*, 8> kMonthLabels = {"March", "April", "May", "June", "July", "Aug", "Sept", "Oct"};

// The box is read-only because the form only displays: texts arrive through Refill and ShowSeason.
// The width is fixed in pixels, so a longer text does not widen the grid.
QLineEdit* MakeBox(QWidget* parent, int width) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setFixedWidth(width);
  return box;
}

// N is deduced from the array, so lists of different lengths share this one function. Items keep
// the array's order, and Refill selects them by the core's index, so reordering an array would
// show the wrong entry.
template <std::size_t N>
QComboBox* MakeList(QWidget* parent, const std::array<const char*, N>& items) {
  auto* list = new QComboBox(parent);
  for (const char* item : items) list->addItem(item);
  return list;
}

// QString::fromStdString reads UTF-8, so a Windows-1252 text has to be converted first: an e with
// an acute accent is the single byte E9 there and the two bytes C3 A9 in UTF-8.
QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

}  // namespace

// Boxes made here with the window as parent move into a group box once that box's layout takes
// them, and Qt's parent chain then frees them. The array members are still null at this point and
// are filled in the body, so Refill cannot run before the body has finished.
BallparkWindow::BallparkWindow(QWidget* parent)
    : QDialog(parent),
      nameText_(MakeBox(this, 220)),
      cityText_(MakeBox(this, 160)),
      capacityText_(MakeBox(this, 70)),
      firstYearText_(MakeBox(this, 50)),
      lastYearText_(MakeBox(this, 50)),
      foulList_(MakeList(this, season::kFoulTerritoryItems)),
      surfaceList_(MakeList(this, season::kSurfaceItems)),
      precipList_(MakeList(this, season::kClimateItems)),
      windList_(MakeList(this, season::kWindClimateItems)),
      roofList_(MakeList(this, season::kRoofItems)),
      statFrame_(new QGroupBox(this)),
      eText_(MakeBox(this, 44)),
      yearList_(new QComboBox(this)),
      okCommand_(new QPushButton("Ok", this)) {
  setWindowTitle("Ballpark Info");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());

  auto* biography = new QGroupBox("Biographical Data", this);
  auto* grid = new QGridLayout(biography);
  int row = 0;
  auto addRow = [&](const char* label, QWidget* w) {
    grid->addWidget(new QLabel(label, biography), row, 0);
    // The field spans columns 1 to 5, the width of the five fence points below, and the increment
    // leaves row at the next free line. Name takes row 0 and Last Year row 4, so the fence
    // headings land on row 5.
    grid->addWidget(w, row++, 1, 1, 5, Qt::AlignLeft);
  };
  addRow("Name", nameText_);
  addRow("City", cityText_);
  addRow("Capacity", capacityText_);
  addRow("First Year", firstYearText_);
  addRow("Last Year", lastYearText_);
  grid->addWidget(new QLabel("Fences", biography), row, 0);
  for (std::size_t k = 0; k < 5; ++k)
    grid->addWidget(new QLabel(season::kFencePointNames[k], biography), row, static_cast<int>(k) + 1, Qt::AlignCenter);
  ++row;
  grid->addWidget(new QLabel("Distance", biography), row, 0);
  // Each box is stored and placed in one step. Column 0 holds the row's label, so point k stands
  // in column k + 1; DistanceText counts points from 1 and returns element 0 for point 1.
  for (std::size_t k = 0; k < 5; ++k) grid->addWidget(distanceText_[k] = MakeBox(biography, 44), row, static_cast<int>(k) + 1);
  ++row;
  grid->addWidget(new QLabel("Height", biography), row, 0);
  for (std::size_t k = 0; k < 5; ++k) grid->addWidget(heightText_[k] = MakeBox(biography, 44), row, static_cast<int>(k) + 1);
  ++row;
  addRow("Foul Territory", foulList_);
  addRow("Surface", surfaceList_);
  addRow("Precipitation", precipList_);
  addRow("Wind", windList_);
  addRow("Roof", roofList_);
  auto* temps = new QGroupBox("Average Temperature", biography);
  auto* tempGrid = new QGridLayout(temps);
  for (std::size_t k = 0; k < 8; ++k) {
    tempGrid->addWidget(new QLabel(kMonthLabels[k], temps), 0, static_cast<int>(k), Qt::AlignCenter);
    tempGrid->addWidget(aveTempText_[k] = MakeBox(temps, 40), 1, static_cast<int>(k));
  }
  grid->addWidget(temps, row++, 0, 1, 6);

  auto* statGrid = new QGridLayout(statFrame_);
  statGrid->addWidget(new QLabel("Infield Errors", statFrame_), 0, 0);
  statGrid->addWidget(eText_, 0, 1);
  // One label heads all four columns, its captions spaced by hand. A change to the box widths or
  // the column order needs this text respaced too.
  statGrid->addWidget(new QLabel("Hits       2B         3B        HR", statFrame_), 1, 1, 1, 4);
  // Hand 0 is the left-handed batters' line on grid row 2 and hand 1 the right-handed on row 3,
  // which leaves row 4 for the year. HRText counts hands from 1.
  for (int hand = 0; hand < 2; ++hand) {
    statGrid->addWidget(new QLabel(hand == 0 ? "LHB" : "RHB", statFrame_), hand + 2, 0);
    const auto h = static_cast<std::size_t>(hand);
    statGrid->addWidget(hText_[h] = MakeBox(statFrame_, 44), hand + 2, 1);
    statGrid->addWidget(dText_[h] = MakeBox(statFrame_, 44), hand + 2, 2);
    statGrid->addWidget(tText_[h] = MakeBox(statFrame_, 44), hand + 2, 3);
    statGrid->addWidget(hrText_[h] = MakeBox(statFrame_, 44), hand + 2, 4);
  }
  statGrid->addWidget(new QLabel("Year", statFrame_), 4, 0);
  // Seasons go in without gaps, so an item's index is its season less kFirstListedSeason. The
  // selection below, Refill and ShowSeason all rely on that.
  for (int y = season::kFirstListedSeason; y <= season::kLastListedSeason; ++y) yearList_->addItem(QString::number(y));
  statGrid->addWidget(yearList_, 4, 1, 1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(biography);
  layout->addWidget(statFrame_);
  layout->addWidget(okCommand_, 0, Qt::AlignHCenter);
  connect(okCommand_, &QPushButton::clicked, this, &QDialog::hide);
  // The season is chosen once, when the window is made: kept for the run, it
  // shows the season the user left it on at the next opening.
  yearList_->setCurrentIndex(season::MakeBallparkInfo().season - season::kFirstListedSeason);
  // Connected only after the first selection, so that selection does not call ShowSeason; the
  // boxes stay empty until the first showing fills them.
  connect(yearList_, &QComboBox::currentIndexChanged, this, &BallparkWindow::ShowSeason);
}

// The year list is read here but never set. If it stands at index 4 while the core's season is
// index 2, the factors written first are replaced by those of index 4; if the two agree, the
// core's stay.
void BallparkWindow::Refill() {
  const season::BallparkInfo info = season::MakeBallparkInfo();
  capacityText_->setText(QString::fromStdString(info.capacity));
  for (std::size_t k = 0; k < 8; ++k) aveTempText_[k]->setText(QString::fromStdString(info.averageTemperature[k]));
  for (std::size_t k = 0; k < 5; ++k) {
    distanceText_[k]->setText(QString::fromStdString(info.fenceDistance[k]));
    heightText_[k]->setText(QString::fromStdString(info.fenceHeight[k]));
  }
  roofList_->setCurrentIndex(info.roof);
  surfaceList_->setCurrentIndex(info.surface);
  foulList_->setCurrentIndex(info.foulTerritory);
  windList_->setCurrentIndex(info.wind);
  precipList_->setCurrentIndex(info.precipitation);
  statFrame_->setTitle(Text(info.statisticsCaption));
  nameText_->setText(Text(info.name));
  cityText_->setText(Text(info.city));
  eText_->setText(QString::fromStdString(info.factors.infieldErrors));
  for (std::size_t h = 0; h < 2; ++h) {
    hText_[h]->setText(QString::fromStdString(info.factors.hits[h]));
    dText_[h]->setText(QString::fromStdString(info.factors.doubles[h]));
    tText_[h]->setText(QString::fromStdString(info.factors.triples[h]));
    hrText_[h]->setText(QString::fromStdString(info.factors.homeRuns[h]));
  }
  firstYearText_->setText(QString::fromStdString(info.firstYear));
  lastYearText_->setText(QString::fromStdString(info.lastYear));
  // The factors are those of the season the list shows, not another's under its year.
  if (yearList_->currentIndex() != info.season - season::kFirstListedSeason) ShowSeason(yearList_->currentIndex());
}

void BallparkWindow::ShowSeason(int index) {
  // A combo box reports -1 when nothing is selected, which stands for no season.
  if (index < 0) return;
  // The park index is read at each call, so the factors follow the game's present park. Index 3
  // asks for kFirstListedSeason + 3.
  const auto factors = season::ParkFactorsIn(league::Game().ParkIndex, season::kFirstListedSeason + index);
  if (!factors) return;
  eText_->setText(QString::fromStdString(factors->infieldErrors));
  for (std::size_t h = 0; h < 2; ++h) {
    hText_[h]->setText(QString::fromStdString(factors->hits[h]));
    dText_[h]->setText(QString::fromStdString(factors->doubles[h]));
    tText_[h]->setText(QString::fromStdString(factors->triples[h]));
    hrText_[h]->setText(QString::fromStdString(factors->homeRuns[h]));
  }
}

// Refilling before the base handler puts the current park in the boxes as the window appears, and
// sets back a roof, surface or climate list the user had turned.
void BallparkWindow::showEvent(QShowEvent* event) {
  Refill();
  QDialog::showEvent(event);
}

}  // namespace halvar::ui
