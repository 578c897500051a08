#pragma once

namespace halvar::league {

struct ParkState {};

}  // namespace halvar::league
