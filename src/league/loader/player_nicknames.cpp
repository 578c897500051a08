// The program's own nickname and uniform-number tables and the team load's
// lookups in them.
#include "league/loader/player_nicknames.h"

#include <algorithm>
#include <charconv>

#include "formulas/random.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::league {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The fields of one line: commas part them, double quotes may hold a comma.
std::vector<std::string> Fields(std::string_view line) {
  // Starting from one empty field makes a line without commas give one field, and a comma at the
  // end give an empty last one: "a,b," yields "a", "b" and "".
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    // The quotes themselves are dropped, so a field never holds one. A quote left open takes the
    // rest of the line, commas included, into the same field.
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) fields.emplace_back();
    else fields.back() += c;
  }
  // The quotes are gone by now, so blanks at the ends of a quoted field are trimmed too.
  for (auto& f : fields) f = platform::Trim(f);
  return fields;
}

// The whole text must be the number: no plus sign, blank or overflow passes. On false `value` may
// still have changed, as "12x" stores 12 before the end test fails, so callers use it only after
// true.
bool WholeNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// Each line without its note, numbered from 1; blank lines are skipped.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before the skip of blank and note lines, so the number in a problem is the line's
    // place in the text.
    ++number;
    // The note is cut before the fields are split, so a '#' between quotes starts a note as well.
    if (const std::size_t note = line.find('#'); note != std::string_view::npos) line = line.substr(0, note);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (platform::Trim(line).empty()) continue;
    visit(number, line);
  }
}

