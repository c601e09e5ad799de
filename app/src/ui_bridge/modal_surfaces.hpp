#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class QQuickItem;
class QQuickWindow;

namespace quillmoor::app {

// The modal surfaces shown in each window (a question card, a history, a schedule, the file
// chooser), in the order they came up: the one list of what stands on top. Each one's shade
// (`ShadePressCatcher`) says when it shows and goes. While one is up, what stands behind it takes
// no press and no key: the keys' surface on top (`keyboard::top_surface`) is the one inside it, Tab
// goes round the surface alone and its shade swallows the pointer; the window's parts outside the
// host it covers shade themselves (`ModalShadeWatch`). A screen reader must not walk out of it into
// the form behind either, so the program's accessible interfaces (`key_activators.cpp`,
// `password_fields.cpp`) tell every element outside the surface on top as not shown and not
// focusable, and do nothing on its actions; the surface's ancestors, which hold it, and the
// toolkit's popup layer (a list opened from the surface stands there) stay as they are, and the
// surface's own outermost element reads as modal. Each
// element whose place changes as a surface shows or goes is announced hidden or shown again, so a
// screen reader's view of the window comes back whole when the surface closes.
class ModalSurfaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ModalSurfaces(QObject* parent = nullptr) : QObject(parent) {}

    // `shade` is the part of the surface that swallows the pointer: what it lies over is shaded
    // and refused already; what it leaves bare is told by `ModalShadeWatch`. A surface that
    // `covers_window` shades the whole window itself (a question laid over it all, the file
    // chooser); any other covers only its host's area.
    Q_INVOKABLE static void set_shown(QQuickItem* surface, bool shown, QQuickItem* shade = nullptr,
                                      bool covers_window = false);
    // A shade took its size: what it leaves bare is looked at again.
    Q_INVOKABLE static void shade_moved();
    // An editor's shade (`EditorShade`) made or gone: while it shows, what it lies over (the
    // parts of its page drawn before it) is out of a screen reader's reach.
    Q_INVOKABLE static void set_editor_shade(QQuickItem* shade, bool present);
};

// Tells a part of the window that stands outside the page a surface covers (the side bar) when
// a modal surface is up whose own shade leaves it bare, so the part shades itself and refuses
// presses as the surface's shade would: a mouse user meets what a screen reader and Tab meet.
// Every surface with a `ShadePressCatcher` counts, a surface added later too.
class ModalShadeWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE set_item NOTIFY item_changed)
    Q_PROPERTY(bool shaded READ shaded NOTIFY shaded_changed)
    // A modal surface is up in the item's window that covers only its host's area (a question
    // over a settings section): the window's other parts around it (the settings page's heading,
    // tabs and margins) shade themselves, wherever they stand.
    Q_PROPERTY(bool part_covered READ part_covered NOTIFY part_covered_changed)

public:
    explicit ModalShadeWatch(QObject* parent = nullptr);
    ~ModalShadeWatch() override;

    QQuickItem* item() const { return item_; }
    void set_item(QQuickItem* item);
    bool shaded() const { return shaded_; }
    bool part_covered() const { return part_covered_; }

    // Every watch looks again: a surface came or went.
    static void look_again();

signals:
    void item_changed();
    void shaded_changed();
    void part_covered_changed();

private:
    void look();

    QPointer<QQuickItem> item_;
    bool shaded_ = false;
    bool part_covered_ = false;
};

namespace modal_surfaces {

// Whether a modal surface shown in the item's window stands over it: the item is neither inside
// the surface on top, nor one of its ancestors, nor in the toolkit's popup layer.
bool behind(const QQuickItem* item);

// Whether a shown editor's shade lies over the item: the item is a part of the shade's page drawn
// before the shade (the page's filters and table under an editor laid over it), not the editor
// drawn over it nor anything outside the page (the side bar, which the pointer still reaches).
bool under_editor_shade(const QQuickItem* item);

// Whether the item is out of a screen reader's reach: behind the modal surface on top, or under a
// shown editor's shade.
bool out_of_reach(const QQuickItem* item);

// Whether a shown modal surface stands over the item while its shade leaves the item bare.
bool unshaded_behind(const QQuickItem* item);

// The modal surface on top in the window, if any.
const QQuickItem* top(const QQuickWindow* window);

// Whether a modal surface shown in the window covers only its host's area.
bool part_covered(const QQuickWindow* window);

// Whether the item is the element a shown modal surface is heard as (its card, the dialog named
// by its title): the outermost element of the tree inside the surface, a dialog or an alert. It
// reads as modal, which tells a screen reader that nothing else of the window answers while it
// is up; a list that closes on a press beside it (the date picker) is no modal surface.
bool heard_as_surface(const QQuickItem* item);

}  // namespace modal_surfaces

}  // namespace quillmoor::app
