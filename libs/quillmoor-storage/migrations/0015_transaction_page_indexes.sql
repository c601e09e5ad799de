-- Named in the balance query (INDEXED BY): it covers the account's entries and
-- their transactions without reading the entry rows.
CREATE INDEX transaction_entries_account_transaction_index
    ON transaction_entries(account_id, transaction_id);
