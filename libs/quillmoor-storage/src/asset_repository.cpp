/*
 * Reads and writes assets, their owners and their valuations through SQL statements kept as
 * constants at the top. Row readers turn each result row into a domain object by way of its
 * `create` function, so a stored row that breaks a domain rule comes back as an error instead of
 * an object. Asset rows carry no owners: readers fetch these with a second query and pass them to
 * `asset_from_row`. Valuation and event rows are decoded against an asset the caller already
 * holds. Saving and deleting an asset span several statements, each group inside one
 * `write_atomically` call.
 */
#include "quillmoor/storage/asset_repository.hpp"

#include <string>
#include <unordered_map>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/holding_columns.hpp"

namespace quillmoor::storage::asset_repository {

using application::ApplicationError;
using domain::Asset;
using domain::AssetEvent;
using domain::AssetEventKind;
using domain::AssetKind;
using domain::AssetValuation;
using domain::CalendarDate;
using domain::EntityId;
using domain::Money;

namespace {

constexpr std::string_view kInsertAssetSql =
    "INSERT INTO assets (id, household_id, name, kind, currency, acquisition_date, acquisition_cost_minor, archived) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// The household appears only in the WHERE clause, so an update can't move an asset to another
// household. An id that belongs to a different household matches no row, which `save_asset`
// reports as AssetNotFound.
constexpr std::string_view kUpdateAssetSql =
    "UPDATE assets SET name = ?1, kind = ?2, currency = ?3, acquisition_date = ?4, acquisition_cost_minor = ?5, "
    "archived = ?6 WHERE id = ?7 AND household_id = ?8";
// This statement and the valuation delete further down filter by asset id alone. Whoever runs them
// must first have established that the asset belongs to the household; `save_asset` does so with
// the row count of its update, `delete_asset` with its existence check.
constexpr std::string_view kDeleteOwnersSql = "DELETE FROM asset_owners WHERE asset_id = ?1";
constexpr std::string_view kInsertOwnerSql =
    "INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES (?1, ?2, ?3)";
constexpr std::string_view kInsertValuationSql =
    "INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES (?1, ?2, ?3, ?4, ?5)";

// What the schema raises for a second valuation on one day of an asset that is not financial.
constexpr std::string_view kValuationDateTaken = "nonfinancial asset already has a valuation on this date";

// One column list feeds both asset queries because `asset_from_row` looks columns up by name. A
// column that reader needs has to be added here to reach `get_asset` and `list_assets` alike.
constexpr std::string_view kAssetColumns =
    "id, household_id, name, kind, currency, acquisition_date, acquisition_cost_minor, archived";
// Joined at run time, since a `string_view` constant can't be concatenated at compile time this
// way. Being a namespace-scope `std::string`, it must not be used from the initializer of a static
// object in another source file, which may run earlier.
const std::string kGetAssetSql =
    "SELECT " + std::string(kAssetColumns) + " FROM assets WHERE id = ?1 AND household_id = ?2";
constexpr std::string_view kAssetOwnersSql =
    "SELECT person_id FROM asset_owners WHERE asset_id = ?1 ORDER BY owner_position";
// Active assets come first, as `archived` sorts 0 before 1. The id settles the order of assets
// that share a name, so the list doesn't change between calls.
const std::string kListAssetsSql =
    "SELECT " + std::string(kAssetColumns) + " FROM assets WHERE household_id = ?1 ORDER BY archived, name, id";
// Fetches the owners of the whole household in one query instead of one query per asset. The sort
// on `owner_position` matters: `list_assets` appends people in row order, and that order becomes
// the asset's owner order.
constexpr std::string_view kListOwnersSql =
    "SELECT ao.asset_id, ao.person_id FROM asset_owners AS ao JOIN assets AS a ON a.id = ao.asset_id "
    "WHERE a.household_id = ?1 ORDER BY ao.asset_id, ao.owner_position";

// The latest valuation line of each asset goes through the history order, so
// several observations of a financial asset on one date resolve to the one
// recorded last; both the line and the valuation are bounded by the date.
constexpr std::string_view kLatestValuationsSql = R"sql(
SELECT v.id, v.asset_id, v.valuation_date, v.value_minor, v.currency
FROM asset_valuations AS v
JOIN asset_events AS ev ON ev.valuation_id = v.id
WHERE v.asset_id IN (SELECT a.id FROM assets AS a WHERE a.household_id = ?1)
  AND (?2 IS NULL OR v.valuation_date <= ?3)
  AND ev.id = (
      SELECT ev2.id FROM asset_events AS ev2
      WHERE ev2.asset_id = v.asset_id AND ev2.event_kind = 'valuation'
        AND (?4 IS NULL OR ev2.effective_date <= ?5)
      ORDER BY ev2.effective_date DESC, ev2.event_order DESC
      LIMIT 1)
)sql";

// A line refers to a valuation or a movement, and the left joins keep it when the other one is
// absent; inner joins to both tables would drop it. `asset_event_from_row` then reads the id and
// amount belonging to the line's own kind.
constexpr std::string_view kAssetEventsSql = R"sql(
SELECT ev.effective_date, ev.event_order, ev.event_kind, ev.valuation_id, ev.movement_id,
       v.value_minor, m.amount_minor
FROM asset_events AS ev
LEFT JOIN asset_valuations AS v ON v.id = ev.valuation_id
LEFT JOIN financial_asset_movements AS m ON m.id = ev.movement_id
WHERE ev.asset_id = ?1
ORDER BY ev.effective_date, ev.event_order
)sql";

