#pragma once

namespace halvar::league {

struct RulesState {};

}  // namespace halvar::league
