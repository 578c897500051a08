// The damaged-files campaign: a bundled season is installed into a drive root of
// its own and a few of its days played, one league or program file at a time is
// damaged (cut, flipped, overwritten, given extreme values or path-like names,
// 513 random bytes appended, zeroed, or overwritten with random bytes of its
// length), and the built headless program runs its commands on it. Each run
// must report the damage by the file's name or repair it (keeping the file as
// it was beside it, dated), change no other file, and end with a failure code
// where it leaves a file as it is; the appended, zeroed and random damage, which
// no file the program writes holds, is named by every command that reads the
// file. A command that writes, finding a file left damaged, writes nothing at
// all. The table samples the commands; HALVAR_DAMAGE_SWEEP=1 runs every command
// on every damage.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"
#include "records/era_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/highlight_record.h"
#include "records/leaders_record.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/news_item_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "records/top_performances_record.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeague = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague";
constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague/";
constexpr const char* kProgramDir = "C/Halvar/";
constexpr const char* kDataDir = "C/vantrel-data/baseball/";
// A read-only command that loads two clubs with their players.
constexpr const char* kChances = "chances 5 Ruth 1 Ruffing";
// The exit code of a run that left a damaged file as it was.
constexpr int kLeftDamaged = 3;
// A command that plays the league, the writer every file is damaged under.
constexpr const char* kPlayADay = "autoplay --days 1";

// Every command of the headless program, as the campaign runs it; the
// sampled table gives each damage to the file's own commands and one of these.
const std::vector<std::string>& AllCommands() {
  static const std::vector<std::string> commands = {
      "summary", "standings", kChances, "matchup 5 Ruth 1 Ruffing --draws 20", "box 1", "box 1 --pbp",
      "games", "check", "check --figures", "gamelog 5 Ruth", "versus 2 3", "versus-table",
      "report records", kPlayADay, "play-game 1 2"};
  return commands;
}

// The commands that may write: under them a file left damaged means nothing written.
bool Writes(const std::string& command) {
  for (const char* word : {"autoplay", "play-game", "report"}) {
    if (command.rfind(word, 0) == 0) return true;
  }
  return false;
}

bool FullSweep() {
  const char* sweep = std::getenv("HALVAR_DAMAGE_SWEEP");
  return sweep && std::string(sweep) == "1";
}

// --- files of a drive root --------------------------------------------------------

void Spill(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Folders(const fs::path& root) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_directory()) out.push_back(fs::relative(e.path(), root).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Puts the root back to `want`: changed files rewritten, new files removed.
void Restore(const fs::path& root, const Tree& want) {
  Tree now = WithoutLocks(Snapshot(root));
  for (const auto& [path, bytes] : now) {
    auto it = want.find(path);
    if (it == want.end()) fs::remove(root / path);
    else if (it->second != bytes) Spill(root / path, it->second);
  }
  for (const auto& [path, bytes] : want) {
    if (!now.count(path)) Spill(root / path, bytes);
  }
}

// --- the damage -------------------------------------------------------------------------

using Damage = std::function<void(std::string&)>;

struct Mutation {
  std::string name;
  Damage damage;
  bool cut = false;  // the file's length changes: a loader that checks it must tell
  // Damage no file the program writes can hold (bytes after its last record,
  // nothing but zero bytes, bytes that are no text where a name stands): the
  // file's own commands must name the file, unless the target lists the
  // damage as one that leaves every field in range.
  bool seen = false;
};

void Put(std::string& bytes, std::size_t at, const void* value, std::size_t width) {
  if (bytes.size() < at + width) return;
  std::memcpy(bytes.data() + at, value, width);
}
template <class T>
Damage Set(std::size_t at, T value) {
  return [=](std::string& b) { Put(b, at, &value, sizeof value); };
}
Damage Text(std::size_t at, std::size_t width, std::string text) {
  text.resize(width, ' ');
  return [=](std::string& b) { Put(b, at, text.data(), width); };
}
Damage Zeros(std::size_t at, std::size_t width) {
  return [=](std::string& b) { Put(b, at, std::string(width, '\0').data(), width); };
}
Damage Whole(std::string contents) {
  return [=](std::string& b) { b = contents; };
}

// Bytes drawn from a fixed seed: the same damage at every run.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 pick(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(pick());
  return bytes;
}

constexpr const char* kAppended = "513 random bytes appended";
constexpr const char* kZeroed = "zeroed";
constexpr const char* kRandom = "same-length random bytes";

// The damage every file gets, scaled to its record length.
std::vector<Mutation> CommonMutations(std::size_t recordLength) {
  const std::size_t window = std::max<std::size_t>(2 * recordLength, 16);
  auto fill = [window](char c) {
    return [window, c](std::string& b) {
      const std::size_t at = b.size() / 3;
      for (std::size_t i = at; i < std::min(b.size(), at + window); ++i) b[i] = c;
    };
  };
  return {
      {"emptied", [](std::string& b) { b.clear(); }, true},
      {"cut inside a record",
       [recordLength](std::string& b) {
         const std::size_t keep = b.size() / 2 / recordLength * recordLength + recordLength / 2 + 1;
         b.resize(std::min(b.size() > 0 ? b.size() - 1 : 0, keep));
       },
       true},
      {"last byte gone", [](std::string& b) { if (!b.empty()) b.pop_back(); }, true},
      {"bytes flipped",
       [](std::string& b) {
         std::mt19937 pick(7);
         for (int i = 0; i < 8 && !b.empty(); ++i) b[pick() % b.size()] ^= static_cast<char>(0xFF);
       }},
      {"window of zero bytes", fill('\0')},
      {"window of 0xFF bytes", fill('\xFF')},
      {kAppended, [](std::string& b) { b += RandomBytes(513, 3); }, true, true},
      {kZeroed, [](std::string& b) { b.assign(b.size(), '\0'); }, false, true},
      {kRandom, [](std::string& b) { b = RandomBytes(b.size(), 5); }, false, true},
  };
}

// What the campaign knows of one file.
struct Target {
  std::string path;                    // under the drive root
  std::size_t recordLength = 1;
  std::vector<Mutation> fields;        // extreme values and path-like names
  std::vector<std::string> commands;   // commands whose start-up reads the file
  // An empty file is a new one to its loader: it may be filled in quietly,
  // there being nothing to keep. Not so for a league's own files once it has
  // clubs and games: emptied, they are named.
  bool emptyIsNew = false;
  // The length of the file is checked by its loader: a cut must be told.
  bool lengthChecked = true;
  // The games are played from its figures: damage within their range plays
  // other games, and no check can tell it from a league that is so.
  bool playedFrom = false;
  // Of the damage that must be seen, what leaves this file's every field in
  // range (zero pitch counts are a season not begun).
  std::vector<std::string> inRange = {};
};

bool MustBeSeen(const Target& target, const Mutation& mutation, const std::string& command) {
  return mutation.seen && std::find(target.commands.begin(), target.commands.end(), command) != target.commands.end() &&
         std::find(target.inRange.begin(), target.inRange.end(), mutation.name) == target.inRange.end();
}

// The bytes of data at the start of each record of a file: a cut past them
// loses nothing but unused bytes.
std::size_t ImageLength(const Target& target) {
  const std::string name = fs::path(target.path).filename().string();
  const std::map<std::string, std::size_t> images = {
      {"Teamdata", records::TeamRecord::kSize},
      {"SKED.SKD", records::schedule_game::kSize},
      {"BBManager", std::min(records::ManagerRecord::kSize, std::size_t{19315})},
      {"BBPLAYOFFS", records::playoff::kSize},
      {"BBRULES", records::LeagueRulesRecord::kSize},
      {"Baseball-Era.dat", records::EraRecord::kSize},
      {"PARKS", records::ParkRecord::kSize},
      {"Parks-User", records::ParkRecord::kSize},
      {"BaseballSetup.dat", records::GameSetupRecord::kSize},
      {"BBnews", records::news_item::kSize},
      {"BbLeaders", records::leaders::kSize},
      {"BbTop", records::top_performances::kSize},
      // A highlight's fields end before its record does.
      {"Highlights", records::highlight::GameDay.offset + 1},
  };
  auto it = images.find(name);
  return it == images.end() ? target.recordLength : it->second;
}

