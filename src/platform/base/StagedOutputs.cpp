#include "platform/base/StagedOutputs.h"

#include "platform/base/Terminal.h"

#include <QFileInfo>
#include <filesystem>

namespace {

QString CannotWrite(const QString& target, const QString& reason)
{
    return QString("%1: ファイルに書き込めません（%2）").arg(target, reason);
}

std::filesystem::path SystemPath(const QString& path)
{
    return std::filesystem::path(SystemName(path).toStdString());
}

} // namespace

QString StagedOutputs::Stage(const QStringList& targets)
{
    for (const QString& target : targets) {
        // A link is written through, as a saved file is, and stays a link.
        const QFileInfo link(target);
        const QString destination = link.isSymLink() ? link.symLinkTarget() : target;
        const QFileInfo file(destination);
        if (file.isDir())
            return target + ": フォルダと同じ名前です。ファイルの名前を指定してください。";
        // Beside the target, so that the rename at the end stays on one disk and cannot fail half way. The staged
        // file has the target's name, as far as it can be written in UTF-8: a PDF takes its title from it.
        const QString name = Printable(link.fileName());
        auto folder = std::make_unique<QTemporaryDir>(file.absolutePath() + "/." + name + "-XXXXXX");
        if (!folder->isValid())
            return CannotWrite(target, folder->errorString());
        const QString staged = folder->filePath(name);
        m_entries.push_back({target, destination, std::move(folder), staged});
    }
    return {};
}

QString StagedOutputs::PathFor(const QString& target) const
{
    const auto entry = std::ranges::find(m_entries, target, &Entry::target);
    return entry == m_entries.end() ? target : entry->staged;
}

QString StagedOutputs::Named(QString problem) const
{
    for (const Entry& entry : m_entries)
        problem.replace(entry.staged, entry.target);
    return problem;
}

QString StagedOutputs::Commit()
{
    for (const Entry& entry : m_entries) {
        std::error_code error;
        std::filesystem::rename(SystemPath(entry.staged), SystemPath(entry.destination), error);
        if (error)
            return CannotWrite(entry.target, QString::fromLocal8Bit(error.message()));
    }
    return {};
}