// The event table is joined only for its `event_order`, which puts several valuations of one date
// in the order of the asset's history. A valuation with no event line would not appear in the
// result.
constexpr std::string_view kAssetValuationsSql = R"sql(
SELECT v.id, v.asset_id, v.valuation_date, v.value_minor, v.currency
FROM asset_valuations AS v
JOIN asset_events AS ev ON ev.valuation_id = v.id
WHERE v.asset_id = ?1
ORDER BY v.valuation_date, ev.event_order
)sql";

constexpr std::string_view kAssetExistsSql = "SELECT EXISTS(SELECT 1 FROM assets WHERE id = ?1 AND household_id = ?2)";
constexpr std::string_view kAssetLinkedSql = "SELECT EXISTS(SELECT 1 FROM liabilities WHERE linked_asset_id = ?1)";
constexpr std::string_view kDeleteValuationsSql = "DELETE FROM asset_valuations WHERE asset_id = ?1";
constexpr std::string_view kDeleteAssetSql = "DELETE FROM assets WHERE id = ?1 AND household_id = ?2";

Result<holding_columns::OwnerRow> owner_row_from_row(const Row& row) {
    return holding_columns::read_owner(row, "asset_id");
}

// The row holds just the asset's id, while `AssetValuation::create` takes the asset itself, so the
// caller supplies a map of the assets it expects. A row for an asset not in the map is an error,
// not a skipped row, and it fails the whole query. The map's pointers must stay valid until the
// query is done.
Result<AssetValuation> asset_valuation_from_row(const Row& row,
                                                const std::unordered_map<EntityId, const Asset*>& assets) {
    auto asset_id = decode_id_column(row, "asset_id");
    if (!asset_id) return fail(std::move(asset_id.error()));
    const auto found = assets.find(*asset_id);
    if (found == assets.end()) return fail(ApplicationError::Kind::Repository);
    auto currency_text = row.text("currency");
    if (!currency_text) return fail(ApplicationError::Kind::Repository);
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto date_text = row.text("valuation_date");
    if (!date_text) return fail(ApplicationError::Kind::Repository);
    auto value = row.int64("value_minor");
    if (!value) return fail(ApplicationError::Kind::Repository);
    auto date = parse_stored_date(std::move(*date_text));
    if (!date) return fail(std::move(date.error()));
    auto currency = domain::Currency::parse(*currency_text);
    if (!currency) return fail(std::move(currency.error()));
    auto valuation = AssetValuation::create(*id, *found->second, *date, Money{std::move(*currency), *value});
    if (!valuation) return fail(std::move(valuation.error()));
    return std::move(*valuation);
}

}  // namespace

