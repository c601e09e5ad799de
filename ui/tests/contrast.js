// Relative luminance and contrast ratio as the accessibility guidelines define them: a body
// text is read on its ground from 4.5 : 1, a frame or a mark is told from it from 3 : 1.
var least_text = 4.5
var least_mark = 3

function luminance(colour) {
    const linear = (c) => c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b)
}

function ratio(a, b) {
    const la = luminance(a)
    const lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}
