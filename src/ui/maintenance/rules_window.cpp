#include "ui/maintenance/rules_window.h"

#include <QPointer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "rosters/tools/player_photos.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "maintenance/league_logo.h"
#include "ui/maintenance/logo_file_list.h"
#include "ui/maintenance/open_rules.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/kept_window.h"

namespace halvar::ui::maintenance {

namespace {

using halvar::maintenance::ControlKind;
using halvar::maintenance::RulesControls;
using halvar::maintenance::RulesOutcome;

constexpr int kFramesPerColumn = 3;
constexpr int kLogoPreviewSize = 160;
constexpr int kGeneralTab = 1;
constexpr int kRostersTab = 2;
constexpr int kUsageTab = 3;
constexpr int kMiscTab = 4;
constexpr int kQuickPlayTab = 5;
constexpr int kInfoTab = 6;
constexpr std::string_view kPitchByPitchFrame = "League Pitch-By-Pitch Mode";
constexpr int kHelpWidth = 520;
// The Usage tab's inner tabs.
const char* const kUsageSeasonTabs[2] = {"Regular Season", "Playoffs"};

// Frames the window places where its tab's column order would not: the Misc
// tab's favourite teams at the right of the two strategy frames; on the Quick
// Play tab the inning, batter and pitcher pauses side by side, the other
// pauses under them and the pause teams at their right.
struct PlacedFrame {
  int tab;
  std::string_view frame;
  int row, column, rows, columns;
};
constexpr PlacedFrame kPlacedFrames[] = {
    {4, "League Game Strategy Displays", 0, 0, 1, 1},
    {4, "League Pitch-By-Pitch Mode", 1, 0, 1, 1},
    {4, "Opening Menu Favorite Teams", 0, 1, 2, 1},
    {5, "Inning Pauses", 0, 0, 1, 1},
    {5, "Batter", 0, 1, 1, 1},
    {5, "Pitcher", 0, 2, 1, 1},
    {5, "Other Pauses", 1, 0, 1, 3},
    {5, "Pause Teams", 0, 3, 2, 1},
};

// Tool tips that stand on a control's label or frame rather than on the
// control itself, and those shown on both.
constexpr std::string_view kTipOffControl[] = {"MinimumBattersFacedList", "UsageExceptionAbText", "SacrificeOption"};
constexpr std::string_view kTipOnLabel[] = {"MinimumBattersFacedList", "GenericSplitList"};
// Lists shown under their frame's caption with no label of their own.
constexpr std::string_view kNoOwnLabel[] = {"PauseTeamList", "SalaryValueList"};

bool Holds(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

QString Text(std::string_view cp1252) { return ToQt(cp1252); }

std::string LogoFolder() { return platform::HostPath(league::TeamLogosFolderPath()).string(); }

}  // namespace

RulesWindow::RulesWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Rules Menu");
  setObjectName("BBRULESFORM");
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  for (int tab = 0; tab < halvar::maintenance::kRulesTabCount; ++tab)
    tabs_->addTab(BuildTab(tab), halvar::maintenance::kRulesTabNames[tab]);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (!filling_) Tell(model_.SelectTab(tab));
  });
  // A press on the tab strip writes the rules too, the tab shown included;
  // a press on another tab writes through the change of tab.
  connect(tabs_, &QTabWidget::tabBarClicked, this, [this](int tab) {
    if (!filling_ && (tab == tabs_->currentIndex() || tab < 0)) Tell(model_.SelectTab(tabs_->currentIndex()));
  });
  // So does a press on the tab control's own face: beside the strip, or on
  // a page where no frame or control stands.
  tabs_->installEventFilter(this);
  layout->addWidget(tabs_);
  auto* bottom = new QHBoxLayout;
  userCreated_ = new QLabel(" User Created League ", this);
  userCreated_->setObjectName("UserCreatedLeagueLabel");
  userCreated_->hide();
  bottom->addWidget(userCreated_);
  bottom->addStretch();
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCEL");
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SAVE");
  connect(cancel, &QPushButton::clicked, this, &RulesWindow::CancelRules);
  connect(save, &QPushButton::clicked, this, &RulesWindow::SaveRules);
  bottom->addWidget(cancel);
  bottom->addWidget(save);
  layout->addLayout(bottom);
  // Made once: the inner season tabs keep the user's choice between showings.
  usageSeasons_->setCurrentIndex(0);
  SizeToShowEveryTab();
}

