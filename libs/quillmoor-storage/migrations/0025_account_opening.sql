-- Widen the kinds of transactions by dropping the column and adding it again with
-- the new CHECK; each transaction's kind is saved first and written back.
CREATE TEMP TABLE transaction_kind_backup (
    id TEXT PRIMARY KEY NOT NULL,
    transaction_kind TEXT NOT NULL
);

INSERT INTO temp.transaction_kind_backup (id, transaction_kind)
SELECT id, transaction_kind FROM transactions;

-- A column named by a trigger cannot be dropped.
DROP TRIGGER import_batch_transactions_standard_guard;

-- This lock refuses every update of a posted occurrence's transaction, so it would
-- refuse writing back the kind of a posted recurring transfer; it comes back unchanged.
DROP TRIGGER recurring_posting_transaction_update_guard;

ALTER TABLE transactions DROP COLUMN transaction_kind;

ALTER TABLE transactions ADD COLUMN transaction_kind TEXT NOT NULL DEFAULT 'standard'
    CHECK (transaction_kind IN ('standard', 'transfer', 'account_opening'));

UPDATE transactions
SET transaction_kind = (
    SELECT b.transaction_kind FROM temp.transaction_kind_backup AS b WHERE b.id = transactions.id
);

DROP TABLE temp.transaction_kind_backup;

CREATE TRIGGER recurring_posting_transaction_update_guard
BEFORE UPDATE ON transactions
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring transaction is locked');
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

CREATE TRIGGER account_opening_insert_guard
BEFORE INSERT ON transactions
WHEN NEW.transaction_kind = 'account_opening' AND NEW.status <> 'posted'
BEGIN
    SELECT RAISE(ABORT, 'opening must be posted');
END;

CREATE TRIGGER account_opening_update_guard
BEFORE UPDATE ON transactions
WHEN OLD.transaction_kind = 'account_opening' OR NEW.transaction_kind = 'account_opening'
BEGIN
    SELECT RAISE(ABORT, 'opening is immutable');
END;

CREATE TRIGGER account_opening_delete_guard
BEFORE DELETE ON transactions
WHEN OLD.transaction_kind = 'account_opening'
BEGIN
    SELECT RAISE(ABORT, 'opening is immutable');
END;

CREATE TRIGGER account_opening_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (
    SELECT 1 FROM transactions
    WHERE id IN (OLD.transaction_id, NEW.transaction_id) AND transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable');
END;

CREATE TRIGGER account_opening_entry_insert_guard
BEFORE INSERT ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM transactions
        WHERE id = NEW.transaction_id AND transaction_kind = 'account_opening'
    )
    AND (
        NEW.amount_minor = 0
        OR EXISTS (SELECT 1 FROM transaction_entries WHERE transaction_id = NEW.transaction_id)
        OR EXISTS (
            SELECT 1
            FROM transaction_entries AS e
            JOIN transactions AS t ON t.id = e.transaction_id
            WHERE e.account_id = NEW.account_id AND t.transaction_kind = 'account_opening'
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid or duplicate opening entry');
END;

CREATE TRIGGER account_opening_split_guard
BEFORE INSERT ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening cannot be categorized');
END;

CREATE TRIGGER account_opening_split_update_guard
BEFORE UPDATE ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening cannot be categorized');
END;

CREATE TRIGGER account_opening_entry_delete_guard
BEFORE DELETE ON transaction_entries
WHEN EXISTS (
    SELECT 1 FROM transactions
    WHERE id = OLD.transaction_id AND transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable');
END;
