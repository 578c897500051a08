/*
 * Draws sheets of player cards and runs the dialog that picks which players get one. The window
 * keeps a list whose rows run parallel to a vector of player numbers; the selected rows become
 * card values, which rc::DrawCards lays out through a painter that works in twips. That painter
 * turns twips into pixels of a printer, a PDF file or in-memory pictures, so one layout serves all
 * three. A sheet is begun, drawn on and then ended, and the sheet's orientation must be known
 * before its size is asked for.
 */
#include "ui/card/card_printer_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "league/files/slot_player.h"
#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "records/game_setup_record.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::card {

namespace rc = rosters::card;

// The device is borrowed and must outlive the painter; `dpi` counts only when there is no device.
QtCardPainter::QtCardPainter(QPagedPaintDevice* device, int dpi) : device_(device), dpi_(dpi) {}
QtCardPainter::~QtCardPainter() {
  // Members are destroyed in reverse order, so image_ would go before painter_. Ending here lets
  // go of the picture or device first if a sheet is still open.
  if (painter_ && painter_->isActive()) painter_->end();
}

// Device pixels in a twip, 1440 twips to the inch: at 96 dpi 96 / 1440 = 1/15, so 1500 twips
// become 100 pixels.
double QtCardPainter::Scale() const {
  const double dpi = device_ ? device_->logicalDpiX() : dpi_;
  return dpi / 1440.0;
}

// landscape_ is set first because PageWidth and PageHeight read it. On a device the orientation
// comes before the painter or the new page, since a page already begun keeps its layout.
void QtCardPainter::BeginSheet(bool landscape) {
  landscape_ = landscape;
  if (device_) {
    device_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!started_) {
      painter_ = std::make_unique<QPainter>(device_);
      started_ = true;
    } else {
      // One painter serves the whole document on a paged device, so later sheets only advance the
      // page.
      device_->newPage();
    }
  } else {
    // A portrait sheet at 96 dpi is 12240 / 15 = 816 by 15840 / 15 = 1056 pixels.
    image_ = QImage(static_cast<int>(PageWidth() * Scale()), static_cast<int>(PageHeight() * Scale()), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
  }
  painter_->setRenderHint(QPainter::Antialiasing);
  painter_->setRenderHint(QPainter::TextAntialiasing);
  // Every sheet is drawn on the whole paper: the printable area starts in from its corner.
  painter_->resetTransform();
  // On a paged device the painter carries over between sheets, so without the reset above each
  // sheet would move in by one more margin.
  painter_->translate(rc::kSheetMargin * Scale(), rc::kSheetMargin * Scale());
}

// US Letter in twips: 8.5 x 1440 = 12240 and 11 x 1440 = 15840. This is the whole paper, margins
// included.
double QtCardPainter::PageWidth() const { return landscape_ ? 15840 : 12240; }
double QtCardPainter::PageHeight() const { return landscape_ ? 12240 : 15840; }

// Sized in pixels, so measuring and drawing agree whatever the screen's resolution. A point is 20
// twips: 10 points at 96 dpi give 200 / 15 = 13.3, cut to 13. The least is 1, as Qt refuses a
// pixel size of 0.
QFont QtCardPainter::FontOf(const rc::CardFont& f) const {
  QFont font(QString::fromStdString(f.face));
  // Where the face is not installed, the hint asks for another fixed-width one, so columns still
  // line up.
  if (f.face == "Courier New") font.setStyleHint(QFont::Monospace);
  // Points to device pixels at the device's resolution.
  font.setPixelSize(std::max(1, static_cast<int>(f.size * 20 * Scale())));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  return font;
}

// Measured with the very font Text draws with, then divided back into twips for the layout.
double QtCardPainter::TextWidth(const rc::CardFont& font, const std::string& text) const {
  return QFontMetricsF(FontOf(font)).horizontalAdvance(ToQt(text)) / Scale();
}

double QtCardPainter::LineHeight(const rc::CardFont& font) const { return QFontMetricsF(FontOf(font)).height() / Scale(); }

// `y` is the top of the line, while drawText wants the baseline; the ascent makes up the
// difference.
void QtCardPainter::Text(double x, double y, const rc::CardFont& font, const std::string& text) {
  if (!painter_ || text.empty()) return;
  painter_->setFont(FontOf(font));
  painter_->setPen(Qt::black);
  const QFontMetricsF m(painter_->font());
  painter_->drawText(QPointF(x * Scale(), y * Scale() + m.ascent()), ToQt(text));
}

