-- The occurrence date refuses an impossible day such as 30 February; a text that is
-- no date at all makes the comparison NULL and passes.
CREATE TABLE recurring_postings (
    recurring_rule_id TEXT NOT NULL REFERENCES recurring_rules(id) ON DELETE RESTRICT,
    occurrence_date TEXT NOT NULL CHECK (date(occurrence_date, '+0 days') = occurrence_date),
    transaction_id TEXT NOT NULL UNIQUE REFERENCES transactions(id) ON DELETE RESTRICT,
    liability_valuation_id TEXT UNIQUE REFERENCES liability_valuations(id) ON DELETE RESTRICT,
    PRIMARY KEY (recurring_rule_id, occurrence_date)
);

CREATE INDEX recurring_postings_date_index ON recurring_postings(occurrence_date);

-- A posted occurrence is locked: its transaction, entries, splits and the debt
-- valuation it produced can no longer change.
CREATE TRIGGER recurring_posting_transaction_update_guard
BEFORE UPDATE ON transactions
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring transaction is locked');
END;

CREATE TRIGGER recurring_posting_transaction_delete_guard
BEFORE DELETE ON transactions
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring transaction is locked');
END;

CREATE TRIGGER recurring_posting_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.transaction_id)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring entry is locked');
END;

CREATE TRIGGER recurring_posting_entry_insert_guard
BEFORE INSERT ON transaction_entries
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = NEW.transaction_id)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring entry is locked');
END;

CREATE TRIGGER recurring_posting_entry_delete_guard
BEFORE DELETE ON transaction_entries
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.transaction_id)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring entry is locked');
END;

CREATE TRIGGER recurring_posting_split_insert_guard
BEFORE INSERT ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN recurring_postings AS p ON p.transaction_id = e.transaction_id
    WHERE e.id = NEW.transaction_entry_id
)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring split is locked');
END;

CREATE TRIGGER recurring_posting_split_update_guard
BEFORE UPDATE ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN recurring_postings AS p ON p.transaction_id = e.transaction_id
    WHERE e.id = OLD.transaction_entry_id
)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring split is locked');
END;

CREATE TRIGGER recurring_posting_split_delete_guard
BEFORE DELETE ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN recurring_postings AS p ON p.transaction_id = e.transaction_id
    WHERE e.id = OLD.transaction_entry_id
)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring split is locked');
END;

CREATE TRIGGER recurring_posting_valuation_update_guard
BEFORE UPDATE ON liability_valuations
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE liability_valuation_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'posted mortgage valuation is locked');
END;

CREATE TRIGGER recurring_posting_valuation_delete_guard
BEFORE DELETE ON liability_valuations
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE liability_valuation_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'posted mortgage valuation is locked');
END;
