.pragma library

// Why a Text is not drawn on one line, whole, every corner of its drawn box inside the
// circle of `radius` around `centre` (a point of `frame`); an empty string when it is.
function outside_circle(text, frame, centre, radius) {
    if (text.lineCount !== 1 || text.truncated) {
        return text.lineCount + " lines" + (text.truncated ? ", elided" : "")
    }
    if (text.paintedWidth > text.width + 0.5 || text.paintedHeight > text.height + 0.5) {
        return text.paintedWidth + " × " + text.paintedHeight + " drawn in " + text.width + " × " + text.height
    }
    const left = (text.width - text.paintedWidth) / 2
    const top = (text.height - text.paintedHeight) / 2
    for (const corner of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
        const p = text.mapToItem(frame, left + corner[0] * text.paintedWidth, top + corner[1] * text.paintedHeight)
        const distance = Math.hypot(p.x - centre.x, p.y - centre.y)
        if (distance > radius + 0.01) {
            return "a corner " + distance + " from the centre of a hole of radius " + radius
        }
    }
    return ""
}
