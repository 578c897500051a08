// The replay text list's geometry.
#include "game/replay_frame.h"

#include <algorithm>

namespace halvar::game {
namespace {
// Works out the rectangles of the replay frame, its text list and its hide button for the two ways
// of opening it. Both layouts put the frame at the panel picture's corner and measure list and
// button from the frame, with the list's size never below zero.
constexpr double kInset = 20;
constexpr double kListMargin = 80;
constexpr double kBelowList = 40;
constexpr double kTallestShare = 0.55;
constexpr double kTallShare = 0.75;
}  // namespace

ReplayFrameLayout LayOutReplayFrame(const Rect& outline, const Rect& pbpPicture, double hideWidth, double hideHeight) {
  ReplayFrameLayout l;
  l.frame = {pbpPicture.left, pbpPicture.top, outline.width, std::max(0.0, outline.height - kInset)};
  l.list.width = std::max(0.0, l.frame.width - kListMargin);
  l.list.height = std::max(0.0, l.frame.height - kInset - hideHeight - 200);
  // With an outline 620 high and a button 30 high, the frame is 600 and the list 350; that exceeds
  // 330, so it becomes 450.
  if (l.list.height > kTallestShare * l.frame.height) l.list.height = kTallShare * l.frame.height;
  l.list.left = l.list.top = kInset;
  l.hide = {l.frame.width / 2 - hideWidth / 2, l.list.top + l.list.height + kBelowList, hideWidth, hideHeight};
  // The button is kept inside the frame.
  if (l.hide.top + l.hide.height > l.frame.height + kInset) l.hide.top = l.frame.height - hideHeight - kInset;
  return l;
}

ReplayFrameLayout LayOutReplayMenuFrame(const Rect& outline, const Rect& pbpPicture, double hideWidth,
                                        double hideHeight) {
  ReplayFrameLayout l;
  l.frame = {pbpPicture.left, pbpPicture.top, outline.width, outline.height};
  l.list.width = std::max(0.0, outline.width - kListMargin - 40);
  l.list.height = std::max(0.0, l.frame.height - hideHeight);
  l.list.left = l.list.top = kInset;
  // Centred on the list, not the frame: an 800 wide outline gives a 680 wide list, centred at 360.
  l.hide = {l.list.left + l.list.width / 2 - hideWidth / 2, l.list.top + l.list.height + 50, hideWidth, hideHeight};
  return l;
}

}  // namespace halvar::game
