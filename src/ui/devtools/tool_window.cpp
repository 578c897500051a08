// The developer tool window over the tool table.
#include "ui/devtools/tool_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "devtools/imports/historical_league.h"
#include "devtools/tool_window.h"
#include "ui/devtools/historical_league_window.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::devtools {

namespace core = halvar::devtools;

namespace {

constexpr int kButtonColumns = 2;
constexpr int kFrameAllowance = 16;

// One window for the run, only hidden by Exit.
QPointer<ToolWindow>& OneToolWindow() {
  static QPointer<ToolWindow> window;
  return window;
}

constexpr qint64 kProgressPaintMillis = 40;

void ShowProgress(void* context, std::string_view text) {
  auto* label = static_cast<QLabel*>(context);
  core::ToolWindow().ProgressText = std::string(text);
  label->setText(ToQt(text));
  // The tool runs to its end without the event loop: paint the label now.
  label->repaint();
}

// The other tools that report their progress show it on their own button,
// which keeps the last text.
void ShowButtonProgress(void* context, std::string_view text) {
  auto* button = static_cast<QPushButton*>(context);
  button->setText(ToQt(text));
  static QElapsedTimer painted;
  if (!painted.isValid() || painted.elapsed() >= kProgressPaintMillis) {
    button->repaint();
    painted.start();
  }
}

// The history player file writes its progress in the history frame's label.
constexpr const char* kLabelProgressTool = "history-people";
constexpr const char* kExitFollows = "build-awards-notes";

}  // namespace

ToolWindow::ToolWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbMarnsToolForm");
  setWindowTitle(ToQt(core::kToolWindowCaption + core::ToolWindow().CaptionNotes));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* developer = bar->addMenu("Developer");
  QAction* scheduler = developer->addAction("Computer Scheduler");
  scheduler->setObjectName("DeveloperSchedulerCommand");
  connect(scheduler, &QAction::triggered, this, [this] { tool_seam::OpenDeveloperSchedulerOver(this); });
  layout->setMenuBar(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  // The frames are taller than most screens: they scroll in a window that fits the screen.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ToolScrollArea");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget(scroll);
  auto* frames = new QVBoxLayout(page);
  scroll->setWidget(page);
  layout->addWidget(scroll);
  for (const core::ToolFrame& frame : core::ToolWindowFrames()) {
    QWidget* box = nullptr;
    if (frame.caption.empty()) {
      box = new QWidget(page);
    } else if (frame.untitled) {
      auto* picture = new QFrame(page);
      picture->setObjectName("ToolPicture");
      picture->setFrameShape(QFrame::StyledPanel);
      box = picture;
    } else {
      box = new QGroupBox(ToQt(frame.caption), page);
    }
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const core::Devtool* tool : frame.tools) {
      auto* button = new QPushButton(ToQt(tool->label), box);
      button->setObjectName(tool->name);
      const std::string name = tool->name;
      connect(button, &QPushButton::clicked, this, [this, name] { RunTool(name); });
      grid->addWidget(button, i / kButtonColumns, i % kButtonColumns);
      buttons_[name] = button;
      ++i;
      // Exit sits among the window's own buttons, right after the awards notes.
      if (name == kExitFollows) {
        auto* exit = new QPushButton("Exit", box);
        exit->setObjectName("ExitCommand");
        connect(exit, &QPushButton::clicked, this, &QDialog::hide);
        grid->addWidget(exit, i / kButtonColumns, i % kButtonColumns);
        ++i;
      }
    }
    int row = (i + kButtonColumns - 1) / kButtonColumns;
    if (frame.feedSource) {
      feedUrlText_ = new QLineEdit(box);
      feedUrlText_->setObjectName("FeedUrlText");
      feedUrlText_->setPlaceholderText(ToQt(core::kFeedUrlPlaceholder));
      grid->addWidget(feedUrlText_, row++, 0, 1, kButtonColumns);
    }
    if (frame.classicYear) {
      classicYearText_ = new QLineEdit(ToQt(core::kClassicYearInitialText), box);
      classicYearText_->setObjectName("ClassicYearText");
      grid->addWidget(classicYearText_, row++, 0);
      classicLabel_ = new QLabel(ToQt(core::ToolWindow().ClassicLabelText), box);
      classicLabel_->setObjectName("ClassicLabel");
      classicLabel_->setWordWrap(true);
      grid->addWidget(classicLabel_, row++, 0, 1, kButtonColumns);
    }
    for (const std::string& text : frame.labels) {
      auto* label = new QLabel(ToQt(text), box);
      label->setWordWrap(true);
      grid->addWidget(label, row++, 0, 1, kButtonColumns);
    }
    if (frame.progress) {
      progressLabel_ = new QLabel(ToQt(core::ToolWindow().ProgressText), box);
      progressLabel_->setObjectName("BaseballHistorProgressLabel");
      grid->addWidget(progressLabel_, row++, 0, 1, kButtonColumns);
    }
    frames->addWidget(box);
  }
  frames->addStretch(1);
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // The screen's room less a little for the window's frame.
  const QSize room = (screen ? screen->availableGeometry().size() : page->sizeHint()) - QSize(kFrameAllowance, 0);
  const int bars = scroll->verticalScrollBar()->sizeHint().width();
  // Two long captions side by side are wider than a small screen: there
  // each frame takes its controls one under the other, in the same order.
  if (page->sizeHint().width() + bars > room.width()) {
    for (QGridLayout* grid : page->findChildren<QGridLayout*>()) {
      std::vector<QWidget*> order;
      for (int k = 0; k < grid->count(); ++k)
        if (QWidget* w = grid->itemAt(k)->widget()) order.push_back(w);
      for (QWidget* w : order) grid->removeWidget(w);
      int row = 0;
      for (QWidget* w : order) grid->addWidget(w, row++, 0);
    }
    page->layout()->activate();
  }
  // As wide as the frames and as tall as they are, both kept inside the screen's room.
  const QSize whole = page->sizeHint();
  const int menu = bar->sizeHint().height();
  resize(std::min(whole.width() + bars, room.width()), std::min(whole.height() + menu, room.height() * 9 / 10));
}

