#include "ui/platform/qt_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <algorithm>

#include "platform/encoding.h"

namespace halvar::ui {

QString ToQt(std::string_view cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(std::string(cp1252))); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

namespace {

// A box with no title of its own carries the program's name.
QString Titled(std::string_view title) { return ToQt(title.empty() ? std::string_view("Halvar") : title); }

// A box stands over the window the person is using (the game screen, a
// dialog), not over the main window, which the window manager would raise
// with it over the window in use.
// A disabled window would disable the box it owns.
QWidget* BoxOwner(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isEnabled()) return modal;
  if (QWidget* active = QApplication::activeWindow(); active && active->isEnabled()) return active;
  return fallback && fallback->isEnabled() ? fallback : nullptr;
}

// The room the window manager's title bar takes besides the title: the
// window's icon and its three buttons, in heights of the title's face.
constexpr int kTitleBarExtras = 6;

// A box as wide as its title needs, so that the window manager shows it whole:
// the box sizes itself to its text alone, and a short question under a long
// title would have the title cut. No wider than the screen.
void WidenForTitle(QMessageBox& box) {
  QFont face = box.font();
  face.setBold(true);
  const QFontMetrics metrics(face);
  int wanted = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarExtras * metrics.height();
  if (const QScreen* screen = box.screen()) wanted = std::min(wanted, screen->availableGeometry().width());
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

int Shown(QWidget* parent, QMessageBox::Icon icon, std::string_view text, std::string_view title,
          QMessageBox::StandardButtons buttons, QMessageBox::StandardButton chosen) {
  // The owner may be a passing window that goes while the box is up, taking
  // the box with it: the box is not on the stack, and a box gone answers as closed.
  QPointer<QMessageBox> box = new QMessageBox(icon, Titled(title), ToQt(text), buttons, BoxOwner(parent));
  box->setDefaultButton(chosen);
  WidenForTitle(*box);
  const int answer = box->exec();
  delete box.data();
  return answer;
}

}  // namespace

// A message or question carries no icon unless it is an error, cannot be undone or warns.
void QtDialogs::Message(std::string_view text, std::string_view title) {
  Shown(parent_, QMessageBox::NoIcon, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::Error(std::string_view text, std::string_view title) {
  Shown(parent_, QMessageBox::Critical, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::ErrorWithCancel(std::string_view text, std::string_view title) {
  Shown(parent_, QMessageBox::Critical, text, title, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
}

// A question box carries no icon but the stop one before a change that
// cannot be undone; a title left empty is the program's name.
bool QtDialogs::Ask(std::string_view text, std::string_view title, bool defaultAnswer) {
  return Shown(parent_, QMessageBox::NoIcon, text, title, QMessageBox::Yes | QMessageBox::No,
               defaultAnswer ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogs::AskIrreversible(std::string_view text, std::string_view title, bool defaultAnswer) {
  return Shown(parent_, QMessageBox::Critical, text, title, QMessageBox::Yes | QMessageBox::No,
               defaultAnswer ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogs::AskWarning(std::string_view text, std::string_view title, bool defaultAnswer) {
  return Shown(parent_, QMessageBox::Warning, text, title, QMessageBox::Yes | QMessageBox::No,
               defaultAnswer ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::SetBusy(bool busy) {
  if (busy) {
    if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
    QApplication::restoreOverrideCursor();
  }
}

void QtDialogs::SetOwnerEnabled(bool enabled) {
  if (parent_) parent_->window()->setEnabled(enabled);
}

void QtDialogs::SetOwnerBusy(bool busy) {
  if (!parent_) return;
  QWidget* owner = parent_->window();
  if (busy) owner->setCursor(Qt::WaitCursor);
  else owner->unsetCursor();
}

namespace {

constexpr int kAskTimeoutMs = 3000;  // the desktop's answer about its programs

// The desktop's own programs: on a free desktop the one xdg-mime names for the
// kind, started by xdg-open; a session with no screen of its own has none.
class DesktopPrograms : public DesktopOpener {
 public:
  bool Open(const QUrl& target) override {
    const QString platformName = QGuiApplication::platformName();
    if (platformName == "offscreen" || platformName == "minimal") return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!ProgramSetFor(target)) return false;
#endif
    return QDesktopServices::openUrl(target);
  }

 private:
  static bool ProgramSetFor(const QUrl& target) {
    if (QStandardPaths::findExecutable("xdg-open").isEmpty()) return false;
    // A browser named by the environment opens any page.
    if (!target.isLocalFile() && !qEnvironmentVariableIsEmpty("BROWSER")) return true;
    const QString kind = target.isLocalFile() ? QMimeDatabase().mimeTypeForFile(target.toLocalFile()).name()
                                              : "x-scheme-handler/" + target.scheme();
    QProcess ask;
    ask.start("xdg-mime", {"query", "default", kind});
    if (!ask.waitForFinished(kAskTimeoutMs)) {
      ask.kill();
      ask.waitForFinished(kAskTimeoutMs);
      return false;
    }
    const QString entry = QString::fromLocal8Bit(ask.readAllStandardOutput()).trimmed();
    return ask.exitStatus() == QProcess::NormalExit && !entry.isEmpty() && EntryCanStart(entry);
  }
  // The desktop entry names a program that is there, and a terminal program
  // has a terminal to run in: one that cannot start opens nothing at all.
  static bool EntryCanStart(const QString& entry) {
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return true;  // the desktop's own affair
    bool terminal = false;
    QString program;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      if (line.startsWith("Terminal=")) terminal = line.mid(9).trimmed() == "true";
      if (line.startsWith("Exec=") && program.isEmpty()) {
        program = line.mid(5).trimmed().section(' ', 0, 0);
        program.remove('"');
      }
    }
    if (!program.isEmpty() && QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable())
      return false;
    return !terminal || !QStandardPaths::findExecutable("x-terminal-emulator").isEmpty();
  }
};

}  // namespace

platform::Binding<DesktopOpener>& DesktopOpenerBinding() {
  static DesktopPrograms desktop;
  static platform::Binding<DesktopOpener> binding{desktop};
  return binding;
}

bool OpenWithDesktop(const std::filesystem::path& path) {
  return DesktopOpenerBinding().Get().Open(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

bool OpenWebPage(std::string_view url) {
  return DesktopOpenerBinding().Get().Open(QUrl(QString::fromStdString(std::string(url))));
}

}  // namespace halvar::ui
