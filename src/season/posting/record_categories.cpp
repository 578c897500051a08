// A player's and a club's value in each record-book category, and the entry
// rules of the season and single-game lists.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/league_records_entry.h"
#include "records/league_rules_record.h"
#include "season/posting/posting_internal.h"
#include "season/posting/record_checks.h"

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

std::string CategoryName(int c) {
  if (const RecordCheckCache& held = CheckCache(); held.held)
    return c < 0 || At(c) >= held.categoryNames.size() ? std::string() : held.categoryNames[At(c)];
  const auto& names = league::League().names.RecordCategoryNames;
  if (c < 0 || At(c) >= names.size()) return {};
  return platform::UCase(platform::RTrim(names[At(c)]));
}

int Thousandths(double value) { return static_cast<int>(std::floor(value * 1000 + 0.5)); }

int EraCode(int earnedRuns, int outs) {
  if (outs <= 0) return 0;
  const double era = earnedRuns * 9.0 / (outs / 3.0);
  if (era >= kEraCodeLimit) return 0;
  return static_cast<int>(std::nearbyint(kEraCodeBase - std::nearbyint(era * 100)));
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
};

using PlayerValue = std::function<int(const PlayerView&)>;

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

PlayerValue SeasonAverage(const BattingCounts PlayerView::*line, double perGame, int which) {
  return [=](const PlayerView& v) {
    const BattingCounts& c = v.*line;
    if (v.set != records::stat_set::kReplay || !v.qualified || v.games <= 0) return 0;
    if (static_cast<double>(c.PlateAppearances()) / v.games <= perGame) return 0;
    return Average(c, which);
  };
}

