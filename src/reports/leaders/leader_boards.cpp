/*
 * Ranks the players of a league table and turns the rankings into grids and report lines. A table
 * comes from LoadLeaderTable or RefillLeagueClubsTable, CurrentBoardContext adds clubs, norms and
 * settings, and the grid builders or the custom report filter the players, compute their figures
 * and feed them to RankedInsertion. The context points at the table and at the league's clubs, so
 * both must outlive it and stay in place. Rankings run high to low: a rate where low is good goes
 * in as 1000 minus itself and is turned back for display, and an unqualified player goes in as 0.
 */
#include "reports/leaders/leader_boards.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "formulas/norms.h"
#include "formulas/runs_created.h"
#include "formulas/state.h"
#include "league/files/era.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/stat_lines.h"
#include "reports/leaders/batting_sums.h"
#include "reports/leaders/find_test_val.h"
#include "reports/league_lists.h"
#include "rosters/card/league_sums.h"
#include "rosters/linked_players.h"
#include "season/box/report_text.h"

namespace halvar::reports::leaders {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
namespace lr = records::league_rules;
namespace gs = records::game_setup;
using platform::FieldText;
using platform::FixedText;
using platform::Format;
using season::RightAligned;

// The position in this list is the category's number: the figures in BattingGrids, its rate test
// and the report blocks use the same index, so a name moved here has to move there too. Entries 0
// to 11 make up the plain section of the report and 12 to 35 the "+" section.
const std::array<const char*, 36> kBattingCategoryNames = {
    "Doubles",         "Triples",         "Home Runs",      "Hits",           "Total Bases",    "Runs Batted In",
    "Runs",            "Walks",           "Strikeouts",     "Stolen Bases",   "On Base%",       "Slugging%",
    "Games",           "At Bats",         "Plate Appearances", "Sacrifice Hits", "Sacrifice Flies", "Intentional Walks",
    "Avg vs LHP",      "Avg vs RHP",      "On Base vs LHP", "On Base vs RHP", "Slugging vs LHP", "Slugging vs RHP",
    "OPS",             "OPS vs LHP",      "OPS vs RHP",     "Home Avg",       "Road Avg",       "RC/27 Outs",
    "Hit By Pitch",    "Singles",         "Grounded Into DP", "RISP Avg",     "Pinch Avg",      "Bases Loaded Avg"};

// Runs parallel to the figures, the kLow marks and the kFormats table in PitchingGrids. Inserting
// a name shifts them all; index 12, for example, is marked low and shown with three decimals.
const std::array<const char*, 36> kPitchingCategoryNames = {
    "Games",          "Innings Pitched",    "Complete Games",     "Wins",         "Losses",         "Saves",
    "Shutouts",       "Strikeouts",         "Walks",              "Home Runs",    "Opponent Avg",   "Hits",
    "WHIP",           "Doubles",            "Triples",            "Hit By Pitch", "Quality Starts", "Wild Pitches",
    "Runs",           "Earned Runs",        "Strikeouts/9 IP",    "Opponent On Base%", "Opponent Slugging%", "Opponent OPS",
    "Batters Faced",  "Holds",              "Save Opp",           "Blown Saves",  "Save%",          "GIDP Induced",
    "Avg vs LHB",     "Avg vs RHB",         "K/W Ratio",          "SB Allowed",   "Pitcher Win Streak", "No Hitters"};

// Index 9 is shown for outfielders and 10 and 11 for catchers; FieldingGrids marks them not
// visible at the other positions.
const std::array<const char*, 12> kFieldingCategoryNames = {
    "Games",      "Putouts",     "Assists",    "Errors",       "Double Plays", "Triple Plays",
    "Great Plays", "Poor Plays", "Runs Saved", "HR's Robbed", "Passed Balls", "Stolen Base%"};

namespace {

using Wide = std::int64_t;
constexpr int kReal = records::stat_set::kReal;
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kCatcher = records::position::kCatcher;
// Large enough that a rate taken from it stays well above 0, which leaves 0 free to mean "not
// qualified". An opponents' average of .245 is ranked as 999.755 and shown as 1000 - 999.755.
constexpr double kLowerIsBetter = 1000.0;
constexpr int kLeagueClubs = 80;
constexpr int kClubNumbers = 1000;

double D(Wide v) { return static_cast<double>(v); }
// A negative int becomes a huge unsigned number, so tests of the form `At(i) < size()` turn
// negative indexes away as well.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::string R(Wide n, std::size_t w) { return RightAligned(std::to_string(n), w); }
std::string R(const std::string& s, std::size_t w) { return RightAligned(s, w); }

using Bat = BattingSums;

// Rounding comes before ranking: two players who both show .333 are then equal for RankedInsertion
// and are not split by digits the board does not print.
double Rounded3(double v) { return platform::MaskedValue(v, 3); }
double Rounded1(double v) { return platform::MaskedValue(v, 1); }

const records::TeamRecord* Club(const BoardContext& ctx, int number) {
  if (number < 0 || At(number) >= ctx.clubs.size()) return nullptr;
  return &ctx.clubs[At(number)];
}

std::string Abbreviation(const BoardContext& ctx, int number) {
  const auto* c = Club(ctx, number);
  return FixedText(c ? FieldText(c->Get(tm::Abbreviation)) : std::string(), 3);
}

std::string ComboLabel(const BoardContext& ctx, int entry) {
  const auto& labels = ctx.table->comboLabels;
  // An empty result tells ClubField and ShortNameAndClub to print the club's abbreviation; in the
  // real set that goes for combined entries too.
  return ctx.set == kReplay && At(entry) < labels.size() ? labels[At(entry)] : std::string();
}

bool ComboPart(const BoardContext& ctx, int entry) {
  const auto& flags = ctx.table->comboFlags;
  return At(entry) < flags.size() && flags[At(entry)] == 1;
}

// The filter every family shares: the club chosen, a season that can be
// valued, not half of a combined player, not kept off the boards.
bool CommonFilter(const BoardContext& ctx, int entry, const records::PlayerRecord& p) {
  // With the flags from TeamIncludedFor, a club number above 80 is not included, so the players of
  // club 255 that RefillLeagueClubsTable keeps are dropped here.
  const int club = p.Get(pl::TeamNumber);
  if (club == 0 || At(club) >= ctx.teamIncluded.size() || ctx.teamIncluded[At(club)] == 0) return false;
  const int year = p.Get(pl::Year), league = p.Get(pl::League);
  if (year == 0 || year > 2050 || league == 0 || league > 20) return false;
  if (ComboPart(ctx, entry)) return false;
  return p.Get(pl::HideFromLeaders) != 1;
}

// One negative at-bat count in any of the four split lines removes the player altogether. The
// batting, fielding and custom boards apply this test; PitchingGrids does not.
bool NegativeAtBats(const BoardContext& ctx, const records::PlayerRecord& p) {
  return p.BattingVsLeft(ctx.set).Get(bl::AtBats) < 0 || p.BattingVsRight(ctx.set).Get(bl::AtBats) < 0 ||
         p.PitchingAllowedVsLeft(ctx.set).Get(bl::AtBats) < 0 || p.PitchingAllowedVsRight(ctx.set).Get(bl::AtBats) < 0;
}

const records::PlayerExtraRecord* ExtraOf(const BoardContext& ctx, int entry) {
  const auto& e = ctx.table->extras;
  return At(entry) < e.size() ? &e[At(entry)] : nullptr;
}

// Rank, "Last,First" and the mark the batting grid gives a left-handed or switch hitter.
std::string BatterName(const records::PlayerRecord& p, int rank) {
  const std::string bats = p.Get(pl::Bats);
  // A switch hitter is "B" in the public data and "S" once the editors or an
  // import have written him; a blank or unknown hand gets no mark.
  const std::string mark = bats == "L" ? "* " : bats == "B" || bats == "S" ? "# " : "  ";
  // The rank and its blank take 4 of the 23 characters, which leaves 19 for name and mark. A name
  // of up to 17 characters, comma included, keeps its whole mark; a longer one pushes it towards
  // the cut.
  return FixedText(R(rank, 3) + " " + FieldText(p.Get(pl::LastName)) + "," + FieldText(p.Get(pl::FirstName)) + mark, 23);
}

std::string PlainName(const records::PlayerRecord& p, int rank) {
  return R(rank, 3) + " " + FixedText(FieldText(p.Get(pl::LastName)) + "," + FieldText(p.Get(pl::FirstName)), 18);
}

std::string ClubField(const BoardContext& ctx, int entry, const records::PlayerRecord& p) {
  const std::string combo = ComboLabel(ctx, entry);
  // Both forms fill 7 characters, the label aligned in 7 or 4 blanks and a 3-character
  // abbreviation, so the columns after the club line up.
  if (!combo.empty()) return R(combo, 7);
  return "    " + Abbreviation(ctx, p.Get(pl::TeamNumber));
}

// Name and club of a category row: 19 characters either way.
std::string ShortNameAndClub(const BoardContext& ctx, int entry, const records::PlayerRecord& p) {
  // 8 + 1 + 7 and 12 + 1 + 3 come to the same width: a combined player gives up four characters of
  // his name for the longer label.
  const std::string combo = ComboLabel(ctx, entry);
  const std::string shortName = p.Get(pl::ShortName);
  if (!combo.empty()) return FixedText(shortName, 8) + " " + R(combo, 7);
  return FixedText(shortName, 12) + " " + Abbreviation(ctx, p.Get(pl::TeamNumber));
}

LeaderGrid CategoryGrid(const std::string& heading, const Ranking& r,
                        const std::function<std::string(int rank, int entry, double value)>& row) {
  // `rows` and `entries` grow in step: entries[i] is the table index of the player in rows[i], and
  // 0 marks a row without a player, such as the heading. Whoever adds a row must add an entry with
  // it.
  LeaderGrid g;
  g.rows.push_back(heading);
  g.entries.push_back(0);
  for (int rank = 1; rank <= r.Size(); ++rank) {
    const int e = r.players[At(rank)];
    // A rank nobody took holds entry 0, which works because entry 0 of the table is a placeholder
    // and players start at 1.
    if (e == 0) continue;
    g.rows.push_back(row(rank, e, r.values[At(rank)]));
    g.entries.push_back(e);
  }
  // With the heading alone, nobody ranked, and a filler row takes the players' place. PrimaryGrid
  // adds no such row and leaves its heading on its own.
  if (g.rows.size() == 1) {
    g.rows.push_back(kNotAvailable);
    g.entries.push_back(0);
  }
  return g;
}

LeaderGrid PrimaryGrid(const std::string& heading, const Ranking& r, const std::function<std::string(int, int)>& row) {
  LeaderGrid g;
  g.rows.push_back(heading);
  g.entries.push_back(0);
  for (int rank = 1; rank <= r.Size(); ++rank) {
    const int e = r.players[At(rank)];
    if (e == 0) continue;
    g.rows.push_back(row(rank, e));
    g.entries.push_back(e);
  }
  return g;
}

int Clamp(int n, int hi) { return std::clamp(n, 0, hi); }

}  // namespace

namespace {

// The linked-player scan over the table's file entries: combined entries
// appended, each with its first stint's extra record.
void LinkStints(LeaderTable& t) {
  const auto& clubs = league::League().teams.TeamTable;
  auto linked = rosters::ScanComboPlayers(t.players, std::span<const records::TeamRecord>(clubs.data(), clubs.size()));
  // The extras must match the file entries one for one before this loop: the scan has appended the
  // combined players to t.players, and these copies have to land on the same indexes. Appending an
  // element of a vector to that same vector is allowed by the standard library even when it has to
  // grow.
  for (int from : linked.copiedFrom) t.extras.push_back(t.extras[At(from)]);
  t.comboFlags = std::move(linked.flags);
  t.comboLabels = std::move(linked.labels);
  t.copiedFrom = std::move(linked.copiedFrom);
}

}  // namespace

// Reads the player file so that entry n is file record n, with a blank placeholder at entry 0. An
// unreadable player file gives no table and, if the caller passed `problem`, a message; without
// the extra file the extra records keep their initial state. With `releaseUnlisted`, a player of
// clubs 1 to 80 whom no roster place names gets the released club number, in this table and not in
// the file.
std::optional<LeaderTable> LoadLeaderTable(std::string* problem, bool releaseUnlisted) {
  auto& lg = league::League();
  LeaderTable t;
  t.players.assign(1, records::PlayerRecord{});
  t.extras.assign(1, records::PlayerExtraRecord{});
  const auto file = league::leaguefile::InFolder(lg.folders.LeagueFolder, pl::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes) {
    if (problem) *problem = "The player file " + file.windowsPath + " could not be read.";
    return std::nullopt;
  }
  const auto extraFile = league::leaguefile::InFolder(lg.folders.LeagueFolder, px::kFileName);
  const auto extraBytes = league::leaguefile::ReadIfPresent(extraFile.host);
  // A player his club no longer lists counts as released, as the other league lists take him.
  std::vector<char> onRoster(35001, 0);
  const auto& clubs = lg.teams.TeamTable;
  for (int c = 1; c <= kLeagueClubs; ++c)
    for (int place = 1; place <= 100; ++place) {
      // The flag does not say which club lists the player, so a place on another club's roster
      // also keeps him from counting as released.
      const int number = clubs[At(c)].Get(tm::RosterRecordNumbers, At(place));
      if (number >= 1 && number <= 35000) onRoster[At(number)] = 1;
    }
  const auto count = static_cast<std::int64_t>(pl::RecordCount(bytes->size()));
  t.players.resize(static_cast<std::size_t>(count) + 1);
  t.extras.resize(t.players.size());
  for (std::int64_t n = 1; n <= count; ++n) {
    auto& p = t.players[static_cast<std::size_t>(n)];
    league::leaguefile::GetRecord(*bytes, records::PlayerRecord::kRecordLength, n, p.span());
    if (extraBytes)
      league::leaguefile::GetRecord(*extraBytes, records::PlayerExtraRecord::kRecordLength, n,
                                    t.extras[static_cast<std::size_t>(n)].span());
    const int status = p.Get(pl::TeamNumber);
    // The number test must come first, as the flags end at 35000; a record beyond that counts as
    // unlisted.
    if (releaseUnlisted && status >= 1 && status <= kLeagueClubs &&
        (n > 35000 || !onRoster[static_cast<std::size_t>(n)]))
      p.Set(pl::TeamNumber, static_cast<std::uint8_t>(pl::kReleasedTeam));
  }
  // Taken before LinkStints appends anything, so it marks where the file's own entries end.
  // CurrentBoardContext and the injury report rely on that bound to leave out combined entries.
  t.fileCount = static_cast<int>(count);
  LinkStints(t);
  return t;
}

// Keeps the players of clubs 1 to 80 and of club 255, so an entry number here is not a file record
// number. `fileRecords` leads from one to the other, and the extra records are fetched through it:
// if entry 5 came from record 40, its extra record is number 40 too. A failed refill gives no
// table.
std::optional<LeaderTable> RefillLeagueClubsTable() {
  auto& lg = league::League();
  const auto kept = RefillPlayerTable([](const records::PlayerRecord& p) {
    const int club = p.Get(pl::TeamNumber);
    return (club >= 1 && club <= kLeagueClubs) || club == 255;
  });
  if (!kept) return std::nullopt;
  LeaderTable t;
  t.players = lg.rules.DatabasePlayers;
  t.fileCount = t.Count();
  t.fileRecords = *kept;
  t.extras.assign(t.players.size(), records::PlayerExtraRecord{});
  const auto extraFile = league::leaguefile::InFolder(lg.folders.LeagueFolder, px::kFileName);
  if (const auto extraBytes = league::leaguefile::ReadIfPresent(extraFile.host))
    for (int e = 1; e <= t.fileCount; ++e)
      league::leaguefile::GetRecord(*extraBytes, records::PlayerExtraRecord::kRecordLength, t.fileRecords[At(e)],
                                    t.extras[At(e)].span());
  LinkStints(t);
  // The combined entries stay in the league's table too, as the scan leaves them there.
  lg.rules.DatabasePlayers = t.players;
  lg.rules.DatabasePlayerCount = t.Count();
  return t;
}

std::vector<std::string> TeamChoiceNames() {
  const auto& rules = league::League().rules.LeagueRules;
  const std::string first = platform::RTrim(rules.Get(lr::LeagueNames, 1));
  const std::string second = platform::RTrim(rules.Get(lr::LeagueNames, 2));
  // The place in this list is the choice number TeamIncludedFor takes: 0 for the whole league, 1
  // and 2 for its halves, 3 to 10 for the divisions. Reordering one without the other would show
  // the wrong clubs.
  std::vector<std::string> names = {"All Teams", first, second};
  for (int d = 1; d <= 8; ++d)
    names.push_back((d <= 4 ? first : second) + "-" + platform::RTrim(rules.Get(lr::DivisionNames, At(d))));
  return names;
}

std::vector<std::uint8_t> TeamIncludedFor(int choice) {
  std::vector<std::uint8_t> included(kClubNumbers, 0);
  int from = 1, to = kLeagueClubs;
  if (choice == 1) to = 40;
  else if (choice == 2) from = 41;
  else if (choice >= 3 && choice <= 10) {
    // A division is ten clubs in a row: choice 5 gives (5 - 3) * 10 + 1 = 21 up to 30. A choice
    // outside 0 to 10 keeps the full range of 1 to 80.
    from = (choice - 3) * 10 + 1;
    to = from + 9;
  }
  for (int c = from; c <= to; ++c) included[At(c)] = 1;
  return included;
}

// The league's fielding credit per out at each position, the yardstick for RunsSavedAgainstNorm. A
// position with no outs keeps 0 instead of dividing by it, and index 0 is left unused so that
// position numbers index the array directly.
std::array<double, 10> RunsSavedNorms(const league::PositionFieldingTotals& t) {
  std::array<double, 10> norms{};
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const Wide outs = t.LeaguePositionOuts[At(pos)];
    if (outs < 1) continue;
    norms[At(pos)] = rosters::card::FieldingCredit(rosters::card::LeagueFieldingCounts(t, pos), pos) / D(outs);
  }
  return norms;
}

