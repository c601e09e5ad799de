-- The CHECK of kind sits on the column itself, so that the column can later be
-- dropped and added again with a wider CHECK.
CREATE TABLE assets (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    name TEXT NOT NULL CHECK (length(trim(name)) BETWEEN 1 AND 100),
    kind TEXT NOT NULL CHECK (kind IN ('real_estate', 'vehicle', 'valuable', 'other')),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    acquisition_date TEXT
        CHECK (acquisition_date IS NULL
            OR (date(acquisition_date, '+0 days') IS NOT NULL
                AND date(acquisition_date, '+0 days') = acquisition_date)),
    acquisition_cost_minor INTEGER
        CHECK (acquisition_cost_minor IS NULL OR acquisition_cost_minor >= 0),
    archived INTEGER NOT NULL CHECK (archived IN (0, 1)),
    UNIQUE (id, household_id)
);

CREATE INDEX assets_household_index ON assets(household_id, archived, name, id);

CREATE TABLE asset_owners (
    asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE RESTRICT
        CHECK (length(asset_id) = 36),
    person_id TEXT NOT NULL REFERENCES persons(id) ON DELETE RESTRICT
        CHECK (length(person_id) = 36),
    owner_position INTEGER NOT NULL CHECK (owner_position >= 0),
    PRIMARY KEY (asset_id, person_id),
    UNIQUE (asset_id, owner_position)
);

CREATE INDEX asset_owners_person_index ON asset_owners(person_id);

CREATE TABLE asset_valuations (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE RESTRICT
        CHECK (length(asset_id) = 36),
    valuation_date TEXT NOT NULL
        CHECK (date(valuation_date, '+0 days') IS NOT NULL
            AND date(valuation_date, '+0 days') = valuation_date),
    value_minor INTEGER NOT NULL CHECK (value_minor >= 0),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    UNIQUE (asset_id, valuation_date)
);

CREATE INDEX asset_valuations_history_index ON asset_valuations(asset_id, valuation_date DESC);

CREATE TRIGGER asset_owner_household_guard
BEFORE INSERT ON asset_owners
WHEN NOT EXISTS (
    SELECT 1
    FROM assets AS a
    JOIN persons AS p ON p.household_id = a.household_id
    WHERE a.id = NEW.asset_id AND p.id = NEW.person_id
)
BEGIN
    SELECT RAISE(ABORT, 'asset owner must belong to asset household');
END;

CREATE TRIGGER asset_valuation_currency_guard
BEFORE INSERT ON asset_valuations
WHEN NOT EXISTS (SELECT 1 FROM assets WHERE id = NEW.asset_id AND currency = NEW.currency)
BEGIN
    SELECT RAISE(ABORT, 'asset valuation currency mismatch');
END;

CREATE TRIGGER asset_currency_lock_after_valuation
BEFORE UPDATE OF currency ON assets
WHEN NEW.currency <> OLD.currency
    AND EXISTS (SELECT 1 FROM asset_valuations WHERE asset_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'asset currency is locked after valuation');
END;

CREATE TABLE liabilities (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    household_id TEXT NOT NULL REFERENCES households(id) ON DELETE RESTRICT
        CHECK (length(household_id) = 36),
    name TEXT NOT NULL CHECK (length(trim(name)) BETWEEN 1 AND 100),
    kind TEXT NOT NULL CHECK (kind IN ('mortgage', 'car_loan', 'personal_loan', 'other_debt')),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    original_amount_minor INTEGER
        CHECK (original_amount_minor IS NULL OR original_amount_minor >= 0),
    start_date TEXT
        CHECK (start_date IS NULL
            OR (date(start_date, '+0 days') IS NOT NULL
                AND date(start_date, '+0 days') = start_date)),
    linked_asset_id TEXT REFERENCES assets(id) ON DELETE RESTRICT
        CHECK (linked_asset_id IS NULL OR length(linked_asset_id) = 36),
    archived INTEGER NOT NULL CHECK (archived IN (0, 1)),
    UNIQUE (id, household_id)
);

CREATE INDEX liabilities_household_index ON liabilities(household_id, archived, name, id);

CREATE TABLE liability_owners (
    liability_id TEXT NOT NULL REFERENCES liabilities(id) ON DELETE RESTRICT
        CHECK (length(liability_id) = 36),
    person_id TEXT NOT NULL REFERENCES persons(id) ON DELETE RESTRICT
        CHECK (length(person_id) = 36),
    owner_position INTEGER NOT NULL CHECK (owner_position >= 0),
    PRIMARY KEY (liability_id, person_id),
    UNIQUE (liability_id, owner_position)
);

CREATE INDEX liability_owners_person_index ON liability_owners(person_id);

CREATE TABLE liability_valuations (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    liability_id TEXT NOT NULL REFERENCES liabilities(id) ON DELETE RESTRICT
        CHECK (length(liability_id) = 36),
    valuation_date TEXT NOT NULL
        CHECK (date(valuation_date, '+0 days') IS NOT NULL
            AND date(valuation_date, '+0 days') = valuation_date),
    outstanding_minor INTEGER NOT NULL CHECK (outstanding_minor >= 0),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    UNIQUE (liability_id, valuation_date)
);

CREATE INDEX liability_valuations_history_index
    ON liability_valuations(liability_id, valuation_date DESC);

CREATE TRIGGER liability_owner_household_guard
BEFORE INSERT ON liability_owners
WHEN NOT EXISTS (
    SELECT 1
    FROM liabilities AS l
    JOIN persons AS p ON p.household_id = l.household_id
    WHERE l.id = NEW.liability_id AND p.id = NEW.person_id
)
BEGIN
    SELECT RAISE(ABORT, 'liability owner must belong to liability household');
END;

CREATE TRIGGER liability_linked_asset_household_guard
BEFORE INSERT ON liabilities
WHEN NEW.linked_asset_id IS NOT NULL
    AND NOT EXISTS (
        SELECT 1 FROM assets
        WHERE id = NEW.linked_asset_id AND household_id = NEW.household_id
    )
BEGIN
    SELECT RAISE(ABORT, 'linked asset must belong to liability household');
END;

CREATE TRIGGER liability_linked_asset_update_guard
BEFORE UPDATE OF household_id, linked_asset_id ON liabilities
WHEN NEW.linked_asset_id IS NOT NULL
    AND NOT EXISTS (
        SELECT 1 FROM assets
        WHERE id = NEW.linked_asset_id AND household_id = NEW.household_id
    )
BEGIN
    SELECT RAISE(ABORT, 'linked asset must belong to liability household');
END;

CREATE TRIGGER liability_valuation_currency_guard
BEFORE INSERT ON liability_valuations
WHEN NOT EXISTS (SELECT 1 FROM liabilities WHERE id = NEW.liability_id AND currency = NEW.currency)
BEGIN
    SELECT RAISE(ABORT, 'liability valuation currency mismatch');
END;

CREATE TRIGGER liability_currency_lock_after_valuation
BEFORE UPDATE OF currency ON liabilities
WHEN NEW.currency <> OLD.currency
    AND EXISTS (SELECT 1 FROM liability_valuations WHERE liability_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'liability currency is locked after valuation');
END;
