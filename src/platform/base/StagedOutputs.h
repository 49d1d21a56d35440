// The outputs of one run of the batch: all of them are written, or none, and no file is changed by a run that fails.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class StagedOutputs
{
public:
    // Makes room beside each target, before anything is calculated. Answers the first target that cannot be
    // written, with its cause, or an empty text.
    [[nodiscard]] QString Stage(const QStringList& targets);

    // Where a target is written first: a file of the same name, in a hidden folder beside the target.
    QString PathFor(const QString& target) const;
    // A message about a staged file names its target instead.
    QString Named(QString problem) const;

    // Puts every staged file in the place of its target. Answers the first that could not be moved, or an empty
    // text. What is left staged is removed with this object.
    [[nodiscard]] QString Commit();

private:
    struct Entry {
        QString target;      // as the user named it
        QString destination; // the file that takes its place, through a link
        std::unique_ptr<QTemporaryDir> folder;
        QString staged;
    };
    std::vector<Entry> m_entries;
};
