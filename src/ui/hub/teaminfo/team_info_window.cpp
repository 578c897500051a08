/*
 * Builds the dialog that edits one club at a time and moves its values between the widgets and the
 * club records. Activate resets the window and picks a club, ShowTeam loads it, and Display fills
 * the boxes from the records; Fields gathers the boxes again for a tab change, a click on another
 * club or OK. Pictures, colours, base year, park and league have handlers of their own that act at
 * once, without waiting for OK. Two members steer the flow: team_ is the club shown, 0 for none,
 * and busy_ silences list handlers while code fills the lists. A club's boxes must be saved before
 * another is shown, because Display overwrites them.
 */
#include "ui/hub/teaminfo/team_info_window.h"

#include "league/files/folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "league/files/club_face.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/park_record.h"
#include "records/team_record.h"
#include "reports/report_state.h"
#include "rosters/transactions/trade.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::hub {

namespace rh = rosters::hub;
namespace team = records::team;

namespace {

// Side of the square preview in pixels; pictures are stretched to it without keeping their
// proportions.
constexpr int kPreviewSize = 180;
// Record text is Windows-1252 and widget text is Unicode, so this converts on the way to a widget
// and Cp on the way back. The function does not hide the Qt namespace: a name before :: is looked
// up among namespaces and types, so Qt::WaitCursor still resolves.
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
// Stored colours keep red in the lowest byte, then green, then blue; higher bits are ignored.
// 33023 is 0x0080FF, which gives red 255, green 128, blue 0. Reading it in the usual web order
// would swap red and blue.
QColor Rgb(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The reverse of Rgb: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is dropped.
std::int32_t Windows(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
// The position here is the k used throughout: kTabs, files_, previews_ and the button tables in
// the constructor follow the same order, so a change of order must be made in each of them.
constexpr rh::Picture kPictures[] = {rh::Picture::Logo, rh::Picture::Manager, rh::Picture::RoadUniform,
                                     rh::Picture::HomeUniform};
constexpr const char* kTabs[] = {"Logo", "Manager", "Road Uniform", "Home Uniform"};

// A limit of 0 or less leaves Qt's default length. The parent given here owns the field.
QLineEdit* Edit(QWidget* parent, int limit) {
  auto* e = new QLineEdit(parent);
  if (limit > 0) e->setMaxLength(limit);
  return e;
}

}  // namespace

// Creates the widgets and connects them first, then lets Activate fill them, since Activate and
// the methods it calls use nearly every pointer set here.
TeamInfoWindow::TeamInfoWindow(QWidget* parent, rh::TeamEditContext context, int t)
    : QDialog(parent), context_(context) {
  setWindowTitle("Modify Team Information");
  setObjectName("BBMODIFYTEAMINFO");
  // On a screen narrower than its three columns the page scrolls, so every command stays in reach.
  auto* page = new QHBoxLayout(ScrollingPage(this, QSize()));
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  page->addWidget(teamList_);

  auto* middle = new QVBoxLayout;
  auto* general = new QGroupBox("General Team Information", this);
  auto* g = new QFormLayout(general);
  g->addRow("City", city_ = Edit(general, 15));
  g->addRow("Nickname", nickname_ = Edit(general, 15));
  auto* abbrevRow = new QHBoxLayout;
  abbrevRow->addWidget(abbreviation_ = Edit(general, 3));
  abbrevRow->addWidget(new QLabel("AKA", general));
  // The loop variable is a reference to the array's pointer, so the assignment in the body fills
  // aka_ itself; a plain copy would leave the members null for Fields and Display.
  for (QLineEdit*& a : aka_) {
    abbrevRow->addWidget(a = Edit(general, 3));
    a->setToolTip(" Also Known As ");
  }
  // Three of the widest letters, the box's frame and margins beside them: no code is cut.
  for (QLineEdit* box : {abbreviation_, aka_[0], aka_[1], aka_[2]})
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance("WWW") +
                         2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12);
  g->addRow("Abbreviation", abbrevRow);
  g->addRow("Manager", manager_ = Edit(general, 20));
  auto* record = new QHBoxLayout;
  record->addWidget(new QLabel("Wins", general));
  record->addWidget(wins_ = Edit(general, 3));
  wins_->setObjectName("WINText");
  record->addWidget(new QLabel("Losses", general));
  record->addWidget(losses_ = Edit(general, 3));
  losses_->setObjectName("LOSSText");
  g->addRow("Real", record);
  timeZone_ = new QComboBox(general);
  // The position in this list is the value that Fields hands over and Display sets, so the order
  // is part of the stored meaning.
  timeZone_->addItems({"Eastern", "Central", "Mountain", "Pacific"});
  g->addRow("Time Zone", timeZone_);
  dhRule_ = new QComboBox(general);
  // As with the time zone, the position is the value: 0 follows the league, 1 is no DH, 2 is DH.
  // Display falls back on item 0 for a larger number.
  dhRule_->addItems({"Use League Rules", "No DH", "Use DH"});
  g->addRow("Home Park DH", dhRule_);
  middle->addWidget(general);

  auto* coach = new QGroupBox("Internet Coach", this);
  auto* c = new QFormLayout(coach);
  c->addRow("Name", coach_ = Edit(coach, 20));
  c->addRow("Address", street_ = Edit(coach, 30));
  c->addRow("City", contactCity_ = Edit(coach, 40));
  c->addRow("State", state_ = Edit(coach, 2));
  c->addRow("Zip", zip_ = Edit(coach, 5));
  c->addRow("Phone", phone_ = Edit(coach, 15));
  phone_->setObjectName("PhoneText");
  c->addRow("Email", email_ = Edit(coach, 40));
  c->addRow("IM", im_ = Edit(coach, 30));
  c->addRow(statistician_ = new QCheckBox("League Statistician", coach));
  c->addRow(autoReport_ = new QCheckBox("Send Automatic Game Reports", coach));
  middle->addWidget(coach);
  page->addLayout(middle, 2);

  auto* right = new QVBoxLayout;
  auto* basis = new QGroupBox("Team Statistical Basis", this);
  auto* b = new QGridLayout(basis);
  yearList_ = new QComboBox(basis);
  // Item i stands for kFirstBaseYear + i with no gaps; the year button relies on this to turn the
  // chosen position back into a year.
  for (int y = rh::kFirstBaseYear; y <= rh::kLastBaseYear; ++y) yearList_->addItem(" " + QString::number(y));
  leagueList_ = new QComboBox(basis);
  parkList_ = new QComboBox(basis);
  // Empty names are added too. ParkAtItem, ParkItem and ParkSearch deal in list positions, so
  // leaving out a blank entry would shift the parks after it.
  for (const std::string& park : rh::ParkItems()) parkList_->addItem(park.empty() ? QString() : Qt(park));
  search_ = new QLineEdit(basis);
  search_->setToolTip(" Search Parks. ");
  yearList_->setObjectName("YearList");
  leagueList_->setObjectName("LeagueList");
  parkList_->setObjectName("PARKList");
  search_->setObjectName("SearchText");
  b->addWidget(new QLabel("Base Year", basis), 0, 0);
  b->addWidget(yearList_, 0, 1);
  b->addWidget(new QLabel("Base League", basis), 1, 0);
  b->addWidget(leagueList_, 1, 1);
  b->addWidget(new QLabel("Home Park", basis), 2, 0);
  b->addWidget(parkList_, 2, 1);
  b->addWidget(new QLabel("Search", basis), 3, 0);
  b->addWidget(search_, 3, 1);
  auto* useYear = new QPushButton("Assign TEAM To Year", basis);
  auto* usePark = new QPushButton("Assign TEAM To Park", basis);
  auto* playersYear = new QPushButton("*Assign PLAYERS To Year", basis);
  auto* playersPark = new QPushButton("*Set Above Park As PLAYERS Real Life Park", basis);
  b->addWidget(useYear, 4, 0);
  b->addWidget(usePark, 4, 1);
  b->addWidget(playersYear, 5, 0);
  b->addWidget(playersPark, 5, 1);
  auto* note = new QLabel(
      "*Important: Changing real year or park for players dramatically impacts results. Players should only be "
      "assigned to years and parks when creating new real life teams. Not recommended for draft teams!",
      basis);
  note->setWordWrap(true);
  b->addWidget(note, 6, 0, 1, 2);
  right->addWidget(basis);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // One pass builds a whole tab for picture kind k: file list, preview, assign and delete buttons.
  // The handlers capture k by value, so each keeps its own tab number after the loop ends.
  for (int k = 0; k < 4; ++k) {
    auto* tab = new QWidget(tabs_);
    auto* row = new QHBoxLayout(tab);
    static const char* const kListNames[] = {"File1", "File2", "UniformFileList1", "UniformFileList2"};
    static const char* const kPreviewNames[] = {"Image1", "CoachImage", "UniformImage1", "UniformImage2"};
    auto* list = files_[static_cast<std::size_t>(k)] = new QListWidget(tab);
    list->setObjectName(kListNames[k]);
    list->setToolTip(" Press ctrl key and begin typing name to quickly locate a file. ");
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(list, 1);
    row->addLayout(listColumn, 1);
    auto* side = new QVBoxLayout;
    auto* preview = previews_[static_cast<std::size_t>(k)] = new QLabel(tab);
    preview->setObjectName(kPreviewNames[k]);
    preview->setFixedSize(kPreviewSize, kPreviewSize);
    preview->setScaledContents(true);
    side->addWidget(preview);
    if (k == 0) {
      side->addWidget(logoName_ = new QLabel("Logo Name", tab));
      logoName_->setObjectName("LogoNameLabel");
    }
    if (k == 1) {
      side->addWidget(new QLabel("Logo file name is limited to 20 characters.", tab));
      // The photo folder is large: its list is read only when asked for.
      viewPhotos_ = new QPushButton("View Available Photos", tab);
      viewPhotos_->setObjectName("ViewAvailablePhotosCommand");
      listColumn->addWidget(viewPhotos_);
      connect(viewPhotos_, &QPushButton::clicked, this, [this] { ViewAvailablePhotos(); });
    }
    static const char* const kAssign[] = {"Assign Logo", "Assign Photo", "Assign Uniform Image", "Assign Uniform Image"};
    static const char* const kDelete[] = {"Delete Logo", "Delete Manager Photo", "Delete Uniform Image",
                                          "Delete Uniform Image"};
    auto* assign = new QPushButton(kAssign[k], tab);
    auto* remove = new QPushButton(kDelete[k], tab);
    static const char* const kAssignNames[] = {"USELOGOCommand", "AssignCoachPhotoCommand", "AssignUniformCommand1",
                                               "AssignUniformCommand2"};
    static const char* const kDeleteNames[] = {"Command4", "DeleteCoachPhotoCommand", "DeleteUniformCommand1",
                                               "DeleteUniformCommand2"};
    assign->setObjectName(kAssignNames[k]);
    remove->setObjectName(kDeleteNames[k]);
    side->addWidget(assign);
    side->addWidget(remove);
    side->addStretch();
    row->addLayout(side);
    tabs_->addTab(tab, kTabs[k]);
    // Clearing or refilling the list reports a null item, which is skipped so that the preview
    // stays. Highlighting a file just previews it; the club changes with the assign button.
    connect(list, &QListWidget::currentItemChanged, this, [this, k](QListWidgetItem* item) {
      if (item) PreviewFile(k, Cp(item->text()));
    });
    // Needs a club in range, and for a logo a highlighted file. The name's refusal is asked for
    // before AssignPicture, so a name that is too long is not assigned.
    connect(assign, &QPushButton::clicked, this, [this, k] {
      if (team_ < 1 || team_ > team::kLeagueTeams) {
        QApplication::beep();
        return;
      }
      QListWidgetItem* item = files_[static_cast<std::size_t>(k)]->currentItem();
      if (!item && k == 0) {
        platform::ShowMessage("You must highlight a logo!", "You must highlight a logo!");
        return;
      }
      // A photo or uniform with no file chosen stores a blank name.
      const std::string name = item ? Cp(item->text()) : std::string();
      const std::string refusal = rh::PictureNameRefusal(kPictures[k], name);
      if (!refusal.empty()) {
        platform::ShowMessage(refusal, "Picture name too long");
        return;
      }
      // The club is written with what memory holds; the boxes typed in wait for OK.
      rh::AssignPicture(team_, kPictures[k], name);
    });
    // Takes the picture off the club by assigning a blank name through the same call as the assign
    // button.
    connect(remove, &QPushButton::clicked, this, [this, k] {
      rh::AssignPicture(team_, kPictures[k], "");
      // The picture goes at once; the logo's name stays until the club is shown again.
      previews_[static_cast<std::size_t>(k)]->clear();
    });
  }
  right->addWidget(tabs_, 1);
  // A change of tab keeps the names typed so far; everything else (won-lost,
  // contact fields, year, league, park, time zone, DH rule) shows what the
  // records hold again, so an entry not yet stored returns to the stored one.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) {
    if (team_ == 0) return;
    // Must come before Display, which refills the boxes and would lose the typed names. The
    // abbreviation goes along as it stood in the record at the last Display, since the box may by
    // now hold another.
    rh::StoreNamesOnTabChange(team_, Fields(), shownAbbreviation_);
    Display();
  });

  auto* colours = new QGroupBox(this);
  auto* cg = new QGridLayout(colours);
  static const char* const kColourCommands[] = {"Home Foreground", "Home Background", "Road Foreground",
                                                "Road Background", "Third Color"};
  // k is also the colour number used by TeamColour and SetTeamColour: 0 and 1 are home text and
  // background, 2 and 3 the road pair, 4 the third colour. The buttons fill three columns, so k =
  // 4 lands in row 1, column 1.
  for (int k = 0; k < 5; ++k) {
    auto* button = new QPushButton(kColourCommands[k], colours);
    static const char* const kColourNames[] = {"FOREGROUNDCommand", "BACKGROUNDCOMMAND", "Command3", "Command2",
                                               "ThirdColorCommand"};
    button->setObjectName(kColourNames[k]);
    cg->addWidget(button, k / 3, k % 3);
    connect(button, &QPushButton::clicked, this, [this, k] { PickColour(k); });
  }
  // Samples of the home pair, the road pair and the third colour, placed in row 2 under the two
  // rows of buttons.
  for (int k = 0; k < 3; ++k) {
    auto* label = colourLabels_[static_cast<std::size_t>(k)] = new QLabel("Team", colours);
    static const char* const kLabelNames[] = {"BigTeamLabel", "TeamRoadLabel", "ThirdColorLabel"};
    label->setObjectName(kLabelNames[k]);
    label->setAlignment(::Qt::AlignCenter);
    // A label does not paint its own background by default; without this the background colour
    // DisplayColours puts in the palette would not show.
    label->setAutoFillBackground(true);
    label->setMinimumHeight(34);
    QFont f = label->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    label->setFont(f);
    cg->addWidget(label, 2, k);
  }
  right->addWidget(colours);
  loadingLabel_ = new QLabel("   Loading images, please wait..   ", this);
  loadingLabel_->setObjectName("LoadingImagesLabel");
  loadingLabel_->hide();
  right->addWidget(loadingLabel_);
  auto* ok = new QPushButton("&Ok", this);
  right->addWidget(ok);
  page->addLayout(right, 3);

  // textEdited comes from the user's typing and not from setText, so the replacement below does
  // not run this handler again. A refused code gives way to the first three letters of the stored
  // city, trimmed: "Boston" gives "Bos". With no club shown the box is emptied.
  connect(abbreviation_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::string refusal = rh::AbbreviationRefusal(Cp(text));
    if (refusal.empty()) return;
    platform::ShowMessage(refusal);
    const std::string city =
        team_ > 0 ? league::ClubCity(team_) : "";
    abbreviation_->setText(Qt(platform::Trim(city.substr(0, 3))));
  });
  // The message warns while typing but leaves the text as it is.
  connect(city_, &QLineEdit::textEdited, this, [](const QString& text) {
    const std::string refusal = rh::CityRefusal(Cp(text));
    if (!refusal.empty()) platform::ShowMessage(refusal);
  });
  // A negative result means no match and keeps the park chosen. A match just moves the list; the
  // club's park changes with its assign button.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int item = rh::ParkSearch(Cp(text));
    if (item >= 0) parkList_->setCurrentIndex(item);
  });
  // activated is sent for a choice by the user and not for setCurrentIndex, so Display can set the
  // list without reaching this. Item 0 is league 1. The club's league is set before the question
  // is asked: answering No spares the players and does not undo the club's change.
  connect(leagueList_, &QComboBox::activated, this, [this](int index) {
    if (team_ == 0 || busy_) return;
    rh::SetTeamLeague(team_, index + 1);
    const char* q = "Assign all players to this original league?";
    if (!platform::AskYesNoIrreversible(q, q, true)) return;
    rh::SetPlayersLeague(index + 1);
  });
  // Turns the list position into a park number; the callers below take 0 as no park chosen and
  // stop there.
  auto parkNumber = [this] {
    return rh::ParkAtItem(parkList_->currentIndex());
  };
  // When the assignment returns false nothing is announced or redrawn. Otherwise Display reads the
  // records again, so entries typed but not yet stored go back to the stored ones.
  connect(useYear, &QPushButton::clicked, this, [this] {
    if (!rh::AssignTeamToYear(team_, rh::kFirstBaseYear + yearList_->currentIndex())) return;
    const std::string said = rh::BasisSetText(team_);
    platform::ShowMessage(said, said);
    Display();
  });
  connect(usePark, &QPushButton::clicked, this, [this, parkNumber] {
    if (parkNumber() == 0) {
      QApplication::beep();
      return;
    }
    if (!rh::AssignTeamToPark(team_, parkNumber())) return;
    const std::string said = rh::BasisSetText(team_) + "?";
    platform::ShowError(said, said);
    Display();
  });
  // Shared by the two PLAYERS buttons. Two questions, and a third when the players have mixed
  // years or parks, must be answered Yes; a No at any of them leaves the players unchanged. The
  // year comes from the club's record, not from the year list, so a newly chosen year counts after
  // it has been assigned to the team. The park is the one chosen in the list.
  auto carry = [this](bool year, int park) {
    const std::string subject = year ? std::to_string(league::ClubFaceOf(team_).year)
                                     : platform::Trim(parkList_->currentText().toStdString());
    const std::string first = year ? "Set " + subject + " as the real life year for all players?"
                                   : "Set " + subject + " as the real life home park for all players?";
    if (!platform::AskYesNoIrreversible(first, first, false)) return;
    const std::string second =
        year ? "Warning: Year changes will impact results! All players on this team will be considered to have generated their statistics in " +
                   subject + ".)"
             : "Warning: Park changes will impact results. All players on this team will be considered to have generated their statistics in " +
                   subject + ".";
    if (!platform::AskYesNoIrreversible(
            second, year ? "Please Confirm!" : "Warning: This change is not recommended for draft teams!", false))
      return;
    // Either kind of mix is enough to bring up the draft team question, whichever of the two is
    // being assigned.
    const auto mix = rh::PlayersBasisMix(team_);
    const char* draft = "Warning: This team has players from multiple eras and parks and appears to be a DRAFT team!. Please confirm!";
    if ((mix.years || mix.parks) && !platform::AskYesNoIrreversible(draft, draft, false)) return;
    if (year) rh::AssignPlayersToYear(team_);
    else rh::AssignPlayersToPark(team_, park);
  };
  // carry is captured by copy because it is a local of the constructor and the click comes after
  // the constructor has returned. The 0 is a filler, as the year branch does not read the park.
  connect(playersYear, &QPushButton::clicked, this, [carry] { carry(true, 0); });
  connect(playersPark, &QPushButton::clicked, this, [carry, parkNumber] {
    if (parkNumber() != 0) carry(false, parkNumber());
  });
  // Row i belongs to the club number in teams_[i]. busy_ keeps rows chosen by code from loading a
  // club; row -1, sent when the list is emptied, fails the range test.
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (busy_ || context_ != rh::TeamEditContext::League) return;
    if (row >= 0 && row < static_cast<int>(teams_.size())) ShowTeam(teams_[static_cast<std::size_t>(row)]);
  });
  // A false return from Ok leaves the window open with the entries as typed.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (Ok()) accept();
  });

  Activate(context, t);
  FitToScreen(this, QSize(1280, 820));
}

