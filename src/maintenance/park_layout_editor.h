// The field layout editor: the markers of one park picture's layout placed
// on the picture, dragged and dropped, and the layout's one record written
// back to "ParkLayouts" (beside and renamed, under the program folder's lock).
// Layouts are keyed by their picture's file name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/park_editor.h"
#include "records/park_layout_record.h"

namespace halvar::maintenance {

// Where a dropped marker's top lands: the drop point's Y stretched by the
// picture box's design (800 of 12000 twips) less the marker's grip.
double DroppedTop(double y, bool scoreboard);
// A marker's stored per cent of the picture: 0 for a marker off the top or
// left edge, rounded half to even, held at 255.
std::uint8_t StoredPercent(double position, double size);
// The positions a new layout starts from: the built-in ones, then those of
// `model` (the default layout), unless the new layout is that one.
void GiveNewLayoutPositions(records::ParkLayoutRecord& layout, const records::ParkLayoutRecord* model);

// The 83 marker bytes of a layout record for a picture the program drew, the
// markers standing where its drawing puts them; nothing for a person's own.
using DrawnPictureLayout = std::function<std::optional<std::array<std::uint8_t, 83>>(const std::string& picture)>;

struct LayoutMarker {
  std::string name;     // the control's name, e.g. "Dlab3"
  std::string caption;  // "1B"
  std::size_t x, y;     // offsets in the record's data
  double left = 0, top = 0;  // in picture units
  std::string toolTip{};     // " Left Field Grandstand ", "Fence Top"; most have none
  // The marker's size in twips; a fielder's width is 0, as each takes the first fielder's.
  int widthTwips = 0, heightTwips = 0;
};

inline constexpr const char* kSizeChoices[] = {"Much Smaller", "Smaller", "No Change", "Larger", "Much Larger"};
inline constexpr const char* kSizeLists[] = {"PlayByPlayBoxSizeList", "PlayingFieldPlayerPhotoSizeList",
                                             "MainBatterAndPitcherPhotoList", "BatterPitcherSizeList"};

class ParkLayoutEditorModel {
 public:
  // The window's activation on a picture of `width` by `height` units: the
  // layouts read again outside a game (the game's own picture during one).
  void Open(double width, double height);
  // A new layout of a picture the program drew starts from its drawing, and
  // "Reset Labels" goes back to it.
  void SetDrawnPictureLayout(DrawnPictureLayout drawn) { drawn_ = std::move(drawn); }
  const std::vector<std::string>& Pictures() const { return pictures_; }
  // Saves the layout shown, then shows that of `picture` (a new one when it has
  // none); what the save gave, so a refused save of the layout left is told.
  ParkOutcome ChoosePicture(std::string_view picture);
  const std::string& PictureName() const { return picture_; }
  int LayoutIndex() const { return index_; }
  bool PicturesEnabled() const { return !inGame_; }

  const std::vector<LayoutMarker>& Markers() const { return markers_; }
  int MarkerIndex(std::string_view name) const;
  void Drop(int marker, double x, double y);
  int SizeChoice(int list) const;
  void SetSizeChoice(int list, int choice);
  void ResetLabels();
  // The scoreboard centred at the top of the picture by its own width, in picture units.
  void ResetScoreboard(double markerWidth);
  ParkOutcome Save();

 private:
  void Show();
  void TakeBack();
  records::ParkLayoutRecord& Layout();

  std::vector<std::string> pictures_;
  std::vector<LayoutMarker> markers_;
  std::string picture_;
  int index_ = 0;
  int sizes_[4] = {-1, -1, -1, -1};
  double width_ = 1, height_ = 1;
  bool inGame_ = false;
  DrawnPictureLayout drawn_;
};

}  // namespace halvar::maintenance
