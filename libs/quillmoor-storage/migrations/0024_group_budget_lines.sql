CREATE TABLE budget_group_lines (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    budget_id TEXT NOT NULL REFERENCES budgets(id) ON DELETE RESTRICT
        CHECK (length(budget_id) = 36),
    group_key TEXT NOT NULL CHECK (length(trim(group_key)) > 0),
    planned_minor INTEGER NOT NULL CHECK (planned_minor >= 0),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    UNIQUE (budget_id, group_key)
);

CREATE TRIGGER budget_group_line_insert_guard
BEFORE INSERT ON budget_group_lines
WHEN NOT EXISTS (
        SELECT 1
        FROM budgets AS b
        JOIN categories AS c ON c.household_id = b.household_id
        WHERE b.id = NEW.budget_id AND c.group_name = NEW.group_key AND c.kind = 'expense'
    )
    OR EXISTS (
        SELECT 1
        FROM budget_lines AS l
        JOIN categories AS c ON c.id = l.category_id
        WHERE l.budget_id = NEW.budget_id AND c.group_name = NEW.group_key
    )
    OR EXISTS (
        SELECT 1 FROM budget_group_lines
        WHERE budget_id = NEW.budget_id AND currency_code <> NEW.currency_code
    )
    OR EXISTS (
        SELECT 1 FROM budget_lines
        WHERE budget_id = NEW.budget_id AND currency_code <> NEW.currency_code
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid or conflicting group budget');
END;

CREATE TRIGGER budget_group_line_update_guard
BEFORE UPDATE OF budget_id, group_key, currency_code ON budget_group_lines
WHEN NOT EXISTS (
        SELECT 1
        FROM budgets AS b
        JOIN categories AS c ON c.household_id = b.household_id
        WHERE b.id = NEW.budget_id AND c.group_name = NEW.group_key AND c.kind = 'expense'
    )
    OR EXISTS (
        SELECT 1
        FROM budget_lines AS l
        JOIN categories AS c ON c.id = l.category_id
        WHERE l.budget_id = NEW.budget_id AND c.group_name = NEW.group_key
    )
    OR EXISTS (
        SELECT 1 FROM budget_group_lines
        WHERE budget_id = NEW.budget_id AND id <> OLD.id AND currency_code <> NEW.currency_code
    )
    OR EXISTS (
        SELECT 1 FROM budget_lines
        WHERE budget_id = NEW.budget_id AND currency_code <> NEW.currency_code
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid or conflicting group budget');
END;

CREATE TRIGGER budget_legacy_line_group_guard
BEFORE INSERT ON budget_lines
WHEN EXISTS (
    SELECT 1
    FROM budget_group_lines AS g
    JOIN categories AS c ON c.group_name = g.group_key
    WHERE g.budget_id = NEW.budget_id AND c.id = NEW.category_id
)
BEGIN
    SELECT RAISE(ABORT, 'group budget conflicts with subcategory budget');
END;

CREATE TRIGGER budget_legacy_line_group_update_guard
BEFORE UPDATE OF budget_id, category_id ON budget_lines
WHEN EXISTS (
    SELECT 1
    FROM budget_group_lines AS g
    JOIN categories AS c ON c.group_name = g.group_key
    WHERE g.budget_id = NEW.budget_id AND c.id = NEW.category_id
)
BEGIN
    SELECT RAISE(ABORT, 'group budget conflicts with subcategory budget');
END;

CREATE TRIGGER budget_legacy_line_group_currency_guard
BEFORE INSERT ON budget_lines
WHEN EXISTS (
    SELECT 1 FROM budget_group_lines
    WHERE budget_id = NEW.budget_id AND currency_code <> NEW.currency_code
)
BEGIN
    SELECT RAISE(ABORT, 'budget lines must use one currency');
END;

CREATE TRIGGER budget_legacy_line_group_currency_update_guard
BEFORE UPDATE OF budget_id, currency_code ON budget_lines
WHEN EXISTS (
    SELECT 1 FROM budget_group_lines
    WHERE budget_id = NEW.budget_id AND currency_code <> NEW.currency_code
)
BEGIN
    SELECT RAISE(ABORT, 'budget lines must use one currency');
END;
