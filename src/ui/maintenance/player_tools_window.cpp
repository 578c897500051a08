#include "ui/maintenance/player_tools_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <ctime>

#include "platform/dialogs.h"
#include "platform/encoding.h"

namespace halvar::ui::maintenance {

namespace hm = halvar::maintenance;

namespace {

bool Ask(const std::string& text) { return platform::AskYesNo(text, text, false); }
void Tell(const std::string& text) { platform::ShowMessage(text, text); }

}  // namespace

PlayerToolsWindow::PlayerToolsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("League Player Tools");
  setObjectName("BBPLAYERTOOLS");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QHBoxLayout(this);
  auto check = [this](QVBoxLayout* into, const char* name, const char* text) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    into->addWidget(box);
    return box;
  };
  auto button = [this](QVBoxLayout* into, const char* name, const char* text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    into->addWidget(b);
    return b;
  };

  auto* availability = new QGroupBox("Availability Tools", this);
  auto* a = new QVBoxLayout(availability);
  active_ = check(a, "ActiveCheck", "Set All Players Active");
  allYear_ = check(a, "AvailableCheck", "Set All Players Available Jan 1 - Dec 31 (Clears all transaction dates)");
  inactive_ = check(a, "InactiveDatesCheck", "Clear Additional Inactive Dates Only");
  lineups_ = check(a, "DailyLineupsCheck", "Clear Daily Lineups");
  auto* runAvailability = button(a, "Command2", "Execute Availability Tools");
  a->addStretch();
  page->addWidget(availability);

  auto* photos = new QGroupBox("Default Photo Names", this);
  auto* p = new QVBoxLayout(photos);
  formats_[0] = check(p, "FirstLastCheck", "John_Smith");
  formats_[1] = check(p, "LastFirstCheck", "Smith_John");
  formats_[2] = check(p, "ComaFirstLastCheck", "John,Smith");
  formats_[3] = check(p, "ComaLastFirstCheck", "Smith,John");
  yearPrefix_ = check(p, "PlayerYearPrefixCheck", "Year Prefix (1957-)");
  yearSuffix_ = check(p, "PlayerYearSuffixCheck", "Year Suffix (-1957)");
  teamPrefix_ = check(p, "TeamAbbreviationPrefixCheck", "Team Prefix (NYY-)");
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel("Photo Type", this));
  extension_ = new QComboBox(this);
  extension_->setObjectName("PhotoTypeList");
  extension_->setEditable(true);
  extension_->addItems({"jpg", "bmp"});
  typeRow->addWidget(extension_, 1);
  p->addLayout(typeRow);
  auto* runPhotos = button(p, "Command3", "Default Photo Names");
  p->addStretch();
  page->addWidget(photos);

  auto* partial = new QGroupBox("Partial Players", this);
  auto* q = new QVBoxLayout(partial);
  placeWithClub_ = check(q, "PlaceCombinedPlayerCheck", "Place Combined Player With Team He Played With The Most");
  auto* runPartial = button(q, "Command4", "Delete Partial Players");
  q->addStretch();
  auto* exit = button(q, "EXITCommand", "&Cancel");
  page->addWidget(partial);

  connect(runAvailability, &QPushButton::clicked, this, [this] { RunAvailability(); });
  connect(runPhotos, &QPushButton::clicked, this, [this] { AssignPhotoNames(); });
  connect(runPartial, &QPushButton::clicked, this, [this] { DeletePartialPlayers(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void PlayerToolsWindow::SetAvailability(const hm::AvailabilityOptions& o) {
  active_->setChecked(o.allActive);
  allYear_->setChecked(o.allYear);
  inactive_->setChecked(o.inactiveDates);
  lineups_->setChecked(o.dailyLineups);
}

bool PlayerToolsWindow::RunAvailability() {
  const hm::AvailabilityOptions o{active_->isChecked(), allYear_->isChecked(), inactive_->isChecked(), lineups_->isChecked()};
  if (const std::string why = hm::AvailabilityRefusal(o); !why.empty()) {
    Tell(why);
    return false;
  }
  if (!Ask("Execute Player Availability Tools?")) return false;
  const hm::ResetOutcome out = hm::RunAvailabilityTools(o, std::time(nullptr));
  if (!out.done) platform::ShowMessage(out.message, "Warning!");
  return out.done;
}

void PlayerToolsWindow::TickFormat(int format, bool on) { formats_[static_cast<std::size_t>(format)]->setChecked(on); }

void PlayerToolsWindow::SetAdditions(bool yearPrefix, bool yearSuffix, bool teamPrefix, const QString& extension) {
  yearPrefix_->setChecked(yearPrefix);
  yearSuffix_->setChecked(yearSuffix);
  teamPrefix_->setChecked(teamPrefix);
  extension_->setCurrentText(extension);
}

bool PlayerToolsWindow::AssignPhotoNames() {
  int chosen = 0, which = 0;
  for (int i = 0; i < 4; ++i)
    if (formats_[static_cast<std::size_t>(i)]->isChecked()) {
      ++chosen;
      which = i;
    }
  if (const std::string why = hm::PhotoFormatRefusal(chosen); !why.empty()) {
    Tell(why);
    return false;
  }
  hm::PhotoNameFormat f;
  f.order = static_cast<hm::PhotoNameOrder>(which);
  f.yearPrefix = yearPrefix_->isChecked();
  f.yearSuffix = yearSuffix_->isChecked();
  f.teamPrefix = teamPrefix_->isChecked();
  f.extension = platform::Utf8ToCp1252(extension_->currentText().trimmed().toStdString());
  if (!Ask("Assign photo names in the format: " + hm::PhotoNameSample(f) + "?")) return false;
  const hm::ResetOutcome out = hm::AssignPhotoNames(f, std::time(nullptr));
  if (!out.done) {
    platform::ShowMessage(out.message, "Warning!");
    return false;
  }
  Tell(out.message);
  return true;
}

void PlayerToolsWindow::SetPlaceWithClub(bool on) { placeWithClub_->setChecked(on); }

bool PlayerToolsWindow::DeletePartialPlayers() {
  if (!Ask("Delete all partial player data?")) return false;
  const hm::ResetOutcome out = hm::DeletePartialPlayers(placeWithClub_->isChecked(), std::time(nullptr));
  if (!out.done) {
    platform::ShowMessage(out.message, "Warning!");
    return false;
  }
  platform::ShowMessage(out.message, "Halvar");
  return true;
}

void OpenPlayerToolsWindow(QWidget* parent) {
  PlayerToolsWindow window(parent);
  window.exec();
}

}  // namespace halvar::ui::maintenance
