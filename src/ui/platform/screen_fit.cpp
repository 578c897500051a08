#include "ui/platform/screen_fit.h"

#include <QWidget>

namespace halvar::ui {

QSize FittedSize(QSize wanted) { return wanted.boundedTo(kWindowRoom); }

void OpenFitted(QWidget* window, QSize wanted) { window->resize(FittedSize(wanted)); }

}  // namespace halvar::ui
