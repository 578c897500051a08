/*
 * Builds the batting, pitching and fielding grids of a player's past seasons from an encyclopedia
 * file, and the text report of them. BuildHistory takes its options, finds the records under the
 * player's name through the cached keys of KeysOf, and puts each one through Accepted before
 * adding its rows. The card's own season follows, then the rows are put in year order and the
 * totals go below them. A statistic set is 1 for real and 2 for replay throughout. The key cache
 * is shared between calls, while the page's choices live in the league's setup record.
 */
#include "rosters/card/history.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "formulas/lines.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace gs = records::game_setup;
namespace tm = records::team;
using records::PlayerRecord;

namespace {

// The history's two choices have these setup bytes.
constexpr auto kHistorySeasonsChoice = gs::PlayerRosterSetting17147;
constexpr auto kHistoryKindChoice = gs::PlayerWindowSetting17149;
// The player-season's own club abbreviation.
constexpr records::TextAt<3> kSeasonTeam = pl::ReservedText1121;

// An age below this counts as not known, and Accepted then skips the birth-year test instead of
// refusing the season.
constexpr int kYoungestAgeKnown = 15;
constexpr int kBirthYearsApart = 5;
constexpr int kYearsAhead = 25;
constexpr int kMostInterference = 10;
constexpr double kMostEra = 999;
// Fifteen characters of first name and fifteen of last name. Both Key functions must keep this
// length and order, because names are compared as whole 30-character pieces, padding included.
constexpr std::size_t kKeyLength = 30;
// Reads take whole records, so no record is split between two buffers and every name stands at the
// start of its record.
constexpr std::size_t kRecordsPerRead = 4096;

std::string Key(const PlayerRecord& p) { return platform::UCase(p.Get(pl::FirstName)) + platform::UCase(p.Get(pl::LastName)); }
std::string Key(const char* bytes) {
  // First name at 15, last name at 0: the key is the first name, then the last.
  return platform::UCase(std::string_view(bytes + 15, 15)) + platform::UCase(std::string_view(bytes, 15));
}

struct Wide {
  std::int64_t g = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, r = 0, rbi = 0, bb = 0, k = 0, hbp = 0, sh = 0, sf = 0,
               sb = 0, cs = 0, ibb = 0;
};
Wide BattingOf(const PlayerRecord& p, int set, bool allowed) {
  const auto k = static_cast<std::size_t>(set);
  const formulas::LineCounts c = allowed ? formulas::BothHandsOf(p.PitchingAllowed(k), p.PitchingAllowed(k + 3))
                                         : formulas::BothHandsOf(p.Batting(k), p.Batting(k + 3));
  Wide w{.ab = c.AtBats, .h = c.Hits, .d = c.Doubles, .t = c.Triples, .hr = c.HomeRuns, .rbi = c.RunsBattedIn,
         .bb = c.Walks, .k = c.Strikeouts, .hbp = c.HitByPitch, .sh = c.SacrificeHits, .sf = c.SacrificeFlies,
         .ibb = c.IntentionalWalks};
  const auto x = p.BattingExtra(set);
  w.g = x.Get(bx::Games);
  w.r = x.Get(bx::Runs);
  w.sb = x.Get(bx::StolenBases);
  w.cs = x.Get(bx::CaughtStealing);
  return w;
}

// Innings in the box-score way, where the digit after the point counts outs and not tenths: 20
// outs give 6.2. For 18 outs the mask can leave a bare point at the end, which is dropped to give
// 6. No outs give an empty cell.
std::string Innings(std::int64_t outs) {
  if (outs <= 0) return "";
  std::string text = platform::Format(static_cast<double>(outs / 3) + static_cast<double>(outs % 3) / 10, "###.#");
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

DisplayGrid BattingFrame() {
  DisplayGrid g;
  g.columns = {{"", 500},        {"", 500},        {"       G", 530}, {"       AB", 660}, {"       H", 530},
               {"  2B", 410},    {"  3B", 410},    {" HR", 410},      {"    TB", 530},    {"      R", 530},
               {"   RBI", 530},  {"    BB", 530},  {"      K", 530},  {"  Hb", 410},      {" SH", 410},
               {"  SF", 410},    {" SB", 410},     {" CS", 410},      {"    Avg", 590},   {"     OB", 590},
               {"   Slug", 590}, {"   OPS", 590}};
  return g;
}
DisplayGrid PitchingFrame() {
  DisplayGrid g;
  g.columns = {{"", 500},      {"", 500},      {"      G", 485}, {"  GS", 485},    {"  CG", 485},    {"         IP", 680},
               {"      H", 485}, {"      R", 485}, {"    ER", 485}, {" HR", 395},     {" SH", 395},     {"  SF", 395},
               {" Hb", 395},   {"   BB", 485},  {"     K", 485}, {"  IB", 395},    {"  W", 395},     {"    L", 395},
               {"     Pct", 610}, {"  Sv", 395}, {"   Whip", 660}, {"    Avg", 610}, {"    ERA", 610}};
  return g;
}

// Fills cells 2 to 21 of a row that already has its year and club. `games` is passed apart from
// `w` because a pitcher without batting games shows his pitching games. `interference` only
// enlarges the on-base divisor.
void BattingCells(std::vector<std::string>& row, const Wide& w, std::int64_t games, std::int64_t interference) {
  // Hits already count one base for each hit, so a double adds one more, a triple two and a home
  // run three: 150 hits with 30 doubles, 5 triples and 20 home runs make 150 + 30 + 10 + 60 = 250.
  const std::int64_t tb = w.h + w.d + 2 * w.t + 3 * w.hr;
  const std::int64_t cells[] = {games, w.ab, w.h, w.d, w.t, w.hr, tb, w.r, w.rbi, w.bb, w.k, w.hbp, w.sh, w.sf, w.sb, w.cs};
  for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 2] = std::to_string(cells[c]);
  const double avg = w.ab > 0 ? static_cast<double>(w.h) / static_cast<double>(w.ab) : 0;
  const std::int64_t obd = w.ab + w.bb + w.sf + w.hbp + interference;
  const double ob = obd > 0 ? static_cast<double>(w.h + w.bb + w.hbp) / static_cast<double>(obd) : 0;
  const double slug = w.ab > 0 ? static_cast<double>(tb) / static_cast<double>(w.ab) : 0;
  row[18] = Rate3(avg);
  row[19] = Rate3(ob);
  row[20] = platform::Format(slug, "###.000");
  row[21] = Rate3(ob + slug);
}

struct PitchingSums {
  std::int64_t g = 0, gs = 0, cg = 0, outs = 0, h = 0, r = 0, er = 0, hr = 0, sh = 0, sf = 0, hbp = 0, bb = 0, k = 0,
               ibb = 0, w = 0, l = 0, sv = 0, ab = 0;
  // Adds counts alone. Rates are worked out from the sums in PitchingCells, since an average of
  // season rates would weigh a short season like a full one.
  void Add(const PitchingSums& o) {
    g += o.g; gs += o.gs; cg += o.cg; outs += o.outs; h += o.h; r += o.r; er += o.er; hr += o.hr; sh += o.sh;
    sf += o.sf; hbp += o.hbp; bb += o.bb; k += o.k; ibb += o.ibb; w += o.w; l += o.l; sv += o.sv; ab += o.ab;
  }
};
PitchingSums PitchingOf(const PlayerRecord& p, int set) {
  const Wide a = BattingOf(p, set, true);
  const auto line = p.Pitching(set);
  PitchingSums s;
  s.g = line.Get(pt::Games);
  s.gs = line.Get(pt::GamesStarted);
  s.cg = line.Get(pt::CompleteGames);
  s.outs = line.Get(pt::OutsPitched);
  s.h = a.h;
  s.r = line.Get(pt::RunsAllowed);
  s.er = line.Get(pt::EarnedRuns);
  s.hr = a.hr;
  s.sh = a.sh;
  s.sf = a.sf;
  s.hbp = a.hbp;
  s.bb = a.bb;
  s.k = a.k;
  s.ibb = a.ibb;
  s.w = line.Get(pt::Wins);
  s.l = line.Get(pt::Losses);
  s.sv = line.Get(pt::Saves);
  s.ab = a.ab;
  return s;
}
// The mask for the earned run average is the caller's, as season rows and the totals row use
// different ones. Every divisor is tested first, so a line without outs, decisions or at bats
// shows zero rates.
void PitchingCells(std::vector<std::string>& row, const PitchingSums& s, const char* eraMask) {
  const std::int64_t cells[] = {s.g, s.gs, s.cg};
  for (std::size_t c = 0; c < 3; ++c) row[c + 2] = std::to_string(cells[c]);
  row[5] = Innings(s.outs);
  const std::int64_t more[] = {s.h, s.r, s.er, s.hr, s.sh, s.sf, s.hbp, s.bb, s.k, s.ibb, s.w, s.l};
  for (std::size_t c = 0; c < std::size(more); ++c) row[c + 6] = std::to_string(more[c]);
  row[18] = Rate3(s.w + s.l > 0 ? static_cast<double>(s.w) / static_cast<double>(s.w + s.l) : 0);
  row[19] = std::to_string(s.sv);
  const double innings = static_cast<double>(s.outs) / 3;
  row[20] = platform::Format(s.outs >= 1 ? static_cast<double>(s.bb + s.h) / innings : 0, "#####.000");
  row[21] = Rate3(s.ab >= 1 ? static_cast<double>(s.h) / static_cast<double>(s.ab) : 0);
  // The cap holds back the figures of very short outings: 40 earned runs in one out would be 40 *
  // 9 / (1/3) = 1080 and show as 999.
  row[22] = platform::Format(s.outs > 0 ? std::min(kMostEra, static_cast<double>(s.er) * 9 / innings) : 0, eraMask);
}

// Years ascending by number, "YTD" after them; stable for equal years.
void OrderByYear(DisplayGrid& g) {
  // When just one of the two rows is YTD, the other goes first. Comparing by number also means a
  // row with an empty year counts as 0 and would go to the top, so totals rows must be added after
  // the sort.
  std::stable_sort(g.rows.begin(), g.rows.end(), [](const auto& a, const auto& b) {
    const bool ay = a[0] == "YTD", by = b[0] == "YTD";
    if (ay != by) return by;
    return std::atoi(a[0].c_str()) < std::atoi(b[0].c_str());
  });
}

// An array rather than the named counts of the type in fielding_grids.h, so that the grid can run
// over it: entry k goes to column k + 2.
struct FieldingCounts {
  std::array<std::int64_t, 10> c{};  // games, po, a, e, dp, tp, great, pb, sb, cs
};
struct SeasonFielding {
  std::string year, team;
  std::array<FieldingCounts, 10> byPosition{};
};
// Passed balls, stolen bases and runners caught are kept once for the player and not by position,
// so the same three figures are copied into all nine entries. They have meaning only at position
// 2.
SeasonFielding FieldingOf(const PlayerRecord& p, int set, std::string year, std::string team) {
  SeasonFielding f{std::move(year), std::move(team), {}};
  for (int pos = 1; pos <= 9; ++pos) {
    const auto l = p.Fielding(pos, set);
    auto& c = f.byPosition[static_cast<std::size_t>(pos)].c;
    c = {l.Get(fl::Games), l.Get(fl::Putouts), l.Get(fl::Assists), l.Get(fl::Errors), l.Get(fl::DoublePlays),
         l.Get(fl::TriplePlays), l.Get(fl::GreatPlays), p.Get(pl::PassedBalls, static_cast<std::size_t>(set)),
         p.Get(pl::CatcherStolenBases, static_cast<std::size_t>(set)),
         p.Get(pl::CatcherCaughtStealing, static_cast<std::size_t>(set))};
  }
  return f;
}

// Every history row at one position, a season he did not play there as zeros;
// the catcher's columns keep no width at the other positions.
DisplayGrid FieldingHistoryGrid(const std::vector<SeasonFielding>& seasons, int pos) {
  const bool catcher = pos == 2;
  DisplayGrid g;
  g.columns = {{"", 500},           {"", 500},          {"        G", 600},           {"     PO", 600},
               {"        A", 600},  {"        E", 600}, {"      DP", 600},            {"      TP", 600},
               {" Great", 620},     {"      PB", 600},  {"      SB", catcher ? 600 : 0}, {"      CS", catcher ? 600 : 0},
               {"   SB%", catcher ? 590 : 0}, {"    Pct", 620}};
  // Works on one season or on the totals alike. The percentage is putouts and assists over those
  // plus errors: 60 + 35 with 5 errors is 95 / 100 = 0.95. SB% is the share of attempts in which
  // the runner was safe.
  auto rates = [](std::vector<std::string>& row, const std::array<std::int64_t, 10>& c) {
    const std::int64_t attempts = c[8] + c[9], chances = c[1] + c[2] + c[3];
    row[12] = Rate3(attempts > 0 ? static_cast<double>(c[8]) / static_cast<double>(attempts) : 0);
    row[13] = Rate3(chances > 0 ? static_cast<double>(c[1] + c[2]) / static_cast<double>(chances) : 0);
  };
  std::array<std::int64_t, 10> total{};
  for (const auto& s : seasons) {
    const auto& c = s.byPosition[static_cast<std::size_t>(pos)].c;
    auto& row = g.AddRow();
    row[0] = s.year;
    row[1] = s.team;
    // Entry 7, the passed balls, is skipped away from catcher because FieldingOf has copied the
    // catcher's figure to every position.
    for (std::size_t k = 0; k < 10; ++k)
      if (k != 7 || catcher) row[k + 2] = std::to_string(c[k]);
    rates(row, c);
    for (std::size_t k = 0; k < 10; ++k)
      if (k != 7 || catcher) total[k] += c[k];
  }
  OrderByYear(g);
  // Added after the sort so that it stays at the bottom. Its year and club cells are left as
  // AddRow gives them.
  auto& row = g.AddRow();
  for (std::size_t k = 0; k < 10; ++k) row[k + 2] = std::to_string(total[k]);
  rates(row, total);
  return g;
}

// Compares the real set only: at bats, outs pitched and games at each of the nine positions.
// Accepted uses it as proof that two records are the same man when their ages disagree.
bool SameRealPlay(const PlayerRecord& a, const PlayerRecord& b) {
  if (BattingOf(a, 1, false).ab != BattingOf(b, 1, false).ab) return false;
  if (a.Pitching(1).Get(pt::OutsPitched) != b.Pitching(1).Get(pt::OutsPitched)) return false;
  for (int pos = 1; pos <= 9; ++pos)
    if (a.Fielding(pos, 1).Get(fl::Games) != b.Fielding(pos, 1).Get(fl::Games)) return false;
  return true;
}

// The identity and season tests a stored season passes before it is shown.
bool Accepted(const PlayerRecord& card, const PlayerRecord& r, const HistoryOptions& o) {
  const int cardYear = card.Get(pl::Year), year = r.Get(pl::Year);
  const int cardAge = card.Get(pl::Age), age = r.Get(pl::Age);
  // Year less age stands for the year of birth. A card of 1990 at age 30 gives 1960 and a stored
  // 1985 at age 20 gives 1965, which is 5 apart and fails unless the real play matches.
  if (cardAge >= kYoungestAgeKnown && age >= kYoungestAgeKnown &&
      std::abs((cardYear - cardAge) - (year - age)) >= kBirthYearsApart) {
    // Without this test two records with no real play at all would match on zeros and pass as the
    // same man.
    const bool played = BattingOf(card, 1, false).ab > 0 || card.Pitching(1).Get(pt::OutsPitched) > 0;
    if (!(played && SameRealPlay(card, r))) return false;
  }
  if (year > cardYear + kYearsAhead) return false;
  if (o.choice.previousOnly && year >= cardYear) return false;
  // The card's own year is added by BuildHistory from the card itself, so a stored season of that
  // year is taken only in a projection league.
  if (year == cardYear && !o.projectionLeague) return false;
  // Records outside the league's club numbers, free agents among them, are not shown as seasons.
  const int team = r.Get(pl::TeamNumber);
  if (team < 1 || team > tm::kLeagueTeams) return false;
  // Games in either set are enough, so a season with real play alone is still listed, with zeros,
  // when the replay set is chosen.
  if (r.BattingExtra(1).Get(bx::Games) < 1 && r.BattingExtra(2).Get(bx::Games) < 1 && r.Pitching(1).Get(pt::Games) < 1 &&
      r.Pitching(2).Get(pt::Games) < 1)
    return false;
  return true;
}

// The name keys of an encyclopedia's player-season file, read once for the
// run, so a display compares names in memory and reads only his seasons. A
// file of another name, length or time is read again.
struct NameKeys {
  std::string path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  std::vector<char> keys;  // kKeyLength bytes a record
  std::size_t count = 0;
  bool loaded = false;
};
NameKeys gNameKeys;
// A state reset empties the cache, and the next call of KeysOf reads the file again.
const platform::StateResetRegistrar kNameKeysReset{"encyclopedia name keys", [] { gNameKeys = NameKeys{}; }};

// The reference is to the shared cache: a later call for another or changed file, or a state
// reset, replaces what it refers to. The stream's position and flags are changed here, so a caller
// must clear and seek before its own reads.
const NameKeys& KeysOf(const std::string& path, std::ifstream& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const auto time = std::filesystem::last_write_time(path, error);
  NameKeys& k = gNameKeys;
  if (k.loaded && k.path == path && k.size == size && k.time == time) return k;
  // With 1200-byte records, a file of 2999 bytes gives (2999 + 600) / 1200 = 2 records, and one of
  // 3000 bytes gives 3.
  k = NameKeys{path, size, time, {}, 0, true};
  // A trailing part record counts when at least half of it is there.
  k.count = static_cast<std::size_t>((size + PlayerRecord::kRecordLength / 2) / PlayerRecord::kRecordLength);
  k.keys.assign(k.count * kKeyLength, '\0');  // a record too short for its names matches no one
  std::vector<char> buffer(kRecordsPerRead * PlayerRecord::kRecordLength);
  std::size_t record = 0;
  file.clear();
  file.seekg(0);
  while (file && record < k.count) {
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<std::size_t>(file.gcount());
    for (std::size_t at = 0; at < got && record < k.count; at += PlayerRecord::kRecordLength, ++record) {
      // The record number still moves on in the loop header, so the keys stay in step with the
      // file and entry i belongs to record i. The skipped key keeps its zero bytes.
      if (got - at < kKeyLength) continue;
      const std::string name = Key(buffer.data() + at);
      std::copy(name.begin(), name.end(), k.keys.begin() + static_cast<std::ptrdiff_t>(record * kKeyLength));
    }
    // A short read means the end of the file was reached.
    if (got < buffer.size()) break;
  }
  return k;
}

}  // namespace

