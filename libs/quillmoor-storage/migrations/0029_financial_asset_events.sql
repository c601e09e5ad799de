-- 1. Widen the kinds of assets, keeping every asset's kind.
CREATE TEMP TABLE asset_kind_backup (
    id TEXT PRIMARY KEY NOT NULL,
    kind TEXT NOT NULL
);

INSERT INTO temp.asset_kind_backup (id, kind) SELECT id, kind FROM assets;

ALTER TABLE assets DROP COLUMN kind;

ALTER TABLE assets ADD COLUMN kind TEXT NOT NULL DEFAULT 'other'
    CHECK (kind IN ('financial_asset', 'real_estate', 'vehicle', 'valuable', 'other'));

UPDATE assets
SET kind = (SELECT k.kind FROM temp.asset_kind_backup AS k WHERE k.id = assets.id);

DROP TABLE temp.asset_kind_backup;

-- 2. Rebuild the valuations without the one-per-date uniqueness: a financial asset
-- may be observed several times a day; other kinds keep the rule through a trigger.
DROP TRIGGER asset_valuation_currency_guard;
DROP TRIGGER asset_currency_lock_after_valuation;

CREATE TABLE asset_valuations_new (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE RESTRICT
        CHECK (length(asset_id) = 36),
    valuation_date TEXT NOT NULL
        CHECK (date(valuation_date, '+0 days') IS NOT NULL
            AND date(valuation_date, '+0 days') = valuation_date),
    value_minor INTEGER NOT NULL CHECK (value_minor >= 0),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency))
);

INSERT INTO asset_valuations_new (id, asset_id, valuation_date, value_minor, currency)
SELECT id, asset_id, valuation_date, value_minor, currency FROM asset_valuations;

DROP TABLE asset_valuations;

ALTER TABLE asset_valuations_new RENAME TO asset_valuations;

CREATE INDEX asset_valuations_history_index ON asset_valuations(asset_id, valuation_date DESC);

CREATE TRIGGER asset_valuation_currency_guard
BEFORE INSERT ON asset_valuations
WHEN NOT EXISTS (SELECT 1 FROM assets WHERE id = NEW.asset_id AND currency = NEW.currency)
BEGIN
    SELECT RAISE(ABORT, 'asset valuation currency mismatch');
END;

CREATE TRIGGER nonfinancial_asset_valuation_date_guard
BEFORE INSERT ON asset_valuations
WHEN EXISTS (
        SELECT 1 FROM assets WHERE id = NEW.asset_id AND kind <> 'financial_asset'
    )
    AND EXISTS (
        SELECT 1 FROM asset_valuations
        WHERE asset_id = NEW.asset_id AND valuation_date = NEW.valuation_date
    )
BEGIN
    SELECT RAISE(ABORT, 'nonfinancial asset already has a valuation on this date');
END;

CREATE TRIGGER asset_currency_lock_after_valuation
BEFORE UPDATE OF currency ON assets
WHEN NEW.currency <> OLD.currency
    AND EXISTS (SELECT 1 FROM asset_valuations WHERE asset_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'asset currency is locked after valuation');
END;

-- 3. One history line per valuation and movement, ordered per asset.
CREATE TABLE asset_events (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE RESTRICT
        CHECK (length(asset_id) = 36),
    effective_date TEXT NOT NULL
        CHECK (date(effective_date, '+0 days') IS NOT NULL
            AND date(effective_date, '+0 days') = effective_date),
    event_order INTEGER NOT NULL CHECK (event_order > 0),
    event_kind TEXT NOT NULL CHECK (event_kind IN ('valuation', 'movement')),
    valuation_id TEXT UNIQUE REFERENCES asset_valuations(id) ON DELETE CASCADE,
    movement_id TEXT UNIQUE,
    CHECK (
        (event_kind = 'valuation' AND valuation_id IS NOT NULL AND movement_id IS NULL)
        OR (event_kind = 'movement' AND valuation_id IS NULL AND movement_id IS NOT NULL)
    ),
    UNIQUE (asset_id, event_order)
);

