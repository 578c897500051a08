// The announcer's introduction, step by step, from the clubs, starters, hitters and weather.
#include "season/setup/pregame_intro.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/parks.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/weather.h"

namespace halvar::season {

namespace {

namespace tr = records::team;
namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pi = records::pitching_line;
namespace fl = records::fielding_line;
namespace xp = records::player_extra;
namespace sg = records::schedule_game;
namespace po = records::playoff;

// The announcer's thresholds.
constexpr int kLongStreak = 5;
constexpr int kRecentFormGames = 6;  // more than 5 recent games
constexpr double kHotShare = 0.8, kColdShare = 0.2;
constexpr int kJustWins = 4;
// Both game counts and both shares in these two lines are tested with strict comparisons in
// MatchUp, so a club needs 41 games and a share above .600 to count as solid, and 101 games below
// .420 to count as poor.
constexpr int kSolidGames = 40, kPoorGames = 100;
constexpr double kSolidShare = 0.6, kPoorShare = 0.42;
constexpr int kAirRaidOdds = 5000, kLightingOdds = 2000;
constexpr int kFirstAirRaidYear = 1943, kLastAirRaidYear = 1958;
constexpr int kDomeRoof = 1;
constexpr int kFinalRound = 4;
constexpr int kBigRbi = 150, kRbiOverGames = 10;
constexpr int kNotedHitStreak = 10, kRecordHitStreak = 40;
// Tested with >=, so 401 at-bats is the first total that qualifies, while the average beside it
// must be strictly above .375.
constexpr int kHittingAtBats = 401;
constexpr double kHittingAverage = 0.375;
constexpr int kSureHandedGames = 100;
constexpr int kLastWinLossRun = 10;  // a loss is 1, a win 2 in the last ten results

// Each call takes a fresh draw, so a result that picks among several wordings is kept in a local
// first and not drawn again for each comparison.
int R(int n) { return platform::DisplayRandomNumber(n); }
// A negative int would turn into a huge index here, so code handling unchecked numbers tests the
// lower bound before calling this.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// «x»: the number with a blank for its sign; [x]: with none.
std::string Signed(long x) { return (x < 0 ? "" : " ") + std::to_string(x); }
std::string Bare(long x) { return std::to_string(x); }

// ERA text: 3.456 gives "3.46". The buffer size passed to snprintf cuts off an overlong number
// instead of overrunning the array.
std::string Fixed2(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", x);
  return text;
}

// Changes A to Z only; other bytes, accented letters included, pass through untouched.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Team numbers start at 1, so 0 and anything past the table give null. The result points into the
// league's own table and is not a copy; callers test it for null before reading.
const records::TeamRecord* Team(int number) {
  const auto& teams = league::League().teams.TeamTable;
  if (number < 1 || Index(number) >= teams.size()) return nullptr;
  return &teams[Index(number)];
}

// Side 1 is the visitor and side 2 the home club. The side itself is not checked, so pass only
// those two.
int SideTeam(int side) { return league::Game().SideTeamNumber[Index(side)]; }

// An unknown team gives an empty name, so sentences built from it are still produced, with a gap
// where the city would stand.
std::string City(int teamNumber) {
  const auto* team = Team(teamNumber);
  return team == nullptr ? std::string() : platform::Trim(team->Get(tr::City));
}

// The 0 for an unknown home club lies outside the air raid years, so StartDelays needs no null
// test of its own.
int HomeYear() {
  const auto* team = Team(SideTeam(2));
  return team == nullptr ? 0 : team->Get(tr::Year);
}

// A club's standing as the intro needs it. A default Form, which FormOf returns for an unknown
// team, sets off no form or match-up sentence.
struct Form {
  int games = 0;
  double share = 0;
  // recent counts the entries in the last ten that hold a result, so early in the season it can be
  // below ten.
  int recent = 0, recentWins = 0;
  // Signed: 1 or more is a run of wins, a negative number a run of losses.
  int streak = 0;
  bool longStreak = false, hotOrCold = false;
};

Form FormOf(int side) {
  Form f;
  const auto* team = Team(SideTeam(side));
  if (team == nullptr) return f;
  const int wins = team->Get(tr::Wins), losses = team->Get(tr::Losses);
  f.games = wins + losses;
  // A club that has not played yet gets share 0 instead of dividing by zero.
  f.share = f.games == 0 ? 0 : static_cast<double>(wins) / f.games;
  // The stored results are numbered 1 to 10. An entry that is neither 1 nor 2 counts as not played
  // and enters neither total.
  for (std::size_t k = 1; k <= Index(kLastWinLossRun); ++k) {
    const int result = team->Get(tr::LastTenResults, k);
    if (result == 1 || result == 2) ++f.recent;
    if (result == 2) ++f.recentWins;
  }
  f.streak = team->Get(tr::Streak);
  f.longStreak = std::abs(f.streak) >= kLongStreak;
  // Below six results the flag stays false whatever the share. With six, 5 wins is .833 and counts
  // as hot, 1 win is .167 and counts as cold, and 4 wins (.667) is neither.
  if (f.recent >= kRecentFormGames) {
    const double share = static_cast<double>(f.recentWins) / f.recent;
    f.hotOrCold = share >= kHotShare || share <= kColdShare;
  }
  return f;
}

// The situation every step reads.
struct Occasion {
  bool playoff = false;
  bool openingDay = false;
  bool night = false;
  std::string visitor, home;
  // The playoff series: its teams, their wins, the round.
  int teamA = 0, teamB = 0, winsA = 0, winsB = 0, round = 0, winsNeeded = 0;
  // Finished games of the series; the game about to start is this plus one.
  int Played() const { return winsA + winsB; }
};

// Maps the fifteen series of a bracket to rounds: eight, four, two, then the final. Any other
// number gives 0, for which PlayoffOccasion names no round.
int RoundOfSeries(int series) {
  if (series >= 1 && series <= 8) return 1;
  if (series >= 9 && series <= 12) return 2;
  if (series == 13 || series == 14) return 3;
  if (series == 15) return kFinalRound;
  return 0;
}

Occasion OccasionOfGame() {
  const auto& g = engine::TheGame();
  Occasion o;
  o.playoff = engine::TheGame().Today.playoff;
  o.night = g.DayNight == league::DayNight::Night;
  o.visitor = City(SideTeam(1));
  o.home = City(SideTeam(2));
  const auto* v = Team(SideTeam(1));
  const auto* h = Team(SideTeam(2));
  // The four counts are added up, so one finished game by either club already rules out Opening
  // Day. Both records must exist before they are read.
  o.openingDay = g.GameType == league::GameKind::League && !o.playoff && v != nullptr && h != nullptr &&
                 v->Get(tr::Wins) + v->Get(tr::Losses) + h->Get(tr::Wins) + h->Get(tr::Losses) == 0;
  const int block = g.PlayoffRoundIndex, series = g.PlayoffSeriesIndex;
  const auto& table = league::League().playoffs.PlayoffTable;
  // Both indexes are checked before the table is touched. If either is out of range the series
  // fields stay 0, and PlayoffOccasion then says just "for game one between" the two clubs.
  if (o.playoff && block >= 0 && Index(block) < table.size() && series >= 0 && series <= po::kSeries) {
    const auto& record = table[Index(block)];
    o.teamA = record.Get(po::FirstEntrants, Index(series));
    o.teamB = record.Get(po::SecondEntrants, Index(series));
    o.winsA = record.Get(po::FirstEntrantWins, Index(series));
    o.winsB = record.Get(po::SecondEntrantWins, Index(series));
    o.round = RoundOfSeries(series);
    // Read at the final round's place whatever the current round is; MatchUp, its one reader, uses
    // it in the final round alone.
    o.winsNeeded = record.Get(po::WinsNeeded, Index(kFinalRound));
  }
  return o;
}

// Step 4.
std::string Welcome(const Occasion& o) {
  const auto& parks = league::League().parks.ParkTable;
  const int park = league::Game().ParkIndex;
  // The park number is checked before the lookup, and one outside the table starts with an empty
  // name.
  std::string name =
      park >= 1 && Index(park) < parks.size() ? platform::Trim(parks[Index(park)].Get(records::park::ParkName)) : "";
  // Two parks went by another name in the home club's earlier seasons.
  const int home = league::Game().SideTeamNumber[2];
  const auto& teams = league::League().teams.TeamTable;
  const int year = home >= 0 && Index(home) < teams.size() ? teams[Index(home)].Get(records::team::Year) : 0;
  name = league::ParkNameInSeason(park, year, name);
  return std::string("Welcome to ") + (o.openingDay ? "Opening Day at " : "") + name + " ";
}

// Step 5.
std::string PlayoffOccasion(const Occasion& o) {
  const int s = o.Played();
  // Signed brings the blank before the number: at two wins to one, s is 3 and the words become
  // "for game 4".
  std::string words = s == 0 ? "for game one" : "for game" + Signed(s + 1);
  if (o.round == 1) {
    words += " of this first round playoff series";
  } else if (o.round == 2 || o.round == 3) {
    words += " of this playoff series";
  } else if (o.round == kFinalRound) {
    // The low draws append to the opening already built, while the other branch replaces it
    // entirely, because its wording names the game number itself.
    if (R(10) <= 3) words += " of the World Series";
    else words = s == 0 ? "for the first game of the World Series" : "for World Series game" + Signed(s + 1);
  }
  words += " between " + o.visitor + " and " + o.home + ". ";
  // Equal wins make s even, so s / 2 is exact: at 2 to 2, s is 4 and half is "2". Before the first
  // game the score is also level, but s is 0 and nothing is said about it.
  if (o.winsA == o.winsB) {
    if (s > 0) {
      const int d = R(10);
      const std::string half = Bare(s / 2);
      if (d <= 2) words += "The series is tied at " + half + " . ";
      else if (d == 3) words += "The series is knotted at " + half + " game a piece. ";
      else words += "The series is tied at " + half + " game a piece. ";
    }
    return words;
  }
  // The leader is named through its team number, since either entrant may be today's visitor. At 3
  // to 1 the sentence ends "leads 3 games to 1. ".
  const bool aLeads = o.winsA > o.winsB;
  const int lead = aLeads ? o.winsA : o.winsB, trail = aLeads ? o.winsB : o.winsA;
  words += City(aLeads ? o.teamA : o.teamB) + " leads" + Signed(lead) + (lead == 1 ? " game to" : " games to") +
           Signed(trail) + ". ";
  return words;
}

// The doubleheader game of the scheduled game: 1 or 2, 0 when it is none.
int DoubleheaderGame() {
  const auto& daily = league::DailyStatus();
  const auto& schedule = league::League().schedule;
  const int index = daily.ScheduleGameIndex;
  // Without a usable schedule entry the game is treated as a single one. Schedule entries are
  // numbered from 1, and the count itself is a valid index.
  if (!daily.TickerAvailable || index < 1 || index > schedule.GamesInTable()) return 0;
  const auto& game = schedule.ScheduleTable[Index(index)];
  const int ofDay = game.Get(sg::GameOfDay);
  // A 2 settles the matter at once, but a 1 is not enough: the schedule must also hold the second
  // game, which the scan below looks for.
  if (ofDay == 2) return 2;
  if (ofDay != 1) return 0;
  const league::GameDay& today = engine::TheGame().Today;
  // The partner must have the same date, the same visitor and home club in the same roles, and
  // game-of-day 2. The current entry is skipped.
  for (int k = 1; k <= schedule.GamesInTable(); ++k) {
    const auto& other = schedule.ScheduleTable[Index(k)];
    if (k != index && other.Get(sg::Month) == today.month && other.Get(sg::Day) == today.day &&
        other.Get(sg::VisitorTeam) == SideTeam(1) && other.Get(sg::HomeTeam) == SideTeam(2) &&
        other.Get(sg::GameOfDay) == 2)
      return 1;
  }
  return 0;
}

// Step 6.
std::string GameOccasion(const Occasion& o) {
  std::string words;
  const int d = R(10);
  if (d == 1) words = "where " + o.visitor + " will take on " + o.home + ". ";
  else if (d == 2) words = "where it's " + o.visitor + " against " + o.home + ". ";
  else words = std::string(o.night ? "for tonight's game between " : "for today's game between ") + o.visitor + " and " +
               o.home + ". ";
  const int doubleheader = DoubleheaderGame();
  // Cuts the closing period and blank so the clause joins the sentence: "A against B. " becomes "A
  // against B in game one of a doubleheader. ".
  if (doubleheader != 0 && words.ends_with(". ")) {
    words.resize(words.size() - 2);
    words += doubleheader == 1 ? " in game one of a doubleheader. " : " in game two of a doubleheader. ";
  }
  return words;
}

// Step 7.
std::string MatchUp(const Occasion& o, const Form& v, const Form& h) {
  std::string words;
  if (!o.playoff) {
    // Both clubs have to pass both tests; one strong club facing a weak one gets no remark. This
    // test and the next cannot both hold, since their share ranges do not overlap.
    if (v.games > kSolidGames && h.games > kSolidGames && v.share > kSolidShare && h.share > kSolidShare) {
      const int d = R(10);
      words += d == 1   ? "This should be a great game!. "
               : d == 2 ? "This should be a good one. "
                        : "It promises to be a battle between two solid teams. ";
    }
    if (v.games > kPoorGames && h.games > kPoorGames && v.share < kPoorShare && h.share < kPoorShare) {
      const int d = R(10);
      words += d == 1   ? "It looks to be a stinker of a game. "
               : d == 2 ? "It looks to be a meaningless game. "
                        : "It looks to be a meaningless game between two teams going nowhere. ";
    }
  } else if (o.round == kFinalRound &&
             o.winsNeeded == static_cast<int>(std::floor((o.Played() + 1) / 2.0 + 0.5))) {
    // Reached when the final may end for both clubs today. With 4 wins needed, six games played
    // gives floor(3.5 + 0.5) = 4, a match; five played gives floor(3 + 0.5) = 3, so game six stays
    // silent.
    const int d = R(10);
    words += d == 1 ? "This one is for all the marbles! " : d == 2 ? "This one is for the ring! "
                                                                   : "This one is for the championship! ";
  }
  return words;
}

// Step 8: words only; nothing waits.
std::string StartDelays() {
  std::string words;
  const int year = HomeYear();
  // The draw comes before the year test, so it is taken in any season; the lighting draw below
  // likewise precedes the dome test. The two are independent, and both delays can be announced for
  // one game.
  if (R(kAirRaidOdds) == 1 && year >= kFirstAirRaidYear && year <= kLastAirRaidYear)
    words += " The start of the game has been delayed 25 minutes due to an air raid drill. ";
  const auto& parks = league::League().parks.ParkTable;
  const int park = league::Game().ParkIndex;
  // The range test has to come first, as it guards the table lookup for the roof.
  const bool dome = park >= 1 && Index(park) < parks.size() && parks[Index(park)].Get(records::park::Roof) == kDomeRoof;
  if (R(kLightingOdds) == 1 && dome)
    words += " The start of the game has been delayed 25 minutes due to lighting problems. ";
  return words;
}

// Step 9.
std::string FormSentence(const std::string& city, const Form& f) {
  // A streak of 0 would read as "lost", but verb and run are used only when longStreak holds,
  // which means five or more either way.
  const std::string verb = f.streak >= 1 ? "won" : "lost";
  const std::string run = Signed(std::abs(f.streak));
  // Both halves share one verb, so the second number must count the same kind of result. Six
  // straight losses with 2 wins in the last 10 gives "has lost 6 straight, and 8 of their last
  // 10".
  if (f.longStreak && f.hotOrCold)
    return city + " has " + verb + run + " straight, and" +
           Signed(verb == "won" ? f.recentWins : f.recent - f.recentWins) + " of their last" + Signed(f.recent) + ". ";
  if (f.longStreak) return city + " has " + verb + run + " straight. ";
  // "just" appears for the cold side alone: a hot club has at least 5 wins, because 80% of six
  // results is 4.8. Two wins in ten reads "has won just 2 of their last 10".
  if (f.hotOrCold)
    return city + " has won" + (f.recentWins < kJustWins ? " just" : "") + Signed(f.recentWins) + " of their last" +
           Signed(f.recent) + ". ";
  return {};
}

// Place 0 and numbers from kPlacesPerSlot up mean no player and give null, on which callers leave
// out the sentences. The result points into the loaded game rosters; side is not checked.
const records::PlayerRecord* SlotPlayer(int side, int player) {
  if (player < 1 || player >= league::kPlacesPerSlot) return nullptr;
  return &league::TeamLoader().GamePlayers[Index(side)][Index(player)];
}

std::string NameOf(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
}

// Picks one wording of the group at random on each call. Only trailing blanks are removed, so the
// caller adds the blank or period that follows.
std::string StoredPhraseVariant(int group) {
  const int variant = platform::DisplayRandomSpread();
  return platform::RTrim(league::League().phrases.PlayByPlayPhrases[Index(group)][Index(variant)]);
}

// Falls back to plain digits when the table has no text for n, so a high count reads "37" instead
// of leaving a hole.
std::string Ordinal(int n) {
  const auto& ordinals = league::League().names.OrdinalTexts;
  if (n >= 1 && Index(n) < ordinals.size() && !ordinals[Index(n)].empty()) return ordinals[Index(n)];
  return std::to_string(n);
}

// The milestones and record of a starter who has started before.
std::string StarterRecord(const records::PlayerRecord& p, const records::PlayerExtraRecord& extra, int opponent) {
  const auto line = p.Pitching(records::stat_set::kReplay);
  const int wins = line.Get(pi::Wins), losses = line.Get(pi::Losses), starts = line.Get(pi::GamesStarted);
  const int outs = line.Get(pi::OutsPitched);
  // 27 outs make nine innings: 20 earned runs over 180 outs is 20 * 27 / 180 = 3.00. No outs gives
  // 0.00, which avoids the division.
  const std::string era = Fixed2(outs == 0 ? 0.0 : line.Get(pi::EarnedRuns) * 27.0 / outs);
  const std::string opponentCity = City(opponent);
  std::string words;
  // The milestone remarks match exactly one short of the mark, so they are dropped once it is
  // reached.
  if (wins == 19) words += "He's going for his 20th win of the season. ";
  if (wins == 29) words += "He's going for his 30th win of the season. ";
  if (losses == 19) words += "He's trying to avoid his 20th loss of the season. ";
  if (losses == 29) words += "He's trying to avoid his 30th loss of the season. ";
  words += "He's made " + Bare(starts) + (starts == 1 ? " start on the year" : " starts on the year");
  if (wins + losses != 0)
    words += " and is " + Bare(wins) + " and " + Bare(losses) + " with an ERA of " + era + ". ";
  else
    words += ", with no decisions and an ERA of " + era + ". ";
  // The per-opponent totals exist for team numbers 1 to kOpponents; outside that range the whole
  // comparison is left out.
  if (opponent >= 1 && opponent <= static_cast<int>(records::player_extra::kOpponents)) {
    const int vsStarts = extra.Get(xp::VsTeamGamesStarted(opponent));
    const int vsWins = extra.Get(xp::VsTeamWins(opponent)), vsLosses = extra.Get(xp::VsTeamLosses(opponent));
    // The stored count excludes today's game, hence the plus one: no earlier starts against this
    // club makes it the first.
    words += "His " + Ordinal(vsStarts + 1) + " start against " + opponentCity + ". ";
    // Earlier starts without a decision are not enough, since the sentence opens with a won-lost
    // record.
    if (vsStarts > 0 && vsWins + vsLosses > 0) {
      const int vsOuts = extra.Get(xp::VsTeamOutsPitched(opponent));
      const double vsEra = vsOuts == 0 ? 0.0 : 27.0 * extra.Get(xp::VsTeamEarnedRuns(opponent)) / vsOuts;
      words += "He's " + Bare(vsWins) + " and " + Bare(vsLosses) + " with a " + Fixed2(vsEra) + " ERA against " +
               opponentCity + ". ";
    }
  }
  if (line.Get(pi::Shutouts) == 9) words += "He's looking for his 10th shutout on the year. ";
  // The season total is split over two lines, 2 and 5, the same pair HitterSentences adds up for
  // batters; either one alone falls short.
  const int strikeouts = p.PitchingAllowed(2).Get(bl::Strikeouts) + p.PitchingAllowed(5).Get(bl::Strikeouts);
  if (strikeouts >= 285 && strikeouts <= 299)
    words += "He's looking for his 300th strikeout of the year. He is sitting at" + Signed(strikeouts) + ". ";
  return words;
}

// Step 10 for one side; `firstWithoutStart` tells side 2 whether side 1's
// starter had no start, and is set by side 1.
std::string StarterSentences(int side, const Occasion& o, bool& firstWithoutStart) {
  const auto& g = engine::TheGame();
  // Position 1 is the pitcher, so whoever stands there in the fielding setup is introduced as the
  // starter.
  const int starter = g.FieldersByPosition[Index(side)][1];
  const auto* p = SlotPlayer(side, starter);
  // With no player there the side gets no line, and firstWithoutStart keeps its value.
  if (p == nullptr) return {};
  const std::string name = NameOf(*p);
  const std::string city = side == 1 ? o.visitor : o.home;
  std::string words;
  if (side == 1) {
    words = name + " " + StoredPhraseVariant(kStarterPhraseGroup) + " " + city + ". ";
  } else {
    // "He'll be opposed by" refers back to the visiting starter, so side 1's sentence has to come
    // before this one.
    words = R(10) == 1 ? name + " will be on the mound for " + city + ". "
                       : "He'll be opposed by " + name + " for " + city + ". ";
  }
  // Playoff games and Opening Day stop at the introduction; the season figures are left out.
  if (o.playoff || o.openingDay) return words;
  const bool noStart = p->Pitching(records::stat_set::kReplay).Get(pi::GamesStarted) == 0;
  if (noStart) {
    // "also" makes sense only after side 1's starter was found to have no start, which is why the
    // flag is passed from one call to the next.
    if (side == 2 && firstWithoutStart) {
      words += "He's also making his first start. ";
    } else {
      const int d = R(10);
      words += d == 1   ? std::string("Making his first start. ")
               : d == 2 ? std::string("It's his first start of the year. ")
                        : "He'll be " + StoredPhraseVariant(kFirstStartPhraseGroup) + ". ";
    }
    if (side == 1) firstWithoutStart = true;
    return words;
  }
  const auto& extra = league::TeamLoader().GamePlayers2[Index(side)][Index(starter)];
  // 3 - side gives the other side: 1 becomes 2 and 2 becomes 1.
  return words + StarterRecord(*p, extra, SideTeam(3 - side));
}

std::string AverageText(int hits, int atBats) {
  if (atBats <= 0 || hits <= 0) return ".000";
  // Rounded, not cut: 151 hits in 401 at-bats is 376.56 and prints ".377".
  const int thousandths = static_cast<int>(std::lround(1000.0 * hits / atBats));
  // A perfect average needs its own text, as the pattern below would print ".1000".
  if (thousandths >= 1000) return "1.000";
  char text[16];
  std::snprintf(text, sizeof text, ".%03d", thousandths);
  return text;
}

// Lower case because the name stands in mid-sentence, between city and player. An unknown position
// gives an empty string.
std::string PositionName(int position) {
  const auto& names = league::League().names.PositionFullNames;
  return position >= 0 && Index(position) < names.size() ? Lower(names[Index(position)]) : std::string();
}

// Step 11 for one batter.
std::string HitterSentences(int side, int slot, const Occasion& o, int visitorGames) {
  const auto& g = engine::TheGame();
  // An empty batting slot gives null and adds nothing to the side's paragraph.
  const auto* p = SlotPlayer(side, g.BattingOrder[Index(side)][Index(slot)]);
  if (p == nullptr) return {};
  const int position = g.SlotPositions[Index(side)][Index(slot)];
  const std::string city = side == 1 ? o.visitor : o.home;
  const std::string name = NameOf(*p);
  const std::string prefix = city + " " + PositionName(position) + " " + name;
  // Batting is kept in two lines; homers, hits, at-bats and RBI below are season totals only once
  // both are added.
  const auto left = p->Batting(2), right = p->Batting(5);
  const int homeRuns = left.Get(bl::HomeRuns) + right.Get(bl::HomeRuns);
  const int hits = left.Get(bl::Hits) + right.Get(bl::Hits);
  const int atBats = left.Get(bl::AtBats) + right.Get(bl::AtBats);
  const int rbi = left.Get(bl::RunsBattedIn) + right.Get(bl::RunsBattedIn);
  const auto extras = p->BattingExtra(records::stat_set::kReplay);
  const int steals = extras.Get(bx::StolenBases), streak = extras.Get(bx::CurrentHitStreak);
  std::string words;
  if (!o.playoff) {
    struct Milestone {
      int value;
      const char* text;
    };
    // Each row is one homer short of its mark, so at most one can match.
    static constexpr Milestone kHomeRuns[] = {{39, " is looking for his 40th Home Run of the season. "},
                                              {49, " is looking for his 50th Home Run of the season. "},
                                              {59, " is looking for his 60th Home Run of the season! "},
                                              {69, " is looking for his 70th Home Run of the season! "},
                                              {79, " is looking for his 80th Home Run of the season! "}};
    for (const auto& m : kHomeRuns)
      if (homeRuns == m.value) words += prefix + m.text;
    if (hits == 199) words += prefix + " is looking for his 200th hit of the season. ";
    if (hits == 249) words += prefix + " is looking for his 250th hit of the season. ";
    // Both limits must be passed: with 150 games behind the visitor the second is 160, so 161 RBI
    // is the first total mentioned; with 120 games the fixed limit of 150 decides.
    if (rbi > kBigRbi && rbi > visitorGames + kRbiOverGames)
      words += prefix + (o.night ? " enters tonight's game with" : " enters today's game with") + Signed(rbi) +
               " RBI's on the season. ";
    if (steals == 99) words += prefix + " is looking for his 100th steal of the season. ";
  }
  // Outside the playoff test above, so a hitting streak is mentioned in playoff games too.
  if (streak >= kNotedHitStreak) {
    words += prefix + (streak == 11 || streak == 18 ? " is riding an" : " is riding a") + Signed(streak) +
             " game hitting streak. ";
    if (streak >= kRecordHitStreak) words += "It's one of the longest streaks in history. ";
  }
  if (o.playoff) return words;
  // The at-bat minimum is tested first and so also keeps the division away from zero.
  if (atBats >= kHittingAtBats && static_cast<double>(hits) / atBats > kHittingAverage)
    words += prefix + " comes into the day hitting " + AverageText(hits, atBats) + " for the season. ";
  // Only positions 4 to 6 are considered, and the games and errors are those at today's position,
  // not the player's total.
  if (position >= 4 && position <= 6) {
    const auto fielding = p->Fielding(position, records::stat_set::kReplay);
    if (fielding.Get(fl::Games) > kSureHandedGames && fielding.Get(fl::Errors) == 0)
      words += "Keep your eye on " + city + " " + PositionName(position) + " " + name +
               ". He has yet to commit an error on the season. ";
  }
  return words;
}

// Step 12.
std::string WeatherSentence() {
  const auto& g = engine::TheGame();
  const bool indoors = IndoorGame();
  std::string words;
  if (!indoors) words = "It's " + Bare(g.Temperature) + " degrees";
  if (g.WindSpeed > 0)
    words += ", wind speed " + Bare(g.WindSpeed) + " miles per hour, " + Lower(platform::Trim(g.WindDirection)) + " ";
  const std::string precipitation = platform::Trim(g.Precipitation);
  if (precipitation != "None") {
    // The wind clause ends with a blank and the additions below begin with one; trimming avoids a
    // double blank. A value not listed, such as "Dome", adds no words.
    words = platform::RTrim(words);
    if (precipitation == "Threatening") words += " and we have a " + Bare(g.ChanceOfRain) + "% chance of rain";
    else if (precipitation == "Rain") words += " and it's raining";
    else if (precipitation == "Light Rain") words += " and we have light rain";
    else if (precipitation == "Heavy Rain") words += " and we have heavy rain";
    else if (precipitation == "Snow") words += " and it's snowing";
    else if (precipitation == "Light Snow") words += " and we have light snow";
    else if (precipitation == "Heavy Snow") words += " and we have heavy snow";
  }
  if (!indoors) words += ". ";
  return words;
}

// Steps with nothing to say return an empty string and are dropped here, so the list holds no
// blank lines.
void Add(std::vector<std::string>& lines, std::string text) {
  if (!text.empty()) lines.push_back(std::move(text));
}

// Goes by the game-of-day number alone, without DoubleheaderGame's ticker test or search for a
// partner. An index outside the schedule counts as no.
bool LaterGameOfDoubleheader() {
  const auto& daily = league::DailyStatus();
  const auto& schedule = league::League().schedule;
  const int index = daily.ScheduleGameIndex;
  return index > 0 && index <= schedule.GamesInTable() &&
         schedule.ScheduleTable[Index(index)].Get(sg::GameOfDay) > 1;
}

// The whole name must match, capitals included, so a longer name that merely contains one of these
// does not count.
bool CanadianCity(const std::string& city) {
  static constexpr const char* kCities[] = {"Canada", "Toronto", "Montreal", "Ottawa", "Winnipeg", "Alberta",
                                            "Vancouver"};
  for (const char* c : kCities)
    if (city == c) return true;
  return false;
}

}  // namespace

std::vector<std::string> PregameIntroLines() {
  auto& g = engine::TheGame();
  // A temperature below zero stands for weather not yet drawn. This has to run before
  // WeatherSentence reads the values; a head-to-head game goes on with what it has.
  if (!engine::TheGame().Today.headToHead && g.Temperature < 0) engine::GenerateGameWeather();
  const Occasion o = OccasionOfGame();
  // Computed in playoff games as well, because MatchUp and HitterSentences take them as arguments,
  // though their form-based remarks are skipped there.
  const Form visitor = FormOf(1), home = FormOf(2);
  std::vector<std::string> lines;
  Add(lines, Welcome(o));
  Add(lines, o.playoff ? PlayoffOccasion(o) : GameOccasion(o));
  Add(lines, MatchUp(o, visitor, home));
  Add(lines, StartDelays());
  if (!o.playoff) {
    Add(lines, FormSentence(o.visitor, visitor));
    Add(lines, FormSentence(o.home, home));
  }
  // Lives across the loop below: side 1 may set it and side 2 reads it, so the sides must run in
  // this order.
  bool firstWithoutStart = false;
  for (int side = 1; side <= engine::kSides; ++side) Add(lines, StarterSentences(side, o, firstWithoutStart));
  for (int side = 1; side <= engine::kSides; ++side) {
    std::string words;
    // All nine slots of a side are joined into one entry; a side without a notable hitter adds
    // none.
    for (int slot = 1; slot <= 9; ++slot) words += HitterSentences(side, slot, o, visitor.games);
    Add(lines, std::move(words));
  }
  Add(lines, WeatherSentence());
  return lines;
}

// 0 means no anthem. Both settings must be exactly 1, and the later game of a doubleheader goes
// without one.
int PregameAnthemCode() {
  const auto& setup = league::League().setup.GameSetup;
  if (setup.Get(records::game_setup::SoundEffectsOn) != 1 || setup.Get(records::game_setup::NationalAnthem) != 1 ||
      LaterGameOfDoubleheader())
    return 0;
  // The home club's city decides; the visitor has no influence, and an unknown home club gets the
  // United States anthem.
  return CanadianCity(City(SideTeam(2))) ? kCanadianAnthem : kUnitedStatesAnthem;
}

void WritePregameIntro(PregameIntroView& view) {
  auto& g = engine::TheGame();
  if (const int anthem = PregameAnthemCode(); anthem != 0) {
    // Set before the call, so the flag is already up while the view handles PlayAnthem.
    GameStart().AnthemPlaying = 1;
    view.PlayAnthem(anthem);
  }
  // Must come before the weather picture below, since building the lines may generate the weather
  // that the icon and precipitation depend on.
  const std::vector<std::string> lines = PregameIntroLines();
  view.ShowWeatherPicture(WeatherIconIndex(), platform::Trim(g.Precipitation) != "Dome");
  std::string& text = GameStart().PregameIntroText;
  // The text is shared game-start state; without clearing it, a second call would append to the
  // earlier introduction.
  text.clear();
  // Nothing is put between the entries, so the steps have to supply their own closing blanks.
  for (const auto& line : lines) text += line;
  view.ShowIntroduction(text);
}

// Runs the same steps with a plain base view, so the stored text, the anthem flag and any
// generated weather are set just as with a real screen.
void WritePregameIntro() {
  PregameIntroView headless;
  WritePregameIntro(headless);
}

}  // namespace halvar::season
