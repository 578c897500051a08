// The card sheets as a PDF file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/files.h"
#include "rosters/card/card_sheet.h"

namespace halvar::rosters::card {

namespace {

// The base fonts every PDF reader has, by face, bold and italic.
int FontIndex(const CardFont& f) { return (f.face == "Courier New" ? 4 : 0) + (f.bold ? 1 : 0) + (f.italic ? 2 : 0); }
// In the order FontIndex counts: 1 for bold, 2 for italic, 4 for Courier. Courier bold italic is 4
// + 1 + 2 = 7, the last name.
const char* const kFontNames[8] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                   "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};

// Two fixed decimals, since PDF knows no exponent notation for its numbers.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Parentheses delimit a PDF string and the backslash escapes, so each of them needs a backslash in
// front, or the string would end early or change.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

// Empties the page's drawing text only; finished pages and the pictures gathered so far belong to
// the whole document and stay.
void PdfCardPainter::BeginSheet(bool landscape) {
  landscape_ = landscape;
  page_.clear();
}

// An estimate in twips, 20 to the point: four characters of 10 point Courier New give 4 * 200 *
// 0.6 = 480. Centring and the rules' lengths rest on it.
double PdfCardPainter::TextWidth(const CardFont& font, const std::string& text) const {
  // Courier is fixed at 0.6 em; the sans face averages a little over half an em.
  const double em = font.size * 20;
  const double share = font.face == "Courier New" ? 0.6 : font.bold ? 0.58 : 0.54;
  return static_cast<double>(text.size()) * em * share;
}

void PdfCardPainter::Text(double x, double y, const CardFont& font, const std::string& text) {
  if (text.empty()) return;
  // The caller gives the top of the text, but PDF places it by its baseline, taken as 0.85 of the
  // size lower: 170 twips for 10 point.
  const double baseline = y + font.size * 20 * 0.85;
  // Fonts are named from F1 in the resources that Bytes writes, hence the index plus one.
  page_ += "BT /F" + std::to_string(FontIndex(font) + 1) + " " + Number(font.size) + " Tf " +
           Number((x + kSheetMargin) / 20) + " " + Number((PaperHeight() - kSheetMargin - baseline) / 20) + " Td (" +
           Escaped(text) + ") Tj ET\n";
}

// Positions come in twips from the margin's corner and leave in points from the paper's edge; 1440
// twips are 72 points.
double PdfCardPainter::X(double twips) const { return (twips + kSheetMargin) / 20; }
// PDF counts upwards from the foot of the paper and the cards count downwards, so the height is
// turned over here.
double PdfCardPainter::Y(double twips) const { return (PaperHeight() - kSheetMargin - twips) / 20; }

// Drawn as 48 straight pieces and closed. The operator in `paint` decides the rest, "f" to fill
// and "B" to fill and outline, in colours the caller has set before.
void PdfCardPainter::Ellipse(double cx, double cy, double rx, double ry, const char* paint) {
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const double a = 2 * std::numbers::pi * i / kSteps;
    page_ += Number(X(cx + rx * std::cos(a))) + " " + Number(Y(cy - ry * std::sin(a))) + (i == 0 ? " m\n" : " l\n");
  }
  page_ += std::string("h ") + paint + "\n";
}

// Degrees counter-clockwise from three o'clock, as the window's painter takes them.
void PdfCardPainter::Arc(double cx, double cy, double rx, double ry, double fromDegrees, double spanDegrees) {
  // The path stays open and is only stroked. A start of -60 with a span of 120 gives a curve
  // bulging to the right, a start of 120 one bulging to the left.
  constexpr int kSteps = 16;
  for (int i = 0; i <= kSteps; ++i) {
    const double a = (fromDegrees + spanDegrees * i / kSteps) * std::numbers::pi / 180;
    page_ += Number(X(cx + rx * std::cos(a))) + " " + Number(Y(cy - ry * std::sin(a))) + (i == 0 ? " m\n" : " l\n");
  }
  page_ += "S\n";
}

void PdfCardPainter::Picture(double x, double y, double width, double height, const std::string& path) {
  if (path.empty()) {
    // The placeholder: a ball, as the window prints it.
    const double d = std::min(width, height) * 0.8;
    const double cx = x + width / 2, cy = y + height / 2;
    // RG sets the line's colour and rg the filling. The line is at least 15 twips wide, 0.75
    // point, so it doesn't vanish on a small picture.
    page_ += "0.706 0.157 0.157 RG 0.961 0.961 0.941 rg " + Number(std::max(15.0, width / 40) / 20) + " w\n";
    Ellipse(cx, cy, d / 2, d / 2, "B");
    Arc(cx - 0.55 * d, cy, d / 2, 0.4 * d, -60, 120);
    Arc(cx + 0.55 * d, cy, d / 2, 0.4 * d, 120, 120);
    // Back to black and a one point line, since these settings last for the rest of the page and
    // text is painted in the fill colour.
    page_ += "0 G 0 g 1 w\n";
    return;
  }
  Jpeg photo;
  // A photo that can't be read draws nothing, so the placeholder that the card printed beforehand
  // stays in view.
  if (!ReadJpeg(path, photo)) return;
  images_.push_back(std::move(photo));
  // An image fills a unit square in PDF, so the matrix stretches it and moves it to its lower left
  // corner, hence y + height. The q and Q keep that matrix from the drawing that follows.
  page_ += "q " + Number(width / 20) + " 0 0 " + Number(height / 20) + " " + Number(X(x)) + " " + Number(Y(y + height)) +
           " cm /Im" + std::to_string(images_.size()) + " Do Q\n";
}

// Walks the segments up to the frame header for the size and colour count, and keeps the file's
// bytes unaltered, as PDF's DCTDecode filter takes a JPEG whole. Any failure returns false.
bool PdfCardPainter::ReadJpeg(const std::string& path, Jpeg& out) {
  auto bytes = platform::ReadWholeFile(path);
  if (!bytes || bytes->size() < 4) return false;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>((*bytes)[i]); };
  if (at(0) != 0xFF || at(1) != 0xD8) return false;
  std::size_t i = 2;
  while (i + 9 < bytes->size()) {
    if (at(i) != 0xFF) return false;
    const unsigned marker = at(i + 1);
    // Extra FF bytes may pad the space before a marker; step one byte and look again.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    // These markers stand alone, with no length after them, so reading one would misplace the
    // walk.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
      i += 2;
      continue;
    }
    const std::size_t length = (at(i + 2) << 8) | at(i + 3);
    // C0 to CF are frame headers, except for C4, C8 and CC, which carry tables or are reserved.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // After the marker come two bytes of length and one of precision, so the height starts at 5,
      // the width at 7 and the component count is at 9. One or three components are accepted, the
      // two colour spaces Bytes can name.
      out.height = (at(i + 5) << 8) | at(i + 6);
      out.width = (at(i + 7) << 8) | at(i + 8);
      out.components = at(i + 9);
      if (out.width < 1 || out.height < 1 || (out.components != 1 && out.components != 3)) return false;
      out.bytes = std::move(*bytes);
      return true;
    }
    // The length counts its own two bytes but not the marker's two.
    i += 2 + length;
  }
  return false;
}

