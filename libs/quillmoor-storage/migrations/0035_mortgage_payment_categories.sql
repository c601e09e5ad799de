CREATE TABLE mortgage_payment_categories (
    transaction_id TEXT NOT NULL PRIMARY KEY
        REFERENCES recurring_postings(transaction_id) ON DELETE RESTRICT,
    category_id TEXT NOT NULL REFERENCES categories(id) ON DELETE RESTRICT
);

CREATE INDEX mortgage_payment_categories_category_idx ON mortgage_payment_categories(category_id);

CREATE TABLE mortgage_payment_category_changes (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_id TEXT NOT NULL REFERENCES recurring_postings(transaction_id) ON DELETE RESTRICT,
    old_category_id TEXT REFERENCES categories(id) ON DELETE RESTRICT,
    new_category_id TEXT NOT NULL REFERENCES categories(id) ON DELETE RESTRICT,
    changed_at TEXT NOT NULL
);

CREATE TRIGGER mortgage_payment_category_change_update_guard
BEFORE UPDATE ON mortgage_payment_category_changes
BEGIN
    SELECT RAISE(ABORT, 'mortgage category change is immutable');
END;

CREATE TRIGGER mortgage_payment_category_change_delete_guard
BEFORE DELETE ON mortgage_payment_category_changes
BEGIN
    SELECT RAISE(ABORT, 'mortgage category change is immutable');
END;
