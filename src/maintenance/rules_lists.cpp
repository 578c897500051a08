/*
 * Turns a list identifier into the texts a rules control offers, built anew on each call, and
 * keeps the long descriptions of the quick setup modes. Most lists are a few fixed entries
 * followed by a counted run from Numbers, some with a closing entry added after it. A choice is
 * known to the rest of the program by its index, so inserting, removing or reordering an item
 * changes what stored values mean. The month and milestone lists read their names from the league
 * state and so reflect what it holds at the time of the call.
 */
#include "maintenance/rules_lists.h"

#include "league/files/league_state.h"

namespace halvar::maintenance {

namespace {

// Callers pass fixed positive counts. A negative n would become a huge size and make the string
// constructor throw.
std::string Hyphens(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// `first`, then "n" + `suffix` for n = from, from + step, ... to.
std::vector<std::string> Numbers(std::vector<std::string> items, int from, int to, int step = 1,
                                 const std::string& prefix = {}, const std::string& suffix = {}) {
  // `to` is included when a step lands on it: 50 to 950 by 50 adds 19 items. A `from` above `to`
  // adds nothing, and `step` must be positive or the loop would not end.
  for (int n = from; n <= to; n += step) items.push_back(prefix + std::to_string(n) + suffix);
  return items;
}

// Empty names are skipped and the rest close up, so a row counts the names before it and is not
// the slot number. Names in slots 0, 1 and 3 come out as rows 0, 1 and 2.
std::vector<std::string> Milestones(const std::array<std::string, 51>& names) {
  std::vector<std::string> items;
  for (const std::string& name : names)
    if (!name.empty()) items.push_back(name);
  return items;
}

}  // namespace

std::vector<std::string> RulesListItems(RulesList list) {
  switch (list) {
    case RulesList::None: return {};
    case RulesList::GameEra: {
      std::vector<std::string> items{"Standard Batter/Pitcher Average", "Cross Era Historical Average"};
      // Two rows per year follow the two fixed ones, so year y has its "N" row at 2 + 2 * (y -
      // 1876) and its "A" row one further. 1901A is row 2 + 50 + 1 = 53, and the list has 352 rows
      // in all.
      for (int y = 1876; y <= 2050; ++y) {
        items.push_back(std::to_string(y) + "N");
        items.push_back(std::to_string(y) + "A");
      }
      return items;
    }
    case RulesList::Innings: return {"6", "7", "8", "9"};
    // There is no leading row here, so "1" sits at position 0 and the position is one less than
    // the number shown.
    case RulesList::MinimumBattersFaced: return Numbers({}, 1, 10);
    // The row of hyphens takes position 0 as the "nothing chosen" entry, which makes each later
    // position equal to its number.
    case RulesList::MoundTrips: return Numbers({Hyphens(7)}, 1, 10);
    case RulesList::GenericSplit: {
      // Position 0 is "Never", position p from 1 to 19 means 50 * p plate appearances, and
      // "Always" lands on 20.
      auto items = Numbers({"Never"}, 50, 950, 50, "", " Plate Appearances");
      items.push_back("Always");
      return items;
    }
    case RulesList::Reviews: return Numbers({Hyphens(23)}, 1, 9);
    // Position p from 1 up stands for p + 14 players, so 25 players is position 11.
    case RulesList::RosterLimit: return Numbers({"No Limit"}, 15, 45, 1, "", " players");
    case RulesList::MidSeasonRosterLimit: return Numbers({Hyphens(17)}, 15, 45, 1, "", " players");
    case RulesList::OpeningDayPitchers: return Numbers({Hyphens(28) + "\""}, 5, 45, 1, "", " pitchers");
    // Here position p from 1 up stands for p + 4 pitchers.
    case RulesList::PitcherLimit: return Numbers({Hyphens(24)}, 5, 45, 1, "", " pitchers");
    case RulesList::MidSeasonMonth: {
      std::vector<std::string> items{Hyphens(7)};
      const auto& months = league::League().names.MonthNames;
      // Starts at 1 because the hyphens already hold position 0; position m then shows
      // MonthNames[m].
      for (std::size_t m = 1; m <= 8; ++m) items.push_back(months[m]);
      return items;
    }
    case RulesList::MidSeasonDay: return Numbers({Hyphens(7)}, 1, 31);
    case RulesList::DoubleheaderPlayers: return Numbers({}, 0, 3);
    case RulesList::Options: return Numbers({"No Limit"}, 1, 10, 1, "Max of ");
    // "1 Day" is written out for its singular, and the run starts at 2, so the position still
    // equals the number of days.
    case RulesList::MaximumInjury: return Numbers({"No Limit", "1 Day"}, 2, 99, 1, "", " Days");
    case RulesList::Durability: {
      // The lowest and highest ratings carry extra words and are added by hand around the run; the
      // position equals the rating, with 0 for the real ratings.
      auto items = Numbers({"Real Player Ratings", "All Players Rated 1 (Low)"}, 2, 9, 1, "All Players Rated ");
      items.push_back("All Players Rated 10 (High)");
      return items;
    }
    // Position p means 5 * (p + 1) percent, so "Over 100% Of Real" is position 19.
    case RulesList::Usage: return Numbers({}, 5, 200, 5, "Over ", "% Of Real");
    case RulesList::BatPenalty: return Numbers({"No Penalty"}, 5, 50, 5, "Reduce Hits And Walks By ", "%");
    case RulesList::PitchingPenalty: return Numbers({"No Penalty"}, 5, 50, 5, "Increase Hits And Walks By ", "%");
    case RulesList::AbPa: return {"Based On At Bats(AB)", "Based On Plate Appearances(PA)"};
    case RulesList::IpBf: return {"Based On Innings(IP)", "Based On Batters Faced(BF)"};
    case RulesList::BaseAdvancement:
      return Numbers({"Always"}, 10, 50, 10, "Success Rate Is Approximately ", "% Or Higher");
    case RulesList::Clock: return Numbers({"None"}, 5, 25, 5, "", " Seconds");
    case RulesList::PitchByPitchInning: return Numbers({"Never"}, 1, 9, 1, "Inning ", " and later");
    case RulesList::ScoreWithin: return Numbers({"Any Score", " 1 run"}, 2, 9, 1, " ", " runs");
    // "Tied" takes position 1, so a margin of n runs is at n + 1, unlike ScoreWithin, where it is
    // at n.
    case RulesList::InningScoreWithin: return Numbers({Hyphens(20), "Tied", "1 run"}, 2, 9, 1, "", " runs");
    case RulesList::NoHitterInning: return Numbers({Hyphens(22)}, 1, 9);
    case RulesList::NinetyNine: return Numbers({Hyphens(17)}, 1, 99);
    case RulesList::NinePauses: return Numbers({Hyphens(17)}, 1, 9);
    case RulesList::NineteenPauses: return Numbers({Hyphens(17)}, 1, 19);
    case RulesList::SalaryValue: return {"ZRQ Value", "Real Salary(Editable)"};
    case RulesList::SacrificeRules: return {"Rules For Batting Team Era", "Modern Rules(1954 to present)"};
    case RulesList::BatterMilestones: return Milestones(league::League().names.BatterMilestoneNames);
    case RulesList::PitcherMilestones: return Milestones(league::League().names.PitcherMilestoneNames);
  }
  // Reached only by a value outside the enumeration, as each enumerator has its own case above.
  return {};
}

const std::vector<std::string>& QuickSetupModeTexts() {
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // stays valid.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t(6);
    t[1] =
        "This mode can be used for seasons that include complete transactions. Rosters for each game will include the "
        "actual active players for that game, taking into account real life injuries, trades, signings, call-ups and "
        "demotions. Real life lineups and starting pitchers will be used.";
    t[2] =
        "All real life transactions will be used including, when available, real life injuries, trades, signings, "
        "call-ups and demotions. The user or computer manager will set the lineups and starting pitchers for each "
        "game. Injuries that occur will last no more than three games.";
    t[3] =
        "Only major transactions will be used. These include trades and signings, but not injuries, call-ups, or "
        "demotions. The user or computer manager will set the active roster, lineup, and starting pitcher for each "
        "game. Injuries can occur.";
    t[4] =
        "All players who played on a team will be available at any time. The user or computer manager sets the "
        "active roster, lineup, and starting pitcher for each game. Injuries may occur.";
    // The first piece must be a std::string, because two string literals cannot be joined with +.
    t[5] = std::string(
               "Alternate reality mode enables a new style of season replay which provides additional levels of "
               "strategic depth. ") +
           " In this mode, results are driven by hidden ratings, rather than by raw statistics. These ratings are "
           "based on actual statistics, but with some random variation. For example, a .300 hitter in real life will "
           "usually be rated to hit about .300, but will sometimes be better and sometimes worse. Ratings are "
           "generated each time a new season begins, so no two replays will ever be the same. This system encourages "
           "more realistic manager and general manager decisions. For example, if a real life .270 hitter hits only "
           ".240 in the first month of the season, the manager might consider moving him down in the batting order, "
           "or giving the backup more playing time. In other modes, the manager would know that the backup, who hit "
           ".260 in real life, is (all else equal) simply not as good. Ratings are generated for batting average, "
           "walks, strikeouts, home runs, doubles, triples, and durability; for both batters and pitchers.";
    // Has to follow the assignment of entry 5, or it would copy an empty text.
    t[0] = t[5];
    return t;
  }();
  return texts;
}

}  // namespace halvar::maintenance