std::array<double, 10> CurrentRunsSavedNorms() { return RunsSavedNorms(rosters::card::LeagueFieldingTotalsForCard()); }

// How far a fielder's credit exceeds what the norm gives for the same outs, rounded to a whole
// number. A credit of 30 in 600 outs against a norm of 0.04 gives (0.05 - 0.04) * 600 = 6. Halves
// go up, so -2.5 becomes -2, and a fielder below the norm gets a negative figure.
std::int64_t RunsSavedAgainstNorm(const rosters::card::FieldingCounts& counts, int pos, std::int64_t outs, double norm) {
  if (outs < 1) return 0;
  const double s = rosters::card::FieldingCredit(counts, pos);
  return static_cast<std::int64_t>(std::floor((s / D(outs) - norm) * D(outs) + 0.5));
}

// Collects what the builders need from the league state. The clubs are a live view, but the
// fielding norms and replay averages are worked out here once, so a context kept while statistics
// change goes on ranking against the earlier norms.
BoardContext CurrentBoardContext(const LeaderTable& table, int set, int teamChoice) {
  auto& lg = league::League();
  BoardContext ctx;
  ctx.table = &table;
  ctx.clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  ctx.set = set == kReal ? kReal : kReplay;
  // The league rule wins over the caller's choice: with real statistics hidden, a request for them
  // yields replay boards. Code after this must read ctx.set and not the argument.
  if (lg.rules.LeagueRules.Get(lr::HideRealStats) == 1) ctx.set = kReplay;
  ctx.teamIncluded = TeamIncludedFor(teamChoice);
  // A factor of 0 or less is replaced by 1; otherwise the real-season minimums would shrink to the
  // one-game floor of TeamGames.
  ctx.seasonLengthFactor = lg.teams.SeasonLengthFactor > 0 ? lg.teams.SeasonLengthFactor : 1.0;
  ctx.eraGames = [](int year, int league) { return league::EraSeasonGames(year, league); };
  ctx.runsSavedNorms = CurrentRunsSavedNorms();
  // The file's own entries: a combined entry repeats its stints.
  const int fileEntries = std::clamp(table.fileCount, 0, std::max(table.Count(), 0));
  // The offset of 1 skips the placeholder entry. With no file entries both offset and length are
  // 0, since an offset of 1 would be out of range for an empty span.
  ctx.sources = CurrentTestSources(ReplayNormsOf(std::span(table.players).subspan(fileEntries > 0 ? 1 : 0, At(fileEntries))));
  return ctx;
}

