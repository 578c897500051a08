#include "platform/dialogs.h"

#include <iostream>

#include "platform/encoding.h"
#include "platform/state_reset.h"

namespace halvar::platform {

namespace {
Dialogs* g_installed = nullptr;
}

void HeadlessDialogs::Message(std::string_view text, std::string_view title) {
  // Many messages are their own title: say them once.
  if (!title.empty() && title != text) std::cerr << Cp1252ToUtf8(title) << ": ";
  std::cerr << Cp1252ToUtf8(text) << '\n';
}

bool HeadlessDialogs::Ask(std::string_view text, std::string_view title, bool defaultAnswer) {
  Message(text, title);
  std::cerr << "  -> " << (defaultAnswer ? "yes" : "no") << " (default)\n";
  return defaultAnswer;
}

Dialogs& CurrentDialogs() {
  static HeadlessDialogs headless;
  return g_installed ? *g_installed : headless;
}

void SetDialogs(Dialogs* dialogs) { g_installed = dialogs; }

void ShowMessage(std::string_view text, std::string_view title) { CurrentDialogs().Message(text, title); }

bool AskYesNo(std::string_view text, std::string_view title, bool defaultAnswer) {
  return CurrentDialogs().Ask(text, title, defaultAnswer);
}

namespace {
const platform::StateResetRegistrar kStateReset{"installed dialogs", [] { g_installed = nullptr; }};
}  // namespace

}  // namespace halvar::platform
