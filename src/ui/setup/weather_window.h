// The weather report window ("Weather Report"): the game's weather picture,
// day or night, temperature, wind and precipitation, filled from the core's
// report on every showing and hidden by "Ok".
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace halvar::ui {

class WeatherWindow : public QDialog {
 public:
  explicit WeatherWindow(QWidget* parent = nullptr);

  // The game screen's weather command: the weather generated when the game
  // has none, then the window shown modally.
  void Open();
  // Fills the controls from the game's weather (each showing does).
  void Refill();

  QLabel* WeatherImage() const { return weatherImage_; }
  QLabel* DayNightLabel() const { return dayNightLabel_; }
  QLabel* TempLabel() const { return tempLabel_; }
  QLabel* WindLabel() const { return windLabel_; }
  QLabel* PrecipLabel() const { return precipLabel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* weatherImage_;
  QLabel* dayNightLabel_;
  QLabel* tempLabel_;
  QLabel* windLabel_;
  QLabel* precipLabel_;
  QPushButton* okCommand_;
};

}  // namespace halvar::ui
