#include "window_script.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QStyleHints>
#include <QtGui/QWheelEvent>
#include <QtQml/QJSValue>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include "contrast_fit.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "e2e/drawn_texts.hpp"
#include "figure_formats.hpp"
#include "format.hpp"
#include "frame_fit.hpp"
#include "french_texts.hpp"
#include "keyboard_rule.hpp"
#include "main_window.hpp"
#include "modal_surfaces.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/testing/fault_vfs.hpp"
#include "record_list_model.hpp"
#include "surface_points.hpp"
#include "text_fit.hpp"
#include "theme.hpp"
#include "ui_bridge/keyboard/landing.hpp"
#include "ui_bridge/keyboard/surfaces.hpp"
#include "ui_bridge/keyboard/window_keeper.hpp"
#include "ui_language.hpp"
#include "window_globals.hpp"

namespace quillmoor::app {

namespace {

// The walks of the keyboard's landing table heard since a step last judged where the keyboard
// landed: the event walked, the place its walk stood at, the control it found, and whether that
// control held the keyboard already as the walk ended (its walker gives it the keyboard after).
struct HeardWalk {
    keyboard::LandingEvent event;
    keyboard::LandingPlace place;
    QPointer<QQuickItem> control;
    bool held = false;
};

std::vector<HeardWalk>& heard_walks() {
    static std::vector<HeardWalk> heard;
    return heard;
}

// The window the script drives, whose keyboard a walk that moves nothing leaves where it is.
QPointer<QQuickWindow>& scripted_window() {
    static QPointer<QQuickWindow> window;
    return window;
}

bool holds_keyboard(const QQuickItem& control, const QQuickItem* focus) {
    return focus != nullptr && (focus == &control || control.isAncestorOf(focus));
}

void hear_walk(keyboard::LandingEvent event, const keyboard::Landing& landing) {
    // A walk that lands on `stays` (its order's last place) leaves the keyboard on what holds it:
    // that is the control it found; an order that ran out without it found none.
    const std::span<const keyboard::LandingPlace> order = keyboard::landing_order(event);
    const bool stays = landing.control == nullptr && !landing.stopped &&
                       std::ranges::find(order, keyboard::LandingPlace::stays) != order.end();
    const QQuickWindow* const scripted = scripted_window();
    QQuickItem* const control = stays && scripted != nullptr ? scripted->activeFocusItem() : landing.control;
    const QQuickWindow* const window = control != nullptr ? control->window() : nullptr;
    const bool held = window != nullptr && holds_keyboard(*control, window->activeFocusItem());
    heard_walks().push_back({event, stays ? keyboard::LandingPlace::stays : landing.place, control, held});
}

// The walk that placed the keyboard where `focus` is: the last one heard whose control holds it
// now and did not hold it as the walk ended (it moved it there); where none moved it, the last
// one that found it there already (it kept it there). Null where no walk found it: a walk that
// merely ran meanwhile, elsewhere or without a control, placed nothing.
const HeardWalk* walk_that_placed(const QQuickItem* focus) {
    const std::vector<HeardWalk>& heard = heard_walks();
    const auto holds = [&](const HeardWalk& walk) { return walk.control && holds_keyboard(*walk.control, focus); };
    const auto moved = std::ranges::find_if(heard.rbegin(), heard.rend(),
                                            [&](const HeardWalk& walk) { return holds(walk) && !walk.held; });
    if (moved != heard.rend()) return &*moved;
    const auto kept = std::ranges::find_if(heard.rbegin(), heard.rend(), holds);
    return kept != heard.rend() ? &*kept : nullptr;
}

// Reports, under `label`, the event whose walk placed the keyboard where `focus` is and the place
// it stood at ("walked|<label>|<event>|<place>", both empty where no walk did), and starts the
// next count.
QString walked_since(const QString& label, const QQuickItem* focus) {
    const auto name = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    const HeardWalk* const placed = walk_that_placed(focus);
    const QString line = QStringLiteral("walked|%1|%2|%3")
                             .arg(label, placed != nullptr ? name(keyboard::event_name(placed->event)) : QString(),
                                  placed != nullptr ? name(keyboard::place_name(placed->place)) : QString());
    heard_walks().clear();
    return line;
}

// Long enough for a loaded machine; a step waits only as long as its condition is false.
constexpr auto step_patience = std::chrono::seconds(30);
// How long a step may leave the keyboard astray: a control made anew takes it back a few
// frames after a reload.
constexpr auto keyboard_patience = std::chrono::seconds(10);
// How long texts of another language may stay after a change of language, while a page reads
// again in the new one.
constexpr auto foreign_patience = std::chrono::seconds(5);
// How long a reader outside the program may take over a held state.
constexpr auto hold_patience = std::chrono::minutes(10);
// The spacing of the presses over a surface: narrower than its least bands (a title row, the
// gap between two fields), so each is pressed.
constexpr qreal kSurfaceGridStep = 12;
// What a step that reports its own fault keeps of its patience for the report: it waits for its
// condition until then, and reports what it saw instead of failing the script.
constexpr auto judging_margin = std::chrono::seconds(1);
// The least face of a form's own lines (its notes and refusals): a refusal drawn smaller
// reads as a footnote beside the fields it names.
constexpr int kBodyPixelSize = 12;

// An item's property a step reads: "name", or "name[n]", entry n of a list property
// ("cells[1]", a table row's second text).
struct Reading {
    QByteArray property;
    qsizetype element = -1;
};

Reading reading_of(const QString& text) {
    QByteArray property = text.toUtf8();
    const qsizetype open = property.indexOf('[');
    if (open <= 0 || !property.endsWith(']')) return {property};
    const qsizetype element = property.mid(open + 1, property.size() - open - 2).toLongLong();
    property.truncate(open);
    return {property, element};
}

// Entry `index` of a list held by a property: a JavaScript array or a list of variants.
QVariant element_of(const QVariant& list, qsizetype index) {
    if (list.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue array = list.value<QJSValue>();
        return array.isArray() && index < array.property(QStringLiteral("length")).toInt()
                   ? array.property(static_cast<quint32>(index)).toVariant()
                   : QVariant();
    }
    const QVariantList entries = list.toList();
    return index < entries.size() ? entries.at(index) : QVariant();
}

// The value a reading names on `object`, invalid when it has none.
QVariant read(const QObject& object, const Reading& reading) {
    const QVariant value = object.property(reading.property.constData());
    return value.isValid() && reading.element >= 0 ? element_of(value, reading.element) : value;
}

struct Segment {
    QString name;
    Reading property;
    QString value;
    // "@property*=value": the property's text holds the value.
    bool contains = false;
};

Segment segment_of(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at < 0) return {text, {}, {}};
    const QString condition = text.mid(at + 1);
    const qsizetype equals = condition.indexOf(QLatin1Char('='));
    QString property = condition.left(equals);
    const bool contains = property.endsWith(QLatin1Char('*'));
    if (contains) property.chop(1);
    return {text.left(at), reading_of(property), condition.mid(equals + 1), contains};
}

bool matches(const QQuickItem& item, const Segment& segment) {
    if (segment.name != QLatin1String("*") && item.objectName() != segment.name) return false;
    if (segment.property.property.isEmpty()) return true;
    const QVariant value = read(item, segment.property);
    if (!value.isValid()) return false;
    return segment.contains ? value.toString().contains(segment.value) : value.toString() == segment.value;
}

// Where the "fit" step writes its picture of the window: "<folder>/<label>.png", the
// label's spaces as "_", when QUILLMOOR_FIT_PICTURES names a folder.
QString fit_picture_path(const QString& label) {
    const QString folder = qEnvironmentVariable("QUILLMOOR_FIT_PICTURES");
    if (folder.isEmpty()) return {};
    QString name = label;
    name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Shown descendants of `root` that match, depth first.
void collect(QQuickItem* root, const Segment& segment, std::vector<QQuickItem*>& found) {
    for (QQuickItem* const child : root->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0.0) continue;
        if (matches(*child, segment)) found.push_back(child);
        collect(child, segment, found);
    }
}

QQuickItem* find_item(QQuickWindow& view, const QString& path) {
    std::vector<QQuickItem*> current{view.contentItem()};
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const Segment segment = segment_of(part);
        std::vector<QQuickItem*> next;
        for (QQuickItem* const root : current) collect(root, segment, next);
        current.clear();
        for (QQuickItem* const item : next) {
            if (std::ranges::find(current, item) == current.end()) current.push_back(item);
        }
        if (current.empty()) return nullptr;
    }
    return current.empty() || current.front() == view.contentItem() ? nullptr : current.front();
}

QRectF scene_rect(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// Scrolls every list around `item` until the item lies inside it, as the user's wheel or
// scroll bar would.
void bring_into_view(QQuickItem& item) {
    for (QQuickItem* parent = item.parentItem(); parent != nullptr; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable")) continue;
        const QRectF inside = item.mapRectToItem(parent, QRectF(0, 0, item.width(), item.height()));
        const qreal content_y = parent->property("contentY").toReal();
        const qreal top = parent->property("originY").toReal();
        const qreal bottom = top + std::max<qreal>(0, parent->property("contentHeight").toReal() - parent->height());
        qreal wanted = content_y;
        if (inside.top() < 0) wanted = content_y + inside.top();
        if (inside.bottom() > parent->height()) wanted = content_y + inside.bottom() - parent->height();
        wanted = std::clamp(wanted, top, std::max(top, bottom));
        if (wanted != content_y) parent->setProperty("contentY", wanted);
        // A table wider than its card is scrolled sideways until the whole item shows (its
        // centre, when it is wider than the view): a button half in view takes no click at
        // its centre.
        const qreal content_x = parent->property("contentX").toReal();
        const qreal left = parent->property("originX").toReal();
        const qreal right = left + std::max<qreal>(0, parent->property("contentWidth").toReal() - parent->width());
        const qreal centre = (inside.left() + inside.right()) / 2;
        qreal wanted_x = content_x;
        if (inside.width() > parent->width()) {
            if (centre < 0 || centre > parent->width()) wanted_x = content_x + centre - parent->width() / 2;
        } else if (inside.left() < 0) {
            wanted_x = content_x + inside.left();
        } else if (inside.right() > parent->width()) {
            wanted_x = content_x + inside.right() - parent->width();
        }
        wanted_x = std::clamp(wanted_x, left, std::max(left, right));
        if (wanted_x != content_x) parent->setProperty("contentX", wanted_x);
    }
}

// Lays the window out as its next frame will show it, so a click lands where the user
// sees the item: until then a layout that changed (an editor closed beside a table) still
// has its old places, and a clipping parent can take the click from the item.
void lay_out(QQuickWindow& view) { (void)view.grabWindow(); }

QString settle_flicks(QQuickWindow& view);

// Scrolls every view that holds `item` until its top is the top of that view (as far as the
// view scrolls), as a user scrolling down to a card does.
void scroll_to_top_of(QQuickItem& item) {
    for (QQuickItem* parent = item.parentItem(); parent != nullptr; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable")) continue;
        const qreal top = parent->property("originY").toReal();
        const qreal bottom = top + std::max<qreal>(0, parent->property("contentHeight").toReal() - parent->height());
        const qreal wanted = parent->property("contentY").toReal() + item.mapToItem(parent, QPointF(0, 0)).y();
        parent->setProperty("contentY", std::clamp(wanted, top, std::max(top, bottom)));
    }
}

// Where the user sees the item's centre as the window lays it out now, or nothing when it is
// outside the window or cut away by a part that clips it (a header scrolled away with the
// form under it): the user cannot click there, though the toolkit would still deliver it.
std::optional<QPointF> seen_centre(QQuickWindow& view, QQuickItem& item) {
    lay_out(view);
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QRectF shown(0, 0, view.width(), view.height());
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip()) shown = shown.intersected(scene_rect(*at));
    }
    if (!shown.contains(centre)) return std::nullopt;
    return centre;
}

// The middle of the part of the item the user sees, inside the window and every part that clips
// it, or nothing when none of it shows: a hand turns the wheel over what it sees of a list
// whose middle lies under the window's edge.
std::optional<QPointF> seen_middle(QQuickWindow& view, QQuickItem& item) {
    lay_out(view);
    QRectF shown = scene_rect(item).intersected(QRectF(0, 0, view.width(), view.height()));
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip()) shown = shown.intersected(scene_rect(*at));
    }
    if (shown.isEmpty()) return std::nullopt;
    return shown.center();
}

// Clicks the item's centre where the user sees it; false, with nothing clicked, when they
// do not see it.
bool click_at_centre(QQuickWindow& view, QQuickItem& item) {
    const std::optional<QPointF> centre = seen_centre(view, item);
    if (!centre) return false;
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre->toPoint());
    return true;
}

// Whether a press of the mouse reached `target` or a part of it, as the window hands it from
// the topmost part under the pointer down to the one that takes it, while it is installed on
// the application; else the first part it went to. Judged as the press is delivered: what
// the press does (a row switched, its list made anew) may take those parts away at once.
class PressWatch : public QObject {
public:
    explicit PressWatch(QQuickItem& target) : target_(&target) {}

    bool reached = false;
    QString other;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const item = event->type() == QEvent::MouseButtonPress ? qobject_cast<QQuickItem*>(watched) : nullptr;
        if (item != nullptr && !target_.isNull() && (item == target_ || target_->isAncestorOf(item))) {
            reached = true;
        } else if (item != nullptr && other.isEmpty()) {
            other = testing::item_path(*item);
            if (other.isEmpty()) other = QString::fromLatin1(item->metaObject()->className());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QQuickItem> target_;
};

// Clicks the item's centre where the user sees it, as `click_at_centre` does (`press` gives
// the click at the point it is handed), and tells what the press reached: the item or a part
// of it (true), or what took it instead; nothing when the user does not see the item, and
// nothing was clicked.
std::optional<std::pair<bool, QString>> click_reaching(QQuickWindow& view, QQuickItem& item,
                                                       const std::function<void(QPointF)>& press) {
    const std::optional<QPointF> centre = seen_centre(view, item);
    if (!centre) return std::nullopt;
    PressWatch watch(item);
    QCoreApplication::instance()->installEventFilter(&watch);
    press(*centre);
    QCoreApplication::instance()->removeEventFilter(&watch);
    if (watch.reached) return std::pair{true, QString()};
    return std::pair{false, watch.other.isEmpty() ? QStringLiteral("nothing") : watch.other};
}

// A notch of the wheel stamped on the clock of the script's mouse, later than its last press, as
// the system stamps every notch: a view drops a notch stamped no later than the event before
// it (it cannot tell the notch's speed), so a list the mouse never pressed turned only once.
void stamp_notch(QWheelEvent& wheel) { wheel.setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp += 1)); }

// One notch of the wheel toward an item no view around it scrolls to, over the window's
// part nearest it, as a user brings back a header that scrolled away with the form below.
void wheel_toward(QQuickWindow& view, QQuickItem& item) {
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    const QPointF where(std::clamp<qreal>(centre.x(), 1, view.width() - 1),
                        std::clamp<qreal>(centre.y(), view.height() / 4, view.height() * 3 / 4));
    const int notch = centre.y() < view.height() / 2 ? 120 : -120;
    QWheelEvent wheel(where, view.mapToGlobal(where), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    stamp_notch(wheel);
    QCoreApplication::sendEvent(&view, &wheel);
}

// One press and release of the left button at `where`, stamped `at` on the clock the
// window's double-click detection reads.
void press_and_release(QQuickWindow& view, QPointF where, int at) {
    const QPointF global = view.mapToGlobal(where);
    qt_handleMouseEvent(&view, where, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        at);
    qt_handleMouseEvent(&view, where, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        at);
    QCoreApplication::processEvents();
}

Qt::Key key_named(const QString& name) {
    if (name == QLatin1String("Escape")) return Qt::Key_Escape;
    if (name == QLatin1String("Return")) return Qt::Key_Return;
    if (name == QLatin1String("Tab")) return Qt::Key_Tab;
    if (name == QLatin1String("Backtab")) return Qt::Key_Backtab;
    if (name == QLatin1String("Down")) return Qt::Key_Down;
    if (name == QLatin1String("Up")) return Qt::Key_Up;
    if (name == QLatin1String("Left")) return Qt::Key_Left;
    if (name == QLatin1String("Right")) return Qt::Key_Right;
    if (name == QLatin1String("Home")) return Qt::Key_Home;
    if (name == QLatin1String("End")) return Qt::Key_End;
    if (name == QLatin1String("Space")) return Qt::Key_Space;
    if (name == QLatin1String("PageUp")) return Qt::Key_PageUp;
    if (name == QLatin1String("PageDown")) return Qt::Key_PageDown;
    return Qt::Key_unknown;
}

// Return or Space as the keyboard sends it, at `time` on the events' clock: the window tells
// a key pressed twice within a double click's time from two presses by that clock.
void press_stamped(QQuickWindow& view, Qt::Key key, ulong time) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    press.setTimestamp(time);
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    release.setTimestamp(time);
    QCoreApplication::sendEvent(&view, &release);
    QCoreApplication::processEvents();
}

// All the text of the field that has the focus selected, as Ctrl+A selects it: sent to the
// window at once, as the characters typed after it are, so that it comes before them on every
// platform (the xcb platform's test keys may arrive after them).
void select_all(QQuickWindow& view) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCoreApplication::sendEvent(&view, &release);
}

// Each character as the keyboard sends it to the item that has the focus.
void type_text(QQuickWindow& view, const QString& text) {
    for (const QChar character : text) {
        const int key = character.unicode() < 128 ? int{character.toUpper().unicode()} : int{Qt::Key_unknown};
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&view, &release);
    }
}

// While set, a backup being written waits once it has copied the data file, before it is
// checked and moved into place, on the worker that writes it: a walk holds the window in the
// state a running backup shows. Set by the script's "backup held", cleared by "backup
// released" and by the script's end, however it ends.
std::atomic<bool> backups_held{false};

void hold_written_backups(std::string_view step) {
    if (step == "snapshot.copied") backups_held.wait(true);
}

void let_backups_go() {
    backups_held.store(false);
    backups_held.notify_all();
}

