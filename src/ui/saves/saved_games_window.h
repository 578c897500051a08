// The saved-games window ("Resume Game"): the league's saved games to resume
// with a double-click or delete with the right button, the older kind listed
// only to be cleared, and "Clear Saved Games" for all of them.
#pragma once

#include <QAbstractListModel>
#include <QDialog>

#include <string>
#include <vector>

#include "season/saves/saved_games_list.h"

class QLabel;
class QListView;
class QPushButton;

namespace halvar::ui {

// The saved games of one kind, as the league folder holds them.
class SavedGamesModel : public QAbstractListModel {
 public:
  explicit SavedGamesModel(bool older, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Reads the league folder again.
  void Reload();
  const season::SavedGameEntry* At(int row) const;

 private:
  bool older_;
  std::vector<season::SavedGameEntry> games_;
};

class SavedGamesWindow : public QDialog {
 public:
  explicit SavedGamesWindow(QWidget* parent = nullptr);

  // The opening's work: the undo copy removed, both lists read again.
  void Activate();
  // The commands, as the lists and buttons call them.
  void ChooseGame(int row);   // double-click: resumes it unless it holds no game
  void DeleteGame(int row);   // right button: asks, then deletes it
  // A press on the list: a beep when no file is selected, the right button
  // asks to delete the selected one.
  void PressList(bool rightButton);
  void ClearSavedGames();     // asks, then deletes both lists
  void CancelChoice();

  // The game chosen to resume, empty when none was.
  const std::string& ChosenName() const { return chosen_; }

  SavedGamesModel* Games() const { return games_; }
  SavedGamesModel* OlderGames() const { return older_; }
  QListView* GameList() const { return gameList_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  SavedGamesModel* games_;
  SavedGamesModel* older_;
  QListView* gameList_;
  QListView* olderList_;
  std::string chosen_;
};

}  // namespace halvar::ui
