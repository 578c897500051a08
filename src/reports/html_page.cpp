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
      default: out += (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F ? ' ' : c;
    }
  }
  return out;
}

std::string HtmlDocument(std::string_view title, std::string_view style, std::string_view body) {
  std::string page;
  page += "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n";
  page += "<title>" + EscapeHtml(platform::Trim(title)) + "</title>\r\n";
  if (!style.empty()) page += "<style>\r\n" + std::string(style) + "\r\n</style>\r\n";
  page += "</head>\r\n<body>\r\n";
  page += body;
  page += "</body>\r\n</html>\r\n";
  return platform::Cp1252ToUtf8(page);
}

std::string HtmlReportPage(const std::vector<std::string>& lines, int count, std::string_view header,
                           std::string_view footer) {
  std::string body, title(header);
  auto line = [&](std::string_view text) {
    body += text;
    body += "\r\n";
  };
  if (!header.empty()) line("<p>" + EscapeHtml(header) + "</p>");
  line("<pre>");
  bool first = true;
  for (int i = 1; i <= count && i < static_cast<int>(lines.size()); ++i) {
    const std::string& text = lines[static_cast<std::size_t>(i)];
    if (!text.empty() && text[0] == '.') continue;
    const std::string shown = EscapeHtml(platform::RTrim(text));
    if (first && title.empty()) title = platform::Trim(text);
    // Only the report's own first line is bold: a hidden first line leaves none so.
    line(i == 1 ? "<b>" + shown + "</b>" : shown);
    first = false;
  }
  line("</pre>");
  if (!footer.empty()) line("<p>" + EscapeHtml(footer) + "</p>");
  return HtmlDocument(title.empty() ? std::string_view("Report") : std::string_view(title), kReportBlockStyle, body);
}

}  // namespace halvar::reports
