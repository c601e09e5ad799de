-- An account's opening is looked up among its household's few opening transactions,
-- not among every entry of the account.
CREATE INDEX transactions_opening_index ON transactions(household_id, id)
    WHERE transaction_kind = 'account_opening';
