// The game preferences window: the controls of every tab are built from the
// preference table; the handlers store what the table says, at once or at
// the save; the samples, colour buttons and park pictures sit beside them.
#include "ui/setup/preferences_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/phrases.h"
#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "season/setup/game_start.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"
#include "season/setup/pending_game.h"
#include "season/setup/preference_samples.h"
#include "season/setup/weather.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"
#include "ui/setup/column_window.h"
#include "ui/setup/opening_page.h"

namespace halvar::ui {
namespace {

// The table's row index ties everything together: a row's control, list item, option group and
// swatch sit at that same index in parallel vectors, and ControlState and SetControlState
// translate between them and plain integers. Building happens once in the constructor; Activate
// then fills the controls from the setup and the pending game at a showing, with filling_ raised
// so that the fill is not taken for the user's choices. A user's change goes through Changed or
// ChooseColour into the setup record, while weather, era and park pictures go straight to the
// season code. Confirm gathers the lot and either hands it to the caller's play handler or starts
// the game itself.
VoiceList gNoVoices;
platform::Binding<VoiceList> gVoices{gNoVoices};

using season::GamePreference;
using season::PreferenceControl;
using season::PreferenceTab;
namespace gs = records::game_setup;

// BuildTab deals its frames into this many side-by-side stacks.
constexpr int kColumns = 3;
// Both years are included. After two fixed entries the era list holds two entries a year, so its
// positions follow from this first year: 1927N stands at 2 + 2 * (1927 - 1876) = 104 and 1927A at
// 105. Moving the first year would shift the meaning of the index given to SetGameEraChoice.
constexpr int kFirstEraYear = 1876;
constexpr int kLastEraYear = 2050;
constexpr int kParkPictureWidth = 220, kParkPictureHeight = 150;

// Stored colours keep red in the lowest byte, then green, then blue, the reverse of the usual
// RRGGBB reading. 33023 is 0x0080FF, so it gives red 255, green 128, blue 0, an orange. Bits above
// the third byte are ignored.
QColor FromStored(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// The inverse of FromStored: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is
// dropped, so a colour survives the round trip only in its three channels.
int ToStored(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The style sheet needs the #rrggbb form, which QColor::name supplies; the stored integer written
// as hex would show red and blue exchanged.
QString Swatch(int bgr) { return QString("background-color: %1; border: 1px solid black;").arg(FromStored(bgr).name()); }

// A reference to the record being edited, not a copy: handlers that write through it change what
// the samples and the next fill read. Writing here does not touch the setup file; that takes a
// SaveGameSetup.
records::GameSetupRecord& Setup() { return season::EditedPreferences(); }

// The park's own picture file of a configuration and kind (no stand-in
// park's); null when the park has none that can be loaded.
QPixmap ParkPictureFile(int park, int configuration, int kind) {
  // The name is judged before a path is made of it, and a refused name or a failed load both end
  // in the same null pixmap, which DisplayPark tests for. The picture is fitted inside the frame
  // without distortion: one of 880 by 400 becomes 220 by 100.
  const std::string name = season::ParkOwnPicture(park, configuration, kind);
  if (!season::ParkPictureUsable(name)) return {};
  const auto path = platform::HostPath(platform::JoinWindows(league::BallparksFolderPath(), name));
  QPixmap picture;
  if (!picture.load(QString::fromStdString(path.string()))) return {};
  return picture.scaled(kParkPictureWidth, kParkPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

// Builds every page once, with no values yet; the controls mean nothing until Activate has filled
// them. The role given here only sets the first button text, since Reopen may change it for a kept
// window.
PreferencesWindow::PreferencesWindow(QWidget* parent, PreferencesRole role, PlayHandler onPlay, ScreenMeasure measure)
    : QDialog(parent), role_(role), onPlay_(std::move(onPlay)), measureScreen_(std::move(measure)) {
  setWindowTitle("Game Preferences");
  setObjectName("BBGAMESETUP");
  const auto rows = season::GamePreferences();
  // The four vectors get their full length before a control is built, because the build functions
  // assign by table index and do not append. An entry stays null where its row has no such part,
  // for example the swatch of a check box.
  controls_.assign(rows.size(), nullptr);
  items_.assign(rows.size(), nullptr);
  optionGroups_.assign(rows.size(), nullptr);
  swatches_.assign(rows.size(), nullptr);
  // Raised until the end of the constructor: setting flags, ranges and check states emits change
  // signals, and Changed would otherwise store half-built controls over the user's setup.
  filling_ = true;

  // The window fits its screen; a smaller screen scrolls its page.
  QWidget* content = ScrollingPage(this, {0, 0});
  auto* layout = new QVBoxLayout(content);
  // The texture picture behind the window; none leaves it plain.
  SetBackgroundPicture(*this, league::TexturePicture());
  SetBackgroundPicture(*content, league::TexturePicture());
  folderLabel_ = new QLabel(this);
  layout->addWidget(folderLabel_);
  tabs_ = new QTabWidget(this);
  // Tabs are added in the order of the enum's values, so a PreferenceTab cast to int is also the
  // tab's index. Save and Confirm depend on this when they bring the PlayerDisplays tab forward.
  for (std::size_t t = 0; t < season::kPreferenceTabs; ++t) {
    const auto tab = static_cast<PreferenceTab>(t);
    auto* page = new QWidget;
    if (tab == PreferenceTab::ParkImage) BuildParkTab(page);
    else BuildTab(tab, page);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    tabs_->addTab(scroll, QString::fromUtf8(season::PreferenceTabCaption(tab).data(),
                                            static_cast<int>(season::PreferenceTabCaption(tab).size())));
  }
  layout->addWidget(tabs_, 1);
  auto* bottom = new QHBoxLayout;
  // Makes both manager frames at once, in slots 1 and 2, so it has to run before the two lines
  // that place them. The frames are always in the layout; Activate decides whether they show.
  BuildManagerFrames(nullptr);
  bottom->addWidget(managerFrame_[1]);
  bottom->addWidget(managerFrame_[2]);
  bottom->addStretch(1);
  auto* locations = new QPushButton("Default Screen Locations", this);
  locations->setObjectName("Command2");
  locations->setToolTip(" Put the scoreboard and the bullpen panel back in their places on the game screen. ");
  connect(locations, &QPushButton::clicked, this, [this] { DefaultScreenLocations(); });
  bottom->addWidget(locations);
  mainButton_ = new QPushButton(role_ == PreferencesRole::Play ? "Play!" : "Ok", this);
  mainButton_->setObjectName("Command1");
  mainButton_->setMinimumWidth(120);
  connect(mainButton_, &QPushButton::clicked, this, [this] { Confirm(); });
  bottom->addWidget(mainButton_);
  layout->addLayout(bottom);
  tabs_->setCurrentIndex(0);
  filling_ = false;
  FitToScreen(this, {1180, 760});
}

PreferencesWindow::~PreferencesWindow() = default;

// A cancelled dialog returns an invalid colour, and the starting colour is given back in its
// place. The caller need not tell the two apart: ChooseColour then simply stores the colour that
// was there already.
QColor PreferencesWindow::AskColour(QColor start) {
  const QColor c = QColorDialog::getColor(start, this);
  return c.isValid() ? c : start;
}

// --- building ---------------------------------------------------------------

void PreferencesWindow::BuildTab(PreferenceTab tab, QWidget* page) {
  const auto rows = season::GamePreferences();
  auto* columnsLayout = new QHBoxLayout(page);
  std::map<std::string_view, QGroupBox*> frames;
  // The map finds a frame by its name but sorts by that name, so this vector keeps the order of
  // first appearance. The sizes vector runs parallel to it and each push to one needs a push to
  // the other.
  std::vector<QGroupBox*> order;
  std::vector<int> sizes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GamePreference& row = rows[i];
    if (row.tab != tab || row.kind == PreferenceControl::Hidden) continue;
    // A reference into the map: a name met for the first time yields a null pointer, and assigning
    // the new group box below also records it for later rows of that frame. Rows of one frame need
    // not be neighbours in the table.
    QGroupBox*& frame = frames[row.frame];
    if (!frame) {
      frame = new QGroupBox(QString::fromUtf8(row.frame.data(), static_cast<int>(row.frame.size())));
      if (row.frame == "Pitch-By-Pitch Mode") frame->setToolTip(" Pitch by pitch preferences may be overruled by league rules. ");
      auto* form = new QFormLayout(frame);
      form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
      order.push_back(frame);
      sizes.push_back(0);
    }
    // Null means the row added no line of its own, as when an item joins a list that an earlier
    // row made. Such rows are not counted, so a list of ten items weighs as one row in the column
    // balance.
    if (BuildRow(i, frame)) {
      for (std::size_t f = 0; f < order.size(); ++f)
        if (order[f] == frame) ++sizes[f];
    }
  }
  // The pop-ups' own sample: a marker as the park shows one.
  if (const auto popups = frames.find("Post-Play Outcome Pop-Ups"); popups != frames.end()) {
    auto* sample = new QLabel("2B #23");
    sample->setObjectName("PostPlayPopupSample");
    sample->setStyleSheet("background: white; color: black; border: 2px solid black; padding: 1px 4px;");
    auto* line = new QWidget;
    auto* h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(sample);
    h->addStretch(1);
    // The cast holds because every frame in the map was given a QFormLayout when it was made
    // above. A frame built with another layout would break this line and the same cast in
    // BuildRow.
    static_cast<QFormLayout*>(popups->second->layout())->addRow(line);
    for (std::size_t f = 0; f < order.size(); ++f)
      if (order[f] == popups->second) ++sizes[f];
  }
  // Samples beside the rows they show.
  if (tab == PreferenceTab::PlayerDisplays) {
    auto* samples = new QGroupBox("Samples");
    auto* box = new QVBoxLayout(samples);
    // The labels are only made here; PaintSamples gives them font, text and border from the setup.
    // It tests the first one for null, so it can be called while this tab has not been built.
    for (auto& label : sampleLabels_) {
      label = new QLabel;
      label->setAlignment(Qt::AlignCenter);
      box->addWidget(label, 0, Qt::AlignLeft);
    }
    photoIcons_ = new QLabel;
    chalkboardSample_ = new QLabel;
    chalkboardSample_->setAlignment(Qt::AlignCenter);
    // The fixed square matters to PaintSamples, whose corner radius of 31 makes a circle only at
    // about this size.
    chalkboardSample_->setFixedSize(64, 64);
    box->addWidget(photoIcons_);
    box->addWidget(chalkboardSample_);
    order.push_back(samples);
    // This box has no table rows to count, so a row estimate is given for the balancing below. It
    // affects only which column later frames go to.
    sizes.push_back(6);
  }
  if (tab == PreferenceTab::Misc) {
    // Has to come first: it creates weatherFrame_ and gameEra_, which the lines below put into
    // their boxes.
    BuildMiscExtras(page);
    auto* era = new QGroupBox("Game Era");
    (new QVBoxLayout(era))->addWidget(gameEra_);
    auto* reset = new QPushButton("Default All Game Preferences");
    reset->setObjectName("DefaultAllGamePreferencesCommand");
    connect(reset, &QPushButton::clicked, this, [this] { DefaultAll(); });
    auto* extras = new QGroupBox;
    extras->setFlat(true);
    auto* box = new QVBoxLayout(extras);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(weatherFrame_);
    box->addWidget(era);
    box->addWidget(reset);
    order.push_back(extras);
    sizes.push_back(8);
  }
  // Frames stack in three columns, each going to the column with the fewest rows.
  std::array<QVBoxLayout*, kColumns> columns{};
  for (auto& column : columns) {
    column = new QVBoxLayout;
    columnsLayout->addLayout(column, 1);
  }
  // Heights are in rows, not pixels. With frames of 5, 3, 4 and 2 rows the first three go to
  // columns 0, 1 and 2 and make heights 7, 5 and 6; the fourth then goes to column 1, which
  // becomes 9. The strict comparison sends a tie to the leftmost column.
  std::array<int, kColumns> height{};
  for (std::size_t f = 0; f < order.size(); ++f) {
    std::size_t column = 0;
    for (std::size_t c = 1; c < kColumns; ++c)
      if (height[c] < height[column]) column = c;
    columns[column]->addWidget(order[f]);
    // The extra 2 is the frame's own share, so that many small frames weigh more than one large
    // frame with the same rows.
    height[column] += sizes[f] + 2;
  }
  for (auto* column : columns) column->addStretch(1);
}

// Makes the control for one table row, wires its change signal to Changed with the row's index,
// and records it in controls_. The return value is the widget that took a line in the frame, or
// null when none did; BuildTab counts by it.
QWidget* PreferencesWindow::BuildRow(std::size_t i, QGroupBox* frame) {
  const GamePreference& row = season::GamePreferences()[i];
  auto* form = static_cast<QFormLayout*>(frame->layout());
  const QString caption = QString::fromUtf8(row.caption.data(), static_cast<int>(row.caption.size()));
  const QString tip = QString::fromUtf8(row.toolTip.data(), static_cast<int>(row.toolTip.size()));
  QWidget* made = nullptr;
  switch (row.kind) {
    case PreferenceControl::Check: {
      auto* check = new QCheckBox(caption);
      connect(check, &QCheckBox::toggled, this, [this, i] { Changed(i); });
      form->addRow(check);
      made = check;
      // The box is hidden but still built and recorded, so its stored value is filled in, read
      // back and saved like the others instead of being lost.
      if (row.field == "CompatibilityMode") check->setVisible(false);  // this system has no such mode
      break;
    }
    case PreferenceControl::List: {
      auto* list = new QComboBox;
      for (const auto& item : season::PreferenceItems(row)) list->addItem(QString::fromStdString(item));
      // Connected after the items are added, since the first addItem moves the index from -1 to 0
      // and would count as a change.
      connect(list, &QComboBox::currentIndexChanged, this, [this, i] { Changed(i); });
      if (caption.isEmpty()) form->addRow(list);
      else form->addRow(caption, list);
      made = list;
      break;
    }
    case PreferenceControl::Scroll: {
      auto* slider = new QSlider(Qt::Horizontal);
      slider->setRange(row.low, row.high);
      connect(slider, &QSlider::valueChanged, this, [this, i] { Changed(i); });
      form->addRow(new QLabel(caption));
      form->addRow(slider);
      made = slider;
      break;
    }
    case PreferenceControl::Options: {
      auto* group = new QButtonGroup(this);
      auto* box = new QWidget;
      auto* column = new QVBoxLayout(box);
      column->setContentsMargins(0, 0, 0, 0);
      int n = 0;
      // Button ids count from 0 in item order, and that id is the value ControlState returns and
      // SetControlState looks up. Reordering the items would therefore change what a stored number
      // means.
      for (const auto& item : season::PreferenceItems(row)) {
        auto* option = new QRadioButton(QString::fromStdString(item));
        group->addButton(option, n++);
        column->addWidget(option);
      }
      // idClicked answers the user's clicks only; a button checked by SetControlState does not
      // raise it, unlike the toggled signal used for check boxes.
      connect(group, &QButtonGroup::idClicked, this, [this, i] { Changed(i); });
      optionGroups_[i] = group;
      form->addRow(box);
      made = box;
      break;
    }
    // Returns past the common ending on purpose: the list is shared by several rows, so it keeps
    // the object name of its control and must not be renamed after one row's field. BuildItemRow
    // fills controls_ itself.
    case PreferenceControl::Item: return BuildItemRow(i, form);
    case PreferenceControl::Colour: made = BuildColourRow(i, form); break;
    case PreferenceControl::FileList: {
      // A choice here is made by double click and goes through ChangePhraseFile with its question.
      // Merely selecting a line changes nothing, which is why no signal leads to Changed.
      phraseFiles_ = new QListWidget;
      phraseFiles_->setMaximumHeight(80);
      connect(phraseFiles_, &QListWidget::itemDoubleClicked, this,
              [this](QListWidgetItem* item) { ChangePhraseFile(item->text()); });
      form->addRow(new QLabel(caption));
      form->addRow(phraseFiles_);
      form->addRow(new QLabel(tip));
      controls_[i] = phraseFiles_;
      return phraseFiles_;
    }
    case PreferenceControl::Hidden: return nullptr;
  }
  if (made) {
    // The object name is the field's name, so a control can be found by the same word the table
    // uses. A colour row gives its button this name, not the line that holds it.
    made->setObjectName(QString::fromUtf8(row.field.data(), static_cast<int>(row.field.size())));
    if (!tip.isEmpty()) made->setToolTip(tip);
  }
  controls_[i] = made;
  if (row.frame == "Box Score Batting Line" && row.field == "BoxBattingOps") {
    // Built hidden under its row; FillControls decides at a showing, and Changed after a click in
    // this frame, whether it is seen.
    fourCategories_ = new QLabel(QString::fromUtf8(season::kFourCategories.data()));
    fourCategories_->setVisible(false);
    form->addRow(fourCategories_);
  }
  if (row.field == "PauseScoreWithin") AddPitchByPitchButtons(form);
  return made;
}

// The items of one multi-select list share one list control; the list is
// made with its first item.
QWidget* PreferencesWindow::BuildItemRow(std::size_t i, QFormLayout* form) {
  const GamePreference& row = season::GamePreferences()[i];
  QListWidget* list = nullptr;
  // Looks back through the rows already built for one with the same control name, whose list is
  // then shared. Only earlier rows are searched, so the first row of a list is the one that makes
  // it and adds its heading.
  for (std::size_t j = 0; j < i; ++j) {
    const GamePreference& before = season::GamePreferences()[j];
    if (before.kind == PreferenceControl::Item && before.control == row.control) list = static_cast<QListWidget*>(controls_[j]);
  }
  QWidget* made = nullptr;
  if (!list) {
    list = new QListWidget;
    list->setObjectName(QString::fromUtf8(row.control.data(), static_cast<int>(row.control.size())));
    // The signal names the item, not the row, so the table index is found by searching items_.
    // While an item is being set up below it is not in items_ yet, and its early signals match
    // nothing.
    connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* changed) {
      for (std::size_t j = 0; j < items_.size(); ++j)
        if (items_[j] == changed && controls_[j] == list) Changed(j);
    });
    if (row.control == "ChalkBoardIconList") form->addRow(new QLabel("Maximum Of 2 Icon Display Selections."));
    if (row.control == "PlayerPhotoList") form->addRow(new QLabel("Playing Field Photos"));
    form->addRow(list);
    made = list;
    if (row.control == "GameDisplayOptionList") {
      auto* layouts = new QPushButton("Batter/PitcherStat Layouts");
      layouts->setObjectName("BatterPitcherLayoutCommand");
      layouts->setToolTip(" Choose the statistics of the batter's and the pitcher's panels, column by column. ");
      connect(layouts, &QPushButton::clicked, this, [this] { OpenColumnWindow(this); });
      form->addRow(layouts);
    }
  }
  auto* item = new QListWidgetItem(QString::fromUtf8(row.caption.data(), static_cast<int>(row.caption.size())), list);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  items_[i] = item;
  constexpr int kItemHeight = 22, kMostListHeight = 300;
  // Worked out again as each item joins, so the list grows with its contents: 5 items give 22 * 5
  // + 6 = 116 pixels, while 14 would give 314 and are held at 300, with the rest reached by
  // scrolling.
  list->setMaximumHeight(std::min(kItemHeight * list->count() + 6, kMostListHeight));
  controls_[i] = list;
  // Null for an item that joined an existing list, which tells BuildTab that no new line was
  // added.
  return made;
}

// A colour button with its swatch; the scoreboard and play-by-play colours
// have their sample labels under them.
QWidget* PreferencesWindow::BuildColourRow(std::size_t i, QFormLayout* form) {
  const GamePreference& row = season::GamePreferences()[i];
  auto* line = new QWidget;
  auto* h = new QHBoxLayout(line);
  h->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(QString::fromUtf8(row.caption.data(), static_cast<int>(row.caption.size())));
  auto* swatch = new QLabel;
  swatch->setFixedSize(28, 18);
  h->addWidget(button);
  h->addWidget(swatch);
  h->addStretch(1);
  // The click handler keeps its own copy of the name and so does not lean on a view held
  // elsewhere.
  const std::string field(row.field);
  // The dialog starts from the swatch's colour at the moment of the click, not the one at building
  // time, so a second visit begins where the first ended.
  connect(button, &QPushButton::clicked, this,
          [this, field, i] { ChooseColour(field, AskColour(FromStored(ControlState(i)))); });
  // The swatch, not the button, carries the row's value, in a property named "colour" that
  // ControlState reads. controls_ gets the button.
  swatches_[i] = swatch;
  form->addRow(line);
  if (row.field == "ScoreboardBackColor") {
    scoreboardSample_ = new QLabel("R H E");
    scoreboardSample_->setAlignment(Qt::AlignCenter);
    form->addRow(scoreboardSample_);
  }
  if (row.field == "PlayByPlayBackColor") {
    playByPlaySample_ = new QLabel("Smith singles to left.");
    playByPlaySample_->setAutoFillBackground(true);
    form->addRow(playByPlaySample_);
  }
  return button;
}

// "Always" and "Never" set the three pitch-by-pitch lists, whose own
// handlers store them.
void PreferencesWindow::AddPitchByPitchButtons(QFormLayout* form) {
  auto* line = new QWidget;
  auto* h = new QHBoxLayout(line);
  h->setContentsMargins(0, 0, 0, 0);
  auto* always = new QPushButton("Always");
  auto* never = new QPushButton("Never");
  h->addWidget(always);
  h->addWidget(never);
  // Setting an index emits the list's signal only when it really changes, so pressing the same
  // button twice does no more work the second time. The lists are looked up at the click, which
  // lets the buttons be built before or after them.
  auto set = [this](int basesEmpty, int runnersOn, int score) {
    static_cast<QComboBox*>(Control("PauseBasesEmpty"))->setCurrentIndex(basesEmpty);
    static_cast<QComboBox*>(Control("PauseRunnersOn"))->setCurrentIndex(runnersOn);
    static_cast<QComboBox*>(Control("PauseScoreWithin"))->setCurrentIndex(score);
  };
  // Always and Never differ in the first two lists only, 1 against 0; the score list goes to its
  // first entry in both.
  connect(always, &QPushButton::clicked, this, [set] { set(1, 1, 0); });
  connect(never, &QPushButton::clicked, this, [set] { set(0, 0, 0); });
  form->addRow(line);
}

// Side 1 is the road team and side 2 the home team, and the arrays are indexed by side, so slot 0
// stays unused. The parameter is not used either; the frames belong to the window itself.
void PreferencesWindow::BuildManagerFrames(QWidget*) {
  for (int side = 1; side <= 2; ++side) {
    auto* frame = new QGroupBox("Manager", this);
    auto* h = new QHBoxLayout(frame);
    auto* image = new QLabel;
    image->setFixedSize(48, 48);
    image->setVisible(false);
    auto* label = new QLabel(side == 1 ? "Road" : "Home");
    label->setMinimumWidth(110);
    auto* human = new QRadioButton("Human");
    auto* computer = new QRadioButton("Computer");
    // A button group for each side keeps the road choice and the home choice independent of each
    // other.
    auto* group = new QButtonGroup(frame);
    group->addButton(human);
    group->addButton(computer);
    h->addWidget(image);
    h->addWidget(label);
    h->addWidget(human);
    h->addWidget(computer);
    // Uses clicked, so Activate can check an option to show the present manager without running
    // ManagerOptionClicked.
    connect(human, &QRadioButton::clicked, this, [this, side] { ManagerOptionClicked(side, false); });
    connect(computer, &QRadioButton::clicked, this, [this, side] { ManagerOptionClicked(side, true); });
    const auto s = static_cast<std::size_t>(side);
    managerFrame_[s] = frame;
    humanOption_[s] = human;
    computerOption_[s] = computer;
    teamLabel_[s] = label;
    teamImage_[s] = image;
  }
}

// These lists have no row in the preference table, so ReadControls, Changed and Save do not cover
// them. Weather and era are passed to the season code by the handlers here, and filling_ must be
// tested in each.
void PreferencesWindow::BuildMiscExtras(QWidget*) {
  weatherFrame_ = new QGroupBox("Todays Weather");
  auto* form = new QFormLayout(weatherFrame_);
  // The lists start with nothing chosen; a game's showing chooses its weather.
  auto fill = [](QComboBox* list, const auto& items) {
    for (const auto& item : items) list->addItem(QString::fromStdString(std::string(item)));
    list->setCurrentIndex(-1);
  };
  temperature_ = new QComboBox;
  fill(temperature_, season::TemperatureItems());
  precipitation_ = new QComboBox;
  fill(precipitation_, season::kPrecipitationItems);
  windSpeed_ = new QComboBox;
  fill(windSpeed_, season::WindSpeedItems());
  wind_ = new QComboBox;
  fill(wind_, season::kWindDirectionItems);
  form->addRow("Temperature", temperature_);
  form->addRow("Precipitation", precipitation_);
  form->addRow("Wind", windSpeed_);
  form->addRow("", wind_);
  // Each list stores the game's weather at once (a threatening sky before the
  // first pitch draws the chance of rain anew).
  connect(temperature_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_) season::ChooseTemperature(index);
  });
  connect(windSpeed_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_) season::ChooseWindSpeed(index);
  });
  // Wind direction is stored by its text rather than by its position, unlike temperature and wind
  // speed, so the wording of the items is part of what is passed on.
  connect(wind_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) season::ChooseWindDirection(FromQt(wind_->currentText()));
  });
  // Every choice, the same item again too: a threatening sky chosen twice draws twice.
  connect(precipitation_, &QComboBox::activated, this, [this] {
    if (!filling_) season::ChoosePrecipitation(FromQt(precipitation_->currentText()));
  });
  gameEra_ = new QComboBox;
  gameEra_->setObjectName("GameEraList");
  gameEra_->addItems({"Standard Batter/Pitcher Avg", "Cross Era Historical Avg"});
  for (int year = kFirstEraYear; year <= kLastEraYear; ++year) {
    gameEra_->addItem(QString::number(year) + "N");
    gameEra_->addItem(QString::number(year) + "A");
  }
  // An index of -1 means nothing is selected and is not a choice to store. The filling_ test keeps
  // Activate's own setting of the list from being sent back.
  connect(gameEra_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) season::SetGameEraChoice(index);
  });
}

