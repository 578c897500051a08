// The card sheets as a PDF file.
#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "rosters/card/card_sheet.h"

namespace halvar::rosters::card {

namespace {

// The base fonts every PDF reader has, by face, bold and italic.
int FontIndex(const CardFont& f) { return (f.face == "Courier New" ? 4 : 0) + (f.bold ? 1 : 0) + (f.italic ? 2 : 0); }
const char* const kFontNames[8] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                   "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

void PdfCardPainter::BeginSheet(bool landscape) {
  landscape_ = landscape;
  page_.clear();
}

double PdfCardPainter::TextWidth(const CardFont& font, const std::string& text) const {
  // Courier is fixed at 0.6 em; the sans face averages a little over half an em.
  const double em = font.size * 20;
  const double share = font.face == "Courier New" ? 0.6 : font.bold ? 0.58 : 0.54;
  return static_cast<double>(text.size()) * em * share;
}

void PdfCardPainter::Text(double x, double y, const CardFont& font, const std::string& text) {
  if (text.empty()) return;
  const double baseline = y + font.size * 20 * 0.85;
  page_ += "BT /F" + std::to_string(FontIndex(font) + 1) + " " + Number(font.size) + " Tf " +
           Number((x + kSheetMargin) / 20) + " " + Number((PaperHeight() - kSheetMargin - baseline) / 20) + " Td (" +
           Escaped(text) + ") Tj ET\n";
}

void PdfCardPainter::Picture(double x, double y, double width, double height, const std::string&) {
  page_ += "0.6 G 0.5 w " + Number((x + kSheetMargin) / 20) + " " +
           Number((PaperHeight() - kSheetMargin - y - height) / 20) + " " + Number(width / 20) + " " + Number(height / 20) +
           " re S 0 G\n";
}

bool PdfCardPainter::EndSheet() {
  pages_.emplace_back(landscape_, page_);
  page_.clear();
  return true;
}

std::string PdfCardPainter::Bytes() const {
  std::vector<std::string> objects;  // object n is objects[n - 1]
  const int fonts = 8;
  const int pagesObject = 2;
  objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objects.push_back("");  // the page tree, once the pages are numbered
  for (int f = 0; f < fonts; ++f)
    objects.push_back(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + kFontNames[f] +
                      " /Encoding /WinAnsiEncoding >>");
  std::string resources = "<< /Font <<";
  for (int f = 0; f < fonts; ++f) resources += " /F" + std::to_string(f + 1) + " " + std::to_string(3 + f) + " 0 R";
  resources += " >> >>";
  std::string kids;
  for (const auto& [landscape, content] : pages_) {
    const int contentObject = static_cast<int>(objects.size()) + 2;
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    const std::string size = landscape ? "792 612" : "612 792";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size + "] /Resources " + resources +
                      " /Contents " + std::to_string(contentObject - 1) + " 0 R >>");
    kids += std::to_string(objects.size()) + " 0 R ";
  }
  objects[pagesObject - 1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>";
  std::string out = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t k = 0; k < objects.size(); ++k) {
    offsets.push_back(out.size());
    out += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t o : offsets) {
    char line[24];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

bool PdfCardPainter::Save(const std::string& host) const { return platform::WriteFileAtomically(host, Bytes()); }

}  // namespace halvar::rosters::card