const std::map<std::string, PlayerValue>& PlayerCategories() {
  static const std::map<std::string, PlayerValue> table = [] {
    std::map<std::string, PlayerValue> t;
    using C = BattingCounts;
    auto count = [&t](const std::string& name, const C PlayerView::*line, int C::*field) {
      t[name] = [=](const PlayerView& v) { return (v.*line).*field; };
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
    auto extra = [&t](const std::string& name, auto field) {
      t[name] = [=](const PlayerView& v) { return static_cast<int>(v.p.BattingExtra(v.set).Get(field)); };
    };
    extra("RUNS", be::Runs);
    extra("STOLEN BASES", be::StolenBases);
    extra("CAUGHT STEALING", be::CaughtStealing);
    extra("HIT STREAK", be::CurrentHitStreak);
    extra("GRAND SLAMS", be::GrandSlams);
    auto pitching = [&t](const std::string& name, auto field) {
      t[name] = [=](const PlayerView& v) { return static_cast<int>(v.p.Pitching(v.set).Get(field)); };
    };
    pitching("BATTERS FACED", pl::BattersFaced);
    pitching("RUNS ALLOWED", pl::RunsAllowed);
    pitching("WILD PITCHES", pl::WildPitches);
    t["BATTING AVERAGE"] = SeasonAverage(&PlayerView::both, kBothHandsPaPerGame, 0);
    t["ON BASE PERCENTAGE"] = SeasonAverage(&PlayerView::both, kBothHandsPaPerGame, 1);
    t["SLUGGING PERCENTAGE"] = SeasonAverage(&PlayerView::both, kBothHandsPaPerGame, 2);
    t["BATTING AVERAGE VS LHP"] = SeasonAverage(&PlayerView::left, kLeftHandPaPerGame, 0);
    t["ON BASE PERCENTAGE VS LHP"] = SeasonAverage(&PlayerView::left, kLeftHandPaPerGame, 1);
    t["SLUGGING PERCENTAGE VS LHP"] = SeasonAverage(&PlayerView::left, kLeftHandPaPerGame, 2);
    t["BATTING AVERAGE VS RHP"] = SeasonAverage(&PlayerView::right, kRightHandPaPerGame, 0);
    t["ON BASE PERCENTAGE VS RHP"] = SeasonAverage(&PlayerView::right, kRightHandPaPerGame, 1);
    t["SLUGGING PERCENTAGE VS RHP"] = SeasonAverage(&PlayerView::right, kRightHandPaPerGame, 2);
    t["ERA"] = [](const PlayerView& v) {
      if (v.set != records::stat_set::kReplay || !v.qualified) return 0;
      const auto line = v.p.Pitching(records::stat_set::kReplay);
      const int outs = line.Get(pl::OutsPitched);
      if (outs / 3.0 < v.games) return 0;
      return EraCode(line.Get(pl::EarnedRuns), outs);
    };
    return t;
  }();
  return table;
}

int FieldingValue(const records::PlayerRecord& p, int category, int set) {
  const int position = (category - kFieldingBase) / kFieldingStride;
  const int j = (category - kFieldingBase) % kFieldingStride;
  if (position < 1 || position > 9) return 0;
  const auto f = p.Fielding(position, set);
  switch (j) {
    case 0: return f.Get(fl::Assists);
    case 1: return f.Get(fl::Putouts);
    case 2: return f.Get(fl::Errors);
    case 3: return f.Get(fl::DoublePlays);
    case 5: return f.Get(fl::GreatPlays);
    default: return 0;
  }
}

BattingCounts One(records::ConstBattingLineView line) {
  BattingCounts c = Sum(line, line);
  for (int BattingCounts::*f : {&BattingCounts::atBats, &BattingCounts::homeRuns, &BattingCounts::triples,
                                &BattingCounts::doubles, &BattingCounts::hits, &BattingCounts::walks,
                                &BattingCounts::strikeouts, &BattingCounts::runsBattedIn, &BattingCounts::intentionalWalks,
                                &BattingCounts::hitByPitch, &BattingCounts::sacrificeHits, &BattingCounts::sacrificeFlies})
    c.*f /= 2;
  return c;
}

PlayerView ViewOf(const records::PlayerRecord& p, int set, bool qualified, int games) {
  return PlayerView{p,
                    set,
                    qualified,
                    games,
                    Batting(p, set),
                    One(p.BattingVsLeft(set)),
                    One(p.BattingVsRight(set)),
                    Allowed(p, set),
                    One(p.PitchingAllowedVsLeft(set)),
                    One(p.PitchingAllowedVsRight(set))};
}

// Each category's name and its entry in the player table, looked up once for
// the league's category names rather than by name for every category of every
// player; made again whenever those names are not the ones it was made from.
struct ResolvedCategories {
  std::vector<std::string> source;  // the league's names as they were
  std::vector<std::string> names;
  std::vector<const PlayerValue*> values;
};
ResolvedCategories gResolved;
const platform::StateResetRegistrar kResolvedReset{"record category lookups", [] { gResolved = ResolvedCategories{}; }};

const ResolvedCategories& ResolvedPlayerCategories() {
  // The names stay as they are while a check is held: one comparison a check.
  RecordCheckCache& held = CheckCache();
  if (held.held && held.categoriesResolved) return gResolved;
  held.categoriesResolved = held.held;
  const auto& source = league::League().names.RecordCategoryNames;
  if (gResolved.source.size() == source.size() && std::equal(source.begin(), source.end(), gResolved.source.begin()))
    return gResolved;
  ResolvedCategories r;
  r.source.assign(source.begin(), source.end());
  const auto& table = PlayerCategories();
  for (std::size_t c = 0; c < source.size(); ++c) {
    r.names.push_back(platform::UCase(platform::RTrim(source[c])));
    const auto it = table.find(r.names.back());
    r.values.push_back(it == table.end() ? nullptr : &it->second);
  }
  gResolved = std::move(r);
  return gResolved;
}

// The value of a player's line in a category; nullopt for a category not checked.
std::optional<int> PlayerCategoryValue(const ResolvedCategories& resolved, const PlayerView& v, int category) {
  if (category < 0 || At(category) >= resolved.names.size() || resolved.names[At(category)].empty()) return std::nullopt;
  if (const PlayerValue* value = resolved.values[At(category)]) return (*value)(v);
  if (category >= kFieldingBase + kFieldingStride && category <= kPlayerLastCategory) return FieldingValue(v.p, category, v.set);
  return 0;
}

// Trim's result, without making a string of it.
std::string_view Trimmed(std::string_view t) {
  std::size_t n = t.size();
  while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\0')) --n;
  t = t.substr(0, n);
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  return t.substr(i);
}

// A text field of an entry as it stands in the image, without a copy.
template <std::size_t L, std::size_t C, std::size_t F>
std::string_view FieldText(const records::LeagueRecordsEntry& e, records::TextArrayAt<L, C, F> field, std::size_t p) {
  return {reinterpret_cast<const char*>(e.bytes.data() + field[p].offset), L};
}

// The season rule: a holder already listed has his value raised in place.
void EnterSeasonValue(const std::string& holder, const std::string& teamText, int year, bool matchTeam) {
  PostingState& s = S();
  auto& e = league::League().records.Entry(s.RecordCategory, 1);
  if (s.RecordCandidateValue < e.Get(re::Values, re::kPlaces)) return;
  const bool allTime = AllTimeBook();
  const std::string yearText = allTime ? Digits(year) : std::string();
  const std::string_view who = Trimmed(holder), club = Trimmed(teamText), when = Trimmed(yearText);
  std::size_t match = 0;
  for (std::size_t p = 1; p <= re::kPlaces; ++p) {
    if (Trimmed(FieldText(e, re::Holders, p)) != who) continue;
    if (matchTeam && Trimmed(FieldText(e, re::Teams, p)) != club) continue;
    if (allTime && Trimmed(FieldText(e, re::Dates, p)) != when) continue;
    match = p;
  }
  if (match == 0) {
    EnterRecordCandidate();
    return;
  }
  e.Set(re::Values, match, Held<std::int16_t>(s.RecordCandidateValue));
  ReorderRecordEntries();
}

bool PlayerQualifies(const records::TeamRecord& club, int set) {
  const int season = Rules().Get(records::league_rules::SeasonGames);
  if (set != records::stat_set::kReplay || season == 0) return false;
  const int games = TeamGames(club), real = RealGames(club);
  return (games >= real && real > kPlayerQualifyingRealGames) || games >= season;
}

}  // namespace

