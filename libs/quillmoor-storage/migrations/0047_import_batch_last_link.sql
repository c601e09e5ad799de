-- A batch records that a file was imported into an account, and its (account, hash)
-- pair refuses the same file again. Once every transaction it brought is deleted,
-- the batch goes too, in the same write, so a corrected import of that file is
-- accepted and the history no longer lists an import that left nothing behind.
CREATE TRIGGER import_batches_delete_when_emptied
AFTER DELETE ON import_batch_transactions
WHEN NOT EXISTS (SELECT 1 FROM import_batch_transactions WHERE import_batch_id = OLD.import_batch_id)
BEGIN
    DELETE FROM import_batches WHERE id = OLD.import_batch_id;
END;
