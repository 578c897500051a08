// The league's news of one date: the players who join or leave a club that
// day, the headlines of its played games and the games still to play. Read
// only: no league date moves.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

struct DayNews {
  std::string date;  // "Apr 5"
  std::vector<std::string> joins, leaves;
  struct Headline {
    int game = 0;  // its entry in `ScheduleTable`
    std::string text;
  };
  std::vector<Headline> headlines;
  std::vector<std::string> scheduled;
};

DayNews NewsOfDate(int month, int day);

// The latest date a game was played (March 30 for one before March);
// December 31 when none was.
std::pair<int, int> LatestPlayedDate();

// "View/Print": the day's headlines and scheduled games as report lines.
std::vector<std::string> NewsReportLines(const DayNews& news);

}  // namespace halvar::season
