// The 2012 team-city correction pass: availability windows and inactive
// periods of listed players, keyed by the club they are loaded with.
#include "league/corrections/entry_terms.h"
#include "league/corrections/list_files.h"
#include "league/corrections/corrections.h"
#include "platform/basic.h"

namespace halvar::league {

namespace corrections {

// The key of the pass: city, first name and last name, each trimmed, joined by
// single blanks, upper-cased.
std::string CityNameKey(const records::PlayerRecord& p, const records::TeamRecord& team) {
  return platform::UCase(TrimmedCity(team) + " " + SpacedExact(p));
}

namespace {

using namespace lists;

// Only the dates of the availability window and the inactive periods may be written here.
bool WritesOnlyDates(const Entry& e, std::string& error) {
  error = "an entry of this list sets dates of the availability window and the inactive periods, and nothing else";
  static const char* const kDateFields[] = {
      "AvailableFromMonth",  "AvailableFromDay",   "AvailableToMonth",   "AvailableToDay",
      "InactiveStartMonth1", "InactiveStartDay1",  "InactiveStopMonth1", "InactiveStopDay1",
      "InactiveStartMonth2", "InactiveStartDay2",  "InactiveStopMonth2", "InactiveStopDay2",
      "InactiveStartMonth3", "InactiveStartDay3",  "InactiveStopMonth3", "InactiveStopDay3",
      "InactiveStartMonth4", "InactiveStartDay4",  "InactiveStopMonth4", "InactiveStopDay4",
      "InactiveStartMonth5", "InactiveStartDay5",  "InactiveStopMonth5", "InactiveStopDay5",
  };
  if (!e.conditions.empty()) return false;
  for (const auto& a : e.actions) {
    if (a.step != Step::Set || !a.guards.empty() || a.field.source != Source::Player) return false;
    bool date = false;
    for (const char* name : kDateFields)
      if (auto f = ParseField(name); f && f->offset == a.field.offset) date = true;
    if (!date) return false;
  }
  return true;
}

const ListShape& Shape() {
  static const ListShape shape{"BB-City-Corrections-2012.txt", {""}, {}, true, KeyForm::None, WritesOnlyDates};
  return shape;
}

}  // namespace

}  // namespace corrections

void ApplyCityNameCorrections(const corrections::Target& who) {
  using namespace corrections;
  using namespace corrections::lists;
  // Dates already stored after a correction run are the user's to keep.
  if (!CorrectionsNotYetApplied(who)) return;
  records::PlayerRecord& p = PlayerOf(who);
  records::TeamRecord& team = TeamOf(who);
  const std::string key = CityNameKey(p, team);
  Subject subject{p, team};
  for (const auto& e : ProgramCorrectionList(Shape()).Entries("")) {
    if (e.key != key) continue;
    ApplyActions(e, subject);
    return;
  }
}

}  // namespace halvar::league