CREATE INDEX asset_events_history_index ON asset_events(asset_id, effective_date, event_order);

-- Existing valuations become the first history lines, in date order and, within a
-- date, in identifier order.
INSERT INTO asset_events (id, asset_id, effective_date, event_order, event_kind, valuation_id)
SELECT
    id,
    asset_id,
    valuation_date,
    row_number() OVER (PARTITION BY asset_id ORDER BY valuation_date, id),
    'valuation',
    id
FROM asset_valuations;

CREATE TRIGGER asset_valuation_event_insert
AFTER INSERT ON asset_valuations
BEGIN
    INSERT INTO asset_events (id, asset_id, effective_date, event_order, event_kind, valuation_id)
    VALUES (
        NEW.id,
        NEW.asset_id,
        NEW.valuation_date,
        coalesce((SELECT max(event_order) FROM asset_events WHERE asset_id = NEW.asset_id), 0) + 1,
        'valuation',
        NEW.id
    );
END;

CREATE TRIGGER asset_valuation_event_delete
AFTER DELETE ON asset_valuations
BEGIN
    DELETE FROM asset_events WHERE valuation_id = OLD.id;
END;

-- 4. Widen the kinds of transactions once more, as in the account opening step.
CREATE TEMP TABLE transaction_kind_backup (
    id TEXT PRIMARY KEY NOT NULL,
    transaction_kind TEXT NOT NULL
);

INSERT INTO temp.transaction_kind_backup (id, transaction_kind)
SELECT id, transaction_kind FROM transactions;

DROP TRIGGER account_opening_insert_guard;
DROP TRIGGER account_opening_update_guard;
DROP TRIGGER account_opening_delete_guard;
DROP TRIGGER account_opening_entry_update_guard;
DROP TRIGGER account_opening_entry_insert_guard;
DROP TRIGGER account_opening_split_guard;
DROP TRIGGER account_opening_split_update_guard;
DROP TRIGGER account_opening_entry_delete_guard;
DROP TRIGGER import_batch_transactions_standard_guard;
-- Would refuse writing back the kind of a posted recurring transfer.
DROP TRIGGER recurring_posting_transaction_update_guard;

ALTER TABLE transactions DROP COLUMN transaction_kind;

ALTER TABLE transactions ADD COLUMN transaction_kind TEXT NOT NULL DEFAULT 'standard'
    CHECK (transaction_kind IN ('standard', 'transfer', 'account_opening', 'asset_transfer'));

UPDATE transactions
SET transaction_kind = (
    SELECT b.transaction_kind FROM temp.transaction_kind_backup AS b WHERE b.id = transactions.id
);

DROP TABLE temp.transaction_kind_backup;

CREATE TRIGGER recurring_posting_transaction_update_guard
BEFORE UPDATE ON transactions
WHEN EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = OLD.id)
BEGIN
    SELECT RAISE(ABORT, 'posted recurring transaction is locked');
END;

CREATE TRIGGER import_batch_transactions_standard_guard
BEFORE INSERT ON import_batch_transactions
WHEN NOT EXISTS (
    SELECT 1
    FROM import_batches AS b
    JOIN transactions AS t ON t.household_id = b.household_id
    JOIN transaction_entries AS e ON e.transaction_id = t.id AND e.account_id = b.account_id
    WHERE b.id = NEW.import_batch_id
        AND t.id = NEW.transaction_id
        AND t.transaction_kind = 'standard'
        AND t.status = 'posted'
)
BEGIN
    SELECT RAISE(ABORT, 'import link requires a posted standard entry on the target account');
END;

CREATE TRIGGER account_opening_insert_guard
BEFORE INSERT ON transactions
WHEN NEW.transaction_kind = 'account_opening' AND NEW.status <> 'posted'
BEGIN
    SELECT RAISE(ABORT, 'opening must be posted');
END;

CREATE TRIGGER account_opening_update_guard
BEFORE UPDATE ON transactions
WHEN OLD.transaction_kind = 'account_opening' OR NEW.transaction_kind = 'account_opening'
BEGIN
    SELECT RAISE(ABORT, 'opening is immutable');
