// The one reader of typed amounts and dates says what is wrong with a text it refuses, and
// the one refusal words each kind of wrong writing with the regional format's example.
#include "controllers/common/typed_refusal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "format.hpp"
#include "quillmoor/domain/amount_limit.hpp"

namespace quillmoor::app {
namespace {

using controllers::common::AmountField;
using controllers::common::DateField;
using format::AmountFault;
using format::AmountSign;
using format::DateFault;

constexpr std::uint8_t fr = 0, en = 1, de = 4;

class TypedRefusalTest : public ::testing::Test {
protected:
    void TearDown() override { format::set_current_locale(fr); }
};

#define NBSP "\xC2\xA0"

TEST_F(TypedRefusalTest, TheAmountReaderTellsWhatIsWrongWithTheWriting) {
    struct Case {
        std::uint8_t locale;
        const char* text;
        AmountSign sign;
        bool zero_refused;
        AmountFault fault;
        const char* code = "EUR";
        format::TypedSign typed_sign = format::TypedSign::read;
    };
    const std::vector<Case> cases{
        {fr, "abc", AmountSign::any, false, AmountFault::not_a_number},
        {en, "abc", AmountSign::positive, true, AmountFault::not_a_number},
        {fr, "", AmountSign::zero_or_more, false, AmountFault::missing},
        {fr, " \t", AmountSign::any, false, AmountFault::missing},
        {fr, "12abc", AmountSign::any, false, AmountFault::not_a_number},
        {fr, "-abc", AmountSign::positive, true, AmountFault::not_a_number},
        // Under en-US the comma groups thousands: "1234567,891" is no amount there, nor in any
        // format ("12,00" is the decimal comma of another one, below).
        {en, "1234567,891", AmountSign::positive, true, AmountFault::not_a_number},
        {fr, "1234567,891", AmountSign::positive, true, AmountFault::third_decimal},
        {de, "12,345.6", AmountSign::any, false, AmountFault::other_grouping},
        {fr, "12,5", AmountSign::positive, true, AmountFault::third_decimal, "JPY"},
        {fr, "3.250,00", AmountSign::any, false, AmountFault::other_grouping},
        {de, "3,250.00", AmountSign::any, false, AmountFault::other_grouping},
        {en, "1.234,56", AmountSign::positive, true, AmountFault::other_grouping},
        // Read as en-US groups it rather than as a third decimal.
        {fr, "12,345", AmountSign::zero_or_more, false, AmountFault::other_grouping},
        {fr, "-5", AmountSign::positive, true, AmountFault::sign},
        {fr, "-5", AmountSign::zero_or_more, false, AmountFault::sign},
        {fr, "-5", AmountSign::any, false, AmountFault::sign, "EUR", format::TypedSign::refused},
        {fr, "+5", AmountSign::positive, true, AmountFault::sign, "EUR", format::TypedSign::refused},
        {fr, "+0", AmountSign::positive, true, AmountFault::zero},
        {fr, "+-5", AmountSign::any, false, AmountFault::not_a_number},
        {fr,
         "\xE2\x88\x92"
         "5",
         AmountSign::zero_or_more, false, AmountFault::sign},
        {fr, "0", AmountSign::positive, true, AmountFault::zero},
        {fr, "0,00", AmountSign::any, true, AmountFault::zero},
        // One minor unit beyond the largest amount, in each currency's writing; the largest 64-bit
        // count, once the limit; and figures no 64-bit count holds.
        {fr, "1 000 000 000 000,00", AmountSign::any, false, AmountFault::too_large},
        {en, "-1,000,000,000,000", AmountSign::any, false, AmountFault::too_large},
        {fr, "100 000 000 000 000", AmountSign::positive, true, AmountFault::too_large, "JPY"},
        {fr, "92233720368547758,07", AmountSign::any, false, AmountFault::too_large},
        {en, "99,999,999,999,999,999,999", AmountSign::positive, true, AmountFault::too_large},
        // A minus after the figures, as a bank statement writes it: where it goes, in a field that
        // takes a negative amount; elsewhere, what the field takes.
        {fr, "12.50-", AmountSign::any, false, AmountFault::trailing_minus},
        {fr, "12,50-", AmountSign::any, false, AmountFault::trailing_minus},
        {en, "1,234.50 -", AmountSign::any, false, AmountFault::trailing_minus},
        // A sign set apart from its figures by a space: told so where the figures read with the
        // sign against them; elsewhere, what the field makes of the sign.
        {fr, "- 12,50", AmountSign::any, false, AmountFault::spaced_sign},
        {de, "-  1.234,50", AmountSign::any, false, AmountFault::spaced_sign},
        {en, "+ 1,234.50", AmountSign::positive, true, AmountFault::spaced_sign},
        {fr, "\xE2\x88\x92 12,50", AmountSign::any, false, AmountFault::spaced_sign},
        {en, "- 12.50", AmountSign::positive, true, AmountFault::sign},
        {fr, "+ 12,50", AmountSign::positive, true, AmountFault::sign, "EUR", format::TypedSign::refused},
        {fr, "- 12,5,0", AmountSign::any, false, AmountFault::not_a_number},
        {fr, "12,50-", AmountSign::positive, true, AmountFault::sign},
        {fr, "12,50-", AmountSign::any, false, AmountFault::sign, "EUR", format::TypedSign::refused},
        // The French writing under en-US, and an apostrophe's grouping in any format.
        {en, "1 234,5", AmountSign::any, false, AmountFault::other_grouping},
        {en, "12,00", AmountSign::positive, true, AmountFault::other_grouping},
        {fr, "1'250.00", AmountSign::any, false, AmountFault::other_grouping},
        {en,
         "1\xE2\x80\x99"
         "250.00",
         AmountSign::positive, true, AmountFault::other_grouping},
        // A currency typed with the figures, before or after them.
        {fr, "12,5 \xE2\x82\xAC", AmountSign::any, false, AmountFault::currency_mark},
        {en, "$12.50", AmountSign::positive, true, AmountFault::currency_mark},
        {fr, "12,50 EUR", AmountSign::zero_or_more, false, AmountFault::currency_mark},
        {de, "CHF 1.250,00", AmountSign::any, false, AmountFault::currency_mark, "CHF"},
    };
    std::set<AmountFault> pressed;
    for (const Case& c : cases) {
        format::set_current_locale(c.locale);
        const auto read =
            format::read_user_amount(c.text, *domain::Currency::parse(c.code), c.sign, c.zero_refused, c.typed_sign);
        ASSERT_FALSE(read.has_value()) << c.text;
        EXPECT_EQ(read.error(), c.fault) << c.text << " in format " << int{c.locale};
        pressed.insert(c.fault);
    }
    for (const AmountFault fault : controllers::common::amount_faults) {
        EXPECT_TRUE(pressed.contains(fault)) << "no case for fault " << static_cast<int>(fault);
    }
    // What each rule takes reads.
    format::set_current_locale(fr);
    const auto eur = domain::Currency::default_currency();
    EXPECT_EQ(format::read_user_amount("0", eur, AmountSign::zero_or_more)->amount_minor, 0);
    EXPECT_EQ(format::read_user_amount("-12,50", eur, AmountSign::any)->amount_minor, -1250);
    EXPECT_EQ(format::read_user_amount("+12,50", eur, AmountSign::any)->amount_minor, 1250);
    EXPECT_EQ(format::read_user_amount("+0", eur, AmountSign::zero_or_more)->amount_minor, 0);
    // The largest amount, on either side, in a currency with decimals and in one without.
    EXPECT_EQ(format::read_user_amount("999 999 999 999,99", eur, AmountSign::any)->amount_minor,
              domain::largest_amount_minor);
    EXPECT_EQ(format::read_user_amount("-999999999999,99", eur, AmountSign::any)->amount_minor,
              -domain::largest_amount_minor);
    EXPECT_EQ(format::read_user_amount("99 999 999 999 999", *domain::Currency::parse("JPY"), AmountSign::positive)
                  ->amount_minor,
              domain::largest_amount_minor);
}

// A leading "+" reads in every field that reads a sign of its own (a balance that may be
// negative, a value that must be positive), in every format; only the amounts whose sign the
// form's "Type" or accounts give refuse it, as they refuse a "-", and a "-" stays refused
// wherever the amount cannot be negative, in words that say what the field takes.
TEST_F(TypedRefusalTest, APlusIsReadWhereverTheFieldTakesASignOrAPositiveValue) {
    using controllers::common::amount_fault_refusal;
    using controllers::common::read_amount_field;
    const std::set<AmountField> sign_given_elsewhere{AmountField::transaction_amount, AmountField::transfer_amount,
                                                     AmountField::split_line_amount};
    struct Typed {
        std::uint8_t locale;
        const char* plus;
        const char* minus;
        std::int64_t minor;
    };
    const std::vector<Typed> typed{{fr, "+12,50", "-12,50", 1250},
                                   {en, "+1,234.50", "-1,234.50", 123450},
                                   {de, " +1.234,50",
                                    "\xE2\x88\x92"
                                    "1.234,50",
                                    123450}};
    const auto eur = domain::Currency::default_currency();
    for (const auto& rule : controllers::common::amount_field_rules) {
        for (const Typed& t : typed) {
            SCOPED_TRACE(std::string{rule.id} + " format " + std::to_string(t.locale));
            format::set_current_locale(t.locale);
            const auto plus = read_amount_field(rule.field, t.plus, eur);
            const auto minus = read_amount_field(rule.field, t.minus, eur);
            if (sign_given_elsewhere.contains(rule.field)) {
                ASSERT_FALSE(plus.has_value());
                EXPECT_EQ(plus.error(), AmountFault::sign);
            } else {
                ASSERT_TRUE(plus.has_value());
                EXPECT_EQ(plus->amount_minor, t.minor);
            }
            if (rule.sign == AmountSign::any && !sign_given_elsewhere.contains(rule.field)) {
                ASSERT_TRUE(minus.has_value());
                EXPECT_EQ(minus->amount_minor, -t.minor);
            } else {
                ASSERT_FALSE(minus.has_value());
                EXPECT_EQ(minus.error(), AmountFault::sign);
            }
        }
    }
    // A "-" where a "+" reads is told what the field takes, not that it takes no sign.
    format::set_current_locale(fr);
    EXPECT_EQ(amount_fault_refusal(AmountField::payment_interest, AmountFault::sign, DataLanguage::French, "EUR"),
              "Saisissez un montant positif ou nul, par exemple 1" NBSP "234,56.");
    EXPECT_EQ(amount_fault_refusal(AmountField::transfer_amount, AmountFault::sign, DataLanguage::French, "EUR"),
              "Saisissez le montant sans signe, par exemple 1" NBSP "234,56.");
}

TEST_F(TypedRefusalTest, TheDateReaderTellsWhatIsWrongWithTheWriting) {
    struct Case {
        std::uint8_t locale;
        const char* text;
        DateFault fault;
    };
    const std::vector<Case> cases{
        {fr, "abc", DateFault::not_a_date},
        {fr, "", DateFault::not_a_date},
        {fr, "05/03/2025a", DateFault::not_a_date},
        {de, "31/12/2026", DateFault::not_a_date},
        {fr, "31/02/2026", DateFault::no_such_day},
        {fr, "29/02/2025", DateFault::no_such_day},
        {fr, "00/03/2025", DateFault::no_such_day},
        {fr, "2026-02-30", DateFault::no_such_day},
        // The month first under en-US: a 31st month does not exist.
        {en, "31/12/2026", DateFault::no_such_day},
        {de, "31.02.2026", DateFault::no_such_day},
        {fr, "05/03/99999", DateFault::year_out_of_range},
        {fr, "0000-01-01", DateFault::year_out_of_range},
        {fr, "1/1/202", DateFault::partial_year},
        {de, "1.1.7", DateFault::partial_year},
    };
    std::set<DateFault> pressed;
    for (const Case& c : cases) {
        format::set_current_locale(c.locale);
        const auto read = format::parse_user_date(c.text);
        ASSERT_FALSE(read.has_value()) << c.text;
        EXPECT_EQ(read.error().fault, c.fault) << c.text << " in format " << int{c.locale};
        pressed.insert(c.fault);
    }
    for (const DateFault fault : controllers::common::date_faults) {
        EXPECT_TRUE(pressed.contains(fault)) << "no case for fault " << static_cast<int>(fault);
    }
}

// Each kind of wrong writing in its own words, with the example of the regional format: in
// French under fr-FR, in English under en-US, in German under de-DE.
TEST_F(TypedRefusalTest, EachKindIsWordedWithTheRegionalFormatsExample) {
    struct Words {
        std::uint8_t locale;
        DataLanguage language;
        std::map<AmountFault, std::string> amounts;
        std::map<DateFault, std::string> dates;
    };
    const std::vector<Words> table{
        {fr,
         DataLanguage::French,
         {{AmountFault::not_a_number,
           "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1" NBSP "234,56."},
          {AmountFault::third_decimal,
           "Ce montant a trop de décimales : écrivez-le par exemple ainsi : 1" NBSP "234,56."},
          {AmountFault::other_grouping,
           "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par "
           "exemple 1" NBSP "234,56."},
          {AmountFault::sign, "Saisissez le montant sans signe, par exemple 1" NBSP "234,56."},
          {AmountFault::zero, "Saisissez un montant supérieur à zéro, par exemple 1" NBSP "234,56."},
          {AmountFault::missing, "Saisissez un montant supérieur à zéro, par exemple 1" NBSP "234,56."},
          {AmountFault::trailing_minus,
           "Le signe moins se place avant les chiffres : écrivez par exemple -1" NBSP "234,56."},
          {AmountFault::currency_mark, "Saisissez le montant sans sa devise, par exemple 1" NBSP "234,56."},
          {AmountFault::spaced_sign,
           "Le signe se place contre les chiffres, sans espace : écrivez par exemple 1" NBSP "234,56."},
          {AmountFault::too_large,
           "Ce montant est trop grand : il ne peut pas dépasser 999" NBSP "999" NBSP "999" NBSP "999,99."}},
         {{DateFault::not_a_date, "Saisissez une date valide, par exemple 31/12/2026."},
          {DateFault::no_such_day, "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026."},
          {DateFault::year_out_of_range,
           "L’année doit être comprise entre 1 et 9999 ; saisissez par exemple 31/12/2026."},
          {DateFault::partial_year, "Saisissez l’année sur deux ou quatre chiffres, par exemple 31/12/2026."}}},
        {en,
         DataLanguage::English,
         {{AmountFault::not_a_number, "This is not a valid amount: write it, for example, as 1,234.56."},
          {AmountFault::third_decimal, "This amount has too many decimals: write it, for example, as 1,234.56."},
          {AmountFault::other_grouping,
           "The digits are not grouped as in this regional format: write, for example, 1,234.56."},
          {AmountFault::sign, "Enter the amount without a sign, for example 1,234.56."},
          {AmountFault::zero, "Enter an amount greater than zero, for example 1,234.56."},
          {AmountFault::missing, "Enter an amount greater than zero, for example 1,234.56."},
          {AmountFault::trailing_minus, "The minus sign goes before the digits: write, for example, -1,234.56."},
          {AmountFault::currency_mark, "Enter the amount without its currency, for example 1,234.56."},
          {AmountFault::spaced_sign,
           "The sign goes right before the digits, with no space: write, for example, 1,234.56."},
          {AmountFault::too_large, "This amount is too large: it cannot exceed 999,999,999,999.99."}},
         {{DateFault::not_a_date, "Enter a valid date, for example 12/31/2026."},
          {DateFault::no_such_day, "This day does not exist in the calendar; enter, for example, 12/31/2026."},
          {DateFault::year_out_of_range, "The year must be between 1 and 9999; enter, for example, 12/31/2026."},
          {DateFault::partial_year, "Enter the year with two or four digits, for example 12/31/2026."}}},
        {de,
         DataLanguage::German,
         {{AmountFault::not_a_number, "Das ist kein gültiger Betrag: Schreiben Sie ihn zum Beispiel so: 1.234,56."},
          {AmountFault::third_decimal,
           "Dieser Betrag hat zu viele Nachkommastellen: Schreiben Sie ihn zum Beispiel so: 1.234,56."},
          {AmountFault::other_grouping,
           "Die Ziffern sind nicht wie in diesem Regionalformat gruppiert: Schreiben Sie zum Beispiel 1.234,56."},
          {AmountFault::sign, "Geben Sie den Betrag ohne Vorzeichen ein, zum Beispiel 1.234,56."},
          {AmountFault::zero, "Geben Sie einen Betrag größer als null ein, zum Beispiel 1.234,56."},
          {AmountFault::missing, "Geben Sie einen Betrag größer als null ein, zum Beispiel 1.234,56."},
          {AmountFault::trailing_minus,
           "Das Minuszeichen steht vor den Ziffern: Schreiben Sie zum Beispiel -1.234,56."},
          {AmountFault::currency_mark, "Geben Sie den Betrag ohne Währung ein, zum Beispiel 1.234,56."},
          {AmountFault::spaced_sign,
           "Das Vorzeichen steht ohne Leerzeichen vor den Ziffern: Schreiben Sie zum Beispiel 1.234,56."},
          {AmountFault::too_large, "Dieser Betrag ist zu groß: Er darf 999.999.999.999,99 nicht überschreiten."}},
         {{DateFault::not_a_date, "Geben Sie ein gültiges Datum ein, zum Beispiel 31.12.2026."},
          {DateFault::no_such_day, "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31.12.2026 ein."},
          {DateFault::year_out_of_range,
           "Das Jahr muss zwischen 1 und 9999 liegen; geben Sie zum Beispiel 31.12.2026 ein."},
          {DateFault::partial_year, "Geben Sie das Jahr zwei- oder vierstellig ein, zum Beispiel 31.12.2026."}}},
    };
    for (const Words& words : table) {
        format::set_current_locale(words.locale);
        for (const AmountFault fault : controllers::common::amount_faults) {
            ASSERT_TRUE(words.amounts.contains(fault)) << "no words for amount fault " << static_cast<int>(fault);
            EXPECT_EQ(
                controllers::common::amount_fault_refusal(AmountField::transfer_amount, fault, words.language, "EUR"),
                words.amounts.at(fault));
        }
        for (const DateFault fault : controllers::common::date_faults) {
            ASSERT_TRUE(words.dates.contains(fault)) << "no words for date fault " << static_cast<int>(fault);
            EXPECT_EQ(controllers::common::date_fault_refusal(DateField::transfer_date, fault, words.language),
                      words.dates.at(fault));
        }
    }
}

// The refusal of a too large amount names the largest amount as the regional format writes it in
// the field's currency: the same count of minor units, with decimals or without.
TEST_F(TypedRefusalTest, ATooLargeAmountIsToldTheLargestInItsCurrency) {
    using controllers::common::amount_fault_refusal;
    format::set_current_locale(fr);
    EXPECT_EQ(
        amount_fault_refusal(AmountField::transaction_amount, AmountFault::too_large, DataLanguage::French, "JPY"),
        "Ce montant est trop grand : il ne peut pas dépasser 99" NBSP "999" NBSP "999" NBSP "999" NBSP "999.");
    format::set_current_locale(en);
    EXPECT_EQ(amount_fault_refusal(AmountField::transfer_amount, AmountFault::too_large, DataLanguage::Spanish, "USD"),
              "Este importe es demasiado grande: no puede superar 999,999,999,999.99.");
}

// A field keeps its own sentence where it is exact for the kind, and a form's two dates lead
// with their names.
TEST_F(TypedRefusalTest, AFieldsOwnWordsAndNameAreKeptAndToldApart) {
    using controllers::common::amount_fault_refusal;
    using controllers::common::date_fault_refusal;
    format::set_current_locale(fr);
    EXPECT_EQ(amount_fault_refusal(AmountField::account_opening_balance, AmountFault::not_a_number,
                                   DataLanguage::French, "EUR"),
              "Saisissez un solde de départ valide, par exemple 1" NBSP "234,56.");
    EXPECT_EQ(amount_fault_refusal(AmountField::budget_line_amount, AmountFault::sign, DataLanguage::French, "EUR"),
              "Saisissez un montant positif ou nul, par exemple 500,00.");
    EXPECT_EQ(amount_fault_refusal(AmountField::rule_amount, AmountFault::zero, DataLanguage::Spanish, "EUR"),
              "Introduzca un importe distinto de cero, por ejemplo 1" NBSP "234,56.");
    EXPECT_EQ(amount_fault_refusal(AmountField::rule_amount, AmountFault::not_a_number, DataLanguage::Spanish, "JPY"),
              "No es un importe válido: escríbalo, por ejemplo, así: 1" NBSP "234.");
    EXPECT_EQ(date_fault_refusal(DateField::statement_date, DateFault::not_a_date, DataLanguage::Spanish),
              "Introduzca una fecha del extracto válida, por ejemplo 31/12/2026.");
    EXPECT_EQ(date_fault_refusal(DateField::rule_end_date, DateFault::no_such_day, DataLanguage::French),
              "Date de fin : ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.");
    EXPECT_EQ(date_fault_refusal(DateField::rule_start_date, DateFault::no_such_day, DataLanguage::German),
              "Startdatum: Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein.");
}

// A sign typed apart from its figures ("- 12,50") in a field that takes a negative amount is told
// where the sign goes, with a negative example, in the words of the kind, not the field's
// catch-all sentence for a text that is no amount; the balances are read and worded by the one
// reader, so every field that reads a negative amount is walked.
TEST_F(TypedRefusalTest, ASignTypedApartIsToldWhereItGoesInEveryFieldThatReadsANegative) {
    using controllers::common::amount_fault_refusal;
    using controllers::common::read_amount_field;
    struct Typed {
        std::uint8_t locale;
        const char* text;
        DataLanguage language;
        const char* words;
    };
    const std::vector<Typed> typed{
        {fr, "- 12,50", DataLanguage::French,
         "Le signe se place contre les chiffres, sans espace : écrivez par exemple -1" NBSP "234,56."},
        {de, "- 12,50", DataLanguage::German,
         "Das Vorzeichen steht ohne Leerzeichen vor den Ziffern: Schreiben Sie zum Beispiel -1.234,56."},
        {en, "- 12.50", DataLanguage::English,
         "The sign goes right before the digits, with no space: write, for example, -1,234.56."},
        {fr, "- 12,50", DataLanguage::Spanish,
         "El signo va junto a las cifras, sin espacio: escriba, por ejemplo, -1" NBSP "234,56."},
        {fr, "- 12,50", DataLanguage::Portuguese,
         "O sinal fica junto aos algarismos, sem espaço: escreva, por exemplo, -1" NBSP "234,56."},
    };
    const auto eur = domain::Currency::default_currency();
    std::size_t walked = 0;
    for (const auto& rule : controllers::common::amount_field_rules) {
        if (rule.sign != AmountSign::any || rule.typed_sign != format::TypedSign::read) continue;
        ++walked;
        for (const Typed& t : typed) {
            SCOPED_TRACE(std::string{rule.id} + " [" + t.text + "] format " + std::to_string(t.locale));
            format::set_current_locale(t.locale);
            const auto read = read_amount_field(rule.field, t.text, eur);
            ASSERT_FALSE(read.has_value());
            EXPECT_EQ(read.error(), AmountFault::spaced_sign);
            EXPECT_EQ(amount_fault_refusal(rule.field, read.error(), t.language, "EUR"), t.words);
        }
    }
    // The opening balance and the bank balance at least.
    EXPECT_GE(walked, 2U);
}

}  // namespace
}  // namespace quillmoor::app
