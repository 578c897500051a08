// The provider season file's reader and the season conversion around it.
#include "devtools/feeds/provider_season.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "devtools/csv_reader.h"
#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_source.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/ratings/batting.h"
#include "league/ratings/bunting.h"
#include "league/ratings/default_manager.h"
#include "league/ratings/depth_charts.h"
#include "league/ratings/fielding.h"
#include "league/ratings/frame.h"
#include "league/ratings/pitching.h"
#include "league/ratings/running.h"
#include "league/ratings/usage_allowances.h"
#include "league/ratings/usage_preferences.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using platform::Trim;

// The two columns the provider file adds to the player record.
constexpr auto FeedTeamCode = pr::ReservedText1086;
constexpr auto FeedColumn15 = pr::Reserved1089;

// Each entry is the column just before a block's first value: two batting blocks, then two for
// what a pitcher allowed. ReadSplitBlock adds 1 to 11, so the first block covers columns 34 to 44
// and the last 102 to 112.
constexpr int kSplitBlocks[] = {33, 47, 87, 101};
// Position p has seven values from column 115 + 10 * (p - 1): position 1 takes 115 to 121 and
// position 9 takes 195 to 201, inside the 204 fields of a row.
constexpr int kFieldingStart = 115;
constexpr int kCatcherPassedBalls = 134;
constexpr int kMostPlayers = 35000;
// The carry-over holds the first records of the previous season only.
constexpr int kMostPreviousPlayers = 2000;

std::string FieldText(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  return s;
}

// The view comes by value but writes into the player's own record, so nothing has to be handed
// back.
void ReadSplitBlock(const FeedRows& rows, std::size_t r, int b, records::BattingLineView line) {
  line.Set(bl::AtBats, rows.Whole(r, b + 1));
  line.Set(bl::Hits, rows.Whole(r, b + 2));
  line.Set(bl::Doubles, rows.Whole(r, b + 3));
  line.Set(bl::Triples, rows.Whole(r, b + 4));
  line.Set(bl::HomeRuns, rows.Whole(r, b + 5));
  line.Set(bl::RunsBattedIn, rows.Whole(r, b + 6));
  line.Set(bl::Walks, rows.Whole(r, b + 7));
  line.Set(bl::Strikeouts, rows.Whole(r, b + 8));
  line.Set(bl::SacrificeHits, rows.Whole(r, b + 9));
  line.Set(bl::SacrificeFlies, rows.Whole(r, b + 10));
  line.Set(bl::HitByPitch, rows.Whole(r, b + 11));
}

}  // namespace

// Declares the columns that ReadSeasonFeedPlayer takes as numbers, so the two work as a pair: a
// numeric column read there needs its entry here. Text columns such as names, club code and hands
// have none.
FeedLayout SeasonFeedLayout() {
  FeedLayout layout{kSeasonFeedFields, 0, 1, kMostPlayers, {}};
  const auto add = [&](int column, FieldKind kind, const char* name = "") {
    layout.numbers.push_back({column, kind, name});
  };
  for (int c : {5, 6, 12, 13, 14, 15, 18, 21, 23, 24, 25, 26, 27, 29, 61, 62, 63, 64, 70, 71, 72, 73, 75, 77, 78, 79,
                80, 82, 83, 84, 85})
    add(c, FieldKind::Byte);
  for (int c : {9, 10, 11, 19, 20, 22, 66, 67, 68, 69, 74, 76}) add(c, FieldKind::Integer);
  add(65, FieldKind::Number, "innings pitched");
  for (int b : kSplitBlocks) {
    for (int k : {1, 2, 6, 7, 8}) add(b + k, FieldKind::Integer);
    for (int k : {3, 4, 5, 9, 10, 11}) add(b + k, FieldKind::Byte);
  }
  for (int p = 1; p <= 9; ++p) {
    const int f = kFieldingStart + 10 * (p - 1);
    for (int k : {0, 1, 5, 6}) add(f + k, FieldKind::Byte);
    for (int k : {2, 3, 4}) add(f + k, FieldKind::Integer);
  }
  add(kCatcherPassedBalls, FieldKind::Byte, "passed balls");
  return layout;
}

