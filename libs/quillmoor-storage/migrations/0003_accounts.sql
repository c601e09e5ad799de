CREATE TABLE accounts (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    name TEXT NOT NULL CHECK (length(trim(name)) BETWEEN 1 AND 100),
    account_type TEXT NOT NULL
        CHECK (account_type IN ('checking', 'savings', 'cash', 'credit_card', 'investment')),
    currency_code TEXT NOT NULL
        CHECK (length(currency_code) = 3 AND currency_code = upper(currency_code))
);

CREATE INDEX accounts_household_id_index ON accounts(household_id);

CREATE TABLE account_owners (
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(account_id) = 36),
    person_id TEXT NOT NULL REFERENCES persons(id) ON DELETE RESTRICT
        CHECK (length(person_id) = 36),
    owner_position INTEGER NOT NULL CHECK (owner_position >= 0),
    PRIMARY KEY (account_id, person_id)
);

CREATE INDEX account_owners_person_id_index ON account_owners(person_id);

CREATE TRIGGER account_owner_must_belong_to_account_household
BEFORE INSERT ON account_owners
WHEN NOT EXISTS (
    SELECT 1
    FROM accounts AS a
    JOIN persons AS p ON p.household_id = a.household_id
    WHERE a.id = NEW.account_id AND p.id = NEW.person_id
)
BEGIN
    SELECT RAISE(ABORT, 'account owner must belong to account household');
END;
