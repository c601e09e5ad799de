#pragma once

// The program's own source files, as the tests that hold the guide to the code read them: each
// folder's files of the given kinds, its interface's tests left out, by their path from the
// project's root.

#include <QtCore/qdiriterator.h>
#include <QtCore/qfile.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

#include <utility>
#include <vector>

namespace quillmoor::app::testing {

struct ProgramSource {
    QString name;  // from the project's root, e.g. "ui/widgets/KeyedEntry.qml"
    QString text;
};

inline QString project_root() { return QStringLiteral(QUILLMOOR_APP_SOURCE_DIR "/../.."); }

// `folders` pairs a folder from the root with the name patterns of the files read there.
inline std::vector<ProgramSource> program_sources(const std::vector<std::pair<QString, QStringList>>& folders) {
    const QString root = project_root();
    std::vector<ProgramSource> sources;
    for (const auto& [folder, kinds] : folders) {
        for (QDirIterator file(root + QLatin1Char('/') + folder, kinds, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            QString name = path.mid(root.size() + 1);
            if (name.startsWith(QLatin1String("ui/tests/"))) continue;
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly)) continue;
            sources.push_back({std::move(name), QString::fromUtf8(source.readAll())});
        }
    }
    return sources;
}

}  // namespace quillmoor::app::testing
