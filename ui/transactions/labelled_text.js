.pragma library

// "Label : value" in French, which puts a space before a colon, and "Label: value" in the
// other languages. `language` is UiLanguage.index (0 the French source, 1 de, 2 en, 3 es,
// 4 fr, 5 pt); passing it makes a binding follow a change of language.
function labelled(label, value, language) {
    const french = language === 0 || language === 4
    return label + (french ? " : " : ": ") + value
}
