// The program's own pictures for a team that has none on file: a logo disc
// with the club's letters, a uniform jersey in its colours and the manager's
// stock figure. Drawn, never copied.
#pragma once

#include <QPixmap>
#include <QString>

namespace halvar::ui::hub {

// Colours in the league files' form (red in the low byte).
QPixmap DrawnLogo(const QString& letters, int fill, int text, int border, int size);
QPixmap DrawnUniform(const QString& letters, int body, int trim, bool road, int size);
QPixmap DrawnManager(int size);

}  // namespace halvar::ui::hub
