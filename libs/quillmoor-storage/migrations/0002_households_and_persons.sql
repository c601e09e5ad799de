CREATE TABLE households (
    singleton INTEGER PRIMARY KEY NOT NULL DEFAULT 1 CHECK (singleton = 1),
    id TEXT NOT NULL UNIQUE CHECK (length(id) = 36),
    name TEXT NOT NULL CHECK (length(trim(name)) BETWEEN 1 AND 100)
);

CREATE TABLE persons (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    display_name TEXT NOT NULL CHECK (length(trim(display_name)) BETWEEN 1 AND 100)
);

CREATE INDEX persons_household_id_index ON persons(household_id);
