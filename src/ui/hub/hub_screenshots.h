// The hub's and the transactions' windows as `--screenshot --window NAME`
// shows them: hub, teaminfo, manager, transactions, trade.
#pragma once

#include <QWidget>

#include <memory>
#include <string>

namespace halvar::ui::hub {

bool IsHubScreenshotWindow(const std::string& name);
// The window shown and filled (club `team`, or the league's first), or
// nullptr after a line on standard error when it cannot be.
std::unique_ptr<QWidget> MakeHubScreenshotWindow(const std::string& name, QWidget* parent, int team);

}  // namespace halvar::ui::hub
