// The leaders panel's decoding and team lists.
#include "season/autoplay/leaders_panel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "league/files/rules.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"

namespace halvar::season {

namespace tm = records::team;

namespace {

// Decodes the fixed-layout leaders record into tables by category and rank and turns them into
// display rows, while the club lists are worked out afresh from the team table.
// `DisplayLeadersMain` reads the file, decodes it and asks `LeaderRows` and `TeamLeaderRows` for
// the panel's four lists; `LeaderLines` makes plain text from a table already decoded. The ticker
// flag is handed down as an argument, and the row builders put asterisks in place of results when
// it is set.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// The record's layout: the format byte, then names, clubs and values, each a
// table of category (fastest) by rank.
constexpr std::size_t kEntries = kLeaderCategories * kLeaderRanks;
constexpr std::size_t kNameWidth = 25, kTeamWidth = 3;
constexpr std::size_t kNamesAt = 1;
constexpr std::size_t kTeamsAt = kNamesAt + kEntries * kNameWidth;
constexpr std::size_t kValuesAt = kTeamsAt + kEntries * kTeamWidth;
// Values take two bytes each, which makes this the smallest record that can be decoded.
constexpr std::size_t kRecordUsed = kValuesAt + kEntries * 2;
constexpr std::size_t kRecordLength = 30000;
// Stops the build if more categories or ranks would push the tables past the record's end.
static_assert(kRecordUsed <= kRecordLength);

constexpr int kEraBase = 10000;  // the ERA is stored as 10000 - ERA x 100, higher better
const std::string kMask(19, '*');
constexpr int kReplaySet = 2;  // the team record's totals: set 1 real, set 2 the replay

std::string Fixed(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "#.000" and "#0.0" style: no zero before the point for values below one.
std::string NoLeadingZero(std::string s) {
  // Tests the start of the text only: "0.305" becomes ".305", while "1.012" and "10.5" stay whole.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return s;
}

}  // namespace

LeadersTable DecodeLeadersRecord(const std::string& bytes) {
  LeadersTable t;
  // A short record is not decoded in part. This one check keeps every offset below within the
  // string.
  if (bytes.size() < kRecordUsed) return t;
  t.formatMark = static_cast<std::uint8_t>(bytes[0]);
  for (int r = 0; r < kLeaderRanks; ++r) {
    for (int c = 0; c < kLeaderCategories; ++c) {
      // Category runs fastest, so a step of one rank skips `kLeaderCategories` entries.
      const std::size_t e = Index(r) * kLeaderCategories + Index(c);
      t.names[Index(c)][Index(r)] = bytes.substr(kNamesAt + e * kNameWidth, kNameWidth);
      t.teams[Index(c)][Index(r)] = bytes.substr(kTeamsAt + e * kTeamWidth, kTeamWidth);
      // The low byte comes first: 0xCB, 0x25 gives 0x25CB, which is 9675. Without the unsigned
      // cast a byte from 0x80 up could turn negative and spoil the high half.
      const auto lo = static_cast<std::uint8_t>(bytes[kValuesAt + e * 2]);
      const auto hi = static_cast<std::uint8_t>(bytes[kValuesAt + e * 2 + 1]);
      t.values[Index(c)][Index(r)] = static_cast<std::int16_t>(lo | (hi << 8));
    }
  }
  return t;
}

LeadersTable ReadLeadersFile() {
  const auto path = platform::ResolveCase(
      platform::HostPath(league::League().folders.LeagueFolder + std::string(kLeadersFileName)));
  auto bytes = platform::ReadWholeFile(path);
  // A file that cannot be read becomes an empty string, which the decoder answers with an
  // undecoded table instead of an error.
  return DecodeLeadersRecord(bytes ? bytes->substr(0, kRecordLength) : std::string());
}

std::string LeaderCategoryName(int category) {
  static const char* const kNames[kShownLeaderCategories] = {
      "Batting Average", "Home Runs", "Runs Batted In", "Stolen Bases", "Doubles",    "Triples",
      "Runs",            "OPS",       "ERA",            "Wins",         "Saves",      "Innings Pitched",
      "Strikeouts",      "Games",     "Complete Games", "Shutouts"};
  // A category outside the shown ones gives an empty name.
  return category >= 0 && category < kShownLeaderCategories ? kNames[category] : "";
}

std::string LeaderValueText(int category, int value) {
  switch (category) {
    case kBattingAverage:
    // Stored in thousandths: 305 shows as ".305" and 1012 as "1.012".
    case kOps: return NoLeadingZero(Fixed(value / 1000.0, "%.3f"));
    // Undoes the stored form: 9675 gives (10000 - 9675) / 100, shown as "3.25".
    case kEra: return Fixed((kEraBase - value) / 100.0, "%.2f");
    // Whole innings only; the division drops the remainder, so 200 shows as 66.
    case kInningsPitched: return std::to_string(value / 3);
    default: return std::to_string(value);
  }
}

std::vector<LeaderRow> LeaderRows(const LeadersTable& table, int category, int ranks, bool ticker) {
  // The result has `ranks` rows whatever the table holds; ranks without an entry stay as blank
  // rows.
  std::vector<LeaderRow> rows(Index(ranks));
  // Ranks count from 1 and entry 0 of the table is passed over, so rank r lands in row r - 1. The
  // second condition keeps a large `ranks` inside the table.
  for (int r = 1; r <= ranks && r < kLeaderRanks; ++r) {
    const int value = table.values[Index(category)][Index(r)];
    // An unused rank leaves its row blank instead of moving later ranks up, and it stays blank
    // under the ticker too.
    if (value < 1) continue;
    LeaderRow& row = rows[Index(r - 1)];
    if (ticker) {
      row = {kMask, kMask, kMask};
    } else {
      row = {table.names[Index(category)][Index(r)], table.teams[Index(category)][Index(r)],
             LeaderValueText(category, value)};
    }
  }
  return rows;
}

std::vector<LeaderRow> TeamLeaderRows(TeamStatistic statistic, bool ticker) {
  constexpr int kListed = 5;
  constexpr double kNoLowest = 9999999;
  const auto& teams = league::League().teams.TeamTable;
  const bool lowerBetter = statistic == TeamStatistic::Era;
  // Returns false when there is nothing to divide by, which keeps a club without at-bats, games or
  // outs off the list.
  auto valueOf = [&](int t, double& value) {
    const auto& r = teams[Index(t)];
    switch (statistic) {
      case TeamStatistic::Batting: {
        // Replay lines against left- and right-handed pitchers: set 2, hands 1 and 2.
        const long atBats = r.Get(tm::BattingSplits(tm::kSplitAtBats, kReplaySet, 1)) +
                            r.Get(tm::BattingSplits(tm::kSplitAtBats, kReplaySet, 2));
        const long hits =
            r.Get(tm::BattingSplits(tm::kSplitHits, kReplaySet, 1)) + r.Get(tm::BattingSplits(tm::kSplitHits, kReplaySet, 2));
        if (atBats <= 0) return false;
        value = static_cast<double>(hits) / atBats;
        return true;
      }
      case TeamStatistic::Scoring: {
        const long games = r.Get(tm::Wins) + r.Get(tm::Losses);
        if (games <= 0) return false;
        value = static_cast<double>(r.TeamBattingTotals(kReplaySet).Get(records::team_batting::Runs)) / games;
        return true;
      }
      case TeamStatistic::Era: {
        const long outs = r.TeamPitching(kReplaySet).Get(records::team_pitching::OutsPitched);
        if (outs <= 0) return false;
        // 27 outs make nine innings: 40 earned runs over 270 outs give 4.00.
        value = static_cast<double>(r.TeamPitching(kReplaySet).Get(records::team_pitching::EarnedRuns)) * 27 / outs;
        return true;
      }
    }
    return false;
  };
  std::vector<bool> listed(Index(league::kLeagueTeams) + 1, false);
  std::vector<LeaderRow> rows;
  // Each pass picks the best club not yet listed, so the rows come out in rank order without
  // sorting.
  for (int k = 1; k <= kListed; ++k) {
    int bestTeam = 0;
    // The starting value is one a real result has to beat. For batting and scoring that is 0, so a
    // club with no hits or no runs is not listed.
    double best = lowerBetter ? kNoLowest : 0;
    for (int t = 1; t <= league::kLeagueTeams; ++t) {
      if (teams[Index(t)].Get(tm::Active) != 1 || listed[Index(t)]) continue;
      double v = 0;
      if (!valueOf(t, v)) continue;
      // Ties go different ways: for the ERA the later club number takes the place, for batting and
      // scoring the earlier one keeps it.
      if (lowerBetter ? v <= best : v > best) best = v, bestTeam = t;
    }
    // No club is left to rank, so the list ends with fewer than five rows.
    if (bestTeam == 0) break;
    listed[Index(bestTeam)] = true;
    // The club is ranked as usual and only its text is masked, so the list is as long as without
    // the ticker.
    if (ticker) {
      rows.push_back({kMask, kMask, kMask});
      continue;
    }
    std::string value;
    switch (statistic) {
      case TeamStatistic::Batting: value = NoLeadingZero(Fixed(best, "%.3f")); break;
      case TeamStatistic::Scoring: value = Fixed(best, "%.1f"); break;
      case TeamStatistic::Era: value = Fixed(best, "%.2f"); break;
    }
    rows.push_back({teams[Index(bestTeam)].Get(tm::City), "", value});
  }
  return rows;
}

LeadersMain DisplayLeadersMain() {
  const LeadersTable table = ReadLeadersFile();
  // Read once, so the lists of one call agree on whether to mask.
  const bool ticker = league::TenMinuteTickerOn();
  LeadersMain m;
  m.battingAverage = LeaderRows(table, kBattingAverage, 9, ticker);
  // The team batting list writes nothing at all while the ticker is on.
  if (!ticker) m.teamBatting = TeamLeaderRows(TeamStatistic::Batting, false);
  m.era = LeaderRows(table, kEra, 9, ticker);
  m.teamEra = TeamLeaderRows(TeamStatistic::Era, ticker);
  return m;
}

std::vector<std::string> LeaderLines(const LeadersTable& table, int ranks) {
  std::vector<std::string> lines;
  for (int c = 0; c < kShownLeaderCategories; ++c) {
    const auto rows = LeaderRows(table, c, ranks, false);
    std::vector<std::string> shown;
    for (const auto& r : rows) {
      // The blank rows `LeaderRows` leaves for unused ranks are recognised by their empty name.
      if (r.name.empty()) continue;
      char line[96];
      std::snprintf(line, sizeof line, "  %-25s %-3s %8s", r.name.c_str(), r.team.c_str(), r.value.c_str());
      shown.emplace_back(line);
    }
    // The heading waits until a row exists, so a category without leaders adds no lines.
    if (shown.empty()) continue;
    lines.push_back(LeaderCategoryName(c));
    lines.insert(lines.end(), shown.begin(), shown.end());
  }
  return lines;
}

}  // namespace halvar::season