// Two frames share the page: the park's three pictures, and a chooser that stays hidden until Find
// opens it and closes again at Done, at Confirm or at the next Activate. Clicking a picture kind
// stores nothing; Confirm reads which one is checked.
void PreferencesWindow::BuildParkTab(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  parkFrame_ = new QGroupBox("Park Image");
  auto* grid = new QGridLayout(parkFrame_);
  const char* kinds[] = {"Day", "Night", "Alternate"};
  auto* group = new QButtonGroup(this);
  for (int kind = 0; kind < 3; ++kind) {
    auto* option = new QRadioButton(kinds[kind]);
    group->addButton(option, kind);
    auto* picture = new QLabel;
    picture->setFixedSize(kParkPictureWidth, kParkPictureHeight);
    picture->setFrameShape(QFrame::Box);
    grid->addWidget(option, kind, 0);
    grid->addWidget(picture, kind, 1);
    parkOption_[static_cast<std::size_t>(kind)] = option;
    parkImage_[static_cast<std::size_t>(kind)] = picture;
  }
  // The park's effects in the game's season, shown before a game only.
  parkEffect_ = new QGroupBox("Park Effect");
  auto* effects = new QGridLayout(parkEffect_);
  const char* heads[] = {"Hits", "2B", "3B", "HR"};
  for (int c = 0; c < 4; ++c) effects->addWidget(new QLabel(heads[c]), 0, c + 1);
  effects->addWidget(new QLabel("LHB"), 1, 0);
  effects->addWidget(new QLabel("RHB"), 2, 0);
  // Hand 1 is the LHB row and hand 2 the RHB row, which leaves slot 0 of the second index unused.
  // ShowParkEffects reads the effect values with the same numbering, so the two must change
  // together.
  for (int hand = 1; hand <= 2; ++hand)
    for (int c = 0; c < 4; ++c) {
      auto* value = new QLabel;
      value->setFrameShape(QFrame::StyledPanel);
      value->setMinimumWidth(40);
      effects->addWidget(value, hand, c + 1);
      effectText_[static_cast<std::size_t>(c)][static_cast<std::size_t>(hand)] = value;
    }
  effects->addWidget(new QLabel("Infield Errors"), 3, 0, 1, 2);
  infieldErrors_ = new QLabel;
  infieldErrors_->setFrameShape(QFrame::StyledPanel);
  effects->addWidget(infieldErrors_, 3, 2);
  parkEffect_->setVisible(false);
  grid->addWidget(parkEffect_, 0, 2, 3, 1, Qt::AlignTop);

  auto* find = new QPushButton("Find New Park Images");
  grid->addWidget(find, 3, 1);
  grid->setColumnStretch(3, 1);
  layout->addWidget(parkFrame_);

  newParkFrame_ = new QGroupBox("Choose New Park Images");
  auto* chooser = new QGridLayout(newParkFrame_);
  alternateImageFile_ = new QListWidget;
  extraImage_ = new QLabel;
  extraImage_->setFixedSize(kParkPictureWidth, kParkPictureHeight);
  chooser->addWidget(alternateImageFile_, 0, 0, 4, 1);
  chooser->addWidget(extraImage_, 0, 1);
  const char* uses[] = {"<Use Image As DAY Image", "<Use Image As NIGHT Image", "<Use Image As ALTERNATE Image"};
  for (int kind = 0; kind < 3; ++kind) {
    auto* use = new QPushButton(uses[kind]);
    // The night command is ready from the start; a file's click readies the other two.
    use->setEnabled(kind == 1);
    chooser->addWidget(use, 1 + kind, 1);
    useImageAs_[static_cast<std::size_t>(kind)] = use;
    // The new picture is shown before the question, so the user judges what is on the page.
    // Answering No only skips writing the parks file; the assignment already made is not undone
    // here.
    connect(use, &QPushButton::clicked, this, [this, kind] {
      auto* chosen = alternateImageFile_->currentItem();
      if (!chosen) return;
      if (!season::AssignPendingParkPhoto(kind, FromQt(chosen->text()))) return;
      DisplayPark(kind);
      const std::string question = "Would you like this change to be permanent?";
      if (platform::AskYesNo(question, question, false)) league::SaveParks();
    });
  }
  auto* done = new QPushButton("Done");
  chooser->addWidget(done, 4, 1);
  newParkFrame_->setVisible(false);
  layout->addWidget(newParkFrame_);
  layout->addStretch(1);

  // With no pending park there is nothing to assign pictures to, so the chooser stays closed.
  connect(find, &QPushButton::clicked, this, [this] {
    const auto park = season::PendingGamePark();
    if (!park) return;
    newParkFrame_->setTitle("Choose New Images For " + ToQt(park->name));
    newParkFrame_->setVisible(true);
  });
  connect(alternateImageFile_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const auto path = platform::HostPath(platform::JoinWindows(league::BallparksFolderPath(), FromQt(item->text())));
    QPixmap picture;
    if (picture.load(QString::fromStdString(path.string())))
      extraImage_->setPixmap(picture.scaled(extraImage_->size(), Qt::KeepAspectRatio));
    useImageAs_[0]->setEnabled(true);
    useImageAs_[2]->setEnabled(true);
  });
  // "Done": the pictures cleared, and with a game pending only the kind it plays with shown again.
  connect(done, &QPushButton::clicked, this, [this] {
    newParkFrame_->setVisible(false);
    parkFrame_->setEnabled(false);
    for (auto* picture : parkImage_) picture->clear();
    if (!league::Game().GameInProgress) return;
    parkFrame_->setEnabled(true);
    // The kind indexes arrays of three, so a stored number outside 0 to 2 is pulled to the nearest
    // end: 5 becomes 2 and -1 becomes 0.
    const int kind = std::clamp<int>(season::GameStart().ParkImageKind, 0, 2);
    DisplayPark(kind);
    parkOption_[static_cast<std::size_t>(kind)]->setChecked(true);
  });
}

