// A player's and a club's value in each record-book category, and the entry
// rules of the season and single-game lists.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "formulas/text.h"
#include "league/files/league_records.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/league_records_entry.h"
#include "records/league_rules_record.h"
#include "season/posting/posting_internal.h"
#include "season/posting/record_checks.h"
#include "season/posting/record_figures.h"

namespace halvar::season {

using namespace posting_detail;
namespace re = records::league_records_entry;
namespace pr = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;

namespace {

constexpr int kPlayerLastCategory = 268;
constexpr int kFieldingBase = 200;
constexpr int kFieldingStride = 7;
constexpr int kPlayerQualifyingRealGames = 150;
constexpr int kTeamQualifyingRealGames = 50;
constexpr double kBothHandsPaPerGame = 3.1;
constexpr double kLeftHandPaPerGame = 1.1;
constexpr double kRightHandPaPerGame = 2.0;
constexpr int kEraCodeBase = 9999;
constexpr double kEraCodeLimit = 100.0;
// The team ERA reads at most this many earned runs, so earned runs x 9 stays a 16-bit figure.
constexpr int kTeamEarnedRunsCap = 3500;

const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }

int Thousandths(double value) { return static_cast<int>(std::floor(value * 1000 + 0.5)); }

// A lower ERA gives a higher code: 9999 less the ERA in hundredths, the
// difference rounded (halves to even). The team's ERA is taken as worked out.
int TeamEraCode(int earnedRuns, int outs) {
  if (outs <= 0) return 0;
  const double era = earnedRuns * 9.0 / (outs / 3.0);
  if (era >= kEraCodeLimit) return 0;
  return static_cast<int>(std::nearbyint(kEraCodeBase - era * 100));
}

// A player's is taken from his ERA as his pitching line writes it (two places).
int PlayerEraCode(int earnedRuns, int outs) {
  if (outs <= 0) return 0;
  const double era = platform::Val(formulas::EarnedRunAverageText(earnedRuns * 9.0 / (outs / 3.0)));
  if (era >= kEraCodeLimit) return 0;
  return static_cast<int>(std::nearbyint(kEraCodeBase - era * 100));
}

int TeamGames(const records::TeamRecord& club) { return club.Get(team::Wins) + club.Get(team::Losses); }
int RealGames(const records::TeamRecord& club) { return club.Get(team::RealWins) + club.Get(team::RealLosses); }

// --- the player's categories --------------------------------------------------

struct PlayerView {
  const records::PlayerRecord& p;
  int set;
  bool qualified;
  int games;
  BattingCounts both, left, right, allowed, allowedLeft, allowedRight;
  // The line's base-running and pitching figures the categories read, in the
  // order of `kExtraFields` and `kPitchingFields`.
  std::array<int, 5> extras;
  std::array<int, 3> pitching;
};

// What a player category reads: a plain table walked per value, where a
// callable per category cost a call through a pointer for every value.
struct PlayerValue {
  enum class Kind : std::uint8_t { Count, Extra, Pitching, Average, Era };
  Kind kind = Kind::Count;
  BattingCounts PlayerView::*line = nullptr;
  int BattingCounts::*field = nullptr;
  int index = 0;       // of the extra or pitching figure; the average: 0 batting, 1 on base, 2 slugging
  double perGame = 0;  // an average's plate appearances a game to count
};

int Average(const BattingCounts& c, int which) {
  switch (which) {
    case 0:
      return c.atBats > 0 ? Thousandths(static_cast<double>(c.hits) / c.atBats) : 0;
    case 1: {
      const int divisor = c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies;
      return divisor > 0 ? Thousandths(static_cast<double>(c.hits + c.walks + c.hitByPitch) / divisor) : 0;
    }
    default:
      return c.atBats > 0 ? Thousandths(static_cast<double>(c.TotalBases()) / c.atBats) : 0;
  }
}

int ValueOf(const PlayerValue& d, const PlayerView& v) {
  switch (d.kind) {
    case PlayerValue::Kind::Count: return (v.*d.line).*d.field;
    case PlayerValue::Kind::Extra: return v.extras[At(d.index)];
    case PlayerValue::Kind::Pitching: return v.pitching[At(d.index)];
    case PlayerValue::Kind::Average: {
      const BattingCounts& c = v.*d.line;
      if (v.set != records::stat_set::kReplay || !v.qualified || v.games <= 0) return 0;
      if (static_cast<double>(c.PlateAppearances()) / v.games <= d.perGame) return 0;
      return Average(c, d.index);
    }
    case PlayerValue::Kind::Era: {
      if (v.set != records::stat_set::kReplay || !v.qualified) return 0;
      const auto line = v.p.Pitching(records::stat_set::kReplay);
      const int outs = line.Get(pl::OutsPitched);
      if (outs / 3.0 < v.games) return 0;
      return PlayerEraCode(line.Get(pl::EarnedRuns), outs);
    }
  }
  return 0;
}

PlayerValue SeasonAverage(BattingCounts PlayerView::*line, double perGame, int which) {
  return {PlayerValue::Kind::Average, line, nullptr, which, perGame};
}

const std::map<std::string, PlayerValue>& PlayerCategories() {
  static const std::map<std::string, PlayerValue> table = [] {
    std::map<std::string, PlayerValue> t;
    using C = BattingCounts;
    auto count = [&t](const std::string& name, C PlayerView::*line, int C::*field) {
      t[name] = {PlayerValue::Kind::Count, line, field};
    };
    const std::pair<const char*, int C::*> batting[] = {
        {"AT BATS", &C::atBats},           {"HITS", &C::hits},          {"RUNS BATTED IN", &C::runsBattedIn},
        {"BASE ON BALLS", &C::walks},      {"STRIKEOUTS", &C::strikeouts}, {"DOUBLES", &C::doubles},
        {"TRIPLES", &C::triples},          {"HOME RUNS", &C::homeRuns},  {"SACRIFICE HITS", &C::sacrificeHits},
        {"SACRIFICE FLIES", &C::sacrificeFlies}, {"INTENTIONAL BB", &C::intentionalWalks}};
    for (const auto& [name, field] : batting) count(name, &PlayerView::both, field);
    const std::pair<const char*, int C::*> byHand[] = {{"AT BATS", &C::atBats},     {"HITS", &C::hits},
                                                       {"BASE ON BALLS", &C::walks}, {"STRIKEOUTS", &C::strikeouts},
                                                       {"DOUBLES", &C::doubles},     {"TRIPLES", &C::triples},
                                                       {"HOME RUNS", &C::homeRuns}};
    for (const auto& [name, field] : byHand) {
      count(std::string(name) + " VS LHP", &PlayerView::left, field);
      count(std::string(name) + " VS RHP", &PlayerView::right, field);
      count(std::string(name) + " VS LHB", &PlayerView::allowedLeft, field);
      count(std::string(name) + " VS RHB", &PlayerView::allowedRight, field);
    }
    const std::pair<const char*, int C::*> allowed[] = {
        {"HITS ALLOWED", &C::hits},       {"BASE ON BALLS ALLOWED", &C::walks}, {"STRIKEOUTS ALLOWED", &C::strikeouts},
        {"DOUBLES ALLOWED", &C::doubles}, {"TRIPLES ALLOWED", &C::triples},     {"HOME RUNS ALLOWED", &C::homeRuns},
        {"SACRIFICE HITS ALLOWED", &C::sacrificeHits}, {"SACRIFICE FLIES ALLOWED", &C::sacrificeFlies}};
    for (const auto& [name, field] : allowed) count(name, &PlayerView::allowed, field);
    const char* const extras[] = {"RUNS", "STOLEN BASES", "CAUGHT STEALING", "HIT STREAK", "GRAND SLAMS"};
    for (int i = 0; i < 5; ++i) t[extras[i]] = {PlayerValue::Kind::Extra, nullptr, nullptr, i};
    const char* const pitching[] = {"BATTERS FACED", "RUNS ALLOWED", "WILD PITCHES"};
    for (int i = 0; i < 3; ++i) t[pitching[i]] = {PlayerValue::Kind::Pitching, nullptr, nullptr, i};
    t["BATTING AVERAGE"] = SeasonAverage(&PlayerView::both, kBothHandsPaPerGame, 0);
    t["ON BASE PERCENTAGE"] = SeasonAverage(&PlayerView::both, kBothHandsPaPerGame, 1);
    t["SLUGGING PERCENTAGE"] = SeasonAverage(&PlayerView::both, kBothHandsPaPerGame, 2);
    t["BATTING AVERAGE VS LHP"] = SeasonAverage(&PlayerView::left, kLeftHandPaPerGame, 0);
    t["ON BASE PERCENTAGE VS LHP"] = SeasonAverage(&PlayerView::left, kLeftHandPaPerGame, 1);
    t["SLUGGING PERCENTAGE VS LHP"] = SeasonAverage(&PlayerView::left, kLeftHandPaPerGame, 2);
    t["BATTING AVERAGE VS RHP"] = SeasonAverage(&PlayerView::right, kRightHandPaPerGame, 0);
    t["ON BASE PERCENTAGE VS RHP"] = SeasonAverage(&PlayerView::right, kRightHandPaPerGame, 1);
    t["SLUGGING PERCENTAGE VS RHP"] = SeasonAverage(&PlayerView::right, kRightHandPaPerGame, 2);
    t["ERA"] = {PlayerValue::Kind::Era};
    return t;
  }();
  return table;
}

// A line's fielding counts by position and column: category 200 + 7 x
// position + column (columns 4 and 6 count nothing).
using FieldingCounts = std::array<std::array<int, kFieldingStride>, 10>;

FieldingCounts FieldingOf(const records::PlayerRecord& p, int set) {
  FieldingCounts counts{};
  for (int position = 1; position <= 9; ++position) {
    const auto f = p.Fielding(position, set);
    auto& row = counts[At(position)];
    row[0] = f.Get(fl::Assists);
    row[1] = f.Get(fl::Putouts);
    row[2] = f.Get(fl::Errors);
    row[3] = f.Get(fl::DoublePlays);
    row[5] = f.Get(fl::GreatPlays);
  }
  return counts;
}

// A line's plain figures side by side: the counts of its six batting
// lines, its base-running and pitching figures and its fielding counts, and a
// last place holding 0 for a category that reads nothing. Most categories
// read one of them, found by its place rather than through the category's
// description.
constexpr BattingCounts PlayerView::* kFlatLines[] = {&PlayerView::both,    &PlayerView::left,        &PlayerView::right,
                                                      &PlayerView::allowed, &PlayerView::allowedLeft, &PlayerView::allowedRight};
constexpr int BattingCounts::* kFlatCounts[] = {
    &BattingCounts::atBats,       &BattingCounts::homeRuns,         &BattingCounts::triples,    &BattingCounts::doubles,
    &BattingCounts::hits,         &BattingCounts::walks,            &BattingCounts::strikeouts, &BattingCounts::runsBattedIn,
    &BattingCounts::intentionalWalks, &BattingCounts::hitByPitch,   &BattingCounts::sacrificeHits,
    &BattingCounts::sacrificeFlies};
constexpr int kFlatCountsEach = static_cast<int>(std::size(kFlatCounts));
constexpr int kFlatExtras = static_cast<int>(std::size(kFlatLines)) * kFlatCountsEach;
constexpr int kFlatPitching = kFlatExtras + 5;
constexpr int kFlatFielding = kFlatPitching + 3;
constexpr int kFlatZero = kFlatFielding + 10 * kFieldingStride;
using FlatFigures = std::array<int, kFlatZero + 1>;

// The place of a plain figure the value reads; -1 for one worked out.
int FlatPlaceOf(const PlayerValue& d) {
  switch (d.kind) {
    case PlayerValue::Kind::Count:
      for (int l = 0; l < static_cast<int>(std::size(kFlatLines)); ++l)
        for (int c = 0; c < kFlatCountsEach; ++c)
          if (kFlatLines[l] == d.line && kFlatCounts[c] == d.field) return l * kFlatCountsEach + c;
      return -1;
    case PlayerValue::Kind::Extra: return kFlatExtras + d.index;
    case PlayerValue::Kind::Pitching: return kFlatPitching + d.index;
    default: return -1;
  }
}

BattingCounts One(records::ConstBattingLineView line) {
  BattingCounts c;
  c.atBats = line.Get(bl::AtBats);
  c.homeRuns = line.Get(bl::HomeRuns);
  c.triples = line.Get(bl::Triples);
  c.doubles = line.Get(bl::Doubles);
  c.hits = line.Get(bl::Hits);
  c.walks = line.Get(bl::Walks);
  c.strikeouts = line.Get(bl::Strikeouts);
  c.runsBattedIn = line.Get(bl::RunsBattedIn);
  c.intentionalWalks = line.Get(bl::IntentionalWalks);
  c.hitByPitch = line.Get(bl::HitByPitch);
  c.sacrificeHits = line.Get(bl::SacrificeHits);
  c.sacrificeFlies = line.Get(bl::SacrificeFlies);
  return c;
}

PlayerView ViewOf(const records::PlayerRecord& p, int set, bool qualified, int games) {
  const auto extra = p.BattingExtra(set);
  const auto pitching = p.Pitching(set);
  return PlayerView{p,
                    set,
                    qualified,
                    games,
                    Batting(p, set),
                    One(p.BattingVsLeft(set)),
                    One(p.BattingVsRight(set)),
                    Allowed(p, set),
                    One(p.PitchingAllowedVsLeft(set)),
                    One(p.PitchingAllowedVsRight(set)),
                    {extra.Get(be::Runs), extra.Get(be::StolenBases), extra.Get(be::CaughtStealing),
                     extra.Get(be::CurrentHitStreak), extra.Get(be::GrandSlams)},
                    {pitching.Get(pl::BattersFaced), pitching.Get(pl::RunsAllowed), pitching.Get(pl::WildPitches)}};
}

// --- the club's categories ----------------------------------------------------

// The club's season categories by name, in the order `TeamSeasonValues` fills them.
constexpr std::array kTeamSeasonNames = {
    "WINS", "LOSSES", "WINNING STREAK", "LOSING STREAK", "HOME WINS", "HOME LOSSES", "ROAD WINS", "ROAD LOSSES",
    "BATTING AVERAGE", "ON BASE PERCENTAGE", "SLUGGING PERCENTAGE", "AT BATS", "HITS", "RUNS", "RUNS BATTED IN",
    "BASE ON BALLS", "STRIKEOUTS", "DOUBLES", "TRIPLES", "HOME RUNS", "STOLEN BASES", "CAUGHT STEALING", "GRAND SLAMS",
    "SACRIFICE HITS", "SACRIFICE FLIES", "INTENTIONAL BB", "ERA", "BATTERS FACED", "HITS ALLOWED", "RUNS ALLOWED",
    "BASE ON BALLS ALLOWED", "STRIKEOUTS ALLOWED", "DOUBLES ALLOWED", "TRIPLES ALLOWED", "HOME RUNS ALLOWED",
    "SACRIFICE HITS ALLOWED", "SACRIFICE FLIES ALLOWED", "ERRORS", "ASSISTS", "PUTOUTS", "GREAT PLAYS",
    "OUTFIELD ASSISTS"};
using TeamSeasonTable = std::array<int, kTeamSeasonNames.size()>;

// A club's game value in a category: the players' sum of a player category, or
// of one fielding count over the positions.
enum class GameFielding : std::uint8_t { None, Errors, Assists, Putouts, GreatPlays };

// Each category's name and what it reads, looked up once for the league's
// category names rather than by name for every category of every player;
// made again whenever those names are not the ones it was made from.
struct ResolvedCategories {
  std::vector<std::string> source;  // the league's names as they were
  std::vector<std::string> names;
  std::vector<const PlayerValue*> values;
  std::vector<int> teamSeason;  // place in the club's season table; -1 none
  std::vector<GameFielding> teamFielding;
  // The player categories that have a name, in the order a check walks them.
  struct PlayerCategory {
    std::int16_t category;
    const PlayerValue* value;  // nullptr: a fielding count or nothing
    std::int8_t position = 0;  // of a fielding count; 0 none
    std::int8_t column = 0;
    std::int16_t flat = -1;  // the plain figure's place in a line's `FlatFigures`; -1 worked out
  };
  std::vector<PlayerCategory> player;
  bool fielding = false;  // whether any of them is a fielding count
};
ResolvedCategories gResolved;
const platform::StateResetRegistrar kResolvedReset{"record category lookups", [] { gResolved = ResolvedCategories{}; }};

GameFielding FieldingOfName(const std::string& name) {
  if (name == "ERRORS") return GameFielding::Errors;
  if (name == "ASSISTS") return GameFielding::Assists;
  if (name == "PUTOUTS") return GameFielding::Putouts;
  if (name == "GREAT PLAYS") return GameFielding::GreatPlays;
  return GameFielding::None;
}

const ResolvedCategories& ResolvedNames() {
  const auto& source = league::League().names.RecordCategoryNames;
  if (gResolved.source.size() == source.size() && std::equal(source.begin(), source.end(), gResolved.source.begin()))
    return gResolved;
  ResolvedCategories r;
  r.source.assign(source.begin(), source.end());
  const auto& table = PlayerCategories();
  for (std::size_t c = 0; c < source.size(); ++c) {
    const std::string& name = r.names.emplace_back(platform::UCase(platform::RTrim(source[c])));
    const auto it = table.find(name);
    r.values.push_back(it == table.end() ? nullptr : &it->second);
    const auto season = std::find(kTeamSeasonNames.begin(), kTeamSeasonNames.end(), name);
    r.teamSeason.push_back(season == kTeamSeasonNames.end() ? -1 : static_cast<int>(season - kTeamSeasonNames.begin()));
    r.teamFielding.push_back(FieldingOfName(name));
  }
  for (int c = 1; c <= kPlayerLastCategory && At(c) < r.names.size(); ++c) {
    if (c == 53) c = 100;
    if (c == 129) c = 200;
    if (At(c) >= r.names.size() || r.names[At(c)].empty()) continue;
    ResolvedCategories::PlayerCategory& category = r.player.emplace_back();
    category.category = static_cast<std::int16_t>(c);
    category.value = r.values[At(c)];
    const int position = (c - kFieldingBase) / kFieldingStride;
    if (!category.value && c >= kFieldingBase + kFieldingStride && c <= kPlayerLastCategory && position >= 1 && position <= 9) {
      category.position = static_cast<std::int8_t>(position);
      category.column = static_cast<std::int8_t>((c - kFieldingBase) % kFieldingStride);
      r.fielding = true;
    }
    if (category.value) category.flat = static_cast<std::int16_t>(FlatPlaceOf(*category.value));
    else if (category.position > 0) category.flat = static_cast<std::int16_t>(kFlatFielding + category.position * kFieldingStride + category.column);
    else category.flat = kFlatZero;
  }
  gResolved = std::move(r);
  return gResolved;
}

bool PlayerQualifies(const records::TeamRecord& club, int set) {
  const int season = Rules().Get(records::league_rules::SeasonGames);
  if (set != records::stat_set::kReplay || season == 0) return false;
  const int games = TeamGames(club), real = RealGames(club);
  return (games >= real && real > kPlayerQualifyingRealGames) || games >= season;
}

bool InGameLine(int slot, int place) {
  if (!SlotPlayer(slot, place)) return false;
  const auto& p = Player(slot, place);
  constexpr int k = records::stat_set::kGame;
  if (p.Pitching(k).Get(pl::Games) + p.BattingExtra(k).Get(be::Games) == 0) return false;
  return p.Pitching(k).Get(pl::BattersFaced) != 0 || p.PitchingAllowedVsLeft(k).Get(bl::AtBats) != 0 ||
         p.PitchingAllowedVsRight(k).Get(bl::AtBats) != 0 || p.BattingVsLeft(k).Get(bl::AtBats) != 0 ||
         p.BattingVsRight(k).Get(bl::AtBats) != 0;
}

int SplitTotal(const records::TeamRecord& club, bool allowed, int column) {
  int total = 0;
  for (int hand = 1; hand <= 2; ++hand)
    total += allowed ? club.Get(team::PitchingSplits(column, team::kReplaySet, hand))
                     : club.Get(team::BattingSplits(column, team::kReplaySet, hand));
  return total;
}

// The club's season value in each of `kTeamSeasonNames`.
TeamSeasonTable TeamSeasonValues(const records::TeamRecord& club, bool qualified) {
  using enum team::SplitItem;
  const int wins = club.Get(team::Wins), losses = club.Get(team::Losses), streak = club.Get(team::Streak);
  const auto batting = club.TeamBattingTotals(team::kReplaySet);
  const auto pitching = club.TeamPitching(team::kReplaySet);
  const auto fielding = club.TeamFielding(team::kReplaySet);
  auto split = [&](int column) { return SplitTotal(club, false, column); };
  auto allowed = [&](int column) { return SplitTotal(club, true, column); };
  BattingCounts c;
  c.atBats = split(kSplitAtBats), c.hits = split(kSplitHits), c.doubles = split(kSplitDoubles);
  c.triples = split(kSplitTriples), c.homeRuns = split(kSplitHomeRuns), c.walks = split(kSplitWalks);
  c.hitByPitch = split(kSplitHitByPitch), c.sacrificeFlies = split(kSplitSacrificeFlies);
  auto era = [&] {
    const int outs = pitching.Get(records::team_pitching::OutsPitched);
    if (!qualified || outs <= 0) return 0;
    // The cap is the ERA's own: the club's stored earned runs stay as they are.
    const int earned = std::min<int>(pitching.Get(records::team_pitching::EarnedRuns), kTeamEarnedRunsCap);
    return TeamEraCode(earned, outs);
  };
  return {wins,
          losses,
          streak > 0 ? streak : 0,
          streak < 0 ? -streak : 0,
          club.Get(team::HomeWins),
          club.Get(team::HomeLosses),
          wins - club.Get(team::HomeWins),
          losses - club.Get(team::HomeLosses),
          qualified ? Thousandths(static_cast<double>(c.hits) / std::max(c.atBats, 1)) : 0,
          qualified ? Average(c, 1) : 0,
          qualified ? Average(c, 2) : 0,
          c.atBats,
          c.hits,
          batting.Get(records::team_batting::Runs),
          split(kSplitRunsBattedIn),
          c.walks,
          split(kSplitStrikeouts),
          c.doubles,
          c.triples,
          c.homeRuns,
          batting.Get(records::team_batting::StolenBases),
          batting.Get(records::team_batting::CaughtStealing),
          batting.Get(records::team_batting::GrandSlams),
          split(kSplitSacrificeHits),
          c.sacrificeFlies,
          split(kSplitIntentionalWalks),
          era(),
          pitching.Get(records::team_pitching::BattersFaced),
          allowed(kSplitHits),
          pitching.Get(records::team_pitching::RunsAllowed),
          allowed(kSplitWalks),
          allowed(kSplitStrikeouts),
          allowed(kSplitDoubles),
          allowed(kSplitTriples),
          allowed(kSplitHomeRuns),
          allowed(kSplitSacrificeHits),
          allowed(kSplitSacrificeFlies),
          fielding.Get(records::team_fielding::Errors),
          fielding.Get(records::team_fielding::Assists),
          fielding.Get(records::team_fielding::Putouts),
          fielding.Get(records::team_fielding::GreatPlays),
          club.Get(team::FieldingExtras(team::kReplaySet, team::kOutfieldAssists))};
}

// The club categories that have a single-game value.
bool HasGameValue(int category) {
  return (category >= 401 && category <= 416) || (category >= 501 && category <= 512) || (category >= 590 && category <= 593);
}

// The club's value of the finished game in a category: its players' lines added.
int TeamGameValue(const ResolvedCategories& resolved, const std::vector<PlayerView>& lines, int category) {
  int total = 0;
  const PlayerValue* value = resolved.values[At(category)];
  const GameFielding fielding = resolved.teamFielding[At(category)];
  for (const PlayerView& v : lines) {
    // The batting and pitching categories bear the player categories' names.
    if (value) {
      total += ValueOf(*value, v);
      continue;
    }
    if (fielding == GameFielding::None) continue;
    for (int position = 1; position <= 9; ++position) {
      const auto f = v.p.Fielding(position, records::stat_set::kGame);
      switch (fielding) {
        case GameFielding::Errors: total += f.Get(fl::Errors); break;
        case GameFielding::Assists: total += f.Get(fl::Assists); break;
        case GameFielding::Putouts: total += f.Get(fl::Putouts); break;
        default: total += f.Get(fl::GreatPlays); break;
      }
    }
  }
  return total;
}

std::string DateOfGame() {
  return Digits(engine::TheGame().Today.month) + "/" + Digits(engine::TheGame().Today.day) + "/" + Digits(GameYear());
}

// A player's line in every category the check reads, from the first of the
// batting ones when he batted, else from the pitching ones.
// Its value in category k goes to `own`[k x `stride`].
PlayerLineFigures LineFigures(const ResolvedCategories& resolved, const records::PlayerRecord& p,
                              const records::TeamRecord& club, int set, std::vector<std::int16_t>& highest,
                              std::int16_t* own, std::size_t stride) {
  PlayerLineFigures line;
  line.set = set;
  const PlayerView v = ViewOf(p, set, PlayerQualifies(club, set), TeamGames(club));
  const bool batted = v.both.PlateAppearances() > 0 || p.BattingExtra(set).Get(be::StolenBases) > 0;
  constexpr int kFirstPitching = 100;
  const auto& categories = resolved.player;
  while (!batted && line.first < categories.size() && categories[line.first].category < kFirstPitching) ++line.first;
  FlatFigures flat;
  for (std::size_t l = 0; l < std::size(kFlatLines); ++l)
    for (std::size_t c = 0; c < std::size(kFlatCounts); ++c) flat[l * std::size(kFlatCounts) + c] = (v.*kFlatLines[l]).*kFlatCounts[c];
  std::copy(v.extras.begin(), v.extras.end(), flat.begin() + kFlatExtras);
  std::copy(v.pitching.begin(), v.pitching.end(), flat.begin() + kFlatPitching);
  const FieldingCounts fielding = resolved.fielding ? FieldingOf(p, set) : FieldingCounts{};
  for (std::size_t position = 0; position < fielding.size(); ++position)
    std::copy(fielding[position].begin(), fielding[position].end(),
              flat.begin() + kFlatFielding + static_cast<std::ptrdiff_t>(position) * kFieldingStride);
  flat[kFlatZero] = 0;
  for (std::size_t k = line.first; k < categories.size(); ++k) {
    const ResolvedCategories::PlayerCategory& c = categories[k];
    const std::int16_t value = Held<std::int16_t>(c.flat >= 0 ? flat[At(c.flat)] : ValueOf(*c.value, v));
    own[k * stride] = value;
    highest[k] = std::max(highest[k], value);
  }
  return line;
}

// Buffers of the figures' working out, kept so a game's two slots and the
// next games reuse their memory.
struct FiguresScratch {
  std::vector<PlayerView> inGame;
};
FiguresScratch gScratch;
const platform::StateResetRegistrar kScratchReset{"record figures scratch", [] { gScratch = FiguresScratch{}; }};

}  // namespace

