#include "controllers/settings/import_controller/shown_text.hpp"

#include <QtCore/QByteArray>

#include <algorithm>
#include <cstddef>

#include "controllers/settings/import_controller/import_texts.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::import_controller {

namespace texts = import_texts;

QString shown_cell(std::string_view text, qsizetype limit) {
    // A huge cell would otherwise be laid out whole on the UI thread. The bytes kept hold
    // at least `limit` whole characters, so the cut never falls inside the first ones.
    const std::size_t byte_limit = static_cast<std::size_t>(limit) * 4;
    const bool longer = text.size() > byte_limit;
    QString shown = text_of(text.substr(0, std::min(text.size(), byte_limit)));
    // A tab or a line break of the file (a column name that holds a whole line of another
    // separator) is shown as a space: drawn, it would open a wide gap or a line of its own.
    for (QChar& character : shown) {
        if (character.category() == QChar::Other_Control) character = QLatin1Char(' ');
    }
    if (!longer && shown.size() <= limit) return shown;
    qsizetype cut = std::min(limit, shown.size());
    if (cut > 0 && shown.at(cut - 1).isHighSurrogate()) --cut;
    return shown.left(cut) + QStringLiteral("…");
}

std::string shown_file_name(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    if (name.empty() || QString::fromUtf8(bytes).toUtf8() != bytes) return std::string(texts::unknown_file_name);
    return name;
}

}  // namespace quillmoor::app::controllers::import_controller
