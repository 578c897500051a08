/*
 * Turns the bytes of a player-season file into career lines and writes them out as whole files.
 * BuildCareers makes one pass in file order: a season that counts is looked up by name, tried
 * against the lines already begun under that name, and summed into the first that accepts it or
 * into a new one. BuildCareerEnc saves the result as the encyclopedia's career file and marks it
 * current in the setup. BuildTeamCareers runs the same pass over one club's seasons, and
 * BuildTeamCareerEnc saves that beside the career file without touching the setup.
 */
#include "encyclopedia/careers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "platform/basic.h"
#include "platform/display_random.h"
#include "platform/paths.h"

namespace halvar::encyclopedia {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace cl = records::career_line;

namespace {

// The one stat set read here, both for the sums and for the test of games played, so changing it
// changes which seasons count as well as what they add.
constexpr int kReplay = records::stat_set::kReplay;
// An age outside these is no age: the season is taken as a 32-year-old's.
constexpr int kAssumedAge = 32;
// Two ranges are in use: the wider one when a season is compared with a line, the narrower one
// when a birth year is stored in the line. An age of 60 in 1930 is matched as born in 1870 but
// stored as 1898.
constexpr int kMatchAgeLow = 15, kMatchAgeHigh = 99;
constexpr int kLineAgeLow = 17, kLineAgeHigh = 55;
constexpr int kProgressEvery = 500;

// Both limits count as real ages. With either range, age 27 in 1950 gives 1923, while age 0 in
// 1950 gives 1950 - 32 = 1918.
int BirthYearFor(const records::PlayerRecord& r, int low, int high) {
  const int age = r.Get(pl::Age), year = r.Get(pl::Year);
  return age > high || age < low ? year - kAssumedAge : year - age;
}

// Sums stop at the field's limit rather than wrap round.
template <class T>
void AddHeld(records::CareerLineRecord& line, records::At<T> field, long long value) {
  // The addition is done in long long, so it cannot wrap before the clamp. In a signed 16-bit
  // field that holds 32760, adding 20 leaves 32767.
  const long long sum = static_cast<long long>(line.Get(field)) + value;
  const long long top = std::numeric_limits<T>::max(), bottom = std::numeric_limits<T>::min();
  line.Set(field, static_cast<T>(std::clamp(sum, bottom, top)));
}

// Adds one season's counts to a career line. Nothing here remembers which seasons went in, so the
// caller must pass each season once.
void AddSeason(records::CareerLineRecord& line, const records::PlayerRecord& r) {
  const auto x = r.BattingExtra(kReplay);
  AddHeld(line, cl::Games, x.Get(bx::Games));
  AddHeld(line, cl::Runs, x.Get(bx::Runs));
  AddHeld(line, cl::StolenBases, x.Get(bx::StolenBases));
  AddHeld(line, cl::CaughtStealing, x.Get(bx::CaughtStealing));
  AddHeld(line, cl::GroundedIntoDoublePlays, x.Get(bx::GroundedIntoDoublePlays));
  // These counts are stored apart for left- and right-handed opponents, and the career has one
  // total for both. The games, runs and steals above come undivided from the extras, so they are
  // added outside this loop.
  for (const auto b : {r.BattingVsLeft(kReplay), r.BattingVsRight(kReplay)}) {
    AddHeld(line, cl::AtBats, b.Get(bl::AtBats));
    AddHeld(line, cl::Hits, b.Get(bl::Hits));
    AddHeld(line, cl::Doubles, b.Get(bl::Doubles));
    AddHeld(line, cl::Triples, b.Get(bl::Triples));
    AddHeld(line, cl::HomeRuns, b.Get(bl::HomeRuns));
    AddHeld(line, cl::RunsBattedIn, b.Get(bl::RunsBattedIn));
    AddHeld(line, cl::Walks, b.Get(bl::Walks));
    AddHeld(line, cl::Strikeouts, b.Get(bl::Strikeouts));
    AddHeld(line, cl::HitByPitch, b.Get(bl::HitByPitch));
    AddHeld(line, cl::SacrificeHits, b.Get(bl::SacrificeHits));
    AddHeld(line, cl::SacrificeFlies, b.Get(bl::SacrificeFlies));
  }
  const auto p = r.Pitching(kReplay);
  // A season without pitching games adds nothing to the pitching fields, even where its allowed
  // lines hold figures.
  if (p.Get(pt::Games) != 0) {
    for (const auto a : {r.PitchingAllowedVsLeft(kReplay), r.PitchingAllowedVsRight(kReplay)}) {
      AddHeld(line, cl::AtBatsAgainst, a.Get(bl::AtBats));
      AddHeld(line, cl::HitsAllowed, a.Get(bl::Hits));
      AddHeld(line, cl::DoublesAllowed, a.Get(bl::Doubles));
      AddHeld(line, cl::TriplesAllowed, a.Get(bl::Triples));
      AddHeld(line, cl::HomeRunsAllowed, a.Get(bl::HomeRuns));
      AddHeld(line, cl::RunsBattedInAllowed, a.Get(bl::RunsBattedIn));
      AddHeld(line, cl::WalksAllowed, a.Get(bl::Walks));
      AddHeld(line, cl::StrikeoutsPitched, a.Get(bl::Strikeouts));
      AddHeld(line, cl::IntentionalWalksAllowed, a.Get(bl::IntentionalWalks));
      AddHeld(line, cl::HitBatsmen, a.Get(bl::HitByPitch));
      AddHeld(line, cl::SacrificeHitsAllowed, a.Get(bl::SacrificeHits));
      AddHeld(line, cl::SacrificeFliesAllowed, a.Get(bl::SacrificeFlies));
    }
    AddHeld(line, cl::PitcherGames, p.Get(pt::Games));
    AddHeld(line, cl::GamesStarted, p.Get(pt::GamesStarted));
    AddHeld(line, cl::CompleteGames, p.Get(pt::CompleteGames));
    AddHeld(line, cl::Wins, p.Get(pt::Wins));
    AddHeld(line, cl::Losses, p.Get(pt::Losses));
    AddHeld(line, cl::Saves, p.Get(pt::Saves));
    AddHeld(line, cl::Shutouts, p.Get(pt::Shutouts));
    AddHeld(line, cl::RunsAllowed, p.Get(pt::RunsAllowed));
    AddHeld(line, cl::EarnedRuns, p.Get(pt::EarnedRuns));
    AddHeld(line, cl::OutsPitched, p.Get(pt::OutsPitched));
  }
  for (int pos = 1; pos <= cl::kPositions; ++pos) {
    const auto f = r.Fielding(pos, kReplay);
    // A position without games is passed over whole, so stray putouts or errors there do not reach
    // the career. The index is the position number itself, starting at 1, so element 0 of the
    // field arrays is not used here.
    if (f.Get(fl::Games) < 1) continue;
    const auto i = static_cast<std::size_t>(pos);
    AddHeld(line, cl::GamesAtPosition[i], f.Get(fl::Games));
    AddHeld(line, cl::PutoutsAtPosition[i], f.Get(fl::Putouts));
    AddHeld(line, cl::AssistsAtPosition[i], f.Get(fl::Assists));
    AddHeld(line, cl::ErrorsAtPosition[i], f.Get(fl::Errors));
    AddHeld(line, cl::DoublePlaysAtPosition[i], f.Get(fl::DoublePlays));
    AddHeld(line, cl::TriplePlaysAtPosition[i], f.Get(fl::TriplePlays));
    AddHeld(line, cl::GreatPlaysAtPosition[i], f.Get(fl::GreatPlays));
    AddHeld(line, cl::GamesStartedAtPosition[i], f.Get(fl::GamesStarted));
  }
}

// A season needs a game as pitcher or in the batting extras, and a team number from 1 to 80 or 100
// to 180. Number 90, for one, is left out whatever was played.
bool Counted(const records::PlayerRecord& r) {
  if (r.Pitching(kReplay).Get(pt::Games) == 0 && r.BattingExtra(kReplay).Get(bx::Games) == 0) return false;
  const int t = r.Get(pl::TeamNumber);
  return (t >= 1 && t <= 80) || (t >= 100 && t <= 180);
}

// Upper case makes two spellings that differ only in case share one list of candidates. The key
// narrows the search; Joins makes the decision.
std::string NameKey(const records::PlayerRecord& r) { return platform::UCase(r.Get(pl::LastName) + r.Get(pl::FirstName)); }

bool Joins(const records::CareerLineRecord& line, const records::PlayerRecord& r, const std::string& seasonKey) {
  // A line marked with a club takes no more seasons. BuildTeamCareers therefore sets its marks
  // only after the joining is done.
  if (!platform::Trim(line.Get(cl::TeamAbbreviation)).empty()) return false;
  const std::string lineKey = platform::Trim(line.Get(cl::PersonKey));
  // When both sides carry a key it settles the matter alone: equal keys join however far apart the
  // birth years are, and different keys keep namesakes apart.
  if (!seasonKey.empty() && !lineKey.empty()) return seasonKey == lineKey;
  const int born = line.Get(cl::BirthYear);
  // The limit itself still joins: a line born in 1900 takes a season that gives 1925 but not one
  // that gives 1926. A line whose birth year is 0 joins nothing by this route.
  return born != 0 && std::abs(born - BirthYearFor(r, kMatchAgeLow, kMatchAgeHigh)) <= kJoinYears;
}

}  // namespace

CareerBuild BuildCareers(std::string_view playerBytes, const std::function<void(int)>& progress) {
  CareerBuild build;
  // Holds positions in build.lines, not pointers, because the vector may move its lines as it
  // grows. Candidates stay in the order they were begun, so the earliest line that accepts a
  // season wins.
  std::unordered_map<std::string, std::vector<int>> byName;
  const std::int64_t count = RecordCount(playerBytes.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= count; ++i) {
    // About one season in 500 moves the label, drawn from the display's source
    // so a build leaves the game's chances alone.
    if (platform::DisplayRandomNumber(kProgressEvery) == 1 && progress)
      progress(static_cast<int>(std::lround(static_cast<double>(i) * 100.0 / static_cast<double>(count + 1))));
    const auto r = RecordAt<records::PlayerRecord>(playerBytes, i);
    if (!Counted(r)) continue;
    const std::string seasonKey = platform::Trim(r.Get(kSeasonPersonKey));
    auto& candidates = byName[NameKey(r)];
    records::CareerLineRecord* line = nullptr;
    for (int j : candidates) {
      if (Joins(build.lines[static_cast<std::size_t>(j)], r, seasonKey)) {
        line = &build.lines[static_cast<std::size_t>(j)];
        break;
      }
    }
    if (!line) {
      // At the limit only new careers are refused. The loop goes on, since later seasons can still
      // belong to lines already kept.
      if (static_cast<int>(build.lines.size()) >= kMaxCareers) {
        build.truncated = true;
        continue;
      }
      candidates.push_back(static_cast<int>(build.lines.size()));
      // The pointer is taken after the line is added and used only within this turn of the loop,
      // so a later growth of the vector cannot leave it dangling.
      line = &build.lines.emplace_back();
      line->Set(cl::LineMark, cl::kLineSetUp);
      line->Set(cl::TeamAbbreviation, "");
      line->Set(cl::PersonKey, seasonKey);
      line->Set(cl::FirstName, r.Get(pl::FirstName));
      line->Set(cl::LastName, r.Get(pl::LastName));
      line->Set(cl::ShortName, r.Get(pl::ShortName));
      line->Set(cl::Bats, r.Get(pl::Bats));
      line->Set(cl::Throws, r.Get(pl::Throws));
    } else {
      ++build.seasonsJoined;
      // A line begun without a key takes the first one a joined season brings. From then on,
      // seasons with a key are matched to it by key, so the order of seasons in the file can
      // affect the joining.
      if (platform::Trim(line->Get(cl::PersonKey)).empty()) line->Set(cl::PersonKey, seasonKey);
    }
    // Set again for every season, so the line carries the birth year of the season joined last,
    // and the next comparison is made against that one.
    line->Set(cl::BirthYear, BirthYearFor(r, kLineAgeLow, kLineAgeHigh));
    AddSeason(*line, r);
  }
  return build;
}

// The file is the records end to end with no header, in the order of `lines`. No lines give an
// empty file.
std::string CareerFileBytes(const std::vector<records::CareerLineRecord>& lines) {
  std::string bytes;
  bytes.reserve(lines.size() * kCareerRecordLength);
  for (const auto& l : lines) bytes.append(reinterpret_cast<const char*>(l.bytes.data()), l.bytes.size());
  return bytes;
}

bool BuildCareerEnc(int slot, const Paths& paths, std::string* message, CareerBuild* built,
                    const std::function<void(int)>& progress) {
  auto say = [&](const std::string& text) {
    if (message) *message = text;
  };
  const auto players = ReadFileBytes(paths.players);
  if (!players) {
    say("The player-season file " + platform::ShownPathOf(paths.players) + " could not be read; the careers were not built.");
    return false;
  }
  CareerBuild build = BuildCareers(*players, progress);
  std::vector<WholeFile> files{{paths.careers, CareerFileBytes(build.lines)}};
  std::string problem;
  // The old career file is replaced only after the new careers are complete in memory. On failure
  // the function returns before the mark, so the setup does not call the careers current.
  if (!WriteTogether(files, &problem)) {
    say(problem);
    return false;
  }
  MarkCareers(slot, true);
  SaveSetup();
  say(build.truncated ? "Career Encyclopedia Updated! (only the first 100000 careers are kept)" : "Career Encyclopedia Updated!");
  // Moved out last, because the message above still reads build.truncated. On failure `built` is
  // left as the caller passed it.
  if (built) *built = std::move(build);
  return true;
}

namespace {

std::string ClubCode(std::string_view abbreviation) { return platform::UCase(platform::Trim(std::string(abbreviation))); }

}  // namespace

CareerBuild BuildTeamCareers(std::string_view playerBytes, std::string_view abbreviation) {
  const std::string club = ClubCode(abbreviation);
  std::string seasons;
  const std::int64_t count = RecordCount(playerBytes.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= count; ++i) {
    const auto r = RecordAt<records::PlayerRecord>(playerBytes, i);
    // An empty abbreviation matches no season, not even one whose own team field is blank, so the
    // result is then empty.
    if (club.empty() || ClubCode(r.Get(kSeasonTeam)) != club) continue;
    seasons.append(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  }
  CareerBuild build = BuildCareers(seasons);
  // The joining needed blank marks to work, so the club is written into the finished lines.
  for (auto& line : build.lines) line.Set(cl::TeamAbbreviation, club);
  return build;
}

std::filesystem::path TeamCareerPath(const Paths& paths, std::string_view abbreviation) {
  // The abbreviation is trimmed and capitalised here too, so " nya " and "NYA" lead to the same
  // file, ending in "-NYA".
  return paths.careers.parent_path() / (paths.careers.filename().string() + "-" + ClubCode(abbreviation));
}

bool BuildTeamCareerEnc(const Paths& paths, std::string_view abbreviation, std::string* message, CareerBuild* built) {
  auto say = [&](const std::string& text) {
    if (message) *message = text;
  };
  const std::string club = ClubCode(abbreviation);
  if (club.empty()) {
    say("Type the team abbreviation of the club whose careers to build.");
    return false;
  }
  // The abbreviation becomes part of a file name, so this check must come before any path is made
  // from it.
  if (!platform::IsPlainFileName(club)) {
    say("'" + club + "' cannot name a file: a team abbreviation is letters and digits.");
    return false;
  }
  const auto players = ReadFileBytes(paths.players);
  if (!players) {
    say("The player-season file " + platform::ShownPathOf(paths.players) + " could not be read; no team careers were built.");
    return false;
  }
  CareerBuild build = BuildTeamCareers(*players, club);
  // A club without seasons ends here and nothing is written, so a team career file from an earlier
  // build stays as it was.
  if (build.lines.empty()) {
    say("The encyclopedia holds no season of the team '" + club + "'; no team careers were built.");
    return false;
  }
  std::vector<WholeFile> files{{TeamCareerPath(paths, club), CareerFileBytes(build.lines)}};
  std::string problem;
  if (!WriteTogether(files, &problem)) {
    say(problem);
    return false;
  }
  say("Team Career Encyclopedia Built! " + std::to_string(build.lines.size()) + " careers of " + club + " in " +
      TeamCareerPath(paths, club).filename().string() + ".");
  if (built) *built = std::move(build);
  return true;
}

}  // namespace halvar::encyclopedia
