/*
 * Fills the players' batting and pitching lines against left- and right-handed opponents from two
 * CSV files. SeamheadsSplitsTool drives the run on an in-memory copy of the player file: it
 * corrects row names, pairs rows with players, asks about what stayed unpaired, writes the splits,
 * and last folds club records into players off the league's clubs. Pairing leaves its result in
 * two places, the taken mark on a row and a match vector indexed by player, which the report and
 * the writer then read. The player file is replaced in one commit at the end, or with name
 * corrections alone after a No.
 */
#include "devtools/imports/split_import.h"

#include <cmath>
#include <cstdlib>

#include "devtools/csv_reader.h"
#include "devtools/devtool_tools.h"
#include "devtools/imports/club_codes.h"
#include "devtools/imports/early_lineups.h"
#include "devtools/imports/import_input.h"
#include "devtools/imports/program_commit.h"
#include "league/corrections/corrections.h"
#include "league/corrections/list_files.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {

namespace pr = records::player;
namespace bl = records::batting_line;
using records::PlayerRecord;

std::string SplitsFolder = kDefaultSplitsFolder;

namespace {

// Registered below SplitsFolder so that the string is constructed before the registrar that refers
// to it.
const platform::StateResetRegistrar kStateReset{"splits folder", [] { SplitsFolder = kDefaultSplitsFolder; }};

// Statistics 1 to 12 of a split row and the line fields they feed.
enum Stat { kAtBats, kHits, kDoubles, kTriples, kHomeRuns, kRunsBattedIn, kWalks, kIntentionalWalks, kStrikeouts,
            kHitByPitch, kSacrificeHits, kSacrificeFlies };
// Indexed by Stat, as are SplitRow::left and right, so the order here, in the enum and in the
// file's columns must stay the same. A row carries a 13th statistic per side that has no Stat and
// is never written to a player.
constexpr const char* kStatNames[] = {"at bats", "hits", "doubles", "triples", "home runs", "runs batted in", "walks",
                                      "intentional walks", "strikeouts", "hit by pitch", "sacrifice hits",
                                      "sacrifice flies"};

// Any index that is not a case falls to sacrifice flies, so callers keep s between kAtBats and
// kSacrificeFlies.
int GetStat(records::ConstBattingLineView v, int s) {
  switch (s) {
    case kAtBats: return v.Get(bl::AtBats);
    case kHits: return v.Get(bl::Hits);
    case kDoubles: return v.Get(bl::Doubles);
    case kTriples: return v.Get(bl::Triples);
    case kHomeRuns: return v.Get(bl::HomeRuns);
    case kRunsBattedIn: return v.Get(bl::RunsBattedIn);
    case kWalks: return v.Get(bl::Walks);
    case kIntentionalWalks: return v.Get(bl::IntentionalWalks);
    case kStrikeouts: return v.Get(bl::Strikeouts);
    case kHitByPitch: return v.Get(bl::HitByPitch);
    case kSacrificeHits: return v.Get(bl::SacrificeHits);
    default: return v.Get(bl::SacrificeFlies);
  }
}
// Names the statistics limited to 255 by SetStat; the others may go up to 32767.
bool IsByte(int s) {
  return s == kDoubles || s == kTriples || s == kHomeRuns || s == kIntentionalWalks || s == kHitByPitch ||
         s == kSacrificeHits || s == kSacrificeFlies;
}
// False when `value` does not fit the field: nothing is then set.
bool SetStat(records::BattingLineView v, int s, int value) {
  // The range is tested before the switch, so a refused value leaves the line untouched: 256
  // doubles is refused, 256 hits is accepted.
  if (value < 0 || value > (IsByte(s) ? 255 : 32767)) return false;
  switch (s) {
    case kAtBats: v.Set(bl::AtBats, value); break;
    case kHits: v.Set(bl::Hits, value); break;
    case kDoubles: v.Set(bl::Doubles, value); break;
    case kTriples: v.Set(bl::Triples, value); break;
    case kHomeRuns: v.Set(bl::HomeRuns, value); break;
    case kRunsBattedIn: v.Set(bl::RunsBattedIn, value); break;
    case kWalks: v.Set(bl::Walks, value); break;
    case kIntentionalWalks: v.Set(bl::IntentionalWalks, value); break;
    case kStrikeouts: v.Set(bl::Strikeouts, value); break;
    case kHitByPitch: v.Set(bl::HitByPitch, value); break;
    case kSacrificeHits: v.Set(bl::SacrificeHits, value); break;
    default: v.Set(bl::SacrificeFlies, value); break;
  }
  return true;
}

// Clubs 1 to 80 are the league's own. Players on them can be paired with rows and serve as the
// source when FoldOffLeaguePlayers adds up club records.
bool OnLeagueClub(const PlayerRecord& p) {
  const int t = p.Get(pr::TeamNumber);
  return t >= 1 && t <= 80;
}
// The wider range takes in 81 to 99 as well, the numbers FoldOffLeaguePlayers treats as off the
// league. A player with team 0 has no playing time by the counts below.
bool OnAnyClub(const PlayerRecord& p) {
  const int t = p.Get(pr::TeamNumber);
  return t >= 1 && t <= 99;
}
int PlateAppearances(const PlayerRecord& p) {
  if (!OnAnyClub(p)) return 0;
  int n = 0;
  for (std::size_t k : {1u, 4u}) {
    const auto v = p.Batting(k);
    n += v.Get(bl::AtBats) + v.Get(bl::Walks) + v.Get(bl::HitByPitch) + v.Get(bl::SacrificeHits) +
         v.Get(bl::SacrificeFlies);
  }
  return n;
}
// Sacrifices are left out here although SplitRow::PlateAppearances counts them, so the two figures
// can differ for the same pitcher. PairPitchers compares them within a tolerance, not for
// equality.
int BattersFaced(const PlayerRecord& p) {
  if (!OnAnyClub(p)) return 0;
  int n = 0;
  for (std::size_t k : {1u, 4u}) {
    const auto v = p.PitchingAllowed(k);
    n += v.Get(bl::AtBats) + v.Get(bl::Walks) + v.Get(bl::HitByPitch);
  }
  return n;
}
int HitsAllowed(const PlayerRecord& p) {
  if (!OnAnyClub(p)) return 0;
  return p.PitchingAllowed(1).Get(bl::Hits) + p.PitchingAllowed(4).Get(bl::Hits);
}

// Names are compared trimmed and in upper case, so " Smith" and "SMITH" are the same key.
std::string Key(std::string_view text) { return platform::UCase(platform::Trim(text)); }
std::string FirstLetter(std::string_view text) { return platform::Left(Key(text), 1); }

// The row's team code and the player's club start with the same letter.
bool SameTeamInitial(const PlayerRecord& p, const SplitRow& r) {
  // The team number indexes the table directly, so callers test OnLeagueClub first. Two clubs with
  // the same initial are not told apart here; the name and the playing time have to do that.
  const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(p.Get(pr::TeamNumber))];
  return FirstLetter(r.team) == FirstLetter(club.Get(records::team::Abbreviation));
}