// The owners must be passed in their stored order, because the row knows nothing of them. An
// unknown kind, a bad date or a combination `Asset::create` refuses all end as errors, so no
// partly decoded asset gets out.
Result<Asset> asset_from_row(const Row& row, std::vector<EntityId> owners) {
    auto columns = holding_columns::read(row);
    if (!columns) return fail(std::move(columns.error()));
    const auto kind = AssetKind::parse(columns->kind);
    if (!kind) return fail(ApplicationError::Kind::Repository);
    auto acquisition_date = decode_optional_date_column(row, "acquisition_date");
    if (!acquisition_date) return fail(std::move(acquisition_date.error()));
    auto acquisition_cost = row.optional_int64("acquisition_cost_minor");
    if (!acquisition_cost) return fail(ApplicationError::Kind::Repository);

    std::optional<Money> cost;
    // Tests whether a cost is present, not its amount: NULL leaves `cost` empty, while a stored 0
    // becomes a cost of zero. The currency is copied here because the next statement moves it out
    // of `columns`; building the cost after that move would give it a moved-from currency.
    if (*acquisition_cost) cost = Money{columns->currency, **acquisition_cost};
    auto asset = Asset::create(columns->id, columns->household, columns->name, *kind, std::move(columns->currency),
                               *acquisition_date, std::move(cost), columns->archived, std::move(owners));
    if (!asset) return fail(std::move(asset.error()));
    return std::move(*asset);
}

// The `asset` must be the one the row was selected for, since its currency is given to the amount
// and the row's own asset id is not looked at.
Result<AssetEvent> asset_event_from_row(const Row& row, const Asset& asset) {
    auto kind_text = row.text("event_kind");
    if (!kind_text) return fail(ApplicationError::Kind::Repository);
    AssetEventKind kind;
    // Starts out as an error only because a Result needs some state before the branches below
    // assign it. Each accepted kind sets `kind`, `source` and `amount` together, and any other
    // text returns before they are read.
    Result<EntityId> source = fail(ApplicationError::Kind::Repository);
    DecodeResult<std::int64_t> amount = 0;
    if (*kind_text == "movement") {
        kind = AssetEventKind::Movement;
        source = decode_id_column(row, "movement_id");
        amount = row.int64("amount_minor");
    } else if (*kind_text == "valuation") {
        kind = AssetEventKind::Valuation;
        source = decode_id_column(row, "valuation_id");
        amount = row.int64("value_minor");
    } else {
        return fail(ApplicationError::Kind::Repository);
    }
    if (!source) return fail(std::move(source.error()));
    if (!amount) return fail(ApplicationError::Kind::Repository);
    auto date = decode_date_column(row, "effective_date");
    if (!date) return fail(std::move(date.error()));
    auto order = row.int64("event_order");
    // The sign is checked before the cast to unsigned below: a stored -1 would otherwise turn into
    // 18446744073709551615 and sort as the last event of its day.
    if (!order || *order < 0) return fail(ApplicationError::Kind::Repository);
    // The line's amount is in the asset's currency: the source rows' own currency
    // columns are held equal to it by the schema.
    auto event = AssetEvent::create(asset, *date, static_cast<std::uint64_t>(*order), kind, *source,
                                    Money{asset.currency(), *amount});
    if (!event) return fail(std::move(event.error()));
    return std::move(*event);
}