// True when a file of `length` bytes ends inside the data of a record.
bool CutsData(const Target& target, std::size_t length) {
  const std::size_t rest = length % target.recordLength;
  return length == 0 || (rest != 0 && rest < ImageLength(target));
}

// What the loaders' own rules carry from one file into another: damage repaired
// in `from` may reach `to`, but only told and with `to` kept beside it as it was;
// with `upkeep` set, only within bytes `begin` to `end` of `to`, the upkeep of a
// field that follows the other file, and quietly.
struct Link {
  std::string from, to;
  bool upkeep = false;
  std::size_t begin = 0, end = 0;
};

const std::vector<Link>& Links() {
  const std::string league = kLeagueDir, data = kDataDir;
  namespace gs = records::game_setup;
  static const std::vector<Link> links = {
      // The schedule load stamps every game with the season of the first club.
      {league + "Teamdata", league + "SKED.SKD"},
      // The setup keeps a copy of the league folder the start-up opened, which
      // with a list naming no league that is there is the seasons folder.
      {data + "Baseball-Recent", data + "BaseballSetup.dat", true, gs::LeagueFolderCopy.offset,
       gs::LeagueFolderCopy.offset + 150},
  };
  return links;
}

// Club 1's first roster place given club 2's first player: a flipped roster
// byte that puts another club's player on the roster.
Damage RosterPlaceOfAnotherClub() {
  return [](std::string& b) {
    namespace t = records::team;
    const std::size_t first = t::RosterRecordNumbers[1].offset;
    if (b.size() < t::kRecordLength + first + 2) return;
    std::memcpy(b.data() + first, b.data() + t::kRecordLength + first, 2);
  };
}
// Player record `number`'s club field naming the next club.
Damage ClubFieldOfAnotherClub(std::size_t number) {
  return [number](std::string& b) {
    const std::size_t at = (number - 1) * records::player::kRecordLength + records::player::TeamNumber.offset;
    if (at < b.size()) b[at] = static_cast<char>(static_cast<std::uint8_t>(b[at]) % 8 + 1);
  };
}

// Test names and failure lines show the file alone.
void PrintTo(const Target& target, std::ostream* out) { *out << target.path; }

const std::string kEscape = "..\\..\\..\\Halvar\\PARKS";

std::vector<Target> Targets() {
  namespace t = records::team;
  namespace sg = records::schedule_game;
  namespace m = records::manager;
  namespace po = records::playoff;
  namespace lr = records::league_rules;
  namespace gs = records::game_setup;
  namespace er = records::era;
  namespace pk = records::park;
  const std::vector<std::string> start = {"summary", "standings"};
  const std::string league = kLeagueDir, program = kProgramDir, data = kDataDir;
  const std::size_t era1927 = static_cast<std::size_t>(er::RecordNumber(1927, 2) - 1) * records::EraRecord::kRecordLength;
  return {
      {league + "Teamdata", t::kRecordLength,
       {{"club 1 from year 32767", Set<std::int16_t>(t::Year.offset, 32767)},
        {"club 1 in park -32768 of league 255",
         [](std::string& b) {
           Set<std::int16_t>(t::ParkNumber.offset, -32768)(b);
           Set<std::uint8_t>(t::League.offset, 255)(b);
         }},
        {"club 2 active 255", Set<std::uint8_t>(t::kRecordLength + t::Active.offset, 255)},
        {"club 1 named like a path", Text(t::City.offset, 15, "..\\..\\Halvar\\")},
        {"club 1 logo named like a path", Text(t::LogoName.offset, 20, kEscape)},
        {"club 1's first place naming club 2's first player", RosterPlaceOfAnotherClub()}},
       start, false, true, true},
      {league + "SKED.SKD", sg::kRecordLength,
       {{"game 1 without teams",
         [](std::string& b) {
           Set<std::uint8_t>(sg::VisitorTeam.offset, 0)(b);
           Set<std::uint8_t>(sg::HomeTeam.offset, 0)(b);
         }},
        {"game 2 of team 255 in month 255",
         [](std::string& b) {
           Set<std::uint8_t>(sg::kRecordLength + sg::HomeTeam.offset, 255)(b);
           Set<std::uint8_t>(sg::kRecordLength + sg::Month.offset, 255)(b);
         }},
        {"game 3 in park -1, game 255 of the day",
         [](std::string& b) {
           Set<std::int16_t>(2 * sg::kRecordLength + sg::ParkNumber.offset, -1)(b);
           Set<std::uint8_t>(2 * sg::kRecordLength + sg::GameOfDay.offset, 255)(b);
         }},
        {"box file named like a path", Text(sg::BoxFileName.offset, 11, "..\\..\\x.box")}},
       start},
      {league + "BBManager", m::kRecordLength,
       {{"manager 1 third colour out of range", Set<std::int32_t>(m::ThirdColor.offset, 0x7FFFFFFF)},
        {"manager 2 time zone 255", Set<std::uint8_t>(m::kRecordLength + m::TimeZone.offset, 255)},
        {"manager of club 5 zeroed", Zeros(4 * m::kRecordLength, records::ManagerRecord::kSize)},
        {"lineups of club 5 zeroed", Zeros(84 * m::kRecordLength, records::LineupRecord::kSize)}},
       {kChances, "summary", "standings"}},
      {league + "BBPLAYOFFS", po::kRecordLength,
       {{"bracket 1 entrant 32767 needing 255 wins",
         [](std::string& b) {
           Set<std::int16_t>(po::FirstEntrants.offset + 2 * 9, 32767)(b);
           Set<std::uint8_t>(po::WinsNeeded.offset + 1, 255)(b);
         }},
        {"box file named like a path", Text(po::GameBoxFiles.offset, 20, kEscape)}},
       start},
      {league + "BBRULES", records::LeagueRulesRecord::kRecordLength,
       {{"schedule file named like a path", Text(lr::ScheduleFileNameRule.offset, 30, "..\\..\\..\\Halvar\\PARKS.SKD")},
        {"schedule file named another file", Text(lr::ScheduleFileNameRule.offset, 30, "Teamdata")},
        {"logo named like a path", Text(lr::LeagueLogoName.offset, 50, kEscape)},
        {"inning 255", Set<std::uint8_t>(lr::Inning.offset, 255)}},
       // Past the rules' stored form lies what a longer stored form left: bytes
       // appended within the record are none of the fields.
       start, false, true, false, {kAppended}},
      {league + "BBPLAYER", 1200,
       {{"player record 1 of another club", ClubFieldOfAnotherClub(1)},
        {"player record 2 of club 200",
         Set<std::uint8_t>(records::player::kRecordLength + records::player::TeamNumber.offset, 200), false, true}},
       {"summary", "standings", kChances}, false, false, true},
      {league + "BBSCORES", 1000,
       {{"a score cut short", Whole(std::string(500, 'S'))},
        {"a score of garbage", Whole(std::string(1000, '\x7F'))}},
       start},
      // Zeroed, the book of a league with games played cannot be what they
      // gave it; emptied, it is what the season reset leaves.
      {league + "BBRECORDS", 300, {{"garbage", Whole(std::string(700, '\x41'))}},
       {"summary", "standings", "check", "report records"}, true},
      {league + "BBWL", 40, {{"garbage after the last standings", [](std::string& b) { b += "zzz"; }, true}},
       {"standings"}},
      {league + "BOX1.BOX", 1000, {{"garbage", Whole(std::string(700, '\x41'))}}, {"box 1"}, false, false},
      // The news and the highlights take whole items one at a time and no
      // other file counts them: empty, they are a league without any yet.
      {league + "BBnews", records::news_item::kRecordLength, {}, start, true},
      // The season reset empties the leaders and the best performances; the
      // next posting writes them whole.
      {league + "BbLeaders", records::leaders::kRecordLength, {}, start, true},
      {league + "BbTop", records::top_performances::kRecordLength, {}, start, true},
      {league + "Highlights", records::HighlightRecord::kRecordLength, {}, start, true},
      // A league without its address book is shown under its season's year.
      {league + "BBADDRESSBOOK", 100, {}, start, true, false, false, {kZeroed}},
      {league + "BBPLAYER2", 5000, {}, {kChances}, false, false, true},
      {league + "BBPLAYER-Playoff", 500, {}, {kChances}, false, false},
      // The pitch counts decide who has rested enough to pitch.
      {league + "BBPitchCounts", 400, {}, {kChances}, false, false, true, {kZeroed}},
      {program + "Baseball-Era.dat", records::EraRecord::kRecordLength,
       {{"1927 American League doubles not a number",
         Set<double>(era1927 + er::Doubles.offset, std::numeric_limits<double>::quiet_NaN())},
        {"1927 American League doubles 1e308", Set<double>(era1927 + er::Doubles.offset, 1e308)},
        {"league named like a path", Text(era1927 + er::LeagueName.offset, 30, kEscape)}},
       start},
      {program + "PARKS", records::ParkRecord::kRecordLength,
       {{"park 1 hits factor -1", Set<std::int16_t>(pk::HitsFactor.offset, -1)},
        {"park 2 named like a path", Text(records::ParkRecord::kRecordLength + pk::ParkName.offset, 30, kEscape)},
        {"park 3 from year -32768", Set<std::int16_t>(2 * records::ParkRecord::kRecordLength + pk::FirstYear.offset, -32768)}},
       {"summary"}},
      {program + "Parks-User", records::ParkRecord::kRecordLength,
       {{"user park 1 named like a path", Text(pk::ParkName.offset, 30, kEscape)},
        {"user park 1 in city like a path", Text(pk::City.offset, 20, kEscape)}},
       {"summary"}, true},
      {program + "BasePbp.BBp", 40,
       {{"a phrase like a path", Text(400, 40, kEscape)}},
       {"summary"}},
      {program + "Vantrel-Baseball-Drive", 1,
       {{"a drive like a path", Whole("\"..\\..\\\"\r\n")}, {"a drive that is not there", Whole("\"Q:\"\r\n")}},
       {"summary"}, true, false},
      {data + "BaseballSetup.dat", records::GameSetupRecord::kRecordLength,
       {{"phrase file named the park table", Text(gs::PhraseFileName.offset, 50, "PARKS")},
        {"phrase file named like a path", Text(gs::PhraseFileName.offset, 50, "..\\Halvar\\BasePbp.BBp")},
        {"phrase file named the era table", Text(gs::PhraseFileName.offset, 50, "Baseball-Era.dat")},
        {"settings that fail their check", Set<std::uint8_t>(gs::LeaderBoardSet.offset, 255)}},
       // The bytes past the settings, within the record, are another edition's.
       start, false, true, false, {kAppended}},
      // The all-time book the 1927 rules keep: each posting adds to it. Empty,
      // it is a book no league has posted to yet.
      {data + "BBRECORDS", 300, {{"garbage", Whole(std::string(700, '\x41'))}}, start, true},
      {data + "Baseball-Recent", 1,
       {{"a league like a path", Whole("\"C:\\vantrel-data\\baseball\\Seasons\\..\\..\\..\\Halvar\\\"\r\n")},
        {"a league that is not there", Whole("\"C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeaguf\\\"\r\n")}},
       start, true, false},
  };
}

