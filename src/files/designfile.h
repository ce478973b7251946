#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "model/design.h"
#include "model/specieslibrary.h"

class QIODevice;

// Reads a design file: six records ending in "|", items divided by "`".
// The outcome is a complete, checked design, a rejection (the first record
// is not the magic word), or a failure with a reason in errorString().
// After the six may come, in any order, the records turns, slide, second
// (each once) and species (one per further species, into Design::species:
// `species`NAME`RRGGBB`janka`density`open pores`oily`irritant`note`price,
// see speciesItems()); any other record is kept as it stands.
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
    SpeciesOffer m_offer;
};

// The text of the message shown for a rejected file.
QString rejectedFileMessage();

// The name a design goes by in captions, questions, print jobs and the
// shop sheet: its file's title, or "Untitled" when it has no file.
QString designName(const QString& fileTitle);

// "Cannot read file PATH:\nIt is not a regular file." for a path that is a
// FIFO, a device or a folder, which the window must not open (a FIFO would
// hold it until something writes); empty for any other path.
QString notRegularFileMessage(const QString& path);

// Writes the six records, then turns, slide and second when the design has
// them, then a species record per species beyond the nine that a layer
// uses (speciesRecordsFor() with the offer), then the unknown records kept.
class DesignFileWriter
{
public:
    // Where the records of species the design has none of come from: with
    // the library offered, the library and the user's species.
    void setSpeciesOffer(const SpeciesOffer& offer) { m_offer = offer; }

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
    SpeciesOffer m_offer;
};
