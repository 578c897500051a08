// The player nickname table and the uniform-number table: the well-known
// players' rows built into the program, and the lookups the team load runs
// with them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::league {

enum class NicknameBound { None, Before, After };

struct NicknameAlternate {
  int drawSize = 2;
  std::string nickname;
};

struct NicknameRow {
  std::string nameKey;  // first name then last name, capitals, no blank between
  NicknameBound bound = NicknameBound::None;
  int boundYear = 0;
  std::string nickname;
  std::vector<NicknameAlternate> alternates;
};

struct UniformNumberRow {
  std::string fullName;  // first name, one blank, last name, as stored (trimmed)
  int number = 0;
};

// One table read from its text: the rows, and a line for each line refused.
template <class Row>
struct TableFile {
  std::vector<Row> rows;
  std::vector<std::string> problems;  // "line 4: the draw size "x" is not a whole number of 2 or more"
};

// Reads a nickname table from its text (one row a line: key, bound, nickname,
// then draw size and alternate pairs, separated by commas; '#' starts a note).
TableFile<NicknameRow> ParseNicknameTable(std::string_view text);
TableFile<UniformNumberRow> ParseUniformNumberTable(std::string_view text);

// The key of a player's names: both trimmed, joined, in capitals.
std::string NicknameKey(std::string_view firstName, std::string_view lastName);
// The first row that applies to the key and season; nullptr when none.
const NicknameRow* FindNicknameRow(const std::vector<NicknameRow>& rows, std::string_view key, int year);
// The row's nickname with each alternate's own draw of 1 to its draw size
// (a later hit wins).
std::string DrawNickname(const NicknameRow& row, const std::function<int(int drawSize)>& draw);

// The program's own rows, in text form (known_players.cpp, written by
// tools/make_known_players.py), and as read once.
std::string_view KnownPlayerNicknameRows();
std::string_view KnownPlayerUniformNumberRows();
const std::vector<NicknameRow>& KnownNicknameTable();
const std::vector<UniformNumberRow>& KnownUniformNumberTable();

// `PlayerNicknames`(slot, place) emptied, then filled from the first row of
// `rows` that applies (each alternate a draw of `RandomNumber`), whole and put
// between apostrophes; the team load looks in the program's own table.
void AssignPlayerNickname(const std::vector<NicknameRow>& rows, int slot, int place);
void AssignPlayerNickname(int slot, int place);
// Uniform numbers of the players of `club` in team slot `slot` loaded for the
// first time, from the program's own table.
void AssignUniformNumbers(int club, int slot);

}  // namespace halvar::league
