#!/usr/bin/env bash
# Writes the seed files of the save store fuzzer (fuzz/corpus/sqlite_store/) with the sqlite3
# command-line tool: a sound store in both journal modes, and files that are nearly one.
# Small pages keep each file around a kilobyte, which the fuzzer mutates well.
set -euo pipefail
out="$(dirname "$0")/corpus/sqlite_store"
mkdir -p "$out"
cd "$out"
rm -f ./*.db
schema="CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL,
  value ANY NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) STRICT;"
rows="INSERT INTO kv VALUES ('saved', 'saved'), ('t1', 1), ('i1', 0), ('h6', 1), ('Clue1_Saw', 1);"
db() {  # db FILE SQL...
  local f="$1"; shift
  sqlite3 "$f" "PRAGMA page_size = 512;" "$@" >/dev/null
}
db store-v1.db "$schema" "$rows" "PRAGMA user_version = 1;"
db store-v1-wal.db "PRAGMA journal_mode = WAL;" "$schema" "$rows" "PRAGMA user_version = 1;"
db version0.db "CREATE TABLE other (x);" "DROP TABLE other;"
db newer.db "$schema" "$rows" "PRAGMA user_version = 2;"
db negative-version.db "$schema" "PRAGMA user_version = -1;"
db no-table.db "CREATE TABLE other (x);" "PRAGMA user_version = 1;"
db kv-view.db "CREATE VIEW kv AS SELECT 'a' AS key, 1 AS value;" "PRAGMA user_version = 1;"
db loose-types.db "CREATE TABLE kv (key TEXT PRIMARY KEY, value);" \
  "INSERT INTO kv VALUES ('t1', 1), ('blob', x'00ff'), ('real', 1.5), (NULL, 1), ('null', NULL);" "PRAGMA user_version = 1;"
: > empty.db
head -c 700 store-v1.db > truncated.db
head -c 100 store-v1.db > header-only.db
ls -l