bool PdfCardPainter::PictureSize(const std::string& path, double& width, double& height) const {
  Jpeg photo;
  if (!ReadJpeg(path, photo)) return false;
  // Pixels at 96 to the inch, 15 twips each, as the window reads them.
  width = photo.width * 15.0, height = photo.height * 15.0;
  return true;
}

// The main window's brand is 30 pixels high.
bool PdfCardPainter::LogoSize(double& width, double& height) const {
  height = 30 * 15.0;
  // The brand's proportions: 450 twips of height give about 1660 of width.
  width = height * 3478 / 943;
  return true;
}

void PdfCardPainter::Logo(double x, double y, double width, double height) {
  // The bar's rounded box, its ball and the program's name in white.
  const double r = height / 4;
  page_ += "0.122 0.227 0.408 rg\n";
  constexpr int kSteps = 8;
  // Each row is the centre of a corner's quarter circle and its starting angle. Going round in
  // this order, the line from one quarter to the next forms the straight side between them.
  const double corners[4][3] = {{x + width - r, y + r, 0}, {x + r, y + r, 90}, {x + r, y + height - r, 180},
                                {x + width - r, y + height - r, 270}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kSteps; ++i) {
      const double a = (corners[c][2] + 90.0 * i / kSteps) * std::numbers::pi / 180;
      page_ += Number(X(corners[c][0] + r * std::cos(a))) + " " + Number(Y(corners[c][1] - r * std::sin(a))) +
               (c == 0 && i == 0 ? " m\n" : " l\n");
    }
  page_ += "h f\n";
  const double b = height * 0.7, bx = x + height * 0.15, by = y + height * 0.15;
  page_ += "1 g\n";
  Ellipse(bx + b / 2, by + b / 2, b / 2, b / 2, "f");
  page_ += "0.784 0.118 0.118 RG " + Number(std::max(15.0, height / 20) / 20) + " w\n";
  Arc(bx, by + b / 2, 0.55 * b, b / 2 - height / 15, -60, 120);
  Arc(bx + b, by + b / 2, 0.55 * b, b / 2 - height / 15, 120, 120);
  const std::string name = "Halvar! Baseball";
  const double room = width - height * 1.15;
  // Starts at 0.55 of the box's height, 12.375 point for 450 twips, and shrinks by half points
  // until the name fits or the size is down to 3.
  CardFont font{"Arial", height * 11 / 20 / 20, true, true};
  while (font.size > 3 && TextWidth(font, name) > room) font.size -= 0.5;
  const double left = x + height + (room - TextWidth(font, name)) / 2;
  const double baseline = y + height / 2 + font.size * 20 * 0.35;
  page_ += "BT /F" + std::to_string(FontIndex(font) + 1) + " " + Number(font.size) + " Tf " + Number(X(left)) + " " +
           Number(Y(baseline)) + " Td (" + Escaped(name) + ") Tj ET\n0 G 0 g 1 w\n";
}

