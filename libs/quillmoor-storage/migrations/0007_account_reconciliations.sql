CREATE TABLE account_reconciliations (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(account_id) = 36),
    statement_date TEXT NOT NULL CHECK (length(statement_date) = 10),
    statement_balance_minor INTEGER NOT NULL,
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    UNIQUE (account_id, statement_date)
);

CREATE INDEX account_reconciliations_account_date_index
    ON account_reconciliations(account_id, statement_date DESC);
