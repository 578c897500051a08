/*
 * Runs three windows for ballparks: the park editor, an editor that places markers on a park's
 * picture, and an import of park data from another folder. The two editors each hold a model;
 * entries go to it, and the controls are then redrawn from its answers. The flag filling_ is true
 * while code fills the controls, so that the signals this causes are not taken for the user's
 * entries. Activate opens the model and has to run before the window is shown. The Open functions
 * keep windows between openings.
 */
#include "ui/maintenance/parks_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "ui/maintenance/open_rules.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::maintenance {

namespace {

using halvar::maintenance::ParkEditorModel;

constexpr QSize kPhotoSize{200, 130};
constexpr QSize kPreviewSize{120, 78};
constexpr QSize kLayoutPictureSize{800, 600};
// Pixels times 15 give twips, so the 800 by 600 layout picture measures 12000 by 9000 in the
// model.
constexpr int kTwipsPerPixel = 15;  // the markers' designed sizes are in twips
// Row 0 of the year list stands for this year, so 1927 is row 51. BuildFactors and Refresh both
// convert by this difference.
constexpr int kFirstYear = 1876;
constexpr int kLastYear = 2050;

QString BallparksPath() {
  return QString::fromStdString(platform::HostPath(league::BallparksFolderPath()).string());
}

QStringList PictureFiles() {
  QStringList files;
  // As a file list shows them: by name, letter case aside.
  for (const QString& f : QDir(BallparksPath()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    const QString upper = f.toUpper();
    // The extension may be in either letter case; a name with ".jpeg" or ".png" is not listed.
    if (upper.contains(".BMP") || upper.contains(".JPG")) files << f;
  }
  return files;
}

// Runs `leave` whenever its box loses the focus to another control of the
// window, changed or not (a menu or another program taking it does not count).
class LeaveWatch : public QObject {
 public:
  LeaveWatch(QObject* parent, std::function<void()> leave) : QObject(parent), leave_(std::move(leave)) {}

 protected:
  // Installed on a box by WatchLeaving, so the events seen here are that box's own, before the box
  // handles them.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) {
      const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
      if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) leave_();
    }
    // False passes the event on, so the box still does its own work on losing the focus.
    return false;
  }

 private:
  std::function<void()> leave_;
};

// Draggable marker on the layout picture: the drop point goes to the window.
class Marker : public QLabel {
 public:
  // The parent is the picture label, so the marker's position is counted from the picture's
  // corner. The window is only pointed to, not owned.
  Marker(const QString& caption, std::string name, ParkLayoutWindow* window, QWidget* parent)
      : QLabel(caption, parent), name_(std::move(name)), window_(window) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The point inside the marker where the mouse took hold. Without it the marker's corner would
    // jump to the pointer at the first move.
    grip_ = e->position().toPoint();
    start_ = pos();
  }
  // With a grip at (5, 4) and the pointer now at (12, 4) in the marker, it moves 7 pixels to the
  // right. Mouse tracking is off by default in Qt, so moves arrive only while a button is held.
  void mouseMoveEvent(QMouseEvent* e) override { move(mapToParent(e->position().toPoint() - grip_)); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The drop point is where the pointer is, in picture pixels, and not the marker's corner.
    const QPoint at = mapToParent(e->position().toPoint());
    // Only a drop on the picture moves a marker.
    if (!parentWidget()->rect().contains(at)) {
      move(start_);
      return;
    }
    // The window passes the drop to the model and then places all markers again, so the marker
    // ends up where the model puts it.
    window_->DropMarker(name_, at);
  }

 private:
  std::string name_;
  ParkLayoutWindow* window_;
  QPoint grip_;
  QPoint start_;
};

}  // namespace

