// The one-line ticker under the scoreboard: the score of another game of the
// day at the game's clock, as the engine's ticker step finds it.
#pragma once

#include <string>

#include "engine/finder/bookkeeping.h"
#include "platform/binding.h"

class QLabel;
class QWidget;

namespace halvar::ui {

class TickerLabel : public engine::TickerView {
 public:
  // The label is a child of `field`, the painted field the scoreboard stands on;
  // it is the engine's ticker view while it lives.
  explicit TickerLabel(QWidget* field);
  ~TickerLabel() override;
  void SetTickerCaption(const std::string& caption) override;
  void CentreTickerLabel() override;
  QLabel* Label() const { return label_; }

 private:
  QWidget* field_;
  QLabel* label_;
  platform::ScopedBinding<engine::TickerView> bound_;  // the engine's ticker while the label lives
};

}  // namespace halvar::ui
