// The playing-time targets as the card's manager page and the transactions
// list show them: a "Batting" frame with the at-bats box and a "Pitching"
// frame with the innings, games and starts boxes, side by side.
#pragma once

#include <array>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace halvar::ui::card {

struct TargetFrames {
  QHBoxLayout* row = nullptr;
  QGroupBox* batting = nullptr;   // "Frame3"
  QGroupBox* pitching = nullptr;  // "Frame4"
  std::array<QLineEdit*, 4> boxes{};  // at bats, innings, games, starts
};

TargetFrames BuildTargetFrames(QWidget* parent);

}  // namespace halvar::ui::card
