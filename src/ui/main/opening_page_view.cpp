/*
 * Paints the opening page from a model of labels, frames, logo slots and a scrolling grid, and
 * finds the picture file for a club. The wheel and the scroll bar both go through one row setter,
 * which rebuilds the page; after the rebuild the bar is fitted to the new model. The model's
 * places are in twips, so drawing converts them to pixels, while mouse positions are unscaled and
 * turned back into twips before they are tested. Clicks on linked labels are handed to the owner's
 * callback.
 */
#include "ui/main/opening_page_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

// Lengths at or under these limits count as no picture. This one is the smallest accepted, so it
// is passed on less one: a file of length 50 loads, one of 49 does not.
constexpr std::uint64_t kSmallestTeamPicture = 50;
constexpr std::uint64_t kLargestMissingCityPicture = 25;
constexpr std::uint64_t kLargestMissingLogo = 10;
// Counts the extension too: "a.jpg" has five characters and is passed over, "ab.jpg" has six and
// is tried.
constexpr std::size_t kShortestLogoName = 6;

const records::TeamRecord* Club(int club) {
  if (club < 1 || club >= records::team::kTableTeams) return nullptr;
  return &league::ClubRecord(club);
}

// The picture of that name in the team-logo folder when the file is longer
// than `shorter`; a name with a folder in it is never followed.
QImage LogoFolderPicture(const std::string& name, std::uint64_t shorter) {
  if (!platform::IsPlainFileName(name)) return {};
  const auto path = platform::HostPath(platform::JoinWindows(league::TeamLogosFolderPath(), name));
  if (platform::FileLength(path) <= shorter) return {};
  return QImage(QString::fromStdString(path.string()));
}

}  // namespace

// A null image means no usable picture. The Logo kind uses the name already held and has no
// fallback; otherwise the name is reread first and the city's picture can stand in.
QImage ClubPictureFromFile(int club, ClubPicture kind) {
  const records::TeamRecord* team = Club(club);
  if (!team) return {};
  // The name as the team file holds it now, where another window may have changed it.
  if (kind != ClubPicture::Logo) league::RereadClubLogoName(club);
  const std::string name = platform::FieldText(team->Get(records::team::LogoName));
  const std::string upper = platform::UCase(name);
  if (kind == ClubPicture::Logo) {
    const bool pictureKind =
        upper.ends_with(".BMP") || upper.ends_with(".JPG") || upper.ends_with("JPEG") || upper.ends_with(".GIF");
    return pictureKind ? LogoFolderPicture(name, kLargestMissingLogo) : QImage();
  }
  // ".WMF" names pass, but such a picture does not load here: the city's is tried.
  const bool pictureKind = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                           upper.ends_with(".WMF") || upper.ends_with(".JPEG");
  if (name.size() >= kShortestLogoName && pictureKind) {
    const QImage logo = LogoFolderPicture(name, kSmallestTeamPicture - 1);
    if (!logo.isNull()) return logo;
  }
  return LogoFolderPicture(platform::Trim(team->Get(records::team::City)) + ".jpg", kLargestMissingCityPicture);
}

OpeningPageView::OpeningPageView(QWidget* parent) : TwipsPageView(parent, "NewsPicture") {
  gridScroll_ = new QScrollBar(Qt::Vertical, this);
  gridScroll_->setObjectName("OpeningGridScroll");
  gridScroll_->hide();
  connect(gridScroll_, &QScrollBar::valueChanged, this, [this](int row) { ScrollGridTo(row); });
}

void OpeningPageView::ScrollGridTo(int row) {
  // The bar's signal and the wheel both arrive here. Only the lower bound is held; afterwards the
  // row is taken back from the rebuilt model.
  if (row == gridFirstRow_) return;
  gridFirstRow_ = std::max(0, row);
  Rebuild();
}

