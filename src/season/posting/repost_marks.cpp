// The marks a re-posting of the season's games makes again: taken out of the
// books before, matched while the games are posted, the others put back.
#include "season/posting/repost_marks.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace re = records::league_records_entry;

namespace {

RepostedMarks* gActive = nullptr;
const platform::StateResetRegistrar kActiveReset{"re-posted record marks", [] { gActive = nullptr; }};

template <std::size_t N>
std::string_view View(const std::array<char, N>& text) {
  return platform::TrimmedView(std::string_view(text.data(), N));
}

template <std::size_t N, std::size_t L, std::size_t C, std::size_t F>
void Copy(std::array<char, N>& to, const records::LeagueRecordsEntry& e, records::TextArrayAt<L, C, F> field,
          std::size_t place) {
  static_assert(N == L);
  std::memcpy(to.data(), e.bytes.data() + field[place].offset, L);
}

template <std::size_t N, std::size_t L, std::size_t C, std::size_t F>
void Put(records::LeagueRecordsEntry& e, records::TextArrayAt<L, C, F> field, std::size_t place,
         const std::array<char, N>& from) {
  static_assert(N == L);
  std::memcpy(e.bytes.data() + field[place].offset, from.data(), L);
}

std::string Text(const records::TeamRecord& club, auto field) { return platform::Trim(club.Get(field)); }

// A season mark's category, value and holder in one key.
std::uint64_t SeasonKey(int category, std::int16_t value, std::uint32_t holder) {
  return (std::uint64_t{holder} << 32) | (static_cast<std::uint64_t>(category & 0xFFFF) << 16) |
         static_cast<std::uint16_t>(value);
}

}  // namespace

void RepostedMarks::AddGame(int month, int day, int year, int visitor, int home) {
  namespace tm = records::team;
  const records::TeamRecord& v = Club(visitor);
  const records::TeamRecord& h = Club(home);
  const std::string date = Digits(month) + "/" + Digits(day) + "/" + Digits(year);
  games_[date].push_back({Text(v, tm::Abbreviation), Text(h, tm::Abbreviation), Text(v, tm::City), Text(h, tm::City)});
  years_.insert(Digits(year));
}

std::uint32_t RepostedMarks::HolderOf(const std::string& holder, const std::string& club) {
  return holders_.try_emplace({holder, club}, static_cast<std::uint32_t>(holders_.size() + 1)).first->second;
}

void RepostedMarks::AddClubSeason(int side) {
  RecordFigures f;
  SlotRecordFigures(f, side);
  const SetFigures& s = f.season;
  const std::size_t n = s.lines.size();
  std::vector<bool> streak(f.playerCategories.size());
  for (std::size_t k = 0; k < streak.size(); ++k) streak[k] = StreakCategory(f.playerCategories[k]);
  for (std::size_t i = 0; i < n; ++i) {
    const PlayerLineFigures& line = f.players[s.lines[i]];
    const std::uint32_t holder = HolderOf(std::string(View(line.texts.holder)), std::string(View(line.texts.team)));
    for (std::size_t k = static_cast<std::size_t>(s.firsts[i]); k < f.playerCategories.size(); ++k) {
      ++season_[SeasonKey(f.playerCategories[k], s.values[k * n + i], holder)];
      if (streak[k]) streaks_.insert(SeasonKey(f.playerCategories[k], 0, holder));
    }
  }
  const std::uint32_t club = HolderOf(std::string(View(f.teamSeasonTexts.holder)), std::string());
  for (const TeamFigure& t : f.team) {
    ++season_[SeasonKey(t.category, t.season, club)];
    if (StreakCategory(t.category)) streaks_.insert(SeasonKey(t.category, 0, club));
  }
}

// A single-game mark dated on a day a game posted again was played, of one
// of its clubs against the other (a player's: his club and the opponent; a
// club's: its city and the opponent).
bool RepostedMarks::OfTheGames(const ListPlace& p) const {
  const auto day = games_.find(std::string(View(p.texts.date)));
  if (day == games_.end()) return false;
  const std::string_view holder = View(p.texts.holder), team = View(p.texts.team), opponent = View(p.texts.opponent);
  for (const Clubs& c : day->second) {
    if (team.empty() ? (holder == c.visitorCity && opponent == c.home) || (holder == c.homeCity && opponent == c.visitor)
                     : (team == c.visitor && opponent == c.home) || (team == c.home && opponent == c.visitor))
      return true;
  }
  return false;
}

