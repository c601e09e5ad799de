#pragma once

#include <QtCore/qpointer.h>
#include <QtCore/qstringlist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "part_host.hpp"
#include "row_place.hpp"

#include <QtCore/qvariant.h>

#include <optional>
#include <vector>

namespace quillmoor::app::keyboard {

// A surface the window keeps open while its page is left for another: as the page goes, the
// field that held the keyboard in it is noted for the window, with what the surface came from;
// the same surface made again with its page, shown while the keyboard is not on the page, takes
// them back, so that the next key goes on with the typing and its end gives the keyboard to what
// opened it. A surface that ends while its page stays drops the note.
class PageVisitNote {
public:
    // What a field of the surface kept of the user's typing (its `kept_caret`: the text typed,
    // the caret and selection left), by the names of the items on the way down to it: the fields
    // made anew with the page take it back, so that a value typed before the visit is still the
    // user's, not a proposal, and is given back with its caret.
    struct KeptField {
        QStringList names;
        QVariant typed_text;
        QVariant left_text;
        int left_caret = 0;
        int left_anchor = 0;
    };

    // What the note asks of the surface's keys that hold it.
    class Host : public PartHost {
    public:
        // The keys and clicks the window has had, counted.
        virtual int inputs_seen() const = 0;

    protected:
        ~Host() = default;
    };

    explicit PageVisitNote(Host& host) : host_(host) {}

    // The page the surface stands on (the item its page's loader holds) and that loader.
    void note_page();
    QQuickItem* page_item() const { return page_item_; }
    // The control in the surface that holds the keyboard, while the keyboard has not gone on to
    // the rest of the page; dropped once it has.
    void note_held(QQuickItem* now);
    void drop_held() { held_field_.clear(); }
    bool has_held() const { return !held_field_.isNull(); }
    void note_left_page(const RowPlace& came_from);
    void forget_left_page();
    // The note of the surface made anew with its page, taken back: where the surface came from,
    // for its keys to come from again.
    std::optional<RowPlace> take_back_left_page();
    // The field noted as the page went, found again in the surface made anew: by the names of
    // the items on the way down to it, else by its place among the surface's fields.
    QQuickItem* returned_field() const;
    void give_returned_field(QQuickItem* field);
    bool returning() const { return returning_; }
    void stop_returning() { returning_ = false; }

private:
    std::vector<QQuickItem*> fields_in_order() const;
    QStringList names_down_to(const QQuickItem* field) const;
    QQuickItem* found_by_names(const QStringList& names) const;
    QString surface_names() const;

    Host& host_;
    QPointer<QQuickItem> page_item_;
    QPointer<QQuickItem> page_loader_;
    QPointer<QQuickItem> held_field_;
    int held_field_index_ = -1;
    QStringList returned_names_;
    int returned_index_ = -1;
    int returned_caret_ = -1;
    int returned_anchor_ = -1;
    std::vector<KeptField> returned_kept_;
    bool returning_ = false;
};

}  // namespace quillmoor::app::keyboard
