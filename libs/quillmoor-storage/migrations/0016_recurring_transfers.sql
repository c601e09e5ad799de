ALTER TABLE recurring_rules ADD COLUMN rule_kind TEXT NOT NULL DEFAULT 'standard'
    CHECK (rule_kind IN ('standard', 'transfer'));

-- A transfer rule moves a positive amount to another account and carries no category.
ALTER TABLE recurring_rules ADD COLUMN destination_account_id TEXT
    REFERENCES accounts(id) ON DELETE RESTRICT
    CHECK (
        (rule_kind = 'standard' AND destination_account_id IS NULL)
        OR (rule_kind = 'transfer'
            AND destination_account_id IS NOT NULL
            AND destination_account_id <> account_id
            AND amount_minor > 0
            AND category_id IS NULL)
    );

CREATE INDEX recurring_rules_destination_index ON recurring_rules(destination_account_id);

CREATE TRIGGER recurring_transfer_insert_guard
BEFORE INSERT ON recurring_rules
WHEN NEW.rule_kind = 'transfer'
    AND NOT EXISTS (
        SELECT 1 FROM accounts
        WHERE id = NEW.destination_account_id
            AND household_id = NEW.household_id
            AND currency_code = NEW.currency_code
    )
BEGIN
    SELECT RAISE(ABORT, 'incompatible recurring transfer destination');
END;

CREATE TRIGGER recurring_transfer_update_guard
BEFORE UPDATE ON recurring_rules
WHEN NEW.rule_kind = 'transfer'
    AND NOT EXISTS (
        SELECT 1 FROM accounts
        WHERE id = NEW.destination_account_id
            AND household_id = NEW.household_id
            AND currency_code = NEW.currency_code
    )
BEGIN
    SELECT RAISE(ABORT, 'incompatible recurring transfer destination');
END;

CREATE TRIGGER recurring_transfer_account_update_guard
BEFORE UPDATE OF household_id, currency_code ON accounts
WHEN EXISTS (
    SELECT 1 FROM recurring_rules
    WHERE (account_id = OLD.id OR destination_account_id = OLD.id)
        AND (household_id <> NEW.household_id OR currency_code <> NEW.currency_code)
)
BEGIN
    SELECT RAISE(ABORT, 'account used by recurring rule');
END;
