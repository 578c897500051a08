// Hands the batter and pitcher stat lines to the default-manager builders of
// the league layer, which cannot reach the game formulas themselves.
#pragma once

namespace halvar::engine {

// Installs the readers (`league::SetDefaultManagerStatLines`). Called once at
// start-up, before any depth chart or usage default is built.
void InstallDefaultManagerStatLines();

}  // namespace halvar::engine
