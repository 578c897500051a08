/*
 * Fits a player's injury return date and original team to their record fields and words the
 * captions of the editors that change them.
 */
#include "rosters/editors/card_edits.h"

#include "platform/basic.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

namespace player = records::player;

void SetInjuryReturn(records::PlayerRecord& p, int month, int day) {
  if (month == 2 && day > 29) day = 29;
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) day = 30;
  // Comes after the cuts: day 40 becomes 30 in month 4 but clears both fields in month 1.
  if (month <= 0 || day <= 0 || month > 12 || day > 31) month = day = 0;
  p.Set(player::InjuredUntilMonth, month);
  p.Set(player::InjuredUntilDay, day);
}

void SetOriginalTeam(records::PlayerRecord& p, const std::string& text) {
  p.Set(player::OriginalTeam, platform::FixedText(platform::Trim(text), 3));
}

std::string CardEditCaption(const std::string& what, const records::PlayerRecord& p) {
  return what + " For " + PlayerName(p);
}

}  // namespace halvar::rosters::editors
