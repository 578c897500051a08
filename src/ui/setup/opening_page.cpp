// The opening page under a window.
#include "ui/setup/opening_page.h"

#include <QWidget>

namespace halvar::ui {
namespace {

// A window opened over no main window (a test's, a picture's) has no page.
class NoOpeningPage : public OpeningPage {
 public:
  void RepaintOpeningPage() override {}
};

}  // namespace

OpeningPage& OpeningPageUnder(const QWidget* window) {
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget())
    if (auto* page = dynamic_cast<OpeningPage*>(const_cast<QWidget*>(w))) return *page;
  static NoOpeningPage none;
  return none;
}

}  // namespace halvar::ui
