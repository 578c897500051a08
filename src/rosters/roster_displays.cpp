#include "rosters/roster_displays.h"

#include <cctype>

#include "platform/basic.h"

namespace halvar::rosters {

namespace lr = records::league_rules;

std::optional<int> RosterTabOf(std::string_view caption) {
  for (std::size_t t = 0; t < kRosterTabs.size(); ++t)
    if (platform::EqualsIgnoreCase(platform::TrimmedView(caption), platform::TrimmedView(kRosterTabs[t]))) return static_cast<int>(t);
  return std::nullopt;
}

bool RosterGridShown(int tab) { return tab >= 0 && tab <= kNotesTab && (tab < kBoxTab || tab > kHistoryTab); }

namespace {

int DaysInMonth(int month) {
  // The roster's step back never knows of a leap year.
  switch (month) {
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

constexpr int kDefaultMonth = 4;  // a date not chosen is April 1
constexpr int kDefaultDay = 1;

}  // namespace

std::array<std::pair<int, int>, 4> RecentDates(int month, int day, bool playedOnDate) {
  if (month == 0 || day == 0) {
    month = kDefaultMonth;
    day = kDefaultDay;
  }
  std::array<std::pair<int, int>, 4> dates{};
  for (int k = 0; k < 4; ++k) {
    if (k > 0 || !playedOnDate) {
      if (--day < 1) {
        month = month == 1 ? 12 : month - 1;
        day = DaysInMonth(month);
      }
    }
    dates[static_cast<std::size_t>(k)] = {month, day};
  }
  return dates;
}

CountLine RosterCountLine(int players, int available, int pitchers, int limit, int pitcherLimit) {
  const bool limited = limit >= 1 && limit <= 100;
  const bool pitchersLimited = pitcherLimit >= 1 && pitcherLimit <= 100;
  // The available count and the limits keep the blank a number of 0 or more is written with.
  std::string line = std::to_string(players) + " players, " + platform::Str(available) + " available (" +
                     std::to_string(pitchers) + " pitchers)";
  if (limited) line += " - Limit" + platform::Str(limit);
  if (pitchersLimited) line += "(" + platform::Str(pitcherLimit) + ")";
  CountLine out;
  out.caption = " " + line + " ";
  if ((limited && available > limit) || (pitchersLimited && pitchers > pitcherLimit)) {
    out.foreColor = kWhite;
    out.backColor = kRed;
  }
  return out;
}

int FirstPenaltyStep(const records::LeagueRulesRecord& rules, bool batting, bool playoffHalf) {
  const std::size_t half = playoffHalf ? 40 : 0;
  for (std::size_t i = 0; i < 40; ++i) {
    const int step = batting ? rules.Get(lr::BatPenalties, i + half) : rules.Get(lr::PitchingPenalties, i + half);
    if (step != 0) return static_cast<int>(i);
  }
  return -1;
}

UsagePanel UsagePanelLines(const records::LeagueRulesRecord& rules, bool playoffMode, double usageScale,
                           int seasonGameCount, std::string_view city) {
  const bool carryOver = playoffMode && rules.Get(lr::UsageCarryOver) == 1;
  auto line = [&](bool batting) {
    int b = FirstPenaltyStep(rules, batting, playoffMode);
    // With carry-over the playoff steps count on from the regular season's start.
    if (carryOver) b += FirstPenaltyStep(rules, batting, false) + 1;
    if (b < 0) return std::string(batting ? "No batting usage penalties." : "No pitching usage penalties.");
    const bool other = batting ? rules.Get(lr::AbPa) == 1 : rules.Get(lr::IpBf) == 1;
    const char* unit = batting ? (other ? "(PA)" : "(AB)") : (other ? "(BF)" : "(IP)");
    const double percent = (b + 1) * 5 * usageScale;
    return std::string(batting ? "Batting penalties start at " : "Pitching penalties start at ") +
           platform::Format(percent, "#####0") + "% of total real life " + unit + ".";
  };
  UsagePanel p;
  p.batting = line(true);
  p.pitching = line(false);
  const std::string name = platform::Trim(city);
  p.schedule = seasonGameCount >= 2 ? std::to_string(seasonGameCount) + " scheduled games for " + name + "."
                                    : "No scheduled games for " + name + ".";
  return p;
}

StatusText RosterStatusText(const StatusInput& in) {
  constexpr int kRestDue = 99;      // a rest code: a day off is due
  constexpr int kRestOverdue = 102;  // and from here it is overdue
  StatusText out;
  std::string& s = out.text;
  if (in.unavailable && in.inactive) s = "IA N/A";
  else if (in.inactive) s = "IA";
  else if (in.unavailable) s = "N/A";
  if (in.injuredMonth >= 2 && in.injuredMonth <= 12) {
    s = std::string(in.suspended ? "Sus" : "Inj") + "-" + std::to_string(in.injuredMonth) + "/" +
        std::to_string(in.injuredDay);
    const bool passed = in.injuredMonth < in.displayMonth ||
                        (in.injuredMonth == in.displayMonth && in.injuredDay < in.displayDay);
    if (passed) s += "?";
  }
  if (in.gameInProgress && in.usedInGame) s = "Used";
  if (in.gameInProgress && in.inLineup) s = "Lineup";
  if (in.injuredMonth >= kRestDue) {
    s = in.injuredMonth >= kRestOverdue ? "Rest!" : "Rest?";
    out.restLegend = true;
  }
  if (in.gameInProgress && in.playingHurt) s = "Weak!";
  if (in.catcherNeedsRest) {
    s += " c!";
    out.catcherLegend = true;
  }
  return out;
}

int PrimaryPosition(PositionRule rule, const std::array<int, 10>& games, int year, int realGamesPitched) {
  constexpr int kDesignatedHitter = 10;
  constexpr int kPinchHitter = 11;
  constexpr int kFirstDesignatedHitterYear = 1973;
  int best = kDesignatedHitter;
  int most = 0;
  // The batters' rule leaves the pitcher's fielding games out.
  for (int p = rule == PositionRule::Batters ? 2 : 1; p <= 9; ++p)
    if (games[static_cast<std::size_t>(p)] > most) {
      best = p;
      most = games[static_cast<std::size_t>(p)];
    }
  if (best == kDesignatedHitter && year < kFirstDesignatedHitterYear) best = kPinchHitter;
  if (rule != PositionRule::Status && realGamesPitched != 0 && best > 9) best = 1;
  return best;
}

}  // namespace halvar::rosters
