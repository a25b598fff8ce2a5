// SPDX-License-Identifier: GPL-3.0-or-later
// The results book in the window: its two items at the end of the learning menu, the
// switch remembered between runs, and the record dialog with its win-rate plot.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "learning/results_book.h"
#include "test_searchers.h"
#include "tests/support/book_games.h"
#include "tests/support/temp_dir.h"
#include "ui/command_ids.h"
#include "ui/learning_record_dialog.h"
#include "ui/main_frame.h"
#include "ui/main_menu.h"
#include "ui/player_switches.h"
#include "ui/qv_reversi_view.h"

namespace reversi::ui {
using reversi::testing::RandomBookGame;

class LearningResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void learningMenuEndsWithTheResultsItems();
  void switchIsRememberedBetweenRuns();
  void recordShowsTheGamesAndTheWinRate();

 private:
  CMainFrame& MakeFrame() {
    frame_ = std::make_unique<CMainFrame>(dir_->path() / "headwork",
                                          std::make_unique<testing::FirstLegalSquare>());
    return *frame_;
  }
  // A frame as the program starts it: its added switches from the settings file.
  CMainFrame& StartFrame() {
    CMainFrame& frame = MakeFrame();
    RememberPlayerSwitches(frame.view(),
                           QString::fromStdString((dir_->path() / "qvreversi.conf").string()));
    return frame;
  }

  std::unique_ptr<reversi::testing::TempDir> dir_;
  std::unique_ptr<CMainFrame> frame_;
};

void LearningResultsTest::init() {
  dir_ = std::make_unique<reversi::testing::TempDir>();
}

void LearningResultsTest::cleanup() {
  frame_.reset();
  dir_.reset();
}

void LearningResultsTest::learningMenuEndsWithTheResultsItems() {
  CMainFrame& frame = MakeFrame();
  QMenu* learning = frame.menuBar()->actions().at(3)->menu();
  QStringList texts;
  for (QAction* item : learning->actions())
    texts << item->text();
  QCOMPARE(texts, QStringList({"棋譜取り込み(&R)", "棋譜書き出し(&W)", "勝敗から学ぶ(&K)",
                               "学習の記録(&L)..."}));
  QAction* results = frame.CommandAction(ID_RESULTS_BOOK);
  QVERIFY(results->isCheckable());
  QVERIFY(!results->isChecked());
  QCOMPARE(frame.view().game().state().useResultsBook, false);
  QVERIFY(!frame.CommandAction(ID_LEARN_RECORD)->isCheckable());
  QVERIFY(!std::filesystem::exists(dir_->path() / "headwork" / kResultsBookName));
}

void LearningResultsTest::switchIsRememberedBetweenRuns() {
  StartFrame().CommandAction(ID_RESULTS_BOOK)->trigger();
  QVERIFY(frame_->CommandAction(ID_RESULTS_BOOK)->isChecked());
  QCOMPARE(frame_->view().game().state().useResultsBook, true);
  QVERIFY(std::filesystem::exists(dir_->path() / "headwork" / kResultsBookName));
  frame_.reset();

  CMainFrame& again = StartFrame();
  QVERIFY(again.CommandAction(ID_RESULTS_BOOK)->isChecked());
  QCOMPARE(again.view().game().state().useResultsBook, true);
  // The designed switches start at their defaults whatever this one remembers.
  QVERIFY(again.CommandAction(ID_LEARN_READ)->isChecked());
  again.CommandAction(ID_RESULTS_BOOK)->trigger();
  frame_.reset();
  QVERIFY(!StartFrame().CommandAction(ID_RESULTS_BOOK)->isChecked());
}

void LearningResultsTest::recordShowsTheGamesAndTheWinRate() {
  std::filesystem::create_directories(dir_->path() / "headwork");
  std::vector<int> results;
  {
    auto book =
        ResultsBook::Open(dir_->path() / "headwork" / kResultsBookName, ResultsBook::Access::kWrite)
            .book;
    QVERIFY(book != nullptr);
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      const BookGame game = RandomBookGame(seed, seed % 2 == 1 ? kBlack : kWhite);
      QVERIFY(book->RecordGame(game));
    }
    results = book->Summary().results;
  }
  QCOMPARE(results.size(), 25u);
  const std::vector<double> points = WinRatePoints(results, kWinRateBlock);
  QCOMPARE(points.size(), 2u);
  const auto wins = [&](std::size_t first, std::size_t end) {
    return static_cast<double>(std::count_if(results.begin() + static_cast<long>(first),
                                             results.begin() + static_cast<long>(end),
                                             [](int r) { return r > 0; }));
  };
  QCOMPARE(points[0], wins(0, 20) / 20);
  QCOMPARE(points[1], wins(20, 25) / 5);

  CMainFrame& frame = MakeFrame();
  frame.show();
  bool seen = false;
  QTimer::singleShot(50, this, [&] {
    auto* record = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(record != nullptr);
    seen = true;
    auto* text = record->findChild<QLabel*>(QStringLiteral("recordText"));
    QVERIFY(text != nullptr);
    const int won = static_cast<int>(wins(0, 25));
    QVERIFY2(text->text().startsWith(QString::fromUtf8("対局数 25　勝ち %1").arg(won)),
             qPrintable(text->text()));
    auto* plot = record->findChild<WinRatePlot*>(QStringLiteral("winRatePlot"));
    QVERIFY(plot != nullptr);
    QCOMPARE(plot->points(), points);
    // The results are the computer's, and the last block of five is said to be partial.
    QCOMPARE(plot->partialBlockGames(), 5);
    auto* whose = record->findChild<QLabel*>(QStringLiteral("recordWhose"));
    QVERIFY(whose != nullptr);
    QVERIFY2(whose->text().contains(QString::fromUtf8("コンピュータの成績")) &&
                 whose->text().contains(QString::fromUtf8("最後の5局")),
             qPrintable(whose->text()));
    record->accept();
  });
  frame.CommandAction(ID_LEARN_RECORD)->trigger();
  QVERIFY(seen);
}

}  // namespace reversi::ui

QTEST_MAIN(reversi::ui::LearningResultsTest)
#include "results_book_switch_test.moc"
