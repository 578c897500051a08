// The era data editor over the era table in memory: one league-season shown
// at a time, each typed value taken into the table at once (as games then use
// it), the file written only by Save.
#pragma once

#include <array>
#include <string>

namespace halvar::rosters::editors {

inline constexpr int kEraBoxes = 15;

struct EraBox {
  const char* caption;  // the label beside the box
  const char* mask;     // as shown and stored
};
const std::array<EraBox, kEraBoxes>& EraBoxes();

class EraEditor {
 public:
  // Opens on 2020, league 1, as every opening does.
  EraEditor();
  void Choose(int year, int league);
  int Year() const { return year_; }
  int League() const { return league_; }

  std::string Name() const;  // trimmed
  std::string BoxText(int box) const;
  std::string Summary() const;  // " Avg: .262  OB: ...  Slug: ...  OPS: ... "
  // "2020 - National (1)", the league named as its list shows it (the name
  // stored when the year was chosen, not one typed since).
  std::string FrameCaption(const std::string& listedName) const;

  // Takes a box's typed text into the table: empty when taken; "Invalid Data!"
  // when refused, with `emptied` set when the value was outside 0 to 400 (the
  // box is emptied and the field becomes 0).
  std::string Type(int box, const std::string& text, bool& emptied);
  void TypeName(const std::string& text);

 private:
  int year_ = 2020, league_ = 1;
};

}  // namespace halvar::rosters::editors
