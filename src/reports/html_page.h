// The HTML form of a report: its lines in one preformatted block, the first
// bold, with the user's header and footer around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::reports {

// "<", ">", "&" and both quotes as entities: a report holds player and team
// names as typed, which must read as text and never as markup.
std::string EscapeHtml(std::string_view text);

// The page of entries 1 to `count` of `lines` (entry 0 unused), each line
// ended by CR LF. Lines beginning with "." are left out.
std::string HtmlReportPage(const std::vector<std::string>& lines, int count, std::string_view header,
                           std::string_view footer);

}  // namespace halvar::reports