// Gives a null picture for a blank name and for a file that is missing or unreadable. Callers test
// for that where the old picture should stay. The picture is stretched to the size asked for, its
// proportions not kept.
QPixmap LoadedParkPicture(const std::string& fileName, QSize size) {
  QPixmap picture;
  // Found as the game finds it: a park's stored name may differ from the file's in letter case.
  if (!platform::Trim(fileName).empty())
    picture.load(QString::fromStdString(
        platform::HostPath(platform::JoinWindows(league::BallparksFolderPath(), platform::Trim(fileName)))
            .string()));
  return picture.isNull() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---- "Edit Ballparks" ----

ParksWindow::ParksWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Edit Ballparks");
  SetBackgroundPicture(*this, league::TexturePicture());
  setObjectName("BBPARKS");
  // The page scrolls where the screen is smaller than the window needs.
  QWidget* content = ScrollingPage(this, QSize());
  auto* layout = new QHBoxLayout(content);
  auto* left = new QVBoxLayout;
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel("Search"));
  search_ = new QLineEdit;
  search_->setObjectName("SearchText");
  searchRow->addWidget(search_);
  left->addLayout(searchRow);
  parkList_ = new QListWidget;
  parkList_->setObjectName("PARKList");
  parkList_->setMinimumWidth(230);
  left->addWidget(parkList_);
  layout->addLayout(left);
  // textEdited fires for typing only, not for setText. A search that reports false leaves the park
  // shown as it is.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (model_.Search(FromQt(t))) Refresh();
  });
  connect(parkList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Clearing the list gives row -1, and Refresh sets the current row itself; neither may count
    // as the user choosing a park.
    if (filling_ || row < 0) return;
    model_.SelectPosition(row);
    Refresh();
  });
  auto* middle = new QVBoxLayout;
  middle->addWidget(BuildData());
  middle->addWidget(BuildFactors());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CancelCommand");
  auto* save = new QPushButton("&Save");
  save->setObjectName("SaveCommand");
  connect(cancel, &QPushButton::clicked, this, &ParksWindow::CancelParks);
  connect(save, &QPushButton::clicked, this, &ParksWindow::SaveParks);
  buttons->addWidget(cancel);
  buttons->addWidget(save);
  middle->addLayout(buttons);
  layout->addLayout(middle);
  layout->addWidget(BuildPhotos());
  // Return in a box presses no button (not Cancel's question); the box is taken on leaving.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  // Its own size where the screen holds it; a smaller screen scrolls the page.
  OpenFitted(this, content->sizeHint());
}

// The model is a member and goes before the base class deletes the child controls. Deleting a
// watch also takes it off its box, so no late FocusOut can reach Enter.
ParksWindow::~ParksWindow() {
  // A box losing the focus as the window's controls go must not reach the model, gone by then.
  qDeleteAll(leaveWatches_);
}

void ParksWindow::WatchLeaving(QLineEdit* edit, const std::string& key) {
  // Leaving the box takes it, changed or not.
  const auto take = [this, key, edit] {
    if (!filling_) Enter(key, edit->text());
  };
  // The box is the watch's parent, and the list holds it too. The destructor deletes the watches
  // first, which removes them from their boxes, so none is deleted twice.
  leaveWatches_.push_back(new LeaveWatch(edit, take));
  edit->installEventFilter(leaveWatches_.back());
}

// Uses find and not the index operator, which would add a null entry for an unknown name, and
// Refresh follows each pointer in the map.
QLineEdit* ParksWindow::Box(std::string_view name) const {
  const auto it = boxes_.find(name);
  return it == boxes_.end() ? nullptr : it->second;
}

QWidget* ParksWindow::BuildData() {
  auto* box = new QGroupBox("Biographical Data");
  auto* form = new QGridLayout(box);
  // One name does three jobs: it is the control's object name, the key in boxes_ and the name the
  // model knows the box by in SetText and Shown.
  const auto addBox = [&](const char* name, int width, bool eachChange = false) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(width);
    // Copied into a string because some callers pass the c_str() of a temporary, which is gone
    // once the call is over.
    const std::string key = name;
    // A box is taken when the user leaves it; a temperature at every change of its text.
    if (eachChange)
      connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& t) {
        if (!filling_) Enter(key, t);
      });
    else
      WatchLeaving(edit, key);
    boxes_[key] = edit;
    return edit;
  };
  form->addWidget(new QLabel("Name"), 0, 0);
  form->addWidget(addBox("NameText", 260), 0, 1, 1, 4);
  form->addWidget(new QLabel("City"), 1, 0);
  form->addWidget(addBox("CITYText", 200), 1, 1, 1, 4);
  form->addWidget(new QLabel("Years"), 2, 0);
  form->addWidget(addBox("FirstYearText", 60), 2, 1);
  form->addWidget(new QLabel("-"), 2, 2);
  form->addWidget(addBox("LastYearText", 60), 2, 3);
  form->addWidget(new QLabel("Capacity"), 3, 0);
  form->addWidget(addBox("CapacityText", 80), 3, 1);
  form->addWidget(new QLabel("Outfield Fence"), 4, 0);
  form->addWidget(new QLabel("Distance"), 4, 1);
  form->addWidget(new QLabel("Height"), 4, 3);
  const char* points[] = {"LF", "LCF", "CF", "RCF", "RF"};
  // The five fence points take grid rows 5 to 9, which is why the lists below start at row 10.
  for (int i = 1; i <= 5; ++i) {
    form->addWidget(new QLabel(points[i - 1]), 4 + i, 0);
    form->addWidget(addBox(("DISTANCEText" + std::to_string(i)).c_str(), 60), 4 + i, 1);
    form->addWidget(addBox(("HEIGHTText" + std::to_string(i)).c_str(), 60), 4 + i, 3);
  }
  int row = 10;
  for (const auto& [name, caption] : {std::pair{"FOULlist", "Foul Territory"}, std::pair{"SURFACElist", "Surface"},
                                      std::pair{"PRECIPlist", "Precipitation"}, std::pair{"WINDlist", "Wind"},
                                      std::pair{"RoofList", "Roof"}}) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const std::string& item : ParkEditorModel::ListItems(name)) list->addItem(ToQt(item));
    const std::string key = name;
    // Connected after the items are in: the first item added to an empty box makes itself current
    // and would otherwise be stored as a choice.
    connect(list, &QComboBox::currentIndexChanged, this, [this, key](int p) {
      if (!filling_ && p >= 0) model_.SetChoice(key, p);
    });
    lists_[key] = list;
    form->addWidget(new QLabel(caption), row, 0);
    form->addWidget(list, row++, 1, 1, 3);
  }
  form->addWidget(new QLabel("Average Temperature"), row++, 0, 1, 4);
  auto* temps = new QGridLayout;
  const char* months[] = {"March", "April", "May", "June", "July", "Aug", "Sept", "Oct"};
  // The boxes are numbered by month, so "AVETEMPtext3" is March in column 0 and "AVETEMPtext10" is
  // October in column 7.
  for (int m = 3; m <= 10; ++m) {
    temps->addWidget(new QLabel(months[m - 3]), 0, m - 3);
    QLineEdit* edit = addBox(("AVETEMPtext" + std::to_string(m)).c_str(), 45, true);
    temps->addWidget(edit, 1, m - 3);
  }
  form->addLayout(temps, row, 0, 1, 5);
  return box;
}

