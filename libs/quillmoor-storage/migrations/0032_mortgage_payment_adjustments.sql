CREATE TABLE mortgage_payment_corrections (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_id TEXT NOT NULL REFERENCES recurring_postings(transaction_id) ON DELETE RESTRICT,
    version INTEGER NOT NULL CHECK (version > 0),
    opening_principal_minor INTEGER NOT NULL CHECK (opening_principal_minor > 0),
    old_principal_minor INTEGER NOT NULL CHECK (old_principal_minor >= 0),
    old_interest_minor INTEGER NOT NULL CHECK (old_interest_minor >= 0),
    old_insurance_minor INTEGER NOT NULL CHECK (old_insurance_minor >= 0),
    old_total_minor INTEGER NOT NULL CHECK (old_total_minor > 0),
    old_closing_principal_minor INTEGER NOT NULL CHECK (old_closing_principal_minor >= 0),
    new_principal_minor INTEGER NOT NULL CHECK (new_principal_minor >= 0),
    new_interest_minor INTEGER NOT NULL CHECK (new_interest_minor >= 0),
    new_insurance_minor INTEGER NOT NULL CHECK (new_insurance_minor >= 0),
    new_total_minor INTEGER NOT NULL CHECK (new_total_minor > 0),
    new_closing_principal_minor INTEGER NOT NULL CHECK (new_closing_principal_minor >= 0),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    corrected_at TEXT NOT NULL,
    UNIQUE (transaction_id, version),
    CHECK (opening_principal_minor - old_principal_minor = old_closing_principal_minor),
    CHECK (opening_principal_minor - new_principal_minor = new_closing_principal_minor)
);

CREATE TABLE mortgage_payment_cancellations (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_id TEXT NOT NULL UNIQUE
        REFERENCES recurring_postings(transaction_id) ON DELETE RESTRICT,
    recurring_rule_id TEXT NOT NULL,
    occurrence_date TEXT NOT NULL CHECK (date(occurrence_date, '+0 days') = occurrence_date),
    liability_id TEXT NOT NULL REFERENCES mortgage_details(liability_id) ON DELETE RESTRICT,
    opening_principal_minor INTEGER NOT NULL CHECK (opening_principal_minor > 0),
    principal_minor INTEGER NOT NULL CHECK (principal_minor >= 0),
    interest_minor INTEGER NOT NULL CHECK (interest_minor >= 0),
    insurance_minor INTEGER NOT NULL CHECK (insurance_minor >= 0),
    total_minor INTEGER NOT NULL CHECK (total_minor > 0),
    closing_principal_minor INTEGER NOT NULL CHECK (closing_principal_minor >= 0),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    cancelled_at TEXT NOT NULL,
    FOREIGN KEY (recurring_rule_id, occurrence_date)
        REFERENCES recurring_postings(recurring_rule_id, occurrence_date) ON DELETE RESTRICT,
    CHECK (opening_principal_minor - principal_minor = closing_principal_minor)
);

-- Present only inside the database transaction that writes a correction or a
-- cancellation of the payment.
CREATE TABLE mortgage_payment_adjustment_context (
    transaction_id TEXT PRIMARY KEY
        REFERENCES recurring_postings(transaction_id) ON DELETE RESTRICT
);

CREATE TRIGGER mortgage_payment_correction_update_guard
BEFORE UPDATE ON mortgage_payment_corrections
BEGIN
    SELECT RAISE(ABORT, 'mortgage correction is immutable');
END;

CREATE TRIGGER mortgage_payment_correction_delete_guard
BEFORE DELETE ON mortgage_payment_corrections
BEGIN
    SELECT RAISE(ABORT, 'mortgage correction is immutable');
END;

CREATE TRIGGER mortgage_payment_cancellation_insert_guard
BEFORE INSERT ON mortgage_payment_cancellations
WHEN NOT EXISTS (
    SELECT 1
    FROM recurring_postings AS p
    JOIN transactions AS t ON t.id = p.transaction_id
    JOIN transaction_entries AS e ON e.transaction_id = t.id
    JOIN liability_valuations AS v ON v.id = p.liability_valuation_id
    JOIN mortgage_details AS m ON m.liability_id = v.liability_id
    WHERE p.transaction_id = NEW.transaction_id
        AND p.recurring_rule_id = NEW.recurring_rule_id
        AND p.occurrence_date = NEW.occurrence_date
        AND p.occurrence_date = t.transaction_date
        AND v.liability_id = NEW.liability_id
        AND t.status = 'posted'
        AND t.transaction_kind = 'standard'
        AND e.amount_minor = -NEW.total_minor
        AND e.currency_code = NEW.currency_code
        AND v.outstanding_minor = NEW.closing_principal_minor
        AND m.outstanding_principal_minor = NEW.closing_principal_minor
        AND (SELECT count(*) FROM transaction_entries AS x WHERE x.transaction_id = t.id) = 1
        AND NOT EXISTS (
            SELECT 1 FROM account_reconciliations AS r
            WHERE r.account_id = e.account_id AND r.statement_date >= t.transaction_date
        )
)
BEGIN
    SELECT RAISE(ABORT, 'mortgage cancellation is not eligible');
END;

