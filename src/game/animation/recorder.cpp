// The replay store and its playback.
#include "game/animation/recorder.h"

#include <cmath>
#include <memory>

#include "game/animation/icons.h"

namespace halvar::game::animation {

namespace {
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

struct ReplayGuard {
  bool& flag;
  const std::function<void()>& restore;
  ~ReplayGuard() {
    flag = false;
    if (restore) restore();
  }
};
}  // namespace

void ReplayRecorder::StartPlay() {
  for (int f = 0; f <= count_ && f < kReplayCapacity; ++f) sounds_[Z(f)].clear();
  count_ = 0;
}

void ReplayRecorder::Record(const SceneFrame& frame) {
  if (replaying_ || count_ + 1 >= kReplayCapacity) return;
  ++count_;
  frames_[Z(count_)] = frame;
  sounds_[Z(count_)].clear();
  // The pictures are taken at the second frame: a play of one frame replays
  // with those of the play before.
  if (count_ == 2 && frame.looks) {
    fielderPhoto_ = frame.looks->fielderPhoto;
    runnerPhoto_ = frame.looks->runnerPhoto;
    batterPhoto_ = frame.looks->batterPhoto;
  }
}

void ReplayRecorder::RecordSound(int sound) {
  if (replaying_ || sound == 0) return;
  sounds_[Z(count_)].push_back(sound);
}

ReplayOutcome ReplayRecorder::Replay(AnimationScene& scene, const std::function<void()>& step,
                                     const std::function<void()>& restore, const ReplayTiming& timing) {
  if (replaying_) return ReplayOutcome::AlreadyRunning;
  if (count_ == 0) return ReplayOutcome::NotAvailable;
  replaying_ = true;
  ReplayGuard guard{replaying_, restore};
  const SceneFrame& last = frames_[Z(count_)];
  // A park of no size was never drawn: nothing to scale the balls by.
  if (last.parkWidth <= 0 || last.parkHeight <= 0) return ReplayOutcome::Failed;
  const SceneFrame now = scene.Frame();
  const double scaleX = now.parkWidth > 0 ? static_cast<double>(now.parkWidth) / last.parkWidth : 1.0;
  const double scaleY = now.parkHeight > 0 ? static_cast<double>(now.parkHeight) / last.parkHeight : 1.0;
  // The labels as the play's last frame left them, the batter's showing his name.
  std::shared_ptr<const FieldIconLooks> looks = last.looks;
  if (looks) {
    auto named = std::make_shared<FieldIconLooks>(*looks);
    for (IconLook& batter : named->batter) batter.caption = batterName_;
    named->fielderPhoto = fielderPhoto_;
    named->runnerPhoto = runnerPhoto_;
    named->batterPhoto = batterPhoto_;
    looks = std::move(named);
  }
  const int frames = count_;
  for (int f = 1; f <= frames; ++f) {
    SceneFrame shown = frames_[Z(f)];
    shown.caption = last.caption;
    for (int hand = 1; hand <= 2; ++hand) shown.caption[Z(13 + hand)] = batterName_;
    shown.coloured = last.coloured;
    shown.fieldFill = last.fieldFill;
    shown.fieldInk = last.fieldInk;
    shown.batFill = last.batFill;
    shown.batInk = last.batInk;
    shown.looks = looks;
    shown.parkLeft = now.parkLeft;
    shown.parkTop = now.parkTop;
    shown.parkWidth = now.parkWidth;
    shown.parkHeight = now.parkHeight;
    shown.windowWidth = now.windowWidth;
    shown.windowHeight = now.windowHeight;
    // The icons come back where they were drawn; the balls keep their place on the park.
    for (Piece* ball : {&shown.Ball(), &shown.Track()}) {
      ball->left = static_cast<int>(std::nearbyint(ball->left * scaleX));
      ball->top = static_cast<int>(std::nearbyint(ball->top * scaleY));
    }
    scene.Frame() = shown;
    if (f == 1) {
      // The first frame is shown without a sound: what was stored with frames 0 and 1 stays unplayed.
      scene.Present();
      scene.Wait(timing.firstFrameMillis);
    } else {
      for (int sound : sounds_[Z(f)]) scene.PlaySound(sound);
      scene.PlayFrameSounds(f);
      if (step) step();
      else scene.Present();
    }
  }
  scene.Wait(timing.endMillis);
  return ReplayOutcome::Played;
}

}  // namespace halvar::game::animation
