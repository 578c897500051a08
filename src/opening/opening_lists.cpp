/*
 * Builds chooser texts from club, player and league rule records, and handles a few captions and
 * folder names. The two list builders work alike: walk the table from entry 1, drop what does not
 * qualify, compose a text, then sort. The entry's number travels with the text, so two equal texts
 * still lead to different records.
 */
#include "opening/opening_lists.h"

#include <algorithm>

#include "league/files/folders.h"
#include "platform/basic.h"

namespace halvar::opening {

namespace tm = records::team;
namespace pl = records::player;
namespace lr = records::league_rules;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

std::vector<std::string> OpeningLeagueChoices(const records::LeagueRulesRecord& rules) {
  return {"Both Leagues", "1-" + platform::Trim(rules.Get(lr::LeagueNames, 1)),
          "2-" + platform::Trim(rules.Get(lr::LeagueNames, 2))};
}

std::string OpeningLeagueChoiceText(const records::LeagueRulesRecord& rules, int choice) {
  if (choice == 1 || choice == 2) return platform::Trim(rules.Get(lr::LeagueNames, At(choice)));
  return "Both Leagues";
}

std::vector<ClubChoice> OpeningClubChoices(std::span<const records::TeamRecord> clubs) {
  std::vector<ClubChoice> out;
  for (int t = 1; t <= tm::kLeagueTeams && At(t) < clubs.size(); ++t) {
    const auto& c = clubs[At(t)];
    if (c.Get(tm::Active) != 1) continue;
    const std::string city = platform::Trim(c.Get(tm::City));
    // The bare city is kept apart from the text for the nickname test below: "Boston" of 1987
    // becomes "1987 Boston", yet a nickname equal to "Boston" is still recognised and left off.
    std::string text = city;
    // A city that does not start with the club's season gets it in front.
    if (static_cast<int>(platform::Val(platform::Left(text, 4))) != c.Get(tm::Year))
      text = std::to_string(c.Get(tm::Year)) + " " + text;
    const std::string nickname = platform::Trim(c.Get(tm::Nickname));
    if (nickname != city) text += " " + nickname;
    out.push_back({t, text});
  }
  // By the trimmed city, character codes as they are, with the exchange the
  // page has always used: equal cities come out as its swaps leave them.
  auto city = [&](const ClubChoice& c) { return platform::Trim(clubs[At(c.club)].Get(tm::City)); };
  // Not a stable sort: cities B, B, A come out as A, B, B with the two B clubs reversed, since the
  // first B is exchanged with A across the second. A library sort could give another order.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i; j < out.size(); ++j)
      if (city(out[i]) > city(out[j])) std::swap(out[i], out[j]);
  return out;
}

std::vector<PlayerChoice> OpeningPlayerChoices(std::span<const records::PlayerRecord> players,
                                               std::span<const records::TeamRecord> clubs) {
  std::vector<PlayerChoice> out;
  for (std::size_t n = 1; n < players.size(); ++n) {
    const auto& p = players[n];
    const int team = p.Get(pl::TeamNumber);
    if (!((team >= 1 && team <= tm::kLeagueTeams) || team == tm::kFreeAgentTeam)) continue;
    // A club table without an entry for this club leaves the abbreviation empty instead of reading
    // past its end.
    const std::string club = At(team) < clubs.size() ? platform::Trim(clubs[At(team)].Get(tm::Abbreviation)) : "";
    out.push_back({static_cast<int>(n),
                   platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName)) + "  " + club});
  }
  // Stable, so players whose name and club read the same stay in record order.
  std::stable_sort(out.begin(), out.end(), [](const PlayerChoice& a, const PlayerChoice& b) { return a.text < b.text; });
  return out;
}

std::string ToggledLeadersCaption(const std::string& caption) {
  if (caption == kRegularSeasonLeaders) return kPlayoffLeaders;
  if (caption == kPlayoffLeaders) return kRegularSeasonLeaders;
  return caption;
}

std::string ShortRecentLeague(const std::string& folder) {
  const std::string entry = platform::Trim(folder);
  if (entry.size() < 3) return entry;
  // The last backslash among all characters but the final one.
  const std::size_t p = entry.size() >= 2 ? entry.find_last_of('\\', entry.size() - 2) : std::string::npos;
  // For "C:\1987 Season\" the search passes over the closing backslash and finds the one at 2,
  // giving "C:\...1987 Season\"; "C:\" alone finds none and stays whole.
  if (p == std::string::npos || p < 2) return entry.substr(0, 3);
  return entry.substr(0, 3) + "..." + platform::Trim(entry.substr(p + 1, 99));
}

bool ProjectionSeason(const std::string& leagueFolder) { return league::ProjectionSeasonFolder(leagueFolder); }

}  // namespace halvar::opening
