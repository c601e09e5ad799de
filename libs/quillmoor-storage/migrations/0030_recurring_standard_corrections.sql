-- Present only inside the database transaction that writes a validated correction.
CREATE TABLE recurring_standard_correction_context (
    transaction_id TEXT PRIMARY KEY REFERENCES transactions(id) ON DELETE RESTRICT
);

CREATE TABLE recurring_standard_corrections (
    id TEXT PRIMARY KEY NOT NULL,
    transaction_id TEXT NOT NULL REFERENCES transactions(id) ON DELETE RESTRICT,
    old_amount_minor INTEGER NOT NULL,
    new_amount_minor INTEGER NOT NULL,
    currency_code TEXT NOT NULL,
    corrected_at TEXT NOT NULL
);

CREATE INDEX recurring_standard_corrections_transaction_index
    ON recurring_standard_corrections(transaction_id, corrected_at);

CREATE TABLE recurring_standard_correction_splits (
    correction_id TEXT NOT NULL REFERENCES recurring_standard_corrections(id) ON DELETE RESTRICT,
    split_id TEXT NOT NULL REFERENCES transaction_splits(id) ON DELETE RESTRICT,
    old_amount_minor INTEGER NOT NULL,
    new_amount_minor INTEGER NOT NULL,
    PRIMARY KEY (correction_id, split_id)
);

-- A posted standard occurrence's amounts may now change while its correction
-- marker exists; everything else about its entries and splits stays locked.
DROP TRIGGER recurring_posting_entry_update_guard;

CREATE TRIGGER recurring_posting_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.transaction_id)
    AND (
        NEW.id IS NOT OLD.id
        OR NEW.transaction_id IS NOT OLD.transaction_id
        OR NEW.account_id IS NOT OLD.account_id
        OR NEW.currency_code IS NOT OLD.currency_code
        OR NOT EXISTS (
            SELECT 1
            FROM recurring_standard_correction_context AS c
            JOIN transactions AS t ON t.id = c.transaction_id
            JOIN recurring_postings AS p ON p.transaction_id = c.transaction_id
            WHERE c.transaction_id = OLD.transaction_id
                AND t.transaction_kind = 'standard'
                AND p.liability_valuation_id IS NULL
                AND NOT EXISTS (
                    SELECT 1 FROM mortgage_payment_details AS d
                    WHERE d.transaction_id = OLD.transaction_id
                )
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'posted recurring entry is locked');
END;

DROP TRIGGER recurring_posting_split_update_guard;

CREATE TRIGGER recurring_posting_split_update_guard
BEFORE UPDATE ON transaction_splits
WHEN EXISTS (
        SELECT 1
        FROM transaction_entries AS e
        JOIN recurring_postings AS p ON p.transaction_id = e.transaction_id
        WHERE e.id = OLD.transaction_entry_id
    )
    AND (
        NEW.id IS NOT OLD.id
        OR NEW.transaction_entry_id IS NOT OLD.transaction_entry_id
        OR NEW.category_id IS NOT OLD.category_id
        OR NEW.currency_code IS NOT OLD.currency_code
        OR NOT EXISTS (
            SELECT 1
            FROM transaction_entries AS e
            JOIN recurring_standard_correction_context AS c ON c.transaction_id = e.transaction_id
            WHERE e.id = OLD.transaction_entry_id
        )
        OR EXISTS (
            SELECT 1
            FROM transaction_entries AS e
            JOIN recurring_postings AS p ON p.transaction_id = e.transaction_id
            WHERE e.id = OLD.transaction_entry_id AND p.liability_valuation_id IS NOT NULL
        )
        OR EXISTS (
            SELECT 1
            FROM transaction_entries AS e
            JOIN mortgage_payment_details AS d ON d.transaction_id = e.transaction_id
            WHERE e.id = OLD.transaction_entry_id
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'posted recurring split is locked');
END;
