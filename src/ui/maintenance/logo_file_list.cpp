// The logo file list over the logo file rules.
#include "ui/maintenance/logo_file_list.h"

#include <QKeyEvent>

#include "maintenance/league_logo.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::maintenance {

LogoFileList::LogoFileList(QWidget* parent) : QListWidget(parent) {
  setObjectName("File1");
  setToolTip(" Press ctrl key and begin typing name to quickly locate a file. ");
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void LogoFileList::SetFolder(const std::string& folder) {
  folder_ = folder;
  clear();
  for (const std::string& name : halvar::maintenance::LogoFiles(folder)) addItem(ToQt(name));
  setCurrentRow(-1);
}

std::string LogoFileList::Highlighted() const {
  const QListWidgetItem* item = currentItem();
  return item && item->isSelected() ? FromQt(item->text()) : std::string();
}

void LogoFileList::keyPressEvent(QKeyEvent* e) {
  // The list's own search ignores keys typed with Ctrl held, whose text is
  // then a control character: the key itself names the letter.
  const int key = e->key();
  if ((e->modifiers() & Qt::ControlModifier) && key > Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
    keyboardSearch(QString(QChar(key)).toLower());
    return;
  }
  QListWidget::keyPressEvent(e);
}

}  // namespace halvar::ui::maintenance