// Gives outside code the means to bind a voice list in place of the default. Activate asks for the
// names afresh at each call, so a list bound before a showing is picked up without rebuilding the
// window.
platform::Binding<VoiceList>& VoiceListBinding() { return gVoices; }

// --- the controls' states -----------------------------------------------------

QWidget* PreferencesWindow::Control(std::string_view field) const {
  const int i = season::PreferenceIndex(field);
  return i < 0 ? nullptr : controls_[static_cast<std::size_t>(i)];
}

QListWidgetItem* PreferencesWindow::Item(std::string_view field) const {
  const int i = season::PreferenceIndex(field);
  return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)];
}

// Reads one row as the integer the table stores: 0 or 1 for checks and items, the position for
// lists and options, the value for sliders and the packed number for colours. A list or option
// group with nothing chosen gives -1.
int PreferencesWindow::ControlState(std::size_t i) const {
  const GamePreference& row = season::GamePreferences()[i];
  switch (row.kind) {
    case PreferenceControl::Check: return static_cast<QCheckBox*>(controls_[i])->isChecked() ? 1 : 0;
    case PreferenceControl::List: return static_cast<QComboBox*>(controls_[i])->currentIndex();
    case PreferenceControl::Scroll: return static_cast<QSlider*>(controls_[i])->value();
    case PreferenceControl::Options: return optionGroups_[i]->checkedId();
    case PreferenceControl::Item: return items_[i]->checkState() == Qt::Checked ? 1 : 0;
    case PreferenceControl::Colour: return swatches_[i]->property("colour").toInt();
    // Hidden rows and the phrase file list have no integer of their own on the page, so the
    // record's value is returned. ReadControls thus passes them on unchanged instead of as zeros.
    default: return season::ReadPreference(Setup(), row);
  }
}

