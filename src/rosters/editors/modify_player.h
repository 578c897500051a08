// The modify-player window's form: everything about one loaded player but his
// statistics, shown from his records and written back on Save. A list whose
// stored value it has no entry for shows no choice and keeps the value; a
// text past its field refuses the save, naming player and box.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

inline constexpr int kInactivePeriods = 5;
inline constexpr int kNoSelection = -1;

struct ModifyPlayerForm {
  std::string caption, searchCaption;
  std::string firstName, lastName, shortName, nickname, uniform, originalTeam;
  std::string zrqValue, salary, notes, heightFeet, heightInches, weight;
  // List positions (0-based; kNoSelection when the stored value has no entry).
  int age = kNoSelection, year = kNoSelection, bats = kNoSelection, throws = kNoSelection;
  int battedBall = kNoSelection, batterType = kNoSelection;
  int baseRun = kNoSelection, stealJump = kNoSelection, buntSac = kNoSelection, buntHit = kNoSelection,
      hitAndRun = kNoSelection;
  int pitcherType = kNoSelection, specialty = kNoSelection, fastball = kNoSelection, hold = kNoSelection,
      clutch = kNoSelection;
  bool pitchingEnabled = false;  // the five pitching lists: only for a pitcher with real games pitched
  std::array<int, 9> range{};
  int outfieldArm = kNoSelection, catcherArm = kNoSelection, passedBallRate = kNoSelection, pivot = kNoSelection;
  int startMonth = kNoSelection, startDay = kNoSelection, endMonth = kNoSelection, endDay = kNoSelection;
  std::array<int, kInactivePeriods> inactiveStartMonth{}, inactiveStartDay{}, inactiveStopMonth{}, inactiveStopDay{};
  bool displayWithBatters = false, displayWithPitchers = false;
  // The clutch suggestion and its label ("Clutch" or "Clutch(7)", red when they differ).
  int suggestedClutch = 0;
  std::string clutchCaption;
  bool clutchDiffers = false;
  // The stored photo and the one picked in the list ("" none).
  std::string photoFile, photoChoice;
};

// The list items, in order, as the window fills them.
struct ModifyPlayerLists {
  static std::vector<std::string> Counts(int first, int last);  // "1" .. "99"
  static const std::vector<std::string>& BattedBall();   // "Spray", "Pull", "Dead Pull"
  static const std::vector<std::string>& BatterTypes();  // "Neutral" .. "Fly+"
  static const std::vector<std::string>& PitcherTypes(); // "Standard" .. "Fly+++"
  static const std::vector<std::string>& PitchNames();   // "fastball" .. "forkball"
  static std::vector<std::string> Days(bool withNone);   // " 1" .. " 31"
};

// The display: fills the form and makes the display's repairs in the records
// (codes below their lists raised, an inactive period without a stop month
// cleared, the clutch mark), which stay even when the user cancels.
ModifyPlayerForm DisplayModifyPlayer(records::PlayerRecord& p, records::PlayerExtraRecord& x,
                                     const std::string& nickname, int salaryValue);

// Writes the form into the records and the nickname entry; nothing when a
// box does not fit its field (the outcome says which).
SaveOutcome SaveModifyPlayer(const ModifyPlayerForm& f, records::PlayerRecord& p, records::PlayerExtraRecord& x,
                             std::string& nickname);

// The same over the player at `place` of team slot `slot` (his extras, nickname
// and salary value beside him).
ModifyPlayerForm DisplayModifyPlayerAt(int slot, int place);
SaveOutcome SaveModifyPlayerAt(const ModifyPlayerForm& f, int slot, int place);

// A picked photo name the player's record takes on saving: more than five
// characters ending in .bmp, .jpg, jpeg or .wmf (a gif is shown, not stored).
bool PhotoChoiceStored(std::string_view choice);
// The picture files a photo folder lists (.jpg, .jpeg, .wmf, .bmp, .gif, any case), sorted.
std::vector<std::string> PhotoFilesIn(const std::string& folder);
// The league's player-photo folder on this machine, and a plain file name in it ("" for any other name).
std::string PhotoFolder();
std::string PhotoPath(std::string_view name);
// "https://host/search?q=First+Last+Baseball+Images": only the query's value carries the names.
std::string PhotoSearchAddress(std::string_view host, const records::PlayerRecord& p);

}  // namespace halvar::rosters::editors
