// The thirteen generic player figures, drawn in code: the picture of a
// player who has no photo of his own, by what he does and his hand.
#pragma once

#include <QImage>

namespace halvar::ui {

enum class PlayerFigure {
  BaseRunner,
  BatterLeft,
  BatterRight,
  PitcherLeft,
  PitcherRight,
  CatcherLeft,
  CatcherRight,
  FirstBasemanLeft,
  FirstBasemanRight,
  FielderLeft,       // infielders at second, third and short
  FielderRight,
  OutfielderLeft,
  OutfielderRight,
};
inline constexpr int kPlayerFigures = 13;

// The figure on a transparent ground, `width` by `height` pixels.
QImage DrawPlayerFigure(PlayerFigure figure, int width, int height);
// The figure of fielding position 1..9 for a throwing hand ("L" left).
PlayerFigure FielderFigure(int position, bool left);

}  // namespace halvar::ui
