-- The day an asset or a debt was archived: the trend counts it up to that day and
-- leaves it out from then on. Items archived before these tables existed have no
-- day: they leave only today's figures, as they did.
CREATE TABLE asset_archive_days (
    asset_id TEXT PRIMARY KEY NOT NULL REFERENCES assets(id) ON DELETE CASCADE CHECK (length(asset_id) = 36),
    archived_on TEXT NOT NULL
        CHECK (date(archived_on, '+0 days') IS NOT NULL AND date(archived_on, '+0 days') = archived_on)
);

CREATE TABLE liability_archive_days (
    liability_id TEXT PRIMARY KEY NOT NULL REFERENCES liabilities(id) ON DELETE CASCADE
        CHECK (length(liability_id) = 36),
    archived_on TEXT NOT NULL
        CHECK (date(archived_on, '+0 days') IS NOT NULL AND date(archived_on, '+0 days') = archived_on)
);

-- Every archiving path writes the flag; the day is the local day of the write that
-- archives the item. Storing an archived item again keeps its day.
CREATE TRIGGER assets_archive_day
AFTER UPDATE OF archived ON assets
WHEN OLD.archived = 0 AND NEW.archived = 1
BEGIN
    INSERT OR REPLACE INTO asset_archive_days (asset_id, archived_on) VALUES (NEW.id, date('now', 'localtime'));
END;

CREATE TRIGGER liabilities_archive_day
AFTER UPDATE OF archived ON liabilities
WHEN OLD.archived = 0 AND NEW.archived = 1
BEGIN
    INSERT OR REPLACE INTO liability_archive_days (liability_id, archived_on) VALUES (NEW.id, date('now', 'localtime'));
END;
