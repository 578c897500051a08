#pragma once

namespace halvar::league {

struct ScheduleState {};

}  // namespace halvar::league
