-- The monthly totals per category that the statistics read for any range of whole
-- months, kept by the writes so that fifteen years come back as a few thousand rows
-- instead of a million transactions added up at every look. A row holds, for one
-- household, currency, month, side (expense: the entry's sign is negative) and
-- category key, the sums of the high and low 32-bit halves of the amounts (so they
-- cannot overflow however many rows are added) and how many amounts were added; a
-- row whose count is back to zero counts as absent.
--
-- The category key is the split's category, '' for an entry without splits, and
-- '*' for a mortgage payment without a category of its own: it stands for the
-- household's mortgage preset category as it is when read, so a change of presets
-- needs no rewrite.
CREATE TABLE category_month_sums (
    household_id TEXT NOT NULL,
    currency_code TEXT NOT NULL,
    month TEXT NOT NULL,
    expense INTEGER NOT NULL,
    category_key TEXT NOT NULL,
    high_sum INTEGER NOT NULL,
    low_sum INTEGER NOT NULL,
    row_count INTEGER NOT NULL,
    PRIMARY KEY (household_id, currency_code, month, expense, category_key)
) WITHOUT ROWID;

-- What each entry adds to the sums: each split of a posted standard transaction
-- that no cancellation removed and that is not a mortgage payment (the entry's
-- amount when it has no split; zero amounts on neither side), and for a posted
-- mortgage payment its interest and insurance (the latest correction, else the
-- breakdown) as spending, when not both zero.
CREATE VIEW category_month_contributions AS
SELECT
    e.id AS entry_id,
    t.id AS transaction_id,
    t.household_id AS household_id,
    e.currency_code AS currency_code,
    substr(t.transaction_date, 1, 7) AS month,
    e.amount_minor < 0 AS expense,
    coalesce(s.category_id, '') AS category_key,
    coalesce(s.amount_minor, e.amount_minor) >> 32 AS high,
    coalesce(s.amount_minor, e.amount_minor) & 4294967295 AS low
FROM transaction_entries AS e
JOIN transactions AS t ON t.id = e.transaction_id
LEFT JOIN transaction_splits AS s ON s.transaction_entry_id = e.id
WHERE t.status = 'posted' AND t.transaction_kind = 'standard' AND e.amount_minor <> 0
    AND NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id)
    AND NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = t.id)
    AND NOT EXISTS (
        SELECT 1 FROM recurring_postings AS p
        WHERE p.transaction_id = t.id AND p.liability_valuation_id IS NOT NULL
    )
UNION ALL
SELECT
    e.id,
    t.id,
    t.household_id,
    e.currency_code,
    substr(t.transaction_date, 1, 7),
    1,
    coalesce(mc.category_id, '*'),
    -(coalesce(k.new_interest_minor, d.interest_minor, 0) >> 32)
        - (coalesce(k.new_insurance_minor, d.insurance_minor, 0) >> 32),
    -(coalesce(k.new_interest_minor, d.interest_minor, 0) & 4294967295)
        - (coalesce(k.new_insurance_minor, d.insurance_minor, 0) & 4294967295)
FROM transaction_entries AS e
JOIN transactions AS t ON t.id = e.transaction_id
JOIN recurring_postings AS p ON p.transaction_id = t.id AND p.liability_valuation_id IS NOT NULL
LEFT JOIN mortgage_payment_details AS d ON d.transaction_id = t.id
LEFT JOIN mortgage_payment_corrections AS k ON k.transaction_id = t.id
    AND k.version = (
        SELECT max(k2.version) FROM mortgage_payment_corrections AS k2 WHERE k2.transaction_id = t.id
    )
LEFT JOIN mortgage_payment_categories AS mc ON mc.transaction_id = t.id
WHERE t.status = 'posted' AND t.transaction_kind = 'standard'
    AND NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id)
    AND NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = t.id)
    AND (coalesce(k.new_interest_minor, d.interest_minor, 0) <> 0
        OR coalesce(k.new_insurance_minor, d.insurance_minor, 0) <> 0);

