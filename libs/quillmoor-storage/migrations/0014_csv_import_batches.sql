CREATE TABLE import_batches (
    id TEXT PRIMARY KEY NOT NULL,
    household_id TEXT NOT NULL REFERENCES households(id),
    account_id TEXT NOT NULL REFERENCES accounts(id),
    imported_at TEXT NOT NULL,
    source_filename TEXT NOT NULL,
    source_hash TEXT NOT NULL,
    row_count INTEGER NOT NULL CHECK (row_count > 0),
    UNIQUE (account_id, source_hash)
);

CREATE INDEX import_batches_household_date_index
    ON import_batches(household_id, imported_at DESC);

CREATE TABLE import_batch_transactions (
    import_batch_id TEXT NOT NULL REFERENCES import_batches(id),
    source_row INTEGER NOT NULL CHECK (source_row > 0),
    transaction_id TEXT NOT NULL UNIQUE REFERENCES transactions(id),
    PRIMARY KEY (import_batch_id, source_row)
);

CREATE TRIGGER import_batches_account_household_guard
BEFORE INSERT ON import_batches
WHEN (SELECT household_id FROM accounts WHERE id = NEW.account_id) <> NEW.household_id
BEGIN
    SELECT RAISE(ABORT, 'import account belongs to another household');
END;

CREATE TRIGGER import_batch_transactions_standard_guard
BEFORE INSERT ON import_batch_transactions
WHEN NOT EXISTS (
    SELECT 1
    FROM import_batches AS b
    JOIN transactions AS t ON t.household_id = b.household_id
    JOIN transaction_entries AS e ON e.transaction_id = t.id AND e.account_id = b.account_id
    WHERE b.id = NEW.import_batch_id
        AND t.id = NEW.transaction_id
        AND t.transaction_kind = 'standard'
        AND t.status = 'posted'
)
BEGIN
    SELECT RAISE(ABORT, 'import link requires a posted standard entry on the target account');
END;
