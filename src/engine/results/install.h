// The program's own result procedures and continuation decisions: what the
// dispatch and the continuation table hold until a test puts stand-ins in
// their place, and again after every reset of the program state.
#pragma once

namespace halvar::engine {

// Registers every built-in result procedure with the dispatch.
void InstallResultProcedures();
// Registers every built-in decision procedure with the continuation table.
void InstallContinuationProcedures();

}  // namespace halvar::engine
