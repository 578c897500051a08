// A stored team season's sums.
#include "encyclopedia/team_line.h"

namespace halvar::encyclopedia {

namespace tm = records::team;

TeamLine TeamLineOf(const records::TeamRecord& rec, int set) {
  TeamLine s;
  // The split counts are the sum of hand 1 and hand 2: 3000 at-bats in one and 2500 in the other
  // give 5500. The additions rely on the zeros TeamLine starts with.
  for (int hand = 1; hand <= 2; ++hand) {
    // The same split items serve both sides: b reads the club's own batting, o what its pitchers
    // gave up. Both widen to long long before adding.
    auto b = [&](tm::SplitItem item) { return static_cast<long long>(rec.Get(tm::BattingSplits(item, set, hand))); };
    auto o = [&](tm::SplitItem item) { return static_cast<long long>(rec.Get(tm::PitchingSplits(item, set, hand))); };
    s.ab += b(tm::kSplitAtBats), s.h += b(tm::kSplitHits), s.d += b(tm::kSplitDoubles), s.t += b(tm::kSplitTriples);
    s.hr += b(tm::kSplitHomeRuns), s.bb += b(tm::kSplitWalks), s.k += b(tm::kSplitStrikeouts);
    s.rbi += b(tm::kSplitRunsBattedIn), s.ibb += b(tm::kSplitIntentionalWalks), s.hbp += b(tm::kSplitHitByPitch);
    s.sh += b(tm::kSplitSacrificeHits), s.sf += b(tm::kSplitSacrificeFlies);
    s.oab += o(tm::kSplitAtBats), s.oh += o(tm::kSplitHits), s.ohr += o(tm::kSplitHomeRuns), s.obb += o(tm::kSplitWalks);
    s.ok += o(tm::kSplitStrikeouts), s.oibb += o(tm::kSplitIntentionalWalks), s.ohbp += o(tm::kSplitHitByPitch);
    s.osh += o(tm::kSplitSacrificeHits), s.osf += o(tm::kSplitSacrificeFlies);
  }
  namespace tb = records::team_batting;
  namespace tp = records::team_pitching;
  namespace tf = records::team_fielding;
  // From here on the values are not split by hand, so they are read once, outside the loop.
  const auto bt = rec.TeamBattingTotals(set);
  s.runs = bt.Get(tb::Runs), s.sb = bt.Get(tb::StolenBases), s.cs = bt.Get(tb::CaughtStealing);
  const auto p = rec.TeamPitching(set);
  s.cg = p.Get(tp::CompleteGames), s.sv = p.Get(tp::Saves), s.pw = p.Get(tp::Wins), s.pl = p.Get(tp::Losses);
  s.er = p.Get(tp::EarnedRuns), s.ra = p.Get(tp::RunsAllowed), s.outs = p.Get(tp::OutsPitched);
  s.gs = p.Get(tp::GamesStarted);
  const auto f = rec.TeamFielding(set);
  s.po = f.Get(tf::Putouts), s.a = f.Get(tf::Assists), s.e = f.Get(tf::Errors), s.gp = f.Get(tf::GreatPlays);
  s.ofa = rec.Get(tm::FieldingExtras(set, tm::kOutfieldAssists));
  // The team history's fielding page builds its SB% from these two, as osb / (osb + ocs).
  s.osb = rec.Get(tm::FieldingExtras(set, tm::kFieldingExtraB));
  s.ocs = rec.Get(tm::FieldingExtras(set, tm::kFieldingExtraC));
  s.pb = rec.Get(tm::FieldingExtras(set, tm::kPassedBalls));
  s.dp = rec.Get(tm::DoublePlays, static_cast<std::size_t>(set));
  s.tp = rec.Get(tm::TriplePlays, static_cast<std::size_t>(set));
  // These three take no set number and so are equal for both sets. The place is read from the
  // field called RealWins, which the team history shows as an ordinal.
  s.wins = rec.Get(tm::Wins), s.losses = rec.Get(tm::Losses), s.place = rec.Get(tm::RealWins);
  return s;
}

}  // namespace halvar::encyclopedia
