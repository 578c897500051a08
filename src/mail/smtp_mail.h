// League mail over SMTP: a message with its attachments sent to one server,
// always under TLS (a TLS connection from the first byte, or STARTTLS that
// the server must offer), the server's certificate checked against the
// system's authorities or a file of them, with a time-out on the connection
// and on the whole send. The settings live in a file beside the program
// setup; the password never does: the desktop keeps it in the system's
// secret store, the headless program takes it from its input.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace halvar::mail {

enum class Security {
  Tls,       // "smtps": TLS from the first byte (port 465)
  StartTls,  // "smtp" then STARTTLS, which the server must offer (port 587)
};

struct MailSettings {
  std::string server;              // host name or address
  int port = 587;
  Security security = Security::StartTls;
  std::string user;                // the login name; empty: no login
  std::string from;                // the sender's address
  std::string authorityFile;       // certificates to trust instead of the system's; empty: the system's
  int connectSeconds = 20;
  int totalSeconds = 120;
};

// What is wrong with the settings for a person, or empty.
std::string SettingsProblem(const MailSettings& settings);

// The settings file ("Mail.ini" in the program folder): plain "key=value"
// lines, no password. A missing file gives the defaults.
std::filesystem::path SettingsFilePath();
MailSettings LoadMailSettings();
bool SaveMailSettings(const MailSettings& settings);

struct Attachment {
  std::string name;   // a plain file name
  std::string bytes;
};

struct Message {
  std::vector<std::string> to;
  std::string subject;
  std::string text;
  std::vector<Attachment> attachments;
};

struct SendResult {
  bool sent = false;
  std::string error;  // the server's or the library's words when not sent
};

// The message as it goes on the wire (headers, text and base64 parts), for
// tests and the sender.
std::string ComposeMime(const MailSettings& settings, const Message& message, const std::string& boundary);

// Sends the message; every address and text is checked for line breaks first.
SendResult SendMail(const MailSettings& settings, const std::string& password, const Message& message);

// An address a mail may go to: one "local@domain" with no blank, line break or angle bracket.
bool PlainAddress(const std::string& address);

}  // namespace halvar::mail
