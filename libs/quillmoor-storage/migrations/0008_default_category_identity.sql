ALTER TABLE categories ADD COLUMN default_key TEXT;

CREATE UNIQUE INDEX categories_household_default_key_index
    ON categories(household_id, default_key)
    WHERE default_key IS NOT NULL;