// The counterpart of ControlState. It can emit change signals, so a caller filling many rows
// raises filling_ first, while a caller that wants the handlers to run leaves it down.
void PreferencesWindow::SetControlState(std::size_t i, int value) {
  const GamePreference& row = season::GamePreferences()[i];
  switch (row.kind) {
    // Only 1 counts as checked; 0, -1 or 2 in the record all show an empty box.
    case PreferenceControl::Check: static_cast<QCheckBox*>(controls_[i])->setChecked(value == 1); break;
    case PreferenceControl::List: {
      auto* list = static_cast<QComboBox*>(controls_[i]);
      // A position outside the list shows as no choice: with five items, 4 selects the last one
      // and 7 gives -1.
      list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
      break;
    }
    case PreferenceControl::Scroll: static_cast<QSlider*>(controls_[i])->setValue(value); break;
    case PreferenceControl::Options:
      // A value with no matching button leaves the group as it was, since there is nothing to
      // check.
      if (auto* option = optionGroups_[i]->button(value)) option->setChecked(true);
      break;
    case PreferenceControl::Item: items_[i]->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked); break;
    case PreferenceControl::Colour:
      swatches_[i]->setProperty("colour", value);
      swatches_[i]->setStyleSheet(Swatch(value));
      break;
    default: break;
  }
}

