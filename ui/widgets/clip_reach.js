.pragma library

// Whether the box of `width` × `height` at (`left`, `top`) from an item's own place in its
// parent still overlaps each clipping item above it. A painted item (a Shape) the software scene graph draws is
// clipped only while some of it stays in its clip: once scrolled wholly out of its view it
// would be drawn whole over what lies around the view (a page's heading, its tabs). Its
// `visible` binds to this: reading each ancestor's place, size, clip and parent, the binding
// follows every scroll and resize. Transforms of the ancestors are not followed: no view
// that scrolls a chart is scaled or turned.
function overlaps_clips(item, box_left, box_top, width, height) {
    let left = item.x + box_left
    let top = item.y + box_top
    let right = left + width
    let bottom = top + height
    for (let above = item.parent; above; above = above.parent) {
        if (above.clip && (right <= 0 || bottom <= 0 || left >= above.width || top >= above.height)) return false
        left += above.x
        top += above.y
        right += above.x
        bottom += above.y
    }
    return true
}
