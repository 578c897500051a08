// The park's icons and ball moved by the on-field animation.
#include "ui/gamescreen/field_animator.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/result_codes.h"
#include "engine/core/running_state.h"
#include "engine/finder/ball_in_play.h"
#include "engine/results/hits/hit_common.h"
#include "game/animation/icons.h"
#include "game/animation/play_reads.h"
#include "game/dialogs/common.h"
#include "game/screen_reads.h"
#include "game/screen_paint_status.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {

namespace {

namespace gs = records::game_setup;
namespace an = game::animation;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
int Setup(auto field) { return static_cast<int>(game::ScreenSetup().Get(field)); }
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

an::Piece PieceOf(const game::Rect& r, bool visible) {
  return {Round(r.left), Round(r.top), Round(r.width), Round(r.height), visible, 0xFFFFFF};
}

}  // namespace

FieldAnimator::FieldAnimator(PaintedField* field, AnimatorScreen& screen)
    : field_(field), screen_(screen), animation_(*this, recorder_) {}

FieldAnimator::~FieldAnimator() {
  if (field_) field_->SetAnimationScene(nullptr);
}

void FieldAnimator::LoadSettings() { animation_.SetSettings(an::ReadAnimationSettings()); }

// The play values as they stand, read only: the animation writes its copy.
void FieldAnimator::TakePlayValues() {
  an::ReadPlayValues(play_, field_->Screen().batterBoxSide == 1 ? 1 : 2, cuesTaken_);
}

an::FieldMarks FieldAnimator::PlaceScenePieces() {
  const game::PaintedScreen& s = field_->Screen();
  const game::FieldMarkers& m = s.markers;
  an::SceneFrame& f = Frame();
  const QRect park = field_->ParkRect();
  f.parkLeft = park.left() * 15;
  f.parkTop = park.top() * 15;
  f.parkWidth = park.width() * 15;
  f.parkHeight = park.height() * 15;
  f.windowWidth = field_->width() * 15;
  f.windowHeight = field_->height() * 15;
  for (int k = 1; k <= 9; ++k) {
    f.Fielder(k) = PieceOf(m.fielder[Z(k - 1)], !s.fielders[Z(k - 1)].vacant);
    // The moving label shows the narrow caption (a number), not the park label's text.
    f.caption[Z(k + 1)] = s.fielders[Z(k - 1)].narrow;  // the painted screen's texts are UTF-8 already
  }
  for (int b = 1; b <= 3; ++b) {
    f.Runner(b) = PieceOf(m.runner[Z(b - 1)], s.runners[Z(b - 1)].occupied);
    // The runner's icon shows the caption of its own box: a number, initials or his text.
    f.caption[Z(10 + b)] = s.runners[Z(b - 1)].narrow;
  }
  for (int h = 1; h <= 2; ++h) {
    f.Batter(h) = PieceOf(m.batterBox[Z(h - 1)], h == s.batterBoxSide);
    f.caption[Z(13 + h)] = h == s.batterBoxSide ? s.batterBox : std::string();
  }
  const int fs = std::clamp(s.fieldingSide, 1, 2), bs = std::clamp(s.battingSide, 1, 2);
  f.coloured = true;
  f.fieldFill = s.teamColours[Z(fs)];
  f.fieldInk = s.teamTextColours[Z(fs)];
  f.batFill = s.teamColours[Z(bs)];
  f.batInk = s.teamTextColours[Z(bs)];
  // The right-hand box is placed by its right edge.
  f.Batter(2).left = Round(m.rightBatterBoxEdge - m.batterBox[1].width);
  an::FieldMarks marks;
  marks.leftBatterX = Round(m.leftBatterBoxX);
  marks.rightBatterEdgeX = Round(m.rightBatterBoxEdge);
  marks.labelHeight = Round(m.fielder[0].height);
  // The chalkboard icon's size as the repaint worked it out.
  if (s.chalkboard.iconSize > 0) marks.iconSize = Round(s.chalkboard.iconSize);
  // The painter's reference points: the wall and its top by zone and the
  // foul-ground fence points.
  const game::ReferencePoints& r = game::AnimationPoints();
  for (int zone = 0; zone < 100; ++zone) {
    marks.wallMarkX[Z(zone)] = marks.wallTopX[Z(zone)] = Round(r.fenceX[Z(zone)]);
    marks.wallMarkY[Z(zone)] = Round(r.fenceBottomY[Z(zone)]);
    marks.wallTopY[Z(zone)] = Round(r.fenceTopY[Z(zone)]);
  }
  for (int k = 0; k < 10; ++k) {
    marks.fencePointX[Z(k)] = Round(r.standX[Z(k)]);
    marks.fencePointY[Z(k)] = Round(r.standY[Z(k)]);
  }
  return marks;
}

