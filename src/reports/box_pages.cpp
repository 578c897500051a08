// The box score pages.
#include "reports/box_pages.h"

#include <algorithm>
#include <cmath>

namespace halvar::reports {

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Characters `start` (from 1) to start + count - 1; nothing past the end.
std::string Mid(const std::string& s, int start, int count) {
  if (count <= 0) return {};
  if (start < 1) {
    count += start - 1;
    start = 1;
    if (count <= 0) return {};
  }
  if (Z(start) > s.size()) return {};
  return s.substr(Z(start - 1), Z(count));
}
std::string MidToEnd(const std::string& s, int start) {
  if (start < 1) start = 1;
  return Z(start) > s.size() ? std::string() : s.substr(Z(start - 1));
}
bool Blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }
std::string Trim(std::string_view s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}
std::string LTrim(std::string_view s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string_view::npos ? std::string() : std::string(s.substr(a));
}
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
// Rounded as the windows round twips: halves to even.
int Twips(double v) { return static_cast<int>(std::nearbyint(v)); }

// A page in the making: the cursors the page procedures share and the cells so far.
class Layout {
 public:
  explicit Layout(const BoxPageInput& in) : in_(in), w_(in.width) {
    for (int side = 1; side <= 2; ++side)
      colours_[Z(side)] = {in.sides[Z(side)].fore, in.sides[Z(side)].back, in.sides[Z(side)].clubFore};
    int choice = in.fontChoice >= 3 || in.fontChoice < 0 ? 0 : in.fontChoice;
    // The label size follows the canvas width; small and large are two points either side.
    double size = w_ * 0.96 / 14678 * 10 + (choice * 2 - 2);
    if (size < 4) size = 4;
    page_.labelFontSize = static_cast<int>(std::nearbyint(size));
    labelHeight_ = Twips(size * 285 / 12 * 1.1);
    page_.labelHeight = labelHeight_;
    rowStep_ = labelHeight_ + 30;
    page_.rowStep = rowStep_;
  }

  const BoxPageInput& in_;
  double w_;
  // The sides' heading colours, the team file's once a label has read them again.
  mutable std::array<BoxSideColours, 3> colours_{};
  BoxPage page_;
  int labelHeight_ = 0;
  int rowStep_ = 0;
  int gap_ = 40;
  long top_ = 100;
  long left_ = 0;
  int slot_ = 0;
  int pitchingEndLine_ = 0;

  int Count() const { return static_cast<int>(in_.lines.size()) - 1; }
  const std::string& Line(int i) const {
    static const std::string none;
    return i >= 1 && i <= Count() ? in_.lines[Z(i)] : none;
  }

  BoxCell& New() {
    page_.cells.emplace_back();
    BoxCell& c = page_.cells.back();
    c.height = labelHeight_;
    return c;
  }
  BoxCell& Last() { return page_.cells.back(); }
  bool Any() const { return !page_.cells.empty(); }

  // A cell at the cursor, or after the cell before it in its row.
  BoxCell& At(std::string text, double width, BoxAlign align, long left) {
    BoxCell& c = New();
    c.text = std::move(text);
    c.width = Twips(width);
    c.align = align;
    c.left = static_cast<int>(left);
    c.top = static_cast<int>(top_);
    return c;
  }
  BoxCell& After(std::string text, double width, BoxAlign align) {
    const BoxCell& p = page_.cells.back();
    const long left = p.left + p.width + gap_;
    return At(std::move(text), width, align, left);
  }

  // The heading colours of side `slot_` in the chosen scheme. A club's
  // colours that are one colour make the label black on white, and both
  // clubs' colours are read again from the team file for it.
  void Highlight(BoxCell& c) const {
    switch (in_.colourScheme) {
      case 0:
        if (slot_ == 1 || slot_ == 2) {
          c.back = colours_[Z(slot_)].back;
          c.fore = colours_[Z(slot_)].fore;
          if (colours_[Z(slot_)].clubFore == c.back) {
            c.fore = kBoxBlack, c.back = kBoxWhite;
            if (in_.rereadKnown) {
              colours_ = in_.reread;
              c.back = colours_[Z(slot_)].back;
              c.fore = colours_[Z(slot_)].fore;
            }
          }
        }
        break;
      case 1: c.back = kBoxBlack, c.fore = kBoxWhite; break;
      case 2: c.back = kBoxNavy, c.fore = kBoxWhite; break;
      default: break;
    }
  }

  void Batting();
  void Pitching();
  void Misc();
  void Scoresheet();
  void PlayByPlay();
  void Film();
  void Recap();
  void Complete();
  void HeadingRow(const std::string& text);
  std::string FirstHeadingText() const;
  void Close();
};

// --- Batting ---

double BattingWidth(const std::string& shown) {
  if (shown == "E") return 0.016;
  if (shown == "H" || shown == "R" || shown == "K" || shown == "W" || shown == "A") return 0.021;
  if (shown == "PO" || shown == "HR" || shown == "AB") return 0.028;
  if (shown == "RBI" || shown == "LOB") return 0.033;
  if (shown == "Avg") return 0.038;
  if (shown == "OPS") return 0.041;
  return 0.025;
}

