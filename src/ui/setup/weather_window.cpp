// The weather report form over the core's texts.
#include "ui/setup/weather_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "season/setup/weather_report.h"
#include "ui/setup/weather_icons.h"

namespace halvar::ui {

namespace {

constexpr int kPictureSize = 96;

QLabel* MakeLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFont(QFont("Arial", 11));
  label->setMinimumWidth(220);
  return label;
}

}  // namespace

WeatherWindow::WeatherWindow(QWidget* parent)
    : QDialog(parent),
      weatherImage_(new QLabel(this)),
      dayNightLabel_(MakeLabel(this)),
      tempLabel_(MakeLabel(this)),
      windLabel_(MakeLabel(this)),
      precipLabel_(MakeLabel(this)),
      okCommand_(new QPushButton("Ok", this)) {
  // The club of settings behind this window is the season module's; the labels stay empty until
  // the first showing, when Refill writes them.
  setWindowTitle("Weather Report");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  weatherImage_->setFixedSize(kPictureSize, kPictureSize);
  dayNightLabel_->setAlignment(Qt::AlignCenter);
  // Refill paints day and night through the palette's Window colour, which a plain label does not
  // draw by itself.
  dayNightLabel_->setAutoFillBackground(true);
  // The label's font is handed out read-only, so a copy is made bold and set back, keeping
  // MakeLabel's face and size.
  QFont bold = dayNightLabel_->font();
  bold.setBold(true);
  dayNightLabel_->setFont(bold);

  auto* texts = new QVBoxLayout;
  for (QLabel* label : {dayNightLabel_, tempLabel_, windLabel_, precipLabel_}) texts->addWidget(label);
  auto* top = new QHBoxLayout;
  top->addWidget(weatherImage_, 0, Qt::AlignTop);
  top->addLayout(texts);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(okCommand_, 0, Qt::AlignHCenter);
  // Hiding ends the modal loop that Open started in exec, and the window object stays for another
  // showing.
  connect(okCommand_, &QPushButton::clicked, this, &QDialog::hide);
}

void WeatherWindow::Open() {
  // Must come before exec: the showing runs Refill, which reads the weather prepared here.
  season::PrepareWeatherReport();
  exec();
}

void WeatherWindow::Refill() {
  const season::WeatherReport report = season::MakeWeatherReport();
  weatherImage_->setPixmap(WeatherIconPixmap(report.icon, kPictureSize));
  weatherImage_->setVisible(report.iconShown);
  QPalette palette = dayNightLabel_->palette();
  switch (report.look) {
    case season::DayNightLook::Day:
      palette.setColor(QPalette::Window, QColor(255, 255, 0));
      palette.setColor(QPalette::WindowText, Qt::black);
      break;
    case season::DayNightLook::Night:
      palette.setColor(QPalette::Window, QColor(0, 0, 128));
      palette.setColor(QPalette::WindowText, Qt::white);
      break;
    case season::DayNightLook::AsDesigned:
      break;
  }
  dayNightLabel_->setPalette(palette);
  // With the AsDesigned look neither colours nor text are touched, so the label keeps what the
  // last filling gave it, or stays empty in a new window.
  if (report.look != season::DayNightLook::AsDesigned) dayNightLabel_->setText(QString::fromStdString(report.dayNight));
  tempLabel_->setText(QString::fromStdString(report.temperature));
  windLabel_->setText(QString::fromStdString(report.wind));
  precipLabel_->setText(QString::fromStdString(report.precipitation));
}

void WeatherWindow::showEvent(QShowEvent* event) {
  // Filled before the base class handles the event, so the window comes up with the present
  // weather and not that of the last showing.
  Refill();
  QDialog::showEvent(event);
}

}  // namespace halvar::ui