QWidget* ParksWindow::BuildFactors() {
  // The frame's own caption names the park shown.
  statFrame_ = new QGroupBox;
  statFrame_->setObjectName("STATFRAME");
  auto* box = statFrame_;
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel("Year"), 1, 0);
  years_ = new QComboBox;
  years_->setObjectName("YearList");
  // Filled before the signal is connected, so that adding the first year does not select a season
  // in the model.
  for (int y = kFirstYear; y <= kLastYear; ++y) years_->addItem(QString::number(y));
  connect(years_, &QComboBox::currentIndexChanged, this, [this](int p) {
    if (filling_ || p < 0) return;
    model_.SelectYear(kFirstYear + p);
    Refresh();
  });
  grid->addWidget(years_, 1, 1, 1, 2);
  const char* columns[] = {"Hits", "2B", "3B", "HR"};
  const char* stems[] = {"HText", "DText", "TText", "HRText"};
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(columns[c]), 2, c + 1);
  for (int hand = 1; hand <= 2; ++hand) {
    grid->addWidget(new QLabel(hand == 1 ? "LHB" : "RHB"), 2 + hand, 0);
    for (int c = 0; c < 4; ++c) {
      auto* edit = new QLineEdit;
      // The stem gives the kind of hit and the digit the batter's side: "HRText2" is the home run
      // factor for right-handed batters, in grid row 4.
      const std::string key = stems[c] + std::to_string(hand);
      edit->setObjectName(QString::fromStdString(key));
      edit->setMaximumWidth(60);
      // Each keystroke is stored. No filling_ test is needed, since the setText in Refresh does
      // not fire textEdited.
      connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& t) { Enter(key, t); });
      boxes_[key] = edit;
      grid->addWidget(edit, 2 + hand, c + 1);
    }
  }
  grid->addWidget(new QLabel("Infield Errors"), 5, 0, 1, 2);
  auto* errors = new QLineEdit;
  errors->setObjectName("Etext");
  errors->setMaximumWidth(60);
  // Unlike the hit factors, this box is taken when it is left and not at each keystroke.
  WatchLeaving(errors, "Etext");
  boxes_["Etext"] = errors;
  grid->addWidget(errors, 5, 2);
  // Spare height goes below the rows, which stay together under the year.
  grid->setRowStretch(6, 1);
  return box;
}

