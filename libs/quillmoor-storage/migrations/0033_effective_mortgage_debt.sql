-- The debt after each valuation with corrections and cancellations applied: a
-- valuation produced by a payment is the previous effective amount minus that
-- payment's principal; an observed valuation restarts the chain at its own amount.
CREATE VIEW effective_liability_valuations AS
WITH RECURSIVE
numbered AS (
    SELECT
        v.id,
        v.liability_id,
        v.valuation_date,
        v.outstanding_minor,
        v.currency,
        row_number() OVER (PARTITION BY v.liability_id ORDER BY v.valuation_date) AS position,
        p.transaction_id AS payment_transaction_id,
        CASE
            WHEN p.transaction_id IS NULL THEN NULL
            WHEN EXISTS (
                SELECT 1 FROM mortgage_payment_cancellations AS x
                WHERE x.transaction_id = p.transaction_id
            ) THEN 0
            ELSE coalesce(
                (SELECT k.new_principal_minor FROM mortgage_payment_corrections AS k
                 WHERE k.transaction_id = p.transaction_id
                 ORDER BY k.version DESC
                 LIMIT 1),
                (SELECT d.principal_minor FROM mortgage_payment_details AS d
                 WHERE d.transaction_id = p.transaction_id),
                (SELECT -e.amount_minor FROM transaction_entries AS e
                 WHERE e.transaction_id = p.transaction_id
                 ORDER BY e.id
                 LIMIT 1)
            )
        END AS payment_principal_minor
    FROM liability_valuations AS v
    LEFT JOIN recurring_postings AS p ON p.liability_valuation_id = v.id
),
chain AS (
    SELECT id, liability_id, valuation_date, currency, position, outstanding_minor AS effective_minor
    FROM numbered
    WHERE position = 1
    UNION ALL
    SELECT
        n.id,
        n.liability_id,
        n.valuation_date,
        n.currency,
        n.position,
        CASE
            WHEN n.payment_transaction_id IS NULL THEN n.outstanding_minor
            ELSE chain.effective_minor - n.payment_principal_minor
        END
    FROM chain
    JOIN numbered AS n ON n.liability_id = chain.liability_id AND n.position = chain.position + 1
)
SELECT id, liability_id, valuation_date, effective_minor AS outstanding_minor, currency
FROM chain;

DROP VIEW effective_mortgage_payments;

CREATE VIEW effective_mortgage_payments AS
SELECT
    p.transaction_id AS transaction_id,
    v.liability_id AS liability_id,
    p.recurring_rule_id AS recurring_rule_id,
    p.occurrence_date AS occurrence_date,
    v.outstanding_minor
        + coalesce(c.new_principal_minor, d.principal_minor, -e.amount_minor)
        AS opening_principal_minor,
    coalesce(c.new_principal_minor, d.principal_minor, -e.amount_minor) AS principal_minor,
    coalesce(c.new_interest_minor, d.interest_minor, 0) AS interest_minor,
    coalesce(c.new_insurance_minor, d.insurance_minor, 0) AS insurance_minor,
    coalesce(c.new_total_minor, -e.amount_minor) AS total_minor,
    v.outstanding_minor AS closing_principal_minor,
    e.currency_code AS currency,
    coalesce(c.version, 0) AS version
FROM recurring_postings AS p
JOIN effective_transactions AS t ON t.id = p.transaction_id
JOIN transaction_entries AS e ON e.transaction_id = p.transaction_id
JOIN effective_liability_valuations AS v ON v.id = p.liability_valuation_id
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

DROP TRIGGER mortgage_payment_cancellation_insert_guard;

CREATE TRIGGER mortgage_payment_cancellation_insert_guard
BEFORE INSERT ON mortgage_payment_cancellations
WHEN NOT EXISTS (
    SELECT 1
    FROM recurring_postings AS p
    JOIN transactions AS t ON t.id = p.transaction_id
    JOIN transaction_entries AS e ON e.transaction_id = t.id
    JOIN effective_liability_valuations AS v ON v.id = p.liability_valuation_id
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
        AND (SELECT count(*) FROM transaction_entries AS x WHERE x.transaction_id = t.id) = 1
        AND NOT EXISTS (
            SELECT 1 FROM account_reconciliations AS r
            WHERE r.account_id = e.account_id AND r.statement_date >= t.transaction_date
        )
)
BEGIN
    SELECT RAISE(ABORT, 'mortgage cancellation is not eligible');
END;