struct Heading {
  int start = 0, length = 0;
  int width = 0;
  std::string text;
};

// The words of a heading line from `from` to `to`: each a run of letters and digits.
std::vector<Heading> HeadingWords(const std::string& line, int from, int to) {
  std::vector<Heading> words;
  int c = from;
  while (c <= to && words.size() < 20) {
    if (Mid(line, c, 1) != " " && !Mid(line, c, 1).empty()) {
      Heading h;
      h.start = c;
      h.length = 1;
      int d = c + 1;
      while (d <= to && !Mid(line, d, 1).empty() && Mid(line, d, 1) != " ") {
        ++h.length;
        ++d;
      }
      h.text = Mid(line, h.start, h.length);
      words.push_back(h);
      c = d + 1;
    } else {
      ++c;
    }
  }
  return words;
}

void Layout::Batting() {
  gap_ = 20;
  int header = 0;
  for (int i = 1; i <= std::min(10, Count()); ++i)
    if (Mid(Line(i), 16, 2) == "AB") header = i;
  if (header == 0) {
    gap_ = 45;
    slot_ = 3;
    return;
  }
  const std::string& h = Line(header);
  std::array<int, 3> ab{};
  for (int c = 1; c <= 180; ++c)
    if (Mid(h, c, 2) == "AB") ab[c < 25 ? 1 : 2] = c;
  std::vector<Heading> heads = ab[2] > 0 ? HeadingWords(h, 15, ab[2] - 16) : std::vector<Heading>{};
  for (Heading& x : heads) {
    // Figures stand right-aligned and may reach left of their heading.
    if (x.text == "PO" || x.text == "OPS") x.start -= 2, x.length += 3;
    else if (x.text == "E") x.start -= 1, x.length += 3;
    else if (x.text == "A") x.start -= 1, x.length += 2;
    else if (x.text == "H" || x.text == "R" || x.text == "K" || x.text == "W" || x.text == "LOB") x.start -= 1, x.length += 1;
  }
  const long blockTop0 = top_;
  for (int side = 1; side <= 2; ++side) {
    slot_ = side;
    top_ = blockTop0;
    left_ = Twips((side == 1 ? 0.01 : 0.505) * w_);
    BoxCell& team = At(" " + in_.sides[Z(side)].city, 0.12 * w_, BoxAlign::Left, left_);
    Highlight(team);
    for (Heading& x : heads) {
      if (x.start >= 54 && x.start <= 79) continue;  // beyond the half page: no room
      std::string shown = Trim(Mid(h, x.start + ab[Z(side)] - 16, x.length));
      if (shown == "BI") shown = "RBI";
      const double share = BattingWidth(shown);
      BoxCell& c = After(shown + " ", share * w_, BoxAlign::Right);
      Highlight(c);
      x.width = c.width;
      x.text = shown;
    }
  }
  top_ += rowStep_;
  const long blockTop = top_;
  for (int side = 1; side <= 2; ++side) {
    slot_ = side;
    top_ = blockTop;
    left_ = Twips((side == 1 ? 0.01 : 0.505) * w_);
    const int a = ab[Z(side)];
    for (int i = header + 1; i <= Count(); ++i) {
      const std::string& line = Line(i);
      if (a < 16 || Blank(Mid(line, a + 3, 3))) break;
      const std::string field = Mid(line, a - 15, 15);
      std::string caption = " " + field;
      if (StartsWith(caption, "  ")) caption = "  " + caption;
      BoxCell& name = At(caption, 0.12 * w_, BoxAlign::Left, left_);
      Highlight(name);
      const bool totals = Blank(Mid(field, 1, 3));
      for (const Heading& x : heads) {
        std::string cut = x.text == "Avg" ? Mid(line, x.start + a - 16 - 2, x.length + 2)
                                          : Mid(line, x.start + a - 16, x.length);
        BoxCell& c = After(Trim(cut) + " ", 0, BoxAlign::Right);
        c.width = x.width;
        if (totals) Highlight(c);
      }
      top_ += rowStep_;
    }
  }
  gap_ = 45;
  slot_ = 3;
}

// --- Pitching ---

double PitchingWidth(const std::string& h) {
  if (h == "EPC") return 0.065;
  if (h == "ERA") return 0.047;
  if (h == "IP" || h == "Stf" || h == "GSc") return 0.035;
  if (h == "Ct" || h == "S" || h == "ER" || h == "HR" || h == "BF") return 0.03;
  return 0.025;
}