QWidget* ParksWindow::BuildPhotos() {
  auto* box = new QGroupBox("Photo Era");
  auto* v = new QVBoxLayout(box);
  const char* eraNames[] = {"Default", "Era 1", "Era 2", "Era 3"};
  // Era 0, the default, has no years; eras 1 to 3 each get a first and a last year box.
  for (int e = 0; e <= 3; ++e) {
    auto* row = new QHBoxLayout;
    eras_[static_cast<std::size_t>(e)] = new QRadioButton(eraNames[e]);
    eras_[static_cast<std::size_t>(e)]->setObjectName(QString("OptionParkEra%1").arg(e));
    // clicked fires for the user's click and not for the setChecked in Refresh. The era affects
    // only which photos are shown, so ShowPhotos is enough here.
    connect(eras_[static_cast<std::size_t>(e)], &QRadioButton::clicked, this, [this, e] {
      model_.SelectEra(e);
      ShowPhotos();
    });
    row->addWidget(eras_[static_cast<std::size_t>(e)]);
    if (e > 0) {
      for (bool last : {false, true}) {
        auto* year = new QLineEdit;
        const std::string key = (last ? "ParkEraLastYearText" : "ParkEraFirstYearText") + std::to_string(e);
        year->setObjectName(QString::fromStdString(key));
        year->setMaximumWidth(60);
        connect(year, &QLineEdit::textEdited, this, [this, e, last, year](const QString& t) {
          model_.SetEraYear(e, last, FromQt(t));
          // Only a season out of range turns the box to "0"; "1990.5" stays as typed.
          const double typed = platform::Val(FromQt(t));
          // Typing "-5" stores through SetEraYear first and then turns the box to "0". The setText
          // does not fire textEdited, so this does not call itself.
          if (typed < 0 || typed > halvar::maintenance::kEraYearLimit) year->setText("0");
        });
        // Kept in the same map as the other boxes, but the "ParkEra" prefix makes Refresh fill it
        // by a loop of its own.
        boxes_[key] = year;
        if (last) row->addWidget(new QLabel("to"));
        row->addWidget(year);
      }
    }
    v->addLayout(row);
  }
  photoFiles_ = new QListWidget;
  photoFiles_->setObjectName("ImageFile");
  auto* files = new QHBoxLayout;
  files->addWidget(photoFiles_);
  tempImage_ = new QLabel;
  tempImage_->setObjectName("TempImage");
  tempImage_->setFixedSize(kPreviewSize);
  files->addWidget(tempImage_);
  v->addLayout(files);
  // A preview that cannot be loaded leaves the one shown before.
  connect(photoFiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (const QPixmap shown = LoadedParkPicture(FromQt(item->text()), kPreviewSize); !shown.isNull())
      tempImage_->setPixmap(shown);
  });
  folderLabel_ = new QLabel;
  v->addWidget(folderLabel_);
  const char* kinds[] = {"< Select As DAY Photo", "< Select As NIGHT Photo", "< Select As ALTERNATE Photo"};
  const char* names[] = {"DayPhotoCommand", "NightPhotoCommand", "AlternatePhotoCommand"};
  for (int k = 0; k < 3; ++k) {
    auto* b = new QPushButton(kinds[k]);
    b->setObjectName(names[k]);
    connect(b, &QPushButton::clicked, this, [this, k] {
      QListWidgetItem* item = photoFiles_->currentItem();
      // With no file highlighted an empty name is passed. The number k means day, night and
      // alternate in that order, here as in ShowPhotos.
      model_.AssignPhoto(k, item ? FromQt(item->text()) : std::string());
      Refresh();
    });
    v->addWidget(b);
  }
  static const char* const kPhotoLabelNames[3] = {"DayImageLabel", "NightImageLabel", "AlternateImageLabel"};
  for (int k = 0; k < 3; ++k) {
    photoNames_[static_cast<std::size_t>(k)] = new QLabel;
    photoNames_[static_cast<std::size_t>(k)]->setObjectName(kPhotoLabelNames[k]);
    photos_[static_cast<std::size_t>(k)] = new QLabel;
    photos_[static_cast<std::size_t>(k)]->setObjectName(QString("ParkImage%1").arg(k));
    photos_[static_cast<std::size_t>(k)]->setFixedSize(kPhotoSize);
    v->addWidget(photoNames_[static_cast<std::size_t>(k)]);
    v->addWidget(photos_[static_cast<std::size_t>(k)]);
  }
  return box;
}

// Opens the model first, since the names for the list come from it, then rebuilds both lists and
// lets Refresh fill the rest. The picture files are read from disk again at each opening.
void ParksWindow::Activate(int park, int year) {
  // Cleared at each opening of a kept window, or an earlier Save or Cancel would make a later use
  // of the close box look like a command.
  leftByCommand_ = false;
  model_.Open(park, year);
  // Clearing the park list changes its current row, which must not select another park in the
  // model just opened.
  filling_ = true;
  parkList_->clear();
  for (const std::string& name : model_.Names()) parkList_->addItem(ToQt(name));
  photoFiles_->clear();
  photoFiles_->addItems(PictureFiles());
  folderLabel_->setText("Picture files located in " + ToQt(league::BallparksFolderPath()));
  filling_ = false;
  Refresh();
}

