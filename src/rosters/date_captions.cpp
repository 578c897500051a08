/*
 * Builds a caption from one club's games on a date. The schedule table is scanned for those games,
 * which are then described in table order, each description replacing the text and colours of the
 * one before. Schedule, names and colours come from the shared league state, which is only read
 * here.
 */
#include "rosters/date_captions.h"

#include <vector>

#include "league/files/club_colours.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace sg = records::schedule_game;
namespace tm = records::team;

// No blank is added here: it comes with the number from `platform::Str`. A month outside 1 to 12
// leaves the number alone, as the name table is then not read.
std::string DisplayDateText(int month, int day) {
  const auto& names = league::League().names.MonthFullNames;
  return (month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month)] : std::string()) + platform::Str(day);
}

DayCaption TodaysDateCaption(int team, int month, int day, int gameOfDayInProgress, DateCaptionMoment moment) {
  const bool teamChoice = moment == DateCaptionMoment::TeamChoice;
  const auto& L = league::League();
  const auto& s = L.schedule;
  std::vector<int> games;
  for (int n = 1; n <= s.GamesInTable(); ++n) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Get(sg::Month) == month && g.Get(sg::Day) == day &&
        (g.Get(sg::VisitorTeam) == team || g.Get(sg::HomeTeam) == team))
      games.push_back(n);
  }
  const auto& shortNames = L.names.MonthNames;
  const std::string date = !teamChoice ? DisplayDateText(month, day)
                                       : (month >= 1 && month <= 12 ? shortNames[static_cast<std::size_t>(month)] : std::string()) +
                                             " " + std::to_string(day);
  DayCaption out;
  out.text = date;
  // ClubShown keeps the white on black that `DayCaption` starts with; a game described below
  // replaces the colours in either case.
  if (moment != DateCaptionMoment::ClubShown) {
    out.foreColor = 0x000000;
    out.backColor = 0xFFFFFF;
  }
  // Besides returning the text this sets the colours of `out`, so the game described last also
  // decides how the caption looks.
  auto describe = [&](int n) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    const bool away = g.Get(sg::VisitorTeam) == team;
    const int other = away ? g.Get(sg::HomeTeam) : g.Get(sg::VisitorTeam);
    const auto& club = L.teams.TeamTable[static_cast<std::size_t>(other)];
    std::string text = date + (away ? " @ " : " vs ") + platform::Trim(club.Get(tm::City));
    const int ofDay = g.Get(sg::GameOfDay);
    // "(1)" needs a second game on the date. The count takes in games skipped below, so during the
    // first of two games the caption still ends in "(1)".
    if (ofDay == 1 && games.size() >= 2) text += " (1)";
    if (ofDay == 2) text += " (2)";
    // The opponent's colours; only a text colour that cannot be told from his
    // background gives way to white or black.
    out.backColor = static_cast<std::uint32_t>(club.Get(tm::BackgroundColor));
    out.foreColor = league::ReadableTextColour(static_cast<std::uint32_t>(club.Get(tm::ForegroundColor)), out.backColor);
    return text;
  };
  // The last game taken names the day and gives the colours; during a game
  // only its own game is taken.
  for (int n : games) {
    const int ofDay = s.ScheduleTable[static_cast<std::size_t>(n)].Get(sg::GameOfDay);
    if (gameOfDayInProgress != 0 && ofDay != gameOfDayInProgress) continue;
    out.text = describe(n);
  }
  return out;
}

}  // namespace halvar::rosters
