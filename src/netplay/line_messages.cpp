#include "netplay/line_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/running/chance_common.h"
#include "game/screen_paint.h"
#include "game/sound/game_sounds.h"
#include "league/files/league_state.h"
#include "netplay/host_session.h"
#include "netplay/image_fields.h"
#include "netplay/net_game.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

namespace halvar::netplay {
namespace {

using namespace image;

std::size_t Z(int k) { return static_cast<std::size_t>(k); }

namespace qp {
constexpr std::size_t kCount = 0, kText = 1, kStretchCode = 41, kStretchBase = 42, kCue = 43, kHitSound = 45,
                      kEffectSound = 47, kUmpireSound = 49, kRunners = 63, kBall = 79, kDecisions = 83, kFielders = 131,
                      kPlayRunnerBase = 167;
}  // namespace qp

namespace cg {
constexpr std::size_t kHomeRuns = 0, kTriples = 8, kDoubles = 16, kHits = 24, kWalks = 32, kStrikeouts = 40,
                      kHitBatsmen = 48, kPitchA = 56, kPitchB = 64, kMode = 72;
}  // namespace cg

template <class T>
Checked<T> Refuse(const char* keyword, const std::string& why) {
  return Checked<T>::Refused(std::string(keyword) + ": " + why);
}

bool IsSpotCode(int code) { return code >= 0 && code <= kHomePlateSpot; }

// This computer's spot of base code 1 to 4 (4 home plate); none for a
// picture not painted yet.
bool SpotOf(int code, int& x, int& y) {
  const auto& m = engine::TheMarkerGeometry();
  if (code < 1 || code > kHomePlateSpot) return false;
  x = m.BaseSpotX[Z(code)];
  y = m.BaseSpotY[Z(code)];
  return x != 0 || y != 0;
}

// A target travels as the base whose spot has its height, so a slide's end
// past the bag or a fielder beside it still goes; first and third stand at
// one height, so of those the base nearer across (after `shift`) is taken,
// lest a throw to third arrive at first.
int CodeOf(int left, int top, int shift) {
  if (top == 0) return 0;  // no target on the line
  int best = 0, bestOff = 0;
  for (int code = 1; code <= kHomePlateSpot; ++code) {
    int x = 0, y = 0;
    if (!SpotOf(code, x, y) || y != top) continue;
    const int off = std::abs(x + shift - left);
    if (best == 0 || off < bestOff) best = code, bestOff = off;
  }
  return best;
}

}  // namespace

// --- QUICKPRINT ---------------------------------------------------------------------

std::string QuickPrintMessage(const QuickPrintRecord& r) {
  std::string image(kQuickPrintImage, '\0');
  PutByte(image, qp::kCount, std::clamp(r.lineCount, 0, kQuickPrintLines));
  PutText(image, qp::kText, platform::Left(r.text, kQuickPrintText), kQuickPrintText);
  PutText(image, qp::kStretchCode, platform::Left(r.stretchPlayCode, 1), 1);
  PutByte(image, qp::kStretchBase, r.stretchBase);
  PutInteger(image, qp::kCue, r.cue);
  PutInteger(image, qp::kHitSound, r.hitSound);
  PutInteger(image, qp::kEffectSound, r.effectSound);
  PutInteger(image, qp::kUmpireSound, r.umpireSound);
  for (int k = 1; k <= 3; ++k) PutLong(image, qp::kRunners + 4 * Z(k - 1), r.runnerSpot[Z(k)]);
  PutLong(image, qp::kBall, r.ballSpot);
  for (int k = 1; k <= 3; ++k) PutLong(image, qp::kDecisions + 4 * Z(k - 1), r.runnerDecisions[Z(k)]);
  for (int k = 1; k <= 9; ++k) PutLong(image, qp::kFielders + 4 * Z(k - 1), r.fielderSpot[Z(k)]);
  PutByte(image, qp::kPlayRunnerBase, r.playRunnerBase);
  return RecordFrame(Keyword::QuickPrint, {{image, kQuickPrintCarrier}});
}

Checked<QuickPrintRecord> ReadQuickPrint(const Frame& frame) {
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  QuickPrintRecord r;
  r.lineCount = std::min(Byte(p, qp::kCount), kQuickPrintLines);
  if (r.lineCount == 0) return Refuse<QuickPrintRecord>("QUICKPRINT", "the line number is 0");
  r.text = Plain(p.substr(qp::kText, kQuickPrintText));
  r.stretchPlayCode = Plain(p.substr(qp::kStretchCode, 1));
  r.stretchBase = Byte(p, qp::kStretchBase);
  r.playRunnerBase = Byte(p, qp::kPlayRunnerBase);
  // A base past home is read as none; the line is still shown.
  if (r.stretchBase > kHomePlateSpot) r.stretchBase = 0;
  if (r.playRunnerBase > kHomePlateSpot) r.playRunnerBase = 0;
  r.cue = Integer(p, qp::kCue);
  r.hitSound = Integer(p, qp::kHitSound);
  r.effectSound = Integer(p, qp::kEffectSound);
  r.umpireSound = Integer(p, qp::kUmpireSound);
  for (int k = 1; k <= 3; ++k) r.runnerSpot[Z(k)] = Long(p, qp::kRunners + 4 * Z(k - 1));
  r.ballSpot = Long(p, qp::kBall);
  for (int k = 1; k <= 3; ++k) r.runnerDecisions[Z(k)] = Long(p, qp::kDecisions + 4 * Z(k - 1));
  for (int k = 1; k <= 9; ++k) r.fielderSpot[Z(k)] = Long(p, qp::kFielders + 4 * Z(k - 1));
  // A code outside 1 to 4 places nothing: the target stays as it was.
  for (auto* code : {&r.ballSpot, &r.runnerSpot[1], &r.runnerSpot[2], &r.runnerSpot[3]})
    if (!IsSpotCode(*code)) *code = 0;
  for (int& code : r.fielderSpot)
    if (!IsSpotCode(code)) code = 0;
  return {r, {}};
}

// --- CHANCE-GRID --------------------------------------------------------------------

std::string ChanceGridMessage(const ChanceGridRecord& r) {
  std::string image(kChanceGridImage, '\0');
  PutReal(image, cg::kHomeRuns, r.homeRuns);
  PutReal(image, cg::kTriples, r.triples);
  PutReal(image, cg::kDoubles, r.doubles);
  PutReal(image, cg::kHits, r.hits);
  PutReal(image, cg::kWalks, r.walks);
  PutReal(image, cg::kStrikeouts, r.strikeouts);
  PutReal(image, cg::kHitBatsmen, r.hitBatsmen);
  PutReal(image, cg::kPitchA, r.pitchChanceA);
  PutReal(image, cg::kPitchB, r.pitchChanceB);
  PutByte(image, cg::kMode, r.pitchByPitchMode);
  return RecordFrame(Keyword::ChanceGrid, {{image, kChanceGridCarrier}});
}

Checked<ChanceGridRecord> ReadChanceGrid(const Frame& frame) {
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  ChanceGridRecord r;
  const struct {
    double* value;
    std::size_t at;
  } fields[] = {{&r.homeRuns, cg::kHomeRuns}, {&r.triples, cg::kTriples},       {&r.doubles, cg::kDoubles},
                {&r.hits, cg::kHits},         {&r.walks, cg::kWalks},           {&r.strikeouts, cg::kStrikeouts},
                {&r.hitBatsmen, cg::kHitBatsmen}, {&r.pitchChanceA, cg::kPitchA}, {&r.pitchChanceB, cg::kPitchB}};
  for (const auto& field : fields) {
    const double value = Real(p, field.at);
    if (!std::isfinite(value)) return Refuse<ChanceGridRecord>("CHANCE-GRID", "a chance is not a finite number");
    *field.value = value;
  }
  // 1 is pitch by pitch; any other value plate appearance by plate appearance.
  r.pitchByPitchMode = Byte(p, cg::kMode) == 1 ? 1 : 0;
  return {r, {}};
}

// --- the engine's state ---------------------------------------------------------------

int BaseSpotCode(int left, int top) { return CodeOf(left, top, 0); }
int FielderSpotCode(int left, int top) { return CodeOf(left, top, -engine::kBesideTheBag); }
bool BaseSpotOf(int code, int& x, int& y) { return SpotOf(code, x, y); }
bool FielderSpotOf(int code, int& x, int& y) {
  if (!SpotOf(code, x, y)) return false;
  x -= engine::kBesideTheBag;
  return true;
}

QuickPrintRecord QuickPrintOfLine(int line) {
  const auto& g = engine::TheGame();
  line = std::clamp(line, 1, engine::kMaxPlayLines);
  const std::size_t L = Z(line);
  QuickPrintRecord r;
  // The newest line goes at the last place the client keeps; the host's own
  // count is left alone, so its later lines are not written over.
  r.lineCount = std::min(line, kQuickPrintLines);
  r.text = platform::Left(g.PlayLines[L].Text, kQuickPrintText);
  r.cue = engine::PlayLineCue(line);
  r.stretchBase = std::clamp(engine::Running().Play.StretchBase, 0, kHomePlateSpot);
  // The stretch's ruling as its letter: "Y" safe, "N" out, none while undecided.
  const auto verdict = engine::Running().Play.StretchVerdict;
  r.stretchPlayCode = verdict == engine::Ruling::Safe ? "Y" : verdict == engine::Ruling::Out ? "N" : "";
  r.hitSound = game::sound::LineHitSoundShown(line);
  r.effectSound = g.LineCrowdSound[L];
  r.umpireSound = g.LineUmpireSound[L];
  r.playRunnerBase = std::clamp(g.PlayRunnerBase, 0, kHomePlateSpot);
  // The runners' decisions go as zeros (the client takes whatever comes).
  // The runners' targets by the base each held as the play began, the
  // fielders' by position, and the ball's.
  for (int runner = 1; runner <= 3; ++runner)
    r.runnerSpot[Z(runner)] = BaseSpotCode(g.LineRunnerX[Z(runner)][L], g.LineRunnerY[Z(runner)][L]);
  r.ballSpot = BaseSpotCode(g.LineBallX[L], g.LineBallY[L]);
  for (int fielder = 1; fielder <= 9; ++fielder)
    r.fielderSpot[Z(fielder)] = FielderSpotCode(g.LineFielderX[Z(fielder)][L], g.LineFielderY[Z(fielder)][L]);
  return r;
}

void TakeQuickPrint(const QuickPrintRecord& r) {
  auto& g = engine::TheGame();
  const int line = std::clamp(r.lineCount, 1, kQuickPrintLines);
  const std::size_t L = Z(line);
  g.PlayLineCount = line;
  g.PlayLines[L].Text = r.text;
  engine::SetPlayLineCue(line, r.cue);
  engine::Running().Play.StretchBase = r.stretchBase;
  engine::Running().Play.StretchVerdict = r.stretchPlayCode == "Y"   ? engine::Ruling::Safe
                                          : r.stretchPlayCode == "N" ? engine::Ruling::Out
                                                                     : engine::Ruling::Undecided;
  g.LineHitSound[L] = r.hitSound;
  g.LineCrowdSound[L] = r.effectSound;
  g.LineUmpireSound[L] = r.umpireSound;
  g.PlayRunnerBase = r.playRunnerBase;
  for (int k = 1; k <= 3; ++k) g.RunnerDecisions[Z(k)] = r.runnerDecisions[Z(k)];
  int x = 0, y = 0;
  for (int fielder = 1; fielder <= 9; ++fielder) {
    if (!FielderSpotOf(r.fielderSpot[Z(fielder)], x, y)) continue;
    g.LineFielderX[Z(fielder)][L] = x;
    g.LineFielderY[Z(fielder)][L] = y;
  }
  for (int runner = 1; runner <= 3; ++runner) {
    if (!SpotOf(r.runnerSpot[Z(runner)], x, y)) continue;
    g.LineRunnerX[Z(runner)][L] = x;
    g.LineRunnerY[Z(runner)][L] = y;
  }
  if (SpotOf(r.ballSpot, x, y)) {
    g.LineBallX[L] = x;
    g.LineBallY[L] = y;
  }
}

ChanceGridRecord ChanceGridNow() {
  const auto& f = engine::Finder();
  ChanceGridRecord r;
  r.homeRuns = f.HomeRunsPer1000;
  r.triples = f.TriplesPer1000;
  r.doubles = f.DoublesPer1000;
  r.hits = f.HitsPer1000;
  r.walks = f.WalksPer1000;
  r.strikeouts = f.StrikeoutsPer1000;
  r.hitBatsmen = f.HitByPitchPer1000;
  r.pitchChanceA = f.DecidingPitchChance;
  r.pitchChanceB = f.PitchStrikeChance;
  r.pitchByPitchMode = engine::TheGame().PitchByPitchMode == 1 ? 1 : 0;
  return r;
}

void TakeChanceGrid(const ChanceGridRecord& r) {
  auto& f = engine::Finder();
  f.HomeRunsPer1000 = r.homeRuns;
  f.TriplesPer1000 = r.triples;
  f.DoublesPer1000 = r.doubles;
  f.HitsPer1000 = r.hits;
  f.WalksPer1000 = r.walks;
  f.StrikeoutsPer1000 = r.strikeouts;
  f.HitByPitchPer1000 = r.hitBatsmen;
  f.DecidingPitchChance = r.pitchChanceA;
  f.PitchStrikeChance = r.pitchChanceB;
  engine::TheGame().PitchByPitchMode = r.pitchByPitchMode;
}

game::ChanceValues ReceivedChanceValues() {
  const auto& f = engine::Finder();
  return {f.HitsPer1000,      f.DoublesPer1000,    f.TriplesPer1000,      f.HomeRunsPer1000,  f.WalksPer1000,
          f.HitByPitchPer1000, f.StrikeoutsPer1000, f.DecidingPitchChance, f.PitchStrikeChance};
}

ReplayReview ReplayNow() {
  const auto& g = engine::TheGame();
  const auto& f = engine::Finder();
  const auto& s = engine::SharedPlay();
  ReplayReview r;
  r.play = platform::Left(f.ReplayReviewPlay, 50);
  r.reversalChance = std::clamp(f.OverturnChance, 0, 99);
  r.challengeSide = std::clamp(f.ReviewingSide, 1, 2);
  r.crewChief = s.CrewChiefReview == 1;
  r.replayBooth = s.BoothReview == 1;
  if (f.ReplayReviewPlay.starts_with("BASEPLAY")) r.name = s.RunnerName;
  else if (f.ReplayReviewPlay.starts_with("STEAL")) {
    const int runner = g.RunnersBeforePlay[1];
    if ((g.BattingSide == 1 || g.BattingSide == 2) && runner >= 1 && runner <= kRosterPlaces)
      r.name = engine::chance::LastName(g.BattingSide, runner);
  }
  else r.name = f.BatterName;
  r.name = platform::Left(platform::Trim(r.name), 15);
  return r;
}

// --- the host's hooks -------------------------------------------------------------------

HostLines::HostLines(HostSession& session, EventPump& pump) : session_(session), pump_(pump) {}

HostLines::~HostLines() = default;

bool HostLines::Linked() const { return !session_.Ended() && engine::TheGame().InternetConnected; }

bool HostLines::Await(Wait wait) {
  // The table's limit, though the session's own deadline would end it too.
  return AwaitUntil([this, wait] { return !session_.Waiting(wait); }, wait);
}

bool HostLines::AwaitUntil(const std::function<bool()>& done, Wait wait) {
  const Milliseconds deadline = pump_.Now() + Limit(wait).limit;
  while (!done()) {
    if (session_.Ended()) return false;
    if (pump_.Now() >= deadline) {
      session_.Disconnect("The other computer did not answer in time (waiting for " + std::string(Limit(wait).what) +
                          "); the game goes on here.");
      return false;
    }
    pump_.RunEvents(20);
    session_.Tick(pump_.Now());
  }
  return !session_.Ended();
}

void HostLines::ShowPlayLine(int line) {
  if (!Linked() || line < 1) return;
  // The play the line belongs to is shown on the client first.
  if (!Await(Wait::ClientViewedPlay)) return;
  session_.SendQuickPrint(QuickPrintMessage(QuickPrintOfLine(line)), pump_.Now());
  Await(Wait::ClientViewedPlay);
}

void HostLines::ShowPlayLine() { ShowPlayLine(engine::TheGame().PlayLineCount); }

namespace {

// The grid goes where the host's own screen would show it.
bool ChancesShown() {
  namespace lr = records::league_rules;
  const auto& rules = league::League().rules.LeagueRules;
  return rules.Get(lr::HideRealStats) != 1 && rules.Get(lr::AlternateRealityRatings) != 1 &&
         rules.Get(lr::Outcome) == 1 && engine::TheGame().GameUnderway;
}

}  // namespace

// Every chances-only pass of the finder ends here: the one before each of the
// client's calls and the one a computer pinch hitter's entry makes.
void HostLines::SendChanceGrid() {
  if (!Linked() || !ChancesShown()) return;
  session_.Send(ChanceGridMessage(ChanceGridNow()));
}

void HostLines::OfferChances() {
  if (!Linked()) return;
  // The chances-only pass ends in SendChanceGrid; the game's state and draws are put back after it.
  if (ChancesShown()) game::CurrentChances();
}

bool HostLines::SendReplayAndWait() {
  if (!Linked()) return false;
  session_.SendReplay(ReplayNow(), pump_.Now());
  return Await(Wait::ClientGotReplay);
}

bool HostLines::SendRulingAndWait(int ruling) {
  if (!Linked()) return false;
  session_.SendRuling(ruling, pump_.Now());
  return Await(Wait::ClientGotReplay);
}

bool HostLines::ReviewOnLink() {
  if (!SendReplayAndWait() || engine::Finder().ReviewingSide != session_.ClientSide()) return false;
  // The client's manager challenges or lets the call pass; on no answer in
  // time the link is gone, and on an answer refused for its checks, the
  // review goes on as the computer's would. The review itself is the
  // engine's, seen or not.
  if (AwaitUntil([this] { return session_.ChallengeAnswer().has_value() || session_.ChallengeNotTaken(); },
                 Wait::ClientGotReplay) &&
      session_.ChallengeAnswer() && !*session_.ChallengeAnswer()) {
    ReviewSettled(false);
    return true;
  }
  engine::DecideReplayReview();
  ReviewSettled(true);
  return true;
}

void HostLines::ReviewSettled(bool challenged) {
  SendRulingAndWait(!challenged ? kCallNotChallenged : engine::SharedPlay().ReviewOverturned == 1 ? 1 : 0);
}

void HostLines::ShowChallengeDialog() {
  if (ReviewOnLink()) return;
  engine::ReplayChallengeView::ShowChallengeDialog();
  ReviewSettled(true);
}

// --- the client's ----------------------------------------------------------------------

void ClientGame::QuickPrint(const QuickPrintRecord& line) {
  TakeQuickPrint(line);
  screen_.ShowPlayLine(line.lineCount, line.text);
}

void ClientGame::ChanceGrid(const ChanceGridRecord& grid) {
  TakeChanceGrid(grid);
  screen_.ShowChanceGrid();
}

void ClientGame::Ruling(int ruling, std::function<void()> shown) {
  std::weak_ptr<ClientGame*> game = alive_;
  screen_.ShowRuling(ruling, [game, shown = std::move(shown)] {
    if (game.lock()) shown();
  });
}

}  // namespace halvar::netplay
