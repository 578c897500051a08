#include "reports/html_page.h"

#include "platform/basic.h"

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
      default: out += c;
    }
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
  if (!header.empty()) line(EscapeHtml(header));
  line("</HEAD>");
  line("<BODY>");
  line("<PRE>");
  for (int i = 1; i <= count && i < static_cast<int>(lines.size()); ++i) {
    const std::string& text = lines[static_cast<std::size_t>(i)];
    if (!text.empty() && text[0] == '.') continue;
    line((i == 1 ? "<B>" : "</B>") + EscapeHtml(platform::RTrim(text)));
  }
  line("</PRE>");
  if (!footer.empty()) line(EscapeHtml(footer));
  line("</BODY>");
  line("</HTML>");
  return page;
}

}  // namespace halvar::reports
