// The splash shown while the league loads: a ballpark picture of the data
// folder and a row of photos of the league's players.
#pragma once

#include <QImage>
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
    std::filesystem::path file;
    QImage picture;  // the photo as loaded; a null one leaves the place hidden
    std::string tip; // " First Last "
    bool Shown() const { return !picture.isNull(); }
  };
  std::vector<Photo> photos = std::vector<Photo>(kSplashPhotos);
};

// Whether a player's photo name and team byte may be shown.
bool SplashPhotoAcceptable(std::string_view photoName, int teamStatus);

// Draws the park and the players from the display's own random source.
SplashContent ChooseSplashContent();

// The smallest splash drawn, whatever room the window gives it.
inline constexpr int kSmallestSplashWidth = 320;

// The places on a splash of `size`: the park picture (0.99 of it, centred),
// the logo (0.45 of its width, 3.4 times as wide as high, centred), the
// logo's frame (a tenth larger) and the "Loading" line, 200 twips under the
// logo, centred on it.
struct SplashPlaces {
  QRectF park, logo, frame, loading;
};
SplashPlaces SplashPlacesOn(QSize size);

// The park, the logo and the "Loading" line of a splash of `size`; the photos
// are placed over it.
QPixmap SplashPixmap(const SplashContent& content, QSize size);

// A frameless window of the splash at `place`, each photo with its player's
// name as tool tip; a click on the park picture hides it.
QWidget* MakeSplashWindow(const SplashContent& content, QRect place);

// Where the splash stands: `news` (the opening page's news area, in the
// window's own coordinates) and `window` (the main window on the screen).
QRect SplashPlace(QRect window, QRect news);

}  // namespace halvar::ui