namespace {

ListPlace PlaceAt(const records::LeagueRecordsEntry& e, std::size_t p) {
  ListPlace place;
  place.value = e.Get(re::Values, p);
  Copy(place.texts.holder, e, re::Holders, p);
  Copy(place.texts.team, e, re::Teams, p);
  Copy(place.texts.opponent, e, re::Opponents, p);
  Copy(place.texts.date, e, re::Dates, p);
  return place;
}

// The list of `kept`, in order, with the places below them empty as in a new book.
void PutList(records::LeagueRecordsEntry& e, std::vector<ListPlace> kept) {
  ListPlace empty;
  empty.texts = TextsOf("", "", "", "");
  kept.resize(re::kPlaces, empty);
  for (std::size_t p = 1; p <= re::kPlaces; ++p) {
    const ListPlace& place = kept[p - 1];
    e.Set(re::Values, p, place.value);
    Put(e, re::Holders, p, place.texts.holder);
    Put(e, re::Teams, p, place.texts.team);
    Put(e, re::Opponents, p, place.texts.opponent);
    Put(e, re::Dates, p, place.texts.date);
  }
}

// The book of `folder` loaded, changed by `change` and saved; false after a
// message when it could not be written.
template <class Change>
bool ChangeBook(const std::string& folder, Change change) {
  auto& books = league::League().records;
  const std::string before = books.RecordsFolder;
  books.RecordsFolder = folder;
  league::LoadLeagueRecords();
  change(books);
  const bool saved = league::SaveLeagueRecords();
  books.RecordsFolder = before;
  return saved;
}

}  // namespace

bool RepostedMarks::TakeOut(const std::string& folder) {
  Book& book = books_[league::FolderKey(folder)];
  book.log.lists.assign(re::kCategories + 1, false);
  return ChangeBook(folder, [&](league::LeagueRecordsState& books) {
    auto season = season_;
    // The league's book finds a season holder by name and club alone, of any
    // year: a list that holds another season's mark of one of these holders
    // keeps its marks, or a place emptied here would let the first game posted
    // again write his low total over that mark. Its holders of this season
    // are found again by that rule, and none enters twice.
    const bool anyYear = !AllTimeBook();
    const auto holdsAnotherSeasons = [&](const records::LeagueRecordsEntry& e) {
      for (std::size_t p = 1; p <= re::kPlaces; ++p) {
        const ListPlace place = PlaceAt(e, p);
        const std::string holder(View(place.texts.holder));
        if (!holder.empty() && years_.count(std::string(View(place.texts.date))) == 0 &&
            holders_.count({holder, std::string(View(place.texts.team))}) > 0)
          return true;
      }
      return false;
    };
    for (int set = 1; set <= re::kSets; ++set) {
      for (int c = 1; c <= re::kCategories; ++c) {
        records::LeagueRecordsEntry& e = books.Entry(c, set);
        if (set == 1 && anyYear && holdsAnotherSeasons(e)) continue;
        const records::LeagueRecordsEntry asItStood = e;
        std::vector<ListPlace> kept;
        for (std::size_t p = 1; p <= re::kPlaces; ++p) {
          const ListPlace place = PlaceAt(e, p);
          const std::string_view date = View(place.texts.date);
          bool out = false;
          if (set == 1 && years_.count(std::string(date)) > 0) {
            // The season marks as the clubs' totals stand, each held once; of
            // a streak, which falls back, the holder's mark whatever it holds.
            const auto holder = holders_.find({std::string(View(place.texts.holder)), std::string(View(place.texts.team))});
            if (holder != holders_.end()) {
              auto it = season.find(SeasonKey(c, place.value, holder->second));
              out = it != season.end() && it->second > 0;
              if (out) --it->second;
              out = out || streaks_.count(SeasonKey(c, 0, holder->second)) > 0;
            }
          } else if (set == 2 && OfTheGames(place)) {
            out = true;
            book.taken.push_back({c, p, place, false});
          }
          if (!out) kept.push_back(place);
        }
        if (kept.size() == re::kPlaces) continue;
        if (set == 2) {
          book.lists[c] = asItStood;
          book.log.lists[static_cast<std::size_t>(c)] = true;
        }
        PutList(e, std::move(kept));
      }
    }
  });
}

