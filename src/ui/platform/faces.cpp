/*
 * Builds the program's font family lists and the fonts that use them, each list falling back to
 * whatever face the platform reports.
 */
#include "ui/platform/faces.h"

#include <QApplication>
#include <QFontDatabase>

namespace halvar::ui {

QStringList FixedFamilies() {
  return {"DejaVu Sans Mono", "Liberation Mono", QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
}

QStringList SansFamilies() {
  return {"DejaVu Sans", "Liberation Sans", QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
}

QStringList CourierNewFamilies() { return QStringList{"Courier New", "Liberation Mono"} + FixedFamilies(); }

QFont FixedFace() {
  // Starting from the platform's font keeps its size, since only the families and the style hint
  // are replaced below.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFamilies(FixedFamilies());
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

void UseProgramFaces() {
  QFont font = QApplication::font();
  font.setFamilies(SansFamilies());
  QApplication::setFont(font);
}

}  // namespace halvar::ui
