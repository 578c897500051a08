// The league mail's windows, thin over src/mail: the mail settings (server,
// port, TLS or STARTTLS, login, sender, certificates to trust, a test mail),
// the roster window's "Email Manager" (a club's game plan to a member), and
// the password's source: the desktop's secret store, else asked once a run.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "mail/league_mail.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace halvar::ui::mail {

// The password of the mail settings' login: read from the secret store
// (a bounded wait), else asked once and kept for the run only; stored in the
// secret store when the person asks. Headless (no display) it answers nothing at once.
std::optional<std::string> LeagueMailPassword(QWidget* parent);
// Keeps `password` in the secret store; false when there is none.
bool StorePassword(const std::string& password);

// The desktop's mailer with that password source, for the report and
// game-over windows (the program holds a mail::LeagueMailInForce on it).
halvar::mail::LeagueMailer& DesktopMailer();

class MailSettingsWindow : public QDialog {
 public:
  explicit MailSettingsWindow(QWidget* parent = nullptr);
  halvar::mail::MailSettings Settings() const;
  void SetSettings(const halvar::mail::MailSettings& settings);
  // "&Save": the settings file written (never the password); the problem when refused.
  std::string Save();

 private:
  QLineEdit *server_ = nullptr, *user_ = nullptr, *from_ = nullptr, *authorities_ = nullptr, *testTo_ = nullptr;
  QSpinBox* port_ = nullptr;
  QComboBox* security_ = nullptr;
};

class GamePlanMailWindow : public QDialog {
 public:
  explicit GamePlanMailWindow(rosters::LoadedClub shown, QWidget* parent = nullptr);
  int MemberCount() const { return static_cast<int>(members_.size()); }
  // A double-click on list line `row`: the game plan sent; the message shown.
  std::string SendTo(int row);

 private:
  rosters::LoadedClub shown_;
  std::vector<int> members_;  // address-book entry by list line
  QListWidget* list_ = nullptr;
};

void OpenMailSettingsWindow(QWidget* parent);
// The roster window's "Email Manager" for the club it shows.
void OpenGamePlanMailWindow(QWidget* parent, rosters::LoadedClub shown);

}  // namespace halvar::ui::mail
