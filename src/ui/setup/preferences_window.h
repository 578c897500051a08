// The game preferences window: seven tabs of controls built from the
// preference table, the samples, colours and park pictures, and its two
// roles: "Ok" stores the preferences, "Play!" also confirms the coming
// game's managers, park picture and era before the game screen carries on.
#pragma once

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/manager_kind.h"
#include "platform/binding.h"
#include "season/setup/preferences.h"
#include "season/setup/screen_locations.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace halvar::ui {

enum class PreferencesRole { Ok, Play };

// What the window hands back when it is confirmed.
struct PreferencesChoice {
  bool confirmed = false;                    // "Ok" or "Play!" went through
  std::array<league::ManagerKind, 3> managerKind{};  // by side 1 and 2 (the Play! role)
  int parkImageKind = 0;                     // 0 day, 1 night, 2 alternate
  int gameEra = 0;                           // the index of the game era list
  season::PreferenceControls controls;       // the controls as they stood
};

// The Play! role's game start: given the choice, settles the game and says
// whether the window may close (false keeps it open, as after a No to the
// both-computer question). Without one the window stores the preferences the
// main button stores, sets the managers and closes.
using PlayHandler = std::function<bool(const PreferencesChoice&)>;

// The narrator's voices for the "Voice" list, in the engine's order. None by
// default; the main window puts the program's in force while it lives.
class VoiceList {
 public:
  virtual ~VoiceList() = default;
  virtual std::vector<std::string> Names() { return {}; }
};
platform::Binding<VoiceList>& VoiceListBinding();

// The game screen's widths "Default Screen Locations" works from.
using ScreenMeasure = std::function<season::ScreenWidths()>;
// The game screen's opening widths, for a window opened without the screen.
inline season::ScreenWidths OpeningScreenWidths() { return season::kOpeningScreenWidths; }

class PreferencesWindow : public QDialog {
 public:
  explicit PreferencesWindow(QWidget* parent = nullptr, PreferencesRole role = PreferencesRole::Ok,
                             PlayHandler onPlay = {}, ScreenMeasure measure = OpeningScreenWidths);
  ~PreferencesWindow() override;

  // Each showing: fill the controls from the stored preferences, then save.
  void Activate();
  // The window kept for the run, made ready for another opener's showing.
  void Reopen(PreferencesRole role, PlayHandler onPlay, ScreenMeasure measure);
  // The main button ("Ok" or "Play!").
  void Confirm();
  // "Default All Game Preferences".
  void DefaultAll();
  // "Default Screen Locations", from the game screen's widths as the
  // window's measure gives them.
  void DefaultScreenLocations();
  // A colour button's choice, as the colour dialog would give it.
  void ChooseColour(std::string_view field, QColor colour);
  // "Change play-by-play file to ...?" for a file of the list.
  void ChangePhraseFile(const QString& name);

  const PreferencesChoice& Choice() const { return choice_; }
  PreferencesRole Role() const { return role_; }
  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* MainButton() const { return mainButton_; }
  // The control of a preference row (the list of an item row).
  QWidget* Control(std::string_view field) const;
  QListWidgetItem* Item(std::string_view field) const;
  QLabel* FourCategoriesLabel() const { return fourCategories_; }
  QLabel* SampleLabel(int i) const { return sampleLabels_[static_cast<std::size_t>(i)]; }
  QLabel* PhotoIcons() const { return photoIcons_; }
  QLabel* ChalkboardSample() const { return chalkboardSample_; }
  QRadioButton* ComputerOption(int side) const { return computerOption_[static_cast<std::size_t>(side)]; }
  QRadioButton* HumanOption(int side) const { return humanOption_[static_cast<std::size_t>(side)]; }
  QGroupBox* ManagerFrame(int side) const { return managerFrame_[static_cast<std::size_t>(side)]; }
  QLabel* TeamLabel(int side) const { return teamLabel_[static_cast<std::size_t>(side)]; }
  QGroupBox* WeatherFrame() const { return weatherFrame_; }
  QComboBox* GameEraList() const { return gameEra_; }
  QGroupBox* ParkImageFrame() const { return parkFrame_; }
  QGroupBox* ParkEffectFrame() const { return parkEffect_; }
  QLabel* ParkPicture(int kind) const { return parkImage_[static_cast<std::size_t>(kind)]; }