// The bar beside the grid, while the grid holds more rows than it shows.
void OpeningPageView::Rebuilt() {
  if (model_.realLifeNotice && realLifeTop_ >= 0) model_.realLifePlace.top = realLifeTop_;
  if (!gridScroll_) return;
  gridFirstRow_ = model_.gridFirstRow;
  const opening::PageRect& g = model_.gridPlace;
  // With 40 rows and 12 shown, 28 are hidden, and 28 becomes the bar's highest value.
  const int hidden = model_.gridRows - model_.gridRowsShown;
  if (g.height <= 0 || hidden <= 0) {
    gridScroll_->hide();
    return;
  }
  // Setting the range or value can emit valueChanged, which would start another rebuild from
  // inside this one.
  const QSignalBlocker quiet(gridScroll_);
  gridScroll_->setRange(0, hidden);
  gridScroll_->setPageStep(std::max(1, model_.gridRowsShown));
  gridScroll_->setValue(gridFirstRow_);
  const QRect r = ToPixels(g);
  const int barWidth = gridScroll_->sizeHint().width();
  const auto scaled = [this](int v) { return static_cast<int>(v * FitScale()); };
  // The bar sits just right of the grid but is pulled left if it would leave the widget: at width
  // 800 with a 16 pixel bar, its left edge is at most 783.
  gridScroll_->setGeometry(std::min(scaled(r.right() + 2), width() - barWidth - 1), scaled(r.top()), barWidth,
                           std::max(20, scaled(r.height())));
  gridScroll_->show();
}

void OpeningPageView::wheelEvent(QWheelEvent* e) {
  const QPoint at = Unscaled(e->position().toPoint());
  const opening::PageRect& g = model_.gridPlace;
  if (!gridScroll_->isVisible() || !g.Contains(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel)) {
    QWidget::wheelEvent(e);
    return;
  }
  // A wheel notch is 120, so a delta of 240 is two steps and moves the grid up six rows.
  const int steps = e->angleDelta().y() / 120;
  if (steps != 0) ScrollGridTo(gridFirstRow_ - 3 * steps);
  e->accept();
}

// Gives the first match in widget pixels, with the fit scale applied, or (-1, -1) when no label
// has both the link and the text.
QPoint OpeningPageView::CentreOf(const std::string& text, opening::LabelLink link) const {
  for (const auto& l : model_.labels)
    if (l.link == link && l.text.find(text) != std::string::npos) {
      const QPoint c = ToPixels(l.place).center();
      return QPoint(static_cast<int>(c.x() * FitScale()), static_cast<int>(c.y() * FitScale()));
    }
  return {-1, -1};
}

void OpeningPageView::PaintLogo(QPainter& p, const opening::PictureSlot& slot) const {
  const QRect r = ToPixels(slot.place);
  // A club without a picture file leaves its place empty.
  const QImage file = ClubPictureFromFile(slot.club, ClubPicture::Team);
  if (!file.isNull()) p.drawImage(r, file);
}

void OpeningPageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const opening::PageRect& g = model_.gridPlace;
  const opening::PageRect fixedRow{g.left, g.top, g.width, model_.gridRowHeight};
  PaintLabelsAndFrames(p, model_.labels, model_.frames, g.height > 0 ? &fixedRow : nullptr, gridFixedColour_);
  for (const auto& slot : model_.logos) PaintLogo(p, slot);
  if (model_.realLifeNotice) {
    const QRect r = ToPixels(model_.realLifePlace);
    p.fillRect(r, QColor(192, 0, 0));
    p.setPen(Qt::white);
    p.setFont(PageFont());
    p.drawText(r, Qt::AlignCenter, " Real Life Standings ");
  }
  PaintEdge(p);
}

// In twips, with two pixels of margin below the lowest item; an empty page gives 0 without the
// margin.
int OpeningPageView::ContentBottom() const {
  int bottom = 0;
  for (const auto& l : model_.labels) bottom = std::max(bottom, l.place.Bottom());
  for (const auto& f : model_.frames) bottom = std::max(bottom, f.Bottom());
  for (const auto& slot : model_.logos) bottom = std::max(bottom, slot.place.Bottom());
  return bottom == 0 ? 0 : bottom + kTwipsPerPixel * 2;
}

void OpeningPageView::mousePressEvent(QMouseEvent* e) {
  const QPoint at = Unscaled(e->position().toPoint());
  const opening::PageLabel* label = opening::LabelAt(model_, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  if (label && label->link != opening::LabelLink::None && onLabelClicked) onLabelClicked(*label);
  QWidget::mousePressEvent(e);
}

}  // namespace halvar::ui