// --- the campaign -------------------------------------------------------------------------

// The words of a command run on the installed league.
std::vector<std::string> Words(const std::string& command) { return CommandWords(command, kLeague); }

// A season installed once per test program and opened once, so its first
// upkeep is behind it.
class InstalledSeason : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-damage-" + std::to_string(rd()) + std::to_string(rd()));
    root_ = base_ / "drives";
    fs::create_directories(root_ / "C");
    ASSERT_EQ(Sim(root_, {"install-season", "1927", "AL"}).exit, 0);
    // The first opening of an installed season brings its files up to date;
    // the campaign starts from a league that has been opened.
    for (const char* command : {"summary", "standings", kChances, "summary"}) ASSERT_EQ(Sim(root_, Words(command)).exit, 0);
    // A few days played: the scores, standings, record book and box files are
    // there to damage and to be weighed against the schedule.
    // The seed is one whose games leave two highlights and some news to cut.
    ASSERT_EQ(Sim(root_, Words("--seed 6 autoplay --days 2")).exit, 0);
    ASSERT_EQ(Sim(root_, Words("summary")).exit, 0);
    opened_ = WithoutLocks(Snapshot(root_));
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(base_, ec);
    reference_.clear();
    opened_.clear();
  }

  // What `command` leaves of the opened league when nothing is damaged.
  static const Tree& Reference(const std::string& command) {
    auto it = reference_.find(command);
    if (it != reference_.end()) return it->second;
    Restore(root_, opened_);
    Outcome run = Sim(root_, Words(command));
    EXPECT_EQ(run.exit, 0) << command << ": " << run.err;
    return reference_[command] = WithoutLocks(Snapshot(root_));
  }

  static fs::path base_, root_;
  static Tree opened_;
  static std::map<std::string, Tree> reference_;
};
fs::path InstalledSeason::base_, InstalledSeason::root_;
Tree InstalledSeason::opened_;
std::map<std::string, Tree> InstalledSeason::reference_;

class DamagedFiles : public InstalledSeason, public ::testing::WithParamInterface<Target> {};

bool IsDatedCopyOf(const std::string& path, const std::string& file) {
  return path.size() > file.size() + 1 && path.compare(0, file.size() + 1, file + ".") == 0 &&
         std::isdigit(static_cast<unsigned char>(path[file.size() + 1]));
}

// True when every byte that differs between `from` and `to` also differs between
// `upkeepFrom` and `upkeepTo`: the change is the upkeep every run makes.
bool OnlyUpkeep(const std::string& from, const std::string& to, const std::string& upkeepFrom,
                const std::string& upkeepTo) {
  if (from.size() != to.size() || upkeepFrom.size() != from.size() || upkeepTo.size() != from.size()) return false;
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (from[i] != to[i] && upkeepFrom[i] == upkeepTo[i]) return false;
  }
  return true;
}

