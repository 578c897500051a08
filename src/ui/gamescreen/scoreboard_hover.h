// The scoreboard's hover panels on the game screen's park: the box score so
// far under the board while the pointer is over the count and the outs, and
// the plays of one half-inning while it is over that inning's cell of the
// line score. No click opens them; the rules of when are game::hover_panels'.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointF>

class QFrame;
class QLabel;

namespace halvar::ui {

class BoxPanel;
class PaintedField;

class ScoreboardHover : public QObject {
 public:
  // Watches `field`'s pointer. The box score so far stands on the screen's
  // box panel (`boxPanel` gives it); the half-inning's panel is a child of
  // the field's window.
  ScoreboardHover(PaintedField* field, std::function<BoxPanel*()> boxPanel);

  // The pointer at `at` (the field's pixels), as a move over the field reports it.
  void PointerAt(QPointF at);
  // The half-inning's plays put away, and forgotten.
  void HideHalfInning();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void OverCount(QPointF within);
  void OverGrid(QPointF within);
  void ShowBox();
  void BuildPanels();

  PaintedField* field_;
  std::function<BoxPanel*()> boxPanel_;
  BoxPanel* box_ = nullptr;
  QFrame* half_ = nullptr;
  QLabel* header_ = nullptr;
  std::vector<QLabel*> plays_;  // one a play, as many as the panel shows
};

}  // namespace halvar::ui
