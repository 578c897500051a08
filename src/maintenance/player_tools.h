// The reset tools' bulk player commands: availability (everyone active,
// available all year, inactive periods or daily lineups cleared), default
// photo names built from the players' names, and the partial records of a
// player who has a combined one deleted. Each backs the league up first and
// commits all or nothing.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "maintenance/season_reset.h"

namespace halvar::maintenance {

struct AvailabilityOptions {
  bool allActive = false;
  bool allYear = false;         // January 1 to December 31, inactive periods cleared
  bool inactiveDates = false;   // the inactive periods only
  bool dailyLineups = false;    // every club's lineups by date
};
// "You must select at least one option!" when none is on, else "".
std::string AvailabilityRefusal(const AvailabilityOptions& options);
ResetOutcome RunAvailabilityTools(const AvailabilityOptions& options, std::time_t when);

enum class PhotoNameOrder { FirstLast, LastFirst, FirstCommaLast, LastCommaFirst };
struct PhotoNameFormat {
  PhotoNameOrder order = PhotoNameOrder::FirstLast;
  bool yearPrefix = false;
  bool yearSuffix = false;
  bool teamPrefix = false;
  std::string extension = "jpg";
};
// "You must select a photo format!" for none, "You may select only one photo
// format!" for more than one, else "".
std::string PhotoFormatRefusal(int formatsChosen);
// The name shown in the question ("John_Smith.jpg", "1957-NYY-..."), from the sample names.
std::string PhotoNameSample(const PhotoNameFormat& format);
// A player's photo name: the names trimmed, the additions, the extension, at most 30 characters.
// `teamAbbreviation` is empty for a player on no club of the league (no team prefix).
std::string PhotoName(const PhotoNameFormat& format, const std::string& first, const std::string& last, int year,
                      const std::optional<std::string>& teamAbbreviation);
// Every player of a club, the pool or a club's second set (101 to 180) gets one.
ResetOutcome AssignPhotoNames(const PhotoNameFormat& format, std::time_t when, int* named = nullptr);

// Players in the pool with partial records on clubs: the partials lose their
// club and their roster places; the combined record takes a free roster place
// of the club he played most for (never place 100 of a full one), and with
// `placeWithClub` joins that club. Duplicates within a club keep the one who
// played more. `removed` counts the records that lost their club.
ResetOutcome DeletePartialPlayers(bool placeWithClub, std::time_t when, int* removed = nullptr);

}  // namespace halvar::maintenance
