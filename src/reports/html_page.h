// The HTML form of a report, its lines in one preformatted block, the first
// bold, with the user's header and footer around it; and the escaping every
// page of the program uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::reports {

// "<", ">", "&" and both quotes as entities: a report holds player and team
// names as typed, which must read as text and never as markup. NULs and other
// control characters (tabs kept) become blanks: a page can hold none, and a
// blank keeps the columns of a fixed-width line.
std::string EscapeHtml(std::string_view text);

// Escaped, and every character past ASCII (the program's code page) as its
// numbered entity: the pages declare no character set, so they read alike in
// any browser.
std::string EscapeHtmlAscii(std::string_view cp1252);

// The page of entries 1 to `count` of `lines` (entry 0 unused), each line
// ended by CR LF: "<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", the
// header when there is one, "</HEAD>", "<BODY>", "<PRE>", each line not
// beginning with "." after "<B>" (line 1) or "</B>", "</PRE>", the footer,
// "</BODY>", "</HTML>". The texts are escaped, and past ASCII numbered
// entities.
std::string HtmlReportPage(const std::vector<std::string>& lines, int count, std::string_view header,
                           std::string_view footer);

}  // namespace halvar::reports