INSERT INTO category_month_sums
SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
FROM category_month_contributions
GROUP BY household_id, currency_code, month, expense, category_key;

-- Every write that can change what a transaction adds takes its contribution out
-- just before the row changes and puts the new one in just after, both read from
-- the view for the entries or transactions the row belongs to. A row inserted
-- where an equal key already stands is left to what the statement does with it:
-- refused, ignored or turned into an update (whose own triggers run), so its
-- contribution is only taken out when the insert can happen. A transaction is
-- never inserted with entries already pointing at it (foreign keys), so a new
-- transaction adds nothing until its entries come, and a deleted entry or
-- transaction adds nothing once gone.

CREATE TRIGGER category_month_sums_entry_after_insert
AFTER INSERT ON transaction_entries
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE entry_id = NEW.id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_entry_before_update
BEFORE UPDATE OF id, transaction_id, amount_minor, currency_code ON transaction_entries
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE entry_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_entry_after_update
AFTER UPDATE OF id, transaction_id, amount_minor, currency_code ON transaction_entries
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE entry_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_entry_before_delete
BEFORE DELETE ON transaction_entries
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE entry_id = OLD.id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_split_before_insert
BEFORE INSERT ON transaction_splits
WHEN NOT EXISTS (SELECT 1 FROM transaction_splits WHERE id = NEW.id OR (transaction_entry_id = NEW.transaction_entry_id AND category_id = NEW.category_id))
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE entry_id = NEW.transaction_entry_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_split_after_insert
AFTER INSERT ON transaction_splits
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE entry_id = NEW.transaction_entry_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_split_before_update
BEFORE UPDATE OF transaction_entry_id, category_id, amount_minor ON transaction_splits
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE entry_id IN (OLD.transaction_entry_id, NEW.transaction_entry_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_split_after_update
AFTER UPDATE OF transaction_entry_id, category_id, amount_minor ON transaction_splits
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE entry_id IN (OLD.transaction_entry_id, NEW.transaction_entry_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_split_before_delete
BEFORE DELETE ON transaction_splits
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE entry_id = OLD.transaction_entry_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_split_after_delete
AFTER DELETE ON transaction_splits
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE entry_id = OLD.transaction_entry_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_transaction_before_update
BEFORE UPDATE OF id, household_id, transaction_date, status, transaction_kind ON transactions
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_transaction_after_update
AFTER UPDATE OF id, household_id, transaction_date, status, transaction_kind ON transactions
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.id, NEW.id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_transaction_before_delete
BEFORE DELETE ON transactions
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_posting_before_insert
BEFORE INSERT ON recurring_postings
WHEN NEW.liability_valuation_id IS NOT NULL AND (NOT EXISTS (SELECT 1 FROM recurring_postings WHERE (recurring_rule_id = NEW.recurring_rule_id AND occurrence_date = NEW.occurrence_date) OR transaction_id = NEW.transaction_id OR liability_valuation_id = NEW.liability_valuation_id))
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_posting_after_insert
AFTER INSERT ON recurring_postings
WHEN NEW.liability_valuation_id IS NOT NULL
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_posting_before_update
BEFORE UPDATE OF transaction_id, liability_valuation_id ON recurring_postings
WHEN OLD.liability_valuation_id IS NOT NULL OR NEW.liability_valuation_id IS NOT NULL
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_posting_after_update
AFTER UPDATE OF transaction_id, liability_valuation_id ON recurring_postings
WHEN OLD.liability_valuation_id IS NOT NULL OR NEW.liability_valuation_id IS NOT NULL
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_posting_before_delete
BEFORE DELETE ON recurring_postings
WHEN OLD.liability_valuation_id IS NOT NULL
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_posting_after_delete
AFTER DELETE ON recurring_postings
WHEN OLD.liability_valuation_id IS NOT NULL
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_cancellation_before_insert
BEFORE INSERT ON recurring_standard_cancellations
WHEN NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations WHERE id = NEW.id OR transaction_id = NEW.transaction_id)
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_cancellation_after_insert
AFTER INSERT ON recurring_standard_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_cancellation_before_update
BEFORE UPDATE OF transaction_id ON recurring_standard_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_cancellation_after_update
AFTER UPDATE OF transaction_id ON recurring_standard_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_cancellation_before_delete
BEFORE DELETE ON recurring_standard_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_cancellation_after_delete
AFTER DELETE ON recurring_standard_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_cancellation_before_insert
BEFORE INSERT ON mortgage_payment_cancellations
WHEN NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations WHERE id = NEW.id OR transaction_id = NEW.transaction_id)
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_cancellation_after_insert
AFTER INSERT ON mortgage_payment_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_cancellation_before_update
BEFORE UPDATE OF transaction_id ON mortgage_payment_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_cancellation_after_update
AFTER UPDATE OF transaction_id ON mortgage_payment_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_cancellation_before_delete
BEFORE DELETE ON mortgage_payment_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_cancellation_after_delete
AFTER DELETE ON mortgage_payment_cancellations
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_details_before_insert
BEFORE INSERT ON mortgage_payment_details
WHEN NOT EXISTS (SELECT 1 FROM mortgage_payment_details WHERE transaction_id = NEW.transaction_id OR (recurring_rule_id = NEW.recurring_rule_id AND occurrence_date = NEW.occurrence_date))
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_details_after_insert
AFTER INSERT ON mortgage_payment_details
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_details_before_update
BEFORE UPDATE OF transaction_id, interest_minor, insurance_minor ON mortgage_payment_details
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_details_after_update
AFTER UPDATE OF transaction_id, interest_minor, insurance_minor ON mortgage_payment_details
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_details_before_delete
BEFORE DELETE ON mortgage_payment_details
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_details_after_delete
AFTER DELETE ON mortgage_payment_details
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_correction_before_insert
BEFORE INSERT ON mortgage_payment_corrections
WHEN NOT EXISTS (SELECT 1 FROM mortgage_payment_corrections WHERE id = NEW.id OR (transaction_id = NEW.transaction_id AND version = NEW.version))
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_correction_after_insert
AFTER INSERT ON mortgage_payment_corrections
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_correction_before_update
BEFORE UPDATE OF transaction_id, version, new_interest_minor, new_insurance_minor ON mortgage_payment_corrections
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_correction_after_update
AFTER UPDATE OF transaction_id, version, new_interest_minor, new_insurance_minor ON mortgage_payment_corrections
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_correction_before_delete
BEFORE DELETE ON mortgage_payment_corrections
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_correction_after_delete
AFTER DELETE ON mortgage_payment_corrections
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_category_before_insert
BEFORE INSERT ON mortgage_payment_categories
WHEN NOT EXISTS (SELECT 1 FROM mortgage_payment_categories WHERE transaction_id = NEW.transaction_id)
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_category_after_insert
AFTER INSERT ON mortgage_payment_categories
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = NEW.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_category_before_update
BEFORE UPDATE OF transaction_id, category_id ON mortgage_payment_categories
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_category_after_update
AFTER UPDATE OF transaction_id, category_id ON mortgage_payment_categories
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id IN (OLD.transaction_id, NEW.transaction_id)
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_category_before_delete
BEFORE DELETE ON mortgage_payment_categories
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, -sum(high), -sum(low), -count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;

CREATE TRIGGER category_month_sums_mortgage_category_after_delete
AFTER DELETE ON mortgage_payment_categories
BEGIN
    INSERT INTO category_month_sums
    SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*)
    FROM category_month_contributions WHERE transaction_id = OLD.transaction_id
    GROUP BY household_id, currency_code, month, expense, category_key
    ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET
        high_sum = high_sum + excluded.high_sum,
        low_sum = low_sum + excluded.low_sum,
        row_count = row_count + excluded.row_count;
END;
