// The roster window's small dialogs: "Edit Display Selections", the club's
// roster analysis and the choice of the pitcher's batting slot when the
// designated hitter takes the field.
#pragma once

#include <vector>

class QWidget;

namespace halvar::ui::roster {

// "Edit Display Selections": the players the roster grid lists (`order`, its
// places in its order) by name; the two boxes show the player clicked (the
// first at first) and a click on a box sets his choice at once, "&Ok" both.
void OpenDisplaySelections(QWidget* parent, int slot, int team, const std::vector<int>& order);

// The club's roster analysis: its roster's make-up as label and figure pairs.
void OpenClubAnalysis(QWidget* parent, int slot, int team);

// "Choose Player To Be Removed From Lineup": the batting slot (1..9) of the
// side's nine whose player makes room for the pitcher, or 99 when cancelled.
int ChooseNewPitcherSpot(QWidget* parent, int side, int selectedSlot);

}  // namespace halvar::ui::roster
