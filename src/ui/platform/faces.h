// The faces the program draws with, named from the fonts its package list
// installs (DejaVu, then Liberation) and only then the platform's own, so a
// window or a printout is laid out alike whatever else a machine holds.
#pragma once

#include <QFont>
#include <QStringList>

namespace halvar::ui {

// The families in their order of fallback.
QStringList FixedFamilies();
QStringList SansFamilies();
// Where a window names "Courier New": the face itself where the machine has
// it, else its metric twin of the package list, then the fixed families.
QStringList CourierNewFamilies();

// The fixed-pitch face at the platform's size for fixed text.
QFont FixedFace();

// The application's own font in the sans face, at the platform's size; made
// once the application object is.
void UseProgramFaces();

}  // namespace halvar::ui
