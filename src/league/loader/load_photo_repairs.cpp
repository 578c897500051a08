// The photo-name and rating repairs of a club's own players at team load. The
// pass reads no file and changes only memory; the pitcher type is derived once
// per player (its marker), everything else is mended at every load.
#include "league/loader/load_photo_repairs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/parks.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
using platform::Trim;
using platform::UCase;
using records::PlayerRecord;
using records::TeamRecord;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Clay Van Alstyne (born 1900, Washington 1927-28): the public baseball
// database spells his surname in two words; other sources join them.
constexpr std::array kTwoWordSurnameFixes = {TwoWordSurnameFix{"Clay", "VanAlstyne", 1900, "Van Alstyne"}};

bool HasSeparator(std::string_view text) { return text.find_first_of("\\/") != std::string_view::npos; }

std::string PhotoName(std::string_view first, std::string_view second) {
  return Trim(platform::Left(Trim(first) + "_" + Trim(second), 26)) + ".jpg";
}

constexpr int kLastEraYear = 2050;

// The extra-base share of hits in the era norm of his season, 0 when the table
// holds none.
double EraExtraBaseShare(int year, int league, int firstEraYear) {
  if (year < firstEraYear || year > kLastEraYear || league <= 0 || league > 2) {
    year = 2000;
    league = 1;
  }
  if (!IsEraSeason(year, league)) return 0;
  namespace era = records::era;
  const records::EraRecord& r = League().era.At(year, league);
  const double hits = r.Get(era::Hits);
  const double extraBase = r.Get(era::Doubles) + r.Get(era::HomeRuns);
  if (!(hits > 0) || !(extraBase > 0)) return 0;
  return extraBase / hits;
}

int TypeFromRatio(double ratio) {
  if (ratio > 1.5) return 108;
  if (ratio > 1.35) return 107;
  if (ratio > 1.2) return 106;
  if (ratio > 1.05) return 105;
  if (ratio >= 0.95) return 100;
  if (ratio >= 0.8) return 104;
  if (ratio >= 0.65) return 103;
  if (ratio >= 0.5) return 102;
  return 101;
}

void RepairHomePark(PlayerRecord& p, const TeamRecord& club) {
  const int clubPark = club.Get(team::ParkNumber);
  int park = p.Get(player::HomePark);
  if (park < 1) park = 1;
  // Beyond the park table there is no park to test: he gets the club's park.
  if (park > kParkCount) park = clubPark;
  if (park >= 1 && park <= kParkCount &&
      platform::RTrim(League().parks.ParkTable[At(park)].Get(records::park::ParkName)) == "No Name")
    park = clubPark;
  p.Set(player::HomePark, park);
}

}  // namespace

std::span<const TwoWordSurnameFix> TwoWordSurnameFixes() { return kTwoWordSurnameFixes; }

void ApplyTwoWordSurnameFix(PlayerRecord& p, std::span<const TwoWordSurnameFix> fixes) {
  const std::string first = Trim(p.Get(player::FirstName));
  const std::string last = Trim(p.Get(player::LastName));
  const int birthYear = p.Get(player::Year) - p.Get(player::Age);
  for (const auto& fix : fixes) {
    if (fix.firstName == first && fix.lastName == last && fix.birthYear == birthYear) {
      p.Set(player::LastName, fix.corrected);
      p.Set(player::ShortName, fix.corrected);
      return;
    }
  }
}

bool PhotoFileUsable(std::string_view photoFile) {
  const std::string t = Trim(photoFile);
  // Only the ending is compared, so only it is upper-cased (a load checks every player's name).
  const std::string ending = UCase(platform::Right(t, 5));
  const std::string four = platform::Right(ending, 4);
  const bool picture =
      four == ".JPG" || four == ".BMP" || four == ".GIF" || four == ".WMF" || ending == ".JPEG";
  if (!picture) return false;
  if (HasSeparator(t) || photoFile.empty() || photoFile.front() == ' ' || t.size() < 6) return false;
  // The name is joined to the photo folder: nothing but a plain file name will do.
  return platform::IsPlainFileName(t);
}