bool RulesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabs_ && event->type() == QEvent::MouseButtonPress && !filling_) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (OnTabControlFace(tabs_->childAt(at))) Tell(model_.SelectTab(tabs_->currentIndex()));
  }
  return QDialog::eventFilter(watched, event);
}

// The tab control itself, its page stack, a page's scroll area and the bare
// page; a frame, a control or the strip (which has its own signal) is not it.
bool RulesWindow::OnTabControlFace(const QWidget* hit) const {
  if (!hit) return true;
  if (hit == tabs_->tabBar() || hit->parentWidget() == tabs_->tabBar()) return false;
  for (int tab = 0; tab < tabs_->count(); ++tab) {
    QWidget* page = tabs_->widget(tab);
    if (hit == page->parentWidget()) return true;  // the page stack
    auto* scroll = qobject_cast<QScrollArea*>(page);
    if (scroll && (hit == scroll || hit == scroll->viewport() || hit == scroll->widget())) return true;
  }
  return false;
}

QWidget* RulesWindow::Control(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

QWidget* RulesWindow::BuildControl(int index) {
  const auto& c = RulesControls()[static_cast<std::size_t>(index)];
  const std::string name(c.name);
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Check: {
      auto* box = new QCheckBox(Text(c.caption));
      connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
        if (!filling_) Tell(model_.SetValue(name, on ? 1 : 0));
      });
      w = box;
      break;
    }
    case ControlKind::List: {
      auto* list = new QComboBox;
      for (const std::string& item : halvar::maintenance::RulesListItems(c.items)) list->addItem(Text(item));
      connect(list, &QComboBox::currentIndexChanged, this, [this, name](int p) {
        if (!filling_ && p >= 0) Tell(model_.SetValue(name, p));
      });
      w = list;
      break;
    }
    case ControlKind::Text: {
      auto* text = new QLineEdit;
      // A refused exemption changes nothing and says nothing; the box keeps what was typed.
      connect(text, &QLineEdit::textEdited, this, [this, name](const QString& t) { model_.SetText(name, FromQt(t)); });
      w = text;
      break;
    }
    case ControlKind::Ticks: {
      auto* list = new QListWidget;
      list->setMinimumHeight(120);
      connect(list, &QListWidget::itemChanged, this, [this, name, list](QListWidgetItem* item) {
        if (!filling_) Tell(model_.SetTick(name, list->row(item), item->checkState() == Qt::Checked));
      });
      w = list;
      break;
    }
    case ControlKind::Options: {
      auto* frame = new QWidget;
      auto* v = new QVBoxLayout(frame);
      auto* group = new QButtonGroup(frame);
      const auto items = halvar::maintenance::RulesListItems(c.items);
      for (int k : {0, 1}) {
        auto* option = new QRadioButton(Text(items[static_cast<std::size_t>(k)]));
        group->addButton(option, k);
        v->addWidget(option);
      }
      connect(group, &QButtonGroup::idClicked, this, [this, name](int k) {
        if (!filling_) Tell(model_.SetValue(name, k));
      });
      w = frame;
      break;
    }
  }
  w->setObjectName(name);
  if (!c.toolTip.empty() && !Holds(kTipOffControl, c.name)) w->setToolTip(Text(c.toolTip));
  controls_[name] = w;
  return w;
}

