.pragma library

// The note of a chart whose history is partial because accounts open within its period,
// naming them ("Livret (30/09/2026), …", composed by the controller): one wording on every
// page that draws such a chart. The language is an argument so that a binding calling it
// is evaluated again when the language changes.
function named(opened_accounts, language_index) {
    return qsTranslate("PartialHistoryNote", "Historique partiel — ouverture sur la période : %1.")
        .arg(opened_accounts)
}