void FieldAnimator::LayOutScene(bool beforePitch) {
  const an::FieldMarks marks = PlaceScenePieces();
  an::SceneFrame& f = Frame();
  // The spots the screen keeps: the placement's, the screen-size capture's,
  // and where the animations last moved the bases' (the same spots the
  // result procedures aim a play's lines at).
  const game::ReferencePoints& r = game::AnimationPoints();
  an::ReferenceSpots spots;
  for (std::size_t b = 1; b <= 4; ++b) {
    spots.baseX[b] = Round(r.runnerX[b]);
    spots.baseY[b] = Round(r.runnerY[b]);
  }
  for (std::size_t k = 0; k < spots.spotX.size(); ++k) {
    spots.spotX[k] = Round(r.fielderX[k]);
    spots.spotY[k] = Round(r.fielderY[k]);
  }
  animation_.TakeReferenceSpots(marks, spots);
  animation_.Frame().plateSpotX = f.Fielder(2).left;
  animation_.Frame().plateSpotY = f.Fielder(2).top - 400;
  if (f.parkHeight > 0) animation_.Frame().parkScaleY = f.parkHeight / 11118.0;
  if (f.parkWidth > 0) animation_.Frame().parkScaleX = f.parkWidth / 20533.0;
  StyleIcons(beforePitch);
}