// Runs at the end of construction and again when the kept window is reopened, so it must reset
// whatever the last opening left behind.
void TeamInfoWindow::Activate(rh::TeamEditContext context, int t) {
  context_ = context;
  // Must be 0 before ShowTeam is called below: in the League context a leftover club would be
  // saved again from the old boxes.
  team_ = 0;  // what the last opening showed was saved by its OK, or dropped with its close box
  // The photo folder of the league as it stands; the opening page may paint again.
  league::SetPlayerPhotoFolder();
  reports::Viewer().NewsRefreshHeld = 0;
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  // The logo and uniform lists, each of its folder; the manager's photos wait for their button.
  setWindowTitle("Loading images..");
  // A photo folder ending in two backslashes loses the last one.
  if (std::string& photos = league::League().folders.PlayerPhotoFolder; photos.ends_with("\\\\")) photos.pop_back();
  // Read again at each opening, so files added to or removed from the folders in between are
  // reflected.
  for (int k : {0, 2, 3}) FillPictureList(k);
  // Photos listed from another league's folder are offered again by the button.
  if (photoFolder_ != rh::PictureFolder(rh::Picture::Manager)) {
    // An empty, disabled list and a visible button are the state in which ViewAvailablePhotos has
    // still to be run for this folder.
    files_[1]->clear();
    files_[1]->setEnabled(false);
    viewPhotos_->show();
  }
  setWindowTitle("Modify Team Information");
  // Clearing and filling the list can report a change of row, which would start ShowTeam while
  // teams_ and the list disagree.
  busy_ = true;
  teams_ = rh::TeamsByCity();
  teamList_->clear();
  int widest = 0;
  // Items are added in the order of teams_, which keeps row i and teams_[i] the same club.
  for (int n : teams_) {
    teamList_->addItem(Qt(league::ClubCity(n)));
    widest = std::max(widest, teamList_->fontMetrics().horizontalAdvance(Qt(platform::Trim(league::ClubCity(n)))));
  }
  // The whole city shows, a scroll bar beside it when the clubs outnumber the rows.
  teamList_->setFixedWidth(widest + 2 * teamList_->frameWidth() +
                           teamList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12);
  // Outside the League context the list is just for show; switching clubs there would go against
  // the single club the window was opened for.
  teamList_->setEnabled(context_ == rh::TeamEditContext::League);
  busy_ = false;
  // The Team context takes t as given, even 0. Otherwise a nonzero t wins, and 0 means the first
  // club by city: with teams_ holding 7, 3, 12 and t = 0, club 7 is shown. A result of 0 shows no
  // club and leaves team_ at 0.
  const int first = context_ == rh::TeamEditContext::Team ? t : (t != 0 ? t : (teams_.empty() ? 0 : teams_.front()));
  if (first != 0) ShowTeam(first);
}

