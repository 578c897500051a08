#pragma once

namespace halvar::league {

struct LeagueRecordsState {};

}  // namespace halvar::league
