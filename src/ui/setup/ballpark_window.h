// The ballpark information window ("Ballpark Info"): the park of the game as
// the park table describes it and its statistical impact in a chosen season.
// Filled from the core on every showing; the season list shows another
// season's factors; "Ok" hides it.
#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace halvar::ui {

class BallparkWindow : public QDialog {
 public:
  explicit BallparkWindow(QWidget* parent = nullptr);

  void Refill();

  QLineEdit* NameText() const { return nameText_; }
  QLineEdit* CityText() const { return cityText_; }
  QLineEdit* CapacityText() const { return capacityText_; }
  QLineEdit* DistanceText(int point) const { return distanceText_[static_cast<std::size_t>(point - 1)]; }
  QLineEdit* EText() const { return eText_; }
  QLineEdit* HRText(int hand) const { return hrText_[static_cast<std::size_t>(hand - 1)]; }
  QComboBox* FoulList() const { return foulList_; }
  QComboBox* RoofList() const { return roofList_; }
  QComboBox* YearList() const { return yearList_; }
  QGroupBox* StatFrame() const { return statFrame_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowSeason(int index);

  QLineEdit *nameText_, *cityText_, *capacityText_, *firstYearText_, *lastYearText_;
  std::array<QLineEdit*, 5> distanceText_{}, heightText_{};
  std::array<QLineEdit*, 8> aveTempText_{};
  QComboBox *foulList_, *surfaceList_, *precipList_, *windList_, *roofList_;
  QGroupBox* statFrame_;
  QLineEdit* eText_;
  std::array<QLineEdit*, 2> hText_{}, dText_{}, tText_{}, hrText_{};
  QComboBox* yearList_;
  QPushButton* okCommand_;
};

}  // namespace halvar::ui