HistoryChoice HistoryChoiceFromSetup() {
  const auto& setup = league::League().setup.GameSetup;
  HistoryChoice c;
  // A stored number outside 1 to 10 is brought to the nearest end, so a setup still holding 0
  // opens the first encyclopedia.
  c.encyclopedia = std::clamp<int>(setup.Get(gs::EncyclopediaChoice), 1, 10);
  // The setup byte is 1 for replay and any other value means real, while the page counts sets as 1
  // and 2. SaveHistoryChoice writes the same mapping back.
  c.statSet = setup.Get(kHistoryKindChoice) == 1 ? 2 : 1;
  c.previousOnly = setup.Get(kHistorySeasonsChoice) == 1;
  return c;
}

bool SaveHistoryChoice(const HistoryChoice& choice) {
  // The setup in memory is changed before it is saved, so it holds the new choice for this run
  // even when the result is false.
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::EncyclopediaChoice, static_cast<std::uint8_t>(std::clamp(choice.encyclopedia, 1, 10)));
  setup.Set(kHistoryKindChoice, static_cast<std::uint8_t>(choice.statSet == 2 ? 1 : 0));
  setup.Set(kHistorySeasonsChoice, static_cast<std::uint8_t>(choice.previousOnly ? 1 : 0));
  return league::SaveGameSetup();
}

