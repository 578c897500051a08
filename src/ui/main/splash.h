// The splash shown while the league loads: a ballpark picture of the data
// folder and a row of photos of the league's players.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::ui {

inline constexpr int kSplashPhotos = 11;

struct SplashContent {
  std::filesystem::path park;  // empty: the designed picture
  struct Photo {
    std::filesystem::path file;  // empty: the place stays hidden
    std::string tip;             // " First Last "
  };
  std::vector<Photo> photos = std::vector<Photo>(kSplashPhotos);
};

// Whether a player's photo name and team byte may be shown.
bool SplashPhotoAcceptable(std::string_view photoName, int teamStatus);

// Draws the park and the players from the display's own random source.
SplashContent ChooseSplashContent();

// The smallest splash drawn, whatever room the window gives it.
inline constexpr int kSmallestSplashWidth = 320;

// The park, the logo and the "Loading" line of a splash of `size`; the photos
// are placed over it.
QPixmap SplashPixmap(const SplashContent& content, QSize size);

// A frameless window of the splash at `place`, each photo with its player's
// name as tool tip; a click hides it.
QWidget* MakeSplashWindow(const SplashContent& content, QRect place);

// Where the splash stands: `news` (the opening page's news area, in the
// window's own coordinates) and `window` (the main window on the screen).
QRect SplashPlace(QRect window, QRect news);

}  // namespace halvar::ui