std::string PlayerName(const PlayerRecord& p) {
  return platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName));
}

namespace lists = league::corrections::lists;

// A list row has three entries: the file's full name, then the first and last name to use. This
// function puts the key test on entries 0 and 2 and leaves the first name in entry 1 without one.
bool CheckRowName(const std::vector<std::string>& v, std::string& why) {
  return lists::HasCount(v, 3, why) && lists::IsKey(v, 0, why) && lists::IsKey(v, 2, why);
}

// The static is built on the first call, and later calls return the same object.
const lists::ListShape& SplitRowNameShape() {
  static const lists::ListShape shape{
      .fileName = kSplitRowNamesFile, .tableSections = {""}, .check = &CheckRowName, .form = lists::ListForm::Rows};
  return shape;
}

}  // namespace

// Must run before pairing, which sees just the names in the rows. The comparison is exact,
// including case, against the trimmed first and last name joined by one blank.
void CorrectRowNames(std::vector<SplitRow>& rows) {
  const auto& names = lists::ProgramCorrectionList(SplitRowNameShape()).Table("");
  for (SplitRow& r : rows) {
    const std::string key = r.first + " " + r.last;
    for (const auto& n : names) {
      if (n.values[0] != key) continue;
      r.first = n.values[1];
      r.last = n.values[2];
      // The first matching entry wins, and stopping here keeps a corrected name from being looked
      // up again through the rest of the list.
      break;
    }
  }
}

