-- Every figure read from the kept sums stays inside 64 bits, with room for its
-- negation: a write that would carry one beyond is refused, and SQLite undoes the
-- whole statement (the write that made it is then rolled back by its caller). A
-- kept row's value is its high half times 2^32 plus its low half; with the low
-- half's carry moved up (high + (low >> 32), low & 4294967295) the value is inside
-- the range exactly when that high part lies within -2147483647 .. 2147483647, a
-- test no addition in SQLite can overflow (an integer `+` that does silently
-- turns into a REAL). A figure a file already holds beyond the range refuses only
-- the writes that add to it while it stays beyond; the writes that take from it
-- are taken. Each part a write puts into a kept row is judged as it goes in, so a
-- write that moves money between days or accounts within one amount of the edge
-- may be refused although it would end inside: never the other way round.
--
-- The day sums of every account of a household in one currency, added up by sign:
-- what the days that bring money in add (gains) and what the days that take it
-- out add (losses), each kept as sums of high and low halves as the day sums are.
-- Every account's balance on any date, every day's sum and every total of
-- balances lies between the losses and the gains, so while both are inside the
-- range no balance read from the day sums can leave it.
CREATE TABLE ledger_sign_sums (
    household_id TEXT NOT NULL,
    currency_code TEXT NOT NULL,
    gains_high INTEGER NOT NULL,
    gains_low INTEGER NOT NULL,
    losses_high INTEGER NOT NULL,
    losses_low INTEGER NOT NULL,
    PRIMARY KEY (household_id, currency_code)
) WITHOUT ROWID;

INSERT INTO ledger_sign_sums
SELECT household_id, currency_code,
    sum(CASE WHEN h >= 0 THEN h ELSE 0 END), sum(CASE WHEN h >= 0 THEN l ELSE 0 END),
    sum(CASE WHEN h < 0 THEN h ELSE 0 END), sum(CASE WHEN h < 0 THEN l ELSE 0 END)
FROM (
    SELECT household_id, currency_code, high_sum + (low_sum >> 32) AS h, low_sum & 4294967295 AS l
    FROM account_day_sums
)
GROUP BY household_id, currency_code;

-- A day's sum moves from its old value to its new one: its part on each side is
-- taken out and the new part put in. A write is refused where the day's new value
-- is a larger gain, or a larger loss, than the day held and that side is then
-- beyond the range. The writes never delete a day row, and a deletion only brings
-- the sides nearer zero.

CREATE TRIGGER ledger_sign_sums_day_after_insert
AFTER INSERT ON account_day_sums
BEGIN
    INSERT INTO ledger_sign_sums
    SELECT NEW.household_id, NEW.currency_code,
        CASE WHEN h >= 0 THEN h ELSE 0 END, CASE WHEN h >= 0 THEN l ELSE 0 END,
        CASE WHEN h < 0 THEN h ELSE 0 END, CASE WHEN h < 0 THEN l ELSE 0 END
    FROM (SELECT NEW.high_sum + (NEW.low_sum >> 32) AS h, NEW.low_sum & 4294967295 AS l) WHERE true
    ON CONFLICT (household_id, currency_code) DO UPDATE SET
        gains_high = gains_high + excluded.gains_high,
        gains_low = gains_low + excluded.gains_low,
        losses_high = losses_high + excluded.losses_high,
        losses_low = losses_low + excluded.losses_low;
    SELECT RAISE(ABORT, 'ledger sum out of range')
    FROM ledger_sign_sums, (SELECT NEW.high_sum + (NEW.low_sum >> 32) AS nh, NEW.low_sum & 4294967295 AS nl)
    WHERE household_id = NEW.household_id AND currency_code = NEW.currency_code
        AND ((gains_high + (gains_low >> 32) > 2147483647 AND nh >= 0 AND (nh > 0 OR nl > 0))
            OR (losses_high + (losses_low >> 32) < -2147483647 AND nh < 0));
END;