// The icons restyled for the play: the reference spots above were taken from
// the icons as the window laid them out, the moving pieces take the style's boxes.
void FieldAnimator::StyleIcons(bool beforePitch) {
  const game::PaintedScreen& s = field_->Screen();
  const game::FieldMarkers& m = s.markers;
  an::SceneFrame& f = Frame();
  auto looks = std::make_shared<an::FieldIconLooks>();
  const double labelFont = std::max(6, m.fontSize - 3);
  const auto wanted = [&](an::IconKind kind, int index) {
    if (kind == an::IconKind::Runner) return Setup(gs::PhotoBaseRunners) == 1;
    if (kind == an::IconKind::Batter) return Setup(gs::PhotoBatter) == 1;
    return Setup(index == 1 ? gs::PhotoPitcher : gs::PhotoFielders) == 1;
  };
  const auto lay = [&](an::IconLook& look, const an::Piece& piece, std::size_t caption, an::IconKind kind, int index,
                       bool photo) {
    look.labelBox = {static_cast<double>(piece.left), static_cast<double>(piece.top), static_cast<double>(piece.width),
                     static_cast<double>(piece.height)};
    look.text = look.shape = look.labelBox;
    look.textShown = look.labelBoxShown = piece.visible;
    look.caption = f.caption[caption];
    look.fontSize = labelFont;
    // The photos as the window lays them out: on the label, the catcher's below his.
    look.photo = an::PlaceIconPhoto(3, kind, index, look.labelBox, m.photoWidth, m.photoHeight).at;
    look.photoShown = piece.visible && photo && wanted(kind, index);
  };
  for (int k = 1; k <= 9; ++k)
    lay(looks->fielder[Z(k)], f.Fielder(k), Z(k + 1), an::IconKind::Fielder, k, !s.fielders[Z(k - 1)].vacant);
  for (int b = 1; b <= 3; ++b) lay(looks->runner[Z(b)], f.Runner(b), Z(10 + b), an::IconKind::Runner, b, true);
  for (int h = 1; h <= 2; ++h) lay(looks->batter[Z(h)], f.Batter(h), Z(13 + h), an::IconKind::Batter, h, true);
  for (int k = 1; k <= 9; ++k) looks->fielderPhoto[Z(k)] = s.fielders[Z(k - 1)].photo;
  for (int b = 1; b <= 3; ++b) looks->runnerPhoto[Z(b)] = s.runners[Z(b - 1)].photo;
  looks->batterPhoto = s.batterPhoto;

  // Head to head the received play leaves the runners where they stand now.
  std::array<bool, 4> runnerShown{};
  for (int b = 1; b <= 3; ++b) runnerShown[Z(b)] = f.Runner(b).visible;
  const an::IconPeople people = an::ReadIconPeople(runnerShown, beforePitch || game::HeadToHeadDay());

  an::IconSetup setup;
  setup.style = std::clamp(Setup(gs::ChalkboardSize), 0, 3);
  setup.intentionalWalk = !beforePitch && an::IntentionalWalkNow();
  setup.items = {Setup(gs::ChalkboardIconPosition) == 1, Setup(gs::ChalkboardIconRating) == 1,
                 Setup(gs::ChalkboardIconInitials) == 1, Setup(gs::ChalkboardIconUniformNumber) == 1, false};
  setup.hideStats = game::dialogs::HideRealStats();
  setup.items.hideRatings = setup.hideStats;
  setup.smallCircle = Setup(gs::ChalkboardCircle) == 1;
  // The chalkboard's sizes as the repaint worked them out: the ring centred on its text.
  const double labelHeight = m.fielder[0].height > 0 ? m.fielder[0].height : 200;
  setup.chalkboardIconSize = s.chalkboard.iconSize;
  setup.ringSize = s.chalkboard.markerSize;
  setup.labelShapeOffsetX = s.chalkboard.ringLeftOfText;
  setup.labelShapeOffsetY = s.chalkboard.ringAboveText;
  setup.rightBatterLabelEdge = m.rightBatterBoxEdge;
  setup.fielderFontSize = Setup(gs::PlayerLabelFontSize);
  setup.laidOutLabelHeight = labelHeight;
  setup.laidOutFontSize = labelFont;
  setup.batterHand = s.batterBoxSide == 1 ? 1 : 2;
  setup.namesOnLabels = Setup(gs::FieldLabelLastName) == 1;
  constexpr int kBallSize = 90;
  setup.ballWidth = kBallSize;
  // As the window laid them out: what an intentional walk shows when it
  // turns out to be one after the park was laid out before the pitch.
  unstyled_ = f;
  unstyled_.looks = std::make_shared<an::FieldIconLooks>(*looks);
  an::DrawFieldIcons(*looks, setup, people);

  // The moving pieces are the restyled label boxes.
  const auto place = [](an::Piece& piece, const an::IconLook& look) {
    piece.left = static_cast<int>(std::lround(look.labelBox.left));
    piece.top = static_cast<int>(std::lround(look.labelBox.top));
    piece.width = static_cast<int>(std::lround(look.labelBox.width));
    piece.height = static_cast<int>(std::lround(look.labelBox.height));
  };
  if (!setup.intentionalWalk) {
    for (int k = 1; k <= 9; ++k) place(f.Fielder(k), looks->fielder[Z(k)]);
    for (int b = 1; b <= 3; ++b) place(f.Runner(b), looks->runner[Z(b)]);
    for (int h = 1; h <= 2; ++h) place(f.Batter(h), looks->batter[Z(h)]);
  }
  const auto& ball = looks->ball;
  f.Ball() = {ball[0], ball[1], kBallSize, kBallSize, false, 0xFFFFFF};
  f.Track() = f.Ball();
  unstyled_.Ball() = f.Ball();
  unstyled_.Track() = f.Track();
  f.looks = std::move(looks);
}