std::string ConvertFeedTeamCode(const std::string& code) {
  const std::string up = platform::UCase(code);
  static const std::pair<const char*, const char*> kTable[] = {
      {"LAD", "LAN"}, {"NYM", "NYN"}, {"NYY", "NYA"}, {"CWS", "CHA"}, {"CHC", "CHN"}};
  for (const auto& [from, to] : kTable)
    if (up == from) return to;
  // Any other code is kept as the file wrote it; the club choice compares upper-cased.
  return code;
}

// The fraction is a digit, not a part of an inning. For 123.2, x * 3 is 369.6 and its floor, 369,
// is the outs of the 123 whole innings; the digit adds 2, giving 371. With digits 0 to 2 the
// tripled fraction stays below 1 and cannot raise the floor. The rounding absorbs the binary error
// in x - whole.
int OutsFromInnings(double x) {
  const double whole = std::floor(x);
  return static_cast<int>(RoundHalfEven(std::floor(x * 3) + (x - whole) * 10));
}

void SetRoleRatings(records::PlayerRecord& p) {
  const auto line = p.Pitching(1);
  const int g = line.Get(pl::Games), gs = line.Get(pl::GamesStarted), sv = line.Get(pl::Saves);
  int starter = 0, relief = 0, closer = 0;
  if (g != 0) {
    const double s = static_cast<double>(gs) / g, r = static_cast<double>(g - gs) / g;
    starter = s > 0.25 ? 2 : s > 0.05 ? 1 : 0;
    relief = r > 0.3 ? 2 : r > 0.05 ? 1 : 0;
    if (g != gs) {
      const double c = static_cast<double>(sv) / (g - gs);
      closer = c > 0.2 ? 2 : c > 0.05 ? 1 : 0;
    }
    if (sv == 0) closer = 0;
    if (gs == 0) starter = 0;
    if (gs == g) {
      relief = 0;
      closer = 0;
      starter = 2;
    }
    // Relief is never left below closer. With 30 games, 25 starts and 2 saves, the relief share of
    // 0.17 gives 1, but 2 saves in 5 relief games give closer 2, so relief rises to 2.
    if (relief < closer) relief = closer;
  }
  p.Set(pr::StarterRating, starter);
  p.Set(pr::ReliefRating, relief);
  p.Set(pr::CloserRating, closer);
}

