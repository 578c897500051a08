// Where the opening page's frame stands in the main window: the league's
// name centred under the button bar, the two equal panels below it with
// their choosers at their foot, the folder line under the left panel, and
// the brand at the foot of the window with the notices and the league's
// logos beside it. Twips of the area under the menu bar.
#pragma once

#include "opening/page_layout.h"

namespace halvar::opening {

struct HeaderSizes {
  int windowWidth = 0, windowHeight = 0;
  int barTop = 0, barHeight = 0;      // the bar's first button
  int nameWidth = 0, nameHeight = 0;  // the league's name as its text needs
  int panelLeft = 0, panelGap = 0;    // the left panel's edge and the gap between the panels
  int chooserHeight = 0;              // a combo box
  int brandHeight = 0;
  int userCreatedWidth = 0, userCreatedHeight = 0;
  int hideRealHeight = 0;
  int openingPictureWidth = 0, openingPictureHeight = 0;
};

struct HeaderPlaces {
  PageRect name;                  // the league's name; its frame takes the same place
  PageRect news, leader;          // the standings panel and the snapshot panel
  int chooserTop = 0;             // a chooser's top inside either panel, at the given height
  int folderLeft = 0, folderTop = 0;
  PageRect brand, brandFrame;
  PageRect logoRight, logoLeft;   // the league's logo on either side of the brand's frame
  PageRect userCreated;
  int hideRealTop = 0;            // bottom-aligned with the brand's frame
  PageRect openingPicture;        // at the foot, right-aligned with the snapshot panel
};

// The brand picture's width for its height, by the picture's proportions.
int BrandWidth(int height);
// A chooser's top inside its panel: 1.15 of its own height above the panel's foot.
int ChooserTop(int panelHeight, int chooserHeight);

HeaderPlaces PlaceOpeningHeader(const HeaderSizes& s);

}  // namespace halvar::opening