void FieldAnimator::DrawFieldIcons() {
  LoadSettings();
  if (animation_.Settings().zooming) return;
  recorder_.StartPlay();
  recorder_.KeepBatterName(game::ShownPlayBatterName());
  screen_.ClearReplaySounds();
  play_ = {};
  cuesTaken_ = 0;
  animation_.Frame().batterReachedFirst = false;
  animation_.Frame().batterOverranFirst = false;
  animation_.Frame().batterRoundedFirst = false;
  animation_.Frame().lineAnimated = false;
  animation_.Frame().singleRunAnimated = false;
  shownFrames_ = 0;
  // A watched game's pitch is played before its lines are shown: the park is
  // laid out as it stood before it.
  const bool intentionalWalk = an::IntentionalWalkNow();
  if (!pendingLayout_) LayOutScene(false);
  else if (intentionalWalk) Frame() = unstyled_;
  pendingLayout_ = false;
  laidOut_ = true;
  field_->SetAnimationScene(&Frame());
  // The icons as drawn are the replay's first frame; an intentional walk keeps none.
  if (!intentionalWalk) recorder_.Record(Frame());
}

void FieldAnimator::CaptureFieldPositions() {
  LoadSettings();
  if (animation_.Settings().zooming) return;
  animation_.CaptureFieldPositions(PlaceScenePieces());
  KeepBaseSpots();
  const an::ReferenceSpots spots = animation_.Spots();
  game::KeepFielderSpots(spots.spotX, spots.spotY);
}

void FieldAnimator::LayOutBeforePlay() {
  LoadSettings();
  if (animation_.Settings().zooming) return;
  LayOutScene(true);
  pendingLayout_ = true;
}

void FieldAnimator::Animate(unsigned animations, int line) {
  if (!laidOut_) DrawFieldIcons();
  LoadSettings();
  if (!laidOut_ || animation_.Settings().zooming || line < 1 || line >= an::kLines) return;
  TakePlayValues();
  if (const int sound = an::LineHitSound(line); sound != 0) recorder_.RecordSound(sound);
  // One at a time in the order of the cue table, which the flags follow: the
  // pitch, the catcher's visit, the batted ball, the fielder to the ball, the
  // runners' advance, the line event, the loose ball, the fielder's run.
  const game::LineCue marks = game::LineCueOf(line, 0);
  for (unsigned left = animations; left != 0;) {
    const unsigned next = left & (~left + 1u);
    left &= ~next;
    switch (next) {
      case game::kAnimatePickoff: animation_.AnimatePitch(play_, line); break;
      case game::kAnimateCatcherVisit: animation_.AnimateCatcherVisit(); break;
      case game::kAnimateBattedBall:
        animation_.AnimateBattedBall(play_, line);
        // A single's line goes on with its runners' line event.
        if (play_.cue[Z(line)] == 13) left |= game::kAnimateLineEvent;
        break;
      case game::kAnimateFielderToBall: animation_.AnimateFielderToBall(play_.lineFielderToBall[Z(line)]); break;
      case game::kAnimateRunnerAdvance: animation_.AnimateRunnerAdvance(play_, line); break;
      case game::kAnimateLineEvent: animation_.AnimatePlayLineEvent(play_, line); break;
      case game::kMoveBlackBall: animation_.MoveBlackBall(marks.blackBall); break;
      case game::kAnimateEventMoves: animation_.AnimateLineEventMoves(marks.eventMoves); break;
      default: break;
    }
  }
  KeepBaseSpots();
}

// A pitch moves first base's spot, a batted ball the plate's: the lines
// written from here on aim at them where the animation left them.
void FieldAnimator::KeepBaseSpots() {
  const an::ReferenceSpots spots = animation_.Spots();
  game::KeepBaseSpots(spots.baseX, spots.baseY);
}

void FieldAnimator::AnimatePlayerExit(int exitCode) {
  if (!laidOut_) return;
  animation_.AnimatePlayerExit(play_, exitCode, game::BattingSide(), game::FieldingSide());
}

void FieldAnimator::Scuffle(const std::vector<int>& participants, const std::vector<std::array<double, 2>>& moves) {
  if (!laidOut_ || animation_.Settings().zooming) return;
  an::SceneFrame& f = Frame();
  constexpr int kBatterCode = 100;
  for (std::size_t k = 0; k < participants.size() && k < moves.size(); ++k) {
    const int code = participants[k];
    an::Piece* piece = code == kBatterCode ? &f.Batter(field_->Screen().batterBoxSide == 1 ? 1 : 2)
                       : code >= 1 && code <= 9 ? &f.Fielder(code)
                                                : nullptr;
    if (!piece) continue;
    piece->left += Round(moves[k][0] * 15);
    piece->top += Round(moves[k][1] * 15);
  }
  recorder_.Record(f);
  Present();
}

