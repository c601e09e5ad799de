#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "language_table.hpp"

// The refusal of a typed amount that shows an amount the field takes, written as the
// regional format writes it: an amount typed in another format is the usual fault, so
// the example must read back in the field.
namespace quillmoor::app::controllers::common {

// An amount refused for its value: what the field takes, with an amount it reads.
inline constexpr LanguageTable positive_amount_texts{
    .fr = "Saisissez un montant supérieur à zéro, par exemple {example}.",
    .en = "Enter an amount greater than zero, for example {example}.",
    .es = "Introduzca un importe mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um montante superior a zero, por exemplo {example}.",
    .de = "Geben Sie einen Betrag größer als null ein, zum Beispiel {example}."};
// An amount refused for its writing (a group or decimal mark of another regional format,
// a third decimal): how the field reads one.
inline constexpr LanguageTable unreadable_amount_texts{
    .fr = "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : {example}.",
    .en = "This is not a valid amount: write it, for example, as {example}.",
    .es = "No es un importe válido: escríbalo, por ejemplo, así: {example}.",
    .pt = "Não é um montante válido: escreva-o, por exemplo, assim: {example}.",
    .de = "Das ist kein gültiger Betrag: Schreiben Sie ihn zum Beispiel so: {example}."};
// An amount whose digits are grouped as another regional format groups them.
inline constexpr LanguageTable grouping_amount_texts{
    .fr = "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple {example}.",
    .en = "The digits are not grouped as in this regional format: write, for example, {example}.",
    .es = "Las cifras no están agrupadas como en este formato regional: escriba, por ejemplo, {example}.",
    .pt = "Os algarismos não estão agrupados como neste formato regional: escreva, por exemplo, {example}.",
    .de = "Die Ziffern sind nicht wie in diesem Regionalformat gruppiert: Schreiben Sie zum Beispiel {example}."};
// A minus typed after the figures, as a bank statement writes it: where it goes.
inline constexpr LanguageTable trailing_minus_texts{
    .fr = "Le signe moins se place avant les chiffres : écrivez par exemple {example}.",
    .en = "The minus sign goes before the digits: write, for example, {example}.",
    .es = "El signo menos va delante de las cifras: escriba, por ejemplo, {example}.",
    .pt = "O sinal de menos vai antes dos algarismos: escreva, por exemplo, {example}.",
    .de = "Das Minuszeichen steht vor den Ziffern: Schreiben Sie zum Beispiel {example}."};
// A sign set apart from its figures by a space: it stands against them.
inline constexpr LanguageTable spaced_sign_texts{
    .fr = "Le signe se place contre les chiffres, sans espace : écrivez par exemple {example}.",
    .en = "The sign goes right before the digits, with no space: write, for example, {example}.",
    .es = "El signo va junto a las cifras, sin espacio: escriba, por ejemplo, {example}.",
    .pt = "O sinal fica junto aos algarismos, sem espaço: escreva, por exemplo, {example}.",
    .de = "Das Vorzeichen steht ohne Leerzeichen vor den Ziffern: Schreiben Sie zum Beispiel {example}."};
// A currency typed with the figures.
inline constexpr LanguageTable currency_mark_texts{
    .fr = "Saisissez le montant sans sa devise, par exemple {example}.",
    .en = "Enter the amount without its currency, for example {example}.",
    .es = "Introduzca el importe sin su moneda, por ejemplo {example}.",
    .pt = "Introduza o montante sem a moeda, por exemplo {example}.",
    .de = "Geben Sie den Betrag ohne Währung ein, zum Beispiel {example}."};

// The amount of `example_cents` hundredths in `currency_code` as the examples below write it.
[[nodiscard]] std::string amount_example(std::int64_t example_cents, std::string_view currency_code);

// `sentence` in `language` with its "{example}" replaced by the amount of `example_cents`
// hundredths in `currency_code` (its whole part for a currency without decimals), grouped
// and with the decimal mark of the current regional format, without sign or currency:
// 123456 is "1 234,56", "1,234.56" in en-US, "1 234" for JPY. Its groups are held together
// by no-break spaces, so that a wrapped line never splits the figure.
[[nodiscard]] std::string with_amount_example(const LanguageTable& sentence, DataLanguage language,
                                              std::int64_t example_cents, std::string_view currency_code);

}  // namespace quillmoor::app::controllers::common
