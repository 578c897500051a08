/*
 * Turns a message and its settings into MIME text and hands it to libcurl for one SMTP transfer;
 * the settings themselves are kept in a text file of key=value lines. SendMail runs the whole
 * path: it checks settings, recipients, subject and attachment names before libcurl is touched,
 * composes the mail in memory, then lets libcurl pull it in pieces through ReadUpload. ComposeMime
 * makes no checks of its own, so another caller must bring fields without line breaks. Problems
 * come back as text for a person.
 */
#include "mail/smtp_mail.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <random>
#include <sstream>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::mail {
namespace {

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Three bytes become four digits of six bits each, and '=' stands in for missing bytes at the end.
// "Hi" is 0x48 0x69, so n is 0x486900 and the digits 18, 6 and 36 give "SGk=".
std::string Base64(const std::string& bytes) {
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t line = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Without the cast a byte above 127 could turn negative where char is signed and spill into
    // the higher bits of n.
    const std::uint32_t a = static_cast<unsigned char>(bytes[i]);
    const std::uint32_t b = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    const std::uint32_t c = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0;
    const std::uint32_t n = (a << 16) | (b << 8) | c;
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    // Nineteen groups hold 57 input bytes.
    if (++line == 19) {  // 76 characters a line
      out += "\r\n";
      line = 0;
    }
  }
  // Closes a partly filled last line. Exactly 57 bytes already ended their line above, so no blank
  // line follows, and empty input stays empty.
  if (line != 0) out += "\r\n";
  return out;
}

// Text lines end in CR LF, and a line that starts with a dot gets a second one.
std::string WireText(const std::string& text) {
  std::string out;
  std::string line;
  auto flush = [&] {
    if (!line.empty() && line.front() == '.') out += '.';
    out += line + "\r\n";
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // CR LF counts as one line end, and so does a CR or an LF alone; without the skip a CR LF
      // would give an extra blank line.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      flush();
    } else if (text[i] == '\n') {
      flush();
    } else {
      line += text[i];
    }
  }
  // A last line without an end gets one, while a text that already ends in a line break gains
  // nothing.
  if (!line.empty()) flush();
  return out;
}

// The composed mail and how far libcurl has read it. `at` never passes data.size(), so the
// subtraction in ReadUpload cannot wrap.
struct Upload {
  std::string data;
  std::size_t at = 0;
};

// Copies the next piece, at most what libcurl's buffer takes. Once the data is used up it returns
// 0, which libcurl reads as the end of the mail.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* up = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, up->data.size() - up->at);
  std::memcpy(buffer, up->data.data() + up->at, n);
  up->at += n;
  return n;
}

// Global set-up has to come before the first easy handle; call_once keeps sends on several threads
// from running it twice.
void CurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Needs exactly one '@' with something on both sides.
bool PlainAddress(const std::string& address) {
  const auto at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos)
    return false;
  // Control characters, blanks and line breaks all lie at or below ' '. Commas and angle brackets
  // are barred too because ComposeMime joins recipients with commas and SendMail wraps each in
  // brackets.
  for (char c : address)
    if (static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == ',' || c == ';' || c == '"') return false;
  return true;
}

// Gives the first problem found, so a person mends the settings one at a time.
std::string SettingsProblem(const MailSettings& s) {
  if (s.server.empty()) return "No mail server is set.";
  // Colons and square brackets let a bracketed IPv6 address through. '/', '@' and '?' stay out, as
  // the name is pasted into the URL in SendMail.
  for (char c : s.server)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
      return "The mail server \"" + s.server + "\" is no host name.";
  if (s.port < 1 || s.port > 65535) return "The mail port " + std::to_string(s.port) + " is not 1 to 65535.";
  if (!PlainAddress(s.from)) return "The sender's address \"" + s.from + "\" is no plain mail address.";
  if (HasLineBreak(s.user)) return "The login name holds a line break.";
  // With both limits at least 1, libcurl is never given 0, which it takes as its own default for
  // connecting and as no limit for the whole transfer.
  if (s.connectSeconds < 1 || s.totalSeconds < s.connectSeconds) return "The mail time-outs are not sound.";
  return {};
}

std::filesystem::path SettingsFilePath() {
  return platform::HostPath(league::League().folders.ProgramFolder + "\\Mail.ini");
}

