// Message boxes, yes/no questions and the busy pointer behind one interface.
// The headless default writes messages to standard error and answers every
// question with the default the caller names; windows install their own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/binding.h"

namespace halvar::platform {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void Message(std::string_view text, std::string_view title) = 0;
  virtual bool Ask(std::string_view text, std::string_view title, bool defaultAnswer) = 0;
  // The same question before a change that cannot be undone, shown with the
  // stop icon where a window can show one.
  virtual bool AskIrreversible(std::string_view text, std::string_view title, bool defaultAnswer) {
    return Ask(text, title, defaultAnswer);
  }
  // A question that warns, shown with the warning sign where a window can show one.
  virtual bool AskWarning(std::string_view text, std::string_view title, bool defaultAnswer) {
    return Ask(text, title, defaultAnswer);
  }
  // A message of a refusal or an error, shown with the stop icon where a
  // window can show one.
  virtual void Error(std::string_view text, std::string_view title) { Message(text, title); }
  // The same with a Cancel button beside OK; either only closes it.
  virtual void ErrorWithCancel(std::string_view text, std::string_view title) { Error(text, title); }
  virtual void SetBusy(bool busy) = 0;
  // The busy pointer over the owning window alone: the windows it opens meanwhile keep their own.
  virtual void SetOwnerBusy(bool) {}
  // The owning window takes no input while not enabled.
  virtual void SetOwnerEnabled(bool) {}
};

class HeadlessDialogs : public Dialogs {
 public:
  void Message(std::string_view text, std::string_view title) override;
  bool Ask(std::string_view text, std::string_view title, bool defaultAnswer) override;
  void SetBusy(bool) override {}
};

// The dialogs in force: the headless ones, unless a window or a test holds
// a platform::ScopedBinding on DialogsBinding() to put its own in force.
Dialogs& CurrentDialogs();

// The busy pointer of the dialogs in force for the guard's life, back to the
// arrow however the work it covers ends.
class BusyWhile {
 public:
  BusyWhile() { CurrentDialogs().SetBusy(true); }
  ~BusyWhile() { CurrentDialogs().SetBusy(false); }
  BusyWhile(const BusyWhile&) = delete;
  BusyWhile& operator=(const BusyWhile&) = delete;
};
Binding<Dialogs>& DialogsBinding();

// Shorthands for the current dialogs.
void ShowMessage(std::string_view text, std::string_view title = {});
void ShowError(std::string_view text, std::string_view title = {});
void ShowErrorWithCancel(std::string_view text, std::string_view title = {});
bool AskYesNo(std::string_view text, std::string_view title, bool defaultAnswer);
bool AskYesNoIrreversible(std::string_view text, std::string_view title, bool defaultAnswer);
bool AskYesNoWarning(std::string_view text, std::string_view title, bool defaultAnswer);

}  // namespace halvar::platform
