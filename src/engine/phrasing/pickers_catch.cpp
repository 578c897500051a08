// The catch of an air ball, the short catch after a dive or leap, and the
// out-count line of a play.
#include "engine/core/finder_state.h"
#include "engine/core/this_game_line.h"
#include "engine/phrasing/pickers_common.h"
#include "league/files/league_state.h"
#include "league/loader/known_players.h"

namespace halvar::engine {

using enum ResultCode;

using namespace phrasing;

namespace {

// The listed names must be first and last name run together without a space, since that is how the
// key is built here. Each name is trimmed before joining.
bool IsBasketCatcher(int player) {
  const std::string joined = FirstNameOf(G().FieldingSide, player) + LastNameOf(G().FieldingSide, player);
  for (std::string_view name : league::KnownBasketCatchers())
    if (joined == name) return true;
  return false;
}

// Every draw of the condition is made, whatever the wall.
bool BasketCatch(double rating, int player, bool wallBars) {
  const int rare = R(1000);
  const int r10 = R(10);
  const int listed = R(20);
  if (wallBars && G().WallCrashFlag == 1) return false;
  // Two independent ways in: on the rare draw a rating of 6 passes when r10 is 6 or less, while a
  // listed player needs only his own draw and no rating.
  return (rare == 1 && rating >= r10) || (listed == 1 && IsBasketCatcher(player));
}

// The count goes up before the store, so entries occupy slots 1 to 9 and slot 0 keeps the zero
// from the reset. Further catches in the same play are not recorded.
void RecordCatchLine() {
  auto& g = G();
  if (g.CatchLineCount >= 9) return;
  ++g.CatchLineCount;
  g.CatchLines[Z(g.CatchLineCount)] = g.PlayLineCount;
}

// Writes to whichever line is current at the moment of the call, so its place before or after
// RaiseLine matters to callers. A line number out of range is ignored.
void SetCurrentLineValue(PlayLineValues& values, int value) {
  const int line = G().PlayLineCount;
  if (line >= 0 && line <= kMaxPlayLines) values[Z(line)] = value;
}

bool CurrentLineEndsWithBang() { return EndsWith(platform::Trim(CurrentPlayLineText()), "!"); }

// Limited to a plain fly out hit straight at the fielder, with no dive or leap and nobody on first
// or second.
void PutoutCountLine(int player) {
  auto& g = G();
  const bool runnerOnFirstOrSecond = g.RunnerOnBase[1] != 0 || g.RunnerOnBase[2] != 0;
  if (g.ResultCode != FlyOut || g.BallLocation != g.BallFielder || Finder().FlyDepth == "L+" || g.DiveFlag != 0 ||
      g.LeapFlag != 0 || runnerOnFirstOrSecond)
    return;
  const auto* rec = GamePlayer(g.FieldingSide, player);
  if (!rec || g.BallFielder < 1 || g.BallFielder > 9) return;
  // The 1 added counts the catch being told on top of the stored putouts.
  const int n = this_game::Fielding(g.FieldingSide, player, g.BallFielder, records::fielding_line::Putouts) + 1;
  const int r2 = R(2);
  // The bar rises with the inning: in the 6th with r2 = 2 it is 5.6, so a sixth putout passes and
  // a fifth does not. A second pair of draws then lets it through on again = 1, or on a high count
  // such as 9 with r3 = 2.
  if (!(n >= 5 && n > r2 + 0.6 * g.Inning)) return;
  const int again = R(2);
  const int r3 = R(3);
  if (!(again == 1 || n >= r3 + 7)) return;
  const auto& ordinals = league::League().names.OrdinalTexts;
  // Counts beyond the table of ordinals are written as plain digits.
  const std::string ordinal = n >= 1 && n < static_cast<int>(ordinals.size()) ? ordinals[Z(n)] : std::to_string(n);
  Write((R(10) <= 3 ? "and has his " : "and makes his ") + ordinal + " putout of the game");
}

}  // namespace

// Three courses: a late jump gets a short ending and returns, an unnamed fielder is introduced by
// name, and a named one gets wording without it. The last two share the closing steps, so the late
// jump records no catch line and no putout count.
void PhraseCatchIt() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  const int player = FielderAt(g.BallFielder);
  const double rating = FielderRating(g.BallFielder);
  // Set for the line after the current one, because this runs ahead of RaiseLine.
  // PhraseMakesTheCatch sets the same value after its RaiseLine and so uses the current line.
  if (g.PlayLineCount + 1 <= kMaxPlayLines) g.LineHitSound[Z(g.PlayLineCount + 1)] = 3;

