// The league address book, the one record of "BBADDRESSBOOK": each team's contact
// (teams 0 to 100), the league statistician and the league's name.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace address_book {
inline constexpr std::size_t kSize = 29030;
inline constexpr std::size_t kRecordLength = 30000;
inline constexpr std::size_t kTeams = 101;  // team numbers 0 to 100

inline constexpr ArrayAt<std::uint8_t, kTeams, 0> TeamFlags{0};  // 1 = takes part in league mail
inline constexpr TextArrayAt<70, kTeams, 0> ContactNames{101};
inline constexpr TextArrayAt<40, kTeams, 0> Emails{7171};
inline constexpr ArrayAt<std::uint8_t, kTeams, 0> AutoReports{11211};  // 1 = send game reports
inline constexpr TextArrayAt<30, kTeams, 0> CoachNames{11312};
inline constexpr TextArrayAt<40, kTeams, 0> Cities{14342};
inline constexpr TextArrayAt<30, kTeams, 0> Streets{18382};
inline constexpr TextArrayAt<15, kTeams, 0> Phones{21412};
inline constexpr TextArrayAt<20, kTeams, 0> States{22927};
inline constexpr TextArrayAt<10, kTeams, 0> Zips{24947};
inline constexpr TextArrayAt<30, kTeams, 0> InstantMessageNames{25957};
inline constexpr At<std::uint8_t> LeagueStatistician{28987};  // team number
inline constexpr TextAt<40> LeagueName{28989};
inline constexpr At<std::uint8_t> FormatMark{29029};  // 99 once the name has been through the repair

inline constexpr std::uint8_t kNameRepaired = 99;

inline constexpr std::array kLayout = {
    Spec("TeamFlags", TeamFlags),
    Spec("ContactNames", ContactNames),
    Spec("Emails", Emails),
    Spec("AutoReports", AutoReports),
    Spec("CoachNames", CoachNames),
    Spec("Cities", Cities),
    Spec("Streets", Streets),
    Spec("Phones", Phones),
    Spec("States", States),
    Spec("Zips", Zips),
    Spec("InstantMessageNames", InstantMessageNames),
    Spec("LeagueStatistician", LeagueStatistician),
    Reserved(28988, 1),
    Spec("LeagueName", LeagueName),
    Spec("FormatMark", FormatMark),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace address_book

struct AddressBookRecord : Image<address_book::kSize> {};

}  // namespace halvar::records
