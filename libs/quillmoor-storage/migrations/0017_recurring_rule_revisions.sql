CREATE TABLE recurring_rule_revisions (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    recurring_rule_id TEXT NOT NULL REFERENCES recurring_rules(id) ON DELETE CASCADE
        CHECK (length(recurring_rule_id) = 36),
    effective_from TEXT NOT NULL
        CHECK (date(effective_from, '+0 days') IS NOT NULL
            AND date(effective_from, '+0 days') = effective_from),
    rule_kind TEXT NOT NULL CHECK (rule_kind IN ('standard', 'transfer')),
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(account_id) = 36),
    destination_account_id TEXT REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (destination_account_id IS NULL OR length(destination_account_id) = 36),
    label TEXT NOT NULL CHECK (length(trim(label)) BETWEEN 1 AND 200),
    amount_minor INTEGER NOT NULL CHECK (amount_minor <> 0),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    category_id TEXT REFERENCES categories(id) ON DELETE RESTRICT
        CHECK (category_id IS NULL OR length(category_id) = 36),
    frequency TEXT NOT NULL CHECK (frequency IN ('weekly', 'monthly', 'yearly')),
    end_date TEXT
        CHECK (end_date IS NULL
            OR (date(end_date, '+0 days') IS NOT NULL AND date(end_date, '+0 days') = end_date)),
    active INTEGER NOT NULL CHECK (active IN (0, 1)),
    CHECK (
        (rule_kind = 'standard' AND destination_account_id IS NULL)
        OR (rule_kind = 'transfer'
            AND destination_account_id IS NOT NULL
            AND destination_account_id <> account_id
            AND amount_minor > 0
            AND category_id IS NULL)
    )
);

CREATE UNIQUE INDEX recurring_rule_revisions_effective_index
    ON recurring_rule_revisions(recurring_rule_id, effective_from);

-- Every existing rule gets its first revision, dated from its start. The identifier
-- is a random version-4 UUID made here, in the program's lower-case hyphenated form.
INSERT INTO recurring_rule_revisions (
    id, recurring_rule_id, effective_from, rule_kind, account_id, destination_account_id,
    label, amount_minor, currency_code, category_id, frequency, end_date, active
)
SELECT
    lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2)))
        || '-4' || substr(lower(hex(randomblob(2))), 2)
        || '-a' || substr(lower(hex(randomblob(2))), 2)
        || '-' || lower(hex(randomblob(6))),
    id, start_date, rule_kind, account_id, destination_account_id,
    label, amount_minor, currency_code, category_id, frequency, end_date, active
FROM recurring_rules;

CREATE TRIGGER recurring_rule_revision_insert_guard
BEFORE INSERT ON recurring_rule_revisions
WHEN NOT EXISTS (
        SELECT 1
        FROM recurring_rules AS r
        JOIN accounts AS a ON a.household_id = r.household_id
        WHERE r.id = NEW.recurring_rule_id
            AND a.id = NEW.account_id
            AND a.currency_code = NEW.currency_code
    )
    OR (
        NEW.rule_kind = 'transfer'
        AND NOT EXISTS (
            SELECT 1
            FROM recurring_rules AS r
            JOIN accounts AS a ON a.household_id = r.household_id
            WHERE r.id = NEW.recurring_rule_id
                AND a.id = NEW.destination_account_id
                AND a.currency_code = NEW.currency_code
        )
    )
    OR (
        NEW.category_id IS NOT NULL
        AND NOT EXISTS (
            SELECT 1
            FROM recurring_rules AS r
            JOIN categories AS c ON c.household_id = r.household_id
            WHERE r.id = NEW.recurring_rule_id
                AND c.id = NEW.category_id
                AND ((NEW.amount_minor > 0 AND c.kind = 'income')
                    OR (NEW.amount_minor < 0 AND c.kind = 'expense'))
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid recurring rule revision');
END;

CREATE TRIGGER recurring_revision_account_update_guard
BEFORE UPDATE OF household_id, currency_code ON accounts
WHEN EXISTS (
    SELECT 1
    FROM recurring_rule_revisions AS v
    JOIN recurring_rules AS r ON r.id = v.recurring_rule_id
    WHERE (v.account_id = OLD.id OR v.destination_account_id = OLD.id)
        AND (r.household_id <> NEW.household_id OR v.currency_code <> NEW.currency_code)
)
BEGIN
    SELECT RAISE(ABORT, 'account referenced by recurring history');
END;

CREATE TRIGGER recurring_revision_category_update_guard
BEFORE UPDATE OF kind ON categories
WHEN EXISTS (
    SELECT 1 FROM recurring_rule_revisions
    WHERE category_id = OLD.id
        AND ((amount_minor > 0 AND NEW.kind <> 'income')
            OR (amount_minor < 0 AND NEW.kind <> 'expense'))
)
BEGIN
    SELECT RAISE(ABORT, 'category referenced by recurring history');
END;