season::PreferenceControls PreferencesWindow::ReadControls() const {
  season::PreferenceControls controls;
  const auto rows = season::GamePreferences();
  controls.values.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) controls.values[i] = ControlState(i);
  // Taken from the record and not from the highlighted line, because a phrase file counts as
  // chosen only after ChangePhraseFile has had its Yes.
  controls.phraseFile = platform::Trim(Setup().Get(gs::PhraseFileName));
  return controls;
}

// Expects one value for each table row, in table order, and filling_ already raised by the caller.
// The samples come after the loop because PaintColourSamples reads the controls, which must hold
// their new values by then.
void PreferencesWindow::FillControls(const season::PreferenceControls& controls) {
  const auto rows = season::GamePreferences();
  for (std::size_t i = 0; i < rows.size(); ++i) SetControlState(i, controls.values[i]);
  FillPhraseFiles();
  PaintColourSamples();
  PaintSamples();
  if (fourCategories_) fourCategories_->setVisible(season::BattingCategoriesAtShowing(controls));
}

// Reads the folder anew, so files added since the last showing appear. The stored name is trimmed
// before it is compared, and a name that matches no file leaves no line selected on purpose.
void PreferencesWindow::FillPhraseFiles() {
  if (!phraseFiles_) return;
  phraseFiles_->clear();
  const QDir folder(QString::fromStdString(platform::HostPath(league::ProgramFolderPath()).string()));
  phraseFiles_->addItems(folder.entryList({"*.BBp*", "*.bbp*"}, QDir::Files));
  const QString stored = ToQt(platform::Trim(Setup().Get(gs::PhraseFileName)));
  for (int r = 0; r < phraseFiles_->count(); ++r)
    if (phraseFiles_->item(r)->text() == stored) phraseFiles_->setCurrentRow(r);
}

// --- showing -------------------------------------------------------------------

bool PreferencesWindow::InternetPlay() const { return engine::CurrentGameDay().headToHead; }

