/*
 * Turns report lines in the program's code page into an HTML page of plain ASCII. HtmlReportPage
 * passes the header, the lines and the footer through EscapeHtmlAscii, which calls EscapeHtml
 * first and numbers the characters past ASCII afterwards. That order matters: escaping last would
 * turn the "&" of the numbered entities into "&amp;".
 */
#include "reports/html_page.h"

#include "platform/basic.h"
#include "platform/encoding.h"

namespace halvar::reports {

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      // Without the unsigned cast, accented letters would be negative where char is signed, and
      // would be blanked as control characters.
      default: out += (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F ? ' ' : c;
    }
  }
  return out;
}

std::string EscapeHtmlAscii(std::string_view cp1252) {
  const std::string utf8 = platform::Cp1252ToUtf8(EscapeHtml(cp1252));
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += utf8[i++];
      continue;
    }
    // The lead byte gives the sequence's length and its first bits. For C3 A9 the length is 2, C3
    // & 1F is 3, and 3 * 64 + 41 is 233, written "&#233;".
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    // The second test stops at the end of the text should a sequence be cut short.
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string HtmlReportPage(const std::vector<std::string>& lines, int count, std::string_view header,
                           std::string_view footer) {
  std::string page;
  auto line = [&](std::string_view text) {
    page += text;
    page += "\r\n";
  };
  line("<HTML>");
  line("<HEAD>");
  line("<BASEFONT FACE=COURIER NEW>");
  if (!header.empty()) line(EscapeHtmlAscii(header));
  line("</HEAD>");
  line("<BODY>");
  line("<PRE>");
  // The size test guards against a `count` larger than the lines held.
  for (int i = 1; i <= count && i < static_cast<int>(lines.size()); ++i) {
    const std::string& text = lines[static_cast<std::size_t>(i)];
    if (!text.empty() && text[0] == '.') continue;
    // The title line opens the bold run and the next line shown closes it.
    line((i == 1 ? "<B>" : "</B>") + EscapeHtmlAscii(platform::RTrim(text)));
  }
  line("</PRE>");
  if (!footer.empty()) line(EscapeHtmlAscii(footer));
  line("</BODY>");
  line("</HTML>");
  return page;
}

}  // namespace halvar::reports