int SplitRow::PlateAppearances() const {
  int n = 0;
  for (int s : {kAtBats, kWalks, kHitByPitch, kSacrificeHits, kSacrificeFlies}) n += left[s] + right[s];
  return n;
}

std::optional<std::vector<SplitRow>> ReadSplitRows(const std::string& contents, const std::string& shownName, int year,
                                                   std::string* error) {
  std::vector<SplitRow> rows;
  CsvReader reader(contents);
  std::vector<std::string> f;
  while (reader.Next(f)) {
    const std::string at = "Line " + std::to_string(reader.LineNumber()) + " of " + shownName;
    // The count is checked before the year, so a malformed line of another season also fails the
    // whole file. 31 fields are 5 leading ones plus 13 statistics for each of two sides.
    if (static_cast<int>(f.size()) != kSplitFields) {
      if (error) *error = at + " has " + std::to_string(f.size()) + " fields where a row has 31.";
      return std::nullopt;
    }
    if (static_cast<int>(LeadingNumber(platform::Trim(f[0]))) != year) continue;
    // Tested before the row is added: exactly 2000 rows of the season pass, the 2001st ends the
    // read.
    if (rows.size() >= kMaxSplitRows) {
      if (error) *error = shownName + " holds more than 2000 rows of the season; nothing of it was used.";
      return std::nullopt;
    }
    SplitRow r;
    r.line = reader.LineNumber();
    r.team = platform::Trim(f[1]);
    r.first = platform::Trim(f[3]);
    r.last = platform::Trim(f[4]);
    for (int s = 0; s < 13; ++s) {
      for (int side = 0; side < 2; ++side) {
        // The left side fills indexes 5 to 17 and the right side 18 to 30. At bats against
        // right-handers (s 0, side 1) are at index 18, which the error message shows as field 19,
        // counting from 1.
        const std::string v = platform::Trim(f[static_cast<std::size_t>(5 + s + side * 13)]);
        int value = 0;
        // A blank field counts as 0.
        if (!v.empty()) {
          const auto n = DirectNumber(v);
          // The upper limit is checked while the value is still a floating number, so the cast to
          // int below cannot overflow.
          if (!n || *n < 0 || *n != std::floor(*n) || *n > 32767) {
            if (error)
              *error = at + " has \"" + v + "\" in field " + std::to_string(6 + s + side * 13) +
                       ", where a count belongs.";
            return std::nullopt;
          }
          value = static_cast<int>(*n);
        }
        (side == 0 ? r.left : r.right)[static_cast<std::size_t>(s)] = value;
      }
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

// Pairs in two passes: full first names for every player, then first initials for those still
// without a row. Finishing the exact pass first keeps a player who shares just the initial from
// claiming a row that belongs to a full-name match.
std::vector<int> PairBatters(const std::vector<PlayerRecord>& players, std::vector<SplitRow>& rows) {
  std::vector<int> match(players.size(), 0);
  // Marks from an earlier pairing are cleared, since a taken row is skipped here and counts as
  // paired in ReportUnpaired.
  for (auto& r : rows) r.taken = false;
  for (int pass = 1; pass <= 2; ++pass) {
    for (std::size_t i = 1; i < players.size(); ++i) {
      const PlayerRecord& p = players[i];
      const int pa = PlateAppearances(p);
      if (!OnLeagueClub(p) || pa <= 0 || match[i] != 0) continue;
      const std::string first = Key(p.Get(pr::FirstName)), last = Key(p.Get(pr::LastName));
      for (std::size_t k = 0; k < rows.size(); ++k) {
        SplitRow& r = rows[k];
        const int rpa = r.PlateAppearances();
        if (r.taken || rpa <= 0) continue;
        if (pass == 1 ? Key(r.first) != first : FirstLetter(r.first) != platform::Left(first, 1)) continue;
        if (Key(r.last) != last || !SameTeamInitial(p, r)) continue;
        // The row must be within 29 appearances of the player and above 80 percent of his. With
        // 100 appearances a row of 85 pairs and one of 80 does not; with 500 the difference
        // decides, and rows from 471 to 529 pair.
        if (std::abs(pa - rpa) >= 30 || rpa <= 0.8 * pa) continue;
        r.taken = true;
        // Stored from 1 so that 0 can mean no row; WriteSplits takes the 1 off again.
        match[i] = static_cast<int>(k + 1);
        // The first fitting row in file order is taken, not the closest one.
        break;
      }
    }
  }
  return match;
}

// One pass by full first names. A second pass by first initials, as batters
// have, would pair nothing: it is left out.
std::vector<int> PairPitchers(const std::vector<PlayerRecord>& players, std::vector<SplitRow>& rows) {
  std::vector<int> match(players.size(), 0);
  for (auto& r : rows) r.taken = false;
  for (std::size_t i = 1; i < players.size(); ++i) {
    const PlayerRecord& p = players[i];
    const int faced = BattersFaced(p), hits = HitsAllowed(p);
    if (!OnLeagueClub(p) || faced <= 0) continue;
    const std::string first = Key(p.Get(pr::FirstName)), last = Key(p.Get(pr::LastName));
    for (std::size_t k = 0; k < rows.size(); ++k) {
      SplitRow& r = rows[k];
      const int rpa = r.PlateAppearances(), rh = r.Hits();
      if (r.taken || rpa <= 0 || Key(r.first) != first || Key(r.last) != last || !SameTeamInitial(p, r)) continue;
      // Either measure is enough. A pitcher with 400 batters faced and 100 hits fails the first
      // test against a row of 360 and 92, being 40 apart, but pairs on hits: 8 apart, and 92 is
      // above 80.
      const bool byFaced = std::abs(faced - rpa) < 30 && rpa > 0.8 * faced;
      const bool byHits = std::abs(hits - rh) < 15 && rh > 0.8 * hits;
      if (!byFaced && !byHits) continue;
      r.taken = true;
      match[i] = static_cast<int>(k + 1);
      break;
    }
  }
  return match;
}

// `match` must come from the pairing run on these same players and rows. Players are changed one
// after another, so after a false return some hold new values, and the caller has to discard the
// vector.
bool WriteSplits(std::vector<PlayerRecord>& players, const std::vector<SplitRow>& rows, const std::vector<int>& match,
                 bool pitching, std::string* error) {
  // These statistics are taken from the row as they stand, so the player's total may change. The
  // others keep his total and are only divided between the sides.
  const auto copied = [pitching](int s) {
    return s == kAtBats || s == kWalks || (pitching && (s == kDoubles || s == kTriples));
  };
  for (std::size_t i = 1; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    auto totals = pitching ? p.RealPitchingTotals() : p.RealBattingTotals();
    auto left = pitching ? p.PitchingAllowed(1) : p.Batting(1);
    auto right = pitching ? p.PitchingAllowed(4) : p.Batting(4);
    if (!OnLeagueClub(p) || match[i] == 0) continue;
    // A player whose totals show no playing time keeps his lines even when a row was paired with
    // him.
    if (totals.Get(bl::AtBats) <= 0 && totals.Get(bl::Walks) <= 0 && totals.Get(bl::HitByPitch) <= 0 &&
        totals.Get(bl::SacrificeHits) <= 0 && totals.Get(bl::SacrificeFlies) <= 0)
      continue;
    const SplitRow& r = rows[static_cast<std::size_t>(match[i] - 1)];
    auto fail = [&](int s, long long value) {
      if (error)
        *error = PlayerName(p) + " (player " + std::to_string(i) + ") would have " + std::to_string(value) + " " +
                 kStatNames[s] + " in a line or total (line " + std::to_string(r.line) + " of the " +
                 (pitching ? "pitching" : "batting") + " splits), more than the field holds.";
      return false;
    };
    for (int s = kAtBats; s <= kSacrificeFlies; ++s) {
      if (s == kIntentionalWalks) continue;
      const int t = GetStat(totals, s), l = r.left[static_cast<std::size_t>(s)], rt = r.right[static_cast<std::size_t>(s)];
      // With no total to divide, or nothing in the row for this statistic, both lines keep what
      // they had.
      if (t <= 0 || l + rt <= 0) continue;
      int a = l, b = rt;
      if (!copied(s)) {
        // The left share is the row's left count, capped at the total, and the right side gets the
        // remainder, so the two add up to the total. With 20 hits in total and a row of 8 and 10,
        // the lines become 8 and 12; a left count of 25 gives 20 and 0. Without the cap the right
        // side would go negative.
        const double ratio = std::min(1.0, static_cast<double>(l) / t);
        a = static_cast<int>(std::floor(t * ratio + 0.5));
        b = t - a;
      }
      if (!SetStat(left, s, a)) return fail(s, a);
      if (!SetStat(right, s, b)) return fail(s, b);
    }
    // The totals are rebuilt in a second loop from the finished lines, which brings them into step
    // with the copied statistics. Intentional walks are left alone in lines and totals alike.
    for (int s = kAtBats; s <= kSacrificeFlies; ++s) {
      if (s == kIntentionalWalks) continue;
      const int sum = GetStat(left, s) + GetStat(right, s);
      if (!SetStat(totals, s, sum)) return fail(s, sum);
    }
  }
  return true;
}

// Run after both WriteSplits calls, because it adds up the lines they produced. Sources are on
// clubs 1 to 80 and targets are not, so no folded record feeds another and the order of players
// does not matter.
bool FoldOffLeaguePlayers(std::vector<PlayerRecord>& players, std::string* error) {
  for (std::size_t i = 1; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    const int team = p.Get(pr::TeamNumber);
    // Team 0 and teams 81 to 99 go on; a number above 99 is passed over like a league club.
    if (team != 0 && (team < 81 || team > 99)) continue;
    std::vector<records::BattingLineView> lines = {p.RealBattingTotals(), p.RealPitchingTotals(), p.Batting(1),
                                                   p.Batting(4), p.PitchingAllowed(1), p.PitchingAllowed(4)};
    // Cleared before the search, so a player with no club record under his name ends with zeros,
    // and a repeated run does not add to old sums. Zero fits every field, so the result of SetStat
    // is not needed.
    for (auto& v : lines)
      for (int s = kAtBats; s <= kSacrificeFlies; ++s)
        if (s != kIntentionalWalks) SetStat(v, s, 0);
    const std::string first = platform::Trim(p.Get(pr::FirstName)), last = platform::Trim(p.Get(pr::LastName));
    for (std::size_t j = 1; j < players.size(); ++j) {
      const PlayerRecord& q = players[j];
      // The same person means equal trimmed names, with case counting, and equal batting side,
      // throwing hand and age.
      if (j == i || !OnLeagueClub(q) || platform::Trim(q.Get(pr::FirstName)) != first ||
          platform::Trim(q.Get(pr::LastName)) != last || q.Get(pr::Bats) != p.Get(pr::Bats) ||
          q.Get(pr::Throws) != p.Get(pr::Throws) || q.Get(pr::Age) != p.Get(pr::Age))
        continue;
      for (std::size_t side : {1u, 4u}) {
        const std::pair<records::BattingLineView, records::ConstBattingLineView> adds[] = {
            {p.RealBattingTotals(), q.Batting(side)}, {p.Batting(side), q.Batting(side)},
            {p.RealPitchingTotals(), q.PitchingAllowed(side)}, {p.PitchingAllowed(side), q.PitchingAllowed(side)}};
        for (const auto& [to, from] : adds) {
          for (int s = kAtBats; s <= kSacrificeFlies; ++s) {
            if (s == kIntentionalWalks) continue;
            // `to` is a view on the player's own record, so it already holds the sum of the club
            // records handled so far.
            const int sum = GetStat(to, s) + GetStat(from, s);
            if (!SetStat(to, s, sum)) {
              if (error)
                *error = PlayerName(p) + " (player " + std::to_string(i) + ", off the league's clubs) would have " +
                         std::to_string(sum) + " " + kStatNames[s] + " as the sum of his club records, more than the field holds.";
              return false;
            }
          }
        }
      }
    }
  }
  return true;
}

namespace {

std::optional<std::vector<SplitRow>> SplitFile(const char* name, const std::string& url, int year,
                                               std::optional<ImportInput>& input, std::string* error) {
  const std::string shown = platform::JoinWindows(SplitsFolder, name);
  auto in = ImportInput::Open(platform::HostPath(shown), shown, url, error);
  if (!in) return std::nullopt;
  // The opened input is handed to the caller even if reading fails below; the tool needs it again
  // for KeepFetched once the import is saved.
  input.emplace(std::move(*in));
  const auto contents = platform::ReadWholeFile(input->Path());
  if (!contents) {
    *error = "The split file " + input->Name() + " could not be read.";
    return std::nullopt;
  }
  return ReadSplitRows(*contents, input->Name(), year, error);
}

// Asks about each row left unpaired and each club player left without a row;
// false at the first No.
bool ReportUnpaired(const std::vector<PlayerRecord>& players, const std::vector<SplitRow>& rows,
                    const std::vector<int>& match, bool pitching, int year, DevtoolOutput& out) {
  const std::string what = pitching ? " PITCHING: " : " BATTING: ";
  for (const SplitRow& r : rows) {
    // Rows with little playing time are passed over without a question: up to 10 appearances for
    // batters, 15 for pitchers.
    if (r.taken || r.PlateAppearances() <= (pitching ? 15 : 10)) continue;
    // No icon and no title of its own: the program's name.
    if (!out.Ask(Spaced(year) + what + "SEAMHEADS Import data NOT assigned for " + r.first + " " + r.last, {}))
      return false;
  }
  for (std::size_t i = 1; i < players.size(); ++i) {
    const PlayerRecord& p = players[i];
    const int time = pitching ? BattersFaced(p) : PlateAppearances(p);
    // Players need more than 20 appearances or batters faced to be asked about. The club test also
    // guards the table lookup below.
    if (!OnLeagueClub(p) || time <= 20 || match[i] != 0) continue;
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(p.Get(pr::TeamNumber))];
    const std::string text = Spaced(year) + what + "No IMPORT data for X:" + Spaced(static_cast<long long>(i)) +
                             "  ID:" + Spaced(p.Get(pr::RecordNumber)) + "  " + PlayerName(p) + "  " +
                             club.Get(records::team::City) + " ZRQ:" + Spaced(time);
    // The normal pointer after each player's box, to the end of the run.
    const bool yes = out.Ask(text, {});
    out.SetBusy(false);
    if (!yes) return false;
  }
  return true;
}

}  // namespace

int SeamheadsSplitsTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  const int year = LeagueYear();
  std::string error;
  const auto urls = InputUrls(settings.from, {kBattingSplitsFile, kPitchingSplitsFile}, &error);
  if (!urls) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  const std::string question = "Update SPLITS For " + std::to_string(year) + "?";
  // Declining here returns 0, as nothing has been opened or changed yet.
  if (!out.AskWithStop(question, question)) return 0;
  // The splits go into the season's own folder, BB<year>; a league open
  // elsewhere gives way to it, so its tables never name another folder's files.
  if (!OpenSeasonFolderOfYear(year, out)) return 1;
  auto& lg = league::League();
  const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
  const auto image = platform::ReadWholeFile(file.host);
  if (!image) {
    out.Message("The player file " + file.windowsPath + " could not be read. Nothing was written.");
    return 1;
  }
  const auto count = static_cast<std::size_t>(pr::RecordCount(image->size()));
  // Checked before the player vector is allocated.
  if (count > 35000) {
    out.Message("The player file " + file.windowsPath + " holds more than 35000 players. Nothing was written.");
    return 1;
  }
  std::optional<ImportInput> battingInput, pitchingInput;
  const auto batting = SplitFile(kBattingSplitsFile, (*urls)[0], year, battingInput, &error);
  // The pitching file is opened only when the batting file was read, so the single test below
  // covers both, with `error` set by whichever failed.
  const auto pitchingRows =
      batting ? SplitFile(kPitchingSplitsFile, (*urls)[1], year, pitchingInput, &error) : std::nullopt;
  if (!pitchingRows) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  out.SetBusy(true);
  // The players with the built-in name corrections, in memory.
  std::vector<PlayerRecord> players(count + 1);
  auto& L = league::TeamLoader();
  for (std::size_t n = 1; n <= count; ++n) {
    // The loader's first player slot serves as the work record. It is reset for each player so
    // that a short last record leaves zeros, not bytes of the player before.
    auto& at = L.GamePlayers[1][1];
    at = PlayerRecord{};
    const std::size_t from = (n - 1) * pr::kRecordLength;
    std::copy_n(image->begin() + static_cast<std::ptrdiff_t>(from),
                std::min(at.bytes.size(), image->size() - std::min(image->size(), from)), at.bytes.begin());
    league::ApplyNicknameCorrections(at);
    players[n] = at;
  }

  // Taken before any split is written; `stopped` saves this copy, so a No during the pitching
  // report also drops the batting splits already made in memory.
  const std::vector<PlayerRecord> corrected = players;

  // The file whole, each record's bytes past the fields kept as they were.
  const auto imageOf = [&](const std::vector<PlayerRecord>& kept) {
    std::string written = *image;
    for (std::size_t n = 1; n <= count; ++n) {
      const std::size_t from = (n - 1) * pr::kRecordLength;
      const std::size_t length = std::min(kept[n].bytes.size(), written.size() - from);
      std::copy_n(kept[n].bytes.begin(), length, written.begin() + static_cast<std::ptrdiff_t>(from));
    }
    return written;
  };
  // The league's tables in memory are changed only after the file has been replaced, so a failed
  // write leaves them matching the old file.
  const auto commit = [&](const std::vector<PlayerRecord>& kept, const std::string& written) {
    if (!tools::InLeagueCommit("split import", out, [&](std::string* problem) {
          return ReplaceKeepingCopy(file, written, problem);
        }))
      return false;
    lg.rules.DatabasePlayers = kept;
    lg.rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
    lg.rules.AgentsLoaded = false;
    return true;
  };
  const auto done = [&](int status) {
    out.SetBusy(false);
    return status;
  };
  // A No to a report ends the run with the players' name corrections kept.
  const auto stopped = [&] {
    const std::string written = imageOf(corrected);
    // If the corrections changed no byte there is nothing to write and the run ends with 0.
    // Otherwise the status follows the commit: 0 when it succeeds, 1 when it fails.
    return done(written == *image || commit(corrected, written) ? 0 : 1);
  };
  auto rows = *batting;
  auto pitchers = *pitchingRows;
  CorrectRowNames(rows);
  CorrectRowNames(pitchers);
  // Pairing reads playing time from the lines that WriteSplits overwrites, so it has to come
  // first.
  const auto battingMatch = PairBatters(players, rows);
  if (!ReportUnpaired(players, rows, battingMatch, false, year, out)) return stopped();
  if (!WriteSplits(players, rows, battingMatch, false, &error)) {
    out.Message(error + " Nothing was written.");
    return done(1);
  }
  const auto pitchingMatch = PairPitchers(players, pitchers);
  if (!ReportUnpaired(players, pitchers, pitchingMatch, true, year, out)) return stopped();
  // The fold is skipped when the pitching splits fail; either failure leaves the file as it was,
  // since the changes exist only in `players`.
  if (!WriteSplits(players, pitchers, pitchingMatch, true, &error) || !FoldOffLeaguePlayers(players, &error)) {
    out.Message(error + " Nothing was written.");
    return done(1);
  }
  if (!commit(players, imageOf(players))) return done(1);
  out.SetBusy(false);
  // Reached only after a successful commit. Both inputs hold a value here, because both files were
  // read to get this far.
  KeepFetched(*battingInput, out);
  KeepFetched(*pitchingInput, out);
  out.Message("Splits Complete!");
  return 0;
}

}  // namespace halvar::devtools::imports