namespace posting_detail {

void SlotRecordFigures(RecordFigures& f, int side) { SlotRecordFigures(f, side, nullptr); }

void SlotRecordFigures(RecordFigures& f, int side, const std::array<bool, 101>* lines) {
  const auto listed = [lines](int place) { return lines == nullptr || (*lines)[At(place)]; };
  f.takesGame = BookTakesThisGame();
  f.playerCategories.clear();
  f.players.clear();
  for (SetFigures* set : {&f.season, &f.game}) {
    set->lines.clear();
    set->values.clear();
    set->firsts.clear();
    set->highest.clear();
  }
  f.team.clear();
  if (!f.takesGame) return;
  const int slot = side;
  const auto& club = SideClub(slot);
  const std::string opponent = SideClub(Other(slot)).Get(team::Abbreviation);
  const std::string seasonDate = Digits(GameYear()), gameDate = DateOfGame();
  const ResolvedCategories& resolved = ResolvedNames();

  constexpr std::int16_t kNone = std::numeric_limits<std::int16_t>::min();
  const std::size_t categories = resolved.player.size();
  f.season.highest.assign(categories, kNone);
  f.game.highest.assign(categories, kNone);
  const std::string clubText = club.Get(team::Abbreviation);
  const std::string clubKey = platform::Trim(clubText);
  f.players.reserve(2 * 40);
  std::vector<PlayerView>& inGame = gScratch.inGame;
  inGame.clear();
  // Each set's lines are counted first, so that their values go straight to
  // their places, category by category as the check walks them.
  const auto takesLine = [](const records::PlayerRecord& p, int k) {
    if (p.Pitching(k).Get(pl::Games) == 0 && p.BattingExtra(k).Get(be::Games) < 1) return false;
    return !(p.Pitching(k).Get(pl::BattersFaced) == 0 && p.BattingExtra(k).Get(be::Games) == 0);
  };
  std::size_t seasonLines = 0, gameLines = 0;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(slot, place) || !listed(place)) continue;
    const auto& p = Player(slot, place);
    if (takesLine(p, records::stat_set::kReplay)) ++seasonLines;
    if (takesLine(p, records::stat_set::kGame)) ++gameLines;
  }
  f.season.values.resize(categories * seasonLines);
  f.game.values.resize(categories * gameLines);
  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(slot, place) || !listed(place)) continue;
    const auto& p = Player(slot, place);
    for (int k = records::stat_set::kReplay; k <= records::stat_set::kGame; ++k) {
      if (!takesLine(p, k)) continue;
      const bool game = k == records::stat_set::kGame;
      SetFigures& set = game ? f.game : f.season;
      std::int16_t* own = set.values.data() + set.lines.size();
      set.lines.push_back(static_cast<std::uint16_t>(f.players.size()));
      PlayerLineFigures& line =
          f.players.emplace_back(LineFigures(resolved, p, club, k, set.highest, own, game ? gameLines : seasonLines));
      set.firsts.push_back(static_cast<std::int16_t>(line.first));
      const std::string name = p.Get(pr::ShortName);
      line.texts = TextsOf(platform::RTrim(name), clubText, opponent, game ? gameDate : seasonDate);
      line.key = HolderKey{platform::Trim(name), clubKey, Digits(p.Get(pr::Year)), true};
    }
    if (InGameLine(slot, place)) inGame.push_back(ViewOf(p, records::stat_set::kGame, false, 0));
  }

  const int season = Rules().Get(records::league_rules::SeasonGames);
  const int games = TeamGames(club), real = RealGames(club);
  const bool qualified = (games >= real && real > kTeamQualifyingRealGames) || games >= season;
  const TeamSeasonTable seasonValues = TeamSeasonValues(club, qualified);
  for (int c = 301; c <= 600; ++c) {
    if (c == 309) c = 340;
    if (c == 353) c = 401;
    if (c == 417) c = 500;
    if (c == 513) c = 590;
    if (At(c) >= resolved.names.size() || resolved.names[At(c)].empty()) continue;
    const bool known = c != 412 && c != 510 && c != 594 && !(c >= 345 && c <= 352);
    const int seasonAt = resolved.teamSeason[At(c)];
    TeamFigure t{static_cast<std::int16_t>(c), 0, 0};
    if (known && seasonAt >= 0) t.season = Held<std::int16_t>(seasonValues[At(seasonAt)]);
    if (known && HasGameValue(c)) t.game = Held<std::int16_t>(TeamGameValue(resolved, inGame, c));
    f.team.push_back(t);
  }
  const std::string city = platform::RTrim(club.Get(team::City));
  f.teamSeasonTexts = TextsOf(city, "", opponent, seasonDate);
  f.teamGameTexts = TextsOf(city, "", opponent, gameDate);
  f.teamKey = HolderKey{platform::Trim(city), "", Digits(club.Get(team::Year)), false};
  for (const auto& c : resolved.player) f.playerCategories.push_back(c.category);
  // The views point into the slot's players: none is kept past the figures.
  inGame.clear();
}

