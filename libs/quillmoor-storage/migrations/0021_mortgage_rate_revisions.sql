CREATE TABLE mortgage_rate_revisions (
    liability_id TEXT NOT NULL REFERENCES mortgage_details(liability_id) ON DELETE CASCADE,
    effective_from TEXT NOT NULL,
    annual_interest_rate_bps INTEGER
        CHECK (annual_interest_rate_bps IS NULL OR annual_interest_rate_bps BETWEEN 0 AND 100000),
    PRIMARY KEY (liability_id, effective_from)
);

-- Each existing mortgage's rate applies from its start; a missing rate stays missing.
INSERT INTO mortgage_rate_revisions (liability_id, effective_from, annual_interest_rate_bps)
SELECT liability_id, start_date, annual_interest_rate_bps
FROM mortgage_details;
