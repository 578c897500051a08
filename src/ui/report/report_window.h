// The report window: the report file's lines in a fixed-width font with the
// title line picked out, searched, printed (to PDF where no printer is set
// up), saved as text or HTML, and the user's header and footer.
#pragma once

#include <QColor>
#include <QDialog>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/box_view.h"
#include "reports/report_save.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPlainTextEdit;
class QLineEdit;
class QMenu;
class QPrinter;
class QScrollBar;
class QTextDocument;

namespace halvar::ui {

class BoxPagesView;
class DiskChoiceDialog;
class SaveAsDialog;

// Opens the game film `film` (a file of the league folder) at play `play`
// over `parent`: the game screen's viewer (ui/gamescreen/film_windows.cpp),
// bound when the program is built. `beforeShown` runs just before the viewer
// shows, and only when it does.
void OpenBoxFilm(QWidget* parent, const std::string& film, int play, const std::function<void()>& beforeShown = {});

// The report window's size on a screen of `screen`: 0.96 of its width (0.89
// on a screen over twice as wide as high), so that a report's columns stand
// whole on a screen of 1600 pixels or more, and 0.93 of its height.
QSize ReportWindowSize(QSize screen);

class ReportWindow : public QDialog {
 public:
  explicit ReportWindow(QWidget* parent = nullptr);

  // Reads the report file and lays it out from the top.
  void LoadReport();
  QString ShownText() const;

  // The menu's commands once a file is chosen; tests call them directly.
  reports::SaveResult SaveAsText(const QString& path);
  reports::SaveResult SaveAsHtml(const QString& path);
  // The saves' dialogs, kept once made: the file name and location, and the
  // question when the file is there already.
  SaveAsDialog& SaveDialog();
  reports::DiskChoice AskDiskChoice();
  void PrintTo(QPrinter& printer);
  bool PrintToPdf(const QString& path);
  void SetFontSize(int size);
  void SetHeaderAndFooter(const QString& header, const QString& footer);
  // The tabbed box pages while a box score shows in them; null otherwise.
  BoxPagesView* BoxPages() const;
  // "Boxscore Information": the text of its message.
  QString BoxscoreInformation() const;
  // The header over the text: a box score's logos, score headline and frame;
  // a one-club report's logo and headline in the club's colours over its rule.
  QFrame* Header() const { return header_; }
  // True once the frame's close box closed it: the window is then dropped
  // and the next report builds it again.
  bool Unloaded() const { return unloaded_; }


 protected:
  // The frame's close box: the one-time advice to close by a click instead.
  void closeEvent(QCloseEvent* e) override;
  // A right click on the window's own grey space closes the report.
  void mousePressEvent(QMouseEvent* e) override;
  // A left click on the report's lines closes it; the wheel turns the wheel list.
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Back from another of the program's windows (a dialog opened from here):
  // the report is read again from the top, unless the film viewer was it.
  void changeEvent(QEvent* e) override;

 private:
  void BuildMenu();
  // The page: the header and the lines on a fresh layout, else the lines
  // from the scroll bar's value; or the box pages.
  void ShowReport();
  // The report's lines as one document: an empty line for entry 0 and empty
  // lines after the last, so the last can stand at the top.
  void Layout();
  void ScrollChanged(int value);
  void WheelClick(int index);
  void WheelTurned(int notches);
  void SetWheelFocus();
  // Each resize: the scroll bar 300 twips from the right edge, the search frame in its corner.
  void PlaceOnResize();
  // The lines' area from `top` down: the page's lines, no further than the window.
  int PageHeight(int top) const;
  void Search(const QString& phrase);
  void PrintCommand();
  void SaveTextCommand();
  void SaveHtmlCommand();
  void HeaderCommand();
  void RefreshFontMenu();
  // The report as a document: the header and footer bold, the title line bold and underlined.
  void FillDocument(QTextDocument& document, double pointSize, bool forPrint);

  QWidget* client_ = nullptr;  // the window's area under its menu, where every control is placed
  QPlainTextEdit* text_ = nullptr;
  QLineEdit* search_ = nullptr;
  QGroupBox* searchFrame_ = nullptr;
  QScrollBar* vscroll_ = nullptr;
  QComboBox* wheel_ = nullptr;
  int wheelRest_ = 0;  // the wheel's turn not yet a whole notch
  // The document's block of each report line (the next shown one for a hidden line), and back.
  std::vector<int> blockOfLine_, lineOfBlock_;
  int fillers_ = 0;
  bool documentStale_ = true;
  reports::BoxView boxView_;
  bool boxViewShown_ = false;
  QMenu* fontMenu_ = nullptr;
  QMenu* printFontMenu_ = nullptr;
  QColor background_ = Qt::white;
  // The box score's pages, made when a box is first shown in them.
  BoxPagesView* box_ = nullptr;
  QAction* boxInformation_ = nullptr;
  void ShowBoxPages(bool shown);
  // Lays the header out for the report just read (`view`: the box score's, when it is one).
  void ShowHeader(const reports::BoxView* view);
  void HideHeader();

  QFrame* header_ = nullptr;
  QLabel* logos_[2] = {nullptr, nullptr};
  QLabel* headline_ = nullptr;
  QFrame* rule_ = nullptr;
  SaveAsDialog* saveAs_ = nullptr;
  DiskChoiceDialog* diskChoice_ = nullptr;
  bool unloaded_ = false;
  // Left active for another window of the program, whose closing activates this one again.
  bool leftForOwnWindow_ = false;
  // Set as the film viewer opens: its return keeps the page as it was.
  bool skipNextActivation_ = false;
};

}  // namespace halvar::ui
