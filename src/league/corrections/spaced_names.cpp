// The spaced-name correction pass: the nickname corrections once per extra
// record, then the pass's list with its group guards and the rules no name
// keys (listed switch hitters, runs batted in of projection seasons) at their
// fixed places, and last the later entries and the 2017 transaction dates.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/corrections/lists.h"
#include "league/corrections/rules.h"
#include "league/corrections/corrections.h"
#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::league {

namespace corrections {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

namespace {

using lists::CorrectionList;
using lists::Subject;
namespace spaced_pass = lists::spaced_pass;

constexpr int kReal = records::stat_set::kReal;


// 1927 pitchers without a batting line: the listed ones get their real batting
// totals; any of them switches the statistic editors to the real set.
void PitchersBatting1927(const Target& who, const CorrectionList& list, Subject& subject) {
  records::PlayerRecord& p = PlayerOf(who);
  const int pitchingGames = p.Pitching(kReal).Get(pl::Games);
  const auto totals = p.RealBattingTotals();
  const long long atBatsAndWalks = Fit<std::int16_t>(static_cast<long long>(totals.Get(bl::AtBats)) + totals.Get(bl::Walks));
  if (!(pitchingGames >= 3 && p.Get(player::Year) == 1927 && atBatsAndWalks == 0)) return;
  Shared().EditStatSet = 1;
  list.RunFirstMatch(spaced_pass::kPitchersBatting1927, subject, [](Subject& s) {
    records::PlayerRecord& q = s.player;
    auto extras = q.BattingExtra(kReal);
    if (extras.Get(be::Games) == 0) extras.Set(be::Games, static_cast<std::int16_t>(q.Pitching(kReal).Get(pl::Games)));
  });
}

// Listed 2018 salaries, only where none is stored.
void Salaries2018(const Target& who, const CorrectionList& list, Subject& subject) {
  const bool due = PlayerOf(who).Get(player::Year) == 2018;
  const bool unpaid = ExtraOf(who).Get(records::player_extra::Salary) == 0;
  if (due && unpaid) list.RunFirstMatch(spaced_pass::kSalaries2018, subject);
}

void DoublePlays1950(const Target& who, const CorrectionList& list, Subject& subject) {
  if (PlayerOf(who).Get(player::Year) == 1950) list.RunFirstMatch(spaced_pass::kDoublePlays1950, subject);
}

// Listed 2017 runs batted in, only where the totals have none.
void RunsBattedIn2017(const Target& who, const CorrectionList& list, Subject& subject) {
  const records::PlayerRecord& p = PlayerOf(who);
  if (p.Get(player::Year) == 2017 && p.RealBattingTotals().Get(bl::RunsBattedIn) == 0)
    list.RunFirstMatch(spaced_pass::kRunsBattedIn2017, subject);
}

// The 2017 transaction dates, for leagues that use them and only until the
// player's corrected record has been saved once.
void TransactionDates2017(const Target& who, const CorrectionList& list, Subject& subject) {
  const bool rule = League().rules.LeagueRules.Get(records::league_rules::UseTransactionDates) == 1;
  const bool season = PlayerOf(who).Get(player::Year) == 2017;
  const bool unsaved = CorrectionsNotYetApplied(who);
  if (rule && season && unsaved) list.Run(spaced_pass::kTransactionDates2017, subject);
}

}  // namespace

void CheckListedSwitchHitters(const Target& who) {
  const records::PlayerRecord& p = PlayerOf(who);
  const int year = p.Get(player::Year);
  if (p.Get(player::Bats) == "R" && year >= 1934 && year <= 1938 && p.Get(player::League) == 5)
    SetListedSwitchHitters(PlayerOf(who));
}

bool ProjectionSeasonShown() { return ProjectionSeasonFolder(League().folders.LeagueFolder); }

void EstimateProjectionRunsBattedIn(const Target& who) {
  records::PlayerRecord& p = PlayerOf(who);
  auto totals = p.RealBattingTotals();
  const int year = p.Get(player::Year);
  if (!(totals.Get(bl::RunsBattedIn) == 0 && year >= 2017 && ProjectionSeasonShown())) return;
  const int homeRuns = totals.Get(bl::HomeRuns), hits = totals.Get(bl::Hits), atBats = totals.Get(bl::AtBats),
            doubles = totals.Get(bl::Doubles), triples = totals.Get(bl::Triples);
  if (homeRuns == 0 && (hits < 20 || atBats < 75) && (doubles < 3 || hits < 15 || atBats < 50)) return;
  // Without the season's league norms there is nothing to estimate from.
  if (!IsEraSeason(year, 1)) return;
  const records::EraRecord& norms = League().era.At(year, 1);
  const double hitsPer1000 = norms.Get(records::era::Hits);
  if (!(hitsPer1000 > 0)) return;
  const double ratio = norms.Get(records::era::RunsPerGame) / hitsPer1000;
  const double estimate = hits * ratio * 0.7 + homeRuns * 1.3 + doubles + triples;
  const long long runsBattedIn = WholePart(estimate);
  totals.Set(bl::RunsBattedIn, Fit<std::int16_t>(runsBattedIn));
  const double share = p.Get(player::Bats) == "L" ? 0.2 : 0.35;
  const long long vsLeft = WholePart(estimate * share);
  p.Batting(1).Set(bl::RunsBattedIn, Fit<std::int16_t>(vsLeft));
  p.Batting(4).Set(bl::RunsBattedIn, Fit<std::int16_t>(runsBattedIn - vsLeft));
}

}  // namespace corrections

void ApplySpacedNameCorrections(const corrections::Target& who) {
  using namespace corrections;
  using namespace corrections::lists::spaced_pass;
  if (ExtraOf(who).Get(NicknameCorrectionsApplied) != kNicknameCorrectionsMark) {
    ApplyNicknameCorrections(PlayerOf(who));
    ExtraOf(who).Set(NicknameCorrectionsApplied, kNicknameCorrectionsMark);
  }
  const lists::CorrectionList& list = lists::SpacedNameList();
  lists::Subject subject = lists::SubjectOf(who);
  list.Run(kStart, subject);
  PitchersBatting1927(who, list, subject);
  list.Run(kBeforeSwitchHitters, subject);
  CheckListedSwitchHitters(who);
  list.Run(kAfterSwitchHitters, subject);
  Salaries2018(who, list, subject);
  list.Run(kBeforeDoublePlays, subject);
  DoublePlays1950(who, list, subject);
  list.Run(kBeforeRbiEstimate, subject);
  EstimateProjectionRunsBattedIn(who);
  list.Run(kAfterRbiEstimate, subject);
  RunsBattedIn2017(who, list, subject);
  list.Run(kEnd, subject);
  // The later entries: the 2017 transaction dates behind their league rule, then the rest.
  TransactionDates2017(who, list, subject);
  list.Run(kLater, subject);
}

}  // namespace halvar::league