std::vector<std::string> EncyclopediaNames() {
  const auto& setup = league::League().setup.GameSetup;
  std::vector<std::string> names;
  for (std::size_t i = 1; i <= 10; ++i) names.push_back(setup.Get(gs::EncyclopediaNames[i]));
  return names;
}

std::string EncyclopediaFilePath(int choice) {
  const auto names = EncyclopediaNames();
  // The names are numbered from 1 in the setup but from 0 in the list, hence the 1 taken off after
  // the clamp. An empty result tells BuildHistory that there is no name to open.
  const std::string name = platform::Trim(names[static_cast<std::size_t>(std::clamp(choice, 1, 10) - 1)]);
  // A file name only: the page may create it, and never outside the data root.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("\\/:") != std::string::npos) return "";
  return platform::HostPath(league::League().folders.DataDrive + std::string(league::kDataRootFolder) + "\\" + name).string();
}

HistoryOptions HistoryOptionsFor(const CardSource& s) {
  HistoryOptions o;
  o.choice = HistoryChoiceFromSetup();
  const std::string folder = platform::UCase(league::League().folders.LeagueFolder);
  auto endsWith = [&](std::string_view tail) { return folder.size() >= tail.size() && folder.compare(folder.size() - tail.size(), tail.size(), tail) == 0; };
  // The folder may be stored with or without its closing backslash, and it was put in upper case
  // above, so case does not matter.
  o.projectionLeague = endsWith("PROJECTION\\") || endsWith("PROJECTION");
  const auto& table = league::League().teams.TeamTable;
  // A team number outside the table leaves the abbreviation empty.
  if (s.team >= 0 && s.team < static_cast<int>(table.size()))
    o.currentAbbreviation = platform::Trim(table[static_cast<std::size_t>(s.team)].Get(tm::Abbreviation));
  return o;
}

