// The about box: the icon, the name and version, and an OK button.
#pragma once

#include <QDialog>

namespace reversi::ui {

// Laid out as the game's original dialog, with its dialog units turned into pixels.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace reversi::ui
