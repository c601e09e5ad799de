-- Each account's posted entries added up per day and currency, kept by the writes,
-- so that a balance series reads one row per account and day instead of every
-- entry of fifteen years. A row holds the sums of the high and low 32-bit halves
-- of the amounts (no overflow however many are added) and how many were added; a
-- row whose count is back to zero counts as absent.
CREATE TABLE account_day_sums (
    household_id TEXT NOT NULL,
    currency_code TEXT NOT NULL,
    account_id TEXT NOT NULL,
    day TEXT NOT NULL,
    high_sum INTEGER NOT NULL,
    low_sum INTEGER NOT NULL,
    row_count INTEGER NOT NULL,
    PRIMARY KEY (household_id, currency_code, account_id, day)
) WITHOUT ROWID;

-- What each entry adds: every entry of a posted transaction of any kind that no
-- cancellation removed, on its transaction's date.
CREATE VIEW account_day_contributions AS
SELECT
    e.id AS entry_id,
    t.id AS transaction_id,
    t.household_id AS household_id,
    e.currency_code AS currency_code,
    e.account_id AS account_id,
    t.transaction_date AS day,
    e.amount_minor >> 32 AS high,
    e.amount_minor & 4294967295 AS low
FROM transaction_entries AS e
JOIN transactions AS t ON t.id = e.transaction_id
WHERE t.status = 'posted'
    AND NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id)
    AND NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = t.id);

INSERT INTO account_day_sums
SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
FROM account_day_contributions
GROUP BY household_id, currency_code, account_id, day;

-- Kept as the monthly category sums are (migration 45): each write takes the
-- contribution of the entries or transaction its row belongs to out just before
-- the row changes and puts the new one in just after.

CREATE TRIGGER account_day_sums_entry_after_insert
AFTER INSERT ON transaction_entries
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE entry_id = NEW.id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_entry_before_update
BEFORE UPDATE OF id, transaction_id, account_id, amount_minor, currency_code ON transaction_entries
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE entry_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_entry_after_update
AFTER UPDATE OF id, transaction_id, account_id, amount_minor, currency_code ON transaction_entries
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE entry_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_entry_before_delete
BEFORE DELETE ON transaction_entries
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE entry_id = OLD.id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_transaction_before_update
BEFORE UPDATE OF id, household_id, transaction_date, status ON transactions
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_transaction_after_update
AFTER UPDATE OF id, household_id, transaction_date, status ON transactions
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE transaction_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_transaction_before_delete
BEFORE DELETE ON transactions
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id = OLD.id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_cancellation_before_insert
BEFORE INSERT ON recurring_standard_cancellations
WHEN NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations WHERE id = NEW.id OR transaction_id = NEW.transaction_id)
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_cancellation_after_insert
AFTER INSERT ON recurring_standard_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_cancellation_before_update
BEFORE UPDATE OF transaction_id ON recurring_standard_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_cancellation_after_update
AFTER UPDATE OF transaction_id ON recurring_standard_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_cancellation_before_delete
BEFORE DELETE ON recurring_standard_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_cancellation_after_delete
AFTER DELETE ON recurring_standard_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_mortgage_cancellation_before_insert
BEFORE INSERT ON mortgage_payment_cancellations
WHEN NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations WHERE id = NEW.id OR transaction_id = NEW.transaction_id)
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_mortgage_cancellation_after_insert
AFTER INSERT ON mortgage_payment_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_mortgage_cancellation_before_update
BEFORE UPDATE OF transaction_id ON mortgage_payment_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_mortgage_cancellation_after_update
AFTER UPDATE OF transaction_id ON mortgage_payment_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_mortgage_cancellation_before_delete
BEFORE DELETE ON mortgage_payment_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, -sum(high), -sum(low), -count(*)
    FROM account_day_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER account_day_sums_mortgage_cancellation_after_delete
AFTER DELETE ON mortgage_payment_cancellations
BEGIN
    INSERT INTO account_day_sums
    SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*)
    FROM account_day_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, account_id, day
    ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;
