// "Rules Menu": seven tabs of controls built from the rules model's control
// table. Every control reads and changes the model's copy of the rules; Save
// writes it, Cancel drops it.
#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "maintenance/rules_model.h"

class QFormLayout;
class QGroupBox;
class QPushButton;
class QLabel;
class QTabWidget;

namespace halvar::ui::maintenance {

class LogoFileList;

class RulesWindow : public QDialog {
 public:
  explicit RulesWindow(QWidget* parent = nullptr);

  // Each showing: a fresh copy of the league's rules, on `tab` (-1: the last saved).
  void Activate(int tab = -1);
  void SaveRules();
  void CancelRules();

  QTabWidget* Tabs() const { return tabs_; }
  // The Usage tab's inner "Regular Season" and "Playoffs" tabs.
  QTabWidget* UsageSeasonTabs() const { return usageSeasons_; }
  LogoFileList* LogoFiles() const { return logoFiles_; }
  QLabel* LogoPreview() const { return logoPreview_; }
  // The "?" beside "Alternate Reality Ratings" and the "X" of its panel.
  void ShowHelp();
  void HideHelp();
  QGroupBox* HelpPanel() const { return help_; }
  QWidget* Control(std::string_view name) const;
  const halvar::maintenance::RulesWindowModel& Model() const { return model_; }
  halvar::maintenance::RulesWindowModel& Model() { return model_; }
  // Shows what the model holds in every control.
  void Refresh();
  // The size at which every tab shows whole; the window opens at it, kept
  // inside the screen.
  QSize WholeSize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnTabControlFace(const QWidget* hit) const;
  QWidget* BuildTab(int tab);
  QWidget* BuildGeneralTab();
  QWidget* BuildUsageTab();
  QWidget* BuildInfoTab();
  QWidget* BuildControl(int index);
  // The control named, on a row of `form` as the generic frames lay it.
  // `ownLabel` false: a list or box with no label beside it.
  void AddRow(QFormLayout* form, std::string_view name, bool ownLabel = true);
  QPushButton* CommandButton(const char* name, const char* caption, std::function<void()> act);
  QWidget* Scrolling(QWidget* page);
  void SizeToShowEveryTab();
  QWidget* BuildQuickSetup();
  QWidget* BuildLogoFrame();
  QWidget* BuildHelpButton();
  void BuildHelpPanel(QWidget* page);
  void Tell(const halvar::maintenance::RulesOutcome& outcome);
  void PreviewLogo();
  void ShowLogo();

  halvar::maintenance::RulesWindowModel model_;
  QTabWidget* tabs_ = nullptr;
  std::map<std::string, QWidget*, std::less<>> controls_;
  QLabel* usageNote_ = nullptr;
  QLabel* userCreated_ = nullptr;
  QTabWidget* usageSeasons_ = nullptr;
  QGroupBox* basicRules_ = nullptr;
  QGroupBox* help_ = nullptr;
  LogoFileList* logoFiles_ = nullptr;
  QLabel* logoPreview_ = nullptr;
  bool filling_ = false;
};

}  // namespace halvar::ui::maintenance