QWidget* RulesWindow::BuildTab(int tab) {
  if (tab == 0) return BuildQuickSetup();
  if (tab == kGeneralTab) return BuildGeneralTab();
  if (tab == kUsageTab) return BuildUsageTab();
  if (tab == kInfoTab) return BuildInfoTab();
  QWidget* page = new QWidget;
  auto* grid = new QGridLayout(page);
  std::vector<std::pair<std::string, QFormLayout*>> frames;
  QVBoxLayout* pitchByPitchCommands = nullptr;
  const auto frameOf = [&](std::string_view title) {
    for (auto& [t, form] : frames)
      if (t == title) return form;
    auto* box = new QGroupBox(Text(title));
    QFormLayout* form = nullptr;
    if (tab == kMiscTab && title == kPitchByPitchFrame) {
      // Its two commands stand at the right of its lists, one under the other.
      auto* sides = new QHBoxLayout(box);
      form = new QFormLayout;
      sides->addLayout(form, 1);
      pitchByPitchCommands = new QVBoxLayout;
      sides->addLayout(pitchByPitchCommands);
    } else {
      form = new QFormLayout(box);
    }
    // Side by side, the pause frames keep their lists at their own width.
    if (tab == kQuickPlayTab) form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    const int n = static_cast<int>(frames.size());
    const auto placed = std::find_if(std::begin(kPlacedFrames), std::end(kPlacedFrames),
                                     [&](const PlacedFrame& p) { return p.tab == tab && p.frame == title; });
    if (placed != std::end(kPlacedFrames))
      grid->addWidget(box, placed->row, placed->column, placed->rows, placed->columns);
    else
      grid->addWidget(box, n % kFramesPerColumn, n / kFramesPerColumn);
    frames.emplace_back(std::string(title), form);
    return form;
  };
  const auto& table = RulesControls();
  // The roster and pitcher limits head the rosters tab as a grid: a row for
  // each limit against the four dates.
  const auto isLimit = [](std::string_view frame) { return frame == "Roster Limit" || frame == "Pitcher Limit"; };
  if (tab == kRostersTab) {
    auto* limits = new QWidget;
    auto* cells = new QGridLayout(limits);
    cells->setContentsMargins(0, 0, 0, 0);
    const auto control = [&](std::string_view name) -> QWidget* {
      for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return BuildControl(static_cast<int>(i));
      return new QWidget;
    };
    const char* const dates[] = {"Opening Day", "Mid-Season", "September 1", "Playoffs"};
    for (int c = 0; c < 4; ++c) cells->addWidget(new QLabel(dates[c]), 0, c + 1);
    const std::array<std::pair<const char*, std::array<const char*, 4>>, 2> rows = {{
        {"Roster Limit", {"RosterLimitList", "MidSeasonRosterLimitList", "SeptRosterLimitList", "PlayOffRosterLimitList"}},
        {"Pitcher Limit", {"PitcherMaxOpeningDay", "PitcherMaxMidSeason", "PitcherMaxSept", "PitcherMaxPlayoffs"}},
    }};
    for (int r = 0; r < 2; ++r) {
      cells->addWidget(new QLabel(rows[static_cast<std::size_t>(r)].first), r + 1, 0);
      for (int c = 0; c < 4; ++c) {
        QWidget* limit = control(rows[static_cast<std::size_t>(r)].second[static_cast<std::size_t>(c)]);
        if (r != 0 || c != 1) {
          cells->addWidget(limit, r + 1, c + 1);
          continue;
        }
        // The mid-season limit stands after the date from which it applies.
        auto* midSeason = new QHBoxLayout;
        midSeason->addWidget(control("MidSeasonMonth"));
        midSeason->addWidget(control("MidSeasonDayList"));
        midSeason->addWidget(limit);
        cells->addLayout(midSeason, r + 1, c + 1);
      }
    }
    frameOf("Roster Management Rules")->addRow(limits);
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].tab != tab || (tab == kRostersTab && isLimit(table[i].frame))) continue;
    QFormLayout* form = frameOf(table[i].frame);
    const std::string_view name = table[i].name;
    if (!name.starts_with("ScoreWithinList")) {
      AddRow(form, name);
      continue;
    }
    // The inning pauses stand in a small table: the inning, then the score within.
    if (name == "ScoreWithinList5") form->addRow("Inning", new QLabel("Score Within"));
    form->addRow(name == "ScoreWithinList9" ? QString("9+") : QString(name.back()), BuildControl(static_cast<int>(i)));
  }
  // The frame of the other pauses has no caption of its own in the window.
  for (auto& [title, form] : frames)
    if (title == "Other Pauses" && form)
      if (auto* box = qobject_cast<QGroupBox*>(form->parentWidget())) box->setTitle("");
  const auto button = [&](const char* name, const char* caption, std::string_view frame, std::function<void()> act) {
    QFormLayout* form = frameOf(frame);
    if (frame == kPitchByPitchFrame && pitchByPitchCommands)
      pitchByPitchCommands->addWidget(CommandButton(name, caption, std::move(act)));
    else
      form->addRow(CommandButton(name, caption, std::move(act)));
  };
  if (tab == kMiscTab) {
    button("AlwaysPitchCommand", "Always Use Pitch-By-Pitch", "League Pitch-By-Pitch Mode",
           [this] { model_.AlwaysPitchByPitch(); });
    button("NeverPitchCommand", "Never Use Pitch-By-Pitch", "League Pitch-By-Pitch Mode",
           [this] { model_.NeverPitchByPitch(); });
    if (pitchByPitchCommands) pitchByPitchCommands->addStretch();
    button("SelectAllTeamsFavoriteCommand", "Select All Teams", "Opening Menu Favorite Teams",
           [this] { model_.SelectAllTeams(false); });
    button("ClearFavoriteTeamSelectionCommand", "Clear Team Selection", "Opening Menu Favorite Teams",
           [this] { model_.ClearTeamSelection(false); });
  } else if (tab == kQuickPlayTab) {
    button("ClearAllPauseTeamsCommand", "Clear Team Selection", "Pause Teams",
           [this] { model_.ClearTeamSelection(true); });
    button("SelectAllPauseTeamsCommand", "Select All Teams", "Pause Teams", [this] { model_.SelectAllTeams(true); });
  }
  if (tab == kQuickPlayTab) {
    // The tab's pauses lie in one frame, the note of when they apply under its caption.
    auto* frame = new QGroupBox("Now Playing Pause Settings");
    frame->setObjectName("NowPlayingPauseFrame");
    auto* v = new QVBoxLayout(frame);
    v->addWidget(new QLabel("Quick Play Pauses Apply When The LIVE Tab On The Scheduled Games Screen Is Selected."));
    v->addWidget(page);
    page = frame;
  }
  // The frames keep their own height; what is left goes under them.
  grid->setRowStretch(grid->rowCount(), 1);
  return Scrolling(page);
}

