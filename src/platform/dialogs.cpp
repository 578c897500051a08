/*
 * Sends each free dialog call to the implementation in force at that moment, so a guard taken or
 * dropped between two calls changes who handles the next one. The headless default never waits for
 * input, which lets unattended runs pass through questions.
 */
#include "platform/dialogs.h"

#include <iostream>

#include "platform/encoding.h"
#include "platform/state_reset.h"

namespace halvar::platform {


void HeadlessDialogs::Message(std::string_view text, std::string_view title) {
  // Many messages are their own title: say them once.
  if (!title.empty() && title != text) std::cerr << Cp1252ToUtf8(title) << ": ";
  std::cerr << Cp1252ToUtf8(text) << '\n';
}

bool HeadlessDialogs::Ask(std::string_view text, std::string_view title, bool defaultAnswer) {
  // A virtual call: a subclass that overrides only Message receives the question text too.
  Message(text, title);
  std::cerr << "  -> " << (defaultAnswer ? "yes" : "no") << " (default)\n";
  return defaultAnswer;
}

// Made on first use: a static of another file may ask before this file's are made.
Binding<Dialogs>& DialogsBinding() {
  static HeadlessDialogs headless;
  // Holds a reference to `headless`, so it must be declared after it; statics are destroyed in
  // reverse order.
  static Binding<Dialogs> binding{headless};
  return binding;
}

Dialogs& CurrentDialogs() { return DialogsBinding().Get(); }

void ShowMessage(std::string_view text, std::string_view title) { CurrentDialogs().Message(text, title); }
void ShowError(std::string_view text, std::string_view title) { CurrentDialogs().Error(text, title); }
void ShowErrorWithCancel(std::string_view text, std::string_view title) {
  // Without overrides this falls through Error to Message, so headless output is one plain line.
  CurrentDialogs().ErrorWithCancel(text, title);
}

bool AskYesNo(std::string_view text, std::string_view title, bool defaultAnswer) {
  return CurrentDialogs().Ask(text, title, defaultAnswer);
}

bool AskYesNoIrreversible(std::string_view text, std::string_view title, bool defaultAnswer) {
  // Headless, this ends in Ask and returns `defaultAnswer`, so a caller passing true proceeds
  // unasked.
  return CurrentDialogs().AskIrreversible(text, title, defaultAnswer);
}

bool AskYesNoWarning(std::string_view text, std::string_view title, bool defaultAnswer) {
  return CurrentDialogs().AskWarning(text, title, defaultAnswer);
}


}  // namespace halvar::platform
