// The league mail against an SMTP server started here on the loopback: a
// club's game plan arrives as its zipped manager file; a server without TLS,
// or with a certificate nobody vouches for, gets nothing.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "league/files/league_records.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "mail/league_mail.h"
#include "mail/smtp_mail.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "records/address_book_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "platform/dialogs.h"
#include "reports/report_mail.h"
#include "season/box/report_text.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "support/zip_files.h"

// POSIX leaves the declaration of environ to the program. Server passes it to posix_spawn so that
// the child runs with the test's own environment.
extern char** environ;

namespace halvar::mail {
namespace {

namespace fs = std::filesystem;
// An absolute path, because posix_spawn, unlike posix_spawnp, does not search PATH.
const char* const kPython = "/usr/bin/python3";
// HALVAR_SOURCE_DATA has to expand to a string literal, since it is joined to the rest of the path
// as an adjacent literal.
const std::string kScript = HALVAR_SOURCE_DATA "/../tests/mail/smtp_server.py";

// A certificate for 127.0.0.1 made by openssl, and another that signs nothing of the server's.
struct Certificates {
  // `stranger` is given to the client as its authority file in the case where the server must not
  // be believed.
  fs::path folder, cert, key, stranger;
  // Stays false when either openssl run fails; the tests then skip instead of failing.
  bool made = false;
  Certificates() {
    // The process id keeps test programs running side by side apart. Within one process every
    // object gets the same folder and removes it at its end, so two must not be alive together.
    folder = fs::temp_directory_path() / ("halvar-mail-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    cert = folder / "cert.pem";
    key = folder / "key.pem";
    stranger = folder / "stranger.pem";
    auto make = [&](const fs::path& c, const fs::path& k) {
      // The certificate is self-signed, so the same file can serve as the client's authority. The
      // client connects by address, hence the IP entry in subjectAltName. With -nodes the key is
      // written without a passphrase, and the single quotes let the temporary path hold spaces.
      const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                  "-addext subjectAltName=IP:127.0.0.1 -keyout '" + k.string() + "' -out '" +
                                  c.string() + "' >/dev/null 2>&1";
      return std::system(command.c_str()) == 0;
    };
    made = make(cert, key) && make(stranger, folder / "stranger-key.pem");
  }
  ~Certificates() {
    // The overload with an error code does not throw when the removal fails, which matters in a
    // destructor.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

// The server as a child process: its port from its first line; ended by the destructor.
class Server {
 public:
  // The output folder is named after the mode, so servers of the same mode under one Certificates
  // share it. It lies inside the certificates' folder and goes away with it.
  Server(const std::string& mode, const Certificates& certs) : out_(certs.folder / ("out-" + mode)) {
    fs::create_directories(out_);
    int pipe[2];
    // An early return leaves port_ and pid_ at 0: the tests stop at their check of the port, and
    // the destructor has nothing to end.
    if (::pipe(pipe) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, which is how the printed port
    // gets back here.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // argv below holds bare pointers into these strings, so they are named locals that outlive the
    // spawn; temporaries would leave the pointers dangling.
    const std::string cert = certs.cert.string(), key = certs.key.string(), out = out_.string();
    // posix_spawn wants non-const char pointers and a null pointer at the end. "coach" and
    // "secret" are the name and password that the successful cases sign in with.
    std::vector<char*> argv = {const_cast<char*>(kPython), const_cast<char*>(kScript.c_str()),
                               const_cast<char*>(mode.c_str()), const_cast<char*>(cert.c_str()),
                               const_cast<char*>(key.c_str()), const_cast<char*>(out.c_str()),
                               const_cast<char*>("coach"), const_cast<char*>("secret"), nullptr};
    // After a failed spawn the value of pid_ is unspecified, so it is put back to 0, which the
    // destructor takes as no child.
    if (posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // The script prints its port at once or ends within 30 seconds; either ends this read.
    FILE* in = ::fdopen(pipe[0], "r");
    char line[64] = {0};
    // Only the first line is read: "PORT 40123" sets 40123. With no line, or one of another form,
    // port_ stays 0.
    if (in != nullptr && std::fgets(line, sizeof line, in) != nullptr) std::sscanf(line, "PORT %d", &port_);
    if (in != nullptr) std::fclose(in);
  }
  ~Server() {
    // The guard matters: kill with a pid of 0 would signal the test's whole process group.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      // Waiting reaps the child and makes sure it has ended before the destructor returns. The
      // tests declare Certificates first, so its folder is removed only after that.
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  int Port() const { return port_; }
  // The first message received, waited for a few seconds at most.
  std::string Message() const {
    const fs::path file = out_ / "message-1.eml";
    // At most 50 waits of 100 ms, about five seconds; the loop ends as soon as the file exists.
    for (int i = 0; i < 50 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto bytes = platform::ReadWholeFile(file);
    // A missing or unreadable file gives an empty text, so the caller's searches fail as ordinary
    // expectations.
    return bytes ? *bytes : "";
  }

 private:
  fs::path out_;
  pid_t pid_ = 0;
  int port_ = 0;
};

// Each letter adds six bits and each full eight are written out. "TWE=" gives 19, 22 and 4: after
// the second letter 12 bits are held and 'M' goes out, after the third 'a', and the two bits left
// over are dropped.
std::string Unbase64(const std::string& text) {
  std::string out;
  int bits = 0, value = 0;
  for (char c : text) {
    int d = c >= 'A' && c <= 'Z' ? c - 'A' : c >= 'a' && c <= 'z' ? c - 'a' + 26 : c >= '0' && c <= '9' ? c - '0' + 52
            : c == '+' ? 62 : c == '/' ? 63 : -1;
    // Line breaks and the '=' padding count as nothing, so a wrapped mail body can be passed in as
    // it was cut out.
    if (d < 0) continue;
    value = (value << 6) | d;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // Bits of bytes already written are still in the upper part of `value`; the mask leaves only
      // the newest byte.
      out += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return out;
}

// The password is not among the settings; it goes to SendMail separately or comes from the
// LeagueMailer's callback. The two time limits keep a case that gets no answer from holding up the
// run.
MailSettings Settings(int port, Security security, const fs::path& authorities) {
  MailSettings s;
  s.server = "127.0.0.1";
  s.port = port;
  s.security = security;
  s.user = "coach";
  s.from = "coach@example.org";
  s.authorityFile = authorities.string();
  s.connectSeconds = 5;
  s.totalSeconds = 15;
  return s;
}

TEST(LeagueMail, ReachesOnlyAServerUnderTlsWithATrustedCertificate) {
  Certificates certs;
  if (!certs.made || !fs::exists(kPython)) GTEST_SKIP() << "openssl or python3 is missing";
  // `error` is a part of the expected text, looked for only where `sent` is false. The last three
  // cases each spoil one thing: no TLS offered, an authority that did not sign, a wrong password.
  const struct {
    const char* mode;
    Security security;
    bool trusted;
    const char* password;
    bool sent;
    const char* error;
  } cases[] = {
      {"starttls", Security::StartTls, true, "secret", true, ""},
      {"tls", Security::Tls, true, "secret", true, ""},
      {"plain", Security::StartTls, true, "secret", false, "STARTTLS"},
      {"starttls", Security::StartTls, false, "secret", false, "certificate"},
      {"starttls", Security::StartTls, true, "guess", false, "Login denied"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so each case has a fresh server that is ended before the next one
    // starts.
    Server server(c.mode, certs);
    ASSERT_GT(server.Port(), 0) << c.mode << ": the server did not start";
    // The second line begins with a dot on purpose. In SMTP a line with a lone dot ends the
    // message, so the sender has to double a leading dot.
    const Message message{{"member@example.org"}, "Test", "One line.\r\n.A dotted line.", {}};
    const SendResult r =
        SendMail(Settings(server.Port(), c.security, c.trusted ? certs.cert : certs.stranger), c.password, message);
    EXPECT_EQ(r.sent, c.sent) << c.mode << (c.trusted ? "" : " untrusted") << ": " << r.error;
    if (!c.sent) {
      EXPECT_NE(r.error.find(c.error), std::string::npos) << c.mode << ": " << r.error;
      // Nothing is expected to arrive here, and Message() would only wait out its full time.
      continue;
    }
    const std::string got = server.Message();
    EXPECT_NE(got.find("Subject: Test"), std::string::npos) << c.mode;
    EXPECT_NE(got.find("..A dotted line."), std::string::npos) << c.mode << ": the dot was not doubled";
  }
}

TEST(LeagueMail, RefusesWhatWouldChangeTheMessageItsSender) {
  // No server is started in this test. Each case must fail with its own error text, so a mere
  // connection failure would not satisfy it.
  const MailSettings good = Settings(587, Security::StartTls, "");
  const struct {
    MailSettings settings;
    Message message;
    const char* error;
  } cases[] = {
      {good, {{"a@b.org\r\nRCPT TO:<c@d.org>"}, "x", "", {}}, "no plain mail address"},
      {good, {{"a@b.org"}, "x\r\nBcc: c@d.org", "", {}}, "line break"},
      {good, {{"a@b.org"}, "x", "", {{"../up.zip", "z"}}}, "plain file name"},
      {good, {{}, "x", "", {}}, "no recipient"},
      {Settings(0, Security::Tls, ""), {{"a@b.org"}, "x", "", {}}, "port"},
  };
  for (const auto& c : cases) {
    const SendResult r = SendMail(c.settings, "", c.message);
    EXPECT_FALSE(r.sent) << c.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

// Pat, the third member of the address book, on club 1's list; with
// `statistician` also the league's statistician, who takes the reports.
bool NamePat(bool statistician) {
  namespace ab = records::address_book;
  // The book is loaded first so that the save below writes the changed entries together with those
  // already there.
  league::LoadAddressBook();
  auto& book = league::League().records.AddressBook[1];
  book.Set(ab::TeamFlags, 3, 1);
  book.Set(ab::ContactNames, 3, "Pat Member");
  book.Set(ab::Emails, 3, "pat@example.org");
  if (statistician) {
    // LeagueStatistician holds the member's number, while AutoReports is a flag for each member.
    book.Set(ab::LeagueStatistician, 3);
    book.Set(ab::AutoReports, 3, 1);
  }
  return league::SaveAddressBook();
}

TEST(LeagueMail, AGamePlanArrivesAsTheClubsZippedManagerFile) {
  Certificates certs;
  if (!certs.made || !fs::exists(kPython)) GTEST_SKIP() << "openssl or python3 is missing";
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  Server server("starttls", certs);
  ASSERT_GT(server.Port(), 0);
  // The mailer is given only a password callback, so the server, port and authority file have to
  // be saved before it is used.
  ASSERT_TRUE(SaveMailSettings(Settings(server.Port(), Security::StartTls, certs.cert)));
  ASSERT_TRUE(NamePat(false));
  ASSERT_TRUE(league::LoadTeam(1, 1, engine::TheGame().Today));
  const std::string city = platform::Trim(league::League().teams.TeamTable[1].Get(records::team::City));

  int asked = 0;
  LeagueMailer mailer([&]() -> std::optional<std::string> {
    ++asked;
    return std::string("secret");
  });
  const GamePlanMail sent = MailGamePlan({1, 1}, 3, mailer);
  ASSERT_TRUE(sent.sent) << sent.message;
  EXPECT_EQ(sent.message, city + " gameplan sent to Pat Member");
  const std::string got = server.Message();
  EXPECT_NE(got.find("Subject: " + city + ".MAN gameplan file."), std::string::npos);
  // Searching from the attachment's file name passes over the mail's own headers. The next blank
  // line ends the headers of that part, and the boundary after it ends the body.
  const auto at = got.find("filename=\"" + city + " Coach.zip\"");
  ASSERT_NE(at, std::string::npos);
  const auto body = got.find("\r\n\r\n", at);
  const auto end = got.find("--halvar-", body);
  const fs::path zip = certs.folder / "received.zip";
  // The temporary stream is closed at the end of this statement, so the zip is complete on disk
  // before it is read back.
  std::ofstream(zip, std::ios::binary) << Unbase64(got.substr(body, end - body));
  const auto members = platform::ReadZipMembers(zip);
  ASSERT_TRUE(members);
  ASSERT_EQ(members->size(), 1u);
  EXPECT_EQ(members->front().name, city + ".MAN");
  EXPECT_EQ(members->front().bytes.size(), 40000u);
  // The cast keeps a team number above 127 from comparing as negative where char is signed.
  EXPECT_EQ(static_cast<unsigned char>(members->front().bytes[records::manager::ExportTeamNumber.offset]), 1);

  // The password is asked once a run. A member without an address is told
  // as the window tells every failure: that text alone.
  const GamePlanMail refused = MailGamePlan({1, 1}, 4, mailer);
  // NamePat gave an address to member 3 only; `problem` carries the reason apart from the text
  // shown.
  EXPECT_FALSE(refused.sent);
  EXPECT_EQ(refused.message, "Unable to send manager!");
  EXPECT_FALSE(refused.problem.empty());
  MailGamePlan({1, 1}, 3, mailer);
  // Three mailings went through the same mailer, yet the callback ran once.
  EXPECT_EQ(asked, 1);
  // The slash, the colon and the trailing space go; the dot and the inner space stay.
  EXPECT_EQ(CityFileName("St. Louis/East: "), "St. LouisEast");
}

// The game-over window's statistician mailing through the league mailer: the
// game's zip arrives as the statistician's attachment; a sign-in the server
// refuses comes back as the server's own words, not "no mail is set up".
TEST(LeagueMail, TheStatisticiansZipArrivesAndARefusedSignInSaysWhy) {
  Certificates certs;
  if (!certs.made || !fs::exists(kPython)) GTEST_SKIP() << "openssl or python3 is missing";
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_TRUE(NamePat(true));
  const fs::path zip = certs.folder / "Boston 3 New York 2.zip";
  // The contents are placeholder text; what is checked is that the zip travels under its own name.
  ASSERT_TRUE(platform::WriteFileAtomically(certs.folder / "game.BBx", "the box records"));
  ASSERT_TRUE(halvar::testing::ZipFiles(zip, {certs.folder / "game.BBx"}));
  {
    // The inner block ends the first server before the second starts. The second has its own port,
    // so the settings are saved again.
    Server server("starttls", certs);
    ASSERT_GT(server.Port(), 0);
    ASSERT_TRUE(SaveMailSettings(Settings(server.Port(), Security::StartTls, certs.cert)));
    LeagueMailer mailer([]() -> std::optional<std::string> { return std::string("secret"); });
    const season::MailOutcome sent = mailer.SendStatisticianZip(zip.string(), "Boston 3 New York 2 .BBx game file",
                                                                "Attached please find the following .BBx file");
    ASSERT_TRUE(sent.sent) << sent.error;
    const std::string got = server.Message();
    EXPECT_NE(got.find("Subject: Boston 3 New York 2 .BBx game file"), std::string::npos);
    EXPECT_NE(got.find("filename=\"Boston 3 New York 2.zip\""), std::string::npos);
    EXPECT_NE(got.find("pat@example.org"), std::string::npos);
  }
  Server server("starttls", certs);
  ASSERT_GT(server.Port(), 0);
  ASSERT_TRUE(SaveMailSettings(Settings(server.Port(), Security::StartTls, certs.cert)));
  // A new mailer is needed, because the first one would keep the password it was already given.
  LeagueMailer refused([]() -> std::optional<std::string> { return std::string("guess"); });
  const season::MailOutcome box = refused.MailBoxScore("Boston 3 New York 2", "the box score");
  EXPECT_FALSE(box.sent);
  EXPECT_NE(box.error.find("Login denied"), std::string::npos) << box.error;
}

// The box score goes only when a member with a name of three letters or more
// and an address takes the reports; a password is never asked for otherwise.
TEST(LeagueMail, TheBoxScoreNeedsANamedMemberWhoTakesTheReports) {
  namespace ab = records::address_book;
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  league::LoadAddressBook();
  auto& book = league::League().records.AddressBook[1];
  book.Set(ab::TeamFlags, 3, 1);
  book.Set(ab::AutoReports, 3, 1);
  // Two letters, one short of the three that are needed; flag and address are in order, so the
  // name alone is at fault.
  book.Set(ab::ContactNames, 3, "Al");
  book.Set(ab::Emails, 3, "al@example.org");
  ASSERT_TRUE(league::SaveAddressBook());
  bool asked = false;
  LeagueMailer mailer([&asked]() -> std::optional<std::string> {
    asked = true;
    return std::nullopt;
  });
  const season::MailOutcome box = mailer.MailBoxScore("Boston 3 New York 2", "the box score");
  EXPECT_FALSE(box.sent);
  EXPECT_TRUE(box.nobody) << "nobody to mail: the game-over window says nothing";
  EXPECT_NE(box.error.find("with a name and an address"), std::string::npos) << box.error;
  EXPECT_FALSE(asked);
  // Named, the same member is mailed (here the missing password stops it).
  book.Set(ab::ContactNames, 3, "Alan");
  ASSERT_TRUE(league::SaveAddressBook());
  EXPECT_FALSE(mailer.MailBoxScore("Boston 3 New York 2", "the box score").sent);
  // Being asked for the password shows that the member was now accepted, even though the mail
  // still fails.
  EXPECT_TRUE(asked);
}

// A report mailing that fails ends without a word, as one that is sent does.
TEST(LeagueMail, AReportThatCannotBeMailedSaysNothing) {
  namespace ab = records::address_book;
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  league::LoadAddressBook();
  auto& book = league::League().records.AddressBook[1];
  book.Set(ab::TeamFlags, 3, 1);
  book.Set(ab::AutoReports, 3, 1);
  book.Set(ab::ContactNames, 3, "Alan");
  book.Set(ab::Emails, 3, "al@example.org");
  ASSERT_TRUE(league::SaveAddressBook());
  ASSERT_TRUE(platform::WriteFileAtomically(season::ReportFilePath(), "League Leaders\r\nRuth  .356\r\n"));
  testing::TestDialogs dialogs;
  const platform::ScopedBinding<platform::Dialogs> shown(platform::DialogsBinding(), dialogs);
  // The member is complete this time, so the withheld password is what stops the mailing.
  LeagueMailer mailer([]() -> std::optional<std::string> { return std::nullopt; });
  // MailReportToLeague takes no mailer, so this one is put in force for the scope. It is declared
  // after the mailer and therefore ends before it.
  const LeagueMailInForce inForce(mailer);
  EXPECT_FALSE(reports::MailReportToLeague());
  // The streamed text is evaluated only when the expectation fails, so front() is not reached on
  // an empty list.
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

}  // namespace
}  // namespace halvar::mail
