// SPDX-License-Identifier: GPL-3.0-or-later
// The window against files it did not make: a settings file that is a pipe, a link or a
// folder is neither read nor written (and the window still starts), the results book's
// troubles are told in the title without a dialog, and the 学習の記録 dialog opens at
// once and says what is wrong with the book.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <functional>

#include "game/results_recorder.h"
#include "learning/book_files.h"
#include "learning/results_book.h"
#include "test_searchers.h"
#include "tests/support/book_files_check.h"
#include "tests/support/book_games.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"
#include "ui/book_notice_text.h"
#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/player_switches.h"
#include "ui/qv_reversi_view.h"
#include "ui/settings_file.h"
#include "window_driving.h"

namespace reversi::ui {

using reversi::testing::FinishesWithin;
using reversi::testing::RandomBookGame;
using reversi::testing::ReadBytes;
using reversi::testing::WriteBytes;

// Each test gets a fresh temporary folder from init; cleanup drops the window before that folder,
// so the window is gone before the files it works in are removed.
class BookNoticesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void settingsFileInPlaceOfAnotherIsNeitherReadNorWritten_data();
  void settingsFileInPlaceOfAnotherIsNeitherReadNorWritten();
  void aHealthySettingsFileKeepsItsFormat();
  void aBookSetAsideIsToldInTheTitleWithoutADialog();
  void gamesNotRecordedAreToldInTheTitle();
  void recordDialogOpensAtOnceAndSaysWhatIsWrong_data();
  void recordDialogOpensAtOnceAndSaysWhatIsWrong();

 private:
  // The window's learning folder sits inside the temporary folder, and the results book sits
  // inside that learning folder.
  std::filesystem::path headwork() const { return dir_->path() / "headwork"; }
  std::filesystem::path book() const { return headwork() / kResultsBookName; }
  // The settings file sits beside the learning folder, not inside it, so a window made without
  // settings never touches it.
  QString settingsPath() const {
    return QString::fromStdString((dir_->path() / "qvreversi.conf").string());
  }
  // Assigning here builds the new window while any earlier one still exists. Tests that need the
  // old window gone first reset frame_ themselves.
  CMainFrame& MakeFrame(bool withSettings) {
    frame_ =
        std::make_unique<CMainFrame>(headwork(), std::make_unique<testing::FirstLegalSquare>());
    // With withSettings false, the player switches are tied to no file and start from their
    // defaults.
    if (withSettings) RememberPlayerSwitches(frame_->view(), settingsPath());
    return *frame_;
  }
  // A failed QVERIFY returns only from this helper, and the calling test runs on. The book closes
  // when opened goes out of scope, holding the games of seeds 1 and 2.
  void RecordTwoGames() {
    std::filesystem::create_directories(headwork());
    auto opened = ResultsBook::Open(book(), ResultsBook::Access::kWrite).book;
    QVERIFY(opened != nullptr);
    QVERIFY(opened->RecordGame(RandomBookGame(1)));
    QVERIFY(opened->RecordGame(RandomBookGame(2)));
  }

  std::unique_ptr<reversi::testing::TempDir> dir_;
  std::unique_ptr<CMainFrame> frame_;
};

void BookNoticesTest::init() {
  dir_ = std::make_unique<reversi::testing::TempDir>();
}

void BookNoticesTest::cleanup() {
  frame_.reset();
  dir_.reset();
}

// Each row puts a different kind of entry where the settings file belongs.
void BookNoticesTest::settingsFileInPlaceOfAnotherIsNeitherReadNorWritten_data() {
  QTest::addColumn<QString>("kind");
  for (const char* kind : {"pipe", "link", "dangling link", "hard link", "folder"})
    QTest::newRow(kind) << QString::fromUtf8(kind);
}

