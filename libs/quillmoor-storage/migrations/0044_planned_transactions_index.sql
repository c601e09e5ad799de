-- Planned transactions count whatever their date (a forecast must know of every
-- one left without a provenance), and they are a small part of the ledger: an
-- index of them alone spares reading every transaction to find them.
CREATE INDEX transactions_planned_index
    ON transactions(household_id, transaction_date, id) WHERE status = 'planned';