// Overwrites the table entry field by field without clearing it, so fields not set here keep what
// they held. The team table must already be loaded and carry the new year, because the club search
// at the end copies year and park from it.
void ReadSeasonFeedPlayer(const FeedRows& rows, std::size_t r, int number, int year, records::PlayerRecord& p) {
  p.Set(pr::AvailableFromMonth, 1);
  p.Set(pr::AvailableFromDay, 1);
  p.Set(pr::AvailableToMonth, 12);
  p.Set(pr::AvailableToDay, 31);
  for (std::size_t n = 1; n <= 5; ++n) {
    p.Set(pr::InactiveStartMonth, n, 0);
    p.Set(pr::InactiveStartDay, n, 0);
    p.Set(pr::InactiveStopMonth, n, 0);
    p.Set(pr::InactiveStopDay, n, 0);
  }
  p.Set(pr::FirstName, FieldText(rows.Text(r, 2), 15));
  p.Set(pr::LastName, FieldText(rows.Text(r, 3), 15));
  p.Set(pr::ShortName, p.Get(pr::LastName));
  p.Set(FeedTeamCode, ConvertFeedTeamCode(FieldText(rows.Text(r, 4), 3)));
  p.Set(pr::UniformNumber, rows.Whole(r, 5));
  p.Set(pr::Age, rows.Whole(r, 6));
  p.Set(pr::Bats, FieldText(rows.Text(r, 7), 1));
  p.Set(pr::Throws, FieldText(rows.Text(r, 8), 1));
  auto extras = p.BattingExtra(1);
  auto real = p.RealBattingTotals();
  extras.Set(be::Games, rows.Whole(r, 9));
  real.Set(bl::AtBats, rows.Whole(r, 10));
  real.Set(bl::Hits, rows.Whole(r, 11));
  real.Set(bl::Doubles, rows.Whole(r, 12));
  real.Set(bl::Triples, rows.Whole(r, 13));
  real.Set(bl::HomeRuns, rows.Whole(r, 14));
  p.Set(FeedColumn15, rows.Whole(r, 15));
  extras.Set(be::Runs, rows.Whole(r, 18));
  real.Set(bl::RunsBattedIn, rows.Whole(r, 19));
  real.Set(bl::Walks, rows.Whole(r, 20));
  real.Set(bl::IntentionalWalks, rows.Whole(r, 21));
  real.Set(bl::Strikeouts, rows.Whole(r, 22));
  real.Set(bl::HitByPitch, rows.Whole(r, 23));
  extras.Set(be::Reserved1, rows.Whole(r, 24));  // the real sacrifice hits
  extras.Set(be::Reserved2, rows.Whole(r, 25));  // and flies
  extras.Set(be::StolenBases, rows.Whole(r, 26));
  extras.Set(be::CaughtStealing, rows.Whole(r, 27));
  extras.Set(be::GroundedIntoDoublePlays, rows.Whole(r, 29));
  real.Set(bl::SacrificeHits, extras.Get(be::Reserved1));
  real.Set(bl::SacrificeFlies, extras.Get(be::Reserved2));
  ReadSplitBlock(rows, r, kSplitBlocks[0], p.Batting(1));
  ReadSplitBlock(rows, r, kSplitBlocks[1], p.Batting(4));
  auto pitching = p.Pitching(1);
  pitching.Set(pl::Games, rows.Whole(r, 61));
  pitching.Set(pl::GamesStarted, rows.Whole(r, 62));
  pitching.Set(pl::CompleteGames, rows.Whole(r, 63));
  pitching.Set(pl::GamesFinished, rows.Whole(r, 64));
  pitching.Set(pl::OutsPitched, OutsFromInnings(rows.Number(r, 65)));
  pitching.Set(pl::BattersFaced, rows.Whole(r, 66));
  auto against = p.RealPitchingTotals();
  against.Set(bl::Hits, rows.Whole(r, 67));
  pitching.Set(pl::RunsAllowed, rows.Whole(r, 68));
  pitching.Set(pl::EarnedRuns, rows.Whole(r, 69));
  against.Set(bl::HomeRuns, rows.Whole(r, 70));
  against.Set(bl::SacrificeHits, rows.Whole(r, 71));
  against.Set(bl::SacrificeFlies, rows.Whole(r, 72));
  against.Set(bl::HitByPitch, rows.Whole(r, 73));
  against.Set(bl::Walks, rows.Whole(r, 74));
  against.Set(bl::IntentionalWalks, rows.Whole(r, 75));
  against.Set(bl::Strikeouts, rows.Whole(r, 76));
  pitching.Set(pl::WildPitches, rows.Whole(r, 77));
  pitching.Set(pl::Balks, rows.Whole(r, 78));
  pitching.Set(pl::Wins, rows.Whole(r, 79));
  pitching.Set(pl::Losses, rows.Whole(r, 80));
  pitching.Set(pl::Shutouts, rows.Whole(r, 82));
  pitching.Set(pl::Saves, rows.Whole(r, 83));
  pitching.Set(pl::SaveOpportunities, rows.Whole(r, 84));
  pitching.Set(pl::Holds, rows.Whole(r, 85));
  ReadSplitBlock(rows, r, kSplitBlocks[2], p.PitchingAllowed(1));
  ReadSplitBlock(rows, r, kSplitBlocks[3], p.PitchingAllowed(4));
  // The totals columns supply hits, home runs, walks and strikeouts allowed, but at bats, doubles
  // and triples are summed from the two split lines. Both split blocks for the pitcher must
  // therefore be read first.
  for (auto f : {bl::AtBats}) against.Set(f, p.PitchingAllowed(1).Get(f) + p.PitchingAllowed(4).Get(f));
  for (auto f : {bl::Doubles, bl::Triples}) against.Set(f, p.PitchingAllowed(1).Get(f) + p.PitchingAllowed(4).Get(f));
  for (int pos = 1; pos <= 9; ++pos) {
    const int f = kFieldingStart + 10 * (pos - 1);
    auto line = p.Fielding(pos, 1);
    line.Set(fl::Games, rows.Whole(r, f));
    line.Set(fl::GamesStarted, rows.Whole(r, f + 1));
    p.Set(pr::InningsAtPosition, static_cast<std::size_t>(pos), rows.Whole(r, f + 2));
    line.Set(fl::Putouts, rows.Whole(r, f + 3));
    line.Set(fl::Assists, rows.Whole(r, f + 4));
    line.Set(fl::Errors, rows.Whole(r, f + 5));
    line.Set(fl::DoublePlays, rows.Whole(r, f + 6));
  }
  p.Set(pr::PassedBalls, 1, rows.Whole(r, kCatcherPassedBalls));
  p.Set(pr::RecordNumber, number);
  // A free agent until a club matches: 99 is the number ConvertSeasonFeed counts as one. Year,
  // league and park get defaults here too and are replaced along with the team number in the loop
  // below.
  p.Set(pr::TeamNumber, 99);
  p.Set(pr::Year, year);
  p.Set(pr::League, 1);
  p.Set(pr::HomePark, 1);
  // Last name, underscore and first name are cut to 26 characters, so with ".jpg" the file name
  // has at most 30. Two full 15-character names make 31 and lose the last five letters of the
  // first name. The later Trim drops a blank the cut may leave at the end.
  const std::string photo = Trim(Trim(p.Get(pr::LastName)) + "_" + Trim(p.Get(pr::FirstName))).substr(0, 26);
  p.Set(pr::PhotoFile, Trim(photo) + ".jpg");
  p.Set(pr::UniformNumberMark, 99);
  const int bf = pitching.Get(pl::BattersFaced), ab = real.Get(bl::AtBats);
  // The order decides: more than 10 batters faced takes the batters' display away again, whatever
  // the at bats. With 150 at bats, 5 batters faced set both flags, while 11 leave the pitchers'
  // flag alone set.
  if (bf == 0 || ab > 100) p.Set(pr::DisplayWithBatters, 1);
  if (bf > 0) p.Set(pr::DisplayWithPitchers, 1);
  if (bf > 10) p.Set(pr::DisplayWithBatters, 0);
  const auto& teams = league::League().teams.TeamTable;
  const std::string code = platform::UCase(platform::FixedText(p.Get(FeedTeamCode), 3));
  // The search does not stop at a match, so of two active clubs with the same abbreviation the
  // higher number wins. Club numbers up to 40 belong to league 1, those above to league 2.
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    const auto& team = teams[static_cast<std::size_t>(t)];
    if (team.Get(tr::Active) != 1) continue;
    if (platform::UCase(platform::FixedText(team.Get(tr::Abbreviation), 3)) != code) continue;
    p.Set(pr::TeamNumber, t);
    p.Set(pr::League, t <= 40 ? 1 : 2);
    p.Set(pr::Year, team.Get(tr::Year));
    p.Set(pr::HomePark, team.Get(tr::ParkNumber));
  }
}