// Builds the two callbacks that give FindTestVal its league-dependent figures. The replay norms
// are copied into the first, so it does not depend on the argument's lifetime, while league state
// is read afresh at each call. Both borrow the shared formulas state and put it back afterwards,
// so they must not run at the same time as other users of it.
TestSources CurrentTestSources(const ReplayLeagueNorms& replay) {
  TestSources sources;
  sources.plus = [replay](const records::PlayerRecord& p, int set) -> std::optional<PlusInputs> {
    const auto& lg = league::League();
    const int number = p.Get(pl::TeamNumber), year = p.Get(pl::Year), plusLeague = p.Get(pl::League);
    const int replayLeague = (number >= 41 && number <= 80) || (number >= 141 && number <= 180) ? 2 : 1;
    int park = 1;
    if (number >= 1 && number <= 80 && At(number) < lg.teams.TeamTable.size())
      park = lg.teams.TeamTable[At(number)].Get(tm::ParkNumber);
    // Real figures are judged by the home park in the player's record, replay figures by the park
    // of his present club. In the replay set a player outside clubs 1 to 80 is left with park 1.
    if (set == kReal) park = p.Get(pl::HomePark);
    PlusInputs in;
    if (set == kReal) {
      if (!league::IsEraSeason(year, plusLeague)) return std::nullopt;
      const auto& e = lg.era.At(year, plusLeague);
      in.leagueEra = e.Get(records::era::EarnedRunAverage);
      in.leagueBa = e.Get(records::era::BattingAverage);
      in.leagueObp = e.Get(records::era::OnBasePercentage);
      in.leagueSlg = e.Get(records::era::SluggingPercentage);
    } else if (set == kReplay) {
      const auto k = At(replayLeague);
      in.leagueEra = replay.era[k], in.leagueBa = replay.ba[k], in.leagueObp = replay.obp[k], in.leagueSlg = replay.slg[k];
    }
    const auto& parks = lg.parks.ParkTable;
    // A park outside the table has no factors: no adjusted figure, never the last player's park.
    if (park < 1 || park > 1000 || At(park) >= parks.size()) return std::nullopt;
    in.park = &parks[At(park)];
    // The scoring norms are scratch figures of the formulas; put back what the game left there.
    auto& f = formulas::Formulas();
    const auto saved = std::tuple{f.NormParkNumber, f.NormYear, f.NormLeague, f.ParkRunNorms, f.ReferenceRunNorm};
    f.NormParkNumber = park;
    f.NormYear = year;
    f.NormLeague = set == kReplay ? replayLeague : plusLeague;
    formulas::ComputePlusStatNorms({lg.era.EraTable, lg.parks.ParkTable});
    // The park's level is the blend of both hands, as the reference's is.
    const double level = f.ReferenceRunNorm, parkLevel = f.ParkRunNorms[3];
    // The two levels have to be read before this line, because it writes the earlier figures back
    // over them.
    std::tie(f.NormParkNumber, f.NormYear, f.NormLeague, f.ParkRunNorms, f.ReferenceRunNorm) = saved;
    // Averaging with 1 lets half of the park's effect count. A park level 1.1 times the reference
    // gives 1.1 to the power 1.2, about 1.121, and so an adjustment of about 1.061; a park at the
    // reference level gives 1. A reference that is not positive gives 0, which PlusInputs defines
    // as no ERA+.
    in.eraParkAdjustment = level > 0 ? (std::pow(parkLevel / level, 1.2) + 1) * 0.5 : 0;
    return in;
  };
  sources.runsCreatedPer27 = [](const records::PlayerRecord& p, int set) -> std::optional<double> {
    auto& f = formulas::Formulas();
    // The whole state is copied because the calculation delivers its result inside it. The result,
    // a text turned back into a number, must be read before the copy is put back.
    const auto saved = f;
    formulas::StatSelection selection{0, 0, set};
    formulas::ComputeRunsCreatedPer27Outs(selection, &p, nullptr, formulas::StatLineFlags{});
    const double value = platform::Val(f.RunsCreatedTexts[2]);
    f = saved;
    return value;
  };
  return sources;
}