// Shows a highlighted file without assigning it; DisplayPictures later puts the club's own picture
// back.
void TeamInfoWindow::PreviewFile(int k, const std::string& name) {
  QLabel* preview = previews_[static_cast<std::size_t>(k)];
  const std::string path = rh::PreviewPath(kPictures[k], name);
  // A logo that cannot be read leaves the picture shown; the others show none.
  if (path.empty() || kPictures[k] != rh::Picture::Logo) preview->clear();
  if (path.empty()) return;
  QPixmap pm;
  if (pm.load(QString::fromStdString(path))) preview->setPixmap(pm);
}

// The trailing star lets through names that go on after the extension, so "bears.jpg" and
// "bears.jpg.bak" are both listed. QDir matches these filters without regard to case, and a folder
// that does not exist gives an empty list.
void TeamInfoWindow::FillPictureList(int k) {
  const QDir dir(QString::fromStdString(platform::HostPath(rh::PictureFolder(kPictures[k])).string()));
  QListWidget* list = files_[static_cast<std::size_t>(k)];
  list->clear();
  list->addItems(dir.entryList({"*.jpg*", "*.wmf*", "*.bmp*"}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// The folder is read on the interface thread, so nothing is painted until it is done. The repaint
// calls therefore draw the window and the loading label at once; show alone would wait for the
// event loop and the label would not appear in time.
void TeamInfoWindow::ViewAvailablePhotos() {
  league::League().folders.AvailablePhotosFlag = 0;
  setWindowTitle("Loading images..");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(true);
  repaint();
  loadingLabel_->show();
  loadingLabel_->repaint();
  FillPictureList(1);
  // Remembered so that Activate can tell whether the listed photos still belong to the current
  // folder.
  photoFolder_ = rh::PictureFolder(rh::Picture::Manager);
  files_[1]->setEnabled(true);
  viewPhotos_->hide();
  loadingLabel_->hide();
  setWindowTitle("Modify Team Information");
  QApplication::restoreOverrideCursor();
}

// Copies the boxes as they stand, without checking them; won and lost stay text. Lists give their
// position, but the league is numbered from 1, so item 2 becomes league 3 and an empty list gives
// 0.
rh::TeamInfoFields TeamInfoWindow::Fields() const {
  rh::TeamInfoFields f;
  f.city = Cp(city_->text());
  f.nickname = Cp(nickname_->text());
  f.abbreviation = Cp(abbreviation_->text());
  for (std::size_t k = 0; k < 3; ++k) f.aka[k] = Cp(aka_[k]->text());
  f.manager = Cp(manager_->text());
  f.wins = Cp(wins_->text());
  f.losses = Cp(losses_->text());
  f.timeZone = timeZone_->currentIndex();
  f.dhRule = dhRule_->currentIndex();
  f.league = leagueList_->currentIndex() + 1;
  f.coach = Cp(coach_->text());
  f.street = Cp(street_->text());
  f.contactCity = Cp(contactCity_->text());
  f.state = Cp(state_->text());
  f.zip = Cp(zip_->text());
  f.phone = Cp(phone_->text());
  f.email = Cp(email_->text());
  f.im = Cp(im_->text());
  f.statistician = statistician_->isChecked();
  f.autoReport = autoReport_->isChecked();
  return f;
}

// The order matters: the old club is saved from the boxes, the new one is loaded, and Display then
// overwrites the boxes. Returns false when t is out of range or the club cannot be loaded; the
// save has already been done by then.
bool TeamInfoWindow::ShowTeam(int t) {
  // A league's click stores and saves the club shown; with none shown it
  // saves the address book alone.
  if (context_ == rh::TeamEditContext::League) {
    if (team_ == 0)
      league::SaveAddressBook();
    else if (t != team_)
      rh::SaveTeamInformation(team_, Fields());
  }
  if (t < 1 || t > team::kLeagueTeams) return false;
  // In the League context the club is loaded each time. Otherwise a club already in side 1 is used
  // as memory holds it, with no new load.
  if (context_ == rh::TeamEditContext::League || league::Game().SideTeamNumber[1] != t)
    if (!rosters::LoadClubInto(t, 1)) return false;
  // Set after the load has succeeded, so a failed load leaves the former club as the current one.
  team_ = t;
  // Choosing the row below reports a change of row, which would call this method again from within
  // itself.
  busy_ = true;
  // The list marks the club shown; a club's own window leaves its first item chosen, as the opening does.
  if (context_ != rh::TeamEditContext::League) teamList_->setCurrentRow(teams_.empty() ? -1 : 0);
  else
    for (std::size_t i = 0; i < teams_.size(); ++i)
      if (teams_[i] == t) teamList_->setCurrentRow(static_cast<int>(i));
  // The league names of leagues 3 to 20 follow the team's year.
  leagueList_->clear();
  // Filled before Display, which picks the club's league by position and checks it against the
  // number of items.
  for (const auto& item : rh::LeagueItems(league::ClubFaceOf(t).year))
    leagueList_->addItem(Qt(item));
  busy_ = false;
  Display();
  return true;
}

// Refills the boxes from the records, losing whatever was typed and not stored; callers that want
// to keep entries store them first. Does nothing with no club shown.
void TeamInfoWindow::Display() {
  if (team_ == 0) return;
  busy_ = true;
  const rh::TeamInfoFields f = rh::ShowTeam(team_);
  shownAbbreviation_ = league::ClubRecord(team_).Get(team::Abbreviation);
  // setText does not send textEdited, so filling the boxes brings up none of the refusals meant
  // for typing.
  city_->setText(Qt(f.city));
  nickname_->setText(Qt(f.nickname));
  abbreviation_->setText(Qt(f.abbreviation));
  for (std::size_t k = 0; k < 3; ++k) aka_[k]->setText(Qt(f.aka[k]));
  manager_->setText(Qt(f.manager));
  wins_->setText(Qt(f.wins));
  losses_->setText(Qt(f.losses));
  timeZone_->setCurrentIndex(f.timeZone);
  dhRule_->setCurrentIndex(f.dhRule <= 2 ? f.dhRule : 0);
  coach_->setText(Qt(f.coach));
  street_->setText(Qt(f.street));
  contactCity_->setText(Qt(f.contactCity));
  state_->setText(Qt(f.state));
  zip_->setText(Qt(f.zip));
  phone_->setText(Qt(f.phone));
  email_->setText(Qt(f.email));
  im_->setText(Qt(f.im));
  statistician_->setChecked(f.statistician);
  autoReport_->setChecked(f.autoReport);
  const league::ClubFace r = league::ClubFaceOf(team_);
  yearList_->setCurrentIndex(rh::YearItem(r.year));
  // League 3 selects item 2. A number outside the list leaves the choice as it was.
  if (f.league >= 1 && f.league <= leagueList_->count()) leagueList_->setCurrentIndex(f.league - 1);
  const int park = rh::ParkItem(r.park);
  // A negative position means the club's park is not in the list; the park shown before then stays
  // selected.
  if (park >= 0) parkList_->setCurrentIndex(park);
  busy_ = false;
  DisplayPictures();
  DisplayColours();
}

// Draws the pictures assigned to the club, replacing previews of files that were highlighted but
// not assigned.
void TeamInfoWindow::DisplayPictures() {
  logoName_->setText(Qt(rh::StoredPictureName(team_, rh::Picture::Logo)));
  // A picture with no file, or one that cannot be read, leaves its preview empty.
  for (int k = 0; k < 4; ++k) {
    const std::string path = rh::PicturePath(team_, kPictures[k]);
    QPixmap pm;
    if (!path.empty()) pm.load(QString::fromStdString(path));
    // A pixmap that was not loaded is null, and setting it empties the label, so the previous
    // club's picture does not linger.
    previews_[static_cast<std::size_t>(k)]->setPixmap(pm);
  }
}

void TeamInfoWindow::DisplayColours() {
  const QString city = Qt(league::ClubCity(team_));
  // Window is the palette's background role and WindowText its text role. Starting from the
  // label's own palette keeps the other roles unchanged.
  auto paint = [&](QLabel* l, std::int32_t fore, std::int32_t back) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Rgb(back));
    p.setColor(QPalette::WindowText, Rgb(fore));
    l->setPalette(p);
    l->setText(city);
  };
  paint(colourLabels_[0], rh::TeamColour(team_, 0), rh::TeamColour(team_, 1));
  paint(colourLabels_[1], rh::TeamColour(team_, 2), rh::TeamColour(team_, 3));
  const QColor third = Rgb(rh::TeamColour(team_, 4));
  colourLabels_[2]->setText(city);
  // The third colour has no partner, so it serves as both text and border. arg replaces both
  // places marked %1 with the colour in #rrggbb form.
  colourLabels_[2]->setStyleSheet(QString("QLabel { color: %1; border: 3px solid %1; }").arg(third.name()));
}

// Colours are not among the values Fields gathers, so the change is passed on here and the samples
// are redrawn at once.
void TeamInfoWindow::ChooseColour(int which, std::int32_t colour) {
  rh::SetTeamColour(team_, which, colour);
  DisplayColours();
}

void TeamInfoWindow::PickColour(int which) {
  if (team_ == 0) return;
  // Opens on the present colour. Cancelling returns an invalid colour, which the next line skips,
  // so the club keeps what it had.
  const QColor chosen = QColorDialog::getColor(Rgb(rh::TeamColour(team_, which)), this);
  if (chosen.isValid()) ChooseColour(which, Windows(chosen));
}


// A refused save returns false before the tables are read again, and the caller keeps the window
// open. With no club shown there is nothing to save and the result is true.
bool TeamInfoWindow::Ok() {
  if (team_ != 0 && !rh::SaveTeamInformation(team_, Fields())) return false;
  // The name tables and the program setup read afresh as the window goes.
  league::RefreshNameTables();
  league::LoadGameSetup();
  return true;
}

// The QPointer turns null by itself if the window is destroyed, for instance along with its
// parent, so no dangling pointer is kept between openings. The callbacks hold context and t by
// reference and are valid just for the length of this call.
void OpenTeamInfoWindow(QWidget* parent, rh::TeamEditContext context, int t) {
  // Kept for the run: hidden by OK, so the tab last shown is there at the next opening.
  static QPointer<TeamInfoWindow> kept;
  ExecKept(
      kept, parent, [&](QWidget* owner) { return new TeamInfoWindow(owner, context, t); },
      [&](TeamInfoWindow& w) { w.Activate(context, t); });
}

}  // namespace halvar::ui::hub