CREATE TRIGGER mortgage_payment_cancellation_update_guard
BEFORE UPDATE ON mortgage_payment_cancellations
BEGIN
    SELECT RAISE(ABORT, 'mortgage cancellation is immutable');
END;

CREATE TRIGGER mortgage_payment_cancellation_delete_guard
BEFORE DELETE ON mortgage_payment_cancellations
BEGIN
    SELECT RAISE(ABORT, 'mortgage cancellation is immutable');
END;

-- Two windows let a posted occurrence's entry amount change: a standard correction,
-- or a mortgage adjustment that sets the debit to the latest correction's total.
DROP TRIGGER recurring_posting_entry_update_guard;

CREATE TRIGGER recurring_posting_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.transaction_id)
    AND (
        NEW.id IS NOT OLD.id
        OR NEW.transaction_id IS NOT OLD.transaction_id
        OR NEW.account_id IS NOT OLD.account_id
        OR NEW.currency_code IS NOT OLD.currency_code
        OR (
            NOT EXISTS (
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
            AND NOT EXISTS (
                SELECT 1
                FROM mortgage_payment_adjustment_context AS c
                JOIN transactions AS t ON t.id = c.transaction_id
                JOIN recurring_postings AS p ON p.transaction_id = c.transaction_id
                WHERE c.transaction_id = OLD.transaction_id
                    AND t.transaction_kind = 'standard'
                    AND p.liability_valuation_id IS NOT NULL
                    AND NOT EXISTS (
                        SELECT 1 FROM mortgage_payment_cancellations AS x
                        WHERE x.transaction_id = OLD.transaction_id
                    )
                    AND NEW.amount_minor < 0
                    AND NEW.amount_minor = -(
                        SELECT k.new_total_minor FROM mortgage_payment_corrections AS k
                        WHERE k.transaction_id = OLD.transaction_id
                        ORDER BY k.version DESC
                        LIMIT 1
                    )
            )
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'posted recurring entry is locked');
END;

-- A payment-produced debt valuation changes only during an adjustment, and only to
-- the amount that the payment's cancellation or latest correction determines.
DROP TRIGGER recurring_posting_valuation_update_guard;

CREATE TRIGGER recurring_posting_valuation_update_guard
BEFORE UPDATE ON liability_valuations
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE liability_valuation_id = OLD.id)
    AND NOT (
        NEW.id IS OLD.id
        AND NEW.liability_id IS OLD.liability_id
        AND NEW.valuation_date IS OLD.valuation_date
        AND NEW.currency IS OLD.currency
        AND EXISTS (
            SELECT 1
            FROM recurring_postings AS p
            JOIN mortgage_payment_adjustment_context AS c ON c.transaction_id = p.transaction_id
            WHERE p.liability_valuation_id = OLD.id
                AND NEW.outstanding_minor = coalesce(
                    (SELECT x.opening_principal_minor FROM mortgage_payment_cancellations AS x
                     WHERE x.transaction_id = p.transaction_id),
                    (SELECT k.new_closing_principal_minor FROM mortgage_payment_corrections AS k
                     WHERE k.transaction_id = p.transaction_id
                     ORDER BY k.version DESC
                     LIMIT 1)
                )
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'posted mortgage valuation is locked');
END;

DROP VIEW effective_transactions;

CREATE VIEW effective_transactions AS
SELECT t.id, t.household_id, t.transaction_date, t.status, t.label, t.transaction_kind
FROM transactions AS t
WHERE NOT EXISTS (
        SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id
    )
    AND NOT EXISTS (
        SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = t.id
    );

CREATE VIEW effective_mortgage_payments AS
SELECT
    p.transaction_id AS transaction_id,
    v.liability_id AS liability_id,
    p.recurring_rule_id AS recurring_rule_id,
    p.occurrence_date AS occurrence_date,
    coalesce(c.opening_principal_minor, d.opening_principal_minor,
        v.outstanding_minor - e.amount_minor) AS opening_principal_minor,
    coalesce(c.new_principal_minor, d.principal_minor, -e.amount_minor) AS principal_minor,
    coalesce(c.new_interest_minor, d.interest_minor, 0) AS interest_minor,
    coalesce(c.new_insurance_minor, d.insurance_minor, 0) AS insurance_minor,
    coalesce(c.new_total_minor, -e.amount_minor) AS total_minor,
    coalesce(c.new_closing_principal_minor, d.closing_principal_minor,
        v.outstanding_minor) AS closing_principal_minor,
    e.currency_code AS currency,
    coalesce(c.version, 0) AS version
FROM recurring_postings AS p
JOIN effective_transactions AS t ON t.id = p.transaction_id
JOIN transaction_entries AS e ON e.transaction_id = p.transaction_id
JOIN liability_valuations AS v ON v.id = p.liability_valuation_id
LEFT JOIN mortgage_payment_details AS d ON d.transaction_id = p.transaction_id
LEFT JOIN mortgage_payment_corrections AS c
    ON c.transaction_id = p.transaction_id
    AND c.version = (
        SELECT max(c2.version) FROM mortgage_payment_corrections AS c2
        WHERE c2.transaction_id = p.transaction_id
    )
WHERE p.liability_valuation_id IS NOT NULL
    AND t.status = 'posted'
    AND t.transaction_kind = 'standard';