// 1. No other file changed, and nothing but dated copies of the damaged file
// appeared, save through a link the loaders' own rules make.
void ExpectNoOtherFileChanged(const Target& target, const Outcome& run, const Tree& opened, const Tree& reference,
                              const Tree& after) {
  auto linked = [&](const std::string& path) -> const Link* {
    for (const Link& link : Links()) {
      if (link.from == target.path && (link.to == path || IsDatedCopyOf(path, link.to))) return &link;
    }
    return nullptr;
  };
  for (const auto& [path, bytes] : after) {
    if (path == target.path || IsDatedCopyOf(path, target.path)) continue;
    const Link* link = linked(path);
    if (link && IsDatedCopyOf(path, link->to) && !link->upkeep) {
      EXPECT_TRUE(bytes == opened.at(link->to)) << "the copy is not " << link->to << " as it was";
      continue;
    }
    auto want = reference.find(path);
    if (want == reference.end()) {
      ADD_FAILURE() << "a new file " << path;
      continue;
    }
    if (want->second == bytes) continue;
    if (link && link->upkeep) {
      std::string outside = bytes, wanted = want->second;
      for (std::size_t i = link->begin; i < link->end && i < outside.size() && i < wanted.size(); ++i) {
        outside[i] = wanted[i] = 0;
      }
      EXPECT_TRUE(outside == wanted) << "changed past the linked field: " << path;
    } else if (link) {
      EXPECT_NE(run.err.find(fs::path(path).filename().string() + " was repaired"), std::string::npos)
          << "changed without a word: " << path;
      int copies = 0;
      for (const auto& entry : after) copies += IsDatedCopyOf(entry.first, path);
      EXPECT_EQ(copies, 1) << "no copy of " << path;
    } else {
      ADD_FAILURE() << "changed: " << path;
    }
  }
  for (const auto& [path, bytes] : reference) EXPECT_TRUE(after.count(path)) << "gone: " << path;
}

// 2. The damaged file: left as it was, or repaired with the file as it was kept
// beside it; a cut its loader checks is told; what is left as it was ends the
// run with a failure code. Returns what happened, for the campaign's log.
std::string ExpectReportedOrRepaired(const Target& target, const Mutation& mutation, const std::string& command,
                                     const std::string& damaged, const Outcome& run, const Tree& opened,
                                     const Tree& reference, const Tree& after) {
  const std::string name = fs::path(target.path).filename().string();
  const std::string& now = after.at(target.path);
  const bool told = run.err.find(name) != std::string::npos;
  if (MustBeSeen(target, mutation, command)) {
    EXPECT_TRUE(told) << "damage its loader can see went by without a word";
  }
  const bool leftDamaged = run.err.find(name + " is damaged and has been left as it is") != std::string::npos;
  std::vector<std::string> copies;
  for (const auto& [path, bytes] : after) {
    if (IsDatedCopyOf(path, target.path)) copies.push_back(bytes);
  }
  if (now == damaged) {
    EXPECT_TRUE(copies.empty());
  } else if (name == "Baseball-Recent") {
    // Opening the league asked for puts it first; the damaged entries move down.
    EXPECT_EQ(now.rfind("\"" + std::string(kLeague) + "\\\"", 0), 0u) << now;
  } else if (!OnlyUpkeep(damaged, now, opened.at(target.path), reference.at(target.path))) {
    if (damaged.empty()) {
      // Nothing to keep; a file that is not new to its loader is still told.
      EXPECT_TRUE(copies.empty());
      if (!target.emptyIsNew) {
        EXPECT_TRUE(told) << "filled in without a word";
      }
    } else {
      EXPECT_TRUE(told) << "repaired without a word";
      EXPECT_EQ(copies.size(), 1u) << "no copy of the file as it was";
      EXPECT_TRUE(!copies.empty() && copies[0] == damaged) << "the copy is not the file as it was";
    }
  }
  if (mutation.cut && target.lengthChecked && CutsData(target, damaged.size()) &&
      !(damaged.empty() && target.emptyIsNew)) {
    EXPECT_TRUE(told) << "a file cut short went by without a word";
  }
  if (leftDamaged) {
    EXPECT_EQ(run.exit, kLeftDamaged);
  } else if (run.exit != 0) {
    // The command itself refused (a player it could not find, or a club the
    // damage took out of the league, named as a wrong argument), and said why.
    EXPECT_TRUE(run.exit == 1 || run.exit == 2) << run.exit;
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_EQ(run.exit == kLeftDamaged, run.err.find("is damaged and has been left as it is") != std::string::npos);
  if (now == damaged) return told ? "told, left as it was" : "left as it was";
  return copies.empty() ? "rewritten" : "repaired, kept beside it";
}

// Where `target` stands in the table: the sampled commands turn with it.
std::size_t TargetIndex(const Target& target) {
  const std::vector<Target> targets = Targets();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].path == target.path) return i;
  }
  return 0;
}

// The commands a damage is run under: every one in a full sweep; else the
// file's first command, and for damage to its length its other commands, the
// day's play and one more of the whole list, turning from file to file and
// damage to damage so that the table as a whole runs each command.
std::vector<std::string> CommandsFor(const Target& target, std::size_t targetIndex, const Mutation& mutation,
                                     std::size_t mutationIndex) {
  if (FullSweep()) return AllCommands();
  std::vector<std::string> commands = {target.commands.front()};
  auto add = [&](const std::string& command) {
    if (std::find(commands.begin(), commands.end(), command) == commands.end()) commands.push_back(command);
  };
  if (!mutation.cut && !mutation.seen) return commands;
  for (const std::string& command : target.commands) add(command);
  add(kPlayADay);
  const auto& all = AllCommands();
  add(all[(targetIndex * 3 + mutationIndex) % all.size()]);
  return commands;
}

// 3. Under a command that may write: a file left damaged means the run wrote
// nothing at all; a repair keeps the file as it was, dated, and says so; and
// damage that went by without a word changed nothing the run wrote.
std::string ExpectWriterPromises(const Target& target, const Mutation& mutation, const std::string& command,
                                 const std::string& damaged, const Outcome& run, const Tree& damagedTree,
                                 const Tree& reference, const Tree& after) {
  // A report is the command's output, as the printed lines of a reading
  // command are: it is written from the league as loaded, whatever it found.
  auto output = [&](const std::string& path) {
    return command.rfind("report", 0) == 0 && (path == std::string(kLeagueDir) + "QVT.txt" ||
                                               path == std::string(kLeagueDir) + "QVT.htm");
  };
  const std::string name = fs::path(target.path).filename().string();
  const bool told = run.err.find(name) != std::string::npos;
  const bool leftDamaged = run.err.find("is damaged and has been left as it is") != std::string::npos;
  EXPECT_EQ(run.exit == kLeftDamaged, leftDamaged);
  if (MustBeSeen(target, mutation, command)) {
    EXPECT_TRUE(told) << "damage its loader can see went by without a word";
  }
  if (mutation.cut && target.lengthChecked && CutsData(target, damaged.size()) &&
      !(damaged.empty() && target.emptyIsNew)) {
    EXPECT_TRUE(told) << "a file cut short went by without a word";
  }
  if (leftDamaged) {
    EXPECT_EQ(run.exit, kLeftDamaged);
    for (const auto& [path, bytes] : after) {
      if (output(path)) continue;
      auto was = damagedTree.find(path);
      if (was == damagedTree.end()) ADD_FAILURE() << "a new file " << path;
      else if (was->second != bytes) ADD_FAILURE() << "changed: " << path;
    }
    for (const auto& [path, bytes] : damagedTree) EXPECT_TRUE(after.count(path)) << "gone: " << path;
    return "told, nothing written";
  }
  std::vector<std::string> copies;
  for (const auto& [path, bytes] : after) {
    if (IsDatedCopyOf(path, target.path)) copies.push_back(bytes);
  }
  if (!copies.empty()) {
    EXPECT_TRUE(told) << "repaired without a word";
    EXPECT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0] == damaged) << "the copy is not the file as it was";
    return "repaired, kept beside it";
  }
  if (told) return "told";
  // An empty file new to its loader is filled in quietly, and the run goes on with it.
  if (damaged.empty() && target.emptyIsNew) return "filled in as new";
  // Figures within their range play other games: the run makes the files an
  // undamaged one makes, and no others.
  if (target.playedFrom) {
    // The injury history is written only on a day someone is hurt, which
    // other games need not bring.
    auto byTheGames = [](const std::string& path) { return fs::path(path).filename() == "BBInjuryHistory.txt"; };
    for (const auto& [path, bytes] : after) {
      if (path != target.path && !output(path) && !byTheGames(path) && !reference.count(path))
        ADD_FAILURE() << "a new file " << path;
    }
    for (const auto& [path, bytes] : reference) {
      if (byTheGames(path)) continue;
      EXPECT_TRUE(after.count(path)) << "gone: " << path;
    }
    return "played from as it is";
  }
  // Not a word: the damage made no difference to anything the run wrote, but
  // the quiet upkeep of a field that follows the file.
  for (const auto& [path, bytes] : after) {
    if (path == target.path || output(path)) continue;
    auto want = reference.find(path);
    if (want == reference.end()) {
      ADD_FAILURE() << "a new file " << path;
      continue;
    }
    std::string outside = bytes, wanted = want->second;
    for (const Link& link : Links()) {
      if (link.from != target.path || link.to != path || !link.upkeep) continue;
      for (std::size_t i = link.begin; i < link.end && i < outside.size() && i < wanted.size(); ++i)
        outside[i] = wanted[i] = 0;
    }
    if (outside != wanted) ADD_FAILURE() << "changed without a word: " << path;
  }
  return "no difference";
}

