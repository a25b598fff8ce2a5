// SPDX-License-Identifier: GPL-3.0-or-later
// The application set-up: its names, its icon, its command line, and the one window it
// opens on the headwork folder in the user's data folder or the one --headwork names.
#include <filesystem>
#include <fstream>

#include <QAction>
#include <QtTest>

#include "engine/searcher.h"

#include "tests/support/temp_dir.h"
#include "ui/app_icon.h"
#include "ui/command_ids.h"
#include "ui/command_line.h"
#include "ui/data_folder.h"
#include "ui/main_frame.h"
#include "ui/player_switches.h"
#include "ui/qv_reversi_app.h"
#include "ui/qv_reversi_view.h"

namespace reversi::ui {

class AppShellTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationNamesItself();
  void iconShowsTheStartingDiscsUnderTheEmblem_data();
  void iconShowsTheStartingDiscsUnderTheEmblem();
  void initInstanceCreatesTheFolderAndPlaysInIt();
  void unusableFolderLeavesAGameWithoutLogs_data();
  void unusableFolderLeavesAGameWithoutLogs();
  void defaultFolderFollowsTheDataHome();
  void headworkOptionNamesTheFolder_data();
  void headworkOptionNamesTheFolder();
  void theLastMoveSwitchIsRememberedBetweenRuns();
  void helpAndVersionAnswerWithoutAWindow();
  void badCommandLinesAreRejected_data();
  void badCommandLinesAreRejected();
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
  // The window's sizes and the icon theme's.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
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
  // Below 32 pixels the squares' corners and the emblem's band blend into their outlines.
  if (size < 32) return;
  // Green board in the squares' corners, the light-blue emblem above the board.
  QCOMPARE(at(6.5, 9.5), QColor(0, 200, 0));
  QCOMPARE(at(16.0, 4.0), QColor(150, 205, 255));
}

namespace {

CMainFrame* OpenWindow(const std::filesystem::path& headwork) {
  auto* app = qobject_cast<CQvReversiApp*>(QCoreApplication::instance());
  if (app == nullptr || !app->InitInstance(headwork)) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* frame = qobject_cast<CMainFrame*>(window); frame != nullptr && frame->isVisible())
      return frame;
  }
  return nullptr;
}

// Plays black's d3 by a click; the computer answers from its worker.
void PlayOneMoveEach(CMainFrame& frame) {
  CQvReversiView& view = frame.view();
  view.NewGameAsBlack();
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(175, 125));
  QTRY_VERIFY_WITH_TIMEOUT(!view.game().computerBusy(), 10000);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (wasSet_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool wasSet_;
  QByteArray old_;
};

QByteArray PathBytes(const std::filesystem::path& path) {
  return QByteArray::fromStdString(path.string());
}

LaunchCommand Launch(QStringList arguments) {
  arguments.prepend(QStringLiteral("qvreversi"));
  return ParseLaunchCommand(arguments);
}

}  // namespace

void AppShellTest::initInstanceCreatesTheFolderAndPlaysInIt() {
  reversi::testing::TempDir dir;
  // The data folder of a first start: none of its folders exist yet.
  const std::filesystem::path headwork = dir.path() / "data" / "qvreversi" / "headwork";
  CMainFrame* frame = OpenWindow(headwork);
  QVERIFY(frame != nullptr);
  QVERIFY(std::filesystem::is_directory(headwork));
  QCOMPARE(frame->windowTitle(), QStringLiteral("Quorvalen for ReversiGame"));
  PlayOneMoveEach(*frame);
  QCOMPARE(frame->view().game().state().moveCount, 2);
  QVERIFY(std::filesystem::file_size(headwork / "b_log") > 0);
  QVERIFY(std::filesystem::file_size(headwork / "w_log") > 0);
  QVERIFY(frame->close());
}

void AppShellTest::unusableFolderLeavesAGameWithoutLogs_data() {
  QTest::addColumn<QString>("blocker");
  QTest::newRow("a plain file where a folder above it should be") << QStringLiteral("data");
  QTest::newRow("a plain file in the headwork's place")
      << QStringLiteral("data/qvreversi/headwork");
}

void AppShellTest::unusableFolderLeavesAGameWithoutLogs() {
  QFETCH(QString, blocker);
  reversi::testing::TempDir dir;
  const std::filesystem::path file = dir.path() / blocker.toStdString();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "not a folder\n";
  const std::filesystem::path headwork = dir.path() / "data" / "qvreversi" / "headwork";
  CMainFrame* frame = OpenWindow(headwork);
  QVERIFY(frame != nullptr);
  PlayOneMoveEach(*frame);
  QCOMPARE(frame->view().game().state().moveCount, 2);
  QVERIFY(std::filesystem::is_regular_file(file));
  QVERIFY(!std::filesystem::exists(headwork / "b_log"));
  QVERIFY(frame->close());
}

