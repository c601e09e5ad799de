ALTER TABLE recurring_rule_revisions ADD COLUMN schedule_start_date TEXT
    CHECK (schedule_start_date IS NULL
        OR (date(schedule_start_date, '+0 days') IS NOT NULL
            AND date(schedule_start_date, '+0 days') = schedule_start_date));

-- Existing revisions keep exactly their previous schedule, anchored at their start.
UPDATE recurring_rule_revisions SET schedule_start_date = effective_from;

CREATE TRIGGER mortgage_details_update_guard
BEFORE UPDATE ON mortgage_details
WHEN NEW.liability_id <> OLD.liability_id
    OR NEW.original_principal_minor <> OLD.original_principal_minor
    OR NEW.currency <> OLD.currency
    OR (OLD.recurring_rule_id IS NOT NULL AND NEW.recurring_rule_id IS NOT OLD.recurring_rule_id)
    OR NOT EXISTS (
        SELECT 1
        FROM liabilities AS l
        JOIN accounts AS a ON a.household_id = l.household_id
        WHERE l.id = NEW.liability_id
            AND l.kind = 'mortgage'
            AND l.currency = NEW.currency
            AND a.id = NEW.payment_account_id
            AND a.currency_code = NEW.currency
    )
    OR (
        NEW.recurring_rule_id IS NOT NULL
        AND NOT EXISTS (
            SELECT 1
            FROM recurring_rules AS r
            JOIN liabilities AS l ON l.household_id = r.household_id
            WHERE r.id = NEW.recurring_rule_id
                AND l.id = NEW.liability_id
                AND r.rule_kind = 'standard'
                AND r.currency_code = NEW.currency
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid mortgage update or immutable principal/link');
END;

CREATE UNIQUE INDEX mortgage_details_recurring_rule_index
    ON mortgage_details(recurring_rule_id)
    WHERE recurring_rule_id IS NOT NULL;