std::string Problem(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

// A row is stored only after all its fields pass, so one bad alternate refuses the whole row. Each
// refused line adds one problem, and reading goes on with the next line.
TableFile<NicknameRow> ParseNicknameTable(std::string_view text) {
  TableFile<NicknameRow> out;
  ForEachLine(text, [&out](int number, std::string_view line) {
    const std::vector<std::string> f = Fields(line);
    // The bound may be empty but its comma must be there: "KEY,,Nick" passes, "KEY,Nick" does not.
    if (f.size() < 3 || f[0].empty() || f[2].empty()) {
      out.problems.push_back(Problem(number, "a row needs a name key, a bound (or nothing) and a nickname"));
      return;
    }
    NicknameRow row;
    row.nameKey = platform::UCase(f[0]);
    const std::string& bound = f[1];
    if (!bound.empty()) {
      int year = 0;
      if ((bound[0] != '<' && bound[0] != '>') || !WholeNumber(platform::Trim(bound.substr(1)), year)) {
        out.problems.push_back(Problem(number, "the bound \"" + bound + "\" is not <YEAR or >YEAR"));
        return;
      }
      row.bound = bound[0] == '<' ? NicknameBound::Before : NicknameBound::After;
      row.boundYear = year;
    }
    row.nickname = f[2];
    // After the first three fields come pairs, so 3, 5 or 7 fields pass and 4 or 6 do not. An
    // empty field after a last comma counts too.
    if ((f.size() - 3) % 2 != 0) {
      out.problems.push_back(Problem(number, "each alternate needs a draw size and a nickname"));
      return;
    }
    for (std::size_t k = 3; k + 1 < f.size(); k += 2) {
      NicknameAlternate alternate;
      // A draw of 1 to 1 would hit each time and the row's first nickname could never be chosen,
      // hence at least 2.
      if (!WholeNumber(f[k], alternate.drawSize) || alternate.drawSize < 2) {
        out.problems.push_back(Problem(number, "the draw size \"" + f[k] + "\" is not a whole number of 2 or more"));
        return;
      }
      if (f[k + 1].empty()) {
        out.problems.push_back(Problem(number, "an alternate nickname is empty"));
        return;
      }
      alternate.nickname = f[k + 1];
      row.alternates.push_back(std::move(alternate));
    }
    out.rows.push_back(std::move(row));
  });
  return out;
}

TableFile<UniformNumberRow> ParseUniformNumberTable(std::string_view text) {
  TableFile<UniformNumberRow> out;
  ForEachLine(text, [&out](int number, std::string_view line) {
    const std::vector<std::string> f = Fields(line);
    UniformNumberRow row;
    // The number is read before its range is tested, and the range test is needed below zero too,
    // since a minus sign parses.
    if (f.size() != 2 || f[0].empty() || !WholeNumber(f[1], row.number) || row.number < 0 || row.number > 99) {
      out.problems.push_back(Problem(number, "a row is a full name and a number of 0 to 99"));
      return;
    }
    // Kept in the case it was written, unlike the nickname key, because the uniform lookup
    // compares names exactly.
    row.fullName = f[0];
    out.rows.push_back(std::move(row));
  });
  return out;
}

std::string NicknameKey(std::string_view firstName, std::string_view lastName) {
  return platform::UCase(platform::Trim(firstName) + platform::Trim(lastName));
}

// Order in the table decides between rows of one key, so a row without a bound must stand after
// the bounded ones or it hides them. Bounds are strict: <1950 takes 1949 but not 1950.
const NicknameRow* FindNicknameRow(const std::vector<NicknameRow>& rows, std::string_view key, int year) {
  if (key.empty()) return nullptr;
  for (const NicknameRow& row : rows) {
    if (row.nameKey != key) continue;
    if (row.bound == NicknameBound::Before && !(year < row.boundYear)) continue;
    if (row.bound == NicknameBound::After && !(year > row.boundYear)) continue;
    return &row;
  }
  return nullptr;
}

std::string DrawNickname(const NicknameRow& row, const std::function<int(int)>& draw) {
  std::string choice = row.nickname;
  // Each alternate draws even after an earlier hit, so a row uses the same number of draws every
  // time. With even draws and sizes 2 and 4, the second alternate comes up 1/4 of the time, the
  // first 3/8 and the row's own nickname 3/8.
  for (const auto& alternate : row.alternates)
    if (draw(alternate.drawSize) == 1) choice = alternate.nickname;
  return choice;
}

const std::vector<NicknameRow>& KnownNicknameTable() {
  // Parsed at the first call and kept for the whole run; the problems are dropped, so a refused
  // row is simply absent.
  static const std::vector<NicknameRow> rows = ParseNicknameTable(KnownPlayerNicknameRows()).rows;
  return rows;
}

const std::vector<UniformNumberRow>& KnownUniformNumberTable() {
  static const std::vector<UniformNumberRow> rows = ParseUniformNumberTable(KnownPlayerUniformNumberRows()).rows;
  return rows;
}

void AssignPlayerNickname(const std::vector<NicknameRow>& rows, int slot, int place) {
  auto& s = TeamLoader();
  if (slot < 0 || slot >= kPlayerSlots || place < 0 || place >= kStatusPlaces) return;
  std::string& entry = s.PlayerNicknames[At(slot)][At(place)];
  // The table decides anew: whatever the entry held, a typed nickname too, goes.
  entry.clear();
  const records::PlayerRecord& p = s.GamePlayers[At(slot)][At(place)];
  const std::string key = NicknameKey(p.Get(records::player::FirstName), p.Get(records::player::LastName));
  const NicknameRow* row = FindNicknameRow(rows, key, p.Get(records::player::Year));
  // The entry was emptied above, so a player without a fitting row ends with no nickname.
  if (row == nullptr) return;
  const std::string choice = DrawNickname(*row, [](int n) { return formulas::RandomNumber(n); });
  if (!choice.empty()) entry = "'" + choice + "'";
}

void AssignPlayerNickname(int slot, int place) { AssignPlayerNickname(KnownNicknameTable(), slot, place); }

void AssignUniformNumbers(int club, int slot) {
  if (slot < 0 || slot >= kPlayerSlots) return;
  const auto& known = KnownUniformNumberTable();
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    records::PlayerRecord& p = TeamLoader().GamePlayers[At(slot)][At(k)];
    // A marker of 99 keeps the player's stored number, whatever the table says.
    if (p.Get(records::player::TeamNumber) != club || p.Get(records::player::UniformMarker) == 99) continue;
    const std::string full =
        platform::Trim(p.Text(records::player::FirstName)) + " " + platform::Trim(p.Text(records::player::LastName));
    // Case counts here, and the first of two rows with the same name wins. A player without a row
    // keeps his number.
    const auto row = std::find_if(known.begin(), known.end(),
                                  [&full](const UniformNumberRow& r) { return r.fullName == full; });
    if (row != known.end()) p.Set(records::player::UniformNumber, row->number);
  }
}

}  // namespace halvar::league
