// The generic player figures: a body in a pose per role, drawn for a
// right-handed player and mirrored for a left-handed one.
#include "ui/gamescreen/player_figures.h"

#include <QPainter>
#include <QPainterPath>

namespace halvar::ui {

namespace {

// Paints a player into a transparent image from fixed coordinates and hands it back flipped for a
// left-hander. DrawPlayerFigure turns the requested PlayerFigure into a Pose through PoseOf, wraps
// its painter and the pixel size in a Figure, lets DrawPose put the parts down, and asks IsLeft
// whether to mirror the result. Coordinates are fractions of the picture with y growing downward,
// so one set of numbers serves different sizes. Later parts cover earlier ones, so the order of
// calls inside a pose matters. FielderFigure is a separate step that picks the PlayerFigure for a
// fielding position.
enum class Pose { Run, Bat, Pitch, Catch, FirstBase, Infield, Outfield };

const QColor kUniform(236, 236, 240);
const QColor kTrim(30, 44, 86);
const QColor kSkin(176, 132, 100);
const QColor kLeather(132, 84, 40);
const QColor kOutline(40, 40, 48);

// Holds the painter by reference, so it must not outlive it. Thicknesses and radii scale with w
// alone, which keeps heads round when the picture isn't square.
struct Figure {
  QPainter& p;
  double w, h;
  QPointF At(double x, double y) const { return {x * w, y * h}; }
  // Sets the pen but leaves the brush alone. At w = 100 a thickness of 0.075 gives 7.5 pixels, and
  // the round caps reach half of that past each end.
  void Limb(double x1, double y1, double x2, double y2, double thick, const QColor& colour) {
    p.setPen(QPen(colour, thick * w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(At(x1, y1), At(x2, y2));
  }
  void Head(double x, double y) {
    p.setPen(QPen(kOutline, 0.012 * w));
    p.setBrush(kSkin);
    p.drawEllipse(At(x, y), 0.1 * w, 0.1 * w);
    // The cap with its brim toward the field.
    p.setBrush(kTrim);
    QPainterPath cap;
    cap.moveTo(At(x - 0.1, y - 0.005));
    // The box is centred on y - 0.005, the height of the starting point, so the half turn runs
    // clockwise from there over the crown to x + 0.1. The next line then adds the brim out to
    // 0.17.
    cap.arcTo(QRectF(At(x - 0.1, y - 0.075), At(x + 0.1, y + 0.065)), 180, -180);
    cap.lineTo(At(x + 0.17, y - 0.005));
    cap.closeSubpath();
    p.drawPath(cap);
  }
  // Only the shoulders move with lean; the waist stays centred on x. A positive lean tips the
  // figure to the right, the way the cap's brim points.
  void Body(double x, double top, double bottom, double lean) {
    p.setPen(QPen(kOutline, 0.012 * w));
    p.setBrush(kUniform);
    QPolygonF torso({At(x - 0.15 + lean, top), At(x + 0.15 + lean, top), At(x + 0.12, bottom), At(x - 0.12, bottom)});
    p.drawPolygon(torso);
    Limb(x - 0.13, bottom, x + 0.13, bottom, 0.03, kTrim);  // the belt
  }
  void Glove(double x, double y, double size) {
    p.setPen(QPen(kOutline, 0.01 * w));
    p.setBrush(kLeather);
    p.drawEllipse(At(x, y), size * w, size * w * 1.1);
  }
};

void DrawPose(Figure& f, Pose pose) {
  const double leg = 0.075, arm = 0.06;
  switch (pose) {
    case Pose::Bat:
      f.Limb(0.45, 0.62, 0.32, 0.94, leg, kUniform);
      f.Limb(0.55, 0.62, 0.68, 0.94, leg, kUniform);
      f.Body(0.5, 0.28, 0.62, 0);
      f.Limb(0.4, 0.34, 0.58, 0.3, arm, kUniform);
      f.Limb(0.6, 0.34, 0.6, 0.28, arm, kUniform);
      f.Limb(0.6, 0.28, 0.88, 0.02, 0.045, kLeather);  // the bat over the shoulder
      f.Head(0.48, 0.17);
      break;
    case Pose::Pitch:
      f.Limb(0.48, 0.6, 0.36, 0.94, leg, kUniform);
      f.Limb(0.54, 0.6, 0.78, 0.5, leg, kUniform);  // the kick
      f.Body(0.5, 0.28, 0.6, -0.03);
      f.Limb(0.36, 0.33, 0.14, 0.12, arm, kUniform);  // throwing arm back
      f.Limb(0.62, 0.34, 0.78, 0.38, arm, kUniform);
      f.Glove(0.82, 0.38, 0.07);
      // The ball has no pen of its own: it takes the thin outline Glove just set. After a Limb it
      // would get that limb's thick stroke instead.
      f.p.setBrush(Qt::white);
      f.p.drawEllipse(f.At(0.12, 0.1), 0.03 * f.w, 0.03 * f.w);
      f.Head(0.5, 0.17);
      break;
    case Pose::Catch:
      // Thigh and shin share the knee point (0.24, 0.8), where their round caps close the joint.
      f.Limb(0.4, 0.7, 0.24, 0.8, leg, kUniform);
      f.Limb(0.24, 0.8, 0.3, 0.95, leg, kUniform);
      f.Limb(0.6, 0.7, 0.76, 0.8, leg, kUniform);
      f.Limb(0.76, 0.8, 0.7, 0.95, leg, kUniform);
      f.Body(0.5, 0.42, 0.72, 0.04);
      f.Limb(0.6, 0.48, 0.8, 0.55, arm, kUniform);
      f.Glove(0.84, 0.55, 0.1);
      f.Head(0.52, 0.32);
      // Must follow Head, whose filled face would otherwise cover it.
      f.Limb(0.55, 0.28, 0.62, 0.38, 0.015, kOutline);  // the mask's bars
      break;
    case Pose::FirstBase:
      f.Limb(0.45, 0.62, 0.2, 0.94, leg, kUniform);  // the stretch
      f.Limb(0.55, 0.62, 0.66, 0.94, leg, kUniform);
      f.Body(0.5, 0.3, 0.62, 0.06);
      f.Limb(0.62, 0.34, 0.9, 0.3, arm, kUniform);
      f.Glove(0.9, 0.28, 0.11);
      f.Limb(0.4, 0.36, 0.3, 0.52, arm, kUniform);
      f.Head(0.54, 0.19);
      break;
    case Pose::Infield:
      f.Limb(0.42, 0.66, 0.26, 0.94, leg, kUniform);
      f.Limb(0.58, 0.66, 0.74, 0.94, leg, kUniform);
      f.Body(0.5, 0.38, 0.66, 0.05);
      f.Limb(0.4, 0.44, 0.36, 0.72, arm, kUniform);
      f.Limb(0.62, 0.44, 0.64, 0.72, arm, kUniform);
      f.Glove(0.66, 0.76, 0.08);
      f.Head(0.54, 0.27);
      break;
    case Pose::Outfield:
      f.Limb(0.46, 0.62, 0.4, 0.94, leg, kUniform);
      f.Limb(0.54, 0.62, 0.6, 0.94, leg, kUniform);
      f.Body(0.5, 0.28, 0.62, 0);
      f.Limb(0.62, 0.33, 0.74, 0.1, arm, kUniform);  // glove up for the fly
      f.Glove(0.75, 0.07, 0.08);
      f.Limb(0.38, 0.33, 0.32, 0.55, arm, kUniform);
      f.Head(0.5, 0.17);
      break;
    case Pose::Run:
      f.Limb(0.46, 0.6, 0.2, 0.9, leg, kUniform);
      f.Limb(0.54, 0.6, 0.78, 0.78, leg, kUniform);
      f.Limb(0.78, 0.78, 0.72, 0.96, leg, kUniform);
      f.Body(0.5, 0.3, 0.6, 0.1);
      f.Limb(0.64, 0.34, 0.84, 0.46, arm, kUniform);
      f.Limb(0.44, 0.34, 0.24, 0.26, arm, kUniform);
      f.Head(0.62, 0.19);
      break;
  }
}

Pose PoseOf(PlayerFigure figure) {
  switch (figure) {
    case PlayerFigure::BaseRunner: return Pose::Run;
    case PlayerFigure::BatterLeft:
    case PlayerFigure::BatterRight: return Pose::Bat;
    case PlayerFigure::PitcherLeft:
    case PlayerFigure::PitcherRight: return Pose::Pitch;
    case PlayerFigure::CatcherLeft:
    case PlayerFigure::CatcherRight: return Pose::Catch;
    case PlayerFigure::FirstBasemanLeft:
    case PlayerFigure::FirstBasemanRight: return Pose::FirstBase;
    case PlayerFigure::FielderLeft:
    case PlayerFigure::FielderRight: return Pose::Infield;
    // Takes both outfielders and also any value not listed above.
    default: return Pose::Outfield;
  }
}

bool IsLeft(PlayerFigure figure) {
  switch (figure) {
    case PlayerFigure::BatterLeft:
    case PlayerFigure::PitcherLeft:
    case PlayerFigure::CatcherLeft:
    case PlayerFigure::FirstBasemanLeft:
    case PlayerFigure::FielderLeft:
    case PlayerFigure::OutfielderLeft: return true;
    // Right-handers and the base runner end here, so a runner is never mirrored.
    default: return false;
  }
}

}  // namespace

QImage DrawPlayerFigure(PlayerFigure figure, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are uninitialised, so they are cleared before painting.
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is mirrored or returned.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Figure f{painter, static_cast<double>(width), static_cast<double>(height)};
    DrawPose(f, PoseOf(figure));
  }
  // A left-hander is the right-hander's mirror.
  return IsLeft(figure) ? image.mirrored(true, false) : image;
}

// Positions 4 to 6 share one figure, and any number outside 1 to 6 gives an outfielder. For
// example, 5 with left set gives FielderLeft, drawn as Pose::Infield and then mirrored.
PlayerFigure FielderFigure(int position, bool left) {
  switch (position) {
    case 1: return left ? PlayerFigure::PitcherLeft : PlayerFigure::PitcherRight;
    case 2: return left ? PlayerFigure::CatcherLeft : PlayerFigure::CatcherRight;
    case 3: return left ? PlayerFigure::FirstBasemanLeft : PlayerFigure::FirstBasemanRight;
    case 4:
    case 5:
    case 6: return left ? PlayerFigure::FielderLeft : PlayerFigure::FielderRight;
    default: return left ? PlayerFigure::OutfielderLeft : PlayerFigure::OutfielderRight;
  }
}

}  // namespace halvar::ui
