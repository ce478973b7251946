/*
 * Finds the folder of template designs and builds the gallery's list from it. templateFolder()
 * settles on the first candidate that is a directory; designTemplates() then takes the index's
 * entries in order and adds the remaining design files after them, putting both through one check
 * of name, repetition and file kind. Nothing is cached, so each call looks at the disk again.
 */
#include "files/designtemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace {

const QString installedPart = QStringLiteral("lamellator/templates");
const QString designSuffix = QStringLiteral(".lmt");
// An index is a few lines; anything larger is not one.
constexpr qint64 largestIndex = 64 * 1024;

// A bare ".lmt" fails the size test. Slashes are refused so that an index entry such as "../x.lmt"
// does not lead out of the template folder.
bool isDesignFileName(const QString& fileName)
{
    return fileName.endsWith(designSuffix, Qt::CaseInsensitive) && fileName.size() > designSuffix.size()
           && !fileName.contains(u'/') && !fileName.contains(u'\\');
}

// The index's lines as file name and shown name, none for a missing,
// irregular or oversized index.
QList<DesignTemplate> readIndex(const QDir& folder)
{
    // Here path holds the bare file name; designTemplates() makes it absolute once the file has
    // passed its checks.
    QList<DesignTemplate> listed;
    const QFileInfo info(folder.filePath(templateIndexName));
    if (!info.isFile() || info.size() > largestIndex)
        return listed;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return listed;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also drops the carriage return of an index with CRLF line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype blank = line.indexOf(u' ');
        const QString fileName = (blank < 0 ? line : line.left(blank)).toString();
        const QString name = blank < 0 ? QString() : line.sliced(blank + 1).trimmed().toString();
        listed.append({name.isEmpty() ? templateNameOf(fileName) : name, fileName});
    }
    return listed;
}

} // namespace

QStringList templateFolderCandidates()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders.append(
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + installedPart));
#ifdef LAMELLATOR_BUILD_TEMPLATES
    folders.append(QStringLiteral(LAMELLATOR_BUILD_TEMPLATES));
#endif
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(QDir::cleanPath(data + u'/' + installedPart));
    // With the program in /usr/bin the first candidate is /usr/share/lamellator/templates, which
    // the data folders may name again; the earlier mention stays.
    folders.removeDuplicates();
    return folders;
}

QString templateFolder()
{
    for (const QString& folder : templateFolderCandidates()) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}

QList<DesignTemplate> designTemplates(const QString& folder)
{
    QList<DesignTemplate> templates;
    const QDir dir(folder);
    // The empty name needs its own test, since QDir takes it for the current directory.
    if (folder.isEmpty() || !dir.exists())
        return templates;
    QSet<QString> taken;
    const auto take = [&](const QString& name, const QString& fileName) {
        if (!isDesignFileName(fileName) || taken.contains(fileName))
            return;
        // A FIFO or a folder of that name would hold or fail the gallery.
        const QFileInfo info(dir.filePath(fileName));
        if (!info.isFile())
            return;
        taken.insert(fileName);
        templates.append({name, info.absoluteFilePath()});
    };
    for (const DesignTemplate& listed : readIndex(dir))
        take(listed.name, listed.path);
    const QStringList others = dir.entryList({QStringLiteral("*.lmt")}, QDir::Files, QDir::Name);
    for (const QString& fileName : others)
        take(templateNameOf(fileName), fileName);
    return templates;
}

QString templateNameOf(const QString& fileName)
{
    QString name = fileName;
    if (name.endsWith(designSuffix, Qt::CaseInsensitive))
        name.chop(designSuffix.size());
    // "oak--tray_2" becomes "oak  tray 2" here, and simplified() then joins the two blanks into
    // one.
    name.replace(u'-', u' ').replace(u'_', u' ');
    name = name.simplified();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}
