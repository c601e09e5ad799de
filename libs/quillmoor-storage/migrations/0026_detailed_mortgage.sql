CREATE TABLE mortgage_amortization_terms (
    liability_id TEXT PRIMARY KEY NOT NULL
        REFERENCES mortgage_details(liability_id) ON DELETE CASCADE,
    recurring_rule_id TEXT NOT NULL REFERENCES recurring_rules(id) ON DELETE RESTRICT,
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
    insurance_rate_bps INTEGER CHECK (insurance_rate_bps IS NULL OR insurance_rate_bps >= 0)
);

CREATE TABLE mortgage_amortization_insurance (
    liability_id TEXT NOT NULL
        REFERENCES mortgage_amortization_terms(liability_id) ON DELETE CASCADE,
    installment_number INTEGER NOT NULL CHECK (installment_number BETWEEN 1 AND 1200),
    amount_minor INTEGER NOT NULL CHECK (amount_minor >= 0),
    PRIMARY KEY (liability_id, installment_number)
);

CREATE TABLE mortgage_payment_details (
    transaction_id TEXT PRIMARY KEY NOT NULL REFERENCES transactions(id) ON DELETE RESTRICT,
    liability_id TEXT NOT NULL REFERENCES mortgage_details(liability_id) ON DELETE RESTRICT,
    recurring_rule_id TEXT NOT NULL,
    occurrence_date TEXT NOT NULL CHECK (date(occurrence_date, '+0 days') = occurrence_date),
    opening_principal_minor INTEGER NOT NULL CHECK (opening_principal_minor > 0),
    principal_minor INTEGER NOT NULL CHECK (principal_minor > 0),
    interest_minor INTEGER NOT NULL CHECK (interest_minor >= 0),
    insurance_minor INTEGER NOT NULL CHECK (insurance_minor >= 0),
    closing_principal_minor INTEGER NOT NULL CHECK (closing_principal_minor >= 0),
    currency TEXT NOT NULL,
    UNIQUE (recurring_rule_id, occurrence_date),
    CHECK (opening_principal_minor - principal_minor = closing_principal_minor)
);

CREATE TRIGGER mortgage_payment_details_update_guard
BEFORE UPDATE ON mortgage_payment_details
BEGIN
    SELECT RAISE(ABORT, 'posted mortgage breakdown is immutable');
END;

CREATE TRIGGER mortgage_payment_details_delete_guard
BEFORE DELETE ON mortgage_payment_details
BEGIN
    SELECT RAISE(ABORT, 'posted mortgage breakdown is immutable');
END;
