CREATE TABLE recurring_standard_cancellations (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_id TEXT NOT NULL UNIQUE
        REFERENCES recurring_postings(transaction_id) ON DELETE RESTRICT,
    recurring_rule_id TEXT NOT NULL,
    occurrence_date TEXT NOT NULL CHECK (date(occurrence_date, '+0 days') = occurrence_date),
    cancelled_amount_minor INTEGER NOT NULL CHECK (cancelled_amount_minor <> 0),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    cancelled_at TEXT NOT NULL,
    FOREIGN KEY (recurring_rule_id, occurrence_date)
        REFERENCES recurring_postings(recurring_rule_id, occurrence_date) ON DELETE RESTRICT
);

CREATE TRIGGER recurring_standard_cancellation_guard
BEFORE INSERT ON recurring_standard_cancellations
WHEN NOT EXISTS (
    SELECT 1
    FROM recurring_postings AS p
    JOIN transactions AS t ON t.id = p.transaction_id
    JOIN transaction_entries AS e ON e.transaction_id = t.id
    WHERE p.transaction_id = NEW.transaction_id
        AND p.recurring_rule_id = NEW.recurring_rule_id
        AND p.occurrence_date = NEW.occurrence_date
        AND p.occurrence_date = t.transaction_date
        AND p.liability_valuation_id IS NULL
        AND t.status = 'posted'
        AND t.transaction_kind = 'standard'
        AND (SELECT count(*) FROM transaction_entries AS x WHERE x.transaction_id = t.id) = 1
        AND e.amount_minor = NEW.cancelled_amount_minor
        AND e.currency_code = NEW.currency_code
        AND NOT EXISTS (SELECT 1 FROM mortgage_payment_details AS d WHERE d.transaction_id = t.id)
        AND NOT EXISTS (
            SELECT 1 FROM account_reconciliations AS r
            WHERE r.account_id = e.account_id AND r.statement_date >= t.transaction_date
        )
)
BEGIN
    SELECT RAISE(ABORT, 'recurring cancellation is not eligible');
END;

CREATE TRIGGER recurring_standard_cancellation_update_guard
BEFORE UPDATE ON recurring_standard_cancellations
BEGIN
    SELECT RAISE(ABORT, 'recurring cancellation is immutable');
END;

CREATE TRIGGER recurring_standard_cancellation_delete_guard
BEFORE DELETE ON recurring_standard_cancellations
BEGIN
    SELECT RAISE(ABORT, 'recurring cancellation is immutable');
END;

CREATE TRIGGER recurring_cancelled_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (
    SELECT 1 FROM recurring_standard_cancellations WHERE transaction_id = OLD.transaction_id
)
BEGIN
    SELECT RAISE(ABORT, 'cancelled recurring entry is immutable');
END;

CREATE TRIGGER recurring_cancelled_split_update_guard
BEFORE UPDATE ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN recurring_standard_cancellations AS c ON c.transaction_id = e.transaction_id
    WHERE e.id = OLD.transaction_entry_id
)
BEGIN
    SELECT RAISE(ABORT, 'cancelled recurring split is immutable');
END;

CREATE VIEW effective_transactions AS
SELECT t.id, t.household_id, t.transaction_date, t.status, t.label, t.transaction_kind
FROM transactions AS t
WHERE NOT EXISTS (
    SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id
);
