/*
 * Sends one test mail from the command line, to try the league's mail settings. The stored
 * settings are loaded first and the options laid over them, so an option left out keeps its stored
 * value. The result is checked, the password read from the input, and the mail sent. The exit code
 * is 0 when all went well, 2 for a command line that cannot be used, and 1 for a failure after
 * that.
 */
#include "mail/mail_command.h"

#include <cstdio>
#include <iostream>

#include "league/files/command_words.h"
#include "mail/smtp_mail.h"
#include "platform/paths.h"

namespace halvar::mail {

int SendTestMailCommand(const std::vector<std::string>& args) {
  const char* usage =
      "usage: halvar-sim send-test-mail ADDRESS [--server HOST] [--port N] [--security tls|starttls]\n"
      "       [--user NAME] [--from ADDRESS] [--authorities FILE] [--save]   (the password on the input)\n";
  MailSettings settings = LoadMailSettings();
  std::string to;
  bool save = false;
  // Starts at 1, passing over the first word.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that needs a value but stands last matches no branch and ends in the usage text.
    const bool valued = i + 1 < args.size();
    if (a == "--server" && valued) settings.server = args[++i];
    else if (a == "--port" && valued) {
      const auto port = league::WholeNumberIn(args[++i], 1, 65535);
      if (!port) {
        // The index has already moved on to the value, so the message shows what was typed.
        std::fprintf(stderr, "halvar-sim: send-test-mail: %s\n", league::WholeNumberProblem("--port", args[i], 1, 65535).c_str());
        return 2;
      }
      settings.port = static_cast<int>(*port);
    }
    else if (a == "--security" && valued) {
      const std::string& s = args[++i];
      if (s != "tls" && s != "starttls") {
        std::fputs(usage, stderr);
        return 2;
      }
      settings.security = s == "tls" ? Security::Tls : Security::StartTls;
    } else if (a == "--user" && valued) settings.user = args[++i];
    else if (a == "--from" && valued) settings.from = args[++i];
    else if (a == "--authorities" && valued) {
      // Named in the Windows form the program prints, the file is found through the drives.
      const platform::TypedPath typed = platform::PathFromCommandLine(args[++i]);
      if (!typed.problem.empty()) {
        std::fprintf(stderr, "halvar-sim: send-test-mail: --authorities %s\n", typed.problem.c_str());
        return 2;
      }
      settings.authorityFile = typed.host.string();
    }
    else if (a == "--save") save = true;
    else if (to.empty() && a.rfind("--", 0) != 0) to = a;
    else {
      std::fputs(usage, stderr);
      return 2;
    }
  }
  if (to.empty()) {
    std::fputs(usage, stderr);
    return 2;
  }
  if (const std::string problem = SettingsProblem(settings); !problem.empty()) {
    std::fprintf(stderr, "halvar-sim: send-test-mail: %s\n", problem.c_str());
    return 1;
  }
  std::string password;
  // Without a user name no password is read, so the command does not wait for input.
  if (!settings.user.empty()) std::getline(std::cin, password);
  // Input with Windows line ends leaves a carriage return, which would become part of the
  // password.
  if (!password.empty() && password.back() == '\r') password.pop_back();
  const SendResult sent = SendMail(settings, password, {{to}, "Halvar test mail",
                                                        "This mail tests the league mail settings.", {}});
  if (!sent.sent) {
    std::fprintf(stderr, "halvar-sim: send-test-mail: not sent: %s\n", sent.error.c_str());
    return 1;
  }
  // Settings are kept only once they have worked; the password never.
  if (save && !SaveMailSettings(settings)) {
    std::fprintf(stderr, "halvar-sim: send-test-mail: sent, but %s could not be written\n",
                 platform::ShownPathOf(SettingsFilePath()).c_str());
    return 1;
  }
  std::printf("The test mail was sent to %s%s\n", to.c_str(), save ? "; the settings are saved" : "");
  return 0;
}

}  // namespace halvar::mail