QWidget* RulesWindow::Scrolling(QWidget* page) {
  auto* scroll = new QScrollArea;
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  return scroll;
}

QPushButton* RulesWindow::CommandButton(const char* name, const char* caption, std::function<void()> act) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  connect(b, &QPushButton::clicked, this, [this, act = std::move(act)] {
    act();
    Refresh();
  });
  return b;
}

void RulesWindow::AddRow(QFormLayout* form, std::string_view name, bool ownLabel) {
  const auto& table = RulesControls();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].name != name) continue;
    QWidget* w = BuildControl(static_cast<int>(i));
    if (name == "AlternateRealityCheck") {
      form->addRow(BuildHelpButton(), w);
    } else if (table[i].kind == ControlKind::Check || table[i].kind == ControlKind::Options || !ownLabel ||
               Holds(kNoOwnLabel, name)) {
      form->addRow(w);
    } else if (table[i].kind == ControlKind::Ticks) {
      // A check list stands under its caption, as wide as its frame.
      form->addRow(new QLabel(Text(table[i].caption)));
      form->addRow(w);
    } else {
      auto* label = new QLabel(Text(table[i].caption));
      if (Holds(kTipOnLabel, name)) label->setToolTip(Text(table[i].toolTip));
      form->addRow(label, w);
    }
    return;
  }
}

