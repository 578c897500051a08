// The mouse-over player card painted over the park picture: the title strip
// in the team's header colours, the photo or the program's own stock
// picture, the real and replay columns and the ratings strip.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "game/player_popup.h"

namespace halvar::ui {

// The program's own portrait for a stock picture: a figure drawn by position
// and hand (a cap, a glove on the throwing hand's other side, a bat for the
// batter), no photograph.
QPixmap StockPicturePixmap(game::StockPicture picture, QSize size);

class PlayerPopupCard : public QWidget {
 public:
  explicit PlayerPopupCard(QWidget* parent = nullptr);

  // Shows the card for `card` (hidden when it was not drawn), the title in
  // the given team header colours, the photo from `photoFolder` when there.
  void ShowCard(const game::PopupCard& card, QColor headerBack, QColor headerText, const QString& photoFolder);
  const game::PopupCard& Card() const { return card_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  game::PopupCard card_;
  QColor back_, text_;
  QPixmap picture_;
};

}  // namespace halvar::ui
