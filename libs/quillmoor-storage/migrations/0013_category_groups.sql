ALTER TABLE categories ADD COLUMN group_name TEXT;
ALTER TABLE categories ADD COLUMN preset_key TEXT;

CREATE UNIQUE INDEX categories_household_preset_key_index
    ON categories(household_id, preset_key)
    WHERE preset_key IS NOT NULL;