  if (g.LateJumpFlag == 1) {
    const int r = R(10);
    Append(r == 1   ? "he makes the catch"
           : r == 2 ? "he hauls it in"
           : r == 3 ? "he pulls it in"
           : r == 4 ? "he makes the play"
           : r == 5 ? "he catches it at his belt"
           : r == 6 ? "he catches it at his waist"
                    : "he makes the catch");
    const int r3 = R(3);
    const int r6 = R(6);
    // With r6 = 2 the rating has to be at least 6 for the extra line.
    if (r3 == 1 && rating >= r6 + 4) {
      const int s = R(10);
      Write(s == 1   ? "he makes the catch at his knees"
            : s == 2 ? "he makes the catch at his ankle"
            : s == 3 ? "he slides under it for the out"
                     : "he makes a sliding catch");
    }
    AdjustCrowd();
    return;
  }

  RaiseLine();
  if (g.FielderNamed == 0) {
    const int v = R(10);
    Write(v == 1   ? "and " + name + " catches it"
          : v == 2 ? "and " + name + " hauls it in"
          : v == 3 ? "and " + name + " pulls it in"
                   : "and " + name + " makes the catch");
    if (v == 1) {
      const int corn = R(10);
      if (corn == 1 && g.BallLocation == g.BallFielder && g.ResultCode != LineOut) Write("can of corn for " + name);
    }
    if (v >= 4) {
      if (R(3) == 1) Write("and " + name + " will make the catch");
      // PhraseChasing sets the collision flag, so this line answers its "and they collided!".
      if (g.CollisionOnPlay) Write("but " + name + " held on!");
    }
    if (g.WallCrashFlag == 1) Write("and " + name + " makes the catch!");
    if (BasketCatch(rating, player, true)) {
      Write(R(10) <= 2 ? "and " + name + " catches it at his belt" : "and " + name + " makes a basket catch");
    }
  } else {
    const int v = R(10);
    Write(v == 1   ? std::string("and catches it")
          : v == 2 ? std::string("and he puts it away")
          : v <= 5 ? std::string("and makes the catch")
                   : StoredPhrase(352));
    if (R(10) == 1) {
      Write(StoredPhrase(402));
      // The stored phrase stands in for the out count, and the flag makes PhraseOutCount return at
      // once.
      g.OutCountTold = 1;
    }
    if (g.WallCrashFlag == 1) {
      // The line may already end in an exclamation mark from the stored phrase; the check avoids a
      // second one.
      if (!CurrentLineEndsWithBang()) AppendBangToPlayLine();
      const int r2 = R(2);
      const int r4 = R(4);
      const auto* rec = GamePlayer(g.FieldingSide, player);
      // Without a record or a valid position the range is 0, which cannot reach r4 + 6, so no
      // "wow!" follows.
      const int range = rec && g.BallFielder >= 1 && g.BallFielder <= 9
                            ? rec->Get(records::player::RangeRating, Z(g.BallFielder))
                            : 0;
      if (r2 == 1 && range >= r4 + 6) Append("wow!");
    }
    if (BasketCatch(rating, player, false)) {
      Write(R(10) <= 2 ? "and catches it at his belt" : "and makes a basket catch");
    }
  }
  RecordCatchLine();
  PutoutCountLine(player);
  AdjustCrowd();
}

