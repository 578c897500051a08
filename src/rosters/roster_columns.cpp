// The column sets of the roster grid's modes, as the window lays them out.
#include <string>

#include "rosters/roster_displays.h"

namespace halvar::rosters {

namespace lr = records::league_rules;

namespace {

struct Col {
  const char* title;
  int width;
  int alignment = kDefaultAlignment;
};

std::vector<GridColumn> Make(const char* nameTitle, bool narrow, std::initializer_list<Col> rest) {
  // Columns 0 to 2 of every mode: the hidden place, the status, the name.
  std::vector<GridColumn> cols = {{"", 0}, {"", narrow ? 600 : 710}, {nameTitle, narrow ? 1400 : 1700}};
  for (const Col& c : rest) cols.push_back({c.title, c.width, c.alignment});
  return cols;
}

std::string DateTitle(const std::pair<int, int>& date) {
  return std::to_string(date.first) + "/" + std::to_string(date.second);
}

}  // namespace

std::vector<GridColumn> RosterColumns(int tab, const records::LeagueRulesRecord& rules, int gridWidth,
                                      const std::array<std::pair<int, int>, 4>& recentDates) {
  switch (tab) {
    case kBattersTab:
      return Make("Batters", false,
                  {{"", 300, kLeftTop}, {"B", 190}, {"  Avg", 450}, {" PA", 360}, {" AB", 360}, {"HR", 320},
                   {"Rbi", 355}, {"SB", 320}, {"  Ob", 450}, {" Slug", 490}, {" OPS", 490}, {"RC27", 500},
                   {"Br", 250}, {"Bt", 250}, {" C", 220}, {"1B", 285}, {"2B", 285}, {"3B", 285}, {"SS", 285},
                   {"LF", 285}, {"CF", 285}, {"RF", 285}});
    case kPitchersTab: {
      auto cols = Make("Pitchers", false,
                       {{"T", 190}, {"  ERA", 500}, {" W", 290}, {"  L", 290}, {"Sv", 290}, {"  G", 350},
                        {"GS", 300}, {"     IP", 480}, {" H/9", 400}, {" W/9", 400}, {"  K/9", 400},
                        {"WHIP", 510}, {"  Avg", 450}, {"EPC", 420}});
      for (const auto& d : recentDates) cols.push_back({DateTitle(d), 435});
      return cols;
    }
    case kBatLRTab:
      return Make("Bat L/R", false,
                  {{"", 300, kLeftTop}, {"B", 190}, {"Avg/L", 530}, {" Ob/L", 530}, {"Slg/L", 530},
                   {"OPS/L", 630}, {"RC/L", 480}, {"Avg/R", 530}, {"Ob/R", 530}, {"Slg/R", 530},
                   {"OPS/R", 630}, {"RC/R", 480}, {"Positions", 2000}});
    case kPitchLRTab:
      return Make("Pitch L/R", false,
                  {{"T", 190}, {"Avg/L", 530}, {"Ob/L", 530}, {"Slg/L", 530}, {"Avg/R", 530}, {"Ob/R", 530},
                   {"Slg/R", 530}});
    case kBattingRealRepTab:
      return Make("Real vs Replay", true,
                  {{"", 300, kLeftTop}, {"B", 200}, {"  G", 330}, {" Rp", 330}, {" AB", 330}, {" Rp", 330},
                   {" 2B", 330}, {" Rp", 330}, {" 3B", 330}, {" Rp", 330}, {" HR", 330}, {" Rp", 330},
                   {"Rbi", 330}, {" Rp", 330}, {" SB", 330}, {" Rp", 330}, {"  OPS", 500}, {"    Rp", 500},
                   {"   Avg", 500}, {"    Rp", 500}});
    case kPitchRealRepTab:
      return Make("Real vs Replay", true,
                  {{"T", 200}, {"   G", 330}, {" Rp", 330}, {"     IP", 500}, {"    Rp", 500}, {"BB", 330},
                   {" Rp", 330}, {"  K", 330}, {" Rp", 330}, {"  W", 330}, {" Rp", 330}, {"   L", 330},
                   {" Rp", 330}, {" Sv", 330}, {" Rp", 330}, {"    Avg", 500}, {"    Rp", 500},
                   {"  ERA", 500}, {"    Rp", 500}});
    case kStatusTab:
      return Make("Player", false,
                  {{"", 400, kLeftTop}, {"Age", 380}, {"B", 190}, {"T", 190}, {"Start", 620}, {"End", 620},
                   {"Inj", 1500}, {"I/A", 300}, {"Cons", 530}, {"Contract", 770}, {"     Salary", 900},
                   {"Hidden Salary so we sort by this one", 0}, {" Rate", 500}});
    case kUsageTab: {
      const bool pa = rules.Get(lr::AbPa) == 1;
      const bool bf = rules.Get(lr::IpBf) == 1;
      return Make("Player", false,
                  {{"", 350, kLeftTop}, {pa ? "  PA" : "  AB", 400}, {"Real", 400}, {"    %", 490},
                   {"Pace", 450}, {"  Pace%", 690}, {"To Go", 560}, {"", 130}, {bf ? "  BF" : "   IP", 400},
                   {"Real", 400}, {"   %", 490}, {"Pace", 450}, {"  Pace%", 690}, {"To Go", 560},
                   {"Cons", 550}});
    }
    case kNotesTab:
      return Make("Player", false, {{"", 350, kLeftTop}, {"Player Notes", gridWidth}});
    default:
      return {};
  }
}

}  // namespace halvar::rosters
