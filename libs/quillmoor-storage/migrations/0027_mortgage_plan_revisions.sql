CREATE TABLE mortgage_plan_revisions (
    id TEXT PRIMARY KEY NOT NULL,
    liability_id TEXT NOT NULL
        REFERENCES mortgage_amortization_terms(liability_id) ON DELETE RESTRICT,
    revision_number INTEGER NOT NULL CHECK (revision_number >= 2),
    effective_from TEXT NOT NULL CHECK (date(effective_from, '+0 days') = effective_from),
    first_installment_number INTEGER NOT NULL CHECK (first_installment_number >= 1),
    payment_account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE RESTRICT,
    reference_valuation_id TEXT NOT NULL REFERENCES liability_valuations(id) ON DELETE RESTRICT,
    anchor_principal_minor INTEGER NOT NULL CHECK (anchor_principal_minor > 0),
    currency TEXT NOT NULL CHECK (length(currency) = 3 AND currency = upper(currency)),
    annual_rate_bps INTEGER NOT NULL CHECK (annual_rate_bps >= 0),
    duration_months INTEGER NOT NULL CHECK (duration_months BETWEEN 1 AND 1200),
    first_payment_date TEXT NOT NULL
        CHECK (date(first_payment_date, '+0 days') = first_payment_date),
    payment_day INTEGER NOT NULL CHECK (payment_day BETWEEN 1 AND 31),
    first_period_kind TEXT NOT NULL
        CHECK (first_period_kind IN ('ordinary', 'actual_365', 'explicit')),
    interest_start_date TEXT,
    first_interest_minor INTEGER,
    insurance_kind TEXT NOT NULL
        CHECK (insurance_kind IN ('none', 'fixed', 'initial_rate', 'outstanding_rate', 'schedule')),
    insurance_fixed_minor INTEGER
        CHECK (insurance_fixed_minor IS NULL OR insurance_fixed_minor >= 0),
    insurance_rate_bps INTEGER CHECK (insurance_rate_bps IS NULL OR insurance_rate_bps >= 0),
    UNIQUE (liability_id, revision_number),
    UNIQUE (liability_id, effective_from),
    UNIQUE (liability_id, first_installment_number),
    CHECK (effective_from = first_payment_date)
);

CREATE INDEX mortgage_plan_revisions_order ON mortgage_plan_revisions(liability_id, effective_from);

CREATE TABLE mortgage_plan_revision_insurance (
    revision_id TEXT NOT NULL REFERENCES mortgage_plan_revisions(id) ON DELETE RESTRICT,
    installment_number INTEGER NOT NULL CHECK (installment_number BETWEEN 1 AND 1200),
    amount_minor INTEGER NOT NULL CHECK (amount_minor >= 0),
    PRIMARY KEY (revision_id, installment_number)
);

-- Revisions are appended in order: the next number, a later start, a later
-- installment, and an account of the loan's household and currency.
CREATE TRIGGER mortgage_plan_revisions_insert_guard
BEFORE INSERT ON mortgage_plan_revisions
WHEN NEW.revision_number <> coalesce(
        (SELECT max(revision_number) FROM mortgage_plan_revisions
         WHERE liability_id = NEW.liability_id), 1) + 1
    OR NEW.effective_from <= coalesce(
        (SELECT max(effective_from) FROM mortgage_plan_revisions
         WHERE liability_id = NEW.liability_id),
        (SELECT first_payment_date FROM mortgage_amortization_terms
         WHERE liability_id = NEW.liability_id))
    OR NEW.first_installment_number <= coalesce(
        (SELECT max(first_installment_number) FROM mortgage_plan_revisions
         WHERE liability_id = NEW.liability_id), 1)
    OR NOT EXISTS (
        SELECT 1
        FROM liabilities AS l
        JOIN accounts AS a ON a.household_id = l.household_id
        WHERE l.id = NEW.liability_id
            AND a.id = NEW.payment_account_id
            AND l.currency = NEW.currency
            AND a.currency_code = NEW.currency
    )
BEGIN
    SELECT RAISE(ABORT, 'invalid mortgage plan revision');
END;

CREATE TRIGGER mortgage_plan_revisions_update_guard
BEFORE UPDATE ON mortgage_plan_revisions
BEGIN
    SELECT RAISE(ABORT, 'mortgage plan revisions are immutable');
END;

CREATE TRIGGER mortgage_plan_revisions_delete_guard
BEFORE DELETE ON mortgage_plan_revisions
BEGIN
    SELECT RAISE(ABORT, 'mortgage plan revisions are immutable');
END;

CREATE TRIGGER mortgage_plan_revision_insurance_update_guard
BEFORE UPDATE ON mortgage_plan_revision_insurance
BEGIN
    SELECT RAISE(ABORT, 'mortgage insurance revisions are immutable');
END;

CREATE TRIGGER mortgage_plan_revision_insurance_delete_guard
BEFORE DELETE ON mortgage_plan_revision_insurance
BEGIN
    SELECT RAISE(ABORT, 'mortgage insurance revisions are immutable');
END;