void CheckPlayerGameRecords() {
  if (!BookTakesThisGame()) return;
  PostingState& s = S();
  auto& loader = L();
  const int slot = loader.TeamSlot;
  const int k = loader.ItemIndex;
  s.RecordHolderKind = "PLAYER";
  const auto& p = Player(slot, loader.PlayerIndex);
  if (p.Pitching(k).Get(pl::BattersFaced) == 0 && p.BattingExtra(k).Get(be::Games) == 0) return;
  const auto& club = SideClub(slot);
  const PlayerView v = ViewOf(p, k, PlayerQualifies(club, k), TeamGames(club));

  const bool batted = v.both.PlateAppearances() > 0 || p.BattingExtra(k).Get(be::StolenBases) > 0;
  const std::string holder = platform::Trim(p.Get(pr::ShortName));
  const std::string clubText = club.Get(team::Abbreviation);
  const ResolvedCategories& resolved = ResolvedPlayerCategories();
  for (int c = batted ? 1 : 100; c <= kPlayerLastCategory; ++c) {
    if (c == 53) c = 100;
    if (c == 129) c = 200;
    s.RecordCategory = c;
    s.RecordCandidateValue = 0;
    const auto value = PlayerCategoryValue(resolved, v, c);
    if (!value) continue;
    s.RecordCandidateValue = Held<std::int16_t>(*value);
    if (k == records::stat_set::kGame) {
      if (s.RecordCandidateValue >= league::League().records.Entry(c, 2).Get(re::Values, re::kPlaces)) EnterRecordCandidate();
      continue;
    }
    EnterSeasonValue(holder, clubText, p.Get(pr::Year), true);
  }
}

