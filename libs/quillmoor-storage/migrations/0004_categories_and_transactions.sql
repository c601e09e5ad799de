CREATE TABLE categories (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    name TEXT NOT NULL CHECK (length(trim(name)) BETWEEN 1 AND 100),
    kind TEXT NOT NULL CHECK (kind IN ('income', 'expense'))
);

CREATE INDEX categories_household_id_index ON categories(household_id);

CREATE TABLE transactions (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    transaction_date TEXT NOT NULL CHECK (length(transaction_date) = 10),
    status TEXT NOT NULL CHECK (status IN ('posted', 'planned')),
    label TEXT NOT NULL CHECK (length(trim(label)) BETWEEN 1 AND 200)
);

CREATE INDEX transactions_household_date_index
    ON transactions(household_id, transaction_date DESC, id DESC);

-- First form: one entry per transaction.
CREATE TABLE transaction_entries (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_id TEXT NOT NULL UNIQUE REFERENCES transactions(id) ON DELETE RESTRICT
        CHECK (length(transaction_id) = 36),
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(account_id) = 36),
    amount_minor INTEGER NOT NULL,
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code))
);

CREATE INDEX transaction_entries_account_id_index ON transaction_entries(account_id);

-- First form: one split per entry.
CREATE TABLE transaction_splits (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    transaction_entry_id TEXT NOT NULL UNIQUE
        REFERENCES transaction_entries(id) ON DELETE RESTRICT
        CHECK (length(transaction_entry_id) = 36),
    category_id TEXT NOT NULL REFERENCES categories(id) ON DELETE RESTRICT
        CHECK (length(category_id) = 36),
    amount_minor INTEGER NOT NULL,
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code))
);

CREATE INDEX transaction_splits_category_id_index ON transaction_splits(category_id);