namespace {

// Photo names the repair has found usable and left as they were: it depends on
// the name alone then, so the same name is left alone again without the checks
// (every load repairs every player).
struct PhotoNamesKept {
  std::unordered_set<std::string> names;
  // The names the repair changed, by the name and the player's first and last
  // names (all it reads), with what it made of them.
  std::unordered_map<std::string, std::string> repaired;
};
PhotoNamesKept gPhotoNamesKept;
const platform::StateResetRegistrar kPhotoNamesReset{"photo names kept", [] { gPhotoNamesKept = {}; }};
constexpr std::size_t kMostPhotoNamesKept = 100000;

// `usable`: whether the photo name the record holds is usable.
void RepairPhotoFileWithChecks(PlayerRecord& p, bool usable) {
  if (!usable)
    p.Set(player::PhotoFile, PhotoName(p.Get(player::FirstName), p.Get(player::LastName)));
  const std::string photo = p.Get(player::PhotoFile);
  const char first = UCase(photo.substr(0, 1)).front();
  if (!(first >= 'A' && first <= 'Z') && platform::Val(photo.substr(0, 1)) < 1) p.Set(player::PhotoFile, "");
  const std::string t = Trim(p.Get(player::PhotoFile));
  if (!t.empty() && (HasSeparator(t) || !platform::IsPlainFileName(t))) p.Set(player::PhotoFile, "");
}

// The photo name the repair leaves `p`, worked out afresh with nothing kept.
std::string FreshPhotoFile(const PlayerRecord& p) {
  PlayerRecord fresh = p;
  RepairPhotoFileWithChecks(fresh, PhotoFileUsable(fresh.Get(player::PhotoFile)));
  return fresh.Get(player::PhotoFile);
}

void CheckKeptPhoto(const PlayerRecord& before, std::string_view kept) {
  const std::string fresh = FreshPhotoFile(before);
  platform::kept::Expect(platform::kept::Kept::PhotoRepairs, fresh == kept, [&] {
    return "the photo of " + Trim(before.Get(player::LastName)) + " kept as \"" + std::string(kept) + "\", made \"" +
           fresh + "\"";
  });
}

// The repair's outcome by player record number: the bytes of the three fields
// it reads and the photo name it left. The same bytes give the same outcome,
// and a club's records sit side by side, so one compare in a flat table stands
// for the look-ups by name at every load.
struct PhotoOutcome {
  static constexpr std::size_t kNames = player::LastName.kWidth + player::FirstName.kWidth;
  static constexpr std::size_t kPhoto = player::PhotoFile.kWidth;
  std::array<std::uint8_t, kNames> names{};
  std::array<std::uint8_t, kPhoto> before{}, after{};
  bool known = false;
};
static_assert(player::LastName.offset == 0 && player::FirstName.offset == player::LastName.kWidth);
struct PhotoOutcomesKept {
  std::vector<PhotoOutcome> byRecord;
};
PhotoOutcomesKept gPhotoOutcomes;
const platform::StateResetRegistrar kPhotoOutcomesReset{"photo repairs kept by record",
                                                        [] { gPhotoOutcomes = {}; }};
constexpr std::int64_t kMostRecordsKept = 50000;

void RepairPhotoFileOfRecord(PlayerRecord& p, std::int64_t number) {
  if (number < 1 || number > kMostRecordsKept) return RepairPhotoFile(p);
  auto& kept = gPhotoOutcomes.byRecord;
  if (kept.size() <= static_cast<std::size_t>(number)) kept.resize(static_cast<std::size_t>(number) + 1);
  PhotoOutcome& o = kept[static_cast<std::size_t>(number)];
  std::uint8_t* photo = p.bytes.data() + player::PhotoFile.offset;
  const std::uint8_t* names = p.bytes.data() + player::LastName.offset;
  if (o.known && std::memcmp(o.names.data(), names, o.names.size()) == 0 &&
      std::memcmp(o.before.data(), photo, o.before.size()) == 0) {
    if (platform::kept::Checking()) [[unlikely]]
      CheckKeptPhoto(p, std::string_view(reinterpret_cast<const char*>(o.after.data()), o.after.size()));
    std::memcpy(photo, o.after.data(), o.after.size());
    return;
  }
  std::memcpy(o.names.data(), names, o.names.size());
  std::memcpy(o.before.data(), photo, o.before.size());
  RepairPhotoFile(p);
  std::memcpy(o.after.data(), photo, o.after.size());
  o.known = true;
}

}  // namespace

void RepairPhotoFile(PlayerRecord& p) {
  std::string before = p.Get(player::PhotoFile);
  auto& kept = gPhotoNamesKept;
  if (kept.names.count(before) > 0) {
    if (platform::kept::Checking()) [[unlikely]]
      CheckKeptPhoto(p, before);
    return;
  }
  std::string key = before + p.Get(player::FirstName) + p.Get(player::LastName);
  if (auto it = kept.repaired.find(key); it != kept.repaired.end()) {
    if (platform::kept::Checking()) [[unlikely]]
      CheckKeptPhoto(p, it->second);
    p.Set(player::PhotoFile, it->second);
    return;
  }
  const bool usable = PhotoFileUsable(before);
  RepairPhotoFileWithChecks(p, usable);
  std::string after = p.Get(player::PhotoFile);
  if (usable && after == before) {
    if (kept.names.size() >= kMostPhotoNamesKept) kept.names.clear();
    kept.names.insert(std::move(before));
    return;
  }
  if (kept.repaired.size() >= kMostPhotoNamesKept) kept.repaired.clear();
  kept.repaired.emplace(std::move(key), std::move(after));
}