// The base of the playing-time minimums. The real set takes the season's games from the era table
// times the length factor; the replay set takes the club's wins plus losses, so the minimums grow
// as the season is played: after 20 decisions, 3.1 * 20 = 62 plate appearances. The floor of one
// also keeps divisions by the result finite.
double TeamGames(const BoardContext& ctx, const records::PlayerRecord& p) {
  // A season the era table has no row for, or a club with no record, counts
  // as no games and so takes the floor of one.
  double g = 0;
  if (ctx.set == kReal) {
    const int year = p.Get(pl::Year), league = p.Get(pl::League);
    if (ctx.eraGames) g = ctx.eraGames(year, league) * ctx.seasonLengthFactor;
  } else if (const auto* club = Club(ctx, p.Get(pl::TeamNumber))) {
    g = D(Wide{club->Get(tm::Wins)} + club->Get(tm::Losses));
  }
  return std::max(g, 1.0);
}

// Keeps the best n entries, highest first: a better value overwrites the last place and the
// exchange sort then moves it up. With 9, 7, 4 and a new 8 the list becomes 9, 7, 8 and then 9, 8,
// 7. The ranking must already be in order on entry, or the last place would not hold the lowest
// value.
void RankedInsertion(Ranking& r, int entry, double value) {
  const int n = r.Size();
  // Written as a negated "greater than", so a value equal to the last place is refused, and so is
  // a NaN, for which the comparison is false. Unfilled places stand at 0, which is why a figure of
  // 0 or less is not ranked.
  if (!(value > r.values[At(n)])) return;
  r.players[At(n)] = entry;
  r.values[At(n)] = value;
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j)
      if (r.values[At(i)] < r.values[At(j)]) {
        std::swap(r.values[At(i)], r.values[At(j)]);
        std::swap(r.players[At(i)], r.players[At(j)]);
      }
}

// ---------------------------------------------------------------------------
// Batting

LeaderFamily BattingGrids(const BoardContext& ctx) {
  const int primaryN = Clamp(ctx.primaryCount, 100), subN = Clamp(ctx.subCount, 50);
  Ranking primary(primaryN);
  std::vector<Ranking> cats(kBattingCategoryNames.size(), Ranking(subN));
  const auto& players = ctx.table->players;
  const int k = ctx.set;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (!CommonFilter(ctx, e, p) || NegativeAtBats(ctx, p)) continue;
    const Bat l = Bat::Of(p.BattingVsLeft(k)), r = Bat::Of(p.BattingVsRight(k));
    // At least one at-bat against either hand is needed; a player with walks alone is left off
    // these boards, the count categories included.
    if (l.ab == 0 && r.ab == 0) continue;
    const double g = TeamGames(ctx, p);
    Bat b = l;
    b.Add(p.BattingVsRight(k));
    const double pa = D(b.Pa());
    // Two minimums: `qp` is exact, while `qr` rounds appearances per game to one decimal first and
    // so admits slightly fewer. Over 162 games `qp` needs 3.1 * 162 = 502.2, so 503, but `qr` is
    // met from 495: 4950 / 162 is 30.56, and adding 0.5 and flooring gives 31.
    const bool qp = pa >= 3.1 * g;
    const bool qr = std::floor(10.0 * pa / g + 0.5) >= 31;
    RankedInsertion(primary, e, b.ab >= 1 && pa / g >= 3.1 ? D(b.h) / D(b.ab) : 0.0);

    const auto extra = p.BattingExtra(k);
    const Bat home = Bat::Of(p.BattingHome());
    const Bat pinch = Bat::Of(p.PinchHitting());
    // The home, pinch, scoring-position and bases-loaded lines are read without a set, and the
    // figures built on them count for the replay set only; in the real set they go in as 0.
    const bool replay = k != kReal;
    auto ratio = [](Wide a, Wide b) { return b > 0 ? D(a) / D(b) : 0.0; };
    // The order must follow kBattingCategoryNames. Counts have no minimum. The road average comes
    // by subtraction: 150 for 500 overall and 80 for 250 at home leave 70 / 250 = .280. Over 162
    // games the scoring-position average needs 0.2 * 162 = 32.4, so 33 at-bats, and the pinch and
    // bases-loaded averages need 17.
    const double v[36] = {
        D(b.d), D(b.t), D(b.hr), D(b.h), D(b.Tb()), D(b.rbi), D(extra.Get(bx::Runs)), D(b.bb), D(b.so),
        D(extra.Get(bx::StolenBases)),
        qr ? b.Obp() : 0,
        qr ? Rounded3(b.Slg()) : 0,
        D(extra.Get(bx::Games)), D(b.ab), pa, D(b.sh), D(b.sf), D(b.ibb),
        qp ? Rounded3(l.Avg()) : 0, qp ? Rounded3(r.Avg()) : 0,
        qp ? Rounded3(l.Obp()) : 0, qp ? Rounded3(r.Obp()) : 0,
        qp ? Rounded3(l.Slg()) : 0, qp ? Rounded3(r.Slg()) : 0,
        qp ? Rounded3(b.Obp() + b.Slg()) : 0,
        qp ? Rounded3(l.Obp() + l.Slg()) : 0,
        qp ? Rounded3(r.Obp() + r.Slg()) : 0,
        qp && replay ? Rounded3(ratio(home.h, home.ab)) : 0,
        qp && replay && b.ab - home.ab > 0 ? Rounded3(D(b.h - home.h) / D(b.ab - home.ab)) : 0,
        0,  // runs created: filled below
        D(b.hbp), D(b.h - b.d - b.t - b.hr), D(extra.Get(bx::GroundedIntoDoublePlays)),
        replay && D(p.Get(pl::RispAtBats)) >= 0.2 * g ? ratio(p.Get(pl::RispHits), p.Get(pl::RispAtBats)) : 0,
        replay && D(pinch.ab) >= 0.1 * g ? ratio(pinch.h, pinch.ab) : 0,
        replay && D(p.Get(pl::BasesLoadedLine, 1)) >= 0.1 * g
            ? ratio(p.Get(pl::BasesLoadedLine, 2), p.Get(pl::BasesLoadedLine, 1))
            : 0,
    };
    for (int c = 0; c < 36; ++c) {
      double value = v[c];
      if (c == 29) {
        // Runs created per 27 outs, the whole line's, as the card's formula gives it.
        formulas::RunsCreatedLine rc;
        rc.AtBats = D(b.ab);
        rc.Hits = D(b.h);
        rc.Doubles = D(b.d);
        rc.Triples = D(b.t);
        rc.HomeRuns = D(b.hr);
        // Intentional walks are part of `bb`, so they are taken out here.
        rc.UnintentionalWalks = D(b.bb - b.ibb);
        rc.HitByPitch = D(b.hbp);
        rc.SacrificeHits = D(b.sh);
        rc.SacrificeFlies = D(b.sf);
        rc.Strikeouts = D(b.so);
        rc.StolenBases = D(extra.Get(bx::StolenBases));
        rc.CaughtStealing = D(extra.Get(bx::CaughtStealing));
        rc.GroundedIntoDoublePlays = D(extra.Get(bx::GroundedIntoDoublePlays));
        const double per = formulas::RunsCreatedPer26Outs(rc);
        // Runs created goes by the rounded minimum `qr`, like on-base and slugging. The rounded
        // value is the one ranked.
        value = qr && per > 0 ? Rounded1(per) : 0;
      }
      RankedInsertion(cats[At(c)], e, value);
    }
  }

  LeaderFamily f;
  f.primary = PrimaryGrid(kBattingHeading, primary, [&](int rank, int e) {
    const auto& p = players[At(e)];
    Bat b = Bat::Of(p.BattingVsLeft(k));
    b.Add(p.BattingVsRight(k));
    const auto extra = p.BattingExtra(k);
    return BatterName(p, rank) + ClubField(ctx, e, p) + R(Format(b.ab >= 1 ? D(b.h) / D(b.ab) : 0.0, "#.##0"), 6) + " " +
           R(extra.Get(bx::Games), 4) + R(b.ab, 4) + R(extra.Get(bx::Runs), 4) + R(b.h, 4) + " " + R(b.d, 3) +
           R(b.t, 3) + R(b.hr, 3) + " " + R(b.Tb(), 4) + R(b.rbi, 4) + R(b.bb, 4) + R(b.so, 4) + R(b.hbp, 4) +
           R(extra.Get(bx::StolenBases), 4) + R(extra.Get(bx::CaughtStealing), 3);
  });
  for (int c = 0; c < 36; ++c) {
    // These are the categories printed with three decimals. A rate left out of this list would be
    // cut to a whole number, so .333 would print as 0.
    const bool rate = c == 10 || c == 11 || (c >= 18 && c <= 28) || (c >= 33 && c <= 35);
    f.categories.push_back(CategoryGrid(std::string("    ") + kBattingCategoryNames[At(c)], cats[At(c)],
                                        [&, c, rate](int rank, int e, double value) {
                                          std::string text = rate ? R(Format(value, "##.000"), 6)
                                                             : c == 29 ? " " + R(Format(value, "##0.0"), 5)
                                                                       : " " + R(static_cast<Wide>(value), 5);
                                          return R(rank, 2) + " " + ShortNameAndClub(ctx, e, players[At(e)]) + text;
                                        }));
  }
  return f;
}