namespace {

// The player file as records 1..n alone: loading the emptied clubs may have
// written blank records at their old roster numbers, which would count as players.
bool WriteTable(const league::leaguefile::FilePath& file, int n, std::string* problem) {
  // Joins the records in table order, so record i starts at (i - 1) * kRecordLength and its number
  // is its place in the file. Entry 0 is left out, and the table needs at least n + 1 entries.
  const auto& players = league::League().rules.DatabasePlayers;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(n) * records::PlayerRecord::kRecordLength);
  for (int i = 1; i <= n; ++i) {
    const auto record = players[static_cast<std::size_t>(i)].span();
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
  }
  if (platform::WriteFileAtomically(file.host, bytes)) return true;
  if (problem) *problem = file.windowsPath + " could not be written.";
  return false;
}

// Rates the table in two passes: range against norms worked out from these same players, then the
// other ratings with the innings mode back at 0. It loops up to DatabasePlayerCount, so that must
// be set first.
void RunGenerators() {
  auto& norms = league::Ratings();
  const auto& rules = league::League().rules;
  std::array<std::int64_t, 10> innings{}, chances{};
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) {
    const auto& p = rules.DatabasePlayers[static_cast<std::size_t>(i)];
    for (int pos = 1; pos <= 9; ++pos) {
      innings[pos] += p.Get(pr::InningsAtPosition, static_cast<std::size_t>(pos));
      chances[pos] += p.Fielding(pos, 1).Get(fl::Putouts) + p.Fielding(pos, 1).Get(fl::Assists);
    }
  }
  norms.RangeByInningsMode = 1;
  // A norm is putouts plus assists per inning over the whole table: 4000 chances in 10000 innings
  // give 0.4. A position without innings keeps its former norm, which also avoids a division by
  // zero.
  for (int pos = 1; pos <= 9; ++pos)
    if (innings[pos] > 0) norms.PositionRangeNorms[pos] = static_cast<double>(chances[pos]) / innings[pos];
  league::GenerateDefaultFieldingRangeRatings();
  norms.RangeByInningsMode = 0;
  league::GenerateDefaultRatingsButRange();
}