QString text_of(const QVariant& value) {
    if (auto* const object = value.value<QObject*>(); object != nullptr) {
        if (auto* const model = qobject_cast<RecordListModel*>(object)) return QString::number(model->count());
        return object->property("count").toString();
    }
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

bool has_focus_within(QQuickWindow& view, QQuickItem& item) {
    QQuickItem* const focused = view.activeFocusItem();
    return focused != nullptr && (focused == &item || item.isAncestorOf(focused));
}

// Tells whether the user's last input to a window was a key or a press of the mouse.
class InputWatch : public QObject {
public:
    InputWatch(QObject* parent, std::function<void(bool)> noted) : QObject(parent), noted_(std::move(noted)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) noted_(true);
        if (event->type() == QEvent::MouseButtonPress) noted_(false);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> noted_;
};

class Script : public std::enable_shared_from_this<Script> {
public:
    Script(QObject& window, QQuickWindow& view, std::deque<QString> steps, std::function<void(const QString&)> report)
        : window_(&window), view_(&view), steps_(std::move(steps)), report_(std::move(report)) {
        scripted_window() = &view;
        keyboard::hear_walks(&hear_walk);
    }

    void start() {
        auto* const timer = new QTimer(view_.data());
        QObject::connect(timer, &QTimer::timeout, timer, [timer, self = shared_from_this()] {
            if (!self->tick()) timer->stop();
        });
        // Every frame the window draws, counted for the steps that judge a layout once it
        // stands still over a frame.
        QObject::connect(view_.data(), &QQuickWindow::frameSwapped, timer, [self = weak_from_this()] {
            if (const auto script = self.lock()) ++script->frames_;
        });
        view_->installEventFilter(new InputWatch(timer, [self = weak_from_this()](bool key) {
            if (const auto script = self.lock()) {
                script->key_input_ = key;
                if (key) script->view_moved_ = false;
            }
        }));
        restart_patience();
        timer->start(20);
    }

private:
    enum class Outcome { done, waiting, failed };

    // False once the script has ended. However it ends, a backup it held is let go, so that
    // the worker writing it never waits for a script that is gone.
    bool tick() {
        const bool goes_on = run_steps();
        if (!goes_on) let_backups_go();
        return goes_on;
    }

    bool run_steps() {
        if (window_.isNull() || view_.isNull()) return false;
        while (!steps_.empty() || judged_.has_value()) {
            // Each step leaves the keyboard on a control the user can see: judged once the
            // window has answered the step, before the next one acts.
            if (judged_.has_value() && !(!steps_.empty() && steps_.front().startsWith(QLatin1String("pause\t")))) {
                const QString why = keyboard_fault();
                if (!why.isEmpty()) {
                    if (std::chrono::steady_clock::now() < judge_deadline_) return true;
                    report_(QStringLiteral("script-failed|") +
                            QString(*judged_).replace(QLatin1Char('\t'), QLatin1Char(' ')) +
                            QStringLiteral("|the keyboard after this step: ") + why);
                    return false;
                }
                judged_.reset();
            }
            if (steps_.empty()) break;
            const QString step = steps_.front();
            const Outcome outcome = attempt(step);
            if (outcome == Outcome::waiting) {
                if (std::chrono::steady_clock::now() < deadline_) return true;
                report_(QStringLiteral("script-failed|") + QString(step).replace(QLatin1Char('\t'), QLatin1Char(' ')) +
                        QLatin1Char('|') + (why_.isEmpty() ? QStringLiteral("timed out") : why_));
                return false;
            }
            if (outcome == Outcome::failed) {
                report_(QStringLiteral("script-failed|") + QString(step).replace(QLatin1Char('\t'), QLatin1Char(' ')) +
                        QLatin1Char('|') + why_);
                return false;
            }
            after_pause_ = step.startsWith(QLatin1String("pause\t"));
            steps_.pop_front();
            const bool clicked = clicking_;
            restart_patience();
            if (moves_the_view(step)) view_moved_ = true;
            if (!step.startsWith(QLatin1String("quit")) && !step.startsWith(QLatin1String("close"))) {
                judged_ = step;
                judged_click_ = clicked;
                judge_deadline_ = std::chrono::steady_clock::now() + keyboard_patience;
            }
            // A step that acted lets the window answer before the next one looks at it, unless
            // a pause follows: it counts from that act, and "pause 0" goes on in the same turn.
            if (acted_) {
                acted_ = false;
                last_act_ = std::chrono::steady_clock::now();
                if (steps_.empty() || !steps_.front().startsWith(QLatin1String("pause\t"))) return true;
            }
        }
        report_(QStringLiteral("script-done"));
        return false;
    }

    // Whether `step` scrolls a view as the user's wheel or scroll bar does, which leaves the
    // keyboard where it was, maybe out of view.
    static bool moves_the_view(const QString& step) {
        const Verb* const verb = verb_named(step.section(QLatin1Char('\t'), 0, 0));
        return verb != nullptr && verb->moves_the_view;
    }

    // Why the keyboard is not where the user can see it: on no shown, enabled control of the
    // topmost surface, or, after a key, on one that draws no ring or stands out of view (a
    // wheel or a drag since may have scrolled it away: the user moved the view, not the focus).
    QString keyboard_fault() {
        QQuickWindow& view = *view_;
        if (QString why = testing::keyboard_astray(view); !why.isEmpty()) return why;
        if (!key_input_) {
            // After a click a drawn ring stands on what was pressed, or where it was.
            return judged_click_ ? testing::ring_astray_after_click(view, before_click_, pressed_.data()) : QString();
        }
        if (QString why = testing::focus_unringed(view); !why.isEmpty()) return why;
        return view_moved_ ? QString() : testing::focus_out_of_view(view);
    }

    // What the window showed as the step's click was given, for the ring it leaves.
    void note_click(QQuickItem& pressed) {
        before_click_ = testing::before_click(*view_, &pressed);
        pressed_ = &pressed;
        clicking_ = true;
    }

    void restart_patience() {
        clicking_ = false;
        clicked_at_.reset();
        pressed_before_.clear();
        first_clicked_ = false;
        deadline_ = std::chrono::steady_clock::now() + step_patience;
        phase_ = 0;
        why_.clear();
    }

    // Whether what a step judges still moves: `now`, the places it reads, is not yet the same
    // as at the step's last look with a frame drawn between. However long a busy machine makes
    // a turn or a frame, the step looks again until the layout stands still.
    bool still_moving(const QString& now) {
        if (phase_ == 0 || now != watched_) {
            phase_ = 1;
            watched_ = now;
            watched_frame_ = frames_;
            view_->update();
            return true;
        }
        if (frames_ == watched_frame_) {
            view_->update();
            return true;
        }
        return false;
    }

    // The places of `items` in the window, and the scroll of every list around them.
    static QString places_of(const std::vector<const QQuickItem*>& items) {
        QStringList place;
        for (const QQuickItem* const item : items) {
            const QRectF box = testing::scene_box(*item);
            place << QStringLiteral("%1,%2,%3,%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
            for (const QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
                if (at->inherits("QQuickFlickable")) {
                    place << at->property("contentX").toString() + QLatin1Char(':') +
                                 at->property("contentY").toString();
                }
            }
        }
        return place.join(QLatin1Char(' '));
    }

    Outcome waiting(const QString& why) {
        why_ = why;
        return Outcome::waiting;
    }
    Outcome failed(const QString& why) {
        why_ = why;
        return Outcome::failed;
    }
    Outcome acted() {
        acted_ = true;
        return Outcome::done;
    }

    // The item at `path` once it is shown and enabled.
    QQuickItem* usable(const QString& path) {
        QQuickItem* const item = find_item(*view_, path);
        if (item == nullptr) {
            why_ = QStringLiteral("no item ") + path;
            return nullptr;
        }
        if (!item->isEnabled()) {
            why_ = QStringLiteral("disabled ") + path;
            return nullptr;
        }
        return item;
    }

    // What holds the keyboard, named for a step's report.
    QString keyboard_holder() const {
        const QQuickItem* const focused = view_->activeFocusItem();
        if (focused == nullptr || focused == view_->contentItem()) return QStringLiteral("the window");
        const QString path = testing::item_path(*focused);
        return path.isEmpty() ? QString::fromLatin1(focused->metaObject()->className()) : path;
    }

    // A click on `item` that the window answers (`answered`: a field holding the keyboard, the
    // first click of a double click taken): pressed at its centre once it stands still where
    // the user sees it, then awaited. A click the window could not answer is given again
    // rather than awaited to the end of the patience: when the press reached no part of the
    // item (a part laid over it took it), and, with `again`, when the window stands still
    // without the answer. On a busy machine a split line added just before takes the keyboard
    // in its amount once it shows, which may be in the very turn of the click on another
    // line: that field held the keyboard for a moment and lost it, and nothing gives it back
    // but a second click. `again` is only for a click a second one does not undo. Done once
    // answered; otherwise waiting, saying what the step saw: where the item was pressed and
    // stands now, and what holds the keyboard.
    Outcome click_for(QQuickItem& item, const std::function<bool()>& answered, const QString& unanswered, bool again,
                      const std::function<void(QPointF)>& press = {}) {
        QQuickWindow& view = *view_;
        if (clicked_at_ && answered()) {
            clicked_at_.reset();
            return Outcome::done;
        }
        lay_out(view);
        const QString place = places_of({&item});
        if (clicked_at_) {
            const QString seen = QStringLiteral("%1 (pressed at %2, standing at %3; %4 holds the keyboard)")
                                     .arg(unanswered, *clicked_at_, place, keyboard_holder());
            if (!press_missed_.isEmpty()) {
                why_ = seen + QStringLiteral("; the press went to ") + press_missed_;
            } else if (!again || still_moving(place + QLatin1Char(' ') + keyboard_holder())) {
                return waiting(seen);
            } else {
                why_ = seen;
            }
            // Pressed again, from a new look at where the item stands.
            pressed_before_ = QStringLiteral("; pressed before, ") + why_;
            clicked_at_.reset();
            phase_ = 0;
            return Outcome::waiting;
        }
        bring_into_view(item);
        if (still_moving(places_of({&item}))) return waiting(QStringLiteral("the item still moves") + pressed_before_);
        const std::optional<std::pair<bool, QString>> reached = click_reaching(
            view, item, press ? press : [&view](QPointF where) {
                QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, where.toPoint());
            });
        if (!reached) {
            wheel_toward(view, item);
            phase_ = 0;
            return waiting(QStringLiteral("the item is not where the user sees it") + pressed_before_);
        }
        clicked_at_ = place;
        press_missed_ = reached->first ? QString() : reached->second;
        phase_ = 0;
        return waiting(unanswered);
    }

    // One verb of the script: its name, what answers it (handed the step's fields, the verb first),
    // and whether it scrolls a view as the user's wheel or scroll bar does, which leaves the
    // keyboard where it was, maybe out of view.
    struct Verb {
        std::string_view name;
        Outcome (*answer)(Script& script, const QStringList& field);
        bool moves_the_view = false;
    };

    // A handler of the script's own as a verb's answer.
    template <Outcome (Script::*handler)(const QStringList&)>
    static Outcome by(Script& script, const QStringList& field) {
        return (script.*handler)(field);
    }

    // The verb named `name`, null for a step the script does not know. The verbs by family, each
    // named once.
    static const Verb* verb_named(const QString& name) {
        // The keyboard: keys, text typed, Tab walked round the window or along a list.
        static constexpr auto kKeys = std::to_array<Verb>({
            {"key", &Script::by<&Script::key_step>},
            {"double_return",
             [](Script& script, const QStringList& field) {
                 return script.double_key(Qt::Key_Return, field.value(1), field.value(2).toInt());
             }},
            {"double_key", &Script::by<&Script::double_key_step>},
            {"type", &Script::by<&Script::type_step>},
            {"type_here", &Script::by<&Script::type_here_step>},
            {"select_all", &Script::by<&Script::select_all_step>},
            {"type_later", [](Script& script,
                              const QStringList& field) { return script.type_later(field.value(1), field.value(2)); }},
            {"type_back",
             [](Script& script, const QStringList& field) { return script.type_back(field.value(1), field.value(2)); }},
            {"tab_to", [](Script& script, const QStringList& field) { return script.tab_to(field.value(1)); }},
            {"tab_along",
             [](Script& script, const QStringList& field) {
                 return script.tab_along(field.value(1), field.value(2), field.value(3), field.value(4));
             }},
            {"tab_walk",
             [](Script& script, const QStringList& field) {
                 return script.tab_walk(field.value(1), field.value(2).toInt());
             }},
            {"focus_row", [](Script& script, const QStringList& field) { return script.focus_row(field.value(1)); }},
            {"row_keys_walk",
             [](Script& script, const QStringList& field) { return script.row_keys_walk(field.value(1)); }},
            {"page_keys", &Script::by<&Script::page_keys_step>, true},
        });
        // The mouse: clicks and presses, the wheel, the pointer at rest, a view scrolled by hand.
        static constexpr auto kMouse = std::to_array<Verb>({
            {"click", &Script::by<&Script::click_step>},
            {"double_click",
             [](Script& script, const QStringList& field) {
                 return script.double_click(field.value(1), field.value(2));
             }},
            {"click_at", &Script::by<&Script::click_at_step>},
            {"press_inside",
             [](Script& script, const QStringList& field) { return script.press_inside(field.value(1)); }},
            {"press_beside",
             [](Script& script, const QStringList& field) {
                 return script.press_beside(field.value(1), field.value(2));
             }},
            {"hover", &Script::by<&Script::hover_step>, true},
            {"wheel",
             [](Script& script, const QStringList& field) {
                 return script.wheel(field.value(1), field.value(2).toInt());
             },
             true},
            {"wheel_to",
             [](Script& script, const QStringList& field) {
                 return script.wheel_to(field.value(1), field.value(2), field.value(3),
                                        field.value(4) == QLatin1String("up"));
             },
             true},
            {"scroll", &Script::by<&Script::scroll_step>, true},
            {"scroll_to_ends", [](Script& script, const QStringList&) { return script.scroll_to_ends(); }, true},
            {"show_top", &Script::by<&Script::show_top_step>, true},
        });
        // Where the keyboard is: its landing judged, its surface and that surface's ways out.
        static constexpr auto kKeyboardPlace = std::to_array<Verb>({
            {"keyboard_on",
             [](Script& script, const QStringList& field) {
                 return script.keyboard_on(field.value(1), field.value(2));
             }},
            {"first_field",
             [](Script& script, const QStringList& field) { return script.first_field(field.value(1)); }},
            {"focus",
             [](Script& script, const QStringList& field) { return script.focus(field.value(1), field.value(2)); }},
            {"in_view",
             [](Script& script, const QStringList& field) { return script.in_view(field.value(1), field.value(2)); },
             true},
            {"form_state", [](Script& script, const QStringList& field) { return script.form_state(field.value(1)); }},
            {"ways_out", [](Script& script, const QStringList& field) { return script.ways_out(field.value(1)); }},
            {"away",
             [](Script& script, const QStringList& field) { return script.away(field.value(1), field.value(2)); }},
        });
        // Forms: choices made and walked, refusals, proposals, questions answered.
        static constexpr auto kForms = std::to_array<Verb>({
            {"choose",
             [](Script& script, const QStringList& field) { return script.choose(field.value(1), field.value(2)); }},
            {"each_choice",
             [](Script& script, const QStringList& field) {
                 return script.each_choice(field.value(1), field.value(2));
             }},
            {"mark_choice",
             [](Script& script, const QStringList& field) {
                 return script.mark_choice(field.value(1), field.value(2).toInt());
             }},
            {"refusal",
             [](Script& script, const QStringList& field) {
                 return script.refusal(field.value(1), field.value(2), field.mid(3), true);
             }},
            {"standing_refusal",
             [](Script& script, const QStringList& field) {
                 return script.refusal(field.value(1), field.value(2), field.mid(3), false);
             }},
            {"no_refusal", [](Script& script,
                              const QStringList& field) { return script.no_refusal(field.value(1), field.value(2)); }},
            {"proposals",
             [](Script& script, const QStringList& field) { return script.proposals(field.value(1), field.value(2)); }},
            {"proposals_unrefused",
             [](Script& script, const QStringList& field) {
                 return script.proposals_unrefused(field.value(1), field.value(2));
             }},
            {"answered",
             [](Script& script, const QStringList& field) {
                 return script.answered(field.value(1), field.value(2), field.value(3));
             }},
            {"boxes", &Script::by<&Script::boxes_step>},
        });
        // A screen reader: accessible actions, what it hears, a state held for an outside reader.
        static constexpr auto kAccessible = std::to_array<Verb>({
            {"act",
             [](Script& script, const QStringList& field) { return script.act(field.value(1), field.value(2)); }},
            {"act_entry",
             [](Script& script, const QStringList& field) {
                 return script.act_entry(field.value(1), field.value(2).toInt());
             }},
            {"described", [](Script& script, const QStringList& field) { return script.described(field.value(1)); }},
            {"heard",
             [](Script& script, const QStringList& field) {
                 return script.heard(field.value(1), field.value(2), field.mid(3));
             }},
            {"heard_alone",
             [](Script& script, const QStringList& field) {
                 return script.heard_alone(field.value(1), field.value(2), field.value(3), field.value(4));
             }},
            {"hold", &Script::by<&Script::hold_step>},
        });
        // Reading the window: properties and items awaited or reported, places, rows, figures.
        static constexpr auto kReading = std::to_array<Verb>({
            {"wait", &Script::by<&Script::wait_step>},
            {"wait_not", &Script::by<&Script::wait_not_step>},
            {"wait_item", &Script::by<&Script::wait_item_step>},
            {"gone", &Script::by<&Script::gone_step>},
            {"report", &Script::by<&Script::report_step>},
            {"report_item", &Script::by<&Script::report_item_step>},
            {"geometry", &Script::by<&Script::geometry_step>},
            {"view_places", &Script::by<&Script::view_places_step>},
            {"rows", &Script::by<&Script::rows_step>},
            {"net_worth_figures", &Script::by<&Script::net_worth_figures_step>},
        });
        // The window's picture: a frame drawn, a shot, texts cut, faint or of another language.
        static constexpr auto kPictures = std::to_array<Verb>({
            {"drawn", &Script::by<&Script::drawn_step>},
            {"shot", &Script::by<&Script::shot_step>},
            {"fit", &Script::by<&Script::fit_step>},
            {"inside", &Script::by<&Script::inside_step>},
            {"ends_whole", &Script::by<&Script::ends_whole_step>},
            {"lines_with_titles", &Script::by<&Script::lines_with_titles_step>, true},
            {"contrast", &Script::by<&Script::contrast_step>},
            {"foreign", &Script::by<&Script::foreign_step>},
            {"own_texts", &Script::by<&Script::own_texts_step>},
        });
        // The side bar while a surface is open.
        static constexpr auto kSideBar = std::to_array<Verb>({
            {"side_bar_refused",
             [](Script& script, const QStringList& field) { return script.side_bar_refused(field.value(1)); }},
            {"side_bar_unchanged", [](Script& script, const QStringList&) { return script.side_bar_unchanged(); }},
            {"side_bar_free", [](Script& script, const QStringList&) { return script.side_bar_free(); }},
        });
        // The program: properties set, callbacks, the language, the window's size, the disk,
        // backups, pauses and the end.
        static constexpr auto kProgram = std::to_array<Verb>({
            {"set", &Script::by<&Script::set_step>},
            {"invoke", &Script::by<&Script::invoke_step>},
            {"call", &Script::by<&Script::call_step>},
            {"language", &Script::by<&Script::language_step>},
            {"resize", &Script::by<&Script::resize_step>},
            {"pause", &Script::by<&Script::pause_step>},
            {"collect_garbage", &Script::by<&Script::collect_garbage_step>},
            {"disk", [](Script& script, const QStringList& field) { return script.set_disk(field.value(1)); }},
            {"backup", &Script::by<&Script::backup_step>},
            {"close", &Script::by<&Script::close_step>},
            {"quit", &Script::by<&Script::quit_step>},
        });
        static const std::map<QString, const Verb*> verbs = [] {
            const std::array<std::span<const Verb>, 9> families = {
                kKeys, kMouse, kKeyboardPlace, kForms, kAccessible, kReading, kPictures, kSideBar, kProgram};
            std::map<QString, const Verb*> named;
            for (const std::span<const Verb> family : families) {
                for (const Verb& verb : family) {
                    const QString spelled =
                        QString::fromLatin1(verb.name.data(), static_cast<qsizetype>(verb.name.size()));
                    if (!named.emplace(spelled, &verb).second) {
                        qFatal("the script's verb %s is named twice", verb.name.data());
                    }
                }
            }
            return named;
        }();
        const auto verb = verbs.find(name);
        return verb != verbs.end() ? verb->second : nullptr;
    }

    Outcome attempt(const QString& step) {
        const QStringList field = step.split(QLatin1Char('\t'));
        const Verb* const verb = verb_named(field.value(0));
        if (verb == nullptr) return failed(QStringLiteral("unknown step"));
        return verb->answer(*this, field);
    }

    Outcome click_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* const item = usable(field.value(1));
        if (item == nullptr) return Outcome::waiting;
        lay_out(view);
        bring_into_view(*item);
        // Pressed where it stands once what came before is laid out (a preview's rows made
        // above it move it down): brought into view again until it stands still, unless a
        // pause has timed the press.
        if (!after_pause_ && still_moving(places_of({item}))) {
            return waiting(QStringLiteral("the item still moves"));
        }
        // Further clicks follow at once, before the window has answered the first.
        const int times = std::max(1, field.value(2).toInt());
        note_click(*item);
        if (!click_at_centre(view, *item)) {
            wheel_toward(view, *item);
            return waiting(QStringLiteral("the item is not where the user sees it"));
        }
        for (int i = 1; i < times; ++i) click_at_centre(view, *item);
        return acted();
    }

    Outcome boxes_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* const form = find_item(view, field.value(2));
        if (form == nullptr) return waiting(QStringLiteral("no item ") + field.value(2));
        testing::for_each_shown_item(form, [&](QQuickItem& item) {
            if (!item.inherits("QQuickCheckBox") && !item.inherits("QQuickRadioButton")) return;
            report_(QStringLiteral("box|%1|%2|%3|%4")
                        .arg(field.value(1), item.objectName(), text_of(item.property("checked")),
                             item.property("text").toString()));
        });
        return Outcome::done;
    }

    Outcome page_keys_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* area = nullptr;
        if (!field.value(2).isEmpty()) {
            area = find_item(view, field.value(2));
            if (area == nullptr) return waiting(QStringLiteral("no item ") + field.value(2));
        }
        // The keys are pressed from a control that leaves them to the page: a field's caret
        // and a choice's entries keep theirs, so Tab goes on to the next other control.
        const auto keeps_keys = [&view] {
            const QQuickItem* const focus = view.activeFocusItem();
            return focus != nullptr && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit") ||
                                        focus->inherits("QQuickComboBox"));
        };
        for (int press = 0; press < 40 && keeps_keys(); ++press) {
            QTest::keyClick(&view, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        lay_out(view);
        const testing::PageKeysWalk walk = testing::walk_page_keys(view, area);
        if (!walk.fault.isEmpty()) report_(QStringLiteral("unscrolled|%1|%2").arg(field.value(1), walk.fault));
        report_(QStringLiteral("page_keys|%1|%2|%3")
                    .arg(field.value(1), walk.view.isEmpty() ? QStringLiteral("fits") : walk.view)
                    .arg(walk.page_downs));
        return acted();
    }

    Outcome type_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* const item = usable(field.value(1));
        if (item == nullptr) return Outcome::waiting;
        const Outcome clicked = click_for(
            *item, [&] { return has_focus_within(view, *item); }, QStringLiteral("the field did not take the focus"),
            true);
        if (clicked != Outcome::done) return clicked;
        select_all(view);
        if (field.value(2).isEmpty()) {
            QTest::keyClick(&view, Qt::Key_Delete);
        } else {
            type_text(view, field.value(2));
        }
        return acted();
    }

    Outcome type_here_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        type_text(view, field.value(1));
        return acted();
    }

    // Ctrl+A in the field holding the keyboard: what is typed next replaces its text.
    Outcome select_all_step(const QStringList& /*field*/) {
        QQuickWindow& view = *view_;
        select_all(view);
        return acted();
    }

    Outcome key_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // "Ctrl+L", "Ctrl+End": a letter or a named key with the control key held.
        const QString name = field.value(1);
        const bool control = name.startsWith(QLatin1String("Ctrl+")) && name.size() > 5;
        const bool letter = control && name.size() == 6 && name.at(5).isLetter();
        const Qt::Key key = letter    ? static_cast<Qt::Key>(name.at(5).toUpper().unicode())
                            : control ? key_named(name.mid(5))
                                      : key_named(name);
        if (key == Qt::Key_unknown) return failed(QStringLiteral("unknown key"));
        if (control) {
            QTest::keyClick(&view, key, Qt::ControlModifier);
        } else if (key == Qt::Key_Return || key == Qt::Key_Space) {
            press_stamped(view, key, next_return_time());
        } else {
            QTest::keyClick(&view, key);
        }
        return acted();
    }

    Outcome double_key_step(const QStringList& field) {
        const Qt::Key key = key_named(field.value(1));
        if (key != Qt::Key_Return && key != Qt::Key_Space) return failed(QStringLiteral("not Return or Space"));
        return double_key(key, field.value(2), field.value(3).toInt());
    }

    Outcome scroll_step(const QStringList& field) {
        QQuickItem* const item = usable(field.value(1));
        if (item == nullptr) return Outcome::waiting;
        if (!item->inherits("QQuickFlickable")) return failed(QStringLiteral("not a list"));
        item->setProperty("contentY", field.value(2).toDouble());
        return acted();
    }

    Outcome drawn_step(const QStringList& /*field*/) {
        QQuickWindow& view = *view_;
        if (phase_ == 0) {
            phase_ = 1;
            frame_drawn_ = false;
            QObject::disconnect(frame_watch_);
            frame_watch_ = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [self = weak_from_this()] {
                if (const auto script = self.lock()) script->frame_drawn_ = true;
            });
            // A frame is drawn even where nothing changed since the last one.
            view.update();
            return waiting(QStringLiteral("no frame drawn"));
        }
        if (!frame_drawn_) return waiting(QStringLiteral("no frame drawn"));
        QObject::disconnect(frame_watch_);
        return Outcome::done;
    }

    Outcome collect_garbage_step(const QStringList& /*field*/) {
        QQuickWindow& view = *view_;
        QQmlEngine* const engine = qmlEngine(view.contentItem()->childItems().value(0));
        if (engine == nullptr) return failed(QStringLiteral("no QML engine"));
        engine->collectGarbage();
        return Outcome::done;
    }

    Outcome pause_step(const QStringList& field) {
        const auto until = last_act_ + std::chrono::milliseconds(field.value(1).toInt());
        if (std::chrono::steady_clock::now() >= until) return Outcome::done;
        return waiting(QStringLiteral("pausing"));
    }

    Outcome hold_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        const QString file = qEnvironmentVariable("QUILLMOOR_E2E_HOLD_FILE");
        if (file.isEmpty()) return failed(QStringLiteral("no QUILLMOOR_E2E_HOLD_FILE names the reader's file"));
        if (phase_ == 0) {
            phase_ = 1;
            // The reader's walk of a state takes longer than any answer of the window.
            deadline_ = std::chrono::steady_clock::now() + hold_patience;
            // What the card on top draws, for the reader to find each text in what the card
            // tells it.
            for (QString text : e2e::texts_of_top_card(view)) {
                report_(QStringLiteral("drawn|%1|%2")
                            .arg(field.value(1), text.replace(QLatin1Char('|'), QLatin1Char(' '))));
            }
            // What the forms shown compute for the user, for the reader to hear each.
            for (QString text : e2e::computed_texts_shown(view)) {
                report_(QStringLiteral("computed|%1|%2")
                            .arg(field.value(1), text.replace(QLatin1Char('|'), QLatin1Char(' '))));
            }
            // Each card of the page in view, its title and what is drawn on it, for the reader
            // to hear the card named by its title and each text inside it.
            for (const e2e::PageCard& card : e2e::page_cards(view)) {
                const auto plain = [](QString text) { return text.replace(QLatin1Char('|'), QLatin1Char(' ')); };
                report_(QStringLiteral("page_card|%1|%2").arg(field.value(1), plain(card.title)));
                for (const QString& text : card.texts) {
                    report_(
                        QStringLiteral("page_card_text|%1|%2|%3").arg(field.value(1), plain(card.title), plain(text)));
                }
            }
            // The refusals standing under their fields, for the reader to hear each at its
            // field: the tree tells no colour.
            for (QQuickItem* const refusal : refusals_in(*view.contentItem())) {
                const QQuickItem* const slot = refusal->parentItem();
                if (slot == nullptr || !slot->property("refuses").isValid()) continue;
                QString text = testing::shown_text(*refusal);
                report_(QStringLiteral("refusal_shown|%1|%2")
                            .arg(field.value(1), text.replace(QLatin1Char('|'), QLatin1Char(' '))));
            }
            // Every message a slot shows (a result, a notice, a refusal), for the reader to
            // hear each as an alert or as the description of the control it concerns.
            testing::for_each_shown_item(view.contentItem(), [&](QQuickItem& item) {
                const QQuickItem* const slot = item.parentItem();
                if (!item.inherits("QQuickText") || slot == nullptr || !slot->property("refuses").isValid() ||
                    !slot->property("room_from_first_message").isValid()) {
                    return;
                }
                QString text = item.property("text").toString().simplified();
                if (text.isEmpty() || item.width() <= 0 || item.height() <= 0 || item.opacity() <= 0) return;
                report_(QStringLiteral("slot_shown|%1|%2")
                            .arg(field.value(1), text.replace(QLatin1Char('|'), QLatin1Char(' '))));
            });
            // Where the eye sees the surface on top and what the views clip away, for the
            // reader to find nothing else shown: window coordinates, and the window's size
            // for the reader to scale them to the bus's.
            const auto box = [](const QRectF& at) {
                return QStringLiteral("%1|%2|%3|%4")
                    .arg(qRound(at.x()))
                    .arg(qRound(at.y()))
                    .arg(qRound(at.width()))
                    .arg(qRound(at.height()));
            };
            report_(QStringLiteral("window_size|%1|%2|%3").arg(field.value(1)).arg(view.width()).arg(view.height()));
            if (const std::optional<e2e::TopSurface> top = e2e::top_surface_box(view)) {
                for (const QRectF& over : top->over) {
                    report_(QStringLiteral("top_surface|%1|%2").arg(field.value(1), box(over)));
                }
                report_(QStringLiteral("shade|%1|%2").arg(field.value(1), box(top->shade)));
            }
            for (const QRectF& clipped : e2e::clipped_element_boxes(view)) {
                report_(QStringLiteral("clipped|%1|%2").arg(field.value(1), box(clipped)));
            }
            report_(QStringLiteral("held|") + field.value(1));
        }
        if (!QFileInfo::exists(file)) return waiting(QStringLiteral("the reader has not let go"));
        QFile::remove(file);
        return Outcome::done;
    }

    Outcome wait_step(const QStringList& field) {
        QObject& window = *window_;
        const QString now = text_of(window.property(field.value(1).toUtf8().constData()));
        if (now == field.value(2)) return Outcome::done;
        return waiting(QStringLiteral("%1 is \"%2\"").arg(field.value(1), now));
    }

    Outcome wait_not_step(const QStringList& field) {
        QObject& window = *window_;
        const QString now = text_of(window.property(field.value(1).toUtf8().constData()));
        if (now != field.value(2)) return Outcome::done;
        return waiting(QStringLiteral("%1 is still \"%2\"").arg(field.value(1), now));
    }

    Outcome wait_item_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* const item = find_item(view, field.value(1));
        if (item == nullptr) return waiting(QStringLiteral("no item ") + field.value(1));
        if (field.size() < 3) return Outcome::done;
        const QString now = text_of(read(*item, reading_of(field.value(2))));
        if (now == field.value(3)) return Outcome::done;
        return waiting(QStringLiteral("%1 is \"%2\"").arg(field.value(2), now));
    }

    Outcome gone_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        if (find_item(view, field.value(1)) == nullptr) return Outcome::done;
        return waiting(QStringLiteral("still shown"));
    }

    Outcome report_step(const QStringList& field) {
        QObject& window = *window_;
        report_(QStringLiteral("property|%1|%2")
                    .arg(field.value(1), text_of(window.property(field.value(1).toUtf8().constData()))));
        return Outcome::done;
    }

    Outcome report_item_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* const item = find_item(view, field.value(1));
        if (item == nullptr) return waiting(QStringLiteral("no item ") + field.value(1));
        report_(QStringLiteral("item|%1|%2|%3")
                    .arg(field.value(1), field.value(2), text_of(read(*item, reading_of(field.value(2))))));
        return Outcome::done;
    }

    Outcome geometry_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* const item = find_item(view, field.value(1));
        if (item == nullptr) return waiting(QStringLiteral("no item ") + field.value(1));
        // Where the item stands once the window has answered what came before (a form
        // laid out, a list scrolled), however long a busy machine takes.
        lay_out(view);
        if (still_moving(places_of({item}))) return waiting(QStringLiteral("the item still moves"));
        const QRect rect = scene_rect(*item).toAlignedRect();
        report_(QStringLiteral("geometry|%1|%2|%3|%4|%5")
                    .arg(field.value(1))
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(rect.width())
                    .arg(rect.height()));
        return Outcome::done;
    }

    // How far each view of the page shown that scrolls up and down stands from its start,
    // once the window stands still: "view_place|<label>|<view's name>|<offset>".
    Outcome view_places_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        QQuickItem* const area = find_item(view, QStringLiteral("page_area"));
        if (area == nullptr) return waiting(QStringLiteral("no page area"));
        lay_out(view);
        std::vector<QQuickItem*> views;
        QStringList scrolls;
        testing::for_each_shown_item(area, [&](QQuickItem& item) {
            if (item.inherits("QQuickFlickable") && item.property("contentHeight").toReal() > item.height() + 0.5) {
                views.push_back(&item);
                scrolls << item.property("contentY").toString() + QLatin1Char('/') +
                               item.property("contentHeight").toString();
            }
        });
        if (still_moving(scrolls.join(QLatin1Char(' ')))) return waiting(QStringLiteral("a view still moves"));
        for (QQuickItem* const shown : views) {
            const qreal offset = shown->property("contentY").toReal() - shown->property("originY").toReal();
            report_(QStringLiteral("view_place|%1|%2|%3").arg(field.value(1), shown->objectName()).arg(qRound(offset)));
        }
        return Outcome::done;
    }

    Outcome rows_step(const QStringList& /*field*/) {
        QObject& window = *window_;
        MainWindow* const main_window = qobject_cast<MainWindow*>(&window);
        QStringList line{QStringLiteral("rows")};
        if (main_window == nullptr) return failed(QStringLiteral("not the main window"));
        const RecordListModel* const model = main_window->get_transactions();
        line << QString::number(model != nullptr ? model->count() : 0);
        for (int i = 0; model != nullptr && i < model->count(); ++i) line << model->row<TransactionData>(i).label;
        report_(line.join(QLatin1Char('|')));
        return Outcome::done;
    }

    Outcome net_worth_figures_step(const QStringList& /*field*/) {
        QObject& window = *window_;
        MainWindow* const main_window = qobject_cast<MainWindow*>(&window);
        // Each currency's headline figures, then its twelve trend values, as the page binds them.
        if (main_window == nullptr) return failed(QStringLiteral("not the main window"));
        QStringList line{QStringLiteral("net_worth_figures")};
        const RecordListModel* const summaries = controllers::net_worth_controller::view(*main_window).summaries();
        for (int i = 0; summaries != nullptr && i < summaries->count(); ++i) {
            const auto row = summaries->row<NetWorthSummaryData>(i);
            line << QStringList{row.currency, row.accounts_text, row.assets_text, row.liabilities_text, row.net_text}
                        .join(QLatin1Char(';'));
        }
        const RecordListModel* const cards = controllers::net_worth_controller::view(*main_window).chart_cards();
        for (int i = 0; cards != nullptr && i < cards->count(); ++i) {
            QStringList points;
            for (const QVariant& point : cards->row<NetWorthItemData>(i).points) {
                points << point.value<ChartTickData>().text;
            }
            line << points.join(QLatin1Char(';'));
        }
        report_(line.join(QLatin1Char('|')));
        return Outcome::done;
    }

    Outcome shot_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // The window as it stands once it has answered what came before: the picture and
        // the places the next steps read show the same window.
        lay_out(view);
        std::vector<const QQuickItem*> views;
        testing::for_each_shown_item(view.contentItem(), [&](QQuickItem& item) {
            if (item.inherits("QQuickFlickable")) views.push_back(&item);
        });
        if (still_moving(places_of(views))) return waiting(QStringLiteral("the window still moves"));
        const QString label = QStringLiteral("shot ") + QFileInfo(field.value(1)).completeBaseName();
        if (!judged_picture(label, field.value(1))) return failed(QStringLiteral("no screenshot"));
        report_(QStringLiteral("shot|") + field.value(1));
        return Outcome::done;
    }

    Outcome set_step(const QStringList& field) {
        QObject& window = *window_;
        if (!window.setProperty(field.value(1).toUtf8().constData(), QVariant(field.value(2)))) {
            return failed(QStringLiteral("no such property"));
        }
        return acted();
    }

    Outcome invoke_step(const QStringList& field) {
        QObject& window = *window_;
        if (!QMetaObject::invokeMethod(&window, field.value(1).toUtf8().constData())) {
            return failed(QStringLiteral("no such callback"));
        }
        return acted();
    }

    Outcome hover_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // Brings the item into view and rests the pointer on it, at the fractions of its
        // width and height given (its centre by default), once it stands still in view: a
        // form still laying out its rows above it moves it away again, and is followed.
        QQuickItem* const item = find_item(view, field.value(1));
        if (item == nullptr) return waiting(QStringLiteral("no item ") + field.value(1));
        lay_out(view);
        if (const QString why = testing::out_of_view(*item); !why.isEmpty()) {
            bring_into_view(*item);
            phase_ = 0;
            return waiting(why);
        }
        if (still_moving(places_of({item}))) return waiting(QStringLiteral("the item still moves"));
        const qreal fx = field.size() > 2 ? field.value(2).toDouble() : 0.5;
        const qreal fy = field.size() > 3 ? field.value(3).toDouble() : 0.5;
        QTest::mouseMove(&view, item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint());
        return acted();
    }

    Outcome click_at_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // A left click at the fractions of the item's width and height given: on a shade,
        // beside the editor lying over it.
        QQuickItem* const item = usable(field.value(1));
        if (item == nullptr) return Outcome::waiting;
        lay_out(view);
        const QPointF where(item->width() * field.value(2).toDouble(), item->height() * field.value(3).toDouble());
        note_click(*item);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, item->mapToScene(where).toPoint());
        return acted();
    }

    Outcome close_step(const QStringList& /*field*/) {
        QQuickWindow& view = *view_;
        // As the window's close button asks it: the window may refuse.
        view.close();
        return acted();
    }

    Outcome quit_step(const QStringList& /*field*/) {
        QObject& window = *window_;
        MainWindow* const main_window = qobject_cast<MainWindow*>(&window);
        if (main_window == nullptr) return failed(QStringLiteral("not the main window"));
        main_window->quit();
        return Outcome::done;
    }

    Outcome call_step(const QStringList& field) {
        QObject& window = *window_;
        const bool called =
            QMetaObject::invokeMethod(&window, field.value(1).toUtf8().constData(), Q_ARG(QString, field.value(2)));
        return called ? Outcome::done : failed(QStringLiteral("no such callback"));
    }

    Outcome backup_step(const QStringList& field) {
        if (field.value(1) == QLatin1String("held")) {
            storage::backup_fault::set_hook(&hold_written_backups);
            backups_held.store(true);
            return Outcome::done;
        }
        if (field.value(1) == QLatin1String("released")) {
            let_backups_go();
            return Outcome::done;
        }
        return failed(QStringLiteral("unknown backup state"));
    }

    Outcome fit_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // Reports each text not shown whole, then how many there were, as the next frame
        // lays the window out (what the user sees, and what the picture shows).
        lay_out(view);
        const QString picture = fit_picture_path(field.value(1));
        const std::optional<QStringList> cut = judged_picture(field.value(1), picture);
        if (!cut) return failed(QStringLiteral("no picture ") + picture);
        report_(QStringLiteral("fit|%1|%2").arg(field.value(1)).arg(cut->size()));
        report_french(field.value(1));
        const std::uint8_t locale = format::current_locale();
        const testing::FigureMarks marks{.decimal = QLatin1Char(format::decimal_mark(locale)),
                                         .group = QLatin1Char(format::group_mark(locale))};
        for (const QString& line : testing::figures_unlike_their_page(view, marks)) {
            report_(QStringLiteral("format|%1|%2").arg(field.value(1), line));
        }
        return Outcome::done;
    }

    Outcome inside_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // Reports each text or control of the frame at <path> that the frame does not
        // hold, wherever the page is scrolled, then "inside|<label>|<count>".
        QQuickItem* const frame = find_item(view, field.value(2));
        if (frame == nullptr) return waiting(QStringLiteral("no item ") + field.value(2));
        lay_out(view);
        const QStringList outside = testing::texts_outside_frame(*frame);
        for (const QString& line : outside) report_(QStringLiteral("cut|%1|%2").arg(field.value(1), line));
        report_(QStringLiteral("inside|%1|%2").arg(field.value(1)).arg(outside.size()));
        return Outcome::done;
    }

    Outcome ends_whole_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // ends_whole|<label>: reports "end_cut|<label>|<why>" for each view scrolled to its
        // end (scroll_to_ends) whose last part it does not show whole, then "ends|<label>|<count>".
        lay_out(view);
        const QStringList cut = testing::ends_cut(view);
        for (const QString& line : cut) report_(QStringLiteral("end_cut|%1|%2").arg(field.value(1), line));
        report_(QStringLiteral("ends|%1|%2").arg(field.value(1)).arg(cut.size()));
        return Outcome::done;
    }

    Outcome show_top_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // Scrolls the page until the item's top is the top of its view, as a user
        // scrolling down to a card would.
        QQuickItem* const item = find_item(view, field.value(1));
        if (item == nullptr) return waiting(QStringLiteral("no item ") + field.value(1));
        lay_out(view);
        scroll_to_top_of(*item);
        return acted();
    }

    Outcome lines_with_titles_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // lines_with_titles|<label>|<titles>|<list>|<least>: the page scrolled to the
        // titles' top, as a user bringing a table into view does; reports the table as cut
        // when fewer than <least> of its lines (or than it has) show whole under its
        // titles, then "lines|<label>|<count>".
        QQuickItem* const titles = find_item(view, field.value(2));
        if (titles == nullptr) return waiting(QStringLiteral("no item ") + field.value(2));
        QQuickItem* const list = find_item(view, field.value(3));
        if (list == nullptr) return waiting(QStringLiteral("no item ") + field.value(3));
        lay_out(view);
        scroll_to_top_of(*titles);
        lay_out(view);
        const int shown = testing::whole_lines_under_titles(view, *titles, *list);
        const int wanted = std::min(field.value(4).toInt(), list->property("count").toInt());
        if (shown < wanted) {
            report_(QStringLiteral("cut|%1|%2: %3 whole lines in view under the titles, of %4 wanted")
                        .arg(field.value(1), testing::item_path(*titles))
                        .arg(shown)
                        .arg(wanted));
        }
        if (const QString picture = fit_picture_path(field.value(1)); !judged_picture(field.value(1), picture)) {
            return failed(QStringLiteral("no picture ") + picture);
        }
        report_(QStringLiteral("lines|%1|%2").arg(field.value(1)).arg(shown));
        return Outcome::done;
    }

    Outcome contrast_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // Reports each text or mark too faint on its ground, at rest and under the pointer.
        lay_out(view);
        const QStringList faint = testing::faint_texts_and_marks(view);
        for (const QString& line : faint) report_(QStringLiteral("faint|%1|%2").arg(field.value(1), line));
        report_(QStringLiteral("contrast|%1|%2").arg(field.value(1)).arg(faint.size()));
        return acted();
    }

    Outcome foreign_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        // foreign|<label>: once no text on screen other than the user's own is a text of
        // another language than the window's (the program's texts in five languages:
        // its catalogues and the tables of its sources), or the step's patience is spent
        // with some still shown, reports each of them, then "foreign_checked|<label>|<count>". A page
        // that reads again at the change has the time of its answer.
        lay_out(view);
        const QStringList found = texts_of_other_languages();
        if (!found.isEmpty() && phase_++ == 0) foreign_until_ = std::chrono::steady_clock::now() + foreign_patience;
        if (!found.isEmpty() && std::chrono::steady_clock::now() < foreign_until_) {
            return waiting(QStringLiteral("a text of another language: ") + found.front());
        }
        for (const QString& line : found) report_(QStringLiteral("foreign|%1|%2").arg(field.value(1), line));
        report_(QStringLiteral("foreign_checked|%1|%2").arg(field.value(1)).arg(found.size()));
        return Outcome::done;
    }

    Outcome own_texts_step(const QStringList& field) {
        own_texts_ = field.mid(1);
        return Outcome::done;
    }

    Outcome language_step(const QStringList& field) {
        if (!select_ui_language(field.value(1))) return failed(QStringLiteral("no such language"));
        return acted();
    }

    Outcome resize_step(const QStringList& field) {
        QQuickWindow& view = *view_;
        const QSize asked(field.value(1).toInt(), field.value(2).toInt());
        view.resize(asked);
        // Done once the window and its root item have the size, and a frame drawn at it has
        // laid the window out for it.
        const QQuickItem* const root = view.contentItem();
        const QString now = QStringLiteral("%1 x %2, its root %3 x %4")
                                .arg(view.width())
                                .arg(view.height())
                                .arg(root->width())
                                .arg(root->height());
        if (view.size() != asked || root->size() != QSizeF(asked)) {
            return waiting(QStringLiteral("the window is ") + now);
        }
        if (still_moving(now)) return waiting(QStringLiteral("no frame drawn at its size yet"));
        return acted();
    }

    // Where the keyboard is: the item holding it and its place with the scroll of the lists
    // around it, what a press of Tab changes.
    static QString focus_place(const QQuickItem* focus) {
        if (focus == nullptr) return {};
        return QString::number(reinterpret_cast<quintptr>(focus), 16) + QLatin1Char(' ') + places_of({focus});
    }

    // The first look at the window's answer to a Tab just pressed, in the same turn: the press
    // is answered there, and what a later turn changes (a list scrolled after the focus) is
    // seen on the next look, which the answer is judged from once the window has stood still
    // over a drawn frame. A press then takes one turn and a frame, not three turns. Each press
    // has the patience of a step.
    void look_after_tab() {
        deadline_ = std::chrono::steady_clock::now() + step_patience;
        phase_ = 0;
        lay_out(*view_);
        (void)still_moving(focus_place(view_->activeFocusItem()));
    }

    // Tab pressed again and again, each time as the user's next press, until the focus comes
    // back to an item it held (or after `most` presses): "unseen|<label>|<why>" for each
    // focus outside the visible part of what holds it (keyboard_rule.hpp), then
    // "tabbed|<label>|<presses>". With QUILLMOOR_FIT_PICTURES set, the window's picture after
    // each press is written as "<label> tab <n>.png", as the "fit" step writes its own.
    Outcome tab_walk(const QString& label, int most) {
        QQuickWindow& view = *view_;
        if (!tab_walking_) {
            tab_walking_ = true;
            tab_presses_ = 0;
            tab_answered_ = false;
            tab_seen_.clear();
        }
        lay_out(view);
        QQuickItem* const focus = view.activeFocusItem();
        // The user presses Tab on the window as it stands, and sees where the focus went once
        // the window has answered the press (the lists that follow the focus moved), however
        // long a busy machine takes.
        if (still_moving(focus_place(focus))) {
            return waiting(QStringLiteral("the window still answers the last Tab"));
        }
        const int limit = most > 0 ? most : 200;
        const auto end = [&] {
            tab_walking_ = false;
            report_(QStringLiteral("tabbed|%1|%2").arg(label).arg(tab_presses_));
            return acted();
        };
        if (tab_answered_) {
            tab_answered_ = false;
            if (focus == nullptr ||
                std::ranges::any_of(tab_seen_, [focus](const auto& seen) { return seen == focus; })) {
                --tab_presses_;
                return end();
            }
            tab_seen_.emplace_back(focus);
            const QString pressed = QStringLiteral("%1 tab %2").arg(label).arg(tab_presses_);
            if (const QString picture = fit_picture_path(pressed); !judged_picture(pressed, picture)) {
                return failed(QStringLiteral("no picture ") + picture);
            }
            if (const QString why = testing::focus_out_of_view(view); !why.isEmpty()) {
                report_(QStringLiteral("unseen|%1|after Tab %2, %3").arg(label).arg(tab_presses_).arg(why));
            }
            if (const QString why = testing::focus_unringed(view); !why.isEmpty()) {
                report_(QStringLiteral("unringed|%1|after Tab %2, %3").arg(label).arg(tab_presses_).arg(why));
            }
            if (tab_presses_ >= limit) return end();
        }
        QTest::keyClick(&view, Qt::Key_Tab);
        ++tab_presses_;
        tab_answered_ = true;
        look_after_tab();
        return waiting(QStringLiteral("the window answers Tab"));
    }

    // The kind of a control that stands in a list's row (a `row_key` around it, a program's
    // button) or that a list walks entry by entry (a `KeyedEntry`): the QML type of the control,
    // "" for any other control.
    static QString row_control_kind(const QQuickItem* focus) {
        if (focus == nullptr) return {};
        const QQuickItem* control = nullptr;
        if (focus->property("entry_count").isValid() && focus->property("page_entries").isValid()) {
            control = focus;
        } else if (focus->property("key_activator").toBool()) {
            constexpr int kLevels = 6;
            int level = 0;
            for (const QQuickItem* at = focus->parentItem(); at != nullptr && level < kLevels;
                 at = at->parentItem(), ++level) {
                if (!at->property("row_key").toString().isEmpty()) {
                    control = focus->property("control").value<QQuickItem*>();
                    break;
                }
            }
        }
        if (control == nullptr) return {};
        return QString::fromLatin1(control->metaObject()->className()).section(QStringLiteral("_QMLTYPE_"), 0, 0);
    }
    // The control of a list's row as every row of the list has it: its path without the
    // rows' numbers. A list's other rows are not walked again.
    static QString row_control_list(const QQuickItem* focus) {
        return testing::item_path(*focus).remove(QRegularExpression(QStringLiteral("[0-9]+")));
    }

    // Tab pressed round the window from where the keyboard is (as "tab_walk", 200 presses at
    // most); on the first control of each list's rows Tab reaches (row_control_kind), End,
    // Ctrl+End, Up, Page Up, Down, Page Down, Home and Ctrl+Home pressed, each once the window
    // stands still: "row_key_fault|<label>|<kind> <path>,
    // <key> pressed: <why>" where the keyboard is then astray, unringed or out of view,
    // "row_kind|<label>|<kind>|<path>|<moved>" for each such control (<moved> 1 where a key took
    // the keyboard to another row), then "row_keys_walked|<label>|<controls>". The keyboard goes
    // back to the control before the next Tab.
    Outcome row_keys_walk(const QString& label) {
        QQuickWindow& view = *view_;
        if (!rk_walking_) {
            rk_walking_ = true;
            rk_presses_ = 0;
            rk_phase_ = 0;
            rk_controls_ = 0;
            rk_answered_ = false;
            rk_lists_.clear();
            tab_seen_.clear();
        }
        lay_out(view);
        QQuickItem* const focus = view.activeFocusItem();
        if (still_moving(focus_place(focus))) return waiting(QStringLiteral("the window still answers the last key"));
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(&view, key);
            look_after_tab();
            return waiting(QStringLiteral("the window answers a key"));
        };
        // The keys a user may press on a row, each judged where it leaves the keyboard: from the
        // first row to the last and back, so that each key starts where the one before left it
        // and the walk ends on the first row, where the control walked stands.
        struct RowKey {
            Qt::Key key;
            Qt::KeyboardModifier modifier;
            const char* name;
        };
        static constexpr std::array<RowKey, 8> row_keys{{{Qt::Key_End, Qt::NoModifier, "End"},
                                                         {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
                                                         {Qt::Key_Up, Qt::NoModifier, "Up"},
                                                         {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
                                                         {Qt::Key_Down, Qt::NoModifier, "Down"},
                                                         {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
                                                         {Qt::Key_Home, Qt::NoModifier, "Home"},
                                                         {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"}}};
        const int last_key = static_cast<int>(row_keys.size());
        if (rk_phase_ >= 1 && rk_phase_ <= last_key) {
            const QString key = QString::fromLatin1(row_keys[static_cast<std::size_t>(rk_phase_ - 1)].name);
            QString why = testing::keyboard_astray(view);
            if (why.isEmpty()) why = testing::focus_unringed(view);
            if (why.isEmpty()) why = testing::focus_out_of_view(view);
            if (!why.isEmpty()) {
                report_(
                    QStringLiteral("row_key_fault|%1|%2 %3, %4 pressed: %5").arg(label, rk_kind_, rk_path_, key, why));
            }
            if (focus != rk_element_.data()) rk_moved_ = true;
            if (rk_phase_ < last_key) {
                const RowKey& next = row_keys[static_cast<std::size_t>(rk_phase_)];
                ++rk_phase_;
                QTest::keyClick(&view, next.key, next.modifier);
                look_after_tab();
                return waiting(QStringLiteral("the window answers a key"));
            }
            report_(QStringLiteral("row_kind|%1|%2|%3|%4").arg(label, rk_kind_, rk_path_).arg(rk_moved_ ? 1 : 0));
            rk_phase_ = last_key + 1;
            if (rk_element_ && rk_element_->isVisible()) rk_element_->forceActiveFocus(Qt::TabFocusReason);
            look_after_tab();
            return waiting(QStringLiteral("the keyboard goes back to the control"));
        }
        if (rk_phase_ == last_key + 1) {
            rk_phase_ = 0;
        } else if (rk_answered_) {
            rk_answered_ = false;
            if (focus == nullptr ||
                std::ranges::any_of(tab_seen_, [focus](const auto& seen) { return seen == focus; }) ||
                rk_presses_ >= 200) {
                rk_walking_ = false;
                report_(QStringLiteral("row_keys_walked|%1|%2").arg(label).arg(rk_controls_));
                return acted();
            }
            tab_seen_.emplace_back(focus);
            const QString kind = row_control_kind(focus);
            if (!kind.isEmpty() && !rk_lists_.contains(row_control_list(focus))) {
                rk_lists_.insert(row_control_list(focus));
                rk_element_ = focus;
                rk_kind_ = kind;
                rk_path_ = testing::item_path(*focus);
                rk_moved_ = false;
                ++rk_controls_;
                rk_phase_ = 1;
                return press(Qt::Key_End);
            }
        }
        ++rk_presses_;
        rk_answered_ = true;
        return press(Qt::Key_Tab);
    }

    // The panel just opened holds the keyboard in a field, so that what the user types at once
    // lands there: once a field or a choice holds it (a panel hands it on a few frames after
    // it opens), a letter typed goes into a text field (and is taken back), a choice holds the
    // focus itself, its list closed; when the step's patience ends with neither,
    // "unfocused|<label>|<what holds it>". Then "first_field|<label>".
    Outcome first_field(const QString& label) {
        QQuickWindow& view = *view_;
        QQuickItem* const focus = view.activeFocusItem();
        QString why;
        if (focus == nullptr || focus == view.contentItem()) {
            why = QStringLiteral("no item holds the keyboard");
        } else if (!testing::is_typed_field(*focus) && !focus->inherits("QQuickComboBox")) {
            why = QStringLiteral("%1 holds the keyboard, not a field").arg(testing::part_name(*focus));
        } else if (const auto* const list = focus->property("popup").value<QObject*>();
                   list != nullptr && list->property("visible").toBool()) {
            // The key that opened the form does nothing in it: a choice's list opens on a press
            // of its own.
            why = QStringLiteral("%1 opened its list with the form").arg(testing::part_name(*focus));
        }
        if (!why.isEmpty() && std::chrono::steady_clock::now() < deadline_ - judging_margin) return waiting(why);
        if (why.isEmpty() && testing::is_typed_field(*focus)) {
            // A field that opens with a proposed value holds it selected, so the letter replaces it.
            const QString before = focus->property("text").toString();
            const QString selected = focus->property("selectedText").toString();
            QTest::keyClick(&view, Qt::Key_Q);
            const QString after = focus->property("text").toString();
            if (after.size() != before.size() - selected.size() + 1 || !after.contains(QLatin1Char('q'))) {
                why = QStringLiteral("%1: a letter typed did not go into it").arg(testing::part_name(*focus));
            }
            if (selected.isEmpty()) {
                QTest::keyClick(&view, Qt::Key_Backspace);
            } else {
                QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
            }
            if (focus->property("text").toString() != before) {
                why = QStringLiteral("%1: the letter typed could not be taken back").arg(testing::part_name(*focus));
            }
        }
        if (!why.isEmpty()) report_(QStringLiteral("unfocused|%1|%2").arg(label, why));
        report_(QStringLiteral("first_field|%1").arg(label));
        report_(walked_since(label, view_->activeFocusItem()));
        return acted();
    }

    // Whether the state shows a form, once the window stands still: the surface holding the
    // keyboard holds a text field the user can type in. "form_state|<label>|<1 or 0>".
    Outcome form_state(const QString& label) {
        if (still_moving(focus_place(view_->activeFocusItem())))
            return waiting(QStringLiteral("the window still moves"));
        QQuickItem* const surface = surface_holding_keyboard();
        const std::vector<QQuickItem*> fields = surface != nullptr ? fields_of(surface) : std::vector<QQuickItem*>{};
        const bool form = std::ranges::any_of(fields, [](const QQuickItem* field) {
            return testing::is_typed_field(*field) && !field->property("readOnly").toBool();
        });
        report_(QStringLiteral("form_state|%1|%2").arg(label, form ? QStringLiteral("1") : QStringLiteral("0")));
        return Outcome::done;
    }

    // The item at `path` wholly in view once it stands still over a drawn frame: "in_view|<label>";
    // when the step's patience ends with it out of view, first "unseen|<label>|<why>".
    Outcome in_view(const QString& label, const QString& path) {
        QQuickWindow& view = *view_;
        QQuickItem* const item = find_item(view, path);
        if (item == nullptr) return waiting(QStringLiteral("no item ") + path);
        lay_out(view);
        const QString why = testing::out_of_view(*item);
        if (!why.isEmpty() && std::chrono::steady_clock::now() < deadline_ - judging_margin) {
            phase_ = 0;
            return waiting(why);
        }
        if (why.isEmpty() && still_moving(places_of({item}))) return waiting(QStringLiteral("the item still moves"));
        if (!why.isEmpty()) report_(QStringLiteral("unseen|%1|%2").arg(label, why));
        report_(QStringLiteral("in_view|%1").arg(label));
        return Outcome::done;
    }

    // "focus|<label>|<path>" of the item holding the keyboard (the objectNames on the way to it,
    // "nothing" when the window holds it itself); with `holder`, first "astray|<label>|<why>"
    // unless the item at `holder` or one inside it holds it within the step's patience, as a
    // surface closing hands the focus back once its hiding is done.
    Outcome focus(const QString& label, const QString& holder_path) {
        QQuickWindow& view = *view_;
        QQuickItem* const holder = holder_path.isEmpty() ? nullptr : find_item(view, holder_path);
        const bool held = holder_path.isEmpty() || (holder != nullptr && has_focus_within(view, *holder));
        if (!held && std::chrono::steady_clock::now() < deadline_ - judging_margin) {
            return waiting(QStringLiteral("the focus is not on ") + holder_path);
        }
        const QQuickItem* const focused = view.activeFocusItem();
        QString path = focused == nullptr || focused == view.contentItem() ? QStringLiteral("nothing")
                                                                           : testing::item_path(*focused);
        if (path.isEmpty()) path = QString::fromLatin1(focused->metaObject()->className());
        if (!held) {
            report_(
                QStringLiteral("astray|%1|%2 holds the keyboard, not %3")
                    .arg(label, path, holder == nullptr ? QStringLiteral("the hidden ") + holder_path : holder_path));
        }
        report_(QStringLiteral("focus|%1|%2").arg(label, path));
        return Outcome::done;
    }

    // "focus_row|<label>|<path>|<row>" of the item holding the keyboard: its path, and the
    // record of the row it stands in (the nearest `row_key` around it, "" in no row), which
    // tells apart the rows of a list whose rows share their names.
    Outcome focus_row(const QString& label) {
        QQuickWindow& view = *view_;
        const QQuickItem* const focused = view.activeFocusItem();
        if (focused == nullptr || focused == view.contentItem()) {
            report_(QStringLiteral("focus_row|%1|nothing|").arg(label));
            return Outcome::done;
        }
        QString row;
        for (const QQuickItem* at = focused; at != nullptr && row.isEmpty(); at = at->parentItem()) {
            row = at->property("row_key").toString();
        }
        report_(QStringLiteral("focus_row|%1|%2|%3").arg(label, testing::item_path(*focused), row));
        return Outcome::done;
    }

    // What a screen reader says of the item holding the keyboard: its accessible name and
    // description, once the window stands still over a drawn frame.
    Outcome described(const QString& label) {
        QQuickWindow& view = *view_;
        lay_out(view);
        QQuickItem* const focused = view.activeFocusItem();
        if (focused == nullptr || focused == view.contentItem())
            return waiting(QStringLiteral("nothing holds the keyboard"));
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(focused);
        const QString name = heard != nullptr ? heard->text(QAccessible::Name) : QString();
        const QString description = heard != nullptr ? heard->text(QAccessible::Description) : QString();
        report_(QStringLiteral("described|%1|%2|%3|%4").arg(label, testing::item_path(*focused), name, description));
        return Outcome::done;
    }

    // Tab pressed until the item at `path`, or one inside it, holds the keyboard: the user's
    // way to a control, each press once the window has answered the last (the focus placed,
    // the lists that follow it still); fails when Tab comes round without reaching it.
    Outcome tab_to(const QString& path) {
        QQuickWindow& view = *view_;
        QQuickItem* const target = find_item(view, path);
        if (target == nullptr) return waiting(QStringLiteral("no item ") + path);
        if (!tab_reaching_) {
            tab_reaching_ = true;
            tab_seen_.clear();
        }
        lay_out(view);
        QQuickItem* const focus = view.activeFocusItem();
        if (still_moving(focus_place(focus))) {
            return waiting(QStringLiteral("the window still answers the last Tab"));
        }
        if (has_focus_within(view, *target)) {
            tab_reaching_ = false;
            return acted();
        }
        if (focus == nullptr || std::ranges::any_of(tab_seen_, [focus](const auto& seen) { return seen == focus; })) {
            tab_reaching_ = false;
            return failed(QStringLiteral("Tab came round to %1 without reaching %2")
                              .arg(focus == nullptr ? QStringLiteral("nothing") : testing::item_path(*focus), path));
        }
        tab_seen_.emplace_back(focus);
        QTest::keyClick(&view, Qt::Key_Tab);
        look_after_tab();
        return waiting(QStringLiteral("the window answers Tab"));
    }

    // `key` (Tab or Backtab) pressed until the item at `to` or one inside it holds the keyboard,
    // each press once the window stands still after the last, the keyboard on the item at `from`
    // (or inside it) until then: "astray|<label>|<why>" where a press takes it anywhere else, or
    // it stays in `from` for more presses than a row holds controls.
    Outcome tab_along(const QString& label, const QString& key_name, const QString& from_path, const QString& to_path) {
        QQuickWindow& view = *view_;
        const Qt::Key key = key_named(key_name);
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return failed(QStringLiteral("Tab or Backtab only"));
        lay_out(view);
        QQuickItem* const focus = view.activeFocusItem();
        if (still_moving(focus_place(focus))) {
            return waiting(QStringLiteral("the window still answers the last ") + key_name);
        }
        const auto done = [&] {
            tab_along_presses_ = 0;
            return acted();
        };
        if (QQuickItem* const to = find_item(view, to_path); to != nullptr && has_focus_within(view, *to)) {
            return done();
        }
        QQuickItem* const from = find_item(view, from_path);
        constexpr int kMostInARow = 12;
        if (from == nullptr || !has_focus_within(view, *from) || tab_along_presses_ >= kMostInARow) {
            const QString path = focus == nullptr || focus == view.contentItem() ? QStringLiteral("the window")
                                                                                 : testing::item_path(*focus);
            report_(QStringLiteral("astray|%1|after %2 %3, %4 holds the keyboard, on the way from %5 to %6")
                        .arg(label)
                        .arg(tab_along_presses_)
                        .arg(key_name, path, from_path, to_path));
            return done();
        }
        ++tab_along_presses_;
        QTest::keyClick(&view, key);
        look_after_tab();
        return waiting(QStringLiteral("the window answers ") + key_name);
    }

    // Once the keyboard is on the item at `holder`, or one inside it: "unringed|<label>|<why>"
    // where it draws no focus, "unseen|<label>|<why>" where it stands out of view, then
    // "keyboard_on|<label>". Where it never comes there,
    // "astray|<label>|<why>" names what holds it instead.
    Outcome keyboard_on(const QString& label, const QString& holder_path) {
        QQuickWindow& view = *view_;
        QQuickItem* const holder = find_item(view, holder_path);
        // On a control: a part of the page holding it (a list its row fell from) answers no key.
        const QQuickItem* const focused = view.activeFocusItem();
        const bool held = holder != nullptr && has_focus_within(view, *holder) && focused->activeFocusOnTab();
        // A reload that makes the control anew hands the keyboard on a few frames later.
        if (!held && std::chrono::steady_clock::now() < deadline_ - std::chrono::seconds(5)) {
            return waiting(QStringLiteral("the keyboard is not on ") + holder_path);
        }
        if (!held) {
            const QString path = focused == nullptr || focused == view.contentItem() ? QStringLiteral("the window")
                                                                                     : testing::item_path(*focused);
            report_(QStringLiteral("astray|%1|%2 holds the keyboard, not %3").arg(label, path, holder_path));
        } else {
            lay_out(view);
            if (const QString why = testing::focus_unringed(view); !why.isEmpty()) {
                report_(QStringLiteral("unringed|%1|%2").arg(label, why));
            }
            // Where the window placed it: a wheel the script turned since moved the view, not
            // the keyboard.
            if (const QString why = testing::focus_out_of_view(view); !why.isEmpty() && !view_moved_) {
                report_(QStringLiteral("unseen|%1|%2").arg(label, why));
            }
        }
        report_(QStringLiteral("keyboard_on|%1").arg(label));
        report_(walked_since(label, view_->activeFocusItem()));
        return Outcome::done;
    }

    // "way_out|<label>|<name>|<way>" for each shown control that ends the dialog, panel,
    // editor or question holding the keyboard, as it names the way (`way_out`, a value of
    // WaysOut; the surface's Escape is named "Escape"), then "ways_out|<label>|<surface>".
    Outcome ways_out(const QString& label) {
        QQuickWindow& view = *view_;
        lay_out(view);
        QQuickItem* surface = nullptr;
        QQuickItem* keys = nullptr;
        for (QQuickItem* at = view.activeFocusItem(); at != nullptr && surface == nullptr; at = at->parentItem()) {
            for (QQuickItem* const child : at->childItems()) {
                if (testing::surface_keys(*child)) {
                    surface = at;
                    keys = child;
                }
            }
        }
        if (surface == nullptr) return failed(QStringLiteral("the keyboard is in no dialog, panel or editor"));
        if (const int way = keys->property("way_out").toInt(); way >= 0) {
            report_(QStringLiteral("way_out|%1|Escape|%2").arg(label).arg(way));
        }
        testing::for_each_shown_item(surface, [&](QQuickItem& item) {
            const QVariant way = item.property("way_out");
            if (&item != keys && way.isValid() && way.toInt() >= 0) {
                report_(QStringLiteral("way_out|%1|%2|%3").arg(label, item.objectName()).arg(way.toInt()));
            }
        });
        report_(QStringLiteral("ways_out|%1|%2").arg(label, testing::item_path(*surface)));
        return Outcome::done;
    }

    // What a press changed that a press on no control of the surface must leave as it was: the
    // surface still shown, the keyboard where it was, no surface come over it (the question
    // about what was typed). Empty when nothing changed.
    QString press_changed(const testing::PressScene& before) const {
        QQuickWindow& view = *view_;
        if (before.area.isNull() || !before.area->isVisible() || before.area->window() != &view) {
            return QStringLiteral("the surface closed");
        }
        if (modal_surfaces::top(&view) != before.top) return QStringLiteral("a surface came over it");
        if (view.activeFocusItem() != before.focus.data()) {
            return QStringLiteral("the keyboard went to ") + keyboard_holder();
        }
        return {};
    }

    // One press and release of the left button at `point`: the part that took the press (null:
    // none did) and what it changed.
    std::pair<QPointer<QQuickItem>, QString> press_at(QPointF point, const testing::PressScene& before) {
        QQuickWindow& view = *view_;
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, point.toPoint());
        QPointer<QQuickItem> taker = view.mouseGrabberItem();
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, point.toPoint());
        return {taker, press_changed(before)};
    }

    // The QML file that places the keys of the surface `area` (its FormKeys), by its name.
    static QString keys_file(const QQuickItem& area) {
        for (QQuickItem* const child : area.childItems()) {
            if (!testing::surface_keys(*child)) continue;
            const QQmlContext* const context = qmlContext(child);
            return context != nullptr ? context->baseUrl().fileName() : QString();
        }
        return {};
    }

    testing::PressScene press_scene(QQuickItem& area) const {
        return {&area, view_->activeFocusItem(), modal_surfaces::top(view_.data())};
    }

    // Where a point stands in the frame, for a report: "x,y (fx·fy of <frame>)".
    static QString point_name(QPointF point, const QQuickItem& frame) {
        const QPointF local = frame.mapFromScene(point);
        return QStringLiteral("%1,%2 (%3·%4 of %5)")
            .arg(point.x())
            .arg(point.y())
            .arg(local.x() / std::max<qreal>(1, frame.width()), 0, 'f', 2)
            .arg(local.y() / std::max<qreal>(1, frame.height()), 0, 'f', 2)
            .arg(testing::item_path(frame));
    }

    // A press at each point of a grid over the whole of the surface holding the keyboard, once
    // it stands still, where no control of it takes the press (a button, a field, a row): its
    // title band, the band under its ×, its margins, the gaps between its fields and in its
    // footer, its scrolling body. "astray|<label>|<why>" for each press taken by a part outside
    // the surface (the shade of an editor over its page, the page behind) or by none, and for
    // the first that changed the window (the surface closed, a question came, the keyboard
    // moved), after which the script stops. Then "pressed_inside|<label>|<presses>|<frame>";
    // "pressed_inside|<label>|0|" where the keyboard is in no surface.
    Outcome press_inside(const QString& label) {
        QQuickWindow& view = *view_;
        // What the presses left for later (the keyboard handed on a turn after a click, a surface
        // ended or shown a turn later) is judged once it has run: a frame drawn after them, no
        // hand-back of the keyboard still coming, the surfaces shown the same at two looks in a
        // row, however many turns that takes on a loaded machine. Past the step's patience the
        // window is judged as it stands.
        if (pressed_inside_) {
            const SurfacesShown now = surfaces_shown();
            const bool moved = std::exchange(pressed_inside_->surfaces, now) != now;
            const bool answering =
                frames_ == pressed_inside_->frame || moved || keyboard::keeper_of(&view)->hand_back_pending();
            if (answering && std::chrono::steady_clock::now() < deadline_ - judging_margin) {
                view.update();
                return waiting(QStringLiteral("the window still answers the presses"));
            }
            const PressedInside pressed = *std::exchange(pressed_inside_, std::nullopt);
            if (const QString changed = press_changed(pressed.scene); !changed.isEmpty()) {
                report_(QStringLiteral("astray|%1|once the presses were answered: %2").arg(label, changed));
                return failed(QStringLiteral("once the presses inside the surface were answered: ") + changed);
            }
            report_(QStringLiteral("pressed_inside|%1|%2|%3|%4")
                        .arg(label)
                        .arg(pressed.presses)
                        .arg(pressed.frame_path, pressed.keys_file));
            return acted();
        }
        lay_out(view);
        QQuickItem* const area = surface_holding_keyboard();
        if (area == nullptr) {
            report_(QStringLiteral("pressed_inside|%1|0|").arg(label));
            return Outcome::done;
        }
        QQuickItem& frame = *testing::surface_frame(*area);
        if (still_moving(places_of({&frame, view.activeFocusItem()}))) {
            return waiting(QStringLiteral("the surface still moves"));
        }
        phase_ = 0;
        const testing::PressTakers takers(view);
        const testing::PressScene before = press_scene(*area);
        int presses = 0;
        QStringList outside;
        const QPointer<QQuickItem> frame_kept = &frame;
        for (const QPointF point : testing::grid_points(testing::shown_part(frame, view), kSurfaceGridStep)) {
            // A press that ended the surface a turn later took it away with its parts.
            if (frame_kept.isNull() || before.area.isNull()) {
                report_(QStringLiteral("astray|%1|the surface went while it was pressed").arg(label));
                return failed(QStringLiteral("the surface went while it was pressed inside"));
            }
            if (takers.control_at(point, *area)) continue;
            const QPointer<QQuickItem> first = takers.at(point);
            ++presses;
            // Named before the press: a press that closes the surface takes its frame away.
            const QString where = point_name(point, frame);
            const QPointer<QQuickItem> kept_area = area;
            const auto [taker, changed] = press_at(point, before);
            if (kept_area.isNull() || !testing::within(taker.data(), *kept_area)) {
                const QString to = testing::taker_name(taker.data());
                if (!outside.contains(to)) {
                    outside << to;
                    report_(
                        QStringLiteral("astray|%1|a press at %2 went to %3 outside the surface").arg(label, where, to));
                }
            }
            if (!changed.isEmpty()) {
                report_(QStringLiteral("astray|%1|a press at %2 on %3 (topmost there: %4): %5")
                            .arg(label, where, testing::taker_name(taker.data()), testing::taker_name(first.data()),
                                 changed));
                return failed(QStringLiteral("a press inside the surface at %1: %2").arg(where, changed));
            }
        }
        pressed_inside_ =
            PressedInside{before, presses, testing::item_path(frame), keys_file(*area), frames_, surfaces_shown()};
        view.update();
        return waiting(QStringLiteral("the window still answers the presses"));
    }

    // A press just outside the surface holding the keyboard (left of it, else above, below or
    // right of it, inside the window), where a shade lies: an editor's shade ends the editor as
    // a click beside it does, with nothing typed ("beside|<label>|closed"), and asks about what
    // was typed ("beside|<label>|asked", the question then pressed inside as "<label> question" and
    // answered by Escape); a modal surface's
    // shade changes nothing ("beside|<label>|kept"). Where no shade lies there (an editor
    // standing beside its page, a surface over the whole window) nothing is pressed
    // ("beside|<label>|bare"). Unless the press closed the surface, `then` (a script's steps,
    // their fields parted by "\x1f" and the steps by "\x1e": the user's own way out) runs next.
    Outcome press_beside(const QString& label, const QString& then) {
        QQuickWindow& view = *view_;
        lay_out(view);
        QQuickItem* const area = surface_holding_keyboard();
        if (area == nullptr) return waiting(QStringLiteral("the keyboard is in no dialog, panel or editor"));
        QQuickItem& frame = *testing::surface_frame(*area);
        const QRectF box = testing::shown_part(frame, view);
        const QRectF window(0, 0, view.width(), view.height());
        const testing::PressTakers takers(view);
        QString shade;
        QPointF beside;
        for (const QPointF point :
             {QPointF(box.left() - 6, box.center().y()), QPointF(box.center().x(), box.top() - 6),
              QPointF(box.center().x(), box.bottom() + 6), QPointF(box.right() + 6, box.center().y())}) {
            if (!window.contains(point)) continue;
            const QQuickItem* const taker = takers.at(point);
            if (taker == nullptr) continue;
            const QQuickItem* const parent = taker->parentItem();
            if (parent != nullptr && parent->objectName() == QLatin1String("editor_shade")) {
                shade = QStringLiteral("editor");
            } else if (taker->objectName() == QLatin1String("shade_press_catcher")) {
                shade = QStringLiteral("modal");
            } else {
                continue;
            }
            beside = point;
            break;
        }
        std::vector<QString> steps;
        for (const QString& each : then.split(QChar(0x1e), Qt::SkipEmptyParts)) {
            steps.push_back(QString(each).replace(QChar(0x1f), QLatin1Char('\t')));
        }
        if (shade.isEmpty()) {
            report_(QStringLiteral("beside|%1|bare").arg(label));
            steps_.insert(steps_.begin() + 1, steps.begin(), steps.end());
            return Outcome::done;
        }
        const QString where = point_name(beside, frame);
        const auto [taker, changed] = press_at(beside, press_scene(*area));
        if (shade == QLatin1String("modal")) {
            if (!changed.isEmpty())
                report_(QStringLiteral("astray|%1|a press on the shade at %2: %3").arg(label, where, changed));
            report_(QStringLiteral("beside|%1|kept").arg(label));
            steps_.insert(steps_.begin() + 1, steps.begin(), steps.end());
            return acted();
        }
        if (changed == QLatin1String("a surface came over it")) {
            // What was typed in it is asked about, as the editor's other ways out ask: the
            // question's Escape goes on editing, then the user's own way out ends it.
            report_(QStringLiteral("beside|%1|asked").arg(label));
            // The question is a surface too: pressed all over before it is answered.
            steps.insert(steps.begin(), {QStringLiteral("press_inside\t%1 question").arg(label),
                                         QStringLiteral("key\tEscape"), QStringLiteral("gone\tunsaved_question")});
            steps_.insert(steps_.begin() + 1, steps.begin(), steps.end());
            return acted();
        }
        if (changed != QLatin1String("the surface closed")) {
            report_(QStringLiteral("astray|%1|a press on the editor's shade at %2 left the editor open%3")
                        .arg(label, where, changed.isEmpty() ? QString() : QStringLiteral(": ") + changed));
            steps_.insert(steps_.begin() + 1, steps.begin(), steps.end());
        }
        report_(QStringLiteral("beside|%1|closed").arg(label));
        return acted();
    }

    // The dialog, panel or editor holding the keyboard (the item its FormKeys is a child of), or null.
    QQuickItem* surface_holding_keyboard() const {
        for (QQuickItem* at = view_->activeFocusItem(); at != nullptr; at = at->parentItem()) {
            for (QQuickItem* const child : at->childItems()) {
                if (testing::surface_keys(*child)) return at;
            }
        }
        return nullptr;
    }

    // Whether the surface `field` stands in shows an item as the data file holds it.
    static bool shows_stored(const QQuickItem& field) {
        for (const QQuickItem* at = field.parentItem(); at != nullptr; at = at->parentItem()) {
            for (const QQuickItem* const child : at->childItems()) {
                if (testing::surface_keys(*child)) return child->property("shows_stored").toBool();
            }
        }
        return false;
    }

    // The fields of `surface` in Tab order: its text fields and choices, shown and enabled.
    static std::vector<QQuickItem*> fields_of(QQuickItem* surface) {
        std::vector<QQuickItem*> fields;
        QQuickItem* next = surface;
        for (int step = 0; step < 10000; ++step) {
            next = next->nextItemInFocusChain(true);
            if (next == nullptr || next == surface || !surface->isAncestorOf(next)) break;
            if (std::ranges::find(fields, next) != fields.end()) break;
            if (next->isVisible() && next->isEnabled() &&
                (testing::is_typed_field(*next) || next->inherits("QQuickComboBox"))) {
                fields.push_back(next);
            }
        }
        return fields;
    }

    // What a field shows: a text field its text, a choice its entry.
    static QString shown_value(const QQuickItem& field) {
        if (field.inherits("QQuickComboBox")) {
            return field.property("displayText").toString() + QLatin1Char('#') +
                   field.property("currentIndex").toString();
        }
        return field.property("text").toString();
    }

    // A click in the first plain text field after the first field of the surface holding the
    // keyboard (none reads through a mask or a validator, which may refuse a letter), else in
    // its first field, the caret to the end, then `text` typed: the field's path, its text and
    // the first field's value are kept for `type_back`. "typed_later|<label>|<field>|<first>".
    Outcome type_later(const QString& label, const QString& text) {
        QQuickWindow& view = *view_;
        if (!later_field_) {
            QQuickItem* const surface = surface_holding_keyboard();
            if (surface == nullptr) return waiting(QStringLiteral("the keyboard is in no dialog, panel or editor"));
            const std::vector<QQuickItem*> fields = fields_of(surface);
            if (fields.empty()) return waiting(QStringLiteral("the surface shows no field"));
            QQuickItem* later = nullptr;
            for (std::size_t at = 1; at < fields.size(); ++at) {
                QQuickItem* const field = fields[at];
                if (field->inherits("QQuickTextInput") && field->property("inputMask").toString().isEmpty() &&
                    field->property("validator").value<QObject*>() == nullptr &&
                    !field->property("readOnly").toBool() && !testing::item_path(*field).isEmpty()) {
                    later = field;
                    break;
                }
            }
            if (later == nullptr && testing::is_typed_field(*fields.front())) later = fields.front();
            if (later == nullptr) return failed(QStringLiteral("the surface has no text field"));
            later_field_ = later;
            later_path_ = testing::item_path(*later);
            first_path_ = testing::item_path(*fields.front());
            first_value_ = shown_value(*fields.front());
        }
        QQuickItem& item = *later_field_;
        const Outcome clicked = click_for(
            item, [&] { return has_focus_within(view, item); }, QStringLiteral("the field did not take the focus"),
            true);
        if (clicked != Outcome::done) return clicked;
        QTest::keyClick(&view, Qt::Key_End);
        typed_before_ = item.property("text").toString();
        type_text(view, text);
        later_text_ = item.property("text").toString();
        later_field_.clear();
        report_(QStringLiteral("typed_later|%1|%2|%3").arg(label, later_path_, first_path_));
        return acted();
    }

    // Once the field `type_later` typed in is shown again and the keyboard is in a field of its
    // surface over a drawn frame, `key` typed where the keyboard is: the field must read what it
    // read then and the key, the surface's first field what it showed then; else
    // "astray|<label>|<why>". What was typed is taken back where it went into the field. Then
    // "typed_back|<label>".
    Outcome type_back(const QString& label, const QString& key) {
        QQuickWindow& view = *view_;
        QQuickItem* const field = find_item(view, later_path_);
        QQuickItem* const surface = surface_holding_keyboard();
        const QQuickItem* const focus = view.activeFocusItem();
        const bool settled = field != nullptr && surface != nullptr && surface->isAncestorOf(field) &&
                             focus != nullptr && (testing::is_typed_field(*focus) || focus->inherits("QQuickComboBox"));
        if (!settled) {
            if (std::chrono::steady_clock::now() < deadline_ - judging_margin) {
                phase_ = 0;
                return waiting(QStringLiteral("the field typed in is not back in its surface holding the keyboard"));
            }
            report_(QStringLiteral("astray|%1|%2 holds the keyboard, the field %3 typed in not back")
                        .arg(label, keyboard_holder(), later_path_));
            report_(QStringLiteral("typed_back|%1").arg(label));
            return Outcome::done;
        }
        if (still_moving(focus_place(view.activeFocusItem()))) return waiting(QStringLiteral("the window still moves"));
        phase_ = 0;
        const QString held_by = keyboard_holder();
        type_text(view, key);
        QStringList faults;
        const QString read = field->property("text").toString();
        if (read != later_text_ + key) {
            faults << QStringLiteral("%1 reads \"%2\", not \"%3\" (%4 held the keyboard)")
                          .arg(later_path_, read, later_text_ + key, held_by);
        }
        if (QQuickItem* const first = find_item(view, first_path_); first != nullptr && first != field) {
            if (const QString now = shown_value(*first); now != first_value_) {
                faults << QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(first_path_, now, first_value_);
            }
        }
        if (view.activeFocusItem() == field) {
            for (qsizetype at = typed_before_.size(); at < read.size(); ++at) QTest::keyClick(&view, Qt::Key_Backspace);
        }
        for (const QString& fault : faults) report_(QStringLiteral("astray|%1|%2").arg(label, fault));
        report_(QStringLiteral("typed_back|%1").arg(label));
        return acted();
    }

    // Each text field shown in the window, as it opened, that holds a text or is marked as a
    // proposal: "held|<label>|<field>|<text>|<marked>|<typed>|<stored>" for one of the surface
    // holding the keyboard, "held_beside|..." for one elsewhere (a section's form, the page behind
    // a panel); <marked> is 1 where its form marks its text as the form's proposal, <typed> where
    // the user typed it, <stored> where its surface shows an item as stored. Each proposal of the
    // surface holding the keyboard nobody typed over is then clicked where it stands (its end,
    // for a short value) and `typed` typed: it must read `typed` alone, else
    // "astray|<label>|<why>"; its proposal is typed back over it after.
    // Then "proposals|<label>|<count>".
    Outcome proposals(const QString& label, const QString& typed) {
        QQuickWindow& view = *view_;
        if (proposal_fields_.empty() && proposal_at_ == 0) {
            // A state with no surface holding the keyboard (a page, a list) has no proposal to
            // click; its fields are still read.
            QQuickItem* const surface = surface_holding_keyboard();
            const auto flag = [](bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); };
            for (QQuickItem* const field : fields_of(view.contentItem())) {
                if (!testing::is_typed_field(*field) || field->property("readOnly").toBool()) continue;
                const QString text = field->property("text").toString();
                const QObject* const kept = field->property("kept_caret").value<QObject*>();
                // Marked by its form; holding the proposal while nobody typed over it.
                const bool marked = kept != nullptr && kept->property("proposed").toBool();
                const bool holding = kept != nullptr && kept->property("holds_proposal").toBool();
                const bool by_user = kept != nullptr && kept->property("typed").toBool();
                const bool in_surface = surface != nullptr && surface->isAncestorOf(field);
                if (!text.isEmpty() || marked) {
                    report_(QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(in_surface ? QStringLiteral("held") : QStringLiteral("held_beside"), label,
                                     testing::item_path(*field), text, flag(marked), flag(by_user),
                                     flag(shows_stored(*field))));
                }
                if (holding && in_surface) proposal_fields_.emplace_back(field);
            }
            proposal_at_ = -1;
        }
        for (; proposal_at_ + 1 < static_cast<int>(proposal_fields_.size());) {
            QQuickItem* const item = proposal_fields_[static_cast<std::size_t>(proposal_at_ + 1)];
            if (item == nullptr) {
                ++proposal_at_;
                continue;
            }
            const QString proposal = item->property("text").toString();
            const Outcome clicked = click_for(
                *item, [&] { return view.activeFocusItem() == item; },
                QStringLiteral("the field did not take the focus"), true);
            if (clicked != Outcome::done) return clicked;
            ++proposal_at_;
            const QString path = testing::item_path(*item);
            if (const QString selected = item->property("selectedText").toString(); selected != proposal) {
                report_(QStringLiteral("astray|%1|%2 clicked selects \"%3\" of its proposal \"%4\"")
                            .arg(label, path, selected, proposal));
            }
            type_text(view, typed);
            if (const QString read = item->property("text").toString(); read != typed) {
                report_(QStringLiteral("astray|%1|%2 reads \"%3\" once \"%4\" is typed over its proposal \"%5\"")
                            .arg(label, path, read, typed, proposal));
            }
            select_all(view);
            type_text(view, proposal);
            return waiting(QStringLiteral("the next proposal"));
        }
        report_(QStringLiteral("proposals|%1|%2").arg(label).arg(proposal_fields_.size()));
        proposal_fields_.clear();
        proposal_at_ = 0;
        return acted();
    }

    // A value the program proposed is never refused: in the form at `form_path`, pressed, no
    // field still holding its proposal (nobody typed over it) has a refusal standing under it;
    // and the field the refusal gave the keyboard to holds what was typed in it as it was left,
    // not selected whole. Else the step fails, naming the field.
    // "proposals_unrefused|<label>|<count>".
    Outcome proposals_unrefused(const QString& label, const QString& form_path) {
        QQuickItem* const form = find_item(*view_, form_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        int held = 0;
        QString refused;
        testing::for_each_shown_item(form, [&](QQuickItem& item) {
            const QObject* const kept = item.property("kept_caret").value<QObject*>();
            if (kept == nullptr || !kept->property("holds_proposal").toBool()) return;
            ++held;
            const QObject* const heard = item.property("heard_description").value<QObject*>();
            const QString refusal = heard != nullptr ? heard->property("refusal").toString() : QString();
            if (!refusal.isEmpty() && refused.isEmpty()) {
                refused = QStringLiteral("%1 holds its proposal \"%2\" and is refused: %3")
                              .arg(testing::item_path(item), item.property("text").toString(), refusal);
            }
        });
        if (!refused.isEmpty()) return failed(refused);
        // The refusal took the keyboard to the field it names: what the user typed there is
        // given back as it was left, never selected whole for the next key to wipe.
        QQuickItem* const focus = view_->activeFocusItem();
        const QObject* const kept = focus != nullptr ? focus->property("kept_caret").value<QObject*>() : nullptr;
        if (kept != nullptr && form->isAncestorOf(focus) && kept->property("typed").toBool()) {
            const QString text = focus->property("text").toString();
            if (!text.isEmpty() && focus->property("selectedText").toString() == text) {
                return failed(QStringLiteral("%1, given the keyboard by the refusal, holds what was typed, \"%2\", "
                                             "selected whole")
                                  .arg(testing::item_path(*focus), text));
            }
        }
        report_(QStringLiteral("proposals_unrefused|%1|%2").arg(label).arg(held));
        return Outcome::done;
    }

    // The accessible Press action of the item at `path`, as a screen reader raises it: on the
    // element that stands for it (the key target laid over one of the program's buttons).
    // Runs the accessible action `name` (Toggle, ShowMenu, else Press) of the item: of the key target laid
    // over it, for one of the program's drawn buttons (the button a row's loader made).
    Outcome act(const QString& path, const QString& name) {
        QQuickItem* const item = usable(path);
        if (item == nullptr) return Outcome::waiting;
        QQuickItem* element = nullptr;
        std::vector<QQuickItem*> level{item};
        while (element == nullptr && !level.empty()) {
            std::vector<QQuickItem*> below;
            for (QQuickItem* const at : level) {
                if (element == nullptr && at->property("key_activator").toBool()) element = at;
                const QList<QQuickItem*> children = at->childItems();
                below.insert(below.end(), children.begin(), children.end());
            }
            level = std::move(below);
        }
        if (element == nullptr) element = item;
        // A toolkit control (a check box) offers its actions once assistive technology listens.
        if (!QAccessible::isActive()) QAccessible::setActive(true);
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(element);
        QAccessibleActionInterface* const actions = heard != nullptr ? heard->actionInterface() : nullptr;
        const QString action = name == QLatin1String("Toggle")     ? QAccessibleActionInterface::toggleAction()
                               : name == QLatin1String("ShowMenu") ? QAccessibleActionInterface::showMenuAction()
                                                                   : QAccessibleActionInterface::pressAction();
        if (actions == nullptr || !actions->actionNames().contains(action)) {
            return failed(QStringLiteral("no %1 action on %2").arg(action, path));
        }
        // An accessible press is the same press as a click, and is judged as one: the ring it
        // leaves stands on what was pressed, waiting for the next key.
        note_click(*item);
        key_input_ = false;
        actions->doAction(action);
        // An accessible action is judged as a click: the keyboard it leaves shows no ring until a key.
        key_input_ = false;
        return acted();
    }

    // The accessible Press action of the entry `index` of the open list of the choice at
    // `path`, as a screen reader chooses it; waits while the list shows no such entry.
    Outcome act_entry(const QString& path, int index) {
        QQuickItem* const choice = usable(path);
        if (choice == nullptr) return Outcome::waiting;
        const auto* const popup = choice->property("popup").value<QObject*>();
        auto* const list = popup != nullptr ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
        if (list == nullptr || !popup->property("opened").toBool()) return waiting(path + QStringLiteral(" is closed"));
        QQuickItem* entry = nullptr;
        testing::for_each_shown_item(list, [&](QQuickItem& item) {
            if (entry == nullptr && item.property("combo").value<QObject*>() == choice &&
                item.property("index").toInt() == index) {
                entry = &item;
            }
        });
        if (entry == nullptr) return waiting(QStringLiteral("no entry %1 in the list of %2").arg(index).arg(path));
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(entry);
        QAccessibleActionInterface* const actions = heard != nullptr ? heard->actionInterface() : nullptr;
        if (actions == nullptr || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            return failed(QStringLiteral("no Press action on the entry %1 of %2").arg(index).arg(path));
        }
        actions->doAction(QAccessibleActionInterface::pressAction());
        key_input_ = false;
        return acted();
    }

    // The closed choices shown and enabled in the item `form`, in the order the window holds them.
    static std::vector<QQuickItem*> choices_in(QQuickItem* form) {
        std::vector<QQuickItem*> choices;
        testing::for_each_shown_item(form, [&](QQuickItem& item) {
            if (item.inherits("QQuickComboBox") && item.isEnabled() && item.activeFocusOnTab()) {
                choices.push_back(&item);
            }
        });
        return choices;
    }

    // The steps `steps` (a script's steps, their fields parted by "\x1f" and the steps by
    // "\x1e") run next once for each choice of the surface at `form_path` as it stands now,
    // "{n}" in them standing for the choice's number, from 1; reports
    // "choices|<form>|<count>". A choice added to a form is walked so without a step naming it.
    Outcome each_choice(const QString& form_path, const QString& steps) {
        QQuickWindow& view = *view_;
        QQuickItem* const form = find_item(view, form_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        lay_out(view);
        const std::size_t count = choices_in(form).size();
        std::vector<QString> expanded;
        for (std::size_t n = 1; n <= count; ++n) {
            for (const QString& each : steps.split(QChar(0x1e), Qt::SkipEmptyParts)) {
                QString one = each;
                expanded.push_back(
                    one.replace(QChar(0x1f), QLatin1Char('\t')).replace(QStringLiteral("{n}"), QString::number(n)));
            }
        }
        steps_.insert(steps_.begin() + 1, expanded.begin(), expanded.end());
        report_(QStringLiteral("choices|%1|%2").arg(form_path).arg(count));
        return Outcome::done;
    }

    // The `n`th choice (from 1) of the surface at `form_path` named "*@walked_choice=<n>",
    // wherever the form was made anew since: its other choices lose that name.
    Outcome mark_choice(const QString& form_path, int n) {
        QQuickItem* const form = find_item(*view_, form_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        const std::vector<QQuickItem*> choices = choices_in(form);
        if (n < 1 || static_cast<std::size_t>(n) > choices.size()) {
            return waiting(QStringLiteral("%1 shows %2 choices, not %3").arg(form_path).arg(choices.size()).arg(n));
        }
        for (QQuickItem* const choice : choices) choice->setProperty("walked_choice", QVariant());
        choices[static_cast<std::size_t>(n) - 1]->setProperty("walked_choice", n);
        return Outcome::done;
    }

    // The wheel turned over the item at `over` by `notches` notches, one a tick, each notch's
    // flick run to its end: down for a positive count, up for a negative one.
    Outcome wheel(const QString& over, int notches) {
        QQuickWindow& view = *view_;
        QQuickItem* const area = find_item(view, over);
        if (area == nullptr) return waiting(QStringLiteral("no item ") + over);
        if (phase_ >= std::abs(notches)) return Outcome::done;
        lay_out(view);
        const std::optional<QPointF> seen = seen_middle(view, *area);
        if (!seen) return waiting(QStringLiteral("nothing of %1 in view to turn the wheel over").arg(over));
        QWheelEvent turned(*seen, view.mapToGlobal(*seen), QPoint(), QPoint(0, notches < 0 ? 120 : -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        stamp_notch(turned);
        QCoreApplication::sendEvent(&view, &turned);
        ++phase_;
        if (const QString moving = settle_flicks(view); !moving.isEmpty()) return failed(moving);
        return waiting(QStringLiteral("the wheel still turns"));
    }

    // The wheel turned down over the item at `over`, one notch a tick, until the item at
    // `target` lies in view: "wheeled|<label>|<notches>", or after forty notches
    // "unseen|<label>|<why>". With `up`, turned up: a row above a list's view still lies
    // below the window's top.
    Outcome wheel_to(const QString& label, const QString& over, const QString& target, bool up = false) {
        QQuickWindow& view = *view_;
        QQuickItem* const area = find_item(view, over);
        if (area == nullptr) return waiting(QStringLiteral("no item ") + over);
        QQuickItem* const wanted = find_item(view, target);
        if (wanted == nullptr) return waiting(QStringLiteral("no item ") + target);
        if (phase_ < 40) {
            lay_out(view);
        } else if (const QString moving = settle_flicks(view); !moving.isEmpty()) {
            // The last notch's flick runs to its end before the wheel is judged unable to reach it.
            return failed(moving);
        }
        const QString why = testing::out_of_view(*wanted);
        if (why.isEmpty() || phase_ >= 40) {
            report_(
                why.isEmpty()
                    ? QStringLiteral("wheeled|%1|%2").arg(label).arg(phase_)
                    : QStringLiteral("unseen|%1|after %2 notches of the wheel, %3").arg(label).arg(phase_).arg(why));
            return Outcome::done;
        }
        // Over what shows of the view turned: the program may have scrolled its middle out of
        // the window since the last notch.
        const std::optional<QPointF> seen = seen_middle(view, *area);
        if (!seen) return waiting(QStringLiteral("nothing of %1 in view to turn the wheel over").arg(over));
        const QPointF where = *seen;
        // Turned toward the target: up to what stands above the window's part in view, or
        // above the view turned (a row a flick carried past it).
        const qreal wanted_top = wanted->mapToScene(QPointF(0, 0)).y();
        const bool above = wanted_top < 0 || wanted_top < area->mapToScene(QPointF(0, 0)).y();
        const int notch = up || above ? 120 : -120;
        QWheelEvent wheel(where, view.mapToGlobal(where), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        stamp_notch(wheel);
        QCoreApplication::sendEvent(&view, &wheel);
        ++phase_;
        // Each notch's flick runs to its end before the next: the item is judged where the
        // view comes to rest, the user's hand off the wheel, not carried on past the view.
        if (const QString moving = settle_flicks(view); !moving.isEmpty()) return failed(moving);
        return waiting(QStringLiteral("the wheel did not bring it into view"));
    }

    // The answer at `answer_path` of the last press, judged once it shows and nothing around it
    // moves any more (its place, the read item's and every view's scroll the same on two turns
    // running): "unseen|<label>|<why>" when it is not in view, then "answered|<label>|<the top
    // of the item at `read_path`>|<the answer's top>|<its bottom>|<the top of the part of the
    // window its views show>|<that part's bottom>", in window pixels.
    // Whether `answer`, taller than the part of the window its views show (`shown`), fills that
    // part from just under the control holding the keyboard, which stands against its top: the
    // control pressed stays in view over what it brought.
    bool under_the_keyboard(const QQuickItem& answer, const QRectF& shown) const {
        const QQuickItem* focus = view_->activeFocusItem();
        if (focus == nullptr || answer.isAncestorOf(focus)) return false;
        if ((focus->width() <= 0 || focus->height() <= 0) && focus->parentItem() != nullptr)
            focus = focus->parentItem();
        const QRectF control = testing::scene_box(*focus);
        const QRectF box = testing::scene_box(answer);
        return std::abs(control.top() - shown.top()) <= 2.0 && box.top() >= control.bottom() - 1.0 &&
               box.top() < shown.bottom() && box.bottom() >= shown.bottom() - 1.0;
    }

    Outcome answered(const QString& label, const QString& answer_path, const QString& read_path) {
        QQuickWindow& view = *view_;
        QQuickItem* const answer = find_item(view, answer_path);
        if (answer == nullptr) return waiting(QStringLiteral("no item ") + answer_path);
        QQuickItem* const read = find_item(view, read_path);
        if (read == nullptr) return waiting(QStringLiteral("no item ") + read_path);
        lay_out(view);
        const QRectF box = testing::scene_box(*answer);
        QRectF shown(0, 0, view.width(), view.height());
        QStringList place{QString::number(box.top()), QString::number(box.bottom()),
                          QString::number(testing::scene_box(*read).top())};
        for (const QQuickItem* at = answer->parentItem(); at != nullptr; at = at->parentItem()) {
            if (at->inherits("QQuickFlickable")) place << at->property("contentY").toString();
            if (at->clip() || at->inherits("QQuickFlickable")) shown = shown.intersected(testing::scene_box(*at));
        }
        if (still_moving(place.join(QLatin1Char(' ')))) return waiting(QStringLiteral("the answer still moves"));
        if (const QString why = testing::out_of_view(*answer); !why.isEmpty() && !under_the_keyboard(*answer, shown)) {
            report_(QStringLiteral("unseen|%1|%2").arg(label, why));
        }
        report_(QStringLiteral("answered|%1|%2|%3|%4|%5|%6")
                    .arg(label)
                    .arg(qRound(testing::scene_box(*read).top()))
                    .arg(qRound(box.top()))
                    .arg(qRound(box.bottom()))
                    .arg(qRound(shown.top()))
                    .arg(qRound(shown.bottom())));
        (void)judged_picture(QStringLiteral("answer ") + label, fit_picture_path(QStringLiteral("answer ") + label));
        return Outcome::done;
    }

    // The texts of the form at `form` drawn in the theme's danger colour: its refusals.
    std::vector<QQuickItem*> refusals_in(QQuickItem& form) const {
        const QColor danger = WindowGlobals::of(qmlEngine(&form))->theme()->error();
        std::vector<QQuickItem*> found;
        testing::for_each_shown_item(&form, [&](QQuickItem& item) {
            if (!testing::is_judged_text(item) || testing::shown_text(item).trimmed().isEmpty()) return;
            // A destructive button's own label is drawn in the danger colour too.
            for (const QQuickItem* at = item.parentItem(); at != nullptr && at != &form; at = at->parentItem()) {
                if (at->metaObject()->indexOfSignal("clicked()") >= 0) return;
            }
            if (item.property("color").value<QColor>() == danger) found.push_back(&item);
        });
        return found;
    }

    // The refusals a press of the form at `form` brought, judged against the items at
    // `field_paths` they refuse, one refusal under each, once they show and the form has placed
    // them: "refused|<label>|<text>" for the first field's, and "misplaced|<label>|<why>" for
    // each fault (none in the danger colour, not right under its field, or beside it for a
    // button, a refusal no field has, the first field or its refusal out of view while
    // `in_view`, a face smaller than the body's). A refusal that stood before the press and
    // still stands beside the new one need not be in view: nothing scrolls the form to it.
    Outcome refusal(const QString& label, const QString& form_path, const QStringList& field_paths, bool in_view) {
        QQuickWindow& view = *view_;
        QQuickItem* const form = find_item(view, form_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        std::vector<QQuickItem*> fields;
        for (const QString& path : field_paths) {
            QQuickItem* const field = find_item(view, path);
            if (field == nullptr) return waiting(QStringLiteral("no item ") + path);
            fields.push_back(field);
        }
        if (fields.empty()) return waiting(QStringLiteral("no field named for ") + label);
        lay_out(view);
        const std::vector<QQuickItem*> shown = refusals_in(*form);
        // The refusal comes with the press's answer, and the form places it (and scrolls to it)
        // on its next turns: judged once nothing around it moves.
        if (shown.size() < fields.size()) {
            return waiting(QStringLiteral("%1 refusals in the danger colour in %2, %3 expected")
                               .arg(shown.size())
                               .arg(form_path)
                               .arg(fields.size()));
        }
        std::vector<const QQuickItem*> judged_places(shown.begin(), shown.end());
        judged_places.insert(judged_places.end(), fields.begin(), fields.end());
        if (still_moving(places_of(judged_places))) return waiting(QStringLiteral("the form places its refusal"));
        const auto misplaced = [&](const QString& why) { report_(QStringLiteral("misplaced|%1|%2").arg(label, why)); };
        std::vector<QQuickItem*> unjudged = shown;
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const bool first = index == 0;
            judge_refusal_under(label, *fields[index], field_paths[static_cast<qsizetype>(index)], unjudged,
                                first && in_view, first);
        }
        for (QQuickItem* const other : unjudged) {
            misplaced(QStringLiteral("\"%1\" shown besides at %2")
                          .arg(testing::shown_text(*other), testing::item_path(*other)));
        }
        return Outcome::done;
    }

    // The refusal of `shown` nearest `field`, the one that refuses it. A refusal is judged where
    // its letters are drawn: a short line at the left of a wide slot is not beside a button at
    // the slot's right.
    static std::vector<QQuickItem*>::iterator nearest_refusal(const QQuickItem& field,
                                                              std::vector<QQuickItem*>& shown) {
        const QRectF at = testing::scene_box(field);
        const auto distance = [&](const QQuickItem& item) {
            const QRectF box = testing::drawn_glyphs(item);
            const qreal below = box.top() - at.bottom();
            const qreal above = at.top() - box.bottom();
            const qreal across = std::max(box.left() - at.right(), at.left() - box.right());
            return std::max({below, above, across, qreal(0)}) + (below < -1 ? 1000 : 0);
        };
        return std::ranges::min_element(
            shown, [&](const QQuickItem* a, const QQuickItem* b) { return distance(*a) < distance(*b); });
    }

    // The item inside `field` that takes what is typed or chosen, the element a screen reader
    // hears for it (a date's line, not its frame); none for an action or a caption.
    static QQuickItem* typed_part(QQuickItem& field) {
        if (field.metaObject()->indexOfSignal("clicked()") >= 0 && !field.inherits("QQuickAbstractButton")) {
            return nullptr;
        }
        QQuickItem* found = nullptr;
        // A button drawn as a choice (a category's) is heard as one.
        const auto choice_button = [](QQuickItem& item) {
            const QAccessibleInterface* const element = QAccessible::queryAccessibleInterface(&item);
            return item.inherits("QQuickAbstractButton") && element != nullptr &&
                   element->role() == QAccessible::ComboBox;
        };
        const auto takes = [&](QQuickItem& item) {
            return item.isVisible() && item.isEnabled() &&
                   (testing::is_typed_field(item) || item.inherits("QQuickComboBox") || choice_button(item));
        };
        if (takes(field)) return &field;
        testing::for_each_shown_item(&field, [&](QQuickItem& item) {
            if (found == nullptr && takes(item)) found = &item;
        });
        return found;
    }

    // Puts the keyboard, as Tab gives it, in the field of the form at `form` nearest the item at
    // `field` in Tab order outside it (the one before it, else the one after) that takes what is
    // typed or chosen: the press that follows comes from another field than the one it refuses,
    // with the form scrolled about where it was.
    // While a modal surface stands over the side bar (its registry says so, whichever surface it
    // is), a user's click on two of its entries (one of them not the page shown) changes
    // nothing: `side_bar_unchanged` judges it once the window has answered the presses.
    // "side_bar|<label>" for each state so judged.
    Outcome side_bar_refused(const QString& label) {
        QQuickWindow& view = *view_;
        side_bar_surface_.clear();
        side_bar_page_.clear();
        QQuickItem* const side_bar = find_item(view, QStringLiteral("sidebar"));
        if (side_bar == nullptr) return waiting(QStringLiteral("no side bar"));
        if (!modal_surfaces::behind(side_bar)) return Outcome::done;
        side_bar_surface_ = const_cast<QQuickItem*>(modal_surfaces::top(&view));
        side_bar_page_ = window_->property("current_page");
        lay_out(view);
        for (const QString& entry : {QStringLiteral("sidebar/nav_dashboard"), QStringLiteral("sidebar/nav_settings")}) {
            QQuickItem* const item = find_item(view, entry);
            if (item == nullptr) return failed(QStringLiteral("no item ") + entry);
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        }
        report_(QStringLiteral("side_bar|") + label);
        return acted();
    }

    Outcome side_bar_unchanged() {
        if (side_bar_surface_.isNull() && side_bar_page_.isNull()) return Outcome::done;
        const QQuickItem* const top = modal_surfaces::top(view_.data());
        if (window_->property("current_page") != side_bar_page_) {
            return failed(QStringLiteral("a click on the side bar behind the surface changed the page"));
        }
        if (side_bar_surface_.isNull() || top != side_bar_surface_.data()) {
            return failed(QStringLiteral("a click on the side bar behind the surface closed it"));
        }
        return Outcome::done;
    }

    // Once the surface `side_bar_refused` pressed beside is gone, the side bar stands bare again
    // and takes presses: nothing stands over it and its shade is hidden.
    Outcome side_bar_free() {
        if (side_bar_page_.isNull()) return Outcome::done;
        QQuickWindow& view = *view_;
        QQuickItem* const side_bar = find_item(view, QStringLiteral("sidebar"));
        // A hidden shade is not found: only a shown one is.
        QQuickItem* const shade = find_item(view, QStringLiteral("sidebar_shade"));
        if (side_bar == nullptr) return waiting(QStringLiteral("no side bar"));
        if (modal_surfaces::behind(side_bar) || (shade != nullptr && shade->isVisible())) {
            return waiting(QStringLiteral("the side bar is still shaded once the surface closed"));
        }
        side_bar_page_.clear();
        side_bar_surface_.clear();
        return Outcome::done;
    }

    Outcome away(const QString& form_path, const QString& field_path) {
        QQuickWindow& view = *view_;
        QQuickItem* const form = find_item(view, form_path);
        QQuickItem* const field = find_item(view, field_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        if (field == nullptr) return waiting(QStringLiteral("no item ") + field_path);
        QQuickItem* before = nullptr;
        QQuickItem* after = nullptr;
        bool passed = false;
        QQuickItem* next = form;
        for (int steps = 0; steps < 10000 && after == nullptr; ++steps) {
            next = next->nextItemInFocusChain(true);
            if (next == nullptr || next == form || !form->isAncestorOf(next)) break;
            if (next == field || field->isAncestorOf(next)) {
                passed = true;
                if (before != nullptr) break;
                continue;
            }
            if (!next->isVisible() || !next->isEnabled() ||
                !(testing::is_typed_field(*next) || next->inherits("QQuickComboBox"))) {
                continue;
            }
            if (passed) {
                after = next;
            } else {
                before = next;
            }
        }
        if (QQuickItem* const other = before != nullptr ? before : after; other != nullptr) {
            other->forceActiveFocus(Qt::TabFocusReason);
        }
        return acted();
    }

    // The refusals a press of the form at `form` brought are heard at their fields, the items at
    // `field_paths`: each field that is typed in or chosen tells its refusal as its accessible
    // description, as assistive technology reads it, and the keyboard stands in the first of them
    // in Tab order where the form is a dialog, panel or editor (one with its own keys), so that
    // the refusal is announced there. "misplaced|<label>|<why>" for each fault once the step's
    // patience nearly ends, then "heard|<label>".
    Outcome heard(const QString& label, const QString& form_path, const QStringList& field_paths) {
        QQuickWindow& view = *view_;
        QQuickItem* const form = find_item(view, form_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        std::vector<QQuickItem*> parts;
        // The refused items that are no field (a button, a list's first box): each mends its own
        // refusal.
        std::vector<QQuickItem*> alone;
        for (const QString& path : field_paths) {
            QQuickItem* const field = find_item(view, path);
            if (field == nullptr) return waiting(QStringLiteral("no item ") + path);
            if (QQuickItem* const part = typed_part(*field); part != nullptr) {
                parts.push_back(part);
            } else {
                alone.push_back(field);
            }
        }
        lay_out(view);
        std::vector<QQuickItem*> shown = refusals_in(*form);
        QStringList faults;
        for (QQuickItem* const item : alone) faults << unheard_alone(view, *form, *item, *item);
        for (QQuickItem* const part : parts) {
            if (shown.empty()) break;
            const QString refusal = testing::shown_text(**nearest_refusal(*part, shown)).trimmed();
            QAccessibleInterface* const element = QAccessible::queryAccessibleInterface(part);
            const QString description = element != nullptr ? element->text(QAccessible::Description) : QString();
            if (!description.contains(refusal)) {
                faults << QStringLiteral("%1 is heard with the description \"%2\", not its refusal \"%3\"")
                              .arg(testing::item_path(*part), description, refusal);
            }
        }
        // Only a form with its own keys takes the keyboard to a refused field.
        const bool keyed = keyed_form(*form);
        QQuickItem* first = nullptr;
        for (QQuickItem* next = form; keyed && !parts.empty() && first == nullptr;) {
            next = next->nextItemInFocusChain(true);
            if (next == nullptr || next == form) break;
            for (QQuickItem* const part : parts) {
                if (next == part || part->isAncestorOf(next)) first = part;
            }
        }
        if (first != nullptr && !has_focus_within(view, *first)) {
            const QQuickItem* const focused = view.activeFocusItem();
            faults << QStringLiteral("the keyboard is on %1, not in the first refused field %2")
                          .arg(focused == nullptr ? QStringLiteral("nothing") : testing::item_path(*focused),
                               testing::item_path(*first));
        }
        if (!faults.isEmpty() && std::chrono::steady_clock::now() < deadline_ - judging_margin) {
            return waiting(faults.join(QStringLiteral("; ")));
        }
        for (const QString& fault : faults) report_(QStringLiteral("misplaced|%1|not heard: %2").arg(label, fault));
        report_(QStringLiteral("heard|%1").arg(label));
        return Outcome::done;
    }

    // The element a screen reader hears for the control at `control`: the field inside it that
    // takes what is typed or chosen, the key activator that speaks for a drawn button, a
    // toolkit button (a check box), else the item itself.
    static QQuickItem* heard_element(QQuickItem& control) {
        if (QQuickItem* const part = typed_part(control); part != nullptr) return part;
        QQuickItem* found = nullptr;
        const auto speaks = [](QQuickItem& item) {
            return item.isVisible() &&
                   (item.property("key_activator").toBool() || item.inherits("QQuickAbstractButton"));
        };
        if (speaks(control)) return &control;
        testing::for_each_shown_item(&control, [&](QQuickItem& item) {
            if (found == nullptr && speaks(item)) found = &item;
        });
        return found != nullptr ? found : &control;
    }

    // Whether the form at `form` has keys of its own (a dialog, panel or editor): only such a
    // form takes the keyboard to what its refusal names.
    static bool keyed_form(const QQuickItem& form) {
        for (const QQuickItem* at = &form; at != nullptr; at = at->parentItem()) {
            for (const QQuickItem* child : at->childItems()) {
                if (testing::surface_keys(*child) && child->isVisible()) return true;
            }
        }
        return false;
    }

    // What is wrong with how a refusal of the form `form` that stands for no field of its own
    // (beside a button, under a list of boxes, under a split's figures: `refused`) is heard: it
    // must be an alert named by its words, which a screen reader reads out as it shows, and
    // the control that mends it (`mending`) must tell it as its description and, in a form with
    // its own keys, hold the keyboard.
    QStringList unheard_alone(QQuickWindow& view, QQuickItem& form, QQuickItem& refused, QQuickItem& mending) const {
        std::vector<QQuickItem*> shown = refusals_in(form);
        if (shown.empty()) return {QStringLiteral("no refusal shown in %1").arg(testing::item_path(form))};
        QStringList faults;
        QQuickItem* const refusal = *nearest_refusal(refused, shown);
        const QString text = testing::shown_text(*refusal).trimmed();
        QAccessibleInterface* const told = QAccessible::queryAccessibleInterface(refusal);
        if (told == nullptr || told->role() != QAccessible::AlertMessage ||
            !told->text(QAccessible::Name).contains(text)) {
            faults << QStringLiteral("\"%1\" at %2 is no alert named by its words (role %3, name \"%4\")")
                          .arg(text, testing::item_path(*refusal))
                          .arg(told != nullptr ? static_cast<int>(told->role()) : -1)
                          .arg(told != nullptr ? told->text(QAccessible::Name) : QString());
        }
        QQuickItem* const element = heard_element(mending);
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(element);
        const QString description = heard != nullptr ? heard->text(QAccessible::Description) : QString();
        if (!description.contains(text)) {
            faults << QStringLiteral("%1 is heard with the description \"%2\", not the refusal \"%3\"")
                          .arg(testing::item_path(*element), description, text);
        }
        if (keyed_form(form) && !has_focus_within(view, mending)) {
            const QQuickItem* const focused = view.activeFocusItem();
            faults << QStringLiteral("the keyboard is on %1, not on %2, which mends the refusal")
                          .arg(focused == nullptr ? QStringLiteral("nothing") : testing::item_path(*focused),
                               testing::item_path(mending));
        }
        return faults;
    }

    // The refusal a press of the form at `form` brought beside the item at `refused_path`, which
    // stands for no field of its own, is heard (unheard_alone) at the control at `mending_path`
    // that mends it (a split's first line's amount, under whose figures it stands).
    // "misplaced|<label>|<why>" for each fault once the patience nearly ends, then
    // "heard_alone|<label>".
    Outcome heard_alone(const QString& label, const QString& form_path, const QString& refused_path,
                        const QString& mending_path) {
        QQuickWindow& view = *view_;
        QQuickItem* const form = find_item(view, form_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        QQuickItem* const refused = find_item(view, refused_path);
        if (refused == nullptr) return waiting(QStringLiteral("no item ") + refused_path);
        QQuickItem* const mending = find_item(view, mending_path);
        if (mending == nullptr) return waiting(QStringLiteral("no item ") + mending_path);
        lay_out(view);
        const QStringList faults = unheard_alone(view, *form, *refused, *mending);
        if (!faults.isEmpty() && std::chrono::steady_clock::now() < deadline_ - judging_margin) {
            return waiting(faults.join(QStringLiteral("; ")));
        }
        for (const QString& fault : faults) report_(QStringLiteral("misplaced|%1|not heard: %2").arg(label, fault));
        report_(QStringLiteral("heard_alone|%1").arg(label));
        return Outcome::done;
    }

    // Judges the refusal of `unjudged` nearest `field` as the one that refuses it, and takes it
    // from there; the first field's is reported, with a picture of the window.
    void judge_refusal_under(const QString& label, QQuickItem& field_item, const QString& field_path,
                             std::vector<QQuickItem*>& unjudged, bool in_view, bool reported) {
        QQuickItem* const field = &field_item;
        const auto misplaced = [&](const QString& why) { report_(QStringLiteral("misplaced|%1|%2").arg(label, why)); };
        const QRectF at = testing::scene_box(*field);
        const bool action = field->metaObject()->indexOfSignal("clicked()") >= 0;
        constexpr qreal kGap = 24;
        const auto nearest = nearest_refusal(*field, unjudged);
        QQuickItem* const judged = *nearest;
        unjudged.erase(nearest);
        const QString text = testing::shown_text(*judged);
        if (reported) {
            report_(QStringLiteral("refused|%1|%2").arg(label, text));
            // The window as the refusal shows, for a reader of the pictures.
            (void)judged_picture(QStringLiteral("refusal ") + label,
                                 fit_picture_path(QStringLiteral("refusal ") + label));
        }
        const QRectF box = testing::drawn_glyphs(*judged);
        const bool overlapping = box.left() < at.right() && box.right() > at.left();
        const bool under = overlapping && box.top() >= at.bottom() - 1 && box.top() - at.bottom() <= kGap;
        const bool beside =
            action && (under || (overlapping && at.top() - box.bottom() >= -1 && at.top() - box.bottom() <= kGap) ||
                       (box.top() < at.bottom() && box.bottom() > at.top() &&
                        std::max(box.left() - at.right(), at.left() - box.right()) <= kGap));
        if (!(action ? beside : under)) {
            misplaced(QStringLiteral("\"%1\" at %2,%3 is not %4 %5 at %6,%7 %8 x %9")
                          .arg(text)
                          .arg(qRound(box.left()))
                          .arg(qRound(box.top()))
                          .arg(action ? QStringLiteral("beside") : QStringLiteral("right under"), field_path)
                          .arg(qRound(at.left()))
                          .arg(qRound(at.top()))
                          .arg(qRound(at.width()))
                          .arg(qRound(at.height())));
        }
        for (const QQuickItem* const item : std::initializer_list<const QQuickItem*>{field, judged}) {
            if (!in_view) break;
            if (const QString why = testing::out_of_view(*item); !why.isEmpty())
                misplaced(QStringLiteral("out of view: ") + why);
        }
        // A text not yet shrunk by its layout tells no drawn size: its own is drawn.
        const int drawn = testing::drawn_pixel_size(*judged);
        if (const int size = drawn > 0 ? drawn : testing::own_pixel_size(*judged); size < kBodyPixelSize) {
            misplaced(QStringLiteral("\"%1\" drawn at %2 px, smaller than the body's %3")
                          .arg(text)
                          .arg(size)
                          .arg(kBodyPixelSize));
        }
    }

    // Once the refused field reads, the form at `form` shows no refusal any more:
    // "misplaced|<label>|<why>" for each still shown a few turns later, then
    // "unrefused|<label>".
    Outcome no_refusal(const QString& label, const QString& form_path) {
        QQuickWindow& view = *view_;
        QQuickItem* const form = find_item(view, form_path);
        if (form == nullptr) return waiting(QStringLiteral("no item ") + form_path);
        lay_out(view);
        // The refusal goes with the answer to what was typed, however long a busy machine makes
        // it: a refusal that never goes fails the step when its patience ends, naming it.
        const std::vector<QQuickItem*> shown = refusals_in(*form);
        if (!shown.empty()) {
            return waiting(
                QStringLiteral("\"%1\" still shown once its field reads").arg(testing::shown_text(*shown.front())));
        }
        report_(QStringLiteral("unrefused|%1").arg(label));
        return Outcome::done;
    }

    // Every shown list and page of the window scrolled down to its end, outer ones first, as the
    // wheel leaves them: a list laid out anew by the scroll (its rows made as they come into
    // view, its page grown) is scrolled again on the next turns, until every one stands at its
    // end over a drawn frame; one that never does fails the step, named.
    Outcome scroll_to_ends() {
        QQuickWindow& view = *view_;
        lay_out(view);
        QString unended;
        QStringList places;
        testing::for_each_shown_item(view.contentItem(), [&](QQuickItem& item) {
            if (!item.inherits("QQuickFlickable")) return;
            const qreal top = item.property("originY").toReal();
            const qreal end = top + std::max<qreal>(0, item.property("contentHeight").toReal() - item.height());
            const qreal at = item.property("contentY").toReal();
            places << QStringLiteral("%1/%2").arg(at).arg(end);
            if (std::abs(at - end) < 0.5) return;
            if (unended.isEmpty()) {
                unended =
                    QStringLiteral("%1 stands at %2, its end at %3").arg(testing::item_path(item)).arg(at).arg(end);
            }
            item.setProperty("contentY", end);
        });
        if (!unended.isEmpty()) {
            phase_ = 0;
            return waiting(unended);
        }
        if (still_moving(places.join(QLatin1Char(' ')))) return waiting(QStringLiteral("a list still moves"));
        return acted();
    }

    // What the first click of a double click is awaited on: a window property, or an item's
    // property written "path:property".
    QString answer_of(const QString& answered) {
        const qsizetype colon = answered.indexOf(QLatin1Char(':'));
        if (colon < 0) return text_of(window_->property(answered.toUtf8().constData()));
        QQuickItem* const item = find_item(*view_, answered.left(colon));
        return item == nullptr ? QString{} : text_of(item->property(answered.mid(colon + 1).toUtf8().constData()));
    }

    // The two clicks of a double click. The second is stamped one millisecond after the
    // first, so the window takes it for a double click however long the wait between them.
    // A time for the next Return or Space, a double click's time after the last: no two such
    // keys of a script pair as one pressed twice, unless the script says so.
    static ulong next_return_time() {
        return_time_ += static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
        return return_time_;
    }

    // Return (or Space), then the same key again `after` milliseconds later by the events'
    // clock, once the window answered the first (`answered` changed), as a hand pressing twice
    // would.
    Outcome double_key(Qt::Key key, const QString& answered, int after) {
        QQuickWindow& view = *view_;
        if (phase_ == 0) {
            watched_ = answer_of(answered);
            return_press_time_ = next_return_time();
            press_stamped(view, key, return_press_time_);
            phase_ = 1;
            return waiting(QStringLiteral("the first press of the key"));
        }
        if (answer_of(answered) == watched_)
            return waiting(QStringLiteral("the window did not answer the first press of the key"));
        press_stamped(view, key, return_press_time_ + static_cast<ulong>(after));
        // The script's next Return pairs with neither of these.
        return_time_ = return_press_time_ + static_cast<ulong>(after);
        return acted();
    }

    Outcome double_click(const QString& path, const QString& answered) {
        QQuickWindow& view = *view_;
        // A first press the item took is its first click, though what it did (an editor
        // saved) took the item away.
        if (!first_clicked_ && clicked_at_ && press_missed_.isEmpty()) {
            clicked_at_.reset();
            first_clicked_ = true;
        }
        if (!first_clicked_) {
            QQuickItem* const item = usable(path);
            if (item == nullptr) return Outcome::waiting;
            // The first click is given again only when its press went to something else: a
            // press the item took acts, and a second one would act twice.
            const Outcome first = click_for(
                *item, [&] { return press_missed_.isEmpty(); }, QStringLiteral("the first click"), false,
                [&](QPointF where) {
                    note_click(*item);
                    press_point_ = where;
                    if (!answered.isEmpty()) answer_before_ = answer_of(answered);
                    press_time_ = (QTest::lastMouseTimestamp += 1);
                    press_and_release(view, press_point_, press_time_);
                });
            if (first != Outcome::done) return first;
            first_clicked_ = true;
        }
        if (!answered.isEmpty() && answer_of(answered) == answer_before_) {
            return waiting(QStringLiteral("the window did not answer the first click: %1 still reads \"%2\"")
                               .arg(answered, answer_before_));
        }
        lay_out(view);
        press_and_release(view, press_point_, press_time_ + 1);
        // No later click may pair with this one.
        QTest::lastMouseTimestamp = press_time_ + 1 + QTest::mouseDoubleClickInterval;
        first_clicked_ = false;
        return acted();
    }

    // What every step that takes a picture of the window does: judges its texts as the picture
    // shows them, "cut|<label>|<path> "<text>": <why>" for each not shown whole (text_fit.hpp),
    // then writes the picture to `file` when one is asked for. So a notice, a refusal or a
    // dialog that a press brings is judged where a walk looks at it, not only in the states a
    // table lists. The texts not shown whole, or none when the picture could not be written.
    std::optional<QStringList> judged_picture(const QString& label, const QString& file) {
        QStringList cut = testing::texts_not_shown_whole(*view_);
        for (const QString& line : cut) report_(QStringLiteral("cut|%1|%2").arg(label, line));
        if (file.isEmpty()) return cut;
        QDir().mkpath(QFileInfo(file).path());
        if (!view_->grabWindow().save(file)) return std::nullopt;
        return cut;
    }

    // The texts still in French while another language is shown, by the catalogues of the
    // source tree, the backend message table and the tables the controllers compose lines
    // from, and the texts not written as the window's language writes them (French
    // punctuation, a month's capital), French included.
    void report_french(const QString& label) {
        const UiLanguageSlot slot = ui_language_slot(TranslationContext::instance().current_ui_language());
        for (const QString& line : testing::texts_written_wrongly(*view_, slot_language(slot), own_texts_)) {
            report_(QStringLiteral("french|%1|%2").arg(label, line));
        }
        if (slot_language(slot) == DataLanguage::French) return;
        const QString code = TranslationContext::instance().current_code();
        if (french_code_ != code) {
            const QString sources = QStringLiteral(QUILLMOOR_I18N_DIR "/../..");
            std::vector<testing::TranslatedText> composed = testing::built_in_names(
                sources + QStringLiteral("/libs/quillmoor-application/src/category_display.cpp"), slot);
            for (const QString& folder :
                 {QStringLiteral("/app/src"), QStringLiteral("/libs/quillmoor-application/src")}) {
                std::ranges::move(testing::composed_texts(sources + folder, slot), std::back_inserter(composed));
            }
            french_.emplace(testing::read_catalogue(QStringLiteral(QUILLMOOR_I18N_DIR "/quillmoor_%1.ts").arg(code)),
                            slot, composed);
            french_code_ = code;
        }
        for (const QString& line : testing::texts_in_french(*view_, *french_, own_texts_)) {
            report_(QStringLiteral("french|%1|%2").arg(label, line));
        }
    }

    // The texts on screen that are texts of another language than the window's, the user's
    // own texts left out.
    QStringList texts_of_other_languages() {
        const DataLanguage shown =
            slot_language(ui_language_slot(TranslationContext::instance().current_ui_language()));
        if (!program_texts_) program_texts_ = testing::program_texts(QStringLiteral(QUILLMOOR_I18N_DIR "/../.."));
        auto search = foreign_.find(shown);
        if (search == foreign_.end())
            search = foreign_.emplace(shown, testing::ForeignTexts(*program_texts_, shown)).first;
        return testing::texts_in_french(*view_, search->second, own_texts_);
    }

    // The disk under the data file, as the test file layer makes it.
    Outcome set_disk(const QString& state) {
        namespace vfs = quillmoor::testing::fault_vfs;
        if (std::getenv("QUILLMOOR_E2E_DISK_FAULTS") == nullptr) return failed(QStringLiteral("no test file layer"));
        if (state == QLatin1String("sound")) {
            vfs::disarm();
            return Outcome::done;
        }
        const int code = state == QLatin1String("full")     ? SQLITE_FULL
                         : state == QLatin1String("broken") ? SQLITE_IOERR_WRITE
                                                            : 0;
        if (code == 0) return failed(QStringLiteral("unknown disk state"));
        vfs::arm();
        vfs::plan({vfs::Call::write, 1, code, true});
        return Outcome::done;
    }

    // The toolkit's combo box: a click opens its list, the entry is scrolled to if the list
    // has not made it yet, and a click on it chooses it.
    Outcome choose(const QString& path, const QString& text) {
        QQuickItem* const combo = usable(path);
        if (combo == nullptr) return Outcome::waiting;
        auto* const popup = combo->property("popup").value<QObject*>();
        if (popup == nullptr) return failed(QStringLiteral("not a combo box"));
        const bool open = popup->property("opened").toBool();
        if (phase_ == 0) {
            if (open) return waiting(QStringLiteral("the list was open before"));
            // Scrolled into view first, as the user scrolls to a field Tab left above the fold.
            lay_out(*view_);
            bring_into_view(*combo);
            note_click(*combo);
            if (!click_at_centre(*view_, *combo)) {
                wheel_toward(*view_, *combo);
                return waiting(QStringLiteral("the box is not where the user sees it"));
            }
            phase_ = 1;
            return waiting(QStringLiteral("the list did not open"));
        }
        if (phase_ == 2) return open ? waiting(QStringLiteral("the list stays open")) : acted();
        if (!open) return waiting(QStringLiteral("the list did not open"));
        // "#n" names the n-th entry, for entries that read the same.
        int index = -1;
        QString entry_text = text;
        if (text.startsWith(QLatin1Char('#'))) {
            index = text.mid(1).toInt();
            QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, entry_text), Q_ARG(int, index));
        } else {
            QMetaObject::invokeMethod(combo, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, text));
        }
        if (index < 0 || entry_text.isEmpty()) return failed(QStringLiteral("no entry ") + text);
        auto* const list = popup->property("contentItem").value<QQuickItem*>();
        if (list == nullptr) return failed(QStringLiteral("no list"));
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
        const bool shown = entry != nullptr && [&] {
            const QRectF where = entry->mapRectToItem(list, QRectF(0, 0, entry->width(), entry->height()));
            return where.top() >= 0 && where.bottom() <= list->height() + 0.5;
        }();
        if (!shown) {
            // The list scrolls the entry into view, whatever the heights of the entries before
            // it (a long name takes two lines).
            constexpr int contain = 4;  // ListView.Contain
            if (!QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain))) {
                return waiting(QStringLiteral("the list shows no entry"));
            }
            return waiting(QStringLiteral("the entry is not shown"));
        }
        if (entry->property("text").toString() != entry_text)
            return failed(QStringLiteral("the entry reads otherwise"));
        if (!click_at_centre(*view_, *entry)) return waiting(QStringLiteral("the entry is not where the user sees it"));
        phase_ = 2;
        return waiting(QStringLiteral("the list stays open"));
    }

    QPointer<QObject> window_;
    QPointer<QQuickWindow> view_;
    std::deque<QString> steps_;
    std::function<void(const QString&)> report_;
    std::chrono::steady_clock::time_point deadline_;
    // The click a step awaits the answer of: where its item stood when pressed, and what the
    // press went to instead of it (empty when it reached the item).
    std::optional<QString> clicked_at_;
    QString press_missed_;
    // What the step saw when it last pressed again, for its report.
    QString pressed_before_;
    int phase_ = 0;
    bool acted_ = false;
    // The last step done, until the keyboard is judged after it.
    std::optional<QString> judged_;
    std::chrono::steady_clock::time_point judge_deadline_;
    // Whether the user's last input was a key (the focus then shows its ring) or a click.
    bool key_input_ = false;
    // The step judged clicked (`clicking_` while it runs), on `pressed_`, the window showing
    // `before_click_` then.
    bool clicking_ = false;
    bool judged_click_ = false;
    QPointer<QQuickItem> pressed_;
    testing::BeforeClick before_click_;
    // Whether a step scrolled a view since the last key: the focus may stand out of view then.
    bool view_moved_ = false;
    // Whether the step done last was a pause, which times the next act.
    bool after_pause_ = false;
    // When the last step that acted did, which a "pause" counts from.
    std::chrono::steady_clock::time_point last_act_;
    // The window's frames, watched while a "drawn" step waits for one.
    QMetaObject::Connection frame_watch_;
    bool frame_drawn_ = false;
    // The first click of a double click: where and when it was, what the watched property read.
    QPointF press_point_;
    int press_time_ = 0;
    bool first_clicked_ = false;
    QString answer_before_;
    ulong return_press_time_ = 0;
    // The events' clock of the script's Returns, shared by every window it drives.
    static inline ulong return_time_ = 0;
    QString watched_;
    // The field "type_later" clicks, then its path, what it read once typed in (and before),
    // and the path and value of its surface's first field, for "type_back".
    QPointer<QQuickItem> later_field_;
    QString later_path_;
    QString later_text_;
    QString typed_before_;
    QString first_path_;
    QString first_value_;
    // The proposals "proposals" clicks and types over, and the last one done (-1: none yet).
    std::vector<QPointer<QQuickItem>> proposal_fields_;
    int proposal_at_ = 0;
    // The "tab_walk" under way: its presses so far, whether the last one is still to be
    // judged, and the items the focus held.
    bool tab_walking_ = false;
    int tab_presses_ = 0;
    bool tab_answered_ = false;
    // The walk of "row_keys_walk": its Tab presses, its phase (0 Tab, 1 End judged, 2 Ctrl+End
    // judged, 3 Home judged, 4 the keyboard given back), the control the keys are pressed on, its kind and
    // path, whether a key moved the keyboard off it, and the lists walked.
    bool rk_walking_ = false;
    int rk_presses_ = 0;
    int rk_phase_ = 0;
    int rk_controls_ = 0;
    bool rk_answered_ = false;
    bool rk_moved_ = false;
    QPointer<QQuickItem> rk_element_;
    QString rk_kind_;
    QString rk_path_;
    QSet<QString> rk_lists_;
    // The items the focus held, in a "tab_walk" or on a "tab_to"'s way to its control.
    std::vector<QPointer<QQuickItem>> tab_seen_;
    bool tab_reaching_ = false;
    int tab_along_presses_ = 0;
    // The frames the window has drawn, and how many it had when `watched_` was read.
    int frames_ = 0;
    int watched_frame_ = 0;
    QString why_;
    // The presses of "press_inside" given, awaiting the window's answer: the window as they
    // must leave it, their count, the surface's frame and the frames drawn as they ended.
    // The window's modal surface on top and the surface on top that keeps the keyboard.
    using SurfacesShown = std::pair<const QQuickItem*, const QQuickItem*>;
    SurfacesShown surfaces_shown() const {
        const keyboard::Surface* const top = keyboard::top_surface(view_.data());
        return {modal_surfaces::top(view_.data()), top != nullptr ? top->area() : nullptr};
    }
    struct PressedInside {
        testing::PressScene scene;
        int presses = 0;
        QString frame_path;
        QString keys_file;
        int frame = 0;
        SurfacesShown surfaces{};
    };
    std::optional<PressedInside> pressed_inside_;
    // The page shown and the surface on top as `side_bar_refused` pressed the side bar.
    QVariant side_bar_page_;
    QPointer<QQuickItem> side_bar_surface_;
    // The French search of the current language, and the names it leaves out.
    std::optional<testing::FrenchTexts> french_;
    QString french_code_;
    QStringList own_texts_;
    // The program's texts in its five languages, and the search of each language shown.
    std::optional<std::vector<testing::FiveLanguageText>> program_texts_;
    std::map<DataLanguage, testing::ForeignTexts> foreign_;
    std::chrono::steady_clock::time_point foreign_until_{};
};

}  // namespace

namespace {

// Lets every scrolling view of the window come to rest, as a wheel's flick runs to its end,
// within a step's patience: the view still moving when it ends, or nothing.
QString settle_flicks(QQuickWindow& view) {
    const auto deadline = std::chrono::steady_clock::now() + step_patience;
    for (;;) {
        QString moving;
        testing::for_each_shown_item(view.contentItem(), [&](QQuickItem& item) {
            if (moving.isEmpty() && item.inherits("QQuickFlickable") && item.property("moving").toBool()) {
                moving = testing::item_path(item);
            }
        });
        if (moving.isEmpty()) break;
        if (std::chrono::steady_clock::now() >= deadline) return moving + QStringLiteral(": still moving");
        QTest::qWait(10);
    }
    lay_out(view);
    return {};
}

// One notch of a mouse wheel over the middle of the window: down when `direction` is -1.
// The view still moving once the patience ended, or nothing.
QString wheel_notch(QQuickWindow& view, int direction) {
    const QPointF centre(view.width() / 2.0, view.height() / 2.0);
    QWheelEvent event(centre, view.mapToGlobal(centre), QPoint(), QPoint(0, 120 * direction), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    stamp_notch(event);
    QCoreApplication::sendEvent(&view, &event);
    return settle_flicks(view);
}

// Where each of `parts` lies in the window: what a wheel that scrolls anything changes.
QList<QPointF> places_of(const std::vector<QPointer<QQuickItem>>& parts) {
    QList<QPointF> places;
    for (const auto& part : parts) places.append(part ? part->mapToScene(QPointF()) : QPointF(-1e9, -1e9));
    return places;
}

// The control that holds the keyboard focus: the focused item, or the control it lies in.
QQuickItem* focused_control(QQuickWindow& view) {
    QQuickItem* const focused = view.activeFocusItem();
    for (QQuickItem* at = focused; at != nullptr; at = at->parentItem()) {
        if (testing::is_drawn_control(*at)) return at;
    }
    return focused;
}

}  // namespace

void report_window_fit(QQuickWindow& view, const QString& label, const std::function<void(const QString&)>& report) {
    lay_out(view);
    QStringList faults;
    const auto add = [&faults](const QStringList& found) {
        for (const QString& line : found) {
            if (!faults.contains(line)) faults.append(line);
        }
    };
    const auto picture = [&view](const QString& name) {
        if (const QString path = fit_picture_path(name); !path.isEmpty()) {
            QDir().mkpath(QFileInfo(path).path());
            (void)view.grabWindow().save(path);
        }
    };
    add(testing::texts_not_shown_whole(view));
    picture(label);

    std::vector<QPointer<QQuickItem>> parts;
    for (QQuickItem* const part : testing::parts_to_reach(view)) parts.emplace_back(part);
    std::vector<const QQuickItem*> seen;
    const auto look = [&] {
        for (const auto& part : parts) {
            if (part && testing::wholly_in_view(*part) && std::ranges::find(seen, part.data()) == seen.end()) {
                seen.push_back(part.data());
            }
        }
    };
    look();
    // The wheel down to the end, each text judged again where it came into view, then back.
    // A window the wheel does not cross in sixty notches is a fault of its own.
    constexpr int most_notches = 60;
    const auto wheel_to_end = [&](int direction, const QString& end, const std::function<void()>& seen_step) {
        for (int notch = 0; notch < most_notches; ++notch) {
            const QList<QPointF> before = places_of(parts);
            if (const QString moving = wheel_notch(view, direction); !moving.isEmpty()) add({moving});
            if (places_of(parts) == before) return;
            seen_step();
        }
        add({QStringLiteral("the wheel did not reach the window's %1 in %2 notches").arg(end).arg(most_notches)});
    };
    bool scrolled = false;
    wheel_to_end(-1, QStringLiteral("end"), [&] {
        scrolled = true;
        look();
        add(testing::texts_not_shown_whole(view));
    });
    if (scrolled) picture(label + QStringLiteral(" scrolled"));
    wheel_to_end(1, QStringLiteral("top"), [] {});
    for (const auto& part : parts) {
        if (part && std::ranges::find(seen, part.data()) == seen.end()) {
            add({testing::part_name(*part) + QStringLiteral(": outside its window, the wheel does not bring it in")});
        }
    }
    // Tab through every control: the one that takes the focus is in view.
    view.requestActivate();
    const QQuickItem* first = nullptr;
    constexpr int most_presses = 40;
    bool round = false;
    for (int press = 0; press < most_presses; ++press) {
        QTest::keyClick(&view, Qt::Key_Tab);
        if (const QString moving = settle_flicks(view); !moving.isEmpty()) add({moving});
        QQuickItem* const control = focused_control(view);
        round = control == nullptr || control == first;
        if (round) break;
        if (first == nullptr) first = control;
        if (!testing::wholly_in_view(*control)) {
            add({testing::part_name(*control) + QStringLiteral(": takes the keyboard focus out of view")});
        }
    }
    if (!round) add({QStringLiteral("Tab did not come round in %1 presses").arg(most_presses)});
    for (const QString& line : faults) report(QStringLiteral("cut|%1|%2").arg(label, line));
    report(QStringLiteral("fit|%1|%2").arg(label).arg(faults.size()));
}

void run_window_script(QObject& window, QQuickWindow& view, std::deque<QString> steps,
                       std::function<void(const QString&)> report) {
    view.requestActivate();
    std::make_shared<Script>(window, view, std::move(steps), std::move(report))->start();
}

}  // namespace quillmoor::app
