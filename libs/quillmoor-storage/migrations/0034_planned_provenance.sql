-- A planned transaction without a row has an unknown provenance.
CREATE TABLE planned_provenance (
    transaction_id TEXT PRIMARY KEY NOT NULL REFERENCES transactions(id) ON DELETE CASCADE,
    provenance TEXT NOT NULL CHECK (provenance IN ('independent', 'linked')),
    recurring_rule_id TEXT REFERENCES recurring_rules(id) ON DELETE RESTRICT,
    occurrence_date TEXT
        CHECK (occurrence_date IS NULL OR date(occurrence_date, '+0 days') = occurrence_date),
    resolved_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    CHECK (
        (provenance = 'independent' AND recurring_rule_id IS NULL AND occurrence_date IS NULL)
        OR (provenance = 'linked' AND recurring_rule_id IS NOT NULL AND occurrence_date IS NOT NULL)
    )
);

CREATE UNIQUE INDEX planned_provenance_occurrence_unique
    ON planned_provenance(recurring_rule_id, occurrence_date)
    WHERE provenance = 'linked';

-- No reference to transactions: the audit outlives the transaction.
CREATE TABLE planned_provenance_audit (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_id TEXT NOT NULL CHECK (length(transaction_id) = 36),
    old_provenance TEXT NOT NULL CHECK (old_provenance IN ('unknown', 'independent', 'linked')),
    new_provenance TEXT NOT NULL CHECK (new_provenance IN ('independent', 'linked')),
    recurring_rule_id TEXT,
    occurrence_date TEXT,
    changed_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
);

CREATE INDEX planned_provenance_audit_transaction_index
    ON planned_provenance_audit(transaction_id, changed_at);

CREATE TRIGGER planned_provenance_posted_guard
BEFORE INSERT ON planned_provenance
WHEN NEW.provenance = 'linked'
    AND EXISTS (
        SELECT 1 FROM recurring_postings
        WHERE recurring_rule_id = NEW.recurring_rule_id AND occurrence_date = NEW.occurrence_date
    )
BEGIN
    SELECT RAISE(ABORT, 'recurring occurrence already posted');
END;

CREATE TRIGGER planned_provenance_posted_update_guard
BEFORE UPDATE ON planned_provenance
WHEN NEW.provenance = 'linked'
    AND EXISTS (
        SELECT 1 FROM recurring_postings
        WHERE recurring_rule_id = NEW.recurring_rule_id AND occurrence_date = NEW.occurrence_date
    )
BEGIN
    SELECT RAISE(ABORT, 'recurring occurrence already posted');
END;

CREATE TRIGGER planned_provenance_insert_guard
BEFORE INSERT ON planned_provenance
WHEN NOT EXISTS (
        SELECT 1 FROM transactions
        WHERE id = NEW.transaction_id AND transaction_kind IN ('standard', 'transfer')
    )
    OR (
        NEW.provenance = 'linked'
        AND NOT EXISTS (
            SELECT 1
            FROM recurring_rules AS r
            JOIN transactions AS t ON t.household_id = r.household_id
            WHERE r.id = NEW.recurring_rule_id AND t.id = NEW.transaction_id
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid planned provenance');
END;

CREATE TRIGGER planned_provenance_update_guard
BEFORE UPDATE ON planned_provenance
WHEN NEW.transaction_id IS NOT OLD.transaction_id
    OR NOT EXISTS (
        SELECT 1 FROM transactions
        WHERE id = NEW.transaction_id AND transaction_kind IN ('standard', 'transfer')
    )
    OR (
        NEW.provenance = 'linked'
        AND NOT EXISTS (
            SELECT 1
            FROM recurring_rules AS r
            JOIN transactions AS t ON t.household_id = r.household_id
            WHERE r.id = NEW.recurring_rule_id AND t.id = NEW.transaction_id
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid planned provenance');
END;

CREATE TRIGGER recurring_posting_linked_guard
BEFORE INSERT ON recurring_postings
WHEN EXISTS (
    SELECT 1 FROM planned_provenance
    WHERE provenance = 'linked'
        AND recurring_rule_id = NEW.recurring_rule_id
        AND occurrence_date = NEW.occurrence_date
)
BEGIN
    SELECT RAISE(ABORT, 'recurring occurrence already materialized');
END;

CREATE TRIGGER linked_planned_entry_account_guard
BEFORE UPDATE OF account_id, currency_code ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM planned_provenance
        WHERE transaction_id = OLD.transaction_id AND provenance = 'linked'
    )
    AND (NEW.account_id IS NOT OLD.account_id OR NEW.currency_code IS NOT OLD.currency_code)
BEGIN
    SELECT RAISE(ABORT, 'unlink planned occurrence before changing account');
END;

-- A mortgage payment is posted through its own workflow, which also records the
-- principal and the costs; a status edit would only debit the account.
CREATE TRIGGER linked_mortgage_planned_post_guard
BEFORE UPDATE OF status ON transactions
WHEN OLD.status = 'planned'
    AND NEW.status = 'posted'
    AND EXISTS (
        SELECT 1
        FROM planned_provenance AS pp
        JOIN mortgage_details AS md ON md.recurring_rule_id = pp.recurring_rule_id
        WHERE pp.transaction_id = OLD.id AND pp.provenance = 'linked'
    )
BEGIN
    SELECT RAISE(ABORT, 'post mortgage through its payment workflow');
END;