void BookNoticesTest::settingsFileInPlaceOfAnotherIsNeitherReadNorWritten() {
  QFETCH(QString, kind);
  const std::filesystem::path settings = settingsPath().toStdString();
  const std::filesystem::path other = dir_->path() / "someone-else.conf";
  // Someone else's file, which turns the marker on if it were read through the link.
  WriteBytes(other, "[view]\nshowLastMove=true\n");
  // Only the branch matching the row's kind runs; each makes the entry at the settings path
  // itself.
  if (kind == "pipe") QCOMPARE(::mkfifo(settings.c_str(), 0600), 0);
  if (kind == "link") std::filesystem::create_symlink(other, settings);
  if (kind == "dangling link") std::filesystem::create_symlink(other.string() + ".new", settings);
  if (kind == "hard link") std::filesystem::create_hard_link(other, settings);
  if (kind == "folder") std::filesystem::create_directory(settings);

  // Read and written in a child first: a wait on the pipe shows as a failure.
  int status = -1;
  // The lambda's result packs three answers into bits: 1 if the marker read as true, 2 if the
  // write succeeded, 4 if no refusal was given. A status of 0 therefore means the default false
  // was read, the write failed and a refusal was stated; reading the other file through the link
  // alone would give 1.
  QVERIFY(FinishesWithin(
      std::chrono::seconds(20),
      [&] {
        SafeSettingsFile file(settingsPath());
        const bool read = file.value(QStringLiteral("view/showLastMove"), false).toBool();
        const bool written = file.setValue(QStringLiteral("view/showLastMove"), false);
        return (read ? 1 : 0) + (written ? 2 : 0) + (file.refusal().isEmpty() ? 4 : 0);
      },
      &status));
  QCOMPARE(status, 0);

  // The window must still start, keep the marker off and say in its title that the settings were
  // refused.
  CMainFrame& frame = MakeFrame(true);
  QVERIFY(!frame.view().showLastMove());
  QVERIFY2(frame.windowTitle().endsWith(SettingsRefusedTitle()), qPrintable(frame.windowTitle()));
  // The toggle still works in memory, while the other file keeps its bytes.
  frame.CommandAction(ID_VIEW_LAST_MOVE)->trigger();
  QVERIFY(frame.view().showLastMove());
  QCOMPARE(ReadBytes(other), std::string("[view]\nshowLastMove=true\n"));
  QVERIFY(!std::filesystem::exists(other.string() + ".new"));
  struct stat after {};
  // lstat looks at the entry itself rather than a link's target, so this shows the entry was not
  // replaced by a regular file.
  QCOMPARE(::lstat(settings.c_str(), &after), 0);
  QCOMPARE(S_ISREG(after.st_mode), kind == "hard link");
}

// Only the changed key is written. After a second setting, the groups appear in the order shown,
// with a blank line between them.
void BookNoticesTest::aHealthySettingsFileKeepsItsFormat() {
  MakeFrame(true).CommandAction(ID_VIEW_LAST_MOVE)->trigger();
  QCOMPARE(frame_->windowTitle(), QStringLiteral("Quorvalen for ReversiGame"));
  QCOMPARE(ReadBytes(settingsPath().toStdString()), std::string("[view]\nshowLastMove=true\n"));
  frame_->CommandAction(ID_RESULTS_BOOK)->trigger();
  QCOMPARE(ReadBytes(settingsPath().toStdString()),
           std::string("[learning]\nlearnResults=true\n\n[view]\nshowLastMove=true\n"));
  // Reset first so only one window exists when the next one reads the file back.
  frame_.reset();
  QVERIFY(MakeFrame(true).view().showLastMove());
  QCOMPARE(frame_->view().game().state().useResultsBook, true);
}

void BookNoticesTest::aBookSetAsideIsToldInTheTitleWithoutADialog() {
  std::filesystem::create_directories(headwork());
  // The book's path holds a pipe; it is expected to be renamed with the suffix .set-aside-1 and
  // replaced by a regular book, without any modal dialog.
  QCOMPARE(::mkfifo(book().c_str(), 0600), 0);
  WriteBytes(settingsPath().toStdString(), "[learning]\nlearnResults=true\n");
  CMainFrame& frame = MakeFrame(true);
  QCOMPARE(frame.view().game().state().useResultsBook, true);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY2(frame.windowTitle().endsWith(BookNoticeTitle()), qPrintable(frame.windowTitle()));
  QVERIFY(frame.view().fileNoticeDetail().find("named pipe") != std::string::npos);
  QVERIFY(std::filesystem::is_fifo(book().string() + ".set-aside-1"));
  QVERIFY(std::filesystem::is_regular_file(book()));
}