namespace {

// --- the club's categories ----------------------------------------------------

bool InGameLine(int slot, int place) {
  if (!SlotPlayer(slot, place)) return false;
  const auto& p = Player(slot, place);
  constexpr int k = records::stat_set::kGame;
  if (p.Pitching(k).Get(pl::Games) + p.BattingExtra(k).Get(be::Games) == 0) return false;
  return p.Pitching(k).Get(pl::BattersFaced) != 0 || p.PitchingAllowedVsLeft(k).Get(bl::AtBats) != 0 ||
         p.PitchingAllowedVsRight(k).Get(bl::AtBats) != 0 || p.BattingVsLeft(k).Get(bl::AtBats) != 0 ||
         p.BattingVsRight(k).Get(bl::AtBats) != 0;
}

int GameValue(int slot, const std::string& name) {
  int total = 0;
  constexpr int k = records::stat_set::kGame;
  auto& loader = L();
  for (loader.PlayerIndex = 1; loader.PlayerIndex <= kRosterPlaces; ++loader.PlayerIndex) {
    if (!InGameLine(slot, loader.PlayerIndex)) continue;
    const auto& p = Player(slot, loader.PlayerIndex);
    // The batting and pitching categories bear the player categories' names.
    const auto& table = PlayerCategories();
    if (auto it = table.find(name); it != table.end()) {
      total += it->second(ViewOf(p, k, false, 0));
      continue;
    }
    for (int position = 1; position <= 9; ++position) {
      const auto f = p.Fielding(position, k);
      if (name == "ERRORS") total += f.Get(fl::Errors);
      if (name == "ASSISTS") total += f.Get(fl::Assists);
      if (name == "PUTOUTS") total += f.Get(fl::Putouts);
      if (name == "GREAT PLAYS") total += f.Get(fl::GreatPlays);
    }
  }
  return total;
}

int SplitTotal(const records::TeamRecord& club, bool allowed, int column) {
  int total = 0;
  for (int hand = 1; hand <= 2; ++hand)
    total += allowed ? club.Get(team::PitchingSplits(column, team::kReplaySet, hand))
                     : club.Get(team::BattingSplits(column, team::kReplaySet, hand));
  return total;
}

// The club's season value in every category that has one, by name: worked out
// once for all the categories of a check (the club does not change during it).
std::map<std::string, int> SeasonValues(records::TeamRecord& club, bool qualified) {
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
  const std::map<std::string, std::function<int()>> table = {
      {"WINS", [&] { return wins; }},
      {"LOSSES", [&] { return losses; }},
      {"WINNING STREAK", [&] { return streak > 0 ? streak : 0; }},
      {"LOSING STREAK", [&] { return streak < 0 ? -streak : 0; }},
      {"HOME WINS", [&] { return static_cast<int>(club.Get(team::HomeWins)); }},
      {"HOME LOSSES", [&] { return static_cast<int>(club.Get(team::HomeLosses)); }},
      {"ROAD WINS", [&] { return wins - club.Get(team::HomeWins); }},
      {"ROAD LOSSES", [&] { return losses - club.Get(team::HomeLosses); }},
      {"BATTING AVERAGE", [&] { return qualified ? Thousandths(static_cast<double>(c.hits) / std::max(c.atBats, 1)) : 0; }},
      {"ON BASE PERCENTAGE", [&] { return qualified ? Average(c, 1) : 0; }},
      {"SLUGGING PERCENTAGE", [&] { return qualified ? Average(c, 2) : 0; }},
      {"AT BATS", [&] { return c.atBats; }},
      {"HITS", [&] { return c.hits; }},
      {"RUNS", [&] { return static_cast<int>(batting.Get(records::team_batting::Runs)); }},
      {"RUNS BATTED IN", [&] { return split(kSplitRunsBattedIn); }},
      {"BASE ON BALLS", [&] { return c.walks; }},
      {"STRIKEOUTS", [&] { return split(kSplitStrikeouts); }},
      {"DOUBLES", [&] { return c.doubles; }},
      {"TRIPLES", [&] { return c.triples; }},
      {"HOME RUNS", [&] { return c.homeRuns; }},
      {"STOLEN BASES", [&] { return static_cast<int>(batting.Get(records::team_batting::StolenBases)); }},
      {"CAUGHT STEALING", [&] { return static_cast<int>(batting.Get(records::team_batting::CaughtStealing)); }},
      {"GRAND SLAMS", [&] { return static_cast<int>(batting.Get(records::team_batting::GrandSlams)); }},
      {"SACRIFICE HITS", [&] { return split(kSplitSacrificeHits); }},
      {"SACRIFICE FLIES", [&] { return c.sacrificeFlies; }},
      {"INTENTIONAL BB", [&] { return split(kSplitIntentionalWalks); }},
      {"ERA",
       [&] {
         const int outs = pitching.Get(records::team_pitching::OutsPitched);
         if (!qualified || outs <= 0) return 0;
         // The cap is the ERA's own: the club's stored earned runs stay as they are.
         const int earned = std::min<int>(pitching.Get(records::team_pitching::EarnedRuns), kTeamEarnedRunsCap);
         return EraCode(earned, outs);
       }},
      {"BATTERS FACED", [&] { return static_cast<int>(pitching.Get(records::team_pitching::BattersFaced)); }},
      {"HITS ALLOWED", [&] { return allowed(kSplitHits); }},
      {"RUNS ALLOWED", [&] { return static_cast<int>(pitching.Get(records::team_pitching::RunsAllowed)); }},
      {"BASE ON BALLS ALLOWED", [&] { return allowed(kSplitWalks); }},
      {"STRIKEOUTS ALLOWED", [&] { return allowed(kSplitStrikeouts); }},
      {"DOUBLES ALLOWED", [&] { return allowed(kSplitDoubles); }},
      {"TRIPLES ALLOWED", [&] { return allowed(kSplitTriples); }},
      {"HOME RUNS ALLOWED", [&] { return allowed(kSplitHomeRuns); }},
      {"SACRIFICE HITS ALLOWED", [&] { return allowed(kSplitSacrificeHits); }},
      {"SACRIFICE FLIES ALLOWED", [&] { return allowed(kSplitSacrificeFlies); }},
      {"ERRORS", [&] { return static_cast<int>(fielding.Get(records::team_fielding::Errors)); }},
      {"ASSISTS", [&] { return static_cast<int>(fielding.Get(records::team_fielding::Assists)); }},
      {"PUTOUTS", [&] { return static_cast<int>(fielding.Get(records::team_fielding::Putouts)); }},
      {"GREAT PLAYS", [&] { return static_cast<int>(fielding.Get(records::team_fielding::GreatPlays)); }},
      {"OUTFIELD ASSISTS", [&] { return static_cast<int>(club.Get(team::FieldingExtras(team::kReplaySet, team::kOutfieldAssists))); }},
  };
  std::map<std::string, int> values;
  for (const auto& [name, value] : table) values.emplace(name, value());
  return values;
}

// The club categories that have a single-game value.
bool HasGameValue(int category) {
  return (category >= 401 && category <= 416) || (category >= 501 && category <= 512) || (category >= 590 && category <= 593);
}

}  // namespace

