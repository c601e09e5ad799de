#include "controllers/settings/import_controller/import_preview.hpp"

#include <QtCore/QSet>

#include <string>

#include "controllers/common/shared_labels.hpp"
#include "controllers/settings/import_controller/import_texts.hpp"
#include "controllers/settings/import_controller/shown_text.hpp"
#include "format.hpp"
#include "quillmoor/application/category_display.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::import_controller {

namespace csv = application::import_csv;
namespace texts = import_texts;

namespace {

// A row that repeats a posted scheduled payment says so on its line: it holds the whole file back.
constexpr LanguageTable posted_match_row{
    .fr = csv::row_notes::possible_duplicate,
    .en = "Possible duplicate of an already posted payment (same account, date and amount).",
    .es = "Posible duplicado de un vencimiento ya contabilizado (misma cuenta, fecha e importe).",
    .pt = "Possível duplicado de uma prestação já contabilizada (mesma conta, data e montante).",
    .de = "Mögliche Doppelung einer bereits verbuchten Rate (gleiches Konto, Datum und Betrag)."};

std::string category_text(const csv::ImportPreviewRow& row, DataLanguage language) {
    std::string name =
        !row.category_preset_key && row.category_name == application::category_display::uncategorised_name
            ? std::string(pick_language(common::uncategorised_label, language))
            : application::category_display::shown_category_name(row.category_preset_key, row.category_name, language);
    if (row.category_suggested && !name.empty()) {
        name += " · ";
        name += pick_language(texts::suggested_word, language);
    }
    return name;
}

ImportPreviewData preview_record(const csv::ImportPreviewRow& row, DataLanguage language, std::uint8_t locale) {
    ImportPreviewData record;
    record.row_text = QString::number(row.line);
    // A refused row shows what its cells held, read where they read.
    record.date_text = row.date ? text_of(format::format_date(*row.date)) : shown_cell(row.date_cell);
    record.label = shown_cell(row.label);
    record.category_text = shown_cell(category_text(row, language));
    if (row.amount) {
        record.amount_text =
            text_of(format::format_money(row.amount->amount_minor, row.amount->currency.code(), locale));
    } else {
        record.amount_text = shown_cell(row.amount_cell);
    }
    if (row.error) {
        record.status_text = shown_cell(texts::row_error_text(*row.error, row.line, language));
    } else if (row.ignored) {
        // A line skipped for a reason of its own (a spreadsheet's "sep=" line) says it.
        const auto why = row.note ? texts::known_row_text(*row.note, row.line, language) : std::nullopt;
        record.status_text = why ? shown_cell(*why) : text_of(pick_language(texts::skipped_word, language));
    } else if (!row.note) {
        record.status_text = text_of(pick_language(texts::valid_word, language));
    } else if (*row.note == csv::row_notes::possible_duplicate) {
        record.status_text = text_of(pick_language(posted_match_row, language));
    } else if (const auto why = texts::known_row_text(*row.note, row.line, language)) {
        // Why a valid row is left without the category its cell names.
        record.status_text = shown_cell(*why);
    } else {
        record.status_text = text_of(pick_language(texts::review_word, language));
    }
    // A note on a row that imports (a category its cell does not give) is a note; a refused
    // row, and a possible repeat of a posted payment, which keeps the file out, are dangers.
    const bool blocking = row.error || row.note == csv::row_notes::possible_duplicate;
    record.status = static_cast<int>(row.ignored ? RowStatus::skipped
                                     : blocking  ? RowStatus::review
                                     : row.note  ? RowStatus::noted
                                                 : RowStatus::valid);
    return record;
}

GuessedDateOrder guessed_order_choice(const csv::ImportAnalysis& analysis) {
    if (!analysis.guessed_date_order) return GuessedDateOrder::none;
    return *analysis.guessed_date_order == csv::AmbiguousDateOrder::MonthFirst ? GuessedDateOrder::month_first
                                                                               : GuessedDateOrder::day_first;
}

}  // namespace