// Whole games: one that the book cannot take (a folder where its journal must go, so that
// no write can begin) and a record of games that is a pipe; each told in the title.
void BookNoticesTest::gamesNotRecordedAreToldInTheTitle() {
  // Two games are already in the book, so the counts later reach 3 and then 4.
  RecordTwoGames();
  WriteBytes(settingsPath().toStdString(), "[learning]\nlearnResults=true\n");
  CMainFrame& frame = MakeFrame(true);
  QCOMPARE(frame.windowTitle(), QStringLiteral("Quorvalen for ReversiGame"));
  // Made after the book was opened: found only when the game's end writes it.
  std::filesystem::create_directory(JournalOf(book()));
  ResultBoxCloser closer;
  frame.view().NewGameAsBlack();
  PlayToTheEnd(frame.view());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY2(frame.windowTitle().endsWith(BookTroubleTitle(BookTrouble::kCannotWrite)),
           qPrintable(frame.windowTitle()));
  // The failed write is counted, not raised in a dialog.
  QCOMPARE(frame.view().game().bookRecords().notRecorded, 1);

  // The next game sets the folder aside and records again, ending the notice.
  const std::filesystem::path games = frame.view().finishedGamesFile();
  frame.view().NewGameAsBlack();
  PlayToTheEnd(frame.view());
  QCOMPARE(frame.view().game().bookRecords().recorded, 1);
  QCOMPARE(frame.windowTitle(), QStringLiteral("Quorvalen for ReversiGame"));
  QVERIFY(std::filesystem::is_directory(JournalOf(book()).string() + ".set-aside-1"));
  // The two recorded games plus this one give 3.
  QCOMPARE(reversi::testing::BookGameCount(book()), 3LL);
  QCOMPARE(reversi::testing::BookIntegrity(book()), std::string("ok"));

  std::filesystem::remove(games);
  QCOMPARE(::mkfifo(games.c_str(), 0600), 0);
  frame.view().NewGameAsBlack();
  PlayToTheEnd(frame.view());
  QVERIFY2(frame.windowTitle().endsWith(FinishedGamesRefusedTitle()),
           qPrintable(frame.windowTitle()));
  // The book still records the game (3 + 1) even though the finished-games file was refused.
  QCOMPARE(reversi::testing::BookGameCount(book()), 4LL);
}

void BookNoticesTest::recordDialogOpensAtOnceAndSaysWhatIsWrong_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("trouble");
  QTest::newRow("pipe at the book") << "pipe at the book" << int(BookTrouble::kNotRegular);
  QTest::newRow("pipe at the journal") << "pipe at the journal" << int(BookTrouble::kNotRegular);
  QTest::newRow("damaged pages") << "damaged pages" << int(BookTrouble::kDamaged);
  QTest::newRow("held by another program") << "held" << int(BookTrouble::kBusy);
}

void BookNoticesTest::recordDialogOpensAtOnceAndSaysWhatIsWrong() {
  QFETCH(QString, kind);
  QFETCH(int, trouble);
  RecordTwoGames();
  // The holder is declared outside the branches so that, in the held row, its exclusive
  // transaction lasts through the dialog.
  SqliteConnection holder;
  if (kind == "pipe at the book") {
    std::filesystem::remove(book());
    QCOMPARE(::mkfifo(book().c_str(), 0600), 0);
  } else if (kind == "pipe at the journal") {
    QCOMPARE(::mkfifo(JournalOf(book()).c_str(), 0600), 0);
  } else if (kind == "damaged pages") {
    auto opened = ResultsBook::Open(book(), ResultsBook::Access::kWrite).book;
    // Nine more games, seeds 3 to 11, grow the file past six 4096-byte pages.
    for (std::uint32_t seed = 3; seed < 12; ++seed)
      QVERIFY(opened->RecordGame(RandomBookGame(seed)));
    opened.reset();
    std::string bytes = ReadBytes(book());
    QVERIFY(bytes.size() > 6 * 4096);
    // This overwrites the fifth page from byte 16392 to 20480, keeping its first 8 bytes.
    std::fill(bytes.begin() + 4 * 4096 + 8, bytes.begin() + 5 * 4096, '\x44');
    WriteBytes(book(), bytes);
  } else {
    QCOMPARE(holder.Open(book(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    QCOMPARE(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);
  }
  // No settings file is used, so the dialog meets the book with default switches.
  CMainFrame& frame = MakeFrame(false);
  frame.show();
  QString status;
  bool seen = false;
  // trigger blocks in the dialog's event loop, so this timer runs while the dialog is open. A
  // QVERIFY inside the lambda returns only from the lambda, which is why seen is checked
  // afterwards.
  QTimer::singleShot(50, this, [&] {
    auto* record = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(record != nullptr);
    seen = true;
    if (auto* label = record->findChild<QLabel*>(QStringLiteral("bookStatus")))
      status = label->text();
    // Accepting closes the dialog and lets trigger return.
    record->accept();
  });
  frame.CommandAction(ID_LEARN_RECORD)->trigger();
  QVERIFY(seen);
  QVERIFY2(status.startsWith(BookTroubleSentence(static_cast<BookTrouble>(trouble))),
           qPrintable(status));
  // Once the lock is released, the book still holds exactly its two games; the dialog changed
  // none.
  if (kind == "held") {
    QCOMPARE(holder.Execute("COMMIT"), SQLITE_OK);
    QCOMPARE(reversi::testing::BookGameCount(book()), 2LL);
  }
}

}  // namespace reversi::ui

QTEST_MAIN(reversi::ui::BookNoticesTest)
#include "book_notices_test.moc"
