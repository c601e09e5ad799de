#pragma once

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <functional>
#include <string>

// A form that holds a refusal per field, seen through its window: what a test of its kept
// refusals presses and reads.
namespace quillmoor::app::testing {

struct KeptRefusalForm {
    // Opens the form with every field right, presses its button (its answer run), closes it.
    std::function<void()> open;
    std::function<void()> press;
    std::function<void()> close;
    // The field its line names, the line, and the refusals kept beside it by field number.
    std::function<int()> refused_field;
    std::function<std::string()> line;
    std::function<QStringList()> kept;
    std::function<void(int)> set_language;
};

// A field of the form, made wrong and then right again.
struct WrongField {
    int field;
    std::function<void()> make_wrong;
    std::function<void()> mend;
    // The field whose value this one is read with (an amount, in its account's currency), 0 for
    // none: while that one is wrong, this one's mending is judged only once it is right.
    int read_with = 0;
};

// Writes `text` into a field of the window through its setter, when called.
template <typename Window>
std::function<void()> writes(Window& window, void (Window::*write)(const QString&), const char* text) {
    return [&window, write, text] { (window.*write)(QString::fromUtf8(text)); };
}

// Whether `later` can be mended while `earlier` is still wrong.
inline bool mended_alone(const WrongField& earlier, const WrongField& later) {
    return later.read_with != earlier.field;
}

// The refusal standing under `field`: the one the line shows, or one kept beside it.
inline std::string refusal_under(const KeptRefusalForm& form, int field) {
    if (form.refused_field() == field) return form.line();
    const QStringList kept = form.kept();
    return field < kept.size() ? kept[field].toStdString() : std::string{};
}

// `later` refused by a press, then `earlier` by the next: both stand, each under its field,
// through a change of language; mending one (`earlier` first or not) leaves the other; with
// `earlier` mended, a press reaches `later` and refuses it anew, alone; closing the form takes
// what it held, and it opens again with none.
inline void expect_both_stand_until_mended(const KeptRefusalForm& form, const WrongField& earlier,
                                           const WrongField& later, bool earlier_mended_first) {
    const auto none_kept = [&] { return form.kept().join(QString()).isEmpty(); };
    form.set_language(0);
    form.open();
    later.make_wrong();
    form.press();
    const std::string later_refusal = refusal_under(form, later.field);
    ASSERT_NE(later_refusal, "");
    earlier.make_wrong();
    form.press();
    EXPECT_EQ(form.refused_field(), earlier.field);
    const std::string earlier_refusal = refusal_under(form, earlier.field);
    EXPECT_NE(earlier_refusal, "");
    EXPECT_EQ(refusal_under(form, later.field), later_refusal);
    // Both are worded again in another language, and back.
    form.set_language(1);
    form.set_language(0);
    EXPECT_EQ(refusal_under(form, earlier.field), earlier_refusal);
    EXPECT_EQ(refusal_under(form, later.field), later_refusal);

    const WrongField& mended = earlier_mended_first ? earlier : later;
    const WrongField& left = earlier_mended_first ? later : earlier;
    mended.mend();
    EXPECT_EQ(refusal_under(form, mended.field), "");
    EXPECT_EQ(refusal_under(form, left.field), earlier_mended_first ? later_refusal : earlier_refusal);
    if (earlier_mended_first) {
        form.press();
        EXPECT_EQ(form.refused_field(), later.field);
        EXPECT_EQ(refusal_under(form, earlier.field), "");
        EXPECT_TRUE(none_kept());
    }
    form.close();
    EXPECT_EQ(form.line(), "");
    EXPECT_TRUE(none_kept());
    form.open();
    EXPECT_TRUE(none_kept());
    EXPECT_EQ(refusal_under(form, left.field), "");
    form.close();
}

}  // namespace quillmoor::app::testing
