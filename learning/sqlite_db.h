// SPDX-License-Identifier: GPL-3.0-or-later
// A thin owner of an SQLite connection and its prepared statements: every value reaches
// the SQL as a bound parameter, and every path out of a call frees what it made.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace reversi {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement() { sqlite3_finalize(statement_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool valid() const { return statement_ != nullptr; }
  // Parameters count from 1, as in SQL.
  SqliteStatement& Bind(int index, long long value);
  SqliteStatement& BindBlob(int index, std::string_view bytes);
  SqliteStatement& BindNull(int index);
  // SQLITE_ROW, SQLITE_DONE or the error; after DONE or an error the statement is reset
  // (its parameters stay bound) so that it can run again.
  int Step();
  // Resets the statement for the next run, its parameters cleared.
  void Reset();
  long long Int(int column) const { return sqlite3_column_int64(statement_, column); }
  bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  std::string Blob(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection() { Close(); }
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Opens the file with the flags (SQLITE_OPEN_NOFOLLOW is always added); the result code.
  int Open(const std::filesystem::path& file, int flags);
  void Close();
  sqlite3* get() const { return db_; }
  // Runs SQL without parameters (schema, transactions); the result code.
  int Execute(const char* sql);
  // The value of a one-row, one-integer query; nothing on any error.
  int QueryInt(const char* sql, long long& value);
  std::string LastError() const;

 private:
  sqlite3* db_ = nullptr;
};

// Whether the code says that the file is not a usable database: damaged, or not one.
bool IsDamagedDatabaseCode(int code);

}  // namespace reversi