TEST_P(DamagedFiles, EachRunReportsOrRepairsAndChangesNoOtherFile) {
  const Target& target = GetParam();
  ASSERT_TRUE(opened_.count(target.path)) << target.path << " is not in the installed season";
  const std::vector<std::string> foldersBefore = Folders(root_);
  std::vector<Mutation> mutations = CommonMutations(target.recordLength);
  mutations.insert(mutations.end(), target.fields.begin(), target.fields.end());
  const std::size_t targetIndex = TargetIndex(target);
  for (std::size_t m = 0; m < mutations.size(); ++m) {
    const Mutation& mutation = mutations[m];
    for (const std::string& command : CommandsFor(target, targetIndex, mutation, m)) {
      const Tree& reference = Reference(command);
      Restore(root_, opened_);
      std::string damaged = opened_.at(target.path);
      mutation.damage(damaged);
      if (damaged == opened_.at(target.path)) continue;  // a file too small for this damage
      Spill(root_ / target.path, damaged);
      Tree damagedTree = opened_;
      damagedTree[target.path] = damaged;

      const Outcome run = Sim(root_, Words(command));
      SCOPED_TRACE(target.path + ", " + mutation.name + ", " + command + "\n" + run.err);
      ASSERT_LT(run.exit, 128) << "the program died";
      const Tree after = WithoutLocks(Snapshot(root_));
      EXPECT_EQ(Folders(root_), foldersBefore) << "a folder was made or removed";
      if (Writes(command)) {
        const std::string outcome =
            ExpectWriterPromises(target, mutation, command, damaged, run, damagedTree, reference, after);
        std::printf("  %-22s %-42s %-24s exit %d, %s\n", fs::path(target.path).filename().c_str(),
                    mutation.name.c_str(), command.c_str(), run.exit, outcome.c_str());
        continue;
      }
      ExpectNoOtherFileChanged(target, run, opened_, reference, after);
      const std::string outcome =
          ExpectReportedOrRepaired(target, mutation, command, damaged, run, opened_, reference, after);
      std::printf("  %-22s %-42s %-24s exit %d, %s\n", fs::path(target.path).filename().c_str(), mutation.name.c_str(),
                  command.c_str(), run.exit, outcome.c_str());
    }
  }
}

// The file's name; for one of a name another target's file has too, its folder's as well.
std::string TargetName(const ::testing::TestParamInfo<Target>& info) {
  const fs::path path(info.param.path);
  std::string name = path.filename().string();
  const std::vector<Target> targets = Targets();
  if (std::count_if(targets.begin(), targets.end(),
                    [&](const Target& t) { return fs::path(t.path).filename() == path.filename(); }) > 1)
    name = path.parent_path().filename().string() + "_" + name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(BundledSeason, DamagedFiles, ::testing::ValuesIn(Targets()), TargetName);

// --- refusals -------------------------------------------------------------------------------

class RefusedLeagues : public InstalledSeason {};

TEST_F(RefusedLeagues, ALeagueThatCannotBeOpenedEndsWithAFailureAndChangesNothing) {
  // The seasons folder, one not there, one outside, and the data and program
  // folders, which hold no league.
  for (const char* folder : {"C:\\vantrel-data\\baseball\\Seasons\\", "C:\\vantrel-data\\baseball\\Seasons\\Nowhere",
                             "C:\\vantrel-data\\baseball\\Seasons\\..\\..\\..\\Halvar", "C:\\vantrel-data\\baseball",
                             "C:\\Halvar"}) {
    SCOPED_TRACE(folder);
    Restore(root_, opened_);
    const std::vector<std::string> folders = Folders(root_);
    Outcome run = Sim(root_, {"--league", folder, "summary"});
    EXPECT_NE(run.exit, 0);
    // Nothing of the league open before is reported as if it were the one asked for.
    EXPECT_EQ(run.out.find("BB1927AmericanLeague"), std::string::npos) << run.out;
    EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == opened_);
    EXPECT_EQ(Folders(root_), folders);
  }
}

// A command that plays the league's games, finding one of its files damaged
// and left as it is, names it, plays nothing and changes no file: the
// schedule is not stamped from an empty team file, nor the team file rewritten.
TEST_F(RefusedLeagues, APlayingCommandOnADamagedLeagueNamesTheFileAndWritesNothing) {
  const std::string teams = std::string(kLeagueDir) + "Teamdata";
  const Mutation damages[] = {
      {"emptied", [](std::string& b) { b.clear(); }, true},
      {"cut inside a record", [](std::string& b) { b.resize(records::team::kRecordLength + 10); }, true},
  };
  for (const Mutation& damage : damages) {
    for (const char* command : {"autoplay --days 1", "play-game 1 2"}) {
      SCOPED_TRACE(damage.name + ", " + command);
      Restore(root_, opened_);
      std::string bytes = opened_.at(teams);
      damage.damage(bytes);
      Spill(root_ / teams, bytes);
      const Tree before = WithoutLocks(Snapshot(root_));
      const Outcome run = Sim(root_, Words(command));
      EXPECT_EQ(run.exit, kLeftDamaged) << run.err;
      EXPECT_NE(run.err.find("Teamdata is damaged and has been left as it is"), std::string::npos) << run.err;
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << run.err;
    }
  }
}

