// The pickers' shared helpers, the remark on a pitcher who is not sharp today
// and the grounder fielding phrase.
#include "engine/core/finder_state.h"
#include "engine/core/this_game_line.h"
#include "engine/phrasing/pickers.h"

#include <utility>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/setup.h"
#include "engine/phrasing/commentary.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/trimmed_phrases.h"
#include "league/loader/daily_status.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

namespace phrasing {

namespace {
// Declared before gCrowd because objects in one file are initialised in order and the binding is
// built from this one.
CrowdNoise gSilentCrowd;
platform::Binding<CrowdNoise> gCrowd{gSilentCrowd};
}  // namespace

// An empty head is no match. A text shorter than the head needs no length check, since substr
// stops at the end of the text and the comparison then fails.
bool StartsWith(std::string_view text, std::string_view head) {
  return !head.empty() && text.substr(0, head.size()) == head;
}

// The length test has to come before the subtraction: with a longer tail the unsigned difference
// would wrap and substr would throw.
bool EndsWith(std::string_view text, std::string_view tail) {
  return !tail.empty() && text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Side and player both count from 1. Anything outside the ranges gives null, so a 0 from FielderAt
// can be passed straight in and the name helpers below turn it into an empty string.
const records::PlayerRecord* GamePlayer(int side, int player) {
  if (side < 1 || side > kSides || player < 1 || player > kLineupPlayers) return nullptr;
  return &league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

std::string LastNameOf(int side, int player) {
  const auto* rec = GamePlayer(side, player);
  return rec ? platform::Trim(rec->Text(records::player::LastName)) : std::string{};
}

std::string FirstNameOf(int side, int player) {
  const auto* rec = GamePlayer(side, player);
  return rec ? platform::Trim(rec->Text(records::player::FirstName)) : std::string{};
}

// Gives the lineup number of the fielder at a position from 1 to 9, not the position itself. 0
// stands for nobody, and GamePlayer and FielderRating both accept it as such.
int FielderAt(int position) {
  const auto& game = G();
  if (position < 1 || position > 9 || game.FieldingSide < 1 || game.FieldingSide > kSides) return 0;
  return game.FieldersByPosition[Z(game.FieldingSide)][Z(position)];
}

double FielderRating(int position) {
  const int player = FielderAt(position);
  if (player < 1 || player > kLineupPlayers) return 0;
  // The whole-number rating at the position the narration compares with its
  // draws (the phrasing Parts' PositionFieldingRatings, kept by the club load
  // as the range rating), not the fielding value between 0.751 and 1.
  return league::RangeRatingOf(position, G().FieldingSide, player);
}

namespace {
// The preference's side lives with the game services' values; read it where it is.
template <class State>
int BiasSideOf(const State& state) {
  if constexpr (requires { state.PlayByPlayBiasSide; }) {
    return state.PlayByPlayBiasSide;
  } else {
    return 0;
  }
}
}  // namespace

int BiasSide() { return BiasSideOf(G()); }

// The caller's draw sets how often the first name is used: PhraseOutCount passes R(2) and
// PhraseBlooper passes R(5), and a 1 selects it. It also takes a batter on the favoured side with
// a first name on record; otherwise the finder's batter name is used.
std::string BatterCalled(int draw) {
  const auto& game = G();
  if (draw == 1 && BiasSide() == game.BattingSide) {
    const std::string first = FirstNameOf(game.BattingSide, game.CurrentBatter);
    if (!first.empty()) return first;
  }
  return Finder().BatterName;
}

// Depends on when it is called. Before the picker sets FielderNamed it gives the fielder's name,
// afterwards "he", so callers read it before they set the flag.
std::string He() { return G().FielderNamed == 1 ? std::string("he") : G().ChasingFielderName; }

// The two digits of the location are the two positions: 43 names the fielders at 4 and 3, in that
// order. Any other code gives an empty string. HasPair in the chase pickers lists the same five
// codes and must stay in step with this switch.
std::string PairText(int location) {
  int first = 0;
  int second = 0;
  switch (location) {
    case 43: first = 4; second = 3; break;
    case 56: first = 5; second = 6; break;
    case 64: first = 6; second = 4; break;
    case 78: first = 7; second = 8; break;
    case 89: first = 8; second = 9; break;
    default: break;
  }
  if (first == 0) return {};
  return FielderNameAtPlayStart(first) + " and " + FielderNameAtPlayStart(second);
}

void AdjustCrowd() {
  if (G().QuickPlayOn == 1) return;
  gCrowd.Get().AdjustCrowdLevel();
}

}  // namespace phrasing

using namespace phrasing;

std::string StoredPhrase(int group) { return std::string(StoredPhraseView(group)); }

std::string WithSubject(std::string_view subject, std::string_view phrase) {
  static constexpr std::string_view kOwnSubjects[] = {"he", "he's", "he'll", "it", "it's", "an", "a", "the", "his", "they"};
  const std::string text = platform::Trim(phrase);
  // With no space in the text, find returns npos and the whole text is taken as the first word.
  // The comparison is on the complete word in lower case, so "It clanks" matches "it" but "items"
  // does not.
  const std::string first = platform::LCase(text.substr(0, text.find(' ')));
  for (std::string_view own : kOwnSubjects)
    if (first == own) return text;
  return std::string(subject) + " " + text;
}

std::string_view StoredPhraseView(int group) {
  // Drawn before the group is checked, so an invalid group uses up a draw just as a valid one does
  // and returns an empty view.
  const int variant = formulas::RandomSpread(10);
  if (group < 1 || group > league::kPhraseGroups) return {};
  return TrimmedPhrase(group, variant);
}

platform::Binding<CrowdNoise>& CrowdNoiseBinding() { return phrasing::gCrowd; }

// The pickers pass facts to one another through these flags, so they must be cleared before the
// next play is told. A leftover OutCountTold would silence PhraseOutCount, a leftover LeapTold
// would silence PhraseLeaps, and a leftover FielderNamed would give "he" for a fielder not yet
// introduced.
void ResetPhrasePlayFlags() {
  ResetCommentaryForPlay();
  auto& g = G();
  g.ChasingFielderName.clear();
  g.FieldingTold = 0;
  g.FielderCharged = 0;
  g.FielderNamed = 0;
  g.BatterNamed = 0;
  g.DiveFlag = 0;
  g.LeapFlag = 0;
  g.LeapTold = 0;
  g.WallCrashFlag = 0;
  g.ReachInFlag = 0;
  g.BobbledFlag = 0;
  g.TwoFieldersFlag = 0;
  g.UnderItFlag = 0;
  g.GoingBackSaid = 0;
  g.LateJumpFlag = 0;
  g.ChasingFielderRating = 0;
  g.DivingPlayer = 0;
  g.OutCountTold = 0;
  g.CatchLines.fill(0);
  g.CatchLineCount = 0;
  g.HitCalled = 0;
  g.BaseHitTold.fill(0);
  g.LookedAtSecond = 0;
  g.TargetFielderName.clear();
  g.ReceivingFielder = 0;
  g.TagPlayer = 0;
  g.DragBuntOn = 0;
  g.BuntInterferencePlay = 0;
}

// --- not sharp today ---

void CheckNotSharpToday() {
  auto& g = G();
  const records::PlayerRecord* pitcher = GamePlayer(g.FieldingSide, g.CurrentPitcher);
  if (!pitcher) return;
  namespace pl = records::pitching_line;
  namespace bl = records::batting_line;
  const int fs = g.FieldingSide, cp = g.CurrentPitcher;
  const int earnedRuns = this_game::Pitching(fs, cp, pl::EarnedRuns);
  const int outs = this_game::Pitching(fs, cp, pl::OutsPitched);
  const int wildPitches = this_game::Pitching(fs, cp, pl::WildPitches);
  const int walks = this_game::Allowed(fs, cp, bl::Walks);
  const int hitBatters = this_game::Allowed(fs, cp, bl::HitByPitch);
  const auto& forms = league::DailyStatus().DailyForm;
  // The side is tested first; passing that test proves forms is not empty, which makes reading
  // forms[0] valid. A pitcher outside the table counts as form 0.
  const int form = Z(g.FieldingSide) < forms.size() && Z(g.CurrentPitcher) < forms[0].size()
                       ? forms[Z(g.FieldingSide)][Z(g.CurrentPitcher)]
                       : 0;
  const int passes = walks + hitBatters;
  const int freeBases = wildPitches + passes;
  // Dividing by 3.0 keeps the part innings: 4 outs are 1.33 innings, where whole-number division
  // would give 1.
  const double innings = outs / 3.0;
  bool notSharp = false;

  {  // heavy damage
    // Both limits are drawn before the test. Inside the condition the second draw would be skipped
    // whenever the first half failed, shifting the draws that follow. With r3 = 2 and r4 = 3, six
    // earned runs within ten outs raise the verdict.
    const int r3 = R(3);
    const int r4 = R(4);
    if (earnedRuns >= r3 + 4 && outs <= r4 + 7) notSharp = true;
  }
  // Form moves the limit: with a draw of 1, a form of -1 needs 3 earned runs and a form of 2 needs
  // 6. The whole block, including its draws, is skipped when this fails.
  if (earnedRuns >= R(2) + 3 + form && innings < 5) {  // early trouble
    const int a = R(3);
    if (wildPitches >= 2 && walks > a + 5) notSharp = true;
    const int b = R(3);
    if (wildPitches >= 3 && walks > b + 6) notSharp = true;
    if (passes >= R(3) + 4) notSharp = true;
    // After 4 outs the limit is 3.33, so four walks and hit batters together are enough.
    if (passes > innings + 2) notSharp = true;
    // These two steps also wipe out a verdict from the heavy damage block above, not just from
    // this block.
    if (form == 2) notSharp = false;
    const int c = R(10);
    if (form >= 0 && c <= 7) notSharp = false;
    if (form < 0) {
      if (freeBases >= R(2) + 5) notSharp = true;
      if (freeBases > innings + 2) notSharp = true;
    }
  }
  {  // wild start
    const int r3 = R(3);
    const int r2 = R(2);
    if ((form < 0 || r3 == 1) && outs <= r2 + 4) {
      // This draw happens only when the outer test holds. A draw of 1 asks for four free bases,
      // counting wild pitches, walks and hit batters.
      if (freeBases >= R(2) + 3) notSharp = true;
    }
  }
  {  // wilder start
    const int r3 = R(3);
    const int r4 = R(4);
    if ((form < 0 || r3 == 1) && outs <= r4 && freeBases >= 4) notSharp = true;
  }
  {
    const int r = R(10);
    // The last two steps come after the wild start tests because those can raise the verdict again
    // for a pitcher whose form is 0 or better. Here good form clears it on 8 or less and form 0 on
    // 6 or less.
    if (form > 0 && r <= 8) notSharp = false;
  }
  {
    const int r = R(10);
    if (form == 0 && r <= 6) notSharp = false;
  }
  if (notSharp) PhraseLooksOffToday();
}

void PhraseLooksOffToday() {
  RaiseLine();
  const int r = R(10);
  const char* phrase = r <= 2   ? " looks off today"
                       : r <= 4 ? " isn't sharp today"
                       : r == 5 ? " not looking good today"
                       : r == 6 ? " not looking sharp today"
                                : " doesn't look sharp today";
  Write(Finder().PitcherName + phrase);
}

// --- the grounder fielding phrase ---

namespace {

// The side follows from who fields the ball as well as where it is: location 64 is "R" for fielder
// 4 but "L" for fielder 6. Every combination not listed is "L", and a sacrifice bunt gives "IN"
// before any of this is looked at.
std::string FieldingDirection() {
  const auto& g = G();
  if (g.SacrificeBuntOn == CallState::On) return "IN";
  const int f = g.BallFielder;
  const int at = g.BallLocation;
  const bool right = (f == 1 && at == 15) || (f == 3 && at == 43) || (f == 4 && at == 64) || (f == 5 && at == 50) ||
                     (f == 6 && at == 56);
  return right ? "R" : "L";
}

// Reads FielderNamed but leaves it alone; PhraseFieldsIt sets it after the call. A named fielder
// gets the stored phrase by itself, except on "IN", which gives the name either way.
void WriteFielderOffTheBall(const std::string& direction) {
  const auto& g = G();
  const std::string& name = g.ChasingFielderName;
  if (direction == "IN") {
    Write(name + " comes in for it");
    return;
  }
  const bool left = direction == "L";
  const int group = left ? 245 : 246;
  if (g.FielderNamed == 1) {
    Write(StoredPhrase(group));
  } else if (R(10) == 1) {
    Write(name + (left ? " to his left" : " to his right"));
  } else {
    Write(name + " " + StoredPhrase(left ? 245 : 246));
  }
}

}  // namespace

// A charged grounder is finished by one short phrase. Otherwise the ball is told as off the
// fielder or at him, depending on whether BallLocation equals BallFielder, and then the knock-down
// and the bobble each get a rare chance to add lines.
void PhraseFieldsIt() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  if (g.FielderCharged == 1) {
    g.DiveFlag = 0;
    const int r = R(10);
    Append(r == 1 ? "bare hands it" : r == 2 ? "fields it" : r == 3 ? "bare hand pick-up" : "gloves it");
    return;
  }
  if (g.FieldingTold != 1) RaiseLine();

  if (g.BallLocation != g.BallFielder) {
    const std::string direction = FieldingDirection();
    WriteFielderOffTheBall(direction);
    g.FielderNamed = 1;
    Append(R(10) == 1 ? std::string("he fields it") : StoredPhrase(70));
    const int backhand = R(3);
    // Direction "R" with a fielder above 3 leaves fielder 4 at 64, 5 at 50 and 6 at 56. A dive
    // already told rules the backhand out.
    if (backhand == 1 && g.BallFielder > 3 && direction == "R" && g.DiveFlag != 1) {
      const int r = R(10);
      Write(r == 1 ? std::string("backhands it") : r == 2 ? std::string("backhand play") : StoredPhrase(247));
    }
    const int behind = R(2);
    if (behind == 1 && g.BallFielder == 5 && g.BallLocation == 50) Write("backhands it behind the bag");
  }

  // When the fielding has already been told, this block is skipped and FielderNamed keeps the
  // value it came in with. That is the one way to reach the knock-down below with the fielder
  // still unnamed.
  if (g.BallLocation == g.BallFielder && g.FieldingTold != 1) {
    const int r = R(10);
    if (g.FielderNamed == 1) {
      Write(r <= 2 ? "he fields it" : r == 3 ? "gloves it" : r == 4 ? "scoops it" : "fields it");
    } else if (r <= 2) {
      Write(StoredPhrase(153) + " " + name);
    } else if (r == 3) {
      Write("fielded by " + name);
    } else if (r == 4) {
      Write(name + " fields it");
    } else {
      Write(name + " " + StoredPhrase(70));
    }
    g.FielderNamed = 1;
  }

  const int knock = R(30);
  if (knock == 1 && g.FielderCharged != 1 && Finder().GrounderForce == "L" && g.SacrificeBuntOn != CallState::On) {
    // With FieldingTold at 1 no line was raised at the top of the picker, so it is raised here;
    // otherwise the knock-down follows on without another raise.
    if (g.FieldingTold == 1) RaiseLine();
    if (g.FielderNamed == 1) {
      Write("he knocks it down");
    } else if (R(10) == 1) {
      Write(name + " knocks it down");
    } else {
      Write(name + " " + StoredPhrase(359));
    }
    g.FielderNamed = 1;
  }

  const int bobble = R(100);
  if (bobble == 1 && g.FielderCharged != 1 && Finder().GrounderForce != "S" &&
      g.InitialResultCode != ResultCode::BangBang) {
    if (g.FieldingTold == 1) RaiseLine();
    g.BobbledFlag = 1;
    const int r = R(10);
    switch (r) {
      case 1: Write("off " + name + "'s glove"); break;
      case 2: Write("booted by " + name); break;
      case 3: Write(name + " kicked it"); break;
      case 4: Write(name + " muffed it"); break;
      case 5: Write(name + " fumbles it"); break;
      case 6: Write(name + " bobbles it"); break;
      case 7: Write("off the chest of " + name); break;
      default: Write(name + " boots it"); break;
    }
    const int line = g.PlayLineCount;
    // The last index, kMaxPlayLines, is itself valid. Outside the range the mark is dropped and
    // the wording still goes ahead.
    if (line >= 0 && line <= kMaxPlayLines) g.LineFielderToBall[Z(line)] = g.BallFielder;
    const int ouch = R(10);
    const int f = g.BallFielder;
    if ((f == 1 || f == 3 || f == 5) && ouch == 1) Write("ouch, hit " + name + " in a bad spot!");
    if (R(5) == 1) Append("scrambles");
    const int recover = R(10);
    Append(recover == 1   ? "recovers it"
           : recover == 2 ? "keeps it in front of him"
           : recover == 3 ? "recovers nicely"
           : recover == 4 ? "picked it up"
                          : "picks it up");
  }
}

}  // namespace halvar::engine