std::string LastFirstPhotoFile(const PlayerRecord& p) {
  return PhotoName(p.Get(player::LastName), p.Get(player::FirstName));
}

int DerivedPitcherType(const PlayerRecord& p, int firstEraYear) {
  records::ConstBattingLineView against = p.RealPitchingTotals();
  const int atBats = against.Get(bl::AtBats);
  const int hits = against.Get(bl::Hits);
  const int extraBaseHits = against.Get(bl::Doubles) + against.Get(bl::HomeRuns);
  const int walks = against.Get(bl::Walks);
  if (!(hits >= 0 && hits <= 400 && against.Get(bl::HomeRuns) <= 110 && walks >= 0 && walks <= 400)) return 100;
  if (atBats < 30) return 100;
  const double norm = EraExtraBaseShare(p.Get(player::Year), p.Get(player::League), firstEraYear);
  if (!(norm > 0)) return 0;
  int type = TypeFromRatio((static_cast<double>(extraBaseHits) / (hits + 1)) / norm);
  if (type == 101 && atBats < 150) type = 102;
  return std::clamp(type, 100, 108);
}

void RepairOwnPlayer(PlayerRecord& p, const TeamRecord& club) {
  ApplyTwoWordSurnameFix(p, TwoWordSurnameFixes());
  // The first player checks have already made a "B" an "R" by this point of the
  // load; this holds only for a record changed between the two passes.
  if (p.Get(player::Bats) == "B") p.Set(player::Bats, "S");

  if (p.Get(player::PitchingDepth, 1) > 14) p.Set(player::PitchingDepth, 1, 0);
  for (std::size_t k = 2; k <= 7; ++k) {
    if (p.Get(player::PitchingDepth, k) > 7) p.Set(player::PitchingDepth, k, 0);
  }

  for (auto rating : {player::BatterType, player::PitcherType, player::StealJumpRating, player::BuntSacRating,
                      player::BuntHitRating}) {
    if (p.Get(rating) < 100) p.Set(rating, 100);
  }
  const int type = p.Get(player::PitcherType);
  if (type > 108 || type <= 99) p.Set(player::PitcherTypeMarker, 0);
  if (p.Get(player::PitcherTypeMarker) != 99) {
    if (const int derived = DerivedPitcherType(p, kLoadFirstEraYear)) {
      p.Set(player::PitcherTypeMarker, 99);
      p.Set(player::PitcherType, derived);
    }
  }

  for (int position = 2; position <= records::position::kDesignatedHitter; ++position) {
    for (int hand = 1; hand <= 2; ++hand) {
      if (p.Get(player::PositionDepth(position, hand)) > 7) p.Set(player::PositionDepth(position, hand), 0);
    }
  }

  if (p.Get(player::Year) < 1876) p.Set(player::Year, club.Get(team::Year));
  if (p.Get(player::League) < 1) p.Set(player::League, club.Get(team::League));
  RepairHomePark(p, club);

  if (p.Get(player::AvailableFromMonth) == 0) p.Set(player::AvailableFromMonth, 1);
  if (p.Get(player::AvailableToMonth) == 0) p.Set(player::AvailableToMonth, 12);
  if (p.Get(player::AvailableFromDay) == 0) p.Set(player::AvailableFromDay, 1);
  if (p.Get(player::AvailableToDay) == 0) p.Set(player::AvailableToDay, 31);
}

bool RepairPhotosAndRatingsStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int n = target.club;
  auto& players = s.GamePlayers[At(target.slot)];
  TeamRecord& club = League().teams.TeamTable[At(n)];
  auto own = [&](int k) { return players[At(k)].Get(player::TeamNumber) == n; };

  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (own(k)) RepairPhotoFileOfRecord(players[At(k)], club.Get(team::RosterRecordNumbers, At(k)));
  }

  const int realWins = club.Get(team::RealWins);
  const int realLosses = club.Get(team::RealLosses);
  if (realWins < 0 || realWins > 162 || realLosses < 0 || realLosses > 162) {
    club.Set(team::RealWins, 0);
    club.Set(team::RealLosses, 0);
  }
  const int realGames = club.Get(team::RealWins) + club.Get(team::RealLosses);
  const bool lastNameFirst = realGames < 90 && realGames >= 11 && club.Get(team::Year) == 2008 &&
                             club.Get(team::ParkNumber) <= 1;
  if (lastNameFirst) {
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      if (!own(k)) continue;
      PlayerRecord& p = players[At(k)];
      const std::string photo = LastFirstPhotoFile(p);
      p.Set(player::PhotoFile, platform::IsPlainFileName(photo) ? photo : "");
    }
  }

  const bool exhibition = ExhibitionInProgress();
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (!own(k)) continue;
    RepairOwnPlayer(players[At(k)], club);
    if (exhibition) ClearExhibitionRest(players[At(k)]);
  }
  return true;
}

}  // namespace halvar::league
