#include "rosters/editors/home_park.h"

#include <algorithm>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::rosters::editors {

namespace {
constexpr const char* kUnnamed = "No Name";
constexpr const char* kLeftOut = "ZZZZZZZZZ";  // sorts last and is not listed
constexpr std::size_t kEraNameWidth = 30;
}  // namespace

std::vector<ParkRow> HomeParkRows(const std::vector<records::ParkRecord>& parks) {
  std::vector<ParkRow> rows;
  for (std::size_t n = 1; n < parks.size(); ++n) {
    std::string name = platform::RTrim(parks[n].Get(records::park::ParkName));
    // A blank slot is as unnamed as "No Name": neither is a park to choose.
    const bool blank = platform::Trim(std::string(name.c_str())).empty();
    if (n != 1 && (blank || name.rfind(kUnnamed, 0) == 0)) name = kLeftOut;
    rows.push_back({name, static_cast<int>(n)});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const ParkRow& a, const ParkRow& b) { return a.name < b.name; });
  std::erase_if(rows, [](const ParkRow& r) { return r.name.rfind("ZZZ", 0) == 0; });
  return rows;
}

int HomeParkRow(const std::vector<ParkRow>& rows, int park) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].park == park) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> HomeParkLeagues(int year) {
  std::vector<std::string> out = {"1-National", "2-American"};
  for (int league = 3; league <= records::era::kLeagues; ++league)
  {
    // The name as stored, 30 characters; an unused row's zero bytes show as blanks.
    std::string stored =
        league::IsEraSeason(year, league) ? league::League().era.At(year, league).Get(records::era::LeagueName) : "";
    stored = std::string(stored.c_str());
    stored.resize(kEraNameWidth, ' ');
    out.push_back(stored);
  }
  return out;
}

std::vector<ParkRow> LeagueHomeParkRows() { return HomeParkRows(league::League().parks.ParkTable); }

}  // namespace halvar::rosters::editors