void Layout::Pitching() {
  constexpr const char* kMark = "    IP  H  R ER";
  std::array<int, 3> heading{};
  for (int i = 10; i <= Count(); ++i)
    if (Mid(Line(i), 28, 15) == kMark) {
      if (heading[1] == 0) {
        heading[1] = i;
      } else {
        heading[2] = i;
        break;
      }
    }
  const long pitchingLeft = Twips(0.168 * w_);
  if (heading[1] == 0) {
    slot_ = 3;
    return;
  }
  std::vector<Heading> heads = HeadingWords(Line(heading[1]), 27, 100);
  for (int side = 1; side <= 2; ++side) {
    if (heading[Z(side)] == 0) break;  // a text that ends before the home block
    slot_ = side;
    left_ = pitchingLeft;
    BoxCell& club = At(" " + in_.sides[Z(side)].city, 0.16 * w_, BoxAlign::Left, left_);
    Highlight(club);
    for (Heading& x : heads) {
      const std::string text = Mid(Line(heading[Z(side)]), x.start, x.length);
      BoxCell& c = After(text + " ", PitchingWidth(x.text) * w_, BoxAlign::Right);
      Highlight(c);
      x.width = c.width;
    }
    top_ += rowStep_;
    for (int i = heading[Z(side)] + 1; i <= Count(); ++i) {
      const std::string& line = Line(i);
      pitchingEndLine_ = i;
      if (Blank(Mid(line, 1, 40))) break;
      std::string caption = " " + Mid(line, 1, 25);
      const bool named = !Trim(caption).empty();
      if (StartsWith(caption, "  ")) caption = "  " + caption;
      BoxCell& name = At(caption, 0.16 * w_, BoxAlign::Left, pitchingLeft);
      Highlight(name);
      const bool totals = Blank(Mid(line, 1, 3));
      for (const Heading& x : heads) {
        const int s = x.start;
        const std::string& k = x.text;
        std::string text;
        if (k == "IP") text = Trim(Mid(line, s - 2, 4));
        else if (k == "H" || k == "W" || k == "K" || k == "R") text = Trim(Mid(line, s - 1, 2));
        else if (k == "ER" || k == "HR") text = Trim(Mid(line, s, 2));
        else if (k == "Ct" || k == "BF") text = Trim(Mid(line, s - 1, 3));
        else if (k == "S" || k == "B") text = Trim(Mid(line, s - 2, 3));
        else if (k == "ERA") text = Trim(Mid(line, s - 2, 5));
        else if (k == "EPC") text = named ? Trim(Mid(line, s - 5, 10)) : "";
        else if (k == "Stf" || k == "GSc") text = named ? Trim(Mid(line, s, 3)) : "";
        else text = Mid(line, s, x.length) + " ";
        BoxCell& c = After(text + " ", 0, BoxAlign::Right);
        c.width = x.width;
        if (totals) Highlight(c);
      }
      top_ += rowStep_;
    }
    top_ += rowStep_;
  }
  slot_ = 3;
}

// --- Misc ---

void Layout::Misc() {
  left_ = Twips(0.175 * w_);
  slot_ = 0;
  bool teamNotesEnded = false;
  auto row = [&](std::string tag, std::string text, bool teamColours) {
    BoxCell& t = At(std::move(tag), 0.07 * w_, BoxAlign::Right, left_);
    t.back = kBoxBlack, t.fore = kBoxWhite;
    if (teamColours) Highlight(t);
    BoxCell& x = After(std::move(text), 0.6 * w_, BoxAlign::Left);
    x.back = kBoxWhite, x.fore = kBoxBlack;
    top_ += rowStep_;
  };
  for (int l = pitchingEndLine_ + 2; l <= Count(); ++l) {
    const std::string& line = Line(l);
    if (StartsWith(Trim(Line(l - 1)), "Game MVP") || EndsWith(Trim(line), "Game")) break;
    if (Blank(line)) {
      if (slot_ != 0) {
        top_ += rowStep_;
        teamNotesEnded = true;
      }
      continue;
    }
    const std::string trimmed = Trim(line);
    const std::string p = Mid(trimmed, 1, 5);
    std::string tag;
    int from = 5;
    bool other = false;
    if (p == "Great") tag = " Great", from = 7;
    else if (p == "Poor-") tag = "  Poor", from = 6;
    else if (p == "Game ") tag = " MVP", from = 10;
    else if (p == "GWRBI") tag = " GWRBI", from = 7;
    else if (p == "Picko") tag = Mid(line, 1, 3) + " ", from = 12;
    else if (p == "Catch") tag = Mid(line, 1, 3) + " ", from = 13;
    else tag = Mid(line, 1, 3) + " ", other = true;
    if (StartsWith(trimmed, "Pickoff(P)") || StartsWith(trimmed, "Pickoff(C)")) tag = Mid(line, 1, 10) + " ";
    if (StartsWith(trimmed, "Catcher Int")) tag = Mid(line, 1, 11) + " ";
    tag += "  ";
    const std::string lead = Trim(Mid(line, 1, 3));
    if (!lead.empty() && lead == in_.sides[1].abbreviation) slot_ = 1;
    if (!lead.empty() && lead == in_.sides[2].abbreviation) slot_ = 2;
    if (Trim(tag).empty() && slot_ != 0) tag = in_.sides[Z(slot_)].abbreviation + "  ";
    if (teamNotesEnded) slot_ = 0;
    std::string text = Trim(Mid(line, from, 99)) + " ";
    if (other && Blank(Mid(line, 1, 6))) text = "       " + text;
    row(tag, text, slot_ != 0);
  }
  for (int l = 1; l <= Count(); ++l)
    if (StartsWith(Trim(Line(l)), "Injury")) row("Injury  ", Trim(Mid(Line(l), 8, 99)) + " ", false);
  for (int l = 1; l <= Count(); ++l)
    if (StartsWith(Trim(Line(l)), "Ejection")) row("Ejection  ", Trim(Mid(Line(l), 10, 99)) + " ", false);
}