// The way from a text box into the model. A factor box is stored and left alone, the name and city
// boxes also renew the park list, and all but the factor boxes end in a full Refresh.
void ParksWindow::Enter(std::string_view box, const QString& text) {
  const bool listChanges = box == "NameText" || box == "CITYText";
  // A refused entry is kept out silently: the box shows the stored value again.
  model_.SetText(box, FromQt(text));
  const bool factor = box == "Etext" || box.starts_with("HText") || box.starts_with("DText") ||
                      box.starts_with("TText") || box.starts_with("HRText");
  // A factor box keeps what is typed, uncorrected; the others show what is stored.
  if (factor) return;
  if (listChanges) {
    // The texts are changed in place, row by row, so the list keeps its rows and its place. This
    // relies on Names() giving the parks in the order in which Activate listed them.
    filling_ = true;
    const auto names = model_.Names();
    for (int i = 0; i < parkList_->count(); ++i) parkList_->item(i)->setText(ToQt(names[static_cast<std::size_t>(i)]));
    filling_ = false;
  }
  Refresh();
}

// Redraws the controls from the model and stores nothing. It ends with filling_ false whatever it
// was before, so a caller that still needs the flag has to set it again.
void ParksWindow::Refresh() {
  filling_ = true;
  // This fires currentRowChanged, whose handler calls Refresh; filling_ is what stops that circle.
  parkList_->setCurrentRow(model_.Position());
  for (auto& [name, edit] : boxes_) {
    // The era years are read as numbers from the park's record in the next loop, not through
    // Shown.
    if (name.starts_with("ParkEra")) continue;
    const QSignalBlocker block(edit);
    edit->setText(ToQt(model_.Shown(name)));
  }
  for (int e = 1; e <= 3; ++e) {
    // The index operator is fine for these keys because BuildPhotos has already entered all six
    // boxes.
    boxes_["ParkEraFirstYearText" + std::to_string(e)]->setText(
        QString::number(model_.Current().Get(records::park::ConfigFromYear, e)));
    boxes_["ParkEraLastYearText" + std::to_string(e)]->setText(
        QString::number(model_.Current().Get(records::park::ConfigToYear, e)));
  }
  for (auto& [name, list] : lists_) list->setCurrentIndex(model_.Choice(name));
  // The season 1950 gives row 74.
  years_->setCurrentIndex(model_.ShownYear() - kFirstYear);
  statFrame_->setTitle(ToQt(model_.Shown("STATFRAME")));
  // The four era buttons share one parent, so checking one clears the others.
  eras_[static_cast<std::size_t>(model_.PhotoEra())]->setChecked(true);
  filling_ = false;
  ShowPhotos();
}

void ParksWindow::ShowPhotos() {
  const char* labels[] = {"Day: ", "Night: ", "Alternate: "};
  for (int k = 0; k < 3; ++k) {
    const std::string name = model_.Photo(k);
    photoNames_[static_cast<std::size_t>(k)]->setText(labels[k] + ToQt(name));
    // A photo that is missing or unreadable leaves its picture empty; the label still names it.
    photos_[static_cast<std::size_t>(k)]->setPixmap(LoadedParkPicture(name, kPhotoSize));
  }
}

// A failed save is told and leaves the window open, the entries still in the model. The flag is
// set only after success.
void ParksWindow::SaveParks() {
  const halvar::maintenance::ParkOutcome saved = model_.Save();
  if (!saved.ok) {
    platform::ShowMessage(saved.message, "Warning!");
    return;
  }
  leftByCommand_ = true;
  accept();
}

// Answering no returns to the editor with nothing lost. After a yes, leftByCommand_ tells
// OpenParksWindow that a button and not the close box ended the window, so it is kept.
void ParksWindow::CancelParks() {
  if (!platform::AskYesNo("Exit without saving?", "Exit without saving?", true)) return;
  model_.Cancel();
  leftByCommand_ = true;
  reject();
}

// ---- the field layout editor ----