// Inserts or updates the asset, rewrites its owner list and, if given, adds a valuation, all in
// one atomic write. `is_new` picks the branch and must match the database: an update of an asset
// that isn't there gives AssetNotFound. Existing valuations are left alone; `first_valuation` only
// ever adds a row, even on an update.
Result<void> save_asset(Executor executor, const Asset& asset, const std::optional<AssetValuation>& first_valuation,
                        bool is_new) {
    const std::string id = asset.id().to_string();
    const std::string household = asset.household_id().to_string();
    const std::string kind{asset.kind().as_str()};
    // An absent date or cost stays an empty optional, so that it is bound as no value rather than
    // as an empty text or a zero, which would read back as something else.
    const std::optional<std::string> acquisition_date =
        asset.acquisition_date() ? std::optional<std::string>{stored_date_text(*asset.acquisition_date())}
                                 : std::nullopt;
    const std::optional<std::int64_t> acquisition_cost =
        asset.acquisition_cost() ? std::optional<std::int64_t>{asset.acquisition_cost()->amount_minor} : std::nullopt;
    const bool archived = asset.archived();

    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        if (is_new) {
            auto inserted = execute(connection, kInsertAssetSql, id, household, asset.name(), kind,
                                    asset.currency().code(), acquisition_date, acquisition_cost, archived);
            if (!inserted) return fail(std::move(inserted.error()));
        } else {
            // The parameter order differs from the insert: id and household come last because they
            // stand in the WHERE clause. Arguments are bound by position, so a change to the SQL
            // has to be repeated here.
            auto updated = execute(connection, kUpdateAssetSql, asset.name(), kind, asset.currency().code(),
                                   acquisition_date, acquisition_cost, archived, id, household);
            if (!updated) return fail(std::move(updated.error()));
            if (*updated != 1) return fail(ApplicationError::Kind::AssetNotFound);
            // The old owners go before the new ones are written, so the stored list equals
            // `asset.owners()` even when someone was removed. It runs only after the update has
            // matched a row in this household.
            auto cleared = execute(connection, kDeleteOwnersSql, id);
            if (!cleared) return fail(std::move(cleared.error()));
        }
        // Positions restart at 0 on each save. Owners B, A are stored as B at 0 and A at 1, and
        // the queries sorted by `owner_position` return B, A again.
        std::int64_t position = 0;
        for (const EntityId& owner : asset.owners()) {
            auto inserted = execute(connection, kInsertOwnerSql, id, owner.to_string(), position++);
            if (!inserted) return fail(std::move(inserted.error()));
        }
        if (first_valuation) {
            // The insert below binds the id of the asset being saved, not the valuation's own.
            // Without this check a valuation made for another asset would silently be stored under
            // this one.
            if (first_valuation->asset_id() != asset.id()) return fail(ApplicationError::Kind::Repository);
            auto inserted = execute(connection, kInsertValuationSql, first_valuation->id().to_string(), id,
                                    stored_date_text(first_valuation->valuation_date()),
                                    first_valuation->value().amount_minor, first_valuation->value().currency.code());
            if (!inserted) return fail(std::move(inserted.error()));
        }
        return {};
    });
}

// Returns an empty optional when the household has no such asset, and an error only when reading
// or decoding fails. Callers need to keep the two apart.
Result<std::optional<Asset>> get_asset(Executor executor, const EntityId& household, const EntityId& asset) {
    const std::string asset_id = asset.to_string();
    const std::string household_id = household.to_string();
    return executor.run([&](Connection& connection) {
        // The asset and its owners come from two statements, so both run in one
        // `read_consistently` callback; a save between them could otherwise pair an old row with a
        // new owner list.
        return read_consistently(connection, [&](Connection& c) -> Result<std::optional<Asset>> {
            // The row is kept undecoded until the owners are read: its reader
            // needs them.
            auto statement = c.prepare(kGetAssetSql);
            if (!statement) return fail(repository_error(statement.error()));
            statement->bind_all(asset_id, household_id);
            auto found = statement->step();
            if (!found) return fail(repository_error(found.error()));
            if (!*found) return std::optional<Asset>{};
            auto owners = query_all(c, kAssetOwnersSql, holding_columns::read_owner_person, asset_id);
            if (!owners) return fail(std::move(owners.error()));
            auto decoded = asset_from_row(statement->row(), std::move(*owners));
            if (!decoded) return fail(std::move(decoded.error()));
            return std::optional<Asset>{std::move(*decoded)};
        });
    });
}

Result<std::vector<Asset>> list_assets(Executor executor, const EntityId& household) {
    const std::string household_id = household.to_string();
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) -> Result<std::vector<Asset>> {
            auto owner_rows = query_all(c, kListOwnersSql, owner_row_from_row, household_id);
            if (!owner_rows) return fail(std::move(owner_rows.error()));
            std::unordered_map<EntityId, std::vector<EntityId>> owners;
            for (const auto& [asset, person] : *owner_rows) owners[asset].push_back(person);

            // An asset whose owner list is missing gets an empty one, which the
            // constructor refuses: the whole list fails rather than show it.
            return query_all(
                c, kListAssetsSql,
                [&](const Row& row) -> Result<Asset> {
                    auto id = decode_id_column(row, "id");
                    if (!id) return fail(std::move(id.error()));
                    std::vector<EntityId> list;
                    // Takes the owner list out of the map instead of copying it. This works
                    // because an asset id comes up once in the list; a second row with the same id
                    // would find no owners left.
                    if (auto node = owners.extract(*id)) list = std::move(node.mapped());
                    return asset_from_row(row, std::move(list));
                },
                household_id);
        });
    });
}