// ---------------------------------------------------------------------------
// Pitching

LeaderFamily PitchingGrids(const BoardContext& ctx) {
  const int primaryN = Clamp(ctx.pitchingCount, 100), subN = Clamp(ctx.subCount, 50);
  Ranking primary(primaryN);
  std::vector<Ranking> cats(kPitchingCategoryNames.size(), Ranking(subN));
  // Lower is better for these: ranked on 1000 minus the value.
  static constexpr std::array<bool, 36> kLow = [] {
    std::array<bool, 36> low{};
    // The opponents' rates and the WHIP. Counts such as losses or walks are not listed, so those
    // boards put the highest count first.
    for (int c : {10, 12, 21, 22, 23, 30, 31}) low[static_cast<std::size_t>(c)] = true;
    return low;
  }();
  const auto& players = ctx.table->players;
  const int k = ctx.set;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (!CommonFilter(ctx, e, p)) continue;
    const Bat l = Bat::Of(p.PitchingAllowedVsLeft(k)), r = Bat::Of(p.PitchingAllowedVsRight(k));
    const auto line = p.Pitching(k);
    const Wide outs = line.Get(pt::OutsPitched);
    // The divisions by `outs` further down rely on this test. A pitcher also needs an opposing
    // at-bat from at least one side of the plate.
    if ((l.ab < 1 && r.ab < 1) || outs == 0) continue;
    const double tg = TeamGames(ctx, p);
    Bat a = l;
    a.Add(p.PitchingAllowedVsRight(k));
    const double ip = D(outs) / 3.0;
    // Rates over innings ask for one inning per team game, the opponents' average for three
    // opposing at-bats per team game. Over 162 games that is 486 outs for the one and 486 at-bats
    // for the other.
    const bool qi = ip >= tg;
    const bool qa = D(a.ab) >= 3 * tg;
    const double era = ip > 0 ? 9.0 * D(line.Get(pt::EarnedRuns)) / ip : 0;
    RankedInsertion(primary, e, qi ? kLowerIsBetter - era : 0.0);

    const Wide sv = line.Get(pt::Saves), svo = line.Get(pt::SaveOpportunities);
    const int year = p.Get(pl::Year);
    // The save percentage minimum follows the year of the player's season. Over 162 team games 0.2
    // asks for 33 chances, 0.15 for 25 and 0.1 for 17.
    const double saveFactor = year > 1990 ? 0.2 : year >= 1971 ? 0.15 : 0.1;
    const bool replay = k != kReal;
    const auto* extra = ExtraOf(ctx, e);
    // The streak is not kept per set, so both sets show the same figure.
    const Wide streak = extra ? extra->Get(px::CurrentWinStreak) : 0;
    const double obp = a.Obp(), slg = a.Slg();
    // The order must match kPitchingCategoryNames and kLow. In the low-is-better categories -1
    // marks a missed minimum, because 0 is a real figure there and the best one. Innings carry the
    // odd outs after the point: 200 outs read 66.2. The WHIP multiplies by 3 because it divides by
    // outs: 200 walks and hits in 540 outs give 600 / 540 = 1.111.
    const double v[36] = {
        D(line.Get(pt::Games)),
        D(outs / 3) + D(outs % 3) / 10.0,
        D(line.Get(pt::CompleteGames)), D(line.Get(pt::Wins)), D(line.Get(pt::Losses)), D(sv),
        D(line.Get(pt::Shutouts)), D(a.so), D(a.bb), D(a.hr),
        qa ? a.Avg() : -1,
        D(a.h),
        qi ? 3.0 * D(a.bb + a.h) / D(outs) : -1,
        D(a.d), D(a.t), D(a.hbp),
        replay && k <= 2 ? D(p.Get(pl::QualityStarts, At(k))) : 0,
        D(line.Get(pt::WildPitches)), D(line.Get(pt::RunsAllowed)), D(line.Get(pt::EarnedRuns)),
        qi ? 27.0 * D(a.so) / D(outs) : 0,
        qi ? obp : -1, qi ? slg : -1, qi ? obp + slg : -1,
        D(line.Get(pt::BattersFaced)), D(line.Get(pt::Holds)),
        replay ? D(svo) : 0,
        svo < sv ? 0 : D(svo - sv),
        replay && svo != 0 && D(svo) >= saveFactor * tg ? 100.0 * D(sv) / D(svo) : 0,
        D(line.Get(pt::DoublePlaysInduced)),
        // Qualified on innings: one who faced no batter of a hand stands there at .000.
        qi ? (l.ab != 0 ? D(l.h) / D(l.ab) : 0) : -1,
        qi ? (r.ab != 0 ? D(r.h) / D(r.ab) : 0) : -1,
        qi && a.bb >= 1 ? D(a.so) / D(a.bb) : 0,
        D(p.Get(pl::PitcherStolenBases, At(k))),
        streak >= 1 ? D(streak) : 0,
        replay && extra ? D(extra->Get(px::NoHitters)) : 0,
    };
    for (int c = 0; c < 36; ++c) {
      // A low-is-better figure that fails its minimum (-1 here) is not ranked at all.
      const double value = kLow[At(c)] ? (v[c] < 0 ? 0.0 : kLowerIsBetter - v[c]) : v[c];
      RankedInsertion(cats[At(c)], e, value);
    }
  }

  LeaderFamily f;
  f.primary = PrimaryGrid(kPitchingHeading, primary, [&](int rank, int e) {
    const auto& p = players[At(e)];
    const auto line = p.Pitching(k);
    Bat a = Bat::Of(p.PitchingAllowedVsLeft(k));
    a.Add(p.PitchingAllowedVsRight(k));
    const Wide outs = line.Get(pt::OutsPitched);
    const Wide w = line.Get(pt::Wins), lo = line.Get(pt::Losses);
    // A pitcher without decisions counts as having one, so his percentage reads 0 instead of
    // dividing by zero.
    const Wide decisions = w + lo < 1 ? 1 : w + lo;
    const double era = outs > 0 ? 9.0 * D(line.Get(pt::EarnedRuns)) / (D(outs) / 3.0) : 0;
    return PlainName(p, rank) + ClubField(ctx, e, p) + R(Format(era, "##0.00"), 6) + R(w, 3) + R(lo, 3) +
           R(Format(D(w) / D(decisions), "#.##0"), 6) + R(line.Get(pt::Games), 4) + R(line.Get(pt::CompleteGames), 3) +
           R(line.Get(pt::Shutouts), 3) + R(line.Get(pt::Saves), 3) +
           R(Format(D(outs / 3) + D(outs % 3) / 10.0, "##0.0"), 6) + R(line.Get(pt::GamesStarted), 3) + R(a.h, 4) +
           R(line.Get(pt::RunsAllowed), 4) + R(line.Get(pt::EarnedRuns), 4) + R(a.hr, 3) + R(a.bb, 4) + R(a.so, 4);
  });
  static constexpr const char* kFormats[36] = {"", "##0.0", "", "", "", "", "", "", "", "", "#.000", "", "##.000",
                                               "", "", "", "", "", "", "", "##0.0", "#.000", "#.000", "#.000",
                                               "", "", "", "", "##0.0", "", "#.000", "#.000", "##0.0", "", "", ""};
  for (int c = 0; c < 36; ++c) {
    f.categories.push_back(CategoryGrid(std::string("    ") + kPitchingCategoryNames[At(c)], cats[At(c)],
                                        [&, c](int rank, int e, double value) {
                                          const double shown = kLow[At(c)] ? kLowerIsBetter - value : value;
                                          const std::string text = *kFormats[c] ? Format(shown, kFormats[c])
                                                                                : std::to_string(static_cast<Wide>(shown));
                                          return R(rank, 2) + " " + ShortNameAndClub(ctx, e, players[At(e)]) + " " +
                                                 R(text, 6);
                                        }));
  }
  return f;
}

