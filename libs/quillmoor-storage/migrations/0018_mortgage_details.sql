CREATE TABLE mortgage_details (
    liability_id TEXT PRIMARY KEY NOT NULL REFERENCES liabilities(id) ON DELETE RESTRICT
        CHECK (length(liability_id) = 36),
    original_principal_minor INTEGER NOT NULL CHECK (original_principal_minor >= 0),
    outstanding_principal_minor INTEGER NOT NULL
        CHECK (outstanding_principal_minor >= 0
            AND outstanding_principal_minor <= original_principal_minor),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    start_date TEXT NOT NULL
        CHECK (date(start_date, '+0 days') IS NOT NULL AND date(start_date, '+0 days') = start_date),
    duration_months INTEGER NOT NULL CHECK (duration_months BETWEEN 1 AND 1200),
    monthly_payment_minor INTEGER NOT NULL CHECK (monthly_payment_minor > 0),
    payment_day INTEGER NOT NULL CHECK (payment_day BETWEEN 1 AND 31),
    payment_account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(payment_account_id) = 36),
    annual_interest_rate_bps INTEGER
        CHECK (annual_interest_rate_bps IS NULL OR annual_interest_rate_bps BETWEEN 0 AND 100000),
    lender TEXT CHECK (lender IS NULL OR length(lender) <= 120),
    recurring_rule_id TEXT REFERENCES recurring_rules(id) ON DELETE RESTRICT
        CHECK (recurring_rule_id IS NULL OR length(recurring_rule_id) = 36),
    UNIQUE (liability_id, currency)
);

CREATE INDEX mortgage_details_payment_account_index ON mortgage_details(payment_account_id);

CREATE TRIGGER mortgage_details_household_guard
BEFORE INSERT ON mortgage_details
WHEN NOT EXISTS (
    SELECT 1
    FROM liabilities AS l
    JOIN accounts AS a ON a.household_id = l.household_id
    WHERE l.id = NEW.liability_id
        AND l.kind = 'mortgage'
        AND l.currency = NEW.currency
        AND a.id = NEW.payment_account_id
        AND a.currency_code = NEW.currency
)
BEGIN
    SELECT RAISE(ABORT, 'mortgage account must match liability household and currency');
END;

CREATE TRIGGER mortgage_recurring_rule_household_guard
BEFORE INSERT ON mortgage_details
WHEN NEW.recurring_rule_id IS NOT NULL
    AND NOT EXISTS (
        SELECT 1
        FROM recurring_rules AS r
        JOIN liabilities AS l ON l.household_id = r.household_id
        WHERE r.id = NEW.recurring_rule_id AND l.id = NEW.liability_id
    )
BEGIN
    SELECT RAISE(ABORT, 'mortgage recurring rule must match liability household');
END;
