/*
 * Shows a window with a single label, and separately runs the import of historical team colours.
 * The two share no state.
 */
#include "ui/maintenance/nickname_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "maintenance/historical_colors.h"
#include "platform/dialogs.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {

NicknameWindow::NicknameWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Edit Player Nicknames");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Options to import from a league or text file, export to a text file, delete all nicknames?");
  label->setObjectName("Label1");
  label->setWordWrap(true);
  layout->addWidget(label);
  OpenFitted(this, {420, 120});
}

void OpenNicknameWindow(QWidget* parent) {
  // Lives on the stack, so each opening builds a new window and nothing is kept after exec
  // returns.
  NicknameWindow window(parent);
  window.exec();
}

void ImportHistoricalColorsCommand() {
  // Without a yes, the import is never started.
  if (!platform::AskYesNo("Import historical team colors from 'BBHistoricalColors.txt'?", "Import Colors?", true))
    return;
  // The closing box has no title of its own: it carries the program's name.
  platform::ShowMessage(halvar::maintenance::ImportProgramFolderColors().message);
}

}  // namespace halvar::ui::maintenance
