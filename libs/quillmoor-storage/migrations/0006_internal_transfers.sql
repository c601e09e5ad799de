ALTER TABLE transactions ADD COLUMN transaction_kind TEXT NOT NULL DEFAULT 'standard'
    CHECK (transaction_kind IN ('standard', 'transfer'));

-- A transfer has two entries, so the entries lose the uniqueness of transaction_id.
-- Renaming the entries makes the splits point at the old table; the splits are
-- rebuilt as well, so both new tables refer to each other by their final names.
ALTER TABLE transaction_entries RENAME TO transaction_entries_old;
ALTER TABLE transaction_splits RENAME TO transaction_splits_old;

CREATE TABLE transaction_entries (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_id TEXT NOT NULL REFERENCES transactions(id) ON DELETE RESTRICT
        CHECK (length(transaction_id) = 36),
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(account_id) = 36),
    amount_minor INTEGER NOT NULL,
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code))
);

CREATE TABLE transaction_splits (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_entry_id TEXT NOT NULL REFERENCES transaction_entries(id) ON DELETE RESTRICT
        CHECK (length(transaction_entry_id) = 36),
    category_id TEXT NOT NULL REFERENCES categories(id) ON DELETE RESTRICT
        CHECK (length(category_id) = 36),
    amount_minor INTEGER NOT NULL,
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    UNIQUE (transaction_entry_id, category_id)
);

INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code)
SELECT id, transaction_id, account_id, amount_minor, currency_code
FROM transaction_entries_old;

INSERT INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code)
SELECT id, transaction_entry_id, category_id, amount_minor, currency_code
FROM transaction_splits_old;

DROP TABLE transaction_splits_old;
DROP TABLE transaction_entries_old;

CREATE INDEX transaction_entries_account_id_index ON transaction_entries(account_id);
CREATE INDEX transaction_entries_transaction_id_index ON transaction_entries(transaction_id);
CREATE INDEX transaction_splits_category_id_index ON transaction_splits(category_id);