// An empty path draws the placeholder, but a path whose picture does not load leaves the place
// blank.
void QtCardPainter::Picture(double x, double y, double width, double height, const std::string& path) {
  if (!painter_) return;
  const QRectF r(x * Scale(), y * Scale(), width * Scale(), height * Scale());
  if (path.empty()) {
    // The placeholder: a ball.
    painter_->setPen(QPen(QColor(180, 40, 40), std::max(1.0, r.width() / 40)));
    painter_->setBrush(QColor(245, 245, 240));
    const double d = std::min(r.width(), r.height()) * 0.8;
    const QRectF ball(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    painter_->drawEllipse(ball);
    // Qt counts arc angles in sixteenths of a degree. The first seam is the right side of an
    // ellipse moved left, from -60 to 60 degrees; the second mirrors it.
    painter_->drawArc(ball.adjusted(-d * 0.55, d * 0.1, -d * 0.55, -d * 0.1), -60 * 16, 120 * 16);
    painter_->drawArc(ball.adjusted(d * 0.55, d * 0.1, d * 0.55, -d * 0.1), 120 * 16, 120 * 16);
    painter_->setBrush(Qt::NoBrush);
    return;
  }
  QImage photo(QString::fromStdString(path));
  if (!photo.isNull()) painter_->drawImage(r, photo);
}

// Asks the reader for the size without loading the whole picture. On false, `width` and `height`
// are left as they were.
bool QtCardPainter::PictureSize(const std::string& path, double& width, double& height) const {
  QImageReader reader(QString::fromStdString(path));
  const QSize size = reader.size();
  if (!size.isValid()) return false;
  // Pixels at 96 to the inch, 15 twips each.
  width = size.width() * 15.0, height = size.height() * 15.0;
  return true;
}

namespace {

// The main window's logo picture, found by its name (the card printer is
// opened from windows that know nothing of the main window).
QPixmap MainWindowLogo() {
  // The first label of that name ends the search, even if it holds no picture; callers test for a
  // null pixmap.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* label = top->findChild<QLabel*>("ZRQImage")) return label->pixmap();
  return {};
}

}  // namespace

bool QtCardPainter::LogoSize(double& width, double& height) const {
  const QPixmap logo = MainWindowLogo();
  if (logo.isNull()) return false;
  // Pixels at 96 to the inch, 15 twips each.
  const QSizeF size = logo.deviceIndependentSize();
  // The size is already divided by the pixmap's pixel ratio: a 400-pixel-wide logo at ratio 2
  // counts as 200, or 3000 twips.
  width = size.width() * 15.0, height = size.height() * 15.0;
  return true;
}

void QtCardPainter::Logo(double x, double y, double width, double height) {
  const QPixmap logo = MainWindowLogo();
  if (!painter_ || logo.isNull()) return;
  // The source rectangle is in the pixmap's real pixels, so a high-density logo is drawn whole.
  painter_->drawPixmap(QRectF(x * Scale(), y * Scale(), width * Scale(), height * Scale()), logo, QRectF(logo.rect()));
}

// False only when no sheet was begun. A paged device keeps its painter open for the next page; a
// picture is closed and added to sheets_.
bool QtCardPainter::EndSheet() {
  if (!painter_) return false;
  if (!device_) {
    painter_->end();
    painter_.reset();
    sheets_.push_back(image_);
  }
  return true;
}

CardPrinterWindow::CardPrinterWindow(QWidget* parent, int slot, int team, std::vector<int> order) : QDialog(parent) {
  setObjectName("BBPrintPlayerCards");
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setObjectName("TeamLabel");
  heading_->setFont(QFont("Arial", 14, QFont::Bold));
  layout->addWidget(heading_);
  auto* label = new QLabel("Select Player Cards To Print. Click 'Print Cards' When Finished.", this);
  label->setObjectName("Label1");
  layout->addWidget(label);
  list_ = new QListWidget(this);
  list_->setObjectName("PlayerList");
  // In this mode a plain click switches one row and leaves the others selected.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(list_, 1);
  auto* frame = new QGroupBox("Card Preferences", this);
  frame->setObjectName("Frame1");
  auto* prefs = new QVBoxLayout(frame);
  set_ = new QComboBox(frame);
  set_->setObjectName("Zlist");
  prefs->addWidget(set_);
  large_ = new QRadioButton(rc::kLargeCardCaption, frame);
  small_ = new QRadioButton(rc::kSmallCardCaption, frame);
  large_->setObjectName("CardOption1");
  small_->setObjectName("CardOption0");
  prefs->addWidget(large_);
  prefs->addWidget(small_);
  auto keep = [](int choice) {
    league::SetSetupChoice(records::game_setup::PlayerCardPrinterOption, choice);
    league::SaveGameSetup();
  };
  // clicked comes from the user alone, not from setChecked, so showing the stored size through
  // SetSize does not write the setup file again.
  connect(large_, &QRadioButton::clicked, this, [keep] { keep(1); });
  connect(small_, &QRadioButton::clicked, this, [keep] { keep(0); });
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* name, const char* text, auto fn) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, fn);
    buttons->addWidget(b);
  };
  add("SelectAllCommand", "Select All Players", [this] { SelectAll(); });
  add("UnselectCommand", "Unselect All Players", [this] { Unselect(); });
  add("InvertCommand", "Invert Selections", [this] { Invert(); });
  add("PrintCommand", "Print Cards", [this] { PrintCommand(); });
  add("Command1", "E&xit", [this] { hide(); });
  layout->addLayout(buttons);
  OpenFitted(this, {560, 600});
  // Comes last, as it fills the heading, lists and buttons built above.
  Activate(slot, team, std::move(order));
}

