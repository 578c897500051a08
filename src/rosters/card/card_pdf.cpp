// The card sheets as a PDF file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "platform/files.h"
#include "rosters/card/card_sheet.h"

namespace halvar::rosters::card {

namespace {

// The base fonts every PDF reader has, by face, bold and italic.
int FontIndex(const CardFont& f) { return (f.face == "Courier New" ? 4 : 0) + (f.bold ? 1 : 0) + (f.italic ? 2 : 0); }
const char* const kFontNames[8] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                   "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};
constexpr int kFonts = 8;

// The desktop shows its brand 30 pixels high in the proportions 3478 to 943;
// a pixel is 15 twips.
constexpr int kBrandPixelsHigh = 30;
constexpr int kBrandPixelsWide = kBrandPixelsHigh * 3478 / 943;
constexpr double kTwipsAPixel = 15;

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

std::string Colour(int r, int g, int b, const char* op) {
  return Number(r / 255.0) + " " + Number(g / 255.0) + " " + Number(b / 255.0) + " " + op + "\n";
}

int Byte(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::size_t Big16(const std::string& b, std::size_t at) { return static_cast<std::size_t>(Byte(b, at) << 8 | Byte(b, at + 1)); }
std::size_t Big32(const std::string& b, std::size_t at) { return Big16(b, at) << 16 | Big16(b, at + 2); }

std::string ImageEntries(std::size_t width, std::size_t height, const std::string& space, int bits) {
  return "/Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " + std::to_string(height) +
         " /ColorSpace " + space + " /BitsPerComponent " + std::to_string(bits);
}

std::int64_t Little32(const std::string& b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Byte(b, at)) | static_cast<std::uint32_t>(Byte(b, at + 1)) << 8 |
                                   static_cast<std::uint32_t>(Byte(b, at + 2)) << 16 |
                                   static_cast<std::uint32_t>(Byte(b, at + 3)) << 24);
}

// A palette of red, green and blue bytes as the colour space of an indexed image.
std::string IndexedSpace(const std::string& rgb) {
  std::string hex;
  char pair[3];
  for (char c : rgb) {
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
    hex += pair;
  }
  return "[/Indexed /DeviceRGB " + std::to_string(rgb.size() / 3 - 1) + " <" + hex + ">]";
}

// An uncompressed bitmap of 1, 4, 8, 24 or 32 bits a pixel: its rows, stored
// from the foot up, padded to four bytes and in blue-green-red order, turned
// into the PDF's rows from the top in red-green-blue.
std::optional<PdfImage> BmpImage(const std::string& b) {
  if (b.size() < 54) return std::nullopt;
  const std::int64_t offset = Little32(b, 10), header = Little32(b, 14), width = Little32(b, 18);
  std::int64_t height = Little32(b, 22);
  const int planes = Byte(b, 26) | Byte(b, 27) << 8, bits = Byte(b, 28) | Byte(b, 29) << 8;
  const std::int64_t compression = Little32(b, 30), colours = Little32(b, 46);
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (header < 40 || planes != 1 || width <= 0 || height <= 0 || width > 1 << 16 || height > 1 << 16) return std::nullopt;
  // Uncompressed, or 32-bit pixels whose masks are the usual ones.
  if (compression != 0 && !(compression == 3 && bits == 32)) return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  if (offset < 14 + header || offset + stride * height > static_cast<std::int64_t>(b.size())) return std::nullopt;
  const auto row = [&](std::int64_t y) { return static_cast<std::size_t>(offset + stride * (topDown ? y : height - 1 - y)); };
  std::string data, space;
  int depth = 8;
  if (bits <= 8) {
    std::int64_t entries = colours > 0 ? colours : std::int64_t{1} << bits;
    const std::size_t at = static_cast<std::size_t>(14 + header);
    if (entries > std::int64_t{1} << bits || at + static_cast<std::size_t>(entries) * 4 > static_cast<std::size_t>(offset))
      return std::nullopt;
    std::string rgb;
    for (std::int64_t e = 0; e < entries; ++e) {
      const std::size_t q = at + static_cast<std::size_t>(e) * 4;
      rgb += {b[q + 2], b[q + 1], b[q]};
    }
    // An index past the palette would read outside it: the palette is made whole.
    rgb.resize(static_cast<std::size_t>(3) << bits, '\0');
    space = IndexedSpace(rgb);
    depth = bits;
    const std::size_t used = static_cast<std::size_t>((width * bits + 7) / 8);
    for (std::int64_t y = 0; y < height; ++y) data += b.substr(row(y), used);
  } else {
    space = "/DeviceRGB";
    const std::size_t step = static_cast<std::size_t>(bits / 8);
    data.reserve(static_cast<std::size_t>(width * height * 3));
    for (std::int64_t y = 0; y < height; ++y)
      for (std::size_t x = 0, q = row(y); x < static_cast<std::size_t>(width); ++x, q += step)
        data += {b[q + 2], b[q + 1], b[q]};
  }
  return PdfImage{static_cast<int>(width), static_cast<int>(height),
                  ImageEntries(static_cast<std::size_t>(width), static_cast<std::size_t>(height), space, depth), data};
}

// A baseline or progressive JPEG of 8-bit samples, its size from its frame header.
std::optional<PdfImage> JpegImage(const std::string& b) {
  bool adobe = false;
  for (std::size_t i = 2; i + 4 <= b.size();) {
    if (Byte(b, i) != 0xFF) return std::nullopt;
    const int marker = Byte(b, i + 1);
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the scan
    const std::size_t length = Big16(b, i + 2);
    if (length < 2 || i + 2 + length > b.size()) return std::nullopt;
    if (marker == 0xEE) adobe = true;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // Arithmetic coding and 12-bit samples are none a PDF reader need decode.
      if (marker > 0xC2 || length < 8 || Byte(b, i + 4) != 8) return std::nullopt;
      const std::size_t height = Big16(b, i + 5), width = Big16(b, i + 7);
      const int components = Byte(b, i + 9);
      if (width == 0 || height == 0) return std::nullopt;
      std::string space;
      if (components == 1) space = "/DeviceGray";
      else if (components == 3) space = "/DeviceRGB";
      else if (components == 4) space = "/DeviceCMYK";
      else return std::nullopt;
      PdfImage image{static_cast<int>(width), static_cast<int>(height), ImageEntries(width, height, space, 8) + " /Filter /DCTDecode", b};
      // Adobe's four-component files store their inks inverted.
      if (components == 4 && adobe) image.dictionary += " /Decode [1 0 1 0 1 0 1 0]";
      return image;
    }
    i += 2 + length;
  }
  return std::nullopt;
}

