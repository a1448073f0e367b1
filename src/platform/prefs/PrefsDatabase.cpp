#include "platform/prefs/PrefsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace tavinore::Prefs {
namespace {

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain error means that the file holds something other than our table.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedStore(sqlite3_errmsg(connection));
  }
  throw std::runtime_error(sqlite3_errmsg(connection));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : _connection(connection) {
    Check(_connection, sqlite3_prepare_v2(_connection, sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  bool NextRow() {
    const int result = sqlite3_step(_statement);
    Check(_connection, result);
    return result == SQLITE_ROW;
  }
  void Run() {
    NextRow();
    sqlite3_reset(_statement);
  }

  void Bind(int parameter, int number) {
    Check(_connection, sqlite3_bind_int(_statement, parameter, number));
  }
  // The text is not copied: it must last until the statement has run.
  void Bind(int parameter, const std::string& text) {
    Check(_connection,
          sqlite3_bind_text64(_statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  std::string Text(int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return {bytes, bytes + sqlite3_column_bytes(_statement, column)};
  }
  Value Column(int column) {
    if (sqlite3_column_type(_statement, column) == SQLITE_INTEGER)
      return sqlite3_column_int(_statement, column);
    return Text(column);
  }

 private:
  sqlite3* _connection;
  sqlite3_stmt* _statement = nullptr;
};

void CheckIntegrity(sqlite3* connection) {
  Statement check(connection, "PRAGMA integrity_check(1)");
  if (check.NextRow() && check.Text(0) != "ok") throw DamagedStore(check.Text(0));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  _connection.reset(connection);
  Check(connection, result);
  if (sqlite3_db_readonly(connection, "main") == 1) throw std::runtime_error("the file is read-only");

  // Closing would otherwise fold the journal into a file that is about to be set aside.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // An exclusive connection needs no shared-memory file, so an existing store opens on a full disk too.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
  CheckIntegrity(connection);
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Values Database::ReadAll() {
  Values values;
  Statement select(_connection.get(), "SELECT key, value FROM prefs");
  while (select.NextRow()) values.emplace(select.Text(0), select.Column(1));
  return values;
}

void Database::Commit(const Changes& changes) {
  Statement put(_connection.get(),
                "INSERT INTO prefs VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
  Statement erase(_connection.get(), "DELETE FROM prefs WHERE key = ?1");
  try {
    Execute("BEGIN");
    for (const auto& [key, value] : changes) {
      Statement& statement = value ? put : erase;
      statement.Bind(1, key);
      if (value) std::visit([&put](const auto& content) { put.Bind(2, content); }, *value);
      statement.Run();
    }
    Execute("COMMIT");
  } catch (...) {
    // This fails, harmlessly, when the error has rolled the transaction back already.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::filesystem::path Database::SetAside(const std::filesystem::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // The file goes last: were we killed in between, a new store must not find the old one's journal.
  for (const char* suffix : {"-wal", "-journal", ""}) {
    const std::string part = file.string() + suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
  }
  return aside;
}

void Database::Execute(const char* sql) {
  Check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace tavinore::Prefs
