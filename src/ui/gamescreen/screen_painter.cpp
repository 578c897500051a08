// The painted park view of the game screen.
#include "ui/gamescreen/screen_painter.h"

#include <QFontDatabase>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "engine/core/game_state.h"
#include "game/screen_paint.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/park_record.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/gamescreen/player_figures.h"
#include "ui/gamescreen/scoreboard_place.h"

namespace halvar::ui {

namespace {

namespace gs = records::game_setup;
constexpr double kTwipsPerPixel = 15;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
int Setup(const auto& field) { return static_cast<int>(league::League().setup.GameSetup.Get(field)); }
QRectF Pixels(const game::Rect& r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel};
}
// A stored colour: red in the low byte.
QColor FromRgb(unsigned rgb) { return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)); }

// Sets the busy mark for the repaint and clears it however the repaint ends.
class BusyMark {
 public:
  explicit BusyMark(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyMark() { busy_ = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

 private:
  bool& busy_;
};

QFont Mono(int points) {
  static const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  QFont f = fixed;
  f.setPointSize(points);
  return f;
}

void Boxed(QPainter& p, const QRectF& at, const QString& text, const QColor& fill, const QColor& ink, const QColor& border) {
  p.setPen(QPen(border, 1));
  p.setBrush(fill);
  p.drawRect(at);
  p.setPen(ink);
  p.drawText(at, Qt::AlignCenter, text);
}

}  // namespace

PaintedField::PaintedField(game::GameSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setMinimumSize(420, 360);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {
// The panels' strip under the park: a caption, four grid rows and the bottom line.
int PanelStripHeight() { return QFontMetrics(Mono(7)).height() * 6 + 14; }
}  // namespace

QRect PaintedField::ParkRect() const {
  // The park's picture keeps its shape, as large as the view allows above the panels.
  const double aspect = static_cast<double>(kParkPictureWidth) / kParkPictureHeight;
  const int room = std::max(1, height() - PanelStripHeight());
  int w = width(), h = static_cast<int>(std::lround(width() / aspect));
  if (h > room) {
    h = room;
    w = static_cast<int>(std::lround(room * aspect));
  }
  return QRect((width() - w) / 2, 0, w, h);
}

void PaintedField::ResetGameScreen() {
  memory_ = {};
  screen_ = {};
  photos_.clear();
  figures_.clear();
}

void PaintedField::LoadPark() {
  const auto& g = engine::TheGame();
  const int park = std::clamp(league::Game().ParkIndex, 1, league::kParkCount);
  const int kind = g.DayNightCode == 2 ? 1 : 0;
  const ScreenParkPicture shown = ParkPictureForScreen(park, league::League().parks.ParkConfiguration, kind);
  if (shown.file != parkFile_ || park_.isNull()) {
    parkFile_ = shown.file;
    parkDrawn_ = shown.drawn;
    if (!shown.file.empty()) park_.load(Q(shown.file));
    // Without a picture that loads, the park is drawn on the spot.
    if (shown.file.empty() || park_.isNull()) {
      park_ = DrawParkPicture(game::ParkShapeOf(league::League().parks.ParkTable[Z(park)]),
                              kind == 1 ? ParkVersion::Night : ParkVersion::Day);
      parkDrawn_ = true;
    }
    scaledPark_ = QPixmap();
  }
}

void PaintedField::RefreshGameScreen() {
  BusyMark busy(busy_);
  if (session_.PitchesPlayed() == 0 && !session_.Underway()) memory_ = {};
  LoadPark();
  const QRect park = ParkRect();
  const game::Rect twips{park.left() * kTwipsPerPixel, park.top() * kTwipsPerPixel, park.width() * kTwipsPerPixel,
                         park.height() * kTwipsPerPixel};
  screen_ = game::PaintGameScreen(memory_, twips, parkDrawn_);
  if (screen_.painted && window()) window()->setWindowTitle(Q(screen_.title));
  update();
}

void PaintedField::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  scaledPark_ = QPixmap();
  RefreshGameScreen();
}

const QImage* PaintedField::Photo(const std::string& name, const std::string& folder, int kind) {
  if (name.empty() || folder.empty()) return nullptr;
  const auto host = platform::HostPath(folder);
  if (!game::PicturePasses(name, static_cast<game::PictureKind>(kind), host)) return nullptr;
  const std::string path = (host / platform::Trim(name)).string();
  auto found = photos_.find(path);
  if (found == photos_.end()) {
    // A metafile passes the test but is hidden: no reader for it is part of the program.
    QImage image;
    if (game::PictureDrawable(name)) image.load(Q(path));
    found = photos_.emplace(path, image).first;
  }
  return found->second.isNull() ? nullptr : &found->second;
}

void PaintedField::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(18, 24, 20));
  const QRect park = ParkRect();
  if (scaledPark_.isNull() || scaledPark_.size() != park.size())
    scaledPark_ = QPixmap::fromImage(park_.scaled(park.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.drawPixmap(park.topLeft(), scaledPark_);
  if (!screen_.painted) return;
  p.setRenderHint(QPainter::Antialiasing);
  PaintMarkers(p);
  PaintScoreboard(p);
  PaintPanels(p);
}

void PaintedField::PaintMarkers(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const game::FieldMarkers& m = s.markers;
  QFont label = font();
  label.setPointSize(std::max(6, m.fontSize - 3));
  label.setBold(true);
  p.setFont(label);
  const QFontMetrics fm(label);
  const double photoW = m.photoWidth / kTwipsPerPixel, photoH = m.photoHeight / kTwipsPerPixel;
  const std::string& photoFolder = league::League().folders.PlayerPhotoFolder;
  const bool generic = Setup(gs::GenericPhotoIfMissing) == 1;
  const auto figureAbove = [&](const QRectF& box, const QImage* photo, PlayerFigure figure, bool wanted) {
    if (!wanted) return;
    const QRectF at(box.center().x() - photoW / 2, box.top() - photoH, photoW, photoH);
    if (photo) p.drawImage(at, *photo);
    else if (generic) {
      const auto key = std::make_tuple(static_cast<int>(figure), static_cast<int>(photoW) + 1, static_cast<int>(photoH) + 1);
      auto found = figures_.find(key);
      if (found == figures_.end())
        found = figures_.emplace(key, DrawPlayerFigure(figure, std::get<1>(key), std::get<2>(key))).first;
      p.drawImage(at, found->second);
    }
  };

  // Fence distances.
  if (m.fenceShown) {
    QFont small = label;
    small.setPointSize(7);
    p.setFont(small);
    for (int k = 0; k < 5; ++k) {
      const QRectF at = Pixels(m.fence[Z(k)]);
      const QString text = Q(m.fenceCaption[Z(k)]);
      Boxed(p, QRectF(at.left(), at.top(), QFontMetrics(small).horizontalAdvance(text) + 4, 14), text,
            QColor(20, 20, 20, 200), Qt::white, Qt::white);
    }
    p.setFont(label);
  }

  const int fs = s.fieldingSide, bs = s.battingSide;
  const QColor fieldFill = FromRgb(s.teamColours[Z(fs)]), fieldInk = FromRgb(s.teamTextColours[Z(fs)]);
  const bool pitcherPhoto = Setup(gs::PhotoPitcher) == 1, fielderPhoto = Setup(gs::PhotoFielders) == 1;
  for (int position = 1; position <= 9; ++position) {
    const game::FielderLabel& f = s.fielders[Z(position - 1)];
    QRectF box = Pixels(m.fielder[Z(position - 1)]);
    const QString text = Q(f.text);
    box.setWidth(fm.horizontalAdvance(text) + 8.0);
    if (!f.vacant)
      figureAbove(box, Photo(f.photo, photoFolder, static_cast<int>(game::PictureKind::Fielder)),
                  FielderFigure(position, f.left), position == 1 ? pitcherPhoto : fielderPhoto);
    Boxed(p, box, text, fieldFill, fieldInk, fieldInk);
  }

  const QColor batFill = FromRgb(s.teamColours[Z(bs)]), batInk = FromRgb(s.teamTextColours[Z(bs)]);
  const bool runnerPhoto = Setup(gs::PhotoBaseRunners) == 1;
  for (int base = 1; base <= 3; ++base) {
    const game::BaseLabel& r = s.runners[Z(base - 1)];
    if (!r.occupied) continue;
    QRectF box = Pixels(m.runner[Z(base - 1)]);
    const QString text = Q(" " + r.text + " ");
    box.setWidth(fm.horizontalAdvance(text) + 8.0);
    figureAbove(box, Photo(r.photo, photoFolder, static_cast<int>(game::PictureKind::Runner)), PlayerFigure::BaseRunner,
                runnerPhoto);
    Boxed(p, box, text, batFill, batInk, QColor(250, 220, 40));
  }

  // The batter by the side of the plate he bats from, and the on-deck hitter.
  const bool left = s.batterBoxSide == 1;
  QRectF box = Pixels(m.batterBox[Z(s.batterBoxSide - 1)]);
  const QString batter = Q(s.batterBox);
  const double width = fm.horizontalAdvance(batter) + 8.0;
  if (!left) box.setLeft(m.rightBatterBoxEdge / kTwipsPerPixel - width);
  box.setWidth(width);
  figureAbove(box, Photo(s.batterPhoto, photoFolder, static_cast<int>(game::PictureKind::Batter)),
              left ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight, Setup(gs::PhotoBatter) == 1);
  Boxed(p, box, batter, batFill, batInk, batInk);
  if (!s.onDeck.empty()) {
    QRectF deck = Pixels(m.onDeck[Z(s.onDeckSide - 1)]);
    const QString text = Q(s.onDeck);
    deck.setWidth(fm.horizontalAdvance(text) + 8.0);
    Boxed(p, deck, text, batFill.lighter(120), batInk, batInk);
  }

  // The remark on the park, the phrase under the pitcher.
  if (!s.milestone.empty()) {
    const QRect park = ParkRect();
    const QString text = Q(s.milestone);
    Boxed(p, QRectF(park.left() + 8, park.top() + park.height() * 0.12, fm.horizontalAdvance(text) + 10, fm.height() + 4),
          text, QColor(255, 250, 205), Qt::black, Qt::black);
  }
  if (s.fatigue.visible) {
    const QRectF pitcher = Pixels(m.fielder[0]);
    const QString text = Q(s.fatigue.caption);
    Boxed(p, QRectF(pitcher.left(), pitcher.bottom() + 4, fm.horizontalAdvance(text) + 8, fm.height() + 4), text,
          QColor(255, 255, 225), Qt::black, Qt::darkGray);
  }
}

void PaintedField::PaintScoreboard(QPainter& p) {
  const game::ScoreboardCells& b = screen_.scoreboard;
  if (!b.visible) return;
  const QRect park = ParkRect();
  QFont f = Mono(8);
  f.setBold(true);
  p.setFont(f);
  const QFontMetrics fm(f);
  const double scale = 0.85 / kTwipsPerPixel;  // the grid's columns a little tighter than the form's
  double total = 0;
  for (double w : b.width) total += w * scale;
  const double rowH = fm.height() + 2;
  // Centred on the park unless the person has placed it.
  const QRectF frame = PlaceScoreboard(*this, QSizeF(total + 8, rowH * 4 + 6),
                                       QPointF(park.left() + (park.width() - total) / 2 - 4, park.top() + 2));
  const double left = frame.left() + 4;
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.setBrush(QColor(10, 10, 10, 230));
  p.drawRect(frame);
  for (int row = 0; row < 3; ++row) {
    double x = left;
    for (int c = 0; c < game::kScoreColumns; ++c) {
      const double w = b.width[Z(c)] * scale;
      if (w > 0) {
        p.setPen(row == 0 ? QColor(255, 214, 90) : QColor(235, 235, 235));
        p.drawText(QRectF(x, frame.top() + 2 + row * rowH, w, rowH),
                   (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, Q(b.cell[Z(row)][Z(c)]));
      }
      x += w;
    }
  }
  // The count and the outs.
  const double y = frame.top() + 2 + 3 * rowH;
  const QString captions[3] = {Q(b.ballsCaption), Q(b.strikesCaption), "Out:"};
  const int first[3] = {1, 4, 6}, count[3] = {3, 2, 2};
  double x = left + 6;
  for (int g = 0; g < 3; ++g) {
    p.setPen(QColor(235, 235, 235));
    p.drawText(QRectF(x, y, fm.horizontalAdvance(captions[g]) + 4, rowH), Qt::AlignVCenter, captions[g]);
    x += fm.horizontalAdvance(captions[g]) + 6;
    for (int k = 0; k < count[g]; ++k) {
      p.setPen(QPen(QColor(120, 120, 120), 1));
      p.setBrush(b.light[Z(first[g] + k)] ? QColor(255, 0, 0) : QColor(0, 0, 0));
      p.drawEllipse(QPointF(x + 5, y + rowH / 2), 4.5, 4.5);
      x += 13;
    }
    x += total / 6;
  }
  // The weather beside the board.
  if (screen_.weatherShown && !screen_.wind.empty()) {
    QString wind = Q(screen_.wind);
    wind.replace('\r', ' ');
    p.setPen(Qt::white);
    p.drawText(QRectF(frame.right() + 6, frame.top(), 120, rowH * 2), Qt::AlignLeft | Qt::AlignTop, wind);
  }
}

void PaintedField::PaintPanels(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const QRect park = ParkRect();
  QFont mono = Mono(7);
  const QFontMetrics fm(mono);
  const double lineH = fm.height();
  const auto panel = [&](const game::PanelPaint& panel, int side, bool atLeft) {
    if (!panel.shown) return;
    double w = fm.horizontalAdvance(Q(panel.grid[0]) + "XXXX");
    for (const std::string& row : panel.grid) w = std::max(w, fm.horizontalAdvance(Q(row)) + 12.0);
    w = std::min(w, width() * 0.495);
    const double h = lineH * 6 + 10;
    const QRectF box(atLeft ? 2 : width() - w - 2, park.bottom() + 3, w, h);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(250, 250, 245, 235));
    p.drawRect(box);
    const QRectF caption(box.left(), box.top(), box.width(), lineH + 3);
    p.fillRect(caption, FromRgb(s.teamColours[Z(side)]));
    QFont bold = font();
    bold.setPointSize(8);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(FromRgb(s.teamTextColours[Z(side)]));
    p.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(panel.caption));
    p.setFont(mono);
    p.setPen(Qt::black);
    for (int row = 0; row < 4; ++row)
      p.drawText(QPointF(box.left() + 4, caption.bottom() + lineH * (row + 1)), Q(panel.grid[Z(row)]));
    p.drawText(QPointF(box.left() + 4, caption.bottom() + lineH * 5 + 2), Q(panel.ratingLine));
  };
  panel(s.batter, s.battingSide, true);
  panel(s.pitcher, s.fieldingSide, false);

  if (s.chanceShown && s.chances.ok) {
    const double w = fm.horizontalAdvance("StrikeXXX100.0%  ");
    const QRectF box(park.right() - w - 4, park.top() + park.height() * 0.2, w, lineH * 6 + 6);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0, 0, 0, 210));
    p.drawRect(box);
    p.setFont(mono);
    for (int row = 0; row < 6; ++row) {
      const double y = box.top() + 3 + lineH * (row + 1) - fm.descent();
      p.drawText(QPointF(box.left() + 3, y), Q(s.chances.label[Z(row)]));
      p.drawText(QRectF(box.left(), y - lineH + fm.descent(), box.width() - 4, lineH), Qt::AlignRight,
                 Q(s.chances.value[Z(row)]));
    }
  }
}

}  // namespace halvar::ui
