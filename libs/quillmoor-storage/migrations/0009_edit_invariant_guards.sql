CREATE TRIGGER accounts_currency_locked_after_entries
BEFORE UPDATE OF currency_code ON accounts
WHEN NEW.currency_code <> OLD.currency_code
    AND EXISTS (SELECT 1 FROM transaction_entries WHERE account_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'account currency locked');
END;

CREATE TRIGGER categories_kind_locked_after_splits
BEFORE UPDATE OF kind ON categories
WHEN NEW.kind <> OLD.kind
    AND EXISTS (SELECT 1 FROM transaction_splits WHERE category_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'category kind locked');
END;

CREATE TRIGGER transaction_entry_account_insert_guard
BEFORE INSERT ON transaction_entries
WHEN NOT EXISTS (
    SELECT 1
    FROM accounts AS a
    JOIN transactions AS t ON t.household_id = a.household_id
    WHERE a.id = NEW.account_id
        AND t.id = NEW.transaction_id
        AND a.currency_code = NEW.currency_code
)
BEGIN
    SELECT RAISE(ABORT, 'entry account household or currency mismatch');
END;

CREATE TRIGGER transaction_entry_account_update_guard
BEFORE UPDATE OF account_id, currency_code, transaction_id ON transaction_entries
WHEN NOT EXISTS (
    SELECT 1
    FROM accounts AS a
    JOIN transactions AS t ON t.household_id = a.household_id
    WHERE a.id = NEW.account_id
        AND t.id = NEW.transaction_id
        AND a.currency_code = NEW.currency_code
)
BEGIN
    SELECT RAISE(ABORT, 'entry account household or currency mismatch');
END;

CREATE TRIGGER transaction_split_category_insert_guard
BEFORE INSERT ON transaction_splits
WHEN NOT EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    JOIN categories AS c ON c.household_id = t.household_id
    WHERE e.id = NEW.transaction_entry_id
        AND c.id = NEW.category_id
        AND e.currency_code = NEW.currency_code
        AND (
            (e.amount_minor > 0 AND NEW.amount_minor > 0 AND c.kind = 'income')
            OR (e.amount_minor < 0 AND NEW.amount_minor < 0 AND c.kind = 'expense')
        )
)
BEGIN
    SELECT RAISE(ABORT, 'split category, sign, household or currency mismatch');
END;

CREATE TRIGGER transaction_split_category_update_guard
BEFORE UPDATE OF transaction_entry_id, category_id, amount_minor, currency_code ON transaction_splits
WHEN NOT EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    JOIN categories AS c ON c.household_id = t.household_id
    WHERE e.id = NEW.transaction_entry_id
        AND c.id = NEW.category_id
        AND e.currency_code = NEW.currency_code
        AND (
            (e.amount_minor > 0 AND NEW.amount_minor > 0 AND c.kind = 'income')
            OR (e.amount_minor < 0 AND NEW.amount_minor < 0 AND c.kind = 'expense')
        )
)
BEGIN
    SELECT RAISE(ABORT, 'split category, sign, household or currency mismatch');
END;
