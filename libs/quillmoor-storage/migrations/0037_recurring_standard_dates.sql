ALTER TABLE recurring_standard_corrections ADD COLUMN old_transaction_date TEXT;
ALTER TABLE recurring_standard_corrections ADD COLUMN new_transaction_date TEXT;
ALTER TABLE recurring_standard_corrections ADD COLUMN recurring_rule_id TEXT;
ALTER TABLE recurring_standard_corrections ADD COLUMN occurrence_date TEXT;
ALTER TABLE recurring_standard_corrections ADD COLUMN version INTEGER;

-- Until now no correction could move a date, so both dates are the transaction's
-- current one. Versions follow insertion order (rowid), not timestamps, so that
-- corrections written within the same second keep their order.
UPDATE recurring_standard_corrections
SET
    old_transaction_date = (
        SELECT t.transaction_date FROM transactions AS t
        WHERE t.id = recurring_standard_corrections.transaction_id
    ),
    new_transaction_date = (
        SELECT t.transaction_date FROM transactions AS t
        WHERE t.id = recurring_standard_corrections.transaction_id
    ),
    recurring_rule_id = (
        SELECT p.recurring_rule_id FROM recurring_postings AS p
        WHERE p.transaction_id = recurring_standard_corrections.transaction_id
    ),
    occurrence_date = (
        SELECT p.occurrence_date FROM recurring_postings AS p
        WHERE p.transaction_id = recurring_standard_corrections.transaction_id
    ),
    version = (
        SELECT count(*) FROM recurring_standard_corrections AS earlier
        WHERE earlier.transaction_id = recurring_standard_corrections.transaction_id
            AND earlier.rowid <= recurring_standard_corrections.rowid
    );

CREATE UNIQUE INDEX recurring_standard_correction_version
    ON recurring_standard_corrections(transaction_id, version);

CREATE TRIGGER recurring_standard_correction_audit_insert_guard
BEFORE INSERT ON recurring_standard_corrections
WHEN NOT EXISTS (
    SELECT 1
    FROM transactions AS t
    JOIN recurring_postings AS p ON p.transaction_id = t.id
    JOIN transaction_entries AS e ON e.transaction_id = t.id
    WHERE t.id = NEW.transaction_id
        AND t.status = 'posted'
        AND t.transaction_kind = 'standard'
        AND p.liability_valuation_id IS NULL
        AND NOT EXISTS (SELECT 1 FROM mortgage_payment_details AS d WHERE d.transaction_id = t.id)
        AND p.recurring_rule_id = NEW.recurring_rule_id
        AND p.occurrence_date = NEW.occurrence_date
        AND t.transaction_date = NEW.old_transaction_date
        AND NEW.new_transaction_date IS NOT NULL
        AND date(NEW.new_transaction_date, '+0 days') = NEW.new_transaction_date
        AND NEW.new_transaction_date BETWEEN '0001-01-01' AND '9999-12-31'
        AND e.amount_minor = NEW.old_amount_minor
        AND e.currency_code = NEW.currency_code
        AND NEW.new_amount_minor <> 0
        AND (NEW.new_amount_minor > 0) = (NEW.old_amount_minor > 0)
        AND (SELECT count(*) FROM transaction_entries AS x WHERE x.transaction_id = t.id) = 1
        AND NEW.version = 1 + (
            SELECT count(*) FROM recurring_standard_corrections AS k WHERE k.transaction_id = t.id
        )
        AND NOT EXISTS (
            SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id
        )
        AND NOT EXISTS (
            SELECT 1 FROM account_reconciliations AS r
            WHERE r.account_id = e.account_id
                AND r.statement_date >= min(NEW.old_transaction_date, NEW.new_transaction_date)
        )
)
BEGIN
    SELECT RAISE(ABORT, 'recurring correction is not eligible');
END;

CREATE TRIGGER recurring_standard_correction_audit_update_guard
BEFORE UPDATE ON recurring_standard_corrections
BEGIN
    SELECT RAISE(ABORT, 'recurring correction audit is immutable');
END;

CREATE TRIGGER recurring_standard_correction_audit_delete_guard
BEFORE DELETE ON recurring_standard_corrections
BEGIN
    SELECT RAISE(ABORT, 'recurring correction audit is immutable');
END;

CREATE TRIGGER recurring_standard_correction_split_audit_update_guard
BEFORE UPDATE ON recurring_standard_correction_splits
BEGIN
    SELECT RAISE(ABORT, 'recurring correction audit is immutable');
END;

CREATE TRIGGER recurring_standard_correction_split_audit_delete_guard
BEFORE DELETE ON recurring_standard_correction_splits
BEGIN
    SELECT RAISE(ABORT, 'recurring correction audit is immutable');