ParkLayoutWindow::ParkLayoutWindow(QWidget* parent, halvar::maintenance::DrawnPictureLayout drawn) : QDialog(parent) {
  setObjectName("BBPARKALLIGN");
  model_.SetDrawnPictureLayout(std::move(drawn));
  // The page scrolls where the screen is smaller than the window needs.
  QWidget* content = ScrollingPage(this, QSize());
  auto* layout = new QHBoxLayout(content);
  picture_ = new QLabel;
  picture_->setObjectName("ParkImage");
  // The size is fixed so that a marker's position means the same spot whatever the size of the
  // picture file.
  picture_->setFixedSize(kLayoutPictureSize);
  layout->addWidget(picture_);
  auto* side = new QVBoxLayout;
  pictures_ = new QListWidget;
  pictures_->setObjectName("ImageFile");
  connect(pictures_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    // The name is empty when the list is cleared, which is not a choice of picture.
    if (!filling_ && !name.isEmpty()) ChoosePicture(name);
  });
  side->addWidget(pictures_);
  auto* sizes = new QGroupBox("Adjustments To Game Preferences");
  auto* form = new QFormLayout(sizes);
  const char* captions[] = {"Play-By-Play Box(Full Screen)", "Playing Field Player Photo",
                            "Main Batter and Pitcher Photo", "Batter/Pitcher Stat Displays"};
  for (int i = 0; i < 4; ++i) {
    auto* list = new QComboBox;
    list->setObjectName(halvar::maintenance::kSizeLists[i]);
    for (const char* c : halvar::maintenance::kSizeChoices) list->addItem(c);
    // Connected after the choices are added, so that filling the list does not store a size.
    connect(list, &QComboBox::currentIndexChanged, this, [this, i](int p) {
      if (!filling_) model_.SetSizeChoice(i, p);
    });
    sizes_[static_cast<std::size_t>(i)] = list;
    // The stat display size is kept but not offered.
    if (i < 3) form->addRow(captions[i], list);
    else list->hide();
  }
  side->addWidget(sizes);
  auto* reset = new QPushButton("Reset Labels");
  reset->setObjectName("ResetLabelsCommand");
  connect(reset, &QPushButton::clicked, this, [this] {
    const char* q = "Reset Player Labels And Field Markers";
    league::League().MessageText = q;
    if (!platform::AskYesNoIrreversible(q, q, false)) return;
    model_.ResetLabels();
    PlaceMarkers();
  });
  auto* scoreboard = new QPushButton("Reset Scoreboard");
  scoreboard->setObjectName("ResetScoreboardCommand");
  connect(scoreboard, &QPushButton::clicked, this, [this] {
    // The marker of this name is made by Activate, so the window must have been activated before
    // the button is used. Its width goes to the model in twips: 100 pixels become 1500.
    model_.ResetScoreboard(findChild<QLabel*>("ScorePictureLabel")->width() * kTwipsPerPixel);
    PlaceMarkers();
  });
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  auto* save = new QPushButton("&Save");
  save->setObjectName("SaveCommand");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(save, &QPushButton::clicked, this, [this] {
    // A save that fails leaves the window open, so the layout can still be changed.
    if (SaveLayout()) accept();
  });
  for (QPushButton* b : {reset, scoreboard, cancel, save}) side->addWidget(b);
  layout->addLayout(side);
  // Its own size where the screen holds it; a smaller screen scrolls the page.
  OpenFitted(this, content->sizeHint());
}

// Opens the model, lists the pictures and makes a new label for each marker. The ChoosePicture
// call at the end then gives the labels their places and makes them visible.
void ParkLayoutWindow::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  // The editor measures in twips, as its drop rule and the scoreboard's top do.
  model_.Open(kLayoutPictureSize.width() * kTwipsPerPixel, kLayoutPictureSize.height() * kTwipsPerPixel);
  filling_ = true;
  pictures_->clear();
  for (const std::string& p : model_.Pictures()) pictures_->addItem(ToQt(p));
  pictures_->setEnabled(model_.PicturesEnabled());
  // Only moves the highlight: filling_ is still set, so the picture is chosen by the call at the
  // end of this method.
  if (pictures_->count() > 0 && model_.PicturesEnabled()) pictures_->setCurrentRow(0);
  filling_ = false;
  // The labels of the last opening go first. The new ones are added in the model's order, because
  // PlaceMarkers pairs label and marker by index.
  qDeleteAll(markers_);
  markers_.clear();
  int fielderWidth = 0;
  for (const halvar::maintenance::LayoutMarker& m : model_.Markers()) {
    auto* label = new Marker(QString::fromStdString(m.caption), m.name, this, picture_);
    label->setObjectName(QString::fromStdString(m.name));
    if (!m.toolTip.empty()) label->setToolTip(QString::fromStdString(m.toolTip));
    const bool scoreboard = m.caption == "SCOREBOARD";
    // The first match decides, so "FenceBottom" has to be tested before "Fence", which is also the
    // start of its name.
    label->setStyleSheet(scoreboard ? "background: rgb(0,128,0); color: white; font: bold 18px"
                         : m.name.starts_with("Dlab")  ? "background: rgb(255,0,0); color: white; font: bold 10px"
                         : m.name.starts_with("FenceBottom") ? "background: white; color: rgb(0,0,64); font: bold 10px"
                         : m.name.starts_with("Fence") ? "background: rgb(0,0,128); color: white; font: bold 10px"
                         : m.name.starts_with("OnDeck") ? "background: rgb(255,128,0); color: white; font: bold 10px"
                         : m.name.starts_with("Batter") ? "background: rgb(0,192,0); color: white; font: bold 10px"
                         : m.name.starts_with("Grand") ? "background: black; color: white; font: bold 10px"
                                                        : "background: white; color: black; font: bold 10px");
    label->setAlignment(Qt::AlignCenter);
    // Applies the style sheet's font now; otherwise the widths below would be measured in the
    // default font.
    label->ensurePolished();
    // Fielders all take the first one's width, made to hold the widest position name.
    if (m.name == "Dlab1") {
      // Six pixels are added to the widest name: if that takes 14 pixels, the label is 20 wide.
      fielderWidth = 0;
      for (const char* c : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        fielderWidth = std::max(fielderWidth, label->fontMetrics().horizontalAdvance(c) + 6);
    }
    // A width of 0 in the model means the fielders' common width, so "Dlab1" has to come before
    // the other markers without a width. A width of 900 twips gives 60 pixels.
    label->setFixedSize(m.widthTwips ? m.widthTwips / kTwipsPerPixel : fielderWidth, m.heightTwips / kTwipsPerPixel);
    markers_.push_back(label);
  }
  ChoosePicture(ToQt(model_.PictureName()));
}