// --- Scoresheet ---

// Whether `line` begins with `t`, trimmed or from column 6 (after a year).
bool Names(const std::string& line, const std::string& t) {
  if (t.empty()) return false;
  return StartsWith(Trim(line), t) || StartsWith(MidToEnd(line, 6), t);
}

void Layout::Scoresheet() {
  const int side = slot_;
  if (side != 1 && side != 2) return;
  const int other = side == 1 ? 2 : 1;
  const std::string city = in_.sides[Z(side)].city;
  int start = 0;
  for (int i = 1; i <= Count() && start == 0; ++i)
    if (Mid(Line(i), 24, 3) == "Ab1" && Names(Line(i), city)) start = i;
  for (int i = 1; i <= Count() && start == 0; ++i)
    if (Mid(Line(i), 24, 3) == "Ab1" && Names(Line(i), city.substr(0, 7))) start = i;
  int end = 0;
  const std::string otherCity = in_.sides[Z(other)].city.substr(0, std::min<std::size_t>(13, in_.sides[Z(other)].city.size()));
  if (start > 0)
    for (int i = start + 1; i <= Count(); ++i)
      if (Names(Line(i), otherCity)) {
        end = i - 1;
        break;
      }
  if (start == 0 || end == 0) return;
  left_ = Twips(w_ * 0.1);
  const double cw = 0.13 * w_;
  for (int i = start; i <= end; ++i) {
    const std::string& line = Line(i);
    const std::string t = Trim(line);
    const long cellStep = Twips(cw) + gap_;
    if (StartsWith(t, "Ab") || Names(line, city)) {
      if (Mid(line, 26, 1) != "1") top_ += Twips(rowStep_ / 2.0);
      BoxCell& team = At(" " + city, cw, BoxAlign::Left, left_);
      Highlight(team);
      for (int c = 1; c <= 6; ++c) {
        const int p = 24 + 21 * (c - 1);
        if (Mid(line, p, 2) != "Ab") continue;
        std::string word = "Ab";
        for (int q = p + 2; !Mid(line, q, 1).empty() && Mid(line, q, 1) != " "; ++q) word += Mid(line, q, 1);
        BoxCell& h = At("     " + word, cw, BoxAlign::Left, left_ + c * cellStep);
        Highlight(h);
      }
    } else if (!t.empty()) {
      BoxCell& batter = At(" " + Mid(line, 1, 21), cw, BoxAlign::Left, left_);
      Highlight(batter);
      for (int c = 1; c <= 6; ++c) {
        const int p = 24 + 21 * (c - 1);
        if (Blank(Mid(line, p - 1, 4)) || Mid(line, p - 1, 4).empty()) continue;
        std::string caption = " " + Mid(line, p - 2, 18);
        const std::string trimmed = Trim(caption);
        if (trimmed.size() < 2 || trimmed[1] != '>') caption = "  " + caption;
        At(caption, cw, BoxAlign::Left, left_ + c * cellStep);
      }
    }
    top_ += rowStep_;
  }
  // The pitchers who faced the side, then its own.
  auto block = [&](int blockSide) {
    const std::string c = in_.sides[Z(blockSide)].city;
    const std::string c13 = c.substr(0, std::min<std::size_t>(13, c.size()));
    int at = 0;
    for (int i = 1; i <= Count(); ++i) {
      const std::string t = Trim(Line(i));
      if (!c13.empty() && StartsWith(t, c13) && EndsWith(t, "OUT")) at = i;
    }
    if (at == 0) return false;
    slot_ = blockSide;
    top_ += Twips(rowStep_ / 2.0);
    for (int i = at; i <= Count(); ++i) {
      const std::string& line = Line(i);
      if (Trim(line).empty()) break;
      if (i == at) {
        Highlight(At(" " + c, 0.11 * w_, BoxAlign::Left, left_));
        Highlight(After(" IN", 0.07 * w_, BoxAlign::Left));
        Highlight(After(" OUT", 0.07 * w_, BoxAlign::Left));
      } else {
        Highlight(At(" " + Mid(line, 1, 15), 0.11 * w_, BoxAlign::Left, left_));
        After(" " + Trim(Mid(line, 16, 8)), 0.07 * w_, BoxAlign::Left);
        After(" " + Trim(Mid(line, 24, 7)), 0.07 * w_, BoxAlign::Left);
      }
      top_ += rowStep_;
    }
    return true;
  };
  const bool others = block(other);
  slot_ = side;
  if (others) block(side);
  slot_ = side;
}

