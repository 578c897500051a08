// What the injury stage and the moment lines ask of other subsystems: the
// computer manager's bench, the odd-play injury resolver, the hit-streak,
// oddity and wrap-up lines and the game screen's undo menu. The default never
// waits, so a headless game runs on and nobody leaves without a bench.
#pragma once

#include <string>
#include "platform/binding.h"

namespace halvar::engine {

struct InjuryStageView {
  virtual ~InjuryStageView() = default;
  // Fills RelieversAvailable, BenchAtPosition, NoRelieverAvailable and
  // NoBenchAvailable for a side. Before each call they read "nothing available".
  // By default the computer manager's bench builder; the caller's selection
  // (team slot, club, player) and the hand the batter faces are kept.
  virtual void BuildAvailableBench(int side);
  // The available roster players of the count by role the computer manager
  // last made, for whichever club it was: one value, not kept per side.
  virtual int LastAvailablePlayerCount();
  // Decides a multi-game injury of InjuryCandidateSide/Player/Position. By
  // default the odd plays' resolver (through the cross calls).
  virtual void ResolveInjury();
  // Stores the injury kind of `player` of `side` (by default the odd plays').
  virtual void ClearInjuryFlag(int side, int player);
  // The hit results' streak lines (through the calls between result subsystems).
  virtual void AnnounceHitStreak();
  virtual void ResolveFieldOddity();  // by default the odd plays' oddity on the field
  virtual void AddHalfInningWrapUpCommentary();  // by default the announcer's wrap-up
  // The game screen's "Delete Last Play" menu item.
  virtual void SetDeleteLastPlayEnabled(bool /*enabled*/) {}
};

// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<InjuryStageView>& InjuryStageViewBinding();
InjuryStageView& TheInjuryStageView();

// The injury history line of a player of a side (date, club city, name, main
// position, then `lengthText` such as " (Game Only)" or " (Temporary)").
std::string InjuryHistoryLine(int side, int player, const std::string& lengthText);
// Outside exhibition games appends that line to "BBInjuryHistory.txt" of the
// league folder (the caller keeps it in InjuryTexts).
void RecordInjuryHistoryLine(int side, int player, const std::string& lengthText);
// Keeps a history line among the game's injury texts for the box file (at most 8).
void KeepGameInjuryLine(const std::string& line);

}  // namespace halvar::engine
