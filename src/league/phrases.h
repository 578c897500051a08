#pragma once

namespace halvar::league {

struct PhraseState {};

}  // namespace halvar::league