HistoryPage BuildHistory(const PlayerRecord& player, const HistoryOptions& o) {
  HistoryPage page;
  page.batting = BattingFrame();
  page.pitching = PitchingFrame();
  const int set = o.choice.statSet == 2 ? 2 : 1;
  const std::string key = Key(player);
  std::vector<SeasonFielding> fielding;
  PitchingSums pitchingTotal;

  // A missing file is made empty, as opening it for records does: the page
  // then shows the current season alone, with no word.
  const std::string path = o.filePath.empty() ? EncyclopediaFilePath(o.choice.encyclopedia) : o.filePath;
  std::error_code missing;
  // The temporary stream is closed at the end of this statement, before the file is opened for
  // reading. Append mode keeps the content of a file that appears between the test and the
  // opening. If the file cannot be made, the open below fails and the message is set.
  if (!path.empty() && !std::filesystem::exists(path, missing)) std::ofstream(path, std::ios::binary | std::ios::app);
  std::ifstream file(path, std::ios::binary);
  if (path.empty() || !file) {
    const std::string name = path.empty() ? std::string() : std::filesystem::path(path).filename().string();
    page.message = name.empty() ? "The chosen encyclopedia has no usable name: the current season only."
                                : "No player file of the encyclopedia \"" + name + "\" could be read: the current season only.";
  } else {
    const NameKeys& keys = KeysOf(path, file);
    std::vector<char> bytes(PlayerRecord::kRecordLength);
    PlayerRecord r;
    for (std::size_t i = 0; i < keys.count; ++i) {
      if (std::string_view(keys.keys.data() + i * kKeyLength, kKeyLength) != key) continue;
      // Only a season under his name is read from the file.
      file.clear();
      // The stream is cleared first because the key scan or an earlier short read can leave it
      // failed, and a failed stream does not seek.
      file.seekg(static_cast<std::streamoff>(i * PlayerRecord::kRecordLength));
      file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      const auto have = static_cast<std::size_t>(file.gcount());
      if (have < kKeyLength) continue;
      // A fresh record each time, so that a short last record does not keep bytes of the season
      // read before it.
      r = PlayerRecord{};
      std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()), have, r.bytes.data());
      if (!Accepted(player, r, o)) continue;
      const std::string year = std::to_string(r.Get(pl::Year));
      const Wide w = BattingOf(r, set, false);
      // A season counts as stored twice when year, at bats, hits, walks and strikeouts agree,
      // compared as the text of the cells. Two clubs in one year normally differ there and keep
      // both rows. A duplicate adds neither a batting row nor fielding and is not counted in
      // `found`.
      const bool duplicate = std::any_of(page.batting.rows.begin(), page.batting.rows.end(), [&](const auto& row) {
        return row[0] == year && row[3] == std::to_string(w.ab) && row[4] == std::to_string(w.h) &&
               row[11] == std::to_string(w.bb) && row[12] == std::to_string(w.k);
      });
      if (!duplicate) {
        ++page.found;
        auto& row = page.batting.AddRow();
        row[0] = year;
        row[1] = r.Get(kSeasonTeam);
        // Interference counts toward on-base percentage in the replay set alone, and a number
        // above 10 is taken as 0.
        const int interference = r.Get(pl::ReachedOnInterference);
        BattingCells(row, w, w.g != 0 ? w.g : r.Pitching(set).Get(pt::Games),
                     set == 2 && interference <= kMostInterference ? interference : 0);
        fielding.push_back(FieldingOf(r, set, year, r.Get(kSeasonTeam)));
      }
      // Tested apart from the batting row, so a pitching line can be added though the batting line
      // was a duplicate. Games in either set give a row, which may hold zeros in the set shown.
      if (r.Pitching(1).Get(pt::Games) > 0 || r.Pitching(2).Get(pt::Games) > 0) {
        const PitchingSums ps = PitchingOf(r, set);
        const bool dup = std::any_of(page.pitching.rows.begin(), page.pitching.rows.end(), [&](const auto& row) {
          return row[0] == year && row[6] == std::to_string(ps.h) && row[13] == std::to_string(ps.bb) &&
                 row[14] == std::to_string(ps.k);
        });
        if (!dup) {
          auto& row = page.pitching.AddRow();
          row[0] = year;
          row[1] = r.Get(kSeasonTeam);
          PitchingCells(row, ps, "####0.00");
          pitchingTotal.Add(ps);
        }
      }
    }
  }

  // The current season.
  const auto& table = league::League().teams.TeamTable;
  // A number outside the league's clubs leaves the name FA, and the range test also guards the
  // table index.
  const int own = player.Get(pl::TeamNumber);
  std::string ownAbbreviation = "FA";
  if (own >= 1 && own <= tm::kLeagueTeams) ownAbbreviation = platform::Trim(table[static_cast<std::size_t>(own)].Get(tm::Abbreviation));
  const std::string year = set == 2 ? "YTD" : std::to_string(player.Get(pl::Year));
  const std::string team = set == 2 ? o.currentAbbreviation : ownAbbreviation;
  {
    // The card's own season passes neither Accepted nor the duplicate test, so the batting grid
    // has this row even when no file could be read.
    const Wide w = BattingOf(player, set, false);
    auto& row = page.batting.AddRow();
    row[0] = year;
    row[1] = team;
    BattingCells(row, w, w.g != 0 ? w.g : player.Pitching(set).Get(pt::Games), 0);
    // The fielding history names the shown club in both sets.
    fielding.push_back(FieldingOf(player, set, year, o.currentAbbreviation));
  }
  OrderByYear(page.batting);
  {
    Wide total;
    // The totals are read back from the shown cells, so the games include those taken from
    // pitching lines. The null entry is total bases, which BattingCells works out again from the
    // summed hits. This must run before the totals row is added, or that row would count itself.
    for (const auto& row : page.batting.rows) {
      std::int64_t* fields[] = {&total.g, &total.ab, &total.h, &total.d, &total.t, &total.hr, nullptr, &total.r,
                                &total.rbi, &total.bb, &total.k, &total.hbp, &total.sh, &total.sf, &total.sb, &total.cs};
      for (std::size_t c = 0; c < std::size(fields); ++c)
        if (fields[c]) *fields[c] += std::atoll(row[c + 2].c_str());
    }
    auto& row = page.batting.AddRow();
    BattingCells(row, total, total.g, 0);
  }
  // The current season needs an out pitched in the chosen set, unlike stored seasons, which need
  // only games.
  if (player.Pitching(set).Get(pt::OutsPitched) >= 1) {
    const PitchingSums ps = PitchingOf(player, set);
    auto& row = page.pitching.AddRow();
    row[0] = year;
    row[1] = team;
    PitchingCells(row, ps, "####0.00");
    pitchingTotal.Add(ps);
  }
  // No totals row is added to an empty grid, so a player who never pitched has no pitching rows
  // and HistoryReport leaves that grid out.
  if (!page.pitching.rows.empty()) {
    OrderByYear(page.pitching);
    auto& row = page.pitching.AddRow();
    PitchingCells(row, pitchingTotal, "##0.00");
  }

  // Games are summed by position over all the seasons shown. The comparison is strict, so on a tie
  // the lower number stays: 40 games at both 3 and 7 choose 3. With no games anywhere the page
  // keeps position 1.
  std::array<std::int64_t, 10> games{};
  for (const auto& s : fielding)
    for (int pos = 1; pos <= 9; ++pos) games[static_cast<std::size_t>(pos)] += s.byPosition[static_cast<std::size_t>(pos)].c[0];
  for (int pos = 1; pos <= 9; ++pos) {
    page.fielding.push_back(FieldingHistoryGrid(fielding, pos));
    if (games[static_cast<std::size_t>(pos)] > games[static_cast<std::size_t>(page.fieldingPosition)]) page.fieldingPosition = pos;
  }
  page.label = "Records Found: " + std::to_string(page.found);
  return page;
}