// ---------------------------------------------------------------------------
// Fielding

namespace {

// The chances per team game a fielder must exceed at each position for his percentage to rank.
constexpr std::array<double, 10> kChancesPerGame = {0, 0.25, 3.5, 4.5, 2.5, 1.5, 2, 0.75, 0.75, 0.75};

}  // namespace

// Builds the boards of one position. A number out of range is moved to the nearest fielding
// position, so 0 gives the boards of position 1.
LeaderFamily FieldingGrids(const BoardContext& ctx, int position) {
  const int pos = std::clamp(position, 1, records::position::kFielding);
  const int primaryN = Clamp(ctx.fieldingCount, 100), subN = Clamp(ctx.subCount, 50);
  Ranking primary(primaryN);
  std::vector<Ranking> cats(kFieldingCategoryNames.size(), Ranking(subN));
  const auto& players = ctx.table->players;
  const int k = ctx.set;
  const bool replay = k != kReal;
  const bool outfield = pos >= 7;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (!CommonFilter(ctx, e, p) || NegativeAtBats(ctx, p)) continue;
    const auto f = p.Fielding(pos, k);
    const Wide g = f.Get(fl::Games), po = f.Get(fl::Putouts), a = f.Get(fl::Assists), er = f.Get(fl::Errors);
    const Wide tc = po + a + er;
    const double games = TeamGames(ctx, p);
    // The comparison is strict: at position 3 over 162 games 4.5 * 162 is 729, so 730 chances are
    // needed. This stands before the games test below, so a line with chances but no games can
    // rank here while it is kept out of the categories.
    RankedInsertion(primary, e,
                    tc > 0 && D(tc) / games > kChancesPerGame[At(pos)] ? D(tc - er) / D(tc) : 0.0);
    if (g == 0) continue;
    const auto* x = ExtraOf(ctx, e);
    // Outs in the field are read from the replay column of the extra record. Without that record
    // they are 0, and the runs-saved figure below is then not computed.
    const Wide outs = x ? x->Get(px::DefenseCounts(At(pos), At(kReplay))) : 0;
    const Wide sbc = p.Get(pl::CatcherStolenBases, At(k)), csc = p.Get(pl::CatcherCaughtStealing, At(k));
    // The order must match kFieldingCategoryNames. The last figure turns over the share of steals
    // allowed: 30 stolen and 20 caught make 0.6, ranked as 999.4 and printed as 100 * (1000 -
    // 999.4) = 60.0. A fielder below the runs-saved norm has a negative figure and so does not
    // rank.
    const double v[12] = {
        D(g), D(po), D(a), D(er), D(f.Get(fl::DoublePlays)), D(f.Get(fl::TriplePlays)), D(f.Get(fl::GreatPlays)),
        replay && x ? D(x->Get(px::PoorPlays(At(pos), At(kReplay)))) : 0,
        replay && outs >= 1
            ? D(RunsSavedAgainstNorm(rosters::card::ReplayFieldingCounts(p, x, pos), pos, outs, ctx.runsSavedNorms[At(pos)]))
            : 0,
        replay && outfield && x ? D(rosters::card::HomeRunsRobbed(*x, pos)) : 0,
        pos == kCatcher ? D(p.Get(pl::PassedBalls, At(k))) : 0,
        pos == kCatcher && replay && sbc + csc > 0 ? kLowerIsBetter - D(sbc) / D(sbc + csc) : 0,
    };
    for (int c = 0; c < 12; ++c) RankedInsertion(cats[At(c)], e, v[c]);
  }

  LeaderFamily fam;
  const std::string code = league::League().names.PositionNames[At(pos)];
  fam.primary = PrimaryGrid("   Fielding: " + FixedText(platform::Trim(code), 2) +
                                "                 G   Po  Ast   E  Dp  Tp  Great Poor    Pct",
                            primary, [&](int rank, int e) {
                              const auto& p = players[At(e)];
                              const auto f = p.Fielding(pos, k);
                              const Wide po = f.Get(fl::Putouts), a = f.Get(fl::Assists), er = f.Get(fl::Errors);
                              const Wide tc = po + a + er;
                              const auto* x = ExtraOf(ctx, e);
                              const Wide poor = x ? x->Get(px::PoorPlays(At(pos), At(kReplay))) : 0;
                              return PlainName(p, rank) + ClubField(ctx, e, p) + " " + R(f.Get(fl::Games), 3) + " " +
                                     R(po, 4) + " " + R(a, 4) + " " + R(er, 3) + " " + R(f.Get(fl::DoublePlays), 3) +
                                     " " + R(f.Get(fl::TriplePlays), 3) + "    " +
                                     (replay ? " " + R(f.Get(fl::GreatPlays), 2) : std::string(" - ")) + " " +
                                     (replay ? "  " + R(poor, 2) : std::string("  - ")) + "  " +
                                     R(Format(tc > 0 ? D(tc - er) / D(tc) : 0.0, "#.000"), 5);
                            });
  for (int c = 0; c < 12; ++c) {
    const bool catcherOnly = c == 10 || c == 11;
    const std::string heading = catcherOnly && pos != kCatcher ? std::string(27, ' ')
                                                               : std::string("    ") + kFieldingCategoryNames[At(c)];
    auto grid = CategoryGrid(heading, cats[At(c)], [&, c](int rank, int e, double value) {
      const std::string text = c == 11 ? Format(100.0 * (kLowerIsBetter - value), "##0.0")
                                       : std::to_string(static_cast<Wide>(value));
      return R(rank, 2) + " " + ShortNameAndClub(ctx, e, players[At(e)]) + " " + R(text, 6);
    });
    // A grid that does not apply is still added, so the category number stays the index at every
    // position and the report blocks can rely on it.
    grid.visible = c == 9 ? outfield : catcherOnly ? pos == kCatcher : true;
    fam.categories.push_back(std::move(grid));
  }
  return fam;
}

