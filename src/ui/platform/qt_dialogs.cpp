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

void QtDialogs::Message(std::string_view text, std::string_view title) {
  QMessageBox::information(parent_, ToQt(title.empty() ? std::string_view("Halvar") : title), ToQt(text));
}

void QtDialogs::Error(std::string_view text, std::string_view title) {
  QMessageBox::critical(parent_, ToQt(title.empty() ? std::string_view("Halvar") : title), ToQt(text));
}

// A question box carries no icon but the stop one before a change that
// cannot be undone; a title left empty is the program's name.
bool QtDialogs::Ask(std::string_view text, std::string_view title, bool defaultAnswer) {
  QMessageBox box(QMessageBox::NoIcon, ToQt(title.empty() ? std::string_view("Halvar") : title), ToQt(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::AskIrreversible(std::string_view text, std::string_view title, bool defaultAnswer) {
  QMessageBox box(QMessageBox::Critical, ToQt(title.empty() ? std::string_view("Halvar") : title), ToQt(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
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
