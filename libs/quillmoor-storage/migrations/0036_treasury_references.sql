-- Forecast-only settings of an account; a reference balance is complete or absent.
CREATE TABLE treasury_account_settings (
    account_id TEXT PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    reference_date TEXT,
    amount_minor INTEGER,
    currency_code TEXT,
    covered_from TEXT,
    CHECK (
        (reference_date IS NULL AND amount_minor IS NULL AND currency_code IS NULL)
        OR (reference_date IS NOT NULL AND amount_minor IS NOT NULL AND currency_code IS NOT NULL)
    )
);