CREATE TRIGGER ledger_sign_sums_day_after_update
AFTER UPDATE OF household_id, currency_code, high_sum, low_sum ON account_day_sums
BEGIN
    INSERT INTO ledger_sign_sums
    SELECT OLD.household_id, OLD.currency_code,
        CASE WHEN h >= 0 THEN -h ELSE 0 END, CASE WHEN h >= 0 THEN -l ELSE 0 END,
        CASE WHEN h < 0 THEN -h ELSE 0 END, CASE WHEN h < 0 THEN -l ELSE 0 END
    FROM (SELECT OLD.high_sum + (OLD.low_sum >> 32) AS h, OLD.low_sum & 4294967295 AS l) WHERE true
    ON CONFLICT (household_id, currency_code) DO UPDATE SET
        gains_high = gains_high + excluded.gains_high,
        gains_low = gains_low + excluded.gains_low,
        losses_high = losses_high + excluded.losses_high,
        losses_low = losses_low + excluded.losses_low;
    INSERT INTO ledger_sign_sums
    SELECT NEW.household_id, NEW.currency_code,
        CASE WHEN h >= 0 THEN h ELSE 0 END, CASE WHEN h >= 0 THEN l ELSE 0 END,
        CASE WHEN h < 0 THEN h ELSE 0 END, CASE WHEN h < 0 THEN l ELSE 0 END
    FROM (SELECT NEW.high_sum + (NEW.low_sum >> 32) AS h, NEW.low_sum & 4294967295 AS l) WHERE true
    ON CONFLICT (household_id, currency_code) DO UPDATE SET
        gains_high = gains_high + excluded.gains_high,
        gains_low = gains_low + excluded.gains_low,
        losses_high = losses_high + excluded.losses_high,
        losses_low = losses_low + excluded.losses_low;
    -- The day's gain grew when its new value is not negative and above the old
    -- one's gain part, its loss when its new value is negative and below the old
    -- one's loss part: values compared by their high parts, then their low halves.
    SELECT RAISE(ABORT, 'ledger sum out of range')
    FROM ledger_sign_sums,
        (SELECT NEW.high_sum + (NEW.low_sum >> 32) AS nh, NEW.low_sum & 4294967295 AS nl,
            OLD.high_sum + (OLD.low_sum >> 32) AS oh, OLD.low_sum & 4294967295 AS ol)
    WHERE household_id = NEW.household_id AND currency_code = NEW.currency_code
        AND ((gains_high + (gains_low >> 32) > 2147483647 AND nh >= 0
                AND CASE WHEN oh < 0 THEN nh > 0 OR nl > 0 ELSE nh > oh OR (nh = oh AND nl > ol) END)
            OR (losses_high + (losses_low >> 32) < -2147483647 AND nh < 0
                AND (oh >= 0 OR nh < oh OR (nh = oh AND nl < ol))));
END;

CREATE TRIGGER ledger_sign_sums_day_after_delete
AFTER DELETE ON account_day_sums
BEGIN
    INSERT INTO ledger_sign_sums
    SELECT OLD.household_id, OLD.currency_code,
        CASE WHEN h >= 0 THEN -h ELSE 0 END, CASE WHEN h >= 0 THEN -l ELSE 0 END,
        CASE WHEN h < 0 THEN -h ELSE 0 END, CASE WHEN h < 0 THEN -l ELSE 0 END
    FROM (SELECT OLD.high_sum + (OLD.low_sum >> 32) AS h, OLD.low_sum & 4294967295 AS l) WHERE true
    ON CONFLICT (household_id, currency_code) DO UPDATE SET
        gains_high = gains_high + excluded.gains_high,
        gains_low = gains_low + excluded.gains_low,
        losses_high = losses_high + excluded.losses_high,
        losses_low = losses_low + excluded.losses_low;
END;

-- A month's sum of one category and side holds amounts of that side only: each
-- write moves it away from zero when it puts an amount in and back toward zero
-- when it takes one out, so only a row that grew can leave the range.

CREATE TRIGGER category_month_sums_range_after_insert
AFTER INSERT ON category_month_sums
WHEN NEW.high_sum + (NEW.low_sum >> 32) NOT BETWEEN -2147483647 AND 2147483647
BEGIN
    SELECT RAISE(ABORT, 'ledger sum out of range');
END;

CREATE TRIGGER category_month_sums_range_after_update
AFTER UPDATE OF high_sum, low_sum ON category_month_sums
WHEN (NEW.high_sum + (NEW.low_sum >> 32) > 2147483647
        AND NEW.high_sum + (NEW.low_sum >> 32) > OLD.high_sum + (OLD.low_sum >> 32))
    OR (NEW.high_sum + (NEW.low_sum >> 32) < -2147483647
        AND NEW.high_sum + (NEW.low_sum >> 32) < OLD.high_sum + (OLD.low_sum >> 32))
BEGIN
    SELECT RAISE(ABORT, 'ledger sum out of range');
END;