void ParkLayoutWindow::ChoosePicture(const QString& name) {
  // The model is asked only for a different picture or when no layout is chosen yet (index 0).
  // Otherwise the picture is just drawn again from what the model holds.
  if (FromQt(name) != model_.PictureName() || model_.LayoutIndex() == 0) {
    const halvar::maintenance::ParkOutcome saved = model_.ChoosePicture(FromQt(name));
    if (!saved.ok) platform::ShowMessage(saved.message, "Warning!");
  }
  // Title and picture come from the model and not from the argument, so after a failure they show
  // the picture the model stands on.
  setWindowTitle(ToQt(model_.PictureName()));
  // A picture that cannot be loaded leaves the one shown before in place.
  if (QPixmap shown = LoadedParkPicture(model_.PictureName(), kLayoutPictureSize); !shown.isNull())
    picture_->setPixmap(shown);
  PlaceMarkers();
}

// Brings the markers and the size lists into line with the model. It is called after each change,
// and filling_ keeps the lists from storing what is only being shown.
void ParkLayoutWindow::PlaceMarkers() {
  filling_ = true;
  const auto& m = model_.Markers();
  // The two lists run side by side, and the shorter one sets the end.
  for (std::size_t i = 0; i < m.size() && i < markers_.size(); ++i) {
    // A left edge of 3000 twips is drawn at pixel 200; fractions of a pixel are cut off.
    markers_[i]->move(static_cast<int>(m[i].left / kTwipsPerPixel), static_cast<int>(m[i].top / kTwipsPerPixel));
    // With no layout chosen the markers have no places to show and stay hidden.
    markers_[i]->setVisible(model_.LayoutIndex() > 0);
  }
  for (int i = 0; i < 4; ++i) sizes_[static_cast<std::size_t>(i)]->setCurrentIndex(model_.SizeChoice(i));
  filling_ = false;
}

