-- Rebuild: the uniqueness moves from the entry alone to the pair (entry, category).
ALTER TABLE transaction_splits RENAME TO transaction_splits_old;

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

INSERT INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code)
SELECT id, transaction_entry_id, category_id, amount_minor, currency_code
FROM transaction_splits_old;

DROP TABLE transaction_splits_old;

CREATE INDEX transaction_splits_category_id_index ON transaction_splits(category_id);