// --- Play-by-play ---

void Layout::PlayByPlay() {
  int heading = 0;
  for (int i = 1; i <= Count(); ++i)
    if (StartsWith(Trim(Line(i)), "Inn Out")) heading = i;
  if (heading == 0) return;
  left_ = Twips(0.03 * w_);
  struct Column {
    double share;
    BoxAlign align;
  };
  const Column cols[6] = {{0.03, BoxAlign::Centre}, {0.03, BoxAlign::Centre}, {0.03, BoxAlign::Centre},
                          {0.03, BoxAlign::Centre}, {0.08, BoxAlign::Centre}, {0.75, BoxAlign::Left}};
  const std::string headers[6] = {"Inn", "Out", "B-S", "On",
                                  in_.sides[1].abbreviation + "-" + in_.sides[2].abbreviation, " Play Result"};
  for (int k = 0; k < 6; ++k) {
    BoxCell& c = k == 0 ? At(headers[k], cols[k].share * w_, cols[k].align, left_)
                        : After(headers[k], cols[k].share * w_, cols[k].align);
    c.back = kBoxBlack, c.fore = kBoxWhite;
  }
  top_ += rowStep_;
  int plays = 0;
  for (int i = heading + 1; i <= Count(); ++i) {
    const std::string& line = Line(i);
    const std::string t = Trim(line);
    if (t.empty()) return;
    if (StartsWith(t, "---")) continue;
    if (Trim(Mid(line, 1, 10)).empty()) {
      BoxCell& c = At(" " + t, 0.2 * w_ + 4 * gap_ + 8, BoxAlign::Left, left_);
      if (StartsWith(t, ">")) {
        c.fore = kBoxBlack, c.back = kBoxWhite;
        c.width = Twips(0.75 * w_);
        c.left = static_cast<int>(left_ + Twips(0.2 * w_) + 5 * gap_);
      } else {
        const std::string& home = in_.sides[2].city;
        slot_ = EndsWith(t, home) ? 2 : 1;
        Highlight(c);
      }
    } else {
      ++plays;
      const std::string fields[6] = {Trim(Mid(line, 1, 2)) + " ",  Trim(Mid(line, 6, 1)) + " ",
                                     Trim(Mid(line, 9, 4)) + " ",  Trim(Mid(line, 13, 4)) + " ",
                                     Trim(Mid(line, 18, 8)) + " ", " " + Trim(Mid(line, 27, 120)) + " "};
      for (int k = 0; k < 6; ++k) {
        BoxCell& c = k == 0 ? At(fields[k], cols[k].share * w_, cols[k].align, left_)
                            : After(fields[k], cols[k].share * w_, cols[k].align);
        c.play = plays;
        c.fore = kBoxBlack, c.back = kBoxWhite;
      }
    }
    top_ += rowStep_;
  }
}

// --- Film ---

// The number that `count` characters from `at` (from 0) of `h` begin with,
// blanks skipped; 0 when they begin with none or lie past the end.
int NumberAt(const std::string& h, std::size_t at, std::size_t count) {
  if (at >= h.size()) return 0;
  const std::string part = h.substr(at, count);
  int value = 0, sign = 1;
  bool started = false;
  for (char c : part) {
    if (c == ' ') continue;
    if (!started && (c == '-' || c == '+')) {
      sign = c == '-' ? -1 : 1;
      started = true;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      started = true;
    } else {
      break;
    }
  }
  return sign * value;
}

