// Every released migration is pinned to the SHA-384 of its exact bytes: every data
// file records these checksums, and the runner refuses a file whose recorded
// checksum differs, so an edit of a released migration would lock users out of
// their data. A schema change is a new migration with the next version, pinned here.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "quillmoor/storage/migrations.hpp"

namespace quillmoor::storage {
namespace {

// One released migration. The table below holds literals only, so a change to the SQL cannot move
// the expected value along with it.
struct Pin {
    // Equal to the entry's place in the table counted from 1, and to the number at the start of
    // the file name: version 12 is the twelfth entry and begins with "0012".
    std::int64_t version;
    std::string_view file_name;
    // Written as 96 lower-case hex digits, two for each of the 48 bytes of a SHA-384. It is
    // compared as text with the output of to_hex, so the same digest in capitals would not match.
    std::string_view sha384;
};

// Entries stand in version order without gaps, because the test pairs them with the embedded files
// by position and not by looking up the version. A new entry goes at the end; one put in the
// middle would shift all later pairs and make each of them fail.
constexpr Pin kReleased[] = {
    {1, "0001_initial_infrastructure.sql",
     "8f2ef02d688157342dd06fae4a03cc3b35a9a3fbc09ae690e418f161d018a25c03c70368028a7d4936473f1307c12cef"},
    {2, "0002_households_and_persons.sql",
     "db1a5f90fcfe968c72d042c277a33a748c402d29678af349ece3927397069662138d4a8e1e01894bc7fd849c0dc32f42"},
    {3, "0003_accounts.sql",
     "0ffa4c7bffba97c0b2ca9331d52790d7bec781b9e1eb7503cb4db73822ae4f397a951a3af89f22d77a7bf4a661a156c4"},
    {4, "0004_categories_and_transactions.sql",
     "be50fb7f2a8b8864a8e94004556085cd1e1ae995eed74028934f2de06eb250202899f1d85fe763bcbb7f1d34aac2a71e"},
    {5, "0005_multiple_transaction_splits.sql",
     "5012f8889d8843e8a0510de495d9237cb623349c446556176ae05dc99d58e54c9fb4200168e5745f59bd6565c9cda0cb"},
    {6, "0006_internal_transfers.sql",
     "4eb869e4263f35bcebf6c658a2425499156d4b7a741f777a0201418f43f4025e52d9f74f37199ed7273fe5996cdd5c27"},
    {7, "0007_account_reconciliations.sql",
     "5b310d6779a90f9d760d3d16e93de2258df324751ba93aa402fff3fccc3dc553acb650160ade7bcc10cd5bb5f37ec8b0"},
    {8, "0008_default_category_identity.sql",
     "b28a2c973b80a872e415ea8635aa9008076151de57d835ee6014b5e19f8de4c040e0797c995db2e660aa6bf745157629"},
    {9, "0009_edit_invariant_guards.sql",
     "dbd744e52c44d63489812e03dc2ee24615b50d7d19fdf031eedc5a9725a56e9605702b41e5fa8e514eff9d2dd8537af8"},
    {10, "0010_monthly_budgets.sql",
     "dcead3af71ddf18edc256d5a6581f02e369c3f6836892bfb4de32141497c5b278eb1a9608786a39960dae6eb3e49e619"},
    {11, "0011_recurring_rules.sql",
     "416482d268b45ecfbf12b82f4941dc63bb932a698fe226d18a6f717fcea1c7ee902b0fa41f3b33f390a06be9493f5e70"},
    {12, "0012_assets_and_liabilities.sql",
     "88605c1afe56abaae95b14a161767b9f2b0e2383e575372f1a4bfd4b3f2a443af0d8463c9d962f1c962532d3267c1554"},
    {13, "0013_category_groups.sql",
     "ae53069322c4468b77721d622b413f12df77c6aca44f2c9be04016b49869ae199fb0fac209dc9da40e71b55b4250fe5b"},
    {14, "0014_csv_import_batches.sql",
     "108546f7a97e7ae65f2dec2c5fff332b54d61de2edfe043c801353afd4ce8c9d1759fdadbc248d7255253f2645931d60"},
    {15, "0015_transaction_page_indexes.sql",
     "8335c75dce536f5fdddb7d2ad8b38d7f9800532df61e96898b54aa6b07ea67260a9bac421c086fd69195bcd76a0151c8"},
    {16, "0016_recurring_transfers.sql",
     "692784d47171f0ba3996d7ce78c441557cd5e160a7c6f9a18824584283b252e3d2866397904597a31431ec268978dd62"},
    {17, "0017_recurring_rule_revisions.sql",
     "13595e1c79bd3d1201f71b75fa603bacccdf3678926923fcebdf232a1ef39949aec89bf9b8cf5f103946edb40f2d1807"},
    {18, "0018_mortgage_details.sql",
     "90b78a5005df542ed43280f35ebd17f316f3b9ae4e308ae4fbb5c491dfb186681b0ed163759a7c7e0f19a6366dd424c1"},
    {19, "0019_mortgage_updates.sql",
     "ea81fa6e28e14ee048299dd42ffef31ae8927c9db2e77f3c07532df42864c2d14a8df1a2d87eed7fb47f1fdbd54ebacb"},
    {20, "0020_international_preferences.sql",
     "31c6ddd797c54899ecbfd94f6d80e78d5fd9b112247c50c8420bb45698caf628676e02c918f104d5a5176591429701e7"},
    {21, "0021_mortgage_rate_revisions.sql",
     "01e7283b3715ec74a2b926e832697966d6cdf45fda4ece1ef7fbd536dd1052b0006d0cd72ae563f1af447f6621484e60"},
    {22, "0022_german_preferences.sql",
     "9ecd7faf88c532ae6e1c47f221dc12c04b103872905202b2b1b809b96b2aac1bf774ea2f6d21bad78db5ed7fdb40689a"},
    {23, "0023_recurring_postings.sql",
     "39c85ecc5ace52aeaa60e2ab8b09fad90c8e1e6ec99b5e2194bc0997ffc2a451554e88901ec0e1891a02c0ac92ba2887"},
    {24, "0024_group_budget_lines.sql",
     "5f43b4ea2d2ce67127f7e08b9a7b1376eb3efef9f12cc7879b2097696b980b8f3059bd3ac8f74f25b0999083875be6d1"},
    {25, "0025_account_opening.sql",
     "2e8f77079967d4a338a1c47c80b14e5421147f7c105614b5284312e271954c6d78d2415d504b6846f2e11af07aba5e24"},
    {26, "0026_detailed_mortgage.sql",
     "48435e71701ab7dabfe7657622ab8ac95fcca45d56506d28a6ee63c4bcaa5ed29b0becdfe5fb256517f63b1ad6243730"},
    {27, "0027_mortgage_plan_revisions.sql",
     "f38b581bcf41bbac8b19d3d7e1c498a59107c66fabcf577276918b944ed061a3e7001b06eed0d35432622f3eec33675a"},
    {28, "0028_account_iban.sql",
     "bf9fd7d173db7dd53906a861f20d4e5daf4784fb04842c7807355b02406b96c20a416ad9eae49e287bd84372475a3e2d"},
    {29, "0029_financial_asset_events.sql",
     "3bbc0b7561ad7896be0d3c679c7fe984c451cfc6a270ce90a2d60f958d1e1667b95490880f28bf1616e648269166e9d4"},
    {30, "0030_recurring_standard_corrections.sql",
     "525f5ee0ac9af1a7550eeeb5760195ef3bd64a8322bcd8533dfdd3e46027916d5118a7eb2042f16dd44697b559272a14"},
    {31, "0031_recurring_standard_cancellations.sql",
     "5df56f45e85a832c916a6385c5d79cd37e57b2a08eb9ffd649a5b1b1b446d4b0d89ff6c231dc502545b3e8d93fd0994e"},
    {32, "0032_mortgage_payment_adjustments.sql",
     "03a654438c5d83e585df2f723b059b2de001981d1119a92ec679671882b26df89bd6a319d0eb68e0f1fa13629667c78f"},
    {33, "0033_effective_mortgage_debt.sql",
     "aefe0da887c9842327426abd228055c733873d6db850169660c8ef83be80d6d6f13180a5c272bce16bae582636618248"},
    {34, "0034_planned_provenance.sql",
     "1ddfbbae8ec0c0cf4250491ef869e9af3bebee2ea79f4e770844b5bdf22ab20cfef86e52134ae9f849ada7fb8302c648"},
    {35, "0035_mortgage_payment_categories.sql",
     "93d8ebd88e111e81cf558220638dc39e6f2e25408656b6e52a864e6744799e2df1560c8e24fe4cd9744c0d03cea22e45"},
    {36, "0036_treasury_references.sql",
     "dd2436c650634279e88e6a06c399291324cc89ff315e05a70d59a38d2c05732c021a19e09df44fba4b94f4aac26d9bcb"},
    {37, "0037_recurring_standard_dates.sql",
     "c2c3f25a6cecaaa165b997838bca536c172c4fb44e4175aa2d8bfc6147ef568e990c1bddb266301be0b653dffc67519c"},
    {38, "0038_category_rules.sql",
     "e80142a3911474d9f707994c4a9430b09a585320a7cdf10a0603decac565142b274526f9734aa8126a970ae77f2960c4"},
    {39, "0039_open_password.sql",
     "6a54c4af0441cabdb1fac7dca0a4d2f0e4e32bb159fac0699211427674a515ffc2346dafaed66b39fe11a0c060835e35"},
    {40, "0040_recurring_rule_archive.sql",
     "5cf0a332cea6c2a7b0a15ef59f23dfc8b9bb97f440bd63a08dcc8a85e417018c11b88ae5609e37e7256d4e06cd4cd2c0"},
    {41, "0041_editable_account_opening.sql",
     "0418d2dde82514553ffebf37c878e9bb0bc20328c7ba1ee4b682b51f2fc5f9e4cedb6daf5a2fe5fe0083de161dd2c22d"},
    {42, "0042_ledger_covering_indexes.sql",
     "78014b9221bdcf350274e4be746226a48958779eccb3b867174acaa98e82fd91f0b898f49817aceda32959a083d7c485"},
    {43, "0043_single_ledger_insert_guards.sql",
     "a512aa4644540a3fde9d333f299f940c36b1169d45a98d5839b51c88f62568cbbf06d9ca94ad7348e89dfdfa2a8dc69e"},
    {44, "0044_planned_transactions_index.sql",
     "a2063ecd685e7f108f58e6449df8c5f71e71f1d924ab6c469674e1763c4e2c84c2369643ecdff59f0ac7f2694bf10dd4"},
    {45, "0045_category_month_sums.sql",
     "44c6b826daf230cddf44b55296328fb666ecd6150b5387e05e1cb69f82b2cbfebed8a14326e9e1d5a85f58a0c8de74b9"},
    {46, "0046_account_day_sums.sql",
     "9909bfda8a8b8e49cb9d758beb5f1bd10141dd1dc35b9d68021ea696240275a67af11812e964ae7fd7426c71785b83f0"},
    {47, "0047_import_batch_last_link.sql",
     "96e0ca52caa49fc96327d3ffbc24b83043cc556f22ed82511e1d00264c15a4480b5886d18d68151048ab5543d77af408"},
    {48, "0048_account_opening_index.sql",
     "c66805f51a8ab873356423b92bd1371bfbeb8d6cc86b1911f48a0aee3621f831df2feb4a739ab29ad1f607be9ec91174"},
    {49, "0049_archive_dates.sql",
     "6820cb88dd0d3da2ff60e6ba936ced3afba243faf6e177c63f510f21343f03739d318b9bb1415ada4bc30b99386e7af1"},
    {50, "0050_ledger_sum_range.sql",
     "fde3a34cc85e6ac9e9ac36c616a12b07ba821f08eaeb955137b0a820777b6851fc67a8229efef77ec425d5c0593d6b96"},
};

// Two lists are checked side by side: the embedded files supply the names, the migrations supply
// the checksums, and both carry a version. Entry i of either list has to be the migration in entry
// i of the table.
TEST(MigrationChecksums, EveryReleasedMigrationKeepsItsExactBytes) {
    const auto files = embedded_migration_files();
    const auto list = migrations();
    // This has to be an ASSERT, since the loop reads as many entries as the table has and would
    // run past the end of a shorter list. More files than pins are accepted here: with 51 files
    // and 50 pins, the first 50 are still compared, and the second test reports the one left over.
    ASSERT_GE(files.size(), std::size(kReleased));
    // Together with the check before it, this also bounds the index into list. It further means
    // that no embedded file is left out of the migrations and none is added.
    ASSERT_EQ(list.size(), files.size());
    for (std::size_t i = 0; i < std::size(kReleased); ++i) {
        const Pin& pin = kReleased[i];
        // Puts the file name into every failure of this round; the index or a pair of digests
        // alone would not tell which migration is meant.
        SCOPED_TRACE(pin.file_name);
        // The checks in the loop are EXPECTs, so a run reports every migration that differs, not
        // just the first. If versions or names fail along with the checksums, the order of the
        // lists has most likely shifted; if a checksum fails alone, the content has changed.
        EXPECT_EQ(files[i].version, pin.version);
        EXPECT_EQ(files[i].file_name, pin.file_name);
        // Ties the checksum below to the same version as the file name above, as the two come from
        // different lists.
        EXPECT_EQ(list[i].version, pin.version);
        // The digest covers every byte, so a changed comment, a space or a different line ending
        // in the SQL fails here just as a changed statement does. Putting the new digest into the
        // table would silence the test, but data files that recorded the old one would still be
        // refused.
        EXPECT_EQ(to_hex(list[i].checksum), pin.sha384)
            << "a released migration was edited; restore it and put the change in a new migration";
    }
}

// Closes the gap that the first test leaves open, where surplus files pass unnoticed. Without this
// equality a new migration could be released without a pin, and later edits to it would go
// undetected.
TEST(MigrationChecksums, EveryMigrationIsPinned) {
    // The counts must be equal, so a missing pin and a missing file both fail. In the second case
    // the first test stops at its size check as well.
    EXPECT_EQ(embedded_migration_files().size(), std::size(kReleased))
        << "a new migration is released: pin its SHA-384 in this table";
}

}  // namespace
}  // namespace quillmoor::storage