// Four ratings of each player's namesake (same names and hands as stored, of a
// fitting age) in the previous season's player file; false when it is missing.
bool CarryOver(int year, int n, std::string& file) {
  file = "c:\\vantrel-data\\baseball\\seasons\\BB" + std::to_string(year - 1) + "\\BBPlayer";
  const auto host = platform::HostPath(file);
  if (!platform::FileExists(host)) return false;
  const std::uint64_t length = platform::FileLength(host);
  // A partial record at the end counts when at least 600 bytes of it exist, and the total stops at
  // kMostPreviousPlayers however long the file is.
  const std::int64_t count = std::min<std::int64_t>(
      kMostPreviousPlayers, static_cast<std::int64_t>(length / records::PlayerRecord::kRecordLength +
                                               (length % records::PlayerRecord::kRecordLength >= 600 ? 1 : 0)));
  std::vector<records::PlayerRecord> previous(static_cast<std::size_t>(count) + 1);
  {
    platform::RecordFile f(host, records::PlayerRecord::kRecordLength);
    for (std::int64_t k = 1; k <= count; ++k) f.Read(k, previous[static_cast<std::size_t>(k)].span());
  }
  auto& players = league::League().rules.DatabasePlayers;
  for (int i = 1; i <= n; ++i) {
    auto& p = players[static_cast<std::size_t>(i)];
    const int age = p.Get(pr::Age);
    // The search runs on after a match, so when several earlier players fit, the ratings of the
    // last one stay.
    for (std::int64_t k = 1; k <= count; ++k) {
      const auto& q = previous[static_cast<std::size_t>(k)];
      if (p.Get(pr::Throws) != q.Get(pr::Throws) || p.Get(pr::Bats) != q.Get(pr::Bats) ||
          p.Get(pr::FirstName) != q.Get(pr::FirstName) || p.Get(pr::LastName) != q.Get(pr::LastName))
        continue;
      const int before = q.Get(pr::Age);
      // A namesake who was 27 fits a present age of 24 to 29. The ages may thus disagree a little
      // between the files, while a much older or younger namesake is passed over.
      if (age < before - 3 || age > before + 2) continue;
      p.Set(pr::CatcherArm, q.Get(pr::CatcherArm));
      p.Set(pr::OutfieldArm, q.Get(pr::OutfieldArm));
      p.Set(pr::DoublePlayPivot, q.Get(pr::DoublePlayPivot));
      p.Set(pr::HoldRating, q.Get(pr::HoldRating));
    }
  }
  return true;
}

}  // namespace

