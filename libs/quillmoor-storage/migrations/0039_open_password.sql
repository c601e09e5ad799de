-- Holds only the Argon2id hash of the opening password; no row means no password.
CREATE TABLE open_password (
    id INTEGER PRIMARY KEY NOT NULL CHECK (id = 1),
    password_hash TEXT NOT NULL
        CHECK (password_hash LIKE '$argon2id$%' AND length(password_hash) BETWEEN 40 AND 512),
    updated_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
);
