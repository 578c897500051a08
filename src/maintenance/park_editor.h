// "Edit Ballparks": a copy of the park table edited one park at a time, with
// every number box range-checked (a refused entry keeps the stored value; the
// outcome says why, though the window shows nothing), the sorted and
// searchable park list, the statistic factors of one season, and the photo eras. Save writes the whole table under the program
// folder's lock; Cancel drops the copy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/park_record.h"

namespace halvar::maintenance {

inline constexpr int kFirstShownYear = 2009;  // the season the editor opens on
inline constexpr int kLastEditableSeason = 2050;
inline constexpr int kNeutralParkNumber = 1;
inline constexpr int kEraYearLimit = 9999;  // an era season above it, or below 0, is stored as 0

enum class ParkFactor { Hits, Doubles, Triples, HomeRuns, InfieldErrors };

// A factor box shows the stored factor minus 100: an entry v stores v + 100,
// held to 25 to 250 (a text that is no number stores 100).
std::uint8_t EncodeParkFactor(std::string_view text);

struct ParkOutcome {
  bool ok = true;
  std::string message;
};

class ParkEditorModel {
 public:
  // A copy of the park table, the list sorted, park `park` shown with the
  // factors of its last season (0: the first of the list with those of the
  // opening season); `year`, when given, the season shown instead.
  void Open(int park = 0, int year = 0);

  int Park() const { return park_; }
  // The list's chosen position: the park shown stands there, but for the
  // first opening, which shows the neutral park whatever sorts first.
  int Position() const { return position_; }
  int ShownYear() const { return year_; }
  int PhotoEra() const { return era_; }
  const records::ParkRecord& Current() const { return table_[static_cast<std::size_t>(park_)]; }
  const std::vector<records::ParkRecord>& Table() const { return table_; }
  // List position i (0 to 999) shows park Numbers()[i + 1] under Names()[i].
  std::vector<std::string> Names() const;
  const std::vector<std::int32_t>& Numbers() const { return order_; }
  const std::vector<std::string>& Keys() const { return keys_; }

  void SelectPosition(int position);
  void SelectPark(int park);
  void SelectYear(int year);
  // The first list position whose sort key begins with `text`, in any case;
  // false (nothing changes) when none does.
  bool Search(std::string_view text);

  // The boxes by name: "NameText", "CITYText", "FirstYearText", "LastYearText",
  // "CapacityText", "DISTANCEText1".."5", "HEIGHTText1".."5", "AVETEMPtext3".."10",
  // "HText1", "DText1", "TText1", "HRText1" (and ...2 for right-handed batters), "Etext".
  ParkOutcome SetText(std::string_view box, std::string_view text);
  std::string Shown(std::string_view box) const;
  // The lists: "FOULlist", "PRECIPlist", "WINDlist", "SURFACElist", "RoofList".
  ParkOutcome SetChoice(std::string_view list, int position);
  int Choice(std::string_view list) const;
  static std::vector<std::string> ListItems(std::string_view list);

  // The photo panel.
  void SelectEra(int era);
  void AssignPhoto(int kind, std::string_view fileName);
  std::string Photo(int kind) const;
  // An era's first (`last` false) or last season; a number outside 0 to 9999 becomes 0.
  void SetEraYear(int era, bool last, std::string_view text);

  ParkOutcome Save();
  void Cancel() { open_ = false; }

 private:
  records::ParkRecord& Park_() { return table_[static_cast<std::size_t>(park_)]; }
  void Show();
  void Sort();
  ParkOutcome Number(std::string_view what, std::string_view text, int low, int high, int& out) const;

  std::vector<records::ParkRecord> table_;
  std::vector<std::string> keys_;
  std::vector<std::int32_t> order_;
  int park_ = 1;
  int position_ = 0;
  int year_ = kFirstShownYear;
  int era_ = 0;
  bool open_ = false;
};

}  // namespace halvar::maintenance