// The General tab: the frame "Basic Rules" holds seven frames in two
// columns, as the window places them: the league's era and season length
// (no caption) top left, the DH rules under it and the play result
// adjustments at the bottom; the pitching rules top right, the other rules
// (no caption) in two columns under them, the replay rules lower and the
// sacrifice fly rules at the bottom.
QWidget* RulesWindow::BuildGeneralTab() {
  struct Placed {
    const char* frame;  // as the control table names it
    const char* caption;
    const char* name;
    int column;
  };
  static constexpr Placed kFrames[] = {
      {"Basic Rules", "", "Frame22", 0},
      {"DH Rules", "DH Rules", "", 0},
      {"Play Result Adustments", "Play Result Adustments", "", 0},
      {"Pitching", "Pitching", "", 1},
      {"Other", "", "Frame21", 1},
      {"Replay", "Replay", "", 1},
      {"Sacrifice Fly Scoring Rules", "Sacrifice Fly Scoring Rules", "", 1},
  };
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  basicRules_ = new QGroupBox("Basic Rules");
  pageLayout->addWidget(basicRules_);
  pageLayout->addStretch();
  auto* columnsLayout = new QHBoxLayout(basicRules_);
  QVBoxLayout* columns[2] = {new QVBoxLayout, new QVBoxLayout};
  for (QVBoxLayout* column : columns) columnsLayout->addLayout(column);
  const auto& table = RulesControls();
  for (const Placed& placed : kFrames) {
    auto* box = new QGroupBox(placed.caption);
    if (*placed.name) box->setObjectName(placed.name);
    if (std::string_view(placed.frame) == "Sacrifice Fly Scoring Rules")
      box->setToolTip(Text(table[static_cast<std::size_t>(halvar::maintenance::RulesControlIndex("SacrificeOption"))].toolTip));
    std::vector<std::string_view> names;
    for (const auto& c : table)
      if (c.tab == kGeneralTab && c.frame == placed.frame) names.push_back(c.name);
    if (std::string_view(placed.frame) == "Other") {
      // Two columns of rules, the first taking the odd one.
      auto* halves = new QHBoxLayout(box);
      const std::size_t first = (names.size() + 1) / 2;
      for (int half = 0; half < 2; ++half) {
        auto* form = new QFormLayout;
        for (std::size_t k = half == 0 ? 0 : first; k < (half == 0 ? first : names.size()); ++k) AddRow(form, names[k]);
        halves->addLayout(form);
      }
    } else {
      auto* form = new QFormLayout(box);
      for (std::string_view name : names) AddRow(form, name);
    }
    columns[placed.column]->addWidget(box);
  }
  for (QVBoxLayout* column : columns) column->addStretch();
  BuildHelpPanel(page);
  return Scrolling(page);
}

// The Usage tab, in its frame "Usage Rules": the inner season tabs at the
// top left with the lists they are based on and the exemptions under them,
// the usage checks, warnings, the delete command and the notes in the right
// column.
QWidget* RulesWindow::BuildUsageTab() {
  auto* frame = new QGroupBox("Usage Rules");
  auto* grid = new QGridLayout(frame);
  usageSeasons_ = new QTabWidget;
  usageSeasons_->setObjectName("SSTab2");
  for (int k = 0; k < 2; ++k) {
    auto* inner = new QWidget;
    auto* sides = new QHBoxLayout(inner);
    for (const char* side : {"Batting", "Pitching"}) {
      auto* box = new QGroupBox(side);
      auto* form = new QFormLayout(box);
      const std::string prefix = std::string_view(side) == "Batting" ? "Bat" : "Pitching";
      for (const char* list : {"UsageList", "PenaltyList"}) AddRow(form, prefix + list + std::to_string(k), false);
      sides->addWidget(box);
    }
    usageSeasons_->addTab(inner, kUsageSeasonTabs[k]);
  }
  grid->addWidget(usageSeasons_, 0, 0);

  auto* left = new QVBoxLayout;
  auto* based = new QFormLayout;
  AddRow(based, "AbPaList");
  AddRow(based, "IpBFlist");
  left->addLayout(based);
  auto* exemptions = new QGroupBox("Usage Exemptions");
  auto* exempt = new QVBoxLayout(exemptions);
  auto* note = new QLabel("Players are exempt from usage penalties if they meet or exceed the following real life stats:");
  note->setWordWrap(true);
  exempt->addWidget(note);
  auto* figures = new QGridLayout;
  const auto& table = RulesControls();
  const char* rows[2][3] = {{"Batting", "UsageExceptionAbText", "AB/PA"}, {"Pitching", "UsageExceptionIpText", "IP/BF"}};
  for (int r = 0; r < 2; ++r) {
    figures->addWidget(new QLabel(rows[r][0]), r, 0);
    for (std::size_t i = 0; i < table.size(); ++i)
      if (table[i].name == rows[r][1]) figures->addWidget(BuildControl(static_cast<int>(i)), r, 1);
    auto* unit = new QLabel(rows[r][2]);
    if (r == 0) unit->setToolTip("Rules do not apply for players exceeding this total.");
    figures->addWidget(unit, r, 2);
  }
  figures->setColumnStretch(1, 1);
  exempt->addLayout(figures);
  left->addWidget(exemptions);
  auto* carry = new QFormLayout;
  AddRow(carry, "UsageCarryOverCheck");
  left->addLayout(carry);
  left->addStretch();
  grid->addLayout(left, 1, 0);

  auto* right = new QFormLayout;
  AddRow(right, "LeftRightCheck");
  AddRow(right, "RequireRestCheck");
  right->addRow(new QLabel("Usage Warnings"));
  for (const char* warning :
       {"WarningCatcherCheck", "WarningRestCheck", "WarningExceededRealLifeCheck", "WarningHighCheck"})
    AddRow(right, warning);
  right->addRow(CommandButton("Command1", "Delete Usage Rules", [this] { Tell(model_.DeleteUsageRules()); }));
  usageNote_ = new QLabel("Note:");
  usageNote_->setObjectName("BumpUpLabel");
  usageNote_->hide();
  usageNote_->setWordWrap(true);
  right->addRow(usageNote_);
  right->addRow(new QLabel("Different penalties may be set for each level of usage."));
  right->addRow(new QLabel("See usage tab on the roster screen for player usage status."));
  grid->addLayout(right, 0, 1, 2, 1, Qt::AlignTop);

  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addWidget(frame);
  pageLayout->addStretch();
  return Scrolling(page);
}

