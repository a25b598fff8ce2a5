// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the icon, the name and version, and an OK button.
#pragma once

#include <QDialog>

namespace reversi::ui {

// Laid out in dialog units (235 x 55), turned into pixels for a 9-point UI font.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace reversi::ui
