// The first name-keyed correction pass: its list in three stretches with the
// repairs no name keys at their fixed places between them.
#include "league/corrections/lists.h"
#include "league/corrections/rules.h"
#include "league/corrections/corrections.h"

namespace halvar::league {

void ApplyJoinedNameCorrectionsFirst(const corrections::Target& who) {
  using namespace corrections;
  using namespace corrections::lists;
  const CorrectionList& list = FirstPassList();
  Subject subject = SubjectOf(who);
  list.Run(first_pass::kFirst, subject);
  ApplyGeneralRepairs(who);
  list.Run(first_pass::kSecond, subject);
  FillPlaceholderShortName(who);
  list.Run(first_pass::kSecondLate, subject);
  list.Run(first_pass::kThird, subject);
  Apply1949PitcherRule(who);
  FitRealBattingSplits(who);
}

}  // namespace halvar::league