// Each showing: the club's players afresh (none selected), the real set, the stored size.
void CardPrinterWindow::Activate(int slot, int team, std::vector<int> order) {
  // The slot, club and order are replaced together, because ChosenCards later reads all three.
  slot_ = slot;
  team_ = team;
  order_ = std::move(order);
  // Emptying first avoids doubled entries and brings the choice back to the first item.
  set_->clear();
  set_->addItems({"Real Statistics", "Computer Statistics"});
  const std::string city = league::ClubCity(team);
  setWindowTitle(ToQt("Print player cards for " + city));
  heading_->setText(ToQt("  " + city + " Player Cards  "));
  // The window is reused, so a team outside the table must not keep the last club's colours.
  heading_->setStyleSheet({});
  if (team >= 0 && team < records::team::kTableTeams) {
    const league::ClubFace club = league::ClubFaceOf(team);
    // Red sits in the lowest byte: 0x0000FF becomes "#ff0000".
    auto css = [](std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name(); };
    heading_->setStyleSheet(QString("color: %1; background: %2;").arg(css(club.foreground), css(club.background)));
  }
  // The size lives in the setup record, written the moment it is chosen; 0 small, anything else large.
  league::LoadGameSetup();
  const int stored = league::ProgramSetup().Get(records::game_setup::PlayerCardPrinterOption);
  // A stored value that names no size is taken as large (in memory only).
  if (stored != 0 && stored != 1) league::SetSetupChoice(records::game_setup::PlayerCardPrinterOption, 1);
  SetSize(stored == 0 ? rc::CardSize::Small : rc::CardSize::Large);
  list_->clear();
  // Row k must stand for order_[k]; ChosenCards relies on it, so the list must not be sorted or
  // filtered by itself.
  for (int p : order_) {
    const auto& r = league::SlotPlayer(slot_, p);
    list_->addItem(ToQt(platform::RTrim(r.Get(records::player::LastName)) + "," + platform::RTrim(r.Get(records::player::FirstName))));
  }
}

void CardPrinterWindow::SelectAll() {
  for (int k = 0; k < list_->count(); ++k) list_->item(k)->setSelected(true);
}
void CardPrinterWindow::Unselect() {
  for (int k = 0; k < list_->count(); ++k) list_->item(k)->setSelected(false);
}
void CardPrinterWindow::Invert() {
  for (int k = 0; k < list_->count(); ++k) list_->item(k)->setSelected(!list_->item(k)->isSelected());
}
rc::CardSize CardPrinterWindow::Size() const { return small_->isChecked() ? rc::CardSize::Small : rc::CardSize::Large; }
void CardPrinterWindow::SetSize(rc::CardSize size) {
  (size == rc::CardSize::Small ? small_ : large_)->setChecked(true);
}