// Only here does a sheet join the document; drawing not followed by this call never reaches Bytes.
bool PdfCardPainter::EndSheet() {
  pages_.emplace_back(landscape_, page_);
  page_.clear();
  return true;
}

// Objects are numbered by their place: 1 the catalogue, 2 the page tree, 3 to 10 the fonts, then
// the pictures, then two for each page. The references written as text depend on that order.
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
  resources += " >>";
  if (!images_.empty()) {
    resources += " /XObject <<";
    for (const Jpeg& image : images_) {
      objects.push_back("<< /Type /XObject /Subtype /Image /Width " + std::to_string(image.width) + " /Height " +
                        std::to_string(image.height) + " /ColorSpace " +
                        (image.components == 1 ? "/DeviceGray" : "/DeviceRGB") +
                        " /BitsPerComponent 8 /Filter /DCTDecode /Length " + std::to_string(image.bytes.size()) +
                        " >>\nstream\n" + image.bytes + "\nendstream");
      // The object was just added, so the count is its number. The first picture is object 11, and
      // 11 - 2 - 8 makes it Im1, the name Picture wrote into the page.
      resources += " /Im" + std::to_string(objects.size() - 2 - fonts) + " " + std::to_string(objects.size()) + " 0 R";
    }
    resources += " >>";
  }
  resources += " >>";
  std::string kids;
  for (const auto& [landscape, content] : pages_) {
    // This is the number the page itself will get, its content taking the one before. With no
    // pictures the first content is object 11 and its page 12.
    const int contentObject = static_cast<int>(objects.size()) + 2;
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    // Letter paper in points, 72 to the inch: 8.5 by 11 inches is 612 by 792.
    const std::string size = landscape ? "792 612" : "612 792";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size + "] /Resources " + resources +
                      " /Contents " + std::to_string(contentObject - 1) + " 0 R >>");
    kids += std::to_string(objects.size()) + " 0 R ";
  }
  objects[pagesObject - 1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>";
  std::string out = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t k = 0; k < objects.size(); ++k) {
    // The cross-reference table needs the byte where each object begins, so the place is noted
    // before the object is appended.
    offsets.push_back(out.size());
    out += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  // The table opens with entry 0, the head of the free list, which is why its count is one above
  // the number of objects.
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t o : offsets) {
    char line[24];
    // An entry has to be exactly 20 bytes long, line end included, because readers jump to it by
    // calculation; that explains the blank before the newline.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

bool PdfCardPainter::Save(const std::string& host) const { return platform::WriteFileAtomically(host, Bytes()); }

}  // namespace halvar::rosters::card
