#include "ui/platform/screen_fit.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace halvar::ui {

QSize FittedSize(QSize wanted) { return wanted.boundedTo(kWindowRoom); }

void OpenFitted(QWidget* window, QSize wanted) { window->resize(FittedSize(wanted)); }

void SetBackgroundPicture(QWidget& window, const std::filesystem::path& file) {
  QPixmap picture;
  if (!picture.load(QString::fromStdString(file.string())) || picture.isNull()) return;
  QPalette palette = window.palette();
  palette.setBrush(QPalette::Window, QBrush(picture));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

void KeepDesktopColours(QWidget& widget) {
  QPalette own = QApplication::palette();
  own.setBrush(QPalette::Window, own.window());
  widget.setPalette(own);
  widget.setAutoFillBackground(true);
}

}  // namespace halvar::ui
