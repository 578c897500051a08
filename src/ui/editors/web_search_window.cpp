/*
 * Edits the one stored address behind the image search in a small modal dialog. The constructor
 * fills the text box from the setting, and from then on the box is the only working copy. Default
 * and typing change the box alone, and SaveAddress is the single place that checks the text and
 * writes the setting.
 */
#include "ui/editors/web_search_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "league/files/web_search.h"
#include "platform/dialogs.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::editors {

namespace {
constexpr const char* kTitle = "Web Photo Search Address";
}  // namespace

WebSearchWindow::WebSearchWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(kTitle);
  auto* top = new QVBoxLayout(this);
  top->addWidget(new QLabel("The image search \"Internet Search\" opens (its address before \"/search?q=\"):"));
  address_ = new QLineEdit(ToQt(league::WebSearchBaseAddress()));
  address_->setObjectName("WebSearchAddressText");
  address_->setMinimumWidth(420);
  top->addWidget(address_);
  auto* buttons = new QHBoxLayout;
  auto* reset = new QPushButton("&Default");
  auto* save = new QPushButton("&Save");
  auto* cancel = new QPushButton("&Cancel");
  buttons->addWidget(reset);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  connect(reset, &QPushButton::clicked, this,
          [this] { address_->setText(ToQt(std::string(league::kDefaultWebSearchAddress))); });
  // The dialog closes only when SaveAddress returns true. After a refused address or a failed
  // write it stays open with the typed text still in the box.
  connect(save, &QPushButton::clicked, this, [this] {
    if (SaveAddress()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool WebSearchWindow::SaveAddress() {
  const std::string typed = FromQt(address_->text());
  // What gets stored is the value this check returns, not the typed text, which is used only in
  // the refusal message.
  const auto usable = league::UsableWebSearchAddress(typed);
  if (!usable) {
    platform::ShowMessage("\"" + typed + "\" is not a web address: it must begin with http:// or https://.", kTitle);
    return false;
  }
  if (!league::SaveWebSearchBaseAddress(*usable)) {
    platform::ShowMessage("The setting could not be written.", kTitle);
    return false;
  }
  return true;
}

void OpenWebSearchWindow(QWidget* parent) {
  WebSearchWindow w(parent);
  w.exec();
}

}  // namespace halvar::ui::editors
