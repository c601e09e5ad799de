CREATE TABLE budgets (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    year INTEGER NOT NULL CHECK (year BETWEEN 1 AND 9999),
    month INTEGER NOT NULL CHECK (month BETWEEN 1 AND 12),
    UNIQUE (household_id, year, month)
);

CREATE TABLE budget_lines (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    budget_id TEXT NOT NULL REFERENCES budgets(id) ON DELETE RESTRICT
        CHECK (length(budget_id) = 36),
    category_id TEXT NOT NULL REFERENCES categories(id) ON DELETE RESTRICT
        CHECK (length(category_id) = 36),
    planned_minor INTEGER NOT NULL CHECK (planned_minor >= 0),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code)),
    UNIQUE (budget_id, category_id)
);

CREATE INDEX budget_lines_category_id_index ON budget_lines(category_id);

CREATE TRIGGER budget_line_category_insert_guard
BEFORE INSERT ON budget_lines
WHEN NOT EXISTS (
    SELECT 1
    FROM budgets AS b
    JOIN categories AS c ON c.household_id = b.household_id
    WHERE b.id = NEW.budget_id AND c.id = NEW.category_id AND c.kind = 'expense'
)
BEGIN
    SELECT RAISE(ABORT, 'budget line requires an expense category in the same household');
END;

CREATE TRIGGER budget_line_category_update_guard
BEFORE UPDATE OF budget_id, category_id ON budget_lines
WHEN NOT EXISTS (
    SELECT 1
    FROM budgets AS b
    JOIN categories AS c ON c.household_id = b.household_id
    WHERE b.id = NEW.budget_id AND c.id = NEW.category_id AND c.kind = 'expense'
)
BEGIN
    SELECT RAISE(ABORT, 'budget line requires an expense category in the same household');
END;

CREATE TRIGGER budget_line_currency_insert_guard
BEFORE INSERT ON budget_lines
WHEN EXISTS (
    SELECT 1 FROM budget_lines
    WHERE budget_id = NEW.budget_id AND currency_code <> NEW.currency_code
)
BEGIN
    SELECT RAISE(ABORT, 'budget lines must use one currency');
END;

CREATE TRIGGER budget_line_currency_update_guard
BEFORE UPDATE OF budget_id, currency_code ON budget_lines
WHEN EXISTS (
    SELECT 1 FROM budget_lines
    WHERE budget_id = NEW.budget_id AND id <> OLD.id AND currency_code <> NEW.currency_code
)
BEGIN
    SELECT RAISE(ABORT, 'budget lines must use one currency');
END;

CREATE TRIGGER categories_budget_kind_locked
BEFORE UPDATE OF kind ON categories
WHEN OLD.kind <> NEW.kind
    AND EXISTS (SELECT 1 FROM budget_lines WHERE category_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'category kind is locked after budget line');
END;