// The Info tab: `Frame18` (no caption) at the left holds the league's
// settings with the frames "League Game Films" and "Salary\Value Display"
// under them; the league logo's frame stands at the right.
QWidget* RulesWindow::BuildInfoTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* left = new QGroupBox;
  left->setObjectName("Frame18");
  auto* column = new QVBoxLayout(left);
  auto* league = new QFormLayout;
  column->addLayout(league);
  std::vector<std::pair<std::string_view, QFormLayout*>> frames;
  for (const auto& c : RulesControls()) {
    if (c.tab != kInfoTab) continue;
    if (c.frame == "League") {
      AddRow(league, c.name);
      continue;
    }
    auto it = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.first == c.frame; });
    if (it == frames.end()) {
      auto* box = new QGroupBox(Text(c.frame));
      column->addWidget(box);
      frames.emplace_back(c.frame, new QFormLayout(box));
      it = std::prev(frames.end());
    }
    AddRow(it->second, c.name);
  }
  column->addStretch();
  grid->addWidget(left, 0, 0);
  grid->addWidget(BuildLogoFrame(), 0, 1);
  grid->setRowStretch(1, 1);
  return Scrolling(page);
}

QSize RulesWindow::WholeSize() {
  // The window's own hint with every tab's page asked whole.
  std::vector<std::pair<QScrollArea*, QSize>> kept;
  for (int tab = 0; tab < tabs_->count(); ++tab) {
    auto* scroll = qobject_cast<QScrollArea*>(tabs_->widget(tab));
    if (!scroll || !scroll->widget()) continue;
    kept.emplace_back(scroll, scroll->minimumSize());
    const int frame = 2 * scroll->frameWidth();
    scroll->setMinimumSize(scroll->widget()->sizeHint() + QSize(frame, frame));
  }
  // The hidden tabs tell nobody of their new minimum: the tab widget's hints,
  // which the window's layout keeps, are asked afresh each way.
  tabs_->updateGeometry();
  layout()->invalidate();
  const QSize whole = sizeHint();
  for (const auto& [scroll, minimum] : kept) scroll->setMinimumSize(minimum);
  tabs_->updateGeometry();
  layout()->invalidate();
  return whole;
}

// Opens large enough for every tab to show whole, inside the screen: a
// screen too small for that scrolls the tab.
void RulesWindow::SizeToShowEveryTab() {
  // Its frame and title bar inside the screen too: the buttons at its foot stay in sight.
  resize(WholeSize().boundedTo(FreeRoom(this)));
}

