// The game screen's on-field animation: the scene the animation rules move
// is the painted park's icons and ball, shown by a repaint of the park and
// paced by a timed wait that lets paint and timer events through. It keeps
// the replay of the last play and writes it out frame by frame.
#pragma once

#include <QString>


#include <functional>
#include <string>

#include "game/animation/animation.h"
#include "game/play_show.h"
#include "platform/seam.h"

namespace halvar::ui {

class PaintedField;

// What the animator asks of the screen it animates on; the defaults are a
// screen with no panels to hide and no sounds to replay.
class AnimatorScreen {
 public:
  virtual ~AnimatorScreen() = default;
  // The screen's panels hidden while a replay runs (true), given back after.
  virtual void HideForReplay(bool /*hidden*/) {}
  // The sound core's replay tracks: cleared when a play's store starts
  // afresh, and each frame's sounds played as the replay shows it.
  virtual void ClearReplaySounds() {}
  virtual void PlayReplayFrameSounds(int /*frame*/) {}
};

class FieldAnimator : public game::PlayAnimator, public game::animation::AnimationScene {
 public:
  // The screen outlives the animator.
  FieldAnimator(PaintedField* field, AnimatorScreen& screen);
  ~FieldAnimator() override;
  FieldAnimator(const FieldAnimator&) = delete;
  FieldAnimator& operator=(const FieldAnimator&) = delete;

  // The park as it stands, kept for the play the engine is about to play unshown.
  void LayOutBeforePlay();
  // The reference spots taken again from the icons as they now stand, after
  // the screen has changed size.
  void CaptureFieldPositions();

  // --- what the presenter calls ---
  void DrawFieldIcons() override;
  void Animate(unsigned animations, int line) override;
  void AnimatePlayerExit(int exitCode) override;
  // One pass of the scuffle: each one's icon moved by its offset from where it stands.
  void Scuffle(const std::vector<int>& participants, const std::vector<std::array<double, 2>>& moves) override;
  int ShownCue(int line, int cue) override;
  void PlayShown() override;
  void SingleStretchStarts() override;
  bool LineAnimated() const override { return laidOut_ && animation_.Frame().lineAnimated; }

  // --- the scene ---
  void Present() override;
  void Wait(int millis) override;
  void Sleep(int millis) override;
  void PlayFrameSounds(int frame) override;
  void HideMouseOverCard() override;

  // The last play again; "Video Replay Not Available!" before any frame.
  game::animation::ReplayOutcome PlayVideoReplay(bool tellWhenNone = true);
  bool Replaying() const { return recorder_.Replaying(); }
  int FrameCount() const { return recorder_.FrameCount(); }
  // Every frame of the last play replayed into `folder` as frame-0001.png ...
  // (how many were written; -1 when the folder cannot be made).
  int SaveReplayFrames(const QString& folder);

  // Called after every frame shown, with its number in the play: does nothing,
  // and a test looks mid-flight, or the frames are saved, through a
  // platform::ScopedSeam on it.
  platform::Seam<void(int)>& FrameSeam() { return frameSeam_; }
  const game::animation::PlaySnapshot& Snapshot() const { return play_; }
  game::animation::OnFieldAnimation& Animation() { return animation_; }
  const game::animation::OnFieldAnimation& Animation() const { return animation_; }

 private:
  void LoadSettings();
  void TakePlayValues();
  // The icons' pieces from the painted screen, and the field's marks.
  game::animation::FieldMarks PlaceScenePieces();
  void LayOutScene(bool beforePitch);
  // The bases' spots as the animation has them, kept for the play's lines.
  void KeepBaseSpots();
  void StyleIcons(bool beforePitch);

  PaintedField* field_;
  AnimatorScreen& screen_;
  game::animation::ReplayRecorder recorder_;
  game::animation::OnFieldAnimation animation_;
  game::animation::PlaySnapshot play_;
  game::animation::SceneFrame unstyled_;  // the play's icons before their style step
  platform::Seam<void(int)> frameSeam_{[](int) {}};
  int shownFrames_ = 0;
  bool laidOut_ = false;
  bool pendingLayout_ = false;
  int cuesTaken_ = 0;  // lines whose cue the snapshot holds
};

}  // namespace halvar::ui
