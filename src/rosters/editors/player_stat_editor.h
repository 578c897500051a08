// The one-player statistic editor: the texts of its boxes are the edit
// buffer over one player's real or replay set. Changing a total estimates
// its part against left-handers and the rest follows; Save checks the boxes,
// then writes only the boxes that differ from what was shown.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

inline constexpr int kStatSplitRows = 11;  // AB .. SF
inline constexpr int kBatMiscRows = 6;     // G .. Grand Slams
inline constexpr int kPitchMiscRows = 15;  // G .. Hold
inline constexpr int kFieldPositions = 9;
inline constexpr int kFieldColumns = 10;   // G .. Range

enum class BoxGroup { BatMisc, BatTotal, BatLeft, BatRight, PitchMisc, PitchTotal, PitchLeft, PitchRight, Field, Single };

// Field columns 1..10.
enum FieldColumn : int { kFieldG = 1, kFieldGS, kFieldInn, kFieldPO, kFieldA, kFieldE, kFieldDP, kFieldTP, kFieldGreat, kFieldRange };
// Single boxes 1..10.
enum SingleBox : int { kArmOF = 1, kArmC, kPassedBallsBox, kSBvsPitcher, kCSvsPitcher, kSBvsCatcher, kCSvsCatcher, kBaseRun, kBunt, kHitAndRun };
inline constexpr int kSingleBoxes = 10;

// Rows of the split groups, 1-based as the captions run.
enum SplitRow : int { kRowAB = 1, kRowH, kRow2B, kRow3B, kRowHR, kRowRBI, kRowBB, kRowK, kRowHBP, kRowSH, kRowSF };

// Row and column are 1-based; `column` is used by the fielding group only
// (row = position 1 P to 9 RF).
struct Box {
  BoxGroup group;
  int row;
  int column = 0;
  bool operator==(const Box&) const = default;
};

// The choice lists of the attribute and playing-time frames: selected
// indices (-1 none) and the texts of the lists that may be typed.
struct StatEditorChoices {
  int battingGames = 150;
  std::string battingGamesText = "150";  // the list's text, which may be typed
  int starter = 4;
  std::string average = ".260";
  std::array<int, 4> battingAttributes{3, 3, 3, 3};  // power, speed, walks, strikeouts
  int pitchingGames = -1;
  int role = 4;
  std::string era = "4.50";
  std::array<int, 2> pitchingAttributes{3, 3};  // walks, strikeouts
  std::array<int, 3> position{0, 0, 0};
  std::array<int, 3> range{5, 5, 5};
  std::string projection = "10";
};

class PlayerStatEditor {
 public:
  // Fills every box and the presets from `p` (and `x`, the replay fielding
  // outs) for `set` 1 real or 2 replay. Writes nothing.
  void Show(const records::PlayerRecord& p, const records::PlayerExtraRecord* x, int set);

  const std::string& Text(Box b) const;
  // A box's text as the user or a command sets it; a change runs the box's
  // handler (a total estimates its vs-left box, a vs-left box sets vs-right).
  void Set(Box b, std::string_view text);
  double Value(Box b) const { return CellValue(Text(b)); }

  int StatSet() const { return set_; }
  const std::string& Caption() const { return caption_; }
  const std::string& SetLabel() const { return setLabel_; }

  // "Avg .298  L .250  R .310", the same over the lines against him, and "ERA  3.55".
  std::string BattingAverageCaption() const;
  std::string PitchingAverageCaption() const;
  std::string EraCaption() const;

  // Checks the boxes; when they pass, writes the changed ones into `p` and
  // `x` and gives saved. A refusal names what is wrong and changes nothing.
  SaveOutcome Save(records::PlayerRecord& p, records::PlayerExtraRecord* x) const;

  StatEditorChoices choices;

  // What the estimate handlers read of the player as he was shown.
  std::string bats, throws;
  int realAtBats = 0, realGames = 0;

 private:
  std::string& At(Box b);
  void BattingTotalChanged(int row);
  void PitchingTotalChanged(int row);

  struct Boxes {
    std::array<std::string, kBatMiscRows> batMisc;
    std::array<std::array<std::string, kStatSplitRows>, 3> bat;  // total, left, right
    std::array<std::string, kPitchMiscRows> pitchMisc;
    std::array<std::array<std::string, kStatSplitRows>, 3> pitch;
    std::array<std::array<std::string, kFieldColumns>, kFieldPositions> field;
    std::array<std::string, kSingleBoxes> single;
  };
  Boxes boxes_;
  int set_ = 1;
  std::string caption_, setLabel_;
};

// Innings pitched counted in outs as text: 371 outs "123.2"; empty for 0 or less.
std::string InningsPointText(int outs);
// An innings value read back: three times the whole part, plus the last digit
// when it is not whole (123.2 is 371, 45.25 is 140).
double InningsOuts(double innings);

}  // namespace halvar::rosters::editors
