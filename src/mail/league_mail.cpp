/*
 * Builds the league's mailings and sends them through one path, which fetches the password and the
 * stored mail settings. Box scores go to the members who take reports, the zip to the
 * statistician, and a game plan to one member. Each of these reloads the address book before
 * choosing recipients. Failures come back as results with a reason, which the report mailer
 * reduces to yes or no.
 */
#include "mail/league_mail.h"

#include <filesystem>

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/address_book_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_plan.h"

namespace halvar::mail {
namespace {

namespace ab = records::address_book;
constexpr std::size_t kMembers = 50;
constexpr int kManagerFileRecordLength = 20000;

const records::AddressBookRecord& Book() { return league::League().records.AddressBook[1]; }
std::string Trimmed(std::size_t m, records::TextArrayAt<70, ab::kTeams, 0> f) { return platform::Trim(Book().Get(f, m)); }
std::string Address(std::size_t m) { return platform::Trim(Book().Get(ab::Emails, m)); }

}  // namespace

// Without a source the password is an empty text, which counts as given; only a source that
// returns nothing stops the mail. A given password is reused for later messages.
std::optional<std::string> LeagueMailer::Password() {
  if (!cached_) cached_ = password_ ? password_() : std::optional<std::string>{""};
  return cached_;
}

SendResult LeagueMailer::SendMessage(const Message& message) {
  const auto password = Password();
  if (!password) return {false, "No password was given."};
  return SendMail(LoadMailSettings(), *password, message);
}

bool LeagueMailer::Send(const reports::ReportMail& mail) {
  return SendMessage({mail.recipients, mail.subject, mail.text, {}}).sent;
}

season::MailOutcome LeagueMailer::MailBoxScore(const std::string& subject, const std::string& boxText) {
  league::LoadAddressBook();
  Message m;
  // The mailing goes only when a member with a name and an address takes the
  // reports; it then goes to every address that takes them, named or not.
  bool named = false;
  // An address needs at least seven characters after trimming and a name at least three. If only
  // one of five report takers has a name, all five still get the mail.
  for (std::size_t k = 1; k <= kMembers; ++k)
    if (Book().Get(ab::TeamFlags, k) == 1 && Book().Get(ab::AutoReports, k) == 1 && Address(k).size() > 6) {
      m.to.push_back(Address(k));
      named = named || platform::Trim(Book().Get(ab::ContactNames, k)).size() > 2;
    }
  if (!named) return {false, "no member of the address book with a name and an address takes the game reports.", true};
  m.subject = subject;
  m.text = boxText;
  const SendResult sent = SendMessage(m);
  return {sent.sent, sent.error};
}

season::MailOutcome LeagueMailer::SendStatisticianZip(const std::string& zipPath, const std::string& subject,
                                                      const std::string& text) {
  league::LoadAddressBook();
  const int statistician = Book().Get(ab::LeagueStatistician);
  // The range test comes first because the number is then used as an index into the book.
  if (statistician < 1 || statistician > static_cast<int>(kMembers) || Address(static_cast<std::size_t>(statistician)).size() <= 6)
    return {false, "the address book names no league statistician with an address."};
  const std::filesystem::path zip(zipPath);
  const auto bytes = platform::ReadWholeFile(zip);
  if (!bytes) return {false, "the zip file " + platform::ShownPathOf(zip) + " could not be read."};
  const SendResult sent =
      SendMessage({{Address(static_cast<std::size_t>(statistician))}, subject, text, {{zip.filename().string(), *bytes}}});
  return {sent.sent, sent.error};
}

// Example: "Winston/Salem " becomes "WinstonSalem".
std::string CityFileName(const std::string& city) {
  std::string out;
  for (char c : platform::RTrim(city))
    if (static_cast<unsigned char>(c) >= 32 && std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos)
      out += c;
  // Trimmed again because a removed character can leave a blank in front: "/ Paris" gives " Paris"
  // first.
  out = platform::Trim(out);
  // One or two dots would name a folder rather than a file.
  if (out.empty() || out == "." || out == "..") out = "Club";
  return out;
}

// Each step must succeed before the next, and the first failure ends the work. Files written by
// then stay in the league folder, so a failed mailing can still leave a new manager file and zip.
GamePlanMail MailGamePlan(rosters::LoadedClub shown, int member, LeagueMailer& mailer) {
  GamePlanMail out;
  auto fail = [&](const std::string& why) {
    out.message = kUnableToSendManager;
    out.problem = why;
    return out;
  };
  league::LoadAddressBook();
  // Only the range is checked: the entry indexes the book.
  if (member < 1 || member > static_cast<int>(kMembers)) return fail("The member is not in the league's address book.");
  const std::string address = Address(static_cast<std::size_t>(member));
  const std::string name = Trimmed(static_cast<std::size_t>(member), ab::ContactNames);
  const int team = shown.club;
  if (team < 1 || team > records::team::kLeagueTeams) return fail("No club is chosen.");
  const std::string rawCity = league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::City);
  const std::string city = CityFileName(rawCity);
  // Runs before the two records are copied, so the file holds them as they stand after it.
  rosters::BuildExportCoach(shown);
  const std::string manName = city + ".MAN";
  const std::string folder = league::League().folders.LeagueFolder;
  const std::filesystem::path man = platform::HostPath(folder + manName);
  // Two records of 20000 bytes: the manager from byte 0, the lineup from byte 20000, the rest left
  // as zeros. Neither source may be longer than 20000 bytes, or its copy would run past its half.
  std::string records(2 * kManagerFileRecordLength, '\0');
  const auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
  const auto& l = league::League().teams.LineupTable[static_cast<std::size_t>(team)];
  std::copy(m.bytes.begin(), m.bytes.end(), records.begin());
  std::copy(l.bytes.begin(), l.bytes.end(), records.begin() + kManagerFileRecordLength);
  if (!platform::WriteFileAtomically(man, records)) return fail("The manager file " + platform::ShownPathOf(man) + " could not be written.");
  out.zipPath = platform::HostPath(folder + city + " Coach.zip").string();
  std::string zipError;
  if (!platform::ZipMembers(out.zipPath, {{manName, records}}, 0, &zipError))
    return fail("The zip file could not be written: " + zipError);
  // Read back from disk, so what is attached is the zip as it was written.
  const auto zipBytes = platform::ReadWholeFile(out.zipPath);
  if (!zipBytes) return fail("The zip file could not be read.");
  const SendResult sent = mailer.SendMessage(
      {{address}, manName + " gameplan file.",
       "Attached please find the following .man file in zipped format:\r\n" + manName + " ",
       {{city + " Coach.zip", *zipBytes}}});
  if (!sent.sent) return fail(sent.error);
  out.sent = true;
  // Shows the city as stored, not the form cut down for file names.
  out.message = platform::Trim(rawCity) + " gameplan sent to " + name;
  return out;
}

}  // namespace halvar::mail