// The steps feed each other through the shared league state: the emptied rosters are filled from
// the rows, the filled table is rated, the rated table goes to the file, and then the clubs are
// loaded again for their manager settings. A false return can come after some files were written,
// so the tool runs this inside FeedCommit.
bool ConvertSeasonFeed(const FeedRows& rows, int year, SeasonConversion& result, std::string* problem) {
  auto& league = league::League();
  auto& teams = league.teams.TeamTable;
  const auto playerFile = league::leaguefile::InLeagueFolder(pr::kFileName);
  // The player file empty, every club of the year with no record and no roster.
  if (!platform::WriteFileAtomically(playerFile.host, "")) {
    if (problem) *problem = playerFile.windowsPath + " could not be emptied.";
    return false;
  }
  league::LoadLeagueTeams();
  const auto reset = [&](records::TeamRecord& t) {
    t.Set(tr::Year, year);
    t.Set(tr::Wins, 0);
    t.Set(tr::Losses, 0);
    t.Set(tr::RealWins, 0);
    t.Set(tr::RealLosses, 0);
    t.Set(tr::LogoName, std::string());
    for (std::size_t r = 1; r <= tr::kRosterPlaces; ++r) t.Set(tr::RosterRecordNumbers, r, 0);
  };
  // Every team number, in use or not, so no stale roster or year is left behind.
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    auto& team = teams[static_cast<std::size_t>(t)];
    if (!LoadTeamInto(1, t)) {
      if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
      return false;
    }
    // The reset has to fall between the load and the save, so that the club is saved with its
    // roster zeroed. The fill loop below takes a 0 as a free place.
    reset(team);
    if (!SaveTeamFrom(1, t, problem)) return false;
  }
  if (!league::SaveLeagueTeams()) {
    if (problem) *problem = "The team file could not be written: " + league.MessageText;
    return false;
  }
  // The players into the table, onto their clubs' rosters.
  const int n = static_cast<int>(rows.Count());
  auto& players = league.rules.DatabasePlayers;
  // Records count from 1, hence the extra entry. A larger table is not shrunk, so entries beyond n
  // may hold earlier players; DatabasePlayerCount and the n given to WriteTable keep them out.
  if (static_cast<int>(players.size()) < n + 1) players.resize(static_cast<std::size_t>(n) + 1);
  league.rules.AgentsLoaded = false;
  result = {};
  for (int i = 1; i <= n; ++i) {
    auto& p = players[static_cast<std::size_t>(i)];
    ReadSeasonFeedPlayer(rows, static_cast<std::size_t>(i - 1), i, year, p);
    const int t = p.Get(pr::TeamNumber);
    if (t >= 1 && t <= tr::kLeagueTeams) {
      auto& team = teams[static_cast<std::size_t>(t)];
      // The rosters were zeroed above, so places fill in the file's order. A club's 101st player
      // finds no free place and ends the conversion with his row and its club column named.
      std::size_t r = 1;
      while (r <= tr::kRosterPlaces && team.Get(tr::RosterRecordNumbers, r) != 0) ++r;
      if (r > tr::kRosterPlaces) {
        if (problem)
          *problem = rows.Where(static_cast<std::size_t>(i - 1), 4) + ": " + platform::Trim(team.Get(tr::City)) +
                     " would have more than 100 players.";
        return false;
      }
      team.Set(tr::RosterRecordNumbers, r, i);
    }
    if (p.Get(pr::TeamNumber) == 99) ++result.freeAgents;
  }
  league.rules.DatabasePlayerCount = n;
  result.players = n;
  if (!league::SaveLeagueTeams()) {
    if (problem) *problem = "The team file could not be written: " + league.MessageText;
    return false;
  }
  RunGenerators();
  for (int i = 1; i <= n; ++i) {
    auto& p = players[static_cast<std::size_t>(i)];
    const auto line = p.Pitching(1);
    p.Set(pr::AtBatsTarget, p.RealBattingTotals().Get(bl::AtBats));
    // Whole innings: 371 outs become 123, and the two spare outs are dropped.
    p.Set(pr::InningsTarget, line.Get(pl::OutsPitched) / 3);
    p.Set(pr::GamesTarget, line.Get(pl::Games));
    p.Set(pr::GamesStartedTarget, line.Get(pl::GamesStarted));
    SetRoleRatings(p);
  }
  // Comes after the generators and role ratings so that the carried values are the last ones set,
  // and before WriteTable so that they reach the file. A missing previous season is no failure; it
  // leaves carried false.
  result.carried = CarryOver(year, n, result.previousFile);
  if (!WriteTable(playerFile, n, problem)) return false;
  // Each club's manager settings from its new roster.
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    if (Trim(teams[static_cast<std::size_t>(t)].Get(tr::City)).empty()) continue;
    if (!LoadTeamInto(1, t)) {
      if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
      return false;
    }
    // The club is in slot 1, gets its settings there and is saved from there before the next club
    // takes the slot. The loop covers the empty roster places too.
    for (int place = 1; place <= tr::kRosterPlaces; ++place) league::SetDefaultPlayerUsagePreferences(t, 1, place);
    league::SetDefaultManagerPreferences(t);
    league::BuildPitchingDepthChart(t, 1);
    league::BuildPositionDepthChart(t, 1);
    league::SetPlayerUsage100(1);
    league::SetEraStrategyDefaults(t);
    league::BuildPinchHittingDepthChart(t, 1);
    if (!SaveTeamFrom(1, t, problem)) return false;
  }
  return true;
}

