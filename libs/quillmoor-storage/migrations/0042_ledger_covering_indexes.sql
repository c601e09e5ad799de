-- The balances, the net-worth history and the monthly totals walk the household's
-- posted transactions and all entries side by side in transaction id order: each
-- side is then one pass over an index that holds every column it reads, with no
-- look-up of the rows themselves.
CREATE INDEX transactions_household_status_id_index
    ON transactions(household_id, status, id, transaction_date, transaction_kind);
CREATE INDEX transaction_entries_transaction_cover_index
    ON transaction_entries(transaction_id, account_id, currency_code, amount_minor, id);
-- One account's entries in transaction id order, for its balance alone.
CREATE INDEX transaction_entries_account_cover_index
    ON transaction_entries(account_id, transaction_id, currency_code, amount_minor);
-- Spending reads a split's category and amount from its entry without the split row.
CREATE INDEX transaction_splits_entry_cover_index
    ON transaction_splits(transaction_entry_id, category_id, currency_code, amount_minor);
-- Each new cover index begins with the columns of an older index, which serves
-- nothing the cover index does not (foreign-key checks included) and costs every
-- insert one more B-tree.
DROP INDEX transaction_entries_transaction_id_index;
DROP INDEX transaction_entries_account_id_index;