// Brings a window that may last have served another game or role up to date. It is run after the
// window is shown, and again at each reopening, because Reopen changes no control. filling_ stays
// raised almost to the end, so everything set in between passes the handlers by.
void PreferencesWindow::Activate() {
  filling_ = true;
  holdOpeningRefresh_ = true;
  tabs_->setVisible(false);
  const bool pending = role_ == PreferencesRole::Play;
  // Drawn before the weather lists are set further down, so they show this game's weather.
  if (pending) season::DrawPendingGameWeather();
  folderLabel_->setText(" Game Folder: " + ToQt(league::ProgramFolderPath()) + " ");

  // The voices as the engine lists them; a stored voice past them is the first.
  const std::vector<std::string> voices = gVoices.Get().Names();
  if (auto* voiceList = static_cast<QComboBox*>(Control("NarratorVoice"))) {
    // Emptying and refilling the list moves its index, which is no choice of the user's. The list
    // has to be refilled before FillControls, which can select a voice only among items already
    // there.
    const QSignalBlocker hold(voiceList);
    voiceList->clear();
    for (const std::string& voice : voices) voiceList->addItem(QString::fromStdString(voice));
  }
  FillControls(season::FillPreferenceControls(Setup(), static_cast<int>(voices.size())));
  holdOpeningRefresh_ = false;

  // Managers.
  mainButton_->setText(pending ? "Play!" : "Ok");
  // Has to come before the loop, which asks ComputerManagesSide which option to check for each
  // side.
  if (pending) season::TakeScheduledManagerKinds();
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    QLabel* label = teamLabel_[s];
    managerFrame_[s]->setTitle(pending ? "" : "Manager");
    managerFrame_[s]->setVisible(pending && !InternetPlay());
    managerFrame_[s]->setEnabled(pending);
    teamImage_[s]->setVisible(false);
    if (pending) {
      const int team = league::Game().SideTeamNumber[s];
      // The number is used to look up a club, so one outside the team table is skipped here and no
      // name, colours or logo are fetched for it.
      if (team >= 1 && team < records::team::kTableTeams) {
        const league::ClubFace club = league::ClubFaceOf(team);
        label->setText(ToQt(club.city));
        label->setStyleSheet(QString("color: %1; background-color: %2; padding: 2px;")
                                 .arg(FromStored(static_cast<int>(club.foreground)).name(),
                                      FromStored(static_cast<int>(club.background)).name()));
        const std::string& logo = club.logo;
        const auto path = platform::HostPath(platform::JoinWindows(league::TeamLogosFolderPath(), platform::Trim(logo)));
        // The error code versions report a failure without throwing. A logo file that is absent,
        // or whose size cannot be read, gives -1, and LogoUsable weighs that size before the
        // picture is loaded.
        std::error_code ec;
        const auto size = std::filesystem::exists(path, ec) ? static_cast<long long>(std::filesystem::file_size(path, ec)) : -1;
        QPixmap picture;
        if (season::LogoUsable(logo, size) && picture.load(QString::fromStdString(path.string()))) {
          teamImage_[s]->setPixmap(picture.scaled(teamImage_[s]->size(), Qt::KeepAspectRatio));
          teamImage_[s]->setVisible(true);
        }
      }
      (season::ComputerManagesSide(side) ? computerOption_[s] : humanOption_[s])->setChecked(true);
    } else {
      label->setText(side == 1 ? "Road" : "Home");
      label->setStyleSheet("color: black; background-color: white; padding: 2px;");
      humanOption_[s]->setChecked(true);
    }
  }
  // A game not under way is not over, whoever opened the window.
  season::ClearPendingGameOver();
  const bool underway = season::PendingGameUnderway();

  // Game era: the league rules' choice, fixed for a league game or once under way.
  gameEra_->setCurrentIndex(season::GameEraChoice());
  gameEra_->setEnabled(!underway && !season::PendingLeagueGame());

  // No park yet is the first park: its roof, its pictures to choose.
  if (league::Game().ParkIndex == 0) league::Game().ParkIndex = 1;
  // Weather, before the first pitch of a pending game under an open sky.
  weatherFrame_->setEnabled(pending && !underway && !season::IndoorGame());
  if (pending) {
    // Setting these lists is not a choice: three handlers test filling_, and the precipitation
    // list listens to activated, which answers only the user. Otherwise merely opening the window
    // could draw the chance of rain again.
    const season::WeatherListChoices weather = season::CurrentWeatherChoices();
    temperature_->setCurrentIndex(weather.temperature);
    precipitation_->setCurrentIndex(weather.precipitation);
    windSpeed_->setCurrentIndex(weather.windSpeed);
    wind_->setCurrentIndex(weather.windDirection);
  }
  // The chooser of new park pictures closes at each showing, its file list
  // read again, no file chosen: only the night command is ready.
  useImageAs_[0]->setEnabled(false);
  useImageAs_[2]->setEnabled(false);
  extraImage_->clear();
  parkFrame_->setTitle("Park Image");
  alternateImageFile_->clear();
  const QDir parks(QString::fromStdString(platform::HostPath(league::BallparksFolderPath()).string()));
  alternateImageFile_->addItems(parks.entryList({"*.jpg*", "*.JPG*"}, QDir::Files));
  newParkFrame_->setVisible(false);
  ShowParkPictures();
  ShowParkEffects();

  // Both "Computer Manage" checks are left alone in internet play.
  for (auto field : {"ComputerManagesBothOffenses", "ComputerManagesBothDefenses"}) {
    auto* check = static_cast<QCheckBox*>(Control(field));
    // Changed does not run while filling_ is up, so the cleared boxes reach the setup through the
    // Save that ends this function.
    if (InternetPlay()) check->setChecked(false);
    check->setEnabled(!InternetPlay());
  }
  tabs_->setVisible(true);
  // Lowered before the Save and not after it, since Save returns at once while filling_ is up.
  // That save stores what the fill corrected, such as a voice or list position that no longer
  // exists.
  filling_ = false;
  Save();
}

// Hides the box first, so both early returns leave it hidden and no figures of a former game
// remain in view.
void PreferencesWindow::ShowParkEffects() {
  parkEffect_->setVisible(false);
  if (role_ != PreferencesRole::Play) return;
  const auto shown = season::PendingGameParkEffects();
  if (!shown) return;
  const season::ParkEffects& e = shown->effects;
  parkEffect_->setTitle(ToQt(shown->parkName) + "-" + QString::number(shown->year));
  for (int hand = 1; hand <= 2; ++hand) {
    const int values[] = {e.hits[hand], e.doubles[hand], e.triples[hand], e.homeRuns[hand]};
    for (int c = 0; c < 4; ++c) effectText_[static_cast<std::size_t>(c)][static_cast<std::size_t>(hand)]->setText(QString::number(values[c]));
  }
  infieldErrors_->setText(QString::number(e.infieldErrors));
  parkEffect_->setVisible(true);
}

// The pictures are cleared before the role is tested, so a window reopened outside a game keeps
// none of the last park's. Clearing also matters within a game, because DisplayPark leaves a frame
// untouched when its picture cannot be loaded.
void PreferencesWindow::ShowParkPictures() {
  const bool pending = role_ == PreferencesRole::Play;
  parkFrame_->setEnabled(pending);
  for (auto* picture : parkImage_) picture->clear();
  if (!pending) return;
  for (int kind = 0; kind < 3; ++kind) DisplayPark(kind);
  // The kind the game start settled last (day until it settles one).
  const int kind = std::clamp<int>(season::GameStart().ParkImageKind, 0, 2);
  parkOption_[static_cast<std::size_t>(kind)]->setChecked(true);
}