std::vector<std::string> HistoryReport(const PlayerRecord& player, const HistoryPage& page) {
  // Each cell is five blanks and its text, of which the last six characters
  // are written: a longer text keeps its last six, an empty cell is five blanks.
  constexpr std::size_t kCell = 6;
  std::vector<std::string> lines;
  lines.push_back(platform::Trim(player.Get(pl::FirstName)) + " " + platform::Trim(player.Get(pl::LastName)) + " History");
  lines.push_back("");
  // The title of the at-bats column, seven blanks and AB, becomes four blanks and AB; the text
  // 1234567 becomes 234567.
  auto cell = [](const std::string& text) {
    const std::string padded = std::string(kCell - 1, ' ') + text;
    return padded.substr(padded.size() > kCell ? padded.size() - kCell : 0);
  };
  // The header row, every season row and the totals, then an empty line; a
  // grid without a season row is left out. The fielding grid is not reported.
  auto grid = [&](const DisplayGrid& g) {
    if (g.rows.empty()) return;
    std::string head;
    for (const auto& c : g.columns) head += cell(c.title);
    lines.push_back(head);
    for (const auto& row : g.rows) {
      std::string text;
      for (const auto& c : row) text += cell(c);
      lines.push_back(text);
    }
    lines.push_back("");
  };
  grid(page.batting);
  grid(page.pitching);
  return lines;
}

}  // namespace halvar::rosters::card
