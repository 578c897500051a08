// The splash shown while the league loads: a ballpark picture of the data
// folder and a row of photos of the league's players.
#pragma once

#include <QPixmap>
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

// The park, the logo and the "Loading" line; the photos are placed over it.
QPixmap SplashPixmap(const SplashContent& content);

// A frameless window of the splash, each photo with its player's name as tool
// tip; a click hides it.
QWidget* MakeSplashWindow(const SplashContent& content);

}  // namespace halvar::ui