// Shows one kind, 0 day, 1 night or 2 alternate, of the pending park. The kind is used as an index
// without a test, so callers clamp a stored value first.
void PreferencesWindow::DisplayPark(int kind) {
  const season::PendingPark park = season::ShownPendingPark();
  const QPixmap picture = ParkPictureFile(park.index, park.configuration, kind);
  // A picture missing or unreadable leaves the image as it was.
  if (!picture.isNull()) parkImage_[static_cast<std::size_t>(kind)]->setPixmap(picture);
}

// --- the handlers ----------------------------------------------------------------

void PreferencesWindow::Changed(std::size_t i) {
  if (filling_) return;
  const GamePreference& row = season::GamePreferences()[i];
  const std::string_view field = row.field;
  if (row.storedBy == season::StoredBy::Click) season::StoreClickedPreference(Setup(), row, ControlState(i));
  // The voice is taken at its click as well (no selection keeps the stored one).
  if (field == "NarratorVoice") season::StoreClickedPreference(Setup(), row, ControlState(i));
  if (field == "PlayByPlayFontSize") PaintColourSamples();
  // Opening page choices repaint the main window's page at once while no game is pending:
  // the font size saved first, the magic numbers stored only then.
  if ((field == "OpeningFontSize" || field == "StandingsMagicChoice") && !holdOpeningRefresh_ &&
      !league::Game().GameInProgress) {
    if (field == "StandingsMagicChoice") season::StoreClickedPreference(Setup(), row, ControlState(i));
    else league::SaveGameSetup();
    OpeningPageUnder(this).RepaintOpeningPage();
  }
  // Switching on the narrator's recap needs the inning recap as well. The rule runs one way:
  // clearing either box does not change the other.
  if (field == "NarratorInningRecap" && ControlState(i) == 1)
    static_cast<QCheckBox*>(Control("InningRecap"))->setChecked(true);
  if (row.frame == "Box Score Batting Line" && fourCategories_)
    fourCategories_->setVisible(season::BattingCategoriesAfterClick(ReadControls()));
  if (!InternetPlay() && (field == "ComputerManagesBothOffenses" || field == "ComputerManagesBothDefenses") &&
      ControlState(i) == 1) {
    const char* other = field == "ComputerManagesBothOffenses" ? "ComputerManagesBothDefenses" : "ComputerManagesBothOffenses";
    // The two checks exclude each other. Ticking offenses while defenses is ticked clears
    // defenses, which calls Changed again for that row; its state is then 0, so the condition
    // fails and the exchange stops there.
    static_cast<QCheckBox*>(Control(other))->setChecked(false);
  }
  // The sample label and chalkboard follow their rows, through a save.
  const bool sampleRow = field == "PlayerLabelFontSize" || field == "PhotoBorderStyle" || field == "FielderFontBold" ||
                         row.control == "ChalkBoardIconList" || row.control == "FieldersLabelList" ||
                         row.control == "PlayerPhotoList";
  if (sampleRow) {
    // PaintSamples reads the setup record and not the controls, so the save must come first or the
    // samples would show the state before the click.
    Save();
    PaintSamples();
  }
}

// The side is not used: a click in either frame has the same effect on the two checks. Computer
// clears and locks them, Human unlocks them, and in internet play they stay cleared and locked
// whichever was clicked.
void PreferencesWindow::ManagerOptionClicked(int, bool computer) {
  auto* offenses = static_cast<QCheckBox*>(Control("ComputerManagesBothOffenses"));
  auto* defenses = static_cast<QCheckBox*>(Control("ComputerManagesBothDefenses"));
  if (computer) {
    offenses->setChecked(false);
    defenses->setChecked(false);
  }
  offenses->setEnabled(!computer && !InternetPlay());
  defenses->setEnabled(!computer && !InternetPlay());
  if (InternetPlay()) {
    offenses->setChecked(false);
    defenses->setChecked(false);
  }
}

// Stores the state of all the table's controls. A refusal comes back as text, which is shown after
// the player displays tab has been brought forward; the controls keep what the user entered, so it
// can be corrected there.
void PreferencesWindow::Save() {
  if (filling_) return;
  const season::SaveSettingsResult result = season::SaveSettings(ReadControls());
  if (!result.refusal.empty()) {
    tabs_->setCurrentIndex(static_cast<int>(PreferenceTab::PlayerDisplays));
    platform::ShowMessage(result.refusal);
  }
}

void PreferencesWindow::ChooseColour(std::string_view field, QColor colour) {
  const int i = season::PreferenceIndex(field);
  if (i < 0) return;
  const auto index = static_cast<std::size_t>(i);
  const GamePreference& row = season::GamePreferences()[index];
  // The swatch is set first because it holds the row's value: PaintColourSamples at the end reads
  // the colour from it, as does the next ReadControls. Both writes use the packed form of
  // ToStored.
  SetControlState(index, ToStored(colour));
  season::StoreClickedPreference(Setup(), row, ToStored(colour));
  // The report and opening menu colours are kept at once; the scoreboard's
  // and the play-by-play's with the other preferences.
  const bool keptAtOnce = row.frame == "Report Colors" || row.frame == "Opening Menu";
  if (keptAtOnce) league::SaveGameSetup();
  // The opening page's menu colours show at once while no game is pending (the buttons' colour at its next painting).
  if (row.frame == "Opening Menu" && field != "MainWindowColor" && !holdOpeningRefresh_ && !league::Game().GameInProgress)
    OpeningPageUnder(this).RepaintOpeningPage();
  PaintColourSamples();
}

// Runs at a double click in the file list. The name is put into the setup and saved before the
// phrases are loaded, as the load takes no name of its own. Answering No leaves record, file and
// phrases as they were.
void PreferencesWindow::ChangePhraseFile(const QString& name) {
  const std::string file = FromQt(name);
  const std::string question = "Change play-by-play file to " + platform::Trim(file) + "?";
  if (!platform::AskYesNo(question, question, true)) return;
  Setup().Set(gs::PhraseFileName, file);
  league::SaveGameSetup();
  league::LoadPlayByPlayPhrases();
}

// The screen is measured at the click, by the function given to the constructor or to the latest
// Reopen, so the places fit the screen as it is then.
void PreferencesWindow::DefaultScreenLocations() {
  season::DefaultScreenLocations(measureScreen_());
}

void PreferencesWindow::DefaultAll() {
  const std::string question = "Reset All Game Preferences To Original Settings?";
  if (!platform::AskYesNoIrreversible(question, question, true)) return;
  season::DefaultAllGamePreferences();
  // The controls show the reset at once: an Ok after it would otherwise store
  // the old choices again.
  filling_ = true;
  FillControls(season::FillPreferenceControls(Setup(), 0));
  filling_ = false;
  // The opening page follows the reset settings (its font, colours, lists).
  OpeningPageUnder(this).RepaintOpeningPage();
}

