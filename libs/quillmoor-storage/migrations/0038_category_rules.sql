CREATE TABLE category_rules (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE CASCADE
        CHECK (length(household_id) = 36),
    pattern TEXT NOT NULL CHECK (length(pattern) BETWEEN 2 AND 100 AND pattern = upper(pattern)),
    category_id TEXT NOT NULL REFERENCES categories(id) ON DELETE CASCADE
        CHECK (length(category_id) = 36),
    created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    UNIQUE (household_id, pattern)
);

CREATE INDEX category_rules_household_index ON category_rules(household_id);
CREATE INDEX category_rules_category_index ON category_rules(category_id);

CREATE TRIGGER category_rules_household_guard
BEFORE INSERT ON category_rules
WHEN NOT EXISTS (
    SELECT 1 FROM categories WHERE id = NEW.category_id AND household_id = NEW.household_id
)
BEGIN
    SELECT RAISE(ABORT, 'category rule must use a category of its household');
END;

CREATE TRIGGER category_rules_update_guard
BEFORE UPDATE ON category_rules
BEGIN
    SELECT RAISE(ABORT, 'category rules are replaced, never edited in place');
END;
