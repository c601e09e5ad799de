-- Strict dates: date(x, '+0 days') normalises an impossible day such as 30 February,
-- so the comparison refuses it; a text that is no date at all gives NULL, refused too.
CREATE TABLE recurring_rules (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(account_id) = 36),
    label TEXT NOT NULL CHECK (length(trim(label)) BETWEEN 1 AND 200),
    amount_minor INTEGER NOT NULL CHECK (amount_minor <> 0),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    category_id TEXT REFERENCES categories(id) ON DELETE RESTRICT
        CHECK (category_id IS NULL OR length(category_id) = 36),
    frequency TEXT NOT NULL CHECK (frequency IN ('weekly', 'monthly', 'yearly')),
    start_date TEXT NOT NULL
        CHECK (date(start_date, '+0 days') IS NOT NULL AND date(start_date, '+0 days') = start_date),
    end_date TEXT
        CHECK (end_date IS NULL
            OR (date(end_date, '+0 days') IS NOT NULL AND date(end_date, '+0 days') = end_date)),
    active INTEGER NOT NULL CHECK (active IN (0, 1)),
    CHECK (end_date IS NULL OR end_date >= start_date)
);

CREATE INDEX recurring_rules_household_active_start_index
    ON recurring_rules(household_id, active, start_date);

CREATE TRIGGER recurring_rules_insert_guard
BEFORE INSERT ON recurring_rules
WHEN NOT EXISTS (
        SELECT 1 FROM accounts
        WHERE id = NEW.account_id
            AND household_id = NEW.household_id
            AND currency_code = NEW.currency_code
    )
    OR (
        NEW.category_id IS NOT NULL
        AND NOT EXISTS (
            SELECT 1 FROM categories
            WHERE id = NEW.category_id
                AND household_id = NEW.household_id
                AND ((NEW.amount_minor > 0 AND kind = 'income')
                    OR (NEW.amount_minor < 0 AND kind = 'expense'))
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'recurring rule references incompatible household data');
END;

CREATE TRIGGER recurring_rules_update_guard
BEFORE UPDATE OF household_id, account_id, amount_minor, currency_code, category_id ON recurring_rules
WHEN NOT EXISTS (
        SELECT 1 FROM accounts
        WHERE id = NEW.account_id
            AND household_id = NEW.household_id
            AND currency_code = NEW.currency_code
    )
    OR (
        NEW.category_id IS NOT NULL
        AND NOT EXISTS (
            SELECT 1 FROM categories
            WHERE id = NEW.category_id
                AND household_id = NEW.household_id
                AND ((NEW.amount_minor > 0 AND kind = 'income')
                    OR (NEW.amount_minor < 0 AND kind = 'expense'))
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'recurring rule references incompatible household data');
END;
