// The stored game films and the saved highlights: the list of the league's
// films, the viewer that steps through one film's plays and exports it as a
// report, and the highlights window with its highlight package. Thin windows
// over src/game/films.h.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "game/films.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace halvar::ui {

class FilmViewerWindow : public QDialog {
 public:
  explicit FilmViewerWindow(QWidget* parent = nullptr);
  // The film to show (it replaces any shown before) and whether the export
  // is offered (not while a box score opened the viewer).
  void SetFilm(game::GameFilmFile film, bool exportOffered = true);
  // Each showing: the scroll bar to the film's entries, the entry kept in range.
  void Activate();
  void DisplayEntry();
  // "View/Print/Export": the film into the report file and the report viewer.
  void Export();
  QScrollBar* Scroll() const { return scroll_; }
  QTableWidget* Grid() const { return grid_; }
  QPushButton* ExportButton() const { return export_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  game::GameFilmFile film_;
  bool exportOffered_ = true;
  QTableWidget* grid_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QPushButton* export_ = nullptr;
};

class FilmListWindow : public QDialog {
 public:
  explicit FilmListWindow(QWidget* parent = nullptr);
  void Refresh();
  // One click on a film: read and shown in the viewer (modal, over the list).
  void OpenFilm(const std::string& fileName);
  QListWidget* Files() const { return files_; }
  FilmViewerWindow* Viewer() { return viewer_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QListWidget* files_ = nullptr;
  FilmViewerWindow* viewer_ = nullptr;
};

class HighlightsWindow : public QDialog {
 public:
  explicit HighlightsWindow(QWidget* parent = nullptr);
  // Counts the highlights again and shows the first.
  void Activate();
  void DisplayHighlight();
  void SaveToPackage();
  void ViewPackage();
  std::int64_t Count() const { return count_; }
  QScrollBar* Scroll() const { return scroll_; }
  QLabel* Header(int k) const { return k == 1 ? header1_ : header2_; }
  QTableWidget* Grid() const { return grid_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::int64_t count_ = 0;
  int shown_ = 1;
  QLabel* header1_ = nullptr;
  QLabel* header2_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  std::vector<std::string> rows_;
};

// The main window's "Game Films" and "Highlights" commands. False (and the
// message said) when there is nothing to show.
void OpenGameFilms(QWidget* parent);
bool OpenHighlights(QWidget* parent);

}  // namespace halvar::ui
