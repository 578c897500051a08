// What the on-field animation moves: the ball, its ground track and the
// player icons on the park picture, as plain positions in the window's units
// (twips, y down). The game screen draws a frame; tests use one as it stands.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace halvar::game::animation {

struct Piece {
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
  std::uint32_t colour = 0xFFFFFF;  // red low, as the setup keeps colours
  // A blinking icon hides one part of itself: its label box, or its photo.
  bool labelHidden = false, photoHidden = false;
  bool operator==(const Piece&) const = default;
};

struct FieldIconLooks;

inline constexpr int kPieces = 16;  // ball, track, fielders 1..9, runners 1..3, batters 1..2

struct SceneFrame {
  std::array<Piece, kPieces> pieces{};
  int parkLeft = 0, parkTop = 0, parkWidth = 0, parkHeight = 0;
  int windowWidth = 0, windowHeight = 0;
  // The icons' captions as the play began (UTF-8), kept with the replay.
  std::array<std::string, kPieces> caption{};
  // The sides' label colours as the play began (red low): fielders', batters'.
  bool coloured = false;
  std::uint32_t fieldFill = 0, fieldInk = 0, batFill = 0, batInk = 0;
  // The icons as the play's style step left them; the pieces move their label boxes.
  std::shared_ptr<const FieldIconLooks> looks;

  Piece& Ball() { return pieces[0]; }
  Piece& Track() { return pieces[1]; }
  Piece& Fielder(int position) { return pieces[static_cast<std::size_t>(1 + position)]; }  // 1..9
  Piece& Runner(int base) { return pieces[static_cast<std::size_t>(10 + base)]; }          // 1..3
  Piece& Batter(int hand) { return pieces[static_cast<std::size_t>(13 + hand)]; }          // 1..2
  const Piece& Ball() const { return pieces[0]; }
  const Piece& Track() const { return pieces[1]; }
  const Piece& Fielder(int position) const { return pieces[static_cast<std::size_t>(1 + position)]; }
  const Piece& Runner(int base) const { return pieces[static_cast<std::size_t>(10 + base)]; }
  const Piece& Batter(int hand) const { return pieces[static_cast<std::size_t>(13 + hand)]; }
  bool operator==(const SceneFrame&) const = default;
};

// The screen the rules move things on. The default answers at once: it
// neither draws nor waits, so a headless caller loses no time.
class AnimationScene {
 public:
  virtual ~AnimationScene() = default;
  SceneFrame& Frame() { return frame_; }
  const SceneFrame& Frame() const { return frame_; }
  // The frame as it stands is shown (the screen brought to the front).
  virtual void Present() {}
  // Waits `millis` while paint and timer events are served; 0 serves them once.
  virtual void Wait(int /*millis*/) {}
  // Waits `millis` with the window's events held until it ends.
  virtual void Sleep(int /*millis*/) {}
  // A sound the replay plays again (its code as the recorder kept it).
  virtual void PlaySound(int /*sound*/) {}
  // The sounds the sound core kept with replay frame `frame`, played again.
  virtual void PlayFrameSounds(int /*frame*/) {}
  // The player card the mouse left up over the park goes before a pitch.
  virtual void HideMouseOverCard() {}

 private:
  SceneFrame frame_;
};

// A scene that only counts: the tables' fixed scene.
class CountingScene : public AnimationScene {
 public:
  void Present() override { ++presents; }
  void Wait(int millis) override {
    ++waits;
    waitedMillis += millis;
  }
  void Sleep(int millis) override { sleptMillis += millis; }
  void PlaySound(int sound) override { soundsPlayed.push_back(sound); }
  void PlayFrameSounds(int frame) override { frameSoundsPlayed.push_back(frame); }
  void HideMouseOverCard() override { ++cardsHidden; }
  int presents = 0, waits = 0, cardsHidden = 0;
  long waitedMillis = 0, sleptMillis = 0;
  std::vector<int> soundsPlayed;
  std::vector<int> frameSoundsPlayed;
};

}  // namespace halvar::game::animation