// A PNG of grey, colour or palette pixels, not interlaced: its compressed
// rows go into the PDF as they are, the reader undoing the row filters.
std::optional<PdfImage> PngImage(const std::string& b) {
  std::size_t width = 0, height = 0;
  int bits = 0, kind = -1;
  std::string palette, data;
  for (std::size_t i = 8; i + 12 <= b.size();) {
    const std::size_t length = Big32(b, i);
    const std::string type = b.substr(i + 4, 4);
    if (length > b.size() - i - 12) return std::nullopt;
    const std::size_t at = i + 8;
    if (type == "IHDR") {
      if (length < 13) return std::nullopt;
      width = Big32(b, at), height = Big32(b, at + 4);
      bits = Byte(b, at + 8), kind = Byte(b, at + 9);
      if (Byte(b, at + 10) != 0 || Byte(b, at + 11) != 0 || Byte(b, at + 12) != 0) return std::nullopt;
    } else if (type == "PLTE") {
      palette = b.substr(at, length);
    } else if (type == "IDAT") {
      data += b.substr(at, length);
    } else if (type == "IEND") {
      break;
    }
    i += 12 + length;
  }
  if (width == 0 || height == 0 || width > 1 << 16 || height > 1 << 16 || data.empty()) return std::nullopt;
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8) return std::nullopt;
  std::string space;
  int colours = 1;
  if (kind == 0) {
    space = "/DeviceGray";
  } else if (kind == 2 && bits == 8) {
    space = "/DeviceRGB";
    colours = 3;
  } else if (kind == 3 && !palette.empty() && palette.size() % 3 == 0 && palette.size() <= 768) {
    space = IndexedSpace(palette);
  } else {
    return std::nullopt;
  }
  return PdfImage{static_cast<int>(width), static_cast<int>(height),
                  ImageEntries(width, height, space, bits) + " /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors " +
                      std::to_string(colours) + " /BitsPerComponent " + std::to_string(bits) + " /Columns " +
                      std::to_string(width) + " >>",
                  data};
}

}  // namespace

