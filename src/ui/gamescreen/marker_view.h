// The ball marker on the game screen: the engine's marker (the post-play
// pop-up "HR #23", "SAFE", "K #7") drawn as a framed label over the painted
// park, its label measured for the placement. A marker the engine builds
// while no play is being walked (a watched game's step runs unshown) is kept
// and shown when the walk reaches the same point.
#pragma once

#include <functional>
#include <vector>
#include <optional>
#include <string>

#include <QRect>
#include <QString>

#include "engine/phrasing/marker_view.h"

class QLabel;
class QWidget;

namespace halvar::ui {

class FieldMarkerView : public engine::MarkerView {
 public:
  // `wait` pauses with the events let through; `focus` gives the play list
  // the input focus.
  FieldMarkerView(QWidget* field, std::function<void(int)> wait, std::function<void()> focus);

  void Pause(int milliseconds) override;
  void SizeLabel(const std::string& caption) override;
  void ShowBallMarker(const std::string& caption, int left, int top, const engine::MarkerLook& look) override;
  void ShowMilestoneBanner(const std::string& caption) override;
  void FocusPlayList() override;
  // The label the milestone banner is shown in, over the outfield grass.
  void SetMilestoneLabel(QLabel* label) { milestone_ = label; }

  // While a play is walked markers are drawn as built; otherwise kept.
  void SetWalking(bool walking) { walking_ = walking; }
  // Hidden at the start of a play's walk (a marker kept for it stays).
  void Hide();
  // Hidden with nothing kept to show again (the play it marked is gone).
  void Clear();
  // Each play once resolved: a kept marker older than this play goes.
  void PlayResolved();
  void ShowKept();
  // Held, the markers the engine builds later in the play are not drawn: the
  // play was marked already.
  void HoldDraws(bool held) { held_ = held; }
  bool Held() const { return held_; }
  bool Kept() const { return kept_.has_value(); }
  // The caption shown ("" when none), and where the label stands in the field.
  QString Caption() const;
  QLabel* Label() const { return label_; }

 private:
  struct Marker {
    std::string caption;
    int left = 0, top = 0;
    engine::MarkerLook look;
  };
  void Draw(const Marker& m);
  QWidget* field_;
  std::function<void(int)> wait_;
  std::function<void()> focus_;
  QLabel* label_ = nullptr;
  QLabel* milestone_ = nullptr;
  bool walking_ = false;
  bool held_ = false;
  std::optional<Marker> kept_;
  bool keptResolved_ = false;  // the kept marker's play has been resolved
};

}  // namespace halvar::ui
