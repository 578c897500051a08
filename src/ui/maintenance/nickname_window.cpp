#include "ui/maintenance/nickname_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "maintenance/historical_colors.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::ui::maintenance {

namespace {

QString BoundText(const league::NicknameRow& row) {
  switch (row.bound) {
    case league::NicknameBound::Before: return QString("before %1").arg(row.boundYear);
    case league::NicknameBound::After: return QString("after %1").arg(row.boundYear);
    case league::NicknameBound::None: break;
  }
  return {};
}

QString AlternatesText(const league::NicknameRow& row) {
  QStringList parts;
  for (const auto& a : row.alternates)
    parts << QString("%1 (1 in %2)").arg(QString::fromStdString(a.nickname)).arg(a.drawSize);
  return parts.join(", ");
}

}  // namespace

NicknameWindow::NicknameWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Edit Player Nicknames");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Options to import from a league or text file, export to a text file, delete all nicknames?");
  label->setObjectName("Label1");
  label->setWordWrap(true);
  layout->addWidget(label);
  table_ = new QTableWidget(0, 4);
  table_->setHorizontalHeaderLabels({"Name Key", "Seasons", "Nickname", "Alternates"});
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(table_, 1);
  status_ = new QLabel;
  layout->addWidget(status_);

  auto* buttons = new QHBoxLayout;
  const auto add = [&](const char* text, auto&& act) {
    auto* b = new QPushButton(text);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, act);
  };
  add("Import From &League...", [this] {
    const QString dir = QFileDialog::getExistingDirectory(this, "League Folder To Import Nicknames From");
    if (!dir.isEmpty()) ImportFromLeague(dir.toStdString());
  });
  add("Import From &Text File...", [this] {
    const QString file = QFileDialog::getOpenFileName(this, "Nickname Text File", {}, "Text files (*.txt);;All files (*)");
    if (!file.isEmpty()) ImportFromTextFile(file.toStdString());
  });
  add("&Export To Text File...", [this] {
    const QString file = QFileDialog::getSaveFileName(this, "Export Nicknames", "Nicknames.txt", "Text files (*.txt)");
    if (!file.isEmpty()) ExportToTextFile(file.toStdString());
  });
  add("&Delete All Nicknames", [this] { DeleteAll(); });
  buttons->addStretch(1);
  auto* close = new QPushButton("&Close");
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  resize(760, 480);
  Show();
}

void NicknameWindow::Show() {
  const auto& file = league::PlayerNicknameTable();
  table_->setRowCount(static_cast<int>(file.rows.size()));
  for (int r = 0; r < static_cast<int>(file.rows.size()); ++r) {
    const auto& row = file.rows[static_cast<std::size_t>(r)];
    table_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.nameKey)));
    table_->setItem(r, 1, new QTableWidgetItem(BoundText(row)));
    table_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(row.nickname)));
    table_->setItem(r, 3, new QTableWidgetItem(AlternatesText(row)));
  }
  table_->resizeColumnsToContents();
  QString text = QString("%1 nicknames in %2").arg(file.rows.size()).arg(
      QString::fromStdString(league::ProgramFilePath(league::kPlayerNicknamesFileName).windowsPath));
  if (!file.problems.empty())
    text += QString(" (%1 lines refused: %2)").arg(file.problems.size()).arg(QString::fromStdString(file.problems.front()));
  status_->setText(text);
}

bool NicknameWindow::Save(const std::vector<league::NicknameRow>& rows, const std::string& done) {
  if (!league::SavePlayerNicknameTable(rows)) {
    platform::ShowMessage("The nickname table could not be written: it is as it was.", "Edit Player Nicknames");
    return false;
  }
  Show();
  platform::ShowMessage(done, "Edit Player Nicknames");
  return true;
}

bool NicknameWindow::ImportFromLeague(const std::filesystem::path& leagueFolder) {
  const auto found = league::NicknamesOfLeague(leagueFolder);
  if (!found.problems.empty()) {
    platform::ShowMessage(found.problems.front(), "Edit Player Nicknames");
    return false;
  }
  const auto before = league::PlayerNicknameTable().rows.size();
  const auto merged = league::MergeNicknameRows(league::PlayerNicknameTable().rows, found.rows);
  return Save(merged, std::to_string(merged.size() - before) + " nicknames added from the league.");
}

bool NicknameWindow::ImportFromTextFile(const std::filesystem::path& file) {
  const auto text = platform::ReadWholeFile(file);
  if (!text) {
    platform::ShowMessage("Unable to read " + file.string(), "Edit Player Nicknames");
    return false;
  }
  const auto read = league::ParseNicknameTable(*text);
  if (!read.problems.empty()) {
    // A file with refused lines adds nothing, so no half-read table is saved.
    platform::ShowMessage(file.filename().string() + ", " + read.problems.front() + ": nothing was imported.",
                          "Edit Player Nicknames");
    return false;
  }
  const auto before = league::PlayerNicknameTable().rows.size();
  const auto merged = league::MergeNicknameRows(league::PlayerNicknameTable().rows, read.rows);
  return Save(merged, std::to_string(merged.size() - before) + " nicknames added from " + file.filename().string() + ".");
}

bool NicknameWindow::ExportToTextFile(const std::filesystem::path& file) {
  if (!league::ExportPlayerNicknameTable(file)) {
    platform::ShowMessage("Unable to write " + file.string(), "Edit Player Nicknames");
    return false;
  }
  platform::ShowMessage(std::to_string(league::PlayerNicknameTable().rows.size()) + " nicknames written to " +
                            file.string() + ".",
                        "Edit Player Nicknames");
  return true;
}

bool NicknameWindow::DeleteAll() {
  if (league::PlayerNicknameTable().rows.empty()) return false;
  if (!platform::AskYesNo("Delete all nicknames of the table?", "Edit Player Nicknames", false)) return false;
  return Save({}, "All nicknames deleted.");
}

int NicknameWindow::RowCount() const { return table_->rowCount(); }
QString NicknameWindow::Status() const { return status_->text(); }

void OpenNicknameWindow(QWidget* parent) {
  NicknameWindow window(parent);
  window.exec();
}

void ImportHistoricalColorsCommand() {
  if (!platform::AskYesNo("Import historical team colors from 'BBHistoricalColors.txt'?", "Import Colors?", true))
    return;
  // The closing box has no title of its own: it carries the program's name.
  platform::ShowMessage(halvar::maintenance::ImportProgramFolderColors().message);
}

}  // namespace halvar::ui::maintenance