void Layout::Film() {
  const double entryWidth = 0.325 * w_;
  int side = 1, previousInning = 0, previousOuts = 0;
  left_ = Twips(0.006 * w_);
  const long x0 = left_;
  top_ = 100;
  auto message = [&](const std::string& text) {
    page_.cells.clear();
    const double centre = in_.lineScoreCentre >= 0 ? in_.lineScoreCentre : w_ / 2;
    BoxCell& c = At(text, 0.5 * w_, BoxAlign::Centre, Twips(centre - Twips(0.5 * w_) / 2.0));
    c.fore = kBoxWhite, c.back = kBoxBlack;
  };
  if (in_.gameInProgress) {
    message("Not available during a game.");
    return;
  }
  if (!in_.filmFound || in_.film.empty()) {
    message("Not available. Check league rules to verify game films are saved.");
    return;
  }
  const std::string search = Upper(Trim(in_.filmSearch));
  const int n = in_.lastInning;
  const int breakA = static_cast<int>(n * 0.34 + 0.5) + 1, breakB = static_cast<int>(n * 0.68 + 0.5) + 1;
  for (const BoxFilmEntry& e : in_.film) {
    const int shownLines = std::min<int>(30, static_cast<int>(e.lines.size()));
    if (!search.empty()) {
      bool found = false;
      for (int k = 0; k < shownLines && !found; ++k) found = Upper(Trim(e.lines[Z(k)])).find(search) != std::string::npos;
      if (!found) continue;
    }
    const std::string h = Trim(e.heading);
    int inning = previousInning, outs = previousOuts;
    if (const auto at = h.rfind("Inning:"); at != std::string::npos) inning = NumberAt(h, at + 8, 3);
    if (const auto at = h.rfind("Out:"); at != std::string::npos) outs = NumberAt(h, at + 5, 2);
    if (outs == 0 && previousOuts == 2) side = side == 1 ? 2 : 1;
    previousOuts = outs;
    if (inning != previousInning) {
      side = 1;
      if (inning == breakA || inning == breakB) {
        top_ = 100;
        left_ = Twips(x0 + left_ + entryWidth);
      }
      previousInning = inning;
    }
    if (top_ > 300) top_ += 150;
    // The page's labels run out past 3000: the film stops before an entry's heading.
    if (page_.cells.size() + 1 > 3000) return;
    BoxCell& head = At(" " + h, entryWidth, BoxAlign::Centre, left_);
    if (in_.colourScheme == 0) {
      // The club's own two colours as its record holds them, even where they are one colour.
      head.fore = in_.sides[Z(side)].clubFore, head.back = in_.sides[Z(side)].back;
    } else {
      head.fore = kBoxWhite, head.back = kBoxBlack;
    }
    top_ += labelHeight_ - 7;
    for (int k = 0; k < shownLines; ++k) {
      const std::string t = Trim(e.lines[Z(k)]);
      if (t.size() <= 2) continue;
      BoxCell& c = At(" " + t, entryWidth, BoxAlign::Left, left_);
      c.tooltip = " " + t + " ";
      c.fore = kBoxBlack, c.back = kBoxWhite;
      top_ += labelHeight_ - 7;
    }
  }
}

// --- Recap ---

void Layout::Recap() {
  if (!in_.recapShown) return;
  const long rowLeft = static_cast<long>(w_ * 0.05);
  const int h = labelHeight_;
  std::size_t title = 0;  // 1 + the title cell's index; 0 for none
  for (const RecapItem& item : in_.recap) {
    switch (item.kind) {
      case RecapItem::Heading: {
        BoxCell& c = At(item.text, w_ * 0.905, BoxAlign::Centre, rowLeft);
        c.back = kBoxBlack, c.fore = kBoxWhite;
        title = page_.cells.size();
        break;
      }
      case RecapItem::Notice:
        if (title > 0) page_.cells[title - 1].text = item.text;
        return;
      case RecapItem::SectionBreak: break;
      case RecapItem::Line: {
        if (!Any()) break;
        // The first inning line, the first batter and the winner's line stand half a row lower.
        const int top = Last().top + h - 7 + (item.opensSection ? Twips(0.5 * h) : 0);
        slot_ = item.side;
        top_ = top;
        BoxCell& a = At(item.abbreviation, w_ * 0.04, BoxAlign::Centre, rowLeft);
        Highlight(a);
        const bool innings = item.section == 1;
        if (innings) {
          const BoxCell& p = Last();
          const long left = p.left + p.width - 7;
          At(item.label, w_ * 0.035, BoxAlign::Right, left);
        }
        const BoxCell& p = Last();
        const long left = p.left + p.width - (innings ? 7 : 0);
        At(item.text, w_ * (innings ? 0.83 : 0.865), BoxAlign::Left, left);
        title = 0;
        break;
      }
    }
  }
}

// --- Complete ---

void Layout::HeadingRow(const std::string& text) {
  BoxCell& c = At(text, 0.98 * w_, BoxAlign::Centre, Twips(0.01 * w_));
  c.back = kBoxBlack, c.fore = kBoxWhite;
}

std::string Layout::FirstHeadingText() const {
  static const char* const kEndings[] = {" Game", " None", " Rain", "ame 1", "ame 2", "ame 3",
                                         "ame 4", "ame 5", "ame 6", "ame 7", "ame 8", "ame 9"};
  std::string text;
  for (int i = 1; i <= Count(); ++i) {
    const std::string t = Trim(Line(i));
    for (const char* e : kEndings)
      if (EndsWith(t, e)) {
        text = Trim(Mid(Line(1), 1, 12)) + "   " + t;
        break;
      }
  }
  if (text.empty()) text = Trim(Mid(Line(1), 1, 60));
  return text;
}

void Layout::Complete() {
  HeadingRow(FirstHeadingText());
  if (StartsWith(Trim(Line(5)), "Rain")) {
    top_ += rowStep_;
    HeadingRow(Trim(Line(5)));
  }
  for (int i = 1; i <= Count(); ++i)
    if (EndsWith(Trim(Line(i)), "when winning run scored")) {
      top_ += rowStep_;
      HeadingRow(Trim(Line(i)));
    }
  top_ += 2 * rowStep_;
  Batting();
  // The sides' lists may differ in length: the pitching starts below the longer.
  long lowest = 0;
  for (const BoxCell& c : page_.cells) lowest = std::max<long>(lowest, c.top);
  top_ = lowest + 3 * rowStep_;
  Pitching();
  top_ += 2 * rowStep_;
  Misc();
  slot_ = 1;
  top_ += 2 * rowStep_;
  Scoresheet();
  slot_ = 2;
  top_ += 2 * rowStep_;
  Scoresheet();
  top_ += 2 * rowStep_;
  const std::size_t before = page_.cells.size();
  Recap();
  if (page_.cells.size() > before || Any()) top_ = Last().top + 2 * rowStep_;
  PlayByPlay();
}