// A drop at pixel (400, 300) goes to the model as 6000 by 4500 twips. The markers are placed again
// afterwards, so one the model did not move returns to its stored place.
void ParkLayoutWindow::DropMarker(std::string_view marker, QPoint at) {
  model_.Drop(model_.MarkerIndex(marker), at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  PlaceMarkers();
}

bool ParkLayoutWindow::SaveLayout() {
  const halvar::maintenance::ParkOutcome saved = model_.Save();
  if (!saved.ok) platform::ShowMessage(saved.message, "Warning!");
  // Done after a failure as well, so that the screen agrees with the model before the user goes
  // on.
  PlaceMarkers();
  return saved.ok;
}

// ---- "Import Park Layouts" ----

ParkImportWindow::ParkImportWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Import Park Layouts");
  setObjectName("BBImportParkLayouts");
  auto* v = new QVBoxLayout(this);
  auto* data = new QGroupBox("Data To Import");
  auto* g = new QGridLayout(data);
  layouts_ = new QCheckBox("Park Layouts");
  photos_ = new QCheckBox("Park Photo Assignments");
  info_ = new QCheckBox("General Park Information");
  factors_ = new QCheckBox("Ballpark Factors From:");
  start_ = new QLineEdit("1876");
  last_ = new QLineEdit("2019");
  layouts_->setObjectName("ParkLayouts");
  photos_->setObjectName("ParkPhotoAssignmentsCheck");
  info_->setObjectName("GeneralParkInformationCheck");
  factors_->setObjectName("BallparkFactorsCheck");
  start_->setObjectName("StartYearText");
  last_->setObjectName("LastYearText");
  g->addWidget(layouts_, 0, 0);
  g->addWidget(photos_, 1, 0);
  g->addWidget(info_, 2, 0);
  g->addWidget(factors_, 3, 0);
  g->addWidget(start_, 3, 1);
  g->addWidget(new QLabel("to"), 3, 2);
  g->addWidget(last_, 3, 3);
  v->addWidget(data);
  v->addWidget(new QLabel("Double-click a folder to import park layout settings from a previous game edition."));
  folders_ = new DriveFolderList(this);
  folders_->SetFolder(league::ProgramFolderPath());
  v->addWidget(folders_);
  auto* buttons = new QHBoxLayout;
  auto* import = new QPushButton("Import");
  import->setObjectName("Command2");
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("Command1");
  // The window closes only when the import worked; after a failure the choices stay for another
  // try.
  connect(import, &QPushButton::clicked, this, [this] {
    if (Import()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addStretch();
  buttons->addWidget(import);
  buttons->addWidget(cancel);
  v->addLayout(buttons);
}

// The values are matched to the fields by position alone. The first four are all true-or-false, so
// a swapped pair would still compile and import the wrong data. The years are passed as typed.
halvar::maintenance::ParkImportChoice ParkImportWindow::Choice() const {
  return {layouts_->isChecked(), photos_->isChecked(), info_->isChecked(), factors_->isChecked(),
          start_->text().toStdString(), last_->text().toStdString()};
}

// Reads the folder from the list at the moment of the import, so it works on whichever folder the
// list then stands on.
bool ParkImportWindow::Import() {
  const halvar::maintenance::ParkOutcome done =
      halvar::maintenance::ImportParks(folders_->HostFolder().string(), Choice());
  // The title depends on how the message begins, so rewording those messages in the import core
  // changes the titles here. A success and a "Parklayouts file" message serve as their own title.
  const std::string title = done.ok                                          ? done.message
                            : done.message.starts_with("Invalid Park File") ||
                                      done.message.starts_with("The park file")
                                  ? "Invalid File!"
                            : done.message.starts_with("Parklayouts file")   ? done.message
                                                                              : "Invalid Option!";
  platform::ShowMessage(done.message, title);
  return done.ok;
}

void OpenParksWindow(QWidget* parent, int park, const std::function<void()>& drawDefault) {
  // Save and Cancel only hide the editor: it opens again on the park, season,
  // photo era and search it showed, the park table read anew. Its close box
  // unloads it, and the next opening starts afresh.
  static QPointer<ParksWindow> kept;
  // Zero means nothing is remembered, as at the first opening and after the close box.
  static int keptPark = 0, keptYear = 0, keptEra = 0;
  // Runs before Activate reads the ballparks folder, so that a picture it draws is in the file
  // list.
  if (drawDefault) drawDefault();
  ParksWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new ParksWindow(owner); });
  if (park >= 1) {
    window.Activate(park);
  } else {
    // Activate takes no era, so a remembered one is selected afterwards, and a second Refresh is
    // needed to show it.
    window.Activate(keptPark, keptYear);
    if (keptEra > 0) {
      window.Model().SelectEra(keptEra);
      window.Refresh();
    }
  }
  window.exec();
  // The window can be destroyed during exec together with its owner. The reference would then
  // point at nothing, so the pointer is tested before the window is touched.
  if (!kept) return;
  if (!window.LeftByCommand()) {
    delete kept;
    keptPark = keptYear = keptEra = 0;
    return;
  }
  // Read after exec, so these are the park, season and era the user left, not those the window
  // opened on.
  keptPark = window.Model().Park();
  keptYear = window.Model().ShownYear();
  keptEra = window.Model().PhotoEra();
}

void OpenParkLayoutWindow(QWidget* parent, const std::function<void()>& drawPictures,
                          halvar::maintenance::DrawnPictureLayout drawn) {
  // Kept for the run: Save and Cancel hide it, and each opening reads the
  // saved layouts again (outside a game) or shows the game's picture.
  static QPointer<ParkLayoutWindow> kept;
  // `drawn` is moved into the window when it is made; a call that finds the window already there
  // does not use its own.
  ParkLayoutWindow& window =
      KeptWindow(kept, parent, [&](QWidget* owner) { return new ParkLayoutWindow(owner, std::move(drawn)); });
  if (drawPictures && !league::Game().GameInProgress) {
    // A separate model finds out whether there are pictures, so the window's own model is not
    // opened before its time. Only the list of pictures is asked of it.
    halvar::maintenance::ParkLayoutEditorModel probe;
    probe.Open(kLayoutPictureSize.width(), kLayoutPictureSize.height());
    if (probe.Pictures().empty()) {
      platform::CurrentDialogs().SetBusy(true);
      drawPictures();
      platform::CurrentDialogs().SetBusy(false);
    }
  }
  // Comes after the drawing, so that the new pictures are in the list when the window reads it.
  window.Activate();
  window.exec();
}

void OpenParkImportWindow(QWidget* parent) {
  // Import and Cancel only hide the window: its boxes, years and folder are there at the next opening.
  static QPointer<ParkImportWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new ParkImportWindow(owner); }, [](ParkImportWindow&) {});
}

}  // namespace halvar::ui::maintenance
