// Mailing the report to the league's members. The mail itself goes through
// the `ReportMailer` the league mail installs; until then nothing is sent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/binding.h"

namespace halvar::reports {

struct ReportMail {
  std::string subject;  // the headline of the box score last shown, else the report's first line
  std::string text;     // a line break before each report line, twelve blanks at the end
  std::vector<std::string> recipients;
};

class ReportMailer {
 public:
  virtual ~ReportMailer() = default;
  // Sends without asking; false when it could not.
  virtual bool Send(const ReportMail& mail) = 0;
};

// The mailer in force; nullptr while none is (the headless program): the
// desktop program puts its own in force with a platform::ScopedBinding.
ReportMailer* CurrentReportMailer();
platform::Binding<ReportMailer>& ReportMailerBinding();

// The message of `lines` to the members 1 to 50 of the address book in memory
// who take part and receive reports; nullopt when no member also has a
// contact name, so nobody would know who sent it.
std::optional<ReportMail> ComposeReportMail(const std::vector<std::string>& lines);

// Reads the report file and the address book and sends the message, asking
// and telling nothing. False when nothing was sent.
bool MailReportToLeague();

}  // namespace halvar::reports