void Layout::Close() {
  long bottom = 0;
  for (BoxCell& c : page_.cells) {
    if (StartsWith(Trim(c.text), ",")) c.text = "     " + LTrim(c.text).substr(1);
    if (c.top + 1.2 * c.height > bottom) bottom = static_cast<long>(std::nearbyint(c.top + 1.2 * c.height));
  }
  const int lh = in_.logoHeight;
  long logoTop = static_cast<long>(bottom + 0.2 * lh);
  if (logoTop + 1.2 * lh < in_.visibleHeight - 1.2 * lh) logoTop = static_cast<long>(in_.visibleHeight - 1.2 * lh);
  page_.logoTop = static_cast<int>(logoTop);
  page_.logoLeft = Twips(w_ / 2 - in_.logoWidth / 2.0);
  const long end = logoTop + lh;
  page_.height = static_cast<int>(end + lh);
  page_.scrollMax = std::max(1, Twips((page_.height - in_.visibleHeight) / 150.0));
}

}  // namespace

std::array<std::string, kBoxPageCount + 1> BoxButtonCaptions(const std::string& visitorAbbreviation,
                                                             const std::string& homeAbbreviation) {
  return {"",
          "Complete",
          "Batting",
          "Pitching",
          "Misc",
          "Scoresheet-" + Trim(visitorAbbreviation),
          "Scoresheet-" + Trim(homeAbbreviation),
          "Recap",
          "Play-By-Play",
          "Film"};
}

std::string BoxPageCaption(int number, const std::string& visitorAbbreviation, const std::string& homeAbbreviation) {
  if (number < 1 || number > kBoxPageCount) number = 1;
  return BoxButtonCaptions(visitorAbbreviation, homeAbbreviation)[Z(number)];
}

BoxPage BuildBoxPage(const BoxPageInput& input, const std::string& caption) {
  Layout l(input);
  if (l.Count() == 0) {
    l.page_.logoShown = false;
    return l.page_;
  }
  const std::string visitorSheet = "Scoresheet-" + input.sides[1].abbreviation;
  const std::string homeSheet = "Scoresheet-" + input.sides[2].abbreviation;
  if (caption == "Film") {
    l.top_ = 200;
    l.page_.searchShown = true;
    l.Film();
  } else if (caption == "Complete") {
    l.Complete();
  } else if (caption == "Recap") {
    l.top_ += l.rowStep_;
    l.Recap();
  } else if (caption == "Misc") {
    // The notes start where the pitching sections end; their rows are not shown.
    l.Pitching();
    l.page_.cells.clear();
    l.top_ = 100 + l.rowStep_;
    l.Misc();
  } else if (caption == "Batting") {
    l.top_ += l.rowStep_;
    l.Batting();
  } else if (caption == "Pitching") {
    l.top_ += l.rowStep_;
    l.Pitching();
  } else if (caption == visitorSheet || caption == homeSheet) {
    l.slot_ = caption == visitorSheet ? 1 : 2;
    l.top_ += l.rowStep_;
    l.Scoresheet();
  } else if (caption == "Play-By-Play") {
    l.top_ += l.rowStep_;
    l.PlayByPlay();
  }
  l.Close();
  return l.page_;
}

std::string BoxHeadline(const std::string& visitorCity, int visitorRuns, const std::string& homeCity, int homeRuns) {
  auto n = [](int v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); };
  return "  " + Trim(visitorCity) + n(visitorRuns) + " " + Trim(homeCity) + n(homeRuns) + "  ";
}

std::string BoxWonLostText(const std::string& line, const std::string& city) {
  const std::string c = Trim(city);
  if (line.size() < 8 || c.size() < 3) return {};
  const std::string last3 = c.substr(c.size() - 3);
  int p = 0;
  for (int i = 1; i <= static_cast<int>(line.size()); ++i)
    if (Mid(line, i, 3) == last3) p = i + 4;
  return p > 0 ? Trim(Mid(line, p, 7)) : std::string();
}