// ---------------------------------------------------------------------------
// The report

namespace {

// Prints several grids side by side, starting at columns 1, 30, 60 and 90. Row 0 is the heading,
// so the loop runs up to and including subCount; a grid with fewer rows leaves its stretch of the
// line blank.
void WriteBlock(season::ReportText& t, const std::vector<LeaderGrid>& grids, std::initializer_list<int> items,
                int subCount) {
  for (int r = 0; r <= subCount; ++r) {
    int place = 0;
    for (int item : items) {
      t.Tab(place == 0 ? 1 : static_cast<std::size_t>(30 * place));
      const auto& g = grids[At(item)];
      if (At(r) < g.rows.size()) t.Add(g.rows[At(r)]);
      ++place;
    }
    t.End();
  }
  t.End();
}

void WritePrimary(season::ReportText& t, const LeaderGrid& g) {
  for (const auto& row : g.rows) t.Add(row).End();
  t.End();
}

}  // namespace

// The two families start empty and are dropped afterwards, so a "+" section asked for here is
// built from `ctx`.
std::vector<std::string> LeaderBoardReportLines(const BoardContext& ctx, const ReportSections& s) {
  LeaderFamily batting, pitching;
  return LeaderBoardReportLines(ctx, s, batting, pitching);
}

// The kept families go in and come out. A main section rebuilds its family, while a "+" section
// alone prints what the caller hands in if that is complete. A caller who has changed the set,
// clubs or table must therefore ask for the main section too or pass an empty family, or the
// earlier figures are printed.
std::vector<std::string> LeaderBoardReportLines(const BoardContext& ctx, const ReportSections& s,
                                                LeaderFamily& keptBatting, LeaderFamily& keptPitching) {
  season::ReportText t;
  t.Add("    Halvar! PC Leader Boards").End().End();
  const int sub = Clamp(ctx.subCount, 50);
  // The "+" sections write the category grids as they stand; a family never
  // built is built here, as there is nothing standing to write.
  constexpr std::size_t kCategories = 36;
  LeaderFamily* batting = &keptBatting;
  LeaderFamily* pitching = &keptPitching;
  if (s.batting || (s.battingPlus && batting->categories.size() < kCategories)) *batting = BattingGrids(ctx);
  if (s.pitching || (s.pitchingPlus && pitching->categories.size() < kCategories)) *pitching = PitchingGrids(ctx);
  if (s.batting) {
    WritePrimary(t, batting->primary);
    // Steps of 3 put neighbouring categories under each other: the first block prints 0, 3, 6 and
    // 9, and three blocks cover 0 to 11 once. The "+" loops cover 12 to 35 the same way with steps
    // of 6.
    for (int b = 0; b < 3; ++b) WriteBlock(t, batting->categories, {b, b + 3, b + 6, b + 9}, sub);
  }
  if (s.battingPlus) {
    for (int b = 0; b < 6; ++b) WriteBlock(t, batting->categories, {12 + b, 18 + b, 24 + b, 30 + b}, sub);
    t.End();
  }
  if (s.pitching) {
    WritePrimary(t, pitching->primary);
    for (int b = 0; b < 3; ++b) WriteBlock(t, pitching->categories, {b, b + 3, b + 6, b + 9}, sub);
  }
  if (s.pitchingPlus) {
    for (int b = 0; b < 6; ++b) WriteBlock(t, pitching->categories, {12 + b, 18 + b, 24 + b, 30 + b}, sub);
    t.End();
  }
  if (s.fielding) {
    for (int pos = 1; pos <= records::position::kFielding; ++pos) {
      const auto f = FieldingGrids(ctx, pos);
      WritePrimary(t, f.primary);
      WriteBlock(t, f.categories, {0, 3, 6, 9}, sub);
      WriteBlock(t, f.categories, {1, 4, 7, 10}, sub);
      WriteBlock(t, f.categories, {2, 5, 8}, sub);
    }
  }
  // Lines keep their blanks: a column left empty is still reached.
  return std::move(t).Lines();
}

// ---------------------------------------------------------------------------
// Custom boards

std::vector<std::string> CustomLeaderReportNames() {
  const auto& setup = league::League().setup.GameSetup;
  std::vector<std::string> names;
  for (std::size_t r = 0; r < records::game_setup::kLeaderBoardLayouts; ++r) {
    // A name never given is zero bytes in a new setup: the list shows it blank.
    std::string name = setup.Get(gs::LeaderBoardLayoutNames, r);
    std::replace(name.begin(), name.end(), '\0', ' ');
    names.push_back(std::move(name));
  }
  return names;
}

// Slots 1 to 60 hold category numbers, 0 meaning an empty slot; index 0 is unused. An unknown
// report gives empty slots throughout, and a stored number outside 0 to 800 is read as empty,
// which bounds the later name lookups.
std::array<int, 61> CustomLeaderReportSlots(int report) {
  std::array<int, 61> slots{};
  if (report < 0 || report >= static_cast<int>(records::game_setup::kLeaderBoardLayouts)) return slots;
  const auto& setup = league::League().setup.GameSetup;
  for (int s = 1; s <= 60; ++s) {
    const int n = setup.Get(gs::LeaderBoardColumn(At(report), At(s)));
    slots[At(s)] = n >= 0 && n <= 800 ? n : 0;
  }
  return slots;
}

