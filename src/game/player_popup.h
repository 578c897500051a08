// The mouse-over player card: which player the pointer is on, the card's
// texts (title, ratings strip, real and replay columns), its stock picture
// when he has no photo, and where it goes on the park picture. A pop-up
// changes no statistic, rating or record and draws nothing from the game's
// random source; the window paints what it returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/screen_layout.h"
#include "game/screen_paint_markers.h"

namespace halvar::game {

enum class HoverTarget { BatterPicture, BatterLabel, RunnerLabel, FielderLabel, FielderPicture };

struct PopupRequest {
  bool show = false;  // false: no player there, or his card is the one showing
  int side = 0;
  int player = 0;
  int position = 0;      // 1..9 for a fielder, 0 for a batter or runner
  std::string heading;   // "At Bat:", "On Deck:", "On 1st:" .. "On 3rd:", or the position ("SS")
};

// The pointer on control `index` of a target (batter labels 0..4, 3 and 4
// the on-deck labels of sides 1 and 2; runners 1..3; fielders 1..9). Nothing
// while a play is shown (`screenBusy`). A request for the player whose card
// is already up is not repeated.
PopupRequest HoverPopupRequest(HoverTarget target, int index, bool screenBusy);
// The card goes: the next hover draws again.
void HideMouseOverPopup();

enum class StockPicture {
  None, PitcherLeft, PitcherRight, CatcherLeft, CatcherRight, FirstBasemanLeft, FirstBasemanRight,
  FielderLeft, FielderRight, OutfielderLeft, OutfielderRight, BatterLeft, BatterRight,
};

struct PopupCard {
  bool drawn = false;  // false: the option is off, real statistics hidden, or no such player
  std::string title;
  std::string strip;
  std::vector<std::string> realColumn;
  std::vector<std::string> replayColumn;
  std::string photoFile;     // the player's photo file name, trimmed; the window loads it when there
  StockPicture stock = StockPicture::None;  // the picture when the photo is missing
  std::int32_t borderColour = 0;  // the team's third colour; black when it holds no colour
  bool pitching = false;          // the pitcher's card: its real column ends in the fastball line
};
PopupCard BuildPopupCard(const PopupRequest& request);

// A lineup panel row's player for his card (the second screen's rows too):
// nothing for an empty row; his pitching when he is the side's pitcher or
// comes from the bullpen list.
PopupRequest PanelRowCard(int side, int player, bool bullpenList);
// The card's texts for any request, drawn whatever the mouse-over option says
// (but never while the league hides real statistics).
PopupCard BuildClickedCard(const PopupRequest& request);

// Where the card goes: centred under `anchor` (a fielder picture's card 20
// below the picture), kept on the park picture.
struct PopupPlace {
  double left = 0, top = 0;
};
PopupPlace PlacePopup(const Rect& anchor, double belowTop, const Rect& parkImage, double width, double height);

}  // namespace halvar::game