END;

-- The marker opens the lock only right after its audit row: the latest correction
-- must still start from the transaction's current date.
CREATE TRIGGER recurring_standard_correction_context_insert_guard
BEFORE INSERT ON recurring_standard_correction_context
WHEN NOT EXISTS (
        SELECT 1
        FROM recurring_standard_corrections AS k
        JOIN transactions AS t ON t.id = k.transaction_id
        WHERE k.transaction_id = NEW.transaction_id
            AND k.version = (
                SELECT max(version) FROM recurring_standard_corrections
                WHERE transaction_id = NEW.transaction_id
            )
            AND k.old_transaction_date = t.transaction_date
    )
    OR EXISTS (
        SELECT 1 FROM recurring_standard_cancellations WHERE transaction_id = NEW.transaction_id
    )
BEGIN
    SELECT RAISE(ABORT, 'recurring correction requires an audit');
END;

DROP TRIGGER recurring_posting_transaction_update_guard;

CREATE TRIGGER recurring_posting_transaction_update_guard
BEFORE UPDATE ON transactions
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.id)
    AND (
        NEW.id IS NOT OLD.id
        OR NEW.household_id IS NOT OLD.household_id
        OR NEW.status IS NOT OLD.status
        OR NEW.label IS NOT OLD.label
        OR NEW.transaction_kind IS NOT OLD.transaction_kind
        OR NEW.status IS NOT 'posted'
        OR NEW.transaction_kind IS NOT 'standard'
        OR NOT EXISTS (
            SELECT 1 FROM recurring_standard_correction_context WHERE transaction_id = OLD.id
        )
        OR EXISTS (
            SELECT 1 FROM recurring_postings
            WHERE transaction_id = OLD.id AND liability_valuation_id IS NOT NULL
        )
        OR EXISTS (SELECT 1 FROM mortgage_payment_details WHERE transaction_id = OLD.id)
        OR EXISTS (SELECT 1 FROM recurring_standard_cancellations WHERE transaction_id = OLD.id)
        OR EXISTS (
            SELECT 1
            FROM transaction_entries AS e
            JOIN account_reconciliations AS r ON r.account_id = e.account_id
            WHERE e.transaction_id = OLD.id
                AND r.statement_date >= min(OLD.transaction_date, NEW.transaction_date)
        )
        OR NOT EXISTS (
            SELECT 1 FROM recurring_standard_corrections AS k
            WHERE k.transaction_id = OLD.id
                AND k.version = (
                    SELECT max(version) FROM recurring_standard_corrections
                    WHERE transaction_id = OLD.id
                )
                AND k.old_transaction_date = OLD.transaction_date
                AND k.new_transaction_date = NEW.transaction_date
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'posted recurring transaction is locked');
END;

-- Final form: a date correction may move the transaction away from its scheduled
-- occurrence date, so the two no longer have to match.
DROP TRIGGER recurring_standard_cancellation_guard;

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

CREATE TRIGGER recurring_standard_corrected_entry_audit_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM recurring_standard_correction_context
        WHERE transaction_id = OLD.transaction_id
    )
    AND NOT EXISTS (
        SELECT 1 FROM recurring_standard_corrections AS k
        WHERE k.transaction_id = OLD.transaction_id
            AND k.version = (
                SELECT max(version) FROM recurring_standard_corrections
                WHERE transaction_id = OLD.transaction_id
            )
            AND k.old_amount_minor = OLD.amount_minor
            AND k.new_amount_minor = NEW.amount_minor
            AND k.currency_code = NEW.currency_code
    )
BEGIN
    SELECT RAISE(ABORT, 'recurring entry correction requires matching audit');
END;

CREATE TRIGGER recurring_standard_corrected_split_audit_guard
BEFORE UPDATE ON transaction_splits
WHEN EXISTS (
        SELECT 1
        FROM transaction_entries AS e
        JOIN recurring_standard_correction_context AS c ON c.transaction_id = e.transaction_id
        WHERE e.id = OLD.transaction_entry_id
    )
    AND NOT EXISTS (
        SELECT 1
        FROM transaction_entries AS e
        JOIN recurring_standard_corrections AS k ON k.transaction_id = e.transaction_id
        JOIN recurring_standard_correction_splits AS s ON s.correction_id = k.id
        WHERE e.id = OLD.transaction_entry_id
            AND k.version = (
                SELECT max(version) FROM recurring_standard_corrections
                WHERE transaction_id = e.transaction_id
            )
            AND s.split_id = OLD.id
            AND s.old_amount_minor = OLD.amount_minor
            AND s.new_amount_minor = NEW.amount_minor
    )
BEGIN
    SELECT RAISE(ABORT, 'recurring split correction requires matching audit');
END;