void AppShellTest::defaultFolderFollowsTheDataHome() {
  reversi::testing::TempDir dir;
  {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", PathBytes(dir.path() / "xdg"));
    QCOMPARE(DefaultHeadworkFolder(), dir.path() / "xdg" / "qvreversi" / "headwork");
    const LaunchCommand command = Launch({});
    QCOMPARE(int(command.action), int(LaunchCommand::Action::kRun));
    QCOMPARE(command.headwork, dir.path() / "xdg" / "qvreversi" / "headwork");
  }
  // Without it, the folder is under the home folder's .local/share.
  const ScopedEnvironment home("HOME", PathBytes(dir.path() / "home"));
  const ScopedEnvironment noDataHome("XDG_DATA_HOME", QByteArray());
  QCOMPARE(DefaultHeadworkFolder(),
           dir.path() / "home" / ".local" / "share" / "qvreversi" / "headwork");
}

void AppShellTest::headworkOptionNamesTheFolder_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("folder");
  QTest::newRow("separate value") << QStringList{"--headwork", "/tmp/games/hw"} << "/tmp/games/hw";
  QTest::newRow("joined value") << QStringList{"--headwork=relative/hw"} << "relative/hw";
  QTest::newRow("given twice: the last counts")
      << QStringList{"--headwork", "x", "--headwork", "y"} << "y";
  QTest::newRow("a folder named like an option")
      << QStringList{"--headwork", "--version"} << "--version";
}

void AppShellTest::headworkOptionNamesTheFolder() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, folder);
  const LaunchCommand command = Launch(arguments);
  QCOMPARE(int(command.action), int(LaunchCommand::Action::kRun));
  QCOMPARE(command.headwork, std::filesystem::path(folder.toStdString()));
}

void AppShellTest::theLastMoveSwitchIsRememberedBetweenRuns() {
  reversi::testing::TempDir dir;
  const QString settings = QString::fromStdString((dir.path() / "qvreversi.conf").string());
  const auto run = [&dir, &settings](const std::function<void(CMainFrame&)>& use) {
    CMainFrame frame(dir.path() / "headwork", MakeGameSearcher());
    RememberPlayerSwitches(frame.view(), settings);
    use(frame);
  };
  run([](CMainFrame& frame) {
    QVERIFY(!frame.view().showLastMove());  // off by default
    frame.CommandAction(ID_VIEW_LAST_MOVE)->trigger();
  });
  run([](CMainFrame& frame) {
    QVERIFY(frame.view().showLastMove());
    QVERIFY(frame.CommandAction(ID_VIEW_LAST_MOVE)->isChecked());
    // The designed switches start at their defaults all the same.
    frame.view().ToggleShowLegalMoves();
    frame.CommandAction(ID_VIEW_LAST_MOVE)->trigger();
  });
  run([](CMainFrame& frame) {
    QVERIFY(!frame.view().showLastMove());
    QCOMPARE(frame.view().game().state().showLegalMoves, true);
  });
  QVERIFY(PlayerSettingsFile().endsWith(QStringLiteral("/qvreversi/qvreversi.conf")));
}

void AppShellTest::helpAndVersionAnswerWithoutAWindow() {
  const LaunchCommand version = Launch({QStringLiteral("--version")});
  QCOMPARE(int(version.action), int(LaunchCommand::Action::kShowVersion));
  QCOMPARE(version.text, QStringLiteral("Quorvalen for ReversiGame 2.1.1\n"));
  QCOMPARE(ReportLaunchCommand(version), 0);

  const LaunchCommand help = Launch({QStringLiteral("--help")});
  QCOMPARE(int(help.action), int(LaunchCommand::Action::kShowHelp));
  for (const char* listed : {"--help", "--version", "--headwork <DIR>"})
    QVERIFY2(help.text.contains(QLatin1String(listed)), listed);
  QCOMPARE(ReportLaunchCommand(help), 0);
  // A help request needs no screen; a folder named like one does not count.
  const char* asksHelp[] = {"qvreversi", "--headwork", "hw", "-h"};
  const char* namesFolder[] = {"qvreversi", "--headwork", "--help"};
  QVERIFY(AsksForTextOnly(4, asksHelp));
  QVERIFY(!AsksForTextOnly(3, namesFolder));
}

void AppShellTest::badCommandLinesAreRejected_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("named");
  QTest::newRow("unknown option") << QStringList{"--level=3"} << "level";
  QTest::newRow("missing folder") << QStringList{"--headwork"} << "headwork";
  QTest::newRow("empty folder") << QStringList{"--headwork="} << "headwork";
  QTest::newRow("stray argument") << QStringList{"game.txt"} << "game.txt";
}

void AppShellTest::badCommandLinesAreRejected() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, named);
  const LaunchCommand command = Launch(arguments);
  QCOMPARE(int(command.action), int(LaunchCommand::Action::kReject));
  QVERIFY2(command.text.startsWith(QStringLiteral("qvreversi: ")), qPrintable(command.text));
  QVERIFY2(command.text.contains(named), qPrintable(command.text));
  QCOMPARE(ReportLaunchCommand(command), 2);
}

}  // namespace reversi::ui

int main(int argc, char** argv) {
  // The user's own settings stay out of the windows these tests open.
  const reversi::testing::TempDir configHome;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(configHome.path().string())));
  reversi::ui::CQvReversiApp app(argc, argv);
  reversi::ui::AppShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_shell_test.moc"