// Draws from the setup record, unlike PaintColourSamples, which reads the controls. A change
// therefore shows here only once it has been stored.
void PreferencesWindow::PaintSamples() {
  if (!sampleLabels_[0]) return;
  const auto label = season::SampleFielderLabel(Setup());
  for (std::size_t i = 0; i < sampleLabels_.size(); ++i) {
    QFont font = sampleLabels_[i]->font();
    font.setPointSize(label.pointSize);
    font.setBold(label.bold);
    sampleLabels_[i]->setFont(font);
    sampleLabels_[i]->setText(QString::fromStdString(label.caption));
    // Only the first label can lose its border; the others are drawn with one whatever the
    // setting.
    const bool border = i != 0 || label.firstBorderShown;
    // One label serves all the shapes, with the corner radius making the difference: 6 for a
    // rounded rectangle, 12 for an oval and 0 for square corners.
    const int radius = label.border == season::SampleShape::RoundedRectangle ? 6
                       : label.border == season::SampleShape::Oval       ? 12
                                                                         : 0;
    sampleLabels_[i]->setStyleSheet(border ? QString("border: 1px solid black; border-radius: %1px; background: white;").arg(radius)
                                           : QString("background: white;"));
  }
  // The summary separates its lines with carriage returns, which are turned into newlines so that
  // the label breaks there.
  photoIcons_->setText(QString::fromStdString(season::PhotoIconsSummary(Setup())).replace('\r', '\n'));
  const auto chalk = season::SampleChalkboardIcon(Setup());
  chalkboardSample_->setText(QString::fromStdString(chalk.text));
  chalkboardSample_->setStyleSheet(QString("border: 2px solid white; color: white; background: #1d4a2a; border-radius: %1px;")
                                       .arg(chalk.shape == season::SampleShape::Circle ? 31 : 8));
}

// Reads the controls, so a colour or size shows as soon as it is picked, even where it is saved
// later. The samples are tested for null, but the field names are looked up without a test and
// have to exist in the table.
void PreferencesWindow::PaintColourSamples() {
  if (scoreboardSample_)
    scoreboardSample_->setStyleSheet(QString("color: %1; background-color: %2; font-weight: bold;")
                                         .arg(FromStored(ControlState(static_cast<std::size_t>(season::PreferenceIndex("ScoreboardForeColor")))).name(),
                                              FromStored(ControlState(static_cast<std::size_t>(season::PreferenceIndex("ScoreboardBackColor")))).name()));
  if (playByPlaySample_) {
    // The font row holds a small number and the sample adds 6 to it: 4 gives 10 points. With
    // nothing chosen the state is -1, which counts as 0 and gives 6 points.
    const int size = ControlState(static_cast<std::size_t>(season::PreferenceIndex("PlayByPlayFontSize")));
    playByPlaySample_->setStyleSheet(
        QString("color: %1; background-color: %2; font-size: %3pt;")
            .arg(FromStored(ControlState(static_cast<std::size_t>(season::PreferenceIndex("PlayByPlayForeColor")))).name(),
                 FromStored(ControlState(static_cast<std::size_t>(season::PreferenceIndex("PlayByPlayBackColor")))).name())
            .arg(std::max(size, 0) + 6));
  }
}

// --- the main button --------------------------------------------------------------

namespace {

// The game start's view of this window: its preferences stored by the save
// and the main button's copies, and its hiding.
class WindowStartView : public season::GameStartView {
 public:
  // Keeps a reference, so the controls must outlive the view. In Confirm both live in the same
  // function, with the controls declared first.
  explicit WindowStartView(const season::PreferenceControls& controls) : controls_(controls) {}
  void StorePreferences(bool copyBothSidesChecks) override {
    // The flag is turned round on its way: StartGame says whether to copy the both-sides checks,
    // while StoreConfirmedPreferences takes the opposite. The result is kept for Confirm, which
    // shows the refusal if there is one.
    saved = season::StoreConfirmedPreferences(controls_, !copyBothSidesChecks);
  }
  // Only notes the wish. Confirm does the hiding itself once StartGame has returned and the result
  // of the save has been looked at.
  void HidePreferencesWindow() override { hide = true; }

  season::SaveSettingsResult saved;
  bool hide = false;

 private:
  const season::PreferenceControls& controls_;
};

}  // namespace

// Works in one of two ways. A game window with a play handler leaves the decision to it, and false
// keeps the window open; otherwise StartGame runs here and reports back through WindowStartView.
// Every early return leaves choice_ as it was, so a caller does not see a choice that was not
// carried through.
void PreferencesWindow::Confirm() {
  PreferencesChoice choice;
  choice.controls = ReadControls();
  for (int side = 1; side <= 2; ++side)
    choice.managerKind[static_cast<std::size_t>(side)] = computerOption_[static_cast<std::size_t>(side)]->isChecked() ? league::ManagerKind::Computer : league::ManagerKind::Human;
  // Day is the fallback: night gives 1, alternate 2, and neither of them checked gives 0.
  choice.parkImageKind = parkOption_[1]->isChecked() ? 1 : parkOption_[2]->isChecked() ? 2 : 0;
  choice.gameEra = gameEra_->currentIndex();
  newParkFrame_->setVisible(false);
  if (role_ == PreferencesRole::Play && onPlay_) {
    if (!onPlay_(choice)) return;
  } else {
    season::GameStartChoices start;
    start.managerKind = choice.managerKind;
    start.parkPicture = choice.parkImageKind;
    start.gameEra = choice.gameEra;
    WindowStartView view(choice.controls);
    season::StartGame(start, view);
    if (!view.saved.refusal.empty()) {
      tabs_->setCurrentIndex(static_cast<int>(PreferenceTab::PlayerDisplays));
      // The message is shown in both roles, but only the Ok role stops on it. In a game the hide
      // flag below decides whether the window closes.
      platform::ShowMessage(view.saved.refusal);
      // Outside a game a refused save keeps the window open on the tab to mend.
      if (role_ == PreferencesRole::Ok) return;
    }
    // No to the both-computer question, or no opponent chosen: the window stays.
    if (!view.hide) return;
  }
  // Set only on this last stretch, after the game start or handler has agreed. A window closed in
  // another way keeps the empty choice that Reopen put there.
  choice.confirmed = true;
  choice_ = choice;
  hide();
  accept();
}

// Changes only what the window works with, not what it shows; Activate has to follow. Clearing the
// choice keeps an earlier confirmation from being returned again if the window is now closed
// without one.
void PreferencesWindow::Reopen(PreferencesRole role, PlayHandler onPlay, ScreenMeasure measure) {
  role_ = role;
  onPlay_ = std::move(onPlay);
  measureScreen_ = std::move(measure);
  choice_ = {};
}

PreferencesWindow& KeptPreferencesWindow(QWidget* parent, PreferencesRole role, PlayHandler onPlay,
                                         ScreenMeasure measure) {
  // The pointer becomes null by itself when Qt deletes the window, for example along with its
  // parent, so a deleted window is not handed out again.
  static QPointer<PreferencesWindow> kept;
  PreferencesWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new PreferencesWindow(owner); });
  // Done for a new window as well as a kept one, because the factory passes only the owner; role,
  // play handler and measure always arrive this way.
  window.Reopen(role, std::move(onPlay), std::move(measure));
  return window;
}

PreferencesChoice OpenGamePreferences(QWidget* parent, PreferencesRole role, PlayHandler onPlay) {
  PreferencesWindow& window = KeptPreferencesWindow(parent, role, std::move(onPlay));
  // Modal from the first show: shown before exec() (its activation needs it
  // on screen), it would otherwise stay a window beside the main one.
  window.setWindowModality(Qt::ApplicationModal);
  // Show, Activate and exec run in this order, so the controls are filled before the user can work
  // with them. Activate's closing Save may raise a message, and the window is then already on
  // screen behind it.
  window.show();
  window.Activate();
  window.exec();
  // The outcome is read from the stored choice and not from what exec returns; its confirmed flag
  // tells a completed Confirm from a window that was just closed.
  return window.Choice();
}

}  // namespace halvar::ui