int FieldAnimator::ShownCue(int line, int cue) {
  if (!laidOut_ || line < 1 || line > cuesTaken_ || line >= an::kLines) return cue;
  // An intentional walk's pitch wipes the cues of its play.
  return play_.result == "IBB" && play_.cue[Z(line)] == 0 ? 0 : cue;
}

void FieldAnimator::SingleStretchStarts() {
  // The stretch's lines take the batter on from where the single's left him:
  // no turn round first again on this play.
  animation_.Frame().singleRunAnimated = true;
  animation_.Frame().batterRoundedFirst = true;
}

void FieldAnimator::PlayShown() {
  laidOut_ = false;
  field_->SetAnimationScene(nullptr);
}

// The park is painted when the step's wait lets the events through: at
// speed 0 with no sound the steps run back to back and only the last is seen.
void FieldAnimator::Present() {
  ++shownFrames_;
  KeepBaseSpots();
  // The game screen comes in front of the program's other windows (never of another program's).
  if (QWidget* top = field_->window(); top && top->isVisible()) {
    const QWidget* active = QApplication::activeWindow();
    if (active && active != top && !active->isModal()) top->raise();
  }
  field_->update();
  frameSeam_(shownFrames_);
}

void FieldAnimator::Wait(int millis) {
  const int ms = static_cast<int>(std::lround(std::max(millis, 0) * PlayWaitScale()));
  QEventLoop loop;
  if (ms <= 0) {
    loop.processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer ends the wait; the loop serves paint and timer events meanwhile.
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void FieldAnimator::Sleep(int millis) {
  const int ms = static_cast<int>(std::lround(std::max(millis, 0) * PlayWaitScale()));
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void FieldAnimator::PlayFrameSounds(int frame) { screen_.PlayReplayFrameSounds(frame); }
void FieldAnimator::HideMouseOverCard() {
  if (field_) field_->HideMouseOverPopup();
}

an::ReplayOutcome FieldAnimator::PlayVideoReplay(bool tellWhenNone) {
  if (recorder_.Replaying()) return an::ReplayOutcome::AlreadyRunning;
  if (recorder_.FrameCount() == 0) {
    if (tellWhenNone) platform::ShowMessage(an::kReplayNotAvailable, an::kReplayNotAvailable);
    return an::ReplayOutcome::NotAvailable;
  }
  LoadSettings();
  const an::SceneFrame before = Frame();
  const an::SceneFrame* shown = field_->AnimationScene();
  screen_.HideForReplay(true);
  Frame().parkWidth = field_->ParkRect().width() * 15;
  Frame().parkHeight = field_->ParkRect().height() * 15;
  field_->SetAnimationScene(&Frame());
  shownFrames_ = 0;
  const an::ReplayOutcome outcome = recorder_.Replay(
      *this, [this] { animation_.StepAnimationFrame(); },
      [&] {
        // Panels and the park come back however the replay ended.
        Frame() = before;
        field_->SetAnimationScene(shown);
        screen_.HideForReplay(false);
        field_->RefreshGameScreen();
      });
  return outcome;
}

int FieldAnimator::SaveReplayFrames(const QString& folder) {
  if (!QDir().mkpath(folder)) return -1;
  int written = 0;
  const double scale = PlayWaitScale();
  SetPlayWaitScale(0);
  {
    const platform::ScopedSeam grab{frameSeam_, [&](int frame) {
                                      const QImage image = field_->grab().toImage();
                                      if (image.save(QDir(folder).filePath(
                                              QString("frame-%1.png").arg(frame, 4, 10, QChar('0')))))
                                        ++written;
                                    }};
    PlayVideoReplay(false);
  }
  SetPlayWaitScale(scale);
  return written;
}

}  // namespace halvar::ui
