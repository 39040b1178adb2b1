-- SQLite has no logins of its own, so the embedded database keeps them here.
CREATE TABLE database_logins (
  name          NAME_TEXT(16) NOT NULL PRIMARY KEY,
  -- Argon2id; null when nobody can log on as this name.
  password_hash varchar(128),
  -- 1 for a member of the group POS.
  in_pos        INT           NOT NULL DEFAULT 0
);
