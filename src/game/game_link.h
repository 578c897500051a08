// The other computer of a head-to-head game as the game screen meets it: the
// side its manager calls, what goes to it after each action, its base coach
// and the game's end. The default is no link: nothing is linked, nothing is
// sent and nothing waits.
#pragma once

namespace halvar::game {

class GameLink {
 public:
  virtual ~GameLink() = default;
  // The side whose calls come over the link; 0 when none does (never linked,
  // or the link has ended and the game goes on here).
  virtual int LinkedSide() const { return 0; }
  // The linked side's call is due: it is made from the link within its
  // wait, else by the computer.
  virtual void LinkedCall() {}
  // An action of the screen has ended: a pitch it played goes out with the situation.
  virtual void ActionDone() {}
  // The last play was taken back: the situation goes out as it now stands.
  virtual void PlayTakenBack() {}
  // A base-running question of the linked side goes over the link: true
  // when it was asked there (the answer is in the engine's RunnerSent).
  virtual bool AskBaseCoach() { return false; }
  // A single line was shown on the screen: it goes to the other computer,
  // which is waited on until it has shown it.
  virtual void LineShown(int /*line*/) {}
  // A replay review is up: the other computer is shown it. True when the
  // review is the linked side's and the link has settled it; false when the
  // screen settles it, then telling ReviewSettled.
  virtual bool ReviewOnLink() { return false; }
  // The screen's review is settled: `challenged` when it was reviewed.
  virtual void ReviewSettled(bool /*challenged*/) {}
  // The league rules may have been edited during the game: they go out again.
  virtual void RulesEdited() {}
  // The game preferences were shown during the game: the rules, which carry
  // the preferences, go out again.
  virtual void PreferencesShown() {}
  // The game is finished and its box written: the end goes out.
  virtual void GameEnded() {}
};

// The link of a game played on one computer. It keeps nothing, so one serves every screen.
inline GameLink& NoLink() {
  static GameLink none;
  return none;
}

}  // namespace halvar::game
