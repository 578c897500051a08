/*
 * Puts the league mail on the desktop: a dialog for the mail settings, a dialog that mails a game
 * plan to one member of the address book, and the password lookup behind the sending. A game plan
 * goes through the one mailer of the run, which gets its password from a callback that tries the
 * secret store first and a prompt second. The settings dialog's test mail takes neither path: it
 * sends straight from the fields on screen with a password typed for it. Stored passwords are
 * filed under the login name and server of the loaded settings, so reading and writing must build
 * the same key.
 */
#include "ui/mail/mail_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#ifdef HALVAR_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/address_book_record.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::mail {
namespace {

namespace lm = halvar::mail;
namespace ab = records::address_book;

// Reading and writing both pass this name; after a change to it, passwords stored earlier are no
// longer found.
constexpr const char* kService = "Halvar league mail";
// The secret store answers at once or not at all: a store that does not, is none.
constexpr int kStoreWaitMs = 3000;

// For address book text, which is in code page 1252: QString::fromStdString expects UTF-8, so
// accented names would be garbled without the conversion. The mail settings are passed to Qt
// without it.
QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// On these platforms nobody can answer a modal prompt, so LeagueMailPassword gives up instead of
// waiting for ever.
bool Headless() { return QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal"; }

// Login name and server together, so each account has its own entry; once either is changed in the
// settings, the lookup goes to another entry.
std::string StoreKey() {
  const lm::MailSettings s = lm::LoadMailSettings();
  return s.user + "@" + s.server;
}

#ifdef HALVAR_HAVE_KEYCHAIN
// Runs a keychain job with a bounded wait; false on an error or the time-out.
bool RunJob(QKeychain::Job& job) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool finished = false;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // The callers keep their jobs on the stack; a job left to delete itself would free memory that
  // isn't its own.
  job.setAutoDelete(false);
  job.start();
  timer.start(kStoreWaitMs);
  // A job that finishes inside start() has already called quit() on a loop not yet running, which
  // does nothing. Entering the loop then would sit out the full 3000 ms.
  if (!finished) loop.exec();
  return finished && job.error() == QKeychain::NoError;
}
#endif

// Gives nothing alike for a build without the keychain, a missing entry, a store error and a
// time-out; the caller just goes on to its next source.
std::optional<std::string> FromStore() {
#ifdef HALVAR_HAVE_KEYCHAIN
  QKeychain::ReadPasswordJob job(kService);
  job.setKey(QString::fromStdString(StoreKey()));
  if (RunJob(job)) return job.textData().toStdString();
#endif
  return std::nullopt;
}

}  // namespace

// True only when the store confirmed the write within the wait; a build without the keychain
// always answers false.
bool StorePassword(const std::string& password) {
#ifdef HALVAR_HAVE_KEYCHAIN
  QKeychain::WritePasswordJob job(kService);
  job.setKey(QString::fromStdString(StoreKey()));
  job.setTextData(QString::fromStdString(password));
  return RunJob(job);
#else
  (void)password;
  return false;
#endif
}

// An empty string means that no login is needed, while nullopt means that a password is needed and
// none was got. Keep the two apart.
std::optional<std::string> LeagueMailPassword(QWidget* parent) {
  if (lm::LoadMailSettings().user.empty()) return std::string();
  if (auto stored = FromStore()) return stored;
  if (Headless()) return std::nullopt;
  bool ok = false;
  const QString typed = QInputDialog::getText(parent, "League Mail", "The mail server's password (kept for this run):",
                                              QLineEdit::Password, QString(), &ok);
  // Cancel gives nullopt, but OK on an empty field gives an empty password. What was typed is not
  // written to the store here.
  if (!ok) return std::nullopt;
  return typed.toStdString();
}