// Gives the latest valuation of each asset, up to and including `as_of` if there is one; an asset
// without a valuation by then has no entry. The query covers the whole household of the first
// asset, so `assets` should hold all of that household: a valued asset missing from the span fails
// the call, and one from another household gets no result.
Result<std::vector<AssetValuation>> list_valuations(Executor executor, std::span<const Asset> assets,
                                                    std::optional<CalendarDate> as_of) {
    if (assets.empty()) return std::vector<AssetValuation>{};
    const std::string household = assets.front().household_id().to_string();
    const std::optional<std::string> date = as_of ? std::optional<std::string>{stored_date_text(*as_of)} : std::nullopt;
    std::unordered_map<EntityId, const Asset*> by_id;
    by_id.reserve(assets.size());
    for (const Asset& asset : assets) by_id.emplace(asset.id(), &asset);
    return executor.run([&](Connection& connection) {
        // The date is bound four times because the SQL uses separate parameters for each NULL test
        // and each comparison. With no date all four are NULL, both tests hold and nothing is cut
        // off.
        return query_all(
            connection, kLatestValuationsSql, [&](const Row& row) { return asset_valuation_from_row(row, by_id); },
            household, date, date, date, date);
    });
}

Result<std::vector<AssetEvent>> fetch_asset_events(Executor executor, const Asset& asset) {
    const std::string id = asset.id().to_string();
    return executor.run([&](Connection& connection) {
        return query_all(
            connection, kAssetEventsSql, [&](const Row& row) { return asset_event_from_row(row, asset); }, id);
    });
}

Result<std::vector<AssetEvent>> asset_events(const Database& database, const Asset& asset) {
    return fetch_asset_events(database, asset);
}

// Runs the statement by hand instead of through `execute` because it needs the database's own
// message to tell a taken date from other failures. The match is on the text in
// `kValuationDateTaken`, so that constant must follow the wording raised by the schema.
Result<void> insert_valuation(Executor executor, const AssetValuation& valuation) {
    return executor.run([&](Connection& connection) -> Result<void> {
        auto statement = connection.prepare(kInsertValuationSql);
        if (!statement) return fail(repository_error(statement.error()));
        statement->bind_all(valuation.id().to_string(), valuation.asset_id().to_string(),
                            stored_date_text(valuation.valuation_date()), valuation.value().amount_minor,
                            valuation.value().currency.code());
        auto inserted = statement->execute();
        if (inserted) return {};
        // The schema keeps one valuation a day of an asset that is not financial; the editor
        // sends the user to another date.
        if (inserted.error().message.find(kValuationDateTaken) != std::string::npos) {
            return fail(ApplicationError::Kind::AssetValuationDateTaken);
        }
        return fail(repository_error(inserted.error()));
    });
}

Result<std::vector<AssetValuation>> list_asset_valuations(Executor executor, const Asset& asset) {
    const std::unordered_map<EntityId, const Asset*> by_id{{asset.id(), &asset}};
    return executor.run([&](Connection& connection) {
        return query_all(
            connection, kAssetValuationsSql, [&](const Row& row) { return asset_valuation_from_row(row, by_id); },
            asset.id().to_string());
    });
}

// The checks come first and in this order: the later statements that filter by asset id alone rely
// on the household check, and an asset linked to a liability is refused before anything is
// removed. Owners and valuations are deleted ahead of the asset row they refer to.
Result<void> delete_asset(Executor executor, const EntityId& household, const EntityId& asset) {
    const std::string asset_id = asset.to_string();
    const std::string household_id = household.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto exists = query_exists(connection, kAssetExistsSql, asset_id, household_id);
        if (!exists) return fail(std::move(exists.error()));
        if (!*exists) return fail(ApplicationError::Kind::AssetNotFound);
        auto linked = query_exists(connection, kAssetLinkedSql, asset_id);
        if (!linked) return fail(std::move(linked.error()));
        if (*linked) return fail(ApplicationError::Kind::AssetInUse);
        for (const std::string_view sql : {kDeleteOwnersSql, kDeleteValuationsSql}) {
            auto deleted = execute(connection, sql, asset_id);
            if (!deleted) return fail(std::move(deleted.error()));
        }
        auto deleted = execute(connection, kDeleteAssetSql, asset_id, household_id);
        if (!deleted) return fail(std::move(deleted.error()));
        if (*deleted != 1) return fail(ApplicationError::Kind::AssetNotFound);
        return {};
    });
}

}  // namespace quillmoor::storage::asset_repository
