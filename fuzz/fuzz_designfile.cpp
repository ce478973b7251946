// Feeds arbitrary bytes to the design file reader. Whatever it parses must be
// a design the window can hold, and writing it and reading that back must
// give the same design again, but for the blanks that open a line, which the
// writer leaves out; writing that design once more gives the same bytes.

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/designfile.h"
#include "model/design.h"

namespace {

// abort() rather than assert(): the check must hold in any build type.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_designfile: %s\n", what);
        std::abort();
    }
}

DesignFileReader::Outcome readBytes(DesignFileReader& reader, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    require(buffer.open(QIODevice::ReadOnly), "a buffer does not open");
    return reader.read(&buffer);
}

// The ranges a design takes in the window, whatever the file said.
void checkDesign(const Design& design)
{
    require(design.viewScale >= 0 && design.viewScale <= 1000, "the scale is out of its range");
    require(design.flipEveryOtherStrip >= 0 && design.flipEveryOtherStrip <= 2, "the flip option is out of its range");
    require(design.blackBorders >= 0 && design.blackBorders <= 2, "the border option is out of its range");
    require(design.showLeftoverStrip == 0, "a file turned the leftover strip on");
    require(design.layerCount() <= 32767, "more layers than a 16-bit count");
}

QString withoutOpeningBlanks(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ')
        ++blanks;
    return text.sliced(blanks);
}

// The design as its file keeps it: the values that open a line (thickness,
// the first species and the first width) without their leading blanks.
Design asKept(Design design)
{
    design.thickness = withoutOpeningBlanks(design.thickness);
    if (!design.layers.isEmpty()) {
        design.layers[0].woodType = withoutOpeningBlanks(design.layers[0].woodType);
        design.layers[0].width = withoutOpeningBlanks(design.layers[0].width);
    }
    return design;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    DesignFileReader first;
    if (readBytes(first, input) != DesignFileReader::Outcome::Parsed)
        return 0;
    const Design& design = first.design();
    checkDesign(design);

    DesignFileWriter writer;
    const std::optional<QByteArray> written = writer.encode(design);
    if (!written) // a value the file cannot keep; the writer says so
        return 0;

    DesignFileReader second;
    require(readBytes(second, *written) == DesignFileReader::Outcome::Parsed,
            "the reader does not take what the writer wrote");
    require(second.design() == asKept(design), "writing and reading back changes the design");
    require(writer.encode(second.design()) == written, "writing the design read back gives other bytes");
    return 0;
}
