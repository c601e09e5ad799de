/*
 * Builds display strings from backup inspections and schedule reports, and turns a typed name into
 * a file name or a refusal, keeping no mutable state of its own. Wording in a summary follows the
 * language passed in, while figures and dates go through the regional format, so the two can
 * differ. The summary joins the size, date and count helpers; the automatic backup's report shares
 * the date helper with it.
 */
#include "controllers/settings/backup_controller/backup_texts.hpp"

#include <time.h>

#include <QtCore/QString>

#include <array>
#include <cstdio>

#include "backup_messages.hpp"
#include "file_browser.hpp"
#include "format.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/text.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::backup_controller {

namespace {

struct SummaryWords {
    // The two joining texts carry their own spaces, since the date and the time are appended to
    // them directly.
    std::string_view created_prefix;
    std::string_view created_between;
    std::string_view created_unknown;
    std::string_view account;
    std::string_view accounts;
    std::string_view transaction;
    std::string_view transactions;
    std::string_view bytes;
};

// The entries are positional: each language must keep the order of the struct's fields, because a
// swap of two texts still compiles.
constexpr domain::PerLanguage<SummaryWords> words{
    .fr = {"Créée le ", " à ", "Date de création indisponible", "compte", "comptes", "transaction", "transactions",
           "octets"},
    .en = {"Created on ", " at ", "Creation date unavailable", "account", "accounts", "transaction", "transactions",
           "bytes"},
    .es = {"Creada el ", " a las ", "Fecha de creación no disponible", "cuenta", "cuentas", "movimiento", "movimientos",
           "bytes"},
    .pt = {"Criada em ", " às ", "Data de criação indisponível", "conta", "contas", "operação", "operações", "bytes"},
    .de = {"Erstellt am ", " um ", "Erstellungsdatum nicht verfügbar", "Konto", "Konten", "Buchung", "Buchungen",
           "Bytes"},
};

const SummaryWords& words_for(DataLanguage language) { return pick_language(words, language); }

// The count alone decides between the two forms, by one rule for every language.
std::string count_text(std::uint64_t count, std::string_view one, std::string_view other) {
    return std::to_string(count) + " " + std::string(takes_singular(count) ? one : other);
}

// Tenths of `unit`, a half tenth going up, without overflow for any 64-bit size.
std::uint64_t rounded_tenths(std::uint64_t bytes, std::uint64_t unit) {
    // Dividing before multiplying keeps the product in range: with units of 1024 or more, `whole *
    // 10` fits in 64 bits, which `bytes * 10` might not. For 1536 bytes and a unit of 1024, whole
    // is 1 and rest 512, giving 10 + 5632 / 1024 = 15 tenths.
    const std::uint64_t whole = bytes / unit;
    const std::uint64_t rest = bytes % unit;
    return whole * 10 + (rest * 10 + unit / 2) / unit;
}

}  // namespace

std::string size_text(std::uint64_t bytes, DataLanguage language) {
    constexpr std::uint64_t kilo = 1024;
    constexpr std::uint64_t mega = 1024 * 1024;
    // The figure is written as every figure of the regional format, its unit in the language.
    if (bytes < kilo) return format::format_count(bytes) + " " + std::string(words_for(language).bytes);
    const bool megabytes = bytes >= mega;
    const std::uint64_t tenths = rounded_tenths(bytes, megabytes ? mega : kilo);
    const std::string_view unit =
        language == DataLanguage::French ? (megabytes ? "Mo" : "Ko") : (megabytes ? "MB" : "KB");
    // Splitting after the rounding lets a carry reach the whole part: 2047 bytes make 20 tenths,
    // shown as 2 and 0.
    return format::format_count(tenths / 10) + format::decimal_mark(format::current_locale()) +
           std::to_string(tenths % 10) + " " + std::string(unit);
}

std::string local_date_and_time(std::chrono::sys_time<std::chrono::nanoseconds> when, std::string_view between) {
    // Flooring, unlike truncation, keeps a time before 1970 in the second it belongs to.
    const time_t seconds =
        static_cast<time_t>(std::chrono::floor<std::chrono::seconds>(when).time_since_epoch().count());
    struct tm local {};
    // `localtime_r` fills the caller's struct, not a buffer shared between threads. A time it
    // cannot convert gives an empty string, as does a date the calendar type refuses.
    if (localtime_r(&seconds, &local) == nullptr) return {};
    // `tm` counts years from 1900 and months from 0.
    const auto date = domain::CalendarDate::from_ymd(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                                     static_cast<unsigned>(local.tm_mday));
    if (!date) return {};
    std::array<char, 8> clock{};
    std::snprintf(clock.data(), clock.size(), "%02d:%02d", local.tm_hour, local.tm_min);
    return format::format_date(*date) + std::string(between) + clock.data();
}

std::string format_backup_summary(const storage::BackupInspection& backup, DataLanguage language) {
    const SummaryWords& w = words_for(language);
    // Bytes that are not UTF-8 are shown as U+FFFD.
    const std::string raw = backup.path.filename().string();
    const std::string name = text_of(raw).toStdString();
    const std::string created =
        backup.created_at ? std::string(w.created_prefix) + local_date_and_time(*backup.created_at, w.created_between)
                          : std::string(w.created_unknown);
    return name + "\n" + created + " · " + size_text(backup.size_bytes, language) + "\n" +
           count_text(backup.account_count, w.account, w.accounts) + " · " +
           count_text(backup.transaction_count, w.transaction, w.transactions);
}

std::expected<std::string, std::string_view> checked_backup_name(std::string_view typed) {
    auto plain = file_browser::plain_file_name(typed);
    if (!plain) return plain;
    std::string name = std::move(*plain);
    // A name with any dot counts as having an extension: "mars" becomes "mars.qmbackup", while
    // "mars.2" is refused below for ".2".
    if (name.find('.') == std::string::npos) name += backup_extension;
    std::string extension = name.substr(name.rfind('.'));
    // Only this copy is lowered, so "Mars.QMBACKUP" passes and keeps its typed case.
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension != backup_extension) return std::unexpected(bad_extension_text);
    return name;
}

AutomaticBackupTexts automatic_backup_texts(const storage::automatic_backup::ScheduleReport& report) {
    AutomaticBackupTexts texts;
    // The two lines are filled independently, so an earlier success can stand beside a later
    // failure.
    if (report.last_success) texts.detail = local_date_and_time(*report.last_success, " ");
    if (report.failure) texts.status = std::string(backup_error_message(*report.failure).fr);
    return texts;
}

}  // namespace quillmoor::app::controllers::backup_controller
