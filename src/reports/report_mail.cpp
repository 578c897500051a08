#include "reports/report_mail.h"

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/address_book_record.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"

namespace halvar::reports {

namespace {
// No mail session: nothing is offered, and nothing would be sent.
struct NoMailer : ReportMailer {
  bool Send(const ReportMail&) override { return false; }
};
NoMailer gNoMailer;
platform::Binding<ReportMailer> gMailer{gNoMailer};
}  // namespace

ReportMailer* CurrentReportMailer() {
  ReportMailer& mailer = gMailer.Get();
  return &mailer == &gNoMailer ? nullptr : &mailer;
}
platform::Binding<ReportMailer>& ReportMailerBinding() { return gMailer; }

std::optional<ReportMail> ComposeReportMail(const std::vector<std::string>& lines) {
  namespace ab = records::address_book;
  const auto& book = league::League().records.AddressBook[1];
  auto takesPart = [&](std::size_t m) { return book.Get(ab::TeamFlags, m) == 1 && book.Get(ab::AutoReports, m) == 1; };
  auto address = [&](std::size_t m) { return platform::FieldText(book.Get(ab::Emails, m)); };
  bool anyone = false;
  for (std::size_t m = 1; m <= 50 && !anyone; ++m)
    anyone = takesPart(m) && platform::FieldText(book.Get(ab::ContactNames, m)).size() > 2 && address(m).size() > 6;
  if (!anyone) return std::nullopt;
  ReportMail mail;
  // The subject is the headline of the box score last shown, as it stands,
  // whatever the report; without one, the report's first line that is not blank.
  mail.subject = Viewer().BoxHeadline;
  for (std::size_t k = 0; mail.subject.empty() && k < lines.size(); ++k) mail.subject = platform::Trim(lines[k]);
  for (const auto& line : lines) mail.text += "\r\n" + line;
  mail.text += std::string(12, ' ');
  for (std::size_t m = 1; m <= 50; ++m)
    if (takesPart(m) && address(m).size() > 6) mail.recipients.push_back(address(m));
  return mail;
}

bool MailReportToLeague() {
  const auto lines = season::ReadReportFile();
  league::LoadAddressBook();
  const auto mail = ComposeReportMail(lines);
  if (!mail) return false;
  // No mail session, or a send that fails, ends the command without a word.
  ReportMailer* mailer = CurrentReportMailer();
  if (!mailer) return false;
  auto& dialogs = platform::CurrentDialogs();
  dialogs.SetBusy(true);
  const bool sent = mailer->Send(*mail);
  dialogs.SetBusy(false);
  return sent;
}

}  // namespace halvar::reports
