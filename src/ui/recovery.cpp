#include "ui/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "files/designfile.h"
#include "files/safesave.h"

namespace {

// A change reaches the disk within this time, well inside two seconds.
constexpr int writedelay = 1000;

const char* const designsuffix = ".lmt";
const char* const aboutsuffix = ".json";
const char* const locksuffix = ".lock";

// Only names this store makes: a run's UUID, as QUuid writes it, and one of
// the three suffixes. Anything else in the folder belongs to someone else.
bool ownname(const QString& name, QString* id)
{
    for (const char* suffix : {designsuffix, aboutsuffix, locksuffix}) {
        if (!name.endsWith(QLatin1String(suffix)))
            continue;
        const QString base = name.chopped(qsizetype(qstrlen(suffix)));
        if (QUuid::fromString(base).toString(QUuid::WithoutBraces) != base)
            return false;
        *id = base;
        return true;
    }
    return false;
}

// Why copies cannot be kept in the folder, or nothing when they can: a
// symlink may lead into anyone's files, and a folder of another user is
// not ours to write or clear.
std::optional<QString> foreignfolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (info.isSymLink())
        return QStringLiteral("The recovery folder %1 is a symbolic link: unsaved designs will not be kept for "
                              "recovery.")
            .arg(shown);
#ifdef Q_OS_UNIX
    if (info.exists() && info.ownerId() != ::geteuid())
        return QStringLiteral("The recovery folder %1 belongs to another user: unsaved designs will not be kept for "
                              "recovery.")
            .arg(shown);
#endif
    return std::nullopt;
}

std::unique_ptr<QLockFile> takelock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Only a run that is gone gives its lock up, however old the lock is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

QString RecoveryStore::defaultfolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(writedelay);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryStore::writenow);

    if (const auto refused = foreignfolder(m_folder)) {
        // No lock, so no copy is ever written, read or removed there.
        qWarning("%s", qPrintable(*refused));
        m_notices << *refused;
        m_refused = true;
        return;
    }
    if (!QDir().mkpath(m_folder))
        qWarning("Cannot create the recovery folder %s", qPrintable(QDir::toNativeSeparators(m_folder)));
    m_lock = takelock(filepath(m_id, locksuffix));
    if (!m_lock)
        qWarning("Cannot lock the recovery folder %s: unsaved designs will not be kept there",
                 qPrintable(QDir::toNativeSeparators(m_folder)));
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::filepath(const QString& id, const char* suffix) const
{
    return m_folder + QLatin1Char('/') + id + QLatin1String(suffix);
}

QString RecoveryStore::copypath() const
{
    return filepath(m_id, designsuffix);
}

void RecoveryStore::keep(const Design& design, const QString& filetitle, const QString& filepath)
{
    if (!m_lock)
        return;
    m_pending = Pending {design, filetitle, filepath};
    if (!m_timer.isActive())
        m_timer.start();
}

bool RecoveryStore::writenow()
{
    m_timer.stop();
    if (!m_pending)
        return m_written;
    const Pending pending = *std::exchange(m_pending, std::nullopt);

    QJsonObject about;
    about[QStringLiteral("filetitle")] = pending.filetitle;
    about[QStringLiteral("filepath")] = pending.filepath;
    about[QStringLiteral("time")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QByteArray aboutbytes = QJsonDocument(about).toJson();

    // The design first: a description without its design would be no use.
    DesignFileWriter writer;
    QString error;
    const bool written = writer.writeFile(pending.design, copypath());
    if (!written)
        error = writer.errorString();
    const bool described = written && savefileatomically(filepath(m_id, aboutsuffix), aboutbytes, &error);
    if (!described) {
        // The copy on disk, if any, stays as the last one that could be kept.
        if (!m_warned)
            qWarning("The unsaved design could not be kept for recovery: %s", qPrintable(error));
        m_warned = true;
        return false;
    }
    m_written = true;
    return true;
}

void RecoveryStore::remove()
{
    m_timer.stop();
    m_pending.reset();
    if (!m_written)
        return;
    removefiles(m_id);
    m_written = false;
}

void RecoveryStore::removefiles(const QString& id) const
{
    // The design last, so that a description is never left without it by
    // accident in the middle: a design alone is still offered.
    QFile::remove(filepath(id, aboutsuffix));
    QFile::remove(filepath(id, designsuffix));
}

std::optional<RecoveryCopy> RecoveryStore::readcopy(const QString& id)
{
    const QString designpath = filepath(id, designsuffix);
    DesignFileReader reader;
    const DesignFileReader::Outcome outcome = reader.readFile(designpath);
    if (outcome != DesignFileReader::Outcome::Parsed) {
        const QString why =
            outcome == DesignFileReader::Outcome::Rejected ? rejectedfilemessage() : reader.errorString();
        const QString notice = QStringLiteral("The recovery copy %1 cannot be read, and is kept to be tried again "
                                              "at the next start: %2")
                                   .arg(QDir::toNativeSeparators(designpath), why);
        qWarning("%s", qPrintable(notice));
        m_notices << notice;
        return std::nullopt;
    }
    RecoveryCopy copy;
    copy.id = id;
    copy.design = reader.design();
    copy.time = QFileInfo(designpath).lastModified();

    QFile aboutfile(filepath(id, aboutsuffix));
    if (aboutfile.open(QIODevice::ReadOnly)) {
        const QJsonObject about = QJsonDocument::fromJson(aboutfile.read(64 * 1024)).object();
        copy.filetitle = about.value(QStringLiteral("filetitle")).toString();
        copy.filepath = about.value(QStringLiteral("filepath")).toString();
        const QDateTime time =
            QDateTime::fromString(about.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        if (time.isValid())
            copy.time = time.toLocalTime();
    }
    return copy;
}

QList<RecoveryCopy> RecoveryStore::orphans()
{
    if (m_refused)
        return {};
    QSet<QString> ids;
    const QStringList names = QDir(m_folder).entryList(
        {QStringLiteral("*") + QLatin1String(designsuffix), QStringLiteral("*") + QLatin1String(aboutsuffix),
         QStringLiteral("*") + QLatin1String(locksuffix)},
        QDir::Files);
    for (const QString& name : names) {
        if (QString id; ownname(name, &id))
            ids.insert(id);
    }

    QList<RecoveryCopy> found;
    for (const QString& id : std::as_const(ids)) {
        if (id == m_id || m_orphanlocks.count(id))
            continue;
        std::unique_ptr<QLockFile> lock = takelock(filepath(id, locksuffix));
        if (!lock)
            continue; // its program still runs, or another start holds it
        if (!QFileInfo::exists(filepath(id, designsuffix))) {
            // No design, so nothing that could be offered: what is left of
            // the run goes, its lock with the lock taken here.
            removefiles(id);
            continue;
        }
        const std::optional<RecoveryCopy> copy = readcopy(id);
        if (!copy)
            continue; // told, and kept: it may read next time (more memory, say)
        found.append(*copy);
        m_orphanlocks[id] = std::move(lock);
    }
    std::sort(found.begin(), found.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.time > b.time; });
    return found;
}

QStringList RecoveryStore::takenotices()
{
    return std::exchange(m_notices, {});
}

void RecoveryStore::forget(const RecoveryCopy& copy)
{
    removefiles(copy.id);
    m_orphanlocks.erase(copy.id);
}

void RecoveryStore::release()
{
    m_orphanlocks.clear();
}