// Cards come in list order, not in the order of clicking: rows 0 and 2 of {7, 3, 9} give players 7
// and 9. The list index plus 1 is the statistic set, 1 real and 2 computer.
std::vector<rc::CardValues> CardPrinterWindow::ChosenCards() const {
  std::vector<rc::CardValues> cards;
  for (int k = 0; k < list_->count() && static_cast<std::size_t>(k) < order_.size(); ++k)
    if (list_->item(k)->isSelected())
      cards.push_back(rc::CardValuesOf(slot_, order_[static_cast<std::size_t>(k)], set_->currentIndex() + 1, team_));
  return cards;
}

bool CardPrinterWindow::PrintToPdf(const QString& path) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setResolution(300);
  // No writer margins, since BeginSheet moves in by the sheet margin itself.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  // Made after the page setup and destroyed before the writer, which must still exist when
  // painting ends.
  QtCardPainter painter(&writer);
  const bool all = rc::DrawCards(painter, Size(), ChosenCards());
  return all;
}

// No device, so each sheet is kept as a picture at 96 dpi; the pictures are copied out before the
// painter goes.
std::vector<QImage> CardPrinterWindow::PrintToPictures() {
  QtCardPainter painter(nullptr, 96);
  rc::DrawCards(painter, Size(), ChosenCards());
  return painter.Sheets();
}

void CardPrinterWindow::PrintCommand() {
  league::SetPlayerPhotoFolder();
  int count = 0;
  for (int k = 0; k < list_->count(); ++k) count += list_->item(k)->isSelected() ? 1 : 0;
  if (count == 0) {
    platform::ShowMessage("No players have been selected to print!", "No players have been selected to print!");
    return;
  }
  const QString question =
      QString("Print %1 %2 cards?").arg(count).arg(Size() == rc::CardSize::Large ? "large" : "small");
  if (!platform::AskYesNo(question.toStdString(), question.toStdString(), true)) return;
  bool all = false;
  // A null printer means no default is set up, and the cards go to a PDF file instead.
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull()) {
    // Each sheet its own print job on the default printer.
    const auto cards = ChosenCards();
    const int per = rc::CardsPerSheet(Size());
    // Starts false for an empty set of cards, so nothing drawn is not reported as printed.
    all = !cards.empty();
    // If a sheet held 4, ten cards would go out as 0-3, 4-7 and 8-9; the min below cuts the last
    // batch short.
    for (std::size_t from = 0; from < cards.size(); from += static_cast<std::size_t>(per)) {
      QPrinter job(printer);
      // Puts the origin at the paper's corner, so the printer's own margin is not added to the
      // sheet margin.
      job.setFullPage(true);
      QtCardPainter painter(&job);
      const std::vector<rc::CardValues> sheet(cards.begin() + static_cast<long>(from),
                                              cards.begin() + static_cast<long>(std::min(cards.size(), from + static_cast<std::size_t>(per))));
      // DrawCards stands left of the && so that later sheets are still drawn after one has failed.
      all = rc::DrawCards(painter, Size(), sheet) && all;
    }
  } else {
    const QString path = QFileDialog::getSaveFileName(
        this, "Print cards to a PDF file",
        QString::fromStdString(platform::HostPath(league::LeagueFolderPath()).string()) + "/cards.pdf",
        "PDF (*.pdf)");
    // A cancelled file choice ends quietly, with neither message.
    if (path.isEmpty()) return;
    all = PrintToPdf(path);
  }
  if (all)
    platform::ShowMessage("Printing Complete!", "Printing Complete!");
  else
    platform::ShowError("Not every sheet of cards could be printed.", "Cards Not Printed");
}

// The kept pointer turns null if the window is destroyed, so it never dangles.
void OpenCardPrinter(QWidget* parent, int slot, int team, const std::vector<int>& order) {
  // Kept for the run: Exit only hides it.
  static QPointer<CardPrinterWindow> kept;
  // A new window fills itself through its constructor; the second callback refills a kept one for
  // the club now asked for.
  ExecKept(kept, parent, [&](QWidget* owner) { return new CardPrinterWindow(owner, slot, team, order); },
           [&](CardPrinterWindow& w) { w.Activate(slot, team, order); });
}

}  // namespace halvar::ui::card