std::optional<PdfImage> PdfImageOf(const std::string& bytes) {
  if (bytes.size() > 4 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8) return JpegImage(bytes);
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return PngImage(bytes);
  if (bytes.starts_with("BM")) return BmpImage(bytes);
  return std::nullopt;
}

std::string PdfCardPainter::At(double x, double y) const {
  return Number((x + kSheetMargin) / 20) + " " + Number((PaperHeight() - kSheetMargin - y) / 20);
}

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
  page_ += "BT /F" + std::to_string(FontIndex(font) + 1) + " " + Number(font.size) + " Tf " + At(x, baseline) + " Td (" +
           Escaped(text) + ") Tj ET\n";
}

std::string PdfCardPainter::ArcPath(const Arc& a) const {
  const double turn = a.to - a.from;
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / 90 - 1e-9)));
  const double step = turn / pieces * std::numbers::pi / 180, k = 4.0 / 3 * std::tan(step / 4);
  // A point of the ellipse, moved by (dx, dy); y grows downwards in twips.
  auto point = [&](double t, double dx, double dy) { return At(a.cx + a.rx * std::cos(t) + dx, a.cy - a.ry * std::sin(t) + dy); };
  double t = a.from * std::numbers::pi / 180;
  std::string path = point(t, 0, 0) + " m\n";
  for (int n = 0; n < pieces; ++n, t += step) {
    const double u = t + step;
    path += point(t, -k * a.rx * std::sin(t), -k * a.ry * std::cos(t)) + " " +
            point(u, k * a.rx * std::sin(u), k * a.ry * std::cos(u)) + " " + point(u, 0, 0) + " c\n";
  }
  return path;
}

void PdfCardPainter::SeamedBall(const BallShape& b) {
  page_ += "q " + Number(b.line / 20) + " w\n" + Colour(b.seam[0], b.seam[1], b.seam[2], "RG") +
           Colour(b.fill[0], b.fill[1], b.fill[2], "rg");
  if (b.outlined) page_ += ArcPath({b.cx, b.cy, b.radius, b.radius, 0, 360}) + "h B\n";
  else page_ += ArcPath({b.cx, b.cy, b.radius, b.radius, 0, 360}) + "h f\n";
  page_ += ArcPath({b.cx - b.seamOffset, b.cy, b.seamWidth, b.seamHeight, -60, 60}) + "S\n";
  page_ += ArcPath({b.cx + b.seamOffset, b.cy, b.seamWidth, b.seamHeight, 120, 240}) + "S\nQ\n";
}

// The placeholder, drawn as the window's printing draws it: a ball with its two seams.
void PdfCardPainter::Ball(double x, double y, double width, double height) {
  const double d = std::min(width, height) * 0.8;
  // The line a fortieth of the box's width, a device pixel at the least.
  SeamedBall({x + width / 2, y + height / 2, d / 2, 0.55 * d, d / 2, 0.4 * d, std::max(width / 40, 5.0), {180, 40, 40},
              {245, 245, 240}, true});
}

const PdfImage* PdfCardPainter::Photo(const std::string& path) const {
  auto found = photos_.find(path);
  if (found == photos_.end()) {
    const auto bytes = platform::ReadWholeFile(path);
    found = photos_.emplace(path, bytes ? PdfImageOf(*bytes) : std::nullopt).first;
  }
  return found->second ? &*found->second : nullptr;
}

bool PdfCardPainter::PictureSize(const std::string& path, double& width, double& height) const {
  const PdfImage* image = Photo(path);
  if (!image) return false;
  width = image->width * kTwipsAPixel, height = image->height * kTwipsAPixel;
  return true;
}

