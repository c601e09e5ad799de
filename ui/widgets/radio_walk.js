.pragma library

// How the arrows walk a group of radio buttons, as every radio group does: Left and Up to the
// one before, Right and Down to the one after, round from the last to the first; the one
// reached is chosen. The index reached from `at` among `count` by `key`, or -1 for a key that
// walks nothing.
function reached(count, at, key, keys) {
    if (count <= 0) {
        return -1
    }
    const by = key === keys.Key_Left || key === keys.Key_Up ? -1 : key === keys.Key_Right || key === keys.Key_Down ? 1 : 0
    if (by === 0) {
        return -1
    }
    return ((at < 0 ? 0 : at + by) % count + count) % count
}