// Returns 1 for a failure and 0 for a finished or declined run. The rows are read in full before
// the question is asked, so a refused file ends the tool before the conversion starts.
int ProviderSeasonTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  std::string error;
  auto input = OpenToolInput(settings, league::League().folders.LeagueFolder, kSeasonFeedFile, &error);
  if (!input) {
    out.Message(error);
    return 1;
  }
  // Every club gets the tool's season; the ratings carry over from the one before.
  const int year = kSeasonFeedYear;
  const auto rows = ReadFeedRows(input->Path(), input->Name(), SeasonFeedLayout(), &error);
  if (!rows) {
    out.Message(error);
    return 1;
  }
  // The row reader skips the header line, so the titles are taken from the file again here. If
  // that read fails, the text is empty and the message below shows no title.
  const auto header = platform::ReadWholeFile(input->Path()).value_or("");
  std::vector<std::string> titles;
  {
    CsvReader reader(header.substr(0, header.find_first_of("\r\n")));
    reader.Next(titles);
  }
  if (!out.Ask("Delete the current BBPLAYER file and convert text data from Stats Inc?")) return 0;
  out.Message("Last Header:" + (titles.size() >= kSeasonFeedFields ? Trim(titles[kSeasonFeedFields - 1]) : std::string()));
  for (std::size_t r = 0; r < rows->Count() && r < 4; ++r)
    out.Message(Trim(FieldText(rows->Text(r, 2), 15)) + " " + Trim(FieldText(rows->Text(r, 3), 15)));
  out.SetBusy(true);
  SeasonConversion result;
  const bool ok = FeedCommit("season conversion", out, ClubFiles(),
                             [&](std::string* problem) { return ConvertSeasonFeed(*rows, year, result, problem); });
  out.SetBusy(false);
  if (!ok) return 1;
  // Reached after a successful commit. A failure to keep the input is reported, but the conversion
  // stands and the tool still returns 0.
  if (!input->Keep(&error)) out.Message(error);
  if (!result.carried) out.Note("No previous season " + result.previousFile + ": no ratings were carried over.");
  out.Message("Done-Free Agents: " + std::to_string(result.freeAgents));
  return 0;
}

}  // namespace halvar::devtools::feeds
