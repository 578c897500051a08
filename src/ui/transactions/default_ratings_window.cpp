/*
 * Lets the user tick the player ratings to derive again and starts the generators. Two tables pair
 * a caption with a flag of the shared form state, and the constructor turns their rows into check
 * boxes that read the flag once and then write to it on each change. Generate therefore passes no
 * ticks along: the logic has them in its own state. A true result accepts the dialog, and
 * OpenDefaultRatingsWindow reports that to its caller.
 */
#include "ui/transactions/default_ratings_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "rosters/default_ratings_dialog.h"

namespace halvar::ui::transactions {

namespace {

namespace form = league::bbdefaultratingsform;

// The second member points to a flag inside the form state without naming an object, so one piece
// of code can read and write whichever flag a row names. A further rating needs one more row in a
// column's table.
struct Rating {
  const char* caption;
  bool league::DefaultRatingsFormState::*tick;
};

// Left column from the top, then the right; the generators run in their own order.
constexpr Rating kLeft[] = {{"Fielding Range", &league::DefaultRatingsFormState::FIELDINGRANGECheck},
                            {"Outfield Arm", &league::DefaultRatingsFormState::OFARMCheck},
                            {"DP Pivot", &league::DefaultRatingsFormState::DPPIVOTCheck},
                            {"Catcher Arm", &league::DefaultRatingsFormState::CARMCheck},
                            {"Passed Ball Rate", &league::DefaultRatingsFormState::PBCheck},
                            {"Pitcher Type (GB/Fly)", &league::DefaultRatingsFormState::PITCHERCheck},
                            {"Pitcher Hold Rating", &league::DefaultRatingsFormState::PITCHERHOLDCheck}};
constexpr Rating kRight[] = {{"Batting Type", &league::DefaultRatingsFormState::BATTINGTYPECheck},
                             {"Batter GB/Fly", &league::DefaultRatingsFormState::BATTERGBCheck},
                             {"Base Running", &league::DefaultRatingsFormState::baserunCheck},
                             {"Bunting", &league::DefaultRatingsFormState::BUNTCheck},
                             {"Hit And Run", &league::DefaultRatingsFormState::HitAndRunCheck},
                             {"Power", &league::DefaultRatingsFormState::PowerCheck},
                             {"SB Jump", &league::DefaultRatingsFormState::SBjumpCheck}};

}  // namespace

DefaultRatingsWindow::DefaultRatingsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDEFAULTRATINGSFORM");
  setWindowTitle(league::kDefaultRatingsCaption);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  // The window is hidden, not unloaded: its ticks stay from one opening to the next.
  form::Show();
  auto* page = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Select Ratings To Generate", this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  auto add = [&](const Rating& r, int row, int column) {
    auto* box = new QCheckBox(r.caption, frame);
    // Read before the connection is made, so the stored tick is shown without being written back.
    box->setChecked(league::DefaultRatingsForm().*r.tick);
    // The toggled signal also fires when code changes the box, so a box found through Box and set
    // by setChecked updates the form state as a click does. The member pointer is copied because
    // the lambda outlives this call.
    connect(box, &QCheckBox::toggled, this, [tick = r.tick](bool on) { league::DefaultRatingsForm().*tick = on; });
    grid->addWidget(box, row, column);
    boxes_.push_back(box);
  };
  int row = 0;
  // Rows 0 to 6 in the left column; the counter starts again at 0 for the right one.
  for (const Rating& r : kLeft) add(r, row++, 0);
  row = 0;
  for (const Rating& r : kRight) add(r, row++, 1);
  page->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto* generate = new QPushButton("&Generate Ratings", this);
  generate->setObjectName("GENERATECommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addStretch();
  buttons->addWidget(generate);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  connect(generate, &QPushButton::clicked, this, [this] {
    // On false the dialog stays open with its ticks as they are.
    if (Generate()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    // The shared form hears of the cancel before the dialog closes.
    form::CancelCommand_Click();
    reject();
  });
}

// Compares the whole caption, upper and lower case included: "Power" finds a box, "power" gives
// null.
QCheckBox* DefaultRatingsWindow::Box(const char* caption) const {
  for (QCheckBox* box : boxes_)
    if (box->text() == caption) return box;
  return nullptr;
}

bool DefaultRatingsWindow::Generate() {
  // The hourglass comes after the question, for the run alone.
  return form::GENERATECommand_Click(engine::CurrentGameDay());
}

bool OpenDefaultRatingsWindow(QWidget* parent) {
  // A new window for each opening; the ticks carry over because they are kept in the shared form
  // state.
  DefaultRatingsWindow window(parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui::transactions