QWidget* RulesWindow::BuildQuickSetup() {
  auto* box = new QGroupBox("Quick League Setup Options");
  auto* grid = new QGridLayout(box);
  const char* captions[] = {"", "As Played", "All Transactions", "Major Transactions", "No Transactions",
                            "Alternate Reality Mode"};
  for (int p = 1; p <= 5; ++p) {
    auto* b = new QPushButton(captions[p]);
    b->setObjectName(QString("QuickSetupCommand%1").arg(p));
    auto* mode = new QLabel(Text(halvar::maintenance::QuickSetupModeTexts()[static_cast<std::size_t>(p)]));
    mode->setObjectName(QString("ModeLabel%1").arg(p));
    mode->setWordWrap(true);
    connect(b, &QPushButton::clicked, this, [this, p] {
      Tell(model_.ApplyQuickSetup(p));
      Refresh();
    });
    grid->addWidget(b, p - 1, 0);
    grid->addWidget(mode, p - 1, 1);
  }
  auto* hint = new QLabel(halvar::maintenance::kQuickSetupHint);
  hint->setObjectName("Label19");
  grid->addWidget(hint, 5, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  return box;
}

QWidget* RulesWindow::BuildLogoFrame() {
  auto* box = new QGroupBox("League Logo");
  auto* v = new QVBoxLayout(box);
  logoFiles_ = new LogoFileList;
  logoPreview_ = new QLabel;
  logoPreview_->setObjectName("Image1");
  logoPreview_->setFixedSize(kLogoPreviewSize, kLogoPreviewSize);
  logoPreview_->setAlignment(Qt::AlignCenter);
  logoPreview_->setFrameShape(QFrame::Box);
  auto* buttons = new QHBoxLayout;
  auto* remove = new QPushButton("Delete Logo");
  remove->setObjectName("Command4");
  auto* assign = new QPushButton("Assign Logo");
  assign->setObjectName("USELOGOCommand");
  buttons->addWidget(remove);
  buttons->addWidget(assign);
  connect(logoFiles_, &QListWidget::currentRowChanged, this, [this] { PreviewLogo(); });
  connect(remove, &QPushButton::clicked, this, [this] {
    Tell(model_.DeleteLogo());
    logoPreview_->clear();
  });
  connect(assign, &QPushButton::clicked, this, [this] { Tell(model_.AssignLogo(logoFiles_->Highlighted())); });
  v->addWidget(logoFiles_);
  v->addWidget(logoPreview_, 0, Qt::AlignHCenter);
  v->addLayout(buttons);
  return box;
}

void RulesWindow::PreviewLogo() {
  const std::string name = logoFiles_->Highlighted();
  if (name.empty()) return;
  const auto path = std::filesystem::path(logoFiles_->Folder()) / name;
  std::error_code ec;
  // Only an accepted ending is measured; a file that cannot be measured leaves the preview as it was.
  const bool named = halvar::maintenance::LogoPreviewAccepted(name, halvar::maintenance::kSmallestLogoBytes);
  const std::uintmax_t bytes = named ? std::filesystem::file_size(path, ec) : 0;
  if (ec) return;
  if (!halvar::maintenance::LogoPreviewAccepted(name, bytes)) {
    logoPreview_->clear();
    return;
  }
  QPixmap picture(QString::fromStdString(path.string()));
  if (!picture.isNull())
    logoPreview_->setPixmap(picture.scaled(logoPreview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void RulesWindow::ShowLogo() {
  logoPreview_->clear();
  const std::string name = model_.LeagueLogo();
  if (name.empty()) return;
  const auto path = platform::HostPath(league::TeamLogosFolderPath()) / name;
  QPixmap picture(QString::fromStdString(path.string()));
  if (!picture.isNull())
    logoPreview_->setPixmap(picture.scaled(logoPreview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void RulesWindow::Activate(int tab) {
  // The rules may name another photo folder: the photos window reads it afresh.
  rosters::tools::ForgetPhotoListing();
  model_.Open(tab);
  setWindowTitle(Text(model_.WindowCaption()));
  logoFiles_->SetFolder(LogoFolder());
  // The inner season tab and the alternate reality panel stay as the last
  // showing left them: only building the window sets them.
  Refresh();
  ShowLogo();
}

void RulesWindow::Refresh() {
  filling_ = true;
  const auto& table = RulesControls();
  for (std::size_t i = 0; i < table.size(); ++i) {
    QWidget* w = Control(table[i].name);
    if (!w) continue;
    const halvar::maintenance::ControlState& s = model_.Control(static_cast<int>(i));
    const QSignalBlocker block(w);
    w->setEnabled(s.enabled);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      box->setChecked(s.value == 1);
      if (!s.caption.empty()) box->setText(Text(s.caption));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      list->setCurrentIndex(s.value);
    } else if (auto* text = qobject_cast<QLineEdit*>(w)) {
      if (text->text() != Text(s.text)) text->setText(Text(s.text));
    } else if (auto* ticks = qobject_cast<QListWidget*>(w)) {
      // The items stay while they are the same (a tick keeps the list where it was scrolled).
      bool same = ticks->count() == static_cast<int>(s.items.size());
      for (int r = 0; same && r < ticks->count(); ++r)
        same = ticks->item(r)->text() == Text(s.items[static_cast<std::size_t>(r)]);
      if (!same) {
        ticks->clear();
        for (const std::string& text : s.items) {
          auto* item = new QListWidgetItem(Text(text), ticks);
          item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
      }
      for (int r = 0; r < ticks->count(); ++r) {
        const auto row = static_cast<std::size_t>(r);
        ticks->item(r)->setCheckState(row < s.ticks.size() && s.ticks[row] ? Qt::Checked : Qt::Unchecked);
      }
    } else if (auto* group = w->findChild<QButtonGroup*>()) {
      if (QAbstractButton* b = group->button(s.value)) b->setChecked(true);
    }
  }
  if (usageNote_) {
    usageNote_->setText(Text(model_.IncreasedUsageNote()));
    usageNote_->setVisible(!model_.IncreasedUsageNote().empty());
  }
  userCreated_->setVisible(model_.UserCreatedLeague());
  tabs_->setCurrentIndex(model_.CurrentTab());
  filling_ = false;
}

// ---- the "?" beside "Alternate Reality Ratings" ----

QWidget* RulesWindow::BuildHelpButton() {
  auto* ask = new QToolButton;
  ask->setObjectName("Label36");
  ask->setText("?");
  ask->setAutoRaise(true);
  ask->setToolTip(" ABout Alternate Reality ");
  connect(ask, &QToolButton::clicked, this, &RulesWindow::ShowHelp);
  return ask;
}

void RulesWindow::BuildHelpPanel(QWidget* page) {
  help_ = new QGroupBox("Alternate Realiity", page);
  help_->setObjectName("AlternateRealityFrame");
  // Opaque, so the rules beneath do not show through the text.
  help_->setAutoFillBackground(true);
  QPalette paper = help_->palette();
  paper.setColor(QPalette::Window, QColor(255, 255, 225));
  help_->setPalette(paper);
  auto* v = new QVBoxLayout(help_);
  auto* top = new QHBoxLayout;
  top->addStretch();
  auto* close = new QToolButton;
  close->setObjectName("Label39");
  close->setText("X");
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, &RulesWindow::HideHelp);
  top->addWidget(close);
  v->addLayout(top);
  auto* text = new QLabel(Text(halvar::maintenance::QuickSetupModeTexts()[0]));
  text->setObjectName("ModeLabel0");
  text->setWordWrap(true);
  v->addWidget(text);
  help_->setFixedWidth(kHelpWidth);
  help_->hide();
}

void RulesWindow::ShowHelp() {
  if (!help_ || !basicRules_) return;
  help_->adjustSize();
  // Centred on "Basic Rules", kept on the tab when larger than the frame.
  QWidget* page = help_->parentWidget();
  const QPoint centre = basicRules_->mapTo(page, basicRules_->rect().center());
  const int left = std::clamp(centre.x() - help_->width() / 2, 0, std::max(0, page->width() - help_->width()));
  const int top = std::clamp(centre.y() - help_->height() / 2, 0, std::max(0, page->height() - help_->height()));
  help_->move(left, top);
  help_->show();
  help_->raise();
}

void RulesWindow::HideHelp() {
  if (help_) help_->hide();
}

// A refusal is titled with its own text ("You must highlight a logo!").
void RulesWindow::Tell(const RulesOutcome& outcome) {
  if (!outcome.message.empty()) platform::ShowMessage(outcome.message, outcome.ok ? "" : outcome.message);
  Refresh();
}

void RulesWindow::SaveRules() {
  const RulesOutcome saved = model_.Save();
  if (!saved.ok) {
    platform::ShowMessage(saved.message, saved.message);
    return;
  }
  accept();
}

void RulesWindow::CancelRules() {
  model_.Cancel();
  reject();
}

void OpenRulesWindow(QWidget* parent, int tab) {
  // Kept for the run: Save and Cancel hide it; each opening fills it from the rules again.
  static QPointer<RulesWindow> kept;
  const auto activate = [tab](RulesWindow& w) { w.Activate(tab); };
  ExecKept(kept, parent, [&](QWidget* owner) {
    auto* w = new RulesWindow(owner);
    activate(*w);
    return w;
  }, activate);
}

}  // namespace halvar::ui::maintenance
