#include "ui/platform/qt_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include "platform/encoding.h"

namespace halvar::ui {

QString ToQt(std::string_view cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(std::string(cp1252))); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

namespace {

// A box with no title of its own carries the program's name.
QString Titled(std::string_view title) { return ToQt(title.empty() ? std::string_view("Halvar") : title); }

int Shown(QWidget* parent, QMessageBox::Icon icon, std::string_view text, std::string_view title,
          QMessageBox::StandardButtons buttons, QMessageBox::StandardButton chosen) {
  QMessageBox box(icon, Titled(title), ToQt(text), buttons, parent);
  box.setDefaultButton(chosen);
  return box.exec();
}

}  // namespace

// A message or question carries no icon unless it is an error, cannot be undone or warns.
void QtDialogs::Message(std::string_view text, std::string_view title) {
  Shown(parent_, QMessageBox::NoIcon, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::Error(std::string_view text, std::string_view title) {
  Shown(parent_, QMessageBox::Critical, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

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

bool OpenWithDesktop(const std::filesystem::path& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

bool OpenWebPage(std::string_view url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(std::string(url)))); }

}  // namespace halvar::ui
