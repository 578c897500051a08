// The core's message boxes, questions and busy pointer answered by real
// windows, and the desktop's own program for opening a document.
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/binding.h"
#include "platform/dialogs.h"

class QUrl;
class QWidget;

namespace halvar::ui {

class QtDialogs : public platform::Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void Message(std::string_view text, std::string_view title) override;
  bool Ask(std::string_view text, std::string_view title, bool defaultAnswer) override;
  bool AskIrreversible(std::string_view text, std::string_view title, bool defaultAnswer) override;
  bool AskWarning(std::string_view text, std::string_view title, bool defaultAnswer) override;
  void Error(std::string_view text, std::string_view title) override;
  void ErrorWithCancel(std::string_view text, std::string_view title) override;
  void SetBusy(bool busy) override;
  void SetOwnerBusy(bool busy) override;
  void SetOwnerEnabled(bool enabled) override;

 private:
  QWidget* parent_;
  int busyDepth_ = 0;
};

// What opens a document or a web page with the desktop's own program. The
// desktop's is in force unless a test holds its own with a ScopedBinding.
class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // False when the desktop has no program set for it, or it would not start.
  virtual bool Open(const QUrl& target) = 0;
};
platform::Binding<DesktopOpener>& DesktopOpenerBinding();

// Opens `path` with the program the desktop associates with its kind.
bool OpenWithDesktop(const std::filesystem::path& path);
// Opens a web page in the desktop's browser.
bool OpenWebPage(std::string_view url);

// League file texts are in the Windows code page; windows show Unicode.
QString ToQt(std::string_view cp1252);
std::string FromQt(const QString& text);

}  // namespace halvar::ui