 private:
  void BuildTab(season::PreferenceTab tab, QWidget* page);
  QWidget* BuildRow(std::size_t index, QGroupBox* frame);
  QWidget* BuildItemRow(std::size_t index, QFormLayout* form);
  QWidget* BuildColourRow(std::size_t index, QFormLayout* form);
  void AddPitchByPitchButtons(QFormLayout* form);
  void BuildManagerFrames(QWidget* under);
  void BuildParkTab(QWidget* page);
  void BuildMiscExtras(QWidget* page);
  void FillControls(const season::PreferenceControls& controls);
  season::PreferenceControls ReadControls() const;
  int ControlState(std::size_t index) const;
  void SetControlState(std::size_t index, int value);
  void Changed(std::size_t index);
  void Save();
  void PaintSamples();
  void PaintColourSamples();
  void ShowParkPictures();
  // The game's park's picture of `kind` (0 day, 1 night, 2 alternate) in its place.
  void DisplayPark(int kind);
  void ShowParkEffects();
  void ManagerOptionClicked(int side, bool computer);
  bool InternetPlay() const;
  void FillPhraseFiles();

  PreferencesRole role_;
  PlayHandler onPlay_;
  PreferencesChoice choice_;
  bool filling_ = false;
  bool holdOpeningRefresh_ = false;
  // The colour dialog from `start`; a cancel keeps the colour there was.
  QColor AskColour(QColor start);
  ScreenMeasure measureScreen_;

  QTabWidget* tabs_ = nullptr;
  QPushButton* mainButton_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  std::vector<QWidget*> controls_;            // by row; the list of an item row
  std::vector<QListWidgetItem*> items_;       // by row, for item rows
  std::vector<QButtonGroup*> optionGroups_;   // by row, for option rows
  std::vector<QLabel*> swatches_;             // by row, for colour rows
  QLabel* fourCategories_ = nullptr;
  std::array<QLabel*, 2> sampleLabels_{};
  QLabel* photoIcons_ = nullptr;
  QLabel* chalkboardSample_ = nullptr;
  QLabel* scoreboardSample_ = nullptr;
  QLabel* playByPlaySample_ = nullptr;
  std::array<QGroupBox*, 3> managerFrame_{};
  std::array<QRadioButton*, 3> humanOption_{};
  std::array<QRadioButton*, 3> computerOption_{};
  std::array<QLabel*, 3> teamLabel_{};
  std::array<QLabel*, 3> teamImage_{};
  QGroupBox* weatherFrame_ = nullptr;
  QComboBox* temperature_ = nullptr;
  QComboBox* precipitation_ = nullptr;
  QComboBox* windSpeed_ = nullptr;
  QComboBox* wind_ = nullptr;
  QComboBox* gameEra_ = nullptr;
  QGroupBox* parkFrame_ = nullptr;
  std::array<QLabel*, 3> parkImage_{};
  std::array<QRadioButton*, 3> parkOption_{};
  QGroupBox* newParkFrame_ = nullptr;
  QGroupBox* parkEffect_ = nullptr;
  std::array<std::array<QLabel*, 3>, 4> effectText_{};  // hits, 2B, 3B, HR by hand 1 and 2
  QLabel* infieldErrors_ = nullptr;
  QListWidget* alternateImageFile_ = nullptr;
  QLabel* extraImage_ = nullptr;
  std::array<QPushButton*, 3> useImageAs_{};
  QListWidget* phraseFiles_ = nullptr;
};

// Opens the preferences window modally in `role` and returns the choice made
// (`confirmed` false when it was closed another way). The game start opens
// it in the Play! role with its own handler; Setup > "Game Preferences" in
// the Ok role.
PreferencesChoice OpenGamePreferences(QWidget* parent, PreferencesRole role, PlayHandler onPlay = {});
// The one preferences window of the run (built at its first opening, only
// hidden after), made ready for `role`: its tab and lists stay as the user
// left them, its activation refills the preferences.
PreferencesWindow& KeptPreferencesWindow(QWidget* parent, PreferencesRole role, PlayHandler onPlay = {},
                                         ScreenMeasure measure = OpeningScreenWidths);

}  // namespace halvar::ui