END;

CREATE TRIGGER account_opening_delete_guard
BEFORE DELETE ON transactions
WHEN OLD.transaction_kind = 'account_opening'
BEGIN
    SELECT RAISE(ABORT, 'opening is immutable');
END;

CREATE TRIGGER account_opening_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (
    SELECT 1 FROM transactions
    WHERE id IN (OLD.transaction_id, NEW.transaction_id) AND transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable');
END;

CREATE TRIGGER account_opening_entry_insert_guard
BEFORE INSERT ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM transactions
        WHERE id = NEW.transaction_id AND transaction_kind = 'account_opening'
    )
    AND (
        NEW.amount_minor = 0
        OR EXISTS (SELECT 1 FROM transaction_entries WHERE transaction_id = NEW.transaction_id)
        OR EXISTS (
            SELECT 1
            FROM transaction_entries AS e
            JOIN transactions AS t ON t.id = e.transaction_id
            WHERE e.account_id = NEW.account_id AND t.transaction_kind = 'account_opening'
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid or duplicate opening entry');
END;

CREATE TRIGGER account_opening_split_guard
BEFORE INSERT ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening cannot be categorized');
END;

CREATE TRIGGER account_opening_split_update_guard
BEFORE UPDATE ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening cannot be categorized');
END;

CREATE TRIGGER account_opening_entry_delete_guard
BEFORE DELETE ON transaction_entries
WHEN EXISTS (
    SELECT 1 FROM transactions
    WHERE id = OLD.transaction_id AND transaction_kind = 'account_opening'
)
BEGIN
    SELECT RAISE(ABORT, 'opening entry is immutable');
END;

-- 5. Capital movements of financial assets, each tied to one posted bank transaction.
-- The smallest 64-bit amount is refused: a reversal negates the amount.
CREATE TABLE financial_asset_movements (
    id TEXT PRIMARY KEY NOT NULL CHECK (length(id) = 36),
    asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE RESTRICT
        CHECK (length(asset_id) = 36),
    transaction_id TEXT NOT NULL UNIQUE REFERENCES transactions(id) ON DELETE RESTRICT
        CHECK (length(transaction_id) = 36),
    entry_id TEXT NOT NULL UNIQUE REFERENCES transaction_entries(id) ON DELETE RESTRICT
        CHECK (length(entry_id) = 36),
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT
        CHECK (length(account_id) = 36),
    effective_date TEXT NOT NULL
        CHECK (date(effective_date, '+0 days') IS NOT NULL
            AND date(effective_date, '+0 days') = effective_date),
    amount_minor INTEGER NOT NULL
        CHECK (amount_minor <> 0 AND amount_minor <> -9223372036854775808),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    correction_of TEXT UNIQUE REFERENCES financial_asset_movements(id) ON DELETE RESTRICT,
    operation_key TEXT NOT NULL UNIQUE CHECK (length(operation_key) = 36)
);

CREATE INDEX financial_asset_movements_asset_index
    ON financial_asset_movements(asset_id, effective_date);

CREATE TRIGGER financial_asset_movement_guard
BEFORE INSERT ON financial_asset_movements
WHEN NOT EXISTS (
        SELECT 1
        FROM assets AS a
        JOIN accounts AS ac ON ac.household_id = a.household_id
        JOIN transactions AS t ON t.household_id = a.household_id
        JOIN transaction_entries AS e ON e.transaction_id = t.id
        WHERE a.id = NEW.asset_id
            AND a.kind = 'financial_asset'
            AND a.archived = 0
            AND a.currency = NEW.currency
            AND ac.id = NEW.account_id
            AND ac.currency_code = NEW.currency
            AND t.id = NEW.transaction_id
            AND t.transaction_kind = 'asset_transfer'
            AND t.status = 'posted'
            AND t.transaction_date = NEW.effective_date
            AND e.id = NEW.entry_id
            AND e.account_id = NEW.account_id
            AND e.amount_minor = -NEW.amount_minor
            AND e.currency_code = NEW.currency
    )
    OR (
        NEW.correction_of IS NOT NULL
        AND NOT EXISTS (
            SELECT 1 FROM financial_asset_movements AS m
            WHERE m.id = NEW.correction_of
                AND m.correction_of IS NULL
                AND m.asset_id = NEW.asset_id
                AND m.account_id = NEW.account_id
                AND m.effective_date = NEW.effective_date
                AND m.currency = NEW.currency
                AND m.amount_minor = -NEW.amount_minor
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid financial asset movement');
END;

CREATE TRIGGER financial_asset_correction_reconciliation_guard
BEFORE INSERT ON financial_asset_movements
WHEN NEW.correction_of IS NOT NULL
    AND EXISTS (
        SELECT 1
        FROM financial_asset_movements AS m
        JOIN account_reconciliations AS r ON r.account_id = m.account_id
        WHERE m.id = NEW.correction_of AND r.statement_date >= m.effective_date
    )
BEGIN
    SELECT RAISE(ABORT, 'reconciled financial asset movement cannot be corrected');
END;

CREATE TRIGGER financial_asset_correction_order_guard
BEFORE INSERT ON financial_asset_movements
WHEN NEW.correction_of IS NOT NULL
    AND EXISTS (
        SELECT 1
        FROM financial_asset_movements AS m
        JOIN asset_events AS me ON me.movement_id = m.id
        JOIN asset_events AS ve ON ve.asset_id = m.asset_id
        WHERE m.id = NEW.correction_of
            AND ve.event_kind = 'valuation'
            AND ve.effective_date = m.effective_date
            AND ve.event_order > me.event_order
    )
BEGIN
    SELECT RAISE(ABORT, 'later same-day observation prevents correction');
END;

CREATE TRIGGER financial_asset_movement_event
AFTER INSERT ON financial_asset_movements
BEGIN
    INSERT INTO asset_events (id, asset_id, effective_date, event_order, event_kind, movement_id)
    VALUES (
        NEW.id,
        NEW.asset_id,
        NEW.effective_date,
        coalesce((SELECT max(event_order) FROM asset_events WHERE asset_id = NEW.asset_id), 0) + 1,
        'movement',
        NEW.id
    );
END;

CREATE TRIGGER asset_event_insert_guard
BEFORE INSERT ON asset_events
WHEN (
        NEW.event_kind = 'valuation'
        AND NOT EXISTS (
            SELECT 1 FROM asset_valuations
            WHERE id = NEW.valuation_id
                AND asset_id = NEW.asset_id
                AND valuation_date = NEW.effective_date
        )
    )
    OR (
        NEW.event_kind = 'movement'
        AND NOT EXISTS (
            SELECT 1 FROM financial_asset_movements
            WHERE id = NEW.movement_id
                AND asset_id = NEW.asset_id
                AND effective_date = NEW.effective_date
        )
    )
BEGIN
    SELECT RAISE(ABORT, 'asset event must reference its source');
END;

CREATE TRIGGER asset_event_update_guard
BEFORE UPDATE ON asset_events
BEGIN
    SELECT RAISE(ABORT, 'asset event is immutable');
END;

CREATE TRIGGER asset_movement_event_delete_guard
BEFORE DELETE ON asset_events
WHEN OLD.event_kind = 'movement'
BEGIN
    SELECT RAISE(ABORT, 'asset movement event is immutable');
END;

CREATE TRIGGER financial_asset_kind_lock
BEFORE UPDATE OF kind, currency ON assets
WHEN EXISTS (SELECT 1 FROM financial_asset_movements WHERE asset_id = OLD.id)
    AND (NEW.kind <> OLD.kind OR NEW.currency <> OLD.currency)
BEGIN
    SELECT RAISE(ABORT, 'financial asset kind and currency are locked after movement');
END;

CREATE TRIGGER asset_kind_duplicate_valuation_guard
BEFORE UPDATE OF kind ON assets
WHEN NEW.kind <> 'financial_asset'
    AND EXISTS (
        SELECT 1 FROM asset_valuations
        WHERE asset_id = OLD.id
        GROUP BY valuation_date
        HAVING count(*) >= 2
    )
BEGIN
    SELECT RAISE(ABORT, 'same-day observations require a financial asset');
END;

CREATE TRIGGER financial_asset_valuation_update_guard
BEFORE UPDATE ON asset_valuations
WHEN EXISTS (SELECT 1 FROM assets WHERE id = OLD.asset_id AND kind = 'financial_asset')
BEGIN
    SELECT RAISE(ABORT, 'financial asset observation is immutable');
END;

CREATE TRIGGER financial_asset_valuation_delete_guard
BEFORE DELETE ON asset_valuations
WHEN EXISTS (SELECT 1 FROM financial_asset_movements WHERE asset_id = OLD.asset_id)
BEGIN
    SELECT RAISE(ABORT, 'financial asset observation is immutable after movement');
END;

CREATE TRIGGER financial_asset_movement_update_guard
BEFORE UPDATE ON financial_asset_movements
BEGIN
    SELECT RAISE(ABORT, 'financial asset movement is immutable');
END;

CREATE TRIGGER financial_asset_movement_delete_guard
BEFORE DELETE ON financial_asset_movements
BEGIN
    SELECT RAISE(ABORT, 'financial asset movement is immutable');
END;

-- The bank side of a movement: written once, header then its single entry.
CREATE TRIGGER asset_transfer_transaction_update_guard
BEFORE UPDATE ON transactions
WHEN OLD.transaction_kind = 'asset_transfer' OR NEW.transaction_kind = 'asset_transfer'
BEGIN
    SELECT RAISE(ABORT, 'asset transfer is immutable');
END;

CREATE TRIGGER asset_transfer_transaction_delete_guard
BEFORE DELETE ON transactions
WHEN OLD.transaction_kind = 'asset_transfer'
BEGIN
    SELECT RAISE(ABORT, 'asset transfer is immutable');
END;

CREATE TRIGGER asset_transfer_entry_update_guard
BEFORE UPDATE ON transaction_entries
WHEN EXISTS (
    SELECT 1 FROM transactions
    WHERE id IN (OLD.transaction_id, NEW.transaction_id) AND transaction_kind = 'asset_transfer'
)
BEGIN
    SELECT RAISE(ABORT, 'asset transfer entry is immutable');
END;

CREATE TRIGGER asset_transfer_entry_insert_guard
BEFORE INSERT ON transaction_entries
WHEN EXISTS (
        SELECT 1 FROM transactions
        WHERE id = NEW.transaction_id AND transaction_kind = 'asset_transfer'
    )
    AND (
        NEW.amount_minor = 0
        OR EXISTS (SELECT 1 FROM transaction_entries WHERE transaction_id = NEW.transaction_id)
    )
BEGIN
    SELECT RAISE(ABORT, 'asset transfer requires exactly one nonzero bank entry');
END;

CREATE TRIGGER asset_transfer_entry_delete_guard
BEFORE DELETE ON transaction_entries
WHEN EXISTS (
    SELECT 1 FROM transactions
    WHERE id = OLD.transaction_id AND transaction_kind = 'asset_transfer'
)
BEGIN
    SELECT RAISE(ABORT, 'asset transfer entry is immutable');
END;

CREATE TRIGGER asset_transfer_split_guard
BEFORE INSERT ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'asset_transfer'
)
BEGIN
    SELECT RAISE(ABORT, 'asset transfer cannot be categorized');
END;

CREATE TRIGGER asset_transfer_split_update_guard
BEFORE UPDATE ON transaction_splits
WHEN EXISTS (
    SELECT 1
    FROM transaction_entries AS e
    JOIN transactions AS t ON t.id = e.transaction_id
    WHERE e.id = NEW.transaction_entry_id AND t.transaction_kind = 'asset_transfer'
)
BEGIN
    SELECT RAISE(ABORT, 'asset transfer cannot be categorized');
END;
