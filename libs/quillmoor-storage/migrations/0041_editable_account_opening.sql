-- Until a reconciliation confirms the account, its opening amount may be corrected
-- and the opening removed (entry first, then the header).
DROP TRIGGER account_opening_entry_update_guard;

CREATE TRIGGER account_opening_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM transactions
        WHERE id IN (OLD.transaction_id, NEW.transaction_id)
            AND transaction_kind = 'account_opening'
    )
    AND (
        NEW.id IS NOT OLD.id
        OR NEW.transaction_id IS NOT OLD.transaction_id
        OR NEW.account_id IS NOT OLD.account_id
        OR NEW.currency_code IS NOT OLD.currency_code
        OR NEW.amount_minor = 0
        OR EXISTS (SELECT 1 FROM account_reconciliations WHERE account_id = OLD.account_id)
    )
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable');
END;

DROP TRIGGER account_opening_entry_delete_guard;

CREATE TRIGGER account_opening_entry_delete_guard
BEFORE DELETE ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM transactions
        WHERE id = OLD.transaction_id AND transaction_kind = 'account_opening'
    )
    AND EXISTS (SELECT 1 FROM account_reconciliations WHERE account_id = OLD.account_id)
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable');
END;

DROP TRIGGER account_opening_delete_guard;

CREATE TRIGGER account_opening_delete_guard
BEFORE DELETE ON transactions
WHEN OLD.transaction_kind = 'account_opening'
    AND EXISTS (SELECT 1 FROM transaction_entries WHERE transaction_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'opening is immutable');
END;

CREATE TRIGGER account_opening_reconciled_insert_guard
BEFORE INSERT ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM transactions
        WHERE id = NEW.transaction_id AND transaction_kind = 'account_opening'
    )
    AND EXISTS (SELECT 1 FROM account_reconciliations WHERE account_id = NEW.account_id)
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable');
END;
