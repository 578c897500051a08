/*
 * Builds the page of one team season from the player file: a title, a grid of batters, a grid of
 * pitchers and a totals row under each. One pass over the player records picks those of the year
 * and club and may put a player in both grids. The grids are then sorted by the columns kept in
 * the game setup, and the totals are added up from the finished cells. Hit by pitch, sacrifice
 * flies, outs and earned runs are summed during the pass instead, because the cells do not hold
 * them in a form that can be added.
 */
#include "encyclopedia/team_season_page.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "encyclopedia/files.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"

namespace halvar::encyclopedia {

namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;

constexpr std::array<const char*, 9> kPositions = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Heading and width of one grid column. The rows are filled by index, so the order in the two
// tables below is also the order of the cells.
struct Column {
  const char* heading;
  int width;
};
constexpr std::array<Column, 15> kBatting = {{{"Batting", 2000}, {"  AB", 490}, {"    H", 490}, {"  2B", 440},
                                              {"  3B", 440},     {" HR", 440},  {"   R", 490},  {" RBI", 490},
                                              {"  BB", 490},     {"   K", 490}, {" SB", 490},   {"  Avg", 610},
                                              {"  OB", 610},     {" Slug", 610}, {" OPS", 610}}};
constexpr std::array<Column, 13> kPitching = {{{"Pitching", 1800}, {"   G", 490}, {"GS", 440}, {" CG", 440},
                                               {"       IP", 740}, {"   H", 440}, {" HR", 440}, {"   BB", 540},
                                               {"    K", 540},     {"  W", 440},  {"    L", 440}, {" SV", 440},
                                               {"  ERA", 680}}};

template <std::size_t N>
void Lay(ResultGrid& g, const std::array<Column, N>& columns) {
  // Reset comes first, as it makes the header row and the widths that are filled in next.
  g.Reset(static_cast<int>(N));
  auto& head = g.cells[0];
  for (std::size_t c = 0; c < N; ++c) {
    head[c] = columns[c].heading;
    g.widths[c] = columns[c].width;
  }
}

std::string Whole(long long v) { return std::to_string(v); }
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

struct Batting {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hbp = 0, sf = 0;
};
// Avg, OB, Slug and OPS cells.
void Rates(std::vector<std::string>& row, const Batting& b) {
  const double avg = Ratio(double(b.h), double(b.ab));
  // Sacrifice flies count in the denominator: 150 hits and 50 walks in 500 at-bats with 5
  // sacrifice flies give 200 / 555, shown as .360.
  const double ob = Ratio(double(b.h + b.bb + b.hbp), double(b.ab + b.bb + b.hbp + b.sf));
  const double slug = Ratio(double(b.h + b.d + 2 * b.t + 3 * b.hr), double(b.ab));
  row[11] = platform::Format(avg, "#.000");
  row[12] = platform::Format(ob, "#.000");
  row[13] = platform::Format(slug, "###.000");
  row[14] = platform::Format(ob + slug, "#.000");
}

std::string EraText(long long earnedRuns, long long outs) {
  return platform::Format(outs > 0 ? earnedRuns * 9.0 / (outs / 3.0) : 0.0, "####0.00") + " ";
}

// True only when the whole trimmed text is a number, so "12" and "3.00 " pass while an empty cell
// or a name does not.
bool ReadsAsNumber(const std::string& text) {
  const std::string t = platform::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

}  // namespace

std::string TeamPageInnings(int outs) {
  // 200 outs are 66 innings and 2 outs, shown as 66.2; the digit after the point counts outs, not
  // tenths.
  const int w = outs / 3, r = outs % 3;
  if (r == 0) return std::to_string(w);
  return platform::Format(w + r / 10.0, "#####.#");
}

void SortTeamSeasonGrid(ResultGrid& g, int column, bool pitchers) {
  // A column outside the grid leaves the rows in file order, and a header with at most one row
  // needs no sorting.
  if (column < 0 || column >= g.Cols() || g.Rows() <= 2) return;
  // Names and a pitcher's ERA run from low to high, the other columns from high to low, so the
  // best figures usually come first.
  const bool ascending = column == 0 || (pitchers && platform::UCase(platform::Trim(g.At(0, column))) == "ERA");
  const auto c = static_cast<std::size_t>(column);
  // Starts after row 0 to keep the headers on top. Being stable, it leaves rows with equal cells
  // in the order they had.
  std::stable_sort(g.cells.begin() + 1, g.cells.end(), [&](const auto& a, const auto& b) {
    const std::string &x = a[c], &y = b[c];
    // Two numbers are compared by value, since as text "9" would sort above "10"; otherwise the
    // texts are compared.
    const bool less = ReadsAsNumber(x) && ReadsAsNumber(y) ? platform::Val(x) < platform::Val(y) : x < y;
    const bool more = ReadsAsNumber(x) && ReadsAsNumber(y) ? platform::Val(y) < platform::Val(x) : y < x;
    return ascending ? less : more;
  });
}

int TeamPageSortColumn(bool pitchers) {
  const auto& setup = league::League().setup.GameSetup;
  return pitchers ? setup.Get(records::game_setup::EncyclopediaTeamSetting17172)
                  : setup.Get(records::game_setup::EncyclopediaTeamSetting17171);
}

void SetTeamPageSortColumn(bool pitchers, int column) {
  auto& setup = league::League().setup.GameSetup;
  // The setting is stored in one byte, so the column is held to 0 to 255 before the cast. It need
  // not exist in the grid; the sort ignores one that does not.
  const auto v = static_cast<std::uint8_t>(std::clamp(column, 0, 255));
  if (pitchers) setup.Set(records::game_setup::EncyclopediaTeamSetting17172, v);
  else setup.Set(records::game_setup::EncyclopediaTeamSetting17171, v);
  SaveSetup();
}

TeamSeasonPage BuildTeamSeasonPage(std::string_view bytes, const TeamSeasonInput& in) {
  TeamSeasonPage page;
  page.title = std::to_string(in.year) + " " + platform::Trim(in.city);
  const int place = in.season.Get(tm::RealWins);
  page.subtitle = "  Manager: " + platform::Trim(in.season.Get(tm::ManagerName)) + "    " + " " +
                  std::to_string(in.season.Get(tm::Wins)) + "-" + std::to_string(in.season.Get(tm::Losses)) + "   ";
  // A place outside 1 to 10 is left out of the subtitle.
  if (place >= 1 && place <= 10) page.subtitle += league::OrdinalText(place) + " Place";
  page.subtitle += "  ";
  Lay(page.batters, kBatting);
  Lay(page.pitchers, kPitching);

  // Any choice other than 1 is read as set 2.
  const int k = in.statSet == 1 ? 1 : 2;
  const std::string club = platform::UCase(platform::Trim(in.abbreviation));
  // The batting grid has no column for hit by pitch or sacrifice flies, yet the total OB needs
  // them, so they are summed on the side.
  long long hbp = 0, sf = 0, outs = 0, earned = 0;
  const std::int64_t count = RecordCount(bytes.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= count; ++i) {
    const auto p = RecordAt<records::PlayerRecord>(bytes, i);
    if (p.Get(pl::Year) != in.year || platform::UCase(platform::Trim(p.Get(kSeasonTeam))) != club) continue;
    const std::string name = platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName));
    auto both = [&](auto field, bool allowed) {
      const auto a = allowed ? p.PitchingAllowed(static_cast<std::size_t>(k)) : p.Batting(static_cast<std::size_t>(k));
      const auto b = allowed ? p.PitchingAllowed(static_cast<std::size_t>(k + 3)) : p.Batting(static_cast<std::size_t>(k + 3));
      return static_cast<long long>(a.Get(field)) + b.Get(field);
    };
    Batting b{both(bl::AtBats, false), both(bl::Hits, false), both(bl::Doubles, false), both(bl::Triples, false),
              both(bl::HomeRuns, false), both(bl::Walks, false), both(bl::HitByPitch, false), both(bl::SacrificeFlies, false)};
    const long long pa = b.ab + b.bb + b.hbp + both(bl::SacrificeHits, false) + b.sf;
    // Plate appearances decide, not at-bats, so a player who only walked is still listed, and a
    // pitcher who never came to bat is not.
    if (pa >= 1) {
      // The position with the most games in set 1, whichever set is shown. Pitching is the
      // starting value and a later position must have strictly more, so 20 games each at C and 1B
      // give C.
      int position = 1, most = p.Pitching(1).Get(pt::Games);
      for (int f = 2; f <= 9; ++f) {
        const int g = p.Fielding(f, 1).Get(fl::Games);
        if (g > most) most = g, position = f;
      }
      auto& row = page.batters.AddRow();
      row[0] = name + " " + kPositions[static_cast<std::size_t>(position - 1)];
      const auto extra = p.BattingExtra(k);
      const std::array<long long, 10> counts = {b.ab, b.h, b.d, b.t, b.hr, extra.Get(bx::Runs), both(bl::RunsBattedIn, false),
                                                b.bb, both(bl::Strikeouts, false), extra.Get(bx::StolenBases)};
      for (std::size_t c = 0; c < counts.size(); ++c) row[c + 1] = Whole(counts[c]);
      Rates(row, b);
      hbp += b.hbp, sf += b.sf;
    }
    const auto line = p.Pitching(k);
    if (line.Get(pt::Games) >= 1) {
      auto& row = page.pitchers.AddRow();
      row[0] = name;
      row[1] = Whole(line.Get(pt::Games));
      row[2] = Whole(line.Get(pt::GamesStarted));
      row[3] = Whole(line.Get(pt::CompleteGames));
      row[4] = TeamPageInnings(line.Get(pt::OutsPitched));
      row[5] = Whole(both(bl::Hits, true));
      row[6] = Whole(both(bl::HomeRuns, true));
      row[7] = Whole(both(bl::Walks, true));
      row[8] = Whole(both(bl::Strikeouts, true));
      row[9] = Whole(line.Get(pt::Wins));
      row[10] = Whole(line.Get(pt::Losses));
      row[11] = Whole(line.Get(pt::Saves));
      row[12] = EraText(line.Get(pt::EarnedRuns), line.Get(pt::OutsPitched));
      outs += line.Get(pt::OutsPitched), earned += line.Get(pt::EarnedRuns);
    }
  }
  SortTeamSeasonGrid(page.batters, in.batterSort, false);
  SortTeamSeasonGrid(page.pitchers, in.pitcherSort, true);

  // The totals under each grid: the sums of the rows shown; a grid without
  // rows leaves its counting cells empty.
  auto sums = [](const ResultGrid& g) {
    // Column 0 holds names and is not added. Val reads the cells back as numbers and the cast
    // drops decimals, so only the counting columns of the result are used.
    std::vector<long long> s(static_cast<std::size_t>(g.Cols()), 0);
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 1; c < g.Cols(); ++c) s[static_cast<std::size_t>(c)] += static_cast<long long>(platform::Val(g.At(r, c)));
    return s;
  };
  const bool anyPitcher = page.pitchers.Rows() > 1, anyBatter = page.batters.Rows() > 1;
  page.batterTotals.Reset(page.batters.Cols());
  page.batterTotals.widths = page.batters.widths;
  auto& bt = page.batterTotals.cells[0];
  const auto s = sums(page.batters);
  bt[0] = "Total";
  for (int c = 1; c <= 10 && anyBatter; ++c) bt[static_cast<std::size_t>(c)] = Whole(s[static_cast<std::size_t>(c)]);
  // The rates are worked out anew from the summed counts, not averaged over the rows; s[8] is the
  // walks column.
  Rates(bt, Batting{s[1], s[2], s[3], s[4], s[5], s[8], hbp, sf});

  page.pitcherTotals.Reset(page.pitchers.Cols());
  page.pitcherTotals.widths = page.pitchers.widths;
  auto& ptot = page.pitcherTotals.cells[0];
  const auto q = sums(page.pitchers);
  ptot[0] = "Total";
  for (int c = 1; c <= 11 && anyPitcher; ++c) ptot[static_cast<std::size_t>(c)] = Whole(q[static_cast<std::size_t>(c)]);
  // G and GS are the club's games once a pitcher is listed.
  if (anyPitcher) ptot[1] = ptot[2] = Whole(in.season.Get(tm::Wins) + in.season.Get(tm::Losses));
  // Taken from the outs, since innings texts cannot be added: 5.2 and 4.1 are 17 and 13 outs,
  // together 30, or 10 innings. This cell and the ERA are written without any pitcher too, as 0
  // and 0.00.
  ptot[4] = TeamPageInnings(static_cast<int>(outs));
  ptot[12] = EraText(earned, outs);
  return page;
}

}  // namespace halvar::encyclopedia
