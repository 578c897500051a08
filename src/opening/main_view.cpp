#include "opening/main_view.h"

#include "engine/core/game_state.h"
#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/address_book_record.h"
#include "records/league_rules_record.h"

namespace halvar::opening {

std::string LeagueCaption(const std::string& name) {
  std::string text = platform::Trim(name);
  if (text.size() <= 1) return {};
  if (text.back() == '\\') text.pop_back();
  if (const auto cut = text.find_last_of('\\'); cut != std::string::npos) text = text.substr(cut + 1);
  return platform::Trim(text);
}

LeagueTitle OpeningTitle() {
  const auto& lg = league::League();
  LeagueTitle title;
  // The book's own name, not the display name repaired from the folder: a
  // league without a name shows a blank title.
  title.name = LeagueCaption(lg.records.AddressBook[1].Get(records::address_book::LeagueName));
  return title;
}

bool OpponentConnected() { return engine::TheGame().InternetConnected; }

void MarkOpponentLinkDown() { engine::TheGame().InternetConnected = false; }

void DropOpponentLink() {
  engine::TheGame().LocalSide = 0;
  MarkOpponentLinkDown();
}

void ClearGameUnderway() { engine::TheGame().GameUnderway = false; }

}  // namespace halvar::opening
