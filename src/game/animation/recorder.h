// The replay of the last play shown: one frame kept per animation step, the
// sounds that started with each, all in memory and all of one capacity, so a
// play longer than the store keeps its first frames whole.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/animation/scene.h"

namespace halvar::game::animation {

inline constexpr int kReplayCapacity = 3000;  // frames 1..2999
inline constexpr const char* kReplayNotAvailable = "Video Replay Not Available!";

enum class ReplayOutcome { Played, NotAvailable, AlreadyRunning, Failed };

struct ReplayTiming {
  int firstFrameMillis = 500;
  int endMillis = 1000;
};

class ReplayRecorder {
 public:
  // A new play: no frame, no sound (frames of a longer play before are never read).
  void StartPlay();
  // One step's frame; nothing while a replay runs or once the store is full.
  void Record(const SceneFrame& frame);
  // A sound starting now is kept with the last frame recorded.
  void RecordSound(int sound);
  // The last name of the play's batter (UTF-8), which his label shows in
  // every frame replayed.
  void KeepBatterName(std::string name) { batterName_ = std::move(name); }

  int FrameCount() const { return count_; }
  bool Replaying() const { return replaying_; }

  // Plays frames 1..count into `scene` at the pace `step` sets (the live
  // step: present, wait), the balls scaled to the park's present size; every
  // frame takes the labels' colours and captions of the last one recorded,
  // the batter's label his name. The
  // sounds play from frame 2 on; those kept at frames 0 and 1 are never
  // played. `restore` runs after every replay that started, failed or not,
  // to give the screen back.
  ReplayOutcome Replay(AnimationScene& scene, const std::function<void()>& step, const std::function<void()>& restore,
                       const ReplayTiming& timing = {});

 private:
  std::vector<SceneFrame> frames_ = std::vector<SceneFrame>(kReplayCapacity);
  std::vector<std::vector<int>> sounds_ = std::vector<std::vector<int>>(kReplayCapacity);
  std::string batterName_;
  // The icons' pictures as the last play to reach its second frame showed them.
  std::array<std::string, 10> fielderPhoto_{};
  std::array<std::string, 4> runnerPhoto_{};
  std::string batterPhoto_;
  int count_ = 0;
  bool replaying_ = false;
};

}  // namespace halvar::game::animation
