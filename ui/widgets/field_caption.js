.pragma library

// The caption drawn beside a field, which assistive technology reads as the field's name (its
// placeholder and its value are not its name): the `field_caption` of the nearest labelled
// row the field stands in, or "" outside one. Read in a binding, it follows the row's label.
function caption_of(field) {
    for (let at = field.parent; at; at = at.parent) {
        const caption = at["field_caption"]
        if (typeof caption === "string") return caption
    }
    return ""
}

// What assistive technology names a choice by: the caption drawn beside it, else the one its
// section gives it; its value only where neither is (which the screen reader walk refuses), so
// that the control is never heard without a name.
function named(drawn, section, value) {
    return drawn !== "" ? drawn : section !== "" ? section : value
}

// What assistive technology hears after a choice's name: the entry it shows, then the refusal
// standing under it while one stands.
function described(value, refusal) {
    return joined([value, refusal], ", ")
}

// The texts that say something, in their order, `gap` between them: what a screen reader
// hears of a row's cells or of the lines beside a control.
function joined(texts, gap) {
    return texts.filter(text => text !== "").join(gap)
}