void CheckTeamGameRecords() {
  if (!BookTakesThisGame()) return;
  PostingState& s = S();
  auto& loader = L();
  const int slot = loader.TeamSlot;
  s.RecordHolderKind = "TEAM";
  auto& club = SideClub(slot);
  const int season = Rules().Get(records::league_rules::SeasonGames);
  const int games = TeamGames(club), real = RealGames(club);
  const bool qualified = (games >= real && real > kTeamQualifyingRealGames) || games >= season;
  const auto seasonValues = SeasonValues(club, qualified);
  auto seasonValue = [&](const std::string& name) {
    const auto it = seasonValues.find(name);
    return it == seasonValues.end() ? 0 : it->second;
  };
  for (int c = 301; c <= 600; ++c) {
    if (c == 309) c = 340;
    if (c == 353) c = 401;
    if (c == 417) c = 500;
    if (c == 513) c = 590;
    s.RecordCategory = c;
    const std::string name = CategoryName(c);
    if (name.empty()) continue;
    const bool known = c != 412 && c != 510 && c != 594 && !(c >= 345 && c <= 352);
    loader.ItemIndex = 2;
    s.RecordCandidateValue = known ? Held<std::int16_t>(seasonValue(name)) : 0;
    EnterSeasonValue(platform::RTrim(club.Get(team::City)), "", club.Get(team::Year), false);
    loader.ItemIndex = 3;
    s.RecordCandidateValue = known && HasGameValue(c) ? Held<std::int16_t>(GameValue(slot, name)) : 0;
    if (s.RecordCandidateValue > 0 &&
        s.RecordCandidateValue >= league::League().records.Entry(c, 2).Get(re::Values, re::kPlaces))
      EnterRecordCandidate();
  }
  loader.ItemIndex = 4;
}

}  // namespace halvar::season