// A team file gone from a league whose players have clubs is not made anew
// from blank records: that would free every player and report success.
TEST_F(RefusedLeagues, AMissingTeamFileBesideClubsPlayersIsNamedAndNotMadeAnew) {
  const std::string teams = std::string(kLeagueDir) + "Teamdata";
  for (const char* command : {"autoplay --days 1", "devtool correct-new-parks-issue"}) {
    SCOPED_TRACE(command);
    Restore(root_, opened_);
    std::filesystem::remove(root_ / teams);
    const Tree before = WithoutLocks(Snapshot(root_));
    // The league the program has open, as a user runs it: --league refuses the folder itself.
    const Outcome run = Sim(root_, CommandWords(command));
    EXPECT_NE(run.exit, 0) << run.err;
    EXPECT_NE(run.err.find("Teamdata is missing, while the player file holds the league's clubs' players"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << run.err;
  }
}

// A reader finding the team file cut says what is wrong with it, and only
// that: nothing opens the file for writing, so nothing "could not be written".
TEST_F(RefusedLeagues, AReaderOfACutTeamFileSaysWhatIsWrong) {
  const std::string teams = std::string(kLeagueDir) + "Teamdata";
  struct Case {
    const char* what;
    std::size_t kept;
    const char* said;
  };
  const std::size_t record = records::team::kRecordLength;
  const Case cases[] = {
      {"cut to 40 records", 40 * record, "Teamdata is damaged: it holds 40 of its 80 records."},
      {"cut inside a record", record + 10, "Teamdata is damaged: it ends inside record 2 ("},
      {"emptied", 0, "Teamdata is damaged: it is empty."},
  };
  for (const Case& c : cases) {
    for (const char* command : {"summary", "standings"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + command);
      Restore(root_, opened_);
      Spill(root_ / teams, opened_.at(teams).substr(0, c.kept));
      const Tree before = WithoutLocks(Snapshot(root_));
      const Outcome run = Sim(root_, Words(command));
      EXPECT_EQ(run.exit, kLeftDamaged) << run.err;
      EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find("could not be written"), std::string::npos) << run.err;
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << run.err;
    }
  }
}

// A command that writes what it reads from the league's files (the player
// import, the web site), finding one of them cut, names it and writes
// nothing: no player written over a cut record, no page of missing figures.
TEST_F(RefusedLeagues, ACommandThatWritesFromTheLeaguesFilesNamesACutOneAndWritesNothing) {
  const fs::path sheet = base_ / "ruth.csv";
  Spill(sheet, "Name-First,Name-Last,Bat-AB,Bat-H,Bat-HR\nBabe,Ruth,540,192,60\n");
  struct Case {
    const char* file;
    std::size_t keep;  // bytes kept
  };
  const Case cases[] = {{"BBPLAYER", 100000}, {"Teamdata", 1000}, {"BBSCORES", 100}};
  for (const Case& c : cases) {
    for (const std::string& command : {"import-players " + sheet.string(), std::string("website")}) {
      SCOPED_TRACE(std::string(c.file) + " cut to " + std::to_string(c.keep) + ", " + command);
      Restore(root_, opened_);
      const std::string path = std::string(kLeagueDir) + c.file;
      std::string bytes = opened_.at(path);
      ASSERT_LT(c.keep, bytes.size());
      bytes.resize(c.keep);
      Spill(root_ / path, bytes);
      const Tree before = WithoutLocks(Snapshot(root_));
      const Outcome run = Sim(root_, Words(command));
      EXPECT_EQ(run.exit, kLeftDamaged) << run.err;
      EXPECT_NE(run.err.find(std::string(c.file) + " is damaged and has been left as it is"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("writes nothing while a file of the league is damaged"), std::string::npos) << run.err;
      EXPECT_EQ(run.out.find("Import Complete"), std::string::npos) << run.out;
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << run.err;
    }
  }
}

// A box file cut or gone stops the web site's box pages there, as the
// window's build does; the command names the file and ends with a failure
// (the code of a damaged file left as it is for a cut one), not a success.
TEST_F(RefusedLeagues, TheWebSiteNamesTheBoxFileThatStoppedItsBoxPages) {
  struct Case {
    const char* name;
    bool removed;  // else cut to 1000 bytes
    int exit;
    const char* message;
  };
  const Case cases[] = {
      {"cut", false, kLeftDamaged, "BB1927AmericanLeague\\BOX3.BOX is damaged and has been left as it is"},
      {"removed", true, 1, "BB1927AmericanLeague\\BOX3.BOX is not there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restore(root_, opened_);
    const std::string box = std::string(kLeagueDir) + "BOX3.BOX";
    ASSERT_TRUE(opened_.count(box));
    if (c.removed) fs::remove(root_ / box);
    else Spill(root_ / box, opened_.at(box).substr(0, 1000));
    const Outcome run = Sim(root_, Words("website"));
    EXPECT_EQ(run.exit, c.exit) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the box pages stop at game 3"), std::string::npos) << run.err;
    // A site stopped short says no success.
    EXPECT_EQ((run.out + run.err).find("Website finished!"), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("The web site is not finished"), std::string::npos) << run.out;
    const fs::path site = root_ / kLeagueDir / "WEBSITE";
    EXPECT_TRUE(fs::exists(site / "box4.htm"));
    EXPECT_FALSE(fs::exists(site / "box3.htm"));
    if (!c.removed) {
      EXPECT_EQ(Slurp(root_ / box).size(), 1000u);
    }
  }
  // Whole, the site is built with every box page and a success.
  Restore(root_, opened_);
  const Outcome whole = Sim(root_, Words("website"));
  EXPECT_EQ(whole.exit, 0) << whole.err;
  EXPECT_NE(whole.err.find("Website finished!"), std::string::npos) << whole.err;
  EXPECT_TRUE(fs::exists(root_ / kLeagueDir / "WEBSITE" / "box1.htm"));
}

// What a posting writes beside the scores, cut: the leaders and the top
// performances are whole after every posting, the news and the highlights
// end on an item. Each cut one is named and left as it is.
TEST_F(RefusedLeagues, ACutPostingFileIsNamedByTheStartUp) {
  using Keep = std::function<std::size_t(std::size_t)>;  // bytes kept of the file's length
  const Keep lastByteGone = [](std::size_t n) { return n - 1; };
  const Keep emptied = [](std::size_t) { return std::size_t{0}; };
  struct Case {
    const char* file;
    Keep keep;
    const char* message;  // "" when the file is whole to the check
    bool zeroed = false;  // its bytes kept, each made zero
  };
  const Case cases[] = {
      {"BbLeaders", [](std::size_t) { return std::size_t{5000}; },
       "The leaders file C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\BbLeaders is damaged: it holds 5000 of its 10231 bytes."},
      {"BbTop", lastByteGone, "The top performances file "},
      // Emptied is what the season reset leaves, played games beside it or not.
      {"BbLeaders", emptied, ""},
      {"BbTop", emptied, ""},
      {"BBRECORDS", emptied, ""},
      {"BBRECORDS", lastByteGone, "BBRECORDS is damaged: it holds "},
      // Emptied by the reset, the pitch counts come back a club's save at a
      // time: short of the rosters they are calendars with no pitches yet.
      {"BBPitchCounts", emptied, ""},
      {"BBPitchCounts", [](std::size_t n) { return n - 4000; }, ""},
      {"BBPitchCounts", [](std::size_t n) { return n - 200; }, "BBPitchCounts is damaged: it ends inside record "},
      {"BbTop", [](std::size_t n) { return n; }, "BbTop is damaged: it holds nothing but zero bytes.", true},
      // Cut on a record boundary among the games played: the schedule is
      // named, not the scores that still hold them.
      {"SKED.SKD", [](std::size_t) { return 2 * std::size_t{records::schedule_game::kRecordLength}; },
       "SKED.SKD is damaged: it has "},
      {"BBnews", lastByteGone, "The news file "},
      {"BBnews", [](std::size_t n) { return n - 20; }, "BBnews is damaged: it ends inside item "},
      // Past an item's data, short of its record's end.
      {"BBnews", [](std::size_t n) { return n / records::news_item::kRecordLength * records::news_item::kRecordLength - 8; },
       "BBnews is damaged: it ends inside item "},
      // A highlight cut inside its fields has lost some; one cut past them
      // is counted and shown whole by the highlights window.
      {"Highlights", [](std::size_t n) { return n - 1700 + 1000; }, "Highlights is damaged: it ends inside item "},
      {"Highlights", [](std::size_t n) { return n - 1700 + 1517; }, "Highlights is damaged: it ends inside item "},
      {"Highlights", [](std::size_t n) { return n - 1700 + 1518; }, ""},
      {"Highlights", lastByteGone, ""},
      // Items are added whole: a file without any is a league with no news,
      // and one of its first item alone a league with less.
      {"BBnews", emptied, ""},
      {"Highlights", emptied, ""},
      {"BBnews", [](std::size_t) { return records::news_item::kSize; }, ""},
      // The address book is written whole, its one record at a time: cut
      // anywhere or emptied, it is named (a book of no entries is its record
      // of zero bytes).
      {"BBADDRESSBOOK", lastByteGone, "BBADDRESSBOOK is damaged: it holds 29029 of its record's 29030 bytes."},
      {"BBADDRESSBOOK", [](std::size_t) { return std::size_t{1}; }, "BBADDRESSBOOK is damaged: it holds 1 of its"},
      {"BBADDRESSBOOK", [](std::size_t n) { return n / 2; }, "BBADDRESSBOOK is damaged: it holds 14515 of its"},
      {"BBADDRESSBOOK", emptied, "BBADDRESSBOOK is damaged: it is empty."},
  };
  for (const Case& c : cases) {
    Restore(root_, opened_);
    const std::string path = std::string(kLeagueDir) + c.file;
    ASSERT_TRUE(opened_.count(path));
    std::string bytes = opened_.at(path);
    const std::size_t keep = c.keep(bytes.size());
    SCOPED_TRACE(std::string(c.file) + (c.zeroed ? " zeroed" : " cut to " + std::to_string(keep)) + " of " +
                 std::to_string(bytes.size()));
    if (c.zeroed) {
      std::fill(bytes.begin(), bytes.end(), '\0');
    } else {
      ASSERT_LT(keep, bytes.size());
      bytes.resize(keep);
    }
    Spill(root_ / path, bytes);
    const Tree before = WithoutLocks(Snapshot(root_));
    // A cut file is named by a reader, by a day's play, which plays nothing,
    // and by the report of the top performances, which writes no file.
    const fs::path to = base_ / "top-players.txt";
    const std::string topReport = "report top-players --to " + to.string();
    for (const std::string& command : {std::string("summary"), std::string(kPlayADay), topReport}) {
      if (command != "summary" && !*c.message) continue;
      SCOPED_TRACE(command);
      const Outcome run = Sim(root_, Words(command));
      if (*c.message) {
        EXPECT_EQ(run.exit, kLeftDamaged) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(std::string(c.file) + " is damaged and has been left as it is"), std::string::npos);
      } else {
        EXPECT_EQ(run.exit, 0) << run.err;
      }
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << run.err;
      EXPECT_FALSE(fs::exists(to));
    }
  }
}

// A roster's player record zeroed (no record number) is asked about by the
// club's load, naming the player file it lies in.
TEST_F(RefusedLeagues, ADamagedPlayerRecordIsAskedAboutByItsFile) {
  Restore(root_, opened_);
  const std::string players = std::string(kLeagueDir) + "BBPLAYER";
  std::string bytes = opened_.at(players);
  constexpr std::size_t kRecord = 90, kLength = 1200;
  ASSERT_GE(bytes.size(), kRecord * kLength);
  std::fill(bytes.begin() + (kRecord - 1) * kLength, bytes.begin() + kRecord * kLength, '\0');
  Spill(root_ / players, bytes);
  const Outcome run = Sim(root_, Words(kPlayADay));
  EXPECT_NE(run.err.find("have damaged player records in " + std::string(kLeague) + "\\BBPLAYER (at bats below"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("(record 90)"), std::string::npos) << run.err;
}

// A player put on another club's roster, by a roster place or by his own
// club field, is named by the start-up with the file it lies in; the league
// is left as it is, and a writer plays nothing.
TEST_F(RefusedLeagues, APlayerOnAnotherClubsRosterIsNamed) {
  namespace t = records::team;
  const std::string teams = std::string(kLeagueDir) + "Teamdata";
  const std::string players = std::string(kLeagueDir) + "BBPLAYER";
  auto firstOf = [&](int club) {
    std::int16_t number = 0;
    std::memcpy(&number, opened_.at(teams).data() + (club - 1) * t::kRecordLength + t::RosterRecordNumbers[1].offset, 2);
    return static_cast<std::size_t>(number);
  };
  ASSERT_GT(firstOf(1), 0u);
  ASSERT_GT(firstOf(2), 0u);
  struct Case {
    const char* name;
    std::string file;
    Damage damage;
    std::string message;
  };
  const Case cases[] = {
      {"a roster place", teams, RosterPlaceOfAnotherClub(),
       "Teamdata is damaged: player record " + std::to_string(firstOf(2)) +
           " is on the rosters of club 1 (place 1) and club 2 (place 1)."},
      {"a player's club field", players, ClubFieldOfAnotherClub(firstOf(1)),
       "BBPLAYER is damaged: player record " + std::to_string(firstOf(1)) + " ("},
  };
  for (const Case& c : cases) {
    for (const char* command : {"summary", kPlayADay}) {
      SCOPED_TRACE(std::string(c.name) + ", " + command);
      Restore(root_, opened_);
      std::string bytes = opened_.at(c.file);
      c.damage(bytes);
      ASSERT_NE(bytes, opened_.at(c.file));
      Spill(root_ / c.file, bytes);
      const Tree before = WithoutLocks(Snapshot(root_));
      const Outcome run = Sim(root_, Words(command));
      EXPECT_EQ(run.exit, kLeftDamaged) << run.err;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
      EXPECT_NE(run.err.find(fs::path(c.file).filename().string() + " is damaged and has been left as it is"),
                std::string::npos);
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << run.err;
    }
  }
}

// A player whose record names his club while no roster place holds him (club
// 1's first place emptied) is made a free agent by the opening's upkeep, as a
// repair: told by his record, the player file kept as it was beside it by a
// writer, nothing written by a reader, and the next run quiet.
TEST_F(RefusedLeagues, APlayerOnNoRosterIsReleasedAsAToldRepair) {
  namespace t = records::team;
  const std::string teams = std::string(kLeagueDir) + "Teamdata";
  const std::string players = std::string(kLeagueDir) + "BBPLAYER";
  Restore(root_, opened_);
  std::string bytes = opened_.at(teams);
  std::int16_t first = 0;
  std::memcpy(&first, bytes.data() + t::RosterRecordNumbers[1].offset, 2);
  ASSERT_GT(first, 0);
  std::memset(bytes.data() + t::RosterRecordNumbers[1].offset, 0, 2);
  Spill(root_ / teams, bytes);
  const std::string told = "The player file " + std::string(kLeague) + "\\BBPLAYER was repaired when it was loaded (player record " +
                           std::to_string(first) + " (";
  const Tree damaged = WithoutLocks(Snapshot(root_));
  // A reader says the repair is its own, in memory, and keeps no copy.
  const Outcome read = Sim(root_, Words("summary"));
  EXPECT_EQ(read.exit, 0) << read.err;
  EXPECT_NE(read.err.find("The player file " + std::string(kLeague) +
                          "\\BBPLAYER was repaired in memory (this run only reads) when it was loaded (player record " +
                          std::to_string(first) + " ("),
            std::string::npos)
      << read.err;
  EXPECT_NE(read.err.find(") names club 1, whose roster does not hold him, and so is a free agent now)"), std::string::npos)
      << read.err;
  EXPECT_NE(read.err.find("Neither the repair nor a copy is written"), std::string::npos) << read.err;
  EXPECT_EQ(read.err.find("is kept as"), std::string::npos) << read.err;
  EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == damaged) << "a reader wrote";

  const Outcome day = Sim(root_, Words(kPlayADay));
  EXPECT_EQ(day.exit, 0) << day.err;
  EXPECT_NE(day.err.find(told), std::string::npos) << day.err;
  const Tree after = WithoutLocks(Snapshot(root_));
  std::vector<std::string> copies;
  for (const auto& [path, kept] : after)
    if (IsDatedCopyOf(path, players)) copies.push_back(kept);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(copies[0] == opened_.at(players)) << "the copy is not the player file as it was";
  EXPECT_EQ(static_cast<std::uint8_t>(after.at(players)[(first - 1) * records::player::kRecordLength +
                                                        records::player::TeamNumber.offset]),
            records::player::kReleasedTeam);
  const Outcome next = Sim(root_, Words("summary"));
  EXPECT_EQ(next.exit, 0) << next.err;
  EXPECT_EQ(next.err.find("BBPLAYER"), std::string::npos) << next.err;
}

// A command that makes another league drops the open league's upkeep, but
// still writes the setup naming the new one: a setup that failed its check
// is kept beside it as it was before the repaired one is written, and one
// refused for its arguments writes neither.
class SetupRepairedByAnotherLeague : public InstalledLeagueTest {
 protected:
  SetupRepairedByAnotherLeague() : InstalledLeagueTest("setup-repaired") {}
};

TEST_F(SetupRepairedByAnotherLeague, KeepsTheCopyItNamesWhenItGoesAhead) {
  const std::string setup = std::string(kDataDir) + "BaseballSetup.dat";
  const std::string whole = Slurp(root_ / setup);
  std::string damaged = whole;
  ASSERT_GT(damaged.size(), static_cast<std::size_t>(records::game_setup::LeaderBoardSet.offset));
  damaged[records::game_setup::LeaderBoardSet.offset] = 4;  // past what the check allows
  const struct {
    const char* command;
    bool goesAhead;
  } cases[] = {{"install-season 1927 AL", true}, {"install-season 1927 XX", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    for (const auto& [path, bytes] : Snapshot(root_))
      if (IsDatedCopyOf(path, setup)) fs::remove(root_ / path);
    Spill(root_ / setup, damaged);
    const Outcome run = Sim(root_, CommandWords(c.command));
    EXPECT_NE(run.err.find("BaseballSetup.dat was repaired when it was loaded"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is kept as C:\\vantrel-data\\baseball\\BaseballSetup.dat."), std::string::npos)
        << run.err;
    std::vector<std::string> copies;
    for (const auto& [path, bytes] : Snapshot(root_))
      if (IsDatedCopyOf(path, setup)) copies.push_back(bytes);
    if (c.goesAhead) {
      EXPECT_EQ(run.exit, 0) << run.err;
      EXPECT_NE(Slurp(root_ / setup), damaged) << "the setup was not repaired";
      ASSERT_EQ(copies.size(), 1u) << "the copy the message names was not written";
      EXPECT_TRUE(copies[0] == damaged) << "the copy is not the setup as it was";
    } else {
      EXPECT_NE(run.exit, 0);
      EXPECT_TRUE(Slurp(root_ / setup) == damaged) << "a refused command wrote the setup";
      EXPECT_TRUE(copies.empty()) << "a refused command kept a copy";
    }
  }
}

// Bytes overwritten in place in the scores file leave its length as it was:
// a score's clubs or runs then disagree with the clubs' records, its texts are
// no text, and the start-up names the file either way.
TEST_F(RefusedLeagues, ScoresOverwrittenInPlaceAreNamed) {
  namespace gs = records::game_score;
  namespace sg = records::schedule_game;
  const std::string scores = std::string(kLeagueDir) + "BBSCORES";
  const std::size_t second = gs::kRecordLength;
  const std::size_t visitorRuns = gs::TeamTotals[sg::kVisitorRuns].offset, homeRuns = gs::TeamTotals[sg::kHomeRuns].offset;
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* message;
  };
  const Case cases[] = {
      {"the first score's clubs zeroed", [](std::string& b) { b[gs::VisitorTeam.offset] = b[gs::HomeTeam.offset] = 0; },
       "BBSCORES is damaged: score 1 names clubs 0 and 0, no two clubs of the league"},
      // (A record holding more than the scores give is an imported club's, and stands.)
      {"the second score's winner turned", [&](std::string& b) { std::swap(b[second + visitorRuns], b[second + homeRuns]); },
       "BBSCORES is damaged: its league games give club "},
      {"64 random bytes over the second score's headline",
       [&](std::string& b) {
         std::mt19937 pick(64);
         for (std::size_t k = 0; k < 64; ++k) b[second + gs::GameHeadline.offset + k] = static_cast<char>(1 + pick() % 31);
       },
       "BBSCORES is damaged: record 2's GameHeadline is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restore(root_, opened_);
    std::string bytes = opened_.at(scores);
    ASSERT_GE(bytes.size(), 2 * gs::kRecordLength);
    c.damage(bytes);
    Spill(root_ / scores, bytes);
    const Tree before = WithoutLocks(Snapshot(root_));
    for (const char* command : {"standings", kPlayADay}) {
      const Outcome run = Sim(root_, Words(command));
      EXPECT_EQ(run.exit, kLeftDamaged) << command << ": " << run.err;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << command << ": " << run.err;
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << command << " wrote";
    }
  }
}

// A game film holding what no film does (bytes after its last play, zero
// bytes alone, lines that are no text) is named when it is shown, and nothing
// of it is shown.
TEST_F(RefusedLeagues, ADamagedGameFilmIsNamedNotShown) {
  const std::string film = "0412 Apr 12 Boston at Washington";
  const std::string path = std::string(kLeagueDir) + film + ".flm";
  ASSERT_TRUE(opened_.count(path));
  const Mutation damages[] = {{kAppended, [](std::string& b) { b += RandomBytes(513, 3); }},
                              {kZeroed, [](std::string& b) { b.assign(b.size(), '\0'); }},
                              {kRandom, [](std::string& b) { b = RandomBytes(b.size(), 5); }}};
  for (const Mutation& damage : damages) {
    SCOPED_TRACE(damage.name);
    Restore(root_, opened_);
    std::string bytes = opened_.at(path);
    damage.damage(bytes);
    Spill(root_ / path, bytes);
    const Tree before = WithoutLocks(Snapshot(root_));
    const Outcome run = Sim(root_, {"--league", kLeague, "film", film});
    EXPECT_EQ(run.exit, 1) << run.err;
    EXPECT_NE(run.err.find("The game film " + film + ".flm is damaged: "), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Viewing"), std::string::npos) << run.out;
    EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before);
  }
}

TEST_F(RefusedLeagues, ASeasonPackageWithAMemberOutsideItsFolderInstallsNothing) {
  // An install writes only the league it installs: a refused one leaves the
  // root as it was, the open league's upkeep and the setup included.
  Restore(root_, opened_);
  const Tree started = WithoutLocks(Snapshot(root_));
  const fs::path packages = base_ / "packages";
  fs::create_directories(packages);
  // A short team file first, and last a member that would leave the seasons folder.
  const std::string teams(30, 'T'), evil = "outside";
  int err = 0;
  zip_t* za = zip_open((packages / "BB1927AmericanLeague.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  for (const auto& [member, bytes] : {std::pair{"BB1927AmericanLeague/Teamdata", &teams}, std::pair{"../../evil.txt", &evil}}) {
    zip_source_t* source = zip_source_buffer(za, bytes->data(), bytes->size(), 0);
    ASSERT_GE(zip_file_add(za, member, source, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(za), 0);

  // The package folder is the program's environment setting; the run goes through the shell.
  const std::string command = "HALVAR_SEASON_PACKAGES='" + packages.string() + "' '" + HALVAR_SIM +
                              "' --seed 1 --drive-root '" + root_.string() + "' install-season 1927 AL >/dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  const Tree after = WithoutLocks(Snapshot(root_));
  for (const auto& [path, bytes] : after) EXPECT_TRUE(started.count(path) && started.at(path) == bytes) << path;
  EXPECT_EQ(after.size(), started.size());
  EXPECT_FALSE(fs::exists(base_ / "evil.txt"));
  EXPECT_FALSE(fs::exists(root_ / "evil.txt"));
}

}  // namespace
}  // namespace halvar::testing
