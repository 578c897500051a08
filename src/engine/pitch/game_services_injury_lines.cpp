// The play-by-play lines of an in-game injury, whether the player stays in,
// and the league's injury history entries for league games.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "engine/core/injury_stage_view.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {
namespace {

// Words the injury announcements by random draw and puts them into the play-by-play. NextLineDraw
// supplies the line number and the draw, and PutLine fits the text to the line width. The
// functions that keep a player in or take him out also change game state and can reach
// RecordHistory. Names come from shared state (the finder's batter, the game's injured player, the
// league's message text), so they must be filled in before the call.
constexpr int kInjuryTextsKept = 8;

// A new line whose words are picked by a draw made after the line count grew.
int NextLineDraw(int& line) {
  line = TheGame().PlayLineCount + 1;
  return formulas::RandomNumber(10);
}

void PutLine(int line, const std::string& text) { SetPlayLine(TheGame(), line, platform::FixedText(text, kPlayLineWidth), 0); }

// Outside exhibition games: the history entry of the injured player in the
// league's file, and among the game's injury texts while there is room.
void RecordHistory(int side, int player, const std::string& kind) {
  // An empty history line ends the work before MessageText, the history or the game's texts are
  // touched.
  GameState& g = TheGame();
  if (g.GameType == league::GameKind::Exhibition) return;
  const std::string line = InjuryHistoryLine(side, player, kind);
  if (line.empty()) return;
  league::League().MessageText = line;
  RecordInjuryHistoryLine(side, player, kind);
  // Counted up before storing, so the texts sit at 1 to 8 and place 0 stays unused. A ninth injury
  // still gets its history entry above but no text here.
  if (g.InjuryTextCount < kInjuryTextsKept) {
    ++g.InjuryTextCount;
    g.InjuryTexts[static_cast<std::size_t>(g.InjuryTextCount)] = line;
  }
}

}  // namespace

void AnnouncePitcherInjury() {
  GameState& s = TheGame();
  int line = 0;
  const int r = NextLineDraw(line);
  const char* text = r <= 2 ? " is leaving with a blister"
                     : r <= 5 ? " is out with a blister"
                     : r <= 7 ? " is out with a sore arm"
                              : " is leaving with a sore arm";
  // The code must split where the wording does: a draw of 5 says blister and stores 66, a draw of
  // 6 says sore arm and stores 12.
  s.InjuryKindCode = r <= 5 ? 66 : 12;
  // MessageText must hold the pitcher's name here. RecordHistory overwrites the same field, so a
  // name set before that call is gone.
  PutLine(line, league::League().MessageText + text);
}

void AnnounceBatterLegInjury() {
  GameState& g = TheGame();
  const std::string& batter = Finder().BatterName;
  int line = 0;
  const int r = NextLineDraw(line);
  const char* text = r <= 3 ? " tweaked a hamstring"
                     : r == 4 ? " tweaked a calf muscle"
                     : r <= 6 ? " rolled an ankle"
                              : " turned an ankle";
  // Same bounds as the wording above: up to 3 hamstring, 4 calf, anything higher ankle. Change
  // both together.
  g.InjuryKindCode = r <= 3 ? 3 : r == 4 ? 59 : 1;
  PutLine(line, batter + text);
  // A hit batter's text goes to the same line number, while InjuryKindCode keeps the value of the
  // first draw.
  if (g.ResultCode == ResultCode::HitByPitch) {
    formulas::RandomNumber(10);  // drawn and not used
    PutLine(line, batter + " looks hurt");
  }
}

void AnnounceInjury() {
  const std::string& name = TheGame().InjuredPlayerName;
  int line = 0;
  const int r = NextLineDraw(line);
  const char* text = r <= 2 ? " is injured" : r <= 4 ? " was hurt on the play" : r <= 6 ? " appears to be hurt" : " is hurt";
  PutLine(line, name + text);
  AddPaddedPlayLine("..");
}

void AnnounceInjuryStaysIn(int side, int player) {
  GameState& g = TheGame();
  TheInjuryStageView().ClearInjuryFlag(side, player);
  g.InjuryLength = 0;
  TheInjuryStageView().ClearInjuryFlag(side, player);
  const std::string& name = g.InjuredPlayerName;
  int line = 0;
  const int r = NextLineDraw(line);
  switch (r) {
    case 1: PutLine(line, "but " + name + " will remain in the game"); break;
    case 2: PutLine(line, "he shook it off"); break;
    case 3: PutLine(line, "he's okay"); break;
    case 4: PutLine(line, "he'll remain in the game"); break;
    case 5: PutLine(line, name + " will remain in the game"); break;
    default: PutLine(line, "but he'll stay in the game"); break;
  }
  const int r2 = formulas::RandomNumber(10);
  // The side test comes first because it guards the index into FieldersByPosition.
  const bool fieldingCatcher = side == g.FieldingSide && (side == 1 || side == 2) &&
                               player == g.FieldersByPosition[static_cast<std::size_t>(side)][2];
  // With the catcher-hit mark set, a draw of 8 or less spares the fielding catcher any lasting
  // effect; on 9 he faces the one-in-three draw below like anyone else.
  if (g.CatcherHitMark == 1 && r2 <= 8 && fieldingCatcher) return;
  if (formulas::RandomNumber(3) != 1) return;
  // A side or player outside the table skips the mark, but the line and the history entry still
  // follow.
  if ((side == 1 || side == 2) && player >= 0 && player <= kLineupPlayers)
    g.PlayingHurt[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)] = "1";
  int hurtLine = 0;
  NextLineDraw(hurtLine);  // drawn and not used
  PutLine(hurtLine, "he'll play at reduced effectiveness");
  RecordHistory(side, player, " (Temporary)");
}

void AnnounceInjuryLeavesGame(int side, int player) {
  GameState& g = TheGame();
  const std::string& name = g.InjuredPlayerName;
  int line = 0;
  const int r = NextLineDraw(line);
  if (r == 1) PutLine(line, name + " is leaving the game");
  else if (r == 2) PutLine(line, name + " is heading for the dugout");
  else if (r == 3) PutLine(line, "he's heading for the clubhouse");
  else if (r <= 5) PutLine(line, "he is out for today");
  else if (r <= 7) PutLine(line, "he is out for the game");
  else PutLine(line, "he'll have to leave the game");

  // The notes hold 99; a note past them is not kept.
  if (g.GameNoteCount < 99) {
    // The four note tables share this index, counted from 1: with 98 notes held, the new one goes
    // to place 99.
    ++g.GameNoteCount;
    const auto n = static_cast<std::size_t>(g.GameNoteCount);
    g.GameNoteInning[n] = g.Inning;
    g.GameNotePlayer[n] = player;
    g.GameNoteSide[n] = side;
    g.GameNoteText[n] = "injured, out today";
  }
  // Runs even when the notes are full.
  RecordHistory(side, player, " (Game Only)");
}

}  // namespace halvar::engine
