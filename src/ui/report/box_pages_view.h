// The report window's tabbed box score: the header band (headline, both
// clubs with their records and logos, the line score, the pitchers of record
// and the batters pictured), the page drawn from the box pages' cells on a
// scrolling canvas, the film's search box and the nine page buttons. A thin
// view over reports::BuildBoxPage.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "reports/box_pages.h"
#include "reports/box_view.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace halvar::ui {

class BoxPageCanvas;

class BoxPagesView : public QWidget {
 public:
  // A click on a play: the film's name and the play's number.
  using PlayOpener = std::function<void(const std::string& film, int play)>;
  // `openPlay` takes a click on a play, `close` a right click on the page.
  BoxPagesView(QWidget* parent, PlayOpener openPlay, std::function<void()> close);

  void SetView(reports::BoxView view);
  const reports::BoxView& View() const { return view_; }
  // Page 1 to 9 as its button would; the chosen page again does nothing.
  void ClickPage(int number);
  // What a page button's choice tells its window (its scroll bar and wheel list start again).
  void SetPageChosen(std::function<void()> chosen) { pageChosen_ = std::move(chosen); }
  // What each drawing of a page tells its window: the scroll bar's new maximum, in steps of 150 twips.
  void SetScrollRange(std::function<void(int)> range) { scrollRange_ = std::move(range); }
  // The window's scroll value `value` (1 the top): the page moved up 300 twips a step.
  void ScrollPageTo(int value);
  // The page's frame, where the wheel turns the window's list.
  QWidget* PageArea() const;
  void ShowPage(int number);
  // A click on play `play`: the opener gets it with the film the play opens.
  void OpenPlay(int play) { openPlay_(view_.playFilmName, play); }
  int Page() const { return page_; }
  QString PageCaption() const;
  // 0 small, 1 medium, 2 large: the pages are laid out again.
  void SetFontChoice(int choice);
  // The width of the report window's scroll bar right of the view: the
  // headline and line score are centred by it.
  void SetScrollBarWidth(int width);
  const reports::BoxPage& Shown() const { return shown_; }
  QPushButton* Button(int number) const { return buttons_[static_cast<std::size_t>(number)]; }
  QLineEdit* FilmSearch() const { return search_; }
  QTableWidget* LineScore() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  friend class BoxPageCanvas;  // its right click closes the view
  void BuildHeader();
  // Places the header band's labels and pictures from its size and the line score's.
  void FillLineScore();
  void PlaceHeader();
  void Relayout();
  // The page buttons' captions, each in the largest size up to the designed one its button holds.
  void FitButtonCaptions();
  // The band, the page's frame and the nine buttons, by the window's twips.
  void PlaceFrame();

  const PlayOpener openPlay_;
  const std::function<void()> close_;
  reports::BoxView view_;
  reports::BoxPage shown_;
  int lineScoreWidth_ = 0;  // the width the line score was scaled for
  int scrollBarWidth_ = 0;
  int page_ = 1;
  // The chosen button's text: the band's white as the box is set up, pale cream once a button is clicked.
  bool markedByClick_ = false;
  std::function<void()> pageChosen_;
  std::function<void(int)> scrollRange_;
  QWidget* band_ = nullptr;
  QLabel* headline_ = nullptr;
  std::array<QLabel*, 3> teams_{};
  std::array<QLabel*, 3> logos_{};
  std::array<QLabel*, 3> pitcherCaptions_{};
  std::array<QLabel*, 3> pitcherPictures_{};
  std::array<QLabel*, 7> photoCaptions_{};
  std::array<QLabel*, 7> photos_{};
  QTableWidget* grid_ = nullptr;
  QWidget* searchFrame_ = nullptr;
  QLineEdit* search_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  BoxPageCanvas* canvas_ = nullptr;
  std::array<QPushButton*, reports::kBoxPageCount + 1> buttons_{};
};

// A generic picture for a player without a photo: the role and throwing hand drawn.
QPixmap GenericPlayerPicture(int position, bool leftThrower, QSize size);

}  // namespace halvar::ui