// Built at the first call and shared by every later one. The callback looks up the active window
// when it runs, so the prompt belongs to the window in front at that moment.
lm::LeagueMailer& DesktopMailer() {
  static lm::LeagueMailer mailer([] { return LeagueMailPassword(QApplication::activeWindow()); });
  return mailer;
}

// --- settings -----------------------------------------------------------------

MailSettingsWindow::MailSettingsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("League Mail Settings");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  server_ = new QLineEdit(this);
  port_ = new QSpinBox(this);
  port_->setRange(1, 65535);
  security_ = new QComboBox(this);
  // The order matters: Settings() and SetSettings() take index 1 as TLS from the start. Choosing
  // an item does not alter the port field.
  security_->addItems({"STARTTLS (port 587)", "TLS from the start (port 465)"});
  user_ = new QLineEdit(this);
  from_ = new QLineEdit(this);
  authorities_ = new QLineEdit(this);
  authorities_->setPlaceholderText("the system's certificate authorities");
  testTo_ = new QLineEdit(this);
  form->addRow("Mail server:", server_);
  form->addRow("Port:", port_);
  form->addRow("Security:", security_);
  form->addRow("Login name:", user_);
  form->addRow("Sender's address:", from_);
  form->addRow("Certificates to trust:", authorities_);
  form->addRow("Test mail to:", testTo_);
  layout->addLayout(form);
  auto* note = new QLabel(
      "The mail always goes under TLS and the server's certificate is checked. The password is kept in the "
      "desktop's secret store, or asked once a run; never in a file.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  auto* test = new QPushButton("Send &Test Mail", this);
  auto* save = new QPushButton("&Save", this);
  auto* cancel = new QPushButton("&Cancel", this);
  for (auto* b : {test, save, cancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  // The dialog closes only after a successful save; on a problem it stays open with the entries as
  // typed.
  connect(save, &QPushButton::clicked, this, [this] {
    const std::string problem = Save();
    if (problem.empty())
      accept();
    else
      platform::ShowMessage(problem, "League Mail Settings");
  });
  connect(test, &QPushButton::clicked, this, [this] {
    const lm::MailSettings s = Settings();
    bool ok = true;
    QString password;
    // Without a login name there is no prompt and ok stays true, so the mail goes out with an
    // empty password; Cancel at the prompt ends the test.
    if (!s.user.empty())
      password = QInputDialog::getText(this, "League Mail", "The mail server's password:", QLineEdit::Password,
                                       QString(), &ok);
    if (!ok) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const lm::SendResult r = lm::SendMail(s, password.toStdString(),
                                          {{testTo_->text().toStdString()}, "Halvar test mail",
                                           "This mail tests the league mail settings.", {}});
    // Undone before any message box opens, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!r.sent) {
      platform::ShowMessage("The test mail was not sent: " + r.error, "League Mail Settings");
      return;
    }
    const bool keep = platform::AskYesNo("The test mail was sent. Keep the password in the desktop's secret store?",
                                         "League Mail Settings", false);
    if (keep && !StorePassword(password.toStdString()))
      platform::ShowMessage("There is no secret store: the password will be asked once a run.", "League Mail Settings");
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  SetSettings(lm::LoadMailSettings());
  OpenFitted(this, {520, 340});
}

lm::MailSettings MailSettingsWindow::Settings() const {
  // Starts from the saved settings, so a member that has no field in this window keeps its value
  // through a save.
  lm::MailSettings s = lm::LoadMailSettings();
  s.server = server_->text().trimmed().toStdString();
  s.port = port_->value();
  s.security = security_->currentIndex() == 1 ? lm::Security::Tls : lm::Security::StartTls;
  s.user = user_->text().trimmed().toStdString();
  s.from = from_->text().trimmed().toStdString();
  s.authorityFile = authorities_->text().trimmed().toStdString();
  return s;
}

void MailSettingsWindow::SetSettings(const lm::MailSettings& s) {
  server_->setText(QString::fromStdString(s.server));
  // The spin box clamps to its range of 1 to 65535: a loaded port of 0 shows as 1, and Settings()
  // then returns 1.
  port_->setValue(s.port);
  security_->setCurrentIndex(s.security == lm::Security::Tls ? 1 : 0);
  user_->setText(QString::fromStdString(s.user));
  from_->setText(QString::fromStdString(s.from));
  authorities_->setText(QString::fromStdString(s.authorityFile));
}

// Returns the problem's text, or an empty string once the file is written. The check comes first,
// so settings with a problem never reach the file.
std::string MailSettingsWindow::Save() {
  const lm::MailSettings s = Settings();
  if (std::string problem = lm::SettingsProblem(s); !problem.empty()) return problem;
  if (!lm::SaveMailSettings(s)) return "The settings file " + lm::SettingsFilePath().string() + " could not be written.";
  return {};
}

// --- game plan ----------------------------------------------------------------

GamePlanMailWindow::GamePlanMailWindow(rosters::LoadedClub shown, QWidget* parent) : QDialog(parent), shown_(shown) {
  setObjectName("BBEMAILGAMEPLAN");
  setWindowTitle("Email Manager");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  layout->addWidget(list_, 1);
  auto* prompt = new QLabel("Double-click recipient name to send .coa file.", this);
  prompt->setObjectName("Label1");
  layout->addWidget(prompt);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  layout->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The hourglass is this window's own, and stays over it until the message is read.
    setCursor(Qt::WaitCursor);
    // The dialog closes after the message whatever it says, so another try means opening the
    // window again.
    const std::string message = SendTo(list_->row(item));
    platform::ShowMessage(message, message);
    unsetCursor();
    accept();
  });
  league::LoadAddressBook();
  const auto& book = league::LeagueAddressEntry();
  // Address book slots count from 1. Skipped slots make list rows and slots differ, so members_
  // grows in step with the list: if only slots 3 and 7 qualify, they become rows 0 and 1, and row
  // 1 leads back to member 7.
  for (std::size_t m = 1; m <= 50; ++m) {
    const std::string name = platform::Trim(book.Get(ab::ContactNames, m));
    // The trimmed mail entry must be longer than 6 characters: one of 6 is left out, one of 7 is
    // listed.
    if (book.Get(ab::TeamFlags, m) == 1 && !name.empty() && platform::Trim(book.Get(ab::Emails, m)).size() > 6) {
      list_->addItem(ToQt(name));
      members_.push_back(static_cast<int>(m));
    }
  }
  OpenFitted(this, {360, 320});
}

// The range check must precede the cast, which would turn a row of -1 into a huge index. A row
// outside the list sends nothing and returns an empty message.
std::string GamePlanMailWindow::SendTo(int row) {
  if (row < 0 || row >= MemberCount()) return {};
  return lm::MailGamePlan(shown_, members_[static_cast<std::size_t>(row)], DesktopMailer()).message;
}

void OpenMailSettingsWindow(QWidget* parent) {
  MailSettingsWindow window(parent);
  window.exec();
}

void OpenGamePlanMailWindow(QWidget* parent, rosters::LoadedClub shown) {
  league::LoadAddressBook();
  const auto& book = league::LeagueAddressEntry();
  bool any = false;
  // Looks for one usable entry before any window is built, and stops at the first: a set team
  // flag, a name longer than 2 characters and a mail entry longer than 6.
  for (std::size_t m = 1; m <= 50 && !any; ++m)
    any = book.Get(ab::TeamFlags, m) == 1 && platform::Trim(book.Get(ab::ContactNames, m)).size() > 2 &&
          platform::Trim(book.Get(ab::Emails, m)).size() > 6;
  if (!any) {
    platform::ShowMessage("Your Address Book Is Empty!", "Your Address Book Is Empty!");
    return;
  }
  GamePlanMailWindow window(shown, parent);
  window.exec();
}

}  // namespace halvar::ui::mail