void PdfCardPainter::Picture(double x, double y, double width, double height, const std::string& path) {
  if (path.empty()) {
    Ball(x, y, width, height);
    return;
  }
  if (!Photo(path)) return;
  auto used = std::find(used_.begin(), used_.end(), path);
  if (used == used_.end()) used = used_.insert(used_.end(), path);
  page_ += "q " + Number(width / 20) + " 0 0 " + Number(height / 20) + " " + At(x, y + height) + " cm /Im" +
           std::to_string(used - used_.begin() + 1) + " Do Q\n";
}

bool PdfCardPainter::LogoSize(double& width, double& height) const {
  width = kBrandPixelsWide * kTwipsAPixel, height = kBrandPixelsHigh * kTwipsAPixel;
  return true;
}

// The brand as the desktop draws it: the program's name on a field of the
// bar's colour beside a ball, scaled to the box.
void PdfCardPainter::Logo(double x, double y, double width, double height) {
  const double h = height, r = h / 4, kappa = 0.5523 * r;
  std::string field = At(x + r, y) + " m " + At(x + width - r, y) + " l " + At(x + width - r + kappa, y) + " " +
                      At(x + width, y + r - kappa) + " " + At(x + width, y + r) + " c " + At(x + width, y + h - r) + " l " +
                      At(x + width, y + h - r + kappa) + " " + At(x + width - r + kappa, y + h) + " " +
                      At(x + width - r, y + h) + " c " + At(x + r, y + h) + " l " + At(x + r - kappa, y + h) + " " +
                      At(x, y + h - r + kappa) + " " + At(x, y + h - r) + " c " + At(x, y + r) + " l " +
                      At(x, y + r - kappa) + " " + At(x + r - kappa, y) + " " + At(x + r, y) + " c h f\n";
  page_ += "q\n" + Colour(0x1f, 0x3a, 0x68, "rg") + field;
  // The ball white without an outline, its seams red and a twentieth of the height wide.
  const double ball = 0.7 * h, pixel = h / kBrandPixelsHigh;
  SeamedBall({x + 0.15 * h + ball / 2, y + 0.15 * h + ball / 2, ball / 2, ball / 2, 0.55 * ball, ball / 2 - 2 * pixel,
              std::max(h / 20, pixel), {200, 30, 30}, {255, 255, 255}, false});
  // The name whole in the room right of the ball, smaller where it runs wide.
  const std::string name = "Halvar! Baseball";
  const double room = width - 1.15 * h;
  CardFont font{"Arial", h * 11 / 20 / 20, true, true};
  while (font.size > 2 && TextWidth(font, name) > room) font.size -= 0.5;
  const double left = x + h + (room - TextWidth(font, name)) / 2;
  const double baseline = y + h / 2 + font.size * 20 * 0.35;
  page_ += "1 g BT /F" + std::to_string(FontIndex(font) + 1) + " " + Number(font.size) + " Tf " + At(left, baseline) +
           " Td (" + Escaped(name) + ") Tj ET\nQ\n";
}

bool PdfCardPainter::EndSheet() {
  pages_.emplace_back(landscape_, page_);
  page_.clear();
  return true;
}

std::string PdfCardPainter::Bytes() const {
  std::vector<std::string> objects;  // object n is objects[n - 1]
  const int pagesObject = 2;
  objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objects.push_back("");  // the page tree, once the pages are numbered
  for (int f = 0; f < kFonts; ++f)
    objects.push_back(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + kFontNames[f] +
                      " /Encoding /WinAnsiEncoding >>");
  std::string resources = "<< /Font <<";
  for (int f = 0; f < kFonts; ++f) resources += " /F" + std::to_string(f + 1) + " " + std::to_string(3 + f) + " 0 R";
  resources += " >>";
  if (!used_.empty()) {
    resources += " /XObject <<";
    for (std::size_t k = 0; k < used_.size(); ++k) {
      const PdfImage& image = *photos_.at(used_[k]);
      objects.push_back("<< " + image.dictionary + " /Length " + std::to_string(image.data.size()) + " >>\nstream\n" +
                        image.data + "\nendstream");
      resources += " /Im" + std::to_string(k + 1) + " " + std::to_string(objects.size()) + " 0 R";
    }
    resources += " >>";
  }
  resources += " >>";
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