LineScoreGrid BuildLineScore(const std::vector<std::string>& lines, const LineScoreFigures& f, double windowWidth,
                             double windowHeight) {
  LineScoreGrid g;
  const int innings = std::clamp(f.inning, 0, 50);
  g.columns = innings + 5;
  for (auto& row : g.rows) row.assign(Z(g.columns), {});
  const double r = windowWidth / (windowHeight + 1);
  std::string pad = r > 2.2 ? "   " : r > 1.9 ? "  " : r > 1.35 ? " " : "";
  const double k = windowWidth / 26496;
  auto line = [&](int i) { return i >= 1 && Z(i) < lines.size() ? lines[Z(i)] : std::string(); };
  double w0 = 3800;
  int total = 0;
  for (int x = 0; x < g.columns; ++x) {
    double width = 0;
    for (int s = 1; s <= 2; ++s) {
      std::string& cell = g.rows[Z(s)][Z(x)].text;
      if (x == 0) {
        width = w0;
        cell = "  " + LTrim(Mid(line(s + 1), 1, 29));
        const double w = 185.0 * LTrim(Mid(line(s + 1), 1, 30)).size();
        if (s == 1 && w < w0) w0 = w;
      } else if (x == g.columns - 1) {
        width = 150;
      } else if (x == g.columns - 4) {
        g.rows[0][Z(x)].text = pad + "  R", width = 505, cell = std::to_string(f.runs[Z(s)]);
      } else if (x == g.columns - 3) {
        g.rows[0][Z(x)].text = pad + " H", width = 465, cell = std::to_string(f.hits[Z(s)]);
      } else if (x == g.columns - 2) {
        g.rows[0][Z(x)].text = pad + " E", width = 430, cell = std::to_string(f.errors[Z(s)]);
      } else {
        g.rows[0][Z(x)].text = std::to_string(x % 10);
        width = x >= 4 && (x - 4) % 3 == 0 ? 500 : 350;
        const int runs = f.byInning[Z(s)][Z(x)];
        cell = std::to_string(runs);
        // The home half of a last inning it did not need.
        if (x == innings && s == 2 && runs == 0 && f.runs[1] < f.runs[2]) cell = "-";
      }
    }
    const int scaled = Twips(width * k);
    for (auto& row : g.rows) row[Z(x)].width = scaled;
    total += scaled;
  }
  if (Trim(g.rows[1][0].text).empty())
    for (int s = 1; s <= 2; ++s) g.rows[Z(s)][0].text = "  " + LTrim(Mid(line(s + 2), 1, 30));
  g.width = total;
  return g;
}

int BattingGameScore(const BatterGame& b) {
  double s = 0;
  if (b.hits > b.doubles + b.triples + b.homeRuns && b.doubles >= 1 && b.triples >= 1 && b.homeRuns >= 1) s += 40;
  if (b.homeRuns == 2) s += 10;
  else if (b.homeRuns >= 3) s += 30;
  s += b.runs + b.stolenBases + b.doubles + b.walks + b.hitByPitch;
  // Each step is rounded as a whole, halves to the even neighbour.
  s = std::nearbyint(s + 2.5 * b.hits);
  s += 3 * b.triples + 4 * b.homeRuns - b.caughtStealing;
  s = std::nearbyint(s - 0.2 * b.strikeouts);
  s = std::nearbyint(s - 0.5 * b.atBats);
  s -= b.doublePlays;
  return static_cast<int>(s);
}

std::string PhotoGameLine(const BatterGame& b) {
  std::string t = b.hits >= 1 ? std::to_string(b.hits) + "-" + std::to_string(b.atBats) : "";
  auto add = [&](int n, const char* word) {
    if (n == 1) t += std::string(" ") + word;
    else if (n >= 2) t += "  " + std::to_string(n) + " " + word;
  };
  add(b.homeRuns, "HR");
  if (b.runsBattedIn >= 2) t += "  " + std::to_string(b.runsBattedIn) + " Rbi";
  if (t.size() <= 9) add(b.triples, "3B");
  if (t.size() <= 9) add(b.doubles, "2B");
  if (t.size() <= 8) add(b.stolenBases, "SB");
  if (t.size() <= 8 && b.walks >= 2) t += " " + std::to_string(b.walks) + " BB";
  return Trim(t);
}

int PhotoPicks(int lastInning) {
  if (lastInning >= 18) return 0;
  if (lastInning >= 16) return 1;
  if (lastInning >= 14) return 2;
  return 3;
}

std::vector<int> PhotoChoices(const std::vector<int>& scores, int picks) {
  std::vector<int> chosen;
  std::vector<bool> shown(scores.size(), false);
  for (int k = 0; k < picks; ++k) {
    int best = -1, bestScore = 0;
    for (std::size_t i = 0; i < scores.size(); ++i)
      if (!shown[i] && scores[i] != -1 && scores[i] > bestScore) bestScore = scores[i], best = static_cast<int>(i);
    if (best < 0) continue;
    if (bestScore < 5) break;
    shown[Z(best)] = true;
    chosen.push_back(best);
  }
  return chosen;
}

std::string BoxFilmFileName(int month, int day, const std::string& monthName, const std::string& visitorCity,
                            const std::string& homeCity, bool secondGame, const std::string& separator) {
  auto two = [](int v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); };
  return two(month) + two(day) + " " + monthName + " " + std::to_string(day) + " " + Trim(visitorCity) + separator +
         Trim(homeCity) + (secondGame ? "-2" : "") + ".flm";
}

}  // namespace halvar::reports
