// The league's mailings over SMTP: the report window's and the game-over
// window's mail to the members, the one-game exchange file to the
// statistician, and a club's game plan (its manager file, zipped) to one
// member. The password comes from a source the program gives (the desktop's
// secret store or a question once a run; the headless program's input).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "mail/smtp_mail.h"
#include "reports/report_mail.h"
#include "rosters/transactions/club_commit.h"
#include "season/posting/game_done.h"

namespace halvar::mail {

// Gives the password, or nothing when the person declined; asked at most once a run.
using PasswordSource = std::function<std::optional<std::string>()>;

class LeagueMailer : public reports::ReportMailer, public season::GameMailer {
 public:
  explicit LeagueMailer(PasswordSource password) : password_(std::move(password)) {}
  bool Send(const reports::ReportMail& mail) override;
  season::MailOutcome MailBoxScore(const std::string& subject, const std::string& boxText) override;
  season::MailOutcome SendStatisticianZip(const std::string& zipPath, const std::string& subject,
                                          const std::string& text) override;
  SendResult SendMessage(const Message& message);

 private:
  std::optional<std::string> Password();
  PasswordSource password_;
  std::optional<std::string> cached_;
};

// `mailer` as the report and game mailers while this lives.
class LeagueMailInForce {
 public:
  explicit LeagueMailInForce(LeagueMailer& mailer)
      : report_(reports::ReportMailerBinding(), mailer), game_(season::GameMailerBinding(), mailer) {}

 private:
  platform::ScopedBinding<reports::ReportMailer> report_;
  platform::ScopedBinding<season::GameMailer> game_;
};

// The game plan of the club shown (loaded in its slot) to the address-book
// member `member`: "<City>.MAN" written in the league folder,
// zipped as "<City> Coach.zip" and checked, then mailed. The city becomes a
// plain file name (letters a file name cannot hold left out).
inline constexpr const char* kUnableToSendManager = "Unable to send manager!";
struct GamePlanMail {
  bool sent = false;
  std::string message;  // "<City> gameplan sent to <Name>", or "Unable to send manager!"
  std::string problem;  // why it was not sent (the message says no more)
  std::string zipPath;
};
GamePlanMail MailGamePlan(rosters::LoadedClub shown, int member, LeagueMailer& mailer);

// The city of a club as a plain file name.
std::string CityFileName(const std::string& city);

}  // namespace halvar::mail
