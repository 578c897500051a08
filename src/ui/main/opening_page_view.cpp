#include "ui/main/opening_page_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

// The page's twips on a screen of 96 dots an inch.
constexpr std::uint64_t kSmallestLogoFile = 50;
constexpr std::size_t kShortestLogoName = 6;

// The club colours are stored with red in the low byte.
QColor StoredColour(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

const records::TeamRecord* Club(int club) {
  const auto& table = league::League().teams.TeamTable;
  if (club < 1 || club >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(club)];
}

}  // namespace

QImage ClubLogoFromFile(int club) {
  const records::TeamRecord* team = Club(club);
  if (!team) return {};
  const std::string name = platform::FieldText(team->Get(records::team::LogoName));
  const std::string upper = platform::UCase(name);
  const bool pictureKind = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                           upper.ends_with(".JPEG");
  // ".WMF" pictures count as missing: the page draws the club's own.
  if (name.size() < kShortestLogoName || !pictureKind || name.find_first_of("/\\") != std::string::npos) return {};
  const auto path = platform::HostPath(platform::JoinWindows(league::League().folders.TeamLogosFolder, name));
  if (platform::FileLength(path) < kSmallestLogoFile) return {};
  return QImage(QString::fromStdString(path.string()));
}

OpeningPageView::OpeningPageView(QWidget* parent) : TwipsPageView(parent, "NewsPicture") {}

QPoint OpeningPageView::CentreOf(const std::string& text, opening::LabelLink link) const {
  for (const auto& l : model_.labels)
    if (l.link == link && l.text.find(text) != std::string::npos) return ToPixels(l.place).center();
  return {-1, -1};
}

void OpeningPageView::PaintLogo(QPainter& p, const opening::PictureSlot& slot) const {
  const QRect r = ToPixels(slot.place);
  const QImage file = ClubLogoFromFile(slot.club);
  if (!file.isNull()) {
    p.drawImage(r, file);
    return;
  }
  // The club's own: a disc in its colours with its abbreviation.
  const records::TeamRecord* team = Club(slot.club);
  if (!team) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(StoredColour(static_cast<std::uint32_t>(team->Get(records::team::BackgroundColor))));
  p.setPen(QPen(StoredColour(static_cast<std::uint32_t>(team->Get(records::team::ForegroundColor))), 2));
  p.drawEllipse(r.adjusted(1, 1, -1, -1));
  QFont f = font();
  f.setBold(true);
  f.setPixelSize(std::max(6, r.height() / 3));
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, ToQt(platform::FieldText(team->Get(records::team::Abbreviation))));
  p.restore();
}

void OpeningPageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont base = font();
  base.setFamily("Arial");
  base.setPixelSize(TextPixelSize());
  for (const auto& l : model_.labels) {
    const QRect r = ToPixels(l.place);
    p.fillRect(r, StoredColour(l.back));
    QFont f = base;
    f.setBold(l.bold);
    p.setFont(Fitted(f, ToQt(l.text), r.width()));
    p.setPen(StoredColour(l.fore));
    const int align = (l.align == opening::LabelAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    p.drawText(r, align | Qt::TextSingleLine, ToQt(l.text));
  }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  for (const auto& f : model_.frames) p.drawRect(ToPixels(f));
  for (const auto& slot : model_.logos) PaintLogo(p, slot);
  if (model_.realLifeNotice) {
    const QRect r = ToPixels(model_.realLifePlace);
    p.fillRect(r, QColor(192, 0, 0));
    p.setPen(Qt::white);
    p.setFont(base);
    p.drawText(r, Qt::AlignCenter, " Real Life Standings ");
  }
  p.setPen(QPen(Qt::darkGray, 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OpeningPageView::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  const opening::PageLabel* label = opening::LabelAt(model_, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  if (label && label->link != opening::LabelLink::None && onLabelClicked) onLabelClicked(*label);
  QWidget::mousePressEvent(e);
}

}  // namespace halvar::ui
