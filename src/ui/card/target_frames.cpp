/*
 * Builds two titled frames holding four fixed-width line edits and returns raw pointers to them;
 * the row layout has no parent, so the caller must install it.
 */
#include "ui/card/target_frames.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace halvar::ui::card {

TargetFrames BuildTargetFrames(QWidget* parent) {
  TargetFrames f;
  f.row = new QHBoxLayout;
  f.batting = new QGroupBox("Batting", parent);
  f.batting->setObjectName("Frame3");
  f.pitching = new QGroupBox("Pitching", parent);
  f.pitching->setObjectName("Frame4");
  auto* battingForm = new QFormLayout(f.batting);
  auto* pitchingForm = new QFormLayout(f.pitching);
  // Row k fills f.boxes[k], so this order must stay at bats, innings, games, starts, as callers
  // index it.
  const struct {
    const char* caption;
    const char* name;
    QFormLayout* form;
  } boxes[] = {{"Target At Bats", "ABText", battingForm},
               {"Target Innings", "IPtext", pitchingForm},
               {"Target Games", "Gtext", pitchingForm},
               {"Target Starts", "GStext", pitchingForm}};
  for (std::size_t k = 0; k < f.boxes.size(); ++k) {
    // A form's parentWidget() is its group box, so Qt deletes the edit with that frame.
    auto* box = f.boxes[k] = new QLineEdit(boxes[k].form->parentWidget());
    box->setObjectName(boxes[k].name);
    box->setFixedWidth(60);
    boxes[k].form->addRow(boxes[k].caption, box);
  }
  f.row->addWidget(f.batting, 0, Qt::AlignTop);
  f.row->addWidget(f.pitching, 0, Qt::AlignTop);
  return f;
}

}  // namespace halvar::ui::card
