-- Every new entry and split ran up to five guards, each looking up the same
-- transaction (or entry and transaction) on its own. Each table now has one guard
-- that decides with a single look-up whether an ordinary row needs any check:
-- it passes when the account (or category) matches, the transaction is neither
-- an opening nor an asset transfer, and no recurring posting holds it. Otherwise
-- the former checks run in the order their triggers fired, so a refused row gets
-- the same message as before. Each keeps the name of the account (or category)
-- guard it grew from.
DROP TRIGGER account_opening_reconciled_insert_guard;
DROP TRIGGER asset_transfer_entry_insert_guard;
DROP TRIGGER account_opening_entry_insert_guard;
DROP TRIGGER recurring_posting_entry_insert_guard;
DROP TRIGGER transaction_entry_account_insert_guard;
CREATE TRIGGER transaction_entry_account_insert_guard
BEFORE INSERT ON transaction_entries
WHEN NOT EXISTS (
    SELECT 1
    FROM accounts AS a
    JOIN transactions AS t ON t.household_id = a.household_id
    WHERE a.id = NEW.account_id
        AND t.id = NEW.transaction_id
        AND a.currency_code = NEW.currency_code
        AND t.transaction_kind NOT IN ('account_opening', 'asset_transfer')
        AND NOT EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = NEW.transaction_id)
)
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable')
    WHERE EXISTS (
            SELECT 1 FROM transactions
            WHERE id = NEW.transaction_id AND transaction_kind = 'account_opening'
        )
        AND EXISTS (SELECT 1 FROM account_reconciliations WHERE account_id = NEW.account_id);
    SELECT RAISE(ABORT, 'asset transfer requires exactly one nonzero bank entry')
    WHERE EXISTS (
            SELECT 1 FROM transactions
            WHERE id = NEW.transaction_id AND transaction_kind = 'asset_transfer'
        )
        AND (
            NEW.amount_minor = 0
            OR EXISTS (SELECT 1 FROM transaction_entries WHERE transaction_id = NEW.transaction_id)
        );
    SELECT RAISE(ABORT, 'invalid or duplicate opening entry')
    WHERE EXISTS (
            SELECT 1 FROM transactions
            WHERE id = NEW.transaction_id AND transaction_kind = 'account_opening'
        )
        AND (
            NEW.amount_minor = 0
            OR EXISTS (SELECT 1 FROM transaction_entries WHERE transaction_id = NEW.transaction_id)
            OR EXISTS (
                SELECT 1
                FROM transaction_entries AS e
                JOIN transactions AS t ON t.id = e.transaction_id
                WHERE e.account_id = NEW.account_id AND t.transaction_kind = 'account_opening'
            )
        );
    SELECT RAISE(ABORT, 'posted recurring entry is locked')
    WHERE EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = NEW.transaction_id);
    SELECT RAISE(ABORT, 'entry account household or currency mismatch')
    WHERE NOT EXISTS (
        SELECT 1
        FROM accounts AS a
        JOIN transactions AS t ON t.household_id = a.household_id
        WHERE a.id = NEW.account_id
            AND t.id = NEW.transaction_id
            AND a.currency_code = NEW.currency_code
    );
END;

DROP TRIGGER asset_transfer_split_guard;
DROP TRIGGER account_opening_split_guard;
DROP TRIGGER recurring_posting_split_insert_guard;
DROP TRIGGER transaction_split_category_insert_guard;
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
        AND t.transaction_kind NOT IN ('account_opening', 'asset_transfer')
        AND NOT EXISTS (SELECT 1 FROM recurring_postings AS p WHERE p.transaction_id = e.transaction_id)
)
BEGIN
    SELECT RAISE(ABORT, 'asset transfer cannot be categorized')
    WHERE EXISTS (
        SELECT 1
        FROM transaction_entries AS e
        JOIN transactions AS t ON t.id = e.transaction_id
        WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'asset_transfer'
    );
    SELECT RAISE(ABORT, 'opening cannot be categorized')
    WHERE EXISTS (
        SELECT 1
        FROM transaction_entries AS e
        JOIN transactions AS t ON t.id = e.transaction_id
        WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'account_opening'
    );
    SELECT RAISE(ABORT, 'posted recurring split is locked')
    WHERE EXISTS (
        SELECT 1
        FROM transaction_entries AS e
        JOIN recurring_postings AS p ON p.transaction_id = e.transaction_id
        WHERE e.id = NEW.transaction_entry_id
    );
    SELECT RAISE(ABORT, 'split category, sign, household or currency mismatch')
    WHERE NOT EXISTS (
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
    );
END;