namespace {

enum class ValueKind { Normal, Average, Era, PerNine, RunsCreated, PitchAverage, StealsAgainst };

// Expects the name in capitals without trailing blanks. Later tests overrule earlier ones, and a
// name none of them matches stays Normal. The kind affects the display and not the ranking, but it
// must agree with FindTestVal on which figures come as 1000 minus themselves.
ValueKind KindOf(const std::string& name) {
  ValueKind k = ValueKind::Normal;
  if (name.starts_with("BATTING AVERAGE")) k = ValueKind::Average;
  if (name == "EARNED RUN AVERAGE") k = ValueKind::Era;
  if (name == "WALKS/9 INNINGS" || name == "HITS/9 INNINGS" || name == "WALKS + HITS/9 INNINGS" ||
      name == "STRIKEOUTS/9 INNINGS")
    k = ValueKind::PerNine;
  if (name == "RUNS CREATED/27 OUTS" || name == "RC/27 OUTS") k = ValueKind::RunsCreated;
  static const char* kAverages[] = {"ON BASE + SLUG", "ON BASE + SLUG VS L", "ON BASE + SLUG VS R", "TOTAL AVERAGE",
                                    "BATTING AVERAGE", "ON BASE PCT", "SLUGGING PCT", "WINNING PCT",
                                    "BATTING AVERAGE ON ROAD", "BATTING AVERAGE AT HOME", "SAVE%", "ON BASE PCT ON ROAD",
                                    "SLUGGING PCT ON ROAD", "ON BASE PCT AT HOME", "SLUGGING PCT AT HOME",
                                    "ON BASE PCT VS LEFTY", "SLUGGING PCT VS LEFTY", "ON BASE PCT VS RIGHTY",
                                    "SLUGGING PCT VS RIGHTY", "BATTING AVERAGE VS LEFTY", "BATTING AVERAGE VS RIGHTY"};
  for (const char* a : kAverages)
    if (name == a) k = ValueKind::Average;
  // Every opponents' figure allowed, the home and road ones too: they are ranked turned over,
  // and shown plainly they would read a thousand less the average.
  if (name.starts_with("OPPONENT ") && (name.find("ALLOWED") != std::string::npos)) k = ValueKind::PitchAverage;
  if (name == "CATCHER STOLEN BASE PCT" || name == "PITCHER STOLEN BASE PCT") k = ValueKind::StealsAgainst;
  if (name.starts_with("FIELDING PCT")) k = ValueKind::Average;
  return k;
}

std::string ValueCell(ValueKind kind, const std::string& name, double v, const records::PlayerRecord& p, int set) {
  std::string text;
  switch (kind) {
    case ValueKind::Normal: text = std::string(6, ' ') + platform::Str(v); break;
    case ValueKind::Average: text = Format(v, "#.##0"); break;
    case ValueKind::Era: {
      // The ranked value is not used here: the figure is worked out again from the player's own
      // line. Where no outs are recorded, one inning is assumed to avoid dividing by zero.
      const auto line = p.Pitching(set);
      double innings = D(line.Get(pt::OutsPitched)) / 3.0;
      if (innings <= 0) innings = 1;
      text = Format(D(line.Get(pt::EarnedRuns)) * 9.0 / innings, "#0.00");
      break;
    }
    // Strikeouts come as they are, the others as 1000 minus the figure.
    case ValueKind::PerNine: text = Format(name == "STRIKEOUTS/9 INNINGS" ? v : std::fabs(v - kLowerIsBetter), "#0.0"); break;
    case ValueKind::RunsCreated: text = Format(v, "######0.0"); break;
    case ValueKind::PitchAverage: text = Format(kLowerIsBetter - v, "#.##0"); break;
    case ValueKind::StealsAgainst: text = Format(kLowerIsBetter - v, "##0.0"); break;
  }
  return RightAligned("     " + text, 7);
}

}  // namespace

// Ranks up to sixty chosen categories in one pass over the players, then prints them in groups of
// four side by side. `raiseIn` may be null; otherwise its players get the same raised save chances
// as the working copies, so the change outlasts the report.
CustomLeaderReport CustomLeaderReportLines(const BoardContext& ctx, int report, LeaderTable* raiseIn) {
  const auto slots = CustomLeaderReportSlots(report);
  const auto& names = league::League().names.StatCategoryNames;
  const int n = Clamp(ctx.subCount, 50);
  std::vector<Ranking> ranks(61, Ranking(n));
  std::array<std::string, 61> keys;
  // FindTestVal and KindOf need the names in this form; the headings below print them as written.
  for (int s = 1; s <= 60; ++s) keys[At(s)] = platform::UCase(platform::RTrim(names[At(slots[At(s)])]));
  const auto& players = ctx.table->players;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    if (!CommonFilter(ctx, e, players[At(e)]) || NegativeAtBats(ctx, players[At(e)])) continue;
    const std::optional<double> games = TeamGames(ctx, players[At(e)]);
    // The board's own copy: "SAVE%" raises its chances for the columns after it.
    records::PlayerRecord p = players[At(e)];
    // The subject points at the copy `p`, so a change to it reaches the slots that follow. With 12
    // saves on 10 chances, slots before "SAVE%" see 10 and those from it on see 12.
    const TestSubject subject{&p, ExtraOf(ctx, e), ctx.set, games, &ctx.sources};
    for (int s = 1; s <= 60; ++s) {
      if (slots[At(s)] == 0) continue;
      if (keys[At(s)] == "SAVE%") {
        RaiseSaveChances(p, ctx.set);
        if (raiseIn && At(e) < raiseIn->players.size()) RaiseSaveChances(raiseIn->players[At(e)], ctx.set);
      }
      // A category that gives no value, such as a text rating, leaves its ranking untouched; an
      // empty value is not the same as 0.
      const auto value = FindTestVal(keys[At(s)], subject);
      if (value) RankedInsertion(ranks[At(s)], e, *value);
    }
  }
  season::ReportText t;
  t.Add(" Halvar! PC Baseball Leaders").End().End();
  for (int s = 1; s <= 57; s += 4) {
    // Four empty slots print nothing at all, while a group with at least one category keeps its
    // four places so the columns do not shift.
    if (!slots[At(s)] && !slots[At(s + 1)] && !slots[At(s + 2)] && !slots[At(s + 3)]) continue;
    const std::string first = platform::RTrim(names[At(slots[At(s)])]);
    t.End();
    if (first.starts_with("Fielding Pct")) t.End();
    t.Tab(1).Add("   " + platform::Left(first, 25));
    t.Tab(32).Add(platform::RTrim(names[At(slots[At(s + 1)])]));
    t.Tab(61).Add(platform::RTrim(names[At(slots[At(s + 2)])]));
    t.Tab(92).Add(platform::RTrim(names[At(slots[At(s + 3)])]));
    for (int rank = 1; rank <= n; ++rank) {
      for (int j = 0; j < 4; ++j) {
        const int e = ranks[At(s + j)].players[At(rank)];
        if (e == 0) continue;
        // A cell begins a new line only where the line already reaches its column.
        t.Tab(j == 0 ? 1 : static_cast<std::size_t>(29 * j));
        const auto& p = players[At(e)];
        t.Add(R(rank, 2) + " " + FixedText(p.Get(pl::ShortName), 12) + Abbreviation(ctx, p.Get(pl::TeamNumber)) +
              ValueCell(KindOf(keys[At(s + j)]), keys[At(s + j)], ranks[At(s + j)].values[At(rank)], p, ctx.set) + " ");
        // The fourth cell ends the line. A row without one stays open until the next row's first
        // cell asks for column 1, which the line has already passed.
        if (j == 3) t.End();
      }
    }
  }
  // Lines keep their blanks: an empty heading name and a cell's closing blank are still written.
  const auto last = t.LineOpen() ? season::LastLine::Open : season::LastLine::Ended;
  // `last` is worked out before the lines are moved out of `t`. The caller needs it because a last
  // row without a fourth cell leaves its line open.
  return {std::move(t).Lines(), last};
}

}  // namespace halvar::reports::leaders