ToolWindow::~ToolWindow() = default;

bool WindowDevtoolOutput::OpenWindow(core::DevtoolWindow window) {
  const bool shown = OpenDevtoolWindow(window, parent_);
  // When the historical league's window closes, the tool window hides too.
  if (shown && window == core::DevtoolWindow::HistoricalLeague && parent_) parent_->hide();
  return shown;
}

void WindowDevtoolOutput::WindowCaption(std::string_view text) {
  captionSet_ = true;
  if (!parent_) return;
  parent_->setWindowTitle(ToQt(text));
  parent_->repaint();
}

QPushButton* ToolWindow::Button(const std::string& name) const {
  const auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

int ToolWindow::RunTool(const std::string& name) {
  const core::Devtool* tool = core::FindDevtool(name);
  if (!tool) return 2;
  core::DevtoolSettings settings;
  if (name == "create-classic-decade" && classicYearText_) settings.args = {FromQt(classicYearText_->text())};
  if (feedUrlText_ && core::TakesInputUrl(*tool))
    settings.from = FromQt(feedUrlText_->text().trimmed());
  QPushButton* button = Button(name);
  const bool toLabel = name == kLabelProgressTool;
  WindowDevtoolOutput output(this, toLabel ? (progressLabel_ ? ShowProgress : nullptr) : (button ? ShowButtonProgress : nullptr),
                             toLabel ? static_cast<void*>(progressLabel_) : static_cast<void*>(button));
  const int status = core::RunDevtool(*tool, settings, output);
  // A caption the tool set itself stays (the catalog leaves its last season's folder).
  if (!output.CaptionSet()) setWindowTitle(ToQt(core::kToolWindowCaption + core::ToolWindow().CaptionNotes));
  if (classicLabel_) classicLabel_->setText(ToQt(core::ToolWindow().ClassicLabelText));
  return status;
}

constinit platform::Seam<void(QWidget*)> tool_seam::OpenDeveloperSchedulerOver{&devtools::OpenDeveloperSchedulerOver};

ToolWindow& TheToolWindow(QWidget* parent) {
  return KeptWindow(OneToolWindow(), parent, [](QWidget* owner) { return new ToolWindow(owner); });
}

bool OpenToolWindow(QWidget* parent) {
  if (!core::DeveloperToolsShown()) return false;
  TheToolWindow(parent).exec();
  return true;
}

}  // namespace halvar::ui::devtools