void PhraseMakesTheCatch() {
  auto& g = G();
  const double rating = FielderRating(g.BallFielder);
  bool greatCatch = false;
  const int fumble = R(50);
  if (fumble == 1 && (g.DiveFlag == 1 || g.LeapFlag == 1)) {
    const int r5 = R(5);
    const int r9 = R(9);
    // Either a rating above the draw or the separate one-value draw is enough, so a low rating
    // does not rule this out.
    if (rating > r9 || r5 == 1) {
      Append(StoredPhrase(174));
      // Marked before RaiseLine, so it belongs to the line that carries the fumble phrase and not
      // to the catch line that follows.
      SetCurrentLineValue(g.LineFielderToBall, g.BallFielder);
      greatCatch = true;
    }
  }
  RaiseLine();
  SetCurrentLineValue(g.LineHitSound, 3);
  const int v = R(10);
  Write(v == 1 ? std::string("and he makes the catch") : v == 2 ? StoredPhrase(33) : StoredPhrase(34));
  if (greatCatch || BiasSide() == g.FieldingSide) AppendBangToPlayLine();
  if (g.ResultCode == FlyOut && g.LeapFlag == 1) {
    const int r30 = R(30);
    const int r5 = R(5);
    if (r30 == 1 || (r5 == 1 && g.WallCrashFlag == 1)) SetCurrentLineValue(g.LineFielderToBall, g.BallFielder);
  }
  // The step above may have added the mark already, so the current text is checked first.
  if (g.WallCrashFlag == 1 && !CurrentLineEndsWithBang()) AppendBangToPlayLine();
  const int reach = R(10);
  if (reach == 1 && g.ReachInFlag == 1) {
    Write("and puts it away for the out");
    g.OutCountTold = 1;
  }
  if (g.FieldingSide == 2) SetCurrentLineValue(g.LineCrowdSound, 63);
  RecordCatchLine();
  AdjustCrowd();
}

// Says the out count at most once per play. It gives way when another picker has told it, when a
// force out was told, or when the current line already ends in "out" or "out!"; in those cases the
// crowd is not adjusted either.
void PhraseOutCount() {
  auto& g = G();
  if (g.OutCountTold == 1 || g.ForceOutTold == 1) return;
  const std::string current = platform::Trim(CurrentPlayLineText());
  if (current == "out" || EndsWith(current, "out") || EndsWith(current, "out!")) return;

  const int outs = g.Outs;
  const int group = outs == 1 ? 303 : outs == 2 ? 304 : outs == 3 ? 305 : 0;
  Append(group ? StoredPhrase(group) : std::string());
  const std::string told = CurrentPlayLineText();
  // The whole line has to equal the phrase, so the plain count is added only when the stored
  // phrase stands alone on its line. Text in front of it, as in "caught, first out", stops the
  // match.
  if (told == "first out") Write("one out");
  if (told == "second out") Write("two out");
  if (told == "third out") Write("three out");

  const char* count = outs == 1 ? "one " : outs == 2 ? "two " : outs == 3 ? "three " : nullptr;
  if (R(10) <= 8) {
    const int w = R(10);
    const char* word = w <= 2 ? "away" : w <= 4 ? "down" : "out";
    // With two outs and w = 3 this reads "two down". An out number other than 1 to 3 has no count
    // word, so nothing is written, though the draws are still made.
    if (count) Write(std::string(count) + word);
  }
  const int retire = R(5);
  if (retire == 1 && (g.ResultCode == PopOut || g.BasesOccupied.empty())) {
    const std::string name = BatterCalled(R(2));
    const int r = R(10);
    Write(r <= 2 ? "and " + name + " is retired" : r == 3 ? "to retire " + name : "and " + name + " is out");
  }
  const int side = R(3);
  if (outs == 3 && side == 1) {
    const int r = R(10);
    Write(r == 1 ? std::string("to end the inning") : r == 2 ? std::string("to retire the side") : StoredPhrase(107));
    const bool sideOk = g.BattingSide >= 1 && g.BattingSide <= kSides && g.Inning >= 0 && g.Inning <= kMaxInnings;
    // A side or inning outside the table counts as no runs, which keeps "to finally end the
    // inning" from being written. With r3 = 1 that line needs four runs.
    const int runs = sideOk ? g.RunsByInning[Z(g.BattingSide)][Z(g.Inning)] : 0;
    const int r3 = R(3);
    const int r5 = R(5);
    if (runs >= r3 + 3 && r5 == 1) Write("to finally end the inning");
  }
  // Set even when the draws added little, so a second call in the same play stays silent.
  g.OutCountTold = 1;
  AdjustCrowd();
}

}  // namespace halvar::engine
