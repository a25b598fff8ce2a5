// The application set-up: its names, its icon, and the one window it opens with the game's
// data in "headwork" under the working directory.
#include <filesystem>

#include <QtTest>

#include "tests/support/temp_dir.h"
#include "ui/app_icon.h"
#include "ui/main_frame.h"
#include "ui/qv_reversi_app.h"

namespace reversi::ui {

class AppShellTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationNamesItself();
  void iconShowsTheStartingDiscsUnderTheEmblem_data();
  void iconShowsTheStartingDiscsUnderTheEmblem();
  void initInstanceOpensTheWindowOnHeadwork();
};

void AppShellTest::applicationNamesItself() {
  QCOMPARE(QApplication::applicationName(), QStringLiteral("Quorvalen for ReversiGame"));
  QCOMPARE(QApplication::applicationVersion(), QStringLiteral("2.1.1"));
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("qvreversi"));
  const QIcon icon = QApplication::windowIcon();
  QVERIFY(!icon.isNull());
  QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
  QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
}

void AppShellTest::iconShowsTheStartingDiscsUnderTheEmblem_data() {
  QTest::addColumn<int>("size");
  QTest::newRow("window icon") << 32;
  QTest::newRow("desktop icon") << 48;
}

void AppShellTest::iconShowsTheStartingDiscsUnderTheEmblem() {
  QFETCH(int, size);
  const QImage icon = DrawAppIcon(size);
  QCOMPARE(icon.size(), QSize(size, size));
  // Points given on the 32-pixel design, scaled to the size drawn.
  auto at = [size, &icon](double x, double y) {
    return icon.pixelColor(int(x * size / 32), int(y * size / 32));
  };
  // Disc centres: white top left and bottom right, black top right and bottom left.
  QCOMPARE(at(10.5, 13.5), QColor(Qt::white));
  QCOMPARE(at(21.5, 24.5), QColor(Qt::white));
  QCOMPARE(at(21.5, 13.5), QColor(Qt::black));
  QCOMPARE(at(10.5, 24.5), QColor(Qt::black));
  // Green board in the squares' corners, the light-blue emblem above the board.
  QCOMPARE(at(6.5, 9.5), QColor(0, 200, 0));
  QCOMPARE(at(16.0, 4.0), QColor(150, 205, 255));
}

void AppShellTest::initInstanceOpensTheWindowOnHeadwork() {
  reversi::testing::TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  auto* app = qobject_cast<CQvReversiApp*>(QCoreApplication::instance());
  QVERIFY(app != nullptr);
  const bool opened = app->InitInstance();
  std::filesystem::current_path(before);
  QVERIFY(opened);
  QVERIFY(std::filesystem::is_directory(dir.path() / "headwork"));
  CMainFrame* frame = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<CMainFrame*>(window)) frame = found;
  }
  QVERIFY(frame != nullptr);
  QVERIFY(frame->isVisible());
  QCOMPARE(frame->windowTitle(), QStringLiteral("Quorvalen for ReversiGame"));
  QVERIFY(frame->close());
}

}  // namespace reversi::ui

int main(int argc, char** argv) {
  reversi::ui::CQvReversiApp app(argc, argv);
  reversi::ui::AppShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_shell_test.moc"
