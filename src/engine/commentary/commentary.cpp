// Nothing is said yet: the game screen's commentary fills these.
#include "engine/commentary/commentary.h"

namespace halvar::engine {

void AddGreatPlayReaction() {}
void AddSwingCommentary() {}

}  // namespace halvar::engine