QString amount_shape(const QString& amount) {
    QString shape = amount;
    for (QChar& c : shape) {
        if (c >= u'0' && c <= u'9') c = u'0';
    }
    return shape;
}

PreviewTexts preview_texts(const csv::ImportAnalysis& analysis, DataLanguage language, std::uint8_t locale) {
    PreviewTexts shown;
    shown.rows.reserve(analysis.rows.size());
    QSet<QString> shapes;
    for (const csv::ImportPreviewRow& row : analysis.rows) {
        shown.rows.push_back(preview_record(row, language, locale));
        const QString shape = amount_shape(shown.rows.back().amount_text);
        if (!shapes.contains(shape)) {
            shapes.insert(shape);
            shown.amount_shapes.append(shape);
        }
    }
    const std::string code = analysis.currency.code();
    const std::size_t errors = analysis.error_count();
    shown.importable_rows = analysis.transactions.size();
    shown.summary = text_of(texts::import_preview_summary_message(
        analysis.rows.size(), shown.importable_rows, analysis.ignored_count(), errors,
        format::unbroken(format::format_money(analysis.total_credits.amount_minor, code, locale)),
        format::unbroken(format::format_money(analysis.total_debits.amount_minor, code, locale)),
        format::unbroken(format::format_money(analysis.net_amount.amount_minor, code, locale)), analysis.warning_count,
        language));
    // The reason that blocks the import comes first; the rows in error do not block it.
    if (analysis.possible_duplicate_count > 0) {
        std::string notice = texts::posted_matches_message(language);
        if (errors > 0) notice += " " + texts::import_remaining_errors_message(errors, language);
        shown.notice = text_of(notice);
    } else if (errors > 0) {
        shown.notice = text_of(texts::import_remaining_errors_message(errors, language));
    } else if (shown.importable_rows == 0) {
        shown.notice = text_of(texts::nothing_valid_text);
    }
    // One label on every row is a code column taken for the labels: said before the import.
    if (analysis.same_label) {
        const QString same = text_of(texts::same_label_message(*analysis.same_label, language));
        shown.notice = shown.notice.isEmpty() ? same : shown.notice + QStringLiteral(" ") + same;
    }
    shown.importable = shown.importable_rows > 0 && analysis.possible_duplicate_count == 0;
    shown.guessed_order = guessed_order_choice(analysis);
    return shown;
}

ReadyPreview ready_preview(const csv::ImportAnalysis& analysis, DataLanguage language, std::uint8_t locale) {
    ReadyPreview ready{preview_texts(analysis, language, locale), {}};
    ready.rows = model_rows(std::move(ready.texts.rows));
    ready.texts.rows.clear();
    return ready;
}

QList<QVariant> show_preview(MainWindow& window, ReadyPreview preview) {
    const PreviewTexts& texts = preview.texts;
    RecordListModel* const earlier = window.get_import_preview_rows();
    // The shapes first: a table given rows without shapes measures every row's amount. The
    // summary before the rows too: the preview shows with them, and its summary, an alert, is
    // read out as it shows, whole.
    window.set_import_amount_shapes(texts.amount_shapes);
    window.set_import_summary_text(texts.summary);
    window.set_import_preview_rows(make_model_of<ImportPreviewData>(std::move(preview.rows)));
    window.set_import_has_matched_occurrences(static_cast<int>(texts.importable_rows));
    window.set_import_error_text(texts.notice);
    window.set_import_guessed_date_order(static_cast<int>(texts.guessed_order));
    window.set_import_preview_state(texts.importable);
    // The earlier model is deleted later, on the UI thread; its rows, which no view shows now,
    // go with the caller.
    return earlier != nullptr && earlier != window.get_import_preview_rows() ? earlier->take_rows() : QList<QVariant>{};
}

}  // namespace quillmoor::app::controllers::import_controller
