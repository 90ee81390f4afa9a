#!/usr/bin/env python3
"""Writes a settings store with the start-up consent question answered, as
after a first start, so a measuring run goes straight to what it measures.

    scripts/answered-store.py STORE.db
"""
import sqlite3
import sys

c = sqlite3.connect(sys.argv[1])
c.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID")
c.executemany("INSERT OR REPLACE INTO settings VALUES(?, ?)",
              [("is_show_request_data", 1), ("is_cache_irc_consent", 1), ("irc_consent", 1)])
c.execute("PRAGMA application_id = 1466917425")
c.execute("PRAGMA user_version = 1")
c.commit()
