.pragma library

// The keys that walk a month's grid of days, as a date picker's: Left and Right a day, Up and
// Down a week, Home and End the week's Monday and Sunday, Page Up and Page Down the same day
// of the month before and after (the month's last day where it has fewer). A walk past the
// month's edge goes on into the next or previous month. Days are ISO keys ("2027-01-31"),
// the form both grids name their days by; years run 1 to 9999, as the program's dates do.

// A day's ISO key. Years below 100 are set through setUTCFullYear: the Date constructor
// would read them as 19xx.
function key_of(year, month, day) {
    const date = new Date(0)
    date.setUTCFullYear(year, month - 1, day)
    return iso(date)
}

function iso(date) {
    const year = date.getUTCFullYear()
    if (year < 1 || year > 9999) {
        return ""
    }
    return String(year).padStart(4, "0") + "-" + String(date.getUTCMonth() + 1).padStart(2, "0") + "-"
           + String(date.getUTCDate()).padStart(2, "0")
}

// { year, month, day } of an ISO key, or null for anything else.
function parts(key) {
    const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(key || ""))
    return found ? { year: Number(found[1]), month: Number(found[2]), day: Number(found[3]) } : null
}

function days_in_month(year, month) {
    const date = new Date(0)
    date.setUTCFullYear(year, month, 0)
    return date.getUTCDate()
}

// Whether `key` (a Qt key code) is one of the walk's.
function walks(key) {
    return [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down, Qt.Key_Home, Qt.Key_End, Qt.Key_PageUp,
            Qt.Key_PageDown].includes(key)
}

// The day `key` walks to from `from`, or "" when the key is none of the walk's, or the walk
// would leave the years the program keeps.
function moved(from, key) {
    const at = parts(from)
    if (at === null || !walks(key)) {
        return ""
    }
    const date = new Date(0)
    date.setUTCFullYear(at.year, at.month - 1, at.day)
    const weekday = (date.getUTCDay() + 6) % 7  // Monday 0
    const step = { [Qt.Key_Left]: -1, [Qt.Key_Right]: 1, [Qt.Key_Up]: -7, [Qt.Key_Down]: 7,
                   [Qt.Key_Home]: -weekday, [Qt.Key_End]: 6 - weekday }[key]
    if (step !== undefined) {
        return key_of(at.year, at.month, at.day + step)
    }
    const months = { [Qt.Key_PageUp]: -1, [Qt.Key_PageDown]: 1 }[key]
    if (months === undefined) {
        return ""
    }
    const first = new Date(0)
    first.setUTCFullYear(at.year, at.month - 1 + months, 1)
    const year = first.getUTCFullYear()
    const month = first.getUTCMonth() + 1
    return year < 1 || year > 9999 ? "" : key_of(year, month, Math.min(at.day, days_in_month(year, month)))
}

// Whether two keys lie in the same month.
function same_month(first, second) {
    return String(first).slice(0, 7) === String(second).slice(0, 7)
}
