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
  const std::string& LastError() const override { return why; }
  std::string why = "No mail session is open.";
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
  // A box score goes under its headline; any other report under its title line,
  // never under the headline of a box shown before it.
  if (Viewer().ReportKind.starts_with("BOX") && !platform::Trim(Viewer().BoxHeadline).empty()) {
    mail.subject = Viewer().BoxHeadline;
  } else {
    for (const auto& line : lines)
      if (!platform::Trim(line).empty()) {
        mail.subject = platform::Trim(line);
        break;
      }
  }
  for (const auto& line : lines) mail.text += "\r\n" + line;
  mail.text += std::string(12, ' ');
  for (std::size_t m = 1; m <= 50; ++m)
    if (takesPart(m) && address(m).size() > 6) mail.recipients.push_back(address(m));
  return mail;
}

bool MailReportToLeague() {
  ReportMailer* mailer = CurrentReportMailer();
  if (!mailer) return false;
  const auto lines = season::ReadReportFile();
  league::LoadAddressBook();
  const auto mail = ComposeReportMail(lines);
  if (!mail) return false;
  auto& dialogs = platform::CurrentDialogs();
  dialogs.SetBusy(true);
  const bool sent = mailer->Send(*mail);
  dialogs.SetBusy(false);
  if (!sent) {
    const std::string& why = mailer->LastError();
    platform::ShowMessage("The report could not be mailed to the league members." + (why.empty() ? "" : " " + why),
                          "Report Not Mailed");
  }
  return sent;
}

}  // namespace halvar::reports
