// The roster window's small dialogs: "Edit Display Selections", the club's
// roster analysis and the choice of the pitcher's batting slot when the
// designated hitter takes the field.
#pragma once

class QWidget;

namespace halvar::ui::roster {

// Each player of club `team` (loaded in `slot`) listed with the batters, the
// pitchers or both; true when Save changed a choice.
bool OpenDisplaySelections(QWidget* parent, int slot, int team);

// The club's roster analysis: its roster's make-up as label and figure pairs.
void OpenClubAnalysis(QWidget* parent, int slot, int team);

// "Choose Player To Be Removed From Lineup": the batting slot (1..9) of the
// side's nine whose player makes room for the pitcher, or 99 when cancelled.
int ChooseNewPitcherSpot(QWidget* parent, int side, int selectedSlot);

}  // namespace halvar::ui::roster