posting_detail::GameMarkLog* RepostedMarks::LogOf(const std::string& folder) {
  const auto book = books_.find(league::FolderKey(folder));
  return book == books_.end() || book->second.lists.empty() ? nullptr : &book->second.log;
}

void RepostedMarks::Match(const RecordFigures& f, const std::string& folder) {
  const auto book = books_.find(league::FolderKey(folder));
  if (book == books_.end() || book->second.taken.empty() || !f.takesGame) return;
  const std::string_view date = View(f.teamGameTexts.date);
  const SetFigures& g = f.game;
  const std::size_t n = g.lines.size();
  // A figure makes one mark again: of two equal marks (a doubleheader's) each game makes its own.
  std::set<std::pair<int, std::size_t>> used;
  for (Taken& t : book->second.taken) {
    if (t.made || View(t.place.texts.date) != date) continue;
    const MarkTexts& texts = t.place.texts;
    if (View(texts.team).empty()) {
      if (View(texts.holder) != View(f.teamGameTexts.holder) || View(texts.opponent) != View(f.teamGameTexts.opponent))
        continue;
      for (std::size_t i = 0; i < f.team.size(); ++i) {
        if (f.team[i].category != t.category || f.team[i].game != t.place.value) continue;
        if (used.insert({t.category, n + i}).second) t.made = true;
        break;
      }
      continue;
    }
    const auto k = std::find(f.playerCategories.begin(), f.playerCategories.end(), t.category);
    if (k == f.playerCategories.end()) continue;
    const auto at = static_cast<std::size_t>(k - f.playerCategories.begin());
    for (std::size_t i = 0; i < n && !t.made; ++i) {
      const MarkTexts& line = f.players[g.lines[i]].texts;
      if (static_cast<std::size_t>(g.firsts[i]) > at || g.values[at * n + i] != t.place.value ||
          View(line.holder) != View(texts.holder) || View(line.team) != View(texts.team) ||
          View(line.opponent) != View(texts.opponent))
        continue;
      if (used.insert({t.category, i}).second) t.made = true;
    }
  }
}

bool RepostedMarks::PutBack(const std::string& folder) {
  const auto found = books_.find(league::FolderKey(folder));
  if (found == books_.end() || found->second.lists.empty()) return true;
  Book& book = found->second;
  return ChangeBook(folder, [&](league::LeagueRecordsState& books) {
    // Each list as it stood, less the marks the games made again, takes the
    // marks it took since, in order, as their posting entered them.
    std::map<int, std::vector<bool>> made;
    for (const Taken& t : book.taken)
      if (t.made) made[t.category].resize(re::kPlaces + 1), made[t.category][t.at] = true;
    for (const auto& [category, asItStood] : book.lists) {
      std::vector<ListPlace> kept;
      const auto m = made.find(category);
      for (std::size_t p = 1; p <= re::kPlaces; ++p)
        if (m == made.end() || !m->second[p]) kept.push_back(PlaceAt(asItStood, p));
      records::LeagueRecordsEntry& e = books.Entry(category, 2);
      e = asItStood;
      PutList(e, std::move(kept));
    }
    for (const GameMarkLog::Mark& mark : book.log.marks) {
      records::LeagueRecordsEntry& e = books.Entry(mark.category, 2);
      if (mark.value >= e.Get(re::Values, re::kPlaces)) EnterMark(e, mark.value, mark.texts);
    }
  });
}

ScopedRepost::ScopedRepost(RepostedMarks& marks) { gActive = &marks; }
ScopedRepost::~ScopedRepost() { gActive = nullptr; }
RepostedMarks* ActiveRepost() { return gActive; }

}  // namespace halvar::season