// Starts from the defaults and overwrites what the file names; unknown keys are skipped and a
// repeated key takes its last value. A number that does not parse becomes 0, which SettingsProblem
// refuses.
MailSettings LoadMailSettings() {
  MailSettings s;
  const auto text = platform::ReadWholeFile(SettingsFilePath());
  if (!text) return s;
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Splits at the first '=', so a value may hold more of them.
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "server") s.server = value;
    else if (key == "port") s.port = std::atoi(value.c_str());
    else if (key == "security") s.security = value == "tls" ? Security::Tls : Security::StartTls;
    else if (key == "user") s.user = value;
    else if (key == "from") s.from = value;
    else if (key == "authorities") s.authorityFile = value;
    else if (key == "connect-seconds") s.connectSeconds = std::atoi(value.c_str());
    else if (key == "total-seconds") s.totalSeconds = std::atoi(value.c_str());
  }
  return s;
}

// The key names must match those LoadMailSettings compares, or a saved value falls back to its
// default.
bool SaveMailSettings(const MailSettings& s) {
  std::string text = "server=" + s.server + "\nport=" + std::to_string(s.port) +
                     "\nsecurity=" + (s.security == Security::Tls ? "tls" : "starttls") + "\nuser=" + s.user +
                     "\nfrom=" + s.from + "\nauthorities=" + s.authorityFile +
                     "\nconnect-seconds=" + std::to_string(s.connectSeconds) +
                     "\ntotal-seconds=" + std::to_string(s.totalSeconds) + "\n";
  return platform::WriteFileAtomically(SettingsFilePath(), text);
}

std::string ComposeMime(const MailSettings& settings, const Message& message, const std::string& boundary) {
  std::string to;
  for (const auto& a : message.to) to += (to.empty() ? "" : ", ") + a;
  std::string mime = "From: " + settings.from + "\r\nTo: " + to + "\r\nSubject: " + message.subject +
                     "\r\nMIME-Version: 1.0\r\n";
  if (message.attachments.empty()) {
    mime += "Content-Type: text/plain; charset=windows-1252\r\n\r\n" + WireText(message.text);
    return mime;
  }
  // WireText and Base64 end what they write with CR LF, so each delimiter starts on its own line.
  // With boundary "b", "--b" opens each part and "--b--" closes the last.
  mime += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  mime += "--" + boundary + "\r\nContent-Type: text/plain; charset=windows-1252\r\n\r\n" + WireText(message.text);
  for (const auto& a : message.attachments) {
    mime += "--" + boundary + "\r\nContent-Type: application/octet-stream; name=\"" + a.name +
            "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + a.name +
            "\"\r\n\r\n" + Base64(a.bytes);
  }
  mime += "--" + boundary + "--\r\n";
  return mime;
}

SendResult SendMail(const MailSettings& settings, const std::string& password, const Message& message) {
  SendResult out;
  if (const std::string problem = SettingsProblem(settings); !problem.empty()) {
    out.error = problem;
    return out;
  }
  if (message.to.empty()) {
    out.error = "The mail has no recipient.";
    return out;
  }
  for (const auto& a : message.to)
    if (!PlainAddress(a)) {
      out.error = "\"" + a + "\" is no plain mail address.";
      return out;
    }
  // A line break here would begin a new header line in the composed mail.
  if (HasLineBreak(message.subject)) {
    out.error = "The subject holds a line break.";
    return out;
  }
  for (const auto& a : message.attachments)
    if (a.name.empty() || a.name.find_first_of("\"/\\\r\n") != std::string::npos) {
      out.error = "The attachment \"" + a.name + "\" is no plain file name.";
      return out;
    }
  CurlOnce();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    out.error = "The mail library could not start.";
    return out;
  }
  std::mt19937_64 random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // libcurl gets only a pointer to `up`, so it must outlive curl_easy_perform.
  Upload up{ComposeMime(settings, message, "halvar-" + std::to_string(random())), 0};
  const std::string url =
      std::string(settings.security == Security::Tls ? "smtps://" : "smtp://") + settings.server + ":" +
      std::to_string(settings.port);
  char error[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // TLS or nothing: a server that offers no STARTTLS is refused, never spoken to in the clear.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 makes libcurl require that the certificate carries the server's name.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.authorityFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.authorityFile.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectSeconds));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(settings.totalSeconds));
  // Keeps libcurl from using signals for time-outs, which does not mix with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (!settings.user.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
  }
  const std::string from = "<" + settings.from + ">";
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_slist* recipients = nullptr;
  for (const auto& a : message.to) recipients = curl_slist_append(recipients, ("<" + a + ">").c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &up);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  const CURLcode code = curl_easy_perform(curl);
  // libcurl does not copy the list, so it may be freed only after the transfer.
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  if (code == CURLE_OK) {
    out.sent = true;
  } else {
    // The general text for the code comes first; the buffer, zeroed beforehand, adds the detail if
    // libcurl wrote some.
    out.error = std::string(curl_easy_strerror(code)) + (error[0] != 0 ? std::string(": ") + error : "");
  }
  return out;
}

}  // namespace halvar::mail
