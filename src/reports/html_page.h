// The HTML pages the program writes: one frame for the web site's (doctype,
// charset, title, a style sheet), and the HTML form of a report, its lines in
// one preformatted block, the first bold, with the user's header and footer
// around it.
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

// A whole page from its title (plain text), its style sheet and its body
// (markup, program text). Lines end in CR LF; the page is UTF-8, converted
// from the program's code page.
std::string HtmlDocument(std::string_view title, std::string_view style, std::string_view body);

// The page of entries 1 to `count` of `lines` (entry 0 unused), each line
// ended by CR LF: "<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", the
// header when there is one, "</HEAD>", "<BODY>", "<PRE>", each line not
// beginning with "." after "<B>" (line 1) or "</B>", "</PRE>", the footer,
// "</BODY>", "</HTML>". The texts are escaped, and past ASCII numbered
// entities.
std::string HtmlReportPage(const std::vector<std::string>& lines, int count, std::string_view header,
                           std::string_view footer);

}  // namespace halvar::reports