bool StreakCategory(int category) {
  const ResolvedCategories& r = ResolvedNames();
  if (category < 1 || At(category) >= r.names.size()) return false;
  const std::string& name = r.names[At(category)];
  return name == "HIT STREAK" || name == "WINNING STREAK" || name == "LOSING STREAK";
}

RecordFigures SlotRecordFigures(int side) {
  RecordFigures f;
  SlotRecordFigures(f, side);
  return f;
}

void EnterRecordFigures(const RecordFigures& f, bool allTime, std::vector<records::LeagueRecordsEntry>& entries,
                        std::vector<std::int64_t>& changed, const std::vector<std::int16_t>* lasts,
                        std::vector<records::LeagueRecordsEntry>* before, GameMarkLog* log) {
  changed.clear();
  if (before) before->clear();
  if (!f.takesGame) return;
  const auto entry = [&entries](int category, int set) -> records::LeagueRecordsEntry& {
    return entries[league::RecordEntryIndex(category, set)];
  };
  constexpr std::size_t kLast = re::kPlaces;
  if (lasts && lasts->size() != entries.size()) lasts = nullptr;
  // A list's last value before any mark of this call: from the kept values
  // when the book has them, else from the list itself.
  const auto lastOf = [&](int category, int set) -> std::int16_t {
    if (lasts) return (*lasts)[league::RecordEntryIndex(category, set)];
    return entry(category, set).Get(re::Values, kLast);
  };
  // An entry's change is seen on its bytes while they are at hand, so the
  // save compares and writes only the records that changed.
  const auto note = [&changed, before](const records::LeagueRecordsEntry& was, const records::LeagueRecordsEntry& after,
                                       int category, int set) {
    if (was.bytes == after.bytes) return;
    changed.push_back(re::RecordNumber(category, set));
    if (before) before->push_back(was);
  };
  // Category by category: an entry takes only its own category's marks, so
  // each is worked through for all the lines while it is at hand, in the
  // lines' order; a season list takes only the season lines, a game list
  // only the game lines.
  // No line enters below a list's last value, and a list no line enters
  // keeps its last value: most lists are passed on this bound alone. The
  // bounds are read in one sweep first, where the lists' reads overlap.
  const std::size_t categories = f.playerCategories.size();
  std::vector<std::uint8_t> takes(categories);
  for (std::size_t k = 0; k < categories; ++k)
    takes[k] = f.season.highest[k] >= lastOf(f.playerCategories[k], 1) ||
               f.game.highest[k] >= lastOf(f.playerCategories[k], 2);
  // The lists taken are asked for all at once: a game's play has pushed the
  // book out of the cache, and one list waited for at a time cost more than
  // its whole walk.
  for (std::size_t k = 0; k < categories; ++k) {
    if (!takes[k]) continue;
    for (int set = 1; set <= re::kSets; ++set) {
      const std::uint8_t* bytes = entry(f.playerCategories[k], set).bytes.data();
      for (std::size_t at = 0; at < re::kSize; at += 64) __builtin_prefetch(bytes + at, 1);
    }
  }
  for (std::size_t k = 0; k < categories; ++k) {
    if (!takes[k]) continue;
    // Only a list some line reaches is walked, and only its bytes are kept to
    // see the change: most taken categories are taken by one set alone.
    const auto walk = [&](const SetFigures& set, int setNumber, auto enter) {
      if (set.highest[k] < lastOf(f.playerCategories[k], setNumber)) return;
      records::LeagueRecordsEntry& e = entry(f.playerCategories[k], setNumber);
      const records::LeagueRecordsEntry before = e;
      {
        MarkRun run(e, allTime);
        const std::size_t n = set.lines.size();
        const std::int16_t* values = set.values.data() + k * n;
        for (std::size_t i = 0; i < n; ++i) {
          if (static_cast<std::size_t>(set.firsts[i]) > k || values[i] < e.Get(re::Values, kLast)) continue;
          enter(run, values[i], f.players[set.lines[i]]);
        }
      }
      note(before, e, f.playerCategories[k], setNumber);
    };
    walk(f.season, 1, [&](MarkRun& run, std::int16_t value, const PlayerLineFigures& line) {
      run.Season(value, line.key, line.texts);
    });
    walk(f.game, 2, [&](MarkRun& run, std::int16_t value, const PlayerLineFigures& line) {
      if (log) [[unlikely]]
        log->Took(f.playerCategories[k], value, line.texts);
      run.Game(value, line.texts);
    });
  }
  // A value below a list's last leaves it as it is; the bounds again in one sweep.
  std::vector<std::uint8_t> teamTakes(f.team.size());
  for (std::size_t i = 0; i < f.team.size(); ++i) {
    const TeamFigure& t = f.team[i];
    teamTakes[i] = static_cast<std::uint8_t>((t.season >= lastOf(t.category, 1) ? 1 : 0) |
                                             (t.game > 0 && t.game >= lastOf(t.category, 2) ? 2 : 0));
  }
  // The club's lists taken are asked for at once too, as the players' are above.
  for (std::size_t i = 0; i < f.team.size(); ++i) {
    for (int set = 1; set <= re::kSets; ++set) {
      if (!(teamTakes[i] & set)) continue;
      const std::uint8_t* bytes = entry(f.team[i].category, set).bytes.data();
      for (std::size_t at = 0; at < re::kSize; at += 64) __builtin_prefetch(bytes + at, 1);
    }
  }
  for (std::size_t i = 0; i < f.team.size(); ++i) {
    const TeamFigure& t = f.team[i];
    auto& season = entry(t.category, 1);
    auto& e = entry(t.category, 2);
    if (teamTakes[i] & 1) {
      const records::LeagueRecordsEntry before = season;
      EnterSeasonMark(season, t.season, f.teamKey, allTime, f.teamSeasonTexts);
      note(before, season, t.category, 1);
    }
    if (teamTakes[i] & 2) {
      const records::LeagueRecordsEntry before = e;
      if (log) [[unlikely]]
        log->Took(t.category, t.game, f.teamGameTexts);
      EnterMark(e, t.game, f.teamGameTexts);
      note(before, e, t.category, 2);
    }
  }
}

}  // namespace posting_detail

}  // namespace halvar::season
