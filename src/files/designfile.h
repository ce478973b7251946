#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "model/design.h"

class QIODevice;

// Reads a design file: six records ending in "|", items divided by "`".
// The outcome is a complete, checked design, a rejection (the first record
// is not the magic word), or a failure with a reason in errorString().
class DesignFileReader
{
public:
    enum class Outcome { Parsed, Rejected, Failed };

    Outcome read(QIODevice* device);
    Outcome readFile(const QString& path);

    // Valid after Parsed: the settings, options and layers of the file, with
    // showLeftoverStrip off and the command states as Open leaves them.
    const Design& design() const { return m_design; }
    QString errorString() const { return m_errorString; }

private:
    Outcome readDevice(QIODevice* device);
    Outcome fail(const QString& reason);

    Design m_design;
    QString m_errorString;
};

// The text of the message shown for a rejected file.
QString rejectedFileMessage();

// "Cannot read file PATH:\nIt is not a regular file." for a path that is a
// FIFO, a device or a folder, which the window must not open (a FIFO would
// hold it until something writes); empty for any other path.
QString notRegularFileMessage(const QString& path);

class DesignFileWriter
{
public:
    // The file's bytes for the design (Windows-1252), or nothing when a value
    // holds a character the file cannot keep; then errorString() names the
    // box and the character.
    std::optional<QByteArray> encode(const Design& design);

    bool write(const Design& design, QIODevice* device);
    // Saved whole or not at all (saveFileAtomically): on failure the previous
    // file stays byte for byte, and errorString() is "Cannot write file
    // PATH: CAUSE".
    bool writeFile(const Design& design, const QString& path);

    QString errorString() const { return m_errorString; }

private:
    std::optional<QByteArray> encodeDesign(const Design& design);

    QString m_errorString;
};
